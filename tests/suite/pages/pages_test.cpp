/*
 * Checks the glossary window Form17, the formula-page selector Form18 and every formula page
 * listed in suite::kFormulaPages. The glossary's dump is parsed into positioned text records,
 * which must match kGlossary line by line down the left edge. Its two pictures must sit after the
 * text they follow, and its output must survive being covered and repainted unchanged. For each
 * page, the tests check the selector button and caption, the page picture drawn at the canvas's
 * top-left corner, the words written in order, and a fit inside the picture at a scale of at least
 * 0.85.
 */
#include <QApplication>
#include <QRegularExpression>

#include "forms/windows.h"
#include "suite/pages/formula_page_windows.h"
#include "tests/driver_fixture.h"

namespace {

using Pages = DriverTest;

// Counts visible top-level widgets with that object name, so a second click that opened a
// duplicate window would give 2.
int open_forms_named(const QString& name) {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) ++n;
    return n;
}

// One text record from a dump. The position is in the canvas's units, the same ones text_height
// uses.
struct Printed {
    double x, y;
    std::string text;
};

// The `text X Y «...»` records of a dump.
std::vector<Printed> printed_lines(const std::string& dump) {
    // Built once and reused. A line that fails to match still adds a record, with zero coordinates
    // and empty text, so the size check counts it.
    static const QRegularExpression record(QStringLiteral("^text (\\S+) (\\S+) «(.*)»$"));
    std::vector<Printed> lines;
    // Blank glossary lines still give a record, because their `text` line is not itself empty.
    for (const QString& line : QString::fromStdString(dump).split(u'\n', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = record.match(line);
        EXPECT_TRUE(m.hasMatch()) << line.toStdString();
        lines.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toStdString()});
    }
    return lines;
}

// The exact text of each glossary line, trailing spaces included. Lines one and three leave room
// for the pictures placed after "microPa/".
const std::vector<std::string> kGlossary{
    " NL = livello spettrale di rumore generato dal mare: espresso in dB/microPa/         ",
    " SS = stato del mare: espresso con numeri quali ( 0; 1/2; 1; 2; 4; 6 )",
    " SL = livello spettrale di rumore emesso da una sorgente acustica: in dB/microPa/          ad 1 m.",
    " TL = attenuazione dei raggi acustici per divergenza: espressa in dB",
    " alfa = attenuazione dei raggi acustici per assorbimento: espressa in dB/Km",
    " DI = indice di direttività (guadagno di direttività): espresso in dB",
    " F1; F2 = esterimi inferiore e superiore della banda di ricezione di un sonar passivo; in Hz",
    " Ftx = frequenza di emissione di un sonar attivo: espressa in Hz o KHz",
    " tTx = durata dell'impulso di emissione di un sonar attivo: espressa in Sec.",
    " Bwrx = banda di ricezione del ricevitore sonar attivo per i segnali acustici impulsivi: espressa in Hz",
    " TS = forza del bersaglio: espressa in dB",
    " RC = valore della costante di tempo del rivelatore dei segnali acustici: esperessa in Sec. ",
    " d = indice della probabilità di scoperta e di falso allarme: espresso in numeri puri (vedi curve ROC)",
    "",
    " ANAL.C=f(F,tc)= indice di selezione per funzione di correlazione analogica distinta da:",
    " [F = estremo superiore della banda 0-f in Hz;  tc = ritardo del suono in acqua in microSec.]",
    " ANAL.C=f(F1,F2,tc)= indice di selezione per funzione di correlazione analogica distinta da:",
    " [F1;F2 = estremi della banda F1-F2 in Hz;  tc = ritardo del suono in acqua microSec.]",
    " ANAL.C=f(F,a°,d)= indice di selezione per funzione di correlazione analogica distinta da:",
    " [F = estremo superiore della banda 0-f in Hz;  a° = angolo di provenienza suono rispetto asse base",
    " [ d = lunghezza della base in metri]",
    "",
    " DIG.C=f(F,tc)= indice di selezione per funzione di correlazione digitale distinta da:",
    " [F = estremo superiore della banda 0-f in Hz;  tc = ritardo percorso suono in acqua in microSec.]",
    " DIG.C=f(F1,F2,tc)= indice di selezione per funzione di correlazione digitale distinta da:",
    " [F1;F2 = estremi della banda F1-F2 in Hz;  tc = ritardo percorso suono in acqua in microSec.]",
};

