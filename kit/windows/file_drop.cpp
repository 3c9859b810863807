/*
 * Refuses the drag or drop first and accepts it only after the last test, so that each early
 * return leaves it refused.
 */
#include "kit/windows/file_drop.h"

#include <QMimeData>

#include "platform/files.h"
#include "platform/qt_bridge.h"

namespace tessa {

std::optional<std::u16string> acceptDroppedFile(QDropEvent& drop,
                                                const std::function<bool(const std::u16string&)>& wanted) {
    drop.ignore();
    const QList<QUrl> urls = drop.mimeData()->urls();
    if (urls.size() != 1) return std::nullopt;

    const std::u16string path = platform::fileOfUrl(urls.front());
    if (!wanted(path) || !platform::isFile(path)) return std::nullopt;

    // As a move, the source might delete its file afterwards.
    drop.setDropAction(Qt::CopyAction);
    drop.accept();
    return path;
}

}  // namespace tessa
