#pragma once
// The level game played as a player plays it: the program started with
// /LvlName=, dialogs closed with Enter, the craft flown by a small pilot
// that presses only A/D (turn), W/S (engine on, off) and X (brake), or kept
// on an object through the registry's setters where keys cannot be exact.

#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQPunkt.h"
#include "base/Geometrie.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "editions/bahn/CQEditionBahn.h"
#include "game/CQSpieler.h"
#include "game/CQTamerixWelt.h"
#include "levels/CQLevelDialog.h"
#include "levels/CQLevelFertig.h"
#include "levels/CQLevelSpiel.h"
#include "platform/Bildschirm.h"
#include "tests/bahn/BahnPunkte.h"
#include "tests/common/FahrerTest.h"
#include "tests/common/GeschwindigkeitVektor.h"
#include "ui/CQDialogElemente.h"
#include "ui/CQDialogVerw.h"
#include "ui/CQInfo.h"

// Frames a finished circle's tasks take at most: off, finished, the next
// on, the removals.
constexpr int32_t kKreisEnde = 10;
constexpr int32_t kDialogTasten = 40;
constexpr int32_t kBisDialog = 200;
constexpr int32_t kBisNaechsterLevel = 400;
// Cruise: a share of the speed of light; the hints recommend 0.25 %.
constexpr double kReise = 0.0025;
// The engine goes on when the velocity misses the wanted one by this share
// of the cruise, and off again below the second share.
constexpr double kSchubAb = 0.25;
constexpr double kSchubBis = 0.05;
// Heading error (radians) below which the craft counts as turned.
constexpr double kRichtungsFehler = 0.04;
// Frames D is held at most to see which way it turns.
constexpr int32_t kDrehProbe = 20;
// Pixels the pointer steps while it looks for the name field.
constexpr int32_t kSuchSchritt = 4;
// The longest name the question takes.
constexpr int32_t kNamenLaenge = 16;

// A pilot in the player's seat: each frame it reads the craft and the
// circle it flies to and sets the keys A, D, W, S and X.
class Pilot {
public:
    explicit Pilot(Fahrer& fahrer) : fahrer(fahrer) {}
    ~Pilot() { LasseLos(); }

    // Which way D turns, seen on the craft. False when it does not turn.
    bool LerneDrehung() {
        CQAreaMbl* s = Spieler();
        if (!s) return false;
        const double vorher = s->GibWinkel();
        fahrer.Taste(XK_d, true);
        for (int32_t i = 0; i < kDrehProbe && dSinn == 0.0; ++i) {
            if (fahrer.Frame() || !Spieler()) break;
            dSinn = WinkelNormPi(Spieler()->GibWinkel() - vorher);
        }
        fahrer.Taste(XK_d, false);
        return dSinn != 0.0;
    }

    // One frame towards ziel: the velocity wanted is the cruise along the
    // line to it. True when the world asked to end.
    bool Schritt(const CQPunkt& ziel) {
        const CQAreaMbl* s = Spieler();
        const CQTamerixArea* area = fahrer.Area();
        if (!s || !area) return fahrer.Frame();
        const CQPunkt p = s->GibPosition();
        const double dx = ziel.X() - p.X(), dy = ziel.Y() - p.Y();
        const double weite = std::hypot(dx, dy);
        const double reise = kReise * area->GibC();
        const double v = s->GibGeschwindigkeit();
        const double vx = v * std::cos(s->GibRichtung()), vy = v * std::sin(s->GibRichtung());
        const double wx = weite > 0.0 ? reise * dx / weite : 0.0, wy = weite > 0.0 ? reise * dy / weite : 0.0;
        const double fehlt = std::hypot(wx - vx, wy - vy);
        const double fehler = WinkelNormPi(WinkelAtan2(wy - vy, wx - vx) - s->GibWinkel() - s->GibSchubWinkel());
        const bool an = s->IstTreibWerkAn();
        unsigned long drehen = 0;
        unsigned long schub = 0;
        if (an) {
            // Off once the velocity is the wanted one, or the thrust points away.
            if (fehlt < kSchubBis * reise || std::cos(fehler) < 0.0) schub = XK_s;
            else drehen = DrehTaste(fehler);
        } else if (fehlt > kSchubAb * reise) {
            drehen = DrehTaste(fehler);
            if (!drehen) schub = XK_w;
        }
        Setze(drehen, schub);
        return fahrer.Frame();
    }

