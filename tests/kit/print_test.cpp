/*
 * Prints a small puzzle into a PDF through the print dialog, turns the page into a picture and
 * measures where its ink lies. The fixture sets the clues, the hint and the PDF printer before
 * each test, and a test then opens the dialog, works its controls and looks at the page, the
 * messages or the stored settings. Two tests need no dialog: they check the table of clue texts
 * and the limits of the page directly.
 */
#include <QApplication>
#include <QProcess>

#include "core/puzzle_data.h"
#include "core/settings.h"
#include "kit/printing/print_dialog.h"
#include "kit/printing/print_style_sheet.h"
#include "platform/qt_bridge.h"
#include "platform/steering.h"
#include "tests/support/board_text.h"
#include "tests/support/modal.h"
#include "tests/support/windows.h"

namespace tessa::test {
namespace {

using platform::Orientation;
using platform::Point;
using platform::toQt;
using testing::Each;
using testing::ElementsAre;

// The bounds of all that is not white in a part of the picture.
QRect inkIn(const QImage& picture, QRect part) {
    // It starts as a null rectangle, which a union ignores, so a part without ink returns an empty
    // one. Greys from 250 up count as paper. The part has to lie within the picture, because
    // pixel() needs valid coordinates.
    QRect ink;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        for (int x = part.left(); x <= part.right(); ++x) {
            if (qGray(picture.pixel(x, y)) < 250) ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// A puzzle of 10 x 5 cells with two clue columns and one clue row.
class Printing : public WindowTest {
protected:
    // In the pictures of pages a pixel is 24 twips.
    static constexpr int kMargin = 15;
    // A cell is 9 x 24 = 216 twips, so the 10 + 2 columns take 2592 twips and the 5 + 1 rows 1296.
    static constexpr int kCell = 9;

    Printing() {
        // The first row's two clues make the two clue columns. No column has more than one clue,
        // hence the single clue row.
        setCluesInHand({ClueTable::fromLines({{1, 1}, {}, {}, {}, {}}),
                        ClueTable::fromLines({{1}, {}, {1}, {}, {}, {}, {}, {}, {}, {}})});
        gstrHint = u"ふたつの点";
        platform::steering::usePdfPrinter(pdf);
    }

    void open(std::function<void(prt&)> action) {
        whenModal<prt>(std::move(action));
        // The board has a black cell, then a marked one, so that the tests can tell the two apart
        // on paper.
        prt(boardFrom({"#x........", "..........", "..........", "..........", ".........."})).showModal();
    }

    QImage printedPage() const {
        QProcess converter;
        // At 60 dots per inch a pixel is 1440 / 60 = 24 twips. Without an output name pdftoppm
        // writes the picture to its standard output, from which it is read here.
        converter.start("pdftoppm", {"-r", "60", toQt(pdf)});
        EXPECT_TRUE(converter.waitForFinished()) << "pdftoppm did not run";
        return QImage::fromData(converter.readAllStandardOutput());
    }

    // Members are built before the constructor's body runs, so the path is ready when the printer
    // is set up there.
    const std::u16string pdf = appFolder.path(u"page.pdf");
};

TEST(PrintedClues, LieAgainstTheGridWithAZeroForAnEmptyLine) {
    const auto cells =
        printedClues({ClueTable::fromLines({{12, 7}, {}, {9}}), ClueTable::fromLines({{}, {1, 10}})});
    // The list runs row by row through 5 rows of 4 cells: two clue columns and two clue rows
    // around a grid of 2 x 3. Clues are pushed right or down towards the grid, so the lone 9 has a
    // blank before it. Single digits are full-width, while 10 and 12 are half-width.
    EXPECT_THAT(std::vector(cells.begin(), cells.end()), ElementsAre(u"", u"", u"", u"１",    //
                                                                     u"", u"", u"０", u"10",  //
                                                                     u"12", u"７", u"", u"",  //
                                                                     u"", u"０", u"", u"",    //
                                                                     u"", u"９", u"", u""));
}

// The last offsets inside are 11180 - 2592 - 360 = 8228 and 16120 - 1296 - 360 = 14464. In
// landscape the drawing lies turned on the sheet: x runs from 0 down to -(11180 - 1296 - 360) =
// -9524, and y up to 16120 - 2592 - 360 = 13168.
TEST_F(Printing, ThePuzzleIsOutsideOnceItPassesAnEdgeOfThePageAsItIsRead) {
    struct Case {
        Orientation orientation;
        Point offset;
        bool outside;
    };
    using enum Orientation;
    // The drawing is 2592 x 1296 twips, the printable area 11180 x 16120, and a margin 360.
    for (const auto& [orientation, offset, outside] : std::vector<Case>{
             {Portrait, {0, 0}, false},
             {Portrait, {-1, 0}, true},
             {Portrait, {0, -1}, true},
             {Portrait, {8228, 14464}, false},
             {Portrait, {8229, 0}, true},
             {Portrait, {0, 14465}, true},
             {Landscape, {1, 0}, true},
             {Landscape, {0, -1}, true},
             {Landscape, {-9524, 13168}, false},
             {Landscape, {-9525, 0}, true},
             {Landscape, {0, 13169}, true},
         }) {
        platform::steering::usePdfPrinter(pdf, orientation);
        EXPECT_EQ(PageLayout(platform::Printer(), cluesInHand()).isOutside(offset), outside)
            << offset.x << ", " << offset.y;
    }
}

TEST_F(Printing, ThePuzzleIsPrintedWhereThePreviewShowsItInBothOrientations) {
    // Without the comment the ink on the page is that of the puzzle alone, so its bounds can be
    // compared.
    writeSetting(setting::kPrinterChkComment, false);
    for (const bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        platform::steering::usePdfPrinter(pdf, landscape ? Orientation::Landscape : Orientation::Portrait);
        QImage preview;
        open([&](prt& dialog) {
            EXPECT_EQ(dialog.title(),
                      landscape ? u"Tessarandine 印刷 - 用紙横置き" : u"Tessarandine 印刷 - 用紙縦置き");
            drag(control(dialog, "picPrt"), {{80, 20}, {70, 50}, {landscape ? 50 : 110, 80}});
            // The preview is copied before printing, because a successful print closes the dialog.
            preview = toQt(pictureOf(dialog, "picPrt"));
            click(dialog, "cmdPrt");
        });
        EXPECT_THAT(takeMessages(), ElementsAre(u"印刷を開始します。"));

        const QImage page = printedPage();
        ASSERT_EQ(page.width() > page.height(), landscape);
        // The preview keeps the sheet upright in both orientations, so a landscape page is turned
        // before it is scaled to the preview's 157 x 221 pixels.
        const QImage upright = page.transformed(QTransform().rotate(landscape ? 90 : 0));
        const QRectF printed = QTransform::fromScale(157.0 / upright.width(), 221.0 / upright.height())
                                   .mapRect(QRectF(inkIn(upright, upright.rect())));
        // A rim of 7 pixels is left out, so that nothing drawn along the edge of the preview
        // counts as ink.
        const QRectF shown = inkIn(preview, preview.rect().adjusted(7, 7, -7, -7));
        // The puzzle starts 5 pixels down and the drag moves it from y = 20 to 80, which is 60
        // more.
        EXPECT_NEAR(shown.top(), 5 + 60, 1);
        EXPECT_LT((shown.topLeft() - printed.topLeft()).manhattanLength(), 2.5);
        EXPECT_LT((shown.bottomRight() - printed.bottomRight()).manhattanLength(), 2.5);
    }
}

TEST_F(Printing, BlackCellsAndTheCommentFollowTheirBoxesWhichAreKept) {
    const auto greyOfCell = [](const QImage& page, int col) {
        // This samples the middle of a cell in the first row: for column 0 the point (15 + 18 + 4,
        // 15 + 9 + 4) = (37, 28).
        return qGray(page.pixel(kMargin + (2 + col) * kCell + 4, kMargin + kCell + 4));
    };
    const QRect belowTheGrid(0, kMargin + 6 * kCell + 2, 200, 30);

    open([](prt& dialog) { click(dialog, "cmdPrt"); });
    QImage page = printedPage();
    EXPECT_EQ(greyOfCell(page, 0), 255);
    EXPECT_FALSE(inkIn(page, belowTheGrid).isEmpty());

    open([](prt& dialog) {
        // The first print showed the comment and no black cells, so these two clicks reverse both
        // choices.
        for (const char* name : {"chkMasu", "chkComment", "cmdPrt"}) click(dialog, name);
    });
    page = printedPage();
    EXPECT_EQ(greyOfCell(page, 0), 64);
    // The marked cell stays white even when black cells are printed.
    EXPECT_EQ(greyOfCell(page, 1), 255);
    EXPECT_TRUE(inkIn(page, belowTheGrid).isEmpty());
    EXPECT_TRUE(readSetting(setting::kPrinterChkMasu));
    EXPECT_FALSE(readSetting(setting::kPrinterChkComment));
}

TEST_F(Printing, OutsideItAsksYesOrNoUntilADoubleClickAndARefusalPrintsAndKeepsNothing) {
    // The smallest offset inside the page is 0, so -500 puts the puzzle outside before the dialog
    // opens.
    writeSetting(setting::kPrinterOffsetX, -500);
    answers = {Answer::No, Answer::Cancel};
    open([](prt& dialog) {
        click(dialog, "chkMasu");
        click(dialog, "cmdPrt");
        doubleClick(control(dialog, "picPrt"), {50, 50});
        movePointerTo(control(dialog, "picPrt"), {10, 10});
        click(dialog, "cmdPrt");
        click(dialog, "cmdCancel");
    });
    ASSERT_EQ(messages.size(), 2U);
    EXPECT_EQ(messages[0].style, Ask::YesNo);
    EXPECT_EQ(messages[1].style, Ask::OkCancel);
    EXPECT_FALSE(platform::isFile(pdf));
    // The box was ticked, but a refused print followed by Cancel leaves the stored value as it
    // was.
    EXPECT_FALSE(readSetting(setting::kPrinterChkMasu));
}

TEST_F(Printing, WithoutAPrinterItWarnsOpensAndReportsTheError) {
    platform::steering::useNoPrinter();
    // This runs while a message is up, and requires that no override cursor, such as a busy one,
    // is set then.
    whileMessageIsUp = [] { EXPECT_EQ(QApplication::overrideCursor(), nullptr); };
    open([this](prt& dialog) {
        // The three warnings come up during opening, before this action starts. Taking them here
        // keeps them out of the next check.
        EXPECT_THAT(takeMessages(),
                    testing::AllOf(testing::SizeIs(3), Each(u"プリンタの設定で失敗した箇所があります。")));
        drag(control(dialog, "picPrt"), {{80, 20}, {70, 50}});
        click(dialog, "cmdPrt");
        EXPECT_THAT(takeMessages(),
                    ElementsAre(u"印刷を開始します。", u"プリンターのエラーが発生しました。"));
        // After a printer error the dialog stays open, unlike after a successful print, so the
        // action has to cancel it.
        EXPECT_TRUE(dialog.isVisible());
        click(dialog, "cmdCancel");
    });
}

TEST_F(Printing, TheStyleSheetHoldsItsFirstChoicesAndItsFrameIsInert) {
    fPrt2 sheet;
    showWindow(sheet);
    std::vector<std::string> selected;
    for (const auto* option : sheet.findChildren<QRadioButton*>()) {
        if (option->isChecked()) selected.push_back(option->objectName().toStdString());
    }
    // One option per group is checked. The names come in the order of the sheet's children.
    EXPECT_THAT(selected, ElementsAre("optShiro0", "optDrawStyle2", "optThDrawStyle0"));
    EXPECT_EQ(control<QScrollBar>(sheet, "hscCV").value(), 255);

    click(sheet, "picClose");
    EXPECT_TRUE(sheet.isVisible());
}

}  // namespace
}  // namespace tessa::test
