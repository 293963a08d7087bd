#pragma once
// Whole runs of the children's program as a player plays them: the program
// started with /LvlName=, so the start menu starts the level at once, dialogs
// closed with Enter, the craft turned and flown with the keys.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "area/CQTamerixArea.h"
#include "base/CQPunkt.h"
#include "base/Geometrie.h"
#include "craft/CQAreaMbl.h"
#include "editions/kinder/CQEditionKinder.h"
#include "game/CQTamerixWelt.h"
#include "tests/common/FahrerTest.h"

#include <X11/keysym.h>

// Bounds in frames.
constexpr int32_t kDialogTasten = 40;
constexpr int32_t kBisDialog = 200;
// The level-end countdown and the next level's build, with room to spare.
constexpr int32_t kBisNaechsterLevel = 400;
// Heading error a turn stops at, radians.
constexpr double kRichtungsFehler = 0.03;
constexpr int32_t kDrehFrames = 200;
// Frames D is held at most to see which way it turns.
constexpr int32_t kDrehProbe = 20;
// Below this speed (field units a frame) the craft counts as nearly at rest:
// a tenth of the speed the burns give it.
constexpr double kRuhe = 0.1;
// A point this far (field units) along a direction stands for it.
constexpr double kWeitWeg = 1000.0;
// A short burn: the share of the area's upper speed threshold it ends at,
// and its bound in frames; then the drift.
constexpr double kSchubAnteil = 0.5;
constexpr int32_t kSchubFrames = 400;
constexpr int32_t kDriftFrames = 1500;

