// The object lines of [OBJEKTE] on a world with a headless 800 x 600
// window: craft, polar and field groups and single bodies as the play-field
// reader creates them in the area it let the world build.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "area/CQTamerixAreaObj.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaKug.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQElemente.h"
#include "game/CQZufall.h"
#include "levels/CQLevelLeserArea.h"
#include "levels/CQLevelLeserLevl.h"
#include "physics/CQMark.h"
#include "physics/CQSpielPhysik.h"
#include "tests/common/FeldWeltTest.h"

namespace {

// 90 degrees in radians, the value that "<90" and, once a full turn is taken off, "<450" have to
// give.
constexpr double kPiHalbe = 1.5707963267948966;

// Turns a few strings into a whole level, lets the reader run on a fresh world and then looks at
// what came of them through the area's registry. The lookups fetch the play field anew at each
// call instead of keeping pointers, so a test may read twice on the same world and still see the
// objects of the second read. Pointers taken before a second read must not be used after it.
class ObjektZeilenBasis : public FeldWeltTest {
protected:
    // The base set-up and the copied craft file come before the world is built. release() gives up
    // the window, so the world gets a pointer that this fixture no longer deletes.
    void SetUp() override {
        FeldWeltTest::SetUp();
        KopiereFahrzeugDatei();
        welt = std::make_unique<CQTamerixWelt>(KopflosesFenster(800, 600).release(), CQString("#1"));
    }

    // A level file of the [SPIELFELD] keys and the object lines.
    bool Lese(const std::vector<std::string>& schluessel, const std::vector<std::string>& objekte) {
        // The keys of the play field stand ahead of the objects because positions, percentages and
        // the null-point mode of the object lines depend on them. Each section is closed by its
        // own "[]".
        std::vector<std::string> texte{"[SPIELFELD]"};
        texte.insert(texte.end(), schluessel.begin(), schluessel.end());
        texte.push_back("[]");
        texte.push_back("[OBJEKTE]");
        texte.insert(texte.end(), objekte.begin(), objekte.end());
        texte.push_back("[]");
        // The pointers in zeilen refer to strings owned by besitz, so both lists are emptied
        // together; clearing one alone would leave dangling pointers or a list that no longer
        // matches.
        besitz.clear();
        zeilen.clear();
        for (const std::string& t : texte) {
            // Each string sits in its own heap object. The pointer put into zeilen therefore stays
            // good when besitz grows and moves its unique_ptrs.
            besitz.push_back(std::make_unique<CQString>(t.c_str()));
            zeilen.push_back(besitz.back().get());
        }
        // A new reader for each call keeps state of an earlier read, such as the null-point mode,
        // out of the next one.
        leser = std::make_unique<CQLevelLeserArea>();
        return leser->Lese(welt.get(), &levl, &zeilen, nullptr, 1);
    }
    // On a 1600 x 1200 field (centre 800, 600).
    bool LeseGross(const std::vector<std::string>& objekte) { return Lese({"SPIELFELD= 1600, 1200"}, objekte); }

    // Null when there is no play field or it is of another class; Reg and the lookups by name pass
    // that null on instead of crashing.
    CQTamerixArea* Aktuelle() const { return dynamic_cast<CQTamerixArea*>(welt->HolSpielFeld()); }
    CQTamerixAreaObj* Reg() const { return Aktuelle() ? Aktuelle()->HolAreaObj() : nullptr; }
    // Null for an unknown name and also for a name that belongs to something other than a craft,
    // so a non-null result proves the class as well.
    CQAreaMbl* Mbl(const char* name) const {
        return Reg() ? dynamic_cast<CQAreaMbl*>(Reg()->FindeObjekt(CQString(name))) : nullptr;
    }
    CQAreaGrv* Grv(const char* name) const {
        return Reg() ? dynamic_cast<CQAreaGrv*>(Reg()->FindeObjekt(CQString(name))) : nullptr;
    }
    // The only craft of the area.
    CQAreaMbl* EinzigesMbl() const {
        // Zero or several craft give null. A craft without a name cannot be looked up, so being
        // alone in the list is what identifies it.
        if (!Reg() || Reg()->GibMblListe().size() != 1) return nullptr;
        return Reg()->GibMblListe().front();
    }
    // Living bodies whose names begin with the text.
    int ZaehleGrv(const std::string& kopf) const {
        // Needs a successful read before it, as the registry is used unchecked. rfind with start 0
        // can match at the very beginning only, so "TYP015" counts "TYP0151" and "TYP0152" but not
        // a name that has the text further in.
        int n = 0;
        for (const CQAreaGrv* g : Reg()->GibGrvListe())
            if (g->IstAktiv() && g->GibName().GibText().rfind(kopf, 0) == 0) ++n;
        return n;
    }
    // The value the last draw took from the world's ring: the ring turned
    // once round but one hands it out again.
    double LetzterZug() const {
        // With a ring of 4 values and the last draw at place 2, three calls pass places 3, 0 and 1
        // and the fourth returns place 2 again. The result belongs to the field under test only if
        // nothing drew after it, which is why the tests that use it have the random field in their
        // last object line and call this straight after reading.
        CQZufall* ring = welt->HolZufall();
        for (int32_t i = 1; i < ring->GibAnzahl(); ++i) ring->Naechster();
        return ring->Naechster();
    }

