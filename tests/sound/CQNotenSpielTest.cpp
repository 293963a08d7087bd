// The note game: melodies queued as timed notes, the staff drawn and its
// marked notes replayed, and the keyboard piano.

#include <gtest/gtest.h>

#include <SFML/Window/Keyboard.hpp>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "area/CQKmmnd.h"
#include "area/CQwKmmnds.h"
#include "game/CQTamerixWelt.h"
#include "sound/CQKlavier.h"
#include "sound/CQKrachVrw.h"
#include "sound/CQMusik.h"
#include "sound/CQNotenSystemZeichnen.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/NotenKlaenge.h"
#include "tests/common/SchlafUhr.h"
#include "tests/common/ZeichenAuftraege.h"
#include "ui/CQBefehle.h"
#include "ui/CQKmmndSpielTon.h"
#include "ui/CQTastaturImSpiel.h"

namespace {

// A queued note command: class, text, due frame.
struct Ton {
    std::string klasse;
    std::string text;
    uint32_t faellig;
    bool operator==(const Ton& b) const {
        return klasse == b.klasse && text == b.text && faellig == b.faellig;
    }
};
std::ostream& operator<<(std::ostream& os, const Ton& t) {
    return os << t.klasse << "(" << t.text << ", " << t.faellig << ")";
}

// The note commands of the list, oldest first.
std::vector<Ton> Toene(const CQwKmmnds& liste) {
    std::vector<Ton> toene;
    for (auto it = liste.GibBefehle().rbegin(); it != liste.GibBefehle().rend(); ++it) {
        if (const auto* k = dynamic_cast<const CQKmmndSpielTon*>(*it)) {
            EXPECT_EQ(k->GibCode(), CQKmmndSpielTon::kCodeNotenSpiel);
            toene.push_back({"Spiel", k->sNote.GibText(), k->GibFaellig()});
        } else if (const auto* z = dynamic_cast<const CQKmmndZeigSpielTon*>(*it)) {
            toene.push_back({"Zeig", z->sNote.GibText(), z->GibFaellig()});
        }
    }
    return toene;
}

class NotenSpiel : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueFensterloseWelt();
        if (!welt->pKommandos) welt->pKommandos = new CQwKmmnds(welt.get());
    }
};

}  // namespace

// One command per token, the next due when the one before has lasted
// trunc(75 / d) frames; a token without duration is a whole note.
TEST_F(NotenSpiel, PlaneMelodieTaktetDieToene) {
    welt->lSpielFrames = 100;
    PlaneMelodie(welt.get(), CQString("4A2,8C2, 8E2,A,P,2Xx"));
    EXPECT_EQ(Toene(*welt->pKommandos),
              (std::vector<Ton>{{"Spiel", "A2", 101}, {"Spiel", "C2", 119}, {"Spiel", "E2", 128},
                                {"Spiel", "A", 137}, {"Spiel", "P", 212}, {"Spiel", "Xx", 287}}));
}

// Markers are not read: a marked token is a whole note of its whole text.
TEST_F(NotenSpiel, PlaneMelodieKenntKeineMarken) {
    PlaneMelodie(welt.get(), CQString("?4A2,4C,"));
    EXPECT_EQ(Toene(*welt->pKommandos),
              (std::vector<Ton>{{"Spiel", "?4A2", 1}, {"Spiel", "C", 76}}));
}

TEST_F(NotenSpiel, PlaneMelodieOhneListeNichts) {
    delete welt->pKommandos;
    welt->pKommandos = nullptr;
    PlaneMelodie(welt.get(), CQString("4A,"));
    PlaneMelodie(nullptr, CQString("4A,"));
}

// ---------------------------------------------------------------- staff

