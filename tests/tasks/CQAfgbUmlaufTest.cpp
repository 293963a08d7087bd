// The orbit tasks in the centre's frame: the radius floor, the classes the
// correction aims for, the centres that hold no orbit, the forecast they
// need and what a fresh start clears.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "area/CQTxGeoSpr.h"
#include "area/CQTxPkListe.h"
#include "bodies/CQAreaGrv.h"
#include "physics/CQSpielPhysik.h"
#include "tasks/CQAfgb_Umlauf.h"
#include "tests/tasks/AfgbRecord.h"
#include "tests/tasks/SystemFeld.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kR0 = 500.0;  // circular radius at speed 1
const CQPunkt kMitte(5000.0, 5000.0);

// "Sonne" at rest in the middle; speed 1 circles it at kR0.
class Umlauf : public SystemFeld {
protected:
    void SetUp() override {
        SystemFeld::SetUp();
        sonne = new CQAreaGrv(area.get(), CQString("ASTEROID.FELS"), 50.0, 1.0);
        sonne->SetzeName(CQString("Sonne"));
        sonne->SetzeRadius(50.0);
        const double g = area->HolSpielPhysik()->dG;
        sonne->SetzeMassen(kR0 / g, kR0 / g);
        sonne->SetzePosition(kMitte);
        sonne->SetzeStartGeschwindigkeit(0.0);
        if (!eigner->GibGeoSpur()) eigner->ErzeugeGeoSpur();
        if (!sonne->GibGeoSpur()) sonne->ErzeugeGeoSpur();
        ASSERT_NE(eigner->GibGeoSpur(), nullptr);
        ASSERT_NE(sonne->GibGeoSpur(), nullptr);
        Vorschau(5, 5);
    }
    // The owner left of the centre at distance d, speed v, its motion the
    // tangent turned back by the deviation.
    void Auf(double d, double v, double abweichung) {
        eigner->SetzePosition(CQPunkt(kMitte.x - d, kMitte.y));
        eigner->SetzeGeschwindigkeitPolar(v, kPi / 2.0 + abweichung, 0.0, 0.0);
    }
    static void Fuelle(CQMobile* m, int32_t n) {
        CQTxPkDepot* wohin = m->GibGeoSpur()->GibWohin();
        wohin->Leeren();
        for (int32_t i = 0; i < n; ++i) wohin->AddKopieEnde(m->GibPosition());
    }
    void Vorschau(int32_t eigene, int32_t zentrum) {
        Fuelle(eigner, eigene);
        Fuelle(sonne, zentrum);
    }
    template <class T>
    T& Neu(double geschw, const char* zentrum = "Sonne") {
        if constexpr (T::kArt == CQAfgb_GehInUmlaufBahn::kArt)
            liste->NeuGehInUmlaufBahn(zentrum, geschw);
        else
            liste->NeuKtrlUmlaufBahn(zentrum, geschw);
        return Als<T>(*liste->GibAufgabe(liste->GibAnzahl() - 1));
    }

    CQAreaGrv* sonne = nullptr;
};

}  // namespace

// Too fast a wanted speed is lowered on the first step to the circle at
// 1.5 centre radii plus 4.5 craft radii; a slower one stays.
TEST_F(Umlauf, RadiusUntergrenze) {
    Auf(3000.0, 0.0, 0.0);
    auto& schnell = Neu<CQAfgb_GehInUmlaufBahn>(100.0);
    auto& langsam = Neu<CQAfgb_KtrlUmlaufBahn>(1.0);
    schnell.Ausfuhren(eigner);
    langsam.Ausfuhren(eigner);
    const double boden = 1.5 * 50.0 + 4.5 * eigner->GibRadius();
    EXPECT_DOUBLE_EQ(schnell.BahnGeschw, std::sqrt(kR0 / boden));
    EXPECT_DOUBLE_EQ(langsam.BahnGeschw, 1.0);
    EXPECT_EQ(schnell.ZentralId, static_cast<int32_t>(sonne->GibId()));
    EXPECT_EQ(schnell.ZentralName, CQString());
}

namespace {

struct KlassenFall {
    const char* name;
    double abweichung;  // of the motion from the tangent
    uint8_t aktiv;      // after one step
    const char* ziel;   // BahnTypText then
};

class KtrlKlasse : public Umlauf, public ::testing::WithParamInterface<KlassenFall> {};

}  // namespace

// On the circle at the wanted speed: a circle or the best ellipse counts as
// held at once; a worse ellipse aims one class better.
TEST_P(KtrlKlasse, ErsterSchritt) {
    const KlassenFall& f = GetParam();
    Auf(kR0, 1.0, f.abweichung);
    eigner->SetzeInUmlaufBahn(true);
    auto& t = Neu<CQAfgb_KtrlUmlaufBahn>(1.0);
    liste->Schritt();
    EXPECT_EQ(t.Aktiv, f.aktiv);
    EXPECT_EQ(eigner->IstInUmlaufBahn(), f.aktiv == 0);
    EXPECT_EQ(std::string(t.BahnTypText.CStr()), f.ziel);
    EXPECT_EQ(t.BahnSchritte, f.aktiv == 0 ? 0 : 1);
    EXPECT_EQ(liste->GibStatus(CQAfgb_KtrlUmlaufBahn::kArt).Beendet, 0);
}

INSTANTIATE_TEST_SUITE_P(Umlauf, KtrlKlasse,
                         ::testing::Values(KlassenFall{"Kreis", 0.0, 0, ""},
                                           KlassenFall{"Ellipse1", -0.045, 0, ""},
                                           KlassenFall{"Ellipse3", -0.13, 1, "Ellipse2"},
                                           KlassenFall{"Ellipse4", -0.4, 1, "Ellipse3"}),
                         [](const auto& info) { return std::string(info.param.name); });

