// The flight tasks: the travel to a target, braking, turning.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "area/CQTxGeoSpr.h"
#include "area/CQTxPkListe.h"
#include "base/Geometrie.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "tasks/CQAfgb_Auftrag.h"
#include "tests/common/GeschwindigkeitVektor.h"
#include "tests/tasks/AfgbRecord.h"
#include "tests/tasks/SystemFeld.h"

namespace {

// The owner at rest with a forecast of n points standing at its place.
class Flug : public SystemFeld {
protected:
    void SetUp() override {
        SystemFeld::SetUp();
        if (!eigner->GibGeoSpur()) eigner->ErzeugeGeoSpur();
        ASSERT_NE(eigner->GibGeoSpur(), nullptr);
        Vorschau(eigner, 0);
    }
    static void Vorschau(CQAreaMbl* m, int32_t n) {
        CQTxPkDepot* wohin = m->GibGeoSpur()->GibWohin();
        wohin->Leeren();
        for (int32_t i = 0; i < n; ++i) wohin->AddKopieEnde(m->GibPosition());
    }
    CQAfgb_GehZumZiel& Ziel() { return Als<CQAfgb_GehZumZiel>(*Erste()); }
    int32_t Schritte(int32_t n) {
        int32_t i = 0;
        for (; i < n && Erste()->Aktiv; ++i) liste->Schritt();
        return i;
    }
};

struct ZielFall {
    const char* name;
    std::function<void(Flug&, CQAufgaben&)> auftrag;
    int32_t vorschau;  // points of the owner's forecast
    int32_t schritte;  // steps run
    uint8_t aktiv;     // after them
    uint8_t erreicht;  // of the kind's entry once ended
    bool zielIstZweiter;
    uint32_t flugSchritte;
};

class GehZumZiel : public Flug, public ::testing::WithParamInterface<ZielFall> {
public:
    CQAreaMbl* Zweiter() const { return zweiter; }
    CQAreaMbl* Eigner() const { return eigner; }
};

}  // namespace

