// The instruction, effect and score tasks: their records against literal
// bytes, their add operations, and their steps on a list whose owner lives
// in a real area.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "area/CQKmmndMbl.h"
#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQaKmmnds.h"
#include "base/CQKlassenFabrik.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "game/CQSpieler.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQMark.h"
#include "physics/CQMobile.h"
#include "tasks/AufgabenSchritte.h"
#include "tasks/CQAfgb_Ablauf.h"
#include "tasks/CQAfgb_Anweisung.h"
#include "tasks/CQAufgaben.h"
#include "tests/common/Bytes.h"
#include "tests/common/FallName.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/KrachLog.h"
#include "tests/common/SpeicherStream.h"
#include "tests/tasks/AfgbRecord.h"
#include "tests/tasks/AndockFeld.h"

namespace {

// A point record: x, y, z, the rounded copies, flag, name, radius, speed,
// direction, number.
Bytes Punkt(const Bytes& x, const Bytes& y, int32_t ix, int32_t iy) {
    // Only x and y vary between the cases. The eight zero bytes stand for 0.0 and fill z, radius,
    // speed and direction, while the rounded copies come in as separate integers: for the point
    // (100.0, -2.0) the caller passes 100 and -2 itself, because nothing here derives them from
    // the byte arrays.
    const Bytes null8 = {0, 0, 0, 0, 0, 0, 0, 0};
    return Folge({x, y, null8, Ganz(ix), Ganz(iy), Ganz(0), {0}, Text(""), null8, null8, null8, Ganz(0)});
}

// The stored form of the doubles that the record cases assign, low byte first. A case that changes
// its value, for example Geschwindigkeit from 2.5, must switch to a constant with matching bytes,
// since nothing computes them from the number.
const Bytes k100 = {0, 0, 0, 0, 0, 0, 0x59, 0x40};
const Bytes kMinus2 = {0, 0, 0, 0, 0, 0, 0x00, 0xC0};
const Bytes k1p5 = {0, 0, 0, 0, 0, 0, 0xF8, 0x3F};
const Bytes k0p25 = {0, 0, 0, 0, 0, 0, 0xD0, 0x3F};
const Bytes k2p5 = {0, 0, 0, 0, 0, 0, 0x04, 0x40};

using RecordFall = AfgbRecordFall;
using AnweisungRecord = AfgbRecordTabelle;

}  // namespace

// Each task comes from the factory with its defaults, writes its fields in
// their order and reads them back to the same bytes.
TEST_P(AnweisungRecord, HinUndZurueckByteGenau) {
    PruefeFall();
}

// A case holds its name, the class name for the factory, a lambda that fills the fresh task and
// the expected bytes. In AfgbBasis the number after 7 is the kind, the same one the add test below
// expects from Art, and the last argument is the active switch. The cases with an empty lambda pin
// down the defaults.
INSTANTIATE_TEST_SUITE_P(
    Aufgaben, AnweisungRecord,
    ::testing::Values(
        RecordFall{"PosVekRi", "CQAfgb_AnweisungAnMbl_PosVekRi",
                   [](CQAfgb& t) {
                       // The fields get values that differ from their defaults and from each
                       // other, so two fields swapped in the record change the bytes. With the ids
                       // 12 and 13, for instance, a mix-up of source and target cannot go
                       // unnoticed.
                       auto& a = Als<CQAfgb_AnweisungAnMbl_PosVekRi>(t);
                       a.ObjektName = "Quelle";
                       a.ObjektId = 12;
                       a.ZielName = "Boot";
                       a.ZielId = 13;
                       a.ZielPunkt = CQPunkt(100.0, -2.0);
                       a.Richtung = 1.5;
                       a.Geschwindigkeit = 0.25;
                       a.Modus = 2;
                       a.Faellig = 40;
                   },
                   Folge({AfgbBasis("AnweisungMbl_PosVekRi", 7, 66, 3, 1), Text("Quelle"), Ganz(12), Text("Boot"),
                          Ganz(13), Punkt(k100, kMinus2, 100, -2), k1p5, k0p25, Ganz(2), Ganz(40)})},
        RecordFall{"PosVekRiLeer", "CQAfgb_AnweisungAnMbl_PosVekRi", [](CQAfgb&) {},
                   Folge({AfgbBasis("AnweisungMbl_PosVekRi", 7, 66, 3, 1), Text(""), Ganz(0), Text(""), Ganz(0),
                          Punkt(Real(0.0), Real(0.0), 0, 0), Real(0.0), Real(0.0), Ganz(0), Ganz(0)})},
        RecordFall{"SetzTon", "CQAfgb_AnweisungAnMbl_Setz_Ton",
                   [](CQAfgb& t) {
                       auto& a = Als<CQAfgb_AnweisungAnMbl_Setz_Ton>(t);
                       a.ObjektName = "Q";
                       a.ObjektId = 300;
                       a.ZielName = "Z";
                       a.ZielId = 301;
                       a.Ton = "C4";
                   },
                   Folge({AfgbBasis("AnweisungMbl_Setz_Ton", 7, 67, 3, 1), Text("Q"), Ganz(300), Text("Z"), Ganz(301),
                          Text("C4")})},
        RecordFall{"SetzInfo", "CQAfgb_AnweisungAnMbl_Setz_Info",
                   [](CQAfgb& t) {
                       // ObjektId is left alone on purpose of the expected bytes: the record must
                       // carry a 0 between the two names, the value of an object that has not been
                       // resolved yet.
                       auto& a = Als<CQAfgb_AnweisungAnMbl_Setz_Info>(t);
                       a.ObjektName = "Q";
                       a.ZielName = "Z";
                       a.ZielId = 5;
                       a.Text = "Hallo";
                       a.InfoNr = 2;
                   },
                   Folge({AfgbBasis("AnweisungMbl_Setz_Info", 7, 68, 3, 1), Text("Q"), Ganz(0), Text("Z"), Ganz(5),
                          Text("Hallo"), Ganz(2)})},
        RecordFall{"BonusLeer", "CQAfgb_Bonus", [](CQAfgb&) {},
                   Folge({AfgbBasis("Bonus", 7, 80, 3, 1), Ganz(-1), Text(""), Ganz(0)})},
        RecordFall{"Bonus", "CQAfgb_Bonus",
                   [](CQAfgb& t) {
                       // The score records begin with the points, and name and id follow; the
                       // instructions above begin with the name. An untouched bonus holds -1
                       // points, as the case before this one shows.
                       auto& a = Als<CQAfgb_Bonus>(t);
                       a.Punkte = 25;
                       a.ObjektName = "AreaMobil";
                       a.ObjektId = 256;
                   },
                   Folge({AfgbBasis("Bonus", 7, 80, 3, 1), Ganz(25), Text("AreaMobil"), Ganz(256)})},
        RecordFall{"Malus", "CQAfgb_Malus",
                   [](CQAfgb& t) {
                       // This case also switches the task off, which is why its expected base ends
                       // in 0 and not in 1. The negative points must come through with their sign.
                       auto& a = Als<CQAfgb_Malus>(t);
                       a.Punkte = -30;
                       a.ObjektName = "M";
                       a.Aktiv = 0;
                   },
                   Folge({AfgbBasis("Malus", 7, 81, 3, 0), Ganz(-30), Text("M"), Ganz(0)})},
        RecordFall{"MarkObjekt", "CQAfgb_MarkObjekt",
                   [](CQAfgb& t) {
                       auto& a = Als<CQAfgb_MarkObjekt>(t);
                       a.MarkCode = 125;
                       a.ObjektName = "Fels";
                       // The id is unsigned in the task but compared as a signed integer:
                       // 0xFFFFFFFE and -2 have the same four bytes, so large ids must survive
                       // without being clipped at the signed maximum.
                       a.ObjektId = 0xFFFFFFFEu;
                   },
                   Folge({AfgbBasis("MarkObjekt", 7, 78, 3, 1), Ganz(125), Text("Fels"), Ganz(-2)})},
        RecordFall{"Explosion", "CQAfgb_Explosion",
                   [](CQAfgb& t) {
                       auto& a = Als<CQAfgb_Explosion>(t);
                       a.ObjektName = "Bombe";
                       a.ObjektId = 999;
                   },
                   Folge({AfgbBasis("Explosion", 7, 63, 3, 1), Text("Bombe"), Ganz(999)})},
        RecordFall{"MachKrach", "CQAfgb_MachKrach", [](CQAfgb& t) { Als<CQAfgb_MachKrach>(t).KlangName = "Diingg1"; },
                   Folge({AfgbBasis("MachKrach", 7, 62, 3, 1), Text("Diingg1")})},
        RecordFall{"StoppenAuf", "CQAfgb_ObjekteStoppenAuf",
                   [](CQAfgb& t) {
                       auto& a = Als<CQAfgb_ObjekteStoppenAuf>(t);
                       a.KlassenWort = "PLANETEN";
                       a.Geschwindigkeit = 2.5;
                   },
                   Folge({AfgbBasis("ObjekteStoppenAuf", 7, 71, 3, 1), Text("PLANETEN"), k2p5})},
        RecordFall{"Teleport", "CQAfgb_ObjekteTeleport",
                   [](CQAfgb& t) { Als<CQAfgb_ObjekteTeleport>(t).KlassenWort = "JEDEN"; },
                   Folge({AfgbBasis("ObjekteTeleport", 7, 72, 3, 1), Text("JEDEN")})},
        RecordFall{"ZielKreisInInfo2", "CQAfgb_ZielKreis_In_Info2",
                   [](CQAfgb& t) {
                       // The word in the expected base is "Warten", which does not follow from the
                       // class name; the kind 49 goes with it. Saved lists depend on this pair, so
                       // renaming the class must leave the word alone.
                       auto& a = Als<CQAfgb_ZielKreis_In_Info2>(t);
                       a.ObjektName = "Kreis";
                       a.Modus = "AUS";
                   },
                   Folge({AfgbBasis("Warten", 7, 49, 3, 1), Text("Kreis"), Text("AUS")})}),
    [](const auto& info) { return FallName(info.param.name); });

