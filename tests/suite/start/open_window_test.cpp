#include <QApplication>
#include <QPointer>
#include <cstdlib>

#include "forms/windows.h"
#include "tests/driver_fixture.h"

namespace {

int open_forms_named(const QString& name) {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) ++n;
    return n;
}

using OpenWindow = DriverTest;

TEST_F(OpenWindow, TheSuiteStartsOnItsTitleWindow) {
    EXPECT_EQ(run("program ondavera\nprint Form1\nprint Form1.Label1\nprint Form1.Label2\n"),
              "Form1=«CALCOLATORE DELLE VARIABILI IN  ACUSTICA SUBACQUEA  »\n"
              "Form1.Label1=«ONDAVERA.»\n"
              "Form1.Label2=«>>»\n");
    EXPECT_TRUE(forms::find_window("Form1")->isMaximized());
    EXPECT_FALSE(forms::find_window("Form1")->windowIcon().isNull());
}

TEST_F(OpenWindow, TheEmblemOpensTheSelectorOnce) {
    run("program ondavera\nclick Form1.Picture2\nclick Form1.Picture2\n");
    EXPECT_EQ(open_forms_named("Form13"), 1);
    EXPECT_EQ(run("print Form13\nprint Form13.Label1\nprint Form13.Command12\n"),
              "Form13=«Selettore delle funzioni di calcolo»\n"
              "Form13.Label1=« SELEZIONARE IL TIPO DI CALCOLO CLICCANDO SUL PULSANTE»\n"
              "Form13.Command12=«Glossario dei termini impiegati          in ONDAVERA»\n");
}

TEST_F(OpenWindow, TheEmblemOfTheSelectorDoesNothing) {
    run("program ondavera\nclick Form1.Picture2\nclick Form13.Picture2\n");
    int forms_open = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<forms::Form*>(w) && w->isVisible()) ++forms_open;
    EXPECT_EQ(forms_open, 2);
}

TEST_F(OpenWindow, ClosedWindowsComeBackAfreshAndOthersStayOpen) {
    run("program ondavera\nclick Form1.Picture2\nclose Form1\n");
    EXPECT_EQ(forms::find_window("Form1"), nullptr);
    EXPECT_NE(forms::find_window("Form13"), nullptr);
    run("close Form13\nopen Form1\nclick Form1.Picture2\n");
    EXPECT_EQ(open_forms_named("Form13"), 1);
}

// Asked for again before the event loop has let a closed window go (as
// happens while another window's paced pass runs), a window opens afresh
// instead of bringing forward the closed one.
TEST_F(OpenWindow, AClosedWindowNotYetGoneOpensAfresh) {
    run("program ondavera\nclick Form1.Picture2\n");
    QPointer<forms::Form> closed = forms::find_window("Form13");
    closed->close();
    ASSERT_FALSE(closed.isNull());  // its deletion waits for the event loop
    EXPECT_EQ(forms::find_window("Form13"), nullptr);
    forms::Form* reopened = forms::open_window("Form13");
    EXPECT_NE(reopened, closed.data());
    EXPECT_TRUE(reopened->isVisible());
    run("paint Form13\n");
    EXPECT_TRUE(closed.isNull());
    EXPECT_EQ(forms::find_window("Form13"), reopened);
}

// Restored from maximised, the title window still shows its emblem, the
// only way into the suite.
TEST_F(OpenWindow, TheNormalSizeHoldsEveryControl) {
    run("program ondavera\n");
    forms::Form* title = forms::find_window("Form1");
    const QRect emblem = title->control<forms::Picture>("Picture2").geometry();
    EXPECT_TRUE(QRect(QPoint(0, 0), title->normalGeometry().size()).contains(emblem));
}

// The start-up repaint has run before the script's first line: the first
// "Calcolo" clears and draws the grid once, and nothing repaints it after.
TEST_F(OpenWindow, StartUpIsSettledBeforeTheFirstLine) {
    EXPECT_EQ(run("program zudavivad\nclick Form15.Command1\ncanvas Form15\n"),
              "Form15.canvas point &H00000000 6615\nForm15.canvas line &H00000000 2\n"
              "Form15.canvas circle &H000000FF 1\n");
}

TEST_F(OpenWindow, EnterPressesAFocusedCalcolo) {
    EXPECT_EQ(run("program zudavivad\nmark Form15\nfocus Form15.Command1\nkey Form15.Command1 down 13\n"
                  "canvas Form15\nkey Form15.Command1 up 13\ncanvas Form15\n"),
              "Form15.canvas point &H00000000 6615\nForm15.canvas line &H00000000 2\n"
              "Form15.canvas circle &H000000FF 1\n");
}

TEST_F(OpenWindow, AMarkCountsWhatIsDrawnFromThere) {
    EXPECT_EQ(run("program zudavivad\nmark Form15\ncanvas Form15\n"), "");
    EXPECT_EQ(run("paint Form15\ncanvas Form15\n"),
              "Form15.canvas point &H00000000 6615\nForm15.canvas line &H00000000 2\n");
}

// A window or a program missing from a build is named on standard error, and
// the program ends then and there.
using MissingWindowDeathTest = DriverTest;

TEST_F(MissingWindowDeathTest, AWindowNotLinkedInEndsTheProgramNamingIt) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            forms::set_current_program("ondavera");
            forms::open_window("Form99");
        },
        "program ondavera: window Form99 is not linked in");
    EXPECT_DEATH(
        {
            forms::register_program("senza_finestre", "Form1");
            forms::set_current_program("senza_finestre");
            forms::open_start_window();
        },
        "program senza_finestre: window Form1 is not linked in");
}

TEST_F(MissingWindowDeathTest, AProgramNotLinkedInReturnsOneNamingIt) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(forms::run_program("nessuno", 0, nullptr)), testing::ExitedWithCode(1),
                "program nessuno is not linked in");
}

}  // namespace
