#include "platform/canvas.h"

#include <gmock/gmock.h>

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
    EXPECT_TRUE(onScreen().empty());
    platform::sleep(1);
    EXPECT_EQ(onScreen(), Rect::spanning({3, 4}, {10, 20}));

    canvas.Cls();
    EXPECT_TRUE(QTest::qWaitFor([&] { return onScreen().empty(); }));
}

TEST(Canvas, StaysCrispAtDoubleScale) {
    Canvas canvas;
    canvas.resize(2, 2);
    canvas.dc().line({0, 0}, {2, 2});
    QImage doubled(4, 4, QImage::Format_RGB32);
    doubled.setDevicePixelRatio(2);
    canvas.render(&doubled);
    EXPECT_THAT(pictureText(fromQt(doubled)), ElementsAre("##..", "##..", "..##", "..##"));
}

}  // namespace
}  // namespace tessa::test
