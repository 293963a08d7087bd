// Whole runs of the children's program as a player plays them: the program
// started with /LvlName=, so the start menu starts the level at once, dialogs
// closed with Enter, the craft flown with the keys. Where a run needs a body
// at a place, the test puts it there through the body's own setters between
// frames.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQPunkt.h"
#include "bodies/CQAreaGrv.h"
#include "base/Geometrie.h"
#include "craft/CQAreaMbl.h"
#include "game/CQSpieler.h"
#include "game/CQTamerixWelt.h"
#include "levels/CQLevelFertig.h"
#include "platform/Bildschirm.h"
#include "tests/common/DatenOrdner.h"
#include "editions/kinder/CQEditionKinder.h"
#include "tests/common/FahrerTest.h"
#include "tests/common/FernFoto.h"
#include "physics/CQKoppelung.h"
#include "tests/kinder/KinderLauf.h"
#include "tests/kinder/KinderStoss.h"
#include "ui/CQInfo.h"
#include "ui/CQTamerixStartMenu.h"

#include <X11/keysym.h>

namespace {

// Bounds in frames.
constexpr int32_t kLevelFrames = 3000;
// An end level opens the start menu after six frames of play.
constexpr int32_t kBisStartMenu = 40;
// A tow's cruise: the speed (field units a frame) is the distance over
// kSchleppWeg frames, within these bounds, so that the drift past the goal
// stays short.
constexpr double kSchleppWeg = 150.0;
constexpr double kSchleppLangsam = 0.3;
constexpr double kSchleppSchnell = 1.5;
// Share of a planet generator's reach a tow is brought within before T
// lets it go.
constexpr double kTief = 0.8;
// A body the generator holds is taken in tow only while slower than this
// (field units a frame: the tractor's limit is 0.6), waited for at most
// kBisLangsam frames.
constexpr double kTraktorLangsam = 0.5;
constexpr int32_t kBisLangsam = 600;
// K6: how far behind the asteroid the craft starts its push, field units.
constexpr double kAnlauf = 150.0;
// K30: how long a number is waited for at its burn point, in frames: more
// than an orbit.
constexpr int32_t kK30Warten = 4500;
// Frames its way is followed ahead, and how near it must pass the
// generator's centre, field units.
constexpr int32_t kK30Vorschau = 3000;
constexpr double kK30Treffer = 20.0;
// On the way: a look every kK30Blick frames, at most kK30Nachsteuern burns,
// each heading tried with a speed change of kK30Probe; braking starts
// kK30Bremsweg from the generator.
constexpr int32_t kK30Blick = 200;
constexpr int32_t kK30Nachsteuern = 4;
constexpr double kK30Probe = 0.02;
constexpr double kK30Bremsweg = 200.0;

class KinderLevelLauf : public KinderLaufBasis {
protected:

    // Flies with W held, closing each dialog with Enter (W let go meanwhile),
    // until the level has ended or the bound is reached. True when it ended.
    bool FliegeBisLevelEnde() {
        bool wUnten = false;
        int32_t tasten = 0;
        while (fahrer->Frames() < kLevelFrames) {
            if (fahrer->IstDialog()) {
                if (wUnten) fahrer->Taste(XK_w, false);
                wUnten = false;
                if (++tasten > kDialogTasten) break;
                if (fahrer->Tippe(XK_Return)) break;
                continue;
            }
            if (!wUnten) fahrer->Taste(XK_w, true);
            wUnten = true;
            if (fahrer->Frame() || IstBeendet()) break;
        }
        if (wUnten) fahrer->Taste(XK_w, false);
        return IstBeendet();
    }

