// Tests of reading, resetting and writing the score file.
#include "state/ScoreFile.h"

#include "tests/support/FileBytes.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// "300", then ぽこぺん　ぴぴ in code page 932, each line ending in CR LF.
const std::string kDefaultBytes = "300\r\n"
                                  "\x82\xDB\x82\xB1\x82\xD8\x82\xF1\x81\x40\x82\xD2\x82\xD2"
                                  "\r\n";
// たろう in code page 932.
const std::string kTaro = "\x82\xBD\x82\xEB\x82\xA4";

// The record that readScoreFile gives whenever the file cannot be used; it holds the same score
// and name that kDefaultBytes encodes.
const ScoreRecord kDefaults{kDefaultHiScore, std::string(kDefaultHiName)};

// A run of letters that fills the given number of bytes.
std::string filler(size_t bytes) {
    // Plain ASCII bytes, so a filler of n bytes is also n bytes long in the file.
    return std::string(bytes, 'a');
}

// Worked sizes for the limit cases: " 850\r\n" is 6 bytes, so 6 + (kLimit - 8) + 2 ends the name's
// CR LF on the last byte inside the limit, while 6 + (kLimit - 6) + 2 ends it two bytes past; a
// file past the limit gives the defaults but is not rewritten.
constexpr size_t kLimit = kScoreFileReadLimit;

class ScoreFileTest : public testing::Test {
protected:
    // Each test has its own fresh folder, so the file is absent until a test stores it.
    fs::path file() const { return folder.path() / kScoreFileName; }

    void store(const std::string& bytes) const { writeWholeFile(file(), bytes); }

    std::string stored() const { return readWholeFile(file()); }

    std::vector<fs::path> folderContents() const {
        // Every entry of the folder; tests compare it with a list that holds only the score file,
        // so any leftover temporary file fails the check.
        return {fs::directory_iterator(folder.path()), fs::directory_iterator()};
    }

    TempFolder folder;
};

struct ReadCase {
    const char* name;
    std::optional<std::string> content; // no file at all when absent
    ScoreRecord record;
    // Set only where reading rewrites the file; every case with no content has it set, so the
    // check below dereferences content only when a file was stored.
    bool reset; // the file is rewritten with the default content; otherwise it stays unchanged
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.name;
}

class ScoreFileReadTest : public ScoreFileTest, public testing::WithParamInterface<ReadCase> {};

TEST_P(ScoreFileReadTest, ReadsOrResets) {
    const ReadCase& c = GetParam();
    if (c.content) {
        store(*c.content);
    }
    EXPECT_EQ(readScoreFile(file()), c.record);
    EXPECT_EQ(stored(), c.reset ? kDefaultBytes : *c.content);
    // Reading must leave nothing else in the folder, such as a temporary file from a rewrite.
    EXPECT_EQ(folderContents(), std::vector<fs::path>{file()});
}

