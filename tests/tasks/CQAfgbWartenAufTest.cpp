// The target-circle tasks and the waits on positions and objects: their
// records, their add operations and their steps on circles and craft of a
// real level area.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQEdition.h"
#include "base/CQKlassenFabrik.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblWaffen.h"
#include "craft/CQWaffeKK.h"
#include "editions/bahn/CQEditionBahn.h"
#include "levels/CQLevelFertig.h"
#include "physics/CQMobile.h"
#include "tasks/CQAfgb_Ablauf.h"
#include "tasks/CQAfgb_WartenAuf.h"
#include "tasks/CQAfgb_ZielKreis.h"
#include "tasks/CQAufgaben.h"
#include "tests/common/Bytes.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/SpeicherStream.h"
#include "tests/tasks/KlangLog.h"
#include "tests/tasks/AfgbRecord.h"

namespace {

// ------------------------------------------------------------------ records

using RecordFall = AfgbRecordFall;
using WartenRecord = AfgbRecordTabelle;

}  // namespace

// From the factory with its defaults, the fields in their order, and read
// back to the same bytes.
TEST_P(WartenRecord, HinUndZurueckByteGenau) {
    // The flag tells the check whether the row fills in fields. Rows without a fuelle function
    // expect the defaults, with 0 and 0 in the base record where the filled rows have 7 and 3.
    PruefeFall(GetParam().fuelle != nullptr);
}

// The expected bytes are written out field by field, so a field that is added, dropped or moved in
// a class shows up here. Numbers take four bytes with the lowest first, and switches such as Ein,
// Bereit and Ergebnis a single byte.
INSTANTIATE_TEST_SUITE_P(
    Aufgaben, WartenRecord,
    ::testing::Values(
        RecordFall{"ZielKreisStandard", "CQAfgb_ZielKreis", nullptr,
                   Folge({AfgbBasis("ZielKreis", 0, 48, 0, 1), Text(""), Text("AKTIV"), Ganz(0), Ganz(0), {0}})},
        RecordFall{"ZielKreis", "CQAfgb_ZielKreis",
                   [](CQAfgb& t) {
                       auto& z = Als<CQAfgb_ZielKreis>(t);
                       z.ObjektName = "__ZIEL.1__";
                       z.Modus = "ADDZAHLER";
                       // 45 is the number that the arrival wait carries in its own record, so this
                       // circle task is aimed at a WartenAufInnerhalb.
                       z.ZaehlerArt = 45;
                       // A negative step is stored in two's complement: -3 becomes FD FF FF FF.
                       z.ZaehlerPlus = -3;
                       z.Ein = 1;
                   },
                   Folge({AfgbBasis("ZielKreis", 7, 48, 3, 1), Text("__ZIEL.1__"), Text("ADDZAHLER"), Ganz(45),
                          {0xFD, 0xFF, 0xFF, 0xFF}, {1}})},
        RecordFall{"ZielKreisFertig", "CQAfgb_ZielKreisFertig",
                   [](CQAfgb& t) { Als<CQAfgb_ZielKreisFertig>(t).ObjektName = "Z"; },
                   Folge({AfgbBasis("ZielKreisFertig", 7, 50, 3, 1), Text("Z")})},
        RecordFall{"KollisionStandard", "CQAfgb_WartenAufKollision", nullptr,
                   Folge({AfgbBasis("WartenAufKollision", 0, 44, 0, 1), Text(""), Ganz(0)})},
        RecordFall{"Kollision", "CQAfgb_WartenAufKollision",
                   [](CQAfgb& t) {
                       auto& w = Als<CQAfgb_WartenAufKollision>(t);
                       w.ObjektName = "Fels";
                       // Four different bytes show the byte order: 0x01020304 is stored as 4, 3,
                       // 2, 1.
                       w.ObjektId = 0x01020304u;
                   },
                   Folge({AfgbBasis("WartenAufKollision", 7, 44, 3, 1), Text("Fels"), {4, 3, 2, 1}})},
        RecordFall{"InnerhalbStandard", "CQAfgb_WartenAufInnerhalb", nullptr,
                   Folge({AfgbBasis("WartenAufInnerhalb", 0, 45, 0, 1), Text(""), Text(""), Ganz(0), Ganz(1),
                          Ganz(1), Ganz(0), Ganz(0), Ganz(0), {0}})},
        RecordFall{"Innerhalb", "CQAfgb_WartenAufInnerhalb",
                   [](CQAfgb& t) {
                       auto& w = Als<CQAfgb_WartenAufInnerhalb>(t);
                       w.ObjektName = "Pilot";
                       w.InfoText = "x";
                       // 300 is 0x012C and needs two bytes, so the expected record starts the id
                       // with 2C 01.
                       w.ObjektId = 300;
                       w.HalteSchritte = 10;
                       w.HalteRest = 4;
                       w.TreibWerkTankMin = 50;
                       w.KraftWerkTankMin = 60;
                       w.WaffenLagerMin = 40;
                       w.Bereit = 1;
                       // The outcome is not among the fields of this class in the record; it
                       // travels in the base record, where the extra 0 in AfgbBasis stands for it.
                       w.Erfolg = 0;
                   },
                   Folge({AfgbBasis("WartenAufInnerhalb", 7, 45, 3, 1, 0), Text("Pilot"), Text("x"),
                          {0x2C, 0x01, 0, 0}, Ganz(10), Ganz(4), Ganz(50), Ganz(60), Ganz(40), {1}})},
        RecordFall{"ImA1Radar", "CQAfgb_WartenAufImA1Radar",
                   [](CQAfgb& t) {
                       auto& w = Als<CQAfgb_WartenAufImA1Radar>(t);
                       w.ObjektName = "Sonne";
                       w.ObjektId = 256;
                       w.HalteSchritte = 2;
                       w.HalteRest = 0;
                   },
                   Folge({AfgbBasis("WartenAufImA1Radar", 7, 46, 3, 1), Text("Sonne"), Text(""), {0, 1, 0, 0},
                          Ganz(2), Ganz(0)})},
        RecordFall{"AusserhalbStandard", "CQAfgb_WartenAufAusserhalb", nullptr,
                   Folge({AfgbBasis("WartenAufAusserhalb", 0, 47, 0, 1), Text(""), Text(""), Ganz(0), Ganz(1),
                          Ganz(1)})},
        RecordFall{"KKugTreffer", "CQAfgb_WartenAufKKugTreffer",
                   [](CQAfgb& t) {
                       auto& w = Als<CQAfgb_WartenAufKKugTreffer>(t);
                       w.ObjektName = "Ziel";
                       w.InfoText = "i";
                       w.TrefferZahl = 5;
                       w.TrefferBisher = 2;
                       // Here the id comes after the hit counts, while the arrival wait stores it
                       // before its counters. 999 is 0x03E7, hence E7 03 0 0.
                       w.ObjektId = 999;
                   },
                   Folge({AfgbBasis("WartenAufKKugTreffer", 7, 55, 3, 1), Text("Ziel"), Text("i"), Ganz(5), Ganz(2),
                          {0xE7, 0x03, 0, 0}})},
        RecordFall{"KeineObjekteInnerhalbStandard", "CQAfgb_WartenAufKeineObjekteInnerhalb", nullptr,
                   Folge({AfgbBasis("WartenAufKeineObjekteInnerhalb", 0, 52, 0, 1), Text(""), Text(""), Ganz(1),
                          Ganz(1), Ganz(-1), Ganz(-1), {0}})},
        RecordFall{"ObjekteInnerhalb", "CQAfgb_WartenAufObjekteInnerhalb",
                   [](CQAfgb& t) {
                       auto& w = Als<CQAfgb_WartenAufObjekteInnerhalb>(t);
                       w.KlassenWort = "ERKUNDER";
                       w.HalteSchritte = 3;
                       w.HalteRest = 2;
                       // Class 2 and kind 1003 are the pair that the word ERKUNDER yields when the
                       // task is added by word; the record keeps word and numbers side by side.
                       w.ObjektKlasse = 2;
                       w.ObjektArt = 1003;
                       w.Ergebnis = 1;
                   },
                   Folge({AfgbBasis("WartenAufObjekteInnerhalb", 7, 51, 3, 1), Text("ERKUNDER"), Text(""), Ganz(3),
                          Ganz(2), Ganz(2), {0xEB, 0x03, 0, 0}, {1}})},
        RecordFall{"ObjekteAusserhalbStandard", "CQAfgb_WartenAufObjekteAusserhalb", nullptr,
                   Folge({AfgbBasis("WartenAufObjekteAusserhalb", 0, 53, 0, 1), Text(""), Text(""), Ganz(1), Ganz(1),
                          Ganz(-1), Ganz(-1), {0}})},
        RecordFall{"ObjektZahl", "CQAfgb_WartenAufObjektZahl",
                   [](CQAfgb& t) {
                       auto& w = Als<CQAfgb_WartenAufObjektZahl>(t);
                       w.Kategorie = "AREA_KUGEL";
                       w.Zahl = 12;
                   },
                   Folge({AfgbBasis("WartenAufObjektZahl", 7, 21, 3, 1), Text("AREA_KUGEL"), Ganz(12)})}),
    [](const ::testing::TestParamInfo<RecordFall>& i) { return std::string(i.param.name); });

