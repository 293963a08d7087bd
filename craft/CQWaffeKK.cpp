/*
 * Models one gun of a craft, from the fixed model table through the per-frame firing cycle to
 * aiming, damage marks and outline. Schritt drives the cycle: it checks rounds and power plant,
 * then gives the frame to at most one phase, in the order after-shot, tensioning, waiting loaded,
 * loading. The timers dNachSchussZeit and dSpannZeit and the flag bGeladen carry the phase from
 * frame to frame, and ZieheEnergie decides whether it may advance. SetzeFeuer only leaves a
 * request; Schritt picks it up once the magazine is ready and calls Feuere after tensioning.
 * BaueForm needs type, size, magazine and mount point set beforehand, since it derives the outline
 * and round marks from them.
 */
#include "craft/CQWaffeKK.h"

#include <algorithm>
#include <cmath>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"
#include "base/CQFeldStrom.h"
#include "base/CQEdition.h"
#include "base/CQPkListe.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaKug.h"
#include "bodies/CQXploCo.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblWaffen.h"
#include "craft/CQZustand.h"
#include "game/CQSpieler.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "physics/CQMobGravImp.h"
#include "sound/CQKrachVrw.h"

namespace {

// Speeds as shares of c: 0.051, 0.053, 0.059 and the spread base 0.01.
const CQWaffenModell kModelle[6] = {
    {1, "ZivilAusf\xFChrung", "RDKz (Roter Drachen)", 26, 22, 0.4, 1.15, 60, 29, 0.051, 0.005, 0.01,
     3, 7, 4, 0.25, 0.25, 0.25, 750, 1.0, 1, 1, 101, true},
    {10, "Milit\xE4rAusf\xFChrung", "RDKm (Roter Drachen)", 27, 22, 0.6, 1.15, 160, 79, 0.051, 0.01, 0.015,
     3, 7, 8, 0.5, 0.312, 0.312, 950, 2.5, 1, 1, 101, false},
    {2, "ZivilAusf\xFChrung", "GTKz (Gelber Teufel)", 24, 41, 0.4, 0.85, 80, 39, 0.053, 0.003, 0.007,
     3, 8, 6, 0.25, 0.356, 0.312, 600, 1.0, 1, 1, 102, true},
    {20, "Milit\xE4rAusf\xFChrung", "GTKm (Gelber Teufel)", 25, 41, 0.6, 0.85, 160, 79, 0.053, 0.006, 0.009,
     4, 8, 8, 0.5, 0.416, 0.416, 700, 2.0, 1, 2, 102, false},
    {3, "ZivilAusf\xFChrung", "BGKz (Blaue Glut)", 22, 74, 0.4, 0.35, 120, 59, 0.059, 0.001, 0.0015,
     3, 7, 9, 0.25, 0.416, 0.416, 1000, 1.0, 1, 1, 103, true},
    {30, "Milit\xE4rAusf\xFChrung", "BGKm (Blaue Glut)", 23, 74, 0.6, 0.35, 360, 179, 0.059, 0.003, 0.003,
     5, 7, 18, 0.5, 0.624, 0.416, 1500, 1.5, 1, 3, 103, false},
};

// Below this the magazine counts as empty while loading.
constexpr double kFastNull = 0.999985;

// Cycle sounds by type: pitch and volume of loading, tensioning, ready and
// firing, and the firing sound's name.
struct KrachZeile {
    int32_t lTyp;
    double laden[2];
    double spannen[2];
    double bereit[2];
    double feuern[2];
    const char* sFeuern;
};
// The rows stand in a different order from kModelle, so a row must be found by lTyp and not by a
// shared index.
const KrachZeile kKrach[6] = {
    {1, {0.4, 50}, {0.4, 50}, {0.3, 30}, {0.6, 60}, "WaffeFeuern1"},
    {2, {0.5, 70}, {0.6, 70}, {0.5, 50}, {0.7, 70}, "WaffeFeuern2"},
    {3, {0.7, 85}, {0.8, 90}, {0.7, 70}, {0.8, 80}, "WaffeFeuern3"},
    {10, {0.5, 70}, {0.5, 60}, {0.4, 40}, {0.4, 40}, "WaffeFeuern1"},
    {20, {0.7, 85}, {0.7, 80}, {0.6, 60}, {0.5, 50}, "WaffeFeuern2"},
    {30, {0.9, 100}, {0.9, 100}, {0.8, 80}, {0.6, 60}, "WaffeFeuern3"},
};

// Null for an unknown type, which leaves the four Krach methods silent instead of failing.
const KrachZeile* GibKrachZeile(int32_t typ) {
    for (const KrachZeile& z : kKrach)
        if (z.lTyp == typ) return &z;
    return nullptr;
}

// Sounds only for the player's craft or a craft in its tow.
bool HoertSpieler(const CQAreaMbl* mbl) {
    if (!mbl) return false;
    if (mbl->IstAreaMobil()) return true;
    // A craft that has a coupling of its own, or is not coupled at all, is not in tow, so it stays
    // silent even near the player.
    if (mbl->GibKoppelung() || !mbl->IstGekoppelt()) return false;
    const CQAreaMbl* traeger = dynamic_cast<const CQAreaMbl*>(mbl->GibTraeger());
    return traeger && traeger->IstAreaMobil();
}

void Spiele(const CQAreaMbl* mbl, const char* name, double tonhoehe, double lautstaerke) {
    if (!HoertSpieler(mbl)) return;
    CQTamerixWelt* welt = mbl->HolWelt();
    CQKrachVrw* krach = welt ? welt->HolKrach() : nullptr;
    if (!krach) return;
    const CQString s(name);
    // Pitch and volume are set on the named sound before it is played; volumes above 100 are cut
    // to 100.
    krach->SetzeKlang(s, std::min(100.0, lautstaerke), tonhoehe);
    krach->SpielKrach(s, 1);
}

// The mount point moved along the barrel, turned by the direction and moved
// to the craft's position.
CQPunkt AmLauf(const CQPunkt& ort, double abstand, double richtung, const CQPunkt& position) {
    // The shift along +x must come before the turn, so that mount offset and barrel turn together
    // about the craft's centre. With mount (10, 0), distance 5, direction π and craft at (100,
    // 100) the point goes to (15, 0), then (-15, 0), then (85, 100).
    CQPunkt p(ort);
    VerschiebePolar(p, 0.0, abstand);
    p.DreheUm(richtung, CQPkt());
    p.Verschiebe(position.X(), position.Y());
    return p;
}

// Distance over speed plus a fixed 8 frames: 400 units at speed 20 give 28. It divides by v, so
// callers must rule out a speed of 0 first, as VorhalteWinkel does.
double Flugzeit(const CQPunkt& ziel, const CQPunkt& start, double v) { return ziel.Abstand(start) / v + 8.0; }

}  // namespace

