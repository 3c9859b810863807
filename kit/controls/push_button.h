// The program's own push button, drawn from the theme's faces.
#pragma once

#include <string>

#include "platform/canvas.h"

namespace tessa {

// Enabled and disabled with QWidget::setEnabled. Alt and the caption's access letter press it.
class vorButton : public platform::Canvas {
    Q_OBJECT

public:
    explicit vorButton(QWidget* parent);

    const std::u16string& Caption() const { return caption_; }
    void setCaption(std::u16string caption);

    // Raises Click when the button is enabled.
    void press();

signals:
    void Click();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    enum class Face { Pressed = 0, Disabled = 70, Hover = 140, Normal = 210 };  // x in CmdButtonSheet

    void enabledChanged();
    void focusChanged(bool focused);
    void pointerMoved(bool inside);
    bool covers(QPoint point) const;
    void setFace(Face face);
    void draw();

    std::u16string caption_;
    int accessKeyId_ = 0;
    Face mintFace = Face::Normal;
    bool mblnMouseDown = false;
    bool mblnSpaceDown = false;
    bool mblnFocused = false;
};

}  // namespace tessa
