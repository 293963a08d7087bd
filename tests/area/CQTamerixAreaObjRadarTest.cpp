/*
 * Drives PruefeRadar, the area registry's radar check, with one object at a time and compares what
 * it leaves behind: return value, the object's radar flag and countdown, contact switch, recorded
 * sounds, bubbles and messages. The tests place the player's craft and a target just inside or
 * outside a limit and call the check themselves, without running a frame. Where a probe takes
 * part, the radar sources must be collected first, because the check works on the sources already
 * entered. Further tests cover which craft become sources, their order, the report by kind of
 * craft, and the line count of a bubble.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "bodies/CQAreaBoj.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQMark.h"
#include "tests/common/FallName.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/KrachLog.h"
#include "tests/craft/MblTyp.h"
#include "ui/CQInfo.h"

namespace {

// Half the extent given to the world, so the player's craft at (kMitte, kMitte) has 50000 of room
// on every side; the largest offset the tests use, 40000, stays inside.
constexpr double kMitte = 50000.0;
constexpr int32_t kSpielerPartei = 1;  // the world's player party
constexpr int32_t kFeindPartei = 2;

// A windowless world whose area shows the radar; the player's craft, probes,
// rockets and target circles come from test types without radar range,
// which each test sets itself. Sounds are recorded.
class Radar : public FeldWeltTest {
protected:
    // The world has to be built before `area` and `welt` are used. The type names are entered
    // here, ahead of every test body, because Craft passes nothing but a name to the craft it
    // creates.
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueFensterloseWelt(CQPunkt(2.0 * kMitte, 2.0 * kMitte));
        area->SetzRadar(true);
        area->SetzFrieden(false);
        TrageTypEin(*area, "RADARSCHIFF", 1001);
        TrageTypEin(*area, "RADARSONDE", 1019);
        TrageTypEin(*area, "RADARRAKETE", 1013);
        TrageTypEin(*area, "RADARZIEL", CQMobGeo::TypZielKreis);
        reg = area->HolAreaObj();
        krach = SetzeKrachLog(welt.get());
        // Contact messages are read back from this log. It is created only if the world has none,
        // so an existing log is not replaced.
        if (!welt->pInfo) welt->pInfo = new CQInfo(welt.get());
    }

    // Building the craft with the area enters it in the registry's craft list, so callers get a
    // borrowed pointer and SammleQuellen finds the craft without another step. With the defaults a
    // RADARSCHIFF is no source and stays unseen by the player's radar; a reach, factor, power
    // plant or running engine has to be asked for.
    CQAreaMbl* Craft(const char* typ, int32_t partei, double x, double y, double reichweite = 0.0,
                     double faktor = 0.0, bool kraftWerk = false) {
        auto* m = new CQAreaMbl(area.get(), partei, CQString(typ));
        m->SetzePosition(CQPunkt(x, y));
        m->SetzeRadarRadius(reichweite);
        m->SetzeRadarRadiusPowFak(faktor);
        if (kraftWerk) m->SetzeKraftWerk(new CQAreaMblKraftWerk());
        return m;
    }
    // The player's craft at the centre; own reach max(7 f, 1) x reichweite.
    CQAreaMbl* Spieler(double reichweite, double faktor = 0.0, bool kraftWerk = false) {
        CQAreaMbl* m = Craft("RADARSCHIFF", kSpielerPartei, kMitte, kMitte, reichweite, faktor, kraftWerk);
        // Without this flag the area has no player's craft, and PruefeRadar would switch the radar
        // off instead of measuring.
        m->SetzeAreaMobil(true);
        return m;
    }
    // The radius matters wherever a distance runs to the edge: with r = 50, a centre 10 from a
    // source puts the edge at 10 - 50 = -40.
    CQAreaGrv* Koerper(int32_t typus, double x, double y, double r = 50.0) {
        auto* g = new CQAreaGrv(area.get(), CQString("ASTEROID.FELS"), r, 1.0);
        g->SetzeTypus(typus);
        g->SetzeRadius(r);
        g->SetzePosition(CQPunkt(x, y));
        return g;
    }
    // The pre-step's collection of the sources.
    void SammleQuellen() {
        // Clearing first keeps a repeated call from entering the same craft twice. The whole craft
        // list can be offered, since TrageRadarQuelleEin turns unsuitable craft away itself.
        reg->LeereRadarQuellen();
        for (CQAreaMbl* m : reg->GibMblListe()) reg->TrageRadarQuelleEin(m);
    }
    // After a full check this is true when the object was not detected and false when it was.
    // Visible and detected are separate results: a gravitator within reach returns true from
    // PruefeRadar and still leaves this switch set.
    bool Kontakt() const { return reg->GibSchalter(CQTamerixAreaObj::SchRadarKontakt); }
    std::string NeuesteMeldung() const {
        const CQString* zeile = welt->HolInfo()->GibZeile(0);
        return zeile ? zeile->CStr() : "";
    }

    CQTamerixAreaObj* reg = nullptr;
    KrachLog* krach = nullptr;
};

}  // namespace

// Takes two calls: the first finds no player's craft, turns the radar off and returns true without
// touching the object's flag. The second runs with the radar already off and marks the object as
// in view.
TEST_F(Radar, OhneSpielerGehtDasRadarAusUndDanachIstAllesErfasst) {
    CQAreaGrv* fels = Koerper(CQMobGeo::TypAsteroid, kMitte, kMitte);
    fels->SetzeImRadar(false);
    EXPECT_TRUE(reg->PruefeRadar(fels));
    EXPECT_FALSE(area->IstRadarAn());
    EXPECT_FALSE(fels->IstImRadar());  // the first test only switches the radar off
    EXPECT_FALSE(Kontakt());

    EXPECT_TRUE(reg->PruefeRadar(fels));
    EXPECT_TRUE(fels->IstImRadar());
    EXPECT_FALSE(Kontakt());
    EXPECT_TRUE(krach->namen.empty());
}

// The player's reach is 1000 (radar factor 0). A probe of reach 100 and
// factor 1 far from it is a source of weight 100, reaching 700.
enum class Ziel { Planet, Fels, FeindMitTriebwerk, FeindMitRadar, FeindOhneAlles };
struct ErfassFall {
    const char* name;
    Ziel ziel;
    bool zurSonde;   // else to the player's craft
    double abstand;  // to the player: from the centre; to the probe: from the edge
    bool erfasst;
};

class RadarAbstand : public Radar, public ::testing::WithParamInterface<ErfassFall> {};

TEST_P(RadarAbstand, ZumSpielerVonDerMitteZurQuelleVomRand) {
    const ErfassFall& f = GetParam();
    Spieler(1000.0);
    CQAreaMbl* sonde = Craft("RADARSONDE", kSpielerPartei, kMitte + 20000.0, kMitte, 100.0, 1.0, true);
    SammleQuellen();
    // The player's craft has factor 0 and no power plant, so the probe must be the sole source; a
    // second one would blur which rule found the target.
    ASSERT_EQ(reg->GibRadarQuellen().size(), 1u);

    CQMobile* objekt = nullptr;
    switch (f.ziel) {
        case Ziel::Planet: objekt = Koerper(CQMobGeo::TypPlanet, 0.0, 0.0, 100.0); break;
        case Ziel::Fels: objekt = Koerper(CQMobGeo::TypAsteroid, 0.0, 0.0, 50.0); break;
        // The craft has neither reach nor factor, so the running engine alone gives it away;
        // without it this would be the FeindOhneAlles case.
        case Ziel::FeindMitTriebwerk: {
            CQAreaMbl* m = Craft("RADARSCHIFF", kFeindPartei, 0.0, 0.0);
            m->ErzeugeTreibWerk()->SetzeLaeuft(true);
            objekt = m;
            break;
        }
        // Reach 0 but factor 0.1: a factor above zero is enough to make the craft detectable
        // within the player's plain reach, while with factor 0 it stays unseen even 10 away.
        case Ziel::FeindMitRadar: objekt = Craft("RADARSCHIFF", kFeindPartei, 0.0, 0.0, 0.0, 0.1); break;
        case Ziel::FeindOhneAlles: objekt = Craft("RADARSCHIFF", kFeindPartei, 0.0, 0.0); break;
    }
    // The move comes after creation because the outer radius has to be asked from the finished
    // object. Adding that radius makes `abstand` the gap to the edge, and sharing the probe's x
    // makes the distance purely vertical.
    if (f.zurSonde) {
        objekt->SetzePosition(
            CQPunkt(sonde->GibPosition().X(), kMitte + f.abstand + objekt->GibRadiusAussenBild()));
    } else {
        objekt->SetzePosition(CQPunkt(kMitte + f.abstand, kMitte));
    }
    // Preset to the opposite of the expected value, so the later comparison holds only if
    // PruefeRadar really writes the flag.
    objekt->SetzeImRadar(!f.erfasst);
    EXPECT_EQ(reg->PruefeRadar(objekt), f.erfasst);
    EXPECT_EQ(objekt->IstImRadar(), f.erfasst);
    EXPECT_EQ(Kontakt(), !f.erfasst);
    EXPECT_TRUE(area->IstRadarAn());
}

// PlanetNurRandInnen has radius 100 and its centre at 1050, so its edge at 950 is within the reach
// of 1000, yet it must stay undetected: towards the player the centre counts. Towards the source
// an asteroid is measured against the weight 100, a planet against the reach 700.
INSTANTIATE_TEST_SUITE_P(
    Faelle, RadarAbstand,
    ::testing::Values(ErfassFall{"PlanetMitteInnen", Ziel::Planet, false, 990.0, true},
                      ErfassFall{"PlanetNurRandInnen", Ziel::Planet, false, 1050.0, false},
                      ErfassFall{"FelsNieDirekt", Ziel::Fels, false, 10.0, false},
                      ErfassFall{"TriebwerkVonWeitem", Ziel::FeindMitTriebwerk, false, 3490.0, true},
                      ErfassFall{"TriebwerkZuWeit", Ziel::FeindMitTriebwerk, false, 3510.0, false},
                      ErfassFall{"CraftMitRadarInnen", Ziel::FeindMitRadar, false, 999.0, true},
                      ErfassFall{"CraftMitRadarAussen", Ziel::FeindMitRadar, false, 1001.0, false},
                      ErfassFall{"CraftOhneRadarOhneTriebwerk", Ziel::FeindOhneAlles, false, 10.0, false},
                      ErfassFall{"FelsRandInQuellenGewicht", Ziel::Fels, true, 99.0, true},
                      ErfassFall{"FelsRandHinterQuellenGewicht", Ziel::Fels, true, 101.0, false},
                      ErfassFall{"PlanetRandInQuellenReichweite", Ziel::Planet, true, 699.0, true},
                      ErfassFall{"PlanetRandHinterQuellenReichweite", Ziel::Planet, true, 701.0, false},
                      ErfassFall{"TriebwerkVonDerQuelle", Ziel::FeindMitTriebwerk, true, 2440.0, true},
                      ErfassFall{"TriebwerkZuWeitVonDerQuelle", Ziel::FeindMitTriebwerk, true, 2460.0, false}),
    [](const auto& i) { return FallName(i.param.name); });

// 7 x 0.5 = 3.5 is above the floor of 1, so the factor stretches the reach to 3500. The planets
// sit 10 inside and 10 outside it, and the outer one is tested last because the contact switch is
// read afterwards.
TEST_F(Radar, EigeneReichweiteWaechstMitDemRadarFaktor) {
    Spieler(1000.0, 0.5);  // 3.5 x 1000
    CQAreaGrv* nah = Koerper(CQMobGeo::TypPlanet, kMitte + 3490.0, kMitte);
    CQAreaGrv* fern = Koerper(CQMobGeo::TypPlanet, kMitte - 3510.0, kMitte);
    EXPECT_TRUE(reg->PruefeRadar(nah));
    EXPECT_FALSE(reg->PruefeRadar(fern));
    EXPECT_TRUE(Kontakt());  // only the last test of a frame remains
}

// All three objects are 30000 away, far past the reach of 1000, and still return true. They differ
// in the flag: the gravitators are in view, the target circle is not.
TEST_F(Radar, ImmerSichtbarOhneErfasstZuSein) {
    Spieler(1000.0);
    CQAreaGrv* grav = Koerper(CQMobGeo::TypGravitator, kMitte + 30000.0, kMitte);
    CQAreaGrv* mega = Koerper(CQMobGeo::TypMegaGravitator, kMitte - 30000.0, kMitte);
    CQAreaMbl* ziel = Craft("RADARZIEL", kFeindPartei, kMitte, kMitte + 30000.0);
    // The spelled-out element type converts bodies and craft to their common base; a bare braced
    // list of the two pointer types would not compile.
    for (CQMobile* o : std::vector<CQMobile*>{grav, mega, ziel}) {
        EXPECT_TRUE(reg->PruefeRadar(o));
        EXPECT_TRUE(Kontakt());  // not detected, so still out of view
        EXPECT_EQ(o->IstImRadar(), o != ziel);
    }
}

// The planet is only 10 away and would be detected if it were free, so the false result can come
// only from the coupling. Its flag is preset to true to show that such a call leaves the object
// alone.
TEST_F(Radar, OhneObjektOderGetragenKeinTestUndKontaktBleibt) {
    Spieler(1000.0);
    EXPECT_FALSE(reg->PruefeRadar(nullptr));
    EXPECT_TRUE(Kontakt());
    CQAreaGrv* planet = Koerper(CQMobGeo::TypPlanet, kMitte + 10.0, kMitte);
    planet->SetzeImRadar(true);
    planet->SetzeGekoppelt(true);  // a passenger without own unit
    EXPECT_FALSE(reg->PruefeRadar(planet));
    EXPECT_TRUE(planet->IstImRadar());  // left as it was
    planet->SetzeGekoppelt(false);
}

// Unlike the case without a player's craft, a single call both turns the radar off and puts the
// object in view. The hostile craft is therefore announced at once although it is 40000 away, and
// its countdown is 0.
TEST_F(Radar, OhneEigeneReichweiteGehtDasRadarAusUndDasObjektGiltAlsErfasst) {
    Spieler(0.0);
    CQAreaMbl* feind = Craft("RADARSCHIFF", kFeindPartei, kMitte + 40000.0, kMitte);
    feind->SetzeImRadar(false);
    EXPECT_TRUE(reg->PruefeRadar(feind));
    EXPECT_FALSE(area->IstRadarAn());
    EXPECT_TRUE(feind->IstImRadar());
    // Seen, so not out of view: the contact switch is clear.
    EXPECT_FALSE(Kontakt());
    EXPECT_EQ(feind->GibRadarZeit(), 0);
    EXPECT_EQ(krach->namen, std::vector<std::string>{"Warnung"});
}

// Within reach they count as visible but undetected; without reach they
// are detected, yet were visible before and so are not announced.
TEST_F(Radar, GravitatorenWerdenNieGemeldet) {
    CQAreaMbl* spieler = Spieler(1000.0, 0.0, true);
    // With info texts on, a report would leave a bubble as well as a sound, so the two empty lists
    // at the end rule out either trace.
    reg->HolMarks()->SetzeInfoKurz(true);
    for (const double reichweite : {1000.0, 0.0}) {
        spieler->SetzeRadarRadius(reichweite);
        for (int32_t typus : {CQMobGeo::TypGravitator, CQMobGeo::TypMegaGravitator}) {
            SCOPED_TRACE(typus);
            // The pass with reach 0 turns the radar off inside PruefeRadar, so it has to be
            // switched on again before every body.
            area->SetzRadar(true);
            CQAreaGrv* g = Koerper(typus, kMitte + 10.0, kMitte);
            // Hostile, out of view and with countdown 0: a hostile craft in this state would be
            // announced.
            g->SetzePartei(kFeindPartei);
            g->SetzeImRadar(false);
            g->SetzeRadarZeit(0);
            EXPECT_TRUE(reg->PruefeRadar(g));
            EXPECT_TRUE(g->IstImRadar());
            EXPECT_EQ(Kontakt(), reichweite > 0.0);
            EXPECT_EQ(area->IstRadarAn(), reichweite > 0.0);
        }
    }
    EXPECT_TRUE(krach->namen.empty());
    EXPECT_TRUE(reg->GibBojListe().empty());
}

// At distance 0 the countdown is 250 x 0 / 1000 = 0, which holds nothing back, so every return
// into view brings another Warnung. Staying in view does not, because a report needs the flag to
// go from false to true.
TEST_F(Radar, FeindImAbstandNullBekommtCountdownNullUndWirdBeiJedemAuftauchenGemeldet) {
    Spieler(1000.0);
    CQAreaMbl* feind = Craft("RADARSCHIFF", kFeindPartei, kMitte, kMitte, 0.0, 0.1);
    feind->SetzeImRadar(false);
    EXPECT_TRUE(reg->PruefeRadar(feind));
    EXPECT_EQ(feind->GibRadarZeit(), 0);
    EXPECT_EQ(krach->namen.size(), 1u);
    EXPECT_TRUE(reg->PruefeRadar(feind));  // still in view: no new report
    EXPECT_EQ(krach->namen.size(), 1u);

    // 5000 is beyond the reach, so this check takes the craft out of view; without it the next
    // approach would not be a new appearance.
    feind->SetzePosition(CQPunkt(kMitte + 5000.0, kMitte));
    EXPECT_FALSE(reg->PruefeRadar(feind));
    feind->SetzePosition(CQPunkt(kMitte, kMitte));
    EXPECT_TRUE(reg->PruefeRadar(feind));
    EXPECT_EQ(krach->namen, (std::vector<std::string>{"Warnung", "Warnung"}));
}

// Leaving view does not reset the countdown, and nothing here counts it down. The first contact at
// 500 sets 125; the return at 250 lowers it to 62 but makes no sound, because it was not 0; at 900
// the value would be 225 and is ignored.
TEST_F(Radar, CountdownHaeltNeueMeldungenZurueckUndSinktNur) {
    Spieler(1000.0);
    CQAreaMbl* feind = Craft("RADARSCHIFF", kFeindPartei, kMitte + 500.0, kMitte, 0.0, 0.1);
    feind->SetzeImRadar(false);
    EXPECT_TRUE(reg->PruefeRadar(feind));
    EXPECT_EQ(feind->GibRadarZeit(), 125);  // 250 x 500 / 1000
    EXPECT_EQ(krach->namen.size(), 1u);

    feind->SetzePosition(CQPunkt(kMitte + 5000.0, kMitte));
    EXPECT_FALSE(reg->PruefeRadar(feind));
    feind->SetzePosition(CQPunkt(kMitte + 250.0, kMitte));
    EXPECT_TRUE(reg->PruefeRadar(feind));
    EXPECT_EQ(feind->GibRadarZeit(), 62);  // the whole part of 62.5
    EXPECT_EQ(krach->namen.size(), 1u);
    feind->SetzePosition(CQPunkt(kMitte + 900.0, kMitte));
    EXPECT_TRUE(reg->PruefeRadar(feind));
    EXPECT_EQ(feind->GibRadarZeit(), 62);  // never raised
}

// An object overlapping a source is at a negative distance from it: the
// strength is negative, and as a countdown compared unsigned it neither
// shortens a running countdown nor lets the object be announced again when
// it comes back into view.
TEST_F(Radar, CountdownVonDerQuelleZumRandNegativHaeltMeldungenZurueck) {
    // The player's own radar plays no part: its reach is 100, the rock is about 20000 away, and it
    // does not pick up asteroids anyway.
    Spieler(100.0);
    CQAreaMbl* sonde = Craft("RADARSONDE", kSpielerPartei, kMitte + 20000.0, kMitte, 100.0, 1.0, true);
    SammleQuellen();
    // Centre 10 from the source, edge 40 behind it: the distance is negative.
    const CQPunkt anDerQuelle(sonde->GibPosition().X() + 10.0, kMitte);
    const CQPunkt fern(kMitte - 20000.0, kMitte);
    CQAreaGrv* fels = Koerper(CQMobGeo::TypAsteroid, anDerQuelle.X(), anDerQuelle.Y(), 50.0);
    fels->SetzePartei(kFeindPartei);
    fels->SetzeImRadar(false);
    fels->SetzeRadarZeit(0);
    EXPECT_TRUE(reg->PruefeRadar(fels));
    // Read as an unsigned 32-bit number, -14 is 4294967282. That is not 0, so it blocks the next
    // report, and it is greater than 100, so it does not replace the countdown set further down.
    EXPECT_EQ(fels->GibRadarZeit(), -14);  // the whole part of 250 x -40 / 700
    EXPECT_EQ(krach->namen, std::vector<std::string>{"Warnung"});

    fels->SetzePosition(fern);
    EXPECT_FALSE(reg->PruefeRadar(fels));
    fels->SetzePosition(anDerQuelle);
    EXPECT_TRUE(reg->PruefeRadar(fels));
    EXPECT_EQ(fels->GibRadarZeit(), -14);
    EXPECT_EQ(krach->namen, std::vector<std::string>{"Warnung"});

    fels->SetzeRadarZeit(100);  // a running countdown stays
    fels->SetzePosition(fern);
    EXPECT_FALSE(reg->PruefeRadar(fels));
    fels->SetzePosition(anDerQuelle);
    EXPECT_TRUE(reg->PruefeRadar(fels));
    EXPECT_EQ(fels->GibRadarZeit(), 100);
    EXPECT_EQ(krach->namen, std::vector<std::string>{"Warnung"});

    // Edge 50 from the source of reach 700: 250 x 50 / 700 = 17.9.
    CQAreaGrv* zweiter = Koerper(CQMobGeo::TypAsteroid, 0.0, 0.0, 50.0);
    // Detection and strength use different limits: the rock is found because its edge at 50 is
    // within the weight 100, while the countdown divides by the full reach 700.
    zweiter->SetzePosition(CQPunkt(sonde->GibPosition().X(), kMitte + 50.0 + zweiter->GibRadiusAussenBild()));
    zweiter->SetzePartei(kFeindPartei);
    zweiter->SetzeImRadar(false);
    EXPECT_TRUE(reg->PruefeRadar(zweiter));
    EXPECT_EQ(zweiter->GibRadarZeit(), 17);
}

// Both craft are detected, since factor 0.1 makes them visible, but a report needs a hostile
// party. A hostile craft 10 away would get the countdown 250 x 10 / 1000 = 2; here it stays 0.
TEST_F(Radar, FreundeUndNeutraleWerdenNichtGemeldet) {
    Spieler(1000.0);
    CQAreaMbl* freund = Craft("RADARSCHIFF", kSpielerPartei, kMitte + 10.0, kMitte, 0.0, 0.1);
    CQAreaMbl* neutral = Craft("RADARSCHIFF", 0, kMitte - 10.0, kMitte, 0.0, 0.1);
    for (CQAreaMbl* m : {freund, neutral}) {
        m->SetzeImRadar(false);
        m->SetzeRadarZeit(0);
        EXPECT_TRUE(reg->PruefeRadar(m));
        EXPECT_EQ(m->GibRadarZeit(), 0);
    }
    EXPECT_TRUE(krach->namen.empty());
}

// Which craft become sources, with the player's craft at the centre.
struct QuellenFall {
    const char* name;
    const char* typ;
    bool spieler;
    int32_t partei;
    double reichweite;
    bool kraftWerk;
    bool getragen;
    // Serves both as the return value of TrageRadarQuelleEin and as the number of sources
    // afterwards, so it is 0 or 1.
    int32_t erwartet;
};

class RadarQuelle : public Radar, public ::testing::WithParamInterface<QuellenFall> {};

// The offsets +10 and -20 differ, so swapped coordinates would show. The factor is 2 in every
// case: a reach of 500 must give the weight 1000, without the 7 that goes into the reach.
TEST_P(RadarQuelle, WerRadarQuelleWird) {
    const QuellenFall& f = GetParam();
    CQAreaMbl* m = Craft(f.typ, f.partei, kMitte + 10.0, kMitte - 20.0, f.reichweite, 2.0, f.kraftWerk);
    if (f.spieler) m->SetzeAreaMobil(true);
    m->SetzeGekoppelt(f.getragen);
    EXPECT_EQ(reg->TrageRadarQuelleEin(m), f.erwartet);
    ASSERT_EQ(reg->GibRadarQuellen().size(), static_cast<size_t>(f.erwartet));
    if (f.erwartet == 1) {
        const CQPunkt& q = *reg->GibRadarQuellen()[0];
        EXPECT_DOUBLE_EQ(q.X(), kMitte + 10.0);
        EXPECT_DOUBLE_EQ(q.Y(), kMitte - 20.0);
        EXPECT_DOUBLE_EQ(CQTamerixAreaObj::GibRadarGewicht(q), f.reichweite * 2.0);
    }
    m->SetzeGekoppelt(false);
}

// Every refused case differs in one condition from an accepted one: no reach, no power plant,
// another type, a hostile party or being carried. A probe of party 0 is accepted, so it need not
// belong to the player.
INSTANTIATE_TEST_SUITE_P(
    Faelle, RadarQuelle,
    ::testing::Values(QuellenFall{"Spieler", "RADARSCHIFF", true, kSpielerPartei, 500.0, true, false, 1},
                      QuellenFall{"Sonde", "RADARSONDE", false, kSpielerPartei, 500.0, true, false, 1},
                      QuellenFall{"SondeOhnePartei", "RADARSONDE", false, 0, 500.0, true, false, 1},
                      QuellenFall{"SpielerOhneReichweite", "RADARSCHIFF", true, kSpielerPartei, 0.0, true, false, 0},
                      QuellenFall{"SondeOhneReichweite", "RADARSONDE", false, kSpielerPartei, 0.0, true, false, 0},
                      QuellenFall{"OhneKraftwerk", "RADARSONDE", false, kSpielerPartei, 500.0, false, false, 0},
                      QuellenFall{"AnderesCraft", "RADARSCHIFF", false, kSpielerPartei, 500.0, true, false, 0},
                      QuellenFall{"Rakete", "RADARRAKETE", false, kSpielerPartei, 500.0, true, false, 0},
                      QuellenFall{"FeindlicheSonde", "RADARSONDE", false, kFeindPartei, 500.0, true, false, 0},
                      QuellenFall{"Getragen", "RADARSONDE", false, kSpielerPartei, 500.0, true, true, 0}),
    [](const auto& i) { return FallName(i.param.name); });

// In the first part x is the index of entry. The weights 100, 300, 200, 300, 100 must come out as
// 1, 3, 2, 0, 4: largest first, with 1 before 3 and 0 before 4 because they were entered earlier.
TEST_F(Radar, QuellenNachGewichtAbsteigendGleicheInEintragsReihenfolge) {
    const double gewichte[] = {100.0, 300.0, 200.0, 300.0, 100.0};
    for (int32_t i = 0; i < 5; ++i) {
        CQPunkt q(static_cast<double>(i), 0.0);
        // A source is a plain point whose speed field carries the weight it is sorted by.
        q.SetzeGeschwindigkeit(gewichte[i]);
        reg->AddRadarQuelle(q);
    }
    std::vector<double> x;
    for (const CQPunkt* q : reg->GibRadarQuellen()) x.push_back(q->X());
    EXPECT_EQ(x, (std::vector<double>{1.0, 3.0, 2.0, 0.0, 4.0}));

    // Drops the entries made by hand; the second part gets its sources from craft. They are
    // created with the weights 100, 300 and 50, so the expected order cannot come from creation
    // order alone.
    reg->LeereRadarQuellen();
    Spieler(100.0, 1.0, true);
    Craft("RADARSONDE", kSpielerPartei, 1.0, 1.0, 300.0, 1.0, true);
    Craft("RADARSONDE", kSpielerPartei, 2.0, 2.0, 50.0, 1.0, true);
    SammleQuellen();
    std::vector<double> w;
    for (const CQPunkt* q : reg->GibRadarQuellen()) w.push_back(CQTamerixAreaObj::GibRadarGewicht(*q));
    EXPECT_EQ(w, (std::vector<double>{300.0, 100.0, 50.0}));
}

// A new hostile contact by kind, with and without info texts.
struct MeldeFall {
    const char* name;
    const char* typ;
    bool infoKurz;
    bool infoLang;
    const char* krach;
    const char* blase;    // null: no bubble
    const char* meldung;  // null: no message
};

class RadarMeldung : public Radar, public ::testing::WithParamInterface<MeldeFall> {};

// The contact at +300 and -400 is 500 from the player, and the bubble lasts as long as the
// countdown for that distance: 250 x 500 / 1000 = 125. A sound is expected in every case; bubble
// and message depend on the info switches.
TEST_P(RadarMeldung, BlaseKlangUndMeldung) {
    const MeldeFall& f = GetParam();
    Spieler(1000.0);
    reg->HolMarks()->SetzeInfoKurz(f.infoKurz);
    reg->HolMarks()->SetzeInfoLang(f.infoLang);
    // Emptied so that the count checked below covers this one contact.
    welt->HolInfo()->Leere();
    CQAreaMbl* feind = Craft(f.typ, kFeindPartei, kMitte + 300.0, kMitte - 400.0, 0.0, 0.1);
    feind->SetzeImRadar(false);
    EXPECT_TRUE(reg->PruefeRadar(feind));
    EXPECT_EQ(krach->namen, std::vector<std::string>{f.krach});
    if (f.blase) {
        // ASSERT ends the test here if there is no bubble, because front() on an empty list is
        // undefined.
        ASSERT_EQ(reg->GibBojListe().size(), 1u);
        const CQAreaBoj* boje = reg->GibBojListe().front();
        EXPECT_EQ(boje->GibTypus(), 100003);
        EXPECT_EQ(boje->GibDauer(), 125);
        EXPECT_DOUBLE_EQ(boje->GibPosition().X(), kMitte + 300.0);
        EXPECT_DOUBLE_EQ(boje->GibPosition().Y(), kMitte - 400.0);
        EXPECT_EQ(boje->GibZeilenZahl(), 1);
        EXPECT_STREQ(boje->GibZeile(0).CStr(), f.blase);
    } else {
        EXPECT_TRUE(reg->GibBojListe().empty());
    }
    if (f.meldung) {
        ASSERT_EQ(welt->HolInfo()->GibAnzahl(), 1);
        EXPECT_EQ(NeuesteMeldung(), f.meldung);
    } else {
        EXPECT_EQ(welt->HolInfo()->GibAnzahl(), 0);
    }
}

// Either info switch is enough for both bubble and message. The rocket has its own sound, Achtung,
// and the same wording in bubble and message, while the other craft gets two different texts.
INSTANTIATE_TEST_SUITE_P(
    Faelle, RadarMeldung,
    ::testing::Values(
        MeldeFall{"BogieMitKurzText", "RADARSCHIFF", true, false, "Warnung", "Bogie", "Unbekanntes Objekt"},
        MeldeFall{"BogieMitLangText", "RADARSCHIFF", false, true, "Warnung", "Bogie", "Unbekanntes Objekt"},
        MeldeFall{"RaketenspurMitText", "RADARRAKETE", true, false, "Achtung", "Raketenspur", "Raketenspur"},
        MeldeFall{"BogieOhneText", "RADARSCHIFF", false, false, "Warnung", nullptr, nullptr},
        MeldeFall{"RaketeOhneText", "RADARRAKETE", false, false, "Achtung", nullptr, nullptr}),
    [](const auto& i) { return FallName(i.param.name); });

TEST_F(Radar, OhneKlangVerwaltungBleibtEsStill) {
    Spieler(1000.0);
    reg->HolMarks()->SetzeInfoKurz(true);
    // The pointer must be null and not merely deleted, or the report would reach for a destroyed
    // object. `krach` goes with it, since the recorder it named no longer exists. Bubble and
    // message must still appear: the sound is an optional part of the report.
    delete welt->pKrach;
    welt->pKrach = nullptr;
    krach = nullptr;
    CQAreaMbl* feind = Craft("RADARSCHIFF", kFeindPartei, kMitte + 10.0, kMitte, 0.0, 0.1);
    feind->SetzeImRadar(false);
    EXPECT_TRUE(reg->PruefeRadar(feind));
    EXPECT_EQ(reg->GibBojListe().size(), 1u);
    EXPECT_EQ(NeuesteMeldung(), "Unbekanntes Objekt");
}

// The count is the highest index written plus one, not the number of lines filled: index 2 gives
// 3, and index 0 afterwards changes nothing. Writing at -1 or at ZeilenGrenze is ignored, and
// reading at ZeilenGrenze gives an empty text.
TEST(AreaBoj, ZeilenHebenDieZeilenZahl) {
    CQAreaBoj boje;
    boje.SetzeZeile(2, CQString("c"));
    EXPECT_EQ(boje.GibZeilenZahl(), 3);
    boje.SetzeZeile(0, CQString("a"));
    EXPECT_EQ(boje.GibZeilenZahl(), 3);
    boje.SetzeZeile(CQAreaBoj::ZeilenGrenze, CQString("x"));
    boje.SetzeZeile(-1, CQString("x"));
    EXPECT_EQ(boje.GibZeilenZahl(), 3);
    EXPECT_STREQ(boje.GibZeile(0).CStr(), "a");
    EXPECT_STREQ(boje.GibZeile(2).CStr(), "c");
    EXPECT_STREQ(boje.GibZeile(CQAreaBoj::ZeilenGrenze).CStr(), "");
}
