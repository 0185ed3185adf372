#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>
#include <malloc.h>

#include "forms/describe.h"
#include "forms/form.h"
#include "forms/text_layout.h"
#include "tests/forms/control_pixels.h"

namespace {

using namespace forms::describe;
using common::Colour;
namespace palette = common::palette;

// A green window with each control whose colour windows mark, a frame with a
// scroll bar inside, and controls whose colour nothing sets.
class Marked : public forms::Form {
public:
    Marked()
        : Form({.name = "FormMarked", .caption = "marked", .back = palette::dark_green},
               {frame("Frame1", 0, 0, 3000, 900, "Puntamento", {.back = palette::button_face}),
                horizontal_scroll_bar("HScroll1", 120, 300, 2535, 375, {.min = 0, .max = 288}, {.container = "Frame1"}),
                button("Command1", 3300, 0, 1215, 615, "", {.back = palette::light_grey}),
                button("Command2", 3300, 900, 1215, 615, ""),
                toggle_button("Check1", 4800, 0, 1215, 615, "", {.back = palette::light_grey}),
                check_box("Check2", 4800, 900, 1215, 615, "", {.back = palette::light_grey}),
                label("Label1", 6300, 0, 1215, 300, "", {.back = palette::white, .border = true}),
                vertical_scroll_bar("VScroll1", 0, 1200, 375, 2415, {.min = 0, .max = 40}),
                drop_down("Combo1", 600, 1200, 1935, 315, "", {"", "185"}),
                frame("Frame2", 3300, 1800, 3000, 900, "Soglia")}) {}
};

class ControlColours : public testing::Test {
protected:
    Marked form;
    void SetUp() override {
        form.resize(700, 400);
        form.show();
        QApplication::processEvents();
    }
    QImage shown(const char* name) { return form.control<QWidget>(name).grab().toImage(); }
};

struct Marking {
    const char* control;
    std::function<void(forms::Form&, Colour)> mark;
};

const Marking kMarkings[] = {
    {"Frame1", [](forms::Form& f, Colour c) { f.control<forms::Frame>("Frame1").set_back_colour(c); }},
    {"Command1", [](forms::Form& f, Colour c) { f.control<forms::Button>("Command1").set_back_colour(c); }},
    {"Check1", [](forms::Form& f, Colour c) { f.control<forms::ToggleButton>("Check1").set_back_colour(c); }},
    {"Check2", [](forms::Form& f, Colour c) { f.control<forms::CheckBox>("Check2").set_back_colour(c); }},
    {"Label1", [](forms::Form& f, Colour c) { f.control<forms::Label>("Label1").set_back_colour(c); }},
};

}  // namespace

// Marking colours back and forth, each followed by a repaint, leaves the heap
// where it was: nothing is kept per change.
TEST_F(ControlColours, MarkingColoursKeepsNoMemory) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps its own accounts";
#endif
    constexpr int kWarmUp = 2000, kChanges = 4000;
    for (const Marking& m : kMarkings) {
        QWidget& control = form.control<QWidget>(m.control);
        const auto change = [&](int i) {
            m.mark(form, i % 2 == 0 ? palette::cyan : palette::light_grey);
            control.repaint();
        };
        for (int i = 0; i < kWarmUp; ++i) change(i);
        const std::size_t before = mallinfo2().uordblks;
        for (int i = 0; i < kChanges; ++i) change(i);
        const double per_change = (static_cast<double>(mallinfo2().uordblks) - static_cast<double>(before)) / kChanges;
        RecordProperty(std::string("bytes_per_change_") + m.control, std::to_string(per_change));
        EXPECT_LE(per_change, 16.0) << m.control;
    }
}

// Marking the colour a control already shows does not even repaint it.
TEST_F(ControlColours, MarkingTheColourShownDoesNothing) {
    struct PaintCount : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override { return paints += e->type() == QEvent::Paint, false; }
    };
    for (const Marking& m : kMarkings) {
        QWidget& control = form.control<QWidget>(m.control);
        m.mark(form, palette::cyan);
        QApplication::processEvents();
        PaintCount counter;
        control.installEventFilter(&counter);
        m.mark(form, palette::cyan);
        QApplication::processEvents();
        EXPECT_EQ(counter.paints, 0) << m.control;
        control.removeEventFilter(&counter);
    }
}

// A coloured button is one flat colour inside its bevel, raised when up and
// sunken while down or ticked; a button in the system's face keeps the
// style's face.
TEST_F(ControlColours, ColouredButtonsHaveFlatFacesAndTheRestTheStylesFace) {
    auto& button = form.control<forms::Button>("Command1");
    button.set_back_colour(palette::green);
    const QImage up = shown("Command1");
    EXPECT_EQ(flat_face(up), QColor(0, 255, 0));
    EXPECT_EQ(up.pixelColor(0, 0), QColor(255, 255, 255));
    button.setDown(true);
    const QImage down = shown("Command1");
    EXPECT_EQ(flat_face(down), QColor(0, 255, 0));
    EXPECT_EQ(down.pixelColor(0, 0), QColor(128, 128, 128));
    button.setDown(false);

    auto& toggle = form.control<forms::ToggleButton>("Check1");
    toggle.set_back_colour(palette::cyan);
    toggle.set_value(1);
    const QImage ticked = shown("Check1");
    EXPECT_EQ(flat_face(ticked), QColor(0, 255, 255));
    EXPECT_EQ(ticked.pixelColor(1, 1), QColor(0, 0, 0));

    QPushButton styled(&form);
    QPalette face = styled.palette();
    face.setColor(QPalette::Button, QColor(0xC0, 0xC0, 0xC0));
    styled.setPalette(face);
    styled.setGeometry(form.control<QWidget>("Command2").geometry());
    EXPECT_EQ(shown("Command2"), styled.grab().toImage());
}

// On a green window the frame, the check box and the label show their own
// colours, a frame of no colour the window's behind its title, and the scroll
// bars and the list, whose colour nothing sets, the system's: no pixel of
// them is green.
TEST_F(ControlColours, ControlsShowTheirOwnColoursOrTheSystemsOnAColouredWindow) {
    form.control<forms::Frame>("Frame1").set_back_colour(palette::cyan);
    EXPECT_EQ(shown("Frame1").pixelColor(100, 1), QColor(0, 255, 255));
    const auto& bare = form.control<forms::Frame>("Frame2");
    const QPoint before_title = bare.mapTo(&form, QPoint(7, static_cast<int>(forms::TextMetrics(bare.font()).line_height() / 2)));
    EXPECT_EQ(form.grab().toImage().pixelColor(before_title), QColor(0, 128, 0));
    EXPECT_EQ(shown("Check2").pixelColor(60, 35), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(shown("Label1").pixelColor(40, 10), QColor(255, 255, 255));
    auto& list = form.control<forms::ComboBox>("Combo1");
    list.showPopup();
    QApplication::processEvents();
    QWidget* popup = list.view()->window();
    for (const QImage& image : {shown("HScroll1"), shown("VScroll1"), shown("Combo1"), popup->grab().toImage()})
        EXPECT_FALSE(has_greenish_pixel(image));
    list.hidePopup();
}
