#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <SFML/Window/Keyboard.hpp>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQUbsFenster.h"
#include "craft/CQAreaMbl.h"
#include "tests/common/FallName.h"
#include "tests/common/KrachLog.h"
#include "tests/ui/BefehlsWeltTest.h"
#include "ui/CQBefehle.h"
#include "ui/CQMausImSpiel.h"
#include "ui/CQTastaturImSpiel.h"

namespace {

using K = sf::Keyboard;
using Namen = std::vector<std::string>;

const Namen kStufe{"RandZoom"};
const Namen kFest{"RandZoom", "DoppelKlick"};

// A windowless world in play (every stage open, running) whose current
// field is an area of 8000 x 6000 units on an 800 x 600 screen at zoom 0.48,
// looking at (3000, 2000). The world's own command table reads keys and
// mouse from a script; sounds go to a log.
class Sicht : public BefehlsWeltTest {
protected:
    static constexpr double kZoom = 0.48;

    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueFensterloseWelt();
        area = NeueArea(kZoom, CQPunkt(8000.0, 6000.0), kUrsprung, CQPunkt(800.0, 600.0));
        RichteBefehleEin();
        if (HasFatalFailure()) return;
        krach = SetzeKrachLog(welt.get());
        area->SetzMitte(CQPunkt(3000.0, 2000.0), false);
        Frame({});
        krach->namen.clear();
    }

    // Both action groups, as the tool modes run them.
    void Aktionen() {
        befehle->ZoomAktionen();
        befehle->SichtAktionen();
    }
    // The player's craft at rest at (x, y).
    CQAreaMbl* Spieler(double x, double y) {
        auto* m = new CQAreaMbl(area.get(), 1, CQString("AREAMOBIL"));
        m->SetzePosition(CQPunkt(x, y));
        m->SetzeAreaMobil(true);
        return m;
    }

    KrachLog* krach = nullptr;  // the world's
};

}  // namespace

// ------------------------------------------------------------ slots to effects

namespace {

// The doubles nearest 1/1.05, 1/1.2 and 1/1.5. At the zoom 0.48 multiplying
// by the first or the last gives another double than dividing by 1.05 or 1.5.
constexpr double kEinsDurch105 = 0.952380952380952380952;
constexpr double kEinsDurch12 = 0.833333333333333333333;
constexpr double kEinsDurch15 = 0.666666666666666666667;

struct SichtFall {
    const char* name;
    int32_t nr;
    double zoom;
    double mitteX;
    double mitteY;
    double feldBreite;
    Namen klaenge;
};
void PrintTo(const SichtFall& f, std::ostream* os) {
    *os << f.name;
}
class SichtSlot : public Sicht, public ::testing::WithParamInterface<SichtFall> {};

}  // namespace

// The mouse points at (6000, 1000); the player's craft rests at (5000, 4000).
TEST_P(SichtSlot, WirktKlingtUndNimmtDenSlot) {
    const SichtFall& f = GetParam();
    Spieler(5000.0, 4000.0);
    befehle->GibMaus()->WeltPunkt.Setze(6000.0, 1000.0);
    befehle->SetzeBefehl(f.nr);
    Aktionen();
    EXPECT_EQ(area->GibMassstab(), f.zoom);
    EXPECT_NEAR(area->GibMitte().X(), f.mitteX, 1e-9);
    EXPECT_NEAR(area->GibMitte().Y(), f.mitteY, 1e-9);
    EXPECT_DOUBLE_EQ(area->GibFeldGroesse().X(), f.feldBreite);
    EXPECT_EQ(krach->namen, f.klaenge);
    EXPECT_EQ(befehle->BefehlZaehler(f.nr), 0);
}
INSTANTIATE_TEST_SUITE_P(
    Slots, SichtSlot,
    ::testing::Values(
        SichtFall{"MinusMultipliziert", 86, 0.48 * kEinsDurch105, 3000, 2000, 8000, kStufe},
        SichtFall{"UmschaltMinus", 88, 0.48 * kEinsDurch12, 3000, 2000, 8000, kStufe},
        SichtFall{"AltMinus", 89, 0.48 * kEinsDurch15, 3000, 2000, 8000, kStufe},
        SichtFall{"Plus", 90, 0.48 * 1.05, 3000, 2000, 8000, kStufe},
        SichtFall{"UmschaltPlus", 92, 0.48 * 1.2, 3000, 2000, 8000, kStufe},
        SichtFall{"AltPlus", 93, 0.48 * 1.5, 3000, 2000, 8000, kStufe},
        SichtFall{"Mal", 94, 1.0, 3000, 2000, 8000, kFest},
        SichtFall{"StrgMal", 95, 0.24, 3000, 2000, 8000, kFest},
        SichtFall{"AltMal", 96, 0.96, 3000, 2000, 8000, kFest},
        SichtFall{"GanzesFeld", 97, 0.1, 4000, 3000, 8000, kFest},
        // Without mass around there is nothing to show: only the sounds.
        SichtFall{"AlleObjekte", 99, 0.48, 3000, 2000, 8000, kFest},
        SichtFall{"AlleMarkierten", 116, 0.48, 3000, 2000, 8000, kFest},
        SichtFall{"FeldVerdoppeln", 118, 0.48, 3000, 2000, 16000, {}},
        SichtFall{"MausMitte", 78, 0.48, 6000, 1000, 8000, kStufe},
        SichtFall{"StrgMausMitte", 80, 1.0, 6000, 1000, 8000, kStufe},
        SichtFall{"AltMausMitte", 81, 0.48 * 1.5, 6000, 1000, 8000, kStufe},
        SichtFall{"AufSpieler", 101, 0.48, 5000, 4000, 8000, kStufe},
        SichtFall{"StrgAufSpieler", 102, 1.0, 5000, 4000, 8000, kStufe},
        SichtFall{"AltAufSpieler", 103, 0.5, 5000, 4000, 8000, kStufe},
        SichtFall{"UmschaltAufSpieler", 104, 0.2, 5000, 4000, 8000, kStufe}),
    [](const auto& i) { return FallName(i.param.name); });