// Weighted sum of four densities. At edition factor 1 copper weighs 0.35 x 0.5 = 0.175 for civil
// and 0.4 x 0.5 = 0.2 for military units; the model element weighs 0.45 for both.
double CQWaffenModell::StrukturMasse(double masseWert, double hullDichte, double abteilSpezMasse,
                                     double kupferDichte, double elementDichte) const {
    const double f = GibEdition().GibStrukturMassFaktor();
    const double a = bZivil ? 0.07 : 0.05;
    const double b = bZivil ? 0.13 : 0.1;
    const double kupfer = (bZivil ? 0.35 : 0.4) * f;
    return masseWert *
           (a * hullDichte + b * abteilSpezMasse + kupfer * 0.5 * kupferDichte + 0.45 * f * elementDichte);
}

// A combat turret takes the model's fixed count and ignores the length. Otherwise type 1, with
// divisor 7 and cap 4, gets 14 / 7 + 1 = 3 rounds at length 14, and 4 instead of 5 at length 28.
int32_t CQWaffenModell::MagazinGroesse(double laenge, bool kampfTurm) const {
    if (kampfTurm) return lMagazinTurm;
    return Runde(std::min(laenge / dMagazinTeiler + 1.0, dMagazinGrenze));
}

// Type 1 with factor 0.4 and cap 1.15 gets 0.8 at width 2, but 1.15 instead of 1.6 at width 4.
double CQWaffenModell::Kaliber(double breite) const { return std::min(dKaliberFaktor * breite, dKaliberGrenze); }

