// Everything that the library tessa32 exports. It works in place on the arrays, flags and device contexts
// that the program lends it, and keeps their addresses: lend a null address before any of them is destroyed.
// Drawing into or from a context that is not lent does nothing.
//
// W x H is the grid, RC and CC the clue slots of a row and of a column. A display cell counts the clue areas:
// grid cell (col, row) is display cell (RC + col, CC + row).
#pragma once

#include <cstdint>

#include "engine/codes.h"
#include "platform/choosers.h"
#include "platform/device_context.h"

#pragma GCC visibility push(default)
extern "C" {

using std::int32_t;
using Context = platform::DeviceContext*;

// Set-up and binding.
void DllInit();
void DllRelease();
void SetDotPen(platform::Colour colour);
void Set_gMove(Flag crossBeam);
void SetOffset(int32_t x, int32_t y);
void Set_hDC(Context board);
void Set_hDC_Masu(Context cellTileSheet, int32_t style);
void Set_hDCVB(Context numberTileSheet);
void Set_hDC190(Context clueDigitSheet);
void SetYousoPutValue(Context rowWindow, Context columnWindow, int32_t columnWindowX);
void SetBitmap(int32_t cellSize);
void SelObj(platform::Colour first, platform::Colour second, int32_t cellSize);
void InitTable(int32_t width, int32_t height, int32_t rowSlots, int32_t columnSlots, int32_t cellSize,
               Cell* board, Flag clueAreas, Cell* snapshot);
void Set_YT_Pointer(const Clue* rowClues, const Clue* columnClues, DoneFlag* rowDone, DoneFlag* columnDone);
void SetCHECHE(const Mark* rowMarks, const Mark* columnMarks);
void SetPointer(Flag* silent, Flag* changed, Flag* contradiction);
Context Get_hDC2();
int32_t TestDll(int32_t value);
int32_t Test2Dll();

// Painting. `x` and `y` are display cells, `col` and `row` grid cells.
void cPutNumber3VB(const Mark* rowMarks, const Mark* columnMarks);
void cPutNumber3VB_Col(Context colourTileSheet, const ColourIndex* picture, const Mark* rowMarks,
                       const Mark* columnMarks);
void mmPut(int32_t col, int32_t row, Flag highlighted);
void mmPut2(int32_t col, int32_t row, int32_t cursorCol, int32_t cursorRow);
void mmPutOne(int32_t x, int32_t y, int32_t value, Flag checked, Flag highlighted);
void mmGreenOneSide(int32_t index, Flag isRow);
void YousoPutPut(int32_t col, int32_t row);
void PutBlock2(int32_t col, int32_t row, int32_t value);
void PutBlock3(int32_t col, int32_t row, Flag highlighted);
void PutCheck(int32_t col, int32_t row);
void MiniPaint(Context thumbnail, int32_t squareSize, Flag fromDrawing);
void MouseReDraw();
void NormalReDraw();
void cLoadBitmapVB(int32_t x, int32_t y, int32_t value, Flag highlighted);
void cLoadBitmapVBPreview(Context destination, Context source, int32_t col, int32_t row, int32_t value,
                          Flag highlighted, int32_t offset);

// The move log. Undo and redo take the cell under the cross beam and give back the cell that changed.
void HandInit();
int32_t HandMouseMove(int32_t button, int32_t x, int32_t y);
int32_t HandUnDo(Context thumbnail, int32_t squareSize, int32_t* col, int32_t* row);
int32_t HandToTo(Context thumbnail, int32_t squareSize, int32_t* col, int32_t* row);
void StokChe(Cell* buffer);
void CheMoto(const Cell* buffer);

// Line analysis: the cell writer, the start, the eight techniques in the order of a cycle, the final check.
void PutBlock(int32_t col, int32_t row, int32_t value);
void ZeroInit();
void MoreHalf();
void cYousoSu();
void cHashiKara();
void cTwoYou();
void cMaxElement();
void cMinElement();
void cNoMid();
void cMoreMoreHalf();
void cShoukyoCheckReturn();

// Support of the search by contradiction.
void StokStok(const DoneFlag* rowDone, DoneFlag* rowDoneSaved, const DoneFlag* columnDone,
              DoneFlag* columnDoneSaved);
void MotoMoto(std::int16_t* probeBlackMask, DoneFlag* rowDone, const DoneFlag* rowDoneSaved,
              DoneFlag* columnDone, const DoneFlag* columnDoneSaved);
void cHairi(int32_t col, int32_t row, int32_t clueAreaFactor, Flag invert);
void S_Hashi(int32_t col, int32_t row);

// The effects of a solved puzzle. Each blocks until it ends and leaves the board as it found it.
void cMove();
void cSlide();
void cSlideT();
void cDoubleSlide();
void cRand();
void CrossLine();
void DownDown();
void cRevRev(int32_t times);
void OpenSide();
void cNaname();
void RectMini();

// Picture conversion and choosers.
void cPreView(Context destination, Context source, int32_t channel, int32_t threshold, int32_t width,
              int32_t height);
void cTransBmp(Context source);
void cRev();
int32_t SelectColor(platform::WindowHandle owner, platform::Colour* colour);
int32_t cFontSelect(platform::WindowHandle owner, Context printer, char16_t* faceName,
                    std::int16_t* fontType);

}  // extern "C"
#pragma GCC visibility pop
