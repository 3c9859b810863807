// Little-endian numbers and grids, to and from the bytes of a file.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/grid.h"
#include "platform/files.h"

namespace tessa {

static_assert(std::endian::native == std::endian::little, "values are copied as they lie in memory");

using ByteView = std::span<const std::uint8_t>;

// Reading beyond the end throws FileError, before anything is allocated.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : rest_(bytes) {}

    ByteView take(std::uint64_t count) {
        if (count > rest_.size()) throw platform::FileError{platform::ErrorNumber::PastEndOfFile};
        const ByteView taken = rest_.first(count);
        rest_ = rest_.subspan(count);
        return taken;
    }

    template <typename T>
    T read() {
        T value;
        std::memcpy(&value, take(sizeof value).data(), sizeof value);
        return value;
    }

    // Both sides are at least 1.
    template <typename SomeGrid>
    SomeGrid readGrid(int width, int height) {
        static_assert(sizeof *SomeGrid().data() == kGridValueSize);
        const ByteView values = take(kGridValueSize * width * height);
        SomeGrid grid(width, height);
        std::memcpy(grid.data(), values.data(), values.size());
        return grid;
    }

private:
    // As wide as this, the product with any two sides cannot overflow.
    static constexpr std::uint64_t kGridValueSize = 2;

    ByteView rest_;
};

class ByteWriter {
public:
    // The type is always spelled out, because it is the width of the field.
    template <typename T>
    void write(std::type_identity_t<T> value) {
        for (const auto byte : std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(value))
            bytes_.push_back(byte);
    }

    template <typename T>
    void writeGrid(const Grid<T>& grid) {
        for (const T value : grid) write<T>(value);
    }

    void writeText(std::string_view text) {
        for (const char letter : text) write<char>(letter);
    }

    platform::Bytes finish() { return std::move(bytes_); }

private:
    platform::Bytes bytes_;
};

}  // namespace tessa