TEST_F(Pages, TheFunctionSelectorOpensTheGlossaryAndThePageSelector) {
    // The selector's Command12 and Command13 open the glossary and the page selector.
    run("program ondavera\nclick Form1.Picture2\nclick Form13.Command12\nclick Form13.Command13\n");
    EXPECT_EQ(run("print Form17\nprint Form18\nprint Form18.Label1\nprint Form18.Command1\nprint Form18.Command2\n"),
              "Form17=«Glossario dei termini impiegati in ONDAVERA»\n"
              "Form18=«Algoritmi di acustica subacquea»\n"
              "Form18.Label1=« SELEZIONARE IL TIPO DI ALGORITMO CLICCANDO SUL PULSANTE»\n"
              "Form18.Command1=«Le equazioni del sonar       (funzione passiva-funzione attiva)»\n"
              "Form18.Command2=«Algoritmo di alcolo del  TS di bersagli   di riferimento.»\n");
    const forms::Form* selector = forms::find_window("Form18");
    // Button positions are compared in twips through twips_rect.
    EXPECT_EQ(selector->control<forms::Button>("Command6").geometry(), forms::twips_rect(0, 7080, 2655, 855));
    EXPECT_EQ(selector->control<forms::Button>("Command7").geometry(), forms::twips_rect(3480, 1080, 2655, 855));
    EXPECT_EQ(selector->control<forms::Button>("Command11").geometry(), forms::twips_rect(3480, 5880, 2655, 855));
}

TEST_F(Pages, TheGlossaryPrintsItsLinesOneUnderAnotherFromTheLeftEdge) {
    const std::vector<Printed> lines = printed_lines(run("program ondavera\nopen Form17\ndump Form17\n"));
    ASSERT_EQ(lines.size(), kGlossary.size());
    const double step = forms::find_window("Form17")->canvas().text_height();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].text, kGlossary[i]) << "line " << i + 1;
        EXPECT_EQ(lines[i].x, 0);
        // Line i is expected at i line heights from the top. The tolerance grows with the index so
        // that small per-line offsets can add up.
        EXPECT_NEAR(lines[i].y, i * step, 0.01 * (i + 1)) << "line " << i + 1;
    }
}

TEST_F(Pages, TheRootHertzPicturesStandAfterTheUnitOnLinesOneAndThree) {
    run("program ondavera\nopen Form17\n");
    forms::Form* glossary = forms::find_window("Form17");
    const forms::Canvas& surface = glossary->canvas();
    const struct {
        const char* picture;
        int line;
        const char* before;
    } kPlaces[] = {
        {"Image2(0)", 1, " NL = livello spettrale di rumore generato dal mare: espresso in dB/microPa/"},
        {"Image2(1)", 3, " SL = livello spettrale di rumore emesso da una sorgente acustica: in dB/microPa/"},
    };
    for (const auto& place : kPlaces) {
        const QRect at = glossary->control<forms::Picture>(place.picture).geometry();
        const double line_middle = (place.line - 0.5) * surface.text_height();
        // The picture's left edge equals the printed width of the text before it, converted from
        // twips to pixels.
        EXPECT_EQ(at.left(), forms::twips_to_px(surface.text_width(QString::fromUtf8(place.before)))) << place.picture;
        EXPECT_NEAR(at.center().y(), forms::twips_to_px(line_middle), 1) << place.picture;
        EXPECT_EQ(at.size(), QSize(47, 33));
    }
}

TEST_F(Pages, TheGlossaryComesBackUnchangedAfterBeingCoveredAndRepainted) {
    const std::string before = run("program ondavera\nopen Form17\ndump Form17\n");
    forms::Form* glossary = forms::find_window("Form17");
    const QImage surface = glossary->canvas().snapshot();
    // Both the canvas's own image and the window as shown on screen are captured, so a repaint
    // must restore each of them.
    const QImage window = glossary->grab().toImage();
    // Form18 covers the glossary, and the paint and the second open then bring it back.
    const std::string after = run("open Form18\npaint Form17\nopen Form17\ndump Form17\n");
    EXPECT_EQ(after, before);
    EXPECT_EQ(glossary->canvas().snapshot(), surface);
    EXPECT_EQ(glossary->grab().toImage(), window);
}

