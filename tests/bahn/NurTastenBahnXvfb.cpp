// Level 10 of the level game won from its start by keys alone: the program
// started at the level, its dialogs closed with Enter, the craft flown with
// W, S, A, D, Q and E by a pilot that reads the field (positions, speeds,
// the planet and the tankers) each frame; no body is touched.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "base/CQPunkt.h"
#include "base/Geometrie.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "editions/bahn/CQEditionBahn.h"
#include "tests/common/NurTastenFlug.h"

namespace {

// Bounds in frames.
constexpr int32_t kErsterSchub = 700;   // the climb away from the planet
constexpr int32_t kTanken = 4000;       // to a tanker and filled there
constexpr int32_t kAbstand = 400;       // backing off behind a tanker
constexpr int32_t kZielKreis = 2500;    // to the final circle and held there
// Past this distance from the planet's centre (field units), climbing, the
// craft is clear of it.
constexpr double kFrei = 330.0;
// A tank this full is filled.
constexpr double kVoll = 0.97;

// A 320 x 240 screen draws a frame fastest; the run is the same at 640 x 480.
class NurTasten : public NurTastenFlug<CQEditionBahn> {
protected:
    NurTasten() : NurTastenFlug<CQEditionBahn>("320x240x24") {}

    // Where the regulator flies to: a point, its speed and the gravity there.
    struct Ziel {
        double px, py, vx, vy, gx, gy;
    };

    static double Fuellung(const CQAreaMblTank* t) {
        return t && t->GibKapazitaet() > 0.0 ? t->GibInhalt() / t->GibKapazitaet() : 0.0;
    }
    CQPunkt Planet() const { return Objekt("Eri")->GibPosition(); }
    // The planet's pull at (x, y), from gm.
    void Schwere(double x, double y, double& gx, double& gy) const {
        const CQPunkt m = Planet();
        const double dx = x - m.X(), dy = y - m.Y(), r = std::hypot(dx, dy);
        gx = -gm * dx / (r * r * r);
        gy = -gm * dy / (r * r * r);
    }
    // On the tanker t's orbit, spalt field units of gap behind it, moving
    // with it.
    Ziel Hinter(const CQMobile& t, double spalt) const {
        const double v = t.GibGeschwindigkeit();
        const double d = t.GibRadius() + Spieler()->GibRadius() + spalt;
        Ziel z{t.GibPosition().X() - d * t.GibGeschwX() / v, t.GibPosition().Y() - d * t.GibGeschwY() / v,
               t.GibGeschwX(), t.GibGeschwY(), 0.0, 0.0};
        Schwere(z.px, z.py, z.gx, z.gy);
        return z;
    }
    // The turn key held now (0 none); a change lets go of the old one.
    void Drehe(unsigned long taste) {
        if (taste == gedrueckt) return;
        if (gedrueckt) Taste(gedrueckt, false);
        if (taste) Taste(taste, true);
        gedrueckt = taste;
    }
    // Turns the thrust towards the heading soll: A/D while it is off by more
    // than a fast step, Q/E while by more than one and a half slow ones.
    void DreheZu(double soll) {
        const double fehl = WinkelNormPi(soll - Kurs());
        if (fehl > schnell) Drehe(XK_d);
        else if (fehl < -schnell) Drehe(XK_a);
        else if (fehl > 1.5 * langsam) Drehe(XK_e);
        else if (fehl < -1.5 * langsam) Drehe(XK_q);
        else Drehe(0);
    }
    // A frame of the regulator towards z: the acceleration wanted closes the
    // gap at a speed the thrust can take away again and matches z's motion,
    // the pulls at both places taken into account; the thrust turns to it
    // and burns while it points there. Close and matched it coasts, so that
    // a tanker fills at the full rate. False without the craft.
    bool Regle(const Ziel& z) {
        const CQAreaMbl* s = Spieler();
        if (!s) return false;
        const CQPunkt p = Ort();
        double gx, gy;
        Schwere(p.X(), p.Y(), gx, gy);
        const double ex = z.px - p.X(), ey = z.py - p.Y();
        const double e = std::hypot(ex, ey);
        const double rvx = z.vx - s->GibGeschwX(), rvy = z.vy - s->GibGeschwY();
        const double vmax = std::min(2.0, std::sqrt(2.0 * 0.3 * schubA * e));
        const double wx = e > 1e-9 ? ex / e * vmax : 0.0, wy = e > 1e-9 ? ey / e * vmax : 0.0;
        const double tau = 15.0;  // frames to take up a speed difference
        const double ux = (wx + rvx) / tau + z.gx - gx, uy = (wy + rvy) / tau + z.gy - gy;
        const double u = std::hypot(ux, uy);
        const CQAreaMblTreibWerk* werk = s->GibTreibWerk();
        const bool an = werk && werk->IstAn();
        // The thrust seen: the change of speed less the pull. The engine's
        // damage and its warming up change it.
        if (an && hatVorher) {
            const double a = std::hypot(s->GibGeschwX() - vorVx - gx, s->GibGeschwY() - vorVy - gy);
            if (a > 1e-5) schubA += 0.2 * (a - schubA);
        }
        vorVx = s->GibGeschwX();
        vorVy = s->GibGeschwY();
        hatVorher = true;
        const double richtung = WinkelAtan2(uy, ux);
        if (u > 0.15 * schubA) DreheZu(richtung);
        else Drehe(0);
        const bool ruhe = e < 20.0 && std::hypot(rvx, rvy) < 0.08;
        const bool brennen = !ruhe && u > 0.3 * schubA && std::fabs(WinkelNormPi(richtung - Kurs())) < 0.35;
        if (brennen && !an) Tippe(XK_w);
        if (!brennen && an) Tippe(XK_s);
        return true;
    }
    // Flies towards ziel() frame by frame until fertig() holds; the level's
    // dialogs closed with Enter. False at the bound or when the level ended.
    template <class Z, class F>
    bool FliegeBis(Z ziel, F fertig, int32_t frames) {
        for (int32_t i = 0; i < frames; ++i) {
            if (fertig()) return true;
            if (IstDialog()) SchliesseDialoge(kDialogTasten);
            if (!Regle(ziel()) || Frame() || Beendet()) return false;
        }
        return fertig();
    }
    bool Beendet() const { return LevelFertig() && LevelFertig()->IstBeendet(); }
    double Abstand(const CQPunkt& a, const CQPunkt& b) const { return std::hypot(a.X() - b.X(), a.Y() - b.Y()); }

