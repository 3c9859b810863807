/*
 * Reads the hand-made sources and paints them at the size a caller asks for. SVG files and digit
 * faces are loaded at their first use and kept for the rest of the run. Both are found through the
 * search path "drawings:", so setDrawingsFolder has to be called before anything is drawn.
 */
#include "assets/pictures/tool/drawings.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include <QDir>
#include <QFile>
#include <QSvgRenderer>

#include "assets/pictures/tool/painting.h"

namespace tessa::art {
namespace {

QByteArray readDrawing(const QString& name) {
    QFile file("drawings:" + name);
    // Text mode turns Windows line ends into plain ones, without which the blank lines between the
    // digit faces would not be found.
    if (!file.open(QFile::ReadOnly | QFile::Text))
        throw std::runtime_error("cannot read " + name.toStdString());
    return file.readAll();
}

QSvgRenderer& svgFile(const QString& name) {
    static std::map<QString, QSvgRenderer> files;
    QSvgRenderer& svg = files[name];
    // A renderer that has just been made by the map is not valid yet, which triggers the loading.
    // Map entries stay where they are, so the returned reference outlasts later additions.
    if (!svg.isValid()) svg.load(readDrawing(name));
    return svg;
}

// A face is its rows of pixels; a row holds the ten digits with blanks between them.
using DigitFace = std::vector<QStringList>;

std::map<QString, DigitFace> readDigitFaces() {
    std::map<QString, DigitFace> faces;
    for (const QString& block : QString(readDrawing("digits.txt")).split("\n\n")) {
        QStringList lines = block.split('\n', Qt::SkipEmptyParts);
        // The first line of a block names the face and the others are its pixel rows. A block must
        // have at least that first line.
        DigitFace& face = faces[lines.takeFirst()];
        for (const QString& line : lines) face.push_back(line.split(' '));
    }
    return faces;
}

QStringList glyphOf(const DigitFace& rows, int digit) {
    QStringList glyph;
    for (const QStringList& row : rows) glyph << row.at(digit);
    return glyph;
}

// The columns of a glyph from the first to the last that holds ink in any row.
QStringList inkColumns(const QStringList& glyph) {
    // Both limits start beyond the opposite edge, so the first inked pixel sets them. For the
    // single row ".##.." they become 1 and 2, and two columns are kept. The rows share one pair of
    // limits and so stay aligned.
    qsizetype first = glyph.front().size();
    qsizetype last = -1;
    for (const QString& row : glyph) {
        for (qsizetype x = 0; x < row.size(); ++x) {
            if (row[x] == '.') continue;
            first = std::min(first, x);
            last = std::max(last, x);
        }
    }
    QStringList columns;
    for (const QString& row : glyph) columns << row.mid(first, last - first + 1);
    return columns;
}

}  // namespace

void setDrawingsFolder(const QString& folder) {
    QDir::addSearchPath("drawings", folder);
}

void DrawingSheet::draw(QPainter& painter, const QString& id, const QRectF& area) const {
    QSvgRenderer& svg = svgFile(file);
    if (!svg.elementExists(id)) throw std::runtime_error(file + (" has no drawing " + id.toStdString()));

    const QRectF bounds = svg.boundsOnElement(id);
    // The centre finds the cell, as a drawing may reach a little over the edge of its own. With
    // cells of 16, a centre at (55, 20) gives the corner (48, 16).
    const double left = std::floor(bounds.center().x() / cell.width()) * cell.width();
    const double top = std::floor(bounds.center().y() / cell.height()) * cell.height();
    painter.save();
    painter.translate(area.topLeft());
    painter.scale(area.width() / cell.width(), area.height() / cell.height());
    // The last of these steps acts first on the drawing: its cell moves to the origin, is scaled
    // to the area and then moves there.
    painter.translate(-left, -top);
    // Passing the drawing's own bounds keeps its place and margins within the cell; it would
    // otherwise be stretched over the target.
    svg.render(&painter, id, bounds);
    painter.restore();
}

QImage DrawingSheet::picture(const QString& id, int size) const {
    return paint({size, size}, kClear, [&](QPainter& painter) { draw(painter, id, painter.viewport()); });
}

void drawPixelNumber(QPainter& painter, const QRect& area, int number, const QString& face, QColor colour) {
    static const std::map<QString, DigitFace> faces = readDigitFaces();
    // A face that the file does not hold ends in an exception here.
    const DigitFace& rows = faces.at(face);
    const QString digits = QString::number(number);
    // The digits of a longer number are set tight, without their blank columns: a 1 then opens no hole in
    // the middle of its number, and the number keeps its distance from the next one.
    std::vector<QStringList> glyphs;
    for (const QChar digit : digits) {
        // The number must not be negative, as a minus sign has no digit value.
        const QStringList glyph = glyphOf(rows, digit.digitValue());
        glyphs.push_back(digits.size() > 1 ? inkColumns(glyph) : glyph);
    }
    int y = area.top() + (area.height() - static_cast<int>(rows.size())) / 2;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        QStringList parts;
        for (const QStringList& glyph : glyphs) parts << glyph.at(static_cast<qsizetype>(row));
        const QString pixels = parts.join('.');
        // The added 1 puts an odd spare pixel on the left: five pixels in an area of 16 have 6
        // free before them and 5 after. The joined row already counts the single blank column
        // between digits.
        int x = area.left() + (area.width() - static_cast<int>(pixels.size()) + 1) / 2;
        for (const QChar pixel : pixels) {
            // A dot is left out, # is solid, and another character gives a faint pixel that
            // softens the edge.
            if (pixel != '.') painter.fillRect(x, y, 1, 1, translucent(colour, pixel == '#' ? 1 : 0.4));
            ++x;
        }
        ++y;
    }
}

}  // namespace tessa::art
