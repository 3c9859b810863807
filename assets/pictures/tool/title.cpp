/*
 * Paints the title screen, the patches that animate it and the splash picture. One function paints
 * the whole screen for a given state, the look of the buttons together with the pose and jump of
 * the mascot; the patches are cut out of such screens at fixed rectangles. The splash uses the
 * same logo, card and mascot helpers at smaller sizes and has no buttons.
 */
#include "assets/pictures/tool/title.h"

#include "assets/pictures/tool/icons.h"
#include "assets/pictures/tool/mascot.h"
#include "assets/pictures/tool/painting.h"
#include "assets/pictures/tool/sample_board.h"

namespace tessa::art {
namespace {

constexpr DrawingSheet kLogo{"logo.svg", {440, 90}};
constexpr const char* kSubtitle = "数字をヒントに 絵をかくパズル";
constexpr QRect kFigurePatch{187, 130, 130, 134};

// A look's number ends the name of its file.
enum class Look { Normal, Glowing, Shining, Pressed };

struct TitleButton {
    const char* name;
    const char* icon;
    const char* caption;
    QColor colour;
    QRect face;
    QRect patch;  // the program fixes its top left corner
    Look lastLook;
};

// The patches lie side by side without overlapping, at x = 4 to 114, 115 to 225 and 226 to 309.
// Each holds its own button with the glow, which reaches 4 pixels beyond the face.
constexpr std::array<TitleButton, 3> kButtons{{
    {"play", "play", "あそぶ", kOrange, {39, 275, 70, 70}, {4, 267, 111, 88}, Look::Pressed},
    {"make", "pen", "つくる", {64, 152, 236}, {135, 275, 70, 70}, {115, 267, 111, 88}, Look::Shining},
    {"bye", "exit", "おわる", {236, 100, 156}, {231, 275, 70, 70}, {226, 268, 84, 87}, Look::Pressed},
}};

struct TitleState {
    Look buttons = Look::Normal;
    Pose pose = kResting;
    int jump = 0;
};

void drawButton(QPainter& painter, const TitleButton& button, Look look) {
    if (look == Look::Glowing || look == Look::Shining) {
        const QColor glow = translucent({255, 252, 170}, look == Look::Shining ? 1 : 0.55);
        // The extra 3 pixels at the bottom make room for the edge that shows below the face.
        fillRounded(painter, button.face.adjusted(-4, -4, 4, 7), 18, glow);
    }

    const QColor edge = darker(button.colour, 0.42);
    QColor colour = button.colour;
    if (look == Look::Shining) colour = paler(colour, 0.18);
    if (look == Look::Pressed) colour = darker(colour, 0.12);
    // The edge stays 3 pixels below the resting face, so a pressed face moves down onto it and
    // hides it.
    const QRect face = button.face.translated(0, look == Look::Pressed ? 3 : 0);
    fillRounded(painter, button.face.translated(0, 3), 14, edge);
    drawPlate(painter, face, 14, paler(colour, 0.4), colour, edge);
    fillRounded(painter, QRect(face.left() + 14, face.top() + 5, 42, 42), 21, translucent(kWhite, 0.88));
    painter.drawImage(face.topLeft() + QPoint(20, 11), kIcons.picture(button.icon, 30));
    drawLettering(painter, face.topLeft() + QPointF(35, 57), button.caption, 16, kWhite, edge);
}

void drawLogo(QPainter& painter, const QRect& area) {
    // The painter's window is the view that paintFinely has set, so the logo is drawn at 440 x 90
    // and then fitted to `area`. An area of other proportions would stretch it; 308 x 63 is
    // exactly 0.7 of the cell.
    const auto draw = [](QPainter& logo) { kLogo.draw(logo, "logo", logo.window()); };
    painter.drawImage(area, paintFinely(area.size(), {{0, 0}, kLogo.cell}, draw));
}

void drawStandingMascot(QPainter& painter, const QRect& area, const Pose& pose, int jump) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(translucent({44, 120, 48}, 0.3));
    // The shadow stays on the ground and shrinks as the mascot rises: with an area 126 wide its
    // half-width is 42 at rest and 32 at a jump of 10.
    painter.drawEllipse(QPointF(QRectF(area).center().x(), area.bottom() - 4), area.width() / 3 - jump, 6);
    drawMascot(painter, area.translated(0, -jump), pose);
}

void drawTiltedCard(QPainter& painter, QPointF corner, double side) {
    painter.save();
    painter.translate(corner);
    // Rotating after the move turns the card about `corner`. Negative angles run anticlockwise, so
    // the right side rises, by about 14 pixels at a side of 112.
    painter.rotate(-7);
    painter.scale(side / kSampleCardSize, side / kSampleCardSize);
    drawSampleBoard(painter, {kSolvedHeart});
    painter.restore();
}

QImage titleIn(const TitleState& state) {
    return paint(kScenery.cell, kWhite, [&](QPainter& painter) {
        kScenery.draw(painter, "meadow", painter.viewport());
        kScenery.draw(painter, "tree", painter.viewport());
        drawLogo(painter, {{20, 10}, kLogo.cell});
        drawLettering(painter, {240, 113}, kSubtitle, 18, kBrown, kWhite);
        drawTiltedCard(painter, {40, 149}, 112);
        drawStandingMascot(painter, {189, 134, 126, 126}, state.pose, state.jump);
        for (const TitleButton& button : kButtons) drawButton(painter, button, state.buttons);
    });
}

}  // namespace

QImage titleScreen() {
    return titleIn({});
}

// Each patch is cut from a whole screen in that state, so it cannot show a seam.
std::vector<std::pair<QString, QImage>> titlePatches() {
    std::vector<std::pair<QString, QImage>> patches{
        {"anim1.bmp", titleIn({.pose = kWaving, .jump = 2}).copy(kFigurePatch)},
        {"anim2.bmp", titleIn({.pose = kCheering, .jump = 10}).copy(kFigurePatch)},
    };
    for (const Look look : {Look::Glowing, Look::Shining, Look::Pressed}) {
        // One screen serves all three buttons, since each patch cuts out a single one.
        const QImage screen = titleIn({.buttons = look});
        // Gives names such as play1.bmp. With the two figures there are ten patches, as "make"
        // stops at Shining and has no third file.
        const QString ending = QString::number(static_cast<int>(look)) + ".bmp";
        for (const TitleButton& button : kButtons)
            if (look <= button.lastLook)
                patches.emplace_back(button.name + ending, screen.copy(button.patch));
    }
    return patches;
}

QImage splash() {
    return paint({320, 240}, kWhite, [](QPainter& painter) {
        kScenery.draw(painter, "meadow", painter.viewport());
        kScenery.draw(painter, "tree", painter.viewport());
        drawLogo(painter, {6, 18, 308, 63});
        drawLettering(painter, {150, 90}, kSubtitle, 14, kBrown, kWhite);
        drawTiltedCard(painter, {14, 134}, 82);
        drawStandingMascot(painter, {108, 112, 114, 114}, kWaving, 0);
    });
}

}  // namespace tessa::art