// The pointer leads into the static table, so it stays valid for the whole run and must not be
// deleted.
const CQWaffenModell* CQWaffeKK::GibModell(int32_t typ) {
    for (const CQWaffenModell& m : kModelle)
        if (m.lTyp == typ) return &m;
    return nullptr;
}

int32_t CQWaffeKK::KugelArt(int32_t typ) {
    const CQWaffenModell* m = GibModell(typ);
    return m ? m->lKugelArt : 0;
}

CQWaffeKK::CQWaffeKK() { KlassenName = "CQWaffeKK"; }

CQWaffeKK::~CQWaffeKK() { Loesche(); }

// Resetting the pointers lets this run repeatedly: BaueForm calls it before building anew, and the
// destructor calls it again.
void CQWaffeKK::Loesche() {
    delete pUmriss;
    delete pMarken;
    delete pSchaden;
    pUmriss = nullptr;
    pMarken = nullptr;
    pSchaden = nullptr;
}

// No root record: the place first.
template <class S, class F>
void CQWaffeKK::Felder(S& s, F&& f) {
    // Writing and reading both pass through this one list, so its order is the record's layout.
    // Moving, adding or dropping a field here changes both directions at once and makes existing
    // records unreadable.
    f(s.ptOrt);
    f(s.sAusfuehrung);
    f(s.sModell);
    for (auto* d : {&s.dLaenge, &s.dBreite, &s.dMasse, &s.dMaxReichweite, &s.dReichweite, &s.dMuendungsGeschw,
                    &s.dGeschwStreuung, &s.dMagazin, &s.dGeladen, &s.dLadeRate, &s.dKapazitaet, &s.dVorrat,
                    &s.dKaliber, &s.dGeschossDichte, &s.dGeschossMasse, &s.dWirkungsgrad, &s.dLadeEnergie,
                    &s.dSpannEnergie, &s.dSchussEnergie, &s.dExtraSchussEnergie, &s.dEnergiePuffer, &s.dRichtung,
                    &s.dTrefferFaktor, &s.dZustand, &s.dSpannZeit, &s.dSpannRate, &s.dNachSchussZeit,
                    &s.dNachSchussRate, &s.dLetzterVorhalt})
        f(*d);
    for (auto* l : {&s.lZiel, &s.lTyp, &s.lGruppe, &s.lId, &s.lReserve, &s.lAusstehend, &s.lSalve}) f(*l);
    for (auto* b : {&s.bEnergieBereit, &s.bGeladen, &s.bFeuer, &s.bUnMunition}) f(*b);
    f(s.aReserve);
    f.Objekt(s.pUmriss);
    f.Objekt(s.pMarken);
    f.Objekt(s.pSchaden);
}

void CQWaffeKK::Speichern(CQBinOStream& os) const { Felder(*this, FeldSchreiber{os}); }

void CQWaffeKK::Laden(CQBinIStream& is) {
    Felder(*this, FeldLeser{is});
    // The fraction is not part of the record, so it has to be derived after the efficiency has
    // been read. An efficiency of 0.6561 gives 1 - 0.9 = 0.1; an efficiency of 1 gives no loss.
    dVerlustAnteil = 1.0 - std::pow(dWirkungsgrad, 0.25);
}

// Drops the fire request but leaves both phase timers alone, so a phase already begun resumes once
// energy is back.
void CQWaffeKK::Stoppe() {
    bFeuer = 0;
    lAusstehend = 0;
}