// ------------------------------------------------------------ zoom with the keys

namespace {

struct PlusFall {
    const char* name;
    bool area;  // else a plain play field, limited at 20
    double start;
    double nach25;
};
void PrintTo(const PlusFall& f, std::ostream* os) {
    *os << f.name;
}
class PlusGehalten : public Sicht, public ::testing::WithParamInterface<PlusFall> {};

}  // namespace

TEST_P(PlusGehalten, JedenFrameEinSchrittBisZurGrenze) {
    const PlusFall& f = GetParam();
    CQTamerixSpielFeld feld(welt.get(), true, 1.0, kUrsprung, CQPunkt(8000.0, 6000.0), kUrsprung,
                            CQPunkt(800.0, 600.0), CQString());
    CQTamerixSpielFeld* ziel = f.area ? static_cast<CQTamerixSpielFeld*>(area.get()) : &feld;
    welt->pSpielFeld = ziel;
    ziel->SetzMassstab(f.start);
    for (int frame = 0; frame < 25; ++frame) {
        Frame({K::Add});
        befehle->ZoomAktionen();
    }
    EXPECT_NEAR(ziel->GibMassstab(), f.nach25, 1e-12);
    EXPECT_EQ(krach->namen, Namen(25, "RandZoom"));
    welt->pSpielFeld = area.get();
}
INSTANTIATE_TEST_SUITE_P(
    Grenzen, PlusGehalten,
    ::testing::Values(PlusFall{"EineSekunde", true, 1.0, std::pow(1.05, 25)},
                      // A play area stops at 4, a plain play field at 20.
                      PlusFall{"AreaGrenze", true, 2.0, 4.0},
                      PlusFall{"FeldGrenze", false, 10.0, 20.0}),
    [](const auto& i) { return FallName(i.param.name); });

TEST_F(Sicht, UeberDemUebersichtsFensterZoomtPlusNurDasFenster) {
    // The window lies at (16, 464), 160 x 120 pixels. The mouse's flag
    // follows the point of the frame before.
    quelle.Position(100, 520);
    Frame({});
    quelle.Position(101, 521);
    Frame({});
    ASSERT_TRUE(befehle->GibMaus()->UeberFenster);
    const double fenster = ubs->GibMassstab();

    // Keypad + raises the window's own zoom, a world action of the same
    // dispatch; the play field keeps its zoom and no sound plays.
    Frame({K::Add});
    EXPECT_EQ(befehle->BefehlZaehler(90), 0);
    EXPECT_EQ(befehle->BefehlZaehler(91), 0);
    EXPECT_DOUBLE_EQ(ubs->GibMassstab(), fenster * 1.25);
    EXPECT_EQ(area->GibMassstab(), kZoom);
    EXPECT_TRUE(krach->namen.empty());
}

