/*
 * Fills the shared table gudtMenu with the texts and icons of the menu items, and looks items up
 * in it. BuildMenuTable has to run first, since an entry starts out blank, hidden and disabled. An
 * item's number is its index in the table, so no search is needed. How many items a menu lists is
 * held separately in kRowsShown, and the flags in the table have no influence on it.
 */
#include "core/menu_table.h"

#include "core/app_state.h"

namespace tessa {
namespace {

// Indexed by Menu, from PlayFile on. Counting starts at position 0, so only items at the end of a
// menu can be left out: ThumbnailPopup has 3, which omits ThumbnailCancel, and ClueEdit has 3,
// which omits ClueToGame and ClueToDrawing. A count above the number of a menu's items would make
// itemsShown return numbers that no Item has.
constexpr std::array<int, kMenuCount> kRowsShown{5, 7, 9, 4, 3, 8, 7, 8, 5, 3, 1, 2, 1, 4};

// What the table needs to know about one item. Texts left off the end of an initializer stay
// empty, as the shortcut and help of ThumbnailBigger do.
struct Row {
    Item item;
    int icon;
    std::u16string caption;
    std::u16string shortcut;
    std::u16string help;
};

// The order of the rows is free, because each carries its Item and is stored under that number; if
// an item came twice, the later row would win. A new item also needs a value in the enum and, to
// be listed, room in the count of its menu in kRowsShown.
std::vector<Row> allRows() {
    // clang-format off
    return {
        {Item::QuickStart, 20, u"とりあえず遊ぶ(&G)...", u"Ctrl+G", u"パズルセットを開き、遊びます。"},
        {Item::Open, 32, u"新しいパズルを開く(&N)...", u"Ctrl+N", u"新しいパズルを開きます。"},
        {Item::Save, 33, u"パズルの上書き保存(&S)", u"Ctrl+S", u"パズルを上書き保存します。"},
        {Item::BackToTitle, 23, u"メインメニューへ戻る(&R)", u"", u"メインメニューへ戻ります。"},
        {Item::Exit, 8, kAppTitle + u"の終了(&X)", u"", kAppTitle + u"を終了します。"},

        {Item::TemporarySave, 16, u"一時保存(&S)", u"Ctrl+C", u"パズルを一時保存します。"},
        {Item::TemporaryRestore, 14, u"一時保存の復旧(&R)", u"Ctrl+V", u"一時保存したパズルを戻します。"},
        {Item::BiggerCells, 28, u"マス目を大きく表示(&B)", u"Ctrl+B", u"マス目を大きく表示します。"},
        {Item::SmallerCells, 29, u"マス目を小さく表示(&L)", u"Ctrl+L", u"マス目を小さく表示します。"},
        {Item::Redo, 12, u"1つ進む(&N)", u"Ctrl+W", u"1つ次の状態に進めます。"},
        {Item::Undo, 11, u"1つ戻る(&Z)", u"BS", u"1つ前の状態に戻します。"},
        {Item::Preferences, 3, u"お好み設定(&O)...", u"", u"自分流の設定をします。"},

        {Item::StartOver, 9, u"最初からやり直し(&H)", u"Home", u"パズルを白紙状態にします。"},
        {Item::Hint, 19, u"手がかり(&A)", u"Ctrl+A", u"手がかりを教えてくれます。背理法はサポートしていません。"},
        {Item::AuthorComment, 24, u"作成者のコメント(&C)", u"", u"作成者のコメント（ヒントなど）を表示します。"},
        {Item::Ranking, 18, u"ランキングの表示(&S)", u"", u"このパズルを早く解いた人を紹介します。"},
        {Item::ShowThumbnail, 0, u"縮小図の表示(&M)", u"", u"縮小図の On/Off を切り替えます。"},
        {Item::ShowToolbar, 0, u"ツールボックスの表示(&T)", u"", u"ツールボックスの On/Off を切り替えます。"},
        {Item::NextPuzzle, 27, u"次のパズル(&7)", u"F7", u"次のパズルを読み込みます。"},
        {Item::PreviousPuzzle, 26, u"前のパズル(&6)", u"F6", u"前のパズルを読み込みます。"},
        {Item::ChoosePuzzle, 25, u"パズルの選択(&N)", u"Ctrl+M", u"現在のグループファイルの一覧を表示します。"},

        {Item::HelpContents, 13, u"目次(&C)", u"", u"オンラインヘルプの目次を表示します。"},
        {Item::ProductPage, 7, u"製品情報(&U)", u"", u"Ostravine のサイトをWEBブラウザに表示します。"},
        {Item::SupportMail, 17, u"サポートへ電子メール(&E)", u"", u"お気づきの点を電子メールでお願いします。"},
        {Item::About, 18, u"バージョン情報(&A)", u"", kAppTitle + u"のバージョン情報を表示します。"},

        {Item::ThumbnailBigger, 28, u"サイズを大きく(&B)"},
        {Item::ThumbnailSmaller, 29, u"サイズを小さく(&L)"},
        {Item::ThumbnailExport, 4, u"BMPで書き出し(&E)..."},
        {Item::ThumbnailCancel, 0, u"キャンセル", u"ESC"},

        {Item::DrawNew, 21, u"新しいパズルを作成(&H)", u"Home"},
        {Item::DrawOpen, 32, u"パズルを開く(&O)...", u"Ctrl+O"},
        {Item::DrawSave, 33, u"パズルの上書き保存(&S)", u"Ctrl+S"},
        {Item::DrawSaveAs, 34, u"名前を付けてパズルの保存(&A)..."},
        {Item::DrawImportPicture, 31, u"画像の読み込み(&K)..."},
        {Item::DrawPastePicture, 4, u"画像の貼り付け(&P)...", u"Ctrl+V"},
        {Item::DrawBackToTitle, 23, u"メインメニューへ戻る(&R)"},
        {Item::DrawExit, 8, kAppTitle + u"の終了(&X)"},

        {Item::DrawResize, 41, u"パズルサイズの変更(&C)..."},
        {Item::DrawNormalMode, 40, u"通常パズル(&4)", u"F4"},
        {Item::DrawColourMode, 39, u"完成パズル(&5)", u"F5"},
        {Item::DrawOverlay, 37, u"通常パズルを重ね合わせ(&6)", u"F6"},
        {Item::DrawInvert, 38, u"黒マス白マスの反転(&W)", u"Ctrl+W"},
        {Item::DrawBiggerCells, 28, u"マス目を大きく表示(&B)", u"Ctrl+B"},
        {Item::DrawSmallerCells, 29, u"マス目を小さく表示(&L)", u"Ctrl+L"},

        {Item::DrawComments, 24, u"コメント、レベルの入力(&C)...", u"F3"},
        {Item::DrawInformation, 18, u"パズルの情報(&I)", u"F12"},
        {Item::DrawVerify, 19, u"パズル検証の開始(&T)", u"Ctrl+T"},
        {Item::DrawStopVerifying, 10, u"パズル検証の停止(&Q)", u"Ctrl+Q"},
        {Item::DrawUseSearch, 0, u"テストに背理法を使う(&A)"},
        {Item::DrawShowThumbnail, 0, u"縮小図の表示(&M)"},
        {Item::DrawShowToolbox, 0, u"ツールボックスの表示(&P)"},
        {Item::DrawUndo, 14, u"ツール作業　元に戻す(&U)", u"Ctrl+Z"},

        {Item::ClueNew, 32, u"新しいパズルを入力(&H)", u"Home"},
        {Item::ClueOpen, 30, u"パズルを開く(&O)...", u"Ctrl+O"},
        {Item::ClueSave, 33, u"パズルの保存(&S)...", u"Ctrl+S"},
        {Item::ClueBackToTitle, 23, u"メインメニューへ戻る(&R)"},
        {Item::ClueExit, 8, kAppTitle + u"の終了(&X)"},

        {Item::ClueResize, 41, u"パズルサイズの変更(&C)..."},
        {Item::ClueInsertLine, 35, u"要素の挿入(&I)"},
        {Item::ClueDeleteLine, 36, u"要素の削除(&D)"},
        {Item::ClueToGame, 0, u"ゲーム(&G)"},
        {Item::ClueToDrawing, 0, u"マウスでお絵描き入力(&M)"},

        {Item::ClueComments, 19, u"コメント、レベルの入力(&C)...", u"F3"},

        {Item::CluePopupInsertLine, 35, u"要素の挿入(&I)"},
        {Item::CluePopupDeleteLine, 36, u"要素の削除(&D)"},
        {Item::CluePopupCancel, 0, u"キャンセル", u"ESC"},

        {Item::ExportDrawing, 33, u"mo4ファイルの作成(&M)...", u"", u"マウスでお絵描き入力で利用できる形式のファイルを書き出します。"},
        {Item::SolvedCancel, 0, u"キャンセル", u"ESC"},

        {Item::SelectionCut, 0, u"切り取り(&X)"},
        {Item::SelectionCopy, 16, u"コピー(&C)"},
        {Item::SelectionPaste, 0, u"貼り付け(&P)"},
        {Item::SelectionMergePaste, 0, u"合成貼り付け(&M)"},
        {Item::SelectionCancel, 0, u"キャンセル", u"ESC"},
    };
    // clang-format on
}

}  // namespace

void BuildMenuTable() {
    // Numbers without an item, such as 5 to 9, are left blank and disabled by this. Any Checked or
    // Enabled state set since the last call is lost.
    gudtMenu = {};
    for (const Row& row : allRows()) {
        // Checked is not named and so becomes false. Visible is set even for items that kRowsShown
        // leaves out, so it does not tell whether itemsShown lists an item.
        menuItem(row.item) = {.Caption = row.caption,
                              .Shortcut = row.shortcut,
                              .HelpText = row.help,
                              .Icon = row.icon,
                              .Visible = true,
                              .Enabled = true};
    }
}

// PlayEdit is menu 1 with a count of 7, which gives the numbers 10 to 16, TemporarySave to
// Preferences. Disabled items are included; a caller that cares must ask isEnabled.
std::vector<Item> itemsShown(Menu menu) {
    std::vector<Item> items;
    // None is -1 and would index before the start of kRowsShown.
    if (menu == Menu::None) return items;
    for (int position = 0; position < kRowsShown[static_cast<int>(menu)]; ++position) {
        items.push_back(itemAt(menu, position));
    }
    return items;
}

// The reference leads into gudtMenu itself, so a change through it is seen everywhere. It stays
// valid when BuildMenuTable runs again, but then shows the new values. The number is not checked
// and must lie below 140, the size of the table.
MenuItem& menuItem(Item item) {
    return gudtMenu[static_cast<int>(item)];
}

bool isEnabled(Item item) {
    return menuItem(item).Enabled;
}

void setEnabled(Item item, bool enabled) {
    menuItem(item).Enabled = enabled;
}

// A braced list selects this overload, and the call inside passes a single Item, so it reaches the
// other one and does not recurse. An empty list changes nothing.
void setEnabled(std::initializer_list<Item> items, bool enabled) {
    for (const Item item : items) setEnabled(item, enabled);
}

}  // namespace tessa
