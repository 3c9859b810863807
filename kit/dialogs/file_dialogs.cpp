/*
 * Shows the platform's file and folder dialogs for requests that use numbered filters and flag
 * bits. The open and save dialogs share showFileDialog() and differ only in the chooser they pass.
 * A request serves both ways: the chosen path and filter are written back into it, and cancelling
 * empties its file name.
 */
#include "kit/dialogs/file_dialogs.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <QStringList>

#include "core/app_state.h"
#include "platform/files.h"
#include "platform/qt_bridge.h"

namespace tessa {
namespace {

using Chooser = std::optional<platform::FileChoice> (*)(platform::WindowHandle, platform::FileChoice);

std::u16string startingPath(const FileDialogRequest& request) {
    // A name that is already a full path wins over InitDir. Otherwise "/a" and "b" give "/a/b",
    // and an empty name gives "/a/".
    if (request.InitDir.empty() || request.FileName.starts_with(u'/')) return request.FileName;
    return request.InitDir + (request.InitDir.ends_with(u'/') ? u"" : u"/") + request.FileName;
}

bool showFileDialog(Chooser choose, platform::WindowHandle owner, FileDialogRequest& request) {
    // The guard needs a name to last until the function returns; a temporary would be gone before
    // the dialog opens.
    const OpenDialogGuard counted;
    // FilterIndex counts from 1 and the chooser's kind from 0, with an index of 0 also meaning the
    // first. The extension is what follows the last dot, so "*.abc" gives "abc". Without a dot,
    // rfind() gives npos, which wraps to 0 when 1 is added, and the whole text is used.
    const auto choice =
        choose(owner, {.title = request.DialogTitle,
                       .kinds = ConvertDialogFilter(request.Filter),
                       .kind = std::max(request.FilterIndex - 1, 0),
                       .path = startingPath(request),
                       .defaultExtension = request.DefaultExt.substr(request.DefaultExt.rfind(u'.') + 1),
                       .mustExist = (request.Flags & kFileMustExist) != 0,
                       .askToOverwrite = (request.Flags & kOverwritePrompt) != 0});
    if (!choice) {
        request.FileName.clear();
        return false;
    }
    request.FileName = choice->path;
    request.FilterIndex = choice->kind + 1;
    return true;
}

bool BrowseFolderCallback(const std::u16string& folder) {
    return platform::canCreateFileIn(folder);
}

}  // namespace

FileDialogRequest requestForOwnFile(std::u16string_view extension, std::u16string name, unsigned flags) {
    const std::u16string pattern = u"*." + std::u16string(extension);
    // The extension "abc" gives a filter of the title, "(*.abc)|" and "*.abc". DefaultExt carries
    // the whole pattern, which showFileDialog() cuts down.
    return {.Filter = kAppTitle + u"(" + pattern + u")|" + pattern,
            .FileName = std::move(name),
            .Flags = flags,
            .DefaultExt = pattern};
}

bool ShowOpenFileDialog(platform::WindowHandle owner, FileDialogRequest& request) {
    return showFileDialog(platform::chooseFileToOpen, owner, request);
}

bool ShowSaveFileDialog(platform::WindowHandle owner, FileDialogRequest& request) {
    return showFileDialog(platform::chooseFileToSave, owner, request);
}

std::vector<platform::FileKind> ConvertDialogFilter(std::u16string_view filter) {
    const QStringList fields = platform::toQt(filter).split(u'|');
    std::vector<platform::FileKind> kinds;
    // Fields come in pairs, so "A|*.a;*.b|B|*.c" gives two kinds, the first with two patterns. A
    // last field without a partner is dropped, and an empty filter gives no kinds.
    for (qsizetype first = 0; first + 1 < fields.size(); first += 2) {
        platform::FileKind& kind = kinds.emplace_back();
        kind.description = platform::fromQt(fields[first]);
        for (const QString& pattern : fields[first + 1].split(u';')) {
            kind.patterns.push_back(platform::fromQt(pattern));
        }
    }
    return kinds;
}

bool BrowseForFolder(platform::WindowHandle owner, const std::u16string& prompt,
                     const std::u16string& startFolder, std::u16string& path) {
    // Only with a start folder is a choice tested for whether a file can be created in it.
    const auto mayChoose = startFolder.empty() ? nullptr : BrowseFolderCallback;
    // Cancelling leaves the path empty, so the caller's old value is lost either way.
    path = platform::chooseFolder(owner, prompt, startFolder, mayChoose).value_or(u"");
    return !path.empty();
}

}  // namespace tessa