    // The player's craft held at rest at p for up to frames frames; the
    // number of frames run until the level ended, or 0 when it did not.
    int32_t HalteSpieler(const CQPunkt& p, int32_t frames) {
        for (int32_t i = 1; i <= frames; ++i) {
            CQAreaMbl* spieler = Spieler();
            if (!spieler) return 0;
            spieler->SetzePosition(p);
            spieler->SetzeGeschwindigkeitXY(0.0, 0.0);
            if (fahrer->Frame()) return 0;
            if (IstBeendet()) return i;
        }
        return 0;
    }
    // The body name held at rest at p until bedingung holds, or it is gone;
    // false when the bound came first.
    template <class B>
    bool HalteKoerperBis(const char* name, const CQPunkt& p, B bedingung, int32_t frames) {
        for (int32_t i = 0; i < frames && !bedingung(); ++i) {
            if (CQMobile* m = fahrer->Objekt(name)) {
                m->SetzePosition(p);
                m->SetzeGeschwindigkeitXY(0.0, 0.0);
            }
            if (fahrer->Frame()) return false;
        }
        return bedingung();
    }
    // The player's craft held at rest at the centre of the object ziel,
    // wherever it moves, until bedingung holds; false when the bound came
    // first.
    template <class B>
    bool HalteSpielerInBis(const char* ziel, B bedingung, int32_t frames) {
        for (int32_t i = 0; i < frames && !bedingung(); ++i) {
            CQAreaMbl* spieler = Spieler();
            const CQMobile* kreis = fahrer->Objekt(ziel);
            if (!spieler || !kreis) return false;
            spieler->SetzePosition(kreis->GibPosition());
            spieler->SetzeGeschwindigkeitXY(0.0, 0.0);
            if (fahrer->Frame()) return false;
        }
        return bedingung();
    }
    // The towing craft and its tow moved as one, the tow to ziel, and held
    // at rest there until bedingung holds; false when the bound came first. The coupling's anchor moves
    // along, or it would pull the two back.
    template <class B>
    bool BringeSchlepp(const char* stein, const CQPunkt& ziel, B bedingung, int32_t frames) {
        for (int32_t i = 0; i < frames && !bedingung(); ++i) {
            CQMobile* s = fahrer->Objekt(stein);
            CQAreaMbl* m = Spieler();
            // Once the tow is taken the circle's last tasks still run.
            if (!s || !m) {
                if (fahrer->Frame()) return false;
                continue;
            }
            const double dx = ziel.X() - s->GibPosition().X();
            const double dy = ziel.Y() - s->GibPosition().Y();
            const auto schiebe = [dx, dy](const CQPunkt& p) { return CQPunkt(p.X() + dx, p.Y() + dy); };
            if (CQKoppelung* k = m->GibKoppelung(); k && s->IstGekoppelt()) k->SetzeAnker(schiebe(k->GibAnker()));
            m->SetzePosition(schiebe(m->GibPosition()));
            m->SetzeGeschwindigkeitXY(0.0, 0.0);
            s->SetzePosition(ziel);
            s->SetzeGeschwindigkeitXY(0.0, 0.0);
            if (fahrer->Frame()) return false;
        }
        return bedingung();
    }
    // The point KoppleMitT turns the craft away from at the asteroid stein:
    // ziel, unless that puts the craft into the field of a planet generator;
    // then the first of the three other sides that keeps it clear.
    CQPunkt Abseits(const char* stein, const CQPunkt& ziel) const {
        const CQMobile* s = fahrer->Objekt(stein);
        const CQAreaMbl* spieler = Spieler();
        if (!s || !spieler) return ziel;
        const CQPunkt a = s->GibPosition();
        const double abstand = 1.5 * (spieler->GibRadius() + 15.0 + s->GibRadius());
        const double w0 = WinkelAtan2(a.Y() - ziel.Y(), a.X() - ziel.X());
        for (int32_t k = 0; k < 4; ++k) {
            const double w = w0 + k * kPi / 2.0;
            const CQPunkt ort(a.X() + abstand * std::cos(w), a.Y() + abstand * std::sin(w));
            bool frei = true;
            for (const CQAreaMbl* m : fahrer->Area()->HolAreaObj()->GibMblListe())
                if (m->GibTypus() == CQMobGeo::TypPlanetGenerator &&
                    m->GibPosition().Abstand(ort) < 2.0 * m->GibRadiusAussenBild())
                    frei = false;
            if (frei) return CQPunkt(a.X() - std::cos(w), a.Y() - std::sin(w));
        }
        return ziel;
    }
    // The tow stein, taken with T beside it, brought by keys into the planet
    // generator: the craft brakes and flies so that the tow held ahead of it
    // heads for the generator's centre, while the generator's field turns the
    // craft back at the ring; T lets the tow go once it is well inside the
    // generator's reach. True once the generator has caught it.
    ::testing::AssertionResult SchleppInDenGenerator(const char* stein, const char* generator) {
        const CQMobile* pg = fahrer->Objekt(generator);
        if (!pg) return ::testing::AssertionFailure() << "no " << generator;
        const CQPunkt gen = pg->GibPosition();
        if (!LaufeBis([&] { return Spieler() && Spieler()->GibAbkuehlung() == 0; }, 200))
            return ::testing::AssertionFailure() << "the tractor did not cool down";
        if (!KoppleMitT(stein, Abseits(stein, gen))) return ::testing::AssertionFailure() << stein << " not in tow";
        return BringeInDenGenerator(stein, generator);
    }
    // The tow stein, held by the craft, brought by keys into the planet
    // generator as SchleppInDenGenerator does once it is coupled.
    ::testing::AssertionResult BringeInDenGenerator(const char* stein, const char* generator) {
        const CQMobile* pg = fahrer->Objekt(generator);
        if (!pg) return ::testing::AssertionFailure() << "no " << generator;
        const CQPunkt gen = pg->GibPosition();
        // Braked as near to rest as a few tries give: what drift is left
        // only moves the aim a little within the generator's reach.
        for (int32_t k = 0; k < 3 && Spieler() && Spieler()->GibGeschwindigkeit() >= kRuhe; ++k) Bremse();
        // A tow that touched what the generator holds has merged with it
        // already, or been let go to merge.
        const auto gefangen = [&] {
            const CQMobile* m = fahrer->Objekt(stein);
            return !m || m->IstGefangen();
        };
        const auto drin = [&] {
            const CQMobile* m = fahrer->Objekt(stein);
            return !m || !m->IstGekoppelt() || m->GibPosition().Abstand(gen) < kTief * pg->GibRadiusRel();
        };
        if (!SchleppeZu(stein, gen, drin, 12)) return ::testing::AssertionFailure() << stein << " not brought in";
        if (const CQMobile* m = fahrer->Objekt(stein); m && m->IstGekoppelt())
            if (fahrer->Tippe(XK_t)) return ::testing::AssertionFailure() << "the program ended";
        if (!LaufeBis(gefangen, 10)) return ::testing::AssertionFailure() << stein << " let go, not caught";
        return ::testing::AssertionSuccess();
    }
    // The craft put at rest just outside the generator's ring where the body
    // stein is the nearest asteroid within the tractor's reach, and T
    // pressed, whenever the body swinging about the centre is slow enough for
    // the tractor, until it is in tow. True once it is. Given hin, the
    // places on the side facing it come first, so that the craft leads the
    // tow there and need not cross the generator's field.
    bool NimmAusDemGenerator(const char* stein, const char* generator, const CQPunkt* hin = nullptr) {
        const CQMobile* pg = fahrer->Objekt(generator);
        if (!pg || !Spieler()) return false;
        const double ring = pg->GibRadiusAussenBild() + 0.75 * Spieler()->GibRadiusAussenBild();
        if (!LaufeBis([&] { return Spieler()->GibAbkuehlung() == 0; }, 200)) return false;
        for (int32_t i = 0; i < kBisLangsam; ++i) {
            const CQMobile* z = fahrer->Objekt(stein);
            if (!z) return false;
            if (z->IstGekoppelt()) return true;
            if (z->GibGeschwindigkeit() > kTraktorLangsam) {
                if (fahrer->Frame()) return false;
                continue;
            }
            const double innen = Spieler()->GibRadius() + 15.0 + z->GibRadius();
            const auto passt = [&](const CQPunkt& q) {
                const double d = q.Abstand(z->GibPosition());
                if (d < innen + 10.0 || d > 1.8 * innen) return false;
                for (const CQAreaGrv* k : fahrer->Area()->HolAreaObj()->GibGrvListe())
                    if (k != z && k->GibTypus() == CQMobGeo::TypAsteroid && k->GibPosition().Abstand(q) < d)
                        return false;
                return true;
            };
            const CQPunkt gen = pg->GibPosition();
            const double w0 = hin ? WinkelAtan2(hin->Y() - gen.Y(), hin->X() - gen.X()) : 0.0;
            bool gefunden = false;
            CQPunkt q;
            for (int32_t k = 0; k < 72 && !gefunden; ++k) {
                // 0, 1, -1, 2, -2, ... steps from w0 when hin is given.
                const double w = hin ? w0 + (k % 2 ? 1 : -1) * ((k + 1) / 2) * kPi / 36.0 : k * kPi / 36.0;
                q = CQPunkt(gen.X() + (ring + 2.0) * std::cos(w), gen.Y() + (ring + 2.0) * std::sin(w));
                gefunden = passt(q);
            }
            // A frame there first: it fills the craft's list of nearby
            // bodies, from which T takes the nearest.
            for (int32_t k = 0; gefunden && k < 2; ++k) {
                Spieler()->SetzePosition(q);
                Spieler()->SetzeGeschwindigkeitXY(0.0, 0.0);
                if (k == 0 && fahrer->Frame()) return false;
            }
            if (gefunden ? fahrer->Tippe(XK_t) : fahrer->Frame()) return false;
        }
        return fahrer->Objekt(stein) && fahrer->Objekt(stein)->IstGekoppelt();
    }
    // The tow stein flown by keys until fertig holds: the craft turned so
    // that the tow it holds heads for ziel, a burn, shorter the nearer the
    // tow is, the drift to the nearest point, braking; then again from
    // there. False when the bound came first.
    template <class B>
    bool SchleppeZu(const char* stein, const CQPunkt& ziel, B fertig, int32_t anlaeufe) {
        for (int32_t n = 0; n < anlaeufe && !fertig(); ++n) {
            const CQMobile* s = fahrer->Objekt(stein);
            if (!s || !Spieler()) break;
            const CQPunkt p = Spieler()->GibPosition();
            const CQPunkt a = s->GibPosition();
            const CQPunkt c(ziel.X() - (a.X() - p.X()), ziel.Y() - (a.Y() - p.Y()));
            if (!DreheZu(c, kDrehFrames)) break;
            const double vgo = fahrer->Area()->GibVgGrenzeOben();
            const double v = std::clamp(p.Abstand(c) / kSchleppWeg, kSchleppLangsam, kSchleppSchnell);
            Schub(vgo > 0.0 ? std::min(kSchubAnteil, v / vgo) : kSchubAnteil);
            double naechster = Spieler()->GibPosition().Abstand(c);
            for (int32_t i = 0; i < kDriftFrames && !fertig(); ++i) {
                if (fahrer->Frame()) return false;
                const double d = Spieler()->GibPosition().Abstand(c);
                if (d > naechster) break;
                naechster = d;
            }
            if (!fertig()) Bremse();
        }
        return fertig();
    }
    // The number two merged ones (by their ids) left: the survivor bears the
    // result's token ergebnis, with its ".", and its own id. Empty when both
    // are gone.
    std::string Verschmolzen(const uint32_t (&ids)[2], const std::string& ergebnis) const {
        std::string neu;
        for (const uint32_t id : ids)
            if (const CQAreaGrv* g = fahrer->Area()->HolAreaObj()->FindeGrv(id); g && !g->IstExodusion()) {
                neu = g->GibName().GibText();
                EXPECT_EQ(neu, "aa" + ergebnis + std::to_string(id) + "aa");
            }
        return neu;
    }
    // The program, ended with its quick-save, started again without a
    // level, and " Weiter spielen " clicked in its start menu as a player
    // continues; run until the game is back in play (paused when it was
    // saved paused).
    void SpieleWeiter() {
        ASSERT_TRUE(std::filesystem::is_regular_file("Save/QS_Tamerix.tx3q"));
        fahrer = std::make_unique<Fahrer>(edition);
        std::string fehler;
        ASSERT_TRUE(fahrer->Starte({}, fehler)) << fehler;
        CQTamerixWelt* welt = fahrer->Welt();
        ASSERT_TRUE(welt->bGeladen) << "the quick-save was not taken up";
        CQTamerixStartMenu* menu = welt->HolStartMenu();
        ASSERT_TRUE(LaufeBis(
            [&] { return welt->GibSpielModus() == CQWeltZustand::ModusStartMenu && menu->Position.IntX() >= 0; },
            kBisDialog));
        // The pointer down the menu until it rests on " Weiter spielen ", a click.
        const int32_t x = menu->Position.IntX() + static_cast<int32_t>(CQTamerixStartMenu::Breite / 2.0);
        for (int32_t y = menu->Position.IntY(); y < 1024 && !menu->Weiter; y += 4) {
            fahrer->Zeige(x, y);
            ASSERT_FALSE(fahrer->Frame());
        }
        ASSERT_TRUE(menu->Weiter) << "no \" Weiter spielen \" in the start menu";
        fahrer->LinkerKnopf(true);
        ASSERT_FALSE(fahrer->Frame());
        fahrer->LinkerKnopf(false);
        ASSERT_TRUE(LaufeBis([&] { return welt->GibSpielModus() == CQWeltZustand::ModusSpiel; }, kBisDialog));
    }

};

TEST_F(KinderLevelLauf, K1MitWGewonnenDannK2) {
    std::string fehler;
    ASSERT_TRUE(fahrer->Starte({"/LvlName=TamerixLevel_K1"}, fehler)) << fehler;
    int32_t breite = 0, hoehe = 0;
    BsGibBildschirmGroesse(breite, hoehe);
    ASSERT_EQ(breite, 1280);
    ASSERT_EQ(hoehe, 1024);
    CQTamerixWelt* welt = fahrer->Welt();

    ASSERT_TRUE(FliegeBisLevelEnde()) << "K1 not ended after " << fahrer->Frames() << " frames";
    EXPECT_EQ(welt->GibLevelNummer(), 1);
    EXPECT_TRUE(fahrer->LevelFertig()->IstErfolg());
    // BonusA(5) lies on the flight line; taking it removes the other two.
    EXPECT_EQ(welt->HolSpieler()->GibBonus(), 5);
    EXPECT_EQ(fahrer->Objekt("BonusB(10)"), nullptr);
    EXPECT_EQ(fahrer->Objekt("BonusC(10)"), nullptr);
    EXPECT_EQ(welt->HolSpieler()->aErgebnisse[1].lMal, 1);

    // The success dialog; Enter keeps its answer, so the chain goes on.
    for (int32_t i = 0; i < kBisDialog && !fahrer->IstDialog(); ++i) ASSERT_FALSE(fahrer->Frame());
    ASSERT_TRUE(fahrer->IstDialog()) << "no success dialog";
    fahrer->SchliesseDialoge(kDialogTasten);
    ASSERT_FALSE(fahrer->IstDialog());
    for (int32_t i = 0; i < kBisNaechsterLevel && !(welt->GibLevelNummer() == 2 && fahrer->Objekt("__X__")); ++i)
        ASSERT_FALSE(fahrer->Frame());
    EXPECT_EQ(welt->GibLevelNummer(), 2);
    EXPECT_NE(fahrer->Objekt("__X__"), nullptr);
}

// The craft must stay 250 frames in a row inside "__X__": a stay of 249
// frames and a frame outside start the count again.
TEST_F(KinderLevelLauf, K2ZaehltDenAufenthaltNeu) {
    std::string fehler;
    ASSERT_TRUE(fahrer->Starte({"/LvlName=TamerixLevel_K2"}, fehler)) << fehler;
    ASSERT_TRUE(LevelLaeuft("__X__"));
    ASSERT_EQ(fahrer->Welt()->GibLevelNummer(), 2);
    const CQPunkt innen = fahrer->Objekt("__X__")->GibPosition();
    const CQPunkt aussen(innen.X(), innen.Y() - 300.0);

    EXPECT_EQ(HalteSpieler(innen, 249), 0) << "ended before 250 frames inside";
    EXPECT_EQ(HalteSpieler(aussen, 1), 0);
    // The circle's tasks after the wait and the bonus circles' removal take
    // a few frames more.
    const int32_t bisEnde = HalteSpieler(innen, 260);
    EXPECT_GE(bisEnde, 250);
    EXPECT_LE(bisEnde, 260);
    ASSERT_TRUE(IstBeendet());
    EXPECT_TRUE(fahrer->LevelFertig()->IstErfolg());
    EXPECT_EQ(fahrer->Objekt("BonusA(5)"), nullptr);
    EXPECT_EQ(fahrer->Objekt("BonusB(5)"), nullptr);
}

// The bonus belongs to its level: TAB, TAB starts K2 again with the bonus
// circles back and the bonus taken before cleared.
TEST_F(KinderLevelLauf, K2NeustartOhneAltenBonus) {
    std::string fehler;
    ASSERT_TRUE(fahrer->Starte({"/LvlName=TamerixLevel_K2"}, fehler)) << fehler;
    ASSERT_TRUE(LevelLaeuft("BonusA(5)"));
    CQSpieler* profil = fahrer->Welt()->HolSpieler();
    const CQPunkt bonus = fahrer->Objekt("BonusA(5)")->GibPosition();
    EXPECT_EQ(HalteSpieler(bonus, 10), 0);
    ASSERT_EQ(profil->GibBonus(), 5);
    ASSERT_EQ(fahrer->Objekt("BonusA(5)"), nullptr);

    fahrer->Tippe(XK_Tab);
    fahrer->Tippe(XK_Tab);
    ASSERT_TRUE(LaufeBis([&] { return fahrer->Objekt("BonusA(5)") != nullptr; }, kBisNaechsterLevel))
        << "K2 did not start again";
    EXPECT_EQ(fahrer->Welt()->GibLevelNummer(), 2);
    EXPECT_EQ(fahrer->Welt()->HolSpieler()->GibBonus(), 0);
}

// K3 as its hints tell it, by keys: turned with A or D towards a bonus circle
// beside the X, a short burn with W, stopped with S, the drift through the
// circle; braked by turning against the motion and burning, turned towards
// the target circle and flown there. The stay of 250 frames, which needs the
// craft at rest in the circle, holds it there.
TEST_F(KinderLevelLauf, K3GedrehtUndGewonnenDannK4) {
    std::string fehler;
    ASSERT_TRUE(fahrer->Starte({"/LvlName=TamerixLevel_K3"}, fehler)) << fehler;
    ASSERT_TRUE(LevelLaeuft("__X__"));
    CQTamerixWelt* welt = fahrer->Welt();
    ASSERT_EQ(welt->GibLevelNummer(), 3);
    ASSERT_NE(fahrer->Objekt("BonusA(5)"), nullptr);
    ASSERT_NE(fahrer->Objekt("BonusB(5)"), nullptr);
    const CQPunkt bonus = fahrer->Objekt("BonusA(5)")->GibPosition();
    const CQPunkt ziel = fahrer->Objekt("__X__")->GibPosition();

    ASSERT_TRUE(DreheZu(bonus, kDrehFrames)) << "no heading for BonusA(5)";
    Schub();
    ASSERT_TRUE(LaufeBis([&] { return fahrer->Objekt("BonusA(5)") == nullptr; }, kDriftFrames))
        << "BonusA(5) not reached; craft at " << Spieler()->GibPosition().X() << ", "
        << Spieler()->GibPosition().Y();
    // Taking one bonus circle removes the other.
    ASSERT_TRUE(LaufeBis([&] { return fahrer->Objekt("BonusB(5)") == nullptr; }, 10));
    EXPECT_EQ(welt->HolSpieler()->GibBonus(), 5);

    ASSERT_TRUE(Bremse()) << "the craft did not come to rest; speed " << Spieler()->GibGeschwindigkeit();
    ASSERT_TRUE(DreheZu(ziel, kDrehFrames)) << "no heading for __X__";
    Schub();
    const double radius = fahrer->Objekt("__X__")->GibRadius();
    ASSERT_TRUE(LaufeBis([&] { return Spieler() && Spieler()->GibPosition().Abstand(ziel) < radius; },
                         kDriftFrames))
        << "__X__ not reached";
    EXPECT_FALSE(IstBeendet());
    const int32_t bisEnde = HalteSpieler(ziel, 260);
    EXPECT_GE(bisEnde, 250);
    ASSERT_TRUE(IstBeendet());
    EXPECT_TRUE(fahrer->LevelFertig()->IstErfolg());
    EXPECT_EQ(welt->HolSpieler()->GibBonus(), 5);
    EXPECT_EQ(welt->HolSpieler()->aErgebnisse[3].lMal, 1);

    SchliesseErfolgsDialog();
    ErwarteNaechstenLevel(4, "__X1__");
}

// K4: the three target circles one after the other, each switching on the
// next, and the bonus chain A, B and G for the most points, 140. Each stay
// holds the craft in its circle.
TEST_F(KinderLevelLauf, K4DreiZielkreiseUndDieBonusKetteDannK5) {
    std::string fehler;
    ASSERT_TRUE(fahrer->Starte({"/LvlName=TamerixLevel_K4"}, fehler)) << fehler;
    ASSERT_TRUE(LevelLaeuft("__X1__"));
    CQTamerixWelt* welt = fahrer->Welt();
    ASSERT_EQ(welt->GibLevelNummer(), 4);
    const auto weg = [this](const char* name) {
        return [this, name] { return fahrer->Objekt(name) == nullptr; };
    };
    const auto an = [this](const char* name) {
        return [this, name] {
            const CQMobile* m = fahrer->Objekt(name);
            return m && m->IstAktivSchalter();
        };
    };
    const auto ort = [this](const char* name) { return fahrer->Objekt(name)->GibPosition(); };
    for (const char* name : {"BonusB(15)", "BonusC(30)", "BonusG(120)", "__X2__", "__X3__"}) {
        ASSERT_NE(fahrer->Objekt(name), nullptr) << name;
        EXPECT_FALSE(an(name)()) << name << " on at the start";
    }

    ASSERT_TRUE(HalteSpielerBis(ort("BonusA(5)"), weg("BonusA(5)"), 20));
    EXPECT_EQ(welt->HolSpieler()->GibBonus(), 5);
    ASSERT_TRUE(an("BonusB(15)")());
    ASSERT_TRUE(HalteSpielerBis(ort("BonusB(15)"), weg("BonusB(15)"), 20));
    EXPECT_EQ(welt->HolSpieler()->GibBonus(), 20);
    for (const char* name : {"BonusC(30)", "BonusD(30)", "BonusE(60)", "BonusF(60)", "BonusG(120)"})
        EXPECT_TRUE(an(name)()) << name;
    ASSERT_TRUE(HalteSpielerBis(ort("BonusG(120)"), weg("BonusG(120)"), 20));
    EXPECT_EQ(welt->HolSpieler()->GibBonus(), 140);
    for (const char* name : {"BonusC(30)", "BonusD(30)", "BonusE(60)", "BonusF(60)"})
        EXPECT_EQ(fahrer->Objekt(name), nullptr) << name;

    ASSERT_TRUE(HalteSpielerBis(ort("__X1__"), an("__X2__"), 270)) << "__X2__ not switched on";
    EXPECT_FALSE(IstBeendet());
    ASSERT_TRUE(HalteSpielerBis(ort("__X2__"), an("__X3__"), 270)) << "__X3__ not switched on";
    EXPECT_FALSE(IstBeendet());
    const int32_t bisEnde = HalteSpieler(ort("__X3__"), 300);
    EXPECT_GE(bisEnde, 250);
    ASSERT_TRUE(IstBeendet());
    EXPECT_TRUE(fahrer->LevelFertig()->IstErfolg());
    EXPECT_EQ(welt->HolSpieler()->GibBonus(), 140);

    SchliesseErfolgsDialog();
    ErwarteNaechstenLevel(5, "__A__");
}

// K6: the craft, which starts at the upper edge, is put behind the asteroid
// at rest and heading for it; a short burn with W pushes the asteroid
// through the bonus circle into its target circle. The chain goes on to K7.
TEST_F(KinderLevelLauf, K6AsteroidAngestossenDannK7) {
    std::string fehler;
    ASSERT_TRUE(fahrer->Starte({"/LvlName=TamerixLevel_K6"}, fehler)) << fehler;
    ASSERT_TRUE(LevelLaeuft("__A__"));
    CQTamerixWelt* welt = fahrer->Welt();
    ASSERT_EQ(welt->GibLevelNummer(), 6);
    CQMobile* asteroid = fahrer->Objekt("aaA1aa");
    ASSERT_NE(asteroid, nullptr);
    ASSERT_NE(fahrer->Objekt("BonusA(5)"), nullptr);
    const CQPunkt a = asteroid->GibPosition();
    const CQPunkt ziel = fahrer->Objekt("__A__")->GibPosition();

    // Behind the asteroid on the line to its circle.
    const double weite = a.Abstand(ziel);
    const CQPunkt hinten(a.X() - (ziel.X() - a.X()) / weite * kAnlauf,
                         a.Y() - (ziel.Y() - a.Y()) / weite * kAnlauf);
    CQAreaMbl* spieler = Spieler();
    ASSERT_NE(spieler, nullptr);
    spieler->SetzePosition(hinten);
    spieler->SetzeGeschwindigkeitXY(0.0, 0.0);
    spieler->SetzeWinkelDirekt(WinkelAtan2(ziel.Y() - a.Y(), ziel.X() - a.X()));
    ASSERT_LT(std::fabs(Abweichung(ziel)), kRichtungsFehler);
    Schub();
    ASSERT_TRUE(LaufeBis([&] { return fahrer->Objekt("BonusA(5)") == nullptr; }, kDriftFrames))
        << "the asteroid missed the bonus circle";
    EXPECT_EQ(welt->HolSpieler()->GibBonus(), 5);
    ASSERT_TRUE(LaufeBis([&] { return IstBeendet(); }, kDriftFrames)) << "K6 did not end";
    EXPECT_TRUE(fahrer->LevelFertig()->IstErfolg());
    EXPECT_EQ(fahrer->Objekt("aaA1aa"), nullptr);
    EXPECT_EQ(welt->HolSpieler()->aErgebnisse[6].lMal, 1);

    SchliesseErfolgsDialog();
    ErwarteNaechstenLevel(7, "__A__");
}

// K5: the asteroid brought home through the bonus circle, or straight. The
// target circle removes the bonus circle too, so a straight run ends as well.
struct K5Fall {
    const char* name;
    bool durchBonus;
    int32_t bonus;
};

class K5Lauf : public KinderLevelLauf, public ::testing::WithParamInterface<K5Fall> {};

TEST_P(K5Lauf, AsteroidImZielkreisGewinnt) {
    const K5Fall& fall = GetParam();
    std::string fehler;
    ASSERT_TRUE(fahrer->Starte({"/LvlName=TamerixLevel_K5"}, fehler)) << fehler;
    ASSERT_TRUE(LevelLaeuft("__A__"));
    ASSERT_EQ(fahrer->Welt()->GibLevelNummer(), 5);
    ASSERT_NE(fahrer->Objekt("aaA1aa"), nullptr);
    ASSERT_NE(fahrer->Objekt("BonusA(5)"), nullptr);
    const CQPunkt ziel = fahrer->Objekt("__A__")->GibPosition();
    if (fall.durchBonus) {
        fahrer->Objekt("aaA1aa")->SetzePosition(fahrer->Objekt("BonusA(5)")->GibPosition());
        ASSERT_TRUE(LaufeBis([&] { return fahrer->Objekt("BonusA(5)") == nullptr; }, 30));
        EXPECT_FALSE(IstBeendet());
    }
    // Once inside its circle the asteroid is taken out of play: it is not
    // touched after this.
    CQMobile* asteroid = fahrer->Objekt("aaA1aa");
    ASSERT_NE(asteroid, nullptr);
    asteroid->SetzePosition(ziel);
    ASSERT_TRUE(LaufeBis([&] { return IstBeendet(); }, 60)) << "K5 did not end";
    EXPECT_TRUE(fahrer->LevelFertig()->IstErfolg());
    EXPECT_EQ(fahrer->Welt()->HolSpieler()->GibBonus(), fall.bonus);
    EXPECT_EQ(fahrer->Objekt("aaA1aa"), nullptr);
    EXPECT_EQ(fahrer->Objekt("BonusA(5)"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Wege, K5Lauf,
                         ::testing::Values(K5Fall{"DurchDenBonus", true, 5}, K5Fall{"Direkt", false, 0}),
                         [](const ::testing::TestParamInfo<K5Fall>& info) { return std::string(info.param.name); });

// The end level as K30's chain starts it: its dialog at once, then the start
// menu after the craft's wait of 6 frames of play; its start is not counted.
// The chain's request is the world's own level-end step with K30's next name.
TEST_F(KinderLevelLauf, K1001NachDerKetteDannStartMenu) {
    std::string fehler;
    ASSERT_TRUE(fahrer->Starte({"/LvlName=TamerixLevel_K1"}, fehler)) << fehler;
    ASSERT_TRUE(LevelLaeuft("__ZIEL.1__"));
    CQTamerixWelt* welt = fahrer->Welt();
    const int32_t starts = welt->HolLevelStarts();
    welt->sLevelWeiter = "TamerixLevel_K1001";
    ASSERT_EQ(welt->LevelBeendet(false), 0);

    ASSERT_TRUE(LaufeBis([&] { return fahrer->IstDialog(); }, 20)) << "no dialog";
    EXPECT_EQ(welt->GibLevelNummer(), 0);
    EXPECT_EQ(welt->HolLevelName(), CQString("TamerixLevel_K1001"));
    fahrer->SchliesseDialoge(kDialogTasten);
    ASSERT_FALSE(fahrer->IstDialog());
    // The run's /LvlName= level was its own start's: the menu shows itself.
    const int32_t spiel = LaufeBisStartMenu(kBisStartMenu);
    ASSERT_GE(spiel, 6) << "no start menu";
    EXPECT_EQ(StartMenuFehlt(), "");
    EXPECT_EQ(welt->HolLevelName(), CQString("TamerixLevel_K1001"));
    EXPECT_EQ(welt->HolLevelStarts(), starts) << "the end level's start was counted";
    for (int32_t i = 0; i < kBisStartMenu; ++i) ASSERT_FALSE(fahrer->Frame());
    EXPECT_EQ(welt->GibSpielModus(), CQWeltZustand::ModusStartMenu) << "the menu went again";
    EXPECT_EQ(welt->HolLevelName(), CQString("TamerixLevel_K1001"));
}

// Started on the end level itself: the closing dialog, then after Return
// the start menu stays, with no level starting again.
TEST_F(KinderLevelLauf, K1001AusDerKommandoZeileZeigtDasStartMenu) {
    std::string fehler;
    ASSERT_TRUE(fahrer->Starte({"/LvlName=TamerixLevel_K1001"}, fehler)) << fehler;
    ASSERT_TRUE(LaufeBis([&] { return fahrer->IstDialog(); }, kBisDialog)) << "no dialog";
    fahrer->SchliesseDialoge(kDialogTasten);
    ASSERT_FALSE(fahrer->IstDialog());
    ASSERT_GE(LaufeBisStartMenu(kBisStartMenu), 6) << "no start menu";
    EXPECT_EQ(StartMenuFehlt(), "");
    for (int32_t i = 0; i < kBisStartMenu; ++i) ASSERT_FALSE(fahrer->Frame());
    EXPECT_EQ(fahrer->Welt()->GibSpielModus(), CQWeltZustand::ModusStartMenu);
    EXPECT_FALSE(fahrer->IstDialog()) << "the end level started again";
}

// K7: 'A' into its circle switches "__B__" on; 'B' into that one wins and
// takes the five bonus circles away.
TEST_F(KinderLevelLauf, K7ZweiBuchstabenDannK8) {
    ASSERT_TRUE(StarteBei(7, "__A__"));
    EXPECT_FALSE(An("__B__")());
    ASSERT_TRUE(HalteKoerperBis("aaA1aa", Ort("__A__"), An("__B__"), 60)) << "__B__ not switched on";
    EXPECT_EQ(fahrer->Objekt("aaA1aa"), nullptr);
    EXPECT_FALSE(IstBeendet());
    ASSERT_TRUE(HalteKoerperBis("aaB2aa", Ort("__B__"), [&] { return IstBeendet(); }, 60)) << "K7 did not end";
    EXPECT_TRUE(fahrer->LevelFertig()->IstErfolg());
    for (const char* name : {"BonusA(9)", "BonusA(8)", "BonusA(7)", "BonusA(6)", "BonusA(5)", "aaB2aa"})
        EXPECT_EQ(fahrer->Objekt(name), nullptr) << name;
    SchliesseErfolgsDialog();
    ErwarteNaechstenLevel(8, "__A1__");
}

// K8: 'A' back in its play circle wins; the bonus circle goes with it.
TEST_F(KinderLevelLauf, K8ZurueckInDenSpielkreisDannK9) {
    ASSERT_TRUE(StarteBei(8, "__A1__"));
    CQTamerixWelt* welt = fahrer->Welt();
    ASSERT_TRUE(HalteKoerperBis("aaA1aa", Ort("__A1__"), [&] { return IstBeendet(); }, 60)) << "K8 did not end";
    EXPECT_TRUE(fahrer->LevelFertig()->IstErfolg());
    EXPECT_EQ(welt->HolSpieler()->GibBonus(), 0);
    EXPECT_EQ(fahrer->Objekt("BonusA(5)"), nullptr);
    SchliesseErfolgsDialog();
    ErwarteNaechstenLevel(9, "__A__");
}

// K9: a letter in a circle that is still off waits there; switched on, the
// circle takes it at once. 'C' home removes the traps and bonus circles.
TEST_F(KinderLevelLauf, K9InDerReihenfolgeDannK10) {
    ASSERT_TRUE(StarteBei(9, "__A__"));
    const CQPunkt b = Ort("__B__");
    EXPECT_FALSE(HalteKoerperBis("aaB.2aa", b, Weg("aaB.2aa"), 10)) << "taken while off";
    EXPECT_FALSE(An("__B__")());
    // 'B' stays in its circle while 'A' goes home; "__B__", switched on,
    // takes it at once and switches "__C__" on.
    const CQPunkt a = Ort("__A__");
    bool an = false;
    for (int32_t i = 0; i < 80 && !(an = An("__C__")()); ++i) {
        for (const auto& [name, p] : {std::pair{"aaA.1aa", a}, std::pair{"aaB.2aa", b}})
            if (CQMobile* m = fahrer->Objekt(name)) {
                m->SetzePosition(p);
                m->SetzeGeschwindigkeitXY(0.0, 0.0);
            }
        ASSERT_FALSE(fahrer->Frame());
    }
    ASSERT_TRUE(an) << "__B__ did not take B";
    EXPECT_EQ(fahrer->Objekt("aaA.1aa"), nullptr);
    EXPECT_EQ(fahrer->Objekt("aaB.2aa"), nullptr);
    EXPECT_FALSE(IstBeendet());
    ASSERT_TRUE(HalteKoerperBis("aaC.3aa", Ort("__C__"), [&] { return IstBeendet(); }, 80)) << "K9 did not end";
    EXPECT_TRUE(fahrer->LevelFertig()->IstErfolg());
    for (const char* name : {"_FALLEAREAMOBIL1", "_FALLESTOPP2", "_FALLESTOPP3", "BonusA(1000)", "BonusB(1000)",
                             "BonusC(1000)"})
        EXPECT_EQ(fahrer->Objekt(name), nullptr) << name;
    SchliesseErfolgsDialog();
    ErwarteNaechstenLevel(10, "_FALLESTOPP1");
}

// K10 with the word list "oma": a wrong letter does not count; each letter
// in its circle wins, with the start bonus of a three-letter word.
TEST_F(KinderLevelLauf, K10OmaDannK11) {
    const std::string liste = "oma\n";
    SchreibeDatei("Txt/KinderSpiel_LevelNummer_10_Worte.txt", std::vector<uint8_t>(liste.begin(), liste.end()));
    ASSERT_TRUE(StarteBei(10, "__O.1__"));
    CQTamerixWelt* welt = fahrer->Welt();
    EXPECT_EQ(welt->HolSpieler()->GibBonus(), 4000);
    EXPECT_FALSE(HalteKoerperBis("aaM.2aa", Ort("__O.1__"), Weg("aaM.2aa"), 10)) << "M taken by O's circle";
    EXPECT_TRUE(An("__O.1__")());
    for (const char* paar : {"O.1", "M.2", "A.3"}) {
        const std::string kreis = std::string("__") + paar + "__";
        const std::string stein = std::string("aa") + paar + "aa";
        ASSERT_NE(fahrer->Objekt(kreis.c_str()), nullptr) << kreis;
        ASSERT_TRUE(HalteKoerperBis(stein.c_str(), Ort(kreis.c_str()), Weg(stein.c_str()), 60)) << stein;
    }
    ASSERT_TRUE(LaufeBis([&] { return IstBeendet(); }, 60)) << "K10 did not end";
    EXPECT_TRUE(fahrer->LevelFertig()->IstErfolg());
    EXPECT_EQ(welt->HolSpieler()->GibBonus(), 4000);
    SchliesseErfolgsDialog();
    ErwarteNaechstenLevel(11, "__T__");
}

// K11: 'T' towed through "BonusA(10)", which pays the craft and switches
// the two other bonus circles on, and into "__T__", which wins. K12 is not
// built: the program ends there.
TEST_F(KinderLevelLauf, K11DurchDenBonusDannK12) {
    ASSERT_TRUE(StarteBei(11, "__T__"));
    CQTamerixWelt* welt = fahrer->Welt();
    EXPECT_FALSE(An("BonusB(60)")());
    EXPECT_FALSE(An("BonusC(60)")());
    // The craft in "BonusA(10)" does nothing there; only 'T' counts.
    const CQPunkt bonus = Ort("BonusA(10)");
    EXPECT_EQ(HalteSpieler(bonus, 10), 0);
    EXPECT_NE(fahrer->Objekt("BonusA(10)"), nullptr);
    EXPECT_EQ(HalteSpieler(CQPunkt(bonus.X(), bonus.Y() + 300.0), 1), 0);
    // 'T' taken with the tractor and towed through the bonus circle home,
    // where the circle lets the tow go and takes it.
    ASSERT_TRUE(KoppleMitT("aaT.1aa", Ort("__T__"))) << "T did not take the asteroid";
    ASSERT_TRUE(BringeSchlepp("aaT.1aa", Ort("BonusA(10)"), Weg("BonusA(10)"), 30)) << "BonusA(10) not taken";
    EXPECT_EQ(welt->HolSpieler()->GibBonus(), 10);
    EXPECT_TRUE(An("BonusB(60)")());
    EXPECT_TRUE(An("BonusC(60)")());
    EXPECT_TRUE(fahrer->Objekt("aaT.1aa")->IstGekoppelt());
    ASSERT_TRUE(BringeSchlepp("aaT.1aa", Ort("__T__"), Beendet(), 60)) << "K11 did not end";
    EXPECT_TRUE(fahrer->LevelFertig()->IstErfolg());
    SchliesseErfolgsDialog();
    ErwarteNaechstenLevel(12, "BonusA(50)");
}

// The tractor's rings and beam in the window's picture: pixels about the
// towed body and along the middle of the line from the craft that change
// when the same frame is drawn once more without the tow's tractor flag.
struct SchleppPixel {
    int32_t ringe = 0;
    int32_t strahl = 0;
    int32_t ringeSoll = 0;   // a quarter of the points sampled on both rings
    int32_t strahlSoll = 0;  // a quarter of the steps along the line's middle
    bool Sichtbar() const { return ringe >= ringeSoll && strahl >= strahlSoll && ringeSoll > 0; }
};

bool Anders(const sf::Image& a, const sf::Image& b, int32_t x, int32_t y) {
    const sf::Vector2u g = a.getSize();
    if (x < 0 || y < 0 || x >= static_cast<int32_t>(g.x) || y >= static_cast<int32_t>(g.y)) return false;
    const sf::Color p = a.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y));
    const sf::Color q = b.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y));
    return std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 30;
}