// From an Ellipse3 orbit the correction ends once Ellipse2 is seen.
TEST_F(Umlauf, KtrlEndetBeiDerZielKlasse) {
    Auf(kR0, 1.0, -0.13);
    auto& t = Neu<CQAfgb_KtrlUmlaufBahn>(1.0);
    liste->Schritt();
    ASSERT_EQ(t.Aktiv, 1);
    Auf(kR0, 1.0, -0.08);
    liste->Schritt();
    EXPECT_EQ(t.Aktiv, 0);
    EXPECT_TRUE(eigner->IstInUmlaufBahn());
    EXPECT_FALSE(eigner->GibTreibWerk()->IstAn());
}

namespace {

struct TeilerFall {
    const char* name;
    double teiler;
    uint8_t gehalten;
};

class KtrlTeiler : public Umlauf, public ::testing::WithParamInterface<TeilerFall> {};

}  // namespace

// Just off the wanted radius an Ellipse2 orbit aiming for Ellipse1 lies in
// the hold band; the divisor narrows it, and one not above 0 (from a save)
// counts 1.
TEST_P(KtrlTeiler, HalteBand) {
    const double band = std::max(0.5 * eigner->GibRadius(), 0.025 * kR0);
    Auf(kR0 + 0.8 * band, 1.0, -0.08);
    auto& t = Neu<CQAfgb_KtrlUmlaufBahn>(1.0);
    t.BahnTypText = "Ellipse1";
    t.BahnSchritte = 5;
    t.ToleranzTeiler = GetParam().teiler;
    liste->Schritt();
    EXPECT_EQ(t.BahnErreicht, GetParam().gehalten);
    EXPECT_EQ(t.Aktiv, 1);
    EXPECT_EQ(std::string(t.BahnTypText.CStr()), "Ellipse1");
}

INSTANTIATE_TEST_SUITE_P(Umlauf, KtrlTeiler,
                         ::testing::Values(TeilerFall{"Eins", 1.0, 1}, TeilerFall{"Hundert", 100.0, 0},
                                           TeilerFall{"Null", 0.0, 1}, TeilerFall{"Negativ", -1.0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

struct VorschauFall {
    const char* name;
    int32_t eigene;
    int32_t zentrum;
    uint8_t aktiv;
};

class GehVorschau : public Umlauf, public ::testing::WithParamInterface<VorschauFall> {};

}  // namespace

// On the circle at the wanted speed the first step ends in orbit, but only
// with two forecasts of one length.
TEST_P(GehVorschau, KreisImErstenSchritt) {
    const VorschauFall& f = GetParam();
    Auf(kR0, 1.0, 0.0);
    Vorschau(f.eigene, f.zentrum);
    auto& t = Neu<CQAfgb_GehInUmlaufBahn>(1.0);
    liste->Schritt();
    EXPECT_EQ(t.Aktiv, f.aktiv);
    EXPECT_EQ(eigner->IstInUmlaufBahn(), f.aktiv == 0);
    EXPECT_EQ(t.BahnSchritte, f.aktiv == 0 ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Umlauf, GehVorschau,
                         ::testing::Values(VorschauFall{"BeideGleichLang", 5, 5, 0},
                                           VorschauFall{"Keine", 0, 0, 1},
                                           VorschauFall{"UngleichLang", 5, 3, 1},
                                           VorschauFall{"NurDasZentrum", 0, 5, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A craft named as centre and a massless centre hold no orbit: the step
// ends before any class, the fresh start still cleared the flag, and the
// speed stays (no division by a mass of 0).
TEST_F(Umlauf, KeinZentrum) {
    Auf(kR0, 1.0, 0.0);
    eigner->SetzeInUmlaufBahn(true);
    auto& craft = Neu<CQAfgb_GehInUmlaufBahn>(100.0, "Zweiter");
    craft.Ausfuhren(eigner);
    EXPECT_EQ(craft.ZentralId, static_cast<int32_t>(zweiter->GibId()));
    EXPECT_EQ(craft.Aktiv, 1);
    EXPECT_FALSE(eigner->IstInUmlaufBahn());
    EXPECT_DOUBLE_EQ(craft.BahnGeschw, 100.0);

    sonne->SetzeMassen(0.0, 0.0);
    eigner->SetzeInUmlaufBahn(true);
    auto& leer = Neu<CQAfgb_KtrlUmlaufBahn>(100.0);
    leer.Ausfuhren(eigner);
    EXPECT_EQ(leer.Aktiv, 1);
    EXPECT_FALSE(eigner->IstInUmlaufBahn());
    EXPECT_DOUBLE_EQ(leer.BahnGeschw, 100.0);
    EXPECT_EQ(leer.BahnErreicht, 0);
}

// A restart only makes the task pending: the grown tolerance stays, and
// the next step starts afresh and clears the in-orbit flag.
TEST_F(Umlauf, NeustartBehaeltToleranz) {
    Auf(kR0, 1.0, 0.0);
    auto& t = Neu<CQAfgb_GehInUmlaufBahn>(1.0);
    t.ToleranzFaktor = 1.3;
    liste->Schritt();
    ASSERT_EQ(t.Aktiv, 0);
    ASSERT_TRUE(eigner->IstInUmlaufBahn());
    t.Neustart();
    EXPECT_EQ(t.Aktiv, 1);
    EXPECT_DOUBLE_EQ(t.ToleranzFaktor, 1.3);
    Auf(20.0 * kR0, 1.0, 0.0);
    t.Ausfuhren(eigner);
    EXPECT_FALSE(eigner->IstInUmlaufBahn());
    EXPECT_EQ(t.Aktiv, 1);
    EXPECT_EQ(t.BahnSchritte, 1);
}
