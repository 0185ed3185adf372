#include <QImage>
#include <functional>
#include <string>
#include <vector>

#include "forms/windows.h"
#include "tests/driver_fixture.h"

namespace {

// A border drawn around a caption: the container's place in its window and
// how far in from each edge its lines reach. A frame's top line is left out:
// its own title stands in it.
struct Border {
    QWidget* container;
    QRect place;  // in the window's pixels
    int width;
    bool top_line;
    bool on(QPoint p) const {
        const QRect inside = place.adjusted(width, top_line ? width : 0, -width, -width);
        return place.contains(p) && !inside.contains(p);
    }
};

QRect place_in_window(const QWidget& w) { return QRect(w.mapTo(w.window(), QPoint(0, 0)), w.size()); }

QString caption_of(const QWidget& w) {
    if (auto* f = qobject_cast<const forms::Frame*>(&w)) return f->title();
    if (auto* b = qobject_cast<const QAbstractButton*>(&w)) return b->text();
    if (auto* l = qobject_cast<const forms::Label*>(&w)) return l->text();
    return {};
}

// Sets a caption, keeping the control's place and size (a label sized to its
// text would shrink without it).
void set_caption(QWidget& w, const QString& caption) {
    const QRect place = w.geometry();
    if (auto* f = qobject_cast<forms::Frame*>(&w)) f->setTitle(caption);
    else if (auto* b = qobject_cast<QAbstractButton*>(&w)) b->setText(caption);
    else if (auto* l = qobject_cast<forms::Label*>(&w)) l->setText(caption);
    w.setGeometry(place);
}

// The borders a control's caption must stay within: its own (a frame's sides
// and bottom, a button's raised edge, a label's single line), those of the
// frames that hold it, and the outline of a rectangle drawn around it.
std::vector<Border> borders_around(QWidget& control) {
    std::vector<Border> borders;
    const QRect place = place_in_window(control);
    if (qobject_cast<forms::Frame*>(&control)) borders.push_back({&control, place, 2, false});
    if (qobject_cast<forms::Button*>(&control)) borders.push_back({&control, place, 2, true});
    if (auto* l = qobject_cast<forms::Label*>(&control); l && l->has_border())
        borders.push_back({&control, place, 1, true});
    for (QWidget* up = control.parentWidget(); up && !up->isWindow(); up = up->parentWidget())
        if (qobject_cast<forms::Frame*>(up)) borders.push_back({up, place_in_window(*up), 2, true});
    for (forms::Shape* s : control.window()->findChildren<forms::Shape*>())
        if (s->parentWidget() == control.parentWidget() && s->geometry().contains(control.pos()))
            borders.push_back({s, place_in_window(*s), 1, true});
    return borders;
}

struct Crossing {
    std::string where;
    QRect drawn;  // what the caption changes, in the window's pixels
};

// Every caption of the window whose drawing changes a pixel of a border
// around it, comparing the window drawn with the caption and without.
std::vector<Crossing> crossings(forms::Form& form, const std::string& program) {
    std::vector<Crossing> found;
    for (QWidget* control : form.findChildren<QWidget*>()) {
        const QString caption = caption_of(*control);
        if (caption.trimmed().isEmpty()) continue;
        for (const Border& border : borders_around(*control)) {
            const QImage with = form.grab(border.place).toImage();
            set_caption(*control, QString());
            const QImage without = form.grab(border.place).toImage();
            set_caption(*control, caption);
            QRect drawn;
            bool crosses = false;
            for (int y = 0; y < with.height(); ++y)
                for (int x = 0; x < with.width(); ++x)
                    if (with.pixel(x, y) != without.pixel(x, y)) {
                        const QPoint p = border.place.topLeft() + QPoint(x, y);
                        drawn |= QRect(p, p);
                        crosses = crosses || border.on(p);
                    }
            if (crosses)
                found.push_back({program + " " + form.objectName().toStdString() + "." +
                                     control->objectName().toStdString() + " within " +
                                     border.container->objectName().toStdString(),
                                 drawn});
        }
    }
    return found;
}

class CaptionBorders : public DriverTest, public testing::WithParamInterface<const char*> {};

// No caption of the console, its reduced builds or the small programs
// reaches into a border drawn around it.
TEST_P(CaptionBorders, NoCaptionReachesABorderAroundIt) {
    const std::string program = GetParam();
    run("program " + program + "\n");
    for (const std::string& name : forms::window_names(program)) {
        forms::Form* form = forms::open_window(name.c_str());
        for (const Crossing& c : crossings(*form, program))
            ADD_FAILURE() << c.where << ": drawn over x " << c.drawn.left() << " to " << c.drawn.right() << ", y "
                          << c.drawn.top() << " to " << c.drawn.bottom();
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, CaptionBorders,
                         testing::Values("neptira", "neptira_b", "neptira_c", "neptira_d", "vavodera", "arraydir",
                                         "beamdemo", "coherdemo", "corrsim", "rocalc"));

}  // namespace
