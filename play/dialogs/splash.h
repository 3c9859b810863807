// The picture that is shown during start-up, and again as the About box.
#pragma once

#include <functional>

#include "core/app_state.h"
#include "kit/windows/plain_window.h"
#include "platform/clock.h"

namespace tessa {

class Help : public PlainWindow {
    Q_OBJECT

public:
    Help();
    ~Help() override;

    // Returns once it is on the screen. When events next run, it warns of a work area that is too small.
    void showSplash();
    // Reveals the picture with an effect, and returns when a key or a click has closed it.
    void showAbout();

protected:
    void keyPressEvent(QKeyEvent* key) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    using Reveal = std::function<void(platform::DeviceContext&, const platform::DeviceContext&)>;

    void Form_Activate();
    void Form_Paint();
    void reveal(const Reveal& effect);
    void tmrMessage_Timer();

    OpenDialogGuard counted_;
    platform::DeviceContext picSplash;
    platform::Timer tmrMessage;
    bool pressed_ = false;
};

}  // namespace tessa
