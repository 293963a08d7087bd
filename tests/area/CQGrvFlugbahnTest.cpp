// The gravity look-ahead on a running area: paths predicted from the
// attracting bodies' own paths, the entries' lifecycle and the records.

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQTxGeoSpr.h"
#include "area/CQTxPkListe.h"
#include "base/CQKlassenFabrik.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQGrvFlugbahn.h"
#include "physics/CQMark.h"
#include "physics/CQNaheObjekte.h"
#include "physics/CQReiseDiag.h"
#include "physics/CQSpielPhysik.h"
#include "tests/area/AreaFrameFeld.h"
#include "tests/common/Bytes.h"
#include "tests/common/SpeicherStream.h"
#include "ui/CQInfo.h"

namespace {

using frame::kMitte;

// The distance at which the planet starts from the centre. The tolerances in the orbit test are
// fractions of it, so 0.03 allows 30 units either way and 0.05 allows 50.
constexpr double kBahnRadius = 1000.0;
constexpr double kMegaMasse = 1e9;

// A megagrav at the centre and a planet on a circular orbit about it, both
// marked with a trace and naming each other as nearest.
class Voraus : public AreaFrameFeld {
protected:
    void SetUp() override {
        AreaFrameFeld::SetUp();
        if (!welt->pInfo) welt->pInfo = new CQInfo(welt.get());
        // The mega body outweighs the planet by 1e9 to 1, so the orbit can be treated as a circle
        // about a fixed centre.
        mega = Koerper(kMitte, kMitte, CQMobGeo::TypMegaGravitator, 50.0, kMegaMasse);
        planet = Koerper(kMitte + kBahnRadius, kMitte, CQMobGeo::TypPlanet, 10.0, 1.0);
        const double gm = area->HolSpielPhysik()->dG * kMegaMasse;
        // The planet stands on the +x side of the centre, so a heading of a quarter turn is
        // perpendicular to the radius. With the speed sqrt(G*M/r) set next, this gives a circular
        // orbit.
        planet->SetzeRichtung(kPi / 2.0);
        planet->SetzeGeschwindigkeit(std::sqrt(gm / kBahnRadius));
        // Pfad() dereferences the trace without a null check, and several tests write to the mark,
        // so both must exist before any test body runs.
        for (CQAreaGrv* g : {mega, planet}) {
            g->ErzeugeMark();
            g->ErzeugeGeoSpur();
        }
        // These nearest ids give each entry a target. A body without one is dropped at the next
        // Aktualisiere, as OhneZieleFaelltWegUndHinGehtAus shows.
        mega->ErzeugeNaheObjekte()->lNaechsterPlanet = planet->GibId();
        planet->ErzeugeNaheObjekte()->lNaechsterGrv = mega->GibId();
        liste = reg->GibGrvFlugbahn();
    }
    // Row 0 holds the latest message; with no row the result is an empty string, so a comparison
    // fails instead of crashing.
    std::string NeuesteMeldung() const {
        const CQString* zeile = welt->HolInfo()->GibZeile(0);
        return zeile ? zeile->CStr() : "";
    }
    // Returns a reference into the body's own trace, so a later update can change what it shows.
    // Tests that compare two runs copy the points out first.
    static const CQTxPkDepot& Pfad(const CQMobile* m) { return *m->GibGeoSpur()->GibWohin(); }
    // A failing ASSERT inside this helper leaves only the helper, and the calling test carries on.
    void BeideBeobachtet() {
        // UmschaltenObjekt is a toggle: a second call for a body already listed removes it. The
        // fourth argument also marks the body and switches the list on, and the last one is the
        // entry's lifetime in updates.
        ASSERT_TRUE(liste->UmschaltenObjekt(mega->GibId(), 1, false, false, 0));
        ASSERT_TRUE(liste->UmschaltenObjekt(planet->GibId(), 1, false, false, 0));
    }

