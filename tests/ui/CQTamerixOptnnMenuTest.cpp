#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "draw/CQZeichnen.h"
#include "draw/CQZnObjekt.h"
#include "game/CQTamerixWelt.h"
#include "sound/CQKrachVrw.h"
#include "tests/ui/MenuWeltTest.h"
#include "tests/tasks/KlangLog.h"
#include "ui/CQBefehle.h"
#include "ui/CQMausImSpiel.h"
#include "ui/CQRahmen.h"
#include "ui/CQTamerixHauptMenu.h"
#include "ui/CQTamerixOptnnMenu.h"

namespace {

using Knopf = CQTamerixOptnnMenu::Knopf;

// Names the cases of a table by their name field.
struct NachName {
    template <class T>
    std::string operator()(const ::testing::TestParamInfo<T>& info) const {
        return info.param.name;
    }
};

// Notes what the menu asks of the music list.
class MusikLog : public CQTxMusik {
public:
    void StoppAlle(bool nurMarkierte, bool aktiveLoeschen) override {
        rufe.push_back(std::string("StoppAlle ") + (nurMarkierte ? "1" : "0") +
                       (aktiveLoeschen ? "1" : "0"));
    }
    void MusikWeiter() override { rufe.push_back("MusikWeiter"); }
    std::vector<std::string> rufe;
};

// The options menu of a world on a headless 1600 x 1200 window, opened from
// play; each Bild is one frame of the menu with the mouse of that frame.
class OptionenMenu : public MenuWeltTest {
protected:
    void SetUp() override {
        MenuWeltTest::SetUp();
        if (HasFatalFailure()) return;
        menu = welt->HolOptionenMenu();
        ASSERT_NE(menu, nullptr);
        welt->ZeigOptionenMenu(true);
    }

    // A left click also raises its command slot, as the mouse poll does.
    void Bild(int32_t x, int32_t y, int32_t ereignis = 0, int32_t dx = 0, int32_t dy = 0) {
        maus->X = x;
        maus->Y = y;
        maus->EreignisCode = ereignis;
        maus->Dx = dx;
        maus->Dy = dy;
        if (ereignis == CQMausImSpiel::LinksKlickCode) befehle->SetzeBefehl(ereignis);
        welt->GibZeichnen()->RuckSetzen();
        menu->Schritt();
    }
    void Klick(int32_t x, int32_t y) { Bild(x, y, CQMausImSpiel::LinksKlickCode); }

    // The middle of bar k of the window where it stands.
    int32_t BalkenX() const { return menu->GibEcke().IntX() + 128; }
    int32_t BalkenY(int32_t k) const {
        return static_cast<int32_t>(menu->GibEcke().Y() + kTitel + 40.0 + 60.0 * k);
    }
    void KlickeBalken(int32_t k) { Klick(BalkenX(), BalkenY(k)); }

    std::vector<std::string> Texte() const {
        std::vector<std::string> texte;
        for (const CQZnObjekt* o : Auftraege()) {
            const bool text = o->Art == CQZnObjekt::ArtText || o->Art == CQZnObjekt::ArtPixelText;
            if (text && o->Text->GetLength() > 0) texte.push_back(o->Text->GibText());
        }
        return texte;
    }
    bool Zeigt(const char* text) const {
        const std::vector<std::string> t = Texte();
        return std::find(t.begin(), t.end(), text) != t.end();
    }
    bool HatRechtEck(double x1, double y1, double x2, double y2) const {
        for (const CQZnObjekt* o : Auftraege())
            if (o->Art == CQZnObjekt::ArtRechtEck && o->Punkt1->X() == x1 && o->Punkt1->Y() == y1 &&
                o->Punkt2->X() == x2 && o->Punkt2->Y() == y2)
                return true;
        return false;
    }
    int32_t Slot(int32_t nr) const { return befehle->BefehlZaehler(nr); }

    // Title row of a window in font size 13: the text and two borders above
    // and below it.
    static constexpr double kTitel = 25.0;

