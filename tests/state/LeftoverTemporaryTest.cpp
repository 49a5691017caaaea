// Tests of clearing away the temporary files that writes killed half-way leave behind, at start
// and before the next write, while those of writes still running are left alone.
#include "state/FileBytes.h"
#include "state/FileDescriptor.h"
#include "state/TemporaryCopy.h"

#include "tests/support/FileBytes.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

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

// The names a leftover may have: the one name that earlier versions of the game wrote every
// time, and one of a write of this version's, with its process id and count.
struct TemporaryName {
    const char* label;
    const char* name;
};

void PrintTo(const TemporaryName& n, std::ostream* out) {
    *out << n.name;
}

class LeftoverTemporaryTest
    : public testing::TestWithParam<std::tuple<LeftoverCase, TemporaryName>> {
protected:
    const LeftoverCase& leftover() const { return std::get<0>(GetParam()); }

    TempFolder folder;
    const fs::path file = folder.path() / "Z_Pik.dat";
    const fs::path temporary = folder.path() / std::get<1>(GetParam()).name;
    const fs::path kept = folder.path() / "kept";
};

TEST_P(LeftoverTemporaryTest, RemovesOnlyAFileOrALinkNeverWhatTheLinkLeadsTo) {
    writeWholeFile(file, "850\r\n\r\n");
    writeWholeFile(kept, "kept");
    leftover().make(temporary, kept);

    removeLeftoverTemporary(file);

    EXPECT_EQ(fs::exists(fs::symlink_status(temporary)), !leftover().removed);
    EXPECT_EQ(readWholeFile(file), "850\r\n\r\n");
    EXPECT_EQ(readWholeFile(kept), "kept");
}

// A replacement clears away what a start would. Anything else at such a name stays as it is and
// is no obstacle: the write neither waits on a FIFO nor writes into what a link leads to, as it
// writes through a new name of its own.
TEST_P(LeftoverTemporaryTest, AReplacementClearsWhatAStartWouldAndWritesPastTheRest) {
    writeWholeFile(file, "850\r\n\r\n");
    writeWholeFile(kept, "kept");
    leftover().make(temporary, kept);

    EXPECT_TRUE(replaceFileBytes(file, "900\r\n\r\n"));

    EXPECT_EQ(readWholeFile(file), "900\r\n\r\n");
    EXPECT_EQ(readWholeFile(kept), "kept");
    EXPECT_EQ(fs::exists(fs::symlink_status(temporary)), !leftover().removed);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()),
              leftover().removed ? 2 : 3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeftoverTemporaryTest,
    testing::Combine(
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
        testing::Values(TemporaryName{"OlderVersionsName", "Z_Pik.dat.tmp"},
                        TemporaryName{"WritersOwnName", "Z_Pik.dat.tmp.4321.7"})),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).label;
    });

class ClearingLeftoversTest : public testing::Test {
protected:
    TempFolder folder;
    const fs::path file = folder.path() / "Z_Pik.dat";
    const fs::path temporary = folder.path() / "Z_Pik.dat.tmp.4321.7";
};

// A writer that still runs holds the lock on its temporary file; one that was killed holds none.
TEST_F(ClearingLeftoversTest, ALeftoverStaysWhileItsWriterHoldsTheLockAndGoesOnceItIsGone) {
    writeWholeFile(temporary, "90");
    {
        const FileDescriptor writer(open(temporary.c_str(), O_WRONLY | O_CLOEXEC));
        ASSERT_EQ(flock(writer.get(), LOCK_EX | LOCK_NB), 0);

        removeLeftoverTemporary(file);
        EXPECT_TRUE(fs::exists(temporary));
        EXPECT_TRUE(replaceFileBytes(file, "900\r\n\r\n"));
        EXPECT_EQ(readWholeFile(temporary), "90");
    }
    removeLeftoverTemporary(file);

    EXPECT_FALSE(fs::exists(temporary));
    EXPECT_EQ(readWholeFile(file), "900\r\n\r\n");
}

// Only the names that writes give their temporary files count; any other file stays.
TEST_F(ClearingLeftoversTest, FilesOfOtherNamesStay) {
    const std::vector<fs::path> others{
        folder.path() / "Z_Pik.dat.tmpx", folder.path() / "Z_Pik.dat.tm",
        folder.path() / "Z_Pik.dat.tmp2", folder.path() / "Z_Pik.dat.bak",
        folder.path() / "z_pik.dat.tmp",  folder.path() / "other.dat.tmp.4321.7"};
    writeWholeFile(file, "850\r\n\r\n");
    for (const fs::path& other : others) {
        writeWholeFile(other, "other");
    }

    removeLeftoverTemporary(file);

    for (const fs::path& other : others) {
        EXPECT_EQ(readWholeFile(other), "other") << other;
    }
    EXPECT_EQ(readWholeFile(file), "850\r\n\r\n");
}

} // namespace