// The buffer pays only when it covers the whole need; otherwise the plant is asked for the full
// amount, not for the difference. If the need is 10 and the plant yields 6 a frame, the buffer
// grows to 6, then 12, and the third call succeeds and leaves 2. mbl must not be null.
bool CQWaffeKK::ZieheEnergie(double bedarf, CQAreaMbl* mbl) {
    if (dEnergiePuffer >= bedarf) {
        dEnergiePuffer -= bedarf;
        return true;
    }
    CQAreaMblKraftWerk* kw = mbl->GibKraftWerk();
    const double d = kw ? kw->EntladeBisRest(bedarf, 5.0) : 0.0;
    // The heat follows what was really drawn, so a partial draw that makes the phase wait heats
    // the plant too.
    HeizeKraftWerk(d, mbl);
    if (d >= bedarf) return true;
    mbl->MeldeLastSpitze(bedarf);
    // The partial draw is kept for a later frame, otherwise a weak plant would lose it and the
    // phase might never advance.
    dEnergiePuffer += d;
    bEnergieBereit = 0;
    return false;
}

void CQWaffeKK::HeizeKraftWerk(double energie, CQAreaMbl* mbl) {
    if (energie <= 0.0 || dVerlustAnteil <= 0.0 || !mbl) return;
    CQAreaMblKraftWerk* kw = mbl->GibKraftWerk();
    if (!kw) return;
    // A draw of 100 at a loss fraction of 0.1 gives 10. With a bay of mass 50 and heat capacity 2
    // the plant's temperature then rises by 10 / 100 = 0.1. The heat capacity comes from the
    // weapon bay, the temperature belongs to the plant.
    const double verlust = dVerlustAnteil * energie;
    kw->LiefereEnergie(verlust, false);
    const CQAreaMblWaffen* bucht = mbl->GibWaffen();
    const double waerme = bucht ? bucht->GibMasse() * bucht->GibWaermeKapazitaet() : 0.0;
    // A bay without mass or heat capacity takes no heat.
    if (waerme > 0.0) kw->SetzeTemperatur(kw->GibTemperatur() + verlust / waerme);
}

