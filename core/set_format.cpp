#include "core/set_format.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/text.h"
#include "platform/unicode.h"

namespace tessa {
namespace {

using namespace std::string_view_literals;
using platform::ErrorNumber;
using platform::FileError;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Reads the items of a text, each of which ends at a comma or at the end of its line.
class ItemReader {
public:
    explicit ItemReader(ByteView bytes) : rest_(reinterpret_cast<const char*>(bytes.data()), bytes.size()) {
        // A text editor may have put it there.
        if (rest_.starts_with(kByteOrderMark)) rest_.remove_prefix(kByteOrderMark.size());
    }

    bool atEnd() const { return rest_.empty(); }

    std::u16string text() {
        if (atEnd()) throw FileError{ErrorNumber::InvalidFile};
        const std::string_view item = rest_.substr(0, rest_.find_first_of(",\r\n"));
        rest_.remove_prefix(item.size());
        if (!atEnd()) rest_.remove_prefix(rest_.starts_with("\r\n") ? 2 : 1);
        return platform::fromUtf8(item);
    }

    // The item that follows a label, such as "[File Name]", whose wording does not matter.
    std::u16string labelledText() {
        text();
        return text();
    }

    int labelledNumber() {
        const std::optional<int> number = parseInteger(labelledText());
        if (!number) throw FileError{ErrorNumber::InvalidFile};
        return *number;
    }

private:
    std::string_view rest_;
};

// The stem becomes a piece of paths that are written to.
bool staysInItsFolder(std::u16string_view stem) {
    return stem.find_first_of(u"/\\\0"sv) == stem.npos;
}

}  // namespace

platform::Bytes encodeSet(const SetFile& set) {
    const std::vector<std::u16string> lines{
        set.header,
        u"[File Name]",
        set.stem,
        u"[Current Number]",
        withLeadingBlank(set.current),
        u"[Max Number]",
        withLeadingBlank(set.count),
        u"",
        u"このファイルは Tessarandine が自動的に書き換えます。",
    };
    ByteWriter out;
    for (const std::u16string& line : lines) {
        out.writeText(platform::toUtf8(line));
        out.writeText("\r\n");
    }
    return out.finish();
}

SetFile decodeSet(ByteView bytes) {
    ItemReader in(bytes);
    SetFile set{in.text(), in.labelledText(), in.labelledNumber(), in.labelledNumber()};
    if (!set.header.starts_with(kSetSignature) || !staysInItsFolder(set.stem)) {
        throw FileError{ErrorNumber::InvalidFile};
    }
    set.count = std::max(set.count, 0);
    set.current = std::clamp(set.current, 1, std::max(set.count, 1));
    return set;
}

std::u16string decodeSetName(ByteView bytes) {
    ItemReader in(bytes);
    if (in.atEnd()) return {};
    const std::u16string header = in.text();
    return header.starts_with(kSetSignature) ? header.substr(kSetSignature.size()) : u"";
}

std::u16string setFilePath(std::u16string_view prefix) {
    return std::u16string(prefix) + u"###.tg4";
}

std::u16string setPuzzlePath(std::u16string_view prefix, int number) {
    return std::u16string(prefix) + zeroPadded(number, 3) + u".tq4";
}

}  // namespace tessa