// The ' Weiter spielen ' of a tow: T taken in K11, the game ended with P and
// ESC, the program started again and continued from the start menu; the
// asteroid is still towed and the rings and beam show as before the end.
TEST_F(KinderLevelLauf, K11SchleppNachWeiterSpielenGezeichnet) {
    ASSERT_TRUE(StarteBei(11, "__T__"));
    ASSERT_TRUE(KoppleMitT("aaT.1aa", Ort("__T__"))) << "T did not take the asteroid";
    for (int32_t i = 0; i < 5; ++i) ASSERT_FALSE(fahrer->Frame());

    // The picture as drawn, then the same frame without the flag.
    const auto schlepp = [&](const char* name) {
        SchleppPixel n;
        CQAreaMbl* m = Spieler();
        const CQMobile* s = fahrer->Objekt("aaT.1aa");
        CQKoppelung* k = m ? m->GibKoppelung() : nullptr;
        if (!s || !k) {
            ADD_FAILURE() << "no tow";
            return n;
        }
        const sf::Image mit = fahrer->Foto();
        const bool traktor = k->IstTraktor();
        k->SetzeTraktor(false);
        const bool ende = fahrer->Frame();
        k->SetzeTraktor(traktor);
        const sf::Image ohne = fahrer->Foto();
        EXPECT_FALSE(ende);
        EXPECT_TRUE(LegeFotoAb(mit, TAMERIX_BAU, name));
        if (mit.getSize() != ohne.getSize() || mit.getSize().x == 0) return n;
        const double zoom = fahrer->Area()->GibMassstab();
        const double t = std::max(2.5 * zoom, 1.0);
        const double o = 1.25 * zoom * s->GibRadiusAussenBild();
        const CQPunkt& p = m->GibBildPunkt();
        const CQPunkt& q = s->GibBildPunkt();
        for (const double r : {std::floor(o), std::floor(2.0 * t + o)})
            for (int32_t i = 0; i < 720; ++i) {
                const double w = i * kPi / 360.0;
                if (Anders(mit, ohne, static_cast<int32_t>(std::lround(q.X() + r * std::cos(w))),
                           static_cast<int32_t>(std::lround(q.Y() + r * std::sin(w)))))
                    ++n.ringe;
            }
        n.ringeSoll = 2 * 720 / 4;
        // The beam's rails lie 5 pixels to either side of the line.
        const double d = p.Abstand(q);
        const double wq = p.Winkel(q);
        int32_t stuecke = 0;
        for (double a = 0.35 * d; a <= 0.65 * d; a += 1.0, ++stuecke) {
            bool getroffen = false;
            for (double seite = -7.0; seite <= 7.0 && !getroffen; seite += 1.0)
                getroffen = Anders(mit, ohne,
                                   static_cast<int32_t>(std::lround(p.X() + a * std::cos(wq) - seite * std::sin(wq))),
                                   static_cast<int32_t>(std::lround(p.Y() + a * std::sin(wq) + seite * std::cos(wq))));
            if (getroffen) ++n.strahl;
        }
        n.strahlSoll = stuecke / 4;
        return n;
    };
    const SchleppPixel vorher = schlepp("schlepp_K11_vorher");
    EXPECT_TRUE(vorher.Sichtbar()) << "before the end: " << vorher.ringe << " ring and " << vorher.strahl
                                   << " beam pixels";

    // P, ESC: paused, then the end with the quick-save.
    ASSERT_FALSE(fahrer->Tippe(XK_p));
    ASSERT_TRUE(fahrer->Welt()->bPause);
    bool ende = fahrer->Tippe(XK_Escape);
    for (int32_t i = 0; i < kBisDialog && !ende; ++i) ende = fahrer->Frame();
    ASSERT_TRUE(ende) << "P, ESC did not end the game";
    fahrer.reset();
    ASSERT_NO_FATAL_FAILURE(SpieleWeiter());

    // Continued as it was saved, paused: the tow shows at once.
    for (int32_t i = 0; i < 5; ++i) ASSERT_FALSE(fahrer->Frame());
    ASSERT_NE(fahrer->Objekt("aaT.1aa"), nullptr);
    const SchleppPixel pausiert = schlepp("schlepp_K11_weiter_pausiert");
    EXPECT_TRUE(pausiert.Sichtbar()) << "paused after \" Weiter spielen \": " << pausiert.ringe << " ring and "
                                     << pausiert.strahl << " beam pixels";
    // P again, and the tow flies on with its rings and beam.
    if (fahrer->Welt()->bPause) {
        ASSERT_FALSE(fahrer->Tippe(XK_p));
    }
    ASSERT_FALSE(fahrer->Welt()->bPause);
    for (int32_t i = 0; i < 5; ++i) ASSERT_FALSE(fahrer->Frame());
    EXPECT_TRUE(fahrer->Objekt("aaT.1aa")->IstGekoppelt()) << "the tow came back loose";
    const SchleppPixel danach = schlepp("schlepp_K11_weiter");
    EXPECT_TRUE(danach.Sichtbar()) << "after \" Weiter spielen \": " << danach.ringe << " ring and "
                                   << danach.strahl << " beam pixels";
}

