// Heap allocations of drawn frames in the busiest levels of three programs,
// each played in its real window through the in-process driver: after a
// warm-up of the same play, at most half an operator new per body and frame
// where only drawing and the births of particles allocate.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "editions/bahn/CQEditionBahn.h"
#include "editions/kinder/CQEditionKinder.h"
#include "editions/lieder/CQEditionLieder.h"
#include "game/CQTamerixWelt.h"
#include "tests/common/FahrerTest.h"
#include "tests/common/NeuImFrame.h"

namespace {

constexpr double kNeuJeKoerper = 0.5;
// Rounds of play (frames with the engine on, then off): two to warm up,
// two counted.
constexpr int32_t kVorlaufRunden = 2;
constexpr int32_t kRunden = 2;
constexpr int32_t kAn = 40;
constexpr int32_t kAus = 20;

template <class Edition>
class FrameNeu : public FahrerTest<Edition> {
protected:
    // Starts the level and runs frames, dialogs closed with Enter, until it
    // is played: the craft there, the game not paused.
    bool SpielLaeuft(const char* level) {
        std::string fehler;
        if (!this->fahrer->Starte({std::string("/LvlName=") + level}, fehler)) {
            ADD_FAILURE() << fehler;
            return false;
        }
        for (int32_t i = 0; i < this->kBisLevelLaeuft; ++i) {
            if (this->fahrer->IstDialog()) {
                this->fahrer->SchliesseDialoge(this->kDialogTastenBisLevel);
                continue;
            }
            const CQTamerixWelt* welt = this->fahrer->Welt();
            if (this->Spieler() && welt->GibFrameZahl() > 3 && !welt->bPause) return true;
            if (this->fahrer->Frame()) return false;
        }
        return false;
    }

    void PruefeLevel(const char* level, double grenze) {
        ASSERT_TRUE(SpielLaeuft(level)) << level << " did not start";
        const NeuImFrame z = SpieleUndZaehle(*this->fahrer, kVorlaufRunden, kRunden, kAn, kAus);
        ASSERT_EQ(z.frames, kRunden * (kAn + kAus)) << level << " ended while counted";
        EXPECT_FALSE(this->fahrer->IstDialog()) << level << ": a dialog opened while counted";
        ASSERT_GT(z.koerper, 0);
        EXPECT_LE(z.JeKoerper(), grenze)
            << level << ": " << z.JeFrame() << " operator new a frame for "
            << static_cast<double>(z.koerper) / z.frames << " bodies";
    }
};

using BahnFrameNeu = FrameNeu<CQEditionBahn>;
using KinderFrameNeu = FrameNeu<CQEditionKinder>;
using LiederFrameNeu = FrameNeu<CQEditionLieder>;

TEST_F(BahnFrameNeu, Level9HoechstensHalbesNewJeKoerper) { PruefeLevel("TamerixLevel_9", kNeuJeKoerper); }

TEST_F(KinderFrameNeu, K29HoechstensHalbesNewJeKoerper) { PruefeLevel("TamerixLevel_K29", kNeuJeKoerper); }

TEST_F(LiederFrameNeu, KK10HoechstensHalbesNewJeKoerper) { PruefeLevel("TamerixLevel_KK10", kNeuJeKoerper); }

}  // namespace
