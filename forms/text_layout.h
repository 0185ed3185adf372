#pragma once
#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

namespace forms {

// Breaks a caption into lines no wider than `width` pixels, keeping every
// blank: a line breaks before a word that would overflow it and the blanks at
// a break hang past the edge. In a word-wrapped caption a run of four or more
// blanks, which such captions use to put items on lines of their own, ends
// its line.
QStringList wrap_caption(const QString& text, const QFontMetrics& metrics, int width, bool blank_runs_end_lines);

// Draws a caption wrapped to the width of `area` (blank runs do not end
// lines), its lines centred in the area's height and aligned by `horizontal`,
// in the painter's pen and font.
void draw_wrapped_caption(QPainter& painter, const QString& caption, const QRect& area, Qt::Alignment horizontal);

// The caption as shown: "&&" stands for "&", a lone "&" marks the access key.
QString strip_access_marks(const QString& caption);

}  // namespace forms
