// The game and effect commands' runs on a running area: the pause and its
// sounds, marks, view scale and centre, projectile impacts, push effects
// and explosion debris with their sources.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "area/CQKmmndSpiel.h"
#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQaKmmnds.h"
#include "bodies/CQAnimCo.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaKug.h"
#include "craft/CQAreaMbl.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQMark.h"
#include "sound/CQKrachVrw.h"
#include "tests/area/AreaFrameFeld.h"
#include "tests/common/FallName.h"
#include "tests/common/Teilchen.h"

namespace {

using frame::kMitte;

constexpr uint32_t kNiemand = 4000000000u;

// A sound manager that notes the stops and playlist steps it is asked for.
template <class Basis>
class Protokoll : public Basis {
public:
    void StoppAlle(bool nurMarkierte, bool aktiveLoeschen) override {
        log.push_back(std::string("StoppAlle ") + (nurMarkierte ? "1" : "0") + (aktiveLoeschen ? "1" : "0"));
    }
    void MusikWeiter() override { log.push_back("MusikWeiter"); }
    std::vector<std::string> log;
};

class KmmndSpiel : public AreaFrameFeld {
protected:
    void SetUp() override {
        AreaFrameFeld::SetUp();
        SaeeZufall();
    }
    void Lauf(CQaKmmnd* k) {
        reg->HolKmmnds()->FuegeEin(k);
        EXPECT_EQ(reg->HolKmmnds()->FuehreFaelligeAus(welt->lSpielFrames), 1);
    }
    template <class K>
    K* Neu(uint32_t id) {
        auto* k = new K;
        k->SetzZielId(id);
        return k;
    }
    std::size_t Animationen() const {
        return reg->HolAnimCo() ? static_cast<std::size_t>(reg->HolAnimCo()->GibAnzahl()) : 0u;
    }
    CQAreaKug* Kugel(double x, double y) {
        auto* k = new CQAreaKug(area.get(), 101, CQPunkt(x, y), 0.0, 0.0, 500);
        EXPECT_TRUE(k->IstAktiv());
        return k;
    }
};

struct PauseFall {
    const char* name;
    bool pause;
    int32_t schritte;  // single steps pending
    bool danach;
    const char* klang;  // what each manager is asked for
};
class KmmndSpielPause : public KmmndSpiel, public ::testing::WithParamInterface<PauseFall> {};

}  // namespace

// Running: paused, the marked sounds stop and keep their marks. Paused:
// running again, the playlists go on. Paused with steps pending: stays
// paused. Each manager of the world is asked.
TEST_P(KmmndSpielPause, SchaltetUndKlingt) {
    const PauseFall& f = GetParam();
    delete welt->pKrach;
    auto* krach = new Protokoll<CQTxKrach>;
    welt->pKrach = krach;
    delete welt->pMusik;
    auto* musik = new Protokoll<CQTxMusik>;
    welt->pMusik = musik;
    welt->bPause = f.pause;
    welt->lEinzelSchritte = f.schritte;
    Lauf(new CQKmmndPause);
    EXPECT_EQ(welt->bPause, f.danach);
    EXPECT_EQ(krach->log, std::vector<std::string>{f.klang});
    EXPECT_EQ(musik->log, std::vector<std::string>{f.klang});
}

INSTANTIATE_TEST_SUITE_P(Zustaende, KmmndSpielPause,
                         ::testing::Values(PauseFall{"Laeuft", false, 0, true, "StoppAlle 10"},
                                           PauseFall{"Pausiert", true, 0, false, "MusikWeiter"},
                                           PauseFall{"PausiertMitSchritten", true, 3, true, "StoppAlle 10"}),
                         [](const auto& info) { return FallName(info.param.name); });

// Without sound managers only the switch changes.
TEST_F(KmmndSpiel, PauseOhneKlang) {
    delete welt->pKrach;
    welt->pKrach = nullptr;
    delete welt->pMusik;
    welt->pMusik = nullptr;
    welt->bPause = false;
    Lauf(new CQKmmndPause);
    EXPECT_TRUE(welt->bPause);
}

// The area's mark settings reach every body's mark; a trace switch puts
// the area's mark display on.
TEST_F(KmmndSpiel, MarkenFuerAlle) {
    CQAreaGrv* grv = Koerper(kMitte, kMitte);
    CQAreaMbl* mbl = Craft(kMitte + 300.0, kMitte);
    ASSERT_NE(grv->GibMark(), nullptr);
    ASSERT_NE(mbl->GibMark(), nullptr);
    ASSERT_NE(reg->HolMarks(), nullptr);
    reg->HolMarks()->bSpur = true;
    area->SetzMarkierung(false);
    Lauf(new CQKmmndMarken);
    EXPECT_TRUE(area->IstMarkierungAn());
    EXPECT_TRUE(grv->GibMark()->IstSpur());
    EXPECT_TRUE(mbl->GibMark()->IstSpur());
}

