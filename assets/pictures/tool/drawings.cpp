#include "assets/pictures/tool/drawings.h"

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
    if (!file.open(QFile::ReadOnly | QFile::Text))
        throw std::runtime_error("cannot read " + name.toStdString());
    return file.readAll();
}

QSvgRenderer& svgFile(const QString& name) {
    static std::map<QString, QSvgRenderer> files;
    QSvgRenderer& svg = files[name];
    if (!svg.isValid()) svg.load(readDrawing(name));
    return svg;
}

// A face is its rows of pixels; a row holds the ten digits with blanks between them.
using DigitFace = std::vector<QStringList>;

std::map<QString, DigitFace> readDigitFaces() {
    std::map<QString, DigitFace> faces;
    for (const QString& block : QString(readDrawing("digits.txt")).split("\n\n")) {
        QStringList lines = block.split('\n', Qt::SkipEmptyParts);
        DigitFace& face = faces[lines.takeFirst()];
        for (const QString& line : lines) face.push_back(line.split(' '));
    }
    return faces;
}

}  // namespace

void setDrawingsFolder(const QString& folder) {
    QDir::addSearchPath("drawings", folder);
}

void DrawingSheet::draw(QPainter& painter, const QString& id, const QRectF& area) const {
    QSvgRenderer& svg = svgFile(file);
    if (!svg.elementExists(id)) throw std::runtime_error(file + (" has no drawing " + id.toStdString()));

    const QRectF bounds = svg.boundsOnElement(id);
    const double left = std::floor(bounds.center().x() / cell.width()) * cell.width();
    const double top = std::floor(bounds.center().y() / cell.height()) * cell.height();
    painter.save();
    painter.translate(area.topLeft());
    painter.scale(area.width() / cell.width(), area.height() / cell.height());
    painter.translate(-left, -top);
    svg.render(&painter, id, bounds);
    painter.restore();
}

QImage DrawingSheet::picture(const QString& id, int size) const {
    return paint({size, size}, kClear, [&](QPainter& painter) { draw(painter, id, painter.viewport()); });
}

void drawPixelNumber(QPainter& painter, const QRect& area, int number, const QString& face, QColor colour) {
    static const std::map<QString, DigitFace> faces = readDigitFaces();
    const DigitFace& rows = faces.at(face);
    int y = area.top() + (area.height() - static_cast<int>(rows.size())) / 2;
    for (const QStringList& digits : rows) {
        QStringList parts;
        for (const QChar digit : QString::number(number)) parts << digits.at(digit.digitValue());
        const QString pixels = parts.join('.');
        int x = area.left() + (area.width() - static_cast<int>(pixels.size()) + 1) / 2;
        for (const QChar pixel : pixels) {
            if (pixel != '.') painter.fillRect(x, y, 1, 1, translucent(colour, pixel == '#' ? 1 : 0.4));
            ++x;
        }
        ++y;
    }
}

}  // namespace tessa::art
