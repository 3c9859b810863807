// The default printer. All lengths are twips, counted from the top left of the printable area.
#pragma once

#include <memory>
#include <string_view>

#include "platform/device_context.h"

namespace platform {

enum class Orientation { Portrait = 1, Landscape = 2 };

// One sheet at a time, in a fixed-pitch font. Nothing reaches the printer before endDocument(). Every call
// but the constructor throws FileError when there is no printer or it fails.
class Printer {
public:
    Printer();
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    Orientation orientation() const;
    // As the sheet is read: in landscape it is wider than high.
    Size pageSize() const;
    Size printableSize() const;

    void setFontSize(double points);  // 9 at first
    int textWidth(std::u16string_view text) const;

    // `dots` is the line's width in 600ths of an inch.
    void line(Point from, Point to, Pen pen = {}, int dots = 1);
    void fill(Rect area, Colour colour);
    // Hangs from `at`; each line break starts a new line below it.
    void text(Point at, std::u16string_view text);

    // Prints what was drawn and begins an empty sheet, also when it fails.
    void endDocument();

private:
    struct Job;
    Job& job() const;

    std::unique_ptr<Job> job_;  // none without a printer
};

}  // namespace platform
