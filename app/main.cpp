// The process: a display, one instance, start-up, and the event loop.

#include <cstdio>
#include <cstdlib>

#include <QApplication>

#include "app/command_line.h"
#include "app/program.h"
#include "platform/application.h"
#include "platform/single_instance.h"

int main(int argc, char** argv) {
    if (!platform::prepareDisplay()) {
        std::fputs("There is no display to show the game on: start it from a desktop, or over 'ssh -X'.\n",
                   stderr);
        return EXIT_FAILURE;
    }

    // The command line is a path, in which Qt must not look for options.
    int programNameOnly = 1;
    const QApplication application(programNameOnly, argv);
    platform::setUpApplication();

    tessa::Program program([] { QCoreApplication::exit(EXIT_SUCCESS); });
    const platform::SingleInstance instance([&program] { program.comeToFront(); });
    if (!instance.isFirst()) return EXIT_SUCCESS;

    if (!program.Main(platform::programFolder(), tessa::joinArguments({argv + 1, argv + argc})))
        return EXIT_FAILURE;
    return QApplication::exec();
}