    CQTamerixOptnnMenu* menu = nullptr;
};

TEST_F(OptionenMenu, ErstesOeffnenMittigMitFuenfBalken) {
    Bild(10, 10);
    EXPECT_DOUBLE_EQ(menu->GibEcke().X(), 672.0);
    EXPECT_DOUBLE_EQ(menu->GibEcke().Y(), 427.5);
    EXPECT_DOUBLE_EQ(menu->GibFernEcke().X(), 928.0);
    EXPECT_DOUBLE_EQ(menu->GibFernEcke().Y(), 772.5);
    EXPECT_TRUE(HatRechtEck(672.0, 427.5, 928.0, 772.5));
    for (int32_t k = 0; k < 5; ++k) {
        const double y = 447.5 + kTitel + 60.0 * k;
        EXPECT_TRUE(HatRechtEck(692.0, y, 908.0, y + 40.0)) << "bar " << k;
    }
    const std::vector<std::string> erwartet = {
        " O P T I O N E N ",  " F A R B E N >> ",          " M U S I K (AUS) ",
        " K R A C H (AUS) ",  " GRAVITATIONS-LINIEN >> ", " << H A U P T M E N \xDC ",
    };
    EXPECT_EQ(Texte(), erwartet);
    EXPECT_EQ(welt->GibSpielModus(), CQTamerixWelt::ModusOptionenMenu);
    EXPECT_EQ(maus->WunschCursor, 24);  // beside the window
}

// Dragged with the right button by (30, -20) on the title, then closed and
// opened again: the window stays where it was left. Dragging moves whole
// pixels from the rounded corner (427.5 rounds to 428).
TEST_F(OptionenMenu, GezogenesFensterBleibtBeimWiederOeffnen) {
    Bild(780, 443, CQMausImSpiel::RechtsZiehen, 30, -20);
    EXPECT_TRUE(menu->Gezogen);
    EXPECT_DOUBLE_EQ(menu->GibEcke().X(), 702.0);
    EXPECT_DOUBLE_EQ(menu->GibEcke().Y(), 408.0);
    Bild(810, 423, CQMausImSpiel::RechtsZiehen, 0, 0);
    EXPECT_EQ(maus->WunschCursor, 28);  // over the window, dragging

    welt->ZeigOptionenMenu(false);
    EXPECT_FALSE(menu->IstOffen());
    welt->ZeigOptionenMenu(true);
    Bild(10, 10);
    EXPECT_FALSE(menu->Gezogen);
    EXPECT_DOUBLE_EQ(menu->GibEcke().X(), 702.0);
    EXPECT_DOUBLE_EQ(menu->GibEcke().Y(), 408.0);
    EXPECT_DOUBLE_EQ(menu->GibFernEcke().X(), 958.0);
    EXPECT_DOUBLE_EQ(menu->GibFernEcke().Y(), 753.0);
    EXPECT_TRUE(HatRechtEck(722.0, 428.0 + kTitel, 938.0, 468.0 + kTitel));
}

struct CursorFall {
    const char* name;
    bool ueber, gezogen;
    int32_t cursor;
};
class OptionenCursor : public OptionenMenu, public ::testing::WithParamInterface<CursorFall> {};

// The cursor follows the flags of the frame before.
TEST_P(OptionenCursor, NachDemLetztenBild) {
    const CursorFall& f = GetParam();
    menu->MausUeber = f.ueber;
    menu->Gezogen = f.gezogen;
    maus->WunschCursor = -1;
    Bild(10, 10);
    EXPECT_EQ(maus->WunschCursor, f.cursor);
}
INSTANTIATE_TEST_SUITE_P(Faelle, OptionenCursor,
                         ::testing::Values(CursorFall{"Ueber", true, false, 22},
                                           CursorFall{"UeberGezogen", true, true, 28},
                                           CursorFall{"Neben", false, false, 24},
                                           CursorFall{"NebenGezogen", false, true, 21}),
                         NachName());

// Music on: the bar stops it (every sound, the playlist marks kept), the
// label reads (AUS) from the next frame; a second click goes on with the
// playlist.
TEST_F(OptionenMenu, MusikBalkenSchaltetDieMusik) {
    delete welt->pMusik;
    auto* musik = new MusikLog;
    welt->pMusik = musik;
    musik->Eingeschaltet = 1;
    musik->AllesGeladen = 1;
    Bild(10, 10);
    EXPECT_TRUE(Zeigt(" M U S I K (EIN) "));

    KlickeBalken(Knopf::Musik);
    EXPECT_EQ(musik->rufe, std::vector<std::string>{"StoppAlle 00"});
    EXPECT_FALSE(musik->IstEingeschaltet());
    EXPECT_EQ(Slot(8), 0);
    Bild(10, 10);
    EXPECT_TRUE(Zeigt(" M U S I K (AUS) "));
    EXPECT_FALSE(Zeigt(" M U S I K (EIN) "));

    KlickeBalken(Knopf::Musik);
    EXPECT_EQ(musik->rufe, (std::vector<std::string>{"StoppAlle 00", "MusikWeiter"}));
    EXPECT_TRUE(musik->IstEingeschaltet());
    EXPECT_TRUE(menu->IstOffen());
}

struct KrachFall {
    const char* name;
    bool an, geladen, mitEintrag;
    bool danachAn;
    bool bestaetigt;  // "WaffeSpannen" at volume 100, pitch 1, started
};
class OptionenKrach : public OptionenMenu, public ::testing::WithParamInterface<KrachFall> {};

TEST_P(OptionenKrach, BalkenSchaltetUndBestaetigt) {
    const KrachFall& f = GetParam();
    KlangLog* krach = SetzeKlangLog(welt.get());
    krach->Eingeschaltet = f.an ? 1 : 0;
    krach->AllesGeladen = f.geladen ? 1 : 0;
    if (f.mitEintrag) krach->Eintraege.SetAt("WaffeSpannen", new KrachEintrag);
    Bild(10, 10);
    KlickeBalken(Knopf::Krach);
    EXPECT_EQ(krach->IstEingeschaltet(), f.danachAn);
    if (f.bestaetigt) {
        ASSERT_EQ(krach->klaenge.size(), 1u);
        EXPECT_EQ(krach->klaenge[0].name, "WaffeSpannen");
        EXPECT_DOUBLE_EQ(krach->klaenge[0].lautstaerke, 100.0);
        EXPECT_DOUBLE_EQ(krach->klaenge[0].tonhoehe, 1.0);
        EXPECT_EQ(krach->namen, std::vector<std::string>{"WaffeSpannen"});
    } else {
        EXPECT_TRUE(krach->klaenge.empty());
        EXPECT_TRUE(krach->namen.empty());
    }
    EXPECT_EQ(Slot(8), 0);
    Bild(10, 10);
    EXPECT_TRUE(Zeigt(f.danachAn && f.geladen ? " K R A C H (EIN) " : " K R A C H (AUS) "));
}
INSTANTIATE_TEST_SUITE_P(
    Faelle, OptionenKrach,
    ::testing::Values(KrachFall{"Einschalten", false, true, true, true, true},
                      KrachFall{"Ausschalten", true, true, true, false, false},
                      KrachFall{"EinOhneWaffeSpannen", false, true, false, true, false},
                      KrachFall{"NichtGeladenBleibtStill", true, false, true, true, false}),
    NachName());

// Without an effect list the bar asks the world for one; it comes only
// while effects are on for the run.
TEST_F(OptionenMenu, OhneKrachFragtDieWelt) {
    delete welt->pKrach;
    welt->pKrach = nullptr;
    Bild(10, 10);
    KlickeBalken(Knopf::Krach);
    EXPECT_EQ(welt->HolKrach(), nullptr);
    KrachAn = true;
    KlickeBalken(Knopf::Krach);
    EXPECT_NE(welt->HolKrach(), nullptr);
    KrachAn = false;
}

struct AusgangFall {
    const char* name;
    bool schliessKnopf;  // else the bar
    int32_t balken;
    int32_t modus;       // the world's mode afterwards
    bool gravWeg;        // the gravity-field panel command was taken
};
class OptionenAusgang : public OptionenMenu, public ::testing::WithParamInterface<AusgangFall> {};

// The ways out of the window: each closes the menu and takes the click; only
// the gravity lines cancel the panel command of the same frame.
TEST_P(OptionenAusgang, SchliesstDasMenu) {
    const AusgangFall& f = GetParam();
    Bild(10, 10);
    befehle->SetzeBefehl(156);
    befehle->SetzeBefehl(17);
    if (f.schliessKnopf)
        Klick(912, 443);
    else
        KlickeBalken(f.balken);
    EXPECT_FALSE(menu->IstOffen());
    EXPECT_FALSE(menu->IstMausUeber());
    EXPECT_EQ(welt->GibSpielModus(), f.modus);
    EXPECT_EQ(Slot(8), 0);
    EXPECT_EQ(Slot(156) == 0, f.gravWeg);
    EXPECT_GT(Slot(17), 0);
    EXPECT_EQ(welt->HolHauptMenu()->IstOffen(), f.modus == CQTamerixWelt::ModusHauptMenu);
}
INSTANTIATE_TEST_SUITE_P(
    Faelle, OptionenAusgang,
    ::testing::Values(
        AusgangFall{"SchliessKnopf", true, 0, CQTamerixWelt::ModusSpiel, false},
        AusgangFall{"GravitationsLinien", false, Knopf::Gravitation, CQTamerixWelt::ModusSpiel, true},
        AusgangFall{"HauptMenu", false, Knopf::HauptMenu, CQTamerixWelt::ModusHauptMenu, false}),
    NachName());

struct LeerFall {
    const char* name;
    int32_t x, y;
    bool ueber;  // the world counts the menu as under the mouse
};
class OptionenLeer : public OptionenMenu, public ::testing::WithParamInterface<LeerFall> {};

// A click on no element takes the left click and nothing else.
TEST_P(OptionenLeer, NimmtNurDenKlick) {
    const LeerFall& f = GetParam();
    KlangLog* krach = SetzeKlangLog(welt.get());
    Bild(10, 10);
    befehle->SetzeBefehl(156);
    befehle->SetzeBefehl(17);
    Klick(f.x, f.y);
    EXPECT_EQ(Slot(8), 0);
    EXPECT_GT(Slot(156), 0);
    EXPECT_GT(Slot(17), 0);
    EXPECT_TRUE(menu->IstOffen());
    EXPECT_FALSE(menu->IstFarbAnsicht());
    EXPECT_EQ(welt->GibSpielModus(), CQTamerixWelt::ModusOptionenMenu);
    EXPECT_FALSE(krach->IstEingeschaltet());
    EXPECT_EQ(welt->IstMenuOderDialogOffen(), f.ueber);
}
INSTANTIATE_TEST_SUITE_P(Faelle, OptionenLeer,
                         ::testing::Values(LeerFall{"ZwischenBalken", 800, 540, true},
                                           LeerFall{"NebenFenster", 300, 300, false}),
                         NachName());

// The colour bar shows the colour tables from the next frame; a click beside
// the back bar leaves the view as it is, the back bar closes the menu and
// takes the options key; opening again shows the window.
TEST_F(OptionenMenu, FarbAnsichtUndZurueck) {
    Bild(10, 10);
    KlickeBalken(Knopf::Farben);
    EXPECT_TRUE(menu->IstFarbAnsicht());
    EXPECT_EQ(welt->GibSpielModus(), CQTamerixWelt::ModusOptionenMenu);

    // Cell size of the view: min(1600 / 19, 1200 / 19) / 2 = 31.
    Bild(10, 10);
    EXPECT_EQ(welt->GibSpielModus(), CQTamerixWelt::ModusOptionenMenu2);
    EXPECT_NE(menu->Betrachter, nullptr);
    EXPECT_TRUE(Zeigt(" << OPTIONEN "));
    EXPECT_FALSE(Zeigt(" O P T I O N E N "));
    EXPECT_TRUE(HatRechtEck(31.0, 139.5, 159.0, 179.5));
    // The click came from over the window; in the view only the back bar
    // holds the keys back.
    EXPECT_FALSE(welt->IstMenuOderDialogOffen());
    Bild(95, 159);
    EXPECT_TRUE(welt->IstMenuOderDialogOffen());

    befehle->SetzeBefehl(17);
    Klick(800, 700);
    EXPECT_TRUE(menu->IstFarbAnsicht());
    EXPECT_TRUE(menu->IstOffen());
    EXPECT_EQ(Slot(8), 0);
    EXPECT_GT(Slot(17), 0);

    Klick(95, 159);
    EXPECT_FALSE(menu->IstOffen());
    EXPECT_FALSE(menu->IstFarbAnsicht());
    EXPECT_EQ(Slot(17), 0);
    EXPECT_EQ(welt->GibSpielModus(), CQTamerixWelt::ModusSpiel);

    welt->ZeigOptionenMenu(true);
    Bild(10, 10);
    EXPECT_EQ(welt->GibSpielModus(), CQTamerixWelt::ModusOptionenMenu);
    EXPECT_TRUE(Zeigt(" O P T I O N E N "));
}

// Without a world the step does nothing.
TEST(OptionenMenuOhneWelt, SchrittTutNichts) {
    CQTamerixOptnnMenu leer;
    leer.Schritt();
    EXPECT_EQ(leer.GibEcke().IntX(), -1);
    EXPECT_EQ(leer.Betrachter, nullptr);
}

}  // namespace
