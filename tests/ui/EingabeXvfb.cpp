// The input pass on a real window: keys and buttons pressed on the X server
// through XTest reach the key state and the command slots of the world.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/System/Sleep.hpp>
#include <SFML/Window/Keyboard.hpp>

#include "base/CQKlassenFabrik.h"
#include "draw/CQSfmlWindow.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZeit.h"
#include "sound/CQKrachVrw.h"
#include "tests/common/FensterTest.h"
#include "ui/CQBefehle.h"
#include "ui/CQMausImSpiel.h"
#include "ui/CQTastaturImSpiel.h"
#include "ui/CQTxCursor.h"

// After SFML: Xlib defines macros such as None.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

using K = sf::Keyboard;

// Tries before a window event that the X server has already sent is taken
// as missing; each waits 10 ms.
constexpr int32_t kVersuche = 300;

class EingabeXvfb : public DatenOrdnerTest {
protected:
    void SetUp() override {
        DatenOrdnerTest::SetUp();
        if (!HatBildschirm()) GTEST_SKIP() << "no display";
        anzeige = XOpenDisplay(nullptr);
        ASSERT_NE(anzeige, nullptr);
        int ereignis = 0, fehler = 0, haupt = 0, neben = 0;
        if (!XTestQueryExtension(anzeige, &ereignis, &fehler, &haupt, &neben))
            GTEST_SKIP() << "the X server has no XTest";
        RegistriereAlleKlassen();
        KrachAn = false;
        LegeSchriftenAn();
        renderFenster = std::make_unique<sf::RenderWindow>();
        welt = std::make_unique<CQTamerixWelt>(
            new CQSfmlWindow(renderFenster.get(), CQString("Tamerix"), 640, 480, 0), CQString("#1"));
        ASSERT_NE(welt->HolBefehle(), nullptr);
        welt->lSpielModus = CQTamerixWelt::ModusSpiel;
        zeit.SetzFokus(false);
    }
    void TearDown() override {
        // The world frees the window wrapper and the cursor; the render
        // window goes last, as in the program.
        welt.reset();
        renderFenster.reset();
        if (anzeige) XCloseDisplay(anzeige);
        DatenOrdnerTest::TearDown();
    }

    CQBefehle& Befehle() { return *welt->HolBefehle(); }
    CQTastaturImSpiel& Tastatur() { return *Befehle().GibTastatur(); }
    CQMausImSpiel& Maus() { return *Befehle().GibMaus(); }

    void Pumpe() {
        zeit.HoleEreignisse(renderFenster.get(), welt->GibFenster(), &Tastatur(), &Maus());
    }
    // One frame of the program: the window's events, then the world step.
    void Frame() {
        Pumpe();
        ASSERT_EQ(welt->Schritt(), 0);
    }
    // Pumps until the focus is as wanted.
    bool WarteAufFokus(bool fokus) {
        for (int32_t i = 0; i < kVersuche && zeit.IstFokus() != fokus; ++i) {
            if (fokus) {
                renderFenster->requestFocus();
                XSetInputFocus(anzeige, renderFenster->getSystemHandle(), RevertToParent, CurrentTime);
            } else {
                XSetInputFocus(anzeige, None, RevertToNone, CurrentTime);
            }
            XSync(anzeige, False);
            sf::sleep(sf::milliseconds(10));
            Pumpe();
        }
        return zeit.IstFokus() == fokus;
    }
    void Taste(unsigned int code, bool unten) {
        XTestFakeKeyEvent(anzeige, code, unten ? True : False, CurrentTime);
        XSync(anzeige, False);
    }
    unsigned int Code(KeySym symbol) { return XKeysymToKeycode(anzeige, symbol); }
    void Knopf(unsigned int knopf, bool unten) {
        XTestFakeButtonEvent(anzeige, knopf, unten ? True : False, CurrentTime);
        XSync(anzeige, False);
    }
    // Pumps until the wheel moved by the expected steps.
    bool WarteAufRad(int32_t schritte) {
        for (int32_t i = 0; i < kVersuche && Maus().GibRad() != schritte; ++i) {
            sf::sleep(sf::milliseconds(10));
            Pumpe();
        }
        return Maus().GibRad() == schritte;
    }
    int32_t Gesehen(int32_t nr) { return Befehle().AusgefuehrteStaende[nr]; }

