// K10 played from its start by keys alone: the program started at the
// level, its dialogs closed with Enter, the craft flown with W, S, A, D, Q,
// E and X by what the screen shows; the letters are pushed home by the
// craft's collisions, no body is touched. The run brings four of the five
// letters of its word home within the play time and is kept disabled until
// it wins.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/CQPunkt.h"
#include "base/Geometrie.h"
#include "editions/kinder/CQEditionKinder.h"
#include "game/CQTamerixWelt.h"
#include "tests/common/NurTastenFlug.h"

namespace {

// Bounds in frames.
constexpr int32_t kBisDialog = 400;  // the level's end until its dialog
constexpr int32_t kStoesse = 60;     // pushes per letter at most
constexpr int32_t kStossFrames = 600;  // one run-up to the letter

// A 640 x 480 screen draws a frame in a third of the time of the usual one.
class NurTasten : public NurTastenFlug<CQEditionKinder> {
protected:
    NurTasten() : NurTastenFlug<CQEditionKinder>("640x480x24") {}

    // The word's letters in their order: circle "__X.n__", letter "aaX.naa".
    std::vector<std::string> Buchstaben() const {
        std::vector<std::string> paare;
        for (int32_t n = 1; n < 20; ++n) {
            std::string gefunden;
            JedesObjekt([&](const CQMobile& m) {
                const std::string name = m.GibName().CStr();
                const std::string ende = "." + std::to_string(n) + "__";
                if (name.size() > ende.size() + 2 && name.compare(0, 2, "__") == 0 &&
                    name.compare(name.size() - ende.size(), ende.size(), ende) == 0)
                    gefunden = name.substr(2, name.size() - 4);
            });
            if (gefunden.empty()) break;
            paare.push_back(gefunden);
        }
        return paare;
    }

    void Zeige() const {
        JedesObjekt([&](const CQMobile& m) {
            std::printf("%-22s %8.1f %8.1f r %5.1f v %6.3f %6.3f %s\n", m.GibName().CStr(), m.GibPosition().X(),
                        m.GibPosition().Y(), m.GibRadius(), m.GibGeschwX(), m.GibGeschwY(),
                        m.IstAktivSchalter() ? "an" : "");
        });
    }