// ------------------------------------------------------------ add operations

TEST(WartenNeu, ZielKreisArtenUndZaehler) {
    CQAufgaben l;
    l.NeuZielKreis("A", 1);
    // The counter word is matched without regard to case and turned into the task number 45 at the
    // time of adding. The word AKTIV in the same place yields 0, which stands for no task kind.
    l.NeuZielKreisMitModus("B", "ADDZAHLER", "wartenaufinnerhalb", 7);
    l.NeuZielKreisMitModus("C", "AKTIV", "AKTIV", 0);
    l.NeuZielKreisFertig("D");
    ASSERT_EQ(l.GibAnzahl(), 4);
    auto* a = dynamic_cast<CQAfgb_ZielKreis*>(l.GibAufgabe(0));
    auto* b = dynamic_cast<CQAfgb_ZielKreis*>(l.GibAufgabe(1));
    auto* c = dynamic_cast<CQAfgb_ZielKreis*>(l.GibAufgabe(2));
    auto* d = dynamic_cast<CQAfgb_ZielKreisFertig*>(l.GibAufgabe(3));
    // The casts give null for a task of another class, so this must hold before the fields are
    // read.
    ASSERT_TRUE(a && b && c && d);
    EXPECT_EQ(a->Modus, CQString("AKTIV"));
    EXPECT_EQ(a->Ein, 1);
    EXPECT_EQ(b->ZaehlerArt, 45);
    EXPECT_EQ(b->ZaehlerPlus, 7);
    EXPECT_EQ(c->ZaehlerArt, 0);
    EXPECT_EQ(d->ObjektName, CQString("D"));
    // Task numbers start at 1 while the list index starts at 0.
    EXPECT_EQ(d->Nr, 4u);
}

TEST(WartenNeu, WartenFelderAusDemSkript) {
    CQAufgaben l;
    // Hold count and the three minimums all differ, so arguments passed on in the wrong order are
    // noticed.
    l.NeuWartenAufInnerhalb("P", 3, 10, 20, 30, 0);
    l.NeuWartenAufAusserhalb("Q", 0, 0);
    l.NeuWartenAufImA1Radar("R", 5);
    l.NeuWartenAufKKugTreffer("S", 4);
    l.NeuWartenAufObjektZahl("OBJEKTE", 2);
    auto* w = dynamic_cast<CQAfgb_WartenAufInnerhalb*>(l.GibAufgabe(0));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->HalteSchritte, 3);
    // The countdown is loaded when the task is added, not at its first step.
    EXPECT_EQ(w->HalteRest, 3);
    EXPECT_EQ(w->TreibWerkTankMin, 10);
    EXPECT_EQ(w->KraftWerkTankMin, 20);
    EXPECT_EQ(w->WaffenLagerMin, 30);
    EXPECT_EQ(w->Erfolg, 0);
    auto* a = dynamic_cast<CQAfgb_WartenAufAusserhalb*>(l.GibAufgabe(1));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->HalteRest, 0);
    EXPECT_EQ(a->Erfolg, 0);
    auto* r = dynamic_cast<CQAfgb_WartenAufImA1Radar*>(l.GibAufgabe(2));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->HalteRest, 5);
    // The radar wait is added without an outcome, and the outcome is then 1.
    EXPECT_EQ(r->Erfolg, 1);
    auto* s = dynamic_cast<CQAfgb_WartenAufKKugTreffer*>(l.GibAufgabe(3));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->TrefferZahl, 4);
    auto* z = dynamic_cast<CQAfgb_WartenAufObjektZahl*>(l.GibAufgabe(4));
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->Kategorie, CQString("OBJEKTE"));
    EXPECT_EQ(z->Zahl, 2);
}

struct KlassenWortFall {
    const char* name;
    const char* wort;
    int32_t klasse;
    int32_t art;
};

// Runs the three zone waits that take a class word through the same word table.
class WartenKlassenWort : public ::testing::TestWithParam<KlassenWortFall> {};

// The word of the class table, case ignored, sets class and kind; any other
// leaves both at -1.
TEST_P(WartenKlassenWort, SetztKlasseUndArt) {
    const KlassenWortFall& f = GetParam();
    CQAufgaben l;
    // Just this first one is given outcome 0, which the last check of the loop tells apart from
    // the other two.
    l.NeuWartenAufObjekteInnerhalb(f.wort, 2, 0);
    l.NeuWartenAufKeineObjekteInnerhalb(f.wort, 2, 1);
    l.NeuWartenAufObjekteAusserhalb(f.wort, 2, 1);
    for (int32_t i = 0; i < 3; ++i) {
        auto* w = dynamic_cast<CQAfgbWartenZone*>(l.GibAufgabe(i));
        ASSERT_NE(w, nullptr);
        // The word is kept as it was written, even in lower case; the lookup does not replace it
        // with the spelling of the table.
        EXPECT_EQ(w->KlassenWort, CQString(f.wort));
        EXPECT_EQ(w->ObjektKlasse, f.klasse);
        EXPECT_EQ(w->ObjektArt, f.art);
        EXPECT_EQ(w->HalteSchritte, 2);
        EXPECT_EQ(w->HalteRest, 2);
        EXPECT_EQ(w->Erfolg, i == 0 ? 0 : 1);
    }
}

