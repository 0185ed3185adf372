#pragma once
#include <QString>
#include <limits>

#include "forms/text_layout.h"

// Where the layout puts the whole word `word` of `caption`: the middle of its
// characters' cells, in pixels from the caption's left end; NaN if the
// caption has no such word.
inline double word_centre(const forms::TextMetrics& metrics, const QString& caption, const QString& word) {
    double x = 0;
    qsizetype i = 0;
    while (i < caption.size()) {
        if (caption[i] == QLatin1Char(' ')) {
            x += metrics.advance(caption[i++]);
            continue;
        }
        qsizetype end = caption.indexOf(QLatin1Char(' '), i);
        if (end < 0) end = caption.size();
        double width = 0;
        for (qsizetype k = i; k < end; ++k) width += metrics.advance(caption[k]);
        if (QStringView(caption).mid(i, end - i) == word) return x + width / 2;
        x += width;
        i = end;
    }
    return std::numeric_limits<double>::quiet_NaN();
}