    CQAreaGrv* mega = nullptr;
    CQAreaGrv* planet = nullptr;
    CQGrvFlugbahn* liste = nullptr;
};

// The comparison is exact, without a tolerance, so even a slight drift from the planet's pull
// would fail.
TEST_F(Voraus, MegaGravBleibtStehen) {
    BeideBeobachtet();
    // Called directly, the prediction runs although the list is still inactive after SetUp.
    liste->Aktualisiere();
    const CQTxPkDepot& pfad = Pfad(mega);
    ASSERT_EQ(pfad.GibAnzahl(), 25);
    for (int32_t i = 0; i < 25; ++i) {
        EXPECT_EQ(pfad.HolPunkt(i).X(), kMitte) << i;
        EXPECT_EQ(pfad.HolPunkt(i).Y(), kMitte) << i;
    }
}

// The prediction against the frame-by-frame run of the same orbit: every
// point on the circle, the last where the planet is 1200 frames later.
TEST_F(Voraus, KreisBahnWieImFrameLauf) {
    BeideBeobachtet();
    liste->Aktualisiere();
    const CQTxPkDepot& pfad = Pfad(planet);
    ASSERT_EQ(pfad.GibAnzahl(), 25);
    const CQPunkt mitte(kMitte, kMitte);
    for (int32_t i = 0; i < 25; ++i) {
        EXPECT_NEAR(pfad.HolPunkt(i).Abstand(mitte), kBahnRadius, 0.03 * kBahnRadius) << i;
        // Points are numbered in frames from now: point 1 is frame 50 and point 24 is frame 1200,
        // which is why the run below takes 1200 frames.
        EXPECT_EQ(pfad.HolPunkt(i).lNr, 50 * i) << i;
    }
    // Copied by value, since the trace belongs to the planet that is about to move.
    const CQPunkt vorhergesagt = pfad.HolPunkt(24);
    liste->SetzeAktiv(false);
    for (int32_t f = 0; f < 1200; ++f) Frame(false);
    EXPECT_NEAR(planet->GibPosition().Abstand(mitte), kBahnRadius, 0.03 * kBahnRadius);
    // Distance from the centre alone would not notice a planet running ahead or behind on its
    // circle; this compares the place along the orbit, within 50 units.
    EXPECT_LT(vorhergesagt.Abstand(planet->GibPosition()), 0.05 * kBahnRadius);
}

TEST_F(Voraus, SchrittNieLaengerAlsGrenze) {
    planet->SetzeGeschwindigkeit(10.0 * area->GibMaxVg());
    BeideBeobachtet();
    liste->Aktualisiere();
    const CQTxPkDepot& pfad = Pfad(planet);
    ASSERT_EQ(pfad.GibAnzahl(), 25);
    // One step spans 50 frames, so at the speed limit it covers at most 50 times GibMaxVg, plus 5
    // percent slack. Unlimited, the tenfold speed set above would cover about 500 times that
    // value.
    EXPECT_LE(pfad.HolPunkt(0).Abstand(pfad.HolPunkt(1)), 50.0 * area->GibMaxVg() * 1.05);
}

TEST_F(Voraus, ZeitWertNullZaehltAlsEins) {
    planet->GibMark()->lZeitWert = 0;
    BeideBeobachtet();
    liste->Aktualisiere();
    const CQTxPkDepot& pfad = Pfad(planet);
    ASSERT_EQ(pfad.GibAnzahl(), 25);
    for (int32_t i = 0; i < 25; ++i) EXPECT_EQ(pfad.HolPunkt(i).lNr, i) << i;
    // The 1 is used only for the calculation; the stored 0 must not be overwritten.
    EXPECT_EQ(planet->GibMark()->lZeitWert, 0);
}

// Two bodies on one point with no radii: the pull has no direction and
// adds nothing rather than a NaN.
TEST_F(Voraus, ZugAufDemselbenPunktOhneNaN) {
    mega->SetzeRadius(0.0);
    planet->SetzeRadius(0.0);
    planet->SetzePosition(CQPunkt(kMitte, kMitte));
    // Without this the planet would leave the shared point at its orbital speed, and the zero
    // distance would not last.
    planet->SetzeGeschwindigkeit(0.0);
    BeideBeobachtet();
    liste->Aktualisiere();
    const CQTxPkDepot& pfad = Pfad(planet);
    ASSERT_EQ(pfad.GibAnzahl(), 25);
    for (int32_t i = 0; i < 25; ++i) {
        EXPECT_TRUE(std::isfinite(pfad.HolPunkt(i).X())) << i;
        EXPECT_TRUE(std::isfinite(pfad.HolPunkt(i).Y())) << i;
    }
}

TEST_F(Voraus, OhneZieleFaelltWegUndHinGehtAus) {
    CQAreaGrv* fels = Koerper(100.0, 100.0);
    // Switched on beforehand, so that the final check shows the removal turning it off.
    fels->ErzeugeMark()->SetzeWohin(true);
    fels->ErzeugeGeoSpur();
    ASSERT_TRUE(liste->UmschaltenObjekt(fels->GibId(), 1, false, false, 0));
    liste->Aktualisiere();
    EXPECT_FALSE(liste->IstUeberwacht(fels->GibId()));
    EXPECT_FALSE(fels->GibMark()->IstWohin());
}

TEST_F(Voraus, UmschaltenEntferntMitRestZahlUndFuegtWiederHinzu) {
    BeideBeobachtet();
    // The result is true for removing as well as for adding, so it does not tell which happened;
    // IstUeberwacht does.
    EXPECT_TRUE(liste->UmschaltenObjekt(planet->GibId(), 1, false, false, 0));
    EXPECT_FALSE(liste->IstUeberwacht(planet->GibId()));
    // The number counts the entries left after the removal, here just the mega body. \xF6 is a
    // single byte, and the hex escape ends there because the following s is no hex digit.
    EXPECT_EQ(NeuesteMeldung(), "OT: Aus GravVorausListe gel\xF6scht (akt.: 1)");
    EXPECT_TRUE(liste->UmschaltenObjekt(planet->GibId(), 1, false, false, 0));
    EXPECT_TRUE(liste->IstUeberwacht(planet->GibId()));
    EXPECT_EQ(liste->GibEintraege().size(), 2u);
}

TEST_F(Voraus, UnbekannteIdBleibtDraussen) {
    // An id that finds no object is refused with false and leaves no empty entry behind.
    EXPECT_FALSE(liste->UmschaltenObjekt(987654, 1, false, false, 0));
    EXPECT_TRUE(liste->GibEintraege().empty());
}

TEST_F(Voraus, MarkierenSchaltetUeberwachungEin) {
    EXPECT_FALSE(liste->IstAktiv());
    ASSERT_TRUE(liste->UmschaltenObjekt(planet->GibId(), 1, false, true, 0));
    EXPECT_TRUE(liste->IstAktiv());
    EXPECT_TRUE(planet->GibMark()->IstMarkiert());
}

TEST_F(Voraus, LebensdauerLaeuftAb) {
    ASSERT_TRUE(liste->UmschaltenObjekt(mega->GibId(), 1, false, false, 0));
    // With a lifetime of 2 the entry survives the first update and is gone after the second, which
    // also switches off the mark's Wohin flag.
    ASSERT_TRUE(liste->UmschaltenObjekt(planet->GibId(), 1, false, false, 2));
    planet->GibMark()->SetzeWohin(true);
    liste->Aktualisiere();
    EXPECT_TRUE(liste->IstUeberwacht(planet->GibId()));
    liste->Aktualisiere();
    EXPECT_FALSE(liste->IstUeberwacht(planet->GibId()));
    EXPECT_FALSE(planet->GibMark()->IstWohin());
}

// With the planet as reference a second planet's speeds are relative to the
// reference's velocity, its positions stay absolute; the reference's own
// speeds stay its own.
TEST_F(Voraus, BezugsKoerperGibtRelativeGeschwindigkeiten) {
    CQAreaGrv* zweiter = Koerper(kMitte - 1500.0, kMitte, CQMobGeo::TypPlanet, 10.0, 1.0);
    // On the opposite side of the centre, three quarter turns is again perpendicular to the
    // radius, so both planets circle in the same sense.
    zweiter->SetzeRichtung(3.0 * kPi / 2.0);
    zweiter->SetzeGeschwindigkeit(std::sqrt(area->HolSpielPhysik()->dG * kMegaMasse / 1500.0));
    zweiter->ErzeugeMark();
    zweiter->ErzeugeGeoSpur();
    zweiter->ErzeugeNaheObjekte()->lNaechsterGrv = mega->GibId();
    BeideBeobachtet();
    ASSERT_TRUE(liste->UmschaltenObjekt(zweiter->GibId(), 1, false, false, 0));
    liste->Aktualisiere();
    // Taken before a reference is set. No frame runs between the two updates, so both predictions
    // start from the same state and the positions can be compared exactly.
    const CQPunkt absolut = Pfad(zweiter).HolPunkt(5);
    const CQPunkt eigen = Pfad(planet).HolPunkt(5);
    reg->SetzBezugsKoerper(planet);
    liste->Aktualisiere();
    EXPECT_EQ(liste->GibReferenzId(), planet->GibId());
    const CQPunkt relativ = Pfad(zweiter).HolPunkt(5);
    EXPECT_EQ(relativ.X(), absolut.X());
    EXPECT_EQ(relativ.Y(), absolut.Y());
    double l = 0.0;
    double w = 0.0;
    // Adding the reference's velocity turned by half a circle subtracts it. The value used is the
    // planet's present velocity, not the one predicted for point 5.
    CQSpielPhysik::PolarVektorSumme(absolut.dGeschwindigkeit, absolut.dRichtung, planet->GibGeschwindigkeit(),
                                    planet->GibRichtung() + kPi, area->GibMaxVg(), &l, &w);
    EXPECT_DOUBLE_EQ(relativ.dGeschwindigkeit, l);
    EXPECT_DOUBLE_EQ(relativ.dRichtung, w);
    // Had the reference been subtracted from itself, its speed would come out near zero instead.
    EXPECT_DOUBLE_EQ(Pfad(planet).HolPunkt(5).dGeschwindigkeit, eigen.dGeschwindigkeit);
}

// On a body's very point its pull counts as above any threshold: an
// unmarked asteroid there joins the list.
TEST_F(Voraus, SpielerAufDemKoerperPunktNimmtIhnAuf) {
    CQAreaGrv* fels = Koerper(3000.0, 3000.0);
    CQAreaMbl* spieler = Craft(3000.0, 3000.0);
    spieler->SetzeAreaMobil(true);
    // The player's craft must be registered with the area before the list is filled around it.
    ASSERT_EQ(reg->HolAreaMobil(), spieler);
    ASSERT_TRUE(reg->FuelleGravVorausListe());
    EXPECT_TRUE(reg->GibGrvFlugbahn()->IstUeberwacht(fels->GibId()));
}

// The pair walk brings a body that pulls a watched one hard into the list,
// on the gathered arrays as in the pair routine.
class VorausPaare : public Voraus, public ::testing::WithParamInterface<bool> {};

TEST_P(VorausPaare, StarkerZugNimmtPartnerAuf) {
    // True selects the gathered arrays and false the pair routine; both must give the same result.
    reg->SetzePaarFelder(GetParam());
    CQAreaGrv* sonne = Koerper(3000.0, 3000.0, CQMobGeo::TypGravitator, 50.0, 1e9);
    CQAreaGrv* fels = Koerper(3300.0, 3000.0, CQMobGeo::TypAsteroid, 5.0, 1.0);
    for (CQAreaGrv* g : {sonne, fels}) {
        g->ErzeugeMark();
        g->ErzeugeGeoSpur();
        g->ErzeugeNaheObjekte();
    }
    liste->SetzeAktiv(true);
    // Only the asteroid is entered by hand, so the heavy body can be listed at the end only if the
    // frames added it.
    ASSERT_TRUE(liste->UmschaltenObjekt(fels->GibId(), 1, false, false, 0));
    // Guards the setup: at distance 300 the divisor is 90000, so dG * 1e9 must exceed 26.91. A
    // smaller constant fails here instead of looking like a broken pair walk.
    ASSERT_GT(area->HolSpielPhysik()->dG * 1e9 / (300.0 * 300.0), 0.000299);
    // Two frames: the first does not pair the new bodies yet.
    Frame(false);
    Frame(false);
    EXPECT_TRUE(liste->IstUeberwacht(sonne->GibId()));
}

INSTANTIATE_TEST_SUITE_P(Wege, VorausPaare, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             // Test name suffixes may hold only letters, digits and underscores,
                             // hence words without blanks.
                             return std::string(i.param ? "GesammelteFelder" : "PaarRoutine");
                         });

