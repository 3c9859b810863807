// The ways in which a puzzle comes to the play screen: by a file's name, by a drop, and from a puzzle set.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "play/screen/stage.h"

namespace tessa {

class PuzzleLoader {
public:
    // How a load can end. A file that is merely refused changes nothing.
    struct Endings {
        std::function<void(const PuzzleFile&)> StartPuzzle;
        std::function<void()> ReturnToTitle;
    };

    PuzzleLoader(Stage& stage, Endings endings);

    // Loads a puzzle file or a set file a moment from now, or later while the game is in use.
    void loadSoon(std::u16string path);
    bool pending() const { return Timer2.running(); }
    void cancel();

    void mnuNewLoad_Click();
    void fileDropped(const std::u16string& path);

    // The next puzzle of the set for a step of 1, the previous for -1.
    void mnuMondai_Click(int step);
    // The chooser, with the puzzles of the current set, or starting at the list of sets.
    void mnuView_Click();
    void mnuEasyOpen();

private:
    void Timer2_Timer();
    void load(const std::u16string& path);
    std::optional<PuzzleFile> ReadPuzzleFile(const std::u16string& path);
    bool mayLeaveForSet();

    Stage& stage_;
    Endings endings_;
    platform::Timer Timer2;
    std::u16string pendingPath_;
};

}  // namespace tessa
