// Bearings on a running area: the manager's toggles, limit, bearing keys and
// record; one measurement's per-frame values, latches and landing data.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQPunkt.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaBoj.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQMark.h"
#include "physics/CQNaheObjekte.h"
#include "physics/CQPeilMess.h"
#include "physics/CQPeilMessung.h"
#include "physics/CQSpielPhysik.h"
#include "tests/area/AreaFrameFeld.h"
#include "tests/common/Bytes.h"
#include "tests/common/FallName.h"
#include "tests/common/SpeicherStream.h"
#include "ui/CQInfo.h"

namespace {

using frame::kMitte;

// A running area (c 300) with a message log; a planet at the centre.
class PeilFeld : public AreaFrameFeld {
protected:
    // The world gets its message log here because LetzteMeldung reads it. The field constant is
    // checked fatally, and the gravitation constant is taken from the running physics, so expected
    // values follow it instead of a number written into the tests.
    void SetUp() override {
        AreaFrameFeld::SetUp();
        welt->pInfo = new CQInfo(welt.get());
        ASSERT_DOUBLE_EQ(area->GibC(), 300.0);
        g = area->HolSpielPhysik()->dG;
    }
    std::string LetzteMeldung() const {
        const CQString* zeile = welt->HolInfo()->GibAnzahl() > 0 ? welt->HolInfo()->GibZeile(0) : nullptr;
        return zeile ? zeile->CStr() : "";
    }
    // A craft with an info mark, so the measurement writes its texts.
    CQAreaMbl* Beobachter(double x, double y, double vg = 0.0, double richtung = 0.0) {
        CQAreaMbl* m = Craft(x, y);
        m->ErzeugeMark()->SetzeInfoKurz(true);
        m->SetzeGeschwindigkeitPolar(vg, richtung, 0.0, 0.0);
        return m;
    }
    CQPeilMessung* Manager() { return reg->GibPeilMessung(); }
    // Speed of a circular orbit, the square root of mass times g over distance. The second body's
    // mass alone counts; that of the craft is left out.
    double Umlauf(double masse, double abstand) const { return std::sqrt(masse * g / abstand); }