// Every add operation appends one task with the next number and its
// arguments; the position instructions differ only in their mode.
TEST(AnweisungNeu, FuelltDieFelderInDerReihe) {
    CQAufgaben l;
    l.NeuZielKreisInInfo2("K", "EIN");
    l.NeuMachKrach("Ping");
    l.NeuExplosion("B");
    l.NeuAnweisungPosVekRi("Q", "Z", CQPunkt(5.0, 6.0), 1.0, 2.0, 30);
    l.NeuAnweisungPos1VekRi("Q", "Z", 1.0, 2.0, 30);
    l.NeuAnweisungPosZVekRi("Q", "Z", 1.0, 2.0, 30);
    l.NeuAnweisungSetzTon("Q", "Z", "D5");
    l.NeuAnweisungSetzInfo("Q", "Z", 1, "Text");
    l.NeuObjekteStoppenAuf("mobile", -1.0);
    l.NeuObjekteTeleport("X");
    l.NeuMarkObjekt("M", 125);
    l.NeuBonus("A", 5);
    l.NeuMalus("A", 7);
    ASSERT_EQ(l.GibAnzahl(), 13);
    // The kinds in the order of the calls above. The three position instructions share kind 66, so
    // kind alone cannot tell them apart and the mode is checked further down.
    const std::vector<int32_t> arten = {49, 62, 63, 66, 66, 66, 67, 68, 71, 72, 78, 80, 81};
    for (int32_t i = 0; i < l.GibAnzahl(); ++i) {
        SCOPED_TRACE(i);
        // Numbers start at 1 while the index starts at 0, so the task at index 12 bears number 13.
        EXPECT_EQ(l.GibAufgabe(i)->Nr, static_cast<uint32_t>(i + 1));
        EXPECT_EQ(l.GibAufgabe(i)->Art, arten[static_cast<size_t>(i)]);
        EXPECT_EQ(l.GibAufgabe(i)->Aktiv, 1);
    }
    auto* z = dynamic_cast<CQAfgb_ZielKreis_In_Info2*>(l.GibAufgabe(0));
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->ObjektName.GibText(), "K");
    EXPECT_EQ(z->Modus.GibText(), "EIN");
    // Indexes 3, 4 and 5 are the three position calls. They build the same class, and the casts
    // are checked together before a field is read, as a failed one would give a null pointer.
    auto* p0 = dynamic_cast<CQAfgb_AnweisungAnMbl_PosVekRi*>(l.GibAufgabe(3));
    auto* p1 = dynamic_cast<CQAfgb_AnweisungAnMbl_PosVekRi*>(l.GibAufgabe(4));
    auto* p2 = dynamic_cast<CQAfgb_AnweisungAnMbl_PosVekRi*>(l.GibAufgabe(5));
    ASSERT_TRUE(p0 && p1 && p2);
    EXPECT_EQ(p0->Modus, 0);
    EXPECT_EQ(p1->Modus, 1);
    EXPECT_EQ(p2->Modus, 2);
    EXPECT_DOUBLE_EQ(p0->ZielPunkt.X(), 5.0);
    EXPECT_DOUBLE_EQ(p0->ZielPunkt.Y(), 6.0);
    // Only the plain position call takes a point. The other two leave ZielPunkt at its default of
    // 0.0, because their point is worked out when the step runs.
    EXPECT_DOUBLE_EQ(p1->ZielPunkt.X(), 0.0);
    EXPECT_EQ(p2->ZielName.GibText(), "Z");
    EXPECT_DOUBLE_EQ(p2->Richtung, 1.0);
    EXPECT_DOUBLE_EQ(p2->Geschwindigkeit, 2.0);
    EXPECT_EQ(p2->Faellig, 30);
    auto* info = dynamic_cast<CQAfgb_AnweisungAnMbl_Setz_Info*>(l.GibAufgabe(7));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->InfoNr, 1);
    EXPECT_EQ(info->Text.GibText(), "Text");
    auto* stopp = dynamic_cast<CQAfgb_ObjekteStoppenAuf*>(l.GibAufgabe(8));
    ASSERT_NE(stopp, nullptr);
    EXPECT_EQ(stopp->KlassenWort.GibText(), "mobile");
    EXPECT_DOUBLE_EQ(stopp->Geschwindigkeit, -1.0);
    auto* mark = dynamic_cast<CQAfgb_MarkObjekt*>(l.GibAufgabe(10));
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->MarkCode, 125);
    auto* malus = dynamic_cast<CQAfgb_Malus*>(l.GibAufgabe(12));
    ASSERT_NE(malus, nullptr);
    // The malus keeps the points as they were passed, here 7 and not -7. The subtraction belongs
    // to the step, so negating already at the add would turn it into a different operation, as the
    // score table below shows for negative values.
    EXPECT_EQ(malus->Punkte, 7);
    EXPECT_EQ(malus->ObjektName.GibText(), "A");
}

