#pragma once
#include <QString>

namespace forms {

// A caption as shown: "&&" stands for "&", and the first lone "&" marks the
// character after it as the control's access key, shown underlined; a lone
// "&" at the end shows nothing.
struct MarkedCaption {
    QString shown;
    qsizetype key_at = -1;  // the access key's index in `shown`, or -1
};

MarkedCaption read_access_marks(const QString& caption);

inline QString strip_access_marks(const QString& caption) { return read_access_marks(caption).shown; }

}  // namespace forms
