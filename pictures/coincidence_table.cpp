/*
 * Builds the coincidence table twice over: as data, listing for each of five column pairs eleven
 * consecutive x values beside count(x), and as a fixed-size picture that draws those same rows in
 * centred cells with ruled lines.
 */
#include "pictures/coincidence_table.h"

#include <QPainter>

namespace pictures {
namespace {

constexpr int kWidth = 317, kHeight = 231;
constexpr int kPairStride = 22;  // the first x of pair k is 22k
constexpr int kHeaderHeight = 22, kRowHeight = 19;
// 316 / 5 = 63.2 pixels a pair; the last pixel column takes the closing right-hand rule.
constexpr double kPairWidth = double(kWidth - 1) / kCoincidencePairs;
constexpr double kXShare = 0.45;  // the x column's part of a pair's width

// Writes one cell's text centred in the cell.
void cell(QPainter& p, double left, double width, int top, int height, const QString& text) {
    p.drawText(QRectF(left, top, width, height), Qt::AlignCenter, text);
}

}  // namespace

CoincidenceColumns coincidence_table_rows(const std::function<int(int)>& count) {
    CoincidenceColumns columns{};
    for (int pair = 0; pair < kCoincidencePairs; ++pair)
        for (int row = 0; row < kCoincidenceRowsPerPair; ++row) {
            // Pair 2, row 3 gives x = 47; count is called once for each of the 55 values, pair by
            // pair.
            const int x = kPairStride * pair + row;
            columns[pair][row] = {x, count(x)};
        }
    return columns;
}

QImage coincidence_table_picture(const std::function<int(int)>& count) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(QColor(250, 249, 243));
    QPainter p(&image);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(14);
    p.setFont(font);
    p.setPen(Qt::black);

    const CoincidenceColumns columns = coincidence_table_rows(count);
    // 22 + 11 * 19 = 231, the image's full height.
    const int table_bottom = kHeaderHeight + kCoincidenceRowsPerPair * kRowHeight;
    for (int pair = 0; pair < kCoincidencePairs; ++pair) {
        const double left = pair * kPairWidth;
        // With a share of 0.45 the x cell is about 28.4 pixels wide and the i(x) cell about 34.8.
        const double split = left + kXShare * kPairWidth;
        cell(p, left, split - left, 0, kHeaderHeight, QStringLiteral("x"));
        cell(p, split, left + kPairWidth - split, 0, kHeaderHeight, QStringLiteral("i(x)"));
        for (int row = 0; row < kCoincidenceRowsPerPair; ++row) {
            const int top = kHeaderHeight + row * kRowHeight;
            cell(p, left, split - left, top, kRowHeight, QString::number(columns[pair][row].x));
            cell(p, split, left + kPairWidth - split, top, kRowHeight, QString::number(columns[pair][row].count));
        }
        // Rules: a heavy one between pairs, a light one between x and i(x).
        p.setPen(QPen(Qt::black, 2));
        // Drawn one pixel right of the pair's edge so that pair 0's 2-pixel rule stays inside the
        // image.
        p.drawLine(QPointF(left + 1, 0), QPointF(left + 1, table_bottom));
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(QPointF(split, 0), QPointF(split, table_bottom));
    }
    p.setPen(QPen(Qt::black, 2));
    // Closing rules: the right border, the top at y = 1 for the same reason, the header's
    // underside and the table's foot.
    p.drawLine(QPointF(kWidth - 1, 0), QPointF(kWidth - 1, table_bottom));
    p.drawLine(QPointF(0, 1), QPointF(kWidth, 1));
    p.drawLine(QPointF(0, kHeaderHeight), QPointF(kWidth, kHeaderHeight));
    p.drawLine(QPointF(0, table_bottom), QPointF(kWidth, table_bottom));
    return image;
}

}  // namespace pictures
