// The real program on an X server of its own: its start, its memory, its idling, and what a window costs the
// solver.

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <set>
#include <string_view>
#include <thread>
#include <vector>

#include <QCoreApplication>

#include "bench/sample_pictures.h"
#include "core/drawing_format.h"
#include "core/puzzle_file.h"
#include "kit/windows/main_window.h"
#include "platform/pictures.h"
#include "platform/qt_bridge.h"
#include "solver/clue_builder.h"
#include "solver/driver.h"
#include "tests/support/running_game.h"

namespace tessa::test {
namespace {

using namespace std::chrono_literals;
using platform::DeviceContext;
using platform::Point;

const std::u16string kProgramFolder = u"" TESSA_PROGRAM_DIR "/";
const std::u16string kMiddlingPuzzle = kProgramFolder + u"パズル/3_中級/puzzle001.tq4";
const std::u16string kLargestPuzzle = kProgramFolder + u"パズル/5_名人/puzzle012.tq4";

constexpr platform::Size kScreen{1920, 1200};
constexpr int kStarts = 21;
constexpr int kSolverRuns = 11;
constexpr int kAroundRuns = 3;
constexpr auto kIdleTime = 10s;

double millisecondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double wallTime() {
    return millisecondsOn(CLOCK_MONOTONIC);
}

// Of all its threads.
double cpuTime(int process) {
    clockid_t clock{};
    if (clock_getcpuclockid(process, &clock) != 0) throw std::runtime_error("The program has gone");
    return millisecondsOn(clock);
}

double megabytes(int process, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    std::string word;
    while (status >> word && word != field + ":") continue;
    double kilobytes = 0;
    if (!(status >> kilobytes)) throw std::runtime_error("The system does not tell " + field);
    return kilobytes / 1024;
}

// The processor time of a process's main thread. In the program that is the one that runs the solver and the
// windows; the others mix the sound and read the X server's events.
double mainThreadTime(int process) {
    const std::string thread = std::to_string(process);
    std::ifstream schedstat("/proc/" + thread + "/task/" + thread + "/schedstat");
    double nanoseconds = 0;
    if (!(schedstat >> nanoseconds))
        throw std::runtime_error("The system does not tell the time of a thread");
    return nanoseconds / 1e6;
}

// The times of several runs of one thing. The processor's time holds better on a busy machine.
class Runs {
public:
    void add(double wall, double cpu) {
        wall_.push_back(wall);
        cpu_.push_back(cpu);
    }

    // `processorTime` reads the clock of the processor that counts.
    void time(const std::function<double()>& processorTime, const std::function<void()>& work) {
        const double wallBefore = wallTime();
        const double cpuBefore = processorTime();
        work();
        add(wallTime() - wallBefore, processorTime() - cpuBefore);
    }

    double wall() const { return median(wall_); }
    double lastWall() const { return wall_.back(); }
    double lastCpu() const { return cpu_.back(); }
    double cpu() const { return median(cpu_); }
    double shortestWall() const { return std::ranges::min(wall_); }
    double longestWall() const { return std::ranges::max(wall_); }
    double shortestCpu() const { return std::ranges::min(cpu_); }

private:
    static double median(std::vector<double> values) {
        std::ranges::sort(values);
        return values[values.size() / 2];
    }

    std::vector<double> wall_;
    std::vector<double> cpu_;
};

void printComparison(const char* name, const Runs& runs, const char* baseName, const Runs& base) {
    std::printf("  %-26s %7.1f ms  (processor %7.1f ms)\n", baseName, base.wall(), base.cpu());
    std::printf("  %-26s %7.1f ms  (processor %7.1f ms)  %.2f times as long\n", name, runs.wall(), runs.cpu(),
                runs.wall() / base.wall());
}

// A program, and a patch of the screen by which its window is known to be painted.
struct Start {
    QString program;
    Point place;
    DeviceContext patch;
    Runs runs;