    double gm = 0.0;       // the planet's pull times the square of the distance
    double schubA = 0.01;  // thrust seen, field units a frame per frame
    double vorVx = 0.0, vorVy = 0.0;
    bool hatVorher = false;
    unsigned long gedrueckt = 0;
};

// Level 10: an asteroid strikes the craft in its first frames and throws it
// towards the planet, faster than the weak engine can hold it. The engine
// goes on at once and the thrust points halfway between the motion and
// straight out: the craft swings round the planet close above it and climbs
// away. Then, with the turn rates found, the craft flies to the engine
// tanker, comes up behind it on its orbit and coasts beside it with the
// engine off while it fills the engine tank (the tanker lets go when the tank
// is full); it drops back behind the tanker, flies to the power-plant tanker
// and is filled there alike, drops back, and flies into the final circle,
// where it stays until the level ends. The damage report's dialog is closed
// with Enter when it shows.
TEST_F(NurTasten, Bahn10) {
    ASSERT_TRUE(StarteLevel("TamerixLevel_10", "Treibstoff"));
    const int32_t start = Frames();
    ASSERT_TRUE(Objekt("Eri") && Objekt("Treibstoff") && Objekt("Kraftstoff") && Objekt("LevelEnde"));
    // The pull as the tankers' circular orbits show it: v^2 r.
    const CQMobile* tw = Objekt("Treibstoff");
    gm = tw->GibGeschwindigkeit() * tw->GibGeschwindigkeit() * Abstand(tw->GibPosition(), Planet());
    // A player's A/D step, before the rates are found.
    schnell = 0.05;
    langsam = 0.05;

    Tippe(XK_w);
    bool frei = false;
    for (int32_t i = 0; i < kErsterSchub && Spieler() && !frei; ++i) {
        const CQAreaMbl* s = Spieler();
        const CQPunkt p = Ort(), m = Planet();
        const double aus = std::atan2(p.Y() - m.Y(), p.X() - m.X());
        DreheZu(s->GibRichtung() + 0.5 * WinkelNormPi(aus - s->GibRichtung()));
        if (IstDialog()) SchliesseDialoge(kDialogTasten);
        ASSERT_FALSE(Frame());
        ASSERT_FALSE(Beendet()) << "lost in the climb at frame " << Frames();
        const double vr = s->GibGeschwX() * std::cos(aus) + s->GibGeschwY() * std::sin(aus);
        frei = Abstand(Ort(), Planet()) > kFrei && vr > 0.0;
    }
    Drehe(0);
    ASSERT_TRUE(frei) << "not clear of the planet";
    ASSERT_TRUE(MissDrehung(3)) << "turn " << schnell << " slow " << langsam;

    const struct {
        const char* tanker;
        bool kraftWerk;
    } kTanker[] = {{"Treibstoff", false}, {"Kraftstoff", true}};
    for (const auto& t : kTanker) {
        const auto voll = [&] {
            const CQAreaMbl* s = Spieler();
            return s && s->GibPartner() == 0 &&
                   (t.kraftWerk ? Fuellung(s->GibKraftWerk()) : Fuellung(s->GibTreibWerk())) > kVoll;
        };
        ASSERT_TRUE(FliegeBis([&] { return Hinter(*Objekt(t.tanker), 8.0); }, voll, kTanken))
            << t.tanker << " did not fill the tank by frame " << Frames();
        const auto zurueck = [&] {
            const Ziel z = Hinter(*Objekt(t.tanker), 200.0);
            return Abstand(Ort(), CQPunkt(z.px, z.py)) < 40.0;
        };
        FliegeBis([&] { return Hinter(*Objekt(t.tanker), 200.0); }, zurueck, kAbstand);
        ASSERT_FALSE(Beendet()) << "lost behind " << t.tanker;
    }
    const CQPunkt kreis = Objekt("LevelEnde")->GibPosition();
    FliegeBis([&] { return Ziel{kreis.X(), kreis.Y(), 0.0, 0.0, 0.0, 0.0}; }, [] { return false; }, kZielKreis);
    Drehe(0);
    ASSERT_TRUE(IstErfolg()) << "not won by frame " << Frames();
    const int32_t gespielt = Frames() - start;
    EXPECT_LT(gespielt, kSpielFrames) << "past the play time";
    ASSERT_TRUE(WarteBis([&] { return IstDialog(); }, kBisDialog)) << "no success dialog";
    EXPECT_EQ(Welt().sLevelWeiter, CQString("TamerixLevel_1001"));
    std::printf("Level 10 won by keys in %d frames of play\n", gespielt);
}

}  // namespace