void CQWaffeKK::Schritt(CQAreaMblWaffen* bucht, CQAreaMbl* mbl) {
    bEnergieBereit = 0;
    CQAreaMblKraftWerk* kw = mbl ? mbl->GibKraftWerk() : nullptr;
    // Rounds in the stock and in the magazine count together, so the gun goes on firing its last
    // magazine after the stock has run out.
    if (dVorrat + dGeladen <= 0.0 || !kw) {
        bGeladen = 0;
        Stoppe();
        return;
    }
    const double zyklus = dLadeEnergie + dSpannEnergie + dSchussEnergie + dExtraSchussEnergie;
    // The charge above a 5 % rest must exceed one and a quarter cycles. With a capacity of 1000
    // and a cycle of 100 the charge has to be above 50 + 125 = 175. Below that the request is
    // dropped and the timers stand still.
    if (kw->GibLadung() - 0.05 * kw->GibAkkuKapazitaet() > 1.25 * zyklus) {
        bEnergieBereit = 1;
    } else {
        Stoppe();
        return;
    }
    // Unless a battery is present and more than half full, two and a half cycles are reported as a
    // load peak, even in a frame in which the gun only waits.
    if (!(kw->IstAkkuVorhanden() && kw->GibLadung() > kw->GibHalbeKapazitaet())) mbl->MeldeLastSpitze(2.5 * zyklus);

    // This phase is tested first, so neither tensioning nor loading starts before it has run out.
    // At calibre 1 and rate 0.25 the timer starts at 2.5 and falls by 0.5 a frame, which takes
    // five frames.
    if (dNachSchussZeit > 0.0) {
        if (!ZieheEnergie(dLadeEnergie, mbl)) return;
        dNachSchussZeit -= 2.0 * dKaliber * dNachSchussRate;
        if (dNachSchussZeit <= 0.0) {
            dNachSchussZeit = 0.0;
            lAusstehend = 0;
            KrachBereit(mbl);
        }
        return;
    }
    if (dSpannZeit > 0.0) {
        // Without the energy the timer does not move, so a shortage lengthens the phase instead of
        // cancelling it.
        if (!ZieheEnergie(dSpannEnergie, mbl)) return;
        dSpannZeit -= 2.0 * dKaliber * dSpannRate;
        if (dSpannZeit > 0.0) return;
        dSpannZeit = 0.0;
        // The shot's energy is drawn only when the spring is tensioned. If it is short, the timer
        // is already 0 and the request is gone, so the round stays in the magazine and a new
        // request must tension again.
        if (!ZieheEnergie(dSchussEnergie + dExtraSchussEnergie, mbl)) {
            Stoppe();
            return;
        }
        Feuere(bucht, mbl);
        return;
    }

    // Loading resumes only when less than one whole round is left; a partly emptied magazine is
    // fired off first. The limit lies just under 1 because dGeladen is a sum of fractions.
    if (bGeladen && dGeladen > 0.999) {
        if (!bFeuer) return;
        // Without muzzle speed nothing can leave the barrel.
        if (dMuendungsGeschw <= 0.0) {
            Stoppe();
            return;
        }
        KrachSpannen(mbl);
        // At least one unit, so that even a tiny calibre passes through the tensioning phase.
        // Calibre 1 at rate 0.25 gives 5 and takes ten frames.
        dSpannZeit = std::max(1.0, 5.0 * dKaliber);
        return;
    }
    bGeladen = 0;
    // A request made while the magazine is loading is discarded here and has to be repeated once
    // bGeladen is set.
    bFeuer = 0;
    if (!ZieheEnergie(dLadeEnergie, mbl)) {
        Stoppe();
        return;
    }
    if (dVorrat <= kFastNull) return;
    const double n = dGeladen + dLadeRate;
    // The stock stays untouched while loading and pays for the whole magazine at the end. With 3
    // places, rate 0.25 and a stock of 29 the twelfth frame reaches 3.0 and the thirteenth passes
    // it: 3 rounds are loaded and 26 remain.
    if (dVorrat > n) {
        dGeladen = n;
        if (n > dMagazin) {
            dGeladen = dMagazin;
            if (!bUnMunition) dVorrat -= dMagazin;
            bGeladen = 1;
        }
    } else {
        // The stock cannot fill the magazine, so its last whole rounds go in and a fraction is
        // dropped. A stock of 2 with 3 places ends loading at 2 rounds, ready to fire.
        dGeladen = std::floor(dVorrat);
        dVorrat = 0.0;
        if (dGeladen > kFastNull) bGeladen = 1;
    }
    if (!HoertSpieler(mbl)) return;
    if (bGeladen) {
        Spiele(mbl, "WaffeLaden", 0.2, 100.0);
    } else if (Runde(dGeladen * 1000.0) % 1000 == 0) {
        // Rounding to thousandths hides the error of the summed fractions; at rate 0.25 the sound
        // comes at 1.0, 2.0 and 3.0 rounds.
        KrachLaden(mbl);
    }
}

