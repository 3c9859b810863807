#include "platform/application.h"

#include <malloc.h>
#include <xcb/xcb.h>

#include <filesystem>
#include <string_view>
#include <utility>

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QToolTip>
#include <QTranslator>

#include "platform/key_repeat.h"
#include "platform/qt_bridge.h"
#include "platform/unicode.h"

namespace platform {

namespace {

QPalette lightPalette() {
    const QColor face(239, 239, 239);
    QPalette palette(Qt::black, face, Qt::white, face.darker(150), face.darker(130), Qt::black, Qt::white,
                     Qt::white, face);
    palette.setColor(QPalette::Highlight, {48, 140, 198});
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, Qt::darkGray);
    palette.setColor(QPalette::ToolTipBase, {255, 255, 225});
    palette.setColor(QPalette::ToolTipText, Qt::black);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Highlight})
        palette.setColor(QPalette::Disabled, role, {145, 145, 145});
    palette.setColor(QPalette::Disabled, QPalette::Base, face);
    return palette;
}

// Qt's Japanese has no words yet for the kinds of entry that its file dialogs list, apart from files.
class EntryKindsInJapanese : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override {
        static constexpr std::pair<std::string_view, std::u16string_view> kWords[] = {
            {"Folder", u"フォルダ"},
            {"Drive", u"ドライブ"},
            {"Unknown", u"不明"},
        };
        if (!context || !source || std::string_view(context) != "QAbstractFileIconProvider") return {};
        for (const auto& [english, japanese] : kWords)
            if (english == source) return toQt(japanese);
        return {};
    }
};

// Dates and numbers in Qt's own dialogs follow the locale, which must not be the system's: that is English on
// a machine without Japanese. Widgets take it when they are made.
void speakJapanese() {
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    auto* translator = new QTranslator(qApp);
    if (translator->load("qtbase_ja", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    QApplication::installTranslator(new EntryKindsInJapanese(qApp));
}

// Left to itself, the allocator keeps the room of every piece of music and every board that it has seen.
void returnLargeBlocksWhenFreed() {
    constexpr int kLargeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

}  // namespace

bool prepareDisplay() {
    QApplication::setDesktopSettingsAware(false);

    // The program places its windows and moves the pointer, which Wayland allows only through its X server.
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    if (!chosen.isEmpty() && !chosen.contains("wayland") && !chosen.startsWith("xcb")) return true;
    qputenv("QT_QPA_PLATFORM", "xcb");

    // The connection stays open: an X server that loses its last client resets, and refuses the next.
    static const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> probe(
        xcb_connect(nullptr, nullptr), xcb_disconnect);
    return xcb_connection_has_error(probe.get()) == 0;
}

void setUpApplication() {
    returnLargeBlocksWhenFreed();
    QApplication::setApplicationName("Tessarandine");
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication::setStyle("Fusion");
    QApplication::setPalette(lightPalette());
    QApplication::setFont(toQt(Font{}));
    QToolTip::setPalette(lightPalette());
    QToolTip::setFont(toQt(Font{}));
    speakJapanese();
    markKeyRepeats();
    if (const QPixmap icon(":/app_icon.png"); !icon.isNull()) QApplication::setWindowIcon(icon);
}

std::u16string programFolder() {
    std::error_code ignored;
    return fromFileName(std::filesystem::read_symlink("/proc/self/exe", ignored).remove_filename().native());
}

std::u16string currentFolder() {
    std::error_code gone;
    const std::filesystem::path folder = std::filesystem::current_path(gone);
    return gone ? std::u16string() : fromFileName(folder.native());
}

}  // namespace platform