// JEDEN and an unknown word such as MONDE both give -1 and -1, so the two numbers alone cannot
// tell "any object" from "no such word"; the kept word can.
INSTANTIATE_TEST_SUITE_P(
    Woerter, WartenKlassenWort,
    ::testing::Values(KlassenWortFall{"Asteroiden", "ASTEROIDEN", 1, 0}, KlassenWortFall{"Planeten", "planeten", 1, 1},
                      KlassenWortFall{"Gravitator", "GRAVITATOR", 1, 2},
                      KlassenWortFall{"Erkunder", "ERKUNDER", 2, 1003},
                      KlassenWortFall{"Satellit", "Satellit", 2, 1019}, KlassenWortFall{"Jeden", "jeden", -1, -1},
                      KlassenWortFall{"Fremd", "MONDE", -1, -1}),
    [](const ::testing::TestParamInfo<KlassenWortFall>& i) { return std::string(i.param.name); });

// ------------------------------------------------------------ steps in a field

namespace {

// A level area with a target circle "Ziel" (radius 75.5) at (1000, 1000)
// and a craft "Pilot" far from it.
class WartenImFeld : public FeldWeltTest {
protected:
    // The base fixture has to be set up before the world is built, and the area's object register
    // exists only after that. The circle and the craft are added to this register, so a test that
    // rebuilds the world has to fetch reg again.
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueFensterloseWelt(CQPunkt(4000.0, 4000.0), true);
        reg = area->HolAreaObj();
        kreis = NeuerKreis("Ziel", kMitte);
        pilot = reg->AddAreaMbl(2, CQString("AREAMOBIL"), CQString("Pilot"), false, CQPunkt(3000.0, 3000.0), 0.0,
                                0.0, 0);
        ASSERT_NE(kreis, nullptr);
        ASSERT_NE(pilot, nullptr);
        // The type is what makes an object a target circle for the tests, so the class word
        // ZIELKREIS75 is checked to give it.
        ASSERT_EQ(kreis->GibTypus(), CQMobGeo::TypZielKreis);
    }
    void TearDown() override {
        // SetzeEdition may have been given the address of the member bahn, which ends with the
        // fixture, so the setting is taken back first.
        SetzeEdition(nullptr);
        FeldWeltTest::TearDown();
    }
    // The default edition works cargo circles; the level game has none.
    void SetzeFrachtKreise(bool an) {
        // Passing true changes nothing and relies on the default edition still being set, which
        // TearDown restores after each test.
        if (!an) SetzeEdition(&bahn);
    }

    CQAreaMbl* NeuerKreis(const char* name, const CQPunkt& wo) {
        return reg->AddAreaMbl(0, CQString("ZIELKREIS75"), CQString(name), false, wo, 0.0, 0.0, 0);
    }
    CQAreaMbl* NeuesMbl(const char* name, const CQPunkt& wo) {
        return reg->AddAreaMbl(2, CQString("AREAMOBIL"), CQString(name), false, wo, 0.0, 0.0, 0);
    }
    // A cargo circle and a body, kept in lager and fracht.
    void LagerUndFracht(const char* lagerName, const CQPunkt& lagerOrt, const char* frachtName,
                        const CQPunkt& frachtOrt) {
        lager = NeuerKreis(lagerName, lagerOrt);
        fracht = NeuesMbl(frachtName, frachtOrt);
        // An ASSERT in a helper leaves just the helper, not the test. The callers therefore wrap
        // it in ASSERT_NO_FATAL_FAILURE, or they would run on with null pointers.
        ASSERT_TRUE(lager && fracht);
    }
    // The pilot tows the cargo body, which is put back at wo.
    void Schleppe(const CQPunkt& wo) {
        pilot->KoppleMitDaten(fracht, 30.0, 0.0, 0.0, false, false, false, false, false);
        ASSERT_TRUE(fracht->IstGekoppelt());
        // The place is set after coupling, so the cargo starts at wo whatever the coupling did to
        // its position.
        fracht->SetzePosition(wo);
    }
    // n steps of the body's list; the count of steps until its first task
    // was done, or -1.
    static int32_t Schritte(CQMobile* m, int32_t n) {
        // Looks at the first task alone and starts counting anew with each call: a wait with hold
        // 3 that is met from the start gives 4, and asking again after it has ended gives 1. At
        // most n steps are run, and -1 means the task is still active after them.
        CQAufgaben* l = m->GibAufgaben();
        for (int32_t i = 1; i <= n; ++i) {
            l->Schritt();
            if (l->GibAufgabe(0)->Aktiv == 0) return i;
        }
        return -1;
    }
    template <class T>
    T* Erste(CQMobile* m) {
        // Gives null if the first task has another class; the tests use the result directly, so T
        // must match the task they added.
        return dynamic_cast<T*>(m->GibAufgaben()->GibAufgabe(0));
    }

    // Centre of the circle "Ziel". With its radius of 75.5 the point (1010, 1000) used below lies
    // well inside, and the pilot's starting place (3000, 3000) far outside.
    static inline const CQPunkt kMitte{1000.0, 1000.0};
    const CQEditionBahn bahn;
    CQTamerixAreaObj* reg = nullptr;
    CQAreaMbl* kreis = nullptr;
    CQAreaMbl* pilot = nullptr;
    CQAreaMbl* lager = nullptr;
    CQAreaMbl* fracht = nullptr;
};

struct HalteFall {
    const char* name;
    int32_t halte;
    int32_t schritte;  // steps inside until the wait ends
};

class WartenHalte : public WartenImFeld, public ::testing::WithParamInterface<HalteFall> {};

}  // namespace

// Only an unbroken run of HalteSchritte + 1 steps inside ends the wait; a
// step outside loads the countdown again.
TEST_P(WartenHalte, InnerhalbEndetNachHalteSchrittenPlusEins) {
    const HalteFall& f = GetParam();
    kreis->GibAufgaben()->NeuWartenAufInnerhalb("Pilot", f.halte, 0, 0, 0, 1);
    // Ten units from the centre. With a hold of 3 the rest goes 2, 1, 0 and the fourth step ends
    // the wait; with a hold of 0 the first step does.
    pilot->SetzePosition(CQPunkt(1010.0, 1000.0));
    EXPECT_EQ(Schritte(kreis, 20), f.schritte);
    // Arrival leaves the craft in the register as the remembered object with its flag raised,
    // which other tasks can pick up until the movement phase clears it.
    EXPECT_EQ(reg->HolGemerktesObjekt(), pilot);
    EXPECT_EQ(reg->GibGemerktFlag(), 1);
    EXPECT_TRUE(reg->IstLevelErfolg());
    // Once the wait is over its text has no counter left, just the name of the circle.
    EXPECT_EQ(kreis->GibAufgaben()->GibSchrittText(""), CQString("Ziel"));
}

TEST_P(WartenHalte, EinSchrittDraussenLaedtNeu) {
    const HalteFall& f = GetParam();
    kreis->GibAufgaben()->NeuWartenAufInnerhalb("Pilot", f.halte, 0, 0, 0, 1);
    auto* w = Erste<CQAfgb_WartenAufInnerhalb>(kreis);
    pilot->SetzePosition(CQPunkt(1010.0, 1000.0));
    // Stops one step short of the end: with a hold of 3 that is three steps and a rest of 0. The
    // step outside then loads 3 again, and all four steps are needed once more.
    for (int32_t i = 1; i < f.schritte; ++i) kreis->GibAufgaben()->Schritt();
    pilot->SetzePosition(CQPunkt(3000.0, 3000.0));
    kreis->GibAufgaben()->Schritt();
    EXPECT_EQ(w->HalteRest, f.halte);
    EXPECT_EQ(w->Aktiv, 1);
    pilot->SetzePosition(CQPunkt(1010.0, 1000.0));
    EXPECT_EQ(Schritte(kreis, 20), f.schritte);
}