namespace {

// A world on an 800 x 600 headless window in kept mode with the area as
// its play field, a silent piano and a command list.
class NotenSystem : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        ASSERT_TRUE(BaueWelt(800, 600, 1.0, CQPunkt(800.0, 600.0)));
        welt->pSpielFeld = area.get();
        SetzeNotenSpieler(*welt);
        musik = welt->pMusik;
        if (!welt->pKommandos) welt->pKommandos = new CQwKmmnds(welt.get());
    }
    void TearDown() override {
        if (welt) welt->pSpielFeld = nullptr;
        FeldWeltTest::TearDown();
    }
    void Zeichne(const char* melodie, int32_t takte = 1, int32_t schlaege = 4, double r = 20.0,
                 int32_t wiederholung = 0, const CQPunkt& punkt = CQPunkt(100.0, 50.0)) {
        ZeichneNotenSystem(musik, welt.get(), punkt, takte, schlaege, r, CQString(melodie), wiederholung);
    }
    std::vector<ZeichenAuftrag> Koepfe() const {
        return ArtAuftraege(*welt->GibZeichnen(), CQZnObjekt::ArtKreis, 10, 101);
    }
    std::vector<ZeichenAuftrag> Linien() const {
        return ArtAuftraege(*welt->GibZeichnen(), CQZnObjekt::ArtLinie, 10, 101);
    }
    CQTxMusik* musik = nullptr;  // the world's
};

constexpr size_t kSystemLinien = 7;  // one bar: two bar lines, five staff lines

}  // namespace

// Four quarter notes fill one bar of four beats (w = 12R): the first at its
// marked advance as the first note of any bar, 1.5R, then 4.5R, 7.5R and
// 10.5R; none goes past the staff's end.
TEST_F(NotenSystem, VierViertelImTakt) {
    Zeichne("4A,4A,4A,4A,");
    const auto koepfe = Koepfe();
    ASSERT_EQ(koepfe.size(), 4u);
    const double y = 50.0 + NotenHoehe(CQString("A"), 10.0);
    const double xs[] = {130.0, 190.0, 250.0, 310.0};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(koepfe[i].objekt->Punkt1->X(), xs[i]) << i;
        EXPECT_DOUBLE_EQ(koepfe[i].objekt->Punkt1->Y(), y) << i;
        EXPECT_EQ(koepfe[i].objekt->Radius, 14);
        EXPECT_EQ(koepfe[i].objekt->Farbe, 177);
        EXPECT_EQ(koepfe[i].objekt->FuellFarbe, 249);
    }
    const auto linien = Linien();
    ASSERT_EQ(linien.size(), kSystemLinien);
    EXPECT_DOUBLE_EQ(linien[1].objekt->Punkt1->X(), 340.0);
    EXPECT_DOUBLE_EQ(linien[1].objekt->Punkt2->Y(), 130.0);
    EXPECT_DOUBLE_EQ(linien[6].objekt->Punkt1->Y(), 130.0);
    EXPECT_DOUBLE_EQ(linien[6].objekt->Punkt2->X(), 340.0);
    EXPECT_EQ(linien[0].objekt->Farbe, 251);
    EXPECT_EQ(musik->NotenZahl, 8);
}

// Marked heads: "?" its note colour on 255 with the large head, "!" plain
// 251 at half the advance.
TEST_F(NotenSystem, MarkierteKoepfe) {
    Zeichne("?4C,!8E,?8-D,");
    const auto koepfe = Koepfe();
    ASSERT_EQ(koepfe.size(), 3u);
    EXPECT_DOUBLE_EQ(koepfe[0].objekt->Punkt1->X(), 130.0);
    EXPECT_EQ(koepfe[0].objekt->Radius, 24);
    EXPECT_EQ(koepfe[0].objekt->Farbe, 255);
    EXPECT_EQ(koepfe[0].objekt->FuellFarbe, 237);
    EXPECT_DOUBLE_EQ(koepfe[1].objekt->Punkt1->X(), 145.0);
    EXPECT_EQ(koepfe[1].objekt->Radius, 10);
    EXPECT_EQ(koepfe[1].objekt->Farbe, 251);
    EXPECT_EQ(koepfe[1].objekt->FuellFarbe, 251);
    EXPECT_EQ(koepfe[2].objekt->Radius, 18);
    EXPECT_EQ(koepfe[2].objekt->FuellFarbe, 3);
}

