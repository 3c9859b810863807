/*
 * Checks how the arguments of a command line are joined and turned into one path, absolute or
 * completed from a folder given by the test.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace tessa {
namespace {

// A byte that is not valid UTF-8 becomes a lone surrogate, so \xE9 ends up as U+DCE9 and stays
// distinct from real text.
TEST(CommandLine, IsEmptyOrOneWholePathTakenFromTheCurrentFolder) {
    const struct {
        std::vector<std::string> arguments;
        std::optional<std::u16string> path;
    } cases[] = {
        {{}, u""},
        {{"/パズル/Cat.TQ4"}, u"/パズル/Cat.TQ4"},
        {{"/my puzzles/cat.tq4"}, u"/my puzzles/cat.tq4"},
        {{"/my", "puzzles/cat.tq4"}, u"/my puzzles/cat.tq4"},
        {{"/cat.tq4", "-style"}, u"/cat.tq4 -style"},
        {{"\"/my", "puzzles/cat.tq4\""}, u"/my puzzles/cat.tq4"},
        {{"\"/cat.tq4"}, u"/cat.tq4"},
        {{"\""}, u""},
        {{"\"cat.tq4\""}, u"/home/me/cat.tq4"},
        {{"cat.tq4"}, u"/home/me/cat.tq4"},
        {{"./sets/cat.tq4"}, u"/home/me/./sets/cat.tq4"},
        {{"../パズル/cat.tq4"}, u"/home/me/../パズル/cat.tq4"},
        {{"--help"}, u"/home/me/--help"},
        {{"caf\xE9.tq4"}, u"/home/me/caf\xDCE9.tq4"},
    };
    // The cases are taken by copy, since argv needs pointers to characters that may be written to.
    for (auto [arguments, path] : cases) {
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        EXPECT_EQ(pathOnCommandLine(joinArguments(argv), u"/home/me"), path)
            << testing::PrintToString(arguments);
    }
}

TEST(CommandLine, ARelativePathNeedsACurrentFolder) {
    EXPECT_EQ(pathOnCommandLine(u"cat.tq4", u""), std::nullopt);
    EXPECT_EQ(pathOnCommandLine(u"/cat.tq4", u""), u"/cat.tq4");
    EXPECT_EQ(pathOnCommandLine(u"cat.tq4", u"/"), u"/cat.tq4");
}

}  // namespace
}  // namespace tessa
