// The ear-training levels' tasks on a windowless area: listening in a note
// circle holds the others and opens the question circle; a wrong answer
// starts over, a right one opens the OK circle.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "craft/CQAreaMbl.h"
#include "game/CQSpieler.h"
#include "levels/CQLevelFertig.h"
#include "levels/CQLevelSpiel.h"
#include "tests/lieder/LiederSkript.h"

namespace {

// Bound in frames.
constexpr int32_t kBis = 200;

struct GehoerFall {
    const char* name;
    int32_t nummer;
    double ring;                 // the one value of the ring
    std::vector<const char*> kreise;
    const char* erster;          // entered first
    const char* ton;             // the tone it gives the craft
    const char* danach;          // entered next, held
    bool richtig;                // the answer then
};

class LiederGehoer : public LiederSkriptTest {
protected:
    CQTamerixArea* area = nullptr;
    CQTamerixAreaObj* reg = nullptr;
    CQAreaMbl* spieler = nullptr;
    CQMobile* Objekt(const char* n) const { return reg->FindeObjekt(CQString(n)); }
    bool IstAn(const char* n) const {
        const CQMobile* k = Objekt(n);
        return k && k->IstAktivSchalter();
    }
    std::string Info() const { return spieler->GibInfo2().CStr(); }
    // The craft held in circle n until bedingung holds.
    template <class B>
    bool HalteIn(const char* n, B bedingung) {
        for (int32_t i = 0; i < kBis && !bedingung(); ++i) {
            const CQMobile* k = Objekt(n);
            if (!k) break;
            spieler->SetzePosition(k->GibPosition());
            spieler->SetzeGeschwindigkeitXY(0.0, 0.0);
            area->FrameSchritt(false);
        }
        return bedingung();
    }
    // The level started on the ring's one value, its craft found.
    void Starte(int32_t nummer, double ring) {
        BaueMit(1024, true);
        SetzeRing({ring});
        ASSERT_EQ(StarteLevel("TamerixLevel_KK" + std::to_string(nummer)), 0);
        area = dynamic_cast<CQTamerixArea*>(welt->HolSpielFeld());
        ASSERT_TRUE(area && area->HolAreaObj());
        reg = area->HolAreaObj();
        reg->Aufraeumen(true, false);
        spieler = reg->HolAreaMobil();
        ASSERT_NE(spieler, nullptr);
    }
};

class LiederGehoerAblauf : public LiederGehoer, public ::testing::WithParamInterface<GehoerFall> {};

TEST_P(LiederGehoerAblauf, HaeltFragtUndAntwortet) {
    const GehoerFall& f = GetParam();
    ASSERT_NO_FATAL_FAILURE(Starte(f.nummer, f.ring));
    EXPECT_FALSE(IstAn("__?.1__")) << "open before any note circle";

    const std::string drin = std::string("INNERHALB(") + f.erster + ")";
    ASSERT_TRUE(HalteIn(f.erster, [&] {
        return Info() == drin && IstAn("__?.1__") && spieler->GibNote() == CQString(f.ton);
    })) << Info();
    // Another circle does not take the craft while it listens (level 6
    // switches the others off only after its staff lines); all are off.
    HalteIn(f.danach, [] { return false; });
    EXPECT_EQ(Info(), drin);
    EXPECT_EQ(spieler->GibNote(), CQString(f.ton));
    for (const char* k : f.kreise) EXPECT_FALSE(IstAn(k)) << k;

    if (f.richtig) {
        ASSERT_TRUE(HalteIn("__?.1__", [&] { return Objekt("__?.1__") == nullptr; }));
        EXPECT_TRUE(IstAn("__OK.1__"));
        for (const char* k : f.kreise) EXPECT_FALSE(IstAn(k)) << k;
    } else {
        ASSERT_TRUE(HalteIn("__?.1__", [&] { return Info() == "UNBENUTZT"; })) << Info();
        EXPECT_FALSE(IstAn("__?.1__"));
        EXPECT_FALSE(IstAn("__OK.1__"));
        for (const char* k : f.kreise) EXPECT_TRUE(IstAn(k)) << k;
        // The craft keeps the wrong tone.
        EXPECT_EQ(spieler->GibNote(), CQString(f.ton));
    }
}

const std::vector<const char*> kKK5 = {"Note1(A)", "Note2(H)", "Note3(C)"};
const std::vector<const char*> kKK6 = {"Note1(C)", "Note2(A)", "Note3(C)", "Note4(A)"};

INSTANTIATE_TEST_SUITE_P(
    KK5undKK6, LiederGehoerAblauf,
    ::testing::Values(GehoerFall{"KK5Richtig", 5, 50, kKK5, "Note2(H)", "H2", "Note3(C)", true},
                      GehoerFall{"KK5Falsch", 5, 0, kKK5, "Note2(H)", "H2", "Note3(C)", false},
                      GehoerFall{"KK6TiefGegenHoch", 6, 50, kKK6, "Note1(C)", "C", "Note3(C)", false},
                      GehoerFall{"KK6Hoch", 6, 50, kKK6, "Note3(C)", "C2", "Note1(C)", true}),
    [](const ::testing::TestParamInfo<GehoerFall>& info) { return std::string(info.param.name); });

// Running points of 0 never fail a song level, and the goal circle wins
// it all the same: KK5 answered right and the bonus circle passed by ends
// with success at its goal circle with 0 points in the box.
TEST_F(LiederGehoer, KK5ZielGewinntOhnePunkte) {
    ASSERT_NO_FATAL_FAILURE(Starte(5, 50));  // the target H2
    CQLevelFertig* fertig = area->HolLevelFertig();
    ASSERT_NE(fertig, nullptr);
    ASSERT_TRUE(HalteIn("Note2(H)", [&] { return IstAn("__?.1__"); }));
    ASSERT_TRUE(HalteIn("__?.1__", [&] { return Objekt("__?.1__") == nullptr; }));
    ASSERT_TRUE(HalteIn("__OK.1__", [&] { return IstAn("__ZIEL.1__"); }));
    EXPECT_TRUE(IstAn("BonusA(1)"));
    CQSpieler* profil = welt->HolSpieler();
    ASSERT_NE(profil, nullptr);
    EXPECT_TRUE(HalteIn("__ZIEL.1__", [&] {
        fertig->Pruefe(false);
        return fertig->IstBeendet();
    }));
    EXPECT_TRUE(fertig->IstErfolg());
    EXPECT_EQ(profil->GibBonus(), 0);
    EXPECT_EQ(profil->GibLevelPunkte(), 0);
    ASSERT_NE(profil->GibLevel(), nullptr);
    EXPECT_EQ(profil->GibLevel()->PunktSumme, 0);
    EXPECT_GT(welt->lSpielZeit2, 0) << "ended by its time";
}

}  // namespace