// A list of every kind written and read back: the same classes, fields and
// order, and the numbering goes on.
TEST(AnweisungListe, SpeichernUndLadenBehaeltJedeAufgabe) {
    // Loading creates new task objects from the stream, so the classes are registered before
    // anything is read back.
    RegistriereAlleKlassen();
    CQAufgaben l;
    l.NeuZielKreisInInfo2("K", "STOPP");
    l.NeuMachKrach("Ping");
    l.NeuExplosion("B");
    l.NeuAnweisungPosZVekRi("Q", "Z", 1.0, 2.0, 30);
    l.NeuAnweisungSetzTon("Q", "Z", "D5");
    l.NeuAnweisungSetzInfo("Q", "Z", 2, "Text");
    l.NeuObjekteStoppenAuf("JEDEN", 0.5);
    l.NeuObjekteTeleport("X");
    l.NeuMarkObjekt("M", 125);
    l.NeuBonus("A", -30);
    l.NeuMalus("A", 50);
    // Index 2 is the explosion. It is switched off so that a load which merely left the default of
    // 1 in place would fail the check at the end.
    l.GibAufgabe(2)->Aktiv = 0;
    l.GibAufgabe(2)->Schritte = 4;
    const Bytes b = RecordVon(l);
    CQAufgaben zurueck;
    CQSpeicherIStream is(b);
    zurueck.Laden(is);
    // The whole stream must be used up. A task that read too few or too many bytes would shift the
    // start of the next one, and this check also catches such an error in the last task.
    EXPECT_EQ(is.GibPosition(), b.size());
    ASSERT_EQ(zurueck.GibAnzahl(), l.GibAnzahl());
    for (int32_t i = 0; i < l.GibAnzahl(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(zurueck.GibAufgabe(i)->GibKlassenName(), l.GibAufgabe(i)->GibKlassenName());
        // Comparing the written records covers the stored fields of any class without naming them,
        // so a new kind only has to be added to the list above.
        EXPECT_EQ(RecordVon(*zurueck.GibAufgabe(i)), RecordVon(*l.GibAufgabe(i)));
    }
    EXPECT_EQ(zurueck.GibAufgabe(2)->Aktiv, 0);
    // Eleven tasks were added with numbers from 1, and the counter is expected to read 11 after
    // loading. Adding another task to the list above raises this value by one.
    EXPECT_EQ(zurueck.GibNaechsteNr(), 11);
}

namespace {

// ------------------------------------------------------------------- steps

// A 10000 x 10000 field; the list's owner "Halter" near its corner, out of
// the way of the points the tests place.
class Anweisung : public HalterFeld {
protected:
    void SetUp() override {
        HalterFeld::SetUp();
        // A fatal assertion inside the base SetUp only leaves that function, not this one. Without
        // this return the lines below would go on with a world that may not exist.
        if (HasFatalFailure()) return;
        // A world without window starts without a player profile.
        if (!welt->pSpieler) welt->pSpieler = new CQSpieler(welt.get(), CQString(""), CQString("Test"));
        HalterBei(100.0, 100.0);
    }

    // The point at percentages of the owner's visible rectangle.
    CQPunkt Sicht(double px, double py) const {
        // Linear in both axes: at 30 percent the x is the left edge plus 0.3 times the width.
        // Corner and size are read anew at each call, so an expected point is valid only while the
        // view is the one the step used.
        const CQPunkt e = area->GibSichtEcke();
        const CQPunkt g = area->GibSichtGroesse();
        return CQPunkt(e.X() + g.X() * px / 100.0, e.Y() + g.Y() * py / 100.0);
    }
};

// ------------------------------------------------------- Bonus and Malus

struct BonusFall {
    // The switch malus picks the task class, vorher is the score before the step, punkte goes into
    // the task and nachher is the score expected afterwards.
    const char* name;
    bool malus;
    int32_t vorher;
    int32_t punkte;
    int32_t nachher;
};
class AnweisungBonus : public Anweisung, public ::testing::WithParamInterface<BonusFall> {};

}  // namespace

TEST_P(AnweisungBonus, AendertDieBonusPunkte) {
    const BonusFall& f = GetParam();
    CQSpieler* spieler = welt->HolSpieler();
    // The score is set by adding the difference: to reach 70 from 0 it adds 70, and from 20 it
    // would add 50. The assertion after it makes sure that the case really starts from its own
    // value.
    spieler->AddBonus(f.vorher - spieler->GibBonus());
    ASSERT_EQ(spieler->GibBonus(), f.vorher);
    Craft("Pilot", 3000.0, 3000.0);
    CQAfgb_Bonus bonus;
    CQAfgb_Malus malus;
    // Both tasks are built, but only the one behind t is stepped. The cast to the common base is
    // needed because the two branches of the conditional have unrelated class types and would not
    // convert to each other.
    CQAfgbZahlObjekt& t = f.malus ? static_cast<CQAfgbZahlObjekt&>(malus) : bonus;
    bonus.Punkte = malus.Punkte = f.punkte;
    t.ObjektName = "Pilot";
    // A true result says nothing about whether the task is done, since waiting tasks return true
    // as well. Aktiv tells the two apart: 0 is finished, 1 is still waiting.
    EXPECT_TRUE(Schritt(t));
    EXPECT_EQ(spieler->GibBonus(), f.nachher);
    EXPECT_EQ(t.Aktiv, 0);
    EXPECT_EQ(t.Schritte, 1);
}

// A negative value sets the score to its magnitude in both tasks: -30 on 70 gives 30, not 40 or
// 100, and -30 on 0 also gives 30. Positive values add or subtract within limits: a malus of 50 on
// 20 stops at 0, and INT_MAX on 10 stays at INT_MAX. The magnitude of INT_MIN does not fit into 32
// bits, so it is held at INT_MAX too.
INSTANTIATE_TEST_SUITE_P(
    Punkte, AnweisungBonus,
    ::testing::Values(BonusFall{"BonusMinus30", false, 70, -30, 30}, BonusFall{"MalusMinus30", true, 70, -30, 30},
                      BonusFall{"MalusMinus30AufNull", true, 0, -30, 30}, BonusFall{"Malus50Auf20", true, 20, 50, 0},
                      BonusFall{"Malus5Auf20", true, 20, 5, 15}, BonusFall{"Bonus5Auf20", false, 20, 5, 25},
                      BonusFall{"Bonus0", false, 20, 0, 20},
                      BonusFall{"BonusAmRand", false, 10, INT_MAX, INT_MAX},
                      BonusFall{"KleinsterWert", false, 10, INT_MIN, INT_MAX}),
    [](const auto& info) { return FallName(info.param.name); });

// Only a craft hands out points; a name nobody bears waits.
TEST_F(Anweisung, BonusWartetAufFahrzeugUndNamen) {
    CQSpieler* spieler = welt->HolSpieler();
    const int32_t vorher = spieler->GibBonus();
    CQAreaGrv* fels = Koerper("Fels", CQMobGeo::TypAsteroid, 2000.0, 2000.0);
    Craft("Pilot", 3000.0, 3000.0);
    CQAfgb_Bonus b;
    b.Punkte = 5;
    b.ObjektName = "Pilot";
    // The step runs on the asteroid's own list, so the asteroid is the owner here although the
    // name "Pilot" could be found. The owner is checked before the name, which is why ObjektId
    // stays 0.
    EXPECT_TRUE(SteuerSchritt(*fels->GibAufgaben(), b));
    EXPECT_EQ(b.Aktiv, 1);
    EXPECT_EQ(b.ObjektId, 0u) << "not even resolved";

    CQAfgb_Malus m;
    m.Punkte = 5;
    m.ObjektName = "Niemand";
    // Here the owner is the craft again, and only the name is missing. The task must stay active
    // so that a body created later can still satisfy it.
    EXPECT_TRUE(Schritt(m));
    EXPECT_EQ(m.Aktiv, 1);
    EXPECT_EQ(spieler->GibBonus(), vorher);
}

// -------------------------------------------------- position instruction

namespace {
struct PosFall {
    // The speed goes into the task; halterExplodiert tells whether the list's owner must be asked
    // to explode afterwards.
    const char* name;
    double geschw;
    bool halterExplodiert;
};
class AnweisungPos : public Anweisung, public ::testing::WithParamInterface<PosFall> {};
}  // namespace

// The command carries the target, point, direction and speed; at a
// standstill the issuing body explodes, never the target.
TEST_P(AnweisungPos, ReihtDenBefehlEinUndSprengtBeiStillstand) {
    const PosFall& f = GetParam();
    Craft("Quelle", 2000.0, 2000.0);
    CQAreaMbl* boot = Craft("Boot", 3000.0, 3000.0);
    // The length is taken before the step, so the test counts only what the step itself queued.
    const int32_t vorher = reg->HolKmmnds()->GibAnzahl();
    CQAfgb_AnweisungAnMbl_PosVekRi t;
    t.ObjektName = "Quelle";
    t.ZielName = "Boot";
    t.ZielPunkt = CQPunkt(4000.0, 4500.0);
    t.Richtung = 0.0;
    t.Geschwindigkeit = f.geschw;
    t.Faellig = 7;
    EXPECT_TRUE(Schritt(t));
    EXPECT_EQ(t.Aktiv, 0);
    EXPECT_EQ(halter->IstExplosionsAnfrage(), f.halterExplodiert);
    EXPECT_FALSE(boot->IstExplosionsAnfrage());
    ASSERT_EQ(reg->HolKmmnds()->GibAnzahl(), vorher + 1);
    // The new command is looked for at the front of the queue, so a command left there by the
    // set-up would break this test. The cast also proves that the step queued the class that
    // carries a position.
    auto* k = dynamic_cast<CQKmmndPosVekMbl*>(reg->HolKmmnds()->GibBefehle().front());
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->GibCode(), 3002);
    EXPECT_EQ(k->GibFaellig(), 7u);
    EXPECT_EQ(k->GibZielId(), boot->GibId());
    EXPECT_DOUBLE_EQ(k->GibPosition().X(), 4000.0);
    EXPECT_DOUBLE_EQ(k->GibPosition().Y(), 4500.0);
    EXPECT_DOUBLE_EQ(k->GibGeschw(), f.geschw);

    // In its due frame it places the craft at the point.
    welt->lSpielFrames = 7;
    // The frame passed equals the Faellig of 7 given to the task. Until this call the craft is
    // still at (3000, 3000): the step only queues the move and does not carry it out.
    reg->HolKmmnds()->FuehreFaelligeAus(7);
    EXPECT_DOUBLE_EQ(boot->GibPosition().X(), 4000.0);
    EXPECT_DOUBLE_EQ(boot->GibPosition().Y(), 4500.0);
    // The command keeps the sign of the speed, but the craft reports the magnitude: for -0.5 the
    // command holds -0.5 and the craft afterwards 0.5.
    EXPECT_DOUBLE_EQ(boot->GibGeschwindigkeit(), std::fabs(f.geschw));
}