TEST_F(NotenSystem, NotenZahlZaehltViertelDoppelt) {
    Zeichne("4A, 8C, 8D, 2E,");
    EXPECT_EQ(musik->NotenZahl, 5);
}

namespace {
struct VersteckFall {
    const char* name;
    const char* melodie;
    double x;           // of the one head drawn
    int32_t notenZahl;
};
class NotenSystemVersteckt : public NotenSystem, public ::testing::WithParamInterface<VersteckFall> {};
}  // namespace

// "_" counts and advances but draws nothing. It follows the duration, so
// "_4C" is a whole note of the name "4C" at 6R, the quarter after it at 9R.
TEST_P(NotenSystemVersteckt, ZaehltUndRuecktOhneZeichnen) {
    Zeichne(GetParam().melodie);
    const auto koepfe = Koepfe();
    ASSERT_EQ(koepfe.size(), 1u);
    EXPECT_DOUBLE_EQ(koepfe[0].objekt->Punkt1->X(), GetParam().x);
    EXPECT_EQ(Linien().size(), kSystemLinien);
    EXPECT_EQ(musik->NotenZahl, GetParam().notenZahl);
}

INSTANTIATE_TEST_SUITE_P(Noten, NotenSystemVersteckt,
                         ::testing::Values(VersteckFall{"VorDerDauer", "_4C,4A,", 280.0, 3},
                                           VersteckFall{"NachDerDauer", "4_C,4A,", 190.0, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {
struct ZeichenFall {
    const char* name;
    const char* melodie;
    size_t extraLinien;
};
class NotenSystemZeichen : public NotenSystem, public ::testing::WithParamInterface<ZeichenFall> {};
}  // namespace

// Ledger line, sharp, flat and the rest sign (three polylines of six).
TEST_P(NotenSystemZeichen, Striche) {
    Zeichne(GetParam().melodie);
    EXPECT_EQ(Linien().size(), kSystemLinien + GetParam().extraLinien);
}

INSTANTIATE_TEST_SUITE_P(Noten, NotenSystemZeichen,
                         ::testing::Values(ZeichenFall{"HilfsLinieC", "4C,", 1},
                                           ZeichenFall{"HilfsLinieA3", "4A3,", 1},
                                           ZeichenFall{"KreuzUndHilfsLinie", "4Cis,", 5},
                                           ZeichenFall{"Kreuz", "4Fis2,", 4},
                                           ZeichenFall{"Be", "4Bb2,", 3},
                                           ZeichenFall{"Schlicht", "4D,", 0},
                                           ZeichenFall{"Pause", "4P,", 18}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NotenSystem, HilfsLinieDurchDenKopf) {
    Zeichne("4C,");
    const auto linien = Linien();
    ASSERT_EQ(linien.size(), kSystemLinien + 1);
    const double y = 50.0 + NotenHoehe(CQString("C"), 10.0);
    EXPECT_DOUBLE_EQ(linien.back().objekt->Punkt1->X(), 130.0 - 29.0);
    EXPECT_DOUBLE_EQ(linien.back().objekt->Punkt2->X(), 130.0 + 29.0);
    EXPECT_DOUBLE_EQ(linien.back().objekt->Punkt1->Y(), y);
}

namespace {
struct LeerFall {
    const char* name;
    int32_t takte;
    int32_t schlaege;
    double r;
};
class NotenSystemLeer : public NotenSystem, public ::testing::WithParamInterface<LeerFall> {};
}  // namespace

// No bar, no beat or no step width: nothing drawn, the count kept.
TEST_P(NotenSystemLeer, ZeichnetUndZaehltNichts) {
    musik->NotenZahl = 7;
    Zeichne("4A,1C,", GetParam().takte, GetParam().schlaege, GetParam().r);
    EXPECT_TRUE(Linien().empty());
    EXPECT_TRUE(Koepfe().empty());
    EXPECT_EQ(musik->NotenZahl, 7);
}

INSTANTIATE_TEST_SUITE_P(Noten, NotenSystemLeer,
                         ::testing::Values(LeerFall{"KeineTakte", 0, 4, 20.0},
                                           LeerFall{"KeineSchlaege", 1, 0, 20.0},
                                           LeerFall{"NegativeSchrittweite", 1, 4, -1.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A whole note does not fit a bar of two beats: each one a bar further on.
TEST_F(NotenSystem, GanzeInZuSchmalemTaktEndet) {
    Zeichne("1A,1A,", 2, 2);
    const auto koepfe = Koepfe();
    ASSERT_EQ(koepfe.size(), 2u);
    EXPECT_DOUBLE_EQ(koepfe[0].objekt->Punkt1->X(), 100.0 + 120.0);
    EXPECT_DOUBLE_EQ(koepfe[1].objekt->Punkt1->X(), 100.0 + 120.0 + 120.0);
    EXPECT_EQ(musik->NotenZahl, 2);
}

// x and y 0 with a height: centred across the window, the top line at that
// height.
TEST_F(NotenSystem, MittigImFenster) {
    welt->pSpielFeld = nullptr;
    area.reset();
    welt.reset();
    ASSERT_TRUE(BaueWelt(1600, 1200, 1.0, CQPunkt(1600.0, 1200.0)));
    welt->pSpielFeld = area.get();
    SetzeNotenSpieler(*welt);
    musik = welt->pMusik;
    CQPunkt punkt;
    punkt.Setze(0.0, 0.0, 160.0);
    Zeichne("4A,", 4, 4, 30.0, 0, punkt);
    const auto linien = Linien();
    ASSERT_EQ(linien.size(), 10u);
    EXPECT_DOUBLE_EQ(linien[5].objekt->Punkt1->X(), 80.0);
    EXPECT_DOUBLE_EQ(linien[5].objekt->Punkt1->Y(), 160.0);
    EXPECT_DOUBLE_EQ(linien[5].objekt->Punkt2->X(), 1520.0);
}

// A bar count of a damaged save draws no more bars than a window shows;
// the staff lines span the bars drawn.
TEST_F(NotenSystem, TakteEinesGespeichertenStandsBegrenzt) {
    Zeichne("4A,", INT32_MAX, 4, 1.0);
    const auto linien = Linien();
    constexpr size_t kMaxTakte = 4096;
    ASSERT_EQ(linien.size(), kMaxTakte + 1 + 5);
    EXPECT_DOUBLE_EQ(linien[kMaxTakte].objekt->Punkt1->X(), 100.0 + 12.0 * kMaxTakte);
    EXPECT_DOUBLE_EQ(linien.back().objekt->Punkt2->X(), 100.0 + 12.0 * kMaxTakte);
}

// The staff's point of a damaged save: far off, NaN or infinite. Only a
// point whose x and y cut to 0 with a height cut above 0 centres the staff.
struct FernPunktFall {
    const char* name;
    double x, y, z;
    bool mittig;
};
class NotenSystemFernPunkt : public NotenSystem, public ::testing::WithParamInterface<FernPunktFall> {};
TEST_P(NotenSystemFernPunkt, ZentriertNurBeiNullUndHoehe) {
    const FernPunktFall& f = GetParam();
    CQPunkt punkt;
    punkt.Setze(f.x, f.y, f.z);
    Zeichne("4A,", 1, 4, 20.0, 0, punkt);
    const auto linien = Linien();
    ASSERT_EQ(linien.size(), kSystemLinien);
    // 800 wide, one bar of 240: centred, the staff starts at 280.
    if (f.mittig) EXPECT_DOUBLE_EQ(linien[0].objekt->Punkt1->X(), 280.0);
    else EXPECT_NE(linien[0].objekt->Punkt1->X(), 280.0);
}
constexpr double kUnendlich = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
INSTANTIATE_TEST_SUITE_P(
    Noten, NotenSystemFernPunkt,
    ::testing::Values(FernPunktFall{"WeitRechts", 1e300, 0.0, 160.0, false},
                      FernPunktFall{"WeitLinks", -1e300, 0.0, 160.0, false},
                      FernPunktFall{"NaNMitHoehe", kNaN, kNaN, 160.0, true},
                      FernPunktFall{"HoeheUnendlich", 0.5, -0.5, kUnendlich, true},
                      FernPunktFall{"HoeheNaN", 0.0, 0.0, kNaN, false},
                      FernPunktFall{"HoeheMinusUnendlich", 0.0, 0.0, -kUnendlich, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The repeat interval from the note count of a damaged save stays inside
// 32 bits.
struct WiederholFall {
    const char* name;
    int32_t notenZahl;
    int32_t wiederholung;
};
class NotenSystemWiederholung : public NotenSystem, public ::testing::WithParamInterface<WiederholFall> {};
TEST_P(NotenSystemWiederholung, AusDerNotenZahl) {
    welt->lSpielModus = CQTamerixWelt::ModusNotenSpiel;
    welt->SetzPause(true);
    musik->NotenZahl = GetParam().notenZahl;
    musik->SpielAufnahme(welt.get());
    EXPECT_EQ(musik->Wiederholung, GetParam().wiederholung);
}
INSTANTIATE_TEST_SUITE_P(Noten, NotenSystemWiederholung,
                         ::testing::Values(WiederholFall{"Gewoehnlich", 7, 110},
                                           WiederholFall{"Hoechst", INT32_MAX, INT32_MAX},
                                           WiederholFall{"Tiefst", INT32_MIN, INT32_MIN + 50}),
                         [](const auto& info) { return std::string(info.param.name); });

// On the frames of the interval the marked notes are queued at their
// heads, timed as the melody runs; the handed-on sign leads the text.
TEST_F(NotenSystem, WiederholtMarkierteNoten) {
    const char* melodie = "?4A2,4C,!8-/E,?P,!4D,";
    for (const uint32_t k : {1u, 50u, 99u}) {
        welt->lSpielFrames = k;
        Zeichne(melodie, 1, 4, 20.0, 100);
    }
    EXPECT_TRUE(Toene(*welt->pKommandos).empty());
    welt->lSpielFrames = 100;
    Zeichne(melodie, 1, 4, 20.0, 100);
    EXPECT_EQ(Toene(*welt->pKommandos),
              (std::vector<Ton>{{"Zeig", "A2", 101}, {"Zeig", "/E", 137}, {"Zeig", "D", 221}}));
    const auto* erster = dynamic_cast<const CQKmmndZeigSpielTon*>(welt->pKommandos->GibBefehle().back());
    ASSERT_NE(erster, nullptr);
    const CQPunkt ort = area->BildZuFeldKopie(*Koepfe()[0].objekt->Punkt1);
    EXPECT_DOUBLE_EQ(erster->ptPosition.X(), ort.X());
    EXPECT_DOUBLE_EQ(erster->ptPosition.Y(), ort.Y());
    EXPECT_EQ(erster->GibCode(), CQKmmndZeigSpielTon::kCodeNotenSystem);

    welt->ErneuereBefehle();
    welt->lSpielFrames = 300;
    Zeichne(melodie, 1, 4, 20.0, 100);
    EXPECT_EQ(Toene(*welt->pKommandos).front(), (Ton{"Zeig", "A2", 301}));
}

// With a ":" in the text a "?" note first queues "_" and its lower-case
// first letter.
TEST_F(NotenSystem, DoppelpunktMelodieMitUnterstrichTon) {
    welt->lSpielFrames = 10;
    Zeichne("?4G,!4F,:", 1, 4, 20.0, 5);
    EXPECT_EQ(Toene(*welt->pKommandos),
              (std::vector<Ton>{{"Zeig", "_g", 11}, {"Zeig", "G", 11}, {"Zeig", "F", 29}}));
}

// ---------------------------------------------------------------- piano

namespace {

using K = sf::Keyboard;

// A windowless world in piano mode, paused, with a silent piano, its input
// layer and a command list.
class Klavier : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueFensterloseWelt();
        if (!welt->pKommandos) welt->pKommandos = new CQwKmmnds(welt.get());
        welt->pBefehle = new CQBefehle(welt.get());
        klavier = SetzeNotenSpieler(*welt);
        musik = welt->pMusik;
        welt->lSpielModus = CQTamerixWelt::ModusNotenSpiel;
        welt->bPause = true;
        SetzKlavierUhr(&uhr);
    }
    void TearDown() override {
        SetzKlavierUhr(nullptr);
        FeldWeltTest::TearDown();
    }
    void Taste(int32_t taste) { KlavierTaste(musik, welt.get(), taste); }

    SchlafUhr uhr;
    CQMusik* klavier = nullptr;  // the music list's
    CQTxMusik* musik = nullptr;  // the world's
};

std::string Mal(int32_t n, const std::string& text) {
    std::string s;
    for (int32_t i = 0; i < n; ++i) s += text;
    return s;
}

struct TastenFall {
    const char* name;
    std::string vorher;
    bool pause;
    int32_t modus;
    int32_t taste;
    std::string nachher;
    std::vector<int32_t> noten;  // sounding afterwards
};
class KlavierTasten : public Klavier, public ::testing::WithParamInterface<TastenFall> {};

}  // namespace

// While paused a key plays its notes and records its text with "?" in
// front (only in piano mode); while the game runs it does nothing. The
// recording keeps to 31 weights, 32 for an eighth.
TEST_P(KlavierTasten, SpieltUndNimmtAuf) {
    const TastenFall& f = GetParam();
    musik->Aufnahme = CQString(f.vorher);
    welt->bPause = f.pause;
    welt->lSpielModus = f.modus;
    Taste(f.taste);
    EXPECT_EQ(musik->Aufnahme.GibText(), f.nachher);
    EXPECT_EQ(KlingendeNoten(klavier), f.noten);
}

INSTANTIATE_TEST_SUITE_P(
    Tasten, KlavierTasten,
    ::testing::Values(
        TastenFall{"A", "", true, 14, K::A, "?4A2,", {12}},
        TastenFall{"ALaeuft", "", false, 14, K::A, "", {}},
        TastenFall{"AImSpiel", "", true, 1, K::A, "", {12}},
        TastenFall{"YSpieltNullNimmtA2", "?4C,", true, 14, K::Y, "?4C,?4A2,", {0}},
        TastenFall{"F1Akkord", "", true, 14, K::F1, "?4C,8E2,8G2,", {15, 19, 22}},
        TastenFall{"BildAufAkkord", "", true, 14, K::PageUp, "?8Dis,8Fis,", {18, 21}},
        TastenFall{"Numpad1", "", true, 14, K::Numpad1, "?8C,", {15}},
        TastenFall{"F11Letzte", "?4A2,?4C,", true, 14, K::F11, "?4A2,", {}},
        TastenFall{"F11Einzige", "?4A2,", true, 14, K::F11, "", {}},
        TastenFall{"F11Akkord", "?4A2,?4C,8E2,8G2,", true, 14, K::F11, "?4A2,?4C,8E2,", {}},
        TastenFall{"F12", "?4A2,?4C,", true, 14, K::F12, "", {}},
        TastenFall{"Steuerung", "?4A2,", true, 14, K::LControl, "?4A2,", {}},
        TastenFall{"ViertelUeberGrenze", "?4D," + Mal(15, "?4A2,"), true, 14, K::A, Mal(16, "?4A2,"), {12}},
        TastenFall{"AchtelAnGrenze", "?4D," + Mal(15, "?4A2,"), true, 14, K::Numpad1,
                   "?4D," + Mal(15, "?4A2,") + "?8C,", {15}}),
    [](const auto& info) { return std::string(info.param.name); });

// Space while paused plays the recording without markers from game frame 2;
// the staff then replays the marked notes every NotenZahl / 2 x 20 + 50
// frames.
TEST_F(Klavier, LeerSpieltAufnahmeAb) {
    musik->Aufnahme = "?4A2,?8C,";
    musik->NotenZahl = 3;
    welt->lSpielFrames = 500;
    Taste(K::Space);
    EXPECT_FALSE(welt->bPause);
    EXPECT_EQ(welt->lSpielFrames, 1u);
    EXPECT_EQ(musik->Wiederholung, 70);
    EXPECT_EQ(musik->Melodie.GibText(), "4A2,8C,");
    EXPECT_EQ(Toene(*welt->pKommandos),
              (std::vector<Ton>{{"Spiel", "A2", 2}, {"Spiel", "C", 20}}));

    welt->ErneuereBefehle();
    welt->lSpielFrames = 70;
    musik->Melodie = musik->Aufnahme;
    ZeichneNotenSystem(musik, welt.get(), CQPunkt(100.0, 100.0), 4, 4, 30.0, musik->Melodie,
                       musik->Wiederholung);
    EXPECT_EQ(Toene(*welt->pKommandos), (std::vector<Ton>{{"Zeig", "A2", 71}, {"Zeig", "C", 89}}));
}

// Space while the playback runs stops it: paused, queued notes dropped.
TEST_F(Klavier, LeerHaeltAn) {
    musik->Aufnahme = "?4A2,";
    Taste(K::Space);
    ASSERT_GT(welt->pKommandos->GibAnzahl(), 0);
    Taste(K::Space);
    EXPECT_TRUE(welt->bPause);
    EXPECT_EQ(musik->Wiederholung, 0);
    EXPECT_EQ(musik->Melodie.GibText(), "");
    EXPECT_EQ(welt->pKommandos->GibAnzahl(), 0);
    EXPECT_EQ(musik->Aufnahme.GibText(), "?4A2,");
}

// Escape leaves the mode: melody gone, key records 0, 300 ms waited.
TEST_F(Klavier, EscapeBeendet) {
    musik->Aufnahme = "?4A2,";
    musik->Melodie = "?4A2,";
    CQTastatur* tastatur = welt->pBefehle->GibTastatur();
    tastatur->Tasten[K::Escape].Gehalten = 1;
    tastatur->Tasten[K::A].Losgelassen = 1;
    const double vorher = uhr.jetzt;
    Taste(K::Escape);
    EXPECT_EQ(welt->GibSpielModus(), CQTamerixWelt::ModusSpiel);
    EXPECT_EQ(musik->Melodie.GibText(), "");
    EXPECT_EQ(musik->Aufnahme.GibText(), "?4A2,");
    EXPECT_EQ(tastatur->Tasten[K::Escape].Gehalten, 0);
    EXPECT_EQ(tastatur->Tasten[K::A].Losgelassen, 0);
    EXPECT_DOUBLE_EQ(uhr.jetzt - vorher, kKlavierEndeWarten);
}

// Without a loaded instrument no key acts, Space included.
TEST_F(Klavier, OhneInstrumentNichts) {
    klavier->Bereit = false;
    musik->Aufnahme = "?4A2,";
    for (const int32_t taste : {K::A, K::Space, K::F12, K::Escape}) Taste(taste);
    EXPECT_EQ(musik->Aufnahme.GibText(), "?4A2,");
    EXPECT_TRUE(welt->bPause);
    EXPECT_EQ(welt->GibSpielModus(), CQTamerixWelt::ModusNotenSpiel);
    EXPECT_EQ(welt->pKommandos->GibAnzahl(), 0);
    musik->SetzeInstrument(nullptr);
    Taste(K::A);
    EXPECT_EQ(musik->Aufnahme.GibText(), "?4A2,");
}
