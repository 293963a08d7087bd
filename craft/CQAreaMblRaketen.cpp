/*
 * Launches probes and rockets from a craft, books their stock and queues travel and trade tasks. A
 * launch creates nothing itself: it puts commands into the area's list, for a rocket first the new
 * craft, then its task, then its engine start, all linked by one generated name. Every rocket
 * launch ends in StarteRaketen, the forward ones after a search for a target in a cone. Probes and
 * rockets share one start lock, so either kind delays the other. Target lists belong to the craft
 * and are used up by a launch that passes its checks.
 */
#include <cmath>
#include <cstdint>
#include <limits>

#include "area/CQKmmndAufgabe.h"
#include "area/CQKmmndMbl.h"
#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQaKmmnds.h"
#include "base/CQPkListe.h"
#include "base/Ganzzahl.h"
#include "base/Geometrie.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblEigen.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQElemente.h"
#include "craft/CQSilo.h"
#include "game/CQTamerixWelt.h"
#include "sound/CQKrachVrw.h"
#include "ui/CQInfo.h"
#include "physics/CQNaheObjekte.h"
#include "physics/CQSpielPhysik.h"

namespace {

constexpr int32_t kTypRakete = 1013;
constexpr int32_t kSondenSperre = 325;      // frames
constexpr int32_t kRohrSperre = 300;
constexpr int32_t kEinzelSperre = 625;
constexpr int32_t kPaarSperre = 650;
constexpr double kStartAnteil = 0.67;       // launch speed in units of 0.01 c
constexpr double kStartPreis = 1500.0;      // energy per unit of launch speed
constexpr int32_t kTriebwerkVersatz = 25;   // frames before a rocket's engine starts

// Program-wide and not saved: every launch of the program counts on.
int32_t gSondenZaehler = 0;
int32_t gRaketenZaehler = 0;

// Wraps to 1 before the signed addition could overflow; 0 is never given out as a number.
int32_t Weiter(int32_t zaehler) {
    return zaehler == std::numeric_limits<int32_t>::max() ? 1 : zaehler + 1;
}

// The next name "<art>_<n>_<craft>"; a name held by a craft of the area
// (after a load the counters start again at 0) raises the counter again,
// since commands find launched craft by name.
CQString NeuerName(int32_t& zaehler, const char* art, const CQAreaMbl& mobil) {
    const CQTamerixArea* area = mobil.HolArea();
    const CQTamerixAreaObj* reg = area ? area->HolAreaObj() : nullptr;
    CQString name;
    for (;;) {
        zaehler = Weiter(zaehler);
        name.Format("%s_%d_%s", art, zaehler, mobil.GibName().CStr());
        // Only craft block a name, other objects do not. From a counter of 0 a craft "Alfa" gets
        // "Sonde_1_Alfa", or "Sonde_2_Alfa" if the first is taken. Without a register the first
        // candidate is accepted.
        if (!reg || !dynamic_cast<const CQAreaMbl*>(reg->FindeObjekt(name))) return name;
    }
}

// Null without an area or its register, so every caller tests the result before queueing.
CQaKmmnds* Befehle(const CQAreaMbl& mobil) {
    const CQTamerixArea* area = mobil.HolArea();
    return area && area->HolAreaObj() ? area->HolAreaObj()->HolKmmnds() : nullptr;
}

// Engine starts are timed by this area counter, the tasks of a rocket pair by the game counter
// from SpielFrame. The two are separate and must not be exchanged.
uint32_t FeldFrame(const CQAreaMbl& mobil) {
    return mobil.HolArea() ? mobil.HolArea()->GibFrameZahl() : 0;
}

uint32_t SpielFrame(const CQAreaMbl& mobil) {
    const CQTamerixWelt* welt = mobil.HolWelt();
    return welt ? welt->GibFrameZahl() : 0;
}

// A missing list and one without storage both count 0, so the launch loop simply does not run.
int32_t Punktzahl(const CQPkListe* liste) {
    return liste && liste->pListe ? static_cast<int32_t>(liste->pListe->size()) : 0;
}

}  // namespace

// The next launch is numbered 1 again, unless NeuerName finds that name in use.
void CQAreaMbl::RuecksetzeStartZaehler() {
    gSondenZaehler = 0;
    gRaketenZaehler = 0;
}

// Takes ownership of both lists and deletes the old ones; handing a slot its present list keeps
// it. Each slot is compared only with its own new pointer, so a list must neither go into both
// slots nor move from one to the other.
void CQAreaMbl::SetzeRaketenZiele(CQPkListe* ziele1, CQPkListe* ziele2) {
    if (mbl.pRaketenZiele1 != ziele1) delete mbl.pRaketenZiele1;
    if (mbl.pRaketenZiele2 != ziele2) delete mbl.pRaketenZiele2;
    mbl.pRaketenZiele1 = ziele1;
    mbl.pRaketenZiele2 = ziele2;
}

