#pragma once
// An autopilot on top of NurTastenLauf that flies the player's craft by its
// keys as a player would: at rest it turns to a point with A/D (Q/E for the
// last degrees), burns with W, stops the engine with S, coasts and brakes
// with X so that it comes to rest at the point. It reads what the screen
// shows (position, speed, heading) and touches nothing.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/CQPunkt.h"
#include "base/Geometrie.h"
#include "tests/common/NurTastenLauf.h"

template <class Edition>
class NurTastenFlug : public NurTastenLauf<Edition> {
protected:
    using Lauf = NurTastenLauf<Edition>;
    explicit NurTastenFlug(const char* bildschirm = "1280x1024x24") : Lauf(bildschirm) {}

    // Below this speed (field units a frame) the craft stands.
    static constexpr double kSteht = 1e-3;
    // Frames one leg may take at most, the brake included.
    static constexpr int32_t kBeinFrames = 2000;
    // Tries per point: the first leg and the corrections after it.
    static constexpr int32_t kVersuche = 5;
    // A leg is off its way when its speed along the way falls below this
    // share of its speed, or when it stands below this speed after these
    // frames of it.
    static constexpr double kAbseitsAnteil = 0.9;
    static constexpr double kAbseitsTempo = 0.05;
    static constexpr int32_t kAbseitsFrames = 30;

    // The largest change of wert() in a frame while the key is held for the
    // frames given.
    template <class Wert> double GroessterSchritt(unsigned long taste, Wert wert, int32_t frames = 4) {
        double groesste = 0.0;
        double vorher = wert();
        this->Taste(taste, true);
        for (int32_t i = 0; i < frames; ++i) {
            this->Frame();
            const double jetzt = wert();
            groesste = std::max(groesste, std::fabs(WinkelNormPi(jetzt - vorher)));
            vorher = jetzt;
        }
        this->Taste(taste, false);
        this->Frame();
        return groesste;
    }
    // The rates of the turn keys as a player finds them: D and A, E and Q
    // held for the frames given each. False when a key did nothing or Q/E
    // turns no slower.
    bool MissDrehung(int32_t frames = 4) {
        const auto kurs = [this] { return Kurs(); };
        schnell = GroessterSchritt(XK_d, kurs, frames);
        GroessterSchritt(XK_a, kurs, frames);
        langsam = GroessterSchritt(XK_e, kurs, frames);
        GroessterSchritt(XK_q, kurs, frames);
        return schnell > 0.0 && langsam > 0.0 && langsam < schnell;
    }
    // The turn keys, then the engine: a short burn and the brake (in a field
    // without gravitation, where the craft comes to a stand).
    bool Eiche() {
        if (!MissDrehung()) return false;
        // The burn: W held, then S; the brake takes the speed away.
        schub = GroessterSchritt(XK_w, [this] { return Tempo(); });
        this->Tippe(XK_s);
        verzoegerung = schub;
        return schub > 0.0 && Bremse();
    }

    // The heading of the thrust, radians.
    double Kurs() const {
        const CQAreaMbl* s = this->Spieler();
        return s ? s->GibWinkel() + s->GibSchubWinkel() : 0.0;
    }
    CQPunkt Ort() const { return this->Spieler()->GibPosition(); }
    double Tempo() const { return this->Spieler() ? this->Spieler()->GibGeschwindigkeit() : 0.0; }

    // X until the craft stands; false at the bound. A knock on the way
    // turns the motion away from the thrust, and the brake ends with the
    // craft still adrift: X again once its speed has not fallen for a few
    // frames.
    bool Bremse() {
        if (Tempo() < kSteht) return true;
        this->Tippe(XK_x);
        double tiefste = Tempo();
        int32_t ohneAbnahme = 0;
        for (int32_t i = 0; i < kBeinFrames && Tempo() >= kSteht; ++i) {
            if (Schritt()) return false;
            if (Tempo() < tiefste - 1e-6) {
                tiefste = Tempo();
                ohneAbnahme = 0;
            } else if (++ohneAbnahme >= kBremsPause && Tempo() >= kSteht) {
                if (this->Tippe(XK_x)) return false;
                tiefste = Tempo();
                ohneAbnahme = 0;
            }
        }
        return Tempo() < kSteht;
    }
    // Frames without a fall of the speed before X is pressed again.
    static constexpr int32_t kBremsPause = 8;

