/*
 * Tests that a canvas keeps its picture through resizing, brings it to the screen at the right
 * moments, repaints little and scales without blur. Drawing goes to the picture behind dc(); the
 * tests then compare that picture, a grab of the real window or the region of the paint events
 * with what was drawn.
 */
#include "platform/canvas.h"

#include <gmock/gmock.h>

#include <QPaintEvent>
#include <QScreen>
#include <QTest>

#include "platform/clock.h"
#include "platform/qt_bridge.h"
#include "tests/support/picture_text.h"

namespace tessa::test {
namespace {

using namespace platform;
using testing::ElementsAre;

TEST(Canvas, ItsPictureFollowsItsSizeWhileHidden) {
    Canvas canvas;
    canvas.resize(2, 1);
    canvas.dc().clear(kBlack);
    canvas.setBackColour(rgb(255, 0, 0));
    canvas.resize(3, 2);
    // The two black pixels survive the growth from 2 by 1 to 3 by 2, and the four new ones take
    // the back colour.
    EXPECT_THAT(pictureText(canvas.dc()), ElementsAre("##r", "rrr"));
}

TEST(Canvas, WhatIsDrawnReachesTheScreenWhenAWaitBeginsOrEventsRun) {
    Canvas canvas(nullptr, Qt::FramelessWindowHint);
    canvas.setGeometry(0, 0, 40, 40);
    canvas.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
    const auto onScreen = [&] {
        return inkBounds(fromQt(canvas.screen()->grabWindow(canvas.winId()).toImage()));
    };

    canvas.dc().setPixel({3, 4}, kBlack);
    canvas.dc().setPixel({10, 20}, kBlack);
    // Nothing may be visible yet, since no wait has begun and no events have run since the
    // drawing.
    EXPECT_TRUE(onScreen().empty());
    platform::sleep(1);
    EXPECT_EQ(onScreen(), Rect::spanning({3, 4}, {10, 20}));

    canvas.Cls();
    EXPECT_TRUE(QTest::qWaitFor([&] { return onScreen().empty(); }));
}

// Remembers what it was asked to repaint.
class WatchedCanvas : public Canvas {
public:
    WatchedCanvas() : Canvas(nullptr, Qt::FramelessWindowHint) {}
    QRegion repainted;

protected:
    void paintEvent(QPaintEvent* event) override {
        repainted += event->region();
        Canvas::paintEvent(event);
    }
};

TEST(Canvas, RepaintsOnlyWhatNoLongerLooksAsOnTheScreen) {
    WatchedCanvas canvas;
    canvas.setGeometry(0, 0, 300, 300);
    canvas.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
    platform::present();
    const auto onScreen = [&] { return fromQt(canvas.screen()->grabWindow(canvas.winId()).toImage()); };

    // Marks drawn and taken back, as a long run does between two frames, and one that stays.
    for (const auto& [marks, staying] : {std::pair{10, Rect{100, 140, 9, 9}}, {6000, Rect{200, 70, 9, 9}}}) {
        SCOPED_TRACE(marks);
        // Forgets the first full paint, and later the previous round, which would break the limits
        // below.
        canvas.repainted = {};
        for (int mark = 0; mark < marks; ++mark) {
            // The squares stay inside the canvas, as 289 + 9 is 298. They also lie far apart: mark
            // 1 is at (37, 91) and mark 7 at (259, 57), so repainting them would exceed the 64
            // pixels allowed.
            const Rect square{(mark * 37) % 290, (mark * 91) % 290, 9, 9};
            canvas.dc().fill(square, kBlack);
            canvas.dc().fill(square, kWhite);
        }
        canvas.dc().fill(staying, kBlack);
        platform::present();
        EXPECT_TRUE(canvas.repainted.contains(toQt(staying)));
        EXPECT_LE(canvas.repainted.boundingRect().width(), 64);
        EXPECT_LE(canvas.repainted.boundingRect().height(), 64);
        EXPECT_TRUE(QTest::qWaitFor([&] { return onScreen() == canvas.dc(); }));
    }
}

TEST(Canvas, StaysCrispAtDoubleScale) {
    Canvas canvas;
    canvas.resize(2, 2);
    canvas.dc().line({0, 0}, {2, 2});
    QImage doubled(4, 4, QImage::Format_RGB32);
    doubled.setDevicePixelRatio(2);
    canvas.render(&doubled);
    // Each canvas pixel has to fill a block of 2 by 2 image pixels, with no shades between.
    EXPECT_THAT(pictureText(fromQt(doubled)), ElementsAre("##..", "##..", "..##", "..##"));
}

}  // namespace
}  // namespace tessa::test
