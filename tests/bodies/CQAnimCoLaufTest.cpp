// Effect animations end to end on a running area: a craft's rounds hit an
// asteroid until it is gone, a planet leaves the field; the impacts and
// explosions stay within the caps, decay to none, and a container saved
// and loaded at their height goes on the same. The area has no random
// ring: every draw of the animations is 0, so two runs make the same
// elements (the particles' own lifetimes are not compared).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "bodies/CQAnimCo.h"
#include "bodies/CQXploCo.h"
#include "tests/area/AreaFrameFeld.h"
#include "tests/common/SpeicherStream.h"

namespace {

using frame::kMitte;

constexpr int32_t kFrames = 600;
constexpr int32_t kPlanetGeht = 20;  // the planet leaves: implosion and explosion
constexpr int32_t kSpeichern = 30;   // while the effects are at their height

struct Verlauf {
    std::vector<int32_t> elemente;  // per frame
    std::vector<double> orte;       // per frame: the sum of the elements' measuring points
    int32_t trefferElemente = 0;    // body impacts seen at most
    int32_t explosionen = 0;        // explosion elements seen at most
    size_t teilchen = 0;            // projectiles seen at most
    bool getroffen = false;         // the asteroid went
};

template <class T>
double Summe(const std::vector<T*>& liste) {
    double s = 0.0;
    for (const T* e : liste) s += e->GibMessPunkt().x + e->GibMessPunkt().y;
    return s;
}
double Orte(const CQAnimCo& a) {
    return Summe(a.GibExplo()) + Summe(a.GibExploFI()) + Summe(a.GibExploFE()) + Summe(a.GibTrfrMbl()) +
           Summe(a.GibTrfrGrv());
}

class AnimLauf : public AreaFrameFeld {
protected:
    void SetUp() override {
        AreaFrameFeld::SetUp();
        Bereite();
    }
    // Matter on, frames with time to spare.
    void Bereite() {
        area->SetzMaterie(true);
        area->MessLast(40, 40.0, 0u);
    }

    // The craft fires a round every fifth frame while the asteroid lives;
    // the container may go through a save.
    Verlauf Lauf(bool speichern) {
        Verlauf v;
        CQAreaGrv* ziel = Koerper(kMitte, kMitte, CQMobGeo::TypAsteroid, 20.0, 1e3);
        ziel->SetzeBeschaedigbar(true);
        const uint32_t zielId = ziel->GibId();
        CQAreaGrv* planet = Koerper(kMitte + 2000.0, kMitte, CQMobGeo::TypPlanet, 60.0, 1e6);
        CQAreaMbl* schuetze = Craft(kMitte - 300.0, kMitte);
        CQAnimCo* anim = reg->HolAnimCo();
        for (int32_t f = 0; f < kFrames; ++f) {
            const bool lebt = reg->FindeGrv(zielId) != nullptr && !ziel->IstExodus();
            if (lebt && f % 5 == 0)
                reg->ErzeugeKugel(CQPunkt(kMitte - 40.0, kMitte), 0.0, 6.0, 1.0, 100, 101, schuetze->GibId(), 0.0,
                                  0.0, 0.0, 0.0);
            if (!lebt) v.getroffen = true;
            if (f == kPlanetGeht) planet->SetzeExodusion(true);
            if (speichern && f == kSpeichern) {
                const std::vector<uint8_t> bytes = RecordVon(*anim);
                anim->Init(reg);
                CQSpeicherIStream is(bytes);
                anim->Laden(is);
                EXPECT_FALSE(is.Fail());
            }
            Frame(false);
            area->MessLast(40, 40.0, 0u);
            v.elemente.push_back(anim->GibAnzahl());
            v.orte.push_back(Orte(*anim));
            v.trefferElemente = std::max(v.trefferElemente, static_cast<int32_t>(anim->GibTrfrGrv().size()));
            v.explosionen = std::max(v.explosionen, static_cast<int32_t>(anim->GibExploFE().size() +
                                                                          anim->GibExploFI().size()));
            v.teilchen = std::max(v.teilchen, reg->GibKugListe().size());
        }
        return v;
    }
};

TEST_F(AnimLauf, TreffenBisZumEndeUndKlingenAb) {
    const Verlauf v = Lauf(false);
    EXPECT_TRUE(v.getroffen);
    EXPECT_GT(v.trefferElemente, 0);
    EXPECT_GT(v.explosionen, 20);
    EXPECT_LE(*std::max_element(v.elemente.begin(), v.elemente.end()), CQAnimCo::kHoechstZahl);
    EXPECT_LE(v.teilchen, 4800u);
    EXPECT_EQ(v.elemente.back(), 0);
}

TEST_F(AnimLauf, GespeichertGehtEsGleichWeiter) {
    const Verlauf ohne = Lauf(false);
    ASSERT_GT(ohne.elemente[kSpeichern], 0);
    // The same run again on a fresh area.
    area.reset();
    BaueFensterloseWelt(CQPunkt(frame::kSeite, frame::kSeite), true);
    OhneRelativitaet(*area);
    area->SetzGravitation(true);
    reg = area->HolAreaObj();
    Bereite();
    const Verlauf mit = Lauf(true);
    EXPECT_EQ(mit.elemente, ohne.elemente);
    EXPECT_EQ(mit.orte, ohne.orte);
}

}  // namespace