INSTANTIATE_TEST_SUITE_P(Halte, WartenHalte,
                         ::testing::Values(HalteFall{"Null", 0, 1}, HalteFall{"Eins", 1, 2}, HalteFall{"Drei", 3, 4}),
                         [](const ::testing::TestParamInfo<HalteFall>& i) { return std::string(i.param.name); });

TEST_F(WartenImFeld, InnerhalbZeigtDenCountdown) {
    kreis->GibAufgaben()->NeuWartenAufInnerhalb("Pilot", 3, 0, 0, 0, 1);
    pilot->SetzePosition(CQPunkt(1010.0, 1000.0));
    kreis->GibAufgaben()->Schritt();
    // The first step inside has already taken one off the hold of 3. The name below the counter is
    // that of the circle owning the list, not of the awaited craft.
    EXPECT_EQ(kreis->GibAufgaben()->GibSchrittText(""), CQString("<<2>>                <<2>>\n\n\nZiel"));
}

// Too few rounds: the circle switches itself off and counts nothing, until
// the craft brings enough.
TEST_F(WartenImFeld, ZuWenigMunitionSchaltetDenKreisAus) {
    CQAreaMblWaffen* waffen = pilot->GibWaffen();
    ASSERT_NE(waffen, nullptr);
    waffen->AddWaffe(0.0, 1, 1, CQPunkt(), 0.0, 10.0, 2.0, 1.0);
    waffen->AddWaffe(0.0, 1, 1, CQPunkt(), 0.0, 10.0, 2.0, 1.0);
    // Empties all units, including those the craft may have had before, so the sum below rests on
    // the three values set next.
    for (CQWaffeKK* w : waffen->GibWaffenListe()) w->dGeladen = w->dVorrat = 0.0;
    waffen->GibWaffenListe()[0]->dGeladen = 20.0;
    // Rounds are cut down for each unit and then added: 20 loaded, 4 of 4.7 and 1 of 1.9 make 25.
    // Cutting down the sum 26.6 would give 26.
    waffen->GibWaffenListe()[0]->dVorrat = 4.7;
    waffen->GibWaffenListe()[1]->dVorrat = 1.9;  // whole rounds of each unit count
    ASSERT_NE(pilot->GibKraftWerk(), nullptr);
    ASSERT_NE(pilot->GibTreibWerk(), nullptr);

    // Hold 0 and both tank minimums 0, so nothing but the 40 rounds can keep the wait from ending
    // at once.
    kreis->GibAufgaben()->NeuWartenAufInnerhalb("Pilot", 0, 0, 0, 40, 1);
    auto* w = Erste<CQAfgb_WartenAufInnerhalb>(kreis);
    pilot->SetzePosition(CQPunkt(1010.0, 1000.0));
    // Three steps inside would be more than enough for a hold of 0, yet the shortage keeps the
    // wait active.
    for (int i = 0; i < 3; ++i) kreis->GibAufgaben()->Schritt();
    EXPECT_FALSE(kreis->IstAktivSchalter());
    EXPECT_EQ(w->Bereit, 0);
    EXPECT_EQ(w->Aktiv, 1);
    EXPECT_EQ(w->InfoText.GibText(), "Ziel\n? WaffenLager  : (25 < 40)");

    // Now 20 + 19 + 1 = 40, precisely the minimum, and that is enough. The same step switches the
    // circle on again and, with no hold, ends the wait.
    waffen->GibWaffenListe()[0]->dVorrat = 19.0;
    kreis->GibAufgaben()->Schritt();
    EXPECT_TRUE(kreis->IstAktivSchalter());
    EXPECT_EQ(w->Bereit, 1);
    EXPECT_EQ(w->Aktiv, 0);
    EXPECT_EQ(w->InfoText.GibText(), "Ziel\n! WaffenLager  : (40 > 40)");
}

// The fill minimums go to the completion conditions as well.
TEST_F(WartenImFeld, TankMinimumsGehenAnDieLevelBedingungen) {
    kreis->GibAufgaben()->NeuWartenAufInnerhalb("Pilot", 5, 30, 20, 0, 1);
    // The pilot is still far away, so the minimums are handed over by the first step and do not
    // depend on an arrival.
    kreis->GibAufgaben()->Schritt();
    EXPECT_EQ(area->HolLevelFertig()->GibZielTreibWerk(), 30);
    EXPECT_EQ(area->HolLevelFertig()->GibZielKraftWerk(), 20);
}

namespace {

struct SchleppFall {
    const char* name;
    bool frachtKreise;  // the edition works cargo circles
    int32_t schritte;   // steps inside until the wait ends
};

// Runs the same towed arrival once with cargo circles and once without.
class WartenSchlepp : public WartenImFeld, public ::testing::WithParamInterface<SchleppFall> {};

}  // namespace

// A towed body is dropped first; the next step ends the wait and the body
// becomes the remembered object. The level game has no cargo circles.
TEST_P(WartenSchlepp, SchleppeZuerstAbwerfen) {
    const SchleppFall& f = GetParam();
    // The edition is chosen before the circle and its cargo are added and before the list steps.
    SetzeFrachtKreise(f.frachtKreise);
    ASSERT_NO_FATAL_FAILURE(LagerUndFracht("__Lager__", CQPunkt(2000.0, 1000.0), "aaKisteaa", CQPunkt(2000.0, 1010.0)));
    ASSERT_NO_FATAL_FAILURE(Schleppe(CQPunkt(2000.0, 1010.0)));

    // With a hold of 0 an arrival ends at once. Where cargo circles are worked, the first step is
    // spent on uncoupling the body and the second ends the wait; the level game ends in the first
    // step and leaves the body coupled.
    lager->GibAufgaben()->NeuWartenAufInnerhalb("aaKisteaa", 0, 0, 0, 0, 1);
    EXPECT_EQ(Schritte(lager, 5), f.schritte);
    EXPECT_EQ(fracht->IstGekoppelt(), !f.frachtKreise);
    EXPECT_EQ(reg->HolGemerktesObjekt(), fracht);
}

INSTANTIATE_TEST_SUITE_P(Editionen, WartenSchlepp,
                         ::testing::Values(SchleppFall{"MitFracht", true, 2}, SchleppFall{"Levelspiel", false, 1}),
                         [](const ::testing::TestParamInfo<SchleppFall>& i) { return std::string(i.param.name); });

// The guide line of a cargo circle to its cargo body, inside or not.
TEST_F(WartenImFeld, FrachtKreisZiehtLeitLinie) {
    // The world from SetUp has no window, so it is replaced by one with a drawing surface. The
    // area goes before the world it belongs to. From here on kreis and pilot point into the old
    // area and must not be used; lager and fracht are set again below.
    area.reset();
    welt.reset();
    ASSERT_TRUE(BaueWelt(800, 600, 1.0, CQPunkt(4000.0, 4000.0), true));
    reg = area->HolAreaObj();
    ASSERT_NO_FATAL_FAILURE(LagerUndFracht("__Lager__", CQPunkt(1000.0, 1000.0), "aaKisteaa", CQPunkt(1500.0, 1000.0)));
    lager->GibAufgaben()->NeuWartenAufInnerhalb("aaKisteaa", 0, 0, 0, 0, 1);
    // Clearing the drawing jobs right before the step leaves just what this one step draws.
    welt->GibZeichnen()->RuckSetzen();
    lager->GibAufgaben()->Schritt();
    bool linie = false;
    // The cargo stands 500 units from the centre and thus far outside the circle, and the line is
    // expected all the same. It is recognised by its kind and colour number.
    for (const CQZnObjekt* o : Auftraege())
        if (o->Art == CQZnObjekt::ArtLinie && o->Farbe == 253) linie = true;
    EXPECT_TRUE(linie);
}

