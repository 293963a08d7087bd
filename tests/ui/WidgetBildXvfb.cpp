// Every widget in one window on a real screen, and the message log below
// it: the picture goes to widgets.png in the build folder for a person to
// look at; the test checks a few pixels of it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <SFML/Graphics/Image.hpp>

#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "tests/common/FensterWeltTest.h"
#include "ui/CQBalken.h"
#include "ui/CQBefehle.h"
#include "ui/CQEingabeFeld.h"
#include "ui/CQFenster.h"
#include "ui/CQInfo.h"
#include "ui/CQKlickFeld.h"
#include "ui/CQMausImSpiel.h"
#include "ui/CQSchieberH.h"
#include "ui/CQTextFeld.h"
#include "ui/CQTextListenFeld.h"
#include "ui/CQWerteFeld.h"

namespace {

// Draws a fixed set of widgets through the real scene manager and compares a few screen pixels
// with the expected colours. Pointer and game state are set first, because the widgets take them
// in while they are constructed. Constructing a widget also files its drawing requests; the
// message log alone needs a call of its own. One frame then brings everything to the screen, and
// the screenshot is saved and sampled.
class WidgetBild : public FensterWeltTest {
protected:
    void SetUp() override {
        FensterWeltTest::SetUp();
        // A skip in the base class only leaves the base SetUp, so without this return the next
        // line would use a world that may not exist.
        if (IsSkipped()) return;
        // A fatal failure here keeps the test body from running, so it can use the pointer
        // unchecked.
        ASSERT_NE(welt->HolBefehle(), nullptr);
    }
};

TEST_F(WidgetBild, AlleWidgetsInEinemFenster) {
    const CQPunkt grenze(800.0, 600.0);
    CQTamerixWelt* w = welt.get();
    CQBefehle* befehle = w->HolBefehle();
    // The pointer on the table's third visible row: chosen, its cell marked.
    CQMausImSpiel* maus = befehle->GibMaus();
    maus->Zeiger = true;
    maus->X = 150;
    maus->Y = 350;
    w->lSpielModus = CQTamerixWelt::ModusSpiel;
    w->lSpielFrames = 100;
    w->ZeichnenRuecksetzen();

    CQFenster fenster(grenze, w, 9, true, true, CQPunkt(10.0, 10.0), CQString("Alle Widgets"),
                      780.0, 480.0, nullptr, false);
    // Widget places count from the window's inner corner and move with it. The pointer, the log
    // and two of the pixel checks use screen coordinates and must be adjusted by hand.
    const CQPunkt b = fenster.GibInnenEcke();
    auto bei = [&b](double x, double y) { return CQPunkt(b.X() + x, b.Y() + y); };
    CQBalken ok(grenze, w, 9, false, bei(10, 10), CQString(" OK "), 0, 0, nullptr, false);
    // The literal is split because a hex escape takes in every hex digit that follows: the "c" of
    // "ckt" would become part of it.
    CQBalken gedrueckt(grenze, w, 13, true, bei(80, 10), CQString("Gedr\xFC" "ckt"), 0, 0,
                       nullptr, false);
    CQKlickFeld an(grenze, w, 9, true, bei(220, 10), 21, 21, nullptr, false);
    CQKlickFeld aus(grenze, w, 9, false, bei(250, 10), 5, 21, nullptr, false);
    CQTextFeld text(grenze, w, 9, false, CQString("Beschriftung links"), bei(10, 50),
                    CQString("<L>"), 200, 0, nullptr, false);
    CQTextFeld hell(grenze, w, 13, true, CQString("Hervorgehoben"), bei(220, 50), 0, 0, nullptr,
                    false);
    CQWerteFeld wert(grenze, w, 9, false, CQString("Tempo"), CQString("12.5"), bei(10, 80), 200,
                     0, nullptr, false);
    CQEingabeFeld eingabe(grenze, w, 9, true, bei(10, 110), CQString("Eingabe"), 20, 200, 0,
                          nullptr, false);
    CQSchieberH schieber(grenze, w, 9, bei(10, 150), 300, 45, false, CQString("Wert"), 20, 2.5, 2,
                         0.0, 10.0, nullptr);
    CQSchieberH aktiv(grenze, w, 13, bei(400, 150), 300, 60, true, CQString("Stufe"), 24, 7, 0,
                      0.0, 10.0, nullptr);
    CQSchieberH senkrecht(grenze, w, 9, bei(740, 10), 20, 180, false, CQString(), 0, 4.0, 0, 0.0,
                          10.0, nullptr);
    std::vector<CQString> zeilen;
    for (int32_t i = 0; i < 30; ++i) {
        CQString z;
        // One anchor and one text per column: i = 0 gives "<R>,1" and "<L>,Spiel 1" and ends in
        // "12:00", i = 29 ends in "12:29".
        z.Format("<R>,%d,<L>,Spiel %d,<M>,18.12.2026,<M>,12:%02d", i + 1, i + 1, i);
        zeilen.push_back(z);
    }
    CQTextListenFeld liste(grenze, w, 9, true, true, bei(10, 220), CQString("Spielst\xE4nde"), 0,
                           CQString("Nr, Spiel, Datum, Zeit"), CQString("<R>,<M>,<M>,<M>"),
                           CQString("25.0, 200.0, 100.0, 75.0"), zeilen, 8, 5, 6, befehle,
                           false);
    // The arguments hold 5 and 6 but no 7: the constructor itself has chosen the row under the
    // pointer.
    EXPECT_EQ(liste.AuswahlZeile, 7);

    CQInfo info(w);
    info.NeueMeldung("Meldung von Br\xFC" "cke: alles ruhig");
    info.NeueMeldung("");
    info.NeueMeldung("Traktor: deaktiviert!");
    EXPECT_TRUE(info.Zeichne(w->GibZeichnen(), CQPunkt(20.0, 579.0)));

    EXPECT_TRUE(w->GibZeichnen()->ZeichneFrame());
    const sf::Image bild = Bildschirmfoto();
    // Saved before the pixel checks, so the picture is there to look at when one of them fails.
    EXPECT_TRUE(bild.saveToFile(std::string(TAMERIX_BAU) + "/widgets.png"));

    // The window body in the window's rest colours, the check box's outer
    // square, the table's thumb in the thumb's colours; outside the window
    // the clear colour.
    EXPECT_EQ(bild.getPixel(500, 400), Farbe(9));
    // Four pixels in from the corner, to land inside the square.
    EXPECT_EQ(bild.getPixel(static_cast<unsigned>(an.KastenObenLinks.X()) + 4,
                            static_cast<unsigned>(an.KastenObenLinks.Y()) + 4),
              Farbe(249));
    EXPECT_EQ(bild.getPixel(static_cast<unsigned>(liste.RollLinksOben.X()) + 3,
                            static_cast<unsigned>(liste.RollLinksOben.Y()) + 40),
              Farbe(50));
    // The window ends at x = 790 and y = 490, so both points lie outside it; they are only
    // compared with each other.
    EXPECT_EQ(bild.getPixel(795, 595), bild.getPixel(5, 595));
}

}  // namespace