// Standstill is a band around zero and not an exact comparison: 0.0000005 with either sign still
// counts as stopped, 0.5 with either sign does not. Testing only for values below a limit would
// wrongly stop the case with -0.5.
INSTANTIATE_TEST_SUITE_P(Geschwindigkeiten, AnweisungPos,
                         ::testing::Values(PosFall{"Null", 0.0, true}, PosFall{"FastNull", 0.0000005, true},
                                           PosFall{"NegativFastNull", -0.0000005, true},
                                           PosFall{"Halb", 0.5, false}, PosFall{"Rueckwaerts", -0.5, false}),
                         [](const auto& info) { return FallName(info.param.name); });

namespace {
struct ZufallFall {
    const char* name;
    // The values p and q are fed in as the drawn percentages for x and y; px and py are the ones
    // that must come out after limiting.
    double p, q;
    double px, py;  // expected percentages
};
class AnweisungPosZ : public Anweisung, public ::testing::WithParamInterface<ZufallFall> {};
}  // namespace

// POS_Z draws the point in the visible rectangle, clamped to 15 ... 85 %.
TEST_P(AnweisungPosZ, ZufallsPunktImSichtFeld) {
    const ZufallFall& f = GetParam();
    Craft("Quelle", 2000.0, 2000.0);
    Craft("Boot", 3000.0, 3000.0);
    // The prepared percentages replace the random draw and are used in this order, x first.
    // Swapping the draws in the step would fail the case with 3 and 97.
    reg->SetzTestProzente({f.p, f.q});
    CQAfgb_AnweisungAnMbl_PosVekRi t;
    t.ObjektName = "Quelle";
    t.ZielName = "Boot";
    t.Modus = CQAfgb_AnweisungAnMbl_PosVekRi::ModusZufall;
    // A speed other than zero keeps the standstill rule out of this test, so the owner is not
    // asked to explode.
    t.Geschwindigkeit = 1.0;
    EXPECT_TRUE(Schritt(t));
    const CQPunkt soll = Sicht(f.px, f.py);
    // The step writes the drawn point back into the task, so it can be read here without looking
    // into the queued command.
    EXPECT_NEAR(t.ZielPunkt.X(), soll.X(), 1e-9);
    EXPECT_NEAR(t.ZielPunkt.Y(), soll.Y(), 1e-9);
}

// Values outside the limits move to the nearest one: 3 becomes 15 and 97 becomes 85, while 15 and
// 85 themselves stay. Fractions are cut off and not rounded, so 40.7 gives 40 and 60.2 gives 60.
INSTANTIATE_TEST_SUITE_P(Grenzen, AnweisungPosZ,
                         ::testing::Values(ZufallFall{"Unten3Oben97", 3.0, 97.0, 15.0, 85.0},
                                           ZufallFall{"Grenzen", 15.0, 85.0, 15.0, 85.0},
                                           ZufallFall{"Mitte", 40.7, 60.2, 40.0, 60.0},
                                           ZufallFall{"Null100", 0.0, 100.0, 15.0, 85.0}),
                         [](const auto& info) { return FallName(info.param.name); });