// ---- records

TEST(FlgbahnRecord, EintragMitMarkNullWirdUebersprungen) {
    // The entry is stored under its class name, so the class must be registered before loading can
    // create it.
    RegistriereAlleKlassen();
    const Bytes eintrag = Folge({{1, 0}, Ganz(2), Ganz(300), Ganz(0), Ganz(2), Ganz(400), Ganz(401)});
    // The count of 2 includes the null entry: mark 0 has no body, while mark 1 is followed by
    // class name and contents. After the entries come the active flag and the reference id.
    Bytes record = Folge({Ganz(2), Ganz(0), Ganz(1), Text("CQFlgbahn"), eintrag, {1}, Ganz(300)});
    Haenge(record, RecordVon(CQPunkt()));
    Haenge(record, RecordVon(CQPunkt()));
    CQGrvFlugbahn f;
    CQSpeicherIStream is(record);
    f.Laden(is);
    // Nothing left over shows that the null entry used up only its mark and that both trailing
    // points were read.
    EXPECT_EQ(is.GibRest(), 0u);
    ASSERT_EQ(f.GibEintraege().size(), 1u);
    const CQFlgbahn& e = *f.GibEintraege()[0];
    EXPECT_EQ(e.lObjektId, 300u);
    EXPECT_EQ(e.lObjektArt, 2);
    ASSERT_EQ(e.pZiele.size(), 2u);
    EXPECT_EQ(e.pZiele[1], 401u);
    EXPECT_TRUE(f.IstAktiv());
    EXPECT_EQ(f.GibReferenzId(), 300u);
    // Written back with the skipped entry gone.
    Bytes zurueck = Folge({Ganz(1), Ganz(1), Text("CQFlgbahn"), eintrag, {1}, Ganz(300)});
    Haenge(zurueck, RecordVon(CQPunkt()));
    Haenge(zurueck, RecordVon(CQPunkt()));
    EXPECT_EQ(RecordVon(f), zurueck);
}