// Outcome 0 marks the level as failed once the condition is reached.
TEST_F(WartenImFeld, ErfolgNullLoeschtDenLevelErfolg) {
    // The pilot is outside from the start and the hold is 0, so the first step already ends the
    // wait and applies its outcome.
    kreis->GibAufgaben()->NeuWartenAufAusserhalb("Pilot", 0, 0);
    EXPECT_EQ(Schritte(kreis, 3), 1);
    EXPECT_FALSE(reg->IstLevelErfolg());

    // The success flag belongs to the register and is shared by both circles, so it is raised
    // again before the second half can show that outcome 1 leaves it as it is.
    reg->SetzLevelErfolg(true);
    CQAreaMbl* b = NeuerKreis("B", CQPunkt(2500.0, 2500.0));
    b->GibAufgaben()->NeuWartenAufObjekteAusserhalb("JEDEN", 0, 1);
    EXPECT_EQ(Schritte(b, 3), 1);
    EXPECT_TRUE(reg->IstLevelErfolg());
}

// Circles that just touch are not apart.
TEST_F(WartenImFeld, AusserhalbBeruehrenIstNichtDraussen) {
    kreis->GibAufgaben()->NeuWartenAufAusserhalb("Pilot", 0, 1);
    pilot->SetzeRadius(10.0);  // 75.5 + 10: the sum and the places are exact
    // 75.5 + 10 = 85.5, and 1085.5 can be held by a double without rounding, so the craft really
    // just touches the circle. A radius with a longer fraction could tip the comparison either
    // way.
    const double summe = kreis->GibRadius() + pilot->GibRadius();
    pilot->SetzePosition(CQPunkt(1000.0 + summe, 1000.0));
    EXPECT_EQ(Schritte(kreis, 3), -1);
    // A hundredth more and the circles are apart; the hold of 0 then ends the wait in one step.
    pilot->SetzePosition(CQPunkt(1000.0 + summe + 0.01, 1000.0));
    EXPECT_EQ(Schritte(kreis, 3), 1);
}

namespace {

struct KollisionFall {
    const char* name;
    double luecke;  // gap between the circles
    bool endet;
};

class WartenKollision : public WartenImFeld, public ::testing::WithParamInterface<KollisionFall> {};

}  // namespace

// A body moving 20 units a frame touches 10 units early.
TEST_P(WartenKollision, SchnellesZielBeruehrtFrueher) {
    const KollisionFall& f = GetParam();
    // The start speed sets the movement per frame; half of it is added to the reach. A gap of 9.9
    // therefore counts as a touch and one of 10.1 does not.
    pilot->SetzeStartGeschwindigkeit(20.0);
    pilot->SetzeRadius(10.0);
    const double summe = kreis->GibRadius() + pilot->GibRadius();
    pilot->SetzePosition(CQPunkt(1000.0 + summe + f.luecke, 1000.0));
    kreis->GibAufgaben()->NeuWartenAufKollision("Pilot");
    kreis->GibAufgaben()->GibAufgabe(0)->Erfolg = 0;  // a touch ends it without its outcome
    // A single step is run, so the gap is judged as it was set up.
    EXPECT_EQ(Schritte(kreis, 1) == 1, f.endet);
    EXPECT_TRUE(reg->IstLevelErfolg());
}

INSTANTIATE_TEST_SUITE_P(Luecken, WartenKollision,
                         ::testing::Values(KollisionFall{"Neun", 9.9, true}, KollisionFall{"UeberZehn", 10.1, false},
                                           KollisionFall{"Elf", 11.0, false}),
                         [](const ::testing::TestParamInfo<KollisionFall>& i) { return std::string(i.param.name); });

TEST_F(WartenImFeld, RadarWartetAufEntdeckung) {
    kreis->GibAufgaben()->NeuWartenAufImA1Radar("Pilot", 1);
    pilot->SetzeImRadar(false);
    // Unseen, the wait does not use up its hold of 1, so after detection it still takes the full 1
    // + 1 steps.
    EXPECT_EQ(Schritte(kreis, 3), -1);
    pilot->SetzeImRadar(true);
    EXPECT_EQ(Schritte(kreis, 3), 2);
    // This wait has no text of its own, so the caller gets back the word it passed in.
    EXPECT_EQ(kreis->GibAufgaben()->GibSchrittText("leer"), CQString("leer"));
}

TEST_F(WartenImFeld, TrefferZeigenDenRest) {
    kreis->GibAufgaben()->NeuWartenAufKKugTreffer("Pilot", 3);
    EXPECT_EQ(Schritte(kreis, 2), -1);
    // Without hits the counter shows the full number demanded, and waiting does not lower it.
    EXPECT_EQ(kreis->GibAufgaben()->GibSchrittText(""), CQString("<<3>>                <<3>>\n\n\nZiel"));

    // Hits end the wait without its outcome.
    kreis->GibAufgaben()->GibAufgabe(0)->Erfolg = 0;
    // Five hits against three demanded: the rest of -2 ends the wait and is shown as it is, not
    // cut off at 0.
    pilot->ErhoeheTrefferZahl(5);
    EXPECT_EQ(Schritte(kreis, 1), 1);
    EXPECT_EQ(kreis->GibAufgaben()->GibSchrittText(""), CQString("<<-2>>                <<-2>>\n\n\nZiel"));
    EXPECT_TRUE(reg->IstLevelErfolg());

    CQAufgaben* ohne = NeuerKreis("Z2", CQPunkt(500.0, 500.0))->GibAufgaben();
    // Zero demanded hits are met from the start; the wait ends in its first step and the text
    // falls back to the caller's word.
    ohne->NeuWartenAufKKugTreffer("Pilot", 0);
    ohne->Schritt();
    EXPECT_EQ(ohne->GibAufgabe(0)->Aktiv, 0);
    EXPECT_EQ(ohne->GibSchrittText("leer"), CQString("leer"));
}

namespace {

struct LieferFall {
    const char* name;
    const char* fracht;
    bool frachtKreise;
    bool endet;
};

// Puts a cargo of varying name inside the circle from the start, with and without cargo circles.
class WartenLieferung : public WartenImFeld, public ::testing::WithParamInterface<LieferFall> {};

}  // namespace