    double g = 0.0;
};

// ------------------------------------------------------------------ manager

TEST_F(PeilFeld, PaarUmschaltenInBeidenRichtungen) {
    CQPeilMessung* p = Manager();
    // Set to zero so the single step requested by the toggle can be counted exactly.
    welt->lEinzelSchritte = 0;
    // The arguments go in pairs, id and kind of the first object, then of the second. No objects
    // with these ids are made here: switching a pair on does not need them.
    p->Umschalte(300, 2, 301, 1);
    ASSERT_EQ(p->GibMessungen().size(), 1u);
    EXPECT_EQ(p->GibMessungen()[0]->lId1, 300u);
    EXPECT_EQ(p->GibMessungen()[0]->lArt2, 1);
    // One frame runs so a paused game computes the new pair.
    EXPECT_EQ(welt->lEinzelSchritte, 1);
    // The same pair with both sides exchanged is recognised as the existing measurement and
    // removed, not added as a second one.
    p->Umschalte(301, 1, 300, 2);
    EXPECT_TRUE(p->GibMessungen().empty());
    EXPECT_EQ(LetzteMeldung(), "OT: PeilMessung gel\xF6scht.");
}

TEST_F(PeilFeld, VolleListeVerweigertJedesUmschalten) {
    CQPeilMessung* p = Manager();
    // Six pairs fill the list. Switching the first of them again would normally remove it, but a
    // full list refuses that as well, so the check for the limit comes before the search for the
    // pair.
    for (uint32_t i = 0; i < 6; ++i) p->Umschalte(300 + i, 1, 400, 2);
    const Bytes vorher = RecordVon(*p);
    p->Umschalte(300, 1, 400, 2);
    EXPECT_EQ(LetzteMeldung(), "OT: Maximale Anzahl Peilungen erreicht.");
    p->Umschalte(500, 1, 501, 2);
    // Comparing the whole record shows that neither refused call changed an entry or a flag.
    EXPECT_EQ(RecordVon(*p), vorher);
}

TEST_F(PeilFeld, DreiMessungenImRecord) {
    CQPeilMessung* p = Manager();
    p->Umschalte(300, 2, 301, 1);
    p->Umschalte(302, 3, 303, 2);
    p->Umschalte(304, 1, 305, 1);
    p->UmschalteAnzeige2();
    auto messung = [](int32_t id1, int32_t art1, int32_t id2, int32_t art2) {
        // Builds one stored measurement whose values are still untouched: eight single bytes, both
        // ids, then both kinds, and after that zeros, empty texts and default points. The ids
        // stand together in the record although Umschalte takes each id with its kind.
        Bytes b = Folge({{0, 1, 0, 0, 0, 0, 0, 0}, Ganz(id1), Ganz(id2), Ganz(art1), Ganz(art2), Ganz(0),
                         Ganz(0), Ganz(0), Ganz(0), Ganz(0)});
        for (int i = 0; i < 33; ++i) Haenge(b, Real(0.0));
        for (int i = 0; i < 5; ++i) Haenge(b, RecordVon(CQString()));
        for (int i = 0; i < 11; ++i) Haenge(b, RecordVon(CQPunkt()));
        return Folge({Ganz(1), Text("CQPeilMess"), b});
    };
    // The two closing bytes are the display switch and the window switch, in this order.
    // UmschalteAnzeige2 was called once, so the first is 0 and the second is 1.
    const Bytes erwartet = Folge({Ganz(3), messung(300, 2, 301, 1), messung(302, 3, 303, 2),
                                  messung(304, 1, 305, 1), Ganz(6), {0, 1}});
    EXPECT_EQ(RecordVon(*p), erwartet);

    CQPeilMessung geladen;
    CQSpeicherIStream is(erwartet);
    geladen.Laden(is);
    // Nothing may be left over: a single field too few or too many in the reader would shift all
    // that follows.
    EXPECT_EQ(is.GibRest(), 0u);
    ASSERT_EQ(geladen.GibMessungen().size(), 3u);
    EXPECT_EQ(geladen.GibMessungen()[1]->lArt1, 3);
    EXPECT_TRUE(geladen.IstFenster());
    EXPECT_EQ(RecordVon(geladen), erwartet);
}

// A stored measurement of an unknown class, or of one that is no
// measurement, ends the program; a flag other than 1 is skipped.
TEST(PeilMessungDeathTest, FremdeKlasseBeendetMit1002) {
    // CQMark is a class of the program, but it is no measurement. It has to end the program in the
    // same way as a name that does not exist, with 1002 & 0xFF = 234 as exit code.
    for (const char* name : {"CQPeilMessX", "CQMark"}) {
        SCOPED_TRACE(name);
        const Bytes satz = Folge({Ganz(1), Ganz(1), Text(name), Ganz(0)});
        EXPECT_EXIT(
            {
                CQPeilMessung p;
                CQSpeicherIStream is(satz);
                p.Laden(is);
            },
            ::testing::ExitedWithCode(1002 & 0xFF), "");
    }
    CQPeilMessung p;
    // Two places, both empty, then the closing values. The list stays empty, but the display flag
    // after it is still read correctly, which shows that a skipped place takes up only its own
    // mark.
    CQSpeicherIStream is(Folge({Ganz(2), Ganz(0), Ganz(0), Ganz(6), {1, 0}}));
    p.Laden(is);
    EXPECT_EQ(is.GibRest(), 0u);
    EXPECT_TRUE(p.GibMessungen().empty());
    EXPECT_TRUE(p.IstAnzeige());
}

// One bearing key from a reference with its nearby list.
struct NachbarFall {
    const char* name;
    int32_t klasse;         // of the key
    int32_t typ;            // of the key
    // When false, the reference itself is made the active centre.
    bool zentrumFahrzeug;   // the craft is the active centre
    int32_t bezugTyp;       // reference body's type (-1: the craft)
    // The first four say which ids are entered in the nearby list, not which objects exist: all of
    // them are created in each case. The flag verschwunden matters only together with planet.
    bool grv, planet, astr, mbl, verschwunden;  // recorded neighbours; the planet gone
    bool erfolg;
    const char* erwartet;   // neighbour kinds in list order: G P A M
};

class Nachbarn : public PeilFeld, public ::testing::WithParamInterface<NachbarFall> {};

TEST_P(Nachbarn, InDerReihenfolgeDerTabelle) {
    const NachbarFall& f = GetParam();
    CQAreaGrv* grv = Koerper(kMitte + 500, kMitte, CQMobGeo::TypGravitator, 20, 1e6);
    CQAreaGrv* planet = Koerper(kMitte + 300, kMitte, CQMobGeo::TypPlanet, 15, 1e5);
    CQAreaGrv* astr = Koerper(kMitte + 200, kMitte, CQMobGeo::TypAsteroid, 5, 1e3);
    CQAreaMbl* mbl = Craft(kMitte - 200, kMitte);
    CQAreaMbl* ich = Craft(kMitte - 300, kMitte);
    CQMobile* bezug = f.bezugTyp < 0 ? static_cast<CQMobile*>(ich)
                                     : Koerper(kMitte, kMitte + 100, f.bezugTyp, 10, 1e4);
    if (f.zentrumFahrzeug)
        reg->SetzZentrum(ich);
    else
        reg->SetzZentrum(bezug);
    // The nearby list is filled by hand, so the result depends on the entries of the case and not
    // on the distances between the bodies. A 0 means that no neighbour of this kind is known.
    CQNaheObjekte* nahe = bezug->ErzeugeNaheObjekte();
    nahe->lNaechsterGrv = f.grv ? grv->GibId() : 0;
    // The id 987654 is not that of an object made here, so it plays a planet that was recorded and
    // has since gone from the field.
    nahe->lNaechsterPlanet = f.planet ? (f.verschwunden ? 987654u : planet->GibId()) : 0;
    nahe->lNaechsterAsteroid = f.astr ? astr->GibId() : 0;
    nahe->lNaechsterMbl = f.mbl ? mbl->GibId() : 0;

    CQPeilMessung* p = Manager();
    // An old pair that the key has to clear away. The refused cases expect an empty list as well,
    // so it goes even when the key finds nothing to measure.
    p->Umschalte(1, 1, 2, 1);  // replaced by the key
    EXPECT_EQ(p->PeileMarkiertes(f.klasse, f.typ, 1), f.erfolg);
    std::string arten;
    for (const CQPeilMess* m : p->GibMessungen()) {
        EXPECT_EQ(m->lId1, bezug->GibId());
        const uint32_t id = m->lId2;
        // Turns the ids back into one letter per neighbour, so the order of the list can be
        // compared as a text. A question mark would show an id that belongs to none of the four.
        arten += id == grv->GibId() ? "G" : id == planet->GibId() ? "P" : id == astr->GibId() ? "A"
                 : id == mbl->GibId() ? "M" : "?";
    }
    EXPECT_EQ(arten, f.erwartet);
}

// For an asteroid the gravitator comes first and then the planet; the asteroid neighbour steps in
// only when the planet is not recorded or has gone, hence GP but GA. A planet gets no other
// planet, even if one is recorded. The craft's key takes all four. A key is refused when its type
// does not fit the reference, or when a body key is pressed while the craft is the centre.
INSTANTIATE_TEST_SUITE_P(
    Tasten, Nachbarn,
    ::testing::Values(
        NachbarFall{"PlanetenVomFahrzeug", 1, 1, true, 1, true, true, true, true, false, false, ""},
        NachbarFall{"AsteroidMitGravUndPlanet", 1, 0, false, 0, true, true, true, false, false, true, "GP"},
        NachbarFall{"AsteroidOhnePlanet", 1, 0, false, 0, true, false, true, false, false, true, "GA"},
        NachbarFall{"AsteroidPlanetVerschwunden", 1, 0, false, 0, true, true, true, false, true, true, "GA"},
        NachbarFall{"PlanetMitAsteroid", 1, 1, false, 1, true, true, true, false, false, true, "GA"},
        NachbarFall{"GravitatorOhneAsteroid", 1, 2, false, 2, true, false, false, false, false, true, "G"},
        NachbarFall{"FalscherTyp", 1, 0, false, 1, true, true, true, false, false, false, ""},
        NachbarFall{"FahrzeugVierNachbarn", 2, -1, true, -1, true, true, true, true, false, true, "GPAM"}),
    [](const auto& i) { return FallName(i.param.name); });

// The result does not say whether bearings are on: false means that nothing could be marked. With
// the display on, the same call returns true, switches only the display off and keeps the pair.
TEST_F(PeilFeld, TasteOhneMarkeMeldetUndSchaltetAus) {
    EXPECT_FALSE(reg->PeilungSchalten(1, 1, 0));
    EXPECT_EQ(LetzteMeldung(), "Peilung: Keine Marken gefunden.");
    EXPECT_FALSE(Manager()->IstAnzeige());
    Manager()->Umschalte(1, 1, 2, 1);
    Manager()->SetzeAnzeige(1);
    EXPECT_TRUE(reg->PeilungSchalten(1, 1, 0));
    EXPECT_FALSE(Manager()->IstAnzeige());
    EXPECT_EQ(Manager()->GibMessungen().size(), 1u);
}

// -------------------------------------------------------------- measurement

// One measurement against a planet of 1e9 at the centre; the first object
// 1000 to its left unless the case moves it.
struct MessFall {
    const char* name;
    int32_t art1;          // 2 craft, 3 buoy
    double abstand;
    // A negative value is a multiple of the circular speed: -1.05 stands for 1.05 times the speed
    // of a circle at that distance. The cases therefore stay valid if the gravitation constant
    // changes.
    double vg;             // first object's speed
    double richtung;       // and direction
    int32_t bahnTyp;
    const char* bahnName;
    int32_t striche;
    bool direkt;
    bool texte;
};

class Messung : public PeilFeld, public ::testing::WithParamInterface<MessFall> {};

TEST_P(Messung, WerteUndBahnTyp) {
    const MessFall& f = GetParam();
    constexpr double kMasse = 1e9;
    CQAreaGrv* planet = Koerper(kMitte, kMitte, CQMobGeo::TypPlanet, 15, kMasse);
    // Has to be known before the craft is made, because the craft's speed may be given as a
    // multiple of it.
    const double vc = Umlauf(kMasse, f.abstand);
    const double vg = f.vg < 0 ? -f.vg * vc : f.vg;
    CQMobile* erstes = nullptr;
    if (f.art1 == CQMobGeo::ArtBoj)
        erstes = new CQAreaBoj(area.get(), CQPunkt(kMitte - f.abstand, kMitte), 0, 1000);
    else
        erstes = Beobachter(kMitte - f.abstand, kMitte, vg, f.richtung);
    CQPeilMess m(erstes->GibId(), f.art1, planet->GibId(), 1);
    ASSERT_TRUE(m.LandeDaten(reg));
    EXPECT_EQ(m.lZaehler, 1);
    EXPECT_DOUBLE_EQ(m.dDistanz, f.abstand);
    EXPECT_EQ(m.lBahnTyp, f.bahnTyp);
    EXPECT_STREQ(m.sBahnName.CStr(), f.bahnName);
    EXPECT_EQ(m.lStriche, f.striche);
    EXPECT_EQ(m.bDirektAnflug, f.direkt ? 1 : 0);
    EXPECT_EQ(m.sPeilung.GetLength() > 0, f.texte);
    if (f.art1 == CQMobGeo::ArtBoj) {
        // These have to be exactly zero, without tolerance: for a buoy as first object they are
        // not computed at all.
        EXPECT_EQ(m.dVg1, 0.0);
        EXPECT_EQ(m.dMasse1, 0.0);
        EXPECT_EQ(m.dGravA, 0.0);
        EXPECT_EQ(m.dUmlaufVg, 0.0);
        EXPECT_EQ(m.lLaufZeit, 0);
    } else {
        EXPECT_NEAR(m.dUmlaufVg, vc, 1e-12);
        // The pull follows mass times g over the distance squared, and the planet's mass alone
        // goes in.
        EXPECT_NEAR(m.dGravA, kMasse * g / (f.abstand * f.abstand), 1e-15);
        // The planet rests: the relative velocity is the craft's negated.
        EXPECT_NEAR(m.dScherVg, vg, 1e-12);
        // A craft at rest has no meaningful direction, so the angle is compared only when it
        // moves. Adding half a turn can leave the range of angles, which is why the expected value
        // is normalised.
        if (vg > 0) {
            EXPECT_NEAR(m.dScherRi, WinkelNorm(f.richtung + kPi), 1e-12);
        }
    }
    if (f.direkt) {
        // On a direct approach the whole relative speed lies along the line to the planet and
        // nothing across it. The flight time is the distance divided by the speed, cut to whole
        // frames: 1000 / 2.0 gives 500.
        EXPECT_NEAR(m.dNahVg, m.dScherVg, 1e-12);
        EXPECT_NEAR(m.dQuerVg, 0.0, 1e-12);
        EXPECT_STREQ(m.sBahnTyp.CStr(), "BahnTyp:\nDirektAnflug");
        EXPECT_EQ(m.lFlugZeit, static_cast<int32_t>(f.abstand / vg));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bahnen, Messung,
    ::testing::Values(
        MessFall{"BojeZuerst", 3, 1000, 0, 0, 0, "", 0, false, false},
        MessFall{"Ruhend", 2, 1000, 0, 0, 3, "Ellipse2", 0, false, true},
        MessFall{"DirektAnflug", 2, 1000, 2.0, 0, 6, "DirektAnflug", 0, true, true},
        MessFall{"Kreis", 2, 1000, -1.0, kPi / 2, 1, "Kreis", 0, false, true},
        MessFall{"Parabel", 2, 1000, -1.4142135623730951, kPi / 2, 4, "Parabel", 0, false, true},
        MessFall{"Ellipse1", 2, 1000, -1.05, kPi / 2, 2, "Ellipse1", 0, false, true},
        MessFall{"Hyperbel", 2, 1000, -2.0, kPi / 2, 5, "Hyperbel", 0, false, true},
        MessFall{"Striche3000", 2, 3000, 0, 0, 3, "Ellipse2", 0, false, true},
        MessFall{"Striche3001", 2, 3001, 0, 0, 3, "Ellipse2", 60, false, true}),
    [](const auto& i) { return FallName(i.param.name); });

TEST_F(PeilFeld, ZweitesRuhendGibtNegierteGeschwindigkeit) {
    CQAreaMbl* ich = Beobachter(kMitte, kMitte, 1.5, 0.3);
    auto* boje = new CQAreaBoj(area.get(), CQPunkt(kMitte - 500, kMitte + 200), 0, 1000);
    // The moving craft is the first object and the buoy rests, so the relative velocity, second
    // minus first, has the same size 1.5 and points half a turn away from 0.3. A buoy brings no
    // mass, hence no orbit type.
    CQPeilMess m(ich->GibId(), 2, boje->GibId(), 3);
    ASSERT_TRUE(m.LandeDaten(reg));
    EXPECT_NEAR(m.dScherVg, 1.5, 1e-12);
    EXPECT_NEAR(m.dScherRi, 0.3 + kPi, 1e-12);
    EXPECT_EQ(m.dMasse2, 0.0);
    EXPECT_EQ(m.lBahnTyp, 0);
}

TEST_F(PeilFeld, OhneKlassenOderObjektGehenDieIdsFuerImmer) {
    CQAreaGrv* planet = Koerper(kMitte, kMitte, CQMobGeo::TypPlanet, 15, 1e9);
    CQPeilMess leer;
    // The ids are valid, but the kinds were never set. The call then fails and clears both ids, so
    // the measurement cannot recover later.
    leer.lId1 = planet->GibId();
    leer.lId2 = planet->GibId();
    EXPECT_FALSE(leer.LandeDaten(reg));
    EXPECT_EQ(leer.lId1, 0u);
    EXPECT_EQ(leer.lId2, 0u);
    // Only the second object is missing, yet the first id is cleared too. Further calls keep
    // failing, and the counter stays at 0 because only successful measurements count.
    CQPeilMess fehlt(planet->GibId(), 1, 987654u, 1);
    EXPECT_FALSE(fehlt.LandeDaten(reg));
    EXPECT_EQ(fehlt.lId1, 0u);
    EXPECT_FALSE(fehlt.LandeDaten(reg));
    EXPECT_EQ(fehlt.lZaehler, 0);
    EXPECT_FALSE(fehlt.LandeDaten(nullptr));
}

// Two objects on one point and a slow approach over a long way stay finite.
TEST_F(PeilFeld, GrenzwerteBleibenEndlich) {
    CQAreaGrv* planet = Koerper(kMitte, kMitte, CQMobGeo::TypPlanet, 15, 1e9);
    CQAreaMbl* ich = Beobachter(kMitte, kMitte);
    CQPeilMess m(ich->GibId(), 2, planet->GibId(), 1);
    ASSERT_TRUE(m.LandeDaten(reg));
    // At distance 0 the pull and the orbit speed would divide by zero. They are set to 0 instead,
    // and the call still succeeds.
    EXPECT_EQ(m.dGravA, 0.0);
    EXPECT_EQ(m.dGravKraft, 0.0);
    EXPECT_EQ(m.dUmlaufVg, 0.0);
    EXPECT_EQ(m.lLaufZeit, 0);

    // The way of 3,000,000 at a speed of 0.0011 takes about 2.7 thousand million frames, more than
    // a signed 32-bit integer can hold. The flight time has to stop at the largest value instead
    // of overflowing.
    ich->SetzePosition(CQPunkt(kMitte - 3e6, kMitte));
    ich->SetzeGeschwindigkeitPolar(0.0011, 0.0, 0.0, 0.0);
    ASSERT_TRUE(m.LandeDaten(reg));
    EXPECT_EQ(m.lFlugZeit, std::numeric_limits<int32_t>::max());
    EXPECT_TRUE(std::isfinite(m.dUmlaufVg));
    EXPECT_GT(m.lLaufZeit, 0);
}

// The latches set only with a level number; leaving keeps them.
TEST_F(PeilFeld, LandeUndWeitRiegel) {
    CQAreaGrv* astr = Koerper(kMitte, kMitte, CQMobGeo::TypAsteroid, 10, 1e3);
    CQAreaMbl* ich = Beobachter(kMitte - 900, kMitte);
    CQPeilMess m(ich->GibId(), 2, astr->GibId(), 1);
    ASSERT_TRUE(m.LandeDaten(reg));
    // The craft is 900 away and so already inside the approach radius of 960. The landing latch
    // stays open only because no level number is set yet; the same position sets it after
    // SetzLevelNummer.
    EXPECT_EQ(m.dAnflugRadius, 960.0);
    EXPECT_EQ(m.bLandung, 0);
    welt->SetzLevelNummer(1);
    ASSERT_GE(welt->GibStufenSchwelle(4), 4);
    ASSERT_TRUE(m.LandeDaten(reg));
    EXPECT_EQ(m.bLandung, 1);
    EXPECT_EQ(m.bWeitWeg, 0);
    // 4801 is just beyond five approach radii, 5 * 960 = 4800. The far latch closes, while the
    // landing latch stays closed although the craft is now outside its radius.
    ich->SetzePosition(CQPunkt(kMitte - 4801, kMitte));
    ASSERT_TRUE(m.LandeDaten(reg));
    EXPECT_EQ(m.bLandung, 1);
    EXPECT_EQ(m.bWeitWeg, 1);
    // Coming back does not open the far latch again: from here on both stay set for this
    // measurement.
    ich->SetzePosition(CQPunkt(kMitte - 900, kMitte));
    ASSERT_TRUE(m.LandeDaten(reg));
    EXPECT_EQ(m.bWeitWeg, 1);
}

// ------------------------------------------------------------------ landing

struct LandeFall {
    const char* name;
    double masse;      // planet
    double drehung;    // planet spin
    double planetVg;   // planet speed along x
    // A value of 0 would still build an engine, one without thrust; only a negative value leaves
    // the craft without one.
    double schub;      // craft thrust, <0: no engine
    bool gelandet;
    const char* urteil;  // start of the verdict line
};

class Landung : public PeilFeld, public ::testing::WithParamInterface<LandeFall> {};

TEST_P(Landung, Urteil) {
    const LandeFall& f = GetParam();
    // Without a level number the landing latch would stay open and no landing text would be
    // written, so this has to come before LandeDaten.
    welt->SetzLevelNummer(1);
    CQAreaGrv* planet = Koerper(kMitte, kMitte, CQMobGeo::TypPlanet, 15, f.masse);
    planet->SetzeDrehDx(f.drehung);
    planet->SetzeGeschwindigkeitPolar(f.planetVg, 0.0, 0.0, 0.0);
    CQAreaMbl* ich = Beobachter(kMitte - 500, kMitte);
    if (f.schub >= 0) ich->ErzeugeTreibWerk()->SetzeSchub(f.schub);
    // The craft is declared landed while its position stays 500 from the centre. The height then
    // has to be 0 because of this state and not because of the distance.
    if (f.gelandet) ich->SetzGelandetAuf(static_cast<int32_t>(planet->GibId()));
    CQPeilMess m(ich->GibId(), 2, planet->GibId(), 1);
    ASSERT_TRUE(m.LandeDaten(reg));
    ASSERT_EQ(m.bLandung, 1);
    const std::string text = m.sLandeDaten.CStr();
    // Searching backwards from position 0 can only match at the very start, so this checks that
    // the text begins with the heading.
    ASSERT_EQ(text.rfind("LandeDaten:\n", 0), 0u) << text;
    EXPECT_NE(text.find(f.urteil), std::string::npos) << text;
    EXPECT_TRUE(std::isfinite(m.dOberflGravA));
    if (f.drehung == 0.0) {
        // On a body without spin the ground moves only with the body, so the landing speed equals
        // the planet's own speed, such as 1.5.
        EXPECT_NEAR(m.dLandeVg, f.planetVg, 1e-12);
    }
    if (f.gelandet) {
        EXPECT_EQ(m.dHoehe, 0.0);
    } else {
        // The height runs from surface to surface: the distance of 500 less the radius of the
        // planet and that of the craft.
        EXPECT_NEAR(m.dHoehe, 500 - planet->GibRadiusRel() - ich->GibRadiusRel(), 1e-9);
    }
}

// Without an engine the verdict is negative even for a planet without mass, where nothing would
// have to be overcome. The two cases without spin differ only in thrust, 1.0 against 1e6, so the
// thrust alone turns the verdict.
INSTANTIATE_TEST_SUITE_P(
    Urteile, Landung,
    ::testing::Values(
        LandeFall{"OhneTriebwerkMitZug", 1e9, 0.01, 0.0, -1, false, "Landung+Start: Unm\xF6glich!"},
        LandeFall{"OhneTriebwerkOhneZug", 0.0, 0.0, 0.0, -1, false, "Landung+Start: Unm\xF6glich!"},
        LandeFall{"OhneDrehungSchwach", 1e9, 0.0, 1.5, 1.0, false, "Landung+Start: Unm\xF6glich!"},
        LandeFall{"OhneDrehungStark", 1e9, 0.0, 1.5, 1e6, false, "Landung+Start: OK!"},
        LandeFall{"Gelandet", 1e9, 0.0, 0.0, 1e6, true, "Landung+Start: OK!"}),
    [](const auto& i) { return FallName(i.param.name); });

TEST_F(PeilFeld, GravitatorMitWenigZugRechnetNichts) {
    welt->SetzLevelNummer(1);
    // A light gravitator instead of a planet: the latch closes as usual, but the landing values
    // stay zero and the text stays empty. The check of the pull against 0.003 is fatal, since the
    // zeros would prove nothing with a stronger body.
    CQAreaGrv* grav = Koerper(kMitte, kMitte, CQMobGeo::TypGravitator, 20, 1e3);
    CQAreaMbl* ich = Beobachter(kMitte - 500, kMitte);
    CQPeilMess m(ich->GibId(), 2, grav->GibId(), 1);
    ASSERT_TRUE(m.LandeDaten(reg));
    ASSERT_EQ(m.bLandung, 1);
    ASSERT_LE(m.dGravA, 0.003);
    EXPECT_EQ(m.dLandeVg, 0.0);
    EXPECT_EQ(m.dLandeRi, 0.0);
    EXPECT_EQ(m.dRueckPeilung, 0.0);
    EXPECT_EQ(m.dOberflGravA, 0.0);
    EXPECT_EQ(m.sLandeDaten.GetLength(), 0);
}

// ---------------------------------------------------------------- end to end

// A craft thrown at a planet: the measurement updates every frame, latches
// the landing inside 1920 and writes the landing text; a copy loaded
// halfway ends with the same texts.
TEST_F(PeilFeld, AnflugImLaufendenFeld) {
    welt->SetzLevelNummer(1);
    CQAreaGrv* planet = Koerper(kMitte, kMitte, CQMobGeo::TypPlanet, 15, 1e9);
    // Starts outside the landing radius and flies straight at the planet. At 20 per frame the 480
    // units down to 1920 take about 24 frames, so the latch closes well within the 60 frames of
    // the loop.
    CQAreaMbl* ich = Beobachter(kMitte - 2400, kMitte, 20.0, 0.0);
    CQPeilMessung* p = Manager();
    p->Umschalte(ich->GibId(), 2, planet->GibId(), 1);
    p->SetzeAnzeige(1);
    // Stays valid through the loop because the pair is not switched again.
    const CQPeilMess* m = p->GibMessungen()[0];
    double abstandBeimRiegel = 0.0;
    CQPeilMessung kopie;
    for (int32_t frame = 1; frame <= 60; ++frame) {
        ASSERT_TRUE(Frame(false));
        // The frame itself updates the registry's manager, exactly once; the test must not call
        // Aktualisiere on it as well.
        EXPECT_EQ(m->lZaehler, frame);
        // The value 0.0 means not latched yet, so only the distance of the first latched frame is
        // kept.
        if (m->bLandung && abstandBeimRiegel == 0.0) abstandBeimRiegel = m->dDistanz;
        // Taken at frame 20, with roughly 2000 still to go. The latch is open in the stored copy,
        // so the copy has to close it by itself later on.
        if (frame == 20) {
            CQSpeicherIStream is(RecordVon(*p));
            kopie.Laden(is);
            // The copy is not the registry's own manager. It gets its registry by hand, and since
            // no frame updates it, the branch below does so once for each later frame.
            kopie.pAreaObj = reg;
        } else if (frame > 20) {
            kopie.Aktualisiere();
        }
    }
    // The craft moves a little over 20 units in a frame because the planet pulls it on. The first
    // latched distance therefore lies less than 25 below the limit of 1920; a latch closing a
    // frame or more late would fall outside.
    EXPECT_GT(abstandBeimRiegel, 1920.0 - 25.0);
    EXPECT_LT(abstandBeimRiegel, 1920.0);
    EXPECT_GT(m->sLandeDaten.GetLength(), 0);
    ASSERT_EQ(kopie.GibMessungen().size(), 1u);
    const CQPeilMess* k = kopie.GibMessungen()[0];
    EXPECT_STREQ(k->sPeilung.CStr(), m->sPeilung.CStr());
    EXPECT_STREQ(k->sLandeDaten.CStr(), m->sLandeDaten.CStr());
    EXPECT_EQ(k->bLandung, 1);
    // 20 measurements came with the record and 40 were made by the copy itself, which gives the
    // same 60 as in the original.
    EXPECT_EQ(k->lZaehler, m->lZaehler);
}

}  // namespace