// The arithmetic levels with a one-line sum list: a decoy in the answer
// circle does nothing; each answer asteroid in its circle wins.
struct RechenFall {
    const char* name;
    int32_t nummer;
    const char* datei;  // in the text folder
    const char* summe;
    std::vector<std::pair<const char*, const char*>> antworten;  // asteroid, circle
    const char* naechstes;  // an object of the next level
};

class RechenLauf : public KinderLevelLauf, public ::testing::WithParamInterface<RechenFall> {
protected:
    void SetUp() override {
        KinderLevelLauf::SetUp();
        const RechenFall& fall = GetParam();
        const std::string liste = std::string(fall.summe) + "\n";
        SchreibeDatei(std::string("Txt/") + fall.datei, std::vector<uint8_t>(liste.begin(), liste.end()));
    }
    // The first decoy, number 6 of the sum.
    std::string Koeder() const {
        for (const CQMobile* m : fahrer->Area()->HolAreaObj()->GibGrvListe()) {
            const std::string n = m->GibName().GibText();
            if (n.size() > 6 && n.compare(n.size() - 4, 4, ".6aa") == 0) return n;
        }
        return std::string();
    }
};

TEST_P(RechenLauf, AntwortInDenKreisDannWeiter) {
    const RechenFall& fall = GetParam();
    const char* ersterKreis = fall.antworten.front().second;
    ASSERT_TRUE(StarteBei(fall.nummer, ersterKreis));
    const std::string koeder = Koeder();
    ASSERT_FALSE(koeder.empty()) << "no decoy";
    EXPECT_FALSE(HalteKoerperBis(koeder.c_str(), Ort(ersterKreis), Weg(koeder.c_str()), 10)) << "decoy taken";
    EXPECT_TRUE(An(ersterKreis)());
    for (const auto& [stein, kreis] : fall.antworten) {
        EXPECT_FALSE(IstBeendet());
        ASSERT_TRUE(HalteKoerperBis(stein, Ort(kreis), Weg(stein), 60)) << stein << " not taken by " << kreis;
    }
    ASSERT_TRUE(LaufeBis([&] { return IstBeendet(); }, 60)) << "not ended";
    EXPECT_TRUE(fahrer->LevelFertig()->IstErfolg());
    SchliesseErfolgsDialog();
    ErwarteNaechstenLevel(fall.nummer + 1, fall.naechstes);
}

