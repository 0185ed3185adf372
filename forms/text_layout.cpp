#include "forms/text_layout.h"

namespace forms {
namespace {

constexpr int kBlankRunThatEndsLine = 4;

struct Token {
    QString text;
    bool blank;
};

QList<Token> tokenize(const QString& text) {
    QList<Token> tokens;
    for (QChar c : text) {
        const bool blank = c == QLatin1Char(' ');
        if (tokens.isEmpty() || tokens.back().blank != blank) tokens.append({QString(), blank});
        tokens.back().text += c;
    }
    return tokens;
}

}  // namespace

QStringList wrap_caption(const QString& text, const QFontMetrics& metrics, int width, bool blank_runs_end_lines) {
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QString line;
        bool paragraph_start = true;
        for (const Token& token : tokenize(paragraph)) {
            if (token.blank) {
                if (paragraph_start) {
                    line = token.text;
                } else if (blank_runs_end_lines && token.text.size() >= kBlankRunThatEndsLine) {
                    lines.append(line);
                    line.clear();
                } else if (!line.isEmpty()) {
                    line += token.text;
                }
                paragraph_start = false;
                continue;
            }
            paragraph_start = false;
            const QString candidate = line + token.text;
            if (!line.trimmed().isEmpty() && metrics.horizontalAdvance(candidate) > width) {
                lines.append(line);
                line = token.text;
            } else {
                line = candidate;
            }
        }
        lines.append(line);
    }
    for (QString& l : lines)
        while (l.endsWith(QLatin1Char(' '))) l.chop(1);
    return lines;
}

void draw_wrapped_caption(QPainter& painter, const QString& caption, const QRect& area, Qt::Alignment horizontal) {
    const QFontMetrics metrics = painter.fontMetrics();
    const QStringList lines = wrap_caption(caption, metrics, area.width(), false);
    const int line_height = metrics.height();
    int y = area.top() + (area.height() - line_height * static_cast<int>(lines.size())) / 2;
    for (const QString& line : lines) {
        painter.drawText(QRect(area.left(), y, area.width(), line_height), horizontal | Qt::AlignVCenter, line);
        y += line_height;
    }
}

QString strip_access_marks(const QString& caption) {
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
        else if (caption[i] == QLatin1Char('&')) continue;
        out += caption[i];
    }
    return out;
}

}  // namespace forms