// POS_1 takes the target's rim facing the first object.
TEST_F(Anweisung, Pos1NimmtDenRandZurQuelleHin) {
    Craft("Quelle", 3000.0, 5000.0);
    CQAreaMbl* boot = Craft("Boot", 3000.0, 3000.0);
    CQAfgb_AnweisungAnMbl_PosVekRi t;
    t.ObjektName = "Quelle";
    t.ZielName = "Boot";
    t.Modus = CQAfgb_AnweisungAnMbl_PosVekRi::ModusRand;
    t.Geschwindigkeit = 1.0;
    EXPECT_TRUE(Schritt(t));
    EXPECT_NEAR(t.ZielPunkt.X(), 3000.0, 1e-9);
    // Source and target share x = 3000 and the source has the larger y, so the line between them
    // runs straight along y. The rim point keeps the x and lies one radius above 3000; measuring
    // from the source instead would land near 5000.
    EXPECT_NEAR(t.ZielPunkt.Y(), 3000.0 + boot->GibRadius(), 1e-9);
}

// Either name unresolved keeps the instruction and queues nothing.
TEST_F(Anweisung, PosWartetAufBeideNamen) {
    Craft("Boot", 3000.0, 3000.0);
    const int32_t vorher = reg->HolKmmnds()->GibAnzahl();
    CQAfgb_AnweisungAnMbl_PosVekRi t;
    // The two names are resolved independently: the target's id is kept although the source is
    // missing. The step must still queue nothing until both are known.
    t.ObjektName = "Spaeter";
    t.ZielName = "Boot";
    EXPECT_TRUE(Schritt(t));
    EXPECT_EQ(t.Aktiv, 1);
    EXPECT_NE(t.ZielId, 0u) << "the target is resolved meanwhile";
    EXPECT_EQ(reg->HolKmmnds()->GibAnzahl(), vorher);
    EXPECT_FALSE(halter->IstExplosionsAnfrage()) << "a waiting instruction explodes nothing";
    Craft("Spaeter", 2000.0, 2000.0);
    // The same task object is stepped again after the missing craft has been created. It needs no
    // reset, since a waiting task looks for its missing name at the next step.
    EXPECT_TRUE(Schritt(t));
    EXPECT_EQ(t.Aktiv, 0);
    EXPECT_EQ(reg->HolKmmnds()->GibAnzahl(), vorher + 1);
}

// ------------------------------------------------------- note and info

TEST_F(Anweisung, SetzTonNimmtTextOderDieNoteDerQuelle) {
    CQAreaMbl* quelle = Craft("Quelle", 2000.0, 2000.0);
    CQAreaMbl* boot = Craft("Boot", 3000.0, 3000.0);
    quelle->SetzeNote("G4");
    CQAfgb_AnweisungAnMbl_Setz_Ton t;
    t.ObjektName = "Quelle";
    t.ZielName = "Boot";
    t.Ton = "C5";
    EXPECT_TRUE(Schritt(t));
    EXPECT_EQ(boot->GibNote().GibText(), "C5");
    EXPECT_EQ(t.Aktiv, 0);

    // Without a text of its own the task copies the note of the source. The target still holds
    // "C5" from the first half, so reading "G4" shows that the copy took place.
    CQAfgb_AnweisungAnMbl_Setz_Ton kopie;
    kopie.ObjektName = "Quelle";
    kopie.ZielName = "Boot";
    EXPECT_TRUE(Schritt(kopie));
    EXPECT_EQ(boot->GibNote().GibText(), "G4");
}

TEST_F(Anweisung, SetzInfoWaehltDenText) {
    CQAreaMbl* quelle = Craft("Quelle", 2000.0, 2000.0);
    CQAreaMbl* boot = Craft("Boot", 3000.0, 3000.0);
    quelle->SetzeInfo1("eins");
    quelle->SetzeInfo2("zwei");
    // Number 1 copies info text 1 to info text 1. The number 2 and the out-of-range 7 both use
    // info text 2, so 1 is the special case and the rest falls through to the second text.
    for (int32_t nr : {1, 2, 7}) {
        SCOPED_TRACE(nr);
        // Both texts are emptied in each round; otherwise "eins" from the round with number 1
        // would still be there and spoil the next comparison.
        boot->SetzeInfo1("");
        boot->SetzeInfo2("");
        CQAfgb_AnweisungAnMbl_Setz_Info kopie;
        kopie.ObjektName = "Quelle";
        kopie.ZielName = "Boot";
        kopie.InfoNr = nr;
        EXPECT_TRUE(Schritt(kopie));
        EXPECT_EQ(boot->GibInfo1().GibText(), nr == 1 ? "eins" : "");
        EXPECT_EQ(boot->GibInfo2().GibText(), nr == 1 ? "" : "zwei");
    }
    CQAfgb_AnweisungAnMbl_Setz_Info t;
    t.ObjektName = "Quelle";
    t.ZielName = "Boot";
    t.InfoNr = 1;
    // A text in the task takes precedence over the one of the source. Only the target is written,
    // so the source keeps "eins".
    t.Text = "neu";
    EXPECT_TRUE(Schritt(t));
    EXPECT_EQ(boot->GibInfo1().GibText(), "neu");
    EXPECT_EQ(quelle->GibInfo1().GibText(), "eins");
}

// ------------------------------------------------------------ marks

// Code 125 marks the object with its short info text; 126 changes nothing.
TEST_F(Anweisung, MarkObjektNurMitCode125) {
    CQAreaGrv* fels = Koerper("Fels", CQMobGeo::TypAsteroid, 2000.0, 2000.0);
    CQMark* mark = fels->ErzeugeMark();
    ASSERT_NE(mark, nullptr);
    // The record of the untouched mark serves as the reference, and comparing bytes covers its
    // stored fields at once. This part has to run before the step with 125, which changes the
    // mark.
    const Bytes vorher = RecordVon(*mark);
    CQAfgb_MarkObjekt nichts;
    nichts.ObjektName = "Fels";
    nichts.MarkCode = 126;
    EXPECT_TRUE(Schritt(nichts));
    // An unsupported code does not make the task wait: it finishes at once and leaves the mark as
    // it was.
    EXPECT_EQ(nichts.Aktiv, 0);
    EXPECT_EQ(RecordVon(*mark), vorher);

    CQAfgb_MarkObjekt t;
    t.ObjektName = "Fels";
    t.MarkCode = 125;
    EXPECT_TRUE(Schritt(t));
    EXPECT_TRUE(mark->IstMarkiert());
    EXPECT_TRUE(mark->IstInfoKurz());
    EXPECT_FALSE(mark->IstInfoLang());
}

// ----------------------------------------------------------- explosion

