// The waits on a craft system's level and on the end of the ammunition:
// thresholds, missing systems, the carrier's plant, the frame limit, the
// countdown text and the failed level; their records and script lines.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "levels/CQLevelFertig.h"
#include "tasks/CQAfgb_WartenAufStand.h"
#include "tests/common/Bytes.h"
#include "tests/tasks/AfgbRecord.h"
#include "tests/tasks/SystemFeld.h"

namespace {

using NeuStand = void (CQAufgaben::*)(const CQString&, int32_t);
using Vorbereitung = void (*)(SystemFeld&, CQAreaMbl* eigner, CQAreaMbl* zweiter);

// One row of the table: the member function that adds the wait, the object name it is given, what
// is done to the two craft beforehand, and the state of the task after a single step. A wait whose
// level is not reached counts that step, one that ends at once or finds no system does not, so
// schritte tells a plain wait from a missing system when erreicht is false for both.
struct StandFall {
    const char* name;
    NeuStand neu;
    const char* objekt;  // "" the owner
    Vorbereitung vorbereiten;
    bool erreicht;        // over after one step
    int32_t schritte;     // Schritte after it
};

// The plant pointer is used unchecked, so a craft whose plant is taken away must be filled before
// that, or its carrier filled instead.
void Akku(CQAreaMbl* m, double anteil) {
    CQAreaMblKraftWerk* k = m->GibKraftWerk();
    k->SetzeLadung(anteil * k->GibAkkuKapazitaet());
}
// With a capacity of 200 the thresholds are easy to read off the contents: 100 is one half and 194
// is 97 percent.
void Tank(CQAreaMblTank* t, double inhalt) {
    t->SetzeKapazitaet(200.0);
    t->SetzeInhalt(inhalt);
}

class Stand : public SystemFeld, public ::testing::WithParamInterface<StandFall> {};

}  // namespace

TEST_P(Stand, EinSchritt) {
    const StandFall& f = GetParam();
    // Both batteries start empty, so a charge wait can end only through what the row prepares.
    // This has to come before vorbereiten, because some rows remove the owner's plant and Akku
    // would then go through a null pointer.
    Akku(eigner, 0.0);
    Akku(zweiter, 0.0);
    f.vorbereiten(*this, eigner, zweiter);
    // The last argument is the frame limit; 0 means none, so running out of time cannot be
    // mistaken for a reached level.
    std::invoke(f.neu, *liste, CQString(f.objekt), 0);
    liste->Schritt();
    EXPECT_EQ(Erste()->Aktiv, f.erreicht ? 0 : 1);
    EXPECT_EQ(Erste()->Schritte, f.schritte);
}

