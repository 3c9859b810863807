/*
 * Paints one picture for each entry of a table of lessons, in the order of the table. A slide is
 * built from back to front: meadow, heading, speech bubble, mascot, progress squares and sample
 * board. The pictures finished so far are counted to tell which square the current slide has
 * reached.
 */
#include "assets/pictures/tool/demo.h"

#include "assets/pictures/tool/mascot.h"
#include "assets/pictures/tool/painting.h"
#include "assets/pictures/tool/sample_board.h"
#include "assets/pictures/tool/title.h"

namespace tessa::art {
namespace {

struct Slide {
    const char* heading;
    const char* speech;  // at most four lines of twelve characters
    // Five rows of five cells: # is filled, x is marked as white and a dot is open. In the table,
    // the digits after them name the rows and then the columns that the speech is about, from 0,
    // so "3" goes with .###. in the fourth row.
    SampleBoard board;
    Pose pose = kResting;
};

// The order is that of the lesson and of the progress squares. The size must match the entries:
// with too few of them, the rest would have null texts.
constexpr std::array<Slide, 18> kSlides{{
    {"あそびかた", "数字をヒントに\nマスをぬっていくと\n絵があらわれるよ。", {kBlankHeart}, kWaving},
    {"左の数字",
     "その行でつづけてぬる\nマスの数だよ。\n「3」なら3マス。",
     {"..... ..... ..... .###. .....", "3"}},
    {"上の数字",
     "その列でつづけてぬる\nマスの数だよ。\n「4」なら4マス。",
     {".#... .#... .#... .#... .....", "", "1"}},
    {"数字がならんでいたら",
     "その順番にぬるよ。\nあいだは1マス以上\nあけてね。",
     {".#.#. ..... ..... ..... .....", "0"}},
    {"黒マスをぬる",
     "ぬるマスは左クリック。\nドラッグすれば\nまとめてぬれるよ。",
     {"..... ###.. ..... ..... ....."}},
    {"白マスに印をつける",
     "ぬらないマスは\n右クリックで\n×をつけておこう。",
     {"x...x ..... ..... ..... ....."}},
    {"まちがえたら", "ダブルクリックで\nマスを消せるよ。\nBSキーで1つ戻れるよ。", {kBlankHeart}},
    {"といてみよう",
     "大きい数字から\n考えるのがコツだよ。\n「5」の行を見てみよう。",
     {kBlankHeart, "12"},
     kWaving},
    {"ぴったりの行", "5マスの行に「5」。\nぜんぶぬれるね。", {"..... ##### ##### ..... .....", "12"}},
    {"こんどは列を見よう",
     "両はしの列は「2」。\nもう2マス\nぬれているね。",
     {"..... ##### ##### ..... .....", "", "04"}},
    {"のこりは白マス",
     "数字のぶんをぬったら\nのこりのマスには\n×をつけよう。",
     {"x...x ##### ##### x...x x...x", "", "04"}},
    {"×が手がかりになる",
     "「3」の行のあきは\nちょうど3マス。\nここもぬれるね。",
     {"x...x ##### ##### x###x x...x", "3"}},
    {"あいだをあける",
     "3マスに「1 1」なら\nまん中をあけるしか\nないね。",
     {"x#x#x ##### ##### x###x x...x", "0"}},
    {"できた列をさがす",
     "この2つの列は\n「4」ができたね。\nのこりは×だよ。",
     {"x#x#x ##### ##### x###x xx.xx", "", "13"}},
    {"さいごの1マス", "まん中の列も「4」。\nあと1マスぬれば…", {"x#x#x ##### ##### x###x xx.xx", "", "2"}},
    {"かんせい！", "ハートができたよ！\n早くとけたら\nランキングにのれるよ。", {kSolvedHeart}, kCheering},
    {"こまったときは", "Ctrl+Aで手がかりを\n教えてもらえるよ。", {"x...x ##### ##### x...x x...x", "3"}},
    {"さあ、あそぼう！",
     "「あそぶ」でパズルに\nちょうせん。\n「つくる」で自分の\nパズルもつくれるよ。",
     {kSolvedHeart},
     kWaving},
}};

void drawSpeech(QPainter& painter, const QString& speech) {
    constexpr QRect kBubble{268, 78, 200, 124};
    constexpr int kLineHeight = 25;
    drawPlate(painter, kBubble, 16, kWhite, kCream, kOrange);
    // Two dots lead from the bubble down to the mascot. Their radius is half their side, 7.5 of 15
    // and 4.5 of 9, which makes them round.
    drawPlate(painter, QRect(322, 206, 15, 15), 7.5, kWhite, kCream, kOrange);
    drawPlate(painter, QRect(334, 224, 9, 9), 4.5, kWhite, kCream, kOrange);

    const QStringList lines = speech.split('\n');
    // The block of lines is centred on the bubble, whose middle is at y 140: three lines stand at
    // 115, 140 and 165, and a single line stands at 140.
    QPointF centre = QRectF(kBubble).center() - QPointF(0, (lines.size() - 1) * kLineHeight / 2.0);
    for (const QString& line : lines) {
        drawLettering(painter, centre, line, 16, kBrown);
        centre.ry() += kLineHeight;
    }
}

void drawProgress(QPainter& painter, int current) {
    for (int index = 0; index < std::ssize(kSlides); ++index) {
        // The current slide counts as reached, so the first one already has one orange square.
        const QColor colour = index <= current ? kOrange : kWhite;
        drawPlate(painter, QRect(18 + 13 * index, 334, 11, 11), 3, colour, colour, paler(kBrown, 0.3));
    }
}

}  // namespace

std::vector<QImage> demoSlides() {
    std::vector<QImage> pictures;
    for (const Slide& slide : kSlides) {
        pictures.push_back(paint(kScenery.cell, kWhite, [&](QPainter& painter) {
            kScenery.draw(painter, "meadow", painter.viewport());
            drawLettering(painter, {240, 38}, slide.heading, 30, kBrown, kWhite);
            drawSpeech(painter, slide.speech);
            drawMascot(painter, {322, 216, 126, 126}, slide.pose);
            // The slide is painted before push_back adds it, so the size is still its own index, 0
            // for the first.
            drawProgress(painter, static_cast<int>(pictures.size()));
            // The shift holds for whatever is drawn after it, so the board, which is drawn from
            // its own origin, comes last.
            painter.translate(16, 78);
            drawSampleBoard(painter, slide.board);
        }));
    }
    return pictures;
}

}  // namespace tessa::art
