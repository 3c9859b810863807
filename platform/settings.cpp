#include "platform/settings.h"

#include <QSettings>
#include <QStandardPaths>

#include "platform/qt_bridge.h"

namespace platform {

namespace {

// What was changed is written when the store is destroyed.
QSettings openStore() {
    return {
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/ZVN_Tessarandine.conf",
        QSettings::IniFormat};
}

QString nameOf(std::string_view section, std::string_view key) {
    return QString::fromStdString(std::string(section) + '/' + std::string(key));
}

}  // namespace

std::optional<std::u16string> readSetting(std::string_view section, std::string_view key) {
    const QVariant value = openStore().value(nameOf(section, key));
    if (!value.isValid()) return std::nullopt;
    // Qt takes a hand-written value with commas for a list.
    return fromQt(value.toStringList().join(u','));
}

void writeSetting(std::string_view section, std::string_view key, std::u16string_view value) {
    // Every write waits for the disk, and most settings are saved unchanged.
    if (readSetting(section, key) == value) return;
    openStore().setValue(nameOf(section, key), toQt(value));
}

void deleteSetting(std::string_view section, std::string_view key) {
    if (readSetting(section, key)) openStore().remove(nameOf(section, key));
}

}  // namespace platform
