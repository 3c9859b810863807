#include "app/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace tessa {
namespace {

TEST(CommandLine, IsEmptyOrOneWholePathThatIsAbsoluteOrQuoted) {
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
        {{"\"cat.tq4\""}, u"cat.tq4"},
        {{"\"/cat.tq4"}, u"/cat.tq4"},
        {{"\""}, u""},
        {{"cat.tq4"}, std::nullopt},
        {{"./cat.tq4"}, std::nullopt},
        {{"--help"}, std::nullopt},
    };
    for (auto [arguments, path] : cases) {
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        EXPECT_EQ(pathOnCommandLine(joinArguments(argv)), path) << testing::PrintToString(arguments);
    }
}

}  // namespace
}  // namespace tessa
