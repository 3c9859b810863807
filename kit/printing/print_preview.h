// The picture of the sheet in the print dialog, on which the puzzle is dragged to its place.
#pragma once

#include <optional>

#include "kit/printing/page_layout.h"
#include "platform/canvas.h"

namespace tessa {

// Until it has a layout it is blank and nothing can be dragged.
class PrintPreview : public platform::Canvas {
    Q_OBJECT

public:
    explicit PrintPreview(QWidget* parent) : Canvas(parent) {}

    void setPage(PageLayout page);
    void setOffset(platform::Point offset);

    platform::Point offset() const { return offset_; }
    bool isOutside() const { return page_ && page_->isOutside(offset_); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void draw();

    std::optional<PageLayout> page_;
    platform::Point offset_;                    // twips
    std::optional<platform::Point> draggedAt_;  // the pointer's last pixel, during a drag
};

}  // namespace tessa
