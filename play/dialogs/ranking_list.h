// The three best times of the puzzle in hand, beside three small animated figures.
#pragma once

#include <array>

#include "core/puzzle_info.h"
#include "kit/windows/dialog.h"
#include "platform/clock.h"

namespace tessa {

// Sets gblnRankChanged when the player clears the ranking; writing the file is the caller's.
class Rekidai : public Dialog {
    Q_OBJECT

public:
    Rekidai();

    void Form_Paint() override;

protected:
    bool Form_KeyDown(const QKeyEvent& key) override;

private:
    void addRankFrame(int rank);
    void FillRankingFrames();
    void DrawRankingSprites();
    void cmdClear_Click();

    std::array<QLabel*, kRankCount> lblName{};
    std::array<QLabel*, kRankCount> lblTime{};
    std::array<QLabel*, kRankCount> lblComment{};
    vorButton* cmdClear = nullptr;

    platform::DeviceContext picAnim;
    bool secondFrame_ = false;
    platform::Timer tmrAnim;
};

}  // namespace tessa
