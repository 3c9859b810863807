/*
 * Asks for a puzzle's width and height and, if wanted, its numbers of clue slots. Each number is a
 * Field, whose text box and scroll bar are kept in step, while the dialog filters keys and enables
 * OK only when all the fields are in range. Settings come in and answers go out through global
 * variables. The answers are written only by OK, and gblnSizeOK tells whether that happened.
 */
#include "editors/dialogs/size_dialog.h"

#include <algorithm>

#include <QApplication>

#include "core/dialog_data.h"
#include "core/drawing_format.h"
#include "core/puzzle_data.h"
#include "core/text.h"
#include "kit/windows/window_helpers.h"
#include "platform/qt_bridge.h"
#include "platform/sound.h"

namespace tessa {

using platform::Point;

namespace {

// The limits of one number. Steps are counted from 0, not from the least value, so with a step of
// 5 the results are multiples of 5.
struct Range {
    int least;
    int most;
    int step;
    int digits;
    int usual;
};

constexpr Range kSides{
    .least = kShortestSide, .most = kLongestSide, .step = 5, .digits = 3, .usual = kUsualSide};
constexpr Range kSlots{.least = 1, .most = kMostSlots, .step = 1, .digits = 2, .usual = kUsualSlots};

struct FieldDesign {
    const char* label;
    const char* box;
    const char* bar;
    std::u16string_view caption;
    std::u16string_view tooltip;
    Range range;
    Point place;
};

// Each stands beside the part of the sample grid that it measures.
constexpr auto kDesigns = std::to_array<FieldDesign>({
    {"lblText3", "txtX", "hscX", u"横サイズ(&X)", u"横ｻｲｽﾞ", kSides, {144, 210}},
    {"lblText1", "txtY", "vscY", u"縦サイズ(&Y)", u"縦ｻｲｽﾞ", kSides, {272, 120}},
    {"lblText0", "txtH", "hscH", u"横要素数(&H)", u"横要素数", kSlots, {20, 210}},
    {"lblText2", "txtV", "vscV", u"縦要素数(&V)", u"縦要素数", kSlots, {272, 40}},
});

// Row lines start further left and column lines further up than the grid itself, which forms the
// clue areas. Every fifth line is solid.
void drawSampleGrid(platform::DeviceContext& dc) {
    constexpr Point kClues{20, 40};
    constexpr Point kGrid{80, 80};
    constexpr int kPitch = 12;
    constexpr int kColumns = 15;
    constexpr int kRows = 10;
    const auto pen = [](int line) {
        return platform::Pen{.style = line % 5 == 0 ? platform::PenStyle::Solid : platform::PenStyle::Dot};
    };

    for (int row = 0; row <= kRows; ++row) {
        const int y = kGrid.y + row * kPitch;
        dc.line({kClues.x, y}, {kGrid.x + kColumns * kPitch, y}, pen(row));
    }
    for (int col = 0; col <= kColumns; ++col) {
        const int x = kGrid.x + col * kPitch;
        dc.line({x, kClues.y}, {x, kGrid.y + kRows * kPitch}, pen(col));
    }
}

bool typesCharacter(const QKeyEvent& key) {
    constexpr std::array kEditingKeys{Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Tab, Qt::Key_Backtab};
    return !key.text().isEmpty() && std::ranges::find(kEditingKeys, key.key()) == kEditingKeys.end();
}

}  // namespace

// One number, in a text box and a scroll bar that follow each other.
class InputSize::Field : public QObject {
public:
    Field(InputSize& dialog, const FieldDesign& design, int start) : QObject(&dialog), range_(design.range) {
        const auto [x, y] = design.place;
        box_ = addTextBox(&dialog, design.box, {x, y + 16, 36, 20}, 0);
        box_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Keeps an input method from composing text that would not pass through the key check in
        // refuses.
        box_->setAttribute(Qt::WA_InputMethodEnabled, false);
        selectAllOnFocus(*box_);

        label_ = addCaption(&dialog, design.label, {x, y, 100, 14}, design.caption, box_);
        label_->setToolTip(platform::toQt(design.tooltip));

        bar_ = addScrollBar(&dialog, design.bar, {x + 39, y + 17, 77, 18}, range_.least, range_.most);
        bar_->setSingleStep(range_.step);
        bar_->setPageStep(range_.step);
        // A start of 0 means that there is nothing to propose from the puzzle, so the usual number
        // is taken.
        bar_->setValue(start == 0 ? range_.usual : start);
        showBarValue();

        connect(box_, &QLineEdit::textChanged, &dialog, &InputSize::UpdateSizeOkButton);
        connect(bar_, &QScrollBar::valueChanged, this, &Field::barChanged);
        connect(qApp, &QApplication::focusChanged, this, [this](const QWidget* from, const QWidget* to) {
            // The number is tidied only when focus moves to another widget of the program. When
            // the whole program loses focus, to is null and the typed text stays.
            if (from == box_ && to) roundUp();
        });
    }

