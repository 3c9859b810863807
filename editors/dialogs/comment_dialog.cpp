/*
 * Edits the hint, answer, author and level of the puzzle in hand, which live in global variables.
 * The constructor copies them into the controls, and OK copies them back; Cancel just closes. The
 * prize dialog can be opened from here and stores its own values, so the puzzle can change even
 * when this dialog is cancelled.
 */
#include "editors/dialogs/comment_dialog.h"

#include "core/puzzle_data.h"
#include "core/settings.h"
#include "editors/dialogs/prize_dialog.h"
#include "kit/windows/window_helpers.h"
#include "platform/qt_bridge.h"

namespace tessa {

using platform::fromQt;
using platform::toQt;

namespace {

constexpr int kLongestComment = 30;
constexpr int kLongestAuthor = 16;

// The position in this list is the level that is stored, so the order must stay as it is.
constexpr std::array<std::u16string_view, kHighestLevel + 1> kLevels{
    u"0：未設定", u"1：非常に易しい", u"2：易しい", u"3：標準", u"4：難しい", u"5：非常に難しい"};

constexpr QKeyCombination kPrizeChord(Qt::CTRL | Qt::SHIFT | Qt::ALT, Qt::Key_F12);

// Cuts to 16 UTF-16 units. When the cut falls inside a surrogate pair, the first half is dropped
// too, so that no broken character is stored.
QString cutToAuthor(const QString& text) {
    QString author = text.left(kLongestAuthor);
    if (!author.isEmpty() && author.back().isHighSurrogate()) author.chop(1);
    return author;
}

}  // namespace

Com::Com() : EditorDialog(u"コメント、レベルの入力", {416, 222}) {
    addCaption(this, "lbl0", {18, 34, 380, 14}, u"タイトルバーに表示されるコメント[ヒント](&T)");
    txtCom1 = addCommentBox("txtCom1", 50, gstrHint);
    addCaption(this, "lbl1", {18, 80, 380, 14}, u"正解時に表示されるコメント[解答](&C)");
    txtCom2 = addCommentBox("txtCom2", 96, gstrAnswer);
    addAuthorBox();
    addLevelList();
    addOkAndCancel();
    // Has to come after addOkAndCancel, because cmdOk is null until then.
    UpdateCommentOkButton();
}

bool Com::Form_KeyDown(const QKeyEvent& key) {
    if (walkOnEnter(key, {txtCom1, txtCom2, cmbUser, cmbLevel}, *cmdOk)) return true;
    const QWidget* focused = focusWidget();
    if (focused != txtCom1 && focused != txtCom2 && focused != cmbUser) return false;

    if (key.key() == Qt::Key_F3) {
        // The key that opened the dialog may still be held.
        if (!key.isAutoRepeat()) Unload();
        return true;
    }
    if (key.keyCombination() != kPrizeChord) return false;
    fKensho().showModal(*this);
    return true;
}

QLineEdit* Com::addCommentBox(const char* name, int top, const std::u16string& text) {
    QLineEdit* box = addTextBox(this, name, {18, top, 380, 20}, kLongestComment);
    // The text is set before the signal is connected; otherwise the handler would run while cmdOk
    // is still null.
    box->setText(toQt(text));
    selectAllOnFocus(*box);
    connect(box, &QLineEdit::textChanged, this, &Com::UpdateCommentOkButton);
    return box;
}

void Com::addAuthorBox() {
    const bool typist = glngAppState == AppState::ClueEditor;
    addCaption(this, "lbl3", {18, 126, 224, 14}, typist ? u"入力者(&S)" : u"作成者(&S)");
    cmbUser = addComboBox(this, "cmbUser", {18, 142, 224, 22});
    cmbUser->setEditable(true);
    cmbUser->setCompleter(nullptr);
    cmbUser->setInsertPolicy(QComboBox::NoInsert);
    selectAllOnFocus(*cmbUser->lineEdit());

    const std::u16string author = gstrAuthor.empty() ? readSetting(setting::kStarMaker) : gstrAuthor;
    if (!author.empty()) cmbUser->addItem(toQt(author));
    for (const std::u16string& player : gudtPlayers.Name) {
        if (!player.empty() && player != author) cmbUser->addItem(toQt(player));
    }
    // Qt selects the first item added to an empty list. Without an author that would propose a
    // player's name, so the selection is removed.
    if (author.empty()) cmbUser->setCurrentIndex(-1);
}

void Com::addLevelList() {
    addCaption(this, "lbl2", {258, 126, 140, 14}, u"レベル(&L) [ 1 - 5 ]");
    cmbLevel = addComboBox(this, "cmbLevel", {258, 142, 140, 22});
    for (const std::u16string_view level : kLevels) cmbLevel->addItem(toQt(level));
    cmbLevel->setCurrentIndex(glngLevel);
}

void Com::UpdateCommentOkButton() {
    const bool bothGiven = !txtCom1->text().isEmpty() && !txtCom2->text().isEmpty();
    // The hint tested last is the stored one, not the typed one: a puzzle that already has a hint
    // can be confirmed with a box left empty.
    cmdOk->setEnabled(bothGiven || !gstrHint.empty());
}

void Com::cmdOk_Click() {
    gstrHint = fromQt(txtCom1->text());
    gstrAnswer = fromQt(txtCom2->text());
    gstrAuthor = fromQt(cutToAuthor(cmbUser->currentText()));
    glngLevel = cmbLevel->currentIndex();
    if (!gstrAuthor.empty()) writeSetting(setting::kStarMaker, gstrAuthor);
    Unload();
}

bool editComments() {
    // Comparing the whole record before and after also catches a prize that was stored before this
    // dialog was cancelled.
    const PuzzleInfo before = infoInHand();
    Com().showModal();
    return infoInHand() != before;
}

}  // namespace tessa