// A cargo circle takes only the cargo its name asks for, and takes it out
// of the field.
TEST_P(WartenLieferung, NurDiePassendeFracht) {
    const LieferFall& f = GetParam();
    SetzeFrachtKreise(f.frachtKreise);
    // The circle asks for "Erz". The cargo needs the leading "aa" and then that word:
    // "aaErz.Fracht" fits, "aaKohle.1" has the wrong word and "Erz.Fracht" lacks the prefix.
    ASSERT_NO_FATAL_FAILURE(LagerUndFracht("__?Erz.Lager", CQPunkt(2000.0, 2000.0), f.fracht, CQPunkt(2010.0, 2000.0)));
    lager->GibAufgaben()->NeuWartenAufObjekteInnerhalb("JEDEN", 0, 1);
    // A delivery has to succeed in the very first step; the other four give a wrong cargo the
    // chance to be taken later.
    EXPECT_EQ(Schritte(lager, 5) == 1, f.endet);
    // In the level game the wait ends with any body but leaves it in the field, so both conditions
    // have to hold for the cargo to vanish.
    EXPECT_EQ(fracht->IstExodusion(), f.endet && f.frachtKreise);
}

INSTANTIATE_TEST_SUITE_P(
    Fracht, WartenLieferung,
    ::testing::Values(LieferFall{"Erz", "aaErz.Fracht", true, true}, LieferFall{"Kohle", "aaKohle.1", true, false},
                      LieferFall{"OhneAa", "Erz.Fracht", true, false},
                      LieferFall{"LevelspielNimmJede", "aaKohle.1", false, true}),
    [](const ::testing::TestParamInfo<LieferFall>& i) { return std::string(i.param.name); });

TEST_F(WartenImFeld, GeschleppteFrachtWirdErstAbgeworfen) {
    ASSERT_NO_FATAL_FAILURE(LagerUndFracht("__?Erz.Lager", CQPunkt(2000.0, 2000.0),
                                           "aaErz.Fracht", CQPunkt(2010.0, 2000.0)));
    ASSERT_NO_FATAL_FAILURE(Schleppe(CQPunkt(2010.0, 2000.0)));
    lager->GibAufgaben()->NeuWartenAufObjekteInnerhalb("JEDEN", 0, 1);
    // The first step is spent on uncoupling: the cargo is free and still in the field, and the
    // wait goes on. The second step then takes it.
    EXPECT_EQ(Schritte(lager, 1), -1);
    EXPECT_FALSE(fracht->IstGekoppelt());
    EXPECT_FALSE(fracht->IstExodusion());
    EXPECT_EQ(Schritte(lager, 1), 1);
    EXPECT_TRUE(fracht->IstExodusion());
}

// The unknown word gives the same -1 and -1 as JEDEN, yet the pilot inside the circle does not
// hold the wait up. It runs through its hold of 2 and ends in the third step.
TEST_F(WartenImFeld, KeineObjekteMitFremdemWortEndetImmer) {
    kreis->GibAufgaben()->NeuWartenAufKeineObjekteInnerhalb("MONDE", 2, 1);
    pilot->SetzePosition(CQPunkt(1010.0, 1000.0));
    EXPECT_EQ(Schritte(kreis, 5), 3);
}

TEST_F(WartenImFeld, KeinePlanetenImKreis) {
    kreis->GibAufgaben()->NeuWartenAufKeineObjekteInnerhalb("PLANETEN", 0, 1);
    // A bare craft in the zone is no planet.
    pilot->SetzePosition(CQPunkt(1010.0, 1000.0));
    // Planets are class 1 and the craft was added as class 2, so the circle counts as empty and
    // the hold of 0 ends the wait in the first step.
    EXPECT_EQ(Schritte(kreis, 2), 1);
}

// Class -1 outside the zone leaves target circles out too; class 2 finds
// them.
TEST_F(WartenImFeld, AusserhalbUebergehtZielKreise) {
    // With the pilot out of the search, the two target circles are the objects left to find: one
    // around the searched place and one far outside it.
    pilot->SetzeExodusion(true);  // not living: not seen
    CQAreaMbl* anderer = NeuerKreis("Anderer", CQPunkt(2000.0, 2000.0));
    EXPECT_FALSE(reg->FindeAusserhalb(-1, -1, kreis->GibRadiusRel(), kreis->GibPosition()));
    // A search without a find does not leave a remembered object behind.
    EXPECT_EQ(reg->HolGemerktesObjekt(), nullptr);
    EXPECT_TRUE(reg->FindeAusserhalb(2, -1, kreis->GibRadiusRel(), kreis->GibPosition()));
    EXPECT_EQ(reg->HolGemerktesObjekt(), anderer);
    EXPECT_FALSE(reg->FindeInnerhalb(-1, -1, kreis->GibRadiusRel(), anderer->GibPosition()));
    // The circle lies in its own zone, but class -1 passes over it, so a circle does not block its
    // own wait for an empty zone.
    EXPECT_TRUE(reg->KeinesInnerhalb(-1, -1, kreis->GibRadiusRel(), kreis->GibPosition()));
    // A radius of 5000 covers the whole field from here, so nothing of class 3 is found because
    // there is none, not because it is too far away.
    EXPECT_FALSE(reg->FindeInnerhalb(3, -1, 5000.0, kreis->GibPosition()));
}

// The movement phase lowers the set flag and forgets the object after it.
TEST_F(WartenImFeld, GemerktesObjektVerblasst) {
    pilot->SetzePosition(CQPunkt(1010.0, 1000.0));
    // The circle at the centre and the pilot ten units away both lie within 20; class 2 with any
    // kind remembers the circle.
    ASSERT_TRUE(reg->FindeInnerhalb(2, -1, 20.0, kMitte));
    EXPECT_EQ(reg->HolGemerktesObjekt(), kreis);
    ASSERT_TRUE(reg->FindeInnerhalb(2, 1035, 20.0, kMitte));
    // Each find replaces the remembered object. Class -1 leaves the circle out, so it is the pilot
    // now.
    ASSERT_TRUE(reg->FindeInnerhalb(-1, -1, 20.0, kMitte));
    EXPECT_EQ(reg->HolGemerktesObjekt(), pilot);
    // The first movement phase lowers the flag but keeps the object, the second forgets it. A find
    // can thus still be read after one phase, and the flag tells whether it is fresh.
    reg->Bewegung(true);
    EXPECT_EQ(reg->HolGemerktesObjekt(), pilot);
    EXPECT_EQ(reg->GibGemerktFlag(), 0);
    reg->Bewegung(true);
    EXPECT_EQ(reg->HolGemerktesObjekt(), nullptr);
}

TEST_F(WartenImFeld, ObjektZahlVergleichtDasWortGenau) {
    // Unlike the class words of the zone waits, the category here is compared with its case: the
    // same word in lower case keeps circle B waiting through ten steps.
    kreis->GibAufgaben()->NeuWartenAufObjektZahl("AREA_KUGEL", 0);
    CQAreaMbl* b = NeuerKreis("B", CQPunkt(2500.0, 2500.0));
    b->GibAufgaben()->NeuWartenAufObjektZahl("area_kugel", 0);
    area->FrameSchritt(false);
    area->FrameSchritt(false);
    EXPECT_EQ(Schritte(kreis, 1), 1);
    EXPECT_EQ(kreis->GibAufgaben()->GibSchrittText(""), CQString("AREA_KUGEL"));
    EXPECT_EQ(Schritte(b, 10), -1);
    // The two circles are "Ziel" and "B"; the pilot is the one craft counted by the next line.
    EXPECT_EQ(GibObjektZahlNachKategorie(kreis, "DEF_OBJ_ZIELKREIS"), 2);
    EXPECT_EQ(GibObjektZahlNachKategorie(kreis, "AREA_AAMBL"), 1);
    // A known word, but no object of the play area is a comet.
    EXPECT_EQ(GibObjektZahlNachKategorie(kreis, "KOMETEN"), 0);
}

