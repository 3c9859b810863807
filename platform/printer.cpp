/*
 * Records drawing calls as closures and replays them onto the printer in endDocument(). The
 * methods reach the device, the font and the recorded marks through job(), which throws when the
 * constructor found no printer. Coordinates stay in twips until the replay scales them to the
 * device's resolution, so measuring and drawing share one unit.
 */
#include "platform/printer.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/files.h"
#include "platform/qt_bridge.h"
#include "platform/steered.h"

namespace platform {

namespace {

constexpr double kTwipsPerInch = 1440;
constexpr double kTwipsPerPoint = 20;
constexpr double kTwipsPerDot = kTwipsPerInch / 600;

void check(bool succeeded) {
    if (!succeeded) throw FileError{ErrorNumber::PrinterError};
}

Size inTwips(const QRectF& points) {
    return fromQt((points.size() * kTwipsPerPoint).toSize());
}

// The sheet is painted in twips, so a twip is the font's pixel.
QFont printerFont(double points) {
    QFont font(QStringLiteral("Ume Gothic"));
    // Qt refuses a pixel size of 0, so tiny sizes are held at 1; 9 points give 180.
    font.setPixelSize(std::max(1, qRound(points * kTwipsPerPoint)));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QPen printerPen(Pen pen, int dots) {
    QPen made(toQt(pen.colour), dots * kTwipsPerDot);
    if (pen.style == PenStyle::Solid) return made;
    // The default square cap would lengthen each dash by the pen's width and eat into the gaps.
    // Dash lengths count in pen widths: at one dot, 2.4 twips, a dash of 36 is 86.4 twips and its
    // gap 28.8.
    made.setCapStyle(Qt::FlatCap);
    made.setDashPattern(pen.style == PenStyle::Dash ? QList<qreal>{36, 12} : QList<qreal>{6, 6});
    return made;
}

}  // namespace

struct Printer::Job {
    QPrinter device{QPrinter::HighResolution};
    QFont font = printerFont(9);
    std::vector<std::function<void(QPainter&)>> marks;
};

Printer::Printer() {
    // Unset means the default printer, an empty name no printer at all, and any other name a PDF
    // file.
    const std::optional<std::u16string>& file = steered().printerFile;
    // Without a printer Qt would quietly print into a file.
    if (file ? file->empty() : QPrinterInfo::defaultPrinter().isNull()) return;
    job_ = std::make_unique<Job>();
    if (!file) return;

    const bool landscape = steered().printerOrientation == Orientation::Landscape;
    job_->device.setOutputFormat(QPrinter::PdfFormat);
    job_->device.setOutputFileName(toQt(*file));
    job_->device.setPageLayout({QPageSize(QPageSize::A4),
                                landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                QMarginsF(18, 18, 18, 18)});
}

Printer::~Printer() = default;

Printer::Job& Printer::job() const {
    check(job_ != nullptr);
    return *job_;
}

Orientation Printer::orientation() const {
    const bool landscape = job().device.pageLayout().orientation() == QPageLayout::Landscape;
    return landscape ? Orientation::Landscape : Orientation::Portrait;
}

Size Printer::pageSize() const {
    return inTwips(job().device.pageLayout().fullRect(QPageLayout::Point));
}

Size Printer::printableSize() const {
    return inTwips(job().device.pageLayout().paintRect(QPageLayout::Point));
}

void Printer::setFontSize(double points) {
    job().font = printerFont(points);
}

int Printer::textWidth(std::u16string_view text) const {
    return QFontMetrics(job().font).horizontalAdvance(toQt(text));
}

void Printer::line(Point from, Point to, Pen pen, int dots) {
    job().marks.emplace_back([=](QPainter& painter) {
        painter.setPen(printerPen(pen, dots));
        painter.drawLine(toQt(from), toQt(to));
    });
}

void Printer::fill(Rect area, Colour colour) {
    job().marks.emplace_back([=](QPainter& painter) { painter.fillRect(toQt(area), toQt(colour)); });
}

void Printer::text(Point at, std::u16string_view text) {
    // The font and a copy of the text are taken now, since a later setFontSize() must not change
    // this mark and the view may be gone by the time it is painted.
    job().marks.emplace_back([at, font = job().font, lines = toQt(text).remove(u'\r')](QPainter& painter) {
        painter.setPen(Qt::black);
        painter.setFont(font);
        // The tiny rectangle only anchors the text's top left corner; unclipped, the text runs on
        // past it.
        painter.drawText(QRectF(toQt(at), QSizeF(1, 1)), Qt::TextDontClip, lines);
    });
}

void Printer::endDocument() {
    // Taken out first, so that the sheet is empty again even when a check below throws. The font
    // stays.
    const auto marks = std::exchange(job().marks, {});
    QPrinter& device = job().device;
    QPainter painter;
    check(painter.begin(&device));
    painter.scale(device.resolution() / kTwipsPerInch, device.resolution() / kTwipsPerInch);
    for (const auto& mark : marks) mark(painter);
    check(painter.end() && device.printerState() != QPrinter::Error);
}

}  // namespace platform