TEST_F(Sicht, GanzesFeldImUebersichtsFenster) {
    const double passend = ubs->GibMassstab();
    EXPECT_DOUBLE_EQ(passend, 0.02);  // 160 / 8000
    ubs->SetzMassstab(0.05);
    ubs->SetzMitte(CQPunkt(1000.0, 1000.0), false);

    // Shift+keypad / brings back the window's whole field, the play field stays.
    befehle->SetzeBefehl(98);
    befehle->ZoomAktionen();
    EXPECT_DOUBLE_EQ(ubs->GibMassstab(), passend);
    EXPECT_NEAR(ubs->GibMitte().X(), 4000.0, 1e-9);
    EXPECT_NEAR(ubs->GibMitte().Y(), 3000.0, 1e-9);
    EXPECT_EQ(area->GibMassstab(), kZoom);
    EXPECT_EQ(krach->namen, kFest);

    // Keypad / shows the whole field in both.
    ubs->SetzMassstab(0.05);
    befehle->SetzeBefehl(97);
    befehle->ZoomAktionen();
    EXPECT_DOUBLE_EQ(ubs->GibMassstab(), passend);
    EXPECT_DOUBLE_EQ(area->GibMassstab(), 0.1);

    // Without the window the row only takes its slot.
    CQTamerixSpielFeld feld(welt.get(), true, 1.0, kUrsprung, CQPunkt(8000.0, 6000.0), kUrsprung,
                            CQPunkt(800.0, 600.0), CQString());
    welt->pSpielFeld = &feld;
    krach->namen.clear();
    befehle->SetzeBefehl(98);
    befehle->ZoomAktionen();
    EXPECT_EQ(befehle->BefehlZaehler(98), 0);
    EXPECT_TRUE(krach->namen.empty());
    welt->pSpielFeld = area.get();
}

TEST_F(Sicht, MittelKlickImUebersichtsFensterVerschiebtBeideSichten) {
    // (96, 524) in the window is the field point (4000, 3000) of its view
    // of the whole field.
    befehle->GibMaus()->UeberFenster = true;
    befehle->GibMaus()->BildPunkt.Setze(96.0, 524.0);
    befehle->SetzeBefehl(79);
    befehle->SichtAktionen();
    EXPECT_NEAR(ubs->GibMitte().X(), 4000.0, 1e-9);
    EXPECT_NEAR(area->GibMitte().X(), 4000.0, 1e-9);
    EXPECT_NEAR(area->GibMitte().Y(), 3000.0, 1e-9);
    EXPECT_EQ(area->GibMassstab(), kZoom);
    EXPECT_EQ(krach->namen, kStufe);
    EXPECT_EQ(befehle->BefehlZaehler(79), 0);
}

// ------------------------------------------------------------ panning

namespace {

struct PanFall {
    const char* name;
    int32_t taste;
    double startX;
    double startY;
    double endeX;
    double endeY;
};
void PrintTo(const PanFall& f, std::ostream* os) {
    *os << f.name;
}
class PanRand : public Sicht, public ::testing::WithParamInterface<PanFall> {};

}  // namespace

// At zoom 1 a step is 8 units. With the free view the view may leave the
// field: the step is refused only once the view centre has passed the left
// or top edge, or the view's right or lower edge has reached the field's.
TEST_P(PanRand, HaeltAmFeldRand) {
    const PanFall& f = GetParam();
    area->SetzFreieSicht(true);
    area->SetzMassstab(1.0);
    area->SetzMitte(CQPunkt(f.startX, f.startY), false);
    for (int frame = 0; frame < 10; ++frame) {
        Frame({f.taste});
        befehle->SichtAktionen();
    }
    EXPECT_NEAR(area->GibMitte().X(), f.endeX, 1e-9);
    EXPECT_NEAR(area->GibMitte().Y(), f.endeY, 1e-9);
    EXPECT_TRUE(krach->namen.empty());
    for (int32_t nr : {82, 83, 84, 85}) EXPECT_EQ(befehle->BefehlZaehler(nr), 0) << nr;
}
INSTANTIATE_TEST_SUITE_P(
    Richtungen, PanRand,
    ::testing::Values(PanFall{"Links", K::Numpad4, 20, 3000, -4, 3000},
                      PanFall{"Rechts", K::Numpad6, 7580, 3000, 7604, 3000},
                      PanFall{"Unten", K::Numpad2, 4000, 5680, 4000, 5704},
                      PanFall{"Oben", K::Numpad8, 4000, 20, 4000, -4}),
    [](const auto& i) { return FallName(i.param.name); });

TEST_F(Sicht, OhneFreieSichtBleibtDieSichtImFeld) {
    area->SetzMassstab(1.0);
    area->SetzMitte(CQPunkt(420.0, 3000.0), false);
    for (int frame = 0; frame < 5; ++frame) {
        Frame({K::Numpad4});
        befehle->SichtAktionen();
    }
    EXPECT_NEAR(area->GibMitte().X(), 400.0, 1e-9);
    EXPECT_NEAR(area->GibSichtEcke().X(), 0.0, 1e-9);
}