// --------------------------------------------------------------- ZIELKREIS

namespace {

// neu is a std::function taking the list, since the rows call two add operations with different
// arguments.
struct ModusFall {
    const char* name;
    std::function<void(CQAufgaben&)> neu;
    bool aktiv, sichtbar, aufgaben;  // after the task on a hidden, off, stopped circle
};

class ZielKreisModus : public WartenImFeld, public ::testing::WithParamInterface<ModusFall> {};

}  // namespace

TEST_P(ZielKreisModus, SchaltetDenKreis) {
    const ModusFall& f = GetParam();
    // All three switches start at off, so a true in the table can only come from the task.
    kreis->SetzAktiv(false);
    kreis->SetzeSichtbar(false);
    kreis->SetzeAnzeigen(false);
    // The task runs in the pilot's list and reaches the circle by its name; the circle's own list
    // is not stepped.
    f.neu(*pilot->GibAufgaben());
    EXPECT_EQ(Schritte(pilot, 1), 1);
    EXPECT_EQ(kreis->IstAktivSchalter(), f.aktiv);
    EXPECT_EQ(kreis->IstSichtbar(), f.sichtbar);
    EXPECT_EQ(kreis->IstAnzeigen(), f.aufgaben);
}

// The mode AKTIV lets the circle's list run again but takes on and visible from Ein.
// NeuZielKreisMitModus leaves Ein at 0, so its AKTIV gives a hidden circle that is off while its
// list runs. The stopping words and VERFOLGUNG leave the list stopped. Case does not matter.
INSTANTIATE_TEST_SUITE_P(
    Modi, ZielKreisModus,
    ::testing::Values(
        ModusFall{"Ein", [](CQAufgaben& l) { l.NeuZielKreis("Ziel", 1); }, true, true, true},
        ModusFall{"Aus", [](CQAufgaben& l) { l.NeuZielKreis("Ziel", 0); }, false, false, true},
        ModusFall{"AktivOhneEin", [](CQAufgaben& l) { l.NeuZielKreisMitModus("Ziel", "AKTIV", "AKTIV", 0); }, false,
                  false, true},
        ModusFall{"KleinGeschrieben", [](CQAufgaben& l) { l.NeuZielKreisMitModus("Ziel", "aktiv", "aktiv", 0); },
                  false, false, true},
        ModusFall{"Stopp", [](CQAufgaben& l) { l.NeuZielKreisMitModus("Ziel", "STOPP", "STOPP", 0); }, false, false,
                  false},
        ModusFall{"MinusAus", [](CQAufgaben& l) { l.NeuZielKreisMitModus("Ziel", "-AUS", "-AUS", 0); }, false,
                  false, false},
        ModusFall{"Verfolgung",
                  [](CQAufgaben& l) { l.NeuZielKreisMitModus("Ziel", "VERFOLGUNG", "VERFOLGUNG", 0); }, false, false,
                  false}),
    [](const ::testing::TestParamInfo<ModusFall>& i) { return std::string(i.param.name); });

TEST_F(WartenImFeld, ZielKreisEinMachtSichtbar) {
    kreis->SetzAktiv(false);
    kreis->SetzeSichtbar(false);
    // One task is worked per step: off, then on, then "-AUS". Switching on also makes the hidden
    // circle visible, and "-AUS" takes both back.
    pilot->GibAufgaben()->NeuZielKreis("Ziel", 0);
    pilot->GibAufgaben()->NeuZielKreis("Ziel", 1);
    pilot->GibAufgaben()->NeuZielKreisMitModus("Ziel", "-AUS", "-AUS", 0);
    pilot->GibAufgaben()->Schritt();
    EXPECT_FALSE(kreis->IstSichtbar());
    pilot->GibAufgaben()->Schritt();
    EXPECT_TRUE(kreis->IstAktivSchalter());
    EXPECT_TRUE(kreis->IstSichtbar());
    pilot->GibAufgaben()->Schritt();
    EXPECT_FALSE(kreis->IstAktivSchalter());
    EXPECT_FALSE(kreis->IstSichtbar());
}

TEST_F(WartenImFeld, ZielKreisOhneKoerperWartet) {
    // A task whose circle cannot be found stays active instead of being skipped, so a script stops
    // here until an object of that name exists.
    pilot->GibAufgaben()->NeuZielKreis("Niemand", 1);
    pilot->GibAufgaben()->NeuZielKreisFertig("Niemand");
    EXPECT_EQ(Schritte(pilot, 5), -1);
}

// STOPP holds the circle's list where it stands; AKTIV goes on from there.
TEST_F(WartenImFeld, StoppDannAktivSetztFort) {
    kreis->GibAufgaben()->NeuWarten(5);
    auto* warten = Erste<CQAfgb_Warten>(kreis);
    kreis->GibAufgaben()->Schritt();
    kreis->GibAufgaben()->Schritt();
    // Five frames less the two already waited.
    ASSERT_EQ(warten->WarteRest, 3);
    pilot->GibAufgaben()->NeuZielKreisMitModus("Ziel", "STOPP", "STOPP", 0);
    pilot->GibAufgaben()->NeuZielKreisMitModus("Ziel", "AKTIV", "AKTIV", 0);
    pilot->GibAufgaben()->Schritt();
    // While stopped, the circle's steps neither lower the rest nor count in Schritte, although the
    // list is still called.
    for (int i = 0; i < 4; ++i) kreis->GibAufgaben()->Schritt();
    EXPECT_EQ(warten->WarteRest, 3);
    EXPECT_EQ(warten->Schritte, 2);
    pilot->GibAufgaben()->Schritt();
    // The wait goes on from 3 to 2; had AKTIV started the task anew, the rest would be near 5.
    kreis->GibAufgaben()->Schritt();
    EXPECT_EQ(warten->WarteRest, 2);
}

namespace {

struct ZaehlerFall {
    const char* name;
    int32_t rest;
    int32_t plus;
    int32_t erwartet;
};

// Sets the rest of an arrival wait by hand and lets a circle task in the pilot's list add to it.
class ZielKreisZaehler : public WartenImFeld, public ::testing::WithParamInterface<ZaehlerFall> {};

}  // namespace

// ADDZAHLER raises the arrival wait's rest, never past its hold count.
TEST_P(ZielKreisZaehler, AddiertBisZurGrenze) {
    const ZaehlerFall& f = GetParam();
    // The hold count of 10 is the upper limit for all rows.
    kreis->GibAufgaben()->NeuWartenAufInnerhalb("Pilot", 10, 0, 0, 0, 1);
    auto* w = Erste<CQAfgb_WartenAufInnerhalb>(kreis);
    w->HalteRest = f.rest;
    pilot->GibAufgaben()->NeuZielKreisMitModus("Ziel", "ADDZAHLER", "WARTENAUFINNERHALB", f.plus);
    EXPECT_EQ(Schritte(pilot, 1), 1);
    EXPECT_EQ(w->HalteRest, f.erwartet);
}