TEST_P(GehZumZiel, Ablauf) {
    const ZielFall& f = GetParam();
    f.auftrag(*this, *liste);
    Vorschau(eigner, f.vorschau);
    if (eigner->GibTreibWerk()) eigner->GibTreibWerk()->SetzeLaeuft(true);
    liste->SetzeStatus(CQAfgb::ArtWartenAufFeind, 1, static_cast<int32_t>(zweiter->GibId()));
    const int32_t n = Schritte(f.schritte);
    EXPECT_EQ(Erste()->Aktiv, f.aktiv);
    const int32_t id = f.zielIstZweiter ? static_cast<int32_t>(zweiter->GibId()) : 0;
    EXPECT_EQ(Ziel().ZielId, id);
    EXPECT_EQ(Ziel().FlugSchritte, f.flugSchritte);
    const CQAfgbStatus& s = liste->GibStatus(CQAfgb_GehZumZiel::kArt);
    if (f.aktiv == 0) {
        EXPECT_EQ(n, f.schritte);
        EXPECT_EQ(s.Beendet, 1);
        EXPECT_EQ(s.Erreicht, f.erreicht);
        EXPECT_EQ(s.Wert, id);
        EXPECT_FALSE(eigner->GibTreibWerk()->IstAn());
    } else {
        EXPECT_EQ(s.Beendet, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Flug, GehZumZiel,
    ::testing::Values(
        // Three frames whatever the distance; the engine goes off.
        ZielFall{"GrenzeDrei", [](Flug&, CQAufgaben& l) { l.NeuGehZumZielObjekt("Zweiter", 0.0, 0.0, 0.0, 3); }, 0,
                 3, 0, 0, true, 2},
        ZielFall{"OhneGrenze", [](Flug&, CQAufgaben& l) { l.NeuGehZumZielObjekt("Zweiter", 0.0, 0.0, 0.0, 0); },
                 0, 50, 1, 0, true, 50},
        // "0" is the enemy the last wait found.
        ZielFall{"NullIstDerFeind", [](Flug&, CQAufgaben& l) { l.NeuGehZumZielObjekt("0", 0.0, 0.0, 0.0, 0); }, 0,
                 1, 1, 0, true, 1},
        // The origin is no target: the task waits with no id.
        ZielFall{"UrsprungIstKeinZiel",
                 [](Flug&, CQAufgaben& l) { l.NeuGehZumZielPunkt(CQPunkt(0.0, 0.0), 0.0, 0.0, 0.0, 0); }, 20, 5, 1,
                 0, false, 0},
        // Standing on the point with a forecast: arrived.
        ZielFall{"AmPunktAngekommen",
                 [](Flug& t, CQAufgaben& l) {
                     CQPunkt p = static_cast<GehZumZiel&>(t).Eigner()->GibPosition();
                     l.NeuGehZumZielPunkt(CQPunkt(p.x + 1.0, p.y), 10.0, 1.0, 0.0, 0);
                 },
                 20, 1, 0, 1, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A target circle keeps the scripted arrival distance; any other body
// raises it to both radii.
TEST_F(Flug, AnkunftsAbstandNachZielArt) {
    liste->NeuGehZumZielObjekt("Zweiter", 2.0, 0.0, 0.0, 0);
    liste->Schritt();
    EXPECT_DOUBLE_EQ(Ziel().ZielAbstand, zweiter->GibRadius() + eigner->GibRadius());

    CQAufgaben* andere = new CQAufgaben(eigner);
    andere->NeuGehZumZielObjekt("Zweiter", 2.0, 0.0, 0.0, 0);
    zweiter->SetzeTypus(CQMobGeo::TypZielKreis);
    auto& t = Als<CQAfgb_GehZumZiel>(*andere->GibAufgabe(0));
    t.Ausfuhren(eigner);
    EXPECT_DOUBLE_EQ(t.ZielAbstand, 2.0);
    delete andere;
}

namespace {

struct DrehFall {
    const char* name;
    double ausrichtung;
    double ziel;
    uint8_t aktivNachEinem;
};

class Dreh : public Flug, public ::testing::WithParamInterface<DrehFall> {};

}  // namespace

// 1001.0 (the motion) always ends after one step; the end test compares
// plain numbers, so 0.001 is far from 6.282.
TEST_P(Dreh, NachEinemSchritt) {
    eigner->SetzeAusrichtung(GetParam().ausrichtung);
    liste->NeuDreh(GetParam().ziel);
    liste->Schritt();
    EXPECT_EQ(Erste()->Aktiv, GetParam().aktivNachEinem);
    EXPECT_EQ(liste->GibStatus(CQAfgb_Dreh::kArt).Beendet, 0);
}

INSTANTIATE_TEST_SUITE_P(Flug, Dreh,
                         ::testing::Values(DrehFall{"Bewegung", 2.0, 1001.0, 0}, DrehFall{"Erreicht", 1.0, 1.0005, 0},
                                           DrehFall{"UeberNullNicht", 0.001, 6.282, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Already slow with the engine on: ends in the first step with a stop
// request; with the engine off it starts it and turns against the motion.
TEST_F(Flug, BremsAufLangsamMitLaufendemTreibWerk) {
    SetzeGeschwindigkeitVektor(*eigner, 0.5, 0.0);
    eigner->GibTreibWerk()->SetzeLaeuft(true);
    liste->NeuBremsAuf(1.0);
    liste->Schritt();
    EXPECT_EQ(Erste()->Aktiv, 0);
    EXPECT_EQ(Erste()->Schritte, 1);
    EXPECT_TRUE(eigner->IstTreibWerkStopp());
}

TEST_F(Flug, BremsAufStartetUndDrehtGegenDieBewegung) {
    SetzeGeschwindigkeitVektor(*eigner, 0.0, 5.0);
    liste->NeuBremsAuf(1.0);
    liste->Schritt();
    EXPECT_EQ(Erste()->Aktiv, 1);
    EXPECT_EQ(liste->GibStatus(CQAfgb_BremsAuf::kArt).Beendet, 0);
    EXPECT_TRUE(eigner->GibTreibWerk()->IstAn());
    EXPECT_NEAR(eigner->GibWinkel(), eigner->GibRichtung() + kPi, 1e-9);
}