TEST_F(Pages, EachSelectorButtonOpensItsPageOnceWithItsCaption) {
    run("program ondavera\nopen Form18\n");
    // Button Command(i+1) opens page i, which ties the order of kFormulaPages to the selector's
    // buttons.
    for (std::size_t i = 0; i < suite::kFormulaPages.size(); ++i) {
        const suite::FormulaPage& page = suite::kFormulaPages[i];
        const std::string button = "Form18.Command" + std::to_string(i + 1);
        // Each button is clicked twice to show that the page is not opened a second time.
        run("click " + button + "\nclick " + button + "\n");
        EXPECT_EQ(open_forms_named(QString::fromLatin1(page.name)), 1) << page.name;
        EXPECT_EQ(run(std::string("print ") + page.name + "\n"),
                  std::string(page.name) + "=«" + std::string(page.caption) + "»\n");
    }
}

// Black headings and blue formulas, and the window's own grey beyond the
// picture's right edge.
TEST_F(Pages, EachPageShowsItsPictureAtItsTopLeftCorner) {
    run("program ondavera\n");
    for (const suite::FormulaPage& page : suite::kFormulaPages) {
        run(std::string("open ") + page.name + "\n");
        const QImage shown = forms::find_window(page.name)->canvas().snapshot();
        const QImage picture = pictures::formula_page_picture(page.write);
        ASSERT_GT(shown.width(), picture.width()) << page.name;
        // The canvas's top-left area must equal the page's picture pixel for pixel.
        EXPECT_EQ(shown.copy(0, 0, picture.width(), picture.height()), picture) << page.name;
        // Five pixels past the picture's right edge the canvas shows the window grey, C0C0C0.
        EXPECT_EQ(shown.pixelColor(picture.width() + 5, 5), QColor(0xC0, 0xC0, 0xC0)) << page.name;
        bool black = false, blue = false;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb c = picture.pixel(x, y);
                black |= c == qRgb(0, 0, 0);
                blue |= c == qRgb(0, 0, 255);
            }
        // The picture must hold at least one pure black and one pure blue pixel.
        EXPECT_TRUE(black && blue) << page.name;
    }
}

