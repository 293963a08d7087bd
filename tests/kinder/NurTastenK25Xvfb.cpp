// K25 won from its start by keys alone: the program started at the level,
// its dialogs closed with Enter, the craft flown with W, S, A, D, Q and E
// by what the screen shows (positions and speeds); no body is touched.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "base/CQPunkt.h"
#include "base/Geometrie.h"
#include "editions/kinder/CQEditionKinder.h"
#include "game/CQTamerixWelt.h"
#include "tests/common/NurTastenFlug.h"

namespace {

// Bounds in frames.
constexpr int32_t kBisStay = 3000;   // one stay, the way to its circle included

// The four riding circles go about the black hole "X" on one ring; the
// first rides faster than the free orbit there, the other three with it.
// The craft keeps to that ring: a point on it a little ahead of (or
// behind) the craft in the circle's direction, turning as the circle turns,
// is chased until the circle itself is near, then the circle's middle with
// its speed. The last circle stands: the craft comes along the free orbit
// and brakes to a point above its middle, where the engine still beats the
// gravitation, and hovers there.
class NurTasten : public NurTastenFlug<CQEditionKinder> {
protected:
    // A 640 x 480 screen draws a frame in a third of the time of the usual
    // one.
    NurTasten() : NurTastenFlug<CQEditionKinder>("640x480x24") {}

    bool IstAn(const char* name) const {
        const CQMobile* m = Objekt(name);
        return m && m->IstAktivSchalter();
    }

    // A key down or up only when it changes.
    void Setze(unsigned long taste, bool& unten, bool soll) {
        if (unten == soll) return;
        Taste(taste, soll);
        unten = soll;
    }

    // One frame towards the circle kreis (steht: it stands still); true
    // when the program ended. The wanted velocity is the followed point's
    // plus a closing speed towards it; the difference from the craft's is
    // turned to with A/D, Q/E for the last degrees, and burnt with W while
    // the nose lies within a narrow cone of it, S else.
    bool Regle(const char* kreis, bool steht) {
        const CQMobile* z = Objekt(kreis);
        const CQMobile* loch = Objekt("X");
        const CQAreaMbl* s = Spieler();
        if (!z || !s || !loch) return Frame();
        CQPunkt pz = z->GibPosition();
        // The circle's velocity from its last two positions.
        double vzx = 0.0, vzy = 0.0;
        if (vorherName == kreis) {
            vzx = pz.X() - vorher.X();
            vzy = pz.Y() - vorher.Y();
        }
        vorher = pz;
        vorherName = kreis;
        const CQPunkt m = loch->GibPosition();
        const CQPunkt pc = s->GibPosition();
        const double thetaC = WinkelAtan2(pc.Y() - m.Y(), pc.X() - m.X());
        const double thetaZ = WinkelAtan2(pz.Y() - m.Y(), pz.X() - m.X());
        const double delta = WinkelNormPi(thetaZ - thetaC);
        double bremse = 1e9;  // field units a frame per frame of the approach
        if (steht) {
            const double vor = std::fmod(thetaZ - thetaC + 4.0 * kPi, kZweiPi);
            if (vor > kAnflug) {
                const double th = thetaC + kSchritt;
                pz = CQPunkt(m.X() + kRing * std::cos(th), m.Y() + kRing * std::sin(th));
                vzx = -kRingV * std::sin(th);
                vzy = kRingV * std::cos(th);
            } else {
                const double r = kRing + kHoeher;
                pz = CQPunkt(m.X() + r * std::cos(thetaZ), m.Y() + r * std::sin(thetaZ));
                vzx = vzy = 0.0;
                bremse = kBremse;
            }
        } else if (std::fabs(delta) > kSchritt) {
            // The circle's turn about the black hole, radians a frame.
            const double rx = pz.X() - m.X(), ry = pz.Y() - m.Y();
            const double omega = (rx * vzy - ry * vzx) / std::max(1.0, rx * rx + ry * ry);
            const double th = thetaC + std::clamp(delta, -kSchritt, kSchritt);
            pz = CQPunkt(m.X() + kRing * std::cos(th), m.Y() + kRing * std::sin(th));
            vzx = -omega * kRing * std::sin(th);
            vzy = omega * kRing * std::cos(th);
        }
        const double ex = pz.X() - pc.X(), ey = pz.Y() - pc.Y();
        const double e = std::hypot(ex, ey);
        const double zu = std::min({kZuMax, e / kTau, std::sqrt(2.0 * bremse * e)});
        double wx = vzx + (e > 0.0 ? ex / e * zu : 0.0), wy = vzy + (e > 0.0 ? ey / e * zu : 0.0);
        const double w = std::hypot(wx, wy);
        if (w > kVMax) {
            wx *= kVMax / w;
            wy *= kVMax / w;
        }
        const double dx = wx - s->GibGeschwX(), dy = wy - s->GibGeschwY();
        const bool an = s->IstTreibWerkAn();
        bool schieben = false;
        double fehler = 0.0;
        const bool drehen = std::hypot(dx, dy) > (an ? kAus : kEin);
        if (drehen) {
            fehler = WinkelNormPi(WinkelAtan2(dy, dx) - Kurs());
            schieben = std::fabs(fehler) < kKegel;
        }
        Setze(XK_d, tD, drehen && fehler > 1.5 * schnell);
        Setze(XK_a, tA, drehen && fehler < -1.5 * schnell);
        Setze(XK_e, tE, drehen && fehler <= 1.5 * schnell && fehler > 1.5 * langsam);
        Setze(XK_q, tQ, drehen && fehler >= -1.5 * schnell && fehler < -1.5 * langsam);
        Setze(XK_w, tW, schieben && !an);
        Setze(XK_s, tS, !schieben && an);
        return Frame();
    }

