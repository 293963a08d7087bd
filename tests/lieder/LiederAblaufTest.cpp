// Song level 3's tasks on a windowless area: which circles add their tone,
// and the OK circle's opening once seven circles have gone, also when two go
// in one frame.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "craft/CQAreaMbl.h"
#include "sound/CQMusik.h"
#include "tests/lieder/LiederSkript.h"

namespace {

// Bound in frames.
constexpr int32_t kBis = 200;

const char* const kKK3Kreise[] = {"Note0(F)", "Note1(G)",  "Note2(A)",  "Note3(H)",  "Note4(C)",
                                  "Note5(D)", "Note6(E)",  "Note8(F)",  "Note9(G)",  "Note10(A)",
                                  "Note11(H)", "Note12(C)", "Note13(D)", "Note14(E)"};

struct ZaehlFall {
    const char* name;
    int32_t entfernt;  // note circles taken from the field first
    int32_t zugleich;  // circles the craft enters in the same frame
    int32_t noten;     // tones then added to the melody
};

class LiederKK3Ablauf : public LiederSkriptTest, public ::testing::WithParamInterface<ZaehlFall> {
protected:
    CQTamerixAreaObj* reg = nullptr;
    int32_t Kreise() const {
        int32_t n = 0;
        for (const char* k : kKK3Kreise) n += reg->FindeObjekt(CQString(k)) ? 1 : 0;
        return n;
    }
};

TEST_P(LiederKK3Ablauf, ZaehltUndOeffnet) {
    const ZaehlFall& f = GetParam();
    BaueMit(1024, true);
    // Places, headings and speeds from fixed values: every run alike.
    SetzeRing({43.75, 73, 2, 2, 8, 8, 14, 14, 20, 21, 27, 27, 33, 33, 50, 40, 57, 47, 64, 55, 70, 85, 77, 92, 84,
               98, 92, 62, 59.75, 48.9333, 41, 78, 15, 52, 26, 0, 74, 48, 85, 22, 59, 33, 7, 81, 18, 55, 92, 66,
               40, 14, 88, 25, 62, 99, 73, 47});
    ASSERT_EQ(StarteLevel("TamerixLevel_KK3"), 0);
    auto* area = dynamic_cast<CQTamerixArea*>(welt->HolSpielFeld());
    ASSERT_TRUE(area && area->HolAreaObj());
    reg = area->HolAreaObj();
    reg->Aufraeumen(true, false);
    CQAreaMbl* spieler = reg->HolAreaMobil();
    ASSERT_NE(spieler, nullptr);
    for (int32_t i = 0; i < f.entfernt; ++i) {
        auto* kreis = dynamic_cast<CQAreaMbl*>(reg->FindeObjekt(CQString(kKK3Kreise[13 - i])));
        ASSERT_NE(kreis, nullptr);
        reg->EntferneMblObjekt(kreis);
    }
    reg->Aufraeumen(true, false);
    // The chosen circles and the craft on one spot between the bonus and the
    // goal circle, below every note circle's place.
    CQMobile* ok = reg->FindeObjekt(CQString("__OK.1__"));
    const CQMobile* bonus = reg->FindeObjekt(CQString("BonusA(1)"));
    const CQMobile* ziel = reg->FindeObjekt(CQString("__ZIEL.1__"));
    ASSERT_TRUE(ok && bonus && ziel);
    const CQPunkt platz((bonus->GibPosition().x + ziel->GibPosition().x) / 2, bonus->GibPosition().y);
    const int32_t vorher = Kreise();
    for (int32_t frame = 0; frame < kBis && Kreise() > vorher - f.zugleich; ++frame) {
        for (int32_t i = 0; i < f.zugleich; ++i) {
            CQMobile* kreis = reg->FindeObjekt(CQString(kKK3Kreise[i]));
            if (kreis) kreis->SetzePosition(platz);
        }
        spieler->SetzePosition(platz);
        spieler->SetzeGeschwindigkeitXY(0.0, 0.0);
        area->FrameSchritt(false);
    }
    EXPECT_EQ(Kreise(), vorher - f.zugleich);
    const CQTxMusik* musik = welt->HolMusik();
    ASSERT_NE(musik, nullptr);
    const std::string text = musik->Melodie.GibText();
    int32_t offen = 0;
    for (char c : text) offen += c == '!' ? 1 : 0;
    // Each added tone fills one of the staff's seven open marks.
    EXPECT_EQ(7 - offen, f.noten) << text;
    // Ten or fewer left: the OK circle comes on and sweeps the rest.
    const bool oeffnet = 17 - f.entfernt - f.zugleich <= 10;
    for (int32_t frame = 0; frame < kBis && oeffnet && Kreise() > 0; ++frame) area->FrameSchritt(false);
    EXPECT_EQ(ok->IstAktivSchalter(), oeffnet) << text;
    if (oeffnet) {
        EXPECT_EQ(Kreise(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    KK3, LiederKK3Ablauf,
    ::testing::Values(ZaehlFall{"Bei17", 0, 1, 1}, ZaehlFall{"Bei11", 6, 1, 1}, ZaehlFall{"Bei10", 7, 1, 0},
                      ZaehlFall{"ZweiBei11", 6, 2, 2}),
    [](const ::testing::TestParamInfo<ZaehlFall>& info) { return std::string(info.param.name); });

}  // namespace
