// What the play screen and the two editors all have to ask or to say.
#pragma once

#include <functional>
#include <string_view>

namespace tessa {

constexpr std::u16string_view kSaveChangesQuestion = u"パズルは変更されています。\r\r変更を保存しますか？";
constexpr std::u16string_view kOpenOverChangesQuestion =
    u"新しいパズルを開くと、現在編集中のパズルは失われます。";
constexpr std::u16string_view kBackToTitleQuestion = u"メインメニューへ戻ります。";
constexpr std::u16string_view kScreenTooSmallWarning =
    u"画面サイズが狭いため、この大きさのパズルを開くことができません。";

// OK or Cancel.
bool userAgrees(std::u16string_view question);

// Yes, No or Cancel. True when the puzzle may be left: after No, and after Yes if `save` has succeeded.
bool savedOrDeclined(std::u16string_view question, const std::function<bool()>& save);

}  // namespace tessa
