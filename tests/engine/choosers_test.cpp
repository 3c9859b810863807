/*
 * Tests the engine's colour and font choosers by working their dialogs from inside. The chooser
 * does not return while its dialog is open, so whenModal() is told beforehand what to do with it.
 * Afterwards the return value and the caller's variables show what was taken over.
 */
#include <gtest/gtest.h>

#include <QColorDialog>
#include <QFontDialog>

#include "engine/tessa32.h"
#include "tests/support/modal.h"

namespace tessa {
namespace {

using platform::rgb;
using test::whenModal;

TEST(Choosers, AColourChangesOnlyOnOkAndTheCustomColoursAreKept) {
    DllInit();
    platform::Colour colour = rgb(1, 2, 3);
    whenModal<QColorDialog>([](QColorDialog& dialog) {
        EXPECT_EQ(dialog.currentColor(), QColor(1, 2, 3));
        EXPECT_EQ(QColorDialog::customColor(15), QColor(240, 240, 240));
        // Set in a dialog that is then cancelled, yet the next one must still have it: cancelling
        // drops the chosen colour but not the custom ones.
        QColorDialog::setCustomColor(15, Qt::red);
        dialog.setCurrentColor(Qt::blue);
        dialog.reject();
    });
    EXPECT_EQ(SelectColor(nullptr, &colour), 0);
    EXPECT_EQ(colour, rgb(1, 2, 3));

    whenModal<QColorDialog>([](QColorDialog& dialog) {
        EXPECT_EQ(QColorDialog::customColor(15), QColor(Qt::red));
        dialog.setCurrentColor(Qt::blue);
        dialog.accept();
    });
    EXPECT_EQ(SelectColor(nullptr, &colour), 1);
    EXPECT_EQ(colour, rgb(0, 0, 255));
    DllRelease();
}

TEST(Choosers, AFontIsReportedOnOkAndStartsTheNextChoice) {
    // Filled with question marks, so the name compares equal only if the chooser also writes the
    // terminating null.
    std::u16string face(kFaceNameSize, u'?');
    std::int16_t type = 0;
    whenModal<QFontDialog>([](QFontDialog& dialog) {
        dialog.setCurrentFont(QFont("Ume Gothic", 14));
        dialog.accept();
    });
    // The size comes back in tenths of a point, 140 for 14 points, and 0 means cancelled.
    EXPECT_EQ(cFontSelect(nullptr, nullptr, face.data(), &type), 140);
    EXPECT_EQ(QString::fromUtf16(face.data()), "Ume Gothic");
    EXPECT_EQ(type, kPrinterFont | kRegularFont);

    whenModal<QFontDialog>([](QFontDialog& dialog) {
        EXPECT_EQ(dialog.currentFont().pointSize(), 14);
        dialog.reject();
    });
    EXPECT_EQ(cFontSelect(nullptr, nullptr, face.data(), &type), 0);
}

}  // namespace
}  // namespace tessa