    void measure(const XServer& x) {
        if (!eventually([&] { return x.windows().empty() && !painted(x); }))
            throw std::runtime_error("The last window is still there");

        const double start = wallTime();
        const auto process = x.start(program);
        while (!painted(x)) {
            if (wallTime() - start > 30'000) throw std::runtime_error("The window was never painted");
            std::this_thread::sleep_for(500us);
        }
        runs.add(wallTime() - start, cpuTime(process->id()));
    }

    bool painted(const XServer& x) const {
        return x.screenshot({place.x, place.y, patch.width(), patch.height()}) == patch;
    }
};

void measureStart(const XServer& x) {
    constexpr platform::Rect kInTitlePicture{40, 40, 16, 16};
    DeviceContext title(kInTitlePicture.width, kInTitlePicture.height);
    title.copy({}, platform::loadPicture(kProgramFolder + u"resource/ext/title.bmp"), kInTitlePicture);
    const Point corner = RunningGame(x, kProgramFolder).mainWindow().place.topLeft() + kBoardOrigin;

    Start game{platform::toQt(kProgramFolder + u"tessa"), corner + kInTitlePicture.topLeft(), title};
    Start bare{TESSA_BARE_WINDOW, {200, 200}, {title.width(), title.height(), platform::rgb(255, 0, 255)}};
    for (int run = 0; run < kStarts; ++run) {
        bare.measure(x);
        game.measure(x);
    }
    std::printf("From exec to the painted window, medians of %d (target: at most twice as long)\n", kStarts);
    printComparison("title screen", game.runs, "bare Qt window", bare.runs);
}

void measurePlaying(const XServer& x, const std::u16string& path, bool sound) {
    presetSettings(x, sound ? "" : "[Sound]\nSound=False\n");
    RunningGame game(x, kProgramFolder, path);
    const PuzzleFile puzzle = loadPuzzleFile(path);
    game.beginPlaying(puzzle, {5, 10});
    for (int row = 1; row < 10; ++row) game.drag({5, row}, {5 + row, row});
    std::this_thread::sleep_for(1s);

    const int process = game.process().id();
    Runs idle;
    idle.time([&] { return cpuTime(process); }, [] { std::this_thread::sleep_for(kIdleTime); });
    std::printf("  %d x %d, sound %-3s  %5.1f MB resident (%.1f MB of it its own)  %.2f %% of a core\n",
                puzzle.width(), puzzle.height(), sound ? "on" : "off", megabytes(process, "VmRSS"),
                megabytes(process, "RssAnon"), 100 * idle.cpu() / idle.wall());
}

enum class Work { Analysis, Verification };

// The solve of each, as the window runs it but with no board to draw on.
void solveAlone(Work work, PuzzleArrays& puzzle) {
    static SolverObserver nobody;
    if (work == Work::Analysis) {
        analyse(puzzle, nobody);
        return;
    }
    SearchMemory memory;
    verify(puzzle, true, memory, nobody);
}

Clues ambiguousClues() {
    return BuildCluesFromDrawing(pictureFrom(kAmbiguous100), kAmbiguous100.side, kAmbiguous100.side);
}

// A fresh process: the window's solve is the first of its process too, which meets every page of its tables
// for the first time, where a solve after another finds them at hand.
void printFirstSolve(Work work) {
    PuzzleArrays puzzle(ambiguousClues(), ClueAreas::Hidden, 0);
    const double wallBefore = wallTime();
    const double cpuBefore = millisecondsOn(CLOCK_THREAD_CPUTIME_ID);
    solveAlone(work, puzzle);
    std::printf("%f %f\n", wallTime() - wallBefore, millisecondsOn(CLOCK_THREAD_CPUTIME_ID) - cpuBefore);
}

const char* nameOf(Work work) {
    return work == Work::Analysis ? "first-analysis" : "first-verification";
}

// Runs this program again for printFirstSolve().
void timeFirstSolve(Work work, Runs& runs) {
    const std::string command = QCoreApplication::applicationFilePath().toStdString() + " " + nameOf(work);
    FILE* child = popen(command.c_str(), "r");
    double wall = 0;
    double cpu = 0;
    const bool read = child && std::fscanf(child, "%lf %lf", &wall, &cpu) == 2;
    if (!child || pclose(child) != 0 || !read)
        throw std::runtime_error("The solve in a fresh process failed");
    runs.add(wall, cpu);
}

// xdotool waits 12 ms after each key of a chord by default, four of them for Ctrl+T and eight for
// Ctrl+Alt+Shift+G, which the time of the key and the report would count as the program's.
void pressAtOnce(const XServer& x, const QString& keys) {
    x.xdotool("key --delay 0 " + keys);
}

void printSolverRuns(const char* name, const Runs& runs) {
    std::printf("  %-28s %8.1f %8.1f %8.1f ms   %8.1f ms\n", name, runs.shortestWall(), runs.wall(),
                runs.longestWall(), runs.shortestCpu());
}

struct Ratios {
    std::vector<double> values;

