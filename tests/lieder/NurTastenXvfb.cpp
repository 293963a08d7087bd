// Song levels won from their start by keys alone: the program started at
// the level, its dialogs closed with Enter, the craft flown with W, S, A, D,
// Q, E and X to points it reads off the field; no body is touched.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>

#include "base/CQPunkt.h"
#include "editions/lieder/CQEditionLieder.h"
#include "game/CQSpieler.h"
#include "tests/common/NurTastenFlug.h"

namespace {

// Bounds in frames.
constexpr int32_t kBisAn = 200;      // a circle coming on after its cue

// A 640 x 480 screen draws a frame in a third of the time of the usual
// one; the field keeps its middle and its lane.
class NurTasten : public NurTastenFlug<CQEditionLieder> {
protected:
    NurTasten() : NurTastenFlug<CQEditionLieder>("640x480x24") {}

    CQPunkt Bei(const char* name) const {
        const CQMobile* m = Objekt(name);
        return m ? m->GibPosition() : CQPunkt(0, 0);
    }
    bool IstAn(const char* name) const {
        const CQMobile* m = Objekt(name);
        return m && m->IstAktivSchalter();
    }
    // Flies to each point in turn; false with the point in fehler.
    bool Fliege(std::initializer_list<CQPunkt> punkte, double genau = 3.0) {
        for (const CQPunkt& p : punkte)
            if (!FliegeZu(p, genau)) {
                fehler = "stopped short of (" + std::to_string(p.X()) + ", " + std::to_string(p.Y()) + ") at (" +
                         std::to_string(Ort().X()) + ", " + std::to_string(Ort().Y()) + ")";
                return false;
            }
        return true;
    }
    std::string fehler;
};

// "Summ, Summ, Summ": the eight note circles lie in a lane between rows of
// planets, open only at its lower left end, each behind the door planet of
// the one before. Each is flown into (it sounds and hides), then the
// activation circle "NOTE" above the lane (the note circle comes back), then
// the note circle again (its door planet goes); the last one's door is the
// lane's way out below, towards the bonus and goal circles, once the OK
// circle at the top left has opened them.
TEST_F(NurTasten, KK10) {
    ASSERT_TRUE(StarteLevel("TamerixLevel_KK10", "Note1(G)"));
    const int32_t start = Frames();
    ASSERT_TRUE(Eiche()) << "turn " << schnell << " slow " << langsam << " thrust " << schub;

    const struct {
        const char* kreis;
        const char* tuer;
    } kNoten[] = {{"Note1(G)", "aaG.P01G-aa"}, {"Note2(F)", "aaF.P02F-aa"}, {"Note3(E)", "aaE.P03E-aa"},
                  {"Note4(D)", "aaD.P04D-aa"}, {"Note5(E)", "aaE.P05E-aa"}, {"Note6(F)", "aaF.P06F-aa"},
                  {"Note7(D)", "aaD.P07D-aa"}, {"Note8(C)", "aaD.P14F-aa"}};
    // The lane's mouth: left of the first note circle, clear of the big
    // planet below it and of the planet row above; from there a straight
    // way to the activation circle's rim and one to the OK circle.
    const CQPunkt n1 = Bei("Note1(G)");
    const CQPunkt note = Bei("__NOTE.1__");
    const CQPunkt mund(n1.X() - 75.0, n1.Y() - 42.0);
    const CQPunkt amNote(note.X() - 36.0, note.Y() + 51.0);
    // The way out: the last door lies in the planet row below the lane;
    // the craft crosses that row square to the lane.
    const CQPunkt n8 = Bei("Note8(C)");
    const double lx = n8.X() - n1.X(), ly = n8.Y() - n1.Y(), ll = std::hypot(lx, ly);
    const double nx = -ly / ll, ny = lx / ll;  // square to the lane, downwards
    const CQPunkt tuer8 = Bei("aaD.P14F-aa");
    const CQPunkt vorAus(tuer8.X() - 50.0 * nx, tuer8.Y() - 50.0 * ny);
    const CQPunkt hinterAus(tuer8.X() + 60.0 * nx, tuer8.Y() + 60.0 * ny);
    const CQPunkt ok = Bei("__OK.1__");
    const CQPunkt bonus = Bei("BonusA(2)");
    const CQPunkt ziel = Bei("__ZIEL.1__");

    ASSERT_TRUE(Fliege({mund, n1})) << fehler;
    for (size_t k = 0; k < std::size(kNoten); ++k) {
        const char* kreis = kNoten[k].kreis;
        const CQPunkt bei = Bei(kreis);
        if (k > 0) {
            ASSERT_TRUE(Fliege({bei})) << kreis << ": " << fehler;
        }
        ASSERT_TRUE(WarteBis([&] { return !IstAn(kreis); }, kBisAn)) << kreis << " not heard";
        if (k > 0) {
            ASSERT_TRUE(Fliege({n1})) << fehler;
        }
        ASSERT_TRUE(Fliege({mund, amNote}, 6.0)) << fehler;
        ASSERT_TRUE(WarteBis([&] { return IstAn(kreis); }, kBisAn)) << kreis << " not on again at NOTE";
        ASSERT_TRUE(Fliege({mund, n1})) << fehler;
        if (k > 0) {
            ASSERT_TRUE(Fliege({bei})) << fehler;
        }
        ASSERT_TRUE(WarteBis([&] { return Objekt(kNoten[k].tuer) == nullptr; }, kBisAn))
            << kNoten[k].tuer << " still there";
    }
    ASSERT_TRUE(IstAn("__OK.1__"));
    ASSERT_TRUE(Fliege({n1, mund, ok}, 6.0)) << fehler;
    ASSERT_TRUE(WarteBis([&] { return IstAn("BonusA(2)") && IstAn("__ZIEL.1__"); }, kBisAn));
    ASSERT_TRUE(Fliege({mund, n1, vorAus}, 0.5)) << fehler;
    ASSERT_TRUE(Fliege({hinterAus, bonus}, 6.0)) << fehler;
    ASSERT_TRUE(WarteBis([&] { return !IstAn("BonusA(2)"); }, kBisAn)) << "the bonus circle not taken";
    // The goal circle ends the level as the craft touches its rim.
    ASSERT_TRUE(Fliege({ziel}, 6.0) || IstErfolg()) << fehler;
    ASSERT_TRUE(WarteBis([&] { return IstErfolg(); }, kBisAn)) << "the level did not end";
    const int32_t gespielt = Frames() - start;
    EXPECT_LT(gespielt, kSpielFrames) << "past the play time";
    EXPECT_EQ(Welt().HolSpieler()->GibBonus(), 2);
    ASSERT_TRUE(WarteBis([&] { return IstDialog(); }, kBisDialog)) << "no success dialog";
    EXPECT_EQ(Welt().sLevelWeiter, CQString("TamerixLevel_KK1001"));
    std::printf("KK10 won by keys in %d frames of play\n", gespielt);
}

}  // namespace