    // Declared ahead of leser and so destroyed after it; the reader was handed its address.
    CQLevelLeserLevl levl;
    std::unique_ptr<CQLevelLeserArea> leser;
    // Owns the texts; zeilen holds plain pointers to the same strings in the same order, in the
    // form the reader takes.
    std::vector<std::unique_ptr<CQString>> besitz;
    std::vector<CQString*> zeilen;
};

// Carries the plain cases. The parameterised fixtures derive from the base instead, so each of
// them forms a suite of its own with its own table.
class ObjektZeilen : public ObjektZeilenBasis {};

// ----------------------------------------------------------------- craft

TEST_F(ObjektZeilen, ZielKreisInProzentVonDerMitte) {
    // No size is given here, so the percentages refer to a field of 800 x 600, the same as the
    // window.
    ASSERT_TRUE(Lese({"DEFINITIONSFELDNULLPUNKT= MITTE"},
                     {"MOBIL.ZIELKREIS75= 0, Z, %0, <0, %30, %-40, 0.0, EIN"}));
    CQAreaMbl* z = Mbl("Z");
    ASSERT_NE(z, nullptr);
    EXPECT_TRUE(z->IstAktiv());
    EXPECT_TRUE(z->IstAktivSchalter());
    // Centre (400, 300) plus 30 % of 800 and -40 % of 600.
    EXPECT_NEAR(z->GibPosition().X(), 640.0, 1e-9);
    // The sign counts from the centre downwards in value: 300 - 0.4 * 600 = 60, just as x is 400 +
    // 0.3 * 800 = 640.
    EXPECT_NEAR(z->GibPosition().Y(), 60.0, 1e-9);
    EXPECT_NEAR(z->GibGeschwindigkeit(), 0.0, 1e-12);
    EXPECT_NEAR(z->GibRichtung(), 0.0, 1e-12);
}

TEST_F(ObjektZeilen, MitteUndVorzeichenSindHalbeFeldgroesse) {
    // Without the null-point mode "MITTE" the fields are field points.
    ASSERT_TRUE(LeseGross({"MOBIL.ZIELKREIS75= 0, A, 0, 0, MITTE, -100", "MOBIL.ZIELKREIS75= 0, B, 0, 0, 300, +50"}));
    ASSERT_NE(Mbl("A"), nullptr);
    ASSERT_NE(Mbl("B"), nullptr);
    EXPECT_NEAR(Mbl("A")->GibPosition().X(), 800.0, 1e-9);
    EXPECT_NEAR(Mbl("A")->GibPosition().Y(), 500.0, 1e-9);
    EXPECT_NEAR(Mbl("B")->GibPosition().X(), 300.0, 1e-9);
    EXPECT_NEAR(Mbl("B")->GibPosition().Y(), 650.0, 1e-9);
    // With it, "MITTE" lies half a field off the centre point.
    ASSERT_TRUE(Lese({"SPIELFELD= 1600, 1200", "DEFINITIONSFELDNULLPUNKT= MITTE"},
                     {"MOBIL.ZIELKREIS75= 0, A, 0, 0, MITTE, -900"}));
    ASSERT_NE(Mbl("A"), nullptr);
    // The field is worked out first and the centre added after it. "MITTE" is 800 and lands at 800
    // + 800 = 1600; -900 becomes 600 - 900 = -300 and lands at 600 - 300 = 300.
    EXPECT_NEAR(Mbl("A")->GibPosition().X(), 1600.0, 1e-9);
    EXPECT_NEAR(Mbl("A")->GibPosition().Y(), 300.0, 1e-9);
}

// One text for the first field of a craft line and the party that has to come out of it.
struct ParteiFall {
    const char* name;
    const char* feld;
    int32_t partei;
};
class ObjektZeilenPartei : public ObjektZeilenBasis, public ::testing::WithParamInterface<ParteiFall> {};

TEST_P(ObjektZeilenPartei, ZwischenNullUndVier) {
    ASSERT_TRUE(LeseGross({std::string("MOBIL.ZIELKREIS75= ") + GetParam().feld + ", P, 0, 0, 100, 100"}));
    ASSERT_NE(Mbl("P"), nullptr);
    EXPECT_EQ(Mbl("P")->GibPartei(), GetParam().partei);
}

// Values outside 0 to 4 are pulled to the nearer end, 7 to 4 and -2 to 0. Text that is no number
// counts as 0 and does not spoil the line.
INSTANTIATE_TEST_SUITE_P(Grenzen, ObjektZeilenPartei,
                         ::testing::Values(ParteiFall{"Sieben", "7", 4}, ParteiFall{"MinusZwei", "-2", 0},
                                           ParteiFall{"Drei", "3", 3}, ParteiFall{"KeineZahl", "X", 0}),
                         [](const ::testing::TestParamInfo<ParteiFall>& i) { return std::string(i.param.name); });

TEST_F(ObjektZeilen, LeererNameSetztKeinFeld) {
    // The fields behind the empty name are chosen so that applying one of them would show: half
    // speed, a direction, another place, a course that starts an engine elsewhere, and a word that
    // hides and switches off. Only the party in front of the name gets through.
    ASSERT_TRUE(LeseGross({"MOBIL.ZIELKREIS75= 2, , %50, <90, 100, 100, 1000.5, -AUS"}));
    CQAreaMbl* mbl = EinzigesMbl();
    ASSERT_NE(mbl, nullptr);
    EXPECT_EQ(mbl->GibPartei(), 2);
    // Where it was made, at rest, visible and switched on.
    EXPECT_NEAR(mbl->GibPosition().X(), 800.0, 1e-9);
    EXPECT_NEAR(mbl->GibPosition().Y(), 600.0, 1e-9);
    EXPECT_NEAR(mbl->GibGeschwindigkeit(), 0.0, 1e-12);
    EXPECT_NEAR(mbl->GibKurs(), 0.0, 1e-12);
    EXPECT_TRUE(mbl->IstSichtbar());
    EXPECT_TRUE(mbl->IstAktivSchalter());
}

TEST_F(ObjektZeilen, NamensMarkerSchaltetMarkeUndBleibtAusDemNamen) {
    // The first character of the name is a marker: "@" switches on the mark and its short info,
    // "-" leaves the craft unmarked. Finding the craft as "Boje" and "Ohne" shows that the marker
    // was cut off.
    ASSERT_TRUE(LeseGross({"MOBIL.AREAMOBIL= 1, @Boje, 0, 0, 100, 100", "MOBIL.AREAMOBIL= 1, -Ohne, 0, 0, 200, 100"}));
    CQAreaMbl* boje = Mbl("Boje");
    ASSERT_NE(boje, nullptr);
    ASSERT_NE(boje->GibMark(), nullptr);
    EXPECT_TRUE(boje->GibMark()->IstMarkiert());
    EXPECT_TRUE(boje->GibMark()->IstInfoKurz());
    ASSERT_NE(Mbl("Ohne"), nullptr);
    ASSERT_NE(Mbl("Ohne")->GibMark(), nullptr);
    EXPECT_FALSE(Mbl("Ohne")->GibMark()->IstMarkiert());
}

// Visibility and the active switch are separate results of one field, so each case states both.
struct AktivFall {
    const char* name;
    const char* feld;
    bool sichtbar;
    bool aktiv;
};
class ObjektZeilenAktiv : public ObjektZeilenBasis, public ::testing::WithParamInterface<AktivFall> {};

TEST_P(ObjektZeilenAktiv, AusInJederSchreibungMinusMachtUnsichtbar) {
    ASSERT_TRUE(LeseGross({std::string("MOBIL.ZIELKREIS75= 0, K, 0, 0, 100, 100, 0, ") + GetParam().feld}));
    CQAreaMbl* k = Mbl("K");
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->IstSichtbar(), GetParam().sichtbar);
    EXPECT_EQ(k->IstAktivSchalter(), GetParam().aktiv);
}