TEST_F(Sicht, BeimFolgenSchiebtPanDenVersatzUmEinZehntel) {
    reg->SetzZentrum(Spieler(5000.0, 4000.0));
    area->SetzFreieSicht(true);
    area->SetzMassstab(1.0);
    area->SetzMitte(CQPunkt(20.0, 3000.0), false);
    for (int frame = 0; frame < 3; ++frame) {
        Frame({K::Numpad4});
        befehle->SichtAktionen();
    }
    // Tenth steps of 0.8; the view itself waits for the movement phase.
    EXPECT_NEAR(area->FolgeVersatz().X(), -2.4, 1e-9);
    EXPECT_NEAR(area->FolgeVersatz().Y(), 0.0, 1e-9);
    EXPECT_NEAR(area->GibMitte().X(), 20.0, 1e-9);

    // The edge test still looks at the view centre.
    area->SetzMitte(CQPunkt(-4.0, 3000.0), false);
    Frame({K::Numpad4});
    befehle->SichtAktionen();
    EXPECT_NEAR(area->FolgeVersatz().X(), -2.4, 1e-9);
    EXPECT_EQ(befehle->BefehlZaehler(82), 0);
}

TEST_F(Sicht, ZentrierenSetztDenVersatzDerSichtZurueck) {
    Spieler(5000.0, 4000.0);
    area->FolgeVersatz().Setze(5.0, -7.0);
    area->FreierSichtVersatz().Setze(3.0, 3.0);
    // Following nothing: the free view offset goes.
    befehle->SetzeBefehl(101);
    befehle->SichtAktionen();
    EXPECT_DOUBLE_EQ(area->FreierSichtVersatz().X(), 0.0);
    EXPECT_DOUBLE_EQ(area->FolgeVersatz().X(), 5.0);

    // Following an object: its offset goes, the free one stays.
    reg->SetzZentrum(reg->HolAreaMobil());
    area->FreierSichtVersatz().Setze(3.0, 3.0);
    befehle->SetzeBefehl(80);
    befehle->SichtAktionen();
    EXPECT_DOUBLE_EQ(area->FolgeVersatz().X(), 0.0);
    EXPECT_DOUBLE_EQ(area->FolgeVersatz().Y(), 0.0);
    EXPECT_DOUBLE_EQ(area->FreierSichtVersatz().X(), 3.0);
}

// ------------------------------------------------------------ missing parts

namespace {

constexpr int32_t kSichtSlots[] = {78, 79, 80, 81, 82, 83, 84, 85, 86, 88,  89,  90,  92, 93,
                                   94, 95, 96, 97, 98, 99, 101, 102, 103, 104, 116, 118};

}  // namespace

TEST_F(Sicht, OhneSpielFeldGeschiehtNichts) {
    welt->pSpielFeld = nullptr;
    for (int32_t nr : kSichtSlots) befehle->SetzeBefehl(nr);
    Aktionen();
    for (int32_t nr : kSichtSlots) EXPECT_EQ(befehle->BefehlZaehler(nr), 1) << nr;
    EXPECT_TRUE(krach->namen.empty());
    welt->pSpielFeld = area.get();
}

TEST_F(Sicht, OhneKlangVerwaltungStill) {
    delete welt->pKrach;
    welt->pKrach = nullptr;
    krach = nullptr;
    befehle->SetzeBefehl(94);
    befehle->SetzeBefehl(101);
    Aktionen();
    EXPECT_EQ(area->GibMassstab(), 1.0);
    EXPECT_EQ(befehle->BefehlZaehler(94), 0);
    EXPECT_EQ(befehle->BefehlZaehler(101), 0);
}

// Without a player's craft centring changes nothing but takes its slot.
TEST_F(Sicht, OhneSpielerBleibtDieSicht) {
    befehle->SetzeBefehl(102);
    befehle->SichtAktionen();
    EXPECT_EQ(area->GibMassstab(), kZoom);
    EXPECT_NEAR(area->GibMitte().X(), 3000.0, 1e-9);
    EXPECT_EQ(krach->namen, kStufe);
    EXPECT_EQ(befehle->BefehlZaehler(102), 0);
}

// A slot a script blocked is not pressed: the view stays and the block holds.
TEST_F(Sicht, GesperrteSlotsWirkenNichtUndBleibenGesperrt) {
    Spieler(5000.0, 4000.0);
    const std::vector<int32_t> slots{86, 90, 94, 97, 99, 118, 78, 80, 101, 82, 83};
    for (int32_t nr : slots) befehle->Befehle[nr].Stand = -3;
    Aktionen();
    EXPECT_EQ(area->GibMassstab(), kZoom);
    EXPECT_DOUBLE_EQ(area->GibMitte().X(), 3000.0);
    EXPECT_DOUBLE_EQ(area->GibMitte().Y(), 2000.0);
    EXPECT_DOUBLE_EQ(area->GibFeldGroesse().X(), 8000.0);
    EXPECT_TRUE(krach->namen.empty());
    for (int32_t nr : slots) EXPECT_EQ(befehle->BefehlZaehler(nr), -3) << "slot " << nr;
}
