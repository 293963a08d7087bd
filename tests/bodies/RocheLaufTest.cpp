// A gravitator with asteroids circling inside its Roche zone, run headless
// through the area's frame step: the asteroids trail comet tails, lose mass
// to it and break up; fragments of one parent keep out of each other's way
// while their grace lasts, and a save keeps their families.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "area/CQTamerixAreaObj.h"
#include "base/CQKlassenFabrik.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaGrvEigen.h"
#include "bodies/CQXploCo.h"
#include "craft/CQElemente.h"
#include "game/CQZufall.h"
#include "physics/CQNaheObjekte.h"
#include "tests/area/AreaFrameFeld.h"
#include "tests/common/SpeicherStream.h"

namespace {

class RocheLauf : public AreaFrameFeld {
protected:
    // On a headless window, which gives the world its random ring.
    void Baue() override { BaueWelt(800, 600, 1.0, CQPunkt(frame::kSeite, frame::kSeite), true); }
    void SetUp() override {
        AreaFrameFeld::SetUp();
        area->SetzMaterie(true);
        // Under load: fewer particles per tail and explosion.
        area->MessLast(25, 100.0, 1);
        welt->HolZufall()->Saeen(20261227);
        el = area->HolElemente();
        ASSERT_NE(el, nullptr);
    }
    // The gravitator at the centre with the Roche limits of its radius and
    // density.
    CQAreaGrv* Gravitator() {
        auto* k = new CQAreaGrv(area.get(), CQString("GRAVITATOR.ZUFALL"), 100.0, el->GibNrmPlaGa());
        k->SetzePositionUndBild(CQPunkt(frame::kMitte, frame::kMitte));
        k->SetzeStartGeschwindigkeit(0.0);
        k->SetzeDrehDxWert(0.0);
        const double d0 = k->GibRadius() * el->GibRocheKonstante();
        k->SetzeRocheGrenzen(d0 * std::cbrt(k->GibDichte() / el->GibRocheD()),
                             d0 * std::cbrt(k->GibDichte() / el->GibRocheC()));
        return k;
    }
    // An asteroid on a circular orbit of radius r about k at the bearing.
    CQAreaGrv* Umlaeufer(const CQAreaGrv& k, double r, double peilung, double radius = 40.0) {
        auto* a = new CQAreaGrv(area.get(), CQString("ASTEROID.ZUFALL"), radius, el->GibNrmAstGa());
        a->SetzePositionUndBild(PolarVerschoben(k.GibPosition(), peilung, r));
        a->SetzeRichtung(WinkelNorm(peilung + kPi / 2.0));
        a->SetzeGeschwindigkeit(std::sqrt(area->GibGravKonstante() * k.GibMasse() / r));
        return a;
    }
    double AsteroidenMasse() const {
        double m = 0.0;
        for (const CQAreaGrv* g : reg->GibGrvListe())
            if (g->GibTypus() == CQMobGeo::TypAsteroid && !g->IstExodus()) m += g->GibMasse();
        return m;
    }
    // A living body whose nearby list holds a touching sibling of its family.
    bool GeschwisterBeruehrt() const {
        for (const CQAreaGrv* g : reg->GibGrvListe()) {
            if (g->GibGruppe() == 0 || !g->GibNaheObjekte()) continue;
            for (const NaheEintrag& e : g->GibNaheObjekte()->GibEintraege()) {
                const CQAreaGrv* o = reg->FindeGrv(e.lId);
                if (o && o->GibGruppe() == g->GibGruppe() && e.lHalten > 0) return true;
            }
        }
        return false;
    }

