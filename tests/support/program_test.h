// The fixture for whatever touches shared data, settings, files or message boxes.
#pragma once

#include <gmock/gmock.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/messages.h"
#include "core/puzzle_format.h"
#include "platform/geometry.h"
#include "tests/support/temp_folder.h"

namespace tessa::test {

constexpr platform::Rect kWorkArea{0, 0, 1600, 1200};

struct ShownMessage {
    std::u16string text;
    std::u16string title;
    Ask style = Ask::Plain;
};

// One string a row: '#' is black, '.' white, and a hexadecimal digit from 2 up a black cell of that colour.
using TextPicture = std::vector<std::string>;

// The unplayed puzzle of a picture, as the drawing editor would save it.
PuzzleFile puzzleOf(const TextPicture& picture, const PuzzleInfo& info = {});

// Puts all shared data back as a new process has it.
void forgetSharedData();

// A program that has just started and has no window yet: the test clock, sounds and links recorded, empty
// settings, and a scratch program folder with the real resource/ and sound/ but no puzzles.
class ProgramTest : public testing::Test {
protected:
    ProgramTest();
    ~ProgramTest() override;

    // Message boxes are written down in `messages` and not shown. Each takes the next of `answers`, or its
    // first button when there is none. `whileMessageIsUp` runs before it is answered.
    std::vector<ShownMessage> messages;
    std::deque<Answer> answers;
    std::function<void()> whileMessageIsUp;

    // The texts since the last call, which also empties `messages`.
    std::vector<std::u16string> takeMessages();

    // gstrAppFolder.
    TempFolder appFolder;

    // These write into the program folder, making the folders in `name`, and give the path.
    std::u16string writeFile(const std::u16string& name, const platform::Bytes& content) const;
    std::u16string writePuzzle(const std::u16string& name, const PuzzleFile& puzzle) const;
    // Writes パズル/<stem>/<stem>###.tg4 and its puzzles, and gives the path of the set file.
    std::u16string writeSet(const std::u16string& stem, const std::u16string& name,
                            const std::vector<PuzzleFile>& puzzles, int current = 1) const;

private:
    void presentMessage();
};

}  // namespace tessa::test