void CQWaffeKK::Feuere(CQAreaMblWaffen* bucht, CQAreaMbl* mbl) {
    KrachFeuern(mbl);
    CQTamerixWelt* welt = mbl->HolWelt();
    // The 2 points are taken only in levels numbered above 0.
    if (welt && welt->GibLevelNummer() > 0 && welt->HolSpieler()) welt->HolSpieler()->AddBonus(-2);
    dNachSchussZeit = std::max(1.0, 2.5 * dKaliber);

    // For types 1 and 10 the barrel ends half its length from the mount. At length 24 and calibre
    // 1 the round's centre starts at 13.5 and its rear edge at 12.5, clear of the barrel's end at
    // 12.
    const CQPunkt muendung = AmLauf(ptOrt, dLaenge * 0.5 + dKaliber * 1.5, dRichtung, mbl->GibPosition());
    const double r = welt && welt->HolZufall() ? welt->HolZufall()->Naechster() : 0.0;
    // A lower efficiency widens the spread: 2 at efficiency 0.5 becomes 4, so v changes by r x
    // 0.04. Without a random generator r is 0 and the shot leaves at its nominal speed.
    const double streuung = dWirkungsgrad > 0.0 ? dGeschwStreuung / dWirkungsgrad : 0.0;
    const double v = dMuendungsGeschw + r * streuung / 100.0;
    // The lifetime uses the speed after spread, so a faster round does not fly farther: range 750
    // at efficiency 0.8 and speed 10 gives 60 frames.
    const int32_t leben = v > 0.0 ? ZuInt32(dReichweite * dWirkungsgrad / v) : 0;
    const CQMobile* traeger = mbl->GibTraeger();
    // A coupled craft fires in its carrier's name, so the projectile bears the carrier's id.
    const uint32_t urheber = traeger && traeger != mbl ? traeger->GibId() : mbl->GibId();
    CQTamerixArea* area = mbl->GibWelt();
    CQTamerixAreaObj* reg = area ? area->HolAreaObj() : nullptr;
    CQAreaKug* kug = reg ? reg->ErzeugeKugel(muendung, dRichtung, v, dTrefferFaktor, leben, KugelArt(lTyp), urheber,
                                             mbl->GibRichtung(), mbl->GibGeschwindigkeit(), 0.0, 0.0)
                         : nullptr;
    if (kug) {
        kug->SetzeRadius(dKaliber);
        kug->SetzeDichte(dGeschossDichte);
    }
    // A refused projectile still spends its round and pushes the craft.
    dGeladen -= 1.0;
    if (bucht && !(area && area->IstUnMunition())) bucht->SetzeMasse(bucht->GibMasse() - dGeschossMasse);

    CQMobile* gestossen = mbl;
    double masse = mbl->GibWirksameMasse();
    if (mbl->IstGekoppelt()) {
        // The carrier takes the push; the carrier itself is not pushed.
        CQMobile* t = mbl->GibTraeger();
        gestossen = t && t != mbl ? t : nullptr;
        masse = gestossen ? gestossen->GibGesamtMasse() : 0.0;
    }
    // The speed change is the round's momentum over the pushed mass: mass 2 at speed 10 against
    // 1000 gives 0.02. The nominal muzzle speed counts here, without the spread.
    if (gestossen && masse > 0.0 && gestossen->GibGravImp())
        gestossen->GibGravImp()->AddiereImpulsPolar(dGeschossMasse * dMuendungsGeschw / masse,
                                                    WinkelNorm(mbl->GibWinkel() + kPi));

    if (lAusstehend > 1) {
        --lAusstehend;
    } else {
        Stoppe();
    }
    mbl->MeldeLastSpitze(dSchussEnergie + dExtraSchussEnergie);
}

void CQWaffeKK::KrachLaden(CQAreaMbl* mbl) const {
    if (const KrachZeile* z = GibKrachZeile(lTyp)) Spiele(mbl, "WaffeLaden", z->laden[0], z->laden[1]);
}

void CQWaffeKK::KrachSpannen(CQAreaMbl* mbl) const {
    if (const KrachZeile* z = GibKrachZeile(lTyp)) Spiele(mbl, "WaffeSpannen", z->spannen[0], z->spannen[1]);
}

void CQWaffeKK::KrachBereit(CQAreaMbl* mbl) const {
    if (const KrachZeile* z = GibKrachZeile(lTyp)) Spiele(mbl, "WaffeBereit", z->bereit[0], z->bereit[1]);
}

void CQWaffeKK::KrachFeuern(CQAreaMbl* mbl) const {
    if (const KrachZeile* z = GibKrachZeile(lTyp)) Spiele(mbl, z->sFeuern, z->feuern[0], z->feuern[1]);
}

