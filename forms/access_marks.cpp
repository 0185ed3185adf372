/*
 * Walks the caption once, treating '&' as an escape for the next character; for example "a&&b&c"
 * shows "a&bc" with key_at 3.
 */
#include "forms/access_marks.h"

namespace forms {

MarkedCaption read_access_marks(const QString& caption) {
    constexpr QChar kMark = QLatin1Char('&');
    MarkedCaption marked;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] != kMark) {
            marked.shown += caption[i];
            continue;
        }
        if (++i == caption.size()) break;
        if (caption[i] != kMark && marked.key_at < 0) marked.key_at = marked.shown.size();
        marked.shown += caption[i];
    }
    return marked;
}

}  // namespace forms
