/*
 * Cuts paths by position alone: names begin after the last "/", and extensions are counted back
 * from the end without looking for a dot.
 */
#include "core/paths.h"

#include <algorithm>

#include "core/text.h"
#include "platform/files.h"

namespace tessa {
namespace {

std::size_t startOfName(std::u16string_view path) {
    const std::size_t slash = path.rfind(u'/');
    return slash == path.npos ? 0 : slash + 1;
}

std::size_t startOfExtension(std::u16string_view path, std::u16string_view extension) {
    // The sizes are unsigned, so std::min keeps a path shorter than the extension from wrapping
    // below zero; "a" with "tq4" gives 0.
    return path.size() - std::min(path.size(), extension.size());
}

}  // namespace

bool hasExtension(std::u16string_view path, std::u16string_view extension) {
    return equalIgnoringCase(path.substr(startOfExtension(path, extension)), extension);
}

std::u16string withExtension(std::u16string_view path, std::u16string_view extension) {
    // "p.mo4" with "tq4" becomes "p.tq4", the dot being part of what is kept.
    return std::u16string(path.substr(0, startOfExtension(path, extension))).append(extension);
}

std::u16string FileNameOfPath(std::u16string_view path) {
    return std::u16string(path.substr(startOfName(path)));
}

std::u16string FolderOfPath(std::u16string_view text) {
    const std::size_t nul = text.find(u'\0');
    // "dir/name" gives "dir/", but a text with "dir" before a NUL gives "dir" without a slash.
    return std::u16string(text.substr(0, nul == text.npos ? startOfName(text) : nul));
}

void DeleteFileQuietly(std::u16string_view path) {
    platform::removeFile(path);
}

}  // namespace tessa
