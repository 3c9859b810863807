/*
 * Keeps the last lines about the monkey's events in memory and prints them when the process fails.
 * startTrail() installs the signal handlers and starts an alarm, which each addToTrail() sets
 * anew; failWithTrail() aborts and so reaches the same handler.
 */
#include "tests/monkey/trail.h"

#include <cxxabi.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <memory>
#include <tuple>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

// The sanitizers ask for these. Their reports are to end in a signal, like every other failure.
extern "C" const char* __asan_default_options() {
    return "abort_on_error=1";
}
extern "C" const char* __ubsan_default_options() {
    return "abort_on_error=1";
}

namespace tessa::test {
namespace {

constexpr std::size_t kLinesKept = 60;
constexpr unsigned kSecondsUntilHung = 120;

std::string replay;
std::deque<std::string> lines;

void writeLine(std::string_view line) {
    std::ignore = write(STDERR_FILENO, line.data(), line.size());
    std::ignore = write(STDERR_FILENO, "\n", 1);
}

void printTrailAndExit(int signal) {
    if (signal == SIGALRM) writeLine("The program hangs.");
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_print_stack_trace();
#endif
    writeLine("The last events:");
    for (const std::string& line : lines) writeLine(line);
    writeLine(replay);
    // Leaves at once, without running destructors or exit handlers in a broken program.
    _exit(EXIT_FAILURE);
}

}  // namespace

void startTrail(std::string howToReplay) {
    replay = "To replay: " + std::move(howToReplay);
    for (const int signal : {SIGABRT, SIGALRM}) std::signal(signal, printTrailAndExit);
#ifndef __SANITIZE_ADDRESS__
    // Under AddressSanitizer these signals are left to its own handlers, whose report then arrives
    // here as SIGABRT.
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL}) std::signal(signal, printTrailAndExit);
#endif
    alarm(kSecondsUntilHung);
}

void endTrail() {
    alarm(0);
    lines.clear();
}

void addToTrail(std::string line) {
    static const bool printsAll = qEnvironmentVariableIsSet("TESSA_MONKEY_TRACE");
    if (printsAll) writeLine(line);

    lines.push_back(std::move(line));
    if (lines.size() > kLinesKept) lines.pop_front();
    alarm(kSecondsUntilHung);
}

void failWithTrail(const std::string& complaint) {
    std::cerr << "Broken: " << complaint << '\n';
    std::abort();
}

std::string classNameOf(const QWidget& window) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(window).name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = demangled.get();
    // For a::b::Window the last colon precedes Window. Without any colon, rfind answers npos, and
    // npos + 1 is 0, which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace tessa::test
