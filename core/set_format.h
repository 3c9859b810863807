// A puzzle-set file (tg4) as a value, and the way between it and its UTF-8 text.
#pragma once

#include <string>
#include <string_view>

#include "core/bytes.h"

namespace tessa {

// The first line is this and the set's name.
inline const std::u16string kSetSignature = u"Tessarandine File Header ";

// Neither text may hold a comma or a line break.
struct SetFile {
    std::u16string header;  // the whole first line
    std::u16string stem;
    int current = 1;
    int count = 0;

    friend bool operator==(const SetFile&, const SetFile&) = default;
};

platform::Bytes encodeSet(const SetFile& set);

// Throws FileError for a file without the signature, one that ends early, a number that is none, or a stem
// that could lead out of the folder. The current number comes out within 1 to the count, which may be 0.
SetFile decodeSet(ByteView bytes);

// Reads the first line only. Empty when that lacks the signature.
std::u16string decodeSetName(ByteView bytes);

// The files of a set, from its folder and stem.
std::u16string setFilePath(std::u16string_view prefix);
std::u16string setPuzzlePath(std::u16string_view prefix, int number);

}  // namespace tessa