// Worked readings: halves round to even, 12.5 to 12 and 13.5 to 14; "7kg" gives 7 and "abc" gives
// 0; CR alone ends a line but LF alone does not, so " 850\n" plus the name is only one line and
// gives the defaults; a third line is ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreFileReadTest,
    testing::Values(
        ReadCase{"NoFile", std::nullopt, kDefaults, true},
        ReadCase{"EmptyFile", "", kDefaults, true},
        ReadCase{"OneLine", " 850\r\n", kDefaults, true},
        ReadCase{"OneLineWithoutEnd", " 850", kDefaults, true},
        ReadCase{"LineFeedsOnlyMakeOneLine", " 850\n" + kTaro + "\n", kDefaults, true},
        ReadCase{"ScoreAboveRange", "2147483648\r\n" + kTaro + "\r\n", kDefaults, true},
        ReadCase{"ScoreBelowRange", "-2147483649\r\n" + kTaro + "\r\n", kDefaults, true},
        ReadCase{"ScoreRoundsOutOfRange", "2147483647.5\r\n" + kTaro + "\r\n", kDefaults, true},
        ReadCase{"HugeExponent", "1e400\r\n" + kTaro + "\r\n", kDefaults, true},
        ReadCase{"ScoreWithBlank", " 850\r\n" + kTaro + "\r\n", {850, "たろう"}, false},
        ReadCase{"ScoreWithoutBlank", "850\r\n" + kTaro + "\r\n", {850, "たろう"}, false},
        ReadCase{"HalfRoundsDown", "12.5\r\n" + kTaro + "\r\n", {12, "たろう"}, false},
        ReadCase{"HalfRoundsUp", "13.5\r\n" + kTaro + "\r\n", {14, "たろう"}, false},
        ReadCase{"NumberThenUnit", "7kg\r\n" + kTaro + "\r\n", {7, "たろう"}, false},
        ReadCase{"LettersCountAsZero", "abc\r\n" + kTaro + "\r\n", {0, "たろう"}, false},
        ReadCase{"ThreeLines", " 850\r\n" + kTaro + "\r\n 900\r\n", {850, "たろう"}, false},
        ReadCase{"EmptyName", " 850\r\n\r\n", {850, ""}, false},
        ReadCase{"LastLineEndsAtEndOfFile", " 850\r\n" + kTaro, {850, "たろう"}, false},
        ReadCase{"CarriageReturnsOnly", " 850\r" + kTaro + "\r", {850, "たろう"}, false},
        ReadCase{"LineFeedInsideName", " 850\r\n" + kTaro + "\n\r\n", {850, "たろう\n"}, false},
        ReadCase{"DamagedName", " 850\r\n\x82\xA0\xFF\r\n", {850, "あ？"}, false},
        ReadCase{"LargestScore", "2147483647\r\n\r\n", {2147483647, ""}, false},
        // Within the read limit a file counts whole; past it, both lines have to end inside it.
        ReadCase{"OneLineFillingTheLimit", filler(kLimit - 2) + "\r\n", kDefaults, true},
        ReadCase{"NameEndingAtTheLimit",
                 " 850\r\n" + filler(kLimit - 8) + "\r\n",
                 {850, filler(kLimit - 8)},
                 false},
        ReadCase{"MoreAfterTwoLinesPastTheLimit",
                 " 850\r\n" + kTaro + "\r\n" + filler(kLimit),
                 {850, "たろう"},
                 false},
        ReadCase{"ScoreGoingOnPastTheLimit", std::string(kLimit + 1, '7'), kDefaults, false},
        ReadCase{"NameEndingJustPastTheLimit", " 850\r\n" + filler(kLimit - 6) + "\r\n", kDefaults,
                 false}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

// What stands at the file's name when it is no plain file, or one that cannot be opened.
struct OddFileCase {
    const char* name;
    // Puts the odd thing at the score file's path before the test looks at it.
    std::function<void(const fs::path& file)> make;
};

void PrintTo(const OddFileCase& c, std::ostream* out) {
    *out << c.name;
}

class ScoreFileOddFileTest : public ScoreFileTest,
                             public testing::WithParamInterface<OddFileCase> {};

// The defaults serve and the thing is left exactly as it is: reading a FIFO would wait for a
// writer for ever, and a link to /dev/zero would never end.
TEST_P(ScoreFileOddFileTest, GivesTheDefaultsAndLeavesItAlone) {
    GetParam().make(file());
    // symlink_status records the link itself rather than what it points to, so a link's type and
    // target can be checked afterwards.
    const fs::file_status before = fs::symlink_status(file());
    const fs::path linkTarget = fs::is_symlink(before) ? fs::read_symlink(file()) : fs::path();

    // The defaults must come back without the read touching the thing, since the checks after it
    // compare type, permissions and link target with the state before.
    EXPECT_EQ(readScoreFile(file()), kDefaults);

    const fs::file_status after = fs::symlink_status(file());
    EXPECT_EQ(after.type(), before.type());
    EXPECT_EQ(after.permissions(), before.permissions());
    if (fs::is_symlink(after)) {
        EXPECT_EQ(fs::read_symlink(file()), linkTarget);
    }
    EXPECT_EQ(folderContents(), std::vector<fs::path>{file()});
}

INSTANTIATE_TEST_SUITE_P(Cases, ScoreFileOddFileTest,
                         testing::Values(OddFileCase{"Fifo",
                                                     [](const fs::path& file) {
                                                         // A failed ASSERT here leaves only this lambda, and
                                                         // the failure is still recorded for the test.
                                                         ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
                                                     }},
                                         OddFileCase{"LinkToDevZero",
                                                     [](const fs::path& file) {
                                                         fs::create_symlink("/dev/zero", file);
                                                     }},
                                         OddFileCase{"Folder",
                                                     [](const fs::path& file) {
                                                         fs::create_directory(file);
                                                     }},
                                         OddFileCase{"LinkToItself",
                                                     [](const fs::path& file) {
                                                         // A link whose target is its own path, so following
                                                         // it never reaches a file.
                                                         fs::create_symlink(file, file);
                                                     }},
                                         OddFileCase{"LinkToNothing",
                                                     [](const fs::path& file) {
                                                         // The ".gone" target is never made, so the link
                                                         // leads nowhere.
                                                         fs::create_symlink(file.string() + ".gone",
                                                                            file);
                                                     }}),
                         [](const testing::TestParamInfo<OddFileCase>& info) {
                             return info.param.name;
                         });

TEST_F(ScoreFileTest, TheDefaultContentIs21Bytes) {
    readScoreFile(file());
    // 21 bytes: "300" with CR LF is 5, the name is 14 bytes in code page 932, and its CR LF adds
    // 2.
    EXPECT_EQ(stored().size(), 21u);
    EXPECT_EQ(stored(), kDefaultBytes);
}

TEST_F(ScoreFileTest, WritesTheScoreWithABlankAndTheNameInCodePage932) {
    // Each write replaces the whole file: a score of zero or more gets a leading blank, as in "
    // 850" and " 0", while a negative score starts with its minus sign, as in "-30".
    const struct {
        int32_t score;
        const char* name;
        std::string bytes;
    } cases[] = {
        {850, "たろう", " 850\r\n" + kTaro + "\r\n"},
        {0, "", " 0\r\n\r\n"},
        {-30, "ab", "-30\r\nab\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(writeScoreFile(file(), c.score, c.name));
        EXPECT_EQ(stored(), c.bytes) << c.name;
    }
    // The writes must leave no temporary file beside the score file.
    EXPECT_EQ(folderContents(), std::vector<fs::path>{file()});
}

TEST_F(ScoreFileTest, WhatIsWrittenReadsBackTheSame) {
    // Full-width and half-width forms and the largest int32 score must come back unchanged after a
    // write and a read.
    const ScoreRecord records[] = {
        {850, "たろう"},      {0, ""}, {2147483647, "～∥－￥ｶﾅ"}, {-30, "ぽこぺん　ぴぴ"},
        {12, "Ａｂｃ１２３"},
    };
    for (const ScoreRecord& record : records) {
        ASSERT_TRUE(writeScoreFile(file(), record.hiScore, record.hiName));
        EXPECT_EQ(readScoreFile(file()), record);
    }
}

TEST_F(ScoreFileTest, ANameTheCodePageCannotHoldLeavesTheOldFile) {
    const std::string old = " 850\r\n" + kTaro + "\r\n";
    store(old);
    // The emoji has no code page 932 form, so the write fails and the stored bytes stay as they
    // were.
    EXPECT_FALSE(writeScoreFile(file(), 900, "たろう😀"));
    EXPECT_EQ(stored(), old);
    EXPECT_EQ(folderContents(), std::vector<fs::path>{file()});
}

TEST_F(ScoreFileTest, AFileThatCannotBeReplacedLeavesNoTemporaryBehind) {
    // A folder at the file's name cannot be replaced by a file; the write reports failure, and the
    // folder stays without a temporary file next to it.
    fs::create_directory(file());
    EXPECT_FALSE(writeScoreFile(file(), 900, "たろう"));
    EXPECT_TRUE(fs::is_directory(file()));
    EXPECT_EQ(folderContents(), std::vector<fs::path>{file()});
}

TEST_F(ScoreFileTest, AnUnwritableFolderStillGivesTheDefaults) {
    const fs::path notAFolder = folder.path() / "notadir";
    // A plain file where the folder should be, so no path below it can be read or made.
    std::ofstream(notAFolder) << "a file, not a folder";
    const fs::path unreachable = notAFolder / kScoreFileName;
    EXPECT_EQ(readScoreFile(unreachable), kDefaults);
    EXPECT_FALSE(writeScoreFile(unreachable, 850, "たろう"));
    // Neither the read nor the failed write may create anything; the folder holds only the plain
    // file.
    EXPECT_EQ(folderContents(), std::vector<fs::path>{notAFolder});
}

} // namespace
