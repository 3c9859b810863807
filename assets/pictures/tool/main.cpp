// paint_pictures DRAWINGS RESOURCE SHEETS: paints the picture files of the program folder into RESOURCE, and
// the pictures that are stored inside the program into SHEETS.

#include <iostream>
#include <stdexcept>

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "assets/pictures/tool/demo.h"
#include "assets/pictures/tool/drawings.h"
#include "assets/pictures/tool/icons.h"
#include "assets/pictures/tool/mascot.h"
#include "assets/pictures/tool/skin.h"
#include "assets/pictures/tool/tiles.h"
#include "assets/pictures/tool/title.h"

namespace tessa::art {
namespace {

// Writes one picture and makes the folders on its path first, so that a name such as
// "ext/title.bmp" works in an empty target. The ending of the name chooses the file format. A
// failure throws, which ends the run in main.
void save(const QDir& folder, const QString& name, const QImage& picture) {
    const QString path = folder.absoluteFilePath(name);
    if (!folder.mkpath(QFileInfo(path).path()) || !picture.save(path))
        throw std::runtime_error("cannot write " + path.toStdString());
}

void saveSkins(const QDir& folder) {
    int number = 0;
    for (const SkinColours& theme : kSkinColours) {
        // The number is the position of the theme in kSkinColours, so the first theme gives
        // TopBottom0.bmp. Moving a theme in that table moves its files too.
        const QString ending = QString::number(number++) + ".bmp";
        // The frame is painted once and its six pieces come from that one result.
        const FramePieces frame = framePieces(theme);
        save(folder, "TopBottom" + ending, frame.strips);
        save(folder, "LeftRight" + ending, frame.edges);
        save(folder, "LeftTop" + ending, frame.leftTop);
        save(folder, "RightTop" + ending, frame.rightTop);
        save(folder, "LeftBottom" + ending, frame.leftBottom);
        save(folder, "RightBottom" + ending, frame.rightBottom);
        save(folder, "Button" + ending, titleButtonSheet(theme));
        save(folder, "Menu" + ending, menuTitleSheet(theme));
        save(folder, "CmdBtn" + ending, pushButtonSheet(theme));
    }
}

void saveScenes(const QDir& folder) {
    // Painted once and stored twice, so the game and the demo show the same title.
    const QImage title = titleScreen();
    save(folder, "ext/title.bmp", title);
    // The names of the patches must bring their own ending, as nothing but the folder is added.
    for (const auto& [name, patch] : titlePatches()) save(folder, "ext/" + name, patch);
    save(folder, "ext/splash.bmp", splash());
    save(folder, "ext/ranking.bmp", rankingSheet());

    save(folder, "AutoDemo/title.bmp", title);
    int number = 0;
    // The count goes up before it is used: the first slide becomes Demo01.bmp and the eighteenth
    // Demo18.bmp.
    for (const QImage& slide : demoSlides())
        save(folder, QString::asprintf("AutoDemo/Demo%02d.bmp", ++number), slide);
}

void saveSheets(const QDir& folder) {
    // The file name holds ten times the pitch, so 9 gives numbers90.png and 19 gives
    // numbers190.png.
    for (const int pitch : {9, 11, 15, 19})
        save(folder, QString("numbers%1.png").arg(pitch * 10), numberSheet(pitch));
    save(folder, "cell_tiles.png", cellTileSheet());
    save(folder, "colour_tiles.png", colourTileSheet());
    save(folder, "wallpaper.png", wallpaperSheet());
    save(folder, "corners.png", spareCornerSheet());
    save(folder, "theme_swatches.png", themeSwatchSheet());
    save(folder, "menu_icons.png", menuIconSheet());
    save(folder, "player_icons.png", playerIconSheet());
    save(folder, "message_icons.png", messageIconSheet());
    save(folder, "toolbar.png", toolbarSheet());
    save(folder, "drawing_tools.png", drawingToolSheet());
    save(folder, "end_icon.png", endIconSheet());
    save(folder, "app_icon.png", applicationIcon());
}

}  // namespace
}  // namespace tessa::art

int main(int argc, char** argv) {
    using namespace tessa::art;

    // A build machine has neither a display nor a desktop session.
    const QTemporaryDir runtime;
    // Both variables must be set before the application object is made, because Qt chooses its
    // platform while constructing it. The temporary folder is declared earlier still, so it is
    // removed only after that object is gone.
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    // The program's own name counts too, so three arguments make a list of four.
    if (arguments.size() != 4) {
        std::cerr << "usage: paint_pictures DRAWINGS RESOURCE SHEETS\n";
        return 2;
    }

    try {
        // The painting code finds its sources through this folder, so it has to be set before the
        // first picture.
        setDrawingsFolder(arguments[1]);
        saveSkins(arguments[2]);
        saveScenes(arguments[2]);
        saveSheets(arguments[3]);
    } catch (const std::exception& error) {
        // A missing drawing and a file that cannot be written both arrive here. The first error
        // ends the run with status 1, and pictures saved before it stay on the disk; a wrong call
        // gives status 2.
        std::cerr << "paint_pictures: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
