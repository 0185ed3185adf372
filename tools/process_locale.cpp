/*
 * Sets the C library's locale and Qt's default from one name, with C and POSIX giving the plain C
 * locale.
 */
#include "tools/process_locale.h"

#include <QLocale>
#include <clocale>

namespace tools {

void set_process_locale(const std::string& name) {
    if (name == "C" || name == "POSIX") {
        std::setlocale(LC_ALL, "C");
        QLocale::setDefault(QLocale::c());
        return;
    }
    // The first name the C library accepts wins; if none is accepted, its locale stays as it was.
    for (const std::string& candidate : {name + ".UTF-8", name + ".utf8", name})
        if (std::setlocale(LC_ALL, candidate.c_str())) break;
    QLocale::setDefault(QLocale(QString::fromStdString(name)));
}

}  // namespace tools
