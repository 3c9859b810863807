// Feeds arbitrary bytes to the reader of drawing files.

#include "core/drawing_format.h"
#include "tests/fuzz/invariants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tessa;
    // Only a FileError counts as a refusal; another exception would end the run.
    if (const auto file = test::decodeStably({data, size}, decodeDrawing, encodeDrawing)) {
        // The size named in the file may be smaller than the grids, which keep kDrawingSide cells
        // each way whatever it says.
        assert(file->width >= 10 && file->width <= 100 && file->height >= 10 && file->height <= 100);
        test::checkGrid(file->drawing, kDrawingSide, kDrawingSide, -1, 1);
        test::checkGrid(file->colours, kDrawingSide, kDrawingSide, 0, 15);
        test::checkInfo(file->info);
    }
    return 0;
}
