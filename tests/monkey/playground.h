// The files that the monkey plays with, and a watch on all that the program writes among them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/puzzle_format.h"
#include "tests/monkey/chance.h"
#include "tests/support/temp_folder.h"

namespace tessa::test {

class Playground {
public:
    Playground(const TempFolder& folder, Chance& chance);
    ~Playground();
    Playground(const Playground&) = delete;
    Playground& operator=(const Playground&) = delete;

    // Puts back the files and the clipboard's picture. The program's new files stay.
    void restock();

    // Sound, damaged and missing files, all inside the folder.
    std::u16string puzzleOrSet();
    std::u16string drawing();
    std::u16string picture();
    std::u16string anyFile();
    // Without an extension, or with one that may be wrong.
    std::u16string nameToSave();
    // Keeps the search busy until it is stopped.
    std::u16string hardPuzzle() const;
    std::u16string hardDrawing() const;

    // Fails the run unless every file that was written since the last call is sound. Answers their
    // extensions.
    std::vector<std::string> checkWrittenFiles(bool editorWasUp);

private:
    void addPuzzles();
    void addSets();
    void addDrawings();
    void addPictures();
    void add(std::vector<std::u16string>& kind, const std::u16string& name, platform::Bytes content);
    void addWithDamagedCopies(std::vector<std::u16string>& kind, const std::u16string& name,
                              const platform::Bytes& content);

    std::vector<std::u16string> takeWrittenPaths();
    void checkPuzzle(const std::u16string& path, bool editorWasUp);

    const TempFolder& folder_;
    Chance& chance_;
    std::map<std::u16string, platform::Bytes> stock_;
    std::vector<std::u16string> puzzles_;
    std::vector<std::u16string> drawings_;
    std::vector<std::u16string> pictures_;

    int watch_;  // inotify's
    std::map<int, std::u16string> watchedFolders_;
    std::map<std::u16string, PuzzleFile> lastRead_;
};

}  // namespace tessa::test