    // One frame without keys: the brake, once tapped, stops the craft.
    bool Treibe() {
        Setze(0, 0);
        return fahrer.Frame();
    }

    // X pressed and let go.
    bool Bremse() {
        Setze(0, 0);
        return fahrer.Tippe(XK_x);
    }

    void LasseLos() { Setze(0, 0); }

    CQAreaMbl* Spieler() const {
        CQTamerixArea* area = fahrer.Area();
        return area && area->HolAreaObj() ? area->HolAreaObj()->HolAreaMobil() : nullptr;
    }

private:
    unsigned long DrehTaste(double fehler) const {
        if (std::fabs(fehler) < kRichtungsFehler) return 0;
        return (fehler > 0) == (dSinn > 0) ? XK_d : XK_a;
    }
    // The turn key held; an engine key down in this frame, up in the next.
    void Setze(unsigned long drehen, unsigned long schub) {
        if (drehen != gedreht) {
            if (gedreht) fahrer.Taste(gedreht, false);
            if (drehen) fahrer.Taste(drehen, true);
            gedreht = drehen;
        }
        if (geschoben) fahrer.Taste(geschoben, false);
        geschoben = schub;
        if (schub) fahrer.Taste(schub, true);
    }

    Fahrer& fahrer;
    double dSinn = 0.0;  // angle change of a D frame; its sign is what counts
    unsigned long gedreht = 0;
    unsigned long geschoben = 0;
};

// What the scoring reads in a frame.
struct Stand {
    uint32_t frames = 0;
    double weg = 0.0;
    double kraftWerk = 0.0;  // percent
    double treibWerk = 0.0;
};