    Display* anzeige = nullptr;
    std::unique_ptr<sf::RenderWindow> renderFenster;
    std::unique_ptr<CQTamerixWelt> welt;
    CQZeit zeit;
};

}  // namespace

TEST_F(EingabeXvfb, TastenKnoepfeFokusUndCursor) {
    ASSERT_TRUE(WarteAufFokus(true));
    Frame();

    // A letter by its symbol: held in the frame of the press, released and
    // acted on in the next.
    Taste(Code(XK_p), true);
    Frame();
    EXPECT_EQ(Tastatur().GibGehalten(K::P), 1);
    EXPECT_EQ(Gesehen(1), 1);
    Taste(Code(XK_p), false);
    Frame();
    EXPECT_EQ(Tastatur().Text.GibText(), "p");
    EXPECT_EQ(Gesehen(34), 1);
    EXPECT_EQ(Tastatur().Tasten[K::P].Losgelassen, 0);  // cleared at the end of the pass

    // The key right of P by its place, whatever the layout prints on it: ü.
    Taste(Code(XK_bracketleft), true);
    Frame();
    EXPECT_EQ(Tastatur().GibGehalten(K::Semicolon), 1);
    Taste(Code(XK_bracketleft), false);
    Frame();
    EXPECT_EQ(Tastatur().Text.GibText(), "\xFC");
    EXPECT_EQ(Gesehen(137), 1);

    // A click in the middle of the window.
    const sf::Vector2i ecke = renderFenster->getPosition();
    const sf::Vector2u groesse = renderFenster->getSize();
    XTestFakeMotionEvent(anzeige, -1, ecke.x + static_cast<int>(groesse.x / 2),
                         ecke.y + static_cast<int>(groesse.y / 2), CurrentTime);
    XSync(anzeige, False);
    Frame();
    Knopf(1, true);
    Frame();
    EXPECT_EQ(Maus().Links, 1);
    Knopf(1, false);
    Frame();
    EXPECT_EQ(Gesehen(8), 1);
    EXPECT_EQ(Maus().GibEreignis(), CQMausImSpiel::LinksKlickCode);

    // Buttons 4 and 5 turn the wheel: zoom in, zoom out on the field.
    Knopf(4, true);
    Knopf(4, false);
    ASSERT_TRUE(WarteAufRad(1));
    ASSERT_EQ(welt->Schritt(), 0);
    EXPECT_EQ(Gesehen(7), 1);
    EXPECT_EQ(Gesehen(90), 1);
    EXPECT_EQ(Maus().GibRad(), 0);
    Knopf(5, true);
    Knopf(5, false);
    ASSERT_TRUE(WarteAufRad(-1));
    ASSERT_EQ(welt->Schritt(), 0);
    EXPECT_EQ(Gesehen(86), 1);

    // Without the focus nothing is polled.
    ASSERT_TRUE(WarteAufFokus(false));
    const int32_t raises = Befehle().Befehle[1].Anzahl;
    Taste(Code(XK_a), true);
    Frame();
    Frame();
    EXPECT_EQ(Tastatur().GibGehalten(K::A), 0);
    EXPECT_EQ(Befehle().Befehle[1].Anzahl, raises);
    Taste(Code(XK_a), false);

    // Back in focus: the letter is seen again.
    ASSERT_TRUE(WarteAufFokus(true));
    Taste(Code(XK_a), true);
    Frame();
    EXPECT_EQ(Tastatur().GibGehalten(K::A), 1);
    Taste(Code(XK_a), false);
    Frame();
    EXPECT_EQ(Tastatur().Text.GibText(), "a");

    // Two of the game's own cursors, one after the other; the world then
    // closes its window with the last one set.
    CQTxCursor* cursor = welt->HolCursor();
    ASSERT_NE(cursor, nullptr);
    EXPECT_TRUE(cursor->SetzCursor(22));
    EXPECT_EQ(cursor->GibCursorId(), 22);
    Frame();
    EXPECT_TRUE(cursor->SetzCursor(28));
    EXPECT_EQ(cursor->GibCursorId(), 28);
    Frame();
}
