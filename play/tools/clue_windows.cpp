#include "play/tools/clue_windows.h"

#include <QCloseEvent>

#include "core/app_state.h"
#include "core/puzzle_data.h"
#include "engine/tessa32.h"
#include "engine/tile_sheets.h"
#include "kit/windows/window_helpers.h"
#include "platform/desktop.h"
#include "platform/qt_bridge.h"
#include "play/tools/toolbar.h"

namespace tessa {
namespace {

constexpr int kTile = kLargestTile;
constexpr int kPitch = kTile + 1;
constexpr int kThickness = kTile + 2 * kDialogFrame;
constexpr int kColumnClueX = (kThickness - kDialogFrame - 1) / 2 - 11;
// Until the user has placed it, the column's strip opens this much below its default place.
constexpr int kColumnDrop = 2;

platform::Size pictureSizeOf(LineKind kind) {
    if (kind == LineKind::Row) return {kPitch * glngRowClueSlots - 1, kTile};
    return {kTile, kPitch * glngColClueSlots};
}

// A strip longer than the work area shows the end beside the board, where every line has its clues.
platform::Size roomInWorkArea() {
    const platform::Rect area = platform::workArea();
    return {area.width - 2 * kDialogFrame, area.height - 2 * kDialogFrame};
}

platform::Size windowSizeOf(LineKind kind) {
    const platform::Size picture = pictureSizeOf(kind);
    const platform::Size room = roomInWorkArea();
    return {std::min(picture.width, room.width) + 2 * kDialogFrame,
            std::min(picture.height, room.height) + 2 * kDialogFrame};
}

// The strips frame an imaginary cell just outside the owner's top left corner, as clues frame a cell of the
// board. Without room above it they would be pushed over the thumbnail, so they go further down its side.
platform::Point framedCell(const QWidget& owner) {
    const platform::Rect area = platform::workArea();
    const int x = owner.x() - kThickness;
    const int y = owner.y() - kThickness;
    const bool roomAbove = y - windowSizeOf(LineKind::Column).height >= area.y;
    const bool roomBeside = x - windowSizeOf(LineKind::Row).width >= area.x;
    return {x, !roomAbove && roomBeside ? y + owner.height() - kToolbarSize.height : y};
}

}  // namespace

ClueWindow::ClueWindow(MainWindow& owner, LineKind kind)
    : PlainWindow(&owner, Qt::Tool | Qt::WindowDoesNotAcceptFocus, pictureSizeOf(kind), roomInWorkArea()),
      owner_(owner),
      kind_(kind) {
    setObjectName(kind == LineKind::Row ? "YokoYouso" : "TateYouso");
    setAttribute(Qt::WA_ShowWithoutActivating);

    const platform::Point drop{0, kind == LineKind::Column ? kColumnDrop : 0};
    PlaceInWorkArea(*this, readPlace(placeKey(), defaultPlace() + drop), platform::fromQt(size()));
}

void ClueWindow::resetPlace() {
    erasePlace(placeKey());
    PlaceInWorkArea(*this, defaultPlace(), platform::fromQt(size()));
    FocusFormIfReady(owner_);
}

void ClueWindow::mousePressEvent(QMouseEvent* event) {
    drag_.press(*event);
}

void ClueWindow::mouseMoveEvent(QMouseEvent* event) {
    drag_.move(*event);
}

void ClueWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (!drag_.release(*event)) return;
    writePlace(placeKey(), platform::fromQt(pos()));
    FocusFormIfReady(owner_);
}

void ClueWindow::mouseDoubleClickEvent(QMouseEvent* /*event*/) {
    resetPlace();
}

// The desktop may not close a strip: the two come and go together, and no command would bring one back.
void ClueWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
}

const setting::PlaceKey& ClueWindow::placeKey() const {
    return kind_ == LineKind::Row ? setting::kYokoYousoPlace : setting::kTateYousoPlace;
}

platform::Point ClueWindow::defaultPlace() const {
    const platform::Point cell = framedCell(owner_);
    return cell - (kind_ == LineKind::Row ? platform::Point{width(), 0} : platform::Point{0, height()});
}

void ClueWindows::show() {
    if (windows().empty()) {
        YokoYouso = new ClueWindow(owner_, LineKind::Row);
        TateYouso = new ClueWindow(owner_, LineKind::Column);
        SetYousoPutValue(&YokoYouso->picture(), &TateYouso->picture(), kColumnClueX);
        gblnClueWinsOpen = true;
    }
    Cls();
    if (gintCursorCol != -1) YousoPutPut(gintCursorCol, gintCursorRow);
    for (ClueWindow* window : windows()) window->show();
}

void ClueWindows::hide() {
    for (ClueWindow* window : windows()) window->hide();
}

void ClueWindows::close() {
    if (windows().empty()) return;
    SetYousoPutValue(nullptr, nullptr, 0);
    gblnClueWinsOpen = false;

    hide();
    for (ClueWindow* window : windows()) window->deleteLater();
    YokoYouso.clear();
    TateYouso.clear();
}

void ClueWindows::Cls() {
    for (ClueWindow* window : windows()) window->picture().clear();
}

void ClueWindows::resetPlaces() {
    for (ClueWindow* window : windows()) window->resetPlace();
}

std::vector<ClueWindow*> ClueWindows::windows() const {
    if (!YokoYouso || !TateYouso) return {};
    return {YokoYouso, TateYouso};
}

}  // namespace tessa
