/*
 * Edits the prize keyword and expiry date of the puzzle in hand. The date is kept as a count of
 * days, shown as text by dateText and read back by parseDate, with 0 standing for no date in both
 * directions. The constructor fills the boxes from the global values and OK writes them back.
 */
#include "editors/dialogs/prize_dialog.h"

#include <QDate>
#include <QPushButton>
#include <QRegularExpression>

#include "core/puzzle_data.h"
#include "kit/windows/dialog.h"
#include "kit/windows/key_preview.h"
#include "kit/windows/window_helpers.h"
#include "platform/qt_bridge.h"

namespace tessa {

using platform::toQt;

namespace {

// Room for the longest accepted form, such as "2024年12月31日".
constexpr int kLongestDate = 11;

// Day 0 of the stored count, as in OLE Automation dates: 2024/02/03 is day 45325.
QDate dayZero() {
    return {1899, 12, 30};
}

QString dateText(double date) {
    return date == 0 ? QString() : dayZero().addDays(static_cast<qint64>(date)).toString("yyyy/MM/dd");
}

// A year of two digits lies between 1930 and 2029.
int fullYear(int year) {
    // 29 becomes 2029 and 30 becomes 1930; a year from 100 up is taken as it stands.
    if (year >= 100) return year;
    return year + (year < 30 ? 2000 : 1900);
}

// Year, month and day in digits of either width: "2024/2/3", "24-02-03", "2024年2月3日". Anything else is 0.
double parseDate(const QString& text) {
    const QRegularExpression form(toQt(uR"(^(\d{1,4}) *[-/.年] *(\d{1,2}) *[-/.月] *(\d{1,2})日?$)"));
    // NFKC turns full-width digits and signs into plain ones, which the pattern needs, as \d
    // matches only ASCII digits here.
    const auto found = form.match(text.normalized(QString::NormalizationForm_KC).trimmed());
    // Without a match the captures are empty and read as 0. Month 0 makes the date invalid, so the
    // result is 0.
    const QDate date(fullYear(found.captured(1).toInt()), found.captured(2).toInt(),
                     found.captured(3).toInt());
    return date.isValid() ? static_cast<double>(dayZero().daysTo(date)) : 0;
}

QLineEdit* addField(QWidget* dialog, const char* name, int top, std::u16string_view caption, int maxLength) {
    QLineEdit* box = addTextBox(dialog, name, {100, top, 168, 20}, maxLength);
    addCaption(dialog, "lbl", {12, top + 4, 84, 14}, caption, box);
    selectAllOnFocus(*box);
    return box;
}

QPushButton* addPlainButton(QWidget* dialog, const char* name, int left, std::u16string_view caption) {
    auto* button = new QPushButton(toQt(caption), dialog);
    button->setObjectName(name);
    button->setGeometry(left, 76, 94, 25);
    return button;
}

}  // namespace

fKensho::fKensho() {
    setWindowTitle(toQt(u"懸賞・認定書入力"));
    setFixedSize(280, 113);

    txtPass = addField(this, "txtPass", 12, u"パスワード(&P)", 0);
    txtPass->setText(toQt(gstrPrizeWord));
    txtDate = addField(this, "txtDate", 42, u"有効期限(&E)", kLongestDate);
    txtDate->setText(dateText(gdatPrizeDate));
    connect(addPlainButton(this, "cmdOk", 36, u"OK"), &QPushButton::clicked, this, &fKensho::cmdOk_Click);
    connect(addPlainButton(this, "cmdCancel", 150, u"キャンセル"), &QPushButton::clicked, this,
            &QDialog::reject);

    // Anywhere else, Enter presses the default button.
    previewKeysOf(*this, [this](const QKeyEvent& key) {
        if (key.type() != QEvent::KeyPress || !isEnter(key) || focusWidget() != txtPass) return false;
        FocusTextIfReady(*txtDate);
        return true;
    });
}

void fKensho::showModal(const QWidget& owner) {
    move(owner.geometry().center() - rect().center());
    runModal(*this);
}

void fKensho::cmdOk_Click() {
    gstrPrizeWord = platform::fromQt(txtPass->text());
    // Text that can't be read as a date is stored as 0, just like an empty box.
    gdatPrizeDate = parseDate(txtDate->text());
    accept();
}

}  // namespace tessa