// Finds the lead by repetition: the flight time to the target gives a predicted point, and that
// point gives a better flight time. With a resting shooter, speed 20 and a target 400 away
// crossing at 2, the time goes from 28 to about 28.2 and the target's shift from 56 to 56.4. When
// a test at the top fails, vorhalt is left as the caller passed it.
double CQWaffeKK::VorhalteWinkel(CQTamerixArea* feld, uint32_t zielId, CQMobile* schuetze, const CQPunkt& bild,
                                 double skala, CQPunkt& vorhalt) {
    CQTamerixAreaObj* reg = feld ? feld->HolAreaObj() : nullptr;
    const CQMobile* ziel = reg ? reg->FindeMblOderGrv(zielId) : nullptr;
    // Without a shooter or a muzzle speed there is no lead.
    if (!ziel || !schuetze || dMuendungsGeschw <= 0.0) return -1.0;
    if (ziel->GibArt() == CQMobGeo::ArtMbl && !schuetze->IstFeind(ziel)) return -1.0;
    if (!ziel->IstImRadar()) return -1.0;

    const double d0 = schuetze->GibPosition().Abstand(ziel->GibPosition());
    const CQPunkt p0 = feld->BildZuFeldKopie(bild);
    CQPunkt p(p0);
    const CQPunkt t0(ziel->GibPosition());
    vorhalt.Kopiere(t0);
    double winkel = -1.0;
    // Beyond the shooter's radar radius the angle stays -1 and vorhalt keeps the target's present
    // position, yet the aiming aids are still drawn if a scale is given.
    if (d0 < schuetze->GibRadarRadius()) {
        const double v = dMuendungsGeschw;
        const double vS = schuetze->GibGeschwindigkeit();
        const double aS = schuetze->GibRichtung();
        const double vT = ziel->GibGeschwindigkeit();
        const double aT = ziel->GibRichtung();
        auto ZielNach = [&](double t) {
            // Each prediction starts from the present position t0; moving the previous prediction
            // on would add up the shifts.
            vorhalt.Kopiere(t0);
            VerschiebePolar(vorhalt, aT, t * vT);
        };
        double t = Flugzeit(vorhalt, p, v);
        ZielNach(t);
        VerschiebePolar(p, aS, t * vS);
        t = Flugzeit(vorhalt, p, v);
        ZielNach(t);
        // Fast pairs take one or two more rounds.
        const double c = feld->GibC();
        // At a speed sum of 0.3 c one more round runs, at 0.6 c both do. The shooter's point
        // starts from p0 each time for the same reason as the target's.
        for (double grenze : {c / 4.0, c / 2.0}) {
            if (!(vT + vS > grenze)) break;
            p.Kopiere(p0);
            VerschiebePolar(p, aS, t * vS);
            t = Flugzeit(vorhalt, p, v);
            ZielNach(t);
        }
        winkel = WinkelNorm(std::atan2(vorhalt.Y() - p.Y(), vorhalt.X() - p.X()));
    }
    if (skala > 0.0) ZeichneVorhaltHilfe(feld, schuetze, ziel, vorhalt, skala, d0);
    return winkel;
}

void CQWaffeKK::AktualisiereSchaden(CQAreaMbl* mbl, double zustand) {
    if (!pSchaden || !mbl) return;
    const double s = 0.3 * dLaenge * mbl->GibMassstab();
    // The first round mark is the rearmost one, and the centre moves 2 s ahead of it: at length 20
    // and scale 1 that is 12. Without marks the mount point serves instead.
    CQPunkt mitte = pMarken ? pMarken->HolPunkt(0) : CQPunkt(ptOrt);
    VerschiebePolar(mitte, 0.0, 2.0 * s);
    CQTamerixWelt* welt = mbl->HolWelt();
    pSchaden->Aktualisiere(welt ? welt->HolZufall() : nullptr, zustand < 0.0 ? dZustand : zustand, s, false, &mitte,
                           nullptr);
}