// A name nobody bears explodes the owner at once; a name found earlier
// whose body is gone waits.
TEST_F(Anweisung, ExplosionOhneNamenTrifftDenBesitzer) {
    CQAfgb_Explosion t;
    t.ObjektName = "Niemand";
    EXPECT_TRUE(Schritt(t));
    EXPECT_TRUE(halter->IstExplosionsAnfrage());
    EXPECT_EQ(t.Aktiv, 0);

    // The first task left the request set on the owner. It is cleared so that the later checks
    // show what their own steps did.
    halter->SetzeExplosionsAnfrage(false);
    CQAreaGrv* fels = Koerper("Fels", CQMobGeo::TypAsteroid, 2000.0, 2000.0);
    CQAfgb_Explosion f;
    f.ObjektName = "Fels";
    EXPECT_TRUE(Schritt(f));
    EXPECT_TRUE(fels->IstExplosionsAnfrage());
    EXPECT_FALSE(halter->IstExplosionsAnfrage());

    CQAfgb_Explosion weg;
    weg.ObjektName = "Fels";
    // A non-zero id marks the name as resolved before. The step then relies on the id and does not
    // search again, so it waits even though a body called "Fels" is there. With the id 0 and an
    // unknown name, as in the first task, the owner would explode instead.
    weg.ObjektId = 4000000000u;  // resolved once, the body gone since
    EXPECT_TRUE(Schritt(weg));
    EXPECT_EQ(weg.Aktiv, 1);
    EXPECT_FALSE(halter->IstExplosionsAnfrage());
}

// ------------------------------------------------------------- sound

TEST_F(Anweisung, MachKrachSpieltDenKlang) {
    CQAfgb_MachKrach ohne;
    ohne.KlangName = "Diingg1";
    EXPECT_TRUE(Schritt(ohne)) << "no effect manager: silent";
    EXPECT_EQ(ohne.Aktiv, 0);

    // The log is installed only now, because the first half needs a world without an effect
    // manager. There the task finishes as well, so a silent world does not block a list.
    KrachLog* log = SetzeKrachLog(welt.get());
    CQAfgb_MachKrach t;
    t.KlangName = "Diingg1";
    EXPECT_TRUE(Schritt(t));
    EXPECT_EQ(log->namen, (std::vector<std::string>{"Diingg1"}));
    EXPECT_EQ(t.Aktiv, 0);
}

// ------------------------------------------------------- speed by class

namespace {
struct StoppFall {
    const char* wort;
    // The four flags follow the order of the bodies in the test. The owner has none of its own: it
    // is a craft too and is checked with the flag for boot.
    bool fels, planet, sonne, boot;  // which got the speed
};
class AnweisungStopp : public Anweisung, public ::testing::WithParamInterface<StoppFall> {};
}  // namespace

TEST_P(AnweisungStopp, SetztDieGeschwindigkeitDerKlasse) {
    const StoppFall& f = GetParam();
    CQAreaGrv* fels = Koerper("Fels", CQMobGeo::TypAsteroid, 2000.0, 2000.0);
    CQAreaGrv* planet = Koerper("Planet", CQMobGeo::TypPlanet, 3000.0, 2000.0);
    CQAreaGrv* sonne = Koerper("Sonne", CQMobGeo::TypGravitator, 4000.0, 2000.0);
    CQAreaMbl* boot = Craft("Boot", 5000.0, 2000.0);
    // The bodies start with the same speed and direction, so any that the word does not select
    // must still show 1.0 for both. The element type is spelled out because the braces mix
    // pointers to two classes.
    for (CQMobile* o : std::vector<CQMobile*>{fels, planet, sonne, boot, halter}) {
        o->SetzeRichtung(1.0);
        o->SetzeGeschwindigkeit(1.0);
    }
    CQAfgb_ObjekteStoppenAuf t;
    t.KlassenWort = f.wort;
    t.Geschwindigkeit = -3.0;
    EXPECT_TRUE(Schritt(t));
    EXPECT_EQ(t.Aktiv, 0);
    const auto pruefe = [](const CQMobile* o, bool gesetzt) {
        // A speed of -3.0 is kept as 3.0 with the direction turned by half a circle: 1.0 becomes
        // 1.0 + pi. Bodies outside the class keep 1.0 and 1.0.
        EXPECT_DOUBLE_EQ(o->GibGeschwindigkeit(), gesetzt ? 3.0 : 1.0);
        EXPECT_NEAR(WinkelNorm(o->GibRichtung()), gesetzt ? 1.0 + kPi : 1.0, 1e-9);
        EXPECT_FALSE(o->IstExplosionsAnfrage());
    };
    pruefe(fels, f.fels);
    pruefe(planet, f.planet);
    pruefe(sonne, f.sonne);
    pruefe(boot, f.boot);
    pruefe(halter, f.boot);
}

// The words are matched without regard to case, as "Planeten" and "jeden" show. This differs from
// the target circle words further down, which count only as written.
INSTANTIATE_TEST_SUITE_P(Woerter, AnweisungStopp,
                         ::testing::Values(StoppFall{"ASTEROIDEN", true, false, false, false},
                                           StoppFall{"Planeten", false, true, false, false},
                                           StoppFall{"GRAVITATOREN", false, false, true, false},
                                           StoppFall{"MOBILE", false, false, false, true},
                                           StoppFall{"jeden", true, true, true, true}),
                         [](const auto& info) { return FallName(info.param.wort); });

// A stop to 0 explodes the class; an unknown word waits and changes nothing.
TEST_F(Anweisung, StoppAufNullSprengtUnbekanntesWortWartet) {
    CQAreaGrv* planet = Koerper("Planet", CQMobGeo::TypPlanet, 3000.0, 2000.0);
    planet->SetzeGeschwindigkeit(2.0);
    CQAfgb_ObjekteStoppenAuf falsch;
    falsch.KlassenWort = "MONDE";
    // Stepping twice shows that the task goes on waiting with an unknown word and does not give up
    // after the first attempt.
    EXPECT_TRUE(Schritt(falsch));
    EXPECT_TRUE(Schritt(falsch));
    EXPECT_EQ(falsch.Aktiv, 1);
    EXPECT_DOUBLE_EQ(planet->GibGeschwindigkeit(), 2.0);

    CQAfgb_ObjekteStoppenAuf t;
    // Geschwindigkeit is not set, so its default of 0.0 applies and the step is a stop. That is
    // what triggers the explosion request here.
    t.KlassenWort = "PLANETEN";
    EXPECT_TRUE(Schritt(t));
    EXPECT_DOUBLE_EQ(planet->GibGeschwindigkeit(), 0.0);
    EXPECT_TRUE(planet->IstExplosionsAnfrage());
}

// ------------------------------------------------------------ teleport

namespace {
// The remembered asteroid "Fels", radius 10, moving at 2; a blocker of
// radius 20 at 30 % / 30 % of the visible rectangle; 70 % / 70 % is free.
class Teleport : public Anweisung {
protected:
    void SetUp() override {
        Anweisung::SetUp();
        fels = Koerper("Fels", CQMobGeo::TypAsteroid, 9000.0, 9000.0, 10.0);
        fels->SetzeGeschwindigkeit(2.0);
        const CQPunkt b = Sicht(30.0, 30.0);
        CQAreaGrv* block = Koerper("Block", CQMobGeo::TypAsteroid, b.X(), b.Y(), 20.0);
        // Hidden, so that the housekeeping counts only what a test adds.
        fels->SetzeSichtbar(false);
        block->SetzeSichtbar(false);
        // The teleport takes the remembered object and not a name, so this line decides what a
        // step moves. The tests below replace it where they need another object or none.
        reg->MerkeObjekt(fels, 1);
    }
    // n pairs on the blocker, then the free pair and the two draws of
    // speed and heading.
    void Prozente(int32_t belegt) {
        // The draws are consumed in order, two for each try at a place. With belegt = 2 the list
        // is 30, 30, 30, 30, 70, 70, 100, 25: two blocked tries, the free place, then speed and
        // heading.
        std::vector<double> p(static_cast<size_t>(2 * belegt), 30.0);
        for (double w : {70.0, 70.0, 100.0, 25.0}) p.push_back(w);
        reg->SetzTestProzente(p);
    }
    bool AmFreienPunkt() const {
        const CQPunkt frei = Sicht(70.0, 70.0);
        // Compared with a small tolerance, since the place is computed from percentages in
        // floating point. It is false both when the object never moved and when it went elsewhere.
        return std::fabs(fels->GibPosition().X() - frei.X()) < 1e-9 &&
               std::fabs(fels->GibPosition().Y() - frei.Y()) < 1e-9;
    }
    CQAreaGrv* fels = nullptr;
};

struct VersuchFall {
    const char* name;
    // The number of drawn objects sets the limit for the tries; belegt is how many of them fail
    // before the first free place, and bewegt tells whether that place is still reached.
    int32_t gezeigt;  // gravitators drawn by the housekeeping
    int32_t belegt;   // tries that hit the blocker
    bool bewegt;
};
class TeleportVersuche : public Teleport, public ::testing::WithParamInterface<VersuchFall> {};
}  // namespace