class KinderLaufBasis : public FahrerTest<CQEditionKinder> {
protected:
    auto Beendet() const {
        return [this] { return IstBeendet(); };
    }
    // The craft put beside the asteroid stein, away from weg, at one and a
    // half times the tractor's inner radius and with the asteroid's
    // velocity, and T pressed as a player does; true once it is coupled.
    bool KoppleMitT(const char* stein, const CQPunkt& weg) {
        for (int32_t i = 0; i < 5; ++i) {
            if (!StelleNeben(stein, weg)) return false;
            if (fahrer->Frame()) return false;
            // The first frame fills the craft's list of nearby bodies.
            if (i > 0) fahrer->Tippe(XK_t);
            if (fahrer->Objekt(stein) && fahrer->Objekt(stein)->IstGekoppelt()) return true;
        }
        return false;
    }
    // The craft put beside the asteroid stein as KoppleMitT does, without T.
    bool StelleNeben(const char* stein, const CQPunkt& weg) {
        CQAreaMbl* spieler = Spieler();
        CQMobile* s = fahrer->Objekt(stein);
        if (!spieler || !s) return false;
        const CQPunkt a = s->GibPosition();
        const double innen = spieler->GibRadius() + 15.0 + s->GibRadius();
        double dx = a.X() - weg.X(), dy = a.Y() - weg.Y();
        const double d = std::hypot(dx, dy);
        if (d > 0.0) {
            dx /= d;
            dy /= d;
        } else {
            dx = 1.0;
        }
        spieler->SetzePosition(CQPunkt(a.X() + dx * 1.5 * innen, a.Y() + dy * 1.5 * innen));
        // The setter takes the speed; the direction is set apart.
        spieler->SetzeGeschwindigkeitXY(s->GibGeschwindigkeit(), 0.0);
        spieler->SetzeRichtung(s->GibRichtung());
        return true;
    }
    // The program started at level nummer, run until the object ziel is in
    // play.
    ::testing::AssertionResult StarteBei(int32_t nummer, const char* ziel) {
        std::string fehler;
        if (!fahrer->Starte({"/LvlName=TamerixLevel_K" + std::to_string(nummer)}, fehler))
            return ::testing::AssertionFailure() << fehler;
        if (!LevelLaeuft(ziel)) return ::testing::AssertionFailure() << ziel << " not in play";
        if (fahrer->Welt()->GibLevelNummer() != nummer)
            return ::testing::AssertionFailure() << "level " << fahrer->Welt()->GibLevelNummer();
        return ::testing::AssertionSuccess();
    }
    CQPunkt Ort(const char* name) const { return fahrer->Objekt(name)->GibPosition(); }
    auto Weg(const char* name) const {
        return [this, name] { return fahrer->Objekt(name) == nullptr; };
    }
    auto An(const char* name) const {
        return [this, name] {
            const CQMobile* m = fahrer->Objekt(name);
            return m && m->IstAktivSchalter();
        };
    }
    // How far the craft must turn to head for ziel, in (-π, π].
    double Abweichung(const CQPunkt& ziel) const {
        const CQAreaMbl* s = Spieler();
        const CQPunkt p = s->GibPosition();
        return WinkelNormPi(WinkelAtan2(ziel.Y() - p.Y(), ziel.X() - p.X()) - s->GibWinkel() -
                            s->GibSchubWinkel());
    }
    // Turns the craft with A or D, as a player does, until it heads for
    // ziel; false when the bound came first. Which key turns which way is
    // seen on the craft, not assumed.
    bool DreheZu(const CQPunkt& ziel, int32_t frames) {
        if (!Spieler()) return false;
        const double vorher = Spieler()->GibWinkel();
        double dGedreht = 0.0;
        fahrer->Taste(XK_d, true);
        for (int32_t i = 0; i < kDrehProbe && dGedreht == 0.0; ++i) {
            if (fahrer->Frame() || !Spieler()) break;
            dGedreht = WinkelNormPi(Spieler()->GibWinkel() - vorher);
        }
        fahrer->Taste(XK_d, false);
        if (dGedreht == 0.0) return false;
        unsigned long gedrueckt = 0;
        for (int32_t i = 0; i < frames; ++i) {
            if (!Spieler()) break;
            const double fehler = Abweichung(ziel);
            const unsigned long taste =
                std::fabs(fehler) < kRichtungsFehler ? 0 : ((fehler > 0) == (dGedreht > 0) ? XK_d : XK_a);
            if (taste != gedrueckt) {
                if (gedrueckt) fahrer->Taste(gedrueckt, false);
                if (taste) fahrer->Taste(taste, true);
                gedrueckt = taste;
            }
            if (!taste) return true;
            if (fahrer->Frame()) break;
        }
        if (gedrueckt) fahrer->Taste(gedrueckt, false);
        return false;
    }
    // A short burn: the engine started with W and stopped with S once the
    // craft flies at the share anteil (half unless asked) of the area's upper
    // speed threshold, well below the speed at which the engine would stop
    // by itself.
    void Schub(double anteil = kSchubAnteil) {
        fahrer->Tippe(XK_w);
        EXPECT_TRUE(Spieler() && Spieler()->IstTreibWerkAn()) << "W did not start the engine";
        const CQTamerixArea* area = fahrer->Area();
        const double v = area ? anteil * area->GibVgGrenzeOben() : 0.0;
        for (int32_t i = 0; i < kSchubFrames && Spieler() && Spieler()->GibGeschwindigkeit() < v; ++i)
            if (fahrer->Frame()) break;
        fahrer->Tippe(XK_s);
    }
    // Brakes as the hints of the children's levels teach: the craft turned
    // against its motion with A or D and a burn with W until it has nearly
    // stopped, then S. False when it did not come to rest.
    bool Bremse() {
        const CQAreaMbl* s = Spieler();
        if (!s) return false;
        const CQPunkt p = s->GibPosition();
        const CQPunkt gegen(p.X() - kWeitWeg * std::cos(s->GibRichtung()),
                            p.Y() - kWeitWeg * std::sin(s->GibRichtung()));
        if (!DreheZu(gegen, kDrehFrames)) return false;
        fahrer->Tippe(XK_w);
        double vorher = Spieler() ? Spieler()->GibGeschwindigkeit() : 0.0;
        for (int32_t i = 0; i < kSchubFrames && Spieler(); ++i) {
            const double v = Spieler()->GibGeschwindigkeit();
            // Past the lowest speed the burn would speed the craft up again.
            if (v < kRuhe || v > vorher) break;
            vorher = v;
            if (fahrer->Frame()) break;
        }
        fahrer->Tippe(XK_s);
        return Spieler() && Spieler()->GibGeschwindigkeit() < kRuhe;
    }
    // After a finished level: its success dialog, closed with Enter, which
    // keeps its answer, so the chain goes on.
    void SchliesseErfolgsDialog() {
        for (int32_t i = 0; i < kBisDialog && !fahrer->IstDialog(); ++i) ASSERT_FALSE(fahrer->Frame());
        ASSERT_TRUE(fahrer->IstDialog()) << "no success dialog";
        fahrer->SchliesseDialoge(kDialogTasten);
        ASSERT_FALSE(fahrer->IstDialog());
    }
    // Runs frames until level nummer runs with the object ziel.
    void ErwarteNaechstenLevel(int32_t nummer, const char* ziel) {
        CQTamerixWelt* welt = fahrer->Welt();
        const auto laeuft = [&] {
            return welt->GibLevelNummer() == nummer && fahrer->Objekt(ziel) != nullptr;
        };
        for (int32_t i = 0; i < kBisNaechsterLevel && !laeuft(); ++i) ASSERT_FALSE(fahrer->Frame());
        EXPECT_EQ(welt->GibLevelNummer(), nummer);
        EXPECT_NE(fahrer->Objekt(ziel), nullptr);
    }
};