// Returns the places left after loading: 10 places with 4 probes aboard and k = 3 give 3. The
// stock takes all of k; only the returned number stops at 0.
int32_t CQAreaMbl::LadeSonden(const int32_t& k) {
    const int32_t frei = Minus32(mbl.lSondenPlaetze, mbl.lSonden);
    mbl.lSonden = Plus32(mbl.lSonden, k);
    BerechneMasse();
    const int32_t rest = Minus32(frei, k);
    return rest > 0 ? rest : 0;
}

int32_t CQAreaMbl::LadeRaketen(const int32_t& k) {
    // Taken before the stock grows, otherwise k would be subtracted twice from the free places.
    const int32_t frei = Minus32(mbl.lRaketenPlaetze, mbl.lRaketen);
    mbl.lRaketen = Plus32(mbl.lRaketen, k);
    BerechneMasse();
    const int32_t rest = Minus32(frei, k);
    return rest > 0 ? rest : 0;
}

void CQAreaMbl::LagerEin(const int32_t& n, const double& a, const double& v) {
    if (!mbl.pSilo) return;
    // The amount goes in at the old volume per unit; v counts for later stores.
    if (a > 0.0) mbl.pSilo->Einlagern(n, a);
    // Independent of the amount: with a at 0 or below the call can still change the volume per
    // unit alone.
    if (v > 0.0 && mbl.pSilo->GibElemente()) {
        if (CQElem* elem = mbl.pSilo->GibElemente()->Element(n)) elem->dVolumenJeEinheit = v;
    }
}

bool CQAreaMbl::StarteSonde() {
    if (mbl.lSonden <= 0 || GibStartSperre() != 0) return false;
    CQPunkt start = GibPosition();
    // The stock's parity picks the side, so launches alternate: with 5 probes left the angle is
    // +90 degrees, with 4 it is -90. It must be read before the stock is reduced below.
    VerschiebePolar(start, GibWinkel() + (mbl.lSonden % 2 != 0 ? kPi / 2.0 : -kPi / 2.0), 3.0 * GibRadius());
    const CQString name = NeuerName(gSondenZaehler, "Sonde", *this);
    if (CQaKmmnds* befehle = Befehle(*this))
        befehle->FuegeEin(new CQKmmndAddAreaMbl(0, GibPartei(), CQString("SATELLITKLEIN"), name, start,
                                                GibWinkel(), GibRichtung(), GibGeschwindigkeit()));
    --mbl.lSonden;
    SetzeStartSperre(kSondenSperre);
    return true;
}

bool CQAreaMbl::StarteRaketeVorn() {
    return StarteRaketeVornMit(0, 0);
}

// The cone angle of 3π/32 is 16.875 degrees. An id of 0 means no target; the call then ends here,
// without the message and warning sound of StarteRaketen.
bool CQAreaMbl::StarteRaketeVornMit(const int32_t& modus, const int32_t& wert) {
    const CQNaheObjekte* nahe = GibNaheObjekte();
    if (!nahe) return false;
    const uint32_t ziel = nahe->SucheImKegel(this, nullptr, GibWinkel(), 3.0 * kPi / 32.0, kTypRakete, true, false);
    if (ziel == 0) return false;
    return StarteRaketen(static_cast<int32_t>(ziel), modus, wert);
}

