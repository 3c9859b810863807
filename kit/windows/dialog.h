// A modal skinned window with wallpaper. It lives on its caller's stack: `Rekidai().showModal();`
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

#include "core/app_state.h"
#include "kit/controls/push_button.h"
#include "kit/windows/skinned_window.h"

namespace tessa {

class Dialog : public SkinnedWindow {
    Q_OBJECT

public:
    // Paints it, centres it over the main window, and returns when it has been closed. A dialog that unloaded
    // itself while it was made never appears.
    void showModal();

    // The back colour and the wallpaper. A dialog that paints more calls this first.
    void Form_Paint() override;

    void Unload() override;

protected:
    Dialog(std::u16string title, platform::Size size, FrameStyle style = {});

    virtual bool showsWallpaper() const;
    // Once it is on the screen.
    virtual void Form_Activate() {}

    // Esc does what the close box does.
    bool previewKey(const QKeyEvent& key) override;

    // For Form_KeyDown: Enter leads from field to field, and from the last to OK, or back to the first while
    // OK is disabled. True when it has taken the key.
    bool walkOnEnter(const QKeyEvent& key, const std::vector<QWidget*>& fields, vorButton& ok);

private:
    OpenDialogGuard counted_;
    int mlngWallPaperRow;
    bool unloaded_ = false;
};

// The name of an element of a control array: "txtUser0".
std::string numbered(std::string_view array, int index);

// Controls, made with their established name at their place in `parent`. Tab goes through them in the order
// in which they are made. In a caption "&" marks the access letter.
template <typename Control>
Control* addControl(QWidget* parent, std::string_view name, platform::Rect place) {
    auto* control = new Control(parent);
    control->setObjectName(name);
    control->setGeometry(place.x, place.y, place.width, place.height);
    return control;
}

vorButton* addButton(QWidget* parent, std::string_view name, platform::Rect place,
                     std::u16string_view caption, std::function<void()> click);
// The access letter leads to `buddy`, which may be set later with QLabel::setBuddy, or else to the next
// control.
QLabel* addCaption(QWidget* parent, std::string_view name, platform::Rect place, std::u16string_view caption,
                   QWidget* buddy = nullptr);
// Plain text as it stands, also for what comes from a file or from the user.
QLabel* addLabel(QWidget* parent, std::string_view name, platform::Rect place, std::u16string_view text = {});
QLineEdit* addTextBox(QWidget* parent, std::string_view name, platform::Rect place, int maxLength);
QCheckBox* addCheckBox(QWidget* parent, std::string_view name, platform::Rect place,
                       std::u16string_view caption);
QRadioButton* addOption(QWidget* parent, std::string_view name, platform::Rect place,
                        std::u16string_view caption);
QGroupBox* addFrame(QWidget* parent, std::string_view name, platform::Rect place,
                    std::u16string_view caption);
QComboBox* addComboBox(QWidget* parent, std::string_view name, platform::Rect place);
QScrollBar* addScrollBar(QWidget* parent, std::string_view name, platform::Rect place, int minimum,
                         int maximum);

}  // namespace tessa
