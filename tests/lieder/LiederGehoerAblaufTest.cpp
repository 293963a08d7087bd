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

class LiederGehoerAblauf : public LiederSkriptTest, public ::testing::WithParamInterface<GehoerFall> {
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
};

TEST_P(LiederGehoerAblauf, HaeltFragtUndAntwortet) {
    const GehoerFall& f = GetParam();
    BaueMit(1024, true);
    SetzeRing({f.ring});
    ASSERT_EQ(StarteLevel("TamerixLevel_KK" + std::to_string(f.nummer)), 0);
    area = dynamic_cast<CQTamerixArea*>(welt->HolSpielFeld());
    ASSERT_TRUE(area && area->HolAreaObj());
    reg = area->HolAreaObj();
    reg->Aufraeumen(true, false);
    spieler = reg->HolAreaMobil();
    ASSERT_NE(spieler, nullptr);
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

}  // namespace