// 50 tries, or twice the shown objects when that is more.
TEST_P(TeleportVersuche, ZaehltDieVersuche) {
    const VersuchFall& f = GetParam();
    for (int32_t i = 0; i < f.gezeigt; ++i) {
        // The bodies stand in a row along the lower range of x at y = 9800, 50 apart with radius
        // 5. They are switched active and visible so that the housekeeping counts them, unlike the
        // hidden asteroids of the set-up.
        CQAreaGrv* g = Koerper("Sonne", CQMobGeo::TypGravitator, 100.0 + 50.0 * i, 9800.0, 5.0);
        g->SetzAktiv(true);
        g->SetzeSichtbar(true);
    }
    reg->Aufraeumen(false, true);
    // The object is remembered once more after the housekeeping, so the step has its target
    // whatever that call did to the remembered one.
    reg->MerkeObjekt(fels, 1);
    // The limit for the tries depends on this count, so a wrong number must end the test here and
    // not show up later as a puzzling move.
    ASSERT_EQ(reg->GibGezeichnetZahl(), f.gezeigt);
    Prozente(f.belegt);
    CQAfgb_ObjekteTeleport t;
    EXPECT_TRUE(Schritt(t));
    EXPECT_EQ(t.Aktiv, 0);
    EXPECT_EQ(AmFreienPunkt(), f.bewegt);
    // The remembered object and its flag are cleared even when no free place was found, and the
    // task still finishes. Giving up is therefore final, not a wait for the next frame.
    EXPECT_EQ(reg->HolGemerktesObjekt(), nullptr);
    EXPECT_EQ(reg->GibGemerktFlag(), 0);
}

// With 10 shown objects twice the number is 20, so the minimum of 50 applies: after 49 blocked
// tries the 50th succeeds, after 50 there is no further one. With 40 objects the limit is 80, and
// the same edge lies between 79 and 80.
INSTANTIATE_TEST_SUITE_P(Zahl, TeleportVersuche,
                         ::testing::Values(VersuchFall{"Zehn50ter", 10, 49, true},
                                           VersuchFall{"Zehn51ter", 10, 50, false},
                                           VersuchFall{"Vierzig80ter", 40, 79, true},
                                           VersuchFall{"Vierzig81ter", 40, 80, false}),
                         [](const auto& info) { return FallName(info.param.name); });

// The free point, a new speed from r and heading from r', and both the
// owner and the object asked to explode.
TEST_F(Teleport, SetztPunktTempoUndWinkel) {
    Prozente(0);
    CQAfgb_ObjekteTeleport t;
    EXPECT_TRUE(Schritt(t));
    EXPECT_TRUE(AmFreienPunkt());
    // The draw of 100 gives the factor 1.0 + 0.5, so the speed rises from 2 to 3. A draw of 0
    // would give half the old speed.
    EXPECT_DOUBLE_EQ(fels->GibGeschwindigkeit(), 2.0 * (100.0 / 100.0 + 0.5));
    // The second draw is a share of the full circle: 25 percent of 2 pi is pi / 2.
    EXPECT_NEAR(fels->GibWinkel(), kPi / 2.0, 1e-12);
    EXPECT_TRUE(fels->IstExplosionsAnfrage());
    EXPECT_TRUE(halter->IstExplosionsAnfrage());
}

// Percentages of 10 and 90 place the point at 20 % and 80 %.
TEST_F(Teleport, ProzenteAuf20Bis80Begrenzt) {
    reg->SetzTestProzente({10.0, 90.0, 50.0, 0.0});
    CQAfgb_ObjekteTeleport t;
    EXPECT_TRUE(Schritt(t));
    const CQPunkt soll = Sicht(20.0, 80.0);
    EXPECT_NEAR(fels->GibPosition().X(), soll.X(), 1e-9);
    EXPECT_NEAR(fels->GibPosition().Y(), soll.Y(), 1e-9);
    // The third draw of 50 gives the factor 0.5 + 0.5 = 1, so the old speed of 2 remains and the
    // test can look at the place alone.
    EXPECT_DOUBLE_EQ(fels->GibGeschwindigkeit(), 2.0);
}

// Nothing remembered: the task waits; a craft is teleported with its
// engine asked to stop.
TEST_F(Teleport, OhneGemerktesWartetFahrzeugStopptTriebwerk) {
    reg->MerkeObjekt(nullptr, 0);
    CQAfgb_ObjekteTeleport t;
    EXPECT_TRUE(Schritt(t));
    EXPECT_EQ(t.Aktiv, 1);
    EXPECT_DOUBLE_EQ(fels->GibPosition().X(), 9000.0);

    CQAreaMbl* boot = Craft("Boot", 9500.0, 9500.0);
    reg->MerkeObjekt(boot, 1);
    reg->SetzTestProzente({70.0, 70.0, 50.0, 0.0});
    // The task that was left waiting above is stepped again and now finds the craft. It keeps no
    // trace of the earlier miss.
    EXPECT_TRUE(Schritt(t));
    EXPECT_EQ(t.Aktiv, 0);
    const CQPunkt frei = Sicht(70.0, 70.0);
    EXPECT_NEAR(boot->GibPosition().X(), frei.X(), 1e-9);
    EXPECT_NEAR(boot->GibPosition().Y(), frei.Y(), 1e-9);
}

// ------------------------------------------- commands to a target circle

namespace {
struct KreisFall {
    const char* modus;
    // One flag sets two switches before the step, so a case can show that a word leaves either of
    // them alone. The fields after it are the expected state of the circle.
    bool aktivVorher;  // the circle starts hidden, with this active and task switch
    bool aktiv, sichtbar, erreicht, exodus, exodusion, explosion;
    bool aufgaben;     // the task switch afterwards
};
class ZielKreisInInfo2 : public Anweisung, public ::testing::WithParamInterface<KreisFall> {};
}  // namespace