// A leading minus decides on visibility alone and the word behind it on the switch alone: "-EIN"
// is hidden yet switched on. Any word other than "AUS", compared without regard to case, leaves
// the switch on, and that includes "AUS " with its blank.
INSTANTIATE_TEST_SUITE_P(Woerter, ObjektZeilenAktiv,
                         ::testing::Values(AktivFall{"Gross", "AUS", true, false}, AktivFall{"Klein", "aus", true, false},
                                           AktivFall{"Gemischt", "Aus", true, false},
                                           AktivFall{"MinusAus", "-AUS", false, false},
                                           AktivFall{"MinusEin", "-EIN", false, true},
                                           AktivFall{"Ein", "EIN", true, true},
                                           // The field keeps its trailing blank.
                                           AktivFall{"AusMitLeerzeichen", "AUS ", true, true}),
                         [](const ::testing::TestParamInfo<AktivFall>& i) { return std::string(i.param.name); });

// The course field has two results, the course itself and whether the engine runs, because a
// number above 1000 is also a start order.
struct KursFall {
    const char* name;
    const char* feld;
    double kurs;
    bool treibWerk;
};
class ObjektZeilenKurs : public ObjektZeilenBasis, public ::testing::WithParamInterface<KursFall> {};

TEST_P(ObjektZeilenKurs, UeberTausendStartetDasTreibwerk) {
    ASSERT_TRUE(LeseGross({std::string("MOBIL.AREAMOBIL= 1, Jaeger, 0, 0, 300, 300, ") + GetParam().feld + ", EIN"}));
    CQAreaMbl* j = Mbl("Jaeger");
    ASSERT_NE(j, nullptr);
    EXPECT_NEAR(j->GibKurs(), GetParam().kurs, 1e-9);
    EXPECT_EQ(j->IstTreibWerkAn(), GetParam().treibWerk);
}

INSTANTIATE_TEST_SUITE_P(Kurse, ObjektZeilenKurs,
                         ::testing::Values(KursFall{"TausendKommaFuenf", "1000.5", 0.5, true},
                                           KursFall{"Knapp", "999.999", 999.999, false},
                                           KursFall{"Grad", "<1000.5", 1000.5 * 0.017453292519943295, false},
                                           KursFall{"Bogen", "1.25", 1.25, false}),
                         [](const ::testing::TestParamInfo<KursFall>& i) { return std::string(i.param.name); });

TEST_F(ObjektZeilen, GeschwindigkeitInProzentUndRichtungInGrad) {
    ASSERT_TRUE(LeseGross({"MOBIL.ZIELKREIS75= 0, V, %50, <450, 300, 300"}));
    CQAreaMbl* v = Mbl("V");
    ASSERT_NE(v, nullptr);
    // A percentage in the speed field refers to the highest speed of the area, not to one of the
    // craft.
    EXPECT_NEAR(v->GibGeschwindigkeit(), 0.5 * Aktuelle()->GibMaxVg(), 1e-9);
    // Degree forms are normalised.
    EXPECT_NEAR(v->GibRichtung(), kPiHalbe, 1e-9);
}