    void add(double ratio) { values.push_back(ratio); }
    double median() const { return sorted()[values.size() / 2]; }
    double least() const { return sorted().front(); }
    double most() const { return sorted().back(); }

private:
    std::vector<double> sorted() const {
        std::vector<double> copy = values;
        std::ranges::sort(copy);
        return copy;
    }
};

// `open` puts the picture before the solver, `keys` start it, and a message box ends it. On a shared machine
// one run can take half as long again as the next, so each run in the window has two without beside it, on
// other processors at the same moment, and the ratios count: one in this process after others, one the first
// of a fresh process as the window's is.
//
// What the key and the report take whatever is solved, `openSmall` shows on a picture that takes no time.
void compareSolver(const char* name, const XServer& x, Work work,
                   const std::function<void(RunningGame&)>& open, const QString& keys,
                   const std::function<void(RunningGame&)>& openSmall) {
    Runs around;
    for (int run = 0; run < kAroundRuns; ++run) {
        RunningGame game(x, kProgramFolder);
        openSmall(game);
        const int program = game.process().id();
        around.time([&] { return mainThreadTime(program); },
                    [&] {
                        pressAtOnce(x, keys);
                        game.nextWindow();
                    });
    }

    const Clues clues = ambiguousClues();
    Runs alone;
    Runs first;
    Runs inWindow;
    Ratios ratios;
    Ratios ratiosWithin;
    Ratios ratiosOnProcessor;
    Ratios ratiosToFirst;
    Ratios ratiosToFirstWithin;
    for (int run = 0; run < kSolverRuns; ++run) {
        RunningGame game(x, kProgramFolder);
        open(game);
        forgetLastPuzzle();
        PuzzleArrays puzzle(clues, ClueAreas::Hidden, 0);
        const int program = game.process().id();

        std::thread beside([&] {
            alone.time([] { return millisecondsOn(CLOCK_THREAD_CPUTIME_ID); },
                       [&] { solveAlone(work, puzzle); });
        });
        std::thread fresh([&] { timeFirstSolve(work, first); });
        inWindow.time([&] { return mainThreadTime(program); },
                      [&] {
                          pressAtOnce(x, keys);
                          game.nextWindow();
                      });
        beside.join();
        fresh.join();
        const double withoutAround = inWindow.lastWall() - around.shortestWall();
        ratios.add(inWindow.lastWall() / alone.lastWall());
        ratiosWithin.add(withoutAround / alone.lastWall());
        ratiosOnProcessor.add((inWindow.lastCpu() - around.shortestCpu()) / alone.lastCpu());
        ratiosToFirst.add(inWindow.lastWall() / first.lastWall());
        ratiosToFirstWithin.add(withoutAround / first.lastWall());
    }
    std::printf(
        "%s of an ambiguous 100 x 100, %d runs beside two without a window (target: at most 1.1 times)\n",
        name, kSolverRuns);
    std::printf("  %-28s %8s %8s %8s      %s\n", "", "shortest", "median", "longest",
                "main thread, shortest");
    printSolverRuns("without, after other solves", alone);
    printSolverRuns("without, first of a process", first);
    printSolverRuns("from the key to the report", inWindow);
    printSolverRuns("the key and the report alone", around);
    std::printf("  against a solve after others:\n");
    std::printf(
        "    %.3f times as long in the window (the median ratio; %.3f to %.3f; of the shortest runs %.3f)\n",
        ratios.median(), ratios.least(), ratios.most(), inWindow.shortestWall() / alone.shortestWall());
    std::printf(
        "    %.3f times as long without the key and the report (%.3f to %.3f); on the processor %.3f "
        "(%.3f to %.3f)\n",
        ratiosWithin.median(), ratiosWithin.least(), ratiosWithin.most(), ratiosOnProcessor.median(),
        ratiosOnProcessor.least(), ratiosOnProcessor.most());
    std::printf("  against the first solve of a process:\n");
    std::printf("    %.3f times as long in the window (%.3f to %.3f; of the shortest runs %.3f)\n",
                ratiosToFirst.median(), ratiosToFirst.least(), ratiosToFirst.most(),
                inWindow.shortestWall() / first.shortestWall());
    std::printf("    %.3f times as long without the key and the report (%.3f to %.3f)\n",
                ratiosToFirstWithin.median(), ratiosToFirstWithin.least(), ratiosToFirstWithin.most());
}

// The window's share of a long run. Two black cells on a diagonal give a puzzle that ends as the long one
// does, with the search finding nothing to decide, at once.
void measureSolver(const XServer& x) {
    const int side = kAmbiguous100.side;
    const Grid<Cell> picture = pictureFrom(kAmbiguous100);
    const PuzzleFile puzzle = PuzzleFile::unplayed(BuildCluesFromDrawing(picture, side, side));
    const std::u16string puzzlePath = x.home().write(u"a.tq4", encodePuzzle(puzzle));
    const std::u16string drawingPath = x.home().write(u"a.mo4", encodeDrawing({side, side, picture}));
    // Wider than the title screen, so that the board is known to be shown.
    constexpr int kSmallSide = 30;
    Grid<Cell> twoCells(kSmallSide, kSmallSide);
    twoCells.at(0, 0) = Cell::Black;
    twoCells.at(1, 1) = Cell::Black;
    const PuzzleFile small = PuzzleFile::unplayed(BuildCluesFromDrawing(twoCells, kSmallSide, kSmallSide));
    const std::u16string smallPath = x.home().write(u"small.tq4", encodePuzzle(small));

    const auto play = [&](const std::u16string& path, const PuzzleFile& file) {
        return [&x, path, &file](RunningGame& game) {
            x.keys("ctrl+n");
            game.chooseFile(path);
            game.beginPlaying(file, {20, 20});
        };
    };
    compareSolver("The analysis", x, Work::Analysis, play(puzzlePath, puzzle), "ctrl+alt+shift+g",
                  play(smallPath, small));

    // A new drawing is blank, which the verification finishes at once.
    compareSolver(
        "The verification", x, Work::Verification,
        [&](RunningGame& game) {
            game.openEditor(kShortestSide);
            x.keys("ctrl+o");
            game.chooseFile(drawingPath);
            if (!eventually([&] { return game.mainWindow().place.width > 10 * side; }))
                throw std::runtime_error("The drawing did not open");
        },
        "ctrl+t", [](RunningGame& game) { game.openEditor(kShortestSide); });
}

// `only` names one of the three parts: start, idle or solver. Empty, it measures all of them.
void measure(std::string_view only) {
    const XServer x(kScreen);
    presetSettings(x);
    if (only.empty() || only == "start") measureStart(x);

    if (only.empty() || only == "idle") {
        std::printf("A puzzle that lies idle after some moves (targets: 60 MB, 1 %%)\n");
        measurePlaying(x, kMiddlingPuzzle, true);
        measurePlaying(x, kLargestPuzzle, true);
        measurePlaying(x, kLargestPuzzle, false);
    }
    if (only.empty() || only == "solver") measureSolver(x);
}

}  // namespace
}  // namespace tessa::test

int main(int argc, char** argv) {
    // This driver mixes the music as for a device, and needs none.
    qputenv("ALSOFT_DRIVERS", "null");
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const QCoreApplication application(argc, argv);
    try {
        using tessa::test::Work;
        const std::string_view part = argc == 2 ? argv[1] : "";
        for (const Work work : {Work::Analysis, Work::Verification}) {
            if (part != tessa::test::nameOf(work)) continue;
            tessa::test::printFirstSolve(work);
            return EXIT_SUCCESS;
        }
        if (argc > 2 ||
            (argc == 2 && !std::set<std::string_view>{"start", "idle", "solver"}.contains(part))) {
            std::fprintf(stderr, "usage: program_bench [start | idle | solver]\n");
            return 2;
        }
        tessa::test::measure(part);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
