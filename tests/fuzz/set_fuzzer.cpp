// Feeds arbitrary bytes to the readers of puzzle-set files.

#include "core/set_format.h"
#include "tests/fuzz/invariants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tessa;
    // The name is read before it is known whether the set is accepted, so this reader must return
    // for all input.
    const std::u16string name = decodeSetName({data, size});
    if (const auto set = test::decodeStably({data, size}, decodeSet, encodeSet)) {
        assert(set->header == kSetSignature + name);
        // Numbers start at 1, and 1 is allowed even when the count is 0.
        assert(set->current == 1 || (set->current > 1 && set->current <= set->count));
        assert(set->count >= 0);
        for (const char16_t letter : setPuzzlePath(set->stem, set->current))
            assert(letter != u'/' && letter != 0);
    }
    return 0;
}