// The words of each page, in order: titles, headings, sentences, the word
// that opens each list of definitions and the definitions' descriptions.
TEST_F(Pages, EachPageWritesItsWordsInOrder) {
    // Phrases shared by several pages. band_page builds the same word list for the analogue and
    // the digital correlation pages, so only the kind in the headings differs.
    const std::string c_f = "(c = vel. del suono in m/Sec.; f = frequenza in Hz)";
    const std::string distance = "(D = distanza dalla sorgente illuminante)";
    const std::string delay = "ritardo temporale in Sec.";
    const auto band_page = [&](const std::string& kind) {
        const std::string heading = "Funzione di correlazione " + kind + " per un segnale in banda ";
        return std::vector<std::string>{heading + "0-f:", "Dove:", "la frequenza estrema della banda", delay,
                                        heading + "f_1-f_2:", "Dove:", "frequenza superiore della banda",
                                        "frequenza inferiore della banda", delay};
    };
    const std::vector<std::vector<std::string>> expected{
        {"Equazioni del SONAR >", "Per la localizzazione passiva:", "Per la localizzazione attiva:", "Dove:",
         "livello acustico della sorgente (ad esempio +180dB/µPa)",
         "attenuazione globale per propagazione (R = distanza in Km)",
         "attenuazione per divergenza sferica (R = distanza in Km)",
         "attenuazione per divergenza sfer./cilindrica (R = distanza in Km)",
         "attenuazione per assorbimento (f = frequenza in KHz)",
         "livello spettrale del rumore del mare (ad esempio +62dB/µPa/Hz^{1/2})",
         "guad. di direttività della base (L = lunghezza della base in m.)", c_f,
         "soglia di rivelazione (ad esempio + 12dB)", "forza del bersaglio (ad esempio + 16dB)",
         "livello della riverberazione (ad esempio +70dB/µPa/Hz^{1/2})"},
        {"Calcolo del TS di bersagli di confronto >", "Bersaglio sferico cavo:", "Dove:", "raggio della sfera in metri",
         "il calcolo di TS è valido se:", distance, c_f, "Bersaglio cilindrico cavo:", "Dove:",
         "lunghezza del cilindro in metri", c_f, "raggio del cilindro in metri", "il calcolo di TS è valido se:",
         distance},
        {"CALCOLO DEL DT", "Calcolo della Soglia di rivelazione di un sonar:", "Dove:",
         "parametro probabilistico (da curve ROC)", "banda di lavoro in Hz", "tempo di post integrazione in Sec."},
        {"Caratteristiche di direttività delle basi del SONAR >",
         "Funzione di direttività di una base rettilinea uniforme alla frequenza f:", "Dove:",
         "lunghezza della base in metri", c_f, "angolo misurato rispetto alla normale della base",
         "Funzione di direttività di una base rettilinea ad n sensori in una banda di frequenze compresa tra f_1 ed "
         "f_2:",
         "Dove:", "numero degli idrofoni", "lunghezza della base in metri", "angolo rispetto all'asse della base",
         "frequenza inferiore della bada", "frequenza superiore della banda"},
        {"Funzione di direttività di una base circolare ad n sensori alla frequenza f >", "Dove:",
         "diametro della base", "è il simbolo della funzione di Bessel di ordine zero",
         "angolo rispetto all'asse della base"},
        {"Algoritmi generali per il SONAR >", "Algoritmo di post integrazione per elaborazioni numeriche:", "Dove:",
         "campione che entra a calcolo in tempo reale", "memoria di accumulo dei campioni al tempo (m)",
         "memoria di accumulo dei campioni al tempo (m + 1)", "coefficiente che regola il tempo di integrazione",
         "Algoritmi di calcolo per gli errori di rilevamento:", "Errore strumentale:",
         "L'errore strumentale di rilevamento per un SONAR a fasci preformati si computa come segue:", "dove:",
         "numero dei fasci preformati", "ordinata di ascissa \"a°\" (sulla curva di direttività del fascio)",
         "valore angolare (ascissa di \"k\" sulla curva di direttività del fascio)", "Errore operativo:",
         "L'errore operativo di rilevamento per un SONAR si computa come segue:", "dove:",
         "larghezza totale del lobo di direttività a -3 dB", "larghezza di banda del ricevitore sonar",
         "tempo di integrazione post rivelazione",
         "rapporto tra la tensione del segnale e la tensione del disturbo all'ingresso del sistema di rivelazione del "
         "sonar"},
        {"-ALGORITMI PER LA CORRELAZIONE >", "Funzione di autocorrelazione principale:", "Dove:", "funzione del tempo",
         "funzione ritardata del tempo τ", "tempo d' integrazione", "Funzione di correlazione incrociata principale:",
         "Dove:", "prima funzione del tempo", "seconda funzione del tempo", "tempo d' integrazione"},
        band_page("analogica"),
        band_page("digitale"),
        {"Funzione di autocorrelazione analogica per un segnale a due stati:", "Dove:",
         "è un coefficiente dipendente dalle caratteristiche del segnale a due stati", delay,
         "Funzione di autocorrelazione analogica per un segnale limitato in banda dalla selettività di un circuito "
         "risonante:",
         "Dove:", "è il coefficiente di merito del circuito risonante", "pulsazione di risonanza del circuito", delay},
        {"Coefficiente di correlazione per serie discreta di dati:", "Dove:", "prima serie di dati",
         "seconda serie di dati", "media della prima serie", "media della seconda serie",
         "deviazione standard prima serie", "deviazione standard seconda serie"},
    };
    // The expected lists must stay in the same order and count as kFormulaPages.
    ASSERT_EQ(expected.size(), suite::kFormulaPages.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The page's word list comes from the same fitted page that is drawn, in writing order.
        const pictures::PageWriter page = pictures::fitted_page(suite::kFormulaPages[i].write);
        std::vector<std::string> written;
        for (const QString& words : page.words()) written.push_back(words.toStdString());
        EXPECT_EQ(written, expected[i]) << suite::kFormulaPages[i].name;
    }
}

// Pages are shrunk to fit their picture, but never to illegible type.
TEST_F(Pages, EveryPageFitsItsPictureInLegibleType) {
    for (const suite::FormulaPage& page : suite::kFormulaPages) {
        const pictures::PageWriter writer = pictures::fitted_page(page.write);
        EXPECT_LE(writer.bottom(), pictures::PageWriter::kHeight) << page.name;
        EXPECT_LE(writer.right(), pictures::PageWriter::kWidth) << page.name;
        EXPECT_GE(writer.scale(), 0.85) << page.name;
    }
}

}  // namespace
