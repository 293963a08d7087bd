/*
 * Drives the orbit observation in two ways: by moving a planet along a known ellipse and comparing
 * what it measures, and by setting its public values by hand to check its text and its drawing. In
 * the moving tests each step updates the planet first, then records its relative trail, then lets
 * the observation run on both. The drawing tests skip the measuring and inspect the requests left
 * in the world's drawing queue. Tests that depend on the gravitator's range skip themselves when
 * the area's elements give too small a one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "area/CQTamerixAreaObj.h"
#include "area/CQTxGeoSpr.h"
#include "area/CQTxGeoSys.h"
#include "area/CQTxPkListe.h"
#include "base/CQKlassenFabrik.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaGrvEigen.h"
#include "craft/CQElemente.h"
#include "draw/CQZnObjekt.h"
#include "physics/CQMark.h"
#include "physics/CQNaheObjekte.h"
#include "tests/common/FallName.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/KoppelFeld.h"
#include "tests/common/SpeicherStream.h"
#include "tests/common/ZeichenAuftraege.h"

namespace {

// A planet on an ellipse around a gravitator at (5000, 5000), moved by
// the test a step a frame, its relative trail recorded as
// the body's trace step does.
class Beobachtung : public KoppelFeld {
protected:
    void SetUp() override {
        KoppelFeld::SetUp();
        area->SetzMarkierung(true);
        g = Asteroid(5000.0, 5000.0, 1.0e9, 20.0);
        g->SetzeTypus(CQMobGeo::TypGravitator);
        p = Asteroid(5060.0, 5000.0, 100.0, 2.0);
        p->SetzeTypus(CQMobGeo::TypPlanet);
        CQMark* mark = p->ErzeugeMark();
        mark->bMarkiert = mark->bSpur = mark->bSystem = mark->bSystemZeigen = mark->bEllipse = true;
        mark->bJahreszeiten = mark->bAphelPerihel = true;
        p->LoeseSpur(true);
        p->ErzeugeGeoSpur();
        // Schritt calls Beobachte without naming a body, so the planet must already know its
        // nearest gravitator; the first test checks that this id becomes the observation's centre.
        p->GibNaheObjekte()->lNaechsterGrv = g->GibId();
        // The observation is borrowed from the planet's Eigen; no test deletes it.
        sys = p->GibEigen()->HolBeobachtung();
    }
    // On the ellipse r = l / (1 + 0.2 cos t) around the gravitator; small,
    // so that the ellipse construction sees the second focus.
    static constexpr double kL = 60.0;
    static constexpr double kSchritt = 0.05;  // radians a frame: 126 frames a year
    // Angle 0 is the perihelion with r = 60 / 1.2 = 50, half a turn later r = 60 / 0.8 = 75 is the
    // aphelion. The gravitator sits in a focus of the ellipse, not in its centre.
    static CQPunkt Ort(double t) {
        const double r = kL / (1.0 + 0.2 * std::cos(t));
        return CQPunkt(5000.0 + r * std::cos(t), 5000.0 + r * std::sin(t));
    }
    // Speed and heading are taken from the chord between the old and the new place, so they agree
    // with the motion really made. All three are set before the trail point is recorded and before
    // the observation runs, otherwise it would measure the frame before.
    void Schritt() {
        const CQPunkt vorher = Ort(winkel);
        winkel += kSchritt;
        const CQPunkt jetzt = Ort(winkel);
        p->SetzePositionUndBild(jetzt);
        p->SetzeGeschwindigkeit(vorher.Abstand(jetzt));
        p->SetzeRichtung(vorher.Winkel(jetzt));
        p->NeuerRelativPunkt(g->GibPosition(), 0.0, 0.0);
        // Once the ellipse is fixed the measurement alone runs.
        if (sys->bEllipseFest)
            sys->AktualisiereBahn(nullptr, 1);
        else
            sys->Beobachte(2);
    }
    // The range is taken as 20 times GibNrmGrvGa. More than 100 is asked for because the orbit
    // reaches out to 75 units, so the planet cannot leave the range by merely following its
    // ellipse. An area without elements counts as out of range.
    bool ImBereich() const {
        const CQElemente* el = area->HolElemente();
        return el && 20.0 * el->GibNrmGrvGa() > 100.0;
    }

    CQAreaGrv* g = nullptr;
    CQAreaGrv* p = nullptr;
    CQTxGeoSys* sys = nullptr;
    double winkel = 0.0;
};

}  // namespace

TEST_F(Beobachtung, JahreUndDieFesteEllipse) {
    if (!ImBereich()) GTEST_SKIP() << "the area's elements give the gravitator no range";
    // 70 frames sweep 70 * 0.05 = 3.5 radians, just past the half turn, which is reached in frame
    // 63.
    for (int i = 0; i < 70; ++i) Schritt();
    EXPECT_EQ(sys->lZentrumId, static_cast<int32_t>(g->GibId()));
    EXPECT_NEAR(sys->dAbstand, Ort(winkel).Abstand(g->GibPosition()), 1e-6);
    // Half a turn fixes the ellipse and its 90 points.
    ASSERT_TRUE(sys->bEllipseFest);
    ASSERT_NE(sys->GibBahnDepot(), nullptr);
    EXPECT_EQ(sys->GibBahnDepot()->GibAnzahl(), 90);
    EXPECT_EQ(sys->lKonstruktionen, CQTxGeoSys::kKonstruktionen + 1);
    // Fixing moves the year start to the aphelion, the angle swept so far
    // stays: the first year ends at once, then one a turn.
    EXPECT_EQ(sys->lJahre, 1u);
    // 388 more frames sweep 19.4 radians, a little over three turns (18.85), which adds three
    // years to the one already counted. The ten extra frames keep the last year's end clear of
    // rounding.
    for (int i = 0; i < 3 * 126 + 10; ++i) Schritt();
    EXPECT_EQ(sys->lJahre, 4u);
    EXPECT_EQ(sys->lProben, -1);  // the mean froze at the second year
    EXPECT_NEAR(sys->dMinimum, kL / 1.2, 0.5);
    EXPECT_NEAR(sys->dMaximum, kL / 0.8, 0.5);
    // The fixed ellipse: a = l / (1 - e^2), c = e a.
    EXPECT_NEAR(sys->dA, kL / 0.96, 5.0);
    // With these numbers a = 62.5 and c = 12.5, so a - c = 50 and a + c = 75 match the two
    // extremes above. The tolerance is ten times wider here because a and c come from the
    // construction, not from measured distances.
    EXPECT_NEAR(sys->dC, 0.2 * kL / 0.96, 5.0);

    // Saved and loaded, the observation goes on as before.
    RegistriereAlleKlassen();
    CQSpeicherOStream os;
    sys->Speichern(os);
    CQSpeicherIStream is(os.GibBytes());
    CQTxGeoSys wieder(p->GibEigen());
    // The copy starts with no observation of its own, so the years, the 90 points and the centre's
    // name checked below must come out of the record.
    wieder.Laden(is);
    EXPECT_FALSE(is.Fail());
    EXPECT_EQ(wieder.lJahre, 4u);
    ASSERT_NE(wieder.GibBahnDepot(), nullptr);
    EXPECT_EQ(wieder.GibBahnDepot()->GibAnzahl(), 90);
    EXPECT_EQ(wieder.sZentrumName.GibText(), sys->sZentrumName.GibText());
}

TEST_F(Beobachtung, VerlassenDesBereichsBeginntNeu) {
    if (!ImBereich()) GTEST_SKIP() << "the area's elements give the gravitator no range";
    // 20 frames are one radian, well short of the half turn that fixes the ellipse, so samples are
    // still being collected when the planet leaves.
    for (int i = 0; i < 20; ++i) Schritt();
    ASSERT_GT(sys->lProben, 0);
    // Ten units beyond the range, along x from the gravitator.
    p->SetzePositionUndBild(CQPunkt(5000.0 + 20.0 * area->HolElemente()->GibNrmGrvGa() + 10.0, 5000.0));
    EXPECT_FALSE(sys->AktualisiereBahn(g, 1));
    EXPECT_EQ(sys->dAbstand, 0.0);
    EXPECT_EQ(sys->bImBereich, 0);
    EXPECT_EQ(sys->lProben, 0);
    // The year start goes back to its own marker value rather than to 0, as 0 is also a valid
    // angle.
    EXPECT_EQ(sys->dJahresAnfang, CQTxGeoSys::kKeinJahresAnfang);
}

TEST_F(Beobachtung, UmkehrDesSinnsBeginntBeiDerJahresPruefungNeu) {
    if (!ImBereich()) GTEST_SKIP() << "the area's elements give the gravitator no range";
    Schritt();
    ASSERT_EQ(sys->bJahresPruefung, 0);
    for (int i = 0; i < 5; ++i) Schritt();
    // The sense of rotation is compared only when a year check is due. Setting the flag by hand
    // brings the check forward to the next call instead of running the orbit until it comes up.
    sys->bJahresPruefung = 1;
    // The planet runs with growing angle, so its heading is near winkel + pi / 2 and the opposite
    // one near winkel - pi / 2. After six frames winkel is 0.3 and the difference is negative,
    // hence the normalizing.
    p->SetzeRichtung(WinkelNorm(winkel - kPi / 2.0));  // the other way round
    EXPECT_FALSE(sys->AktualisiereBahn(g, 1));
    EXPECT_EQ(sys->bImBereich, 0);
    EXPECT_EQ(sys->lProben, 0);
}

// The field ende is what follows the fixed first part "BahnRadius(400'401)", which holds the mean
// and the current distance.
struct TextFall {
    const char* name;
    uint32_t jahre;
    int32_t jahreszeit;
    std::string ende;
};
class BeobachtungsText : public ::testing::TestWithParam<TextFall> {};

TEST_P(BeobachtungsText, StufenUndJahreszeiten) {
    CQTxGeoSys sys;
    sys.lJahre = GetParam().jahre;
    sys.lJahreszeit = GetParam().jahreszeit;
    sys.dMittel = 400.0;
    sys.dAbstand = 401.0;
    // A season prints as (mean'count), so spring gives (7'3) and winter (9'4). The extreme winter
    // gets a mean but no count and therefore shows (2'0).
    sys.aMittel[CQTxGeoSys::ZFruehling] = 7;
    sys.aZaehler[CQTxGeoSys::ZFruehling] = 3;
    sys.aMittel[CQTxGeoSys::ZWinter] = 9;
    sys.aZaehler[CQTxGeoSys::ZWinter] = 4;
    sys.aMittel[CQTxGeoSys::ZExtremWinter] = 2;
    EXPECT_EQ(sys.GibBeobachtungsText().GibText(), "BahnRadius(400'401)" + GetParam().ende);
}

INSTANTIATE_TEST_SUITE_P(
    Text, BeobachtungsText,
    ::testing::Values(TextFall{"Jahr0", 0, 0, "\nWetter- und Bahnbeobachtung(1/3)"},
                      TextFall{"Jahr1", 1, 0, "\nWetter- und Bahnbeobachtung(2/3)"},
                      TextFall{"Jahr2", 2, 0, "\nWetterbeobachtung(3/3)"},
                      TextFall{"Fruehling", 3, 3, "\nFr\xFChling::(7'3)"},
                      TextFall{"WinterExtrem", 4, 2, "\nWinter::(9'4)\nExtrem::(2'0)"},
                      TextFall{"Unbekannt", 3, 7, "\n-?\?\?-::-?\?\?-"}),
    [](const auto& i) { return FallName(i.param.name); });

// The code runs from 7 with no constructions to 90 at the limit; 313 constructions give 48, close
// to the middle.
TEST(TxGeoSys, EllipsenCodeWaechstMitDenKonstruktionen) {
    EXPECT_EQ(CQTxGeoSys::EllipsenCode(0), 7);
    EXPECT_EQ(CQTxGeoSys::EllipsenCode(CQTxGeoSys::kKonstruktionen), 90);
    EXPECT_EQ(CQTxGeoSys::EllipsenCode(313), 48);
}

// The bounds unten and oben are both inclusive. They leave room for rounding next to a tenth of c,
// where the limit jumps from about 0 to about 600.
struct GrenzFall {
    const char* name;
    double anteil;  // of c
    int32_t unten, oben;
};
class KonstruktionsGrenze : public Beobachtung, public ::testing::WithParamInterface<GrenzFall> {};

TEST_P(KonstruktionsGrenze, NachGeschwindigkeit) {
    // Only the speed varies. The planet stays where SetUp put it and no Schritt runs, so the
    // calculation is called directly.
    p->SetzeGeschwindigkeit(GetParam().anteil * area->GibC());
    sys->BerechneBahnEllipse(g->GibPosition());
    EXPECT_GE(sys->lKonstruktionsGrenze, GetParam().unten);
    EXPECT_LE(sys->lKonstruktionsGrenze, GetParam().oben);
}

// w = 120, the larger of 120 and the mark's trace step.
INSTANTIATE_TEST_SUITE_P(Grenzen, KonstruktionsGrenze,
                         ::testing::Values(GrenzFall{"UeberHalbC", 0.6, 120, 120}, GrenzFall{"Ruhe", 0.0, 120, 120},
                                           GrenzFall{"KnappUnterZehntel", 0.0999, 0, 1},
                                           GrenzFall{"KnappUeberZehntel", 0.1001, 598, 600}),
                         [](const auto& i) { return FallName(i.param.name); });

// ------------------------------------------------------------ display

namespace {

// A planet observed 100 units from a gravitator in the middle of a 1000 x
// 1000 window in kept mode at zoom 1; the observation's values are set by
// the test, with the year ray and the axis off unless a case turns them on.
class BeobachtungZeichnen : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueWelt(1000, 1000, 1.0, CQPunkt(2000.0, 2000.0));
        const CQPunkt mitte = area->GibMitte();
        g = Koerper(mitte, CQMobGeo::TypGravitator, 20.0);
        p = Koerper(CQPunkt(mitte.x + 100.0, mitte.y), CQMobGeo::TypPlanet, 2.0);
        CQMarks* marks = area->HolAreaObj()->HolMarks();
        marks->bMarkiert = marks->bSystem = marks->bSystemZeigen = true;
        p->ErzeugeMark()->bMarkiert = true;
        sys = p->GibEigen()->HolBeobachtung();
        sys->lZentrumId = static_cast<int32_t>(g->GibId());
        sys->dAbstand = 100.0;
        sys->dMinimum = 90.0;
        sys->dMaximum = 110.0;
        // The ellipse is marked valid and its values are given by hand, so Zeichne can run without
        // a single measured frame.
        sys->bEllipseGueltig = 1;
        sys->dA = 100.0;
        sys->dB = 98.0;
        sys->dC = 20.0;
        sys->ptBrennPunkt.Setze(mitte.x, mitte.y);
        // The foci lie 2c = 40 apart with the centre halfway, and b = 98 fits sqrt(100^2 - 20^2) =
        // 97.98. The second focus lies towards negative x, which is why the axis angle is pi.
        sys->ptBrennPunkt2.Setze(mitte.x - 40.0, mitte.y);
        sys->ptEllipsenMitte.Setze(mitte.x - 20.0, mitte.y);
        sys->dAchse = kPi;
    }
    CQAreaGrv* Koerper(const CQPunkt& ort, int32_t typus, double r) {
        auto* k = new CQAreaGrv(area.get(), CQString("ASTEROID.FELS"), r, 1.0);
        k->SetzeTypus(typus);
        k->SetzeRadius(r);
        k->SetzePosition(ort);
        return k;
    }
    // The observation's requests on the planet layer, by kind.
    std::vector<ZeichenAuftrag> Art(int32_t art) const { return ArtAuftraege(*welt->GibZeichnen(), art, 400, 1102); }
    // Counts the requests on every plane, so that a test can tell that nothing at all was drawn,
    // not just nothing on the planet layer.
    std::size_t Alle() const { return AlleAuftraege(*welt->GibZeichnen()).size(); }

    CQAreaGrv* g = nullptr;
    CQAreaGrv* p = nullptr;
    CQTxGeoSys* sys = nullptr;
};

}  // namespace

struct MittelFall {
    const char* name;
    double mittel;  // pixels at zoom 1
    bool zeichnet;
};
class BeobachtungMittel : public BeobachtungZeichnen, public ::testing::WithParamInterface<MittelFall> {};

// Not even the ellipse while the mean distance is 40 pixels or less.
TEST_P(BeobachtungMittel, NichtsBisVierzigPixel) {
    CQMarks* marks = area->HolAreaObj()->HolMarks();
    // Both extras are switched on so that the mean distance alone can be what keeps the drawing
    // empty.
    marks->bJahreszeiten = marks->bAphelPerihel = true;
    sys->dMittel = GetParam().mittel;
    welt->ZeichnenRuecksetzen();
    sys->Zeichne();
    EXPECT_EQ(Alle() > 0, GetParam().zeichnet);
    EXPECT_EQ(Art(CQZnObjekt::ArtEllipseBrennPunkt).size(), GetParam().zeichnet ? 1u : 0u);
}

// 40.9 still draws nothing and 41.0 does, so the limit works on whole pixels: 40.9 counts as 40,
// which is not more than 40.
INSTANTIATE_TEST_SUITE_P(Grenze, BeobachtungMittel,
                         ::testing::Values(MittelFall{"Vierzig", 40.9, false}, MittelFall{"EinUndVierzig", 41.0, true}),
                         [](const auto& i) { return FallName(i.param.name); });

struct StufenFall {
    const char* name;
    int32_t konstruktionen;
    std::size_t linien, kreise;
    int32_t code;  // the ellipse's symbols
};
class BeobachtungStufen : public BeobachtungZeichnen, public ::testing::WithParamInterface<StufenFall> {};

// The construction lines grow with the constructions, before the orbit is fixed.
TEST_P(BeobachtungStufen, KonstruktionsLinienNachAnzahl) {
    // Above the limit of 40 pixels, otherwise nothing would be drawn and each count would be 0.
    sys->dMittel = 100.0;
    sys->lKonstruktionen = GetParam().konstruktionen;
    welt->ZeichnenRuecksetzen();
    sys->Zeichne();
    const std::vector<ZeichenAuftrag> ellipse = Art(CQZnObjekt::ArtEllipseBrennPunkt);
    ASSERT_EQ(ellipse.size(), 1u);
    // For this kind of request the Radius field carries the ellipse code, not a length.
    EXPECT_EQ(ellipse[0].objekt->Radius, GetParam().code);
    EXPECT_EQ(ellipse[0].objekt->SymbolArt, 10);
    EXPECT_EQ(Art(CQZnObjekt::ArtLinie).size(), GetParam().linien);
    EXPECT_EQ(Art(CQZnObjekt::ArtKreis).size(), GetParam().kreise);
}

// Each stage keeps the lines and circles of the one before and adds its own; 46 and 47 check the
// first threshold from both sides. The codes follow 7 + 83 * n / 627 with the fraction cut off: 46
// gives 13.09 and so 13, 285 gives 44.7 and so 44.
INSTANTIATE_TEST_SUITE_P(Stufen, BeobachtungStufen,
                         ::testing::Values(StufenFall{"Keine", 0, 0, 0, 7}, StufenFall{"Bis46", 46, 0, 0, 13},
                                           StufenFall{"Brennpunkte", 47, 3, 2, 13},
                                           StufenFall{"Hauptachse", 93, 5, 3, 19},
                                           StufenFall{"Nebenachse", 141, 6, 4, 25},
                                           StufenFall{"Rauten", 189, 10, 4, 32}, StufenFall{"Huelle", 237, 14, 4, 38},
                                           StufenFall{"Apsiden", 285, 16, 6, 44},
                                           StufenFall{"VorDemFestlegen", 627, 16, 6, 90}),
                         [](const auto& i) { return FallName(i.param.name); });
