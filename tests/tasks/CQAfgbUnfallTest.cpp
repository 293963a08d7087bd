// The scripted accidents on a craft of a level area: the system's fall by
// the severity with its floor, the craft's condition, destruction, the
// sounds and the bridge's report; the damage test of the display; records.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bodies/CQAreaBoj.h"
#include "craft/CQAreaMblHulle.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "tasks/CQAfgb_Unfall.h"
#include "tests/common/Bytes.h"
#include "tests/common/KrachLog.h"
#include "tests/tasks/AfgbRecord.h"
#include "tests/tasks/SystemFeld.h"

namespace {

class Unfall : public SystemFeld {
protected:
    void SetUp() override {
        SystemFeld::SetUp();
        krach = SetzeKrachLog(welt.get());
    }
    const CQAreaBoj* Blase() const {
        return reg->GibBojListe().empty() ? nullptr : reg->GibBojListe().back();
    }
    KrachLog* krach = nullptr;
};

struct HulleFall {
    const char* name;
    double vorher;   // hull condition
    double prozent;  // severity
    double nachher;  // hull condition after; 0: destroyed
};
class HulleUnfall : public Unfall, public ::testing::WithParamInterface<HulleFall> {};

}  // namespace

// The hull falls to (1 - 0.75 s) of its value and the craft to (1 - 0.25 s)
// of its condition, with an explosion request; at the floor the craft is
// destroyed instead and keeps its condition.
TEST_P(HulleUnfall, FaelltOderZerstoert) {
    const HulleFall& f = GetParam();
    eigner->GibHulle()->SetzeZustand(f.vorher);
    const double c = eigner->GibZustand();
    liste->NeuHulleUnfall(f.prozent, CQString());
    liste->Schritt();
    EXPECT_EQ(Erste()->Aktiv, 0);
    if (f.nachher > 0.0) {
        EXPECT_NEAR(eigner->GibHulle()->GibZustand(), f.nachher, 1e-12);
        EXPECT_NEAR(eigner->GibZustand(), c * (1.0 - 0.0025 * f.prozent), 1e-12);
        EXPECT_TRUE(eigner->IstExplosionsAnfrage());
        EXPECT_FALSE(eigner->IstZerstoert());
    } else {
        EXPECT_DOUBLE_EQ(eigner->GibHulle()->GibZustand(), f.vorher);
        EXPECT_TRUE(eigner->IstZerstoert());
    }
    EXPECT_EQ(krach->namen, (std::vector<std::string>{"EinschlagA1", "EinschlagGrv"}));
}