    const CQElemente* el = nullptr;
};

TEST_F(RocheLauf, KometenMasseUndZerfall) {
    CQAreaGrv* k = Gravitator();
    const uint32_t kId = k->GibId();
    for (int32_t i = 0; i < 3; ++i) Umlaeufer(*k, 550.0 + 120.0 * i, i * 2.0 * kPi / 3.0);
    const double mK = k->GibMasse();
    const double mA = AsteroidenMasse();

    int32_t schweife = 0;
    int32_t fragmentFrames = 0;
    int32_t fragmenteHoechst = 0;
    bool geschwisterBeruehrt = false;
    bool gesichert = false;
    for (int32_t f = 0; f < 3000; ++f) {
        ASSERT_TRUE(Frame(false));
        schweife += reg->GibSchweifZahl();
        bool inGnade = false;
        int32_t fragmente = 0;
        for (const CQAreaGrv* g : reg->GibGrvListe()) {
            inGnade |= g->GibGruppe() != 0 && g->GibSchonZeit() > 0;
            fragmente += g->GibName().Find(CQString(":")) > 0;
        }
        if (inGnade) ++fragmentFrames;
        fragmenteHoechst = std::max(fragmenteHoechst, fragmente);
        geschwisterBeruehrt |= GeschwisterBeruehrt();

        // Mid-grace, a save and its load keep families and grace.
        if (inGnade && !gesichert) {
            gesichert = true;
            const std::vector<uint8_t> b = RecordVon(*area);
            std::unique_ptr<CQObjekt> objekt(ErzeugeObjekt("CQTamerixArea"));
            auto* geladen = dynamic_cast<CQTamerixArea*>(objekt.get());
            ASSERT_NE(geladen, nullptr);
            CQSpeicherIStream is(b);
            geladen->Laden(is);
            ASSERT_FALSE(is.Fail());
            int32_t familien = 0;
            for (const CQAreaGrv* g : reg->GibGrvListe()) {
                const CQAreaGrv* h = geladen->HolAreaObj()->FindeGrv(g->GibId());
                ASSERT_NE(h, nullptr);
                EXPECT_EQ(h->GibGruppe(), g->GibGruppe());
                EXPECT_EQ(h->GibSchonZeit(), g->GibSchonZeit());
                EXPECT_EQ(h->GibName(), g->GibName());
                familien += g->GibGruppe() != 0;
            }
            EXPECT_GT(familien, 0);
        }
    }
    const CQAreaGrv* kEnde = reg->FindeGrv(kId);
    ASSERT_NE(kEnde, nullptr);
    EXPECT_GT(schweife, 100);
    EXPECT_GT(kEnde->GibMasse(), mK);
    EXPECT_LT(AsteroidenMasse(), mA);
    EXPECT_TRUE(gesichert);
    EXPECT_GT(fragmentFrames, 0);
    EXPECT_FALSE(geschwisterBeruehrt);
    EXPECT_GT(fragmenteHoechst, 4);
}

// Two fragments of one parent laid on each other pass through while their
// grace lasts and collide once it is over.
TEST_F(RocheLauf, GeschwisterStossenErstNachDerGnade) {
    auto* b = new CQAreaGrv(area.get(), CQString("ASTEROID.ZUFALL"), 100.0, 0.5 * el->GibNrmAstGa());
    b->LoescheFormUndHuelle();
    b->SetzePositionUndBild(CQPunkt(frame::kMitte, frame::kMitte));
    b->SetzeAnzeigeRadius(100.0);
    b->SetzeName(CQString("Fels"));
    area->HolXploCo()->Zerlege(1, b);
    std::vector<CQAreaGrv*> neu;
    for (CQAreaGrv* g : reg->GibGrvListe())
        if (g != b && g->GibGruppe() == static_cast<int32_t>(b->GibId())) neu.push_back(g);
    ASSERT_GE(neu.size(), 2u);
    CQAreaGrv* f1 = neu[0];
    CQAreaGrv* f2 = neu[1];
    b->SetzeExodus(true);
    for (CQAreaGrv* g : neu) g->SetzeStartGeschwindigkeit(0.0);
    f1->SetzePositionUndBild(CQPunkt(2000.0, 2000.0));
    f2->SetzePositionUndBild(CQPunkt(2000.0 + 0.5 * f1->GibRadius(), 2000.0));
    for (CQAreaGrv* g : neu) {
        if (g != f1 && g != f2) g->SetzeExodus(true);
    }
    constexpr int32_t kGnade = 8;
    f1->SetzeSchonZeit(kGnade);
    f2->SetzeSchonZeit(kGnade);
    const uint32_t id1 = f1->GibId();
    const uint32_t id2 = f2->GibId();
    // Touching in the nearby list, or gone (the pair's impact destroyed them).
    auto getroffen = [&] {
        const CQAreaGrv* a = reg->FindeGrv(id1);
        if (!a || !reg->FindeGrv(id2)) return true;
        for (const NaheEintrag& e : a->GibNaheObjekte()->GibEintraege())
            if (e.lId == id2 && e.lHalten > 0) return true;
        return false;
    };
    for (int32_t i = 0; i < kGnade - 1; ++i) {
        ASSERT_TRUE(Frame(false));
        EXPECT_FALSE(getroffen()) << "frame " << i;
    }
    bool danach = false;
    for (int32_t i = 0; i < 10 && !danach; ++i) {
        ASSERT_TRUE(Frame(false));
        danach = getroffen();
    }
    EXPECT_TRUE(danach);
}

}  // namespace
