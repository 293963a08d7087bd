// Fusion in the running area: with matter off, a pair of number bodies that
// a planet generator holds merges its numbers by the generator's sign.

#include <gtest/gtest.h>

#include <string>

#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "tests/area/AreaFrameFeld.h"

namespace {

class FusionLauf : public AreaFrameFeld {
protected:
    static void Gestartet(CQMobile* m) {
        m->SetzeSchrittZahl(300);
        m->SetzeAlter(300);
    }
    CQAreaGrv* Zahl(const char* name, double x, double y) {
        CQAreaGrv* g = Koerper(x, y);
        g->SetzeName(name);
        Gestartet(g);
        return g;
    }
    CQAreaGrv* FindeName(const std::string& name) const {
        for (CQAreaGrv* g : reg->GibGrvListe())
            if (g->IstAktiv() && g->GibName().GibText() == name) return g;
        return nullptr;
    }
};

}  // namespace

TEST_F(FusionLauf, GehalteneZahlenKoerperVerschmelzenOhneMaterie) {
    ASSERT_FALSE(area->IstMaterie());
    // A generator that touches a held body would land on it and hold no
    // other.
    area->SetzLandungErlaubt(false);
    CQAreaMbl* gen = Craft(frame::kMitte, frame::kMitte);
    gen->SetzeTypus(CQMobGeo::TypPlanetGenerator);
    gen->SetzeName("PG*");
    gen->SetzeRadius(120.0);
    gen->BerechneGammaFaktor(0.0);
    gen->SetzeFeld(true);
    Gestartet(gen);
    CQAreaGrv* s = Zahl("aa12.1aa", frame::kMitte, frame::kMitte);
    // Touching, both in the generator's reach: held in the first frame,
    // merged in the next.
    CQAreaGrv* a = Zahl("aa3.2aa", frame::kMitte + 15.0, frame::kMitte);
    // Both weigh the same: either may survive.
    const double masse = s->GibMasse();
    const std::string namen[2] = {"aa36." + std::to_string(s->GibId()) + "aa",
                                  "aa36." + std::to_string(a->GibId()) + "aa"};

    CQAreaGrv* ergebnis = nullptr;
    for (int i = 0; i < 5 && !ergebnis; ++i) {
        Frame(false);
        for (const std::string& name : namen)
            if (!ergebnis) ergebnis = FindeName(name);
    }
    ASSERT_NE(ergebnis, nullptr);
    EXPECT_TRUE(ergebnis->IstFertig());
    EXPECT_DOUBLE_EQ(ergebnis->GibMasse(), masse);
    // The other one is gone within a frame.
    Frame(false);
    int zahlen = 0;
    for (CQAreaGrv* g : reg->GibGrvListe())
        if (g->IstAktiv() && g->GibName().Left(2) == CQString("aa")) ++zahlen;
    EXPECT_EQ(zahlen, 1);
}

// With matter on, a craft that touches a gravitator is swallowed: the
// gravitator takes its mass, the craft dissolves.
TEST_F(FusionLauf, GravitatorVerschlucktFahrzeug) {
    area->SetzMaterie(true);
    CQAreaGrv* g = Koerper(frame::kMitte, frame::kMitte, CQMobGeo::TypGravitator, 40.0, 1e6);
    g->SetzeBeschaedigbar(true);
    Gestartet(g);
    CQAreaMbl* m = Craft(frame::kMitte + 44.0, frame::kMitte);
    Gestartet(m);
    const uint32_t id = m->GibId();
    // The craft's systems set its mass in its own step, after the bodies'.
    double summe = 0.0;
    for (int i = 0; i < 5 && reg->FindeMbl(id); ++i) {
        summe = g->GibMasse() + m->GibMasse();
        Frame(false);
    }
    EXPECT_EQ(reg->FindeMbl(id), nullptr);
    EXPECT_DOUBLE_EQ(g->GibMasse(), summe);
    EXPECT_TRUE(g->IstAktiv());
}
