/*
 * Draws the whole puzzle in a small tool window and can save that picture as a bitmap. The global
 * glngMiniCell holds the cell size; the window size and every cell's rectangle follow from it, so
 * it has to be set before they are worked out. A full repaint gets colours from the owner or black
 * and white from the engine, while the owner can also paint single cells. The export repaints and
 * then reads the pixels back from the canvas.
 */
#include "play/tools/thumbnail.h"

#include "core/app_state.h"
#include "core/bitmap_file.h"
#include "core/editor_data.h"
#include "core/messages.h"
#include "core/paths.h"
#include "core/puzzle_data.h"
#include "core/theme_data.h"
#include "engine/tessa32.h"
#include "kit/dialogs/file_dialogs.h"
#include "kit/menus/popup_menu.h"
#include "kit/skin/image_holder.h"
#include "kit/skin/painting.h"
#include "kit/windows/window_helpers.h"
#include "platform/desktop.h"
#include "platform/qt_bridge.h"

namespace tessa {
namespace {

constexpr std::u16string_view kTitle = u"縮小図";
constexpr int kCellStep = 2;  // keeps the cell size odd
// Limits only the menu command. A narrow puzzle may open with larger cells, to make room for the
// title.
constexpr int kLargestCell = 9;

// The smallest odd cell size at which the title bar has room for the title.
int smallestCell() {
    constexpr int kHalo = 1;
    const int needed = kHalo + platform::textWidth(kTitle, {gsngTitleFontSize, true}) + kTitleButtonSide;
    const int columns = std::max(glngPuzzleWidth, 1);
    // Rounds the division up and then makes it odd: 100 pixels over 30 columns give 4, which
    // becomes 5. Counting at least one column avoids a division by zero.
    return (needed + columns - 1) / columns | 1;
}

// The default is read at each call, so it follows the current glngMiniCell.
platform::Size windowSize(int cell = glngMiniCell) {
    return {glngPuzzleWidth * cell + 2 * kFrameEdge, glngPuzzleHeight * cell + kTitleBarHeight + kFrameEdge};
}

bool fitsTheWorkArea(int cell) {
    const platform::Size size = windowSize(cell);
    const platform::Rect area = platform::workArea();
    return size.width <= area.width && size.height <= area.height;
}

// The window never grows beyond the work area, which matters more than the room for the title.
int fittedCell(int cell) {
    while (cell > 1 && !fitsTheWorkArea(cell)) cell -= kCellStep;
    // An odd size stays odd on its way down and ends at 1 at the least, which is returned even if
    // it does not fit.
    return cell;
}

platform::Rect squareOf(int col, int row) {
    return {kThumbnailLeft + col * glngMiniCell, kThumbnailTop + row * glngMiniCell, glngMiniCell,
            glngMiniCell};
}

// The inside of a colour's largest tile, which is the plain colour.
platform::Rect swatchOf(ColourIndex colour) {
    constexpr int kInset = 5;
    const platform::Rect tile = colourTile(colour);
    return {tile.x + kInset, tile.y + kInset, tile.width - kInset, tile.height - kInset};
}

std::u16string suggestedExportName() {
    constexpr std::size_t kDotAndExtension = 4;
    std::u16string name = FileNameOfPath(gstrPuzzlePath);
    // Cuts off four characters, so "cat.abc" becomes "cat", and "cat2.bmp" in colour mode. A name
    // of four characters or fewer, or none, gets the default name.
    name = name.size() > kDotAndExtension ? name.substr(0, name.size() - kDotAndExtension) : u"サムネイル";
    return name + (gblnColorMode ? u"2" : u"") + u".bmp";
}

// The black of an unsolved colour puzzle is no palette colour, and would be nearest to the dark green.
ColourIndex exportedIndex(platform::Colour colour) {
    return colour == platform::kBlack ? kBlackIndex : NearestPaletteIndex(colour);
}

}  // namespace

Mini::Mini(MainWindow& owner, ThumbnailOwner& colours)
    : ToolWindow(owner, std::u16string(kTitle),
                 gblnPlayUp ? setting::kMiniHandPlace : setting::kMiniMousePlace, {.reservedButtons = 1}),
      colours_(colours),
      mlngSizeToSave(readSetting(setting::kMiniSize)) {
    commands_.add(Item::ThumbnailBigger, [this] { mnumScale_Click(kCellStep); });
    commands_.add(Item::ThumbnailSmaller, [this] { mnumScale_Click(-kCellStep); });
    commands_.add(Item::ThumbnailExport, [this] { mnuBMP_Click(); });

    gblnMiniOpen = true;
    // A stored 4 counts as 5; if the title needs 7, the size is 7, and it drops to 5 again if 7
    // does not fit. A stored 0 becomes 1 and so leaves the choice to smallestCell.
    glngMiniCell = fittedCell(std::max(mlngSizeToSave | 1, smallestCell()));
    takePlace(windowSize());
}

void Mini::Form_Paint() {
    if (glngVerifying) return;
    // Outside the editor a colour puzzle stays black and white until it is solved.
    if (gblnColorMode && (gblnDrawUp || gblnSolved)) {
        colours_.PutMiniPaint(*this);
        return;
    }
    MiniPaint(&dc(), glngMiniCell, flag(!gblnPlayUp));
}

void Mini::paintCell(int col, int row, Cell cell) {
    // Every cell value other than Black comes out white.
    dc().fill(squareOf(col, row), cell == Cell::Black ? platform::kBlack : platform::kWhite);
}

void Mini::paintColourCell(int col, int row, ColourIndex colour) {
    if (colour == kWhiteIndex) {
        dc().fill(squareOf(col, row), platform::kWhite);
        return;
    }
    dc().tile(squareOf(col, row), imageHolder().picBlock, swatchOf(colour));
}

void Mini::paintColours(const Grid<ColourIndex>& picture) {
    // Stops at the smaller of the two sizes, so a picture that differs from the puzzle is neither
    // read beyond its edge nor painted outside the window.
    for (int row = 0; row < std::min(glngPuzzleHeight, picture.height()); ++row) {
        for (int col = 0; col < std::min(glngPuzzleWidth, picture.width()); ++col) {
            paintColourCell(col, row, picture.at(col, row));
        }
    }
}

// Left of the owner. Without room there it will be pushed over the owner, where it has to spare the menu bar.
platform::Point Mini::defaultPlace(platform::Size size) const {
    const int left = owner().x() - size.width;
    return {left, owner().y() + (left < platform::workArea().x ? kBoardOrigin.y : 0)};
}

void Mini::closeRequested() {
    // Only closing by the user turns the setting off. Form_Unload leaves it alone, so the
    // thumbnail's menu choice survives other ways of unloading.
    gblnMini = false;
    writeSetting(setting::kMenuMini, false);
    Unload();
}

void Mini::Form_Unload() {
    // Holds the size that was read or last chosen in the menu, not one forced by the title or the
    // work area. Zero means there was neither, and nothing is written.
    if (mlngSizeToSave != 0) writeSetting(setting::kMiniSize, mlngSizeToSave);
    gblnMiniOpen = false;
}

bool Mini::Form_KeyUp(const QKeyEvent& key) {
    if (key.key() != Qt::Key_Menu) return false;
    OpenThumbnailMenu();
    return true;
}

void Mini::mousePressEvent(QMouseEvent* /*event*/) {
    FocusFormIfReady(owner());
}

void Mini::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::RightButton || glngOpenDialogs > 0) return;
    if (clientArea().contains(platform::fromQt(event->pos()))) OpenThumbnailMenu();
}