class BahnLevelLauf : public FahrerTest<CQEditionBahn> {
protected:
    bool Starte(const char* level) {
        std::string fehler;
        EXPECT_TRUE(fahrer->Starte({std::string("/LvlName=") + level}, fehler)) << fehler;
        if (!fehler.empty()) return false;
        int32_t breite = 0, hoehe = 0;
        BsGibBildschirmGroesse(breite, hoehe);
        EXPECT_EQ(breite, 1280);
        EXPECT_EQ(hoehe, 1024);
        pilot = std::make_unique<Pilot>(*fahrer);
        return true;
    }
    // The open level dialog, or null.
    CQLevelDialog* OffenerDialog() const {
        CQTamerixArea* area = fahrer->Area();
        CQLevelDialogs* dialoge = area ? area->HolLevelDialoge() : nullptr;
        for (int32_t i = 0; dialoge && i < dialoge->GibAnzahl(); ++i) {
            CQLevelDialog* d = dialoge->GibDialog(i);
            CQString zustand;
            if (d->GibVariablen() && d->GibVariablen()->Lookup("DIALOG", zustand) && zustand == "AKTIV") return d;
        }
        return nullptr;
    }
    // The texts of the open level dialog's elements, the window's title
    // first; empty without a dialog.
    std::vector<std::string> DialogTexte() const {
        std::vector<std::string> texte;
        const CQLevelDialog* d = OffenerDialog();
        const CQDialogVerw* verw = d ? d->GibDialoge() : nullptr;
        if (!verw) return texte;
        if (const auto* fenster = dynamic_cast<const CQDialogFenster*>(verw->Erster()))
            texte.push_back(fenster->GibTitel().GibText());
        for (const CQDialog* e : verw->GibElemente())
            for (const CQString& t : e->GibTexte()) texte.push_back(t.GibText());
        return texte;
    }
    // Moves the pointer down the open dialog's window, a frame a step, until
    // a name field says the mouse is on it.
    bool ZeigeAufNamensFeld() {
        for (int32_t i = 0; i < kBisDialog && !OffenerDialog(); ++i)
            if (fahrer->Frame()) return false;
        const CQLevelDialog* d = OffenerDialog();
        const CQDialogVerw* verw = d ? d->GibDialoge() : nullptr;
        const CQDialog* fenster = verw ? verw->Erster() : nullptr;
        if (!fenster) return false;
        const CQPunkt ecke = fenster->GibPosition();
        const int32_t x = ecke.IntX() + static_cast<int32_t>(fenster->GibBreite() / 2);
        const int32_t unten = ecke.IntY() + static_cast<int32_t>(fenster->GibHoehe());
        for (int32_t y = ecke.IntY(); y < unten; y += kSuchSchritt) {
            fahrer->Zeige(x, y);
            if (fahrer->Frame()) return false;
            for (const CQDialog* e : verw->GibElemente())
                if (const auto* frage = dynamic_cast<const CQDialogFrage*>(e); frage && frage->MausDrauf) return true;
        }
        return false;
    }
    // Clears the field the mouse is on (it starts with the current name),
    // types text (capitals with Shift) and Return.
    void Tippe(const std::string& text) {
        for (int32_t i = 0; i < kNamenLaenge; ++i) fahrer->Tippe(XK_BackSpace);
        for (char c : text) {
            const bool gross = c >= 'A' && c <= 'Z';
            if (gross) fahrer->Taste(XK_Shift_L, true);
            fahrer->Tippe(static_cast<unsigned long>(gross ? c - 'A' + 'a' : c));
            if (gross) fahrer->Taste(XK_Shift_L, false);
        }
        fahrer->Tippe(XK_Return);
    }
    Stand Lies() const {
        Stand s;
        const CQAreaMbl* m = Spieler();
        if (!m || !fahrer->Area()) return s;
        s.frames = fahrer->Area()->GibFrameZahl();
        s.weg = m->GibWegSumme();
        const auto prozent = [](const CQAreaMblTank* t) {
            return t && t->GibKapazitaet() > 0.0 ? t->GibInhalt() / t->GibKapazitaet() * 100.0 : 0.0;
        };
        s.kraftWerk = prozent(m->GibKraftWerk());
        s.treibWerk = prozent(m->GibTreibWerk());
        return s;
    }
    // Flies to the circle name until it is taken (gone or finished), the
    // level ended or the bound came. True when taken.
    bool FliegeDurch(const char* name, int32_t bis) {
        while (fahrer->Frames() < bis && !IstBeendet()) {
            const auto* kreis = dynamic_cast<const CQAreaMbl*>(fahrer->Objekt(name));
            if (!kreis || kreis->IstErreicht()) return true;
            if (fahrer->IstDialog()) {
                pilot->LasseLos();
                fahrer->SchliesseDialoge(kDialogTasten);
                continue;
            }
            stand = Lies();
            if (pilot->Schritt(kreis->GibPosition())) return false;
        }
        const auto* kreis = dynamic_cast<const CQAreaMbl*>(fahrer->Objekt(name));
        return !kreis || kreis->IstErreicht();
    }
    // Flies into the circle name, brakes there with X and holds still until
    // the level ends or the bound came. True when it ended.
    bool HalteIn(const char* name, int32_t bis) {
        const CQMobile* kreis = fahrer->Objekt(name);
        if (!kreis) return false;
        const CQPunkt mitte = kreis->GibPosition();
        const double radius = kreis->GibRadius();
        bool gebremst = false;
        while (fahrer->Frames() < bis && !IstBeendet()) {
            const CQAreaMbl* s = Spieler();
            if (!s) return false;
            stand = Lies();
            if (!gebremst && s->GibPosition().Abstand(mitte) < kBremsAnteil * radius) {
                gebremst = true;
                if (pilot->Bremse()) return false;
            } else if (gebremst ? pilot->Treibe() : pilot->Schritt(mitte)) {
                return false;
            }
        }
        return IstBeendet();
    }

