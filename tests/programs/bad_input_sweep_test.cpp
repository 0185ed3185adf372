#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <chrono>
#include <cmath>
#include <iterator>

#include "forms/windows.h"
#include "tests/driver_fixture.h"

namespace {

// Texts a user may type or paste into any field: empty, zero, signs alone,
// numbers past the range of a double, tiny and negative values, letters,
// and ordinary values to stand beside them.
const char* const kNastyTexts[] = {"", "0", "-", "-1e-20", "1e999", "-1e400", "1e-320",
                                   "-5", "abc", "1e308", "1", "10", "0.5", "2"};
constexpr int kTexts = static_cast<int>(std::size(kNastyTexts));
// Each timer of a window ticks this many times after the presses.
constexpr int kTicks = 3;

bool shows_non_number(const QString& text) {
    const QString lower = text.toLower();
    return lower.contains("nan") || lower.contains("inf");
}

// Every window of every program, its fields given the texts in turn (field i
// of round k gets text k + i, so each field meets each text beside others),
// every list choice and every button pressed through the window, every timer
// ticked: no window may crash, hang, print
// "nan" or "inf", or hand a non-finite coordinate to its surface.
class BadInputSweepLive : public DriverTest, public testing::WithParamInterface<std::string> {};

TEST_P(BadInputSweepLive, NoWindowShowsNanOrDrawsOffTheNumbers) {
    const std::string program = GetParam();
    ASSERT_TRUE(forms::has_program(program));
    for (const std::string& window : forms::window_names(program)) {
        for (int round = 0; round < kTexts; ++round) {
            const char* text = kNastyTexts[round];
            tools::close_all_windows();
            run("program " + program);
            forms::Form* form = forms::open_window(window.c_str());
            ASSERT_NE(form, nullptr) << window;
            QApplication::processEvents();
            const auto started = std::chrono::steady_clock::now();
            int field = 0;
            for (QLineEdit* box : form->findChildren<QLineEdit*>())
                if (!qobject_cast<QComboBox*>(box->parentWidget())) box->setText(kNastyTexts[(round + field++) % kTexts]);
            // Lists and buttons a user cannot reach (disabled, hidden) refuse
            // the choice or the press, and are passed by.
            const auto press_every_button = [&] {
                for (QAbstractButton* button : form->findChildren<QAbstractButton*>()) input.click(*button);
            };
            for (QComboBox* list : form->findChildren<QComboBox*>()) {
                if (list->isEditable()) list->setEditText(text);
                for (int i = 0; i <= list->count(); ++i) {
                    if (i < list->count()) input.choose(*list, i);
                    press_every_button();
                    QApplication::processEvents();
                }
            }
            press_every_button();
            for (forms::Timer* timer : form->findChildren<forms::Timer*>())
                for (int tick = 0; tick < kTicks; ++tick) timer->tick();
            QApplication::processEvents();
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            EXPECT_LT(seconds, 20.0) << program << " " << window << " «" << text << "»";

            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* open = qobject_cast<forms::Form*>(top);
                if (!open) continue;
                for (QObject* child : open->findChildren<QObject*>())
                    EXPECT_FALSE(shows_non_number(forms::control_text(child)))
                        << program << " " << open->objectName().toStdString() << "." << child->objectName().toStdString()
                        << " shows «" << forms::control_text(child).toStdString() << "» after «" << text << "»";
                for (const forms::Primitive& p : open->canvas().recorded())
                    ASSERT_TRUE(std::isfinite(p.a) && std::isfinite(p.b) && std::isfinite(p.c) && std::isfinite(p.d))
                        << program << " " << open->objectName().toStdString() << " drew at a non-finite place after «"
                        << text << "»";
            }
        }
    }
}

// The correlation simulator takes no typed input, only two lists read by exact
// text, and each of its presses runs up to 723 million draws: its own tests
// cover its lists.
INSTANTIATE_TEST_SUITE_P(Programs, BadInputSweepLive,
                         testing::Values("ondavera", "corralgo", "zudavivad", "neptira", "neptira_b", "neptira_c",
                                         "neptira_d", "vavodera", "arraydir", "beamdemo", "coherdemo", "rocalc"));

}  // namespace
