// Tests of clearing away the temporary file that a write killed half-way leaves behind, at start
// and before the next write.
#include "state/FileBytes.h"

#include "tests/support/FileBytes.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <ostream>

namespace {

namespace fs = std::filesystem;

struct LeftoverCase {
    const char* name;
    // Puts something at the temporary file's name; the folder holds a file "kept" to link to.
    std::function<void(const fs::path& temporary, const fs::path& kept)> make;
    bool removed;
};

void PrintTo(const LeftoverCase& c, std::ostream* out) {
    *out << c.name;
}

class LeftoverTemporaryTest : public testing::TestWithParam<LeftoverCase> {
protected:
    TempFolder folder;
    const fs::path file = folder.path() / "Z_Pik.dat";
    const fs::path temporary = folder.path() / "Z_Pik.dat.tmp";
    const fs::path kept = folder.path() / "kept";
};

TEST_P(LeftoverTemporaryTest, RemovesOnlyAFileOrALinkNeverWhatTheLinkLeadsTo) {
    const LeftoverCase& c = GetParam();
    writeWholeFile(file, "850\r\n\r\n");
    writeWholeFile(kept, "kept");
    c.make(temporary, kept);

    removeLeftoverTemporary(file);

    EXPECT_EQ(fs::exists(fs::symlink_status(temporary)), !c.removed);
    EXPECT_EQ(readWholeFile(file), "850\r\n\r\n");
    EXPECT_EQ(readWholeFile(kept), "kept");
}

// A replacement clears away what a start would, and with anything else at the temporary name
// fails at once: it neither waits on a FIFO nor writes into what a link leads to.
TEST_P(LeftoverTemporaryTest, AReplacementWritesOnlyWhereALeftoverWasClearedAway) {
    const LeftoverCase& c = GetParam();
    writeWholeFile(file, "850\r\n\r\n");
    writeWholeFile(kept, "kept");
    c.make(temporary, kept);

    EXPECT_EQ(replaceFileBytes(file, "900\r\n\r\n"), c.removed);

    EXPECT_EQ(readWholeFile(file), c.removed ? "900\r\n\r\n" : "850\r\n\r\n");
    EXPECT_EQ(readWholeFile(kept), "kept");
    EXPECT_EQ(fs::exists(fs::symlink_status(temporary)), !c.removed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeftoverTemporaryTest,
    testing::Values(LeftoverCase{"HalfWrittenFile",
                                 [](const fs::path& temporary, const fs::path&) {
                                     writeWholeFile(temporary, "90");
                                 },
                                 true},
                    LeftoverCase{"LinkToAFile",
                                 [](const fs::path& temporary, const fs::path& kept) {
                                     fs::create_symlink(kept, temporary);
                                 },
                                 true},
                    LeftoverCase{"LinkToNothing",
                                 [](const fs::path& temporary, const fs::path& kept) {
                                     fs::create_symlink(kept.string() + ".gone", temporary);
                                 },
                                 true},
                    LeftoverCase{"Folder",
                                 [](const fs::path& temporary, const fs::path&) {
                                     fs::create_directory(temporary);
                                 },
                                 false},
                    LeftoverCase{"Fifo",
                                 [](const fs::path& temporary, const fs::path&) {
                                     ASSERT_EQ(mkfifo(temporary.c_str(), 0644), 0);
                                 },
                                 false}),
    [](const testing::TestParamInfo<LeftoverCase>& info) { return info.param.name; });

} // namespace