// Returns true once at least one rocket has left. Launches go from the points of the target lists
// if there are lists, otherwise beside the hull. The stock and the lock are tested only on entry,
// the stock again before each further rocket.
bool CQAreaMbl::StarteRaketen(const int32_t& ziel, const int32_t& modus, const int32_t& wert) {
    if (mbl.lRaketen < 1 || GibStartSperre() != 0) {
        CQTamerixWelt* welt = HolWelt();
        // The message needs an empty stock, while the warning sound also answers a start that is
        // merely locked.
        if (IstAreaMobil() && mbl.lRaketen == 0 && welt && welt->HolInfo())
            welt->HolInfo()->NeueMeldung(CQString("Die letzen Raketen sind raus!"));
        if (welt && welt->HolKrach()) welt->HolKrach()->SpielKrach(CQString("Warnung"), 1);
        return false;
    }
    const CQTamerixArea* area = HolArea();
    const CQTamerixAreaObj* reg = area ? area->HolAreaObj() : nullptr;
    // The id may belong to a craft that is gone by now, so the target is looked up before any
    // energy is spent.
    const CQAreaMbl* gegner = reg ? reg->FindeMbl(static_cast<uint32_t>(ziel)) : nullptr;
    if (!gegner) {
        if (IstAreaMobil() && HolWelt() && HolWelt()->HolInfo())
            HolWelt()->HolInfo()->NeueMeldung(CQString("Kein Feind .. kein Raketenstart!"));
        return false;
    }

    // Launch speed from the battery of the plant (own or the carrier's);
    // without plant, or too little charge, the rockets start without it.
    double u = kStartAnteil * 0.01 * area->GibC();
    // With c = 1000 the speed u is 6.7 and the price 10050. It is paid once per call, not per
    // rocket. The test for an efficiency above 0 also guards the division.
    const double preis = kStartPreis * u;
    CQAreaMblKraftWerk* werk = GibKraftWerk();
    if (werk && werk->GibLadung() > preis && werk->GibAkkuWirkungsGrad() > 0.0)
        werk->SetzeLadung(werk->GibLadung() - preis / werk->GibAkkuWirkungsGrad());
    else
        u = 0.0;

    // Bearing to the target against the heading, in (-pi, pi]: a target
    // straight behind counts to the positive side.
    double h = WinkelNormPi(GibPosition().Winkel(gegner->GibPosition()) - GibWinkel());
    if (h <= -kPi) h += 2.0 * kPi;
    // Must run before the lists are read into listen, since the own craft prepares them here.
    if (mbl.pEigen) mbl.pEigen->BaueRaketenZiele();
    CQaKmmnds* befehle = Befehle(*this);
    const CQPkListe* listen[2] = {mbl.pRaketenZiele1, mbl.pRaketenZiele2};
    bool gestartet = false;

    if (listen[0] || listen[1]) {
        const bool beide = listen[0] && listen[1];
        // With both lists the bearing picks one: h = 0.5 or 0 takes the first, h = -0.5 the
        // second. A single list is used whatever the bearing, and modus 2 fires from both.
        const bool gewaehlt[2] = {!beide || h >= 0.0, !beide || h < 0.0};
        // Counts across both lists, so the engines start one frame apart: the first 26 frames from
        // now, the second 27.
        int32_t anzahl = 0;
        for (int32_t g = 0; g < 2; ++g) {
            if (!listen[g] || mbl.lRaketen <= 0 || !(gewaehlt[g] || modus == 2)) continue;
            // Each list starts again with these values. With wert up to 300 the rockets wait 375,
            // 280 and 185 frames and thrust for 20, 60 and 100; a wert of 500 makes the first wait
            // 575.
            int32_t verzug = 75;
            int32_t warteBasis = wert > 300 ? wert : 300;
            int32_t schub = 20;
            double v = u;
            for (int32_t i = 0; i < Punktzahl(listen[g]) && mbl.lRaketen > 0; ++i) {
                const CQPunkt punkt = listen[g]->HolPunkt(i);
                double geschw = 0.0;
                double richtung = 0.0;
                // Adds the launch speed along the point's direction to the craft's own motion,
                // with the area's GibMaxVg as limit. With v = 0 the rocket just keeps the motion
                // of the craft.
                CQSpielPhysik::PolarVektorSumme(GibGeschwindigkeit(), GibRichtung(), v, punkt.GibRichtung(),
                                               area->GibMaxVg(), &geschw, &richtung);
                const CQString name = NeuerName(gRaketenZaehler, "Rakete", *this);
                ++anzahl;
                if (befehle) {
                    befehle->FuegeEin(new CQKmmndAddAreaMbl(0, GibPartei(), CQString("RAKETE"), name, punkt,
                                                            punkt.GibRichtung(), richtung, geschw));
                    auto* aufgabe = new CQKmmndAufgabeRakete(0);
                    aufgabe->SetzZielId(static_cast<uint32_t>(ziel));
                    aufgabe->SetzeRaketeName(name);
                    // Modes 0 to 2 reach the task as 1 to 3 here, whereas the launch beside the
                    // hull passes 0 or 2.
                    aufgabe->SetzeModus(modus + 1);
                    aufgabe->SetzeKurs(GibWinkel());
                    aufgabe->SetzeSchubFrames(schub);
                    aufgabe->SetzeWarteFrames(verzug + warteBasis);
                    befehle->FuegeEin(aufgabe);
                    befehle->AddStartTreibWerk(FeldFrame(*this) + static_cast<uint32_t>(anzahl + kTriebwerkVersatz),
                                               0, name);
                }
                // Setting the lock inside the loop does not stop the volley, because it is tested
                // only on entry.
                SetzeStartSperre(kRohrSperre);
                --mbl.lRaketen;
                gestartet = true;
                verzug -= 25;
                warteBasis -= 70;
                schub += 40;
                v *= 1.05;
            }
        }
    } else {
        // Beside the hull, on the side away from the target. Modes 1 and 3
        // have no program of their own here and start as 0 and 2.
        const int32_t art = modus == 1 ? 0 : modus == 3 ? 2 : modus;
        // Any modus outside 0 to 3 starts nothing, and the call returns false.
        if (art == 0 || art == 2) {
            // A target at h = 1.0 gives -90 degrees, one at h = -1.0 gives +90; h = 0 counts with
            // the negative side.
            const double s = h > 0.0 ? -kPi / 2.0 : kPi / 2.0;
            const uint32_t triebwerk = FeldFrame(*this) + 1 + kTriebwerkVersatz;
            // Queues one rocket and takes it from the stock. The start lock is left to the
            // branches below, as a single rocket and a pair lock for different times.
            const auto starte = [&](double seite, const CQString& name, uint32_t faellig, int32_t auftrag,
                                    double kurs, int32_t schub, int32_t warten) {
                CQPunkt start = GibPosition();
                VerschiebePolar(start, GibWinkel() + seite, 2.0 * GibRadius());
                if (befehle) {
                    befehle->FuegeEin(new CQKmmndAddAreaMbl(0, GibPartei(), CQString("RAKETE"), name, start,
                                                            GibWinkel(), GibRichtung(), GibGeschwindigkeit()));
                    auto* aufgabe = new CQKmmndAufgabeRakete(faellig);
                    aufgabe->SetzZielId(static_cast<uint32_t>(ziel));
                    aufgabe->SetzeRaketeName(name);
                    aufgabe->SetzeModus(auftrag);
                    aufgabe->SetzeKurs(kurs);
                    aufgabe->SetzeSchubFrames(schub);
                    aufgabe->SetzeWarteFrames(warten);
                    befehle->FuegeEin(aufgabe);
                    befehle->AddStartTreibWerk(triebwerk, 0, name);
                }
                --mbl.lRaketen;
            };
            const CQString name = NeuerName(gRaketenZaehler, "Rakete", *this);
            if (art == 0) {
                starte(s, name, 0, 0, 0.0, 0, 0);
                SetzeStartSperre(kEinzelSperre);
            } else {
                // The course points to the side the rocket leaves from, so the two of a pair fly
                // apart. Here wert is the waiting time itself, without the minimum of 300 used
                // with lists.
                starte(s, name, SpielFrame(*this), 2, WinkelNorm(GibWinkel() + s), 75, wert);
                // With only one rocket in stock the pair shrinks to one, but the longer lock of a
                // pair still applies.
                if (mbl.lRaketen > 0)
                    starte(-s, name + CQString("2"), SpielFrame(*this), 2, WinkelNorm(GibWinkel() - s), 75, wert);
                SetzeStartSperre(kPaarSperre);
            }
            gestartet = true;
        }
    }
    // Deletes the lists, so the pointers in listen are invalid from here on. The early returns
    // above leave the lists in place for a later try.
    SetzeRaketenZiele(nullptr, nullptr);
    return gestartet;
}