TEST_F(ObjektZeilen, ZufallsRichtungDrehtUmHalbeRunde) {
    ASSERT_TRUE(LeseGross({"MOBIL.ZIELKREIS75= 0, R, 0, <x30"}));
    // The reader's own draw is recovered so that the expected side is known without fixing the
    // random values. The cut to a whole number matters at the edge: 50.9 becomes 50, which is not
    // above 50, and does not turn.
    const bool gedreht = static_cast<int32_t>(LetzterZug()) > 50;
    ASSERT_NE(Mbl("R"), nullptr);
    // The turn is half a circle, 30 + 180 = 210 degrees. The line ends with the direction, so no
    // later field can draw from the ring.
    const double grad = gedreht ? 210.0 : 30.0;
    EXPECT_NEAR(Mbl("R")->GibRichtung(), grad * 0.017453292519943295, 1e-9);
}

TEST_F(ObjektZeilen, ZufallsProzentSpiegelt) {
    ASSERT_TRUE(LeseGross({"MOBIL.ZIELKREIS75= 0, S, 0, 0, %x30, 600"}));
    const bool gespiegelt = static_cast<int32_t>(LetzterZug()) > 50;
    ASSERT_NE(Mbl("S"), nullptr);
    // 30 % of 1600 is 480; the mirrored place is the same distance from the other edge, 1600 - 480
    // = 1120. The y field has neither sign nor percent and is used as a coordinate.
    EXPECT_NEAR(Mbl("S")->GibPosition().X(), gespiegelt ? 1120.0 : 480.0, 1e-9);
    EXPECT_NEAR(Mbl("S")->GibPosition().Y(), 600.0, 1e-9);
}

TEST_F(ObjektZeilen, TraegerNimmtSeinenTurmMit) {
    // One carrier is placed by coordinates and one by an orbit, since the two ways set the
    // position differently and the turret has to follow in both.
    ASSERT_TRUE(LeseGross({"GRAVITATOR.TYP050= Sonne, 0, 0, 800, 600",
                           "MOBIL.AREAMOBIL1KTRD= 1, Traeger, 0, 0, 300, 300",
                           "MOBIL.AREAMOBIL1KTRD= 1, Kreiser, UMLAUFBAHN.Sonne, 0, 400"}));
    for (const char* name : {"Traeger", "Kreiser"}) {
        CQAreaMbl* traeger = Mbl(name);
        ASSERT_NE(traeger, nullptr);
        ASSERT_TRUE(traeger->IstTraeger());
        // The turret stands on its carrier, not where the carrier was made.
        int tuerme = 0;
        for (const CQAreaMbl* m : Reg()->GibMblListe()) {
            // Leaves out the carrier itself and the turret of the other carrier, both of which are
            // in the same list.
            if (m == traeger || m->GibTraeger() != traeger) continue;
            ++tuerme;
            // The place where a craft is made is the centre (800, 600), and the first carrier goes
            // to (300, 300). A turret left behind would be about 583 away, far over the limit of
            // 60.
            EXPECT_LT(m->GibPosition().Abstand(traeger->GibPosition()), 60.0) << name;
        }
        EXPECT_EQ(tuerme, 1) << name;
    }
    // The orbit angle 0 points along +x, so the distance is simply added: 800 + 400.
    EXPECT_NEAR(Mbl("Kreiser")->GibPosition().X(), 1200.0, 1e-6);
}

// A gravitator of a level line gets its rings of energy balls about it.
TEST_F(ObjektZeilen, GravitatorZeileBekommtRinge) {
    ASSERT_TRUE(LeseGross({"GRAVITATOR.TYP050= Sonne, 0, 0, 800, 600"}));
    CQAreaGrv* sonne = Grv("Sonne");
    ASSERT_NE(sonne, nullptr);
    // With an inner radius of 0 the lower bound in the loop would hold for any ball, so this has
    // to be settled first.
    ASSERT_GT(sonne->GibRocheInnen(), 0.0);
    int baelle = 0;
    int erste = 0;
    for (const CQAreaKug* k : Reg()->GibKugListe()) {
        if (k->GibName().GibText().rfind("RRING", 0) != 0) continue;
        ++baelle;
        // Compared as a whole name, so "RRING10" is not taken for the first ball.
        if (k->GibName().GibText() == "RRING1") ++erste;
        EXPECT_GE(k->GibPosition().Abstand(sonne->GibPosition()), 0.75 * sonne->GibRocheInnen());
        // Fields after the position may still change the size made then.
        EXPECT_LE(k->GibPosition().Abstand(sonne->GibPosition()), 1.01 * sonne->GibRocheAussen());
    }
    EXPECT_GE(baelle, 2 * 19);
    // The name RRING1 has to turn up exactly twice, which is what two rings give when each numbers
    // its balls from 1. Together with the 38 balls above this asks for two well-filled rings.
    EXPECT_EQ(erste, 2);
}

// ----------------------------------------------------------------- orbits

struct BahnFall {
    const char* name;
    const char* felder;  // angle, distance
    double x, y;         // expected place
    double vx, vy;       // expected velocity in units of the circular speed
};
class ObjektZeilenBahn : public ObjektZeilenBasis, public ::testing::WithParamInterface<BahnFall> {};