    void hide() {
        for (QWidget* control : std::array<QWidget*, 3>{label_, box_, bar_}) {
            control->setEnabled(false);
            control->hide();
        }
    }

    // Tests the number as typed, before any rounding, so an empty box counts as 0.
    bool valid() const { return number() >= range_.least && number() <= range_.most; }

    // What is typed, brought up to the next step within the range.
    int value() const {
        const int within = std::clamp(number(), range_.least, range_.most);
        // With a step of 5, 23 gives 27 / 5 * 5 = 25, while 25 gives 29 / 5 * 5 and stays 25.
        return roundedDown(within + range_.step - 1);
    }

    bool refuses(const QKeyEvent& key) const {
        if (box_->window()->focusWidget() != box_ || !typesCharacter(key)) return false;
        const QChar typed = key.text().front();
        // A full box still takes a digit when some of its text is selected, since the digit
        // replaces the selection.
        const bool full = box_->text().size() >= range_.digits && !box_->hasSelectedText();
        return typed < u'0' || typed > u'9' || full;
    }

private:
    int number() const { return parseInteger(platform::fromQt(box_->text())).value_or(0); }
    int roundedDown(int number) const { return number / range_.step * range_.step; }
    // The bar can be dragged to numbers between the steps; 27 is shown as 25.
    void showBarValue() { box_->setText(QString::number(roundedDown(bar_->value()))); }

    void barChanged() {
        showBarValue();
        SelectAllText(*box_);
        FocusTextIfReady(*box_);
    }

    void roundUp() {
        // Without the blocker, setValue would run barChanged, which pulls the focus back into the
        // box that is just being left. The text then has to be updated by hand below.
        const QSignalBlocker keepFocusAway(bar_);
        bar_->setValue(value());
        showBarValue();
    }

    Range range_;
    QLabel* label_;
    QLineEdit* box_;
    QScrollBar* bar_;
};

InputSize::InputSize() : EditorDialog(u"サイズ入力", {406, 304}) {
    gblnSizeOK = false;
    const std::array starts{glngPuzzleWidth, glngPuzzleHeight, gblnSizeSlots ? glngRowClueSlots : 0,
                            gblnSizeSlots ? glngColClueSlots : 0};
    // The designs, the start values and the enum of field names share one order, so a change to
    // one must be made in all three.
    for (int i = 0; i < kFieldCount; ++i) fields_[i] = new Field(*this, kDesigns[i], starts[i]);
    if (!gblnSizeSlots) {
        // Hidden fields still count in UpdateSizeOkButton. They hold the usual number, so they
        // never block OK.
        fields_[kRowSlots]->hide();
        fields_[kColSlots]->hide();
    }

    addOkAndCancel();
}

void InputSize::Form_Paint() {
    Dialog::Form_Paint();
    drawSampleGrid(dc());
}

bool InputSize::Form_KeyDown(const QKeyEvent& key) {
    const auto refuses = [&key](const Field* field) { return field->refuses(key); };
    if (std::ranges::none_of(fields_, refuses)) return false;
    platform::playSystemSound(platform::SystemSound::Critical);
    return true;
}

void InputSize::UpdateSizeOkButton() {
    cmdOk->setEnabled(std::ranges::all_of(fields_, &Field::valid));
}

void InputSize::cmdOk_Click() {
    gblnSizeOK = true;
    // value() rounds again, because OK can be reached while the typed number has not yet been
    // tidied.
    glngNewWidth = fields_[kWidth]->value();
    glngNewHeight = fields_[kHeight]->value();
    // When the slot fields are hidden, these two receive kUsualSlots and not the puzzle's own
    // counts.
    glngNewRowSlots = fields_[kRowSlots]->value();
    glngNewColSlots = fields_[kColSlots]->value();

    if (!gblnSizeKeepInfo) {
        gstrPuzzlePath.clear();
        // A new puzzle starts with blank information apart from the prize, which is carried over.
        setInfoInHand({.prizeWord = gstrPrizeWord, .prizeDate = gdatPrizeDate});
    }
    gstrRankName[0] = kEmptyRankName;
    gblnHintUsed = false;
    Unload();
}

bool askForAnotherSize(bool withSlots) {
    gblnSizeSlots = withSlots;
    // Set only while this dialog is open, so that a later use of InputSize for a new puzzle clears
    // the old information again.
    gblnSizeKeepInfo = true;
    InputSize().showModal();
    gblnSizeKeepInfo = false;
    return gblnSizeOK;
}

}  // namespace tessa