// Full is met at 97 percent itself: a charge of 0.97 ends the wait and 0.9699 does not, and a tank
// of 200 ends it at 194.0 but not at 193.9. Half has to be exceeded: 100.0 of 200 still waits,
// 100.5 ends.
INSTANTIATE_TEST_SUITE_P(
    Waerte, Stand,
    ::testing::Values(
        StandFall{"AkkuVollKnapp", &CQAufgaben::NeuWartenAufAkkuVoll, "",
                  [](SystemFeld&, CQAreaMbl* e, CQAreaMbl*) { Akku(e, 0.9699); }, false, 1},
        StandFall{"AkkuVoll", &CQAufgaben::NeuWartenAufAkkuVoll, "",
                  [](SystemFeld&, CQAreaMbl* e, CQAreaMbl*) { Akku(e, 0.97); }, true, 0},
        StandFall{"AkkuHalbGenau", &CQAufgaben::NeuWartenAufAkkuHalb, "",
                  [](SystemFeld&, CQAreaMbl* e, CQAreaMbl*) {
                      // Charged to precisely what the plant reports as its half, the wait goes on
                      // and counts its step.
                      e->GibKraftWerk()->SetzeLadung(e->GibKraftWerk()->GibHalbeKapazitaet());
                  },
                  false, 1},
        StandFall{"AkkuHalbDrueber", &CQAufgaben::NeuWartenAufAkkuHalb, "",
                  [](SystemFeld&, CQAreaMbl* e, CQAreaMbl*) {
                      // A fifth of a thousandth above the reported half is already enough.
                      e->GibKraftWerk()->SetzeLadung(e->GibKraftWerk()->GibHalbeKapazitaet() * 1.0002);
                  },
                  true, 0},
        StandFall{"AkkuDesBenannten", &CQAufgaben::NeuWartenAufAkkuVoll, "Zweiter",
                  [](SystemFeld&, CQAreaMbl*, CQAreaMbl* z) { Akku(z, 1.0); }, true, 0},
        StandFall{"UnbekannterNameDerEigner", &CQAufgaben::NeuWartenAufAkkuVoll, "Niemand",
                  [](SystemFeld&, CQAreaMbl* e, CQAreaMbl*) { Akku(e, 1.0); }, true, 0},
        StandFall{"AkkuDesTraegers", &CQAufgaben::NeuWartenAufAkkuVoll, "",
                  [](SystemFeld&, CQAreaMbl* e, CQAreaMbl* z) {
                      // The owner loses its own plant first, so the full battery that ends the
                      // wait can only be the carrier's. Without the carrier the same loss leaves
                      // the wait standing, as the row OhneKraftWerkWartetUngezaehlt shows.
                      e->SetzeKraftWerk(nullptr);
                      e->SetzeTraeger(z);
                      Akku(z, 1.0);
                  },
                  true, 0},
        StandFall{"OhneKraftWerkWartetUngezaehlt", &CQAufgaben::NeuWartenAufAkkuVoll, "",
                  [](SystemFeld&, CQAreaMbl* e, CQAreaMbl*) { e->SetzeKraftWerk(nullptr); }, false, 0},
        StandFall{"TreibTankHalb100", &CQAufgaben::NeuWartenAufTreibWerkTankHalb, "",
                  [](SystemFeld&, CQAreaMbl* e, CQAreaMbl*) { Tank(e->GibTreibWerk(), 100.0); }, false, 1},
        StandFall{"TreibTankHalb100_5", &CQAufgaben::NeuWartenAufTreibWerkTankHalb, "",
                  [](SystemFeld&, CQAreaMbl* e, CQAreaMbl*) { Tank(e->GibTreibWerk(), 100.5); }, true, 0},
        StandFall{"TreibTankVoll193", &CQAufgaben::NeuWartenAufTreibWerkTankVoll, "",
                  [](SystemFeld&, CQAreaMbl* e, CQAreaMbl*) { Tank(e->GibTreibWerk(), 193.9); }, false, 1},
        StandFall{"TreibTankVoll194", &CQAufgaben::NeuWartenAufTreibWerkTankVoll, "",
                  [](SystemFeld&, CQAreaMbl* e, CQAreaMbl*) { Tank(e->GibTreibWerk(), 194.0); }, true, 0},
        StandFall{"OhneTreibWerkWartetUngezaehlt", &CQAufgaben::NeuWartenAufTreibWerkTankHalb, "",
                  [](SystemFeld&, CQAreaMbl* e, CQAreaMbl*) { e->SetzeTreibWerk(nullptr); }, false, 0},
        StandFall{"KraftTankHalb100", &CQAufgaben::NeuWartenAufKraftWerkTankHalb, "",
                  [](SystemFeld&, CQAreaMbl* e, CQAreaMbl*) { Tank(e->GibKraftWerk(), 100.0); }, false, 1},
        StandFall{"KraftTankHalb100_5", &CQAufgaben::NeuWartenAufKraftWerkTankHalb, "",
                  [](SystemFeld&, CQAreaMbl* e, CQAreaMbl*) { Tank(e->GibKraftWerk(), 100.5); }, true, 0},
        StandFall{"KraftTankVoll194", &CQAufgaben::NeuWartenAufKraftWerkTankVoll, "",
                  [](SystemFeld&, CQAreaMbl* e, CQAreaMbl*) { Tank(e->GibKraftWerk(), 194.0); }, true, 0},
        StandFall{"KraftTankDesTraegers", &CQAufgaben::NeuWartenAufKraftWerkTankVoll, "",
                  [](SystemFeld&, CQAreaMbl* e, CQAreaMbl* z) {
                      // Same detour through the carrier for the plant's tank, filled to 200 of
                      // 200.
                      e->SetzeKraftWerk(nullptr);
                      e->SetzeTraeger(z);
                      Tank(z->GibKraftWerk(), 200.0);
                  },
                  true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {
class StandGrenze : public SystemFeld {};
}  // namespace

// A limit of 3 that is never met ends in the third frame, each counted; no
// limit waits on and counts every frame; a restart reloads the limit.
TEST_F(StandGrenze, LaeuftAbOderWartetEwig) {
    // An empty battery keeps both waits below their level for the whole test.
    Akku(eigner, 0.0);
    liste->NeuWartenAufAkkuVoll(CQString(), 3);
    liste->NeuWartenAufAkkuHalb(CQString(), 0);
    auto* mitGrenze = static_cast<CQAfgbWartenAufStand*>(liste->GibAufgabe(0));
    // The rest runs 3, 2, 1 here; the wait is still active with one frame left.
    for (int32_t i = 0; i < 2; ++i) liste->Schritt();
    EXPECT_EQ(mitGrenze->Aktiv, 1);
    EXPECT_EQ(mitGrenze->ZeitRest, 1);
    // The third frame takes the rest to 0 and ends the wait. Schritte is 3, so the frame in which
    // the limit runs out is counted, unlike a frame in which the level is met.
    liste->Schritt();
    EXPECT_EQ(mitGrenze->Aktiv, 0);
    EXPECT_EQ(mitGrenze->Schritte, 3);
    // The list works on one task at a time: the second wait has 5 steps after these 5 frames, so
    // it did not count during the first 3.
    for (int32_t i = 0; i < 5; ++i) liste->Schritt();
    EXPECT_EQ(liste->GibAufgabe(1)->Aktiv, 1);
    EXPECT_EQ(liste->GibAufgabe(1)->Schritte, 5);
    mitGrenze->Neustart();
    EXPECT_EQ(mitGrenze->ZeitRest, 3);
    EXPECT_EQ(mitGrenze->Aktiv, 1);
}

namespace {
class KeineMunition : public SystemFeld {
protected:
    // The wait names Zweiter while the tests arm eigner: the rounds are looked up on the list's
    // owner, and the name goes into the text.
    CQAfgb_WartenAufKeineMunitionMehr* Warte(int32_t halten, uint8_t erfolg) {
        liste->NeuWartenAufKeineMunitionMehr(CQString("Zweiter"), halten, erfolg);
        return static_cast<CQAfgb_WartenAufKeineMunitionMehr*>(Erste());
    }
};
// The counter stands twice with 16 spaces between, then three line breaks and the name; the
// comparison is exact, blanks included.
const char kZaehler2[] = "<<2>>                <<2>>\n\n\nZweiter";
const char kZaehler1[] = "<<1>>                <<1>>\n\n\nZweiter";
}  // namespace

// While rounds are there the counter holds; without it counts down, keeps
// its last text at 0 and ends in the third frame, failing the level of the
// named craft's area.
TEST_F(KeineMunition, ZaehltHerunterUndLaesstDasLevelScheitern) {
    CQAreaMblWaffen* bucht = Bewaffne(eigner, {{1.0, 0.0}});
    auto* w = Warte(2, 0);
    liste->Schritt();
    liste->Schritt();
    EXPECT_STREQ(w->InfoText.CStr(), kZaehler2);
    EXPECT_STREQ(liste->GibSchrittText(CQString()).CStr(), kZaehler2);
    // With the last round gone the rest goes 2, 1, 0 over two steps, and the step after that ends
    // the wait.
    bucht->GibWaffenListe()[0]->dGeladen = 0.0;
    liste->Schritt();
    EXPECT_EQ(w->HalteRest, 1);
    EXPECT_STREQ(w->InfoText.CStr(), kZaehler1);
    liste->Schritt();
    EXPECT_EQ(w->HalteRest, 0);
    EXPECT_STREQ(w->InfoText.CStr(), kZaehler1);
    EXPECT_EQ(w->Aktiv, 1);
    EXPECT_TRUE(reg->IstLevelErfolg());
    liste->Schritt();
    EXPECT_EQ(w->Aktiv, 0);
    // Five steps have run, but neither the two held ones nor the two of the countdown are counted,
    // just the one that ends the wait.
    EXPECT_EQ(w->Schritte, 1);
    EXPECT_FALSE(reg->IstLevelErfolg());
    ASSERT_NE(area->HolLevelFertig(), nullptr);
    EXPECT_EQ(area->HolLevelFertig()->GibVorgabe(), -1);
}

// Fractions of a round count as none, unit by unit; Erfolg 1 leaves the
// level alone.
TEST_F(KeineMunition, BruchteileZaehlenNicht) {
    // Added up, 0.6 and 0.7 would make 1.3 and so one round; cut down unit by unit they make 0,
    // and a hold of 0 then ends the wait in the first step.
    Bewaffne(eigner, {{0.6, 0.0}, {0.7, 0.0}});
    auto* w = Warte(0, 1);
    const int32_t vorgabe = area->HolLevelFertig()->GibVorgabe();
    liste->Schritt();
    EXPECT_EQ(w->Aktiv, 0);
    EXPECT_TRUE(reg->IstLevelErfolg());
    EXPECT_EQ(area->HolLevelFertig()->GibVorgabe(), vorgabe);
}

// Without a weapon bay the wait stands, uncounted.
TEST_F(KeineMunition, OhneWaffenWartetUngezaehlt) {
    auto* w = Warte(0, 0);
    // With a hold of 0 an empty bay would end the wait right here, so a missing bay is not treated
    // as an empty one.
    liste->Schritt();
    EXPECT_EQ(w->Aktiv, 1);
    EXPECT_EQ(w->Schritte, 0);
    EXPECT_TRUE(reg->IstLevelErfolg());
}

namespace {

struct StandRecordFall {
    const char* name;
    const char* klasse;
    const char* wort;
    int32_t art;
};
class StandRecord : public ::testing::TestWithParam<StandRecordFall> {
protected:
    // The classes have to be registered before the record check asks for one by its class name.
    void SetUp() override { RegistriereAlleKlassen(); }
};

}  // namespace

// The six share one layout after the base record: name, limit, rest.
TEST_P(StandRecord, HinUndZurueckByteGenau) {
    const StandRecordFall& f = GetParam();
    PruefeAfgbRecord(f.klasse, nullptr, Folge({AfgbBasis(f.wort, 7, f.art, 3, 1), Text(""), Ganz(0), Ganz(0)}));
    PruefeAfgbRecord(f.klasse,
                     [](CQAfgb& t) {
                         auto& w = static_cast<CQAfgbWartenAufStand&>(t);
                         w.ObjektName = "Boot";
                         // Limit and rest get different values so that swapping them in the record
                         // changes the bytes.
                         w.ZeitGrenze = 40;
                         w.ZeitRest = 12;
                     },
                     Folge({AfgbBasis(f.wort, 7, f.art, 3, 1), Text("Boot"), Ganz(40), Ganz(12)}));
}

// Class name, record word and number belong together; changing one of them alters the stored bytes
// and breaks reading of saved lists.
INSTANTIATE_TEST_SUITE_P(
    Klassen, StandRecord,
    ::testing::Values(
        StandRecordFall{"AkkuVoll", "CQAfgb_WartenAufAkkuVoll", "WartenAufAkkuVoll", 14},
        StandRecordFall{"AkkuHalb", "CQAfgb_WartenAufAkkuHalb", "WartenAufAkkuHalb", 15},
        StandRecordFall{"TreibWerkTankVoll", "CQAfgb_WartenAufTreibWerkTankVoll", "WartenAufTreibWerkTankVoll", 16},
        StandRecordFall{"TreibWerkTankHalb", "CQAfgb_WartenAufTreibWerkTankHalb", "WartenAufTreibWerkTankHalb", 17},
        StandRecordFall{"KraftWerkTankVoll", "CQAfgb_WartenAufKraftWerkTankVoll", "WartenAufKraftWerkTankVoll", 18},
        StandRecordFall{"KraftWerkTankHalb", "CQAfgb_WartenAufKraftWerkTankHalb", "WartenAufKraftWerkTankHalb",
                        19}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeineMunitionRecord, HinUndZurueckByteGenau) {
    RegistriereAlleKlassen();
    PruefeAfgbRecord("CQAfgb_WartenAufKeineMunitionMehr",
                     [](CQAfgb& t) {
                         auto& w = static_cast<CQAfgb_WartenAufKeineMunitionMehr&>(t);
                         w.ObjektName = "Boot";
                         w.InfoText = "x";
                         // Hold count 5 and rest 4 differ for the same reason: the order of the
                         // two fields is part of the format.
                         w.HalteSchritte = 5;
                         w.HalteRest = 4;
                     },
                     Folge({AfgbBasis("WartenAufKeineMunitionMehr", 7, 20, 3, 1), Text("Boot"), Text("x"), Ganz(5),
                            Ganz(4)}));
}