INSTANTIATE_TEST_SUITE_P(
    Summen, RechenLauf,
    ::testing::Values(
        RechenFall{"K12", 12, "KinderSpiel_LevelNummer_12_RechenAufgabenPlus.txt", "7+?5=12",
                   {{"aa5.3aa", "__?5.3__"}}, "BonusA(50)"},
        RechenFall{"K13", 13, "KinderSpiel_LevelNummer_12_RechenAufgabenMinus.txt", "9-?4=5",
                   {{"aa4.3aa", "__?4.3__"}}, "_FALLESTOPP1"},
        RechenFall{"K14", 14, "KinderSpiel_LevelNummer_12_RechenAufgabenPlusMinus.txt", "8-3=?5",
                   {{"aa5.5aa", "__?5.5__"}}, "_FALLESTOPP1"},
        RechenFall{"K15", 15, "KinderSpiel_LevelNummer_12_RechenAufgabenMal.txt", "?3*4=12",
                   {{"aa3.1aa", "__?3.1__"}}, "_FALLETELEPORT1"},
        RechenFall{"K16", 16, "KinderSpiel_LevelNummer_12_RechenAufgabenGeteilt.txt", "12/?4=3",
                   {{"aa4.3aa", "__?4.3__"}}, "_FALLETELEPORT1"},
        RechenFall{"K17", 17, "KinderSpiel_LevelNummer_12_RechenAufgabenMalGeteilt.txt", "6*2=?12",
                   {{"aa12.5aa", "__?12.5__"}}, "_FALLETELEPORT2"},
        RechenFall{"K18", 18, "KinderSpiel_LevelNummer_12_RechenAufgaben.txt", "3+4=7",
                   {{"aa3.1aa", "__3.1__"}, {"aa4.3aa", "__4.3__"}, {"aa7.5aa", "__7.5__"}}, "PG+"}),
    [](const ::testing::TestParamInfo<RechenFall>& info) { return std::string(info.param.name); });


// The generator levels with a one-line sum list: a number asteroid held at
// the generator until it is caught, a second one pushed onto it; the merged
// asteroid into the answer circle wins.
struct GeneratorFall {
    const char* name;
    int32_t nummer;
    const char* summe;
    const char* generator;
    const char* erster;
    const char* zweiter;
    const char* ergebnis;  // the merged number's token part with its "."
    const char* kreis;
};

const GeneratorFall kGeneratorFaelle[] = {
    {"K19", 19, "3-1=?2", "PG+", "aa1.105aa", "aa1.205aa", "2.", "__?2.5__"},
    {"K20", 20, "1+?4=5", "PG*", "aa2.6aa", "aa2.7aa", "4.", "__?4.3__"},
};

class GeneratorLauf : public KinderLevelLauf, public ::testing::WithParamInterface<GeneratorFall> {};

TEST_P(GeneratorLauf, ZusammengebautInDenKreis) {
    const GeneratorFall& fall = GetParam();
    const std::string liste = std::string(fall.summe) + "\n";
    SchreibeDatei("Txt/KinderSpiel_LevelNummer_19_RechenAufgaben.txt", std::vector<uint8_t>(liste.begin(), liste.end()));
    ASSERT_TRUE(StarteBei(fall.nummer, fall.kreis));
    EXPECT_FALSE(fahrer->Area()->IstMaterie());
    const CQPunkt gen = Ort(fall.generator);
    const auto gefangen = [&] {
        const CQMobile* m = fahrer->Objekt(fall.erster);
        return m && m->IstGefangen();
    };
    // Bodies take part in collisions only from their 256th frame on.
    ASSERT_TRUE(HalteKoerperBis(fall.erster, gen, gefangen, 400)) << fall.erster << " not caught";
    const uint32_t ids[] = {fahrer->Objekt(fall.erster)->GibId(), fahrer->Objekt(fall.zweiter)->GibId()};
    const auto verschmolzen = [&] {
        return fahrer->Objekt(fall.erster) == nullptr || fahrer->Objekt(fall.zweiter) == nullptr;
    };
    // Put beside it now and then, and left to drift onto it.
    for (int32_t i = 0; i < 200 && !verschmolzen(); ++i) {
        if (i % 25 == 0) AufDenGehaltenen(fahrer->Objekt(fall.erster), fahrer->Objekt(fall.zweiter), gen);
        ASSERT_FALSE(fahrer->Frame());
    }
    ASSERT_TRUE(verschmolzen()) << "no merge: " << Ort(fall.erster).X() << ", " << Ort(fall.erster).Y() << " "
                                << fahrer->Objekt(fall.erster)->IstGefangen() << "; " << Ort(fall.zweiter).X() << ", "
                                << Ort(fall.zweiter).Y() << " " << fahrer->Objekt(fall.zweiter)->IstGefangen()
                                << " age " << fahrer->Objekt(fall.zweiter)->GibAlter() << "; gen " << gen.X() << ", "
                                << gen.Y();
    const std::string neu = Verschmolzen(ids, fall.ergebnis);
    ASSERT_FALSE(neu.empty()) << "both gone";
    ASSERT_TRUE(LaufeBis([&] { return fahrer->Objekt(fall.erster) == nullptr && fahrer->Objekt(fall.zweiter) == nullptr; }, 20))
        << "the other one stays";
    EXPECT_FALSE(IstBeendet());
    ASSERT_TRUE(HalteKoerperBis(neu.c_str(), Ort(fall.kreis), Weg(neu.c_str()), 60)) << neu << " not taken";
    ASSERT_TRUE(LaufeBis([&] { return IstBeendet(); }, 60)) << "not ended";
    EXPECT_TRUE(fahrer->LevelFertig()->IstErfolg());
    SchliesseErfolgsDialog();
    if (fall.nummer == 19)
        ErwarteNaechstenLevel(20, "PG*");
    else
        ErwarteNaechstenLevel(21, "__Ziel.1__");
}

INSTANTIATE_TEST_SUITE_P(
    Generatoren, GeneratorLauf,
    ::testing::ValuesIn(kGeneratorFaelle),
    [](const ::testing::TestParamInfo<GeneratorFall>& info) { return std::string(info.param.name); });

