/*
 * Creates bodies, craft and particles through the registry and checks what comes out: type, name,
 * place, heading, speed, lifetime, and whether the object is active, gone or not listed. The
 * fixture builds a windowless field and pins the random ring to one value, so expectations can be
 * worked out by hand from that value or from 0 for an emptied ring. Each test then makes one call
 * on the registry and reads the objects back from its lists in creation order. The name markers
 * are checked as bit sets, on the object's mark and on the area's marks at once. The orbit tests
 * choose the central mass from the physics constant so that the circular speed is a round number.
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
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaKug.h"
#include "craft/CQAreaMbl.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "physics/CQMark.h"
#include "physics/CQSpielPhysik.h"
#include "tests/common/FallName.h"
#include "tests/common/FeldWeltTest.h"

namespace {

CQPunkt P(double x, double y) {
    return CQPunkt(x, y);
}

// An angle's distance from another, whole turns ignored.
double WinkelAbstand(double a, double b) {
    // The remainder lies between -pi and pi, so headings just above 0 and just below a whole turn
    // count as close. A plain difference would give nearly 2 pi there.
    return std::fabs(std::remainder(a - b, kZweiPi));
}

// A field of 1000 x 800 at the origin, centre (500, 400), and a random ring
// of one value, so that every draw gives the same known percentage.
class Erzeugen : public FeldWeltTest {
protected:
    // The order matters: the base fixture comes first, then the world and its area, then the
    // registry taken from that area. The ring must exist before RingMitEinemWert uses it.
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueFensterloseWelt(P(1000, 800));
        reg = area->HolAreaObj();
        ASSERT_NE(reg, nullptr);
        // The windowless world has no ring of its own.
        if (!welt->pZufall) welt->pZufall = new CQZufall;
        p = RingMitEinemWert(4711);
    }

    // The ring is cut to one entry before it is seeded. Reading that entry here does not disturb
    // later draws, since the next one gives the same value again. Tests use the returned
    // percentage in their formulas.
    double RingMitEinemWert(uint32_t saat) {
        CQZufall* zufall = welt->HolZufall();
        zufall->SetzAnzahlWerte(1);
        zufall->Saeen(saat);
        return zufall->Naechster();
    }
    // Every draw gives 0.
    void LeererRing() {
        // The value kept in p still belongs to the old ring afterwards, so a test that empties the
        // ring must expect 0 in its formulas and not p.
        welt->HolZufall()->SetzAnzahlWerte(0);
        welt->HolZufall()->Leere();
    }

    // A snapshot in list order. Tests index it by creation order, so a central body made before
    // its group stands at 0 and the last member at the back.
    std::vector<CQAreaGrv*> Koerper() const {
        return std::vector<CQAreaGrv*>(reg->GibGrvListe().begin(), reg->GibGrvListe().end());
    }
    std::vector<CQAreaKug*> Kugeln() const {
        return std::vector<CQAreaKug*>(reg->GibKugListe().begin(), reg->GibKugListe().end());
    }

    // A group of the type about the field centre, at the distance 100, with
    // the speeds, direction code and spread; no orbit.
    bool FreieGruppe(const char* typ, const char* name, int32_t anzahl, double ende, double v,
                     double code = 0.0, double streuung = 0.0) {
        // Both distances and both speeds are the same value, so no draw can shift a member along
        // its ray or change its speed. What varies is the angle, from 0 to ende, and the heading
        // through code and spread.
        return reg->AddAreaGrvGruppe(CQString(typ), CQString(name), CQString(), anzahl, 0.0, ende, 100.0,
                                     100.0, v, v, code, streuung, P(500, 400), nullptr, 0.0, 0.0, 0.0,
                                     0.0, nullptr, 0);
    }

    // An orbit group of bodies of the type about (500, 400) at the distance
    // abstand around the central body zentrum.
    bool BahnGruppe(const char* typ, int32_t anzahl, double abstand, double masse, double e, uint8_t sinn,
                    CQMobile* zentrum, double zentralGeschw = 0.0, double zentralRichtung = 0.0) {
        // The centre is passed twice, as a point and as a pointer to this local, so the pointer is
        // good for the length of the call alone. The speeds of -1 go with the central body: the
        // same speeds without one make the call report failure, as a later test shows.
        const CQPunkt mitte = P(500, 400);
        return reg->AddAreaGrvGruppe(CQString(typ), CQString(".TYP015"), CQString(), anzahl, 0.0, kZweiPi,
                                     abstand, abstand, -1.0, -1.0, 0.0, 0.0, mitte, zentrum, masse,
                                     zentralGeschw, zentralRichtung, e, &mitte, sinn);
    }

    // Constructing the body with the area is enough to list it, with no Add call. Written as an
    // argument it is still made before the group's members, so a group of two leaves three bodies.
    CQAreaGrv* Zentrum() { return new CQAreaGrv(area.get(), CQString("GRAVITATOR.TYP035"), 0.0, 0.0); }
    // Read from the area's physics, so that a mass written as v * v * r / G gives the speed v
    // whatever the constant is.
    double G() const { return area->HolSpielPhysik()->dG; }

    CQTamerixAreaObj* reg = nullptr;
    double p = 0.0;  // the ring's one value
};

// ------------------------------------------------------------ name markers

// The display switches of a mark as bits.
enum Bit : uint32_t {
    M = 1u << 0,  // marked
    E = 1u << 1,
    Z = 1u << 2,
    Ktx = 1u << 3,
    Ltx = 1u << 4,
    Spr = 1u << 5,
    Her = 1u << 6,
    Hin = 1u << 7,
    Sys = 1u << 8,
    Szg = 1u << 9,
    Mmx = 1u << 10,
    Jhr = 1u << 11,
    Eli = 1u << 12,
    // Bits and SetzeBits do not handle this one, because it is no part of a mark. Pruefe adds it
    // from the area's own switch.
    Inf = 1u << 13,  // the area's marking switch
};

// Packs the switches into one number so that a whole mark is compared at once and an unexpected
// extra switch fails as surely as a missing one. A new switch has to be added here and in
// SetzeBits, or the tables will not notice it.
uint32_t Bits(const CQMark& m) {
    uint32_t b = 0;
    const std::pair<bool, Bit> schalter[] = {
        {m.bMarkiert, M},   {m.bAusgewaehlt, E},   {m.bMarkierungAktiv, Z}, {m.bInfoKurz, Ktx},
        {m.bInfoLang, Ltx}, {m.bSpur, Spr},        {m.bWoher, Her},         {m.bWohin, Hin},
        {m.bSystem, Sys},   {m.bSystemZeigen, Szg}, {m.bAphelPerihel, Mmx},  {m.bJahreszeiten, Jhr},
        {m.bEllipse, Eli}};
    for (const auto& [an, bit] : schalter)
        if (an) b |= bit;
    return b;
}

// Writes each switch, on or off, so 0 wipes the mark and nothing is carried over from its
// creation.
void SetzeBits(CQMark& m, uint32_t b) {
    m.bMarkiert = b & M;
    m.bAusgewaehlt = b & E;
    m.bMarkierungAktiv = b & Z;
    m.bInfoKurz = b & Ktx;
    m.bInfoLang = b & Ltx;
    m.bSpur = b & Spr;
    m.bWoher = b & Her;
    m.bWohin = b & Hin;
    m.bSystem = b & Sys;
    m.bSystemZeigen = b & Szg;
    m.bAphelPerihel = b & Mmx;
    m.bJahreszeiten = b & Jhr;
    m.bEllipse = b & Eli;
}

// The object's mark starts with these on, so that a switch a marker clears
// shows; the area's marks start with everything off.
constexpr uint32_t kObjektVorher = M | E | Z | Ktx | Ltx | Spr | Her | Hin | Sys;
constexpr uint32_t kAn = Inf | M | Ktx;  // what every marker but "-" leaves on the area

// The input text, the name left after the markers, and the expected state of the object's mark,
// the area's marks and the system mode. An empty rest means that the object keeps its old name.
struct MarkerFall {
    const char* fall;
    const char* text;
    const char* rest;
    uint32_t objekt;
    uint32_t areaMarks;
    int32_t systemModus;
};

class NamensMarker : public Erzeugen, public ::testing::WithParamInterface<MarkerFall> {
protected:
    // Puts object and area into a known state, applies the text once and compares everything it
    // may touch. The object starts with many switches on and the area with none, so both wrongly
    // kept and wrongly set switches show.
    void Pruefe(CQMobile* objekt) {
        const MarkerFall& f = GetParam();
        ASSERT_NE(objekt->GibMark(), nullptr);
        objekt->SetzeName(CQString("Alt"));
        SetzeBits(*objekt->GibMark(), kObjektVorher);
        SetzeBits(*reg->HolMarks(), 0);
        area->SetzMarkierung(false);
        area->SetzSystemModus(1);

        const CQString rest = reg->RichteNamenEin(objekt, CQString(f.text));

        EXPECT_EQ(rest, CQString(f.rest));
        // For the text "+" nothing is left after the marker, so the returned rest is empty while
        // the object is still called "Alt".
        EXPECT_EQ(objekt->GibName(), CQString(*f.rest ? f.rest : "Alt"));
        EXPECT_EQ(Bits(*objekt->GibMark()), f.objekt);
        EXPECT_EQ(Bits(*reg->HolMarks()) | (area->IstMarkierungAn() ? Inf : 0u), f.areaMarks);
        EXPECT_EQ(area->GibSystemModus(), f.systemModus);
    }
};

TEST_P(NamensMarker, AufEinemKoerper) {
    Pruefe(new CQAreaGrv(area.get(), CQString("ASTEROID.TYP015"), 0.0, 0.0));
}

TEST_P(NamensMarker, AufEinemFlieger) {
    Pruefe(new CQAreaMbl(area.get(), 1, CQString("AREAMOBIL")));
}

// A marker replaces the object's switches but adds to the area's. With "!+Ship" the object ends
// with M, Ktx, Spr and Her and has lost the Ltx of "!", while the area keeps Ltx as well. The "'"
// marker turns on E and Z on the object but not on the area. In the degree row the X ends the hex
// escape; a letter from A to F or a digit there would be read as part of it.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, NamensMarker,
    ::testing::Values(
        MarkerFall{"Minus", "-X", "X", 0, 0, 1},
        MarkerFall{"Grad", "\xB0X", "X", M | Ktx, kAn, 1},
        MarkerFall{"Ausrufezeichen", "!X", "X", M | Ltx, kAn | Ltx, 1},
        MarkerFall{"Plus", "+X", "X", M | Ktx | Spr | Her, kAn | Spr | Her, 1},
        MarkerFall{"Stern", "*X", "X", M | Ktx | Spr | Her | Hin, kAn | Spr | Her | Hin, 1},
        MarkerFall{"At", "@X", "X", M | Ktx | Spr, kAn | Spr, 1},
        MarkerFall{"Tilde", "~X", "X", M | Ktx | Spr | Sys | Szg | Mmx | Jhr | Eli,
                   kAn | Spr | Sys | Szg | Mmx | Jhr | Eli, 2},
        MarkerFall{"Raute", "#X", "X", M | Ktx | Spr | Her | Hin | Sys, kAn | Spr | Her | Hin | Sys, 1},
        MarkerFall{"Hochkomma", "'X", "X", M | E | Z | Ktx, kAn, 1},
        // The order of the table decides: "!" after "+" is no marker any more.
        MarkerFall{"PlusVorAusrufezeichen", "+!Ship", "!Ship", M | Ktx | Spr | Her, kAn | Spr | Her, 1},
        MarkerFall{"AusrufezeichenVorPlus", "!+Ship", "Ship", M | Ktx | Spr | Her, kAn | Ltx | Spr | Her, 1},
        MarkerFall{"MinusVorHochkomma", "-'X", "X", M | E | Z | Ktx, kAn, 1},
        MarkerFall{"NurPlus", "+", "", M | Ktx | Spr | Her, kAn | Spr | Her, 1},
        MarkerFall{"ZweimalMinus", "--X", "-X", 0, 0, 1},
        MarkerFall{"OhneMarker", "Ship", "Ship", kObjektVorher, 0, 1},
        MarkerFall{"MarkerHinten", "X+", "X+", kObjektVorher, 0, 1}),
    [](const ::testing::TestParamInfo<MarkerFall>& info) { return std::string(info.param.fall); });

// A projectile has no mark. The marker is still cut off and the name set, but the area stays as it
// was, even for "~", which on a marked object would also switch the system mode to 2.
TEST_F(Erzeugen, MarkerOhneMarkeBenennenNur) {
    auto* kug = new CQAreaKug(area.get(), 101, P(100, 100), 0.0, 0.0, 50);
    ASSERT_EQ(kug->GibMark(), nullptr);
    SetzeBits(*reg->HolMarks(), 0);
    area->SetzMarkierung(false);

    EXPECT_EQ(reg->RichteNamenEin(kug, CQString("~Ship")), CQString("Ship"));
    EXPECT_EQ(kug->GibName(), CQString("Ship"));
    EXPECT_EQ(Bits(*reg->HolMarks()), 0u);
    EXPECT_FALSE(area->IstMarkierungAn());
    EXPECT_EQ(area->GibSystemModus(), 1);
    // Without an object the text is still stripped and returned.
    EXPECT_EQ(reg->RichteNamenEin(nullptr, CQString("'X")), CQString("X"));
}

// ------------------------------------------------------------- single body

TEST_F(Erzeugen, KoerperRelativZurFeldmitte) {
    // The place is an offset from the field centre: 500 + 10 and 400 - 20 give (510, 380). The
    // speed -2 is stored as 2 with the heading 0.5 unchanged, so the sign does not turn the body
    // round.
    CQAreaGrv* grv = reg->AddAreaGrv(CQString("ASTEROID.TYP015"), CQString("+Fels"), 1, P(10, -20), 0.5,
                                     -2.0, 0.0, 0.0, 0.0, 3, 0);
    ASSERT_NE(grv, nullptr);
    EXPECT_TRUE(grv->IstAktiv());
    EXPECT_EQ(reg->FindeGrv(grv->GibId()), grv);
    EXPECT_DOUBLE_EQ(grv->GibPosition().X(), 510.0);
    EXPECT_DOUBLE_EQ(grv->GibPosition().Y(), 380.0);
    EXPECT_EQ(grv->GibPosition().IntX(), 510);
    EXPECT_EQ(grv->GibPosition().IntY(), 380);
    EXPECT_DOUBLE_EQ(grv->GibRichtung(), 0.5);
    EXPECT_DOUBLE_EQ(grv->GibGeschwindigkeit(), 2.0);
    EXPECT_EQ(grv->GibFragmentGeneration(), 3);
    EXPECT_EQ(grv->GibName(), CQString("Fels"));
    EXPECT_TRUE(grv->GibMark()->bSpur);
    EXPECT_TRUE(grv->IstAktivSchalter());
}

TEST_F(Erzeugen, KoerperAusserhalbKommtFortZurueck) {
    // The offset lands inside the field, at (510, 380). It is the 0 in the third argument that
    // makes the body come back as gone. The caller still gets a pointer and the body stays listed
    // for now.
    CQAreaGrv* grv = reg->AddAreaGrv(CQString("ASTEROID.TYP015"), CQString("Fels"), 0, P(10, -20), 0.0,
                                     0.0, 0.0, 0.0, 0.0, 0, 0);
    ASSERT_NE(grv, nullptr);
    EXPECT_TRUE(grv->IstExodus());
    EXPECT_EQ(reg->GibGrvListe().size(), 1u);  // the housekeeping removes it
}

TEST_F(Erzeugen, UnbekannterTypGibtNichtsUndBleibtNicht) {
    // The empty list matters as much as the null result: a body whose type is not found must not
    // stay behind half set up.
    EXPECT_EQ(reg->AddAreaGrv(CQString("ASTEROID.GIBTSNICHT"), CQString("X"), 1, P(0, 0), 0.0, 0.0, 0.0,
                              0.0, 0.0, 0, 0),
              nullptr);
    EXPECT_TRUE(reg->GibGrvListe().empty());
}

TEST_F(Erzeugen, DrehungAb1111p1ZufaelligDarunterBehalten) {
    // The two values sit on either side of the limit: 1111.1 asks for a random spin, 1111.09 is
    // taken as the spin itself.
    CQAreaGrv* zufall = reg->AddAreaGrv(CQString("ASTEROID.TYP015"), CQString("A"), 1, P(0, 0), 0.0, 0.0,
                                        1111.1, 0.0, 0.0, 0, 0);
    CQAreaGrv* fest = reg->AddAreaGrv(CQString("ASTEROID.TYP015"), CQString("B"), 1, P(0, 0), 0.0, 0.0,
                                      1111.09, 0.0, 0.0, 0, 0);
    ASSERT_NE(zufall, nullptr);
    ASSERT_NE(fest, nullptr);
    EXPECT_DOUBLE_EQ(fest->GibDrehDx(), 1111.09);
    // The ring gives one value only: the same draw again.
    EXPECT_DOUBLE_EQ(zufall->GibDrehDx(), zufall->ZufallsDrehDx());
    EXPECT_LT(std::fabs(zufall->GibDrehDx()), 1.0);
}

TEST_F(Erzeugen, NegativerStartVersatzHaeltZurueck) {
    // With the offset -50 a body of id 60 starts with the step counter 10 and switched off. The
    // frame step holds such a body still until its counter has reached its id.
    CQAreaGrv* spaet = reg->AddAreaGrv(CQString("ASTEROID.TYP015"), CQString("A"), 1, P(0, 0), 0.0, 0.0,
                                       0.0, 0.0, 0.0, 0, -50);
    CQAreaGrv* sofort = reg->AddAreaGrv(CQString("ASTEROID.TYP015"), CQString("B"), 1, P(0, 0), 0.0, 0.0,
                                        0.0, 0.0, 0.0, 0, 0);
    ASSERT_NE(spaet, nullptr);
    ASSERT_NE(sofort, nullptr);
    EXPECT_EQ(spaet->GibSchrittZahl(), spaet->GibId() - 50);
    EXPECT_FALSE(spaet->IstAktivSchalter());
    EXPECT_EQ(sofort->GibSchrittZahl(), sofort->GibId());
    EXPECT_TRUE(sofort->IstAktivSchalter());
}

// ----------------------------------------------------------- random field

TEST_F(Erzeugen, ZufallsFeldTypUndNamen) {
    LeererRing();  // every body at the corner, lowest speed, direction - spread
    // The box of 200 x 100 about (500, 400) has its low corner at (400, 350), where draws of 0 put
    // every body. The speed is the lower bound 1.5 and the heading 1.0 - 0.25 = 0.75. The leading
    // dot of ".TYP015" is dropped from type and name, and the names are numbered from 1.
    EXPECT_TRUE(reg->AddAreaGrvAusLevel(CQString("ASTEROID."), CQString(".TYP015"), CQString("+"), 3, 200.0,
                                        100.0, 1.5, 3.0, 1.0, 0.25, P(500, 400)));
    const std::vector<CQAreaGrv*> k = Koerper();
    ASSERT_EQ(k.size(), 3u);
    const char* namen[] = {"TYP0151", "TYP0152", "TYP0153"};
    for (size_t i = 0; i < k.size(); ++i) {
        EXPECT_EQ(k[i]->GibTypName(), CQString("ASTEROID.TYP015"));
        EXPECT_EQ(k[i]->GibName(), CQString(namen[i]));
        EXPECT_TRUE(k[i]->IstAktiv());
        EXPECT_DOUBLE_EQ(k[i]->GibPosition().X(), 400.0);
        EXPECT_DOUBLE_EQ(k[i]->GibPosition().Y(), 350.0);
        EXPECT_DOUBLE_EQ(k[i]->GibGeschwindigkeit(), 1.5);
        EXPECT_DOUBLE_EQ(k[i]->GibRichtung(), 0.75);
        EXPECT_TRUE(k[i]->GibMark()->bMarkiert);  // the markers reach the mark only
    }
}

TEST_F(Erzeugen, ZufallsFeldAusserhalbFort) {
    LeererRing();
    // The low corner is 50 - 200 = -150 on both axes, outside the field. The call still succeeds:
    // such bodies are created and marked as gone, not refused.
    EXPECT_TRUE(reg->AddAreaGrvAusLevel(CQString("ASTEROID."), CQString("TYP015"), CQString(), 2, 400.0,
                                        400.0, 0.0, 0.0, 0.0, 0.0, P(50, 50)));
    const std::vector<CQAreaGrv*> k = Koerper();
    ASSERT_EQ(k.size(), 2u);
    for (const CQAreaGrv* g : k) EXPECT_TRUE(g->IstExodus());
}

TEST_F(Erzeugen, ZufallsFeldUnbekannterTypScheitert) {
    EXPECT_FALSE(reg->AddAreaGrvAusLevel(CQString("ASTEROID."), CQString("GIBTSNICHT"), CQString(), 2,
                                         100.0, 100.0, 0.0, 0.0, 0.0, 0.0, P(500, 400)));
    EXPECT_TRUE(reg->GibGrvListe().empty());
}

// ------------------------------------------------------------------ groups

struct BogenFall {
    const char* fall;
    double ende;
    std::vector<double> winkel;
};

// The expected angles show that the arc is divided by the count, not by the count less one. Four
// members on a full circle stand a quarter turn apart and none lands on the end angle, which would
// double the first. The second stands at (500, 500). With the end angle 0 all share one ray.
class GruppenBogen : public Erzeugen, public ::testing::WithParamInterface<BogenFall> {};

TEST_P(GruppenBogen, GliederAufIhrenStrahlen) {
    const BogenFall& f = GetParam();
    ASSERT_TRUE(FreieGruppe("ASTEROID.", ".TYP015", 4, f.ende, 0.0));
    const std::vector<CQAreaGrv*> k = Koerper();
    ASSERT_EQ(k.size(), 4u);
    for (size_t i = 0; i < k.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(k[i]->GibTypName(), CQString("ASTEROID.TYP015"));
        EXPECT_EQ(k[i]->GibName(), CQString(("TYP015" + std::to_string(i + 1)).c_str()));
        EXPECT_TRUE(k[i]->IstAktiv());
        EXPECT_NEAR(k[i]->GibPosition().X(), 500.0 + 100.0 * std::cos(f.winkel[i]), 1e-9);
        EXPECT_NEAR(k[i]->GibPosition().Y(), 400.0 + 100.0 * std::sin(f.winkel[i]), 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Bogen, GruppenBogen,
                         ::testing::Values(BogenFall{"NullBisNull", 0.0, {0.0, 0.0, 0.0, 0.0}},
                                           BogenFall{"Vollkreis", kZweiPi, {0.0, kPi / 2, kPi, 3 * kPi / 2}}),
                         [](const ::testing::TestParamInfo<BogenFall>& info) {
                             return std::string(info.param.fall);
                         });

// The rows show that both name and sign of the count decide the lifetime: "RING" lives without
// end, "RRING" for a random time, and "RRING" with -3 makes three that live without end. The test
// therefore expects three in every row.
struct KugelFall {
    const char* fall;
    const char* name;
    int32_t anzahl;
    bool endlos;
};

class EnergieKugeln : public Erzeugen, public ::testing::WithParamInterface<KugelFall> {};

TEST_P(EnergieKugeln, LebensDauer) {
    const KugelFall& f = GetParam();
    ASSERT_TRUE(FreieGruppe("EKUGEL.", f.name, f.anzahl, kZweiPi, 1.0));
    const std::vector<CQAreaKug*> k = Kugeln();
    ASSERT_EQ(k.size(), 3u);
    for (size_t i = 0; i < k.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(k[i]->IstPartikel());
        // The leading dot does not reach the name, so ".RING" gives RING1, RING2 and RING3 just as
        // "RING" does.
        const std::string name = f.name[0] == '.' ? f.name + 1 : f.name;
        EXPECT_EQ(k[i]->GibName(), CQString((name + std::to_string(i + 1)).c_str()));
        if (f.endlos) {
            EXPECT_EQ(k[i]->GibLebensdauer(), -1);
        } else {
            // A particle lives a random share of its 1900 frames.
            EXPECT_GE(k[i]->GibLebensdauer(), 1);
            EXPECT_LE(k[i]->GibLebensdauer(), 1900);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ringe, EnergieKugeln,
                         ::testing::Values(KugelFall{"Ring", "RING", 3, true},
                                           KugelFall{"RRing", "RRING", 3, false},
                                           KugelFall{"RRingNegativ", "RRING", -3, true},
                                           KugelFall{"RingMitPunkt", ".RING", 3, true}),
                         [](const ::testing::TestParamInfo<KugelFall>& info) {
                             return std::string(info.param.fall);
                         });

TEST_F(Erzeugen, RichtungsCode1001RadialGedreht) {
    // With the code 1001 the heading is the member's own angle plus the spread, which acts here as
    // a fixed turn and not as a random range. The second member, at pi / 2, heads for about 1.77.
    ASSERT_TRUE(FreieGruppe("EKUGEL.", "RING", 4, kZweiPi, 1.0, 1001.0, 0.2));
    const std::vector<CQAreaKug*> k = Kugeln();
    ASSERT_EQ(k.size(), 4u);
    for (size_t i = 0; i < k.size(); ++i)
        EXPECT_LT(WinkelAbstand(k[i]->GibRichtung(), i * kPi / 2 + 0.2), 1e-9) << i;
}

TEST_F(Erzeugen, AndererRichtungsCodeStreutZufaellig) {
    ASSERT_TRUE(FreieGruppe("ASTEROID.", "TYP015", 2, kZweiPi, 0.5, 2.0, 0.2));
    for (const CQAreaGrv* g : Koerper()) {
        // An ordinary code is the heading itself, spread evenly to both sides: a draw of 0 gives
        // 1.8, 50 gives 2.0 and 100 gives 2.2. All members share one heading because the ring
        // repeats its value.
        EXPECT_DOUBLE_EQ(g->GibRichtung(), 2.0 - 0.2 + p * 0.4 / 100.0);
        EXPECT_DOUBLE_EQ(g->GibGeschwindigkeit(), 0.5);
    }
}

TEST_F(Erzeugen, FreieGliederAusserhalbFort) {
    // At the distance 600 the two members stand at x = 1100 and x = -100, both outside the width
    // of 1000. The group still counts as created.
    ASSERT_TRUE(reg->AddAreaGrvGruppe(CQString("ASTEROID."), CQString("TYP015"), CQString(), 2, 0.0, kZweiPi,
                                      600.0, 600.0, 0.0, 0.0, 0.0, 0.0, P(500, 400), nullptr, 0.0, 0.0, 0.0,
                                      0.0, nullptr, 0));
    for (const CQAreaGrv* g : Koerper()) EXPECT_TRUE(g->IstExodus());
}

// ------------------------------------------------------------------ orbits

struct BahnFall {
    const char* fall;
    uint8_t sinn;
    double kurs[2];  // headings at the angles 0 and pi
};

class KreisBahn : public Erzeugen, public ::testing::WithParamInterface<BahnFall> {};

TEST_P(KreisBahn, KreisGeschwindigkeitUndKurs) {
    const BahnFall& f = GetParam();
    // The circular speed is the root of G * mass / distance; this mass makes that the root of 4.
    const double masse = 4.0 * 100.0 / G();  // circular speed 2
    CQAreaGrv* zentrum = Zentrum();
    ASSERT_TRUE(BahnGruppe("ASTEROID.", 2, 100.0, masse, 0.0, f.sinn, zentrum));
    std::vector<CQAreaGrv*> k = Koerper();
    ASSERT_EQ(k.size(), 3u);
    const double v = std::sqrt(G() * masse / 100.0);
    for (size_t i = 0; i < 2; ++i) {
        // Index 0 is the central body, so the members start at 1.
        const CQAreaGrv* g = k[i + 1];
        SCOPED_TRACE(i);
        EXPECT_TRUE(g->IstAktiv());
        EXPECT_NEAR(g->GibGeschwindigkeit(), v, 1e-12);
        EXPECT_NEAR(g->GibRichtung(), f.kurs[i], 1e-12);
        EXPECT_NEAR(g->GibPosition().X(), i == 0 ? 600.0 : 400.0, 1e-9);
        EXPECT_NEAR(g->GibPosition().Y(), 400.0, 1e-9);
    }
}

// The heading is the member's angle plus a quarter turn for sense 1 and minus one for sense 0. At
// the angle 0 the latter is -pi / 2, stored as 3 pi / 2. The test compares headings directly, so
// they have to come back within one turn.
INSTANTIATE_TEST_SUITE_P(Sinn, KreisBahn,
                         ::testing::Values(BahnFall{"Positiv", 1, {kPi / 2, 3 * kPi / 2}},
                                           BahnFall{"Negativ", 0, {3 * kPi / 2, kPi / 2}}),
                         [](const ::testing::TestParamInfo<BahnFall>& info) {
                             return std::string(info.param.fall);
                         });

// The orbital velocity (0, 2) at the angle 0 and the central body's (1, 0) add as vectors, giving
// a speed of about 2.236 and a heading of about 1.107. Adding the bare speeds would give 3.
TEST_F(Erzeugen, BahnNimmtDieZentralGeschwindigkeitMit) {
    const double masse = 4.0 * 100.0 / G();
    ASSERT_TRUE(BahnGruppe("ASTEROID.", 1, 100.0, masse, 0.0, 1, Zentrum(), 1.0, 0.0));
    const CQAreaGrv* g = Koerper().back();
    EXPECT_NEAR(g->GibGeschwindigkeit(), std::hypot(1.0, 2.0), 1e-12);
    EXPECT_NEAR(g->GibRichtung(), std::atan2(2.0, 1.0), 1e-12);
}

TEST_F(Erzeugen, ExzentrizitaetAbEinsZufaellig) {
    const double masse = 4.0 * 100.0 / G();
    ASSERT_TRUE(BahnGruppe("ASTEROID.", 1, 100.0, masse, 1.0, 1, Zentrum()));
    // An eccentricity of 1 or more is replaced by a random one between -0.25 and 0.25. It enters
    // the speed as the root of 1 + e, so a draw of 100 gives 2 times the root of 1.25, about 2.24.
    const double e = p * 0.5 / 100.0 - 0.25;
    EXPECT_NEAR(Koerper().back()->GibGeschwindigkeit(), std::sqrt(G() * masse * (1.0 + e) / 100.0), 1e-12);
}

// With e = -1 the factor 1 + e is 0 and so is the speed. An asteroid is accepted at rest like
// this; the same values for a planet fail in the table below.
TEST_F(Erzeugen, ExzentrizitaetMinusEinsRuhtAmFernenEnde) {
    ASSERT_TRUE(BahnGruppe("ASTEROID.", 1, 100.0, 1e8, -1.0, 1, Zentrum()));
    const CQAreaGrv* g = Koerper().back();
    EXPECT_TRUE(g->IstAktiv());
    EXPECT_EQ(g->GibGeschwindigkeit(), 0.0);
}

// Values that give no orbit: the member is removed, the rest goes on.
struct OhneBahnFall {
    const char* fall;
    const char* typ;
    double abstand;
    double masse;
    double e;
};

class OhneBahn : public Erzeugen, public ::testing::WithParamInterface<OhneBahnFall> {};

// The zero distance would divide by zero, and a negative mass or e below -1 would put a negative
// number under the root. Unlike members outside the field, which stay listed as gone, these are
// off the list when the call returns, and the central body is untouched.
TEST_P(OhneBahn, GliedScheitertUndGehtFort) {
    const OhneBahnFall& f = GetParam();
    CQAreaGrv* zentrum = Zentrum();
    EXPECT_FALSE(BahnGruppe(f.typ, 2, f.abstand, f.masse, f.e, 1, zentrum));
    ASSERT_EQ(reg->GibGrvListe().size(), 1u);
    EXPECT_EQ(reg->GibGrvListe().front(), zentrum);
}

INSTANTIATE_TEST_SUITE_P(Faelle, OhneBahn,
                         ::testing::Values(OhneBahnFall{"AbstandNull", "ASTEROID.", 0.0, 1e8, 0.0},
                                           OhneBahnFall{"AbstandNullExzentrisch", "ASTEROID.", 0.0, 1e8, 0.5},
                                           OhneBahnFall{"ExzentrizitaetUnterMinusEins", "ASTEROID.", 100.0,
                                                        1e8, -1.5},
                                           OhneBahnFall{"NegativeMasse", "ASTEROID.", 100.0, -1e8, 0.0},
                                           OhneBahnFall{"PlanetInRuhe", "PLANET.", 100.0, 1e8, -1.0}),
                         [](const ::testing::TestParamInfo<OhneBahnFall>& info) {
                             return std::string(info.param.fall);
                         });

TEST_F(Erzeugen, PlanetenSpurUmfasstEinenUmlauf) {
    // At the speed 1 one orbit takes 2 pi * 400, about 2513 frames. Over 1000 trace points that is
    // 2.51 frames a point, so the expected 3 also shows that the step is not cut down to 2.
    const double masse = 400.0 / G();  // v = 1 at the distance 400
    const CQPunkt mitte = P(500, 400);
    ASSERT_TRUE(reg->AddAreaGrvGruppe(CQString("PLANET."), CQString("TYP040"), CQString(), 1, 0.0, kZweiPi,
                                      400.0, 400.0, -1.0, -1.0, 0.0, 0.0, mitte, Zentrum(), masse, 0.0, 0.0,
                                      0.0, &mitte, 1));
    const CQMark* mark = Koerper().back()->GibMark();
    ASSERT_EQ(mark->lWoherPunkte, 1000);
    // An orbit of 2 pi 400 frames over 1000 trace points: one every third step.
    EXPECT_EQ(mark->lSpurSchritt, 3);
}

TEST_F(Erzeugen, LangsamerPlanetBehaeltSeinenSpurSchritt) {
    // The speed is about 5e-17, so an orbit would take some 5e19 frames, or 5e16 for each trace
    // point. That is too large for a step count, and the planet keeps the step 8.
    const double masse = 1e-30 / G();  // an orbit time far beyond any step count
    const CQPunkt mitte = P(500, 400);
    ASSERT_TRUE(reg->AddAreaGrvGruppe(CQString("PLANET."), CQString("TYP040"), CQString(), 1, 0.0, kZweiPi,
                                      400.0, 400.0, -1.0, -1.0, 0.0, 0.0, mitte, Zentrum(), masse, 0.0, 0.0,
                                      0.0, &mitte, 1));
    EXPECT_EQ(Koerper().back()->GibMark()->lSpurSchritt, 8);
}

TEST_F(Erzeugen, KugelAufBahnOhneZentrumScheitertUndGehtFort) {
    // A mass is given but no central body to orbit. The projectiles are taken off the list again,
    // whereas the bodies in KoerperWederFreiNochMitBahnBleibtAberScheitert stay.
    EXPECT_FALSE(reg->AddAreaGrvGruppe(CQString("EKUGEL."), CQString("RING"), CQString(), 3, 0.0, kZweiPi,
                                       100.0, 100.0, 0.0, 0.0, 0.0, 0.0, P(500, 400), nullptr, 1e8, 0.0, 0.0,
                                       0.0, nullptr, 1));
    EXPECT_TRUE(reg->GibKugListe().empty());
}

TEST_F(Erzeugen, KugelAufBahn) {
    const double masse = 4.0 * 100.0 / G();
    const CQPunkt mitte = P(500, 400);
    ASSERT_TRUE(reg->AddAreaGrvGruppe(CQString("EKUGEL."), CQString("RING"), CQString(), 1, 0.0, kZweiPi,
                                      100.0, 100.0, 0.0, 0.0, 0.0, 0.0, mitte, Zentrum(), masse, 0.0, 0.0,
                                      0.0, &mitte, 0));
    const std::vector<CQAreaKug*> k = Kugeln();
    ASSERT_EQ(k.size(), 1u);
    // The speeds passed in were 0, so the 2 comes from the orbit alone. Sense 0 gives the same
    // heading at the angle 0 as for bodies.
    EXPECT_NEAR(k[0]->GibGeschwindigkeit(), 2.0, 1e-12);
    EXPECT_NEAR(k[0]->GibRichtung(), 3 * kPi / 2, 1e-12);
    EXPECT_NEAR(k[0]->GibPosition().X(), 600.0, 1e-9);
}

TEST_F(Erzeugen, KoerperWederFreiNochMitBahnBleibtAberScheitert) {
    // A false result does not mean that nothing was created. Here both bodies stay listed and
    // active, so a caller must not simply repeat the call after a failure.
    EXPECT_FALSE(reg->AddAreaGrvGruppe(CQString("ASTEROID."), CQString("TYP015"), CQString(), 2, 0.0,
                                       kZweiPi, 100.0, 100.0, -1.0, -1.0, 0.0, 0.0, P(500, 400), nullptr, 0.0,
                                       0.0, 0.0, 0.0, nullptr, 0));
    const std::vector<CQAreaGrv*> k = Koerper();
    ASSERT_EQ(k.size(), 2u);
    for (const CQAreaGrv* g : k) EXPECT_TRUE(g->IstAktiv());
}

TEST_F(Erzeugen, GruppeOhneGliederGelingt) {
    // A count of 0 is a success with nothing created, not an error.
    EXPECT_TRUE(FreieGruppe("ASTEROID.", "TYP015", 0, kZweiPi, 0.0));
    EXPECT_TRUE(reg->GibGrvListe().empty());
}

}  // namespace
