/*
 * Runs the engine's board animations and checks what they leave behind, how long they take and
 * what they show on the way. durationOf() measures an effect in ticks, and filmOf() records the
 * picture by the tick at which it was drawn; both are compared exactly. Since an effect ends with
 * the board it began with, one painted board can serve several runs in a row.
 */
#include <map>

#include "platform/clock.h"
#include "platform/random.h"
#include "tests/engine/painted_board.h"

namespace tessa {
namespace {

using platform::Ticks;
using test::Rows;

// Gives cRevRev() the form without arguments that the lists of effects need.
void flashTwice() {
    cRevRev(2);
}

class Effects : public test::PaintedBoard {
protected:
    void lendPainted(const Rows& rows) {
        lend(rows);
        cPutNumber3VB(rowMarks.data(), columnMarks.data());
    }

    static Ticks durationOf(void (*effect)()) {
        const Ticks start = platform::ticks();
        effect();
        return platform::ticks() - start;
    }

    // The picture at each moment at which something was drawn, counted from the start.
    std::map<Ticks, Rows> filmOf(void (*effect)()) {
        std::map<Ticks, Rows> film;
        picture.takeDirty();
        // The start is taken as the callback is installed, just before the effect runs. Several
        // drawings in one tick share a key, so the film keeps the last of them.
        picture.onDirty([&, start = platform::ticks()] {
            film[platform::ticks() - start] = shown();
            picture.takeDirty();
        });
        effect();
        // The callback refers to the local film, so it must be gone before the function returns.
        picture.onDirty({});
        return film;
    }
};

TEST_F(Effects, EachEndsWithTheBoardAndThePictureAsTheyWereAtAnySize) {
    // From a single cell, one row and one column up to 7 by 3 and 4 by 7, so that effects meet odd
    // and even sides and lines with no neighbour.
    const Rows boards[] = {{"#"},
                           {"#xx#x"},
                           {"#", "x", "x", "#"},
                           {"#x", "xx"},
                           {"##x#xx#", "x#xx#x#", "#xxx###"},
                           {"#xx#", "x##x", "xxx#", "#x#x", "##xx", "x#x#", "xx##"}};
    for (const Rows& rows : boards) {
        int index = 0;
        for (const auto effect : {cMove, cSlide, cSlideT, cDoubleSlide, cRand, CrossLine, DownDown,
                                  flashTwice, OpenSide, cNaname, RectMini}) {
            SCOPED_TRACE(testing::Message() << "effect " << index++ << " on " << rows[0]);
            lendPainted(rows);
            const platform::DeviceContext before = picture;
            effect();
            EXPECT_EQ(boardText(), rows);
            EXPECT_TRUE(std::ranges::equal(picture.pixels(), before.pixels()));

            // With nothing to draw on, an effect must not wait either. The picture is lent again
            // for the next effect.
            Set_hDC(nullptr);
            EXPECT_EQ(durationOf(effect), 0);
            Set_hDC(&picture);
        }
    }
}

// The first frames show the directions: cSlide turns each row one cell to the right, so #xx#
// becomes ##xx, cSlideT moves the rows down by one, and cDoubleSlide turns the middle row to the
// left. cRand makes five passes over the 12 cells at one tick a cell, 60 in all, so its passes end
// at 11, 23, 35 and 47.
TEST_F(Effects, EachShowsItsMotionAtItsPace) {
    const Rows start = {"#xx#", "##xx", "x#xx"};
    const struct {
        const char* name;
        void (*effect)();
        Ticks duration;
        std::map<Ticks, Rows> frames;
    } cases[] = {
        {"cMove", cMove, 130, {{0, {"x#xx", "###x", "xx#x"}}}},
        {"cSlide", cSlide, 400, {{0, {"##xx", "x##x", "xx#x"}}}},
        {"cSlideT", cSlideT, 300, {{0, {"x#xx", "#xx#", "##xx"}}}},
        {"cDoubleSlide", cDoubleSlide, 320, {{0, {"##xx", "#xx#", "xx#x"}}}},
        {"cRand",
         cRand,
         60,
         {{11, Rows(3, "....")}, {23, Rows(3, "####")}, {35, Rows(3, "xxxx")}, {47, Rows(3, "....")}}},
        {"CrossLine", CrossLine, 28, {{3, {".xx#", "#.x.", "x#.x"}}, {6, {".x.#", "#.x.", ".#.x"}}}},
        {"DownDown",
         DownDown,
         700,
         {{0, {"....", ".#x.", "...."}}, {110, {"....", "x#xx", "...."}}, {300, {"##xx", "....", "x#xx"}}}},
        {"cRevRev", flashTwice, 400, {{200, {"x##x", "xx##", "#x##"}}}},
        {"OpenSide",
         OpenSide,
         1200,
         {{0, {"x..x", "#..x", "#..x"}}, {200, Rows(3, "....")}, {400, {"xxxx", "##xx", "##xx"}}}},
        {"cNaname", cNaname, 1200, {{100, {"..x#", ".#xx", "x#xx"}}, {800, {"#...", "##..", "...."}}}},
        {"RectMini", RectMini, 564, {{31, Rows(3, "....")}, {32, {"x##x", "xx##", "#x##"}}}},
    };
    for (const auto& [name, effect, duration, frames] : cases) {
        SCOPED_TRACE(name);
        lendPainted(start);
        EXPECT_EQ(durationOf(effect), duration);
        auto film = filmOf(effect);
        // A moment at which nothing was drawn yields empty rows here and so fails.
        for (const auto& [moment, expected] : frames) EXPECT_EQ(film[moment], expected) << "at " << moment;
    }
    EXPECT_EQ(durationOf([] { cRevRev(0); }), 0);
}

TEST_F(Effects, TheRandomOrderIsScatteredAndLeavesTheProgramsNumbersAlone) {
    lendPainted({std::string(20, '#')});
    platform::steering::queueRandomFractions({0.25F});
    // Cells are wiped one a tick from tick 0, so at tick 9 ten of the 20 are blank. They must not
    // form a single run.
    const std::string halfWiped = filmOf(cRand)[9][0];
    EXPECT_EQ(std::ranges::count(halfWiped, '.'), 10);
    EXPECT_EQ(halfWiped.find(std::string(10, '.')), halfWiped.npos) << halfWiped;
    // The queued number is still the next one, so cRand() took none from the program's sequence.
    EXPECT_EQ(platform::randomFraction(), 0.25F);
}

TEST_F(Effects, TheRandomOrderReachesEveryCellOfAHugeBoard) {
    board.assign(200 * 200, Cell::Black);
    // The engine is lent the address of the cells, so this must follow assign(), which may move
    // them.
    InitTable(200, 200, kRowSlots, kColumnSlots, kCell, board.data(), kSet, board.data());
    // Five passes over 40,000 cells make 200,000 ticks.
    EXPECT_EQ(durationOf(cRand), 5 * 200 * 200);
}

}  // namespace
}  // namespace tessa