// Throws debris three times at one point on the barrel line. Length 20 at scale 1 gives a = 17 and
// the values 8.5, 10.625 and 12.75. Without an area or its explosion object nothing happens.
void CQWaffeKK::Explodiere(CQAreaMbl* mbl) {
    CQTamerixArea* area = mbl ? mbl->GibWelt() : nullptr;
    CQXploCo* xplo = area ? area->HolXploCo() : nullptr;
    if (!xplo) return;
    const double a = 0.85 * dLaenge * mbl->GibMassstab();
    const CQPunkt p = AmLauf(ptOrt, a, dRichtung, mbl->GibPosition());
    for (double anteil : {0.5, 0.625, 0.75})
        xplo->ExplosionsTruemmer(mbl, p, anteil * a, -1, -1, -1, 1000.0, 1000.0, mbl->GibWinkel(),
                                 mbl->GibGeschwindigkeit(), 0.0, 0.0, 0, 1);
}

void CQWaffeKK::BaueForm() {
    Loesche();
    // Stations count in twelfths of the length. In each model the barrel spans twelve of them, -6
    // to 6, -5.5 to 6.5 or -5 to 7, so only its place relative to the mount differs.
    const double o = dLaenge / 12.0;
    const double t = dBreite / 2.0;
    // Barrel stations along x by model: A/L, B/K, C/J, D/I, E/H, F/G, then
    // the mounts M/R, N/Q, O/P.
    double x[9] = {-6, -3, -1, 1, 3, 6, -4, -2, 0};
    if (lTyp == 2 || lTyp == 20) {
        x[0] = -5.5;
        x[5] = 6.5;
    } else if (lTyp == 3 || lTyp == 30) {
        const double bgk[9] = {-5, -2, 0, 2, 4, 7, -3, -1, 1};
        std::copy(bgk, bgk + 9, x);
    }
    auto P = [&](int32_t i, double y) { return CQPunkt(x[i] * o, y); };
    const CQPunkt A = P(0, t), B = P(1, t), C = P(2, t), D = P(3, t), E = P(4, t), F = P(5, t);
    const CQPunkt G = P(5, -t), H = P(4, -t), I = P(3, -t), J = P(2, -t), K = P(1, -t), L = P(0, -t);
    const CQPunkt M = P(6, 2.4 * t), N = P(7, 2.2 * t), O = P(8, 2.0 * t);
    const CQPunkt Pp = P(8, -2.0 * t), Q = P(7, -2.2 * t), R = P(6, -2.4 * t);
    const bool militaer = lTyp == 10 || lTyp == 20 || lTyp == 30;

    pUmriss = new CQPkListe(7);
    // Adds one line as two points, so corners shared by lines occur repeatedly, and adding at the
    // front puts the last line first. Civil guns get 14 lines or 28 points, military ones 18 lines
    // or 36 points.
    auto Strecke = [&](const CQPunkt& a, const CQPunkt& b) {
        for (const CQPunkt* q : {&a, &b}) {
            CQPunkt k(*q);
            k.Verschiebe(ptOrt.X(), ptOrt.Y());
            k.RundeAufInt();
            pUmriss->AddKopieAnfang(k);
        }
    };
    Strecke(A, F);
    Strecke(F, G);
    Strecke(G, L);
    Strecke(L, A);
    Strecke(A, L);
    Strecke(B, K);
    Strecke(C, J);
    Strecke(D, I);
    Strecke(E, H);
    if (militaer) Strecke(A, M);
    Strecke(M, O);
    if (militaer) {
        Strecke(O, D);
        Strecke(I, Pp);
    }
    Strecke(Pp, R);
    if (militaer) Strecke(R, L);
    Strecke(M, R);
    Strecke(N, Q);
    Strecke(O, Pp);

    pMarken = new CQPkListe(8);
    const int32_t n = ZuInt32(dMagazin);
    for (int32_t i = 0; i < n; ++i) {
        // The marks run from the barrel's rear end, one width apart. Type 1 with length 24, width
        // 2 and 3 rounds gets them at -11, -9 and -7 from the mount, so index 0 is the rearmost.
        CQPunkt k(x[0] * o + dBreite / 2.0 + i * dBreite, 0.0);
        k.Verschiebe(ptOrt.X(), ptOrt.Y());
        pMarken->AddKopieEnde(k);
    }
    pSchaden = new CQZustand();
}