// Each word as written; anything else, "fertig" among them, finishes the
// task without effect.
TEST_P(ZielKreisInInfo2, WendetDasWortAn) {
    const KreisFall& f = GetParam();
    CQAreaMbl* kreis = Craft("Kreis", 3000.0, 3000.0);
    kreis->SetzTypus(CQMobGeo::TypZielKreis);
    kreis->SetzAktiv(f.aktivVorher);
    kreis->SetzeAnzeigen(f.aktivVorher);
    kreis->SetzeSichtbar(false);
    // The circle is found through the owner's info text 2. ObjektName gets a name nobody bears, so
    // a step that used it would not reach the circle.
    halter->SetzeInfo2("Kreis");
    CQAfgb_ZielKreis_In_Info2 t;
    t.ObjektName = "nicht gelesen";
    t.Modus = f.modus;
    EXPECT_TRUE(Schritt(t));
    EXPECT_EQ(t.Aktiv, 0);
    EXPECT_EQ(kreis->IstAktivSchalter(), f.aktiv);
    EXPECT_EQ(kreis->IstSichtbar(), f.sichtbar);
    EXPECT_EQ(kreis->IstErreicht(), f.erreicht);
    EXPECT_EQ(kreis->IstExodus(), f.exodus);
    EXPECT_EQ(kreis->IstExodusion(), f.exodusion);
    EXPECT_EQ(kreis->IstExplosionsAnfrage(), f.explosion);
    EXPECT_EQ(kreis->IstAnzeigen(), f.aufgaben);
}

// The words touch different switches. EIN turns the circle active and shows it but leaves its task
// switch off; AKTIV shows it and turns on the task switch but not the active one. AUS and STOPP
// are the counterparts, and both also show the circle. In the lower-case rows the state stays as
// it was, for "stopp" with both switches still on.
INSTANTIATE_TEST_SUITE_P(
    Woerter, ZielKreisInInfo2,
    ::testing::Values(KreisFall{"EIN", false, true, true, false, false, false, false, false},
                      KreisFall{"AUS", true, false, true, false, false, false, false, true},
                      KreisFall{"AKTIV", false, false, true, false, false, false, false, true},
                      KreisFall{"STOPP", true, true, true, false, false, false, false, false},
                      KreisFall{"FERTIG", false, false, false, true, false, false, false, false},
                      KreisFall{"EXODUS", true, true, false, false, true, false, false, true},
                      KreisFall{"EXODUSION", true, true, false, false, false, true, false, true},
                      KreisFall{"EXPLOSION", true, true, false, false, false, false, true, true},
                      KreisFall{"fertig", false, false, false, false, false, false, false, false},
                      KreisFall{"ein", false, false, false, false, false, false, false, false},
                      KreisFall{"stopp", true, true, false, false, false, false, false, true}),
    [](const auto& info) { return FallName(info.param.modus) + (info.param.aktivVorher ? "_an" : "_aus"); });

namespace {
// Notes sounds and the pitch kept for each.
class KlangLog : public KrachLog {
public:
    // The three lists grow together, so the same index in them belongs to one call.
    void SetzeKlang(const CQString& name, double lautstaerke, double tonhoehe) override {
        klaenge.push_back(name.CStr());
        laut.push_back(lautstaerke);
        hoehe.push_back(tonhoehe);
    }
    std::vector<std::string> klaenge;
    std::vector<double> laut, hoehe;
};
}  // namespace

// FERTIG gives "Achtung" the pitch 80000 at its own volume, then plays it.
TEST_F(Anweisung, FertigStimmtAchtungUm) {
    auto* log = new KlangLog;
    // The world's own manager is deleted before its pointer is replaced, as nothing else would
    // release it. From here on the world holds the log, and the test does not delete it.
    delete welt->pKrach;
    welt->pKrach = log;
    // The sound is entered with the volume 37 before the step, because the task must pass on the
    // existing volume while it changes only the pitch.
    log->LegeAn("Achtung", 37.0);
    Craft("Kreis", 3000.0, 3000.0);
    halter->SetzeInfo2("Kreis");
    CQAfgb_ZielKreis_In_Info2 t;
    t.Modus = "FERTIG";
    EXPECT_TRUE(Schritt(t));
    EXPECT_EQ(log->klaenge, (std::vector<std::string>{"Achtung"}));
    ASSERT_EQ(log->hoehe.size(), 1u);
    EXPECT_DOUBLE_EQ(log->hoehe[0], 80000.0);
    EXPECT_DOUBLE_EQ(log->laut[0], 37.0) << "the volume stays";
    EXPECT_EQ(log->namen, (std::vector<std::string>{"Achtung"}));
}

// The circle is the body the owner's info text 2 names: none, and the task
// waits; AUFGABEN_VONVORNE restarts its list and switches it on.
TEST_F(Anweisung, KreisAusInfo2UndAufgabenVonVorne) {
    halter->SetzeInfo2("Kreis");
    CQAfgb_ZielKreis_In_Info2 t;
    t.Modus = "AUFGABEN_VONVORNE";
    EXPECT_TRUE(Schritt(t));
    EXPECT_EQ(t.Aktiv, 1);

    CQAreaMbl* kreis = Craft("Kreis", 3000.0, 3000.0);
    kreis->SetzAktiv(false);
    kreis->SetzeSichtbar(false);
    CQAufgaben* kl = kreis->GibAufgaben();
    kl->NeuWarten(3);
    kl->NeuMarke("A");
    // Both tasks are switched off to stand for a list that has already run through. Restarting
    // must make them active again, not only move back to the first one.
    kl->GibAufgabe(0)->Aktiv = 0;
    kl->GibAufgabe(1)->Aktiv = 0;
    EXPECT_TRUE(Schritt(t));
    EXPECT_EQ(t.Aktiv, 0);
    EXPECT_EQ(kl->GibAufgabe(0)->Aktiv, 1);
    EXPECT_EQ(kl->GibAufgabe(1)->Aktiv, 1);
    EXPECT_TRUE(kreis->IstAktivSchalter());
    EXPECT_TRUE(kreis->IstSichtbar());
}

// ---------------------------------------------- through the interpreter

// The list runs the kinds one a frame in order: a bonus, a sound, then the
// explosion of a name nobody bears.
TEST_F(Anweisung, ListeFuehrtDieArtenAus) {
    KrachLog* log = SetzeKrachLog(welt.get());
    CQSpieler* spieler = welt->HolSpieler();
    // The score is brought to 0 first, so that the 4 points of the bonus can be compared directly.
    spieler->AddBonus(-spieler->GibBonus());
    liste->NeuBonus("Halter", 4);
    liste->NeuMachKrach("Diingg2");
    liste->NeuExplosion("Niemand");
    liste->Schritt();
    EXPECT_EQ(spieler->GibBonus(), 4);
    // The sound task is already in the list but must not run in the same step as the bonus. The
    // explosion is held back in the same way until the third step.
    EXPECT_TRUE(log->namen.empty());
    liste->Schritt();
    EXPECT_EQ(log->namen, (std::vector<std::string>{"Diingg2"}));
    EXPECT_FALSE(halter->IstExplosionsAnfrage());
    liste->Schritt();
    EXPECT_TRUE(halter->IstExplosionsAnfrage());
    for (int32_t i = 0; i < liste->GibAnzahl(); ++i) EXPECT_EQ(liste->GibAufgabe(i)->Aktiv, 0);
    // The explosion has finished, as its Aktiv of 0 shows, yet right after its step the status for
    // its kind does not report it as ended.
    EXPECT_EQ(liste->GibStatus(CQAfgb_Explosion::kArt).Beendet, 0) << "the running mark";
}
