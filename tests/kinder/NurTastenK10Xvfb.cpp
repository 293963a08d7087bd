// K10 won from its start by keys alone: the program started at the level,
// its dialogs closed with Enter, the craft flown with W, S, A, D, Q, E and X
// by what the screen shows; the letters are pushed home by the craft's
// collisions, no body is touched. The nearest letter that does not drift
// home is pushed next: the craft comes to rest behind it on the line of the
// push, turns so that burning to the push speed and coasting it meets the
// drifting letter with the contact on that line, and breaks the push off
// when the coast would meet it elsewhere.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "base/CQPunkt.h"
#include "base/Geometrie.h"
#include "editions/kinder/CQEditionKinder.h"
#include "game/CQTamerixWelt.h"
#include "tests/common/NurTastenFlug.h"

namespace {

// Bounds in frames.
constexpr int32_t kZuege = 2000;      // pushes and waits of the whole run, at most
constexpr int32_t kWarten = 25;       // frames of a wait while every letter drifts home

// A 320 x 240 screen gives the field of a 640 x 480 one (the same aspect)
// and draws a frame in less of the machine's time.
class NurTasten : public NurTastenFlug<CQEditionKinder> {
protected:
    NurTasten() : NurTastenFlug<CQEditionKinder>("320x240x24") {}

    struct Paar {
        std::string stein;  // "aaX.naa"
        std::string kreis;  // "__X.n__"
    };