TEST_F(KmmndSpiel, VariaSetztDenMassstab) {
    auto* k = new CQKmmndVaria;
    k->dMassstab = 0.5;
    Lauf(k);
    EXPECT_DOUBLE_EQ(area->GibMassstab(), 0.5);
}

// Only a body becomes the centre; a craft's id finds nothing.
TEST_F(KmmndSpiel, ZentrumNurKoerper) {
    CQAreaGrv* grv = Koerper(kMitte, kMitte);
    CQAreaMbl* mbl = Craft(kMitte + 300.0, kMitte);
    Lauf(Neu<CQKmmndZentrumAktiv>(mbl->GibId()));
    EXPECT_FALSE(mbl->GibMark()->IstMarkierungAktiv());
    Lauf(Neu<CQKmmndZentrumAktiv>(grv->GibId()));
    EXPECT_TRUE(grv->GibMark()->IstMarkierungAktiv());
}

namespace {
struct EinschlagFall {
    const char* name;
    bool aufGrv;     // on a body, else on a craft
    bool zielDa;     // the target's id finds it
    bool kugelDa;    // the projectile's id finds it
    bool effekt;     // impact animations made
};
class KmmndSpielEinschlag : public KmmndSpiel, public ::testing::WithParamInterface<EinschlagFall> {};
}  // namespace

// The impact plays only with both there; an existing projectile is gone
// afterwards in any case.
TEST_P(KmmndSpielEinschlag, TrifftUndEntfernt) {
    const EinschlagFall& f = GetParam();
    CQMobile* ziel = f.aufGrv ? static_cast<CQMobile*>(Koerper(kMitte, kMitte)) : Craft(kMitte, kMitte);
    CQAreaKug* kug = Kugel(kMitte - 20.0, kMitte);
    const uint32_t zielId = f.zielDa ? ziel->GibId() : kNiemand;
    const uint32_t kugId = f.kugelDa ? kug->GibId() : kNiemand;
    const std::size_t vorher = Animationen();
    if (f.aufGrv) {
        auto* k = Neu<CQKmmndKugelEinschlagGrv>(zielId);
        k->lKugId = kugId;
        k->dEnergie = 50.0;
        Lauf(k);
    } else {
        auto* k = Neu<CQKmmndKugelEinschlagMbl>(zielId);
        k->lKugId = kugId;
        k->dEnergie = 50.0;
        Lauf(k);
    }
    EXPECT_EQ(Animationen() > vorher, f.effekt);
    EXPECT_EQ(kug->IstExodus(), f.kugelDa);
}

INSTANTIATE_TEST_SUITE_P(Faelle, KmmndSpielEinschlag,
                         ::testing::Values(EinschlagFall{"AufFahrzeug", false, true, true, true},
                                           EinschlagFall{"FahrzeugFort", false, false, true, false},
                                           EinschlagFall{"KugelFort", false, true, false, false},
                                           EinschlagFall{"AufKoerper", true, true, true, true},
                                           EinschlagFall{"KoerperFort", true, false, true, false}),
                         [](const auto& info) { return FallName(info.param.name); });

namespace {
// Objects: 'g' and 'G' two bodies, 'm' and 'M' two craft, '-' no object.
struct StossFall {
    const char* name;
    char erstes, zweites;
    char vorn;  // the first object of the effect, '-' none
};
class KmmndSpielStoss : public KmmndSpiel, public ::testing::WithParamInterface<StossFall> {
protected:
    uint32_t Id(char c) const {
        switch (c) {
        case 'g': return g1->GibId();
        case 'G': return g2->GibId();
        case 'm': return m1->GibId();
        case 'M': return m2->GibId();
        }
        return kNiemand;
    }
    void Stelle() {
        g1 = Koerper(kMitte - 100.0, kMitte);
        g2 = Koerper(kMitte + 100.0, kMitte);
        m1 = Craft(kMitte, kMitte - 100.0);
        m2 = Craft(kMitte, kMitte + 100.0);
    }
    CQAreaGrv* g1 = nullptr;
    CQAreaGrv* g2 = nullptr;
    CQAreaMbl* m1 = nullptr;
    CQAreaMbl* m2 = nullptr;
};
}  // namespace