// 4 + 3 gives 7 and 4 + 6 just reaches 10; 4 + 100 stops at 10. Adding 2147483647 to 4 does not
// fit into 32 bits and must still come out as 10. A negative step lowers the rest, 4 - 1 = 3, but
// 4 - 5 would fall below 0 and loads the full 10 instead.
INSTANTIATE_TEST_SUITE_P(Zaehler, ZielKreisZaehler,
                         ::testing::Values(ZaehlerFall{"Platz", 4, 3, 7}, ZaehlerFall{"BisGrenze", 4, 6, 10},
                                           ZaehlerFall{"UeberGrenze", 4, 100, 10},
                                           ZaehlerFall{"OhneUeberlauf", 4, 2147483647, 10},
                                           ZaehlerFall{"Negativ", 4, -1, 3},
                                           ZaehlerFall{"NegativUeberDenRest", 4, -5, 10}),
                         [](const ::testing::TestParamInfo<ZaehlerFall>& i) { return std::string(i.param.name); });

TEST_F(WartenImFeld, ZaehlerNurMitPassenderArt) {
    kreis->GibAufgaben()->NeuWartenAufInnerhalb("Pilot", 10, 0, 0, 0, 1);
    auto* w = Erste<CQAfgb_WartenAufInnerhalb>(kreis);
    w->HalteRest = 2;
    // The word names no kind of task that fits the circle's wait, so the rest stays at 2. The
    // adding task is finished all the same and does not block the list.
    pilot->GibAufgaben()->NeuZielKreisMitModus("Ziel", "ADDZAHLER", "ANDERES", 5);
    EXPECT_EQ(Schritte(pilot, 1), 1);
    EXPECT_EQ(w->HalteRest, 2);
}

// --------------------------------------------------------- ZIELKREISFERTIG

TEST_F(WartenImFeld, FertigMarkiertUndKlingt) {
    KlangLog* klang = SetzeKlangLog(welt.get());
    // The log knows the sound with a volume of 37 beforehand, so the check below can tell a kept
    // volume from a newly set one.
    klang->LegeAn("Achtung", 37.0);
    pilot->GibAufgaben()->NeuZielKreisFertig("Ziel");
    EXPECT_EQ(Schritte(pilot, 1), 1);
    EXPECT_TRUE(kreis->IstErreicht());
    // The count must hold before the first entry is read.
    ASSERT_EQ(klang->klaenge.size(), 1u);
    EXPECT_EQ(klang->klaenge[0].name, "Achtung");
    EXPECT_EQ(klang->klaenge[0].tonhoehe, 80000.0);
    EXPECT_DOUBLE_EQ(klang->klaenge[0].lautstaerke, 37.0) << "the volume stays";
    EXPECT_EQ(klang->namen, (std::vector<std::string>{"Achtung"}));
}

TEST_F(WartenImFeld, FertigOhneKlangVerwaltungStill) {
    delete welt->pKrach;
    // Set to null at once, so that neither the step nor the end of the world reaches the deleted
    // object.
    welt->pKrach = nullptr;
    // The circle is marked as reached and the task ends even when there is nothing to play the
    // sound.
    pilot->GibAufgaben()->NeuZielKreisFertig("Ziel");
    EXPECT_EQ(Schritte(pilot, 1), 1);
    EXPECT_TRUE(kreis->IstErreicht());
}

// ---------------------------------------------------------------- list texts

TEST_F(WartenImFeld, ListenTexte) {
    // The list text is drawn, which needs a world with a drawing surface; after this the circle
    // and pilot from SetUp are gone, so a new craft holds the list.
    area.reset();
    welt.reset();
    ASSERT_TRUE(BaueWelt(800, 600, 1.0, CQPunkt(4000.0, 4000.0), true));
    reg = area->HolAreaObj();
    CQAreaMbl* m = NeuesMbl("Halter", CQPunkt(100.0, 100.0));
    CQAufgaben* l = m->GibAufgaben();
    l->NeuZielKreis("A", 1);
    l->NeuZielKreis("B", 0);
    l->NeuZielKreisFertig("C");
    l->NeuWartenAufKollision("D");
    l->NeuWartenAufInnerhalb("E", 1, 0, 0, 0, 1);
    l->NeuWartenAufImA1Radar("F", 1);
    l->NeuWartenAufAusserhalb("G", 1, 1);
    l->NeuWartenAufObjekteInnerhalb("JEDEN", 1, 1);
    l->NeuWartenAufKeineObjekteInnerhalb("PLANETEN", 1, 1);
    l->NeuWartenAufObjekteAusserhalb("jeden", 1, 1);
    l->NeuWartenAufKKugTreffer("H", 5);
    l->NeuWartenAufObjektZahl("OBJEKTE", 3);
    dynamic_cast<CQAfgb_WartenAufKKugTreffer*>(l->GibAufgabe(10))->TrefferBisher = 7;
    CQZeichnen* z = welt->GibZeichnen();
    // Drops earlier drawing jobs, so the collected lines come from ListenText alone.
    z->RuckSetzen();
    l->ListenText(CQPunkt(10.0, 10.0), z, 20, 10001);
    std::vector<std::string> zeilen;
    // Jobs without a text are passed over; the others are kept in the order in which they were
    // drawn.
    for (const CQZnObjekt* o : Auftraege())
        if (o->Text) zeilen.push_back(o->Text->GibText());
    EXPECT_EQ(zeilen, (std::vector<std::string>{
                          "AufgabenListe:", "  1: ZielKreis(A)::EIN", "  2: ZielKreis(B)::AUS",
                          "  3: ZielKreisFertig(C)", "  4: WartenAufKollision(D)", "  5: WartenAufInnerhalb(E)",
                          "  6: WartenAufImA1Radar(F)", "  7: WartenAufAusserhalb(G)", "  8: ",
                          "  9: WartenAufKeineObjekteInnerhalb(PLANETEN)", " 10: WartenAufObjekteAusserhalb(jeden)",
                          " 11: WartenAufKKugTreffer(H<-2>)", " 12: WartenAufObjektZahl::OBJEKTE"}));
}

// A list read back from its record runs on where it stood.
TEST_F(WartenImFeld, ListeHinUndZurueck) {
    CQAufgaben* l = kreis->GibAufgaben();
    l->NeuWartenAufInnerhalb("Pilot", 3, 0, 0, 40, 0);
    l->NeuZielKreisMitModus("Ziel", "ADDZAHLER", "WARTENAUFINNERHALB", 2);
    l->NeuWartenAufObjekteAusserhalb("ERKUNDER", 4, 1);
    pilot->SetzePosition(CQPunkt(1010.0, 1000.0));
    // One step before saving, so the record holds a list in progress and not a freshly built one.
    l->Schritt();
    const Bytes b = RecordVon(*l);
    CQAufgaben zurueck;
    CQSpeicherIStream is(b);
    zurueck.Laden(is);
    // Reading has to stop precisely at the end of the record; a field read too much or too little
    // would shift all that follows it.
    EXPECT_EQ(is.GibPosition(), b.size());
    // Writing the read list again must give the same bytes, which covers the fields that are not
    // compared one by one here.
    EXPECT_EQ(RecordVon(zurueck), b);
    ASSERT_EQ(zurueck.GibAnzahl(), 3);
    // The class of each task is rebuilt from the record, so three different classes are used and
    // must come back in their order.
    EXPECT_EQ(zurueck.GibAufgabe(0)->GibKlassenName(), "CQAfgb_WartenAufInnerhalb");
    EXPECT_EQ(zurueck.GibAufgabe(1)->GibKlassenName(), "CQAfgb_ZielKreis");
    EXPECT_EQ(zurueck.GibAufgabe(2)->GibKlassenName(), "CQAfgb_WartenAufObjekteAusserhalb");
}
