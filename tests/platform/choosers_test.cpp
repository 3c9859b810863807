/*
 * Tests the choosers for files, folders, colours and fonts by driving the real Qt dialogs. A
 * chooser blocks until its dialog closes, so each test first registers with whenModal() or a
 * similar helper what to do in the dialog, and then calls the chooser and checks its answer. The
 * last test turns to those helpers themselves.
 */
#include "platform/choosers.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include "platform/qt_bridge.h"
#include "tests/support/modal.h"
#include "tests/support/temp_folder.h"

namespace tessa::test {
namespace {

using namespace platform;

const std::vector<FileKind> kKinds{{u"パズル(*.tq4)", {u"*.tq4"}}, {u"絵", {u"*.bmp", u"*.jpg"}}};

// The file model fills in the background, so the list is read again until it matches or the wait
// runs out. The names are sorted before the comparison, so `expected` must be given in sorted
// order.
bool comesToList(QFileDialog& dialog, const QStringList& expected) {
    const auto* view = dialog.findChild<QListView*>("listView");
    return QTest::qWaitFor([&] {
        QStringList names;
        for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
            names << view->model()->index(row, 0, view->rootIndex()).data().toString();
        names.sort();
        return names == expected;
    });
}

TEST(FileChooser, ListsByPatternThenByKindWithoutCase) {
    const TempFolder folder;
    for (const auto* name : {u"a.TQ4", u"b.tg4", u"c.BMP", u"d.jpg"}) folder.write(name);
    whenModal<QFileDialog>([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(dialog.windowTitle(), u"開く");
        // The pattern in the path decides first: *.t?4 lets b.tg4 in, although the chosen kind
        // names only *.tq4. Choosing another kind below replaces that pattern.
        EXPECT_TRUE(comesToList(dialog, {"a.TQ4", "b.tg4"}));

        auto* kinds = dialog.findChild<QComboBox*>("fileTypeCombo");
        EXPECT_EQ(kinds->currentText(), u"パズル(*.tq4)");
        QTest::keyClick(kinds, Qt::Key_Down);
        EXPECT_TRUE(comesToList(dialog, {"c.BMP", "d.jpg"}));
        typeFileName(dialog, u"c.BMP");
        // QFileDialog declares accept() protected, while QDialog has it public. The call is
        // virtual, so the file dialog's own version still runs.
        static_cast<QDialog&>(dialog).accept();
    });
    const auto choice = chooseFileToOpen(nullptr, {.kinds = kKinds, .path = folder.path(u"*.t?4")});
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->path, folder.path(u"c.BMP"));
    EXPECT_EQ(choice->kind, 1);
}

TEST(FileChooser, SpeaksJapaneseWhateverTheLocaleOfTheSystem) {
    const TempFolder folder;
    const std::u16string subfolder = folder.makeFolder(u"絵");
    whenModal<QFileDialog>([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.locale().toString(QDate(2026, 12, 29), "MMMM d"), u"12月 29");
        const auto* files = dialog.findChild<QFileSystemModel*>("qt_filesystem_model");
        // Column 2 of QFileSystemModel holds the type of the entry, whose text may arrive later
        // than the entry.
        const QModelIndex kind = files->index(toQt(subfolder), 2);
        EXPECT_TRUE(QTest::qWaitFor([&] { return kind.data().toString() == u"フォルダ"; }));
        dialog.reject();
    });
    EXPECT_FALSE(chooseFileToOpen(nullptr, {.path = folder.path(u"")}));
}

TEST(FileChooser, AsksAboutOverwritingTheNameWithItsDefaultExtension) {
    const TempFolder folder;
    const std::u16string existing = folder.write(u"猫.tq4");
    for (const bool overwrite : {true, false}) {
        answerFileDialog(folder.path(u"猫"));
        // The typed name has no extension, so the question can only come if the chooser adds tq4
        // before it looks for an existing file. Both answers have to be registered before the
        // chooser runs.
        answerOverwriteQuestion(overwrite);
        const auto choice = chooseFileToSave(nullptr, {.kinds = kKinds, .defaultExtension = u"tq4"});
        EXPECT_EQ(choice ? choice->path : u"", overwrite ? existing : u"");
    }
}

TEST(FileChooser, SurvivesTheEndOfItsOwner) {
    auto owner = std::make_unique<QWidget>();
    // The owner dies while the dialog's event loop is still running. The chooser must come back
    // without a choice and must not touch the dead widget.
    whenModal<QFileDialog>([&](QFileDialog&) { owner.reset(); });
    EXPECT_FALSE(chooseFileToOpen(owner.get(), {}));
}

TEST(FolderChooser, OffersOnlyAcceptableFolders) {
    const TempFolder folder;
    const std::u16string good = folder.makeFolder(u"good");
    const std::u16string bad = folder.makeFolder(u"bad");
    whenModal<QFileDialog>([&](QDialog& dialog) {
        const auto* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open);
        // The bad folder comes first: accepting it must leave the dialog open, or the good one
        // could not be typed into the same dialog.
        for (const std::u16string& path : {bad, good}) {
            typeFileName(dialog, path);
            EXPECT_EQ(dialog.findChild<QLabel*>("status")->text(), toQt(path));
            EXPECT_EQ(ok->isEnabled(), path == good);
            dialog.accept();
        }
    });
    EXPECT_EQ(chooseFolder(nullptr, u"保存先", folder.path(), [&](const auto& path) { return path == good; }),
              good);
}

TEST(ColourChooser, StartsFromTheGivenColoursAndKeepsCustomOnes) {
    CustomColours custom{rgb(1, 2, 3)};
    whenModal<QColorDialog>([](QColorDialog& dialog) {
        EXPECT_EQ(dialog.currentColor(), QColor(10, 20, 30));
        // Place 15 is the last of the 16 custom colours. The expected result keeps the given
        // colour at place 0 and has 0 in the places between.
        dialog.setCustomColor(15, QColor(4, 5, 6));
        dialog.setCurrentColor(QColor(7, 8, 9));
        dialog.accept();
    });
    EXPECT_EQ(chooseColour(nullptr, rgb(10, 20, 30), custom), rgb(7, 8, 9));
    EXPECT_EQ(custom, (CustomColours{rgb(1, 2, 3), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, rgb(4, 5, 6)}));
}

TEST(FontChooser, StartsFromTheGivenFont) {
    // The dialog is accepted untouched, so the font that comes back is the one it started from.
    // The size counts in tenths, so 140 is 14 points.
    whenModal<QFontDialog>(&QDialog::accept);
    const auto font = chooseFont(nullptr, {u"Ume Gothic", 140});
    ASSERT_TRUE(font);
    EXPECT_EQ(font->face, u"Ume Gothic");
    EXPECT_EQ(font->tenthsOfPoint, 140);
}

TEST(ExpectedModals, TheWrongDialogOrNoneFailsTheTestInsteadOfHanging) {
    cancelFileDialog();
    // A file dialog is expected, but a plain QDialog opens. The helper has to report that and also
    // close it, or exec() would never return.
    EXPECT_NONFATAL_FAILURE(QDialog().exec(), "came in place of");
    cancelFileDialog();
    // This time no dialog opens at all, so the unmet expectation comes to light only when it is
    // asked for.
    EXPECT_NONFATAL_FAILURE(checkExpectedModalsCame(), "never came");
}

}  // namespace
}  // namespace tessa::test