// The generator levels played by keys, no body placed by the test: the
// craft put beside a number, T takes it in tow, and the tow is flown into
// the generator, where T lets it go; the second one likewise. Both sink to
// the centre and merge, the generator keeps its place; the result is taken
// in tow from just outside the ring and flown into the answer circle.
class GeneratorTastenLauf : public KinderLevelLauf, public ::testing::WithParamInterface<GeneratorFall> {};

TEST_P(GeneratorTastenLauf, ZusammengebautUndHingeflogen) {
    const GeneratorFall& fall = GetParam();
    const std::string liste = std::string(fall.summe) + "\n";
    SchreibeDatei("Txt/KinderSpiel_LevelNummer_19_RechenAufgaben.txt", std::vector<uint8_t>(liste.begin(), liste.end()));
    ASSERT_TRUE(StarteBei(fall.nummer, fall.kreis));
    const CQMobile* pg = fahrer->Objekt(fall.generator);
    const CQPunkt gen = pg->GibPosition();
    // Bodies take part in collisions only from their 256th frame on.
    for (int32_t i = 0; i < 260; ++i) ASSERT_FALSE(fahrer->Frame());
    const uint32_t ids[] = {fahrer->Objekt(fall.erster)->GibId(), fahrer->Objekt(fall.zweiter)->GibId()};
    ASSERT_TRUE(SchleppInDenGenerator(fall.erster, fall.generator));
    ASSERT_TRUE(SchleppInDenGenerator(fall.zweiter, fall.generator));
    ASSERT_TRUE(LaufeBis([&] { return !fahrer->Objekt(fall.erster) && !fahrer->Objekt(fall.zweiter); }, 400))
        << "no merge";
    const std::string neu = Verschmolzen(ids, fall.ergebnis);
    ASSERT_FALSE(neu.empty()) << "both gone";
    const CQMobile* ergebnis = fahrer->Objekt(neu.c_str());
    EXPECT_TRUE(ergebnis->IstGefangen());
    EXPECT_LT(ergebnis->GibPosition().Abstand(gen), pg->GibRadiusRel());
    EXPECT_EQ(pg->GibPosition().X(), gen.X());
    EXPECT_EQ(pg->GibPosition().Y(), gen.Y());
    EXPECT_FALSE(IstBeendet());
    ASSERT_TRUE(NimmAusDemGenerator(neu.c_str(), fall.generator)) << neu << " not taken in tow";
    ASSERT_TRUE(SchleppeZu(neu.c_str(), Ort(fall.kreis), Weg(neu.c_str()), 12)) << neu << " not taken by " << fall.kreis;
    ASSERT_TRUE(LaufeBis(Beendet(), 60)) << "not ended";
    EXPECT_TRUE(fahrer->LevelFertig()->IstErfolg());
}

INSTANTIATE_TEST_SUITE_P(
    Generatoren, GeneratorTastenLauf,
    ::testing::ValuesIn(kGeneratorFaelle),
    [](const ::testing::TestParamInfo<GeneratorFall>& info) { return std::string(info.param.name); });

// K19 as the issue played it: the "+" circle finished at the start, two ones
// merged in the generator, the window closed (the normal end writes the
// quick-save), the program started again, " Weiter spielen " clicked: the
// "+" circle is still finished, and the 2 in the answer circle wins.
TEST_F(KinderLevelLauf, K19BeendetNeuGestartetWeiterGespieltGewinnt) {
    const std::string liste = "3-1=?2\n";
    SchreibeDatei("Txt/KinderSpiel_LevelNummer_19_RechenAufgaben.txt", std::vector<uint8_t>(liste.begin(), liste.end()));
    ASSERT_TRUE(StarteBei(19, "__?2.5__"));
    const auto plusFertig = [&] {
        const auto* plus = dynamic_cast<const CQAreaMbl*>(fahrer->Objekt("__+__"));
        return plus && plus->IstErreicht();
    };
    ASSERT_TRUE(LaufeBis(plusFertig, 20)) << "the \"+\" circle did not finish";
    const CQPunkt gen = Ort("PG+");
    ASSERT_TRUE(HalteKoerperBis("aa1.105aa", gen, [&] { return fahrer->Objekt("aa1.105aa")->IstGefangen(); }, 400));
    for (int32_t i = 0; i < 200 && fahrer->Objekt("aa1.205aa"); ++i) {
        if (i % 25 == 0 && fahrer->Objekt("aa1.105aa"))
            AufDenGehaltenen(fahrer->Objekt("aa1.105aa"), fahrer->Objekt("aa1.205aa"), gen);
        ASSERT_FALSE(fahrer->Frame());
    }
    ASSERT_TRUE(LaufeBis([&] { return !fahrer->Objekt("aa1.105aa") && !fahrer->Objekt("aa1.205aa"); }, 20))
        << "no merge";
    ASSERT_FALSE(IstBeendet());

    // The window closed: the program's own end.
    fahrer.reset();
    ASSERT_NO_FATAL_FAILURE(SpieleWeiter());
    ASSERT_TRUE(LaufeBis([&] { return !fahrer->Welt()->bPause; }, kBisDialog));

    EXPECT_TRUE(plusFertig()) << "the \"+\" circle came back unfinished";
    std::string zwei;
    for (const CQAreaGrv* g : fahrer->Area()->HolAreaObj()->GibGrvListe())
        if (g->GibName().GibText().rfind("aa2.", 0) == 0) zwei = g->GibName().GibText();
    ASSERT_FALSE(zwei.empty()) << "the merged 2 is gone";
    ASSERT_TRUE(HalteKoerperBis(zwei.c_str(), Ort("__?2.5__"), Weg(zwei.c_str()), 60)) << zwei << " not taken";
    ASSERT_TRUE(LaufeBis([&] { return IstBeendet(); }, 60)) << "not ended";
    EXPECT_TRUE(fahrer->LevelFertig()->IstErfolg());
    SchliesseErfolgsDialog();
    ErwarteNaechstenLevel(20, "PG*");
}

// K19 played with the tractor. A one is towed at the generator "PG+": the
// generator's field turns the craft back at its ring, never nearer than the
// field and three quarters of the craft's outer radius, while the tow ahead
// of it lies within the generator's reach and is caught once T lets it go.
// The other one pushed onto it, the two merge; the 2, held where the first
// one was, is taken in tow beside it and brought into the answer circle.
TEST_F(KinderLevelLauf, K19SchleppGegenDenRingDannGewonnen) {
    const std::string liste = "3-1=?2\n";
    SchreibeDatei("Txt/KinderSpiel_LevelNummer_19_RechenAufgaben.txt", std::vector<uint8_t>(liste.begin(), liste.end()));
    ASSERT_TRUE(StarteBei(19, "__?2.5__"));
    const CQMobile* pg = fahrer->Objekt("PG+");
    const auto gen = [pg] { return pg->GibPosition(); };
    const double ring = pg->GibRadiusAussenBild() + 0.75 * Spieler()->GibRadiusAussenBild();
    // Bodies take part in collisions only from their 256th frame on.
    for (int32_t i = 0; i < 260; ++i) ASSERT_FALSE(fahrer->Frame());
    const char* stein = "aa1.105aa";
    ASSERT_TRUE(KoppleMitT(stein, gen())) << stein << " not in tow";
    // At rest, as after braking; headed so that the tow, not the craft, flies
    // at the generator.
    Spieler()->SetzeGeschwindigkeitXY(0.0, 0.0);
    for (int32_t k = 0; k < 2; ++k) {
        const CQPunkt a = Ort(stein);
        const CQPunkt p = Spieler()->GibPosition();
        ASSERT_TRUE(DreheZu(CQPunkt(gen().X() - (a.X() - p.X()), gen().Y() - (a.Y() - p.Y())), kDrehFrames))
            << "no heading for the generator";
    }
    Schub();
    // The drift until the craft moves away from the generator again.
    double naechster = Spieler()->GibPosition().Abstand(gen());
    double vMax = 0.0;
    bool zurueck = false;
    for (int32_t i = 0; i < kDriftFrames && !zurueck; ++i) {
        ASSERT_FALSE(fahrer->Frame());
        const double d = Spieler()->GibPosition().Abstand(gen());
        vMax = std::max(vMax, Spieler()->GibGeschwindigkeit());
        naechster = std::min(naechster, d);
        zurueck = d > naechster + 0.1;
    }
    ASSERT_TRUE(zurueck) << "the craft did not turn back";
    // Inside the ring for at most the frame it flew in.
    EXPECT_GT(naechster, ring - vMax);
    ASSERT_TRUE(fahrer->Objekt(stein)->IstGekoppelt());
    EXPECT_LT(Ort(stein).Abstand(gen()), pg->GibRadiusRel());
    ASSERT_FALSE(fahrer->Tippe(XK_t));
    ASSERT_TRUE(LaufeBis([&] { return fahrer->Objekt(stein)->IstGefangen(); }, 10)) << stein << " let go, not caught";

    const char* zweiter = "aa1.205aa";
    const uint32_t ids[] = {fahrer->Objekt(stein)->GibId(), fahrer->Objekt(zweiter)->GibId()};
    for (int32_t i = 0; i < 200 && fahrer->Objekt(zweiter) && fahrer->Objekt(stein); ++i) {
        if (i % 25 == 0) AufDenGehaltenen(fahrer->Objekt(stein), fahrer->Objekt(zweiter), gen());
        ASSERT_FALSE(fahrer->Frame());
    }
    ASSERT_TRUE(LaufeBis([&] { return !fahrer->Objekt(stein) && !fahrer->Objekt(zweiter); }, 20)) << "no merge";
    const std::string zwei = Verschmolzen(ids, "2.");
    ASSERT_FALSE(zwei.empty()) << "both gone";
    // The 2 stays held where the first one was: taken in tow beside it, with
    // its velocity.
    ASSERT_TRUE(LaufeBis([&] { return Spieler()->GibAbkuehlung() == 0; }, 200));
    ASSERT_TRUE(KoppleMitT(zwei.c_str(), gen()))
        << zwei << " not taken in tow: " << fahrer->Welt()->HolInfo()->GibZeile(0)->GibText();
    EXPECT_FALSE(IstBeendet());
    ASSERT_TRUE(BringeSchlepp(zwei.c_str(), Ort("__?2.5__"), Weg(zwei.c_str()), 60)) << zwei << " not taken";
    ASSERT_TRUE(LaufeBis([&] { return IstBeendet(); }, 60)) << "not ended";
    EXPECT_TRUE(fahrer->LevelFertig()->IstErfolg());
}

// K30 with "1+1=?2": the counting asteroid 2 held in the answer circle
// against the pull of the black hole wins, and the end level follows.
TEST_F(KinderLevelLauf, K30ZweiInDenFragekreisDannEnde) {
    const std::string liste = "1+1=?2\n";
    SchreibeDatei("Txt/KinderSpiel_LevelNummer_19_RechenAufgaben.txt", std::vector<uint8_t>(liste.begin(), liste.end()));
    ASSERT_TRUE(StarteBei(30, "__?2.5__"));
    ASSERT_NE(fahrer->Objekt("aa2.18aa"), nullptr);
    ASSERT_TRUE(HalteKoerperBis("aa2.18aa", Ort("__?2.5__"), Weg("aa2.18aa"), 60)) << "aa2.18aa not taken";
    ASSERT_TRUE(LaufeBis([&] { return IstBeendet(); }, 60)) << "K30 did not end";
    EXPECT_TRUE(fahrer->LevelFertig()->IstErfolg());
    SchliesseErfolgsDialog();
    CQTamerixWelt* welt = fahrer->Welt();
    ASSERT_TRUE(LaufeBis([&] { return welt->HolLevelName() == CQString("TamerixLevel_K1001"); }, kBisNaechsterLevel))
        << "no end level";
    // Its closing dialog, Return, and six frames of play later the menu.
    ASSERT_TRUE(LaufeBis([&] { return fahrer->IstDialog(); }, kBisDialog)) << "no closing dialog";
    fahrer->SchliesseDialoge(kDialogTasten);
    ASSERT_FALSE(fahrer->IstDialog());
    ASSERT_GE(LaufeBisStartMenu(kBisStartMenu), 6) << "no start menu";
    EXPECT_EQ(StartMenuFehlt(), "");
}

