// Tests of two or more writers replacing one file at once: none undoes another's write, and a
// writer killed at any moment leaves the old or the new content whole.
#include "state/FileBytes.h"
#include "state/TemporaryCopy.h"

#include "tests/support/FileBytes.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class RacingWritersTest : public testing::Test {
protected:
    // Everything in the folder but the file itself, in order of name.
    std::vector<fs::path> temporaries() const {
        std::vector<fs::path> found;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.path())) {
            if (entry.path() != file) {
                found.push_back(entry.path());
            }
        }
        std::ranges::sort(found);
        return found;
    }

    TempFolder folder;
    const fs::path file = folder.path() / "Z_Pik.dat";
};

TEST_F(RacingWritersTest, AWriterHeldBeforeItsRenameIsNotUndoneByAnotherWholeWrite) {
    writeWholeFile(file, " 300\r\nold\r\n");
    bool secondWrote = false;

    const bool firstWrote = replaceFileBytes(file, " 850\r\nfirst\r\n", [&] {
        const std::vector<fs::path> firstTemporary = temporaries();
        ASSERT_EQ(firstTemporary.size(), 1u);
        secondWrote = replaceFileBytes(file, " 900\r\nsecond\r\n");
        EXPECT_EQ(readWholeFile(file), " 900\r\nsecond\r\n");
        EXPECT_EQ(temporaries(), firstTemporary) << "the second write took the first one's file";
        EXPECT_EQ(readWholeFile(firstTemporary.front()), " 850\r\nfirst\r\n");
    });

    EXPECT_TRUE(firstWrote);
    EXPECT_TRUE(secondWrote);
    EXPECT_EQ(readWholeFile(file), " 850\r\nfirst\r\n");
    EXPECT_EQ(temporaries(), std::vector<fs::path>{});
}

// Processes that each replace the file with their own record, again and again, until they are
// killed; whatever is left of them is killed at the end of the test, also when it fails.
class Writers {
public:
    Writers(fs::path file, std::vector<std::string> records)
        : file_(std::move(file)), records_(std::move(records)), processes_(records_.size(), -1) {
        for (size_t index = 0; index < records_.size(); ++index) {
            start(index);
        }
    }
    ~Writers() {
        for (size_t index = 0; index < processes_.size(); ++index) {
            kill(index);
        }
    }
    Writers(const Writers&) = delete;
    Writers& operator=(const Writers&) = delete;

    size_t count() const { return processes_.size(); }
    bool allRunning() const {
        return std::ranges::none_of(processes_, [](pid_t p) { return p <= 0; });
    }

    // Starts the writer anew; it writes the same record as before.
    void start(size_t index) {
        processes_[index] = fork();
        if (processes_[index] == 0) {
            // Should the test itself be killed, its writers go with it.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            for (int write = 0; write < 1'000'000; ++write) {
                replaceFileBytes(file_, records_[index]);
            }
            _exit(0);
        }
    }

    // Kills the writer at once, wherever it is in its write, and waits until it is gone.
    void kill(size_t index) {
        if (processes_[index] > 0) {
            ::kill(processes_[index], SIGKILL);
            waitpid(processes_[index], nullptr, 0);
        }
        processes_[index] = -1;
    }

private:
    fs::path file_;
    std::vector<std::string> records_;
    std::vector<pid_t> processes_;
};

// Several processes write the file at once while one of them after another is killed at a
// random moment, more often than not in the midst of a write. The file must read back whole after
// every kill, and once the writers are all gone, clearing leftovers away leaves only the file.
TEST_F(RacingWritersTest, WritersKilledAtRandomMomentsLeaveAWholeRecord) {
    const std::vector<std::string> records{
        " 850\r\nfirst\r\n", " 12\r\n" + std::string(3000, 's') + "\r\n", "-7\r\n\r\n"};
    const std::string initial = " 300\r\nold\r\n";
    writeWholeFile(file, initial);
    const auto isARecord = [&](const std::string& bytes) {
        return bytes == initial || std::ranges::find(records, bytes) != records.end();
    };
    std::mt19937 dice(std::random_device{}());
    Writers writers(file, records);
    ASSERT_TRUE(writers.allRunning());
    std::uniform_int_distribution<size_t> anyWriter(0, writers.count() - 1);

    for (int round = 0; round < 50; ++round) {
        const size_t victim = anyWriter(dice);
        writers.kill(victim);
        const std::string found = readWholeFile(file);
        ASSERT_TRUE(isARecord(found)) << "round " << round << " left " << found.size() << " bytes";
        writers.start(victim);
        ASSERT_TRUE(writers.allRunning());
    }
    for (size_t index = 0; index < writers.count(); ++index) {
        writers.kill(index);
    }

    EXPECT_TRUE(isARecord(readWholeFile(file)));
    removeLeftoverTemporary(file);
    EXPECT_EQ(temporaries(), std::vector<fs::path>{});
}

} // namespace