    // Turns the craft at rest to the heading richtung, to within half a
    // slow step. A turn key acts in the frame it goes down and in the one
    // after it comes up, so a key held for k frames turns k + 1 steps: the
    // turn is counted in slow steps (a fast one is four) and given as fast
    // holds, then slow ones, one step as three one way and two back.
    bool DreheAuf(double richtung) {
        for (int32_t versuch = 0; versuch < 4; ++versuch) {
            const double fehler = WinkelNormPi(richtung - Kurs());
            int32_t n = RundeGanz<int32_t>(fehler / langsam);
            if (n == 0) return true;
            const int32_t proSchnell = RundeGanz<int32_t>(schnell / langsam);
            int32_t f = proSchnell > 1 ? n / proSchnell : 0;
            if (f == 1 || f == -1) f = 0;
            int32_t r = n - f * proSchnell;
            if (!Halte(f > 0 ? XK_d : XK_a, std::abs(f))) return false;
            if (r == 1 || r == -1) {
                if (!Halte(r > 0 ? XK_e : XK_q, 3) || !Halte(r > 0 ? XK_q : XK_e, 2)) return false;
            } else if (!Halte(r > 0 ? XK_e : XK_q, std::abs(r))) {
                return false;
            }
        }
        return std::fabs(WinkelNormPi(richtung - Kurs())) <= langsam;
    }
    // The key held for schritte - 1 frames and let go: schritte steps (none
    // below two).
    bool Halte(unsigned long taste, int32_t schritte) {
        if (schritte < 2) return true;
        this->Taste(taste, true);
        for (int32_t i = 0; i < schritte - 1; ++i)
            if (Schritt()) {
                this->Taste(taste, false);
                return false;
            }
        this->Taste(taste, false);
        return !Schritt();
    }

    // Flies the craft from rest to rest at ziel, within genau field units:
    // turned, a burn up to vmax (below the field's top speed of 3, where the
    // engine would stop itself) or the speed from which the brake stops it
    // halfway, S, the drift, X when the brake's way is left. Short
    // corrections follow while it stands farther off. False also when the
    // level ended on the way.
    bool FliegeZu(const CQPunkt& ziel, double genau = 2.0, double vmax = 2.5) {
        for (int32_t versuch = 0; versuch < kVersuche; ++versuch) {
            if (!this->Spieler() || !Bremse()) return false;
            const CQPunkt p = Ort();
            const double dx = ziel.X() - p.X(), dy = ziel.Y() - p.Y();
            const double d = std::hypot(dx, dy);
            if (d <= genau) return true;
            const double richtung = WinkelAtan2(dy, dx);
            if (!DreheAuf(richtung)) return false;
            const double ux = std::cos(richtung), uy = std::sin(richtung);
            // What is left along the way, the speed along it.
            const auto rest = [&] { return (ziel.X() - Ort().X()) * ux + (ziel.Y() - Ort().Y()) * uy; };
            const double spitze = std::min(vmax, std::sqrt(schub * d));
            this->Taste(XK_w, true);
            const bool vorbei = Schritt();
            this->Taste(XK_w, false);
            if (vorbei) return false;
            // A knock or a trap turns the motion off the way, or stops it:
            // the leg ends there and the next try starts from where it is.
            int32_t i = 0;
            const auto abseits = [&] {
                const CQAreaMbl* s = this->Spieler();
                if (!s) return true;
                const double v = Tempo();
                if (v < kAbseitsTempo) return i > kAbseitsFrames;
                return s->GibGeschwX() * ux + s->GibGeschwY() * uy < kAbseitsAnteil * v;
            };
            for (; i < kBeinFrames && Tempo() + schub < spitze && rest() > Bremsweg(Tempo()) && !abseits(); ++i)
                if (Schritt()) return false;
            this->Tippe(XK_s);
            for (; i < kBeinFrames && rest() > Bremsweg(Tempo()) && !abseits(); ++i)
                if (Schritt()) return false;
            const double v = Tempo(), vorBremse = rest();
            if (!Bremse()) return false;
            // The way the brake took: the model of its deceleration learns
            // from it, half the difference at a time.
            const double weg = vorBremse - rest();
            if (v > 0.2 && weg > 1.0) verzoegerung += 0.5 * (v * v / (2.0 * weg) - verzoegerung);
        }
        const CQPunkt p = Ort();
        return std::hypot(ziel.X() - p.X(), ziel.Y() - p.Y()) <= genau;
    }
    // One frame; true when the program asked to end or the level is over
    // (its end runs on with the craft adrift): the flight stops there.
    bool Schritt() {
        if (this->Frame()) return true;
        const CQLevelFertig* fertig = this->LevelFertig();
        return (fertig && fertig->IstBeendet()) || this->IstDialog();
    }
    // The way the brake needs from speed v, X pressed now.
    double Bremsweg(double v) const { return v * v / (2.0 * verzoegerung); }

    // Runs frames until bedingung holds; false when the bound came first.
    template <class B>
    bool WarteBis(B bedingung, int32_t frames) {
        for (int32_t i = 0; i < frames && !bedingung(); ++i)
            if (this->Frame()) return false;
        return bedingung();
    }

    double schnell = 0.0;  // radians a frame with A/D
    double langsam = 0.0;  // radians a frame with Q/E
    double schub = 0.0;    // field units a frame per frame of burn
    // Of the brake, from X pressed until the craft stands, as seen so far.
    double verzoegerung = 0.0;
};