    // The word's letters in their order: circle "__X.n__", letter "aaX.naa".
    std::vector<Paar> Buchstaben() const {
        std::vector<Paar> paare;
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
            paare.push_back({"aa" + gefunden + "aa", "__" + gefunden + "__"});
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

    // Whether the letter's drift takes it home: along its motion it passes
    // the circle's middle within kTreffer, soon enough.
    bool IstUnterwegs(const Paar& p) const {
        const CQMobile* b = Objekt(p.stein.c_str());
        const CQMobile* k = Objekt(p.kreis.c_str());
        if (!b || !k) return false;
        const double ex = k->GibPosition().X() - b->GibPosition().X();
        const double ey = k->GibPosition().Y() - b->GibPosition().Y();
        const double vb = std::hypot(b->GibGeschwX(), b->GibGeschwY());
        if (std::hypot(ex, ey) < k->GibRadius() * 0.5) return true;
        if (vb < 0.2) return false;
        const double entlang = (ex * b->GibGeschwX() + ey * b->GibGeschwY()) / vb;
        const double quer = std::fabs(ex * b->GibGeschwY() - ey * b->GibGeschwX()) / vb;
        return entlang > 0.0 && quer < kTreffer && entlang / vb < kUnterwegsFrames;
    }

    // The distance the craft covers t frames after W went down, burning
    // up to speed w and then coasting.
    double Weg(double t, double w) const {
        const double tb = w / schub;
        if (t <= tb) return 0.5 * schub * t * t;
        return 0.5 * schub * tb * tb + w * (t - tb);
    }

    // The line of a push: the letter's velocity change that sends it from l
    // towards ziel at sollMax (slower where the craft would have to come
    // faster than kStossMax), its drift taken away: the unit normal n of
    // the contact and the craft's push speed along it.
    struct Linie {
        double nx = 0.0, ny = 0.0;
        double tempo = 0.0;  // the craft's speed along n
    };
    Linie Plane(const CQMobile& b, const CQPunkt& l, const CQPunkt& ziel, double sollMax, double k) const {
        const double ex = ziel.X() - l.X(), ey = ziel.Y() - l.Y();
        const double e = std::max(1.0, std::hypot(ex, ey));
        Linie linie;
        for (double soll = sollMax; soll > 0.2; soll -= 0.1) {
            const double dx = ex / e * soll - b.GibGeschwX(), dy = ey / e * soll - b.GibGeschwY();
            const double d = std::max(1e-6, std::hypot(dx, dy));
            linie.nx = dx / d;
            linie.ny = dy / d;
            // The letter takes k times the closing speed along n.
            linie.tempo = d / k + b.GibGeschwX() * linie.nx + b.GibGeschwY() * linie.ny;
            if (linie.tempo <= kStossMax) break;
        }
        linie.tempo = std::clamp(linie.tempo, kStossMin, kStossMax);
        return linie;
    }

    // Whether p lies inside the field, rand off its edges (where bodies
    // bounce).
    bool Innen(const CQPunkt& p, double rand) const {
        const CQPunkt u = Area()->GibFeldUrsprung(), g = Area()->GibFeldGroesse();
        return p.X() > u.X() + rand && p.X() < u.X() + g.X() - rand && p.Y() > u.Y() + rand &&
               p.Y() < u.Y() + g.Y() - rand;
    }
    // Inside the field and off every trap.
    bool Frei(const CQPunkt& p) const {
        if (!Innen(p, kRand)) return false;
        bool frei = true;
        JedesObjekt([&](const CQMobile& m) {
            if (std::string(m.GibName().CStr()).compare(0, 6, "_FALLE") != 0) return;
            const CQPunkt f = m.GibPosition();
            if (std::hypot(p.X() - f.X(), p.Y() - f.Y()) < m.GibRadius() + Spieler()->GibRadius() + kFalleRand)
                frei = false;
        });
        return frei;
    }
    // p moved inside the field, rand off its edges.
    CQPunkt Klemme(const CQPunkt& p, double rand) const {
        const CQPunkt u = Area()->GibFeldUrsprung(), g = Area()->GibFeldGroesse();
        return CQPunkt(std::clamp(p.X(), u.X() + rand, u.X() + g.X() - rand),
                       std::clamp(p.Y(), u.Y() + rand, u.Y() + g.Y() - rand));
    }

    // One push of the letter towards its circle. The craft flies to rest
    // behind the letter on the line of the push, where the letter will be
    // when the craft comes; there the heading is solved so that the craft,
    // burning to the push speed and coasting, meets the drifting letter
    // with the contact on that line; the engine is off before the contact,
    // the brake follows it. False when the level ended or the letter is
    // gone.
    bool Stosse(const Paar& p) {
        const CQMobile* b = Objekt(p.stein.c_str());
        const CQMobile* kr = Objekt(p.kreis.c_str());
        if (!b || !kr || !Spieler()) return false;
        const CQPunkt heim = kr->GibPosition();
        const double r = b->GibRadius() + Spieler()->GibRadius();
        double& k = anteil.emplace(p.stein, kAnteil).first->second;
        // The rest point: behind the letter's place after about the flight
        // there. Where it lies off the field or on a trap, a slower push
        // home, else one towards the field's middle; with none the letter
        // is left alone for a while.
        const CQPunkt mitte(Area()->GibFeldUrsprung().X() + Area()->GibFeldGroesse().X() * 0.5,
                            Area()->GibFeldUrsprung().Y() + Area()->GibFeldGroesse().Y() * 0.5);
        const double mx = mitte.X() - b->GibPosition().X(), my = mitte.Y() - b->GibPosition().Y();
        const double m = std::max(1.0, std::hypot(mx, my));
        const struct {
            CQPunkt ziel;
            double soll;
        } wahl[] = {{heim, kSoll},
                    {heim, 1.3},
                    {heim, 0.8},
                    {heim, 0.5},
                    // 300 field units towards the middle.
                    {CQPunkt(b->GibPosition().X() + mx / m * 300.0, b->GibPosition().Y() + my / m * 300.0), 0.6}};
        CQPunkt vor = Ort(), ziel = heim;
        double sollMax = kSoll;
        bool frei = false;
        for (const auto& w : wahl) {
            double t = 0.0;
            for (int32_t runde = 0; runde < 3; ++runde) {
                const CQPunkt l(b->GibPosition().X() + b->GibGeschwX() * t,
                                b->GibPosition().Y() + b->GibGeschwY() * t);
                const Linie linie = Plane(*b, l, w.ziel, w.soll, k);
                const double anlauf = linie.tempo * linie.tempo / (2.0 * schub) + kAusrollen;
                const double ta = linie.tempo / schub + kAusrollen / linie.tempo;
                vor = CQPunkt(l.X() + b->GibGeschwX() * ta - linie.nx * (r + anlauf),
                              l.Y() + b->GibGeschwY() * ta - linie.ny * (r + anlauf));
                const double strecke = std::hypot(vor.X() - Ort().X(), vor.Y() - Ort().Y());
                t = 2.0 * std::sqrt(strecke / schub) + kWende;
            }
            ziel = w.ziel;
            sollMax = w.soll;
            if ((frei = Frei(vor))) break;
        }
        // No rest point: the letter drifts on for a while.
        if (!frei) {
            gesperrt[p.stein] = Frames() + kSperre;
            return true;
        }
        const int32_t f0 = Frames();
        if (!Umweg(vor, p.stein) || !FliegeZu(vor, kGenau, 2.5))
            return Objekt(p.stein.c_str()) != nullptr && !IstBeendet();
        const int32_t f1 = Frames();
        b = Objekt(p.stein.c_str());
        if (!b) return false;
        // The line anew from here, then the heading: the first time t after
        // W at which the craft's way reaches the letter's contact point.
        const CQPunkt s = Ort();
        const Linie linie = Plane(*b, b->GibPosition(), ziel, sollMax, k);
        const double vx = b->GibGeschwX(), vy = b->GibGeschwY();
        const CQPunkt l = b->GibPosition();
        const auto kontakt = [&](double tt) {
            return CQPunkt(l.X() + vx * tt - linie.nx * r, l.Y() + vy * tt - linie.ny * r);
        };
        const auto luecke = [&](double tt) {
            const CQPunkt q = kontakt(tt);
            return Weg(tt, linie.tempo) - std::hypot(q.X() - s.X(), q.Y() - s.Y());
        };
        double lo = 0.0, hi = 0.0;
        while (hi < 2000.0 && luecke(hi) < 0.0) {
            lo = hi;
            hi += 10.0;
        }
        if (luecke(hi) < 0.0) return true;
        for (int32_t i = 0; i < 40; ++i) {
            const double mitte = 0.5 * (lo + hi);
            (luecke(mitte) < 0.0 ? lo : hi) = mitte;
        }
        const CQPunkt q = kontakt(hi);
        if (!DreheAuf(WinkelAtan2(q.Y() - s.Y(), q.X() - s.X()))) return false;
        b = Objekt(p.stein.c_str());
        if (!b) return false;
        const int32_t f2 = Frames();
        Taste(XK_w, true);
        bool vorbei = Schritt();
        Taste(XK_w, false);
        if (vorbei) return false;
        int32_t i = 0;
        for (; i < kBrennFrames && Tempo() + schub < linie.tempo; ++i)
            if (Schritt()) return false;
        Tippe(XK_s);
        // The coast, watched: where the straight relative motion would meet
        // the letter off the line of the push (the letter was knocked, or
        // the craft), the push is broken off and braked.
        const double bx0 = b->GibGeschwX(), by0 = b->GibGeschwY();
        const double cx0 = Spieler()->GibGeschwX(), cy0 = Spieler()->GibGeschwY();
        bool getroffen = false;
        for (int32_t j = 0; j < kKontaktFrames; ++j) {
            if (Schritt()) return false;
            b = Objekt(p.stein.c_str());
            if (!b || !Spieler()) return false;
            if (std::hypot(b->GibGeschwX() - bx0, b->GibGeschwY() - by0) > 0.01) {
                getroffen = true;
                break;
            }
            if (Abweichung(*b, r, linie) > kAbweichung) break;
        }
        const int32_t f3 = Frames();
        if (getroffen) {
            const double dx = b->GibGeschwX() - bx0, dy = b->GibGeschwY() - by0;
            const double d = std::hypot(dx, dy);
            const double nah = ((cx0 - bx0) * dx + (cy0 - by0) * dy) / d;
            if (nah > 0.1) {
                const double neu = d / nah;
                if (neu > 0.2 && neu < 4.0) k = neu;
            }
            std::printf("%s pushed: way %d, turn %d, burn and coast %d frames; closing %.2f, letter %.2f %.2f\n",
                        p.stein.c_str(), f1 - f0, f2 - f1, f3 - f2, nah, b->GibGeschwX(), b->GibGeschwY());
        } else {
            std::printf("%s: push broken off after %d frames\n", p.stein.c_str(), f3 - f0);
        }
        if (!Bremse()) return false;
        return Objekt(p.stein.c_str()) != nullptr;
    }

    // The angle between the line of the push and the contact the craft's
    // straight motion relative to the letter meets; a miss is a half turn.
    double Abweichung(const CQMobile& b, double r, const Linie& linie) const {
        const double px = Ort().X() - b.GibPosition().X(), py = Ort().Y() - b.GibPosition().Y();
        const double ux = Spieler()->GibGeschwX() - b.GibGeschwX(), uy = Spieler()->GibGeschwY() - b.GibGeschwY();
        const double uu = ux * ux + uy * uy, pu = px * ux + py * uy, pp = px * px + py * py;
        const double disk = pu * pu - uu * (pp - r * r);
        if (!(disk > 0.0 && uu > 1e-9)) return kPi;
        const double tt = (-pu - std::sqrt(disk)) / uu;
        if (tt > kKontaktFrames) return kPi;
        const double cx = -(px + ux * tt), cy = -(py + uy * tt);
        return std::fabs(WinkelNormPi(WinkelAtan2(cy, cx) - WinkelAtan2(linie.ny, linie.nx)));
    }

    // Where the straight way to ziel passes an obstacle (the letter stein,
    // the other letters, the traps: red, seen on the field), the craft
    // first flies to a point beside the nearest one.
    bool Umweg(const CQPunkt& ziel, const std::string& stein) {
        for (int32_t runde = 0; runde < 4; ++runde) {
            const CQPunkt p = Ort();
            const double wx = ziel.X() - p.X(), wy = ziel.Y() - p.Y();
            const double w2 = wx * wx + wy * wy;
            if (w2 < 1.0) return true;
            double naechstes = 2.0;
            CQPunkt neben;
            JedesObjekt([&](const CQMobile& m) {
                const std::string name = m.GibName().CStr();
                const bool falle = name.compare(0, 6, "_FALLE") == 0;
                const bool stein_ = name.size() > 4 && name.compare(0, 2, "aa") == 0;
                if (!falle && !stein_ && name != stein) return;
                const CQPunkt f = m.GibPosition();
                const double rand = m.GibRadius() + Spieler()->GibRadius() + (falle ? 25.0 : 10.0);
                // A goal inside the obstacle: no way round it.
                if (std::hypot(ziel.X() - f.X(), ziel.Y() - f.Y()) < rand) return;
                if (std::hypot(p.X() - f.X(), p.Y() - f.Y()) < rand) return;
                const double t = std::clamp(((f.X() - p.X()) * wx + (f.Y() - p.Y()) * wy) / w2, 0.0, 1.0);
                const double qx = p.X() + t * wx - f.X(), qy = p.Y() + t * wy - f.Y();
                if (std::hypot(qx, qy) >= rand || t >= naechstes) return;
                naechstes = t;
                // Beside it, on the side the way passes.
                const double w = std::sqrt(w2);
                double nx = -wy / w, ny = wx / w;
                if (qx * nx + qy * ny < 0.0) {
                    nx = -nx;
                    ny = -ny;
                }
                const double weit = rand + 30.0;
                neben = Klemme(CQPunkt(f.X() + nx * weit, f.Y() + ny * weit), kRand);
                const CQPunkt gegen = Klemme(CQPunkt(f.X() - nx * weit, f.Y() - ny * weit), kRand);
                if (!Frei(neben) && Frei(gegen)) neben = gegen;
            });
            if (naechstes > 1.0) return true;
            if (!FliegeZu(neben, 15.0, 2.5)) return false;
        }
        return true;
    }
    // Frames at rest; false when the level ended.
    bool Warte(int32_t frames) {
        for (int32_t i = 0; i < frames; ++i)
            if (Schritt()) return false;
        return true;
    }
    bool IstBeendet() const {
        const CQLevelFertig* f = LevelFertig();
        return f && f->IstBeendet();
    }

    std::map<std::string, double> anteil;
    std::map<std::string, int32_t> gesperrt;  // per letter: the frame until which it is left alone  // per letter: its speed change per closing speed

    static constexpr double kTreffer = 30.0;   // the drift's miss of the circle's middle, at most
    static constexpr double kUnterwegsFrames = 1500.0;  // a drift home within this many frames counts
    static constexpr int32_t kSperre = 150;   // frames a letter without a rest point is left alone
    static constexpr double kSoll = 1.8;       // the letter's speed home, at most
    static constexpr double kAnteil = 1.0;     // the letter's speed change per closing speed, at first
    static constexpr double kAusrollen = 30.0; // the coast before the contact, field units
    static constexpr double kWende = 80.0;     // frames of the turn and the corrections at the rest point
    static constexpr double kGenau = 20.0;
    static constexpr int32_t kKontaktFrames = 300;  // the coast to the contact, at most
    static constexpr int32_t kBrennFrames = 600;    // the burn to the push speed, at most
    static constexpr double kAbweichung = 0.3;  // radians off the line of the push that break it off
    static constexpr double kRand = 45.0;
    static constexpr double kFalleRand = 40.0; // and off the traps      // the craft's points, off the field's edges     // the rest point, within
    static constexpr double kStossMin = 0.3;   // the craft's push speed, at least
    static constexpr double kStossMax = 2.4;   // and at most
};

TEST_F(NurTasten, K10) {
    ASSERT_TRUE(StarteLevel("TamerixLevel_K10", "_FALLESTOPP1"));
    const int32_t start = Frames();
    ASSERT_TRUE(Eiche()) << "turn " << schnell << " slow " << langsam << " burn " << schub;
    const std::vector<Paar> wort = Buchstaben();
    ASSERT_FALSE(wort.empty());
    Zeige();
    std::vector<bool> daheim(wort.size(), false);
    for (int32_t zug = 0; zug < kZuege && !IstBeendet() && Frames() - start < kSpielFrames; ++zug) {
        // The nearest letter that does not drift home.
        const Paar* naechster = nullptr;
        double best = 1e18;
        bool offen = false;
        for (size_t i = 0; i < wort.size(); ++i) {
            const Paar& p = wort[i];
            const CQMobile* b = Objekt(p.stein.c_str());
            if (!b) {
                if (!daheim[i]) std::printf("%s home at frame %d\n", p.stein.c_str(), Frames() - start);
                daheim[i] = true;
                continue;
            }
            offen = true;
            if (IstUnterwegs(p)) continue;
            const auto g = gesperrt.find(p.stein);
            if (g != gesperrt.end() && Frames() < g->second) continue;
            const double d = std::hypot(b->GibPosition().X() - Ort().X(), b->GibPosition().Y() - Ort().Y());
            if (d < best) {
                best = d;
                naechster = &p;
            }
        }
        if (!offen) break;
        if (!naechster) {
            if (!Warte(kWarten)) break;
            continue;
        }
        Stosse(*naechster);
    }
    for (const Paar& p : wort) EXPECT_EQ(Objekt(p.stein.c_str()), nullptr) << p.stein << " not home";
    const int32_t gespielt = Frames() - start;
    ASSERT_TRUE(WarteBis([&] { return IstDialog(); }, kBisDialog)) << "no success dialog";
    EXPECT_TRUE(IstErfolg());
    EXPECT_EQ(Welt().sLevelWeiter, CQString("TamerixLevel_K11"));
    std::printf("K10 won by keys in %d frames of play\n", gespielt);
}

}  // namespace