    // One push of the letter stein towards the point ziel: the velocity
    // change it needs (towards ziel at kSoll, its own drift taken away) is
    // the line of the push; the craft flies to rest behind the letter on
    // that line, turns along it, burns to the push speed and coasts into
    // the letter; it brakes after the contact. False when the level ended
    // or the letter is gone.
    bool Stosse(const std::string& stein, const CQPunkt& ziel) {
        const CQMobile* b = Objekt(stein.c_str());
        if (!b || !Spieler()) return false;
        const CQPunkt l = b->GibPosition();
        const double ex = ziel.X() - l.X(), ey = ziel.Y() - l.Y();
        const double e = std::hypot(ex, ey);
        // On its way home already: where its drift passes the circle's middle.
        const double vb = std::hypot(b->GibGeschwX(), b->GibGeschwY());
        if (vb > 0.15 && e > 1.0) {
            const double entlang = (ex * b->GibGeschwX() + ey * b->GibGeschwY()) / vb;
            const double quer = std::fabs(ex * b->GibGeschwY() - ey * b->GibGeschwX()) / vb;
            if (entlang > 0.0 && quer < kTreffer) return WarteEin(stein, 25);
        }
        const double soll = std::min(kSoll, e / 150.0 + 0.05);
        const double dx = ex / e * soll - b->GibGeschwX(), dy = ey / e * soll - b->GibGeschwY();
        const double d = std::hypot(dx, dy);
        if (d < 0.02) return WarteEin(stein, 25);
        const double ux = dx / d, uy = dy / d;
        const double abstand = b->GibRadius() + Spieler()->GibRadius() + kAnlauf;
        // Where the letter will be after about the flight's time.
        const double t = std::min(200.0, std::hypot(l.X() - Ort().X(), l.Y() - Ort().Y()) / 1.5 + 60.0);
        const CQPunkt vor(l.X() + b->GibGeschwX() * t - ux * abstand, l.Y() + b->GibGeschwY() * t - uy * abstand);
        if (!Umweg(vor, stein) || !FliegeZu(vor, 4.0, 2.0)) return Objekt(stein.c_str()) != nullptr && !IstBeendet();
        b = Objekt(stein.c_str());
        if (!b) return false;
        // The line anew from the letter's place now.
        const CQPunkt jetzt = b->GibPosition();
        const double rx = jetzt.X() - Ort().X(), ry = jetzt.Y() - Ort().Y();
        if (!DreheAuf(WinkelAtan2(ry, rx))) return false;
        // Push speed: the letter's share is small, the craft comes in at
        // twice the change it wants, capped.
        const double tempo = std::min(kStossMax, std::max(0.15, 2.0 * d));
        Taste(XK_w, true);
        bool vorbei = Schritt();
        Taste(XK_w, false);
        if (vorbei) return false;
        int32_t i = 0;
        for (; i < kStossFrames && Tempo() + schub < tempo; ++i)
            if (Schritt()) return false;
        Tippe(XK_s);
        const double vx0 = b->GibGeschwX(), vy0 = b->GibGeschwY();
        for (; i < kStossFrames; ++i) {
            if (Schritt()) return false;
            b = Objekt(stein.c_str());
            if (!b) return false;
            if (std::hypot(b->GibGeschwX() - vx0, b->GibGeschwY() - vy0) > 0.01) break;
        }
        if (!Bremse()) return false;
        return Objekt(stein.c_str()) != nullptr;
    }
    // Where the straight way to ziel passes the letter stein or the craft
    // trap (red, seen on the field), the craft first flies to a point
    // beside it.
    bool Umweg(const CQPunkt& ziel, const std::string& stein) {
        for (int32_t runde = 0; runde < 3; ++runde) {
            const CQPunkt p = Ort();
            const double wx = ziel.X() - p.X(), wy = ziel.Y() - p.Y();
            const double w2 = wx * wx + wy * wy;
            if (w2 < 1.0) return true;
            bool frei = true;
            CQPunkt neben;
            JedesObjekt([&](const CQMobile& m) {
                const std::string name = m.GibName().CStr();
                if (!frei || (name != stein && name != "_FALLEAREAMOBIL1")) return;
                const CQPunkt f = m.GibPosition();
                const double t = std::clamp(((f.X() - p.X()) * wx + (f.Y() - p.Y()) * wy) / w2, 0.0, 1.0);
                const double qx = p.X() + t * wx - f.X(), qy = p.Y() + t * wy - f.Y();
                const double q = std::hypot(qx, qy);
                const double rand = m.GibRadius() + Spieler()->GibRadius() + 20.0;
                if (q >= rand) return;
                frei = false;
                // Beside the trap, on the side the way passes.
                const double w = std::sqrt(w2);
                double nx = -wy / w, ny = wx / w;
                if (qx * nx + qy * ny < 0.0) {
                    nx = -nx;
                    ny = -ny;
                }
                const double weit = m.GibRadius() + Spieler()->GibRadius() + 60.0;
                neben = CQPunkt(f.X() + nx * weit, f.Y() + ny * weit);
            });
            if (frei) return true;
            if (!FliegeZu(neben, 10.0, 2.0)) return false;
        }
        return true;
    }
    // Frames while the letter drifts; false when it is gone.
    bool WarteEin(const std::string& stein, int32_t frames) {
        for (int32_t i = 0; i < frames; ++i)
            if (Schritt() || !Objekt(stein.c_str())) return false;
        return true;
    }
    bool IstBeendet() const {
        const CQLevelFertig* f = LevelFertig();
        return f && f->IstBeendet();
    }

    static constexpr double kTreffer = 30.0;  // the drift's miss of the circle's middle, at most
    static constexpr double kSoll = 0.9;      // the letter's speed home, at most
    static constexpr double kAnlauf = 40.0;   // the run-up behind the letter
    static constexpr double kStossMax = 1.5;  // the craft's push speed, at most
};

TEST_F(NurTasten, DISABLED_K10) {
    ASSERT_TRUE(StarteLevel("TamerixLevel_K10", "_FALLESTOPP1"));
    const int32_t start = Frames();
    ASSERT_TRUE(Eiche()) << "turn " << schnell << " slow " << langsam << " burn " << schub;
    const std::vector<std::string> wort = Buchstaben();
    ASSERT_FALSE(wort.empty());
    Zeige();
    for (const std::string& paar : wort) {
        const std::string kreis = "__" + paar + "__", stein = "aa" + paar + "aa";
        int32_t n = 0;
        while (Objekt(stein.c_str()) && !IstBeendet() && n < kStoesse) {
            const CQMobile* k = Objekt(kreis.c_str());
            ASSERT_NE(k, nullptr) << kreis;
            Stosse(stein, k->GibPosition());
            ++n;
            const CQMobile* b = Objekt(stein.c_str());
            if (b)
                std::printf("%s push %d at %.0f %.0f v %.2f %.2f frame %d\n", stein.c_str(), n, b->GibPosition().X(),
                            b->GibPosition().Y(), b->GibGeschwX(), b->GibGeschwY(), Frames() - start);
        }
        ASSERT_EQ(Objekt(stein.c_str()), nullptr) << stein << " not home after " << n << " pushes";
    }
    const int32_t gespielt = Frames() - start;
    ASSERT_TRUE(WarteBis([&] { return IstDialog(); }, kBisDialog)) << "no success dialog";
    EXPECT_TRUE(IstErfolg());
    EXPECT_EQ(Welt().sLevelWeiter, CQString("TamerixLevel_K11"));
    std::printf("K10 won by keys in %d frames of play\n", gespielt);
}

}  // namespace
