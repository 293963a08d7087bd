/*
 * Checks what a craft draws and what its drawing changes along the way: beams, labels, link rings,
 * landing legs, turret aim, docking, tractor upkeep and exhaust. MblZeichnen builds a world whose
 * drawing requests stay in their layers, and its helpers find them again by the craft's id, kind
 * and plane. A typical test places craft, empties the drawing, draws one frame and compares radii,
 * colours, texts and positions. The docking and towing tests use WerftFeld instead and watch
 * charge and position as well. Running and paused frames are compared repeatedly, since a pause
 * may show things but must not move or charge anything.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/Geometrie.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblAkku.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "draw/CQZeichnen.h"
#include "draw/CQZnObjekt.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "physics/CQKoppelung.h"
#include "physics/CQMark.h"
#include "physics/CQNaheObjekte.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/craft/MblTyp.h"
#include "tests/craft/WerftFeld.h"

namespace {

// A craft whose countdown the test sets.
class ZeichenMbl : public CQAreaMbl {
public:
    using CQAreaMbl::CQAreaMbl;
    using CQAreaMbl::lAnzeigeModus;
};

// One kept circle as a whole radius and a colour. Fractions are cut off, so 13.5 appears as 13 and
// 12.5 as 12. The ordering by radius and then colour serves the sorting in Kreise.
struct Kreis {
    int32_t radius;
    int farbe;
    bool operator==(const Kreis& k) const { return radius == k.radius && farbe == k.farbe; }
    bool operator<(const Kreis& k) const { return radius != k.radius ? radius < k.radius : farbe < k.farbe; }
};
// Lets googletest print a circle readably when a comparison of lists fails.
std::ostream& operator<<(std::ostream& os, const Kreis& k) { return os << "{" << k.radius << ", " << k.farbe << "}"; }

// A world with a headless 1000 x 750 window in kept mode and an area of
// 2000 x 1500 at zoom 0.5: the drawing requests stay in their layers.
class MblZeichnen : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueWelt(1000, 750, 0.5, CQPunkt(2000, 1500));
        reg = area->HolAreaObj();
        ASSERT_NE(reg, nullptr);
        ASSERT_NE(welt->HolZufall(), nullptr);
        // A fixed seed makes everything left to chance, such as leak and flame particles, repeat
        // from run to run.
        welt->HolZufall()->Saeen(4711);
        // Tests start with the game running; those that need a pause switch it on themselves.
        welt->bPause = false;
        // Each type name used by Neu is entered in the area before a craft is made from it.
        for (auto [name, typus] : {std::pair{"SCHIFF", 1001}, std::pair{"TANKSCHIFF", 1014},
                                   std::pair{"TURM", 1028}, std::pair{"WERFT", 1023}}) {
            TrageTypEin(*area, name, typus);
        }
    }

    // A craft of the type at the field point, radius 20, owned by the registry.
    ZeichenMbl* Neu(const char* typ, const CQPunkt& ort, double radius = 20.0) {
        auto* m = new ZeichenMbl(area.get(), 1, CQString(typ));
        m->SetzeRadius(radius);
        m->SetzePositionUndBild(ort);
        // The name equals the type, so a label test can expect the text SCHIFF without setting a
        // name of its own.
        m->SetzeName(CQString(typ));
        return m;
    }
    ZeichenMbl* NeuerSpieler(const CQPunkt& ort) {
        ZeichenMbl* m = Neu("SCHIFF", ort);
        m->SetzeAreaMobil(true);
        return m;
    }

    // A tanker 200 to the right of the craft as its nearest vehicle and
    // linked partner.
    ZeichenMbl* Verbinde(ZeichenMbl* m) {
        // A complete link needs three entries: the nearest vehicle, the active flag and the
        // partner's id. Tests of a broken link take away one or more of them.
        ZeichenMbl* partner = Neu("TANKSCHIFF", CQPunkt(m->GibPosition().X() + 200.0, m->GibPosition().Y()));
        m->GibNaheObjekte()->lNaechsterMbl = partner->GibId();
        m->SetzeVerbindungAktiv(true);
        m->SetzePartner(static_cast<int32_t>(partner->GibId()));
        return partner;
    }

    // Searches all planes and layers for requests of one kind that carry the given id; a negative
    // plane matches every plane. The pointers lead into the drawing's own layers, so they are
    // meant to be read before the next Leere.
    std::vector<const CQZnObjekt*> Von(uint32_t id, int32_t art, int32_t ebene = -1) const {
        std::vector<const CQZnObjekt*> alle;
        for (const CQZnEbene* e : welt->GibZeichnen()->GibEbenen())
            for (const CQZnLayer* layer : e->Layers)
                for (const CQZnObjekt* o : layer->Objekte)
                    if (o->Art == art && o->Kennung == static_cast<int32_t>(id) && (ebene < 0 || e->Nr == ebene))
                        alle.push_back(o);
        return alle;
    }
    // Sorted, so that the order of drawing plays no part in a comparison. Duplicates stay in the
    // list, which lets tests count equal circles.
    std::vector<Kreis> Kreise(uint32_t id, int32_t ebene) const {
        std::vector<Kreis> kreise;
        for (const CQZnObjekt* o : Von(id, CQZnObjekt::ArtKreis, ebene)) kreise.push_back(Kreis{o->Radius, o->Farbe});
        std::sort(kreise.begin(), kreise.end());
        return kreise;
    }
    // Texts kept as SFML or as pixel-font texts.
    std::vector<const CQZnObjekt*> Texte(uint32_t id) const {
        std::vector<const CQZnObjekt*> texte = Von(id, CQZnObjekt::ArtText);
        for (const CQZnObjekt* o : Von(id, CQZnObjekt::ArtPixelText)) texte.push_back(o);
        return texte;
    }
    // Forgets everything drawn so far. Without it, requests from earlier frames would be counted
    // again.
    void Leere() { welt->GibZeichnen()->RuckSetzen(); }

    CQTamerixAreaObj* reg = nullptr;
    const uint8_t an = 1;
    const uint8_t aus = 0;
};

// ------------------------------------------------------------ tractor beam

// Craft at (100, 100), body of radius 20 on the x axis: at zoom 0.5 the beam
// ring has t = 1.25 and o = 12.5, R = 13.75 screen units.
struct StrahlFall {
    const char* name;
    double feldAbstand;
    size_t kreise;
    size_t linien;
};
class TraktorStrahl : public MblZeichnen, public ::testing::WithParamInterface<StrahlFall> {};

TEST_P(TraktorStrahl, KreiseUndGitterNachAbstand) {
    const StrahlFall& f = GetParam();
    ZeichenMbl* a = Neu("SCHIFF", CQPunkt(100.0, 100.0));
    ZeichenMbl* b = Neu("TANKSCHIFF", CQPunkt(100.0 + f.feldAbstand, 100.0));
    Leere();
    CQAreaMbl::ZeichneTraktorStrahl(a, b);
    // The beam is tagged with the id of the body it reaches for, not with that of the craft it
    // starts from.
    EXPECT_EQ(Von(b->GibId(), CQZnObjekt::ArtKreis, 20).size(), f.kreise);
    EXPECT_EQ(Von(b->GibId(), CQZnObjekt::ArtLinie, 20).size(), f.linien);
    const std::vector<Kreis> kreise = Kreise(b->GibId(), 20);
    // The two circles about the body are there at any distance, with radii o = 12.5 and o + 2t =
    // 15, on either side of R = 13.75. The first is kept as 12.
    EXPECT_TRUE(std::count(kreise.begin(), kreise.end(), Kreis{12, 222}) == 1);
    EXPECT_TRUE(std::count(kreise.begin(), kreise.end(), Kreis{15, 177}) == 1);
}

// Distances are in field units and halve on the screen: 27.5 gives D = 13.75, exactly R, which
// still counts as inside. At 80 the line is 40 - 13.75 = 26.25. At 200 the 11 lines are two
// tangents and the nine lattice strokes.
INSTANTIATE_TEST_SUITE_P(
    Zeichnen, TraktorStrahl,
    ::testing::Values(
        // D <= R: no tangent from inside the ring, only the circles about the body.
        StrahlFall{"InnerhalbDesRings", 26.0, 2, 0},
        StrahlFall{"AufDemRing", 27.5, 2, 0},
        // The line to the ring is 26.25 < 30 units: no lattice.
        StrahlFall{"GitterUnter30", 80.0, 11, 2},
        // 86.25 units: six pieces, five strokes and four back.
        StrahlFall{"Gitter", 200.0, 11, 11}),
    [](const auto& i) { return std::string(i.param.name); });

// The body lies obliquely to the craft, so a tangent that is right only along an axis would fail
// here.
TEST_F(MblZeichnen, StrahlBeruehrtDenRingSenkrecht) {
    ZeichenMbl* a = Neu("SCHIFF", CQPunkt(100.0, 100.0));
    ZeichenMbl* b = Neu("TANKSCHIFF", CQPunkt(300.0, 180.0));
    Leere();
    CQAreaMbl::ZeichneTraktorStrahl(a, b);
    const CQPunkt& p = a->GibBildPunkt();
    const CQPunkt& q = b->GibBildPunkt();
    const double r = 1.25 + 12.5;
    int tangenten = 0;
    for (const CQZnObjekt* o : Von(b->GibId(), CQZnObjekt::ArtLinie, 20)) {
        // Leaves out the lattice strokes, which have another colour; what remains must be exactly
        // the two tangents.
        if (o->Farbe != 177) continue;
        ++tangenten;
        ASSERT_NE(o->Punkt1, nullptr);
        EXPECT_NEAR(o->Punkt1->Abstand(p), 0.0, 1e-9);
        const CQPunkt& e = *o->Punkt2;
        // The end point has to lie on the ring itself, otherwise the right angle below would not
        // prove a touch.
        EXPECT_NEAR(e.Abstand(q), r, 1e-6);
        // The line from P touches the ring at E: PE is perpendicular to QE.
        EXPECT_NEAR((e.X() - p.X()) * (e.X() - q.X()) + (e.Y() - p.Y()) * (e.Y() - q.Y()), 0.0, 1e-6);
    }
    EXPECT_EQ(tangenten, 2);
}

// ------------------------------------------------------------ name label

struct NamenFall {
    const char* name;
    double bx, by;  // reference point; the point is (400, 300)
    bool rechts, unten;
};
class NamensSchild : public MblZeichnen, public ::testing::WithParamInterface<NamenFall> {};

// The label moves away from the reference point on each axis separately. With the point at (400,
// 300) and the reference at (500, 200), it goes to the left because 400 < 500 and downwards
// because 300 > 200.
TEST_P(NamensSchild, SeiteNachBezug) {
    const NamenFall& f = GetParam();
    ZeichenMbl* m = Neu("SCHIFF", CQPunkt(100.0, 100.0));
    // A label is drawn just while the game rests, so without the pause there would be no text to
    // examine.
    welt->bPause = true;
    Leere();
    m->ZeichneNamen(CQPunkt(400.0, 300.0), CQPunkt(f.bx, f.by), 20.0);
    const auto texte = Texte(m->GibId());
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(std::string(texte[0]->Text->GibText()), "SCHIFF");
    EXPECT_EQ(texte[0]->Punkt1->X() > 400.0, f.rechts);
    EXPECT_EQ(texte[0]->Punkt1->Y() > 300.0, f.unten);
    EXPECT_EQ(texte[0]->Farbe, 169);
}

INSTANTIATE_TEST_SUITE_P(Zeichnen, NamensSchild,
                         ::testing::Values(NamenFall{"BeideGroesser", 300.0, 200.0, true, true},
                                           NamenFall{"XKleiner", 500.0, 200.0, false, true},
                                           NamenFall{"BeideKleiner", 500.0, 400.0, false, false},
                                           NamenFall{"Sonst", 300.0, 400.0, true, false}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(MblZeichnen, NamensSchildNurWennDasSpielRuht) {
    ZeichenMbl* m = Neu("SCHIFF", CQPunkt(100.0, 100.0));
    Leere();
    m->ZeichneNamen(CQPunkt(400.0, 300.0), CQPunkt(300.0, 200.0), 20.0);
    EXPECT_TRUE(Texte(m->GibId()).empty());
    // A pending single step counts as running.
    welt->bPause = true;
    // The pause stays on; a single waiting step is enough to suppress the label.
    welt->lEinzelSchritte = 1;
    m->ZeichneNamen(CQPunkt(400.0, 300.0), CQPunkt(300.0, 200.0), 20.0);
    EXPECT_TRUE(Texte(m->GibId()).empty());
}

// ------------------------------------------------------------ link and approach

TEST_F(MblZeichnen, VerschwundenerPartnerLoestDieVerbindungImNaechstenBild) {
    ZeichenMbl* spieler = NeuerSpieler(CQPunkt(100.0, 100.0));
    ZeichenMbl* partner = Verbinde(spieler);
    Leere();
    spieler->Zeichne(false);
    EXPECT_EQ(spieler->GibPartner(), static_cast<int32_t>(partner->GibId()));
    EXPECT_TRUE(spieler->IstVerbindungAktiv());
    // a = 20 · 0.5 = 10: circles of 13.5 and 15 about the craft, 2 at M and P.
    const std::vector<Kreis> kreise = Kreise(spieler->GibId(), 500);
    EXPECT_EQ(std::count(kreise.begin(), kreise.end(), Kreis{13, 242}), 1);
    EXPECT_EQ(std::count(kreise.begin(), kreise.end(), Kreis{15, 242}), 1);
    EXPECT_EQ(std::count(kreise.begin(), kreise.end(), Kreis{2, 242}), 2);

    // The id is copied before the removal, because the partner belongs to the registry and is not
    // touched again afterwards.
    const uint32_t id = partner->GibId();
    ASSERT_TRUE(reg->EntferneMbl(id));
    // The nearest vehicle is cleared too, so that neither entry still leads to the tanker.
    spieler->GibNaheObjekte()->lNaechsterMbl = 0;
    Leere();
    spieler->Zeichne(false);
    EXPECT_EQ(spieler->GibPartner(), 0);
    EXPECT_FALSE(spieler->IstVerbindungAktiv());
    EXPECT_TRUE(Kreise(spieler->GibId(), 500).empty());
}

// A player's craft with the link on and the tanker (radius 40) as its
// nearest vehicle: e = 40, f = 20, z = 0.5.
struct AnnaeherungsFall {
    const char* name;
    bool mitPartner;
    std::vector<Kreis> ringe;
};
class Annaeherung : public MblZeichnen, public ::testing::WithParamInterface<AnnaeherungsFall> {};

// Calls the approach drawing directly with a partner id that it may change. Here the nearest
// vehicle exists, so both the id and the link must come back unchanged.
TEST_P(Annaeherung, RingeUmDasFahrzeug) {
    const AnnaeherungsFall& f = GetParam();
    ZeichenMbl* spieler = NeuerSpieler(CQPunkt(100.0, 100.0));
    ZeichenMbl* tanker = Neu("TANKSCHIFF", CQPunkt(1500.0, 100.0), 40.0);
    spieler->GibNaheObjekte()->lNaechsterMbl = tanker->GibId();
    spieler->SetzeVerbindungAktiv(true);
    Leere();
    int32_t partner = f.mitPartner ? static_cast<int32_t>(tanker->GibId()) : 0;
    spieler->ZeichneAnnaeherung(partner);
    // Compares the complete sorted list, so an extra ring fails just like a missing one.
    EXPECT_EQ(Kreise(spieler->GibId(), 500), f.ringe);
    EXPECT_EQ(partner, f.mitPartner ? static_cast<int32_t>(tanker->GibId()) : 0);
    EXPECT_TRUE(spieler->IstVerbindungAktiv());
}

// At zoom 0.5 the radii stand for 320, 620 and 1520 field units. With a partner the innermost ring
// disappears and its colour 185 passes to the middle one, which is otherwise 169.
INSTANTIATE_TEST_SUITE_P(
    Zeichnen, Annaeherung,
    ::testing::Values(AnnaeherungsFall{"OhnePartner", false, {{160, 185}, {310, 169}, {760, 53}}},
                      AnnaeherungsFall{"MitPartner", true, {{310, 185}, {760, 53}}}),
    [](const auto& i) { return std::string(i.param.name); });

// With the link off, the drawing gives the remaining distance as text and a single line in colour
// 253.
TEST_F(MblZeichnen, AnnaeherungOhneLinkZeigtAbstandUndLinie) {
    ZeichenMbl* spieler = NeuerSpieler(CQPunkt(100.0, 100.0));
    ZeichenMbl* tanker = Neu("TANKSCHIFF", CQPunkt(1500.0, 100.0), 40.0);
    spieler->GibNaheObjekte()->lNaechsterMbl = tanker->GibId();
    Leere();
    int32_t partner = 0;
    spieler->ZeichneAnnaeherung(partner);
    // 1400 - 40 - 20 - (300 + 20 + 100) = 920.
    const auto texte = Texte(spieler->GibId());
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(std::string(texte[0]->Text->GibText()), " < 920 > ");
    // One line on plane 500 belongs to the display; a second would mean that something of an
    // active link was drawn as well.
    const auto linien = Von(spieler->GibId(), CQZnObjekt::ArtLinie, 500);
    ASSERT_EQ(linien.size(), 1u);
    EXPECT_EQ(linien[0]->Farbe, 253);
}

TEST_F(MblZeichnen, AnnaeherungOhneFahrzeugLoestDenLink) {
    ZeichenMbl* spieler = NeuerSpieler(CQPunkt(100.0, 100.0));
    spieler->SetzeVerbindungAktiv(true);
    // Any value other than 0 serves here. The argument is passed by reference, and without a
    // nearest vehicle it has to come back as 0 together with a cleared link.
    int32_t partner = 17;
    Leere();
    spieler->ZeichneAnnaeherung(partner);
    EXPECT_EQ(partner, 0);
    EXPECT_FALSE(spieler->IstVerbindungAktiv());
    EXPECT_TRUE(Kreise(spieler->GibId(), 500).empty());
}

// ------------------------------------------------------------ landing legs

TEST_F(MblZeichnen, LandeBeineVomHalterZuDenFuessen) {
    ZeichenMbl* m = Neu("SCHIFF", CQPunkt(500.0, 500.0), 100.0);
    // The legs need both a power plant and an engine. This engine has no nozzles, so the joints
    // fall back to fixed places that the test can work out.
    m->SetzeKraftWerk(new CQAreaMblKraftWerk());
    m->SetzeTreibWerk(new CQAreaMblTreibWerk(m));
    Leere();
    m->ZeichneLandeBeine();
    // w = 100 · 0.1 · 0.5 = 5: the mount and the feet w, joints and knees w/2.
    EXPECT_EQ(Kreise(m->GibId(), 20),
              (std::vector<Kreis>{{2, 177}, {2, 177}, {2, 177}, {2, 177}, {5, 177}, {5, 177}, {5, 177}}));
    // Three thick lines a leg, each two strokes.
    const auto linien = Von(m->GibId(), CQZnObjekt::ArtLinie, 20);
    // Two legs times three thick lines times two strokes make 12.
    EXPECT_EQ(linien.size(), 12u);
    for (const CQZnObjekt* l : linien) EXPECT_EQ(l->Farbe, 217);
    // Without nozzles the joints lie 50 from the mount at ±3π/4, the knees 25
    // further out, the feet 100 toward π from the knees.
    std::vector<CQPunkt> fuesse;
    for (double seite : {-1.0, 1.0}) {
        const double w = seite * 0.75 * kPi;
        // Joint and knee distances add up to 75 along the angle, then the foot goes 100 to the
        // left. For +3π/4 that is about (500 - 53 - 100, 500 + 53) = (347, 553) in the field, and
        // its mirror image at y = 447; both are then converted to screen points.
        fuesse.push_back(area->FeldZuBildKopie(CQPunkt(500.0 + 75.0 * std::cos(w) - 100.0, 500.0 + 75.0 * std::sin(w))));
    }
    // Counts the feet by place. The mount also has radius 5 but lies far from both points, so two
    // matches mean one circle at each foot.
    int gefunden = 0;
    for (const CQZnObjekt* o : Von(m->GibId(), CQZnObjekt::ArtKreis, 20))
        for (const CQPunkt& f : fuesse)
            if (o->Radius == 5 && o->Punkt1->Abstand(f) < 1.0) ++gefunden;
    EXPECT_EQ(gefunden, 2);
}

// Takes away one condition at a time: first the engine is missing, then the landing, and the third
// frame has everything. Emptying the drawing once is enough, as the first two frames must leave no
// circles on this plane.
TEST_F(MblZeichnen, LandeBeineNurGelandetUndMitKraftUndTreibWerk) {
    ZeichenMbl* m = Neu("SCHIFF", CQPunkt(500.0, 500.0), 100.0);
    m->SetzeKraftWerk(new CQAreaMblKraftWerk());
    Leere();
    m->SetzGelandetAuf(77);
    m->Zeichne(false);
    EXPECT_TRUE(Kreise(m->GibId(), 20).empty());
    m->SetzeTreibWerk(new CQAreaMblTreibWerk(m));
    // 0 means landed on nothing; any other id counts as landed.
    m->SetzGelandetAuf(0);
    m->Zeichne(false);
    EXPECT_TRUE(Kreise(m->GibId(), 20).empty());
    m->SetzGelandetAuf(77);
    m->Zeichne(false);
    EXPECT_EQ(Kreise(m->GibId(), 20).size(), 7u);
}

// ------------------------------------------------------------ idle turret

struct TurmFall {
    const char* name;
    int32_t countdown;
    int32_t ziel;
    bool pause;
    bool dreht;
};
class RuhenderTurm : public MblZeichnen, public ::testing::WithParamInterface<TurmFall> {};

TEST_P(RuhenderTurm, DrehtZumTraeger) {
    const TurmFall& f = GetParam();
    ZeichenMbl* traeger = Neu("SCHIFF", CQPunkt(500.0, 500.0), 100.0);
    ZeichenMbl* turm = Neu("TURM", CQPunkt(560.0, 500.0), 10.0);
    traeger->KoppleMitDaten(turm, 60.0, 0.0, 0.0, true, false, false, false, false);
    // A turret that was not really carried would have no heading to follow, and the rows that
    // expect no turn would pass for the wrong reason.
    ASSERT_TRUE(turm->IstGetragen());
    // The carrier is turned after the coupling, so the two differ by 1.0 when the frame is drawn.
    traeger->SetzeAusrichtung(1.0);
    turm->SetzeAusrichtung(0.0);
    turm->SetzeZeit1(f.countdown);
    turm->SetzeZiel(f.ziel);
    const bool pause = f.pause;
    welt->bPause = f.pause;
    turm->Zeichne(pause);
    EXPECT_EQ(turm->GibWinkel() > 0.0, f.dreht);
    // The turret may cover part of the way in one frame but not jump to the carrier's heading.
    EXPECT_LT(turm->GibWinkel(), 1.0);
}

// The turret turns when it has neither target nor countdown and the game runs. Each of the other
// rows changes one of these and expects it to stand still.
INSTANTIATE_TEST_SUITE_P(Zeichnen, RuhenderTurm,
                         ::testing::Values(TurmFall{"Frei", 0, 0, false, true},
                                           TurmFall{"MitZiel", 0, 9, false, false},
                                           TurmFall{"Countdown", 3, 0, false, false},
                                           TurmFall{"Pause", 0, 0, true, false}),
                         [](const auto& i) { return std::string(i.param.name); });

// ------------------------------------------------------------ label switch

// A craft 'abstand' from the player's craft, with the area's mark display on.
struct BeschriftungsFall {
    const char* name;
    double abstand;
    double zustand;
    bool markiert;
    bool schild;
};
class Beschriftung : public MblZeichnen, public ::testing::WithParamInterface<BeschriftungsFall> {};

// The player's craft has to exist, because the distance is measured from it, although the frame is
// drawn for the other craft.
TEST_P(Beschriftung, NachZustandUndAbstand) {
    const BeschriftungsFall& f = GetParam();
    NeuerSpieler(CQPunkt(500.0, 500.0));
    ZeichenMbl* m = Neu("TANKSCHIFF", CQPunkt(500.0 + f.abstand, 500.0));
    ASSERT_NE(m->GibMark(), nullptr);
    m->GibMark()->bMarkiert = f.markiert;
    // Starts from the opposite of the expected value, so the case passes only if the drawing
    // really sets the switch.
    m->GibMark()->bBeschriftung = !f.schild;
    m->SetzeZustand(-f.zustand);
    m->Zeichne(false);
    EXPECT_EQ(m->GibMark()->bBeschriftung, f.schild);
}

// The distance does not act in one direction: the label is on at 100, off at 200 and on again at
// 400. Damage or a mark turns it off at 400, where an intact, unmarked craft has it.
INSTANTIATE_TEST_SUITE_P(Zeichnen, Beschriftung,
                         ::testing::Values(BeschriftungsFall{"Nah", 100.0, 1.0, false, true},
                                           BeschriftungsFall{"Mittel", 200.0, 1.0, false, false},
                                           BeschriftungsFall{"Fern", 400.0, 1.0, false, true},
                                           BeschriftungsFall{"Beschaedigt", 400.0, 0.5, false, false},
                                           BeschriftungsFall{"Markiert", 400.0, 1.0, true, false}),
                         [](const auto& i) { return std::string(i.param.name); });

// ------------------------------------------------------------ paused frame

TEST_F(MblZeichnen, PauseZeigtNamensSchilder) {
    ZeichenMbl* spieler = NeuerSpieler(CQPunkt(100.0, 100.0));
    Verbinde(spieler);
    Leere();
    spieler->Zeichne(false);
    EXPECT_TRUE(Texte(spieler->GibId()).empty());
    welt->bPause = true;
    spieler->Zeichne(true);
    const auto texte = Texte(spieler->GibId());
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(std::string(texte[0]->Text->GibText()), "SCHIFF");
}

// ------------------------------------------------------------ docking from the drawing

// A damaged craft 300 to the right of the shipyard's right port.
class WerftZeichnen : public WerftFeld {
protected:
    void SetUp() override {
        WerftFeld::SetUp();
        werft = Werft();
        schiff = Mbl("SCHIFF", kMitte + kPortAbstand + 300.0, kMitte);
        schiff->SetzeZustand(-0.5);
        // The shipyard's drawing finds the craft to dock through this entry. At 300 from the port
        // it is close enough for an active pull.
        werft->GibNaheObjekte()->lNaechsterMbl = schiff->GibId();
    }
    // Circles of the beam about the craft.
    size_t StrahlKreise() const {
        size_t n = 0;
        for (const Zeichnung& z : Zeichnungen(20, schiff)) n += z.art == CQZnObjekt::ArtKreis ? 1 : 0;
        return n;
    }

    OffenMbl* werft = nullptr;
    OffenMbl* schiff = nullptr;
};

// A pause keeps the docking display on plane 10 visible but suppresses the beam and the pull, so
// the position must match exactly.
TEST_F(WerftZeichnen, PauseZeigtDasAndockenOhneZug) {
    welt->bPause = true;
    Frame(true);
    EXPECT_FALSE(Zeichnungen(10, werft).empty());
    EXPECT_EQ(StrahlKreise(), 0u);
    EXPECT_DOUBLE_EQ(schiff->GibPosition().X(), kMitte + kPortAbstand + 300.0);
}

TEST_F(WerftZeichnen, DieWerftZiehtImGezeichnetenBild) {
    Frame();
    EXPECT_FALSE(Zeichnungen(10, werft).empty());
    // Two circles about the body are drawn even where no tangent exists, so more than two shows a
    // beam that reaches across from the shipyard.
    EXPECT_GT(StrahlKreise(), 2u);
    EXPECT_LT(schiff->GibPosition().X(), kMitte + kPortAbstand + 300.0);
}

// ------------------------------------------------------------ tractor upkeep from the drawing

// The player's craft towing an asteroid, with a charge of 10.
struct SchleppFall {
    const char* name;
    int32_t traktorModus;
    bool pausiert;
    bool zahlt;
    bool strahl;
};
class SchleppZeichnen : public WerftFeld, public ::testing::WithParamInterface<SchleppFall> {};

// The upkeep and the beam are driven by Zeichne itself here, not by a direct call to HalteTraktor.
// The charge of 10 is ample, so any drop comes from paying and not from the tow being lost.
TEST_P(SchleppZeichnen, ZahltNurImLaufendenSpiel) {
    const SchleppFall& f = GetParam();
    OffenMbl* m = Mbl("SCHIFF", kMitte, kMitte);
    m->SetzeAreaMobil(true);
    Ruesten(m, 10.0, "TRAKTOR");
    CQAreaGrv* ast = Asteroid(kMitte + 60.0, kMitte);
    m->Kopple(ast, false, false, false, true, true, 1.0);
    m->GibKoppelung()->SetzeTraktor(true);
    // The area's tractor mode is a switch above the coupling: at 0 the frame neither charges nor
    // shows the beam, although the tow is marked as one.
    area->SetzTraktorModus(f.traktorModus);
    welt->bPause = f.pausiert;
    const bool pause = f.pausiert;
    welt->GibZeichnen()->RuckSetzen();
    m->Zeichne(pause);
    EXPECT_EQ(m->GibKraftWerk()->GibLadung() < 10.0, f.zahlt);
    // The beam carries the asteroid's id, so it is looked for there and not under the craft.
    EXPECT_EQ(!Zeichnungen(20, ast).empty(), f.strahl);
}

// Display and payment are separate: a paused frame still shows the beam but leaves the charge
// untouched.
INSTANTIATE_TEST_SUITE_P(Zeichnen, SchleppZeichnen,
                         ::testing::Values(SchleppFall{"Laeuft", 1, false, true, true},
                                           SchleppFall{"Pause", 1, true, false, true},
                                           SchleppFall{"TraktorAus", 0, false, false, false}),
                         [](const auto& i) { return std::string(i.param.name); });

// ------------------------------------------------------------ exhaust flames

// The player's craft with a plant and a two-nozzle engine at full throttle
// whose first tank cell leaks.
struct SchubFall {
    const char* name;
    bool zeigeSchub;
    bool laeuft;
    bool pausiert;
    bool flammen;
    bool teilchen;  // leak and flame particles
};
class SchubFlammen : public MblZeichnen, public ::testing::WithParamInterface<SchubFall> {
protected:
    // Builds a column of cells at x = -15 from y = -10 downwards the list, each step being twice
    // the radius plus 1. For {5, 5} the centres are at -10 and 1, so equal cells stand 1 apart
    // without overlapping. The points are allocated singly because the sequence holds pointers.
    static CQPunktFolge* Zellen(std::initializer_list<double> radien) {
        auto* folge = new CQPunktFolge;
        double y = -10.0;
        for (double r : radien) {
            auto* p = new CQPunkt(-15.0, y);
            p->SetzeRadius(r);
            folge->push_back(p);
            y += 2.0 * r + 1.0;
        }
        return folge;
    }
    // Flame strokes: tagged with the draw value 127 on the engine's plane.
    size_t Flammen() const {
        size_t n = 0;
        for (const CQZnEbene* e : welt->GibZeichnen()->GibEbenen())
            if (e->Nr == 500)
                for (const CQZnLayer* layer : e->Layers)
                    for (const CQZnObjekt* o : layer->Objekte) n += o->Kennung == 127 ? 1 : 0;
        return n;
    }
};

TEST_P(SchubFlammen, LeckUndQualm) {
    const SchubFall& f = GetParam();
    ZeichenMbl* m = NeuerSpieler(CQPunkt(500.0, 500.0));
    m->SetzeKraftWerk(new CQAreaMblKraftWerk(m, CQAreaMblAkku::Uran, 12.0, 4.0, 2.0, 50.0, false, 100.0,
                                             Zellen({5.0, 5.0}), CQString("KW"), nullptr, 2.0, 0.0, 4.0,
                                             Zellen({2.0, 2.0}), CQString("AKKU"), nullptr, 100.0));
    auto* werk = new CQAreaMblTreibWerk(m, CQAreaMblTreibWerk::kTypNormal, 4.0, 6.0, 3.0, Zellen({2.0, 2.0}),
                                        CQString("TW"), nullptr, 2.0, 40.0, Zellen({4.0, 4.0}),
                                        CQString("TWTANK"), nullptr, false, false, 100.0);
    m->SetzeTreibWerk(werk);
    // Damages the first tank cell so badly that it leaks; the second stays as built.
    werk->SetzeZellZustand(0, 0.05);
    if (f.laeuft) {
        werk->Starte(1000);
        // Starting alone is not enough: the flow is computed in a step, and without flow there
        // would be no flame to draw.
        werk->Schritt();
        ASSERT_GT(werk->GibFluss(), 0.0);
    }
    m->SetzeZeigeSchub(f.zeigeSchub);
    welt->bPause = f.pausiert;
    const bool pause = f.pausiert;
    // Particles go into the registry's list, so growth is measured against the number before the
    // first frame.
    const size_t vorher = reg->GibKugListe().size();
    Leere();
    // A few frames, so that the leak's and the flame's chances come up.
    for (int i = 0; i < 20; ++i) m->Zeichne(pause);
    // The drawing is not emptied between the 20 frames, so strokes pile up; the question is
    // whether there are any, not how many.
    EXPECT_EQ(Flammen() > 0, f.flammen);
    EXPECT_EQ(reg->GibKugListe().size() > vorher, f.teilchen);
}

// A pause freezes the flames in view but releases no particles. Without the thrust display neither
// appears, even with the engine running. With the engine off the damaged cell releases nothing
// either.
INSTANTIATE_TEST_SUITE_P(Zeichnen, SchubFlammen,
                         ::testing::Values(SchubFall{"Laeuft", true, true, false, true, true},
                                           SchubFall{"Pause", true, true, true, true, false},
                                           SchubFall{"OhneSchubAnzeige", false, true, false, false, false},
                                           SchubFall{"Aus", true, false, false, false, false}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
