/*
 * Kills a process again and again while it saves, and checks that each file is still one complete
 * version. The test first records both versions of each file. A forked child then alternates
 * between them until it is killed after a random delay, and the parent compares the files on disk
 * with the record. Last, it looks at the temporary files left behind and at their removal by a
 * later save.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <set>
#include <thread>

#include "core/drawing_file.h"
#include "core/paths.h"
#include "core/puzzle_data.h"
#include "core/puzzle_file.h"
#include "core/set_file.h"
#include "platform/unicode.h"
#include "tests/support/program_test.h"

namespace tessa::test {
namespace {

using platform::Bytes;
using std::chrono::steady_clock;

constexpr int kKills = 200;

class KilledSave : public ProgramTest {
protected:
    // The two versions differ in length and throughout, so that no mixture can pass for either.
    void saveAll(int version) const {
        const int side = version == 0 ? 100 : 60;
        const PuzzleFile& puzzle = puzzles_[version];
        // The writers take the texts and the size from the puzzle in hand, so this must come
        // before them.
        takeIntoHand(puzzle);
        Grid<Cell> cells(side, side);
        cells.fill(version == 0 ? Cell::Black : Cell::Blank);

        WritePuzzleFile(paths[0], BlankPuzzle{cells, puzzle.picture});
        WriteDrawingFile(cells, puzzle.picture, paths[1], AuthorKind::Creator);
        takeIntoHand(SetFile{kSetSignature + u"Set", u"set", 1, 100}, paths[2]);
        // The number of puzzles, 100 or 60, is what sets the two versions of this file apart.
        WritePuzzleSetFile(paths[2], side);
    }

    void killWhileSaving(steady_clock::duration after) const {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t saver = fork();
        ASSERT_NE(saver, -1);
        if (saver == 0) {
            alarm(60);  // in case the test does not live to kill it
            // Closing the last write end is the signal that saving begins, so the delay is not
            // spent on the fork.
            close(started[1]);
            // Never returns, so the child cannot run on into the parent's part of the test.
            for (int version = 0;; version ^= 1) saveAll(version);
        }

        char nothing = 0;
        // The parent's own copy must be closed before the read, which would otherwise wait
        // forever. The read gives 0 once the child has closed its copy too.
        close(started[1]);
        EXPECT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        std::this_thread::sleep_for(after);
        // This signal cannot be caught, so the child gets no chance to tidy up.
        kill(saver, SIGKILL);
        // Once this returns the child is gone, and nothing changes the files during the
        // comparison.
        waitpid(saver, nullptr, 0);
    }

    const std::u16string folder = appFolder.makeFolder(u"set") + u"/";
    const std::array<std::u16string, 3> paths{folder + u"set001.tq4", folder + u"set001.mo4",
                                              folder + u"set###.tg4"};

private:
    const std::array<PuzzleFile, 2> puzzles_{puzzleOf(TextPicture(100, std::string(100, '#'))),
                                             puzzleOf(TextPicture(60, std::string(60, '.')))};
};

TEST_F(KilledSave, LeavesTheOldFileOrTheNewAndNothingThatPassesForAnother) {
    // The two permitted contents of each path.
    std::map<std::u16string, std::set<Bytes>> whole;
    const auto start = steady_clock::now();
    for (const int version : {0, 1}) {
        saveAll(version);
        for (const std::u16string& path : paths) whole[path].insert(platform::readFile(path));
    }
    // Roughly the time of saving both versions, capped so that a slow first round does not stretch
    // the whole test.
    const auto round =
        std::min<steady_clock::duration>(steady_clock::now() - start, std::chrono::milliseconds(60));
    ASSERT_THAT(takeMessages(), testing::IsEmpty());

    // Seeded by default, so the delays are the same fractions of a round in each run, though the
    // moment they hit is not.
    std::minstd_rand random;
    for (int kill = 0; kill < kKills; ++kill) {
        // Spreads the kills over 0 to 0.999 of a round: 250 in a round of 60 ms waits for 15 ms.
        killWhileSaving(round * (random() % 1000) / 1000);
        for (const std::u16string& path : paths)
            ASSERT_TRUE(whole[path].contains(platform::readFile(path))) << "after kill " << kill;
    }

    std::vector<std::u16string> leftOver = platform::listFiles(folder);
    for (const std::u16string& path : paths) std::erase(leftOver, FileNameOfPath(path));
    // Proves that the test has tested something: a file is left over only if a save was cut short.
    EXPECT_FALSE(leftOver.empty()) << "No kill came in the middle of a save";
    for (const std::u16string& name : leftOver) {
        // The leading dot and the foreign extension keep a fragment from being taken for a puzzle,
        // a drawing or a set.
        EXPECT_TRUE(name.starts_with(u'.'));
        for (const auto kind : {kPuzzleExtension, kDrawingExtension, kSetExtension})
            EXPECT_FALSE(hasExtension(name, kind));
    }

    // A minute on, no save can still be writing them, and the next one clears them away.
    for (const std::u16string& name : leftOver) {
        std::filesystem::last_write_time(
            platform::toFileName(folder + name),
            std::filesystem::file_time_type::clock::now() - std::chrono::minutes(1));
    }
    saveAll(0);
    EXPECT_THAT(platform::listFiles(folder),
                testing::UnorderedElementsAre(u"set001.tq4", u"set001.mo4", u"set###.tg4"));
}

}  // namespace
}  // namespace tessa::test