    // Flies to kreis and holds it until bis is on (the level won when
    // null); false at the bound or when the program ended.
    bool Halte(const char* kreis, const char* bis, int32_t frames) {
        for (int32_t i = 0; i < frames; ++i) {
            if (bis ? IstAn(bis) : IstErfolg()) return true;
            if (Regle(kreis, !bis)) return false;
        }
        return false;
    }

    // The ring of the riding circles (field units) and the free orbit's
    // speed on it, as the three slower circles ride (field units a frame).
    static constexpr double kRing = 500.0, kRingV = 1.959;
    // How far (radians) the followed point lies ahead on the ring; the
    // angle ahead at which the approach to the standing circle begins.
    static constexpr double kSchritt = 0.25, kAnflug = 1.0;
    // The hover point above the standing circle's middle (field units) and
    // the deceleration planned towards it (field units a frame per frame).
    static constexpr double kHoeher = 45.0, kBremse = 0.003;
    // Closing: speed = distance / kTau frames up to kZuMax; top speed.
    static constexpr double kTau = 40.0, kZuMax = 1.2, kVMax = 3.0;
    // The velocity difference that starts the engine and the one that
    // stops it (field units a frame); the cone of the nose for the burn.
    static constexpr double kEin = 0.06, kAus = 0.02, kKegel = 0.2;

    bool tD = false, tA = false, tE = false, tQ = false, tW = false, tS = false;
    CQPunkt vorher;
    std::string vorherName;
};

TEST_F(NurTasten, K25) {
    ASSERT_TRUE(StarteLevel("TamerixLevel_K25", "__Z4.4__"));
    const int32_t start = Frames();
    ASSERT_TRUE(MissDrehung()) << "turn " << schnell << " slow " << langsam;
    ASSERT_TRUE(Halte("__Z1.1__", "__Z2.2__", kBisStay)) << "the first stay";
    ASSERT_TRUE(Halte("__Z2.2__", "__Z3.3__", kBisStay)) << "the second stay";
    ASSERT_TRUE(Halte("__Z3.3__", "__Z4.4__", kBisStay)) << "the third stay";
    ASSERT_TRUE(Halte("__Z4.4__", "__Z1.1__", kBisStay)) << "the fourth stay";
    ASSERT_TRUE(Halte("__Z1.1__", nullptr, kBisStay)) << "the last stay";
    const int32_t gespielt = Frames() - start;
    EXPECT_LT(gespielt, kSpielFrames) << "past the play time";
    // Leave the keys as a player would.
    Setze(XK_d, tD, false);
    Setze(XK_a, tA, false);
    Setze(XK_e, tE, false);
    Setze(XK_q, tQ, false);
    Setze(XK_w, tW, false);
    Setze(XK_s, tS, false);
    ASSERT_TRUE(WarteBis([&] { return IstDialog(); }, kBisDialog)) << "no success dialog";
    EXPECT_EQ(Welt().sLevelWeiter, CQString("TamerixLevel_K26"));
    std::printf("K25 won by keys in %d frames of play\n", gespielt);
}

}  // namespace
