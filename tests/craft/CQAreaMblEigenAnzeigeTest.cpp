/*
 * Builds a small world without a real window, puts craft into it, runs their own drawing step and
 * then reads the kept draw objects back out of the layers. Nothing is compared as pixels: a case
 * passes on the number, colour, radius, text or place of objects that carry the craft's id. The
 * cases go from launch lists and tubes over target circles, their labels and editions to damage
 * marks and weapon units. The note colour table at the end needs no world. Parameter tables hold
 * the inputs beside the expected values, so a changed drawing rule shows up as a changed table
 * row.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "base/CQEdition.h"
#include "base/CQPkListe.h"
#include "base/Geometrie.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblEigen.h"
#include "craft/CQWaffeKK.h"
#include "craft/CQZustand.h"
#include "defs/CQAreaMblAbteilungen.h"
#include "draw/CQZeichnen.h"
#include "draw/CQZnObjekt.h"
#include "game/CQTamerixWelt.h"
#include "sound/CQNotenSystem.h"
#include "tasks/CQAufgaben.h"
#include "tests/common/FallName.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/craft/MblTyp.h"

namespace {

// A craft whose tubes and rockets the test sets.
class AnzeigeMbl : public CQAreaMbl {
public:
    using CQAreaMbl::CQAreaMbl;
    using CQAreaMbl::bImBild;
    using CQAreaMbl::dZustand;
    using CQAreaMbl::lAlter;
    using CQAreaMbl::mbl;
};

// A world with a headless 1000 x 750 window in kept mode and an area of
// 2000 x 1500 at zoom 0.5: the drawing requests stay in their layers.
class Anzeige : public FeldWeltTest {
protected:
    // The base fixture has to be set up before BaueWelt. At zoom 0.5 the 2000 x 1500 area fills
    // exactly 1000 x 750 pixels. The two types are entered here because Neu names them when it
    // constructs a craft: SCHIFF serves as the ordinary craft, ZIEL as the target circle.
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueWelt(1000, 750, 0.5, CQPunkt(2000, 1500));
        welt->bPause = false;
        for (auto [name, typus] : {std::pair{"SCHIFF", 1001}, std::pair{"ZIEL", 1035}}) {
            TrageTypEin(*area, name, typus);
        }
    }

    // A craft of the type at the field centre, owned by the registry.
    AnzeigeMbl* Neu(const char* typ, const char* name, double radius = 20.0) {
        auto* m = new AnzeigeMbl(area.get(), 1, CQString(typ));
        m->SetzeRadius(radius);
        // The field centre in world units, not pixels. With the default radius of 20 and zoom 0.5
        // a plain circle comes out 10 pixels wide in radius, the number the circle tests expect.
        m->SetzePositionUndBild(CQPunkt(1000, 750));
        m->SetzeName(CQString(name));
        return m;
    }

    // Gathers objects by kind and owner, in the order of planes, layers and insertion; tests that
    // look at index 0 or 1 rely on that order. A negative layerNr takes objects from every layer.
    // The id is compared as a signed number, so an id of 0xFFFFFFFF matches a Kennung of -1. The
    // pointers still belong to the layers.
    std::vector<const CQZnObjekt*> Von(uint32_t id, int32_t art, int32_t layerNr = -1) const {
        std::vector<const CQZnObjekt*> alle;
        for (const CQZnEbene* e : welt->GibZeichnen()->GibEbenen())
            for (const CQZnLayer* layer : e->Layers)
                for (const CQZnObjekt* o : layer->Objekte)
                    if (o->Art == art && o->Kennung == static_cast<int32_t>(id) && (layerNr < 0 || layer->Nr == layerNr))
                        alle.push_back(o);
        return alle;
    }
    // A label may be kept as either of two kinds of text object, so both are collected; a count of
    // one then means one label whichever kind was used. ArtText objects come first.
    std::vector<const CQZnObjekt*> Texte(uint32_t id) const {
        std::vector<const CQZnObjekt*> texte = Von(id, CQZnObjekt::ArtText);
        for (const CQZnObjekt* o : Von(id, CQZnObjekt::ArtPixelText)) texte.push_back(o);
        return texte;
    }
};

// --------------------------------------------------------- launch points

struct ZielFall {
    int32_t rohre1;
    int32_t rohre2;
    int32_t punkte1;   // -1: no list
    int32_t punkte2;
    double schritt1;   // angle between the tubes of group 1
};

// Points of a launch list, -1 for none.
int32_t Zahl(CQPkListe* liste) { return liste ? static_cast<int32_t>(liste->HolListe()->size()) : -1; }

class RaketenZiele : public Anzeige, public ::testing::WithParamInterface<ZielFall> {};

// The first tube of group 1 stands one step below the heading and the next a further step below.
// With two tubes and a step of pi/6 that gives 5 pi/6 and 2 pi/3.
TEST_P(RaketenZiele, HoechstensVierJeGruppeUeberDieSpreizung) {
    const ZielFall& f = GetParam();
    AnzeigeMbl* m = Neu("SCHIFF", "SCHIFF");
    // A heading of pi leaves room on both sides, so the directions can be compared by plain
    // subtraction without a wrap at 0 or 2 pi.
    m->SetzeWinkel(kPi, true);
    m->mbl.lRaketenRohre1 = f.rohre1;
    m->mbl.lRaketenRohre2 = f.rohre2;
    m->GibEigen()->BaueRaketenZiele();
    CQPkListe* z1 = m->GibRaketenZiele1();
    CQPkListe* z2 = m->GibRaketenZiele2();
    // Zahl gives -1 for a missing list, so these two asserts check presence and length at once and
    // also guard the element accesses below.
    ASSERT_EQ(Zahl(z1), f.punkte1);
    ASSERT_EQ(Zahl(z2), f.punkte2);
    if (Zahl(z1) >= 2) {
        EXPECT_NEAR(z1->HolPunkt(0).GibRichtung(), kPi - f.schritt1, 1e-12);
        EXPECT_NEAR(z1->HolPunkt(0).GibRichtung() - z1->HolPunkt(1).GibRichtung(), f.schritt1, 1e-12);
    } else if (Zahl(z1) == 1) {
        EXPECT_NEAR(z1->HolPunkt(0).GibRichtung(), kPi - f.schritt1, 1e-12);
    }
    // Group 2 fans out to the other side of the heading. Only the side is checked, not the step.
    if (z2) {
        EXPECT_GT(z2->HolPunkt(0).GibRichtung(), kPi);
    }
}

// Step times tubes plus one gives the whole spread: pi/2 for one or two tubes, 11 pi/16 for three
// and 7 pi/8 for four. The row with 6 and 5 tubes expects four points each and the step of four
// tubes, so the cap applies before the spread is divided. A group without tubes expects no list at
// all.
INSTANTIATE_TEST_SUITE_P(
    Rohre, RaketenZiele,
    ::testing::Values(ZielFall{1, 0, 1, -1, kPi / 4}, ZielFall{2, 2, 2, 2, kPi / 6},
                      ZielFall{3, 1, 3, 1, 11.0 * kPi / 64}, ZielFall{4, 0, 4, -1, 7.0 * kPi / 40},
                      ZielFall{6, 5, 4, 4, 7.0 * kPi / 40}, ZielFall{0, 3, -1, 3, 0.0}),
    [](const auto& info) { return FallName("R", info.param.rohre1, info.param.rohre2); });

// A repeated build must replace the list, not append to it: after two builds with one tube there
// is still one point.
TEST_F(Anzeige, ZweiterBauErsetztDieListenOhneRohreBleibtAlles) {
    AnzeigeMbl* m = Neu("SCHIFF", "SCHIFF", 100.0);
    m->SetzeWinkel(0.0, true);
    m->mbl.lRaketenRohre1 = 1;
    m->GibEigen()->BaueRaketenZiele();
    m->GibEigen()->BaueRaketenZiele();
    ASSERT_NE(m->GibRaketenZiele1(), nullptr);
    ASSERT_EQ(Zahl(m->GibRaketenZiele1()), 1);
    // Start 45 right and 45 ahead, then 10 + 80 along -pi/4.
    const CQPunkt p = m->GibRaketenZiele1()->HolPunkt(0);
    // In numbers: 1000 + 45 + 63.64 = 1108.64 for X and 750 - 45 - 63.64 = 641.36 for Y. Ahead at
    // heading 0 is +X, and the angle -pi/4 leads to smaller Y.
    EXPECT_NEAR(p.X(), 1000.0 + 45.0 + 90.0 * std::cos(kPi / 4), 1e-9);
    EXPECT_NEAR(p.Y(), 750.0 - 45.0 - 90.0 * std::sin(kPi / 4), 1e-9);
    // With the tubes gone, a further build leaves the earlier list in place instead of clearing
    // it. Code that reads the list therefore can't take its presence as proof that the craft still
    // has tubes.
    m->mbl.lRaketenRohre1 = 0;
    m->GibEigen()->BaueRaketenZiele();
    EXPECT_NE(m->GibRaketenZiele1(), nullptr);
}

// ------------------------------------------------------------- tube drawing

TEST_F(Anzeige, MehrAlsVierRohreZeichnenVier) {
    AnzeigeMbl* m = Neu("SCHIFF", "SCHIFF");
    m->mbl.lRaketenRohre1 = 6;
    m->mbl.lRaketenRohre2 = 1;
    m->GibEigen()->ZeichneSonderObjekt();
    // Two triangles and two discs a tube.
    EXPECT_EQ(Von(m->GibId(), CQZnObjekt::ArtDreiEck, 2900).size(), 10u);
    const auto scheiben = Von(m->GibId(), CQZnObjekt::ArtKreis, 2900);
    ASSERT_EQ(scheiben.size(), 10u);
    // No rockets, no cool-down: 37; disc radius trunc(3 x 0.5).
    EXPECT_EQ(scheiben[0]->Farbe, 37);
    EXPECT_EQ(scheiben[0]->Radius, 1);
}

struct RohrFarbFall {
    const char* name;
    int32_t raketen;
    int32_t startSperre;
    int32_t traktorSperre;
    int rand;
    int fuellung;
};

class RohrFarben : public Anzeige, public ::testing::WithParamInterface<RohrFarbFall> {};

// Two tubes give four discs, and each must show the same pair of rim and fill. The launch
// cool-down outranks the load, so an empty and a loaded craft look alike while it runs. The
// tractor cool-down is set through a different setter and must not change the colours.
TEST_P(RohrFarben, NachRaketenUndStartSperre) {
    const RohrFarbFall& f = GetParam();
    AnzeigeMbl* m = Neu("SCHIFF", "SCHIFF");
    m->mbl.lRaketenRohre2 = 2;
    m->SetzeRaketen(f.raketen);
    m->SetzeStartSperre(f.startSperre);
    m->SetzeAbkuehlung(f.traktorSperre);
    m->GibEigen()->ZeichneRaketenRohre();
    const auto scheiben = Von(m->GibId(), CQZnObjekt::ArtKreis, 2900);
    const auto dreiecke = Von(m->GibId(), CQZnObjekt::ArtDreiEck, 2900);
    ASSERT_EQ(scheiben.size(), 4u);
    ASSERT_EQ(dreiecke.size(), 4u);
    for (const CQZnObjekt* o : scheiben) {
        EXPECT_EQ(o->Farbe, f.rand);
        EXPECT_EQ(o->FuellFarbe, f.fuellung);
    }
}

INSTANTIATE_TEST_SUITE_P(Zeichnen, RohrFarben,
                         ::testing::Values(RohrFarbFall{"Leer", 0, 0, 0, 37, 37},
                                           RohrFarbFall{"Geladen", 2, 0, 0, 49, 49},
                                           RohrFarbFall{"StartSperre", 2, 5, 0, 217, 2},
                                           RohrFarbFall{"LeerMitSperre", 0, 5, 0, 217, 2},
                                           RohrFarbFall{"TraktorSperreZaehltNicht", 2, 0, 5, 49, 49}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ZahlFall {
    const char* name;
    int32_t raketen;
    int32_t startSperre;  // launch cool-down, frames
    int farbe;            // 0: no count shown
    int32_t traktorSperre = 0;
};

class RaketenZahl : public Anzeige, public ::testing::WithParamInterface<ZahlFall> {};

// The count appears only with at least one rocket: 37 marks the last one, 49 a larger stock, and a
// running launch cool-down turns it to 217. As with the tubes, the tractor cool-down has no say.
TEST_P(RaketenZahl, FarbeNachStand) {
    const ZahlFall& f = GetParam();
    AnzeigeMbl* m = Neu("SCHIFF", "SCHIFF");
    // The same flag marks the player's craft in the aiming aid tests further down.
    m->SetzeAreaMobil(true);
    m->SetzeRaketen(f.raketen);
    m->SetzeStartSperre(f.startSperre);
    m->SetzeAbkuehlung(f.traktorSperre);
    m->GibEigen()->ZeichneSonderObjekt();
    const auto texte = Texte(m->GibId());
    // Colour 0 stands in the table for no label, so such a row ends here without looking at the
    // circle around the count.
    if (f.farbe == 0) {
        EXPECT_TRUE(texte.empty());
        return;
    }
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(std::string(texte[0]->Text->CStr()), "R(" + std::to_string(f.raketen) + ")");
    EXPECT_EQ(texte[0]->Farbe, f.farbe);
    const auto kreise = Von(m->GibId(), CQZnObjekt::ArtKreis, 2000);
    ASSERT_EQ(kreise.size(), 1u);
    EXPECT_EQ(kreise[0]->Radius, 13);  // trunc(1.35 x 0.5 x 20)
}

INSTANTIATE_TEST_SUITE_P(Zeichnen, RaketenZahl,
                         ::testing::Values(ZahlFall{"Keine", 0, 0, 0}, ZahlFall{"Eine", 1, 0, 37},
                                           ZahlFall{"Drei", 3, 0, 49}, ZahlFall{"Abkuehlung", 3, 10, 217},
                                           ZahlFall{"NurTraktorSperre", 3, 0, 49, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------- target circles

struct KreisFall {
    const char* fall;
    const char* name;
    bool erreicht;
    const char* schritt;  // step text, empty: none
    const char* text;     // expected label, empty: none
    int textFarbe;
    int rand;             // outline of the circle
};

class ZielKreis : public Anzeige, public ::testing::WithParamInterface<KreisFall> {};

// The name of the target decides colour and label, and a step text can take the place of the name.
// Rows with an empty expected text stop after the circle check, so their textFarbe is never
// compared.
TEST_P(ZielKreis, ArtFarbenUndBeschriftung) {
    const KreisFall& f = GetParam();
    AnzeigeMbl* m = Neu("ZIEL", f.name);
    m->SetzeErreicht(f.erreicht);
    // A ring radius of zero keeps the label but draws no moving ring, which leaves the target's
    // own circle at index 0.
    m->SetzeRandRadius(0.0);
    if (*f.schritt) m->GibAufgaben()->SetzeSchrittText(CQString(f.schritt));
    m->GibEigen()->ZeichneSonderObjekt();
    const auto kreise = Von(m->GibId(), CQZnObjekt::ArtKreis, 2000);
    // Not a count of exactly one, since a reached target draws a second circle.
    ASSERT_FALSE(kreise.empty());
    EXPECT_EQ(kreise[0]->Farbe, f.rand);
    EXPECT_EQ(kreise[0]->Radius, 10);
    const auto texte = Texte(m->GibId());
    if (!*f.text) {
        EXPECT_TRUE(texte.empty());
        return;
    }
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(std::string(texte[0]->Text->CStr()), f.text);
    EXPECT_EQ(texte[0]->Farbe, f.textFarbe);
}

// Brackets supply the label, so bonus(50) shows 50 while a bare bonus shows its name on a new
// line. In a note, $ is dropped from the label, and ~ hides the label but keeps the note's colour.
// A question name shows only ? until it is reached, then the part before the point. The step text
// <<250 reads as 10s, which is 25 counts to the second.
INSTANTIATE_TEST_SUITE_P(
    Zeichnen, ZielKreis,
    ::testing::Values(KreisFall{"BonusOhneKlammer", "bonus", false, "", "\nbonus", 255, 242},
                      KreisFall{"Bonus50", "bonus(50)", false, "", "50", 53, 53},
                      KreisFall{"NoteC", "note($C)", false, "", "C", 253, 253},
                      KreisFall{"NoteD", "note(D)", false, "", "D", 249, 249},
                      KreisFall{"NoteStumm", "note(~D)", false, "", "", 0, 249},
                      KreisFall{"FrageErreicht", "__?abc.x__", true, "", "abc", 255, 45},
                      KreisFall{"FrageOffen", "__?abc.x__", false, "", "?", 222, 242},
                      KreisFall{"Countdown", "__abc__", false, "<<250", "10s", 222, 242},
                      KreisFall{"Falle", "_falleSTOPP", false, "", "", 0, 193},
                      KreisFall{"Schlicht", "Ziel", false, "Warte", "\nWarte", 255, 242}),
    [](const auto& info) { return std::string(info.param.fall); });

// Minus one is a special value that switches off label and ring together. Drawing must leave it
// untouched, or the next pass would bring both back.
TEST_F(Anzeige, RandRadiusMinusEinsOhneBeschriftungUndRing) {
    AnzeigeMbl* m = Neu("ZIEL", "Ziel");
    m->SetzeRandRadius(-1.0);
    m->GibEigen()->ZeichneSonderObjekt();
    EXPECT_TRUE(Texte(m->GibId()).empty());
    EXPECT_EQ(Von(m->GibId(), CQZnObjekt::ArtKreis, 2000).size(), 1u);
    EXPECT_EQ(m->GibRandRadius(), -1.0);
}

// A radius no level gives, as a damaged save may hold it: the circles stand
// at the largest pixel size, not at a negative one.
TEST_F(Anzeige, RiesigerRadiusBleibtImZahlenBereich) {
    AnzeigeMbl* m = Neu("ZIEL", "Ziel", 1e300);
    // Reached gives the second circle, and the ring radius of -1 keeps the ring out, so both
    // circles found here derive from the huge craft radius.
    m->SetzeErreicht(true);
    m->SetzeRandRadius(-1.0);
    m->GibEigen()->ZeichneSonderObjekt();
    const auto kreise = Von(m->GibId(), CQZnObjekt::ArtKreis, 2000);
    ASSERT_EQ(kreise.size(), 2u);
    for (const CQZnObjekt* k : kreise) EXPECT_EQ(k->Radius, std::numeric_limits<int32_t>::max());
}

TEST_F(Anzeige, FarbNummernNurUnerreicht) {
    AnzeigeMbl* m = Neu("ZIEL", "Ziel");
    m->SetzeRandRadius(-1.0);
    // The number after FrbNr: colours the circle and only its low byte counts: 300 becomes 44. The
    // number after FlgNr: colours a separate disc on layer 101.
    m->SetzeInfo1(CQString("FrbNr:300"));
    m->SetzeInfo2(CQString("FlgNr:77"));
    m->GibEigen()->ZeichneSonderObjekt();
    const auto flagge = Von(m->GibId(), CQZnObjekt::ArtKreis, 101);
    ASSERT_EQ(flagge.size(), 1u);
    EXPECT_EQ(flagge[0]->Farbe, 77);
    EXPECT_EQ(Von(m->GibId(), CQZnObjekt::ArtKreis, 2000)[0]->Farbe, 300 & 0xFF);
}

struct RingFall {
    double radius;
    double schritt;
};

class Ring : public Anzeige, public ::testing::WithParamInterface<RingFall> {};

// Values outside the range from a tenth of the radius to the full radius are pulled to the nearer
// end before the step is taken. For radius 1000, 2000 becomes 992.5, drawn as 496 pixels, and 50
// becomes 107.5. For radius 100 the results are 98 and 12.
TEST_P(Ring, SchrumpftVomRadiusUndWaechstVomZehntel) {
    const RingFall& f = GetParam();
    AnzeigeMbl* m = Neu("ZIEL", "Ziel", f.radius);
    m->SetzeRandRadius(2.0 * f.radius);
    m->GibEigen()->ZeichneSonderObjekt();
    EXPECT_DOUBLE_EQ(m->GibRandRadius(), f.radius - f.schritt);
    const auto ring = Von(m->GibId(), CQZnObjekt::ArtKreis, 2000);
    ASSERT_EQ(ring.size(), 2u);
    EXPECT_EQ(ring[1]->Farbe, 173);
    EXPECT_EQ(ring[1]->Radius, static_cast<int32_t>((f.radius - f.schritt) * 0.5));
    m->SetzeRandRadius(0.05 * f.radius);
    m->GibEigen()->ZeichneSonderObjekt();
    EXPECT_DOUBLE_EQ(m->GibRandRadius(), 0.1 * f.radius + f.schritt);
}

// The step isn't proportional to the radius: a tenth of the radius still moves by 2.0, not by
// 0.75.
INSTANTIATE_TEST_SUITE_P(Zeichnen, Ring, ::testing::Values(RingFall{1000.0, 7.5}, RingFall{100.0, 2.0}),
                         [](const auto& info) { return FallName("R", info.param.radius); });

// An unchanged ring radius is the sign that the ring step was skipped. The leading underscore
// alone is enough for that, and so is being inactive with an ordinary name.
TEST_F(Anzeige, KeinRingImRandDurchgangOderUnterstrichOderInaktiv) {
    AnzeigeMbl* m = Neu("ZIEL", "_Ziel");
    m->SetzeRandRadius(10.0);
    m->GibEigen()->ZeichneSonderObjekt();
    EXPECT_EQ(m->GibRandRadius(), 10.0);
    AnzeigeMbl* aus = Neu("ZIEL", "Ziel");
    aus->SetzAktiv(false);
    aus->SetzeRandRadius(10.0);
    aus->GibEigen()->ZeichneSonderObjekt();
    EXPECT_EQ(aus->GibRandRadius(), 10.0);
}

// Zero lies between the two other cases: unlike -1 it keeps the label, and unlike a positive value
// it neither draws a ring nor starts to move.
TEST_F(Anzeige, RandRadiusNullBeschriftetOhneRing) {
    AnzeigeMbl* m = Neu("ZIEL", "Ziel");
    m->SetzeRandRadius(0.0);
    m->GibEigen()->ZeichneSonderObjekt();
    EXPECT_EQ(Texte(m->GibId()).size(), 1u);
    EXPECT_EQ(Von(m->GibId(), CQZnObjekt::ArtKreis, 2000).size(), 1u);
    EXPECT_EQ(m->GibRandRadius(), 0.0);
}

struct StatusFall {
    const char* fall;
    const char* name;
    bool erreicht;
    bool aktiv;
    const char* text;
    int groesse;
    int farbe;
    double tiefer;  // pixels below the screen point
    bool hell = false;  // an edition with light labels
};

// Overrides just the one switch, so the rows marked hell differ from the others in label style
// alone.
class HelleKreise : public CQEdition {
public:
    bool MitHellenZielKreisTexten() const override { return true; }
};

class StatusText : public Anzeige, public ::testing::WithParamInterface<StatusFall> {
protected:
    // The edition is set globally by pointer while helle is a member of this fixture. It has to be
    // withdrawn before the fixture is destroyed, also when an assert ended the test early.
    void TearDown() override {
        SetzeEdition(nullptr);
        Anzeige::TearDown();
    }
    const HelleKreise helle;
};

TEST_P(StatusText, ZwischenDenUnterstrichen) {
    const StatusFall& f = GetParam();
    if (f.hell) SetzeEdition(&helle);
    AnzeigeMbl* m = Neu("ZIEL", f.name);
    m->SetzeErreicht(f.erreicht);
    m->SetzAktiv(f.aktiv);
    m->SetzeRandRadius(0.0);
    m->GibEigen()->ZeichneSonderObjekt();
    const auto texte = Texte(m->GibId());
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(std::string(texte[0]->Text->CStr()), f.text);
    EXPECT_EQ(texte[0]->Groesse, f.groesse);
    EXPECT_EQ(texte[0]->Farbe, f.farbe);
    ASSERT_NE(texte[0]->Punkt1, nullptr);
    // "MM" puts the text's middle on the point: half its size above the top.
    EXPECT_DOUBLE_EQ(texte[0]->Punkt1->Y() - m->GibBildPunkt().Y(), f.groesse / 2.0 + f.tiefer);
}

// Reached wins over inactive and gives size 40 in colour 255. The light edition enlarges the
// active label to 40 but leaves colour 222 and the inactive look of size 9 alone. The star drops
// by 9 pixels only in the large size; at size 13 it stays centred.
INSTANTIATE_TEST_SUITE_P(
    Zeichnen, StatusText,
    ::testing::Values(StatusFall{"MitPunkt", "__OK.1__", false, true, "OK", 13, 222, 0.0},
                      StatusFall{"OhnePunkt", "__OK__", false, true, "OK", 13, 222, 0.0},
                      StatusFall{"Inaktiv", "__OK.1__", false, false, "OK", 9, 253, 0.0},
                      StatusFall{"ErreichtStern", "__*.1__", true, true, "*", 40, 255, 9.0},
                      StatusFall{"FrageOhnePunkt", "__?abc__", true, true, "abc", 40, 255, 0.0},
                      StatusFall{"AktivSternBleibt", "__*.1__", false, true, "*", 13, 222, 0.0},
                      StatusFall{"HellAktiv", "__OK.1__", false, true, "OK", 40, 222, 0.0, true},
                      StatusFall{"HellAktivSternTiefer", "__*.1__", false, true, "*", 40, 222, 9.0, true},
                      StatusFall{"HellInaktiv", "__OK.1__", false, false, "OK", 9, 253, 0.0, true},
                      StatusFall{"HellErreicht", "__OK.1__", true, false, "OK", 40, 255, 0.0, true}),
    [](const auto& info) { return std::string(info.param.fall); });

// An edition that draws target circles its own way.
class EigeneKreise : public CQEdition {
public:
    // Returning true tells the engine that the circle is done, label included; false hands the
    // drawing back to it. The hook is const, which is why the call record is mutable.
    bool ZeichneZielKreis(CQAreaMblEigen& eigen) const override {
        ++aufrufe;
        letzter = &eigen;
        return ersetzt;
    }
    bool ersetzt = true;
    mutable int aufrufe = 0;
    mutable const CQAreaMblEigen* letzter = nullptr;
};

TEST_F(Anzeige, EditionErsetztDieZielKreisZeichnung) {
    EigeneKreise edition;
    SetzeEdition(&edition);
    AnzeigeMbl* kreis = Neu("ZIEL", "bonus(5)");
    kreis->SetzeRandRadius(0.0);
    kreis->GibEigen()->ZeichneSonderObjekt();
    AnzeigeMbl* schiff = Neu("SCHIFF", "SCHIFF");
    schiff->GibEigen()->ZeichneSonderObjekt();
    // The results of the first round are copied now, because the second draw raises the counter
    // again and adds the engine's circle.
    const int aufrufe = edition.aufrufe;
    const CQAreaMblEigen* letzter = edition.letzter;
    const size_t kreise = Von(kreis->GibId(), CQZnObjekt::ArtKreis).size();
    const size_t texte = Texte(kreis->GibId()).size();
    edition.ersetzt = false;
    kreis->GibEigen()->ZeichneSonderObjekt();
    const size_t kreiseDanach = Von(kreis->GibId(), CQZnObjekt::ArtKreis).size();
    // The edition lives on this test's stack, so it is withdrawn before the function ends. Its
    // counter can still be read below.
    SetzeEdition(nullptr);

    EXPECT_EQ(aufrufe, 1);  // only for the target circle
    EXPECT_EQ(letzter, kreis->GibEigen());
    EXPECT_EQ(kreise, 0u);
    EXPECT_EQ(texte, 0u);
    EXPECT_EQ(edition.aufrufe, 2);
    EXPECT_EQ(kreiseDanach, 1u);  // declined: the engine's own circle
}

// ------------------------------------------------------------ damage pass

struct SchadenFall {
    const char* name;
    double zustand;   // the craft's
    bool sichtbar;
    bool imBild;
    uint32_t alter;   // second frame counter
    bool marken;      // compartment marks made
};

class SchadenAnzeige : public Anzeige, public ::testing::WithParamInterface<SchadenFall> {};

// The marks are made only if the craft is damaged, visible and in the picture, and the frame
// counter is a multiple of 19: 38 is 2 x 19, 39 is not. Each failing row breaks a single one of
// these conditions.
TEST_P(SchadenAnzeige, AbteilungenNurSichtbarImBildUndJedenNeunzehnten) {
    const SchadenFall& f = GetParam();
    AnzeigeMbl* m = Neu("SCHIFF", "SCHIFF");
    auto* abteilungen = new CQAreaMblAbteilungen();
    abteilungen->RichteEin(m, 10.0, 1.0);
    m->SetzeAbteilungen(abteilungen);
    ASSERT_NE(m->GibAbteilungen(), nullptr);
    ASSERT_NE(m->GibAbteilungen()->GibSchaden(), nullptr);
    // The compartments are damaged in every row. A row without marks therefore fails on the
    // craft's own state or the timing, not for lack of damage to show.
    m->GibAbteilungen()->SetzeZustand(0.5);
    m->dZustand = f.zustand;
    m->SetzeSichtbar(f.sichtbar);
    m->bImBild = f.imBild ? 1 : 0;
    m->lAlter = f.alter;
    m->GibEigen()->ZeichneSonderObjekt();
    EXPECT_EQ(m->GibAbteilungen()->GibSchaden()->GibSchaeden() != nullptr, f.marken);
}

INSTANTIATE_TEST_SUITE_P(
    Takt, SchadenAnzeige,
    ::testing::Values(SchadenFall{"Neunzehnter", 0.5, true, true, 38, true},
                      SchadenFall{"Dazwischen", 0.5, true, true, 39, false},
                      SchadenFall{"VollerZustand", 0.99, true, true, 38, false},
                      SchadenFall{"Unsichtbar", 0.5, false, true, 38, false},
                      SchadenFall{"AusserhalbDesBildes", 0.5, true, false, 38, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ----------------------------------------------------------- weapon units

// A unit of length 12 and width 2 with a magazine of 4, ready and loaded.
struct Waffe : CQWaffeKK {
    explicit Waffe(int32_t typ) {
        lTyp = typ;
        dLaenge = 12.0;
        dBreite = 2.0;
        dMagazin = 4.0;
        bEnergieBereit = 1;
        bGeladen = 1;
        // Comes last so that type, length and width are already set when the shape is built.
        BaueForm();
    }
};

struct UmrissFall {
    int32_t typ;
    size_t strecken;
    int farbe;
};

class WaffenUmriss : public Anzeige, public ::testing::WithParamInterface<UmrissFall> {};

TEST_P(WaffenUmriss, StreckenUndFarbeNachTyp) {
    AnzeigeMbl* m = Neu("SCHIFF", "SCHIFF");
    Waffe w(GetParam().typ);
    w.Zeichne(area.get(), m);
    // Weapon objects carry the id -1 and not that of the craft, so they can't be told apart by
    // owner; each test draws a single weapon.
    const auto polygone = Von(static_cast<uint32_t>(-1), CQZnObjekt::ArtPLinie, 2950);
    ASSERT_EQ(polygone.size(), 2u);  // outline, round marks
    // The points stand in Liste or, when that is null, in FremdListe.
    const CQPunktFolge* umriss = polygone[0]->Liste ? polygone[0]->Liste : polygone[0]->FremdListe;
    ASSERT_NE(umriss, nullptr);
    // Every segment is stored with both its end points: 14 segments make 28 points, 18 make 36.
    EXPECT_EQ(umriss->size(), 2 * GetParam().strecken);
    EXPECT_EQ(polygone[0]->Farbe, GetParam().farbe);
}

INSTANTIATE_TEST_SUITE_P(Zeichnen, WaffenUmriss,
                         ::testing::Values(UmrissFall{1, 14, 217}, UmrissFall{10, 18, 205}, UmrissFall{3, 14, 237},
                                           UmrissFall{30, 18, 201}),
                         [](const auto& info) { return FallName("Typ", info.param.typ); });

struct MarkenFall {
    const char* name;
    double geladen;
    double spannZeit;
    int vollMarken;  // marks in the full colour
};

class RundenMarken : public Anzeige, public ::testing::WithParamInterface<MarkenFall> {};

// The load is cut to whole rounds: 2.5 of 4 gives two full and two empty marks. While the cocking
// time runs, all four show as empty even with a full magazine. Below one round no marks are drawn
// at all, so the total is 0 instead of 4.
TEST_P(RundenMarken, VolleMarkenBisZurGeladenenZahl) {
    AnzeigeMbl* m = Neu("SCHIFF", "SCHIFF");
    Waffe w(1);
    w.dGeladen = GetParam().geladen;
    w.dSpannZeit = GetParam().spannZeit;
    w.Zeichne(area.get(), m);
    int voll = 0;
    int leer = 0;
    for (const CQZnObjekt* o : Von(static_cast<uint32_t>(-1), CQZnObjekt::ArtKreis, 2950)) {
        EXPECT_EQ(o->Radius, 2);  // h = 0.5 x 2 x 0.5: at least 2 pixels, no inner circle
        if (o->Farbe == 255) {
            ++voll;
        } else {
            ++leer;
            EXPECT_EQ(o->Farbe, 19);
        }
    }
    EXPECT_EQ(voll, GetParam().vollMarken);
    EXPECT_EQ(voll + leer, GetParam().geladen >= 1.0 ? 4 : 0);
}

INSTANTIATE_TEST_SUITE_P(Zeichnen, RundenMarken,
                         ::testing::Values(MarkenFall{"ZweiEinhalb", 2.5, 0.0, 2}, MarkenFall{"Voll", 4.0, 0.0, 4},
                                           MarkenFall{"Spannend", 4.0, 3.0, 0}, MarkenFall{"Leer", 0.5, 0.0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ZielHilfeFall {
    const char* name;
    bool spieler;
    int32_t gruppe;
    bool markierung;
    size_t linien;  // plain display: the line and three cross ticks
};

class ZielHilfe : public Anzeige, public ::testing::WithParamInterface<ZielHilfeFall> {};

// The aid needs the player's craft, weapon group 1 and the area's marking switched on. Each of the
// last three rows takes one of these away and expects no line.
TEST_P(ZielHilfe, EinfacheAnzeigeNurFuerDieGruppeEinsDesSpielers) {
    const ZielHilfeFall& f = GetParam();
    AnzeigeMbl* m = Neu("SCHIFF", "SCHIFF");
    m->SetzeAreaMobil(f.spieler);
    area->SetzMarkierung(f.markierung);
    Waffe w(1);
    w.lGruppe = f.gruppe;
    w.dGeladen = 1.0;
    // At zoom 0.5 the range of 400 becomes a line of 200 pixels.
    w.dReichweite = 400.0;
    w.Zeichne(area.get(), m);
    const auto linien = Von(static_cast<uint32_t>(-1), CQZnObjekt::ArtLinie, 2900);
    ASSERT_EQ(linien.size(), f.linien);
    if (f.linien == 0) return;
    // From the craft 0.5 x 400 pixels along its heading.
    EXPECT_NEAR(linien[0]->Punkt2->X() - linien[0]->Punkt1->X(), 200.0 * std::cos(m->GibWinkel()), 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Zeichnen, ZielHilfe,
                         ::testing::Values(ZielHilfeFall{"Spieler", true, 1, true, 4},
                                           ZielHilfeFall{"Fremder", false, 1, true, 0},
                                           ZielHilfeFall{"GruppeZwei", true, 2, true, 0},
                                           ZielHilfeFall{"OhneMarkierung", true, 1, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// -------------------------------------------------------------- note colours

struct NotenFarbFall {
    const char* name;
    int32_t satz;
    int32_t farbe;
};

// Derives from the plain gtest base, since NotenFarbe works from name and set alone.
class NotenFarben : public ::testing::TestWithParam<NotenFarbFall> {};

TEST_P(NotenFarben, NachNameUndSatz) {
    EXPECT_EQ(NotenFarbe(CQString(GetParam().name), GetParam().satz), GetParam().farbe);
}

// An unknown name and a lone $ both fall back to 169, which is also the colour of A3, so that
// number doesn't prove a note was recognised. B and H2 share 209, while Bb2 has its own colour.
// Names such as f# and $ aren't valid test names, so FallName must turn them into valid ones, and
// the set number keeps the two X rows apart.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, NotenFarben,
    ::testing::Values(NotenFarbFall{"Cis2", 0, 151}, NotenFarbFall{"X", 0, 169}, NotenFarbFall{"X", 2, 169},
                      NotenFarbFall{"$D", 0, 193}, NotenFarbFall{"A3", 0, 169}, NotenFarbFall{"Bb2", 0, 166},
                      NotenFarbFall{"B", 0, 209}, NotenFarbFall{"H2", 0, 209}, NotenFarbFall{"c", 1, 15},
                      NotenFarbFall{"$", 0, 169}, NotenFarbFall{"f#", 1, 21}, NotenFarbFall{"gis", 7, 249}),
    [](const auto& info) { return FallName(info.param.name, info.param.satz); });

}  // namespace