INSTANTIATE_TEST_SUITE_P(Schweren, HulleUnfall,
                         ::testing::Values(HulleFall{"Voll", 1.0, 100.0, 0.25}, HulleFall{"Null", 0.8, 0.0, 0.8},
                                           HulleFall{"KnappUeberBoden", 0.012, 10.0, 0.0111},
                                           HulleFall{"AmBoden", 0.0105, 10.0, 0.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The report: the fixed heading, the message lines, the condition line.
TEST_F(Unfall, BerichtInDerSprechBlase) {
    eigner->GibHulle()->SetzeZustand(1.0);
    liste->NeuHulleUnfall(100.0, CQString());
    liste->Schritt();
    const CQAreaBoj* b = Blase();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GibDauer(), 200);
    ASSERT_EQ(b->GibZeilenZahl(), 9);
    EXPECT_STREQ(b->GibZeile(0).CStr(), "Meldung von Br\xFC" "cke:");
    EXPECT_STREQ(b->GibZeile(1).CStr(), "Einschlag in der Aussenh\xFClle!");
    EXPECT_STREQ(b->GibZeile(7).CStr(), "Wir checken alle Systeme!");
    CQString zustand;
    zustand.Format("Zustand: H\xFClle(25%%) * Gesamt(%d%%)", static_cast<int32_t>(100.0 * eigner->GibZustand()));
    EXPECT_STREQ(b->GibZeile(8).CStr(), zustand.CStr());
}

// A name no craft bears leaves it pending and the craft whole.
TEST_F(Unfall, UnbekannterNameBleibtOffen) {
    liste->NeuHulleUnfall(50.0, CQString("Niemand"));
    liste->Schritt();
    EXPECT_EQ(Erste()->Aktiv, 1);
    EXPECT_TRUE(krach->namen.empty());
}

// The named craft takes it, not the owner.
TEST_F(Unfall, DerBenannteNimmtIhn) {
    zweiter->GibHulle()->SetzeZustand(1.0);
    eigner->GibHulle()->SetzeZustand(1.0);
    liste->NeuHulleUnfall(100.0, CQString("Zweiter"));
    liste->Schritt();
    EXPECT_DOUBLE_EQ(zweiter->GibHulle()->GibZustand(), 0.25);
    EXPECT_DOUBLE_EQ(eigner->GibHulle()->GibZustand(), 1.0);
}

namespace {

struct StufeFall {
    const char* name;
    double prozent;  // severity
    int32_t stufe;   // accident level while the report shows
};
class UnfallStufe : public Unfall, public ::testing::WithParamInterface<StufeFall> {};

}  // namespace

// The struck craft's step sets its accident level in each of the 200
// frames the report shows, the drawing clears it; then it has run out.
// Another craft and the owner of a named accident keep level 0.
TEST_P(UnfallStufe, LaeuftSolangeDerBerichtSteht) {
    const StufeFall& f = GetParam();
    welt->bPause = false;
    eigner->GibAufgaben()->NeuHulleUnfall(f.prozent, CQString("Zweiter"));
    liste->Schritt();
    ASSERT_EQ(Erste()->Aktiv, 0);
    for (int32_t i = 0; i < 200; ++i) {
        for (CQAreaMbl* m : {eigner, zweiter}) m->Schritt(false);
        ASSERT_EQ(zweiter->GibUnfallStufe(), f.stufe) << i;
        ASSERT_EQ(eigner->GibUnfallStufe(), 0) << i;
        for (CQAreaMbl* m : {eigner, zweiter}) m->Zeichne(false);
        ASSERT_EQ(zweiter->GibUnfallStufe(), 0) << i;
    }
    zweiter->Schritt(false);
    EXPECT_EQ(zweiter->GibUnfallStufe(), 0);
}

INSTANTIATE_TEST_SUITE_P(Schweren, UnfallStufe,
                         ::testing::Values(StufeFall{"Null", 0.0, 1}, StufeFall{"Zehn", 10.0, 1},
                                           StufeFall{"Viertel", 25.0, 2}, StufeFall{"Sechzig", 60.0, 3},
                                           StufeFall{"DreiViertel", 75.0, 4}, StufeFall{"Voll", 100.0, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

// While the game is paused the accident keeps showing and does not run
// out; the higher of two running accidents counts.
TEST_F(Unfall, StufeHaeltInDerPause) {
    liste->NeuHulleUnfall(10.0, CQString());
    liste->NeuHulleUnfall(60.0, CQString());
    liste->Schritt();
    liste->Schritt();
    ASSERT_EQ(liste->GibAufgabe(1)->Aktiv, 0);
    for (int32_t i = 0; i < 300; ++i) {
        eigner->Schritt(true);
        ASSERT_EQ(eigner->GibUnfallStufe(), 3) << i;
        eigner->Zeichne(true);
    }
}

// 75 % takes any bay to the floor; Modus -1 spares the bay and still
// lowers the craft.
TEST_F(Unfall, WaffenUnfall) {
    CQAreaMblWaffen* bucht = Bewaffne(eigner, {{1.0, 0.0}});
    const double vorher = bucht->GibZustand();
    const double c = eigner->GibZustand();
    liste->NeuWaffenUnfall(-1, 50.0, CQString());
    liste->Schritt();
    EXPECT_DOUBLE_EQ(bucht->GibZustand(), vorher);
    EXPECT_NEAR(eigner->GibZustand(), 0.875 * c, 1e-12);
    EXPECT_FALSE(eigner->IstZerstoert());
    liste->NeuWaffenUnfall(0, 75.0, CQString());
    liste->Schritt();
    EXPECT_TRUE(eigner->IstZerstoert());
}

// A full battery keeps its charge, a half one is halved; the cells fall.
TEST_F(Unfall, AkkuUnfallLadung) {
    CQAreaMblKraftWerk* k = eigner->GibKraftWerk();
    k->SetzeLadung(k->GibAkkuKapazitaet());
    liste->NeuAkkuUnfall(0.0, CQString());
    liste->Schritt();
    EXPECT_DOUBLE_EQ(k->GibLadung(), k->GibAkkuKapazitaet());
    EXPECT_TRUE(eigner->IstExplosionsAnfrage());
    k->SetzeLadung(0.5 * k->GibAkkuKapazitaet());
    liste->NeuAkkuUnfall(100.0, CQString());
    liste->Schritt();
    EXPECT_DOUBLE_EQ(k->GibLadung(), 0.25 * k->GibAkkuKapazitaet());
    EXPECT_NEAR(k->GibAkkuMittlererZustand(), 0.25, 1e-12);
    EXPECT_EQ(krach->namen,
              (std::vector<std::string>{"ZerstorungMbl", "ExNachKlang", "ZerstorungMbl", "ExNachKlang"}));
}

// The display's test compares with 1 - Schwere; both plant accidents read
// the plant.
TEST_F(Unfall, SchadensTest) {
    liste->NeuHulleUnfall(30.0, CQString());
    liste->NeuKraftWerkUnfall(30.0, CQString());
    liste->NeuKraftWerkTankUnfall(30.0, CQString());
    auto* hulle = static_cast<CQAfgbUnfall*>(liste->GibAufgabe(0));
    eigner->GibHulle()->SetzeZustand(0.71);
    EXPECT_FALSE(hulle->IstBeschaedigt(eigner));
    eigner->GibHulle()->SetzeZustand(0.7);
    EXPECT_TRUE(hulle->IstBeschaedigt(eigner));
    eigner->GibKraftWerk()->SetzeZustandDirekt(0.5);
    EXPECT_TRUE(static_cast<CQAfgbUnfall*>(liste->GibAufgabe(1))->IstBeschaedigt(eigner));
    EXPECT_TRUE(static_cast<CQAfgbUnfall*>(liste->GibAufgabe(2))->IstBeschaedigt(eigner));
    EXPECT_FALSE(hulle->IstBeschaedigt(nullptr));
}

// The plant accident takes the plant to a quarter and the tank by a
// quarter, its report headed by the key's text; the tank accident empties
// the tank; both report the plant.
TEST_F(Unfall, KraftWerkUnfaelle) {
    CQAreaMblKraftWerk* k = eigner->GibKraftWerk();
    k->SetzeZustandDirekt(1.0);
    const double inhalt = k->GibInhalt();
    ASSERT_GT(inhalt, 0.0);
    liste->NeuKraftWerkUnfall(100.0, CQString());
    liste->Schritt();
    EXPECT_DOUBLE_EQ(k->GibZustand(), 0.25);
    EXPECT_DOUBLE_EQ(k->GibInhalt(), 0.75 * inhalt);
    ASSERT_NE(Blase(), nullptr);
    EXPECT_EQ(Blase()->GibZeile(0), eigner->UebersetzeText(CQString("00012")));
    EXPECT_STREQ(Blase()->GibZeile(1).CStr(), "Leck im Kraftwerk!");
    EXPECT_EQ(std::string(Blase()->GibZeile(6).CStr()).rfind("Zustand: KraftWerk(25%) * Gesamt(", 0), 0u);

    liste->NeuKraftWerkTankUnfall(100.0, CQString());
    liste->Schritt();
    EXPECT_DOUBLE_EQ(k->GibInhalt(), 0.0);
    EXPECT_EQ(std::string(Blase()->GibZeile(7).CStr()).rfind("Zustand: KwTank(25%) * Gesamt(", 0), 0u);
    EXPECT_EQ(krach->namen, (std::vector<std::string>{"ZerstorungGrv", "ExplosionGrv"}));
}

// The engine accident leaves the damage to the craft.
TEST_F(Unfall, TreibWerkUnfall) {
    const double vorher = eigner->GibTreibWerk()->GibZustandMitTank();
    liste->NeuTreibWerkUnfall(50.0, CQString());
    liste->Schritt();
    EXPECT_EQ(Erste()->Aktiv, 0);
    EXPECT_LT(eigner->GibTreibWerk()->GibZustandMitTank(), vorher);
    ASSERT_NE(Blase(), nullptr);
    EXPECT_EQ(Blase()->GibZeile(0), eigner->UebersetzeText(CQString("00101")));
    EXPECT_EQ(krach->namen, (std::vector<std::string>{"EinschlagGrv"}));
}

namespace {

// Both engine accidents report the engine's value: the mean of its tank
// cells' mean condition and its own condition, after the accident.
struct TreibBerichtFall {
    const char* name;
    bool tank;           // the tank accident, else the engine accident
    const char* format;  // system percent, craft percent
};
class TreibWerkBericht : public Unfall, public ::testing::WithParamInterface<TreibBerichtFall> {};

}  // namespace

TEST_P(TreibWerkBericht, ZeigtDenTreibWerkWert) {
    const TreibBerichtFall& f = GetParam();
    if (f.tank)
        liste->NeuTreibWerkTankUnfall(80.0, CQString());
    else
        liste->NeuTreibWerkUnfall(80.0, CQString());
    liste->Schritt();
    const CQAreaMblTreibWerk* w = eigner->GibTreibWerk();
    // The tank cells and the engine fall apart, so the two values differ.
    ASSERT_NE(static_cast<int32_t>(100.0 * w->GibMittlererZustand()),
              static_cast<int32_t>(100.0 * w->GibZustandMitTank()));
    const CQAreaBoj* b = Blase();
    ASSERT_NE(b, nullptr);
    CQString zustand;
    zustand.Format(f.format, static_cast<int32_t>(100.0 * w->GibZustandMitTank()),
                   static_cast<int32_t>(100.0 * eigner->GibZustand()));
    EXPECT_STREQ(b->GibZeile(b->GibZeilenZahl() - 1).CStr(), zustand.CStr());
}

INSTANTIATE_TEST_SUITE_P(Unfaelle, TreibWerkBericht,
                         ::testing::Values(TreibBerichtFall{"TreibWerk", false, "Zustand: TreibWerk(%d%%) * Gesamt(%d%%)"},
                                           TreibBerichtFall{"TreibWerkTank", true, "Zustand: TwTanks(%d%%) * Gesamt(%d%%)"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A plant whose battery is gone counts its cells at 0: the battery accident
// takes the craft, with sounds and a report of 0 %.
TEST_F(Unfall, AkkuUnfallOhneAkkuZerstoert) {
    CQAreaMblKraftWerk* k = eigner->GibKraftWerk();
    k->AendereAkkuZustand(-2.0);
    ASSERT_FALSE(k->IstAkkuVorhanden());
    ASSERT_FALSE(eigner->IstZerstoert());
    liste->NeuAkkuUnfall(10.0, CQString());
    liste->Schritt();
    EXPECT_EQ(Erste()->Aktiv, 0);
    EXPECT_TRUE(eigner->IstZerstoert());
    EXPECT_EQ(krach->namen, (std::vector<std::string>{"ZerstorungMbl", "ExNachKlang"}));
    ASSERT_NE(Blase(), nullptr);
    EXPECT_EQ(std::string(Blase()->GibZeile(4).CStr()).rfind("Zustand: Akku(0%) * Gesamt(", 0), 0u);
    EXPECT_TRUE(static_cast<CQAfgbUnfall*>(Erste())->IstBeschaedigt(eigner));
}

namespace {

struct UnfallRecordFall {
    const char* name;
    const char* klasse;
    const char* wort;
    int32_t art;
};
class UnfallRecord : public ::testing::TestWithParam<UnfallRecordFall> {
protected:
    void SetUp() override { RegistriereAlleKlassen(); }
};

}  // namespace

TEST_P(UnfallRecord, HinUndZurueckByteGenau) {
    const UnfallRecordFall& f = GetParam();
    PruefeAfgbRecord(f.klasse,
                     [](CQAfgb& t) {
                         auto& u = static_cast<CQAfgbUnfall&>(t);
                         u.ObjektName = "Boot";
                         u.Schwere = 0.3;
                     },
                     Folge({AfgbBasis(f.wort, 7, f.art, 3, 1), Text("Boot"), Real(0.3)}));
}

INSTANTIATE_TEST_SUITE_P(
    Klassen, UnfallRecord,
    ::testing::Values(UnfallRecordFall{"TreibWerk", "CQAfgb_TreibWerkUnfall", "TreibWerkUnfall", 36},
                      UnfallRecordFall{"TreibWerkTank", "CQAfgb_TreibWerkTankUnfall", "TreibWerkTankUnfall", 37},
                      UnfallRecordFall{"KraftWerk", "CQAfgb_KraftWerkUnfall", "KraftWerkUnfall", 39},
                      UnfallRecordFall{"KraftWerkTank", "CQAfgb_KraftWerkTankUnfall", "KraftWerkTankUnfall", 40},
                      UnfallRecordFall{"Akku", "CQAfgb_AkkuUnfall", "AkkuUnfall", 41},
                      UnfallRecordFall{"Hulle", "CQAfgb_HulleUnfall", "HulleUnfall", 43}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WaffenUnfallRecord, HinUndZurueckByteGenau) {
    RegistriereAlleKlassen();
    PruefeAfgbRecord("CQAfgb_WaffenUnfall", nullptr,
                     Folge({AfgbBasis("WaffenUnfall", 7, 42, 3, 1), Text(""), Ganz(-1), Real(0.0)}));
    PruefeAfgbRecord("CQAfgb_KraftWerk", nullptr,
                     Folge({AfgbBasis("KraftWerk(NennLeistung)", 7, 38, 3, 1), {0}, Ganz(-1), Ganz(0), Ganz(500)}));
}