// ---- travel diagram

void Fuelle(CQVerlauf& reihe, std::initializer_list<double> werte, std::size_t grenze = 16) {
    for (double w : werte) reihe.Notiere(w, grenze);
}

// A missing series gives the same empty vector as an empty one, so a test that cares must check
// the pointer itself.
std::vector<double> WerteVon(const CQVerlauf* reihe) {
    std::vector<double> werte;
    for (std::size_t i = 0; reihe && i < reihe->GibAnzahl(); ++i) werte.push_back(reihe->Wert(i));
    return werte;
}

TEST(ReiseDiag, OhneReihenSechsNullZaehler) {
    CQReiseDiag d;
    const Bytes record = RecordVon(d);
    // Keeps end() - 24 inside the buffer; the 24 bytes are six counters of four bytes each.
    ASSERT_GE(record.size(), 24u);
    const Bytes ende(record.end() - 24, record.end());
    EXPECT_EQ(ende, Bytes(24, 0));
    CQReiseDiag geladen;
    CQSpeicherIStream is(record);
    geladen.Laden(is);
    for (int32_t r = 0; r < CQReiseDiag::kReihen; ++r)
        EXPECT_EQ(geladen.GibReihe(static_cast<CQReiseDiag::Reihe>(r)), nullptr) << r;
    EXPECT_DOUBLE_EQ(geladen.dFensterBreite, 600.0);
    EXPECT_EQ(geladen.lRasterSchritt, 8);
}

