/*
 * Shows the player icons in a grid of ten columns and lets one be picked by mouse, with its name
 * below. The caller leaves an icon number in glngIconChoice; a press on the grid goes through
 * choose(), which keeps the number in chosen_ and redraws everything. OK adds kIconChosen to the
 * answer, so a caller can tell it from the number it passed in, while Cancel leaves glngIconChoice
 * as it was.
 */
#include "kit/dialogs/icon_chooser.h"

#include "core/dialog_data.h"
#include "core/settings.h"
#include "core/theme_data.h"
#include "kit/skin/painting.h"
#include "platform/qt_bridge.h"

namespace tessa {
namespace {

// clang-format off
constexpr std::array<std::u16string_view, kPlayerIconCount> kIconNames{
    u"1", u"2", u"3", u"4", u"うさぎ",
    u"ねこ", u"いぬ", u"ねずみ", u"うし", u"とら",
    u"ぶた", u"パンダ", u"たぬき", u"かえる", u"さる",
    u"へび", u"くま", u"ペンギン", u"ひよこ", u"さかな",
    u"コアラ", u"てんとうむし", u"みつばち", u"かめ", u"宇宙人",
    u"おばけ", u"ゆきだるま", u"くるま", u"くり", u"きのこ",
    u"ケーキ", u"すいか", u"トマト", u"なす", u"バナナ",
    u"メロン", u"りんご", u"あおりんご", u"スニーカー", u"野球のボール",
    u"チューリップ", u"音符 1", u"音符 2", u"スマイル", u"王冠",
    u"スペード", u"クローバー", u"ダイア", u"ハート", u"スター",
};
// clang-format on

constexpr platform::Rect kGridPlace{18, 68, 206, 106};
constexpr platform::Point kGridBorder{2, 2};
constexpr int kColumns = 10;
constexpr int kCell = 20;

// The outline around an icon, in the grid.
constexpr platform::Rect cellOf(int icon) {
    // Icon 23 lies in column 3 of row 2, so its outline starts at (63, 43).
    return {icon % kColumns * kCell + 3, icon / kColumns * kCell + 3, kCell, kCell};
}

}  // namespace

std::u16string_view IconName(int icon) {
    return icon >= 0 && icon < kPlayerIconCount ? kIconNames[icon] : u"";
}

fSelectIcon::fSelectIcon()
    : Dialog(u"アイコン設定 - " + gstrIconPlayer, {242, 243}),
      picArea(addControl<platform::Canvas>(this, "picArea", kGridPlace)),
      chosenName_(addLabel(this, "lbl2", {20, 180, 204, 16})) {
    addLabel(this, "lbl0", {24, 32, 200, 16}, u"アイコンをクリックで選択。");
    addLabel(this, "lbl1", {24, 48, 200, 16}, u"[ OK ] を押して決定します。");
    addButton(this, "cmdOk", {24, 200, 90, 25}, u"OK", [this] { cmdOk_Click(); });
    addButton(this, "cmdCancel", {128, 200, 90, 25}, u"キャンセル", [this] { Unload(); });
    choose(glngIconChoice);
}

void fSelectIcon::mousePressEvent(QMouseEvent* event) {
    constexpr platform::Rect kIcons{0, 0, kColumns * kCell, kPlayerIconCount / kColumns * kCell};
    // The grid's place and border come off first: a press at (85, 115) becomes (65, 45), which is
    // row 2, column 3, icon 23. Points outside the cells are dropped before the division, which
    // would round small negative ones to cell 0.
    const platform::Point point = platform::fromQt(event->pos()) - kGridPlace.topLeft() - kGridBorder;
    if (kIcons.contains(point)) choose(point.y / kCell * kColumns + point.x / kCell);
}

void fSelectIcon::mouseDoubleClickEvent(QMouseEvent* event) {
    // The first press of the double click has already chosen the icon, so this just confirms.
    if (kGridPlace.contains(platform::fromQt(event->pos()))) cmdOk_Click();
}

void fSelectIcon::choose(int icon) {
    chosen_ = icon;
    chosenName_->setText(platform::toQt(u"選択されたアイコン： " + std::u16string(IconName(icon))));

    platform::DeviceContext& grid = picArea->dc();
    // Clearing removes the outline of the icon chosen before.
    grid.clear(glngThemeBack);
    grid.rectangle(cellOf(chosen_), {platform::rgb(0, 0, 255)});
    drawRaisedBorder(grid);
    for (int each = 0; each < kPlayerIconCount; ++each) {
        drawPlayerIcon(grid, cellOf(each).topLeft() + platform::Point{2, 2}, each);
    }
}

void fSelectIcon::cmdOk_Click() {
    glngIconChoice = kIconChosen + chosen_;
    Unload();
}

}  // namespace tessa
