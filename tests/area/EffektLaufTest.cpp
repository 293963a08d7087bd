// A running area, headless: a craft's rounds hit an asteroid until it is
// destroyed; the particles of the hits and of its outflow stay within the
// budget and fade away, and a copy of the registry saved as the asteroid
// goes carries them on the same way.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "bodies/CQAnimCo.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaKug.h"
#include "craft/CQAreaMbl.h"
#include "game/CQTamerixWelt.h"
#include "tests/area/AreaFrameFeld.h"
#include "tests/common/SpeicherStream.h"
#include "tests/common/Teilchen.h"

namespace {

using frame::kMitte;

constexpr int32_t kFrames = 600;
constexpr int32_t kHalbzeit = kFrames / 2;
constexpr std::size_t kTeilchenHoechst = 4800;
constexpr int32_t kElementeHoechst = 800;

class EffektLauf : public AreaFrameFeld {
protected:
    void SetUp() override {
        AreaFrameFeld::SetUp();
        SaeeZufall();
        area->SetzMaterie(true);
        Beschaeftigt(*area);
    }
    // A busy field: the last frame had 1 ms to spare, so counts are halved
    // and the housekeeping thins particles every 13th step (their lifetimes
    // of up to 625 frames would outlast the run otherwise).
    static void Beschaeftigt(CQTamerixArea& a) { a.MessLast(1, 40.0, 0u); }
    // One round from the craft's nose towards the asteroid.
    void Feuer(CQAreaMbl* mbl) {
        CQPunkt muendung(mbl->GibPosition().X() + 15.0, mbl->GibPosition().Y());
        reg->ErzeugeKugel(muendung, 0.0, 10.0, 1.0, 100, 101, mbl->GibId(), 0.0, 0.0, 0.0, 0.0);
    }
    // What a frame leaves: particles within the budget, elements within
    // their cap.
    static void Pruefe(const CQTamerixAreaObj& r, std::size_t& hoechst) {
        const std::size_t n = TeilchenZahl(r);
        hoechst = std::max(hoechst, n);
        EXPECT_LE(n, kTeilchenHoechst);
        if (const CQAnimCo* anim = r.HolAnimCo()) {
            EXPECT_LE(anim->GibAnzahl(), kElementeHoechst);
        }
    }
    // Id, lifetime and age of every projectile, by id.
    static std::vector<std::tuple<uint32_t, int32_t, int32_t>> Kugeln(const CQTamerixAreaObj& r) {
        std::vector<std::tuple<uint32_t, int32_t, int32_t>> liste;
        for (const CQAreaKug* k : r.GibKugListe())
            liste.emplace_back(k->GibId(), k->GibLebensdauer(), k->GibKugelAlter());
        std::sort(liste.begin(), liste.end());
        return liste;
    }
};

}  // namespace

TEST_F(EffektLauf, AsteroidUnterBeschussTeilchenVerblassen) {
    // Heavy enough that the hits do not push it out of the line of fire,
    // whatever the random ring gives.
    CQAreaGrv* ast = Koerper(kMitte, kMitte, CQMobGeo::TypAsteroid, 10.0, 1e4);
    ast->SetzeBeschaedigbar(true);
    ast->SetzeBeschaedigbar2(true);
    ast->SetzeTrefferEffekt(0.2);  // sturdy: it takes some fifty hits
    const uint32_t astId = ast->GibId();
    CQAreaMbl* mbl = Craft(kMitte - 300.0, kMitte);
    const uint32_t mblId = mbl->GibId();

    std::unique_ptr<CQTamerixArea> zweite;
    std::size_t hoechst = 0;
    std::size_t hoechstZweite = 0;
    int32_t zerstoertIn = -1;
    for (int32_t f = 0; f < kFrames; ++f) {
        const bool lebt = reg->FindeGrv(astId) != nullptr;
        if (!lebt && zerstoertIn < 0) {
            zerstoertIn = f;
            // Its work done, the craft is taken off quietly: its own orbit
            // sparkles would never end.
            reg->EntferneMbl(mblId);
        }
        // The craft fires every second frame while its target lives.
        if (lebt && f % 2 == 0) Feuer(reg->FindeMbl(mblId));
        Frame(false);
        Pruefe(*reg, hoechst);
        if (zweite) {
            zweite->FrameSchritt(false);
            Pruefe(*zweite->HolAreaObj(), hoechstZweite);
        }
        // Saved as the asteroid goes, with its debris in flight.
        if (f == zerstoertIn) {
            zweite = NeueLevelArea(CQPunkt(frame::kSeite, frame::kSeite), kUrsprung, CQPunkt(800.0, 600.0));
            OhneRelativitaet(*zweite);
            zweite->SetzMaterie(true);
            Beschaeftigt(*zweite);
            CQSpeicherIStream is(RecordVon(*reg));
            zweite->HolAreaObj()->Laden(is);
            ASSERT_FALSE(is.Fail());
            zweite->HolAreaObj()->SetzBesitzer(zweite.get());
            // Every projectile comes back with its lifetime and age.
            EXPECT_GT(TeilchenZahl(*reg), 0u);
            EXPECT_EQ(Kugeln(*zweite->HolAreaObj()), Kugeln(*reg));
        }
    }
    EXPECT_GE(zerstoertIn, 0) << "the asteroid is destroyed";
    EXPECT_LT(zerstoertIn, kHalbzeit);
    EXPECT_GT(hoechst, 0u) << "the hits made particles";
    // Everything launched has faded: no particle and no round is left.
    EXPECT_TRUE(reg->GibKugListe().empty());
    ASSERT_NE(zweite, nullptr);
    EXPECT_TRUE(zweite->HolAreaObj()->GibKugListe().empty());
    EXPECT_EQ(zweite->HolAreaObj()->FindeGrv(astId), nullptr);
    EXPECT_LE(hoechstZweite, kTeilchenHoechst);
}