TEST(ReiseDiag, ReiheAeltesterZuerstUndHoechstwertWieGespeichert) {
    CQReiseDiag d;
    // A ring that went round once: 1 and 2 were dropped.
    Fuelle(d.HolReihe(CQReiseDiag::Vg), {1.0, 2.0, 3.0, 4.0, 5.0}, 3);
    // Deliberately far above the largest value, 5, so a maximum recomputed from the series while
    // loading would be noticed.
    d.dMaxVg = 99.0;
    CQReiseDiag geladen;
    CQSpeicherIStream is(RecordVon(d));
    geladen.Laden(is);
    EXPECT_EQ(is.GibRest(), 0u);
    ASSERT_NE(geladen.GibReihe(CQReiseDiag::Vg), nullptr);
    EXPECT_EQ(WerteVon(geladen.GibReihe(CQReiseDiag::Vg)), (std::vector<double>{3.0, 4.0, 5.0}));
    EXPECT_DOUBLE_EQ(geladen.dMaxVg, 99.0);
}

TEST(ReiseDiag, ZaehlerNullBehaeltVorhandeneReihe) {
    CQReiseDiag leer;
    CQReiseDiag ziel;
    Fuelle(ziel.HolReihe(CQReiseDiag::Schub), {7.0});
    Fuelle(ziel.HolReihe(CQReiseDiag::Weg), {5.0});
    CQReiseDiag quelle;
    Fuelle(quelle.HolReihe(CQReiseDiag::Weg), {1.0, 2.0});
    CQSpeicherIStream is(RecordVon(quelle));
    ziel.Laden(is);
    // Loading does not clear the target first: a stored count of 0 leaves the 7 in place, whereas
    // a filled series replaces the old one, so the 5 in Weg is gone and not followed by 1 and 2.
    EXPECT_EQ(WerteVon(ziel.GibReihe(CQReiseDiag::Schub)), (std::vector<double>{7.0}));
    EXPECT_EQ(WerteVon(ziel.GibReihe(CQReiseDiag::Weg)), (std::vector<double>{1.0, 2.0}));
}

}  // namespace