// Queues the task only for b above 0. The result is false in either case and does not tell whether
// anything was queued.
bool CQAreaMbl::BefehlGehZumZiel(uint32_t faellig, const CQString& ziel, double a, double b, double c, int32_t n) {
    CQaKmmnds* befehle = Befehle(*this);
    if (b > 0.0 && befehle)
        befehle->FuegeEin(new CQKmmndAufgabeGehZumZiel(faellig, GibId(), ziel, ReiseWerte{a, b, c, n}));
    return false;
}

// Same condition and result as BefehlGehZumZiel. The second name comes after the numbers here but
// directly behind the first in the task.
bool CQAreaMbl::BefehlGehZumHandler(uint32_t faellig, const CQString& erster, double a, double b, double c,
                                    const CQString& zweiter, int32_t n) {
    CQaKmmnds* befehle = Befehle(*this);
    if (b > 0.0 && befehle)
        befehle->FuegeEin(
            new CQKmmndAufgabeGehZumHandler(faellig, GibId(), erster, zweiter, ReiseWerte{a, b, c, n}));
    return false;
}

// The task names this craft by id, unlike the rocket tasks, whose craft does not exist yet when
// they are queued. Without a command list the call does nothing.
void CQAreaMbl::BefehlHandelMit(uint32_t faellig, int32_t i, const CQString& partner, int32_t j) {
    if (CQaKmmnds* befehle = Befehle(*this))
        befehle->FuegeEin(new CQKmmndAufgabeHandelMit(faellig, GibId(), partner, i, j));
}