// K30 without any asteroid left: lost by the asteroid count.
TEST_F(KinderLevelLauf, K30OhneAsteroidenVerloren) {
    ASSERT_TRUE(StarteBei(30, "PG+"));
    for (CQAreaGrv* g : fahrer->Area()->HolAreaObj()->GibGrvListe())
        if (g->GibTypus() == CQMobGeo::TypAsteroid) g->SetzeExodusion(true);
    ASSERT_TRUE(LaufeBis([&] { return IstBeendet(); }, 60)) << "K30 did not end";
    EXPECT_FALSE(fahrer->LevelFertig()->IstErfolg());
}

// K21: the bonus chain pays A and switches B on; the target circle wins and
// takes the bonus circles not yet collected.
TEST_F(KinderLevelLauf, K21BonusKetteUndZielDannK22) {
    ASSERT_TRUE(StarteBei(21, "__Ziel.1__"));
    CQTamerixWelt* welt = fahrer->Welt();
    EXPECT_FALSE(An("BonusB(200)")());
    ASSERT_TRUE(HalteSpielerBis(Ort("BonusA(85)"), Weg("BonusA(85)"), 20));
    EXPECT_EQ(welt->HolSpieler()->GibBonus(), 85);
    EXPECT_TRUE(An("BonusB(200)")());
    ASSERT_TRUE(HalteSpielerBis(Ort("__Ziel.1__"), Beendet(), 40)) << "K21 did not end";
    EXPECT_TRUE(fahrer->LevelFertig()->IstErfolg());
    EXPECT_EQ(fahrer->Objekt("BonusB(200)"), nullptr);
    EXPECT_EQ(fahrer->Objekt("BonusC(300)"), nullptr);
    SchliesseErfolgsDialog();
    ErwarteNaechstenLevel(22, "__Z1.1__");
}

// K22 and K23: the three target circles in turn; the third, visited early,
// does nothing. Its closing sequence takes the other two away and lasts at
// least 75 frames.
struct KettenFall {
    const char* name;
    int32_t nummer;
    const char* naechstes;  // an object of the next level
};

class KettenLauf : public KinderLevelLauf, public ::testing::WithParamInterface<KettenFall> {};

TEST_P(KettenLauf, DreiZielkreiseInFolge) {
    const KettenFall& fall = GetParam();
    ASSERT_TRUE(StarteBei(fall.nummer, "__Z3.3__"));
    EXPECT_EQ(HalteSpieler(Ort("__Z3.3__"), 10), 0);
    EXPECT_FALSE(An("__Z3.3__")());
    ASSERT_TRUE(HalteSpielerBis(Ort("__Z1.1__"), An("__Z2.2__"), 20)) << "__Z2.2__ not switched on";
    ASSERT_TRUE(HalteSpielerBis(Ort("__Z2.2__"), An("__Z3.3__"), 20)) << "__Z3.3__ not switched on";
    const int32_t bisEnde = HalteSpieler(Ort("__Z3.3__"), 150);
    EXPECT_GE(bisEnde, 75);
    ASSERT_TRUE(IstBeendet());
    EXPECT_TRUE(fahrer->LevelFertig()->IstErfolg());
    for (const char* name : {"__Z1.1__", "__Z2.2__", "BonusA(10)", "BonusF(500)"})
        EXPECT_EQ(fahrer->Objekt(name), nullptr) << name;
    SchliesseErfolgsDialog();
    ErwarteNaechstenLevel(fall.nummer + 1, fall.naechstes);
}

INSTANTIATE_TEST_SUITE_P(Levels, KettenLauf,
                         ::testing::Values(KettenFall{"K22", 22, "__Z3.3__"}, KettenFall{"K23", 23, "P"}),
                         [](const ::testing::TestParamInfo<KettenFall>& info) { return std::string(info.param.name); });

// K24: 99 frames in the moving circle, one outside, then 100 more: only the
// second stay wins.
TEST_F(KinderLevelLauf, K24ImBewegtenKreisDannK25) {
    ASSERT_TRUE(StarteBei(24, "P"));
    int32_t n = 0;
    EXPECT_TRUE(HalteSpielerInBis("__Z1.1__", [&] { return ++n > 99 || IstBeendet(); }, 100));
    EXPECT_FALSE(IstBeendet()) << "ended within 99 frames";
    EXPECT_EQ(HalteSpieler(CQPunkt(0.0, 300.0), 1), 0);
    n = 0;
    ASSERT_TRUE(HalteSpielerInBis("__Z1.1__", [&] { return ++n > 0 && IstBeendet(); }, 120)) << "K24 did not end";
    EXPECT_GE(n, 100);
    EXPECT_TRUE(fahrer->LevelFertig()->IstErfolg());
    EXPECT_EQ(fahrer->Objekt("BonusA(100)"), nullptr);
    SchliesseErfolgsDialog();
    ErwarteNaechstenLevel(25, "__Z4.4__");
}

// K25: the four moving circles in turn, 100, 175, 250 and 375 frames, then
// the first, standing still, 250 frames more; the bonus circle and the
// carriers go at the end.
TEST_F(KinderLevelLauf, K25VierKreiseDannK26) {
    ASSERT_TRUE(StarteBei(25, "__Z4.4__"));
    ASSERT_TRUE(HalteSpielerInBis("__Z1.1__", An("__Z2.2__"), 160)) << "__Z2.2__ not switched on";
    ASSERT_TRUE(HalteSpielerInBis("__Z2.2__", An("__Z3.3__"), 200)) << "__Z3.3__ not switched on";
    ASSERT_TRUE(HalteSpielerInBis("__Z3.3__", An("__Z4.4__"), 280)) << "__Z4.4__ not switched on";
    EXPECT_EQ(fahrer->Objekt("Z1"), nullptr);
    ASSERT_TRUE(HalteSpielerInBis("__Z4.4__", An("__Z1.1__"), 400)) << "__Z1.1__ not on again";
    const CQPunkt still = Ort("__Z1.1__");
    ASSERT_TRUE(HalteSpielerInBis("__Z1.1__", Beendet(), 290)) << "K25 did not end";
    EXPECT_TRUE(fahrer->LevelFertig()->IstErfolg());
    EXPECT_EQ(Ort("__Z1.1__").Abstand(still), 0.0);
    for (const char* name : {"BonusA(100)", "Z1", "Z2", "Z3", "Z4"})
        EXPECT_EQ(fahrer->Objekt(name), nullptr) << name;
    SchliesseErfolgsDialog();
    ErwarteNaechstenLevel(26, "__A.1__");
}

// K26: the craft beside the asteroid with its velocity takes it with T;
// 200 frames of towing end nothing; brought into the circle, the tow is let
// go and the asteroid taken.
TEST_F(KinderLevelLauf, K26GeschlepptDannK27) {
    ASSERT_TRUE(StarteBei(26, "aaA.2aa"));
    ASSERT_TRUE(KoppleMitT("aaA.2aa", Ort("X"))) << "T did not take the asteroid";
    for (int32_t i = 0; i < 200; ++i) ASSERT_FALSE(fahrer->Frame());
    ASSERT_FALSE(IstBeendet()) << "towing ended the level";
    ASSERT_TRUE(fahrer->Objekt("aaA.2aa")->IstGekoppelt());
    ASSERT_TRUE(BringeSchlepp("aaA.2aa", Ort("__A.1__"), Beendet(), 60)) << "K26 did not end";
    EXPECT_TRUE(fahrer->LevelFertig()->IstErfolg());
    EXPECT_EQ(fahrer->Objekt("BonusA(100)"), nullptr);
    SchliesseErfolgsDialog();
    ErwarteNaechstenLevel(27, "Ziel(AreaMobil)");
}

// The craft dropped onto a body fails the level: the planet in K24 by
// code 36, the asteroid in K26 by 37; the indicator of the player's craft
// against that kind is up in the frame the level ends.
struct BeruehrtFall {
    const char* name;
    int32_t nummer;
    const char* koerper;
    int32_t indikator;  // after the registry's first hit indicator
};

class BeruehrtLauf : public KinderLevelLauf, public ::testing::WithParamInterface<BeruehrtFall> {};

TEST_P(BeruehrtLauf, KoerperBeruehrtVerliert) {
    const BeruehrtFall& fall = GetParam();
    ASSERT_TRUE(StarteBei(fall.nummer, fall.koerper));
    ASSERT_TRUE(HalteSpielerInBis(fall.koerper, Beendet(), 30)) << "touching " << fall.koerper << " did not end";
    EXPECT_FALSE(fahrer->LevelFertig()->IstErfolg());
    EXPECT_TRUE(fahrer->Area()->HolAreaObj()->GibSchalter(CQTamerixAreaObj::SchTrefferErster + fall.indikator));
}

INSTANTIATE_TEST_SUITE_P(Levels, BeruehrtLauf,
                         ::testing::Values(BeruehrtFall{"K24Planet", 24, "P", 2},
                                           BeruehrtFall{"K26Asteroid", 26, "aaA.2aa", 1}),
                         [](const ::testing::TestParamInfo<BeruehrtFall>& info) { return std::string(info.param.name); });

// K27: the asteroid held in its circle, the craft in its own.
TEST_F(KinderLevelLauf, K27ZweiKreiseDannK28) {
    ASSERT_TRUE(StarteBei(27, "Ziel(AreaMobil)"));
    const auto aus = [this](const char* name) { return [this, name] { return !An(name)(); }; };
    ASSERT_TRUE(HalteKoerperBis("aaA.2aa", Ort("__A.1__"), aus("__A.1__"), 30)) << "__A.1__ not done";
    EXPECT_FALSE(IstBeendet());
    ASSERT_TRUE(HalteSpielerBis(Ort("Ziel(AreaMobil)"), Beendet(), 30)) << "K27 did not end";
    EXPECT_TRUE(fahrer->LevelFertig()->IstErfolg());
    SchliesseErfolgsDialog();
    ErwarteNaechstenLevel(28, "__A.3__");
}

// K28: the asteroid through the three circles in turn switches the craft's
// circle on; the craft there wins.
TEST_F(KinderLevelLauf, K28DreiKreiseDannK29) {
    ASSERT_TRUE(StarteBei(28, "__A.3__"));
    ASSERT_TRUE(HalteKoerperBis("aaA.2aa", Ort("__A.1__"), An("__A.2__"), 30)) << "__A.2__ not switched on";
    // A1's last tasks switch the bonus circles on in the next frames.
    EXPECT_TRUE(LaufeBis([&] { return An("BonusA(500)")() && An("BonusB(500)")(); }, 5));
    ASSERT_TRUE(HalteKoerperBis("aaA.2aa", Ort("__A.2__"), An("__A.3__"), 30)) << "__A.3__ not switched on";
    ASSERT_TRUE(HalteKoerperBis("aaA.2aa", Ort("__A.3__"), An("Ziel(AreaMobil)"), 30)) << "craft's circle off";
    ASSERT_TRUE(HalteSpielerBis(Ort("Ziel(AreaMobil)"), Beendet(), 30)) << "K28 did not end";
    EXPECT_TRUE(fahrer->LevelFertig()->IstErfolg());
    for (const char* name : {"BonusA(500)", "BonusB(500)"}) EXPECT_EQ(fahrer->Objekt(name), nullptr) << name;
    SchliesseErfolgsDialog();
    ErwarteNaechstenLevel(29, "__C__");
}

