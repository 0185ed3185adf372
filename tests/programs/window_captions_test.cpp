/*
 * Checks where captions fall in the windows of the programs that the driver fixture runs. Each
 * test runs a script to open windows, finds controls by window and name, and wraps and measures
 * their captions with forms::wrap_caption and TextMetrics built from each control's own font. The
 * result is compared with pixel positions of lines and neighbouring controls. The checks cover
 * decade numbers under their scale lines, worked examples broken at their runs of blanks, captions
 * that must end before the control beside them, and every label and button of every program
 * showing its whole caption.
 */
#include <cmath>
#include <set>

#include "common/frames.h"
#include "tests/driver_fixture.h"
#include "forms/text_layout.h"
#include "forms/units.h"
#include "forms/windows.h"
#include "tests/forms/laid_out_text.h"

namespace {

using forms::TextMetrics;

// The window is used without a null check, so an earlier run script must already have opened it.
QWidget& control(const std::string& form, const char* name) {
    return forms::find_window(form)->control<QWidget>(name);
}

// Window coordinates let controls with different parents be compared by x alone.
int window_x(const QWidget& w) { return w.mapTo(w.window(), QPoint(0, 0)).x(); }

// The lines of a label's caption as laid out, without the blanks that end them.
QStringList laid_out_lines(const forms::Label& label) {
    QStringList lines = forms::wrap_caption(label.text(), TextMetrics(label.font()), label.width());
    for (QString& line : lines)
        while (line.endsWith(QLatin1Char(' '))) line.chop(1);
    return lines;
}

class WindowCaptions : public DriverTest {};

// Each decade number of the reference curves' frequency scale is centred
// under its decade line, read from where the layout puts the caption's
// characters.
TEST_F(WindowCaptions, DecadeNumbersStandUnderTheirLines) {
    // Form10 and Form11 carry the same frequency scale, so both are checked against the same
    // marks.
    run("program ondavera\nopen Form10\nopen Form11\n");
    struct Mark {
        const char* number;
        double khz;
        double centre;  // pixels from the window's left edge
    } marks[] = {{"1", 1, 233}, {"10", 10, 433}, {"100", 100, 638}};
    for (const char* form : {"Form10", "Form11"}) {
        const auto& scale = static_cast<const forms::Label&>(control(form, "Label1"));
        const TextMetrics m(scale.font());
        for (const Mark& mark : marks) {
            const double centre = window_x(scale) + word_centre(m, scale.text(), QString::fromLatin1(mark.number));
            // log_frequency_x gives the place in twips; converting to pixels puts it in the same
            // unit as the caption's centre.
            const double line = common::log_frequency_x(mark.khz) * forms::pixels_per_twip();
            // The centre is pinned to its exact pixel, and must also stand within 4 pixels of
            // where the decade line falls.
            EXPECT_EQ(centre, mark.centre) << form << " " << mark.number;
            EXPECT_NEAR(centre, line, 4) << form << " " << mark.number;
        }
    }
}

// The worked examples' runs of blanks put their items on lines of their own,
// as the old layout wrapped them in their narrow labels.
TEST_F(WindowCaptions, WorkedExamplesWrapItemByItem) {
    struct Case {
        const char* form;
        const char* label;
        QStringList lines;
    } cases[] = {
        {"Form2", "Label7",
         {"Esempio di calcolo:", "Per F= 10 KHz e SS = 2", "Si ha NL = 45.2", "dB/microPa/radice di Hz"}},
        {"Form3", "Label7",
         {"Esempio di calcolo:", "Per F= 10 KHz", "V = 15nodi", "Si ha  SL = 115.8", "dB/microPa/radice di Hz",
          "ad 1 metro"}},
        {"Form4", "Label10",
         {"Esempio di calcolo:", "Per F = 10 KHz ; R = 20 Km ;", "Prop. =   Sferica", "Si ha:", "ATT. per div. = 86 dB",
          "ATT.per ass. = 21.6 dB"}},
        {"Form5", "Label15",
         {"Esempio di calcolo:", "Per F= 10 KHz e Diam. = .5", "Si ha: lobo a -3 dB = 19 °", "DI = 20.2 dB"}},
        {"Form6", "Label15",
         {"Esempio di calcolo:", "Per F= 10 KHz e L = 1m", "Si ha:", "lobo a -3 dB = 8 °", "DI = 11.2 dB"}},
        {"Form7", "Label9", {"Esempio di calcolo:", "Per F= 10 KHz", "V = 15nodi", "Si ha   F.doppler = 104 Hz"}},
        {"Form8", "Label15", {"Esempio di calcolo:", "Per h = 1000 m e  b = 7°", "Si ha: d =    16288 m"}},
        {"Form9", "Label15", {"Esempio di calcolo:", "Per F= 10 KHz", "a = 50 cm;  b = 90 cm", "Si ha:  DI  =  23.8 dB"}},
        {"Form15", "Label17",
         {"Esempio di calcolo:", "F1 = 8000", "F2 = 15000", "SL = 112", "NL = 48", "DI = 24.5", "RC = 1",
          "d = 2 ( Priv 50%  PFa10% )", "Per  Propag. =  Sferica", "Si clacola:  R = 17 Km", "Per Propag. = Sfer./Cil",
          "Si calcola: R = 26 Km"}},
        {"Form16", "Label17",
         {"Esempio di calcolo:", "Ftx = 9000", "Bwrx = 600", "SL = 231", "NL = 45", "DI = 24.5", "tTx = 0.06",
          "d = 10 ( Priv =  50%", "PFa = 0.1% )", "TS = 15", "Per  Propag. =  Sferica", "Si clacola:  R = 17.5 Km",
          "Per Propag. = Sfer./Cil", "Si calcola: R = 28.9 Km"}},
        {"Form12", "Label2",
         {"Esempio di calcolo:", "Per un segnale in banda", "F1 = 1000 Hz; F2 = 3000 Hz  ed un",
          "ritardo tc = 500 microSec.", "si seleziona la funzione", "ANAL.C = f(F1,F2,tc) ;  si imposta",
          "un fondo scala ad un tempo pari a:", "Fs = 1/F1 = 1/1000 =  1000", "microSec."}},
    };
    // The program is started once; each case then opens its window in the same running program.
    run("program ondavera\n");
    for (const Case& c : cases) {
        run(std::string("open ") + c.form + "\n");
        const auto& example = static_cast<const forms::Label&>(control(c.form, c.label));
        const QStringList lines = laid_out_lines(example);
        EXPECT_EQ(lines, c.lines) << c.form;
        // The wrapped lines must also fit the label, one line height each: Form16's 14 lines need
        // 14 line heights.
        EXPECT_LE(lines.size() * TextMetrics(example.font()).line_height(), example.height()) << c.form;
    }
}

// A caption beside another control ends before it.
TEST_F(WindowCaptions, CaptionsEndBeforeTheControlBesideThem) {
    struct Case {
        const char* script;
        const char* form;
        const char* caption;
        const char* beside;
    } cases[] = {
        {"program corralgo\nchoose Form1.Combo1 DIG. C = f(F1,F2,tc,s/n,rc)\n", "Form1", "Label8", "txtdigits5"},
        {"program corralgo\nchoose Form1.Combo1 DIG. C = f(F1,F2,tc,s/n,rc)\n", "Form1", "Label9", "txtdigits6"},
        {"program ondavera\nopen Form15\n", "Form15", "Label13", "Label12"},
        {"program ondavera\nopen Form16\n", "Form16", "Label13", "Label12"},
        {"program ondavera\nopen Form7\n", "Form7", "Label4", "Label3"},
        {"program ondavera\nopen Form2\n", "Form2", "Label4", "Label3"},
        {"program zudavivad\n", "Form15", "Label13", "Label12"},
    };
    for (const Case& c : cases) {
        run(c.script);
        const auto& caption = static_cast<const forms::Label&>(control(c.form, c.caption));
        const QStringList lines = laid_out_lines(caption);
        // Requiring a single line makes the width of that line the caption's whole extent.
        ASSERT_EQ(lines.size(), 1) << c.form << "." << c.caption;
        // The caption's right end, its window x plus its text width, may not pass the left edge of
        // the control beside it.
        EXPECT_LE(window_x(caption) + TextMetrics(caption.font()).width(lines[0]), window_x(control(c.form, c.beside)))
            << c.form << "." << c.caption;
        // Each case's script starts its program again, so the windows of the last case are closed
        // first.
        tools::close_all_windows();
    }
}

// No label or button of any window hides a line of its caption below its
// bottom edge or cuts a word. The one exception is the old window's own:
// the ship-noise calculator's "(SL) in dB/micro Pa/Hz* =" is wider than the
// label the window gives it, so its "=" wraps out of sight, as it did.
TEST_F(WindowCaptions, EveryCaptionShowsWhole) {
    // Keys are built as "program form.control", the same form as where below.
    const std::set<std::string> hidden_in_the_old_windows = {"ondavera Form3.Label4"};
    const auto check = [](const std::string& where, const QString& caption, const QFont& font, const QRect& area) {
        const TextMetrics m(font);
        // Captions are measured as shown, after strip_access_marks, and the word list is taken
        // from that same text so the two compare.
        const QString shown = forms::strip_access_marks(caption);
        const QStringList words = shown.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QStringList lines = forms::wrap_caption(shown, m, area.width());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // A blank line holds no word to lose or cut, so it is passed by.
            if (lines[i].trimmed().isEmpty()) continue;
            EXPECT_LE(static_cast<double>(i) * m.line_height() + m.ascent(), area.height()) << where << " line " << i;
            // A word on a laid-out line that is not one of the caption's whole words is a fragment
            // left by a wrap inside a word.
            for (const QString& word : lines[i].split(QLatin1Char(' '), Qt::SkipEmptyParts))
                EXPECT_TRUE(words.contains(word)) << where << " cuts " << word.toStdString();
        }
    };
    for (const std::string& program : forms::program_names()) {
        run("program " + program + "\n");
        for (const std::string& name : forms::window_names(program)) {
            const forms::Form* form = forms::open_window(name.c_str());
            for (const forms::Label* label : form->findChildren<forms::Label*>()) {
                const std::string where = program + " " + name + "." + label->objectName().toStdString();
                if (!hidden_in_the_old_windows.contains(where)) check(where, label->text(), label->font(), label->rect());
            }
            // Buttons are checked against caption_area, labels against their whole rect.
            for (const forms::Button* button : form->findChildren<forms::Button*>())
                check(program + " " + name + "." + button->objectName().toStdString(), button->text(), button->font(),
                      button->caption_area());
        }
        // Each program's windows are closed before the next program starts.
        tools::close_all_windows();
    }
}

}  // namespace
