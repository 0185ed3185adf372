/*
 * Draws a three-column table into an image of the given size: a bold heading row and six data rows
 * from kRows, each cell's text centred in its cell, then the grid rules over the text. Sizes
 * divide width - 1 and height - 1, so the closing rules fall on the last pixel row and column.
 */
#include "pictures/detection_index_table.h"

#include <QPainter>
#include <algorithm>
#include <array>

namespace pictures {
namespace {

struct Row {
    const char* false_alarm;
    const char* detection;
    const char* index;
};

constexpr std::array<Row, 7> kRows{{
    {"Pfa. in %", "Priv. in %", "Variabile \"d \""},
    {"1", "90", "13"},
    {"2", "80", "8.4"},
    {"5", "70", "4.7"},
    {"10", "60", "2.3"},
    {"20", "50", "0.7"},
    {"30", "40", "0.07"},
}};

}  // namespace

QImage detection_index_table(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(Qt::black);
    // Seven rows: a height of 141 gives rows 20 pixels high and puts the eighth rule at y = 140,
    // inside the image.
    const double column = (width - 1) / 3.0, row = (height - 1) / static_cast<double>(kRows.size());
    QFont font(QStringLiteral("Arial"));
    // The type is 70% of the row height but never under 8 pixels; 20-pixel rows give 14-pixel
    // type.
    font.setPixelSize(std::max(8, static_cast<int>(row * 0.7)));
    for (std::size_t r = 0; r < kRows.size(); ++r) {
        // Only row 0, the headings, is bold.
        font.setBold(r == 0);
        p.setFont(font);
        const std::array<const char*, 3> cells{kRows[r].false_alarm, kRows[r].detection, kRows[r].index};
        for (int c = 0; c < 3; ++c)
            p.drawText(QRectF(c * column, r * row, column, row), Qt::AlignCenter, QString::fromUtf8(cells[c]));
    }
    for (std::size_t r = 0; r <= kRows.size(); ++r) p.drawLine(QPointF(0, r * row), QPointF(width - 1, r * row));
    for (int c = 0; c <= 3; ++c) p.drawLine(QPointF(c * column, 0), QPointF(c * column, height - 1));
    return image;
}

}  // namespace pictures