void Mini::OpenThumbnailMenu() {
    // These two tests are what keeps the size in range, as mnumScale_Click does not check it. With
    // a smallest cell of 5, a cell of 7 may shrink but one of 5 may not.
    tessa::setEnabled(Item::ThumbnailSmaller, glngMiniCell > smallestCell());
    tessa::setEnabled(Item::ThumbnailBigger,
                      glngMiniCell < kLargestCell && fitsTheWorkArea(glngMiniCell + kCellStep));
    openPopupMenu(Menu::ThumbnailPopup, *this, commands_);
}

void Mini::mnumScale_Click(int growth) {
    // Has to change before windowSize() is called, which reads it.
    glngMiniCell += growth;
    mlngSizeToSave = glngMiniCell;
    setWindowSize(windowSize());
    FocusFormIfReady(owner());
}

void Mini::mnuBMP_Click() {
    FileDialogRequest request{
        .Filter = u"サムネイル画像(*.bmp)|*.bmp",
        .FileName = FolderOfPath(readSetting(setting::kFileBmp, gstrAppFolder)) + suggestedExportName(),
        .Flags = kSaveDialogFlags,
        .DefaultExt = u"*.bmp"};

    if (ShowSaveFileDialog(&owner(), request)) {
        // Stored even if the extension is then refused, so the next dialog starts in the same
        // folder.
        writeSetting(setting::kFileBmp, request.FileName);
        if (hasExtension(request.FileName, u"bmp")) {
            SaveBitmap(request.FileName);
        } else {
            ShowWarningBox(u"拡張子は [bmp]でないといけません。");
        }
    }
    FocusFormIfReady(owner());
}

void Mini::SaveBitmap(std::u16string_view path) {
    // The pixels are taken from the canvas, so it has to be up to date first.
    Form_Paint();
    const platform::Rect area = clientArea();
    Grid<ColourIndex> pixels(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x)
            pixels.at(x, y) = exportedIndex(dc().pixel({area.x + x, area.y + y}));
    }

    Palette palette = EditorPalette;
    // Changes a local copy only: without colours, black cells are saved as pure black instead of
    // the editor's palette entry.
    if (!gblnColorMode) palette[kBlackIndex] = platform::kBlack;

    try {
        // Lives inside the try block, so it is gone before the error box opens.
        const platform::Hourglass hourglass;
        platform::writeFile(path, encodeBitmap(pixels, palette));
    } catch (const platform::FileError& error) {
        ShowErrorBox(u"画像書き込みエラー\r\n" + error.description());
    }
}

}  // namespace tessa
