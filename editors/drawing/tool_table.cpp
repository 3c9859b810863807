/*
 * Supplies the names and titles of the tools and tells which of them can be used. The table is
 * indexed by the number of the DrawTool, so its rows must keep the order of that enumeration. The
 * colour mode takes the range tools away and adds the eyedropper.
 */
#include "editors/drawing/tool_table.h"

#include <array>
#include <string_view>

#include "core/puzzle_data.h"

namespace tessa {
namespace {

struct ToolTexts {
    std::u16string_view name;
    std::u16string_view chosen;
};

constexpr std::array<ToolTexts, kDrawToolCount> kTools{{
    {u"ツール作業", u""},
    {u"編集", u"編集 - ドラッグで始点終点を指定"},
    {u"箱", u"箱 - ドラッグで箱の大きさを指定"},
    {u"箱塗りつぶし", u"箱塗りつぶし - ドラッグで箱の大きさを指定"},
    {u"直線", u"直線 - ドラッグで始点終点を指定"},
    {u"楕円", u"楕円 - ドラッグで楕円の大きさを指定"},
    {u"塗りつぶし", u"塗りつぶし - 塗りつぶし点を選択"},
    {u"", u"スポイトモード"},
}};

const ToolTexts& textsOf(DrawTool tool) {
    return kTools[static_cast<std::size_t>(tool)];
}

}  // namespace

bool isRangeTool(DrawTool tool) {
    // Relies on the range tools standing side by side in the enumeration, from Select to Ellipse.
    return tool >= DrawTool::Select && tool <= DrawTool::Ellipse;
}

bool isAvailable(DrawTool tool) {
    return gblnColorMode ? !isRangeTool(tool) : tool != DrawTool::Eyedropper;
}

std::u16string documentTitle() {
    return gstrHint.empty() ? kDrawingEditorTitle : gstrHint;
}

std::u16string titleForTool(DrawTool tool) {
    const std::u16string title =
        tool == DrawTool::FreePen ? documentTitle() : std::u16string(textsOf(tool).chosen);
    // The suffix follows the mode for every tool, the free pen with its document title included.
    return gblnColorMode ? title + u"（カラーモード）" : title;
}

std::u16string titleWhileDragging(DrawTool tool) {
    return std::u16string(textsOf(tool).name) + u" - 範囲を指定中...";
}

std::u16string undoCaption(DrawTool tool) {
    return std::u16string(textsOf(tool).name) + u"のやり直し(&U) ";
}

}  // namespace tessa