// K28 again: without its asteroid the level is lost.
TEST_F(KinderLevelLauf, K28OhneAsteroidVerliert) {
    ASSERT_TRUE(StarteBei(28, "aaA.2aa"));
    ASSERT_TRUE(HalteKoerperBis("aaA.2aa", CQPunkt(1.0e6, 1.0e6), Weg("aaA.2aa"), 10)) << "asteroid not gone";
    ASSERT_TRUE(LaufeBis(Beendet(), 10)) << "K28 did not end";
    EXPECT_FALSE(fahrer->LevelFertig()->IstErfolg());
}

// K29: a letter circle takes only its own letter; all three home win, and
// the chain goes on to K30.
TEST_F(KinderLevelLauf, K29DreiBuchstabenDannK30) {
    ASSERT_TRUE(StarteBei(29, "__C__"));
    // The bonus circles ride at 150 about their letter circles.
    for (const char c : {'A', 'B', 'C'}) {
        const std::string bonus = std::string("Bonus") + c + "(300)";
        const std::string kreis = std::string("__") + c + "__";
        EXPECT_NEAR(Ort(bonus.c_str()).Abstand(Ort(kreis.c_str())), 150.0, 1e-6) << bonus;
    }
    EXPECT_FALSE(HalteKoerperBis("aaB.2aa", Ort("__A__"), Weg("aaB.2aa"), 10)) << "B taken by A's circle";
    for (const char* paar : {"A.1", "B.2", "C.3"}) {
        const std::string kreis = std::string("__") + paar[0] + "__";
        const std::string stein = std::string("aa") + paar + "aa";
        ASSERT_TRUE(HalteKoerperBis(stein.c_str(), Ort(kreis.c_str()), Weg(stein.c_str()), 30)) << stein;
    }
    ASSERT_TRUE(LaufeBis(Beendet(), 30)) << "K29 did not end";
    EXPECT_TRUE(fahrer->LevelFertig()->IstErfolg());
    for (const char* name : {"BonusA(300)", "BonusB(300)", "BonusC(300)", "_A", "_B", "_C"})
        EXPECT_EQ(fahrer->Objekt(name), nullptr) << name;
    SchliesseErfolgsDialog();
    ErwarteNaechstenLevel(30, "PG+");
}

// K29 again: with "V" gone first, the third delivery leaves one asteroid
// and loses the level.
TEST_F(KinderLevelLauf, K29OhneVVerliertBeimDritten) {
    ASSERT_TRUE(StarteBei(29, "aaV.4aa"));
    ASSERT_TRUE(HalteKoerperBis("aaV.4aa", CQPunkt(1.0e6, 1.0e6), Weg("aaV.4aa"), 10)) << "V not gone";
    for (const char* paar : {"A.1", "B.2"}) {
        const std::string kreis = std::string("__") + paar[0] + "__";
        const std::string stein = std::string("aa") + paar + "aa";
        ASSERT_TRUE(HalteKoerperBis(stein.c_str(), Ort(kreis.c_str()), Weg(stein.c_str()), 30)) << stein;
        EXPECT_FALSE(IstBeendet()) << stein;
    }
    ASSERT_TRUE(HalteKoerperBis("aaC.3aa", Ort("__C__"), Weg("aaC.3aa"), 30));
    ASSERT_TRUE(LaufeBis(Beendet(), 10)) << "K29 did not end";
    EXPECT_FALSE(fahrer->LevelFertig()->IstErfolg());
}

// K30 played by keys, no body placed by the test. The pull of the black
// hole on the inner orbits is stronger than the craft with a tow can thrust
// against, so each one is lifted as a player would: taken in tow where its
// orbit stands some way before the generator "PG-", a burn along its motion
// until the new orbit, which the test follows ahead, passes through the
// generator, small burns on the way where it strays, and the tow flown in
// once there. The two merge into a zero, which is taken in tow from just
// outside the ring and flown into the answer circle.
TEST_F(KinderLevelLauf, K30GeneratorTastenLauf) {
    const std::string liste = "1-1=?0\n";
    SchreibeDatei("Txt/KinderSpiel_LevelNummer_19_RechenAufgaben.txt", std::vector<uint8_t>(liste.begin(), liste.end()));
    ASSERT_TRUE(StarteBei(30, "__?0.5__"));
    const char* generator = "PG-";
    // Each with how far before the generator (radians about the hole) its
    // burn starts: the second past "PG+", so that it does not fly by it.
    const char* steine[] = {"aa1.7aa", "aa1.6aa"};
    const double vorlauf[] = {2.6, 1.8};
    const CQPunkt gen = Ort(generator);
    const CQPunkt loch = Ort("X");
    const uint32_t ids[] = {fahrer->Objekt(steine[0])->GibId(), fahrer->Objekt(steine[1])->GibId()};
    // The black hole's pull, from a start orbit, which is a circle.
    const double v0 = fahrer->Objekt(steine[0])->GibGeschwindigkeit();
    const double mu = v0 * v0 * Ort(steine[0]).Abstand(loch);
    const double richtung = WinkelAtan2(gen.Y() - loch.Y(), gen.X() - loch.X());
    for (int32_t n = 0; n < 2; ++n) {
        const char* stein = steine[n];
        const double dreh = [&] {
            const CQMobile* s = fahrer->Objekt(stein);
            const double rx = s->GibPosition().X() - loch.X(), ry = s->GibPosition().Y() - loch.Y();
            return rx * s->GibGeschwY() - ry * s->GibGeschwX() > 0.0 ? 1.0 : -1.0;
        }();
        // Its angle about the hole past the burn point, along its motion.
        const auto seite = [&] {
            const CQPunkt p = Ort(stein);
            return dreh * WinkelNormPi(WinkelAtan2(p.Y() - loch.Y(), p.X() - loch.X()) - richtung +
                                       dreh * vorlauf[n]);
        };
        const auto bereit = [&] { return seite() > -0.15 && seite() < 0.0; };
        const auto hinter = [&] {
            const CQMobile* s = fahrer->Objekt(stein);
            return PolarVerschoben(s->GibPosition(), s->GibRichtung(), -kWeitWeg);
        };
        // Meanwhile the craft flies beside it, ahead, clear of the hole.
        for (int32_t i = 0; i < kK30Warten && !bereit(); ++i) {
            ASSERT_TRUE(StelleNeben(stein, hinter()));
            ASSERT_FALSE(fahrer->Frame());
        }
        ASSERT_TRUE(bereit()) << stein << " never at its burn point";
        ASSERT_TRUE(LaufeBis([&] { return Spieler() && Spieler()->GibAbkuehlung() == 0; }, 200));
        ASSERT_TRUE(KoppleMitT(stein, hinter())) << stein << " not in tow";
        const CQMobile* s = fahrer->Objekt(stein);
        // The nearest the tow comes to the generator on its way about the
        // hole, and after how many frames, with (dx, dy) added to the pair's
        // velocity. The pair falls as one body at its centre of mass, and the
        // tow keeps its place beside it.
        const auto vorschau = [&](int32_t& frames, double dx = 0.0, double dy = 0.0) {
            const CQMobile* m = Spieler();
            const double a = m->GibEigenMasse(), b = s->GibEigenMasse();
            const auto mitte = [&](double u, double v) { return (a * u + b * v) / (a + b); };
            double vx = mitte(m->GibGeschwX(), s->GibGeschwX()) + dx;
            double vy = mitte(m->GibGeschwY(), s->GibGeschwY()) + dy;
            double x = mitte(m->GibPosition().X(), s->GibPosition().X()) - loch.X();
            double y = mitte(m->GibPosition().Y(), s->GibPosition().Y()) - loch.Y();
            // The generator as the centre of mass sees it.
            const double gx = gen.X() - loch.X() - (s->GibPosition().X() - loch.X() - x);
            const double gy = gen.Y() - loch.Y() - (s->GibPosition().Y() - loch.Y() - y);
            double best = std::hypot(x - gx, y - gy);
            frames = 0;
            for (int32_t i = 1; i < kK30Vorschau; ++i) {
                const double r = std::hypot(x, y);
                vx -= mu * x / (r * r * r);
                vy -= mu * y / (r * r * r);
                x += vx;
                y += vy;
                if (const double d = std::hypot(x - gx, y - gy); d < best) {
                    best = d;
                    frames = i;
                }
            }
            return best;
        };
        // The craft turned to the heading w, and a burn until the pair's way
        // comes nearest the generator.
        const auto brenne = [&](double w) {
            if (!DreheZu(PolarVerschoben(Spieler()->GibPosition(), w, kWeitWeg), kDrehFrames))
                return false;
            int32_t frames = 0;
            fahrer->Tippe(XK_w);
            double vorher = vorschau(frames);
            for (int32_t i = 0; i < kSchubFrames; ++i) {
                if (fahrer->Frame()) return false;
                const double jetzt = vorschau(frames);
                if (jetzt < kK30Treffer || jetzt > vorher) break;
                vorher = jetzt;
            }
            fahrer->Tippe(XK_s);
            return true;
        };
        ASSERT_TRUE(brenne(s->GibRichtung()));
        // The drift to the generator, until braking there would take the
        // rest of the way; where the way strays, a burn in the heading that
        // mends it most.
        int32_t frames = 0, nachgesteuert = 0;
        double naechster = 1e9;
        for (int32_t i = 0; i < kK30Vorschau; ++i) {
            const double d = Ort(stein).Abstand(gen);
            if (d < kK30Bremsweg || d > naechster + 1.0) break;
            naechster = std::min(naechster, d);
            if (i % kK30Blick == 0 && nachgesteuert < kK30Nachsteuern && vorschau(frames) > 2.0 * kK30Treffer &&
                frames > kK30Blick) {
                double besterWinkel = 0.0, beste = 1e9;
                for (int32_t k = 0; k < 16; ++k) {
                    const double w = k * kPi / 8.0;
                    if (const double m = vorschau(frames, kK30Probe * std::cos(w), kK30Probe * std::sin(w)); m < beste) {
                        beste = m;
                        besterWinkel = w;
                    }
                }
                ++nachgesteuert;
                ASSERT_TRUE(brenne(besterWinkel));
                continue;
            }
            ASSERT_FALSE(fahrer->Frame());
        }
        ASSERT_TRUE(BringeInDenGenerator(stein, generator))
            << Ort(stein).X() << ", " << Ort(stein).Y() << " frame " << fahrer->Frames();
    }
    ASSERT_TRUE(LaufeBis([&] { return !fahrer->Objekt(steine[0]) && !fahrer->Objekt(steine[1]); }, 400))
        << "no merge";
    const std::string neu = Verschmolzen(ids, "0.");
    ASSERT_FALSE(neu.empty()) << "both gone";
    EXPECT_FALSE(IstBeendet());
    const CQPunkt frage = Ort("__?0.5__");
    ASSERT_TRUE(NimmAusDemGenerator(neu.c_str(), generator, &frage)) << neu << " not taken in tow";
    ASSERT_TRUE(SchleppeZu(neu.c_str(), frage, Weg(neu.c_str()), 20))
        << neu << " not taken: " << Ort(neu.c_str()).X() << ", " << Ort(neu.c_str()).Y();
    ASSERT_TRUE(LaufeBis(Beendet(), 60)) << "not ended";
    EXPECT_TRUE(fahrer->LevelFertig()->IstErfolg());
    SchliesseErfolgsDialog();
}

}  // namespace