// The same orbit fields go into a craft line and an asteroid line, and both bodies must end up
// with the same place and velocity.
TEST_P(ObjektZeilenBahn, KreisBahnUmDenBezug) {
    const BahnFall& f = GetParam();
    ASSERT_TRUE(LeseGross({"GRAVITATOR.TYP050= Sonne, 0, 0, 800, 600",
                           std::string("MOBIL.ZIELKREIS75= 1, Jaeger, UMLAUFBAHN.Sonne, ") + f.felder,
                           std::string("ASTEROID.TYP015= Stein, UMLAUFBAHN.Sonne, ") + f.felder}));
    CQAreaGrv* sonne = Grv("Sonne");
    ASSERT_NE(sonne, nullptr);
    // The speed depends on the mass of the reference body and on the distance 400 without its
    // sign; the sense of rotation is in vx and vy of the case.
    const double s = Aktuelle()->HolSpielPhysik()->KreisGeschw(sonne->GibMasse(), 400.0);
    ASSERT_GT(s, 0.0);
    // Both lookups are brought to their common base to share one set of checks. A null pointer
    // stays null through the cast, so the check for it still works.
    for (CQMobile* m : {static_cast<CQMobile*>(Mbl("Jaeger")), static_cast<CQMobile*>(Grv("Stein"))}) {
        ASSERT_NE(m, nullptr);
        EXPECT_TRUE(m->IstAktiv());
        EXPECT_NEAR(m->GibPosition().X(), f.x, 1e-6);
        EXPECT_NEAR(m->GibPosition().Y(), f.y, 1e-6);
        EXPECT_NEAR(m->GibGeschwX(), f.vx * s, 1e-9);
        EXPECT_NEAR(m->GibGeschwY(), f.vy * s, 1e-9);
    }
}

// The velocity is the bearing turned on by 90 degrees: at angle 0 the body stands at (1200, 600)
// and moves along +y. A negative distance turns the sign of the angle and the sense of rotation.
// At angle 0 only the sense shows. With "<90" the bearing becomes -90, which gives (800, 200); the
// forward motion there would be +x, so the reversed one is -x.
INSTANTIATE_TEST_SUITE_P(Abstaende, ObjektZeilenBahn,
                         ::testing::Values(BahnFall{"Vierhundert", "0, 400", 1200.0, 600.0, 0.0, 1.0},
                                           BahnFall{"MinusVierhundert", "0, -400", 1200.0, 600.0, 0.0, -1.0},
                                           BahnFall{"NeunzigGrad", "<90, 400", 800.0, 1000.0, -1.0, 0.0},
                                           BahnFall{"NeunzigGradMinus", "<90, -400", 800.0, 200.0, -1.0, 0.0}),
                         [](const ::testing::TestParamInfo<BahnFall>& i) { return std::string(i.param.name); });

TEST_F(ObjektZeilen, ExzentrischeBahnMitPerihelGeschwindigkeit) {
    ASSERT_TRUE(LeseGross({"GRAVITATOR.TYP050= Sonne, 0, 0, 800, 600",
                           "MOBIL.ZIELKREIS75= 1, E, UMLAUFBAHN.Sonne, 0, 400, 0.5"}));
    ASSERT_NE(Mbl("E"), nullptr);
    ASSERT_NE(Grv("Sonne"), nullptr);
    // The further field, 0.5, is the eccentricity. The craft starts at perihelion, where the
    // motion is at right angles to the bearing, so at angle 0 its direction is 90 degrees just as
    // on a circle.
    const double s = Aktuelle()->HolSpielPhysik()->PerihelGeschw(Grv("Sonne")->GibMasse(), 400.0, 0.5);
    EXPECT_NEAR(Mbl("E")->GibGeschwindigkeit(), s, 1e-9);
    EXPECT_NEAR(Mbl("E")->GibRichtung(), kPiHalbe, 1e-9);
}

// Separates two ways in which no orbit comes about: the object is taken out, or it stays as it was
// made.
struct OhneBahnFall {
    const char* name;
    const char* zeile;
    const char* objekt;
    bool entfernt;
};
class ObjektZeilenOhneBahn : public ObjektZeilenBasis, public ::testing::WithParamInterface<OhneBahnFall> {};

TEST_P(ObjektZeilenOhneBahn, FehlenderBezugEntferntAbstandNullLaesstStehen) {
    const OhneBahnFall& f = GetParam();
    ASSERT_TRUE(LeseGross({"GRAVITATOR.TYP050= Sonne, 0, 0, 800, 600", f.zeile}));
    // The object is found by name in both outcomes. Removal only shows in its exodus flag at this
    // point, so a check for null would not tell the cases apart.
    CQMobile* m = Reg()->FindeObjekt(CQString(f.objekt));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->IstExodus(), f.entfernt);
    if (f.entfernt) return;
    // Unchanged: where it was made, at rest, and the rest of the line read.
    EXPECT_NEAR(m->GibGeschwindigkeit(), 0.0, 1e-12);
    // The "<90" stands behind the orbit fields in each line, so this direction proves that reading
    // went on after the orbit was given up.
    EXPECT_NEAR(m->GibRichtung(), kPiHalbe, 1e-9);
    // A division by the distance 0 would show here as infinity or as no number.
    EXPECT_TRUE(std::isfinite(m->GibPosition().X()));
}

// Naming a reference that does not exist removes the object, for a craft as for an asteroid. With
// an existing reference, distance 0 or an eccentricity without a usable speed only drops the
// orbit.
INSTANTIATE_TEST_SUITE_P(
    Faelle, ObjektZeilenOhneBahn,
    ::testing::Values(
        OhneBahnFall{"FahrzeugOhneBezug", "MOBIL.ZIELKREIS75= 0, K, UMLAUFBAHN.Fehlt, 0, 400, 0, <90", "K", true},
        OhneBahnFall{"KoerperOhneBezug", "ASTEROID.TYP015= Stein, UMLAUFBAHN.Fehlt, 0, 400, 0, <90", "Stein", true},
        OhneBahnFall{"FahrzeugAbstandNull", "MOBIL.ZIELKREIS75= 0, K, UMLAUFBAHN.Sonne, 0, 0, 0, <90", "K", false},
        OhneBahnFall{"KoerperAbstandNull", "ASTEROID.TYP015= Stein, UMLAUFBAHN.Sonne, 0, 0, 0, <90", "Stein", false},
        // Eccentricity 1 has no real perihelion speed.
        OhneBahnFall{"ExzentrizitaetEins", "MOBIL.ZIELKREIS75= 0, K, UMLAUFBAHN.Sonne, 0, 400, 1, <90", "K", false}),
    [](const ::testing::TestParamInfo<OhneBahnFall>& i) { return std::string(i.param.name); });