    // The player's craft kept on the centre of the object, with its
    // velocity, for up to frames frames: the frames run until the level
    // ended, 0 when it did not (or the object is gone).
    int32_t FahreMit(const char* name, int32_t frames) {
        for (int32_t i = 1; i <= frames; ++i) {
            const CQMobile* o = fahrer->Objekt(name);
            CQAreaMbl* s = Spieler();
            if (!o || !s) return 0;
            s->SetzePosition(o->GibPosition());
            const double v = o->GibGeschwindigkeit();
            SetzeGeschwindigkeitVektor(*s, v * std::cos(o->GibRichtung()), v * std::sin(o->GibRichtung()));
            stand = Lies();
            if (fahrer->Frame()) return 0;
            if (IstBeendet()) return i;
        }
        return 0;
    }
    // Whether the circle is finished or gone (a finished circle may remove
    // itself).
    bool IstGenommen(const char* name) const {
        const auto* kreis = dynamic_cast<const CQAreaMbl*>(fahrer->Objekt(name));
        return !kreis || kreis->IstErreicht();
    }
    // The success dialog closed with Enter; true when the world then asks
    // for the level of that name.
    bool WeiterZu(const char* naechster) {
        for (int32_t i = 0; i < kBisDialog && !fahrer->IstDialog(); ++i)
            if (fahrer->Frame()) return false;
        if (!fahrer->IstDialog()) return false;
        fahrer->SchliesseDialoge(kDialogTasten);
        for (int32_t i = 0; i < kBisNaechsterLevel && fahrer->Welt()->HolLevelName() != CQString(naechster); ++i)
            if (fahrer->Frame()) break;
        return fahrer->Welt()->HolLevelName() == CQString(naechster);
    }
    // The points of the level just won against the scoring's rules, and the
    // run's numbers on the test's output.
    void PruefePunkte(int32_t nummer, int32_t basis, double tankReferenz = 200.0) {
        CQSpieler* profil = fahrer->Welt()->HolSpieler();
        EXPECT_EQ(profil->aErgebnisse[nummer].lMal, 1);
        EXPECT_EQ(profil->GibLevelPunkte(), ErwartetePunkte(basis, profil->GibBonus(), tankReferenz, stand.frames,
                                                            stand.weg, stand.kraftWerk, stand.treibWerk));
        std::cout << "level " << nummer << " done at frame " << fahrer->Frames() << ", level clock "
                  << stand.frames << ", path " << stand.weg << ", tanks " << stand.kraftWerk << " / "
                  << stand.treibWerk << " %, bonus " << profil->GibBonus() << ", points "
                  << profil->GibLevelPunkte() << "\n";
    }

    static constexpr double kBremsAnteil = 0.5;  // of the radius: where X is pressed
    std::unique_ptr<Pilot> pilot;
    Stand stand;  // as read before the last frame
};

constexpr int32_t kTankFrames = 6000;
// Field units between the craft and a tanker while it refuels.
constexpr double kTankAbstand = 100.0;

