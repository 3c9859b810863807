#include <gtest/gtest.h>

#include <QImage>

#include "core/theme_data.h"

namespace tessa {
namespace {

QString resource(const QString& name) {
    return TESSA_PROGRAM_DIR "/resource/" + name + ".bmp";
}

QString builtin(const QString& name) {
    return ":/" + name + ".png";
}

TEST(Pictures, EachIsDeliveredInTheSizeThatTheProgramCutsItUpBy) {
    std::vector<std::pair<QString, QSize>> pictures{
        {builtin("numbers90"), {180, 180}},    {builtin("numbers110"), {220, 220}},
        {builtin("numbers150"), {300, 300}},   {builtin("numbers190"), {380, 380}},
        {builtin("cell_tiles"), {235, 294}},   {builtin("colour_tiles"), {304, 54}},
        {builtin("wallpaper"), {470, 400}},    {builtin("corners"), {14, 30}},
        {builtin("menu_icons"), {80, 672}},    {builtin("player_icons"), {160, 160}},
        {builtin("message_icons"), {205, 82}}, {builtin("theme_swatches"), {100, 120}},
        {builtin("toolbar"), {268, 300}},      {builtin("drawing_tools"), {200, 75}},
        {builtin("end_icon"), {64, 32}},       {builtin("app_icon"), {128, 128}},
        {resource("ext/title"), {480, 360}},   {resource("ext/splash"), {320, 240}},
        {resource("ext/ranking"), {240, 312}}, {resource("AutoDemo/title"), {480, 360}},
    };
    const std::vector<std::pair<QString, QSize>> skin{
        {"TopBottom", {398, 54}}, {"LeftRight", {14, 262}}, {"Menu", {213, 92}},
        {"Button", {45, 60}},     {"CmdBtn", {280, 25}},    {"LeftTop", {7, 23}},
        {"RightTop", {7, 23}},    {"LeftBottom", {7, 7}},   {"RightBottom", {7, 7}},
    };
    for (int theme = 0; theme < kThemeCount; ++theme)
        for (const auto& [stem, size] : skin)
            pictures.emplace_back(resource(stem + QString::number(theme)), size);
    for (int slide = 1; slide <= 18; ++slide)
        pictures.emplace_back(resource(QString::asprintf("AutoDemo/Demo%02d", slide)), QSize(480, 360));

    for (const auto& [path, size] : pictures) EXPECT_EQ(QImage(path).size(), size) << path.toStdString();
}

TEST(Pictures, APatchChangesTheTitleScreenWithoutASeam) {
    const std::vector<std::pair<QString, QPoint>> patches{
        {"play1", {4, 267}},   {"play2", {4, 267}},   {"play3", {4, 267}},  {"make1", {115, 267}},
        {"make2", {115, 267}}, {"bye1", {226, 268}},  {"bye2", {226, 268}}, {"bye3", {226, 268}},
        {"anim1", {187, 130}}, {"anim2", {187, 130}},
    };
    const QImage title(resource("ext/title"));
    for (const auto& [name, place] : patches) {
        const QImage patch(resource("ext/" + name));
        QRect changed;
        for (int y = 0; y < patch.height(); ++y)
            for (int x = 0; x < patch.width(); ++x)
                if (patch.pixel(x, y) != title.pixel(place + QPoint(x, y))) changed |= QRect(x, y, 1, 1);
        EXPECT_TRUE(patch.rect().contains(changed, true)) << name.toStdString();
    }
}

}  // namespace
}  // namespace tessa