// ------------------------------------------------------------ single bodies

struct DichteFall {
    const char* name;
    const char* klammer;
    double faktor;  // of the normal asteroid density; 0: dichte as it is
    double dichte;
};
class ObjektZeilenKlammer : public ObjektZeilenBasis, public ::testing::WithParamInterface<DichteFall> {};

TEST_P(ObjektZeilenKlammer, RadiusUndDichte) {
    const DichteFall& f = GetParam();
    // The bracket takes the place of the type name. Here the blank before the equals sign does no
    // harm, whereas the same blank after a craft type makes the line fail.
    ASSERT_TRUE(LeseGross({std::string("ASTEROID.") + f.klammer + " = Fels, 0, 0, 300, 300"}));
    CQAreaGrv* fels = Grv("Fels");
    ASSERT_NE(fels, nullptr);
    EXPECT_EQ(fels->GibTypus(), CQMobGeo::TypAsteroid);
    // A body from a bracket has no catalogue entry of its own and reports this general type name.
    EXPECT_EQ(fels->GibTypName(), CQString("ASTEROID.ZUFALL"));
    EXPECT_NEAR(fels->GibRadius(), 60.0, 1e-9);
    const double erwartet = f.faktor > 0.0 ? f.faktor * Aktuelle()->HolElemente()->GibNrmAstGa() : f.dichte;
    ASSERT_GT(erwartet, 0.0);
    // The tolerance goes with the size of the value. A fixed 1e-9 would be rather coarse for a
    // density such as 0.0015.
    EXPECT_NEAR(fels->GibDichte(), erwartet, erwartet * 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Formen, ObjektZeilenKlammer,
                         ::testing::Values(DichteFall{"Zahl", "(60, 0.0015)", 0.0, 0.0015},
                                           DichteFall{"NormalDoppelt", "(60, NrmAstGa*2)", 2.0, 0.0},
                                           DichteFall{"OhneLeerzeichen", "(60,NrmAstGa*0.5)", 0.5, 0.0}),
                         [](const ::testing::TestParamInfo<DichteFall>& i) { return std::string(i.param.name); });

TEST_F(ObjektZeilen, KatalogTypMitRadiusUndDichteFaktor) {
    // Fields in order: name, 10 % of the top speed, 90 degrees, place, radius and density factor.
    // The minus is a name marker and is not part of the name looked up below.
    ASSERT_TRUE(LeseGross({"ASTEROID.TYP015= -Stein, %10, <90, 300, 400, 30, 2"}));
    CQAreaGrv* stein = Grv("Stein");
    ASSERT_NE(stein, nullptr);
    EXPECT_EQ(stein->GibTypName(), CQString("ASTEROID.TYP015"));
    EXPECT_NEAR(stein->GibGeschwindigkeit(), 0.1 * Aktuelle()->GibMaxVg(), 1e-9);
    EXPECT_NEAR(stein->GibRichtung(), kPiHalbe, 1e-9);
    EXPECT_NEAR(stein->GibPosition().X(), 300.0, 1e-9);
    EXPECT_NEAR(stein->GibPosition().Y(), 400.0, 1e-9);
    EXPECT_NEAR(stein->GibRadius(), 30.0, 1e-9);
    // For a catalogue type the last field is a factor on the area's gamma factor: 2 gives twice
    // that value. It is not a density in itself, unlike the number in a bracket.
    EXPECT_NEAR(stein->GibDichte(), 2.0 * Aktuelle()->HolElemente()->GibGammaFaktor(), 1e-12);
}

// art picks the basis the test works out for itself, faktor what the text does to it, the sign
// included.
struct DrehFall {
    const char* name;
    const char* feld;
    int art;  // 1: escape speed, 2: circular speed, 3: percent of the limit, 0: the number
    double faktor;
};
class ObjektZeilenDrehung : public ObjektZeilenBasis, public ::testing::WithParamInterface<DrehFall> {};

TEST_P(ObjektZeilenDrehung, DrehungAnDerOberflaeche) {
    const DrehFall& f = GetParam();
    ASSERT_TRUE(LeseGross({std::string("ASTEROID.(60, 0.0015)= D, 0, 0, 300, 300, 0, 0, ") + f.feld}));
    CQAreaGrv* d = Grv("D");
    ASSERT_NE(d, nullptr);
    const CQSpielPhysik* physik = Aktuelle()->HolSpielPhysik();
    const double r = d->GibRadius();
    double basis = 1.0;
    // Speeds are turned into a rate of rotation by dividing by the radius, so a point on the
    // surface moves at the escape or circular speed. Mass and radius are read from the finished
    // body, since the reader has the same values when it gets to this field.
    if (f.art == 1) basis = physik->FluchtGeschw(d->GibWirksameMasse(), r) / r;
    if (f.art == 2) basis = physik->KreisGeschw(d->GibWirksameMasse(), r) / r;
    if (f.art == 3) basis = Aktuelle()->GibMaxVg() / r;
    EXPECT_NEAR(d->GibDrehDx(), f.faktor * basis, std::fabs(f.faktor * basis) * 1e-12);
}

// "F" takes the escape speed and "U" the circular speed. A number after "x" multiplies, "m"
// reverses the sense and may carry a number too: "Um0.5" is -0.5 times the circular rate, "Um"
// alone -1 times. "%10" is a tenth of the top speed at the surface, and a plain number is used
// unchanged.
INSTANTIATE_TEST_SUITE_P(Formen, ObjektZeilenDrehung,
                         ::testing::Values(DrehFall{"Flucht", "F", 1, 1.0}, DrehFall{"KreisRueckwaerts", "Um", 2, -1.0},
                                           DrehFall{"FluchtMalDrei", "Fx3", 1, 3.0},
                                           DrehFall{"KreisRueckwaertsHalb", "Um0.5", 2, -0.5},
                                           DrehFall{"Prozent", "%10", 3, 0.1}, DrehFall{"Zahl", "0.05", 0, 0.05}),
                         [](const ::testing::TestParamInfo<DrehFall>& i) { return std::string(i.param.name); });

// ------------------------------------------------------------------- groups

struct GruppenFall {
    const char* name;
    const char* zeile;
    const char* kopf;
    int anzahl;
};
class ObjektZeilenGruppe : public ObjektZeilenBasis, public ::testing::WithParamInterface<GruppenFall> {};

TEST_P(ObjektZeilenGruppe, AnzahlDerKoerper) {
    const GruppenFall& f = GetParam();
    // Sonne is there in each case, for the lines that orbit it. Its name does not begin with the
    // counted text, so it does not disturb the number.
    ASSERT_TRUE(LeseGross({"GRAVITATOR.TYP050= Sonne, 0, 0, 800, 600", f.zeile}));
    EXPECT_EQ(ZaehleGrv(f.kopf), f.anzahl);
}

// A group has at least two bodies, so 1 and 0 both give 2. A polar line needs twelve fields and a
// field line ten; one short, or one left empty, makes no body at all, yet the level still loads.
// With an existing reference seven fields are enough for a polar line. If the reference is missing
// the twelve are needed again, so eight give nothing.
INSTANTIATE_TEST_SUITE_P(
    Zeilen, ObjektZeilenGruppe,
    ::testing::Values(
        GruppenFall{"PolarEinsGibtZwei", "ASTEROIDEN.POLAR= TYP015, 1, 0, <360, 100, 150, 0, 0.5, 0, 0, 800, 600", "TYP015", 2},
        GruppenFall{"PolarDrei", "ASTEROIDEN.POLAR= TYP015, 3, 0, <360, 100, 150, 0, 0.5, UMLAUF, 0, 800, 600", "TYP015", 3},
        GruppenFall{"PolarElfFelder", "ASTEROIDEN.POLAR= TYP015, 3, 0, <360, 100, 150, 0, 0.5, 0, 0, 800", "TYP015", 0},
        GruppenFall{"PolarLeeresFeld", "ASTEROIDEN.POLAR= TYP015, 3, 0, <360, 100, , 0, 0.5, 0, 0, 800, 600", "TYP015", 0},
        // Without its reference the line reads on with the width.
        GruppenFall{"PolarOhneBezug", "ASTEROIDEN.POLAR= TYP015, 3, 0, <360, UMLAUFBAHN.Fehlt, 150, 0, 0.5, 0, 0, 800, 600",
                    "TYP015", 3},
        GruppenFall{"PolarOhneBezugZuKurz", "ASTEROIDEN.POLAR= TYP015, 3, 0, <360, UMLAUFBAHN.Fehlt, 150, 0, 0.5", "TYP015", 0},
        GruppenFall{"PolarUmlaufbahn", "ASTEROIDEN.POLAR= TYP015, 4, 0, <360, UMLAUFBAHN.Sonne, 300, 300", "TYP015", 4},
        GruppenFall{"FeldGruppe", "ASTEROIDEN.REFLD= TYP015, 3, 400, 400, 0, 0.5, 0, 0, 800, 600", "TYP015", 3},
        GruppenFall{"FeldGruppeEinsGibtZwei", "ASTEROIDEN.REFLD= TYP015, 0, 400, 400, 0, 0.5, 0, 0, 800, 600", "TYP015", 2},
        GruppenFall{"FeldGruppeNeunFelder", "ASTEROIDEN.REFLD= TYP015, 3, 400, 400, 0, 0.5, 0, 0, 800", "TYP015", 0}),
    [](const ::testing::TestParamInfo<GruppenFall>& i) { return std::string(i.param.name); });

TEST_F(ObjektZeilen, PolarGruppeAufUmlaufbahnenUmDenBezug) {
    ASSERT_TRUE(LeseGross({"GRAVITATOR.TYP050= Sonne, 0, 0, 800, 600",
                           "ASTEROIDEN.POLAR= @TYP015, 4, 0, <360, UMLAUFBAHN.Sonne, -300, 300"}));
    const CQAreaGrv* sonne = Grv("Sonne");
    ASSERT_NE(sonne, nullptr);
    // Both distances have the size 300, so there is no spread and one speed fits each body. The
    // minus reverses the orbit, which the comparison of plain speeds below does not look at.
    const double s = Aktuelle()->HolSpielPhysik()->KreisGeschw(sonne->GibMasse(), 300.0);
    // The bodies are called by the type text and a running number from 1. The "@" is not part of
    // the name, but marks each member of the group.
    for (const char* name : {"TYP0151", "TYP0152", "TYP0153", "TYP0154"}) {
        const CQAreaGrv* g = Grv(name);
        ASSERT_NE(g, nullptr) << name;
        EXPECT_NEAR(g->GibPosition().Abstand(sonne->GibPosition()), 300.0, 1e-6) << name;
        EXPECT_NEAR(g->GibGeschwindigkeit(), s, 1e-9) << name;
        ASSERT_NE(g->GibMark(), nullptr);
        EXPECT_TRUE(g->GibMark()->IstMarkiert()) << name;
    }
}

TEST_F(ObjektZeilen, PolarGruppeRadialAusDerMitteInProzent) {
    // Centre at 50 % of the field; "UMLAUF" sends each body out along its
    // bearing from the centre.
    ASSERT_TRUE(LeseGross({"ASTEROIDEN.POLAR= TYP015, 4, 0, <360, 100, 100, 0.2, 0.2, UMLAUF, 0, %50, %50"}));
    ASSERT_EQ(ZaehleGrv("TYP015"), 4);
    const CQPunkt mitte(800.0, 600.0);
    // Runs over the complete list without a filter, which works because the level has no other
    // body.
    for (const CQAreaGrv* g : Reg()->GibGrvListe()) {
        EXPECT_NEAR(g->GibPosition().Abstand(mitte), 100.0, 1e-6);
        EXPECT_NEAR(g->GibGeschwindigkeit(), 0.2, 1e-12);
        // The signed difference of the angles is used because direction and bearing may be a full
        // turn apart; a plain subtraction could then give 2 pi instead of 0.
        EXPECT_NEAR(WinkelDiffVz(g->GibRichtung(), mitte.Winkel(g->GibPosition())), 0.0, 1e-9);
    }
}

TEST_F(ObjektZeilen, PolarGruppeZufallsAnzahlZwischenZweiUndFuenfzig) {
    ASSERT_TRUE(LeseGross({"ASTEROIDEN.POLAR= TYP015, ZUFALL, 0, <360, 100, 150, 0, 0.5, 0, 0, 800, 600"}));
    // The number is drawn, so only its limits can be checked.
    const int n = ZaehleGrv("TYP015");
    EXPECT_GE(n, 2);
    EXPECT_LE(n, 50);
}

TEST_F(ObjektZeilen, PolarGruppeMinmalGehtAnDenTyp) {
    // Type and name part are separated here by the underscore. Nothing follows it, so the bodies
    // are called "1", "2" and "3", and the group has to be counted by type name instead of by the
    // start of the name.
    ASSERT_TRUE(LeseGross({"ASTEROIDEN.POLAR= MINMAL_, 3, 0, <360, 100, 150, 0, 0.5, 0, 0, 800, 600"}));
    int n = 0;
    for (const CQAreaGrv* g : Reg()->GibGrvListe())
        if (g->IstAktiv() && g->GibTypName() == CQString("ASTEROID.MINMAL")) ++n;
    EXPECT_EQ(n, 3);
    ASSERT_NE(Grv("1"), nullptr);
    EXPECT_EQ(Grv("1")->GibGroessenKlasse(), static_cast<int32_t>(CQAreaGrv::KlasseMinmal));
}

TEST_F(ObjektZeilen, EnergieKugelnDerPolarGruppe) {
    ASSERT_TRUE(LeseGross({"EKUGELEN.POLAR= K, 3, 0, <360, 100, 150, 0.1, 0.5, 0, 0, 800, 600"}));
    int n = 0;
    // Energy balls are kept in a list of their own, so the counter for bodies would not see them.
    for (const CQAreaKug* k : Reg()->GibKugListe())
        if (k->GibName().GibText().rfind("K", 0) == 0) ++n;
    EXPECT_EQ(n, 3);
}

TEST_F(ObjektZeilen, LeerzeichenVorDemGleichGehoertZumTyp) {
    // The blank makes "ZIELKREIS75 " an unknown type. The line is passed over and the read still
    // succeeds, which is why only the missing craft gives it away; the second read differs in
    // nothing but the blank.
    ASSERT_TRUE(LeseGross({"MOBIL.ZIELKREIS75 = 0, Z, 0, 0, 300, 300"}));
    EXPECT_EQ(Mbl("Z"), nullptr);
    ASSERT_TRUE(LeseGross({"MOBIL.ZIELKREIS75= 0, Z, 0, 0, 300, 300"}));
    EXPECT_NE(Mbl("Z"), nullptr);
}

TEST_F(ObjektZeilen, FeldGruppeImRechteckUmDieMitte) {
    // 400 and 200 are full widths with the centre in the middle: x runs from 800 - 200 to 800 +
    // 200 and y from 600 - 100 to 600 + 100.
    ASSERT_TRUE(LeseGross({"ASTEROIDEN.REFLD= TYP015, 5, 400, 200, 0, 0.5, 0, 0, 800, 600"}));
    ASSERT_EQ(ZaehleGrv("TYP015"), 5);
    for (const CQAreaGrv* g : Reg()->GibGrvListe()) {
        EXPECT_GE(g->GibPosition().X(), 600.0 - 1e-9);
        EXPECT_LE(g->GibPosition().X(), 1000.0 + 1e-9);
        EXPECT_GE(g->GibPosition().Y(), 500.0 - 1e-9);
        EXPECT_LE(g->GibPosition().Y(), 700.0 + 1e-9);
    }
}

}  // namespace