// The later levels' runs: the craft kept by an object, the level waited
// out, the message log read.
class BahnSpaetLauf : public BahnLevelLauf {
protected:
    // The craft kept at the object's position plus versatz, with the
    // object's velocity, each frame until bedingung holds or the level
    // ended; dialogs that open meanwhile are closed with Enter. False when
    // the bound came first or the object is gone.
    // mitTempo false: the craft at rest, only its place follows the object,
    // so that riding along adds no path to the score.
    template <class B>
    bool HalteBei(const char* name, const CQPunkt& versatz, B bedingung, int32_t frames, bool mitTempo = true) {
        for (int32_t i = 0; i < frames; ++i) {
            if (bedingung() || IstBeendet()) return true;
            if (fahrer->IstDialog()) {
                fahrer->SchliesseDialoge(kDialogTasten);
                continue;
            }
            const CQMobile* o = fahrer->Objekt(name);
            CQAreaMbl* s = Spieler();
            if (!o || !s) return false;
            s->SetzePosition(CQPunkt(o->GibPosition().X() + versatz.X(), o->GibPosition().Y() + versatz.Y()));
            const double v = mitTempo ? o->GibGeschwindigkeit() : 0.0;
            SetzeGeschwindigkeitVektor(*s, v * std::cos(o->GibRichtung()), v * std::sin(o->GibRichtung()));
            stand = Lies();
            if (fahrer->Frame()) return false;
        }
        return bedingung() || IstBeendet();
    }
    // Frames without holding until the level ended; false at the bound.
    bool BisEnde(int32_t frames) {
        for (int32_t i = 0; i < frames && !IstBeendet(); ++i) {
            stand = Lies();
            if (fahrer->Frame()) return false;
        }
        return IstBeendet();
    }
    // Level 9 from its start on: the engine off with S, the craft kept
    // beside the tanker on the side away from the asteroid stream, at its
    // velocity, until the plant tank is half full and the level is won;
    // then its points.
    void TankeLevel9() {
        ASSERT_FALSE(fahrer->Tippe(XK_s));
        ASSERT_FALSE(Spieler()->IstTreibWerkAn()) << "S did not switch the engine off";
        std::vector<std::string> strom;
        for (int32_t i = 1; i <= 18; ++i) strom.push_back("A" + std::to_string(i));
        const CQPunkt neben = WegVon("Kraftstoff", strom, kTankAbstand);
        bool begonnen = false;
        const auto beginnt = [&] { return (begonnen = begonnen || ImLog("Tankvorgang beginnt!")); };
        ASSERT_TRUE(HalteBei("Kraftstoff", neben, beginnt, kBisDialog)) << "no refuelling begun";
        ASSERT_TRUE(HalteBei("Kraftstoff", neben, [&] { return false; }, kTankFrames))
            << "level 9 not ended; plant tank at " << Prozent(Spieler()->GibKraftWerk()) << " %, tanker at "
            << Prozent(dynamic_cast<CQAreaMbl*>(fahrer->Objekt("Kraftstoff"))->GibKraftWerk()) << " %";
        EXPECT_TRUE(fahrer->LevelFertig()->IstErfolg());
        EXPECT_GE(stand.kraftWerk, 49.0);
        EXPECT_EQ(fahrer->Area()->HolAreaObj()->lKraftWerkTanken, 50);
        PruefePunkte(9, 2500, 0.0);
    }
    static double Prozent(const CQAreaMblTank* t) {
        return t && t->GibKapazitaet() > 0.0 ? t->GibInhalt() / t->GibKapazitaet() * 100.0 : 0.0;
    }
    // Whether one of the log's newest lines holds the text.
    bool ImLog(const char* text) const {
        const CQInfo* info = fahrer->Welt()->HolInfo();
        for (int32_t i = 0; info && i < info->GibAnzahl() && i < 8; ++i)
            if (info->GibZeile(i)->GibText().find(text) != std::string::npos) return true;
        return false;
    }
    // The offset of length abstand from the object, away from the centre of
    // the named objects.
    CQPunkt WegVon(const char* name, const std::vector<std::string>& andere, double abstand) const {
        const CQPunkt p = fahrer->Objekt(name)->GibPosition();
        double x = 0.0, y = 0.0;
        int32_t n = 0;
        for (const std::string& a : andere)
            if (const CQMobile* o = fahrer->Objekt(a.c_str())) {
                x += o->GibPosition().X();
                y += o->GibPosition().Y();
                ++n;
            }
        const double dx = p.X() - x / std::max(n, 1), dy = p.Y() - y / std::max(n, 1);
        const double d = std::max(std::hypot(dx, dy), 1e-9);
        return CQPunkt(dx / d * abstand, dy / d * abstand);
    }
};