// The first pair found of (body, body), (craft, craft), (body, craft),
// (body of the second id, craft of the first): sparks start at its first
// object. A craft first and a body second puts the body first.
TEST_P(KmmndSpielStoss, PaarFolge) {
    const StossFall& f = GetParam();
    Stelle();
    auto* k = Neu<CQKmmndStossEnergie>(Id(f.erstes));
    k->lZweiteId = Id(f.zweites);
    k->lEnergie = 2;
    Lauf(k);
    const auto teilchen = Teilchen(*reg);
    if (f.vorn == '-') {
        EXPECT_TRUE(teilchen.empty());
        return;
    }
    ASSERT_FALSE(teilchen.empty());
    EXPECT_EQ(teilchen.front()->GibUrsprungId(), Id(f.vorn));
}

INSTANTIATE_TEST_SUITE_P(Paare, KmmndSpielStoss,
                         ::testing::Values(StossFall{"KoerperKoerper", 'g', 'G', 'g'},
                                           StossFall{"FahrzeugFahrzeug", 'm', 'M', 'm'},
                                           StossFall{"KoerperFahrzeug", 'g', 'M', 'g'},
                                           StossFall{"FahrzeugKoerper", 'm', 'G', 'G'},
                                           StossFall{"OhneZweites", 'g', '-', '-'},
                                           StossFall{"OhneErstes", '-', 'G', '-'}),
                         [](const auto& info) { return FallName(info.param.name); });

// Each id finds a body, else a craft; both are needed.
TEST_F(KmmndSpiel, StossExplosionBrauchtBeide) {
    CQAreaGrv* grv = Koerper(kMitte, kMitte);
    CQAreaMbl* mbl = Craft(kMitte + 30.0, kMitte);
    auto* ohne = Neu<CQKmmndStossExplosion>(grv->GibId());
    ohne->lZweiteId = kNiemand;
    Lauf(ohne);
    EXPECT_EQ(TeilchenZahl(*reg), 0u);
    auto* k = Neu<CQKmmndStossExplosion>(mbl->GibId());
    k->lZweiteId = grv->GibId();
    Lauf(k);
    EXPECT_GT(TeilchenZahl(*reg), 0u);
}

namespace {
struct QuelleFall {
    const char* name;
    char quelle;  // 'm' a craft, 'g' a body, '-' an id of none
    bool truemmer;  // the debris command, else the ring
};
class KmmndSpielQuelle : public KmmndSpiel, public ::testing::WithParamInterface<QuelleFall> {};
}  // namespace

// The particles of both explosion commands carry their source: the craft
// or body of the id, else none (127).
TEST_P(KmmndSpielQuelle, TeilchenMitQuelle) {
    const QuelleFall& f = GetParam();
    CQAreaGrv* grv = Koerper(kMitte + 500.0, kMitte);
    CQAreaMbl* mbl = Craft(kMitte - 500.0, kMitte);
    const uint32_t quelle = f.quelle == 'm' ? mbl->GibId() : f.quelle == 'g' ? grv->GibId() : kNiemand;
    const CQPunkt punkt(kMitte, kMitte + 400.0);
    if (f.truemmer) {
        auto* k = new CQKmmndExplosionXb(0);
        k->lQuelle = static_cast<int32_t>(quelle);
        k->ptPosition = punkt;
        k->dRing = 5.0;
        k->lAnzahl = 12;
        k->lLeben = 50;
        Lauf(k);
    } else {
        auto* k = new CQKmmndExplosionXa(0);
        k->lQuelle = static_cast<int32_t>(quelle);
        k->ptPosition = punkt;
        k->lAnzahl = 12;
        k->lLeben = 50;
        Lauf(k);
    }
    const auto teilchen = Teilchen(*reg);
    ASSERT_FALSE(teilchen.empty());
    const uint32_t erwartet = f.quelle == '-' ? 127u : quelle;
    for (const CQAreaKug* t : teilchen) EXPECT_EQ(t->GibUrsprungId(), erwartet);
    EXPECT_EQ(TeilchenAusserhalb(*reg, punkt, 100.0), 0u);
}

INSTANTIATE_TEST_SUITE_P(Quellen, KmmndSpielQuelle,
                         ::testing::Values(QuelleFall{"RingVomFahrzeug", 'm', false},
                                           QuelleFall{"RingVomKoerper", 'g', false},
                                           QuelleFall{"RingOhne", '-', false},
                                           QuelleFall{"TruemmerVomFahrzeug", 'm', true},
                                           QuelleFall{"TruemmerOhne", '-', true}),
                         [](const auto& info) { return FallName(info.param.name); });
