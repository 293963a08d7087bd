/*
 * Keeps a craft's weapons bay: it builds the units from their models, passes fire orders to them,
 * counts and refills their ammunition, and carries damage through to explosion and removal.
 * AddWaffe puts units into aWaffen, which the bay owns and which the fire, stock and damage
 * methods walk; the bay's mass and range figures are updated along with it. SetzeZustand drives
 * the damage: it marks the works and the units, lets failed ones explode and leave, and then takes
 * a new mean through AktualisiereZustand. The craft behind pMobil is not owned and may be null, so
 * the methods check it or fall back.
 */
#include "craft/CQAreaMblWaffen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"
#include "base/CQEdition.h"
#include "base/CQFeldStrom.h"
#include "base/Ganzzahl.h"
#include "base/Geometrie.h"
#include "base/CQPunkt.h"
#include "bodies/CQAnimCo.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblHulle.h"
#include "craft/CQAreaMblTank.h"
#include "craft/CQElemente.h"
#include "craft/CQWaffeKK.h"
#include "craft/CQZustand.h"
#include "defs/CQAreaMblAbteilungen.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "sound/CQKrachVrw.h"

namespace {
// Atomic numbers of copper and iridium, the keys under which the area's element table is asked.
constexpr int32_t kKupfer = 29;
constexpr int32_t kIridium = 77;
// Below this a part counts as destroyed.
constexpr double kAusfall = 0.015;
// Craft types from the first to the last of these, both included, count as a turret in AddWaffe,
// which affects magazine and salvo size.
constexpr int32_t kTypTurmErster = 1028;
constexpr int32_t kTypTurmLetzter = 1033;
// Shape colour of a works part that is gone.
constexpr uint8_t kFarbeVerloren = 248;
}  // namespace

CQAreaMblWaffen::CQAreaMblWaffen() { KlassenName = "CQAreaMblWaffen"; }

CQAreaMblWaffen::CQAreaMblWaffen(CQAreaMbl* mobil) : CQAreaMblWaffen() { pMobil = mobil; }

// The bay takes over both lists with their elements, and each list may be null. The delegated
// constructor sets pMobil first, because the densities below are read through the craft.
CQAreaMblWaffen::CQAreaMblWaffen(CQAreaMbl* mobil, double werkGroesse, double markGroesse, double masseWert,
                                 std::vector<CQPunkt*>* markPunkte, const CQString& name,
                                 std::vector<CQString*>* texte)
    : CQAreaMblWaffen(mobil) {
    if (!pMobil) {
        // Without a craft the bay stays at its defaults; the lists are not kept.
        if (markPunkte) for (CQPunkt* p : *markPunkte) delete p;
        delete markPunkte;
        if (texte) for (CQString* t : *texte) delete t;
        delete texte;
        return;
    }
    // Of the constructors only this one creates the damage marks, so a bay made by the others has
    // none until a record is loaded.
    pSchaden = new CQZustand();
    pMarkPunkte = markPunkte;
    lMarkPunktZahl = markPunkte ? static_cast<int32_t>(markPunkte->size()) : 0;
    pTexte = texte;
    dWerkGroesse = werkGroesse;
    dMarkGroesse = markGroesse;
    dMasseWert = masseWert;
    const Dichten d = GibDichten();
    const double f = GibEdition().GibStrukturMassFaktor();
    // The mass is a blend of four materials, each a share of masseWert times a density. With
    // masseWert 10, a structural factor of 1 and all densities 2, it is 2 + 1 + 4 + 9 = 16, and
    // dSpezMasse becomes 1.6.
    dMasse = 0.1 * masseWert * d.abteilungen + 0.05 * masseWert * d.hulle +
             masseWert * (0.4 * f) * 0.5 * d.kupfer + masseWert * (0.45 * f) * d.iridium;
    // Taken before any unit is added: dMasse grows later in AddWaffe and LadeMunition, while this
    // value stays that of the bare works.
    dSpezMasse = masseWert != 0.0 ? dMasse / masseWert : 0.0;
    const CQTamerixArea* area = pMobil->HolArea();
    const CQElem* ir = area && area->HolElemente() ? area->HolElemente()->Element(kIridium) : nullptr;
    dWaermeKapazitaet = ir ? ir->dWaerme : 0.0;
    sName = name;
}

// The craft is only let go; damage marks, points, texts and units belong to the bay and are
// deleted with it.
CQAreaMblWaffen::~CQAreaMblWaffen() {
    pMobil = nullptr;
    delete pSchaden;
    if (pMarkPunkte) for (CQPunkt* p : *pMarkPunkte) delete p;
    delete pMarkPunkte;
    if (pTexte) for (CQString* t : *pTexte) delete t;
    delete pTexte;
    for (CQWaffeKK* w : aWaffen) delete w;
}

double CQAreaMblWaffen::GibElementDichte(int32_t element) const {
    const CQTamerixArea* area = pMobil ? pMobil->HolArea() : nullptr;
    return area && area->HolElemente() ? area->HolElemente()->GibDichte(element) : 0.0;
}

// Hull and compartments are asked for their own densities, the two metals come from the area's
// table. Each part is checked by itself, so a craft without a hull still gets the other values.
CQAreaMblWaffen::Dichten CQAreaMblWaffen::GibDichten() const {
    Dichten d;
    if (pMobil && pMobil->GibHulle()) d.hulle = pMobil->GibHulle()->GibDichte();
    if (pMobil && pMobil->GibAbteilungen()) d.abteilungen = pMobil->GibAbteilungen()->GibDichte();
    d.kupfer = GibElementDichte(kKupfer);
    d.iridium = GibElementDichte(kIridium);
    return d;
}

namespace {
// The table's round material densities, kept without the gamma factor.
double GeschossDichte(const CQElemente* tabelle, int32_t element) {
    if (!tabelle) return 0.0;
    switch (element) {
        case CQElemente::Titan: return tabelle->GibTitanDichte();
        case CQElemente::Niob: return tabelle->GibNiobDichte();
        case CQElemente::Wolfram: return tabelle->GibWolframDichte();
        // A density of 0 makes the round's mass 0 in AddWaffe, and with it the load, cocking, shot
        // and extra energies.
        default: return 0.0;
    }
}
}  // namespace

const CQPunkt* CQAreaMblWaffen::GibErstenMarkPunkt() const {
    return pMarkPunkte && !pMarkPunkte->empty() ? (*pMarkPunkte)[0] : nullptr;
}

// Without a craft damage counts as switched on.
bool CQAreaMblWaffen::IstSchadenAn() const { return !pMobil || pMobil->IstSchadenAn(); }

// One field list serves saving and loading, so its order is the stored format: moving, adding or
// dropping an entry makes existing records unreadable. The craft reference and the last fire order
// are not in it.
template <class S, class F>
void CQAreaMblWaffen::Felder(S& s, F&& f) {
    f.Objekt(s.pSchaden);
    f(s.lNaechsteId);
    f(s.bZivil);
    f(s.bZerstoert);
    for (auto* d : {&s.dReichweite, &s.dKleinsteReichweite, &s.dWirkungsGrad, &s.dWerkGroesse, &s.dMarkGroesse,
                    &s.dMasseWert, &s.dSpezMasse, &s.dWaermeKapazitaet, &s.dMasse, &s.dLetzterVorhalt, &s.dZustand,
                    &s.dMittlererZustand})
        f(*d);
    f.Liste(s.aWaffen);
    f(s.sName);
    CQAreaMblTank::FolgeFeld(f, s.pMarkPunkte);
    CQAreaMblTank::FolgeFeld(f, s.pTexte);
}

void CQAreaMblWaffen::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    Felder(*this, FeldSchreiber{os});
}

void CQAreaMblWaffen::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    Felder(*this, FeldLeser{is});
    // The count is not stored and has to follow the list just read.
    lMarkPunktZahl = pMarkPunkte ? static_cast<int32_t>(pMarkPunkte->size()) : 0;
}

void CQAreaMblWaffen::AddWaffe(double bestand, int32_t typ, int32_t gruppe, const CQPunkt& montage,
                               double winkel, double laenge, double breite, double masseWert) {
    const CQTamerixArea* area = pMobil ? pMobil->HolArea() : nullptr;
    double weite = 0.0;
    if (area) {
        const CQPunkt feld = area->GibFeldGroesse();
        // The range limit is 95% of the shorter side of the field: 1000 by 800 gives 760. Without
        // an area it stays 0, and so does the unit's range.
        weite = 0.95 * std::min(feld.X(), feld.Y());
    }
    dWirkungsGrad = 0.95;
    const CQWaffenModell* modell = CQWaffeKK::GibModell(typ);
    // An unknown type adds no unit and uses up no id.
    if (!modell) return;

    auto* w = new CQWaffeKK();
    // Ids only count up here and the counter is stored, so removing a unit does not free its id
    // for a later one.
    w->lId = lNaechsteId++;
    bZivil = modell->bZivil ? 1 : 0;
    const Dichten d = GibDichten();
    w->dMasse = modell->StrukturMasse(masseWert, d.hulle, d.abteilungen, d.kupfer,
                                      GibElementDichte(modell->lElement));
    w->dKaliber = modell->Kaliber(breite);
    const CQElemente* tabelle = area ? area->HolElemente() : nullptr;
    w->dGeschossDichte = GeschossDichte(tabelle, modell->lGeschossElement);
    // Volume of a ball with dKaliber as its radius, times the density: 0.1 and a density of 10
    // give about 0.042.
    w->dGeschossMasse = 4.0 / 3.0 * kPi * w->dKaliber * w->dKaliber * w->dKaliber * w->dGeschossDichte;
    w->dKapazitaet = modell->dKapazitaet;
    // A stock of 0 or less asks for the model's own, and a larger one is cut to it. For a model
    // with 50, 0 gives 50, 20 gives 20 and 80 gives 50.
    w->dVorrat = bestand > 0.0 ? std::min(bestand, modell->dVorrat) : modell->dVorrat;
    w->dWirkungsgrad = 0.95;
    // The loss of one of four equal stages that together reach 0.95: about 0.0127 each, since
    // 0.9873 to the fourth power is 0.95.
    w->dVerlustAnteil = 1.0 - std::pow(0.95, 0.25);
    dMasse += w->dMasse + w->dGeschossMasse * w->dVorrat;

    const double c = area ? area->GibC() : 300.0;
    const double v = modell->dV * c;
    const double dv = modell->dVStreuung * c;
    // Reckoned with the speed at the top of the spread. A mass of 2 with v 30 and dv 10 gives
    // 1600, of which 240 are set for loading and 80 for cocking.
    const double e = 0.5 * w->dGeschossMasse * (v + dv) * (v + dv);
    w->dLadeEnergie = 0.15 * e;
    w->dSpannEnergie = 0.05 * e;
    w->dSchussEnergie = e;
    const CQElem* element = tabelle ? tabelle->Element(modell->lElement) : nullptr;
    w->dExtraSchussEnergie =
        (c / 2.0) * (c / 2.0) * (element ? element->dAtomMasse : 0.0) * w->dGeschossMasse * modell->dExtraFaktor;

    w->SetzeAusfuehrung(CQString(modell->sAusfuehrung));
    w->SetzeModell(CQString(modell->sModell));
    w->lTyp = typ;
    w->lGruppe = gruppe;
    w->dMuendungsGeschw = v;
    w->dGeschwStreuung = dv;
    w->SetzeOrt(montage);
    w->dLaenge = laenge;
    w->dBreite = breite;
    const bool turm = pMobil && pMobil->GibTypus() >= kTypTurmErster && pMobil->GibTypus() <= kTypTurmLetzter;
    w->dMagazin = modell->MagazinGroesse(laenge, turm);
    // A new unit has rounds in stock but none loaded.
    w->dGeladen = 0.0;
    w->dLadeRate = modell->dLadeRate;
    w->dSpannRate = modell->dSpannRate;
    w->dNachSchussRate = modell->dNachSchussRate;
    w->dMaxReichweite = weite;
    // The shorter of field limit and model limit. It has to be set before dRichtung, which may be
    // computed from it.
    w->dReichweite = std::min(weite, modell->dReichweiteGrenze);
    w->dTrefferFaktor = modell->dTrefferFaktor;
    // An angle below -999 asks for a computed one: its tangent is the mount's Y over the range. Y
    // 10 at range 100 gives about 0.1 radians. Any other angle is taken as it is.
    w->dRichtung = winkel < -999.0 ? WinkelNormPi(std::atan2(montage.Y(), w->dReichweite)) : winkel;
    w->lSalve = modell->SalvenGroesse(turm);
    w->dZustand = 1.0;
    w->bUnMunition = area && area->IstUnMunition() ? 1 : 0;
    w->BaueForm();
    aWaffen.push_back(w);
    ErfasseReichweite(*w);
}

void CQAreaMblWaffen::ErfasseReichweite(const CQWaffeKK& waffe) {
    dReichweite = std::max(dReichweite, waffe.dReichweite);
    // The smallest range starts at 0, and a plain minimum would stay there, so the first unit
    // seeds it. Units with 400 and then 250 leave 400 as the largest and 250 as the smallest.
    if (dKleinsteReichweite <= 0.0) dKleinsteReichweite = dReichweite;
    dKleinsteReichweite = std::min(dKleinsteReichweite, waffe.dReichweite);
}

// Only places the order with the units and remembers it. Group 0 addresses all units, and the
// order is counted even when no unit belongs to the group.
void CQAreaMblWaffen::Feuer(int32_t gruppe, int32_t anzahl) {
    ++lFeuerZahl;
    lFeuerGruppe = gruppe;
    lFeuerAnzahl = anzahl;
    for (CQWaffeKK* w : aWaffen) {
        if (gruppe != 0 && w->lGruppe != gruppe) continue;
        const bool munition = w->dVorrat > 0.0 || w->dGeladen > 0.0;
        // Only a charged and loaded unit multiplies its salvo. With a salvo of 3 and anzahl 4 it
        // gets 12 shots, an unready one 3, and one without any rounds gets 0 and no fire order.
        const bool bereit = w->bEnergieBereit && w->bGeladen && anzahl >= 2;
        const int32_t schuesse = bereit ? Mal32(w->lSalve, anzahl) : w->lSalve;
        w->SetzeFeuer(munition, munition ? schuesse : 0);
    }
}

// The value goes to the units. The works' own dZustand is only tested against it being worn
// already, and is changed here just to 1 with damage off or to 0 on failure.
void CQAreaMblWaffen::SetzeZustand(double zustand) {
    if (!IstSchadenAn()) {
        dZustand = dMittlererZustand = 1.0;
        return;
    }
    if (dZustand < 0.99) AktualisiereSchaden(zustand, -1);
    // The works blows up once; the craft deletes it on its next step.
    if (dZustand < kAusfall && !bZerstoert) {
        // Set before the explosion, so that a further call with the same low condition does not
        // set it off again.
        bZerstoert = 1;
        dZustand = 0.0;
        WaffenWerkZerstoert();
    }
    // Failed units leave after the walk, numbered by their place at its start.
    std::vector<std::pair<CQWaffeKK*, int32_t>> ausfall;
    for (std::size_t i = 0; i < aWaffen.size(); ++i) {
        CQWaffeKK* w = aWaffen[i];
        w->dZustand = zustand;
        if (zustand < 0.99) w->AktualisiereSchaden(pMobil, zustand);
        // WaffeAusgefallen erases from aWaffen and would upset this walk, so failures are only
        // noted. All units get the same value and therefore fail together: three are reported as
        // 0, 1 and 2 although each removal moves the others up.
        if (zustand < kAusfall) ausfall.emplace_back(w, static_cast<int32_t>(i));
    }
    for (const auto& a : ausfall) WaffeAusgefallen(a.first, a.second);
    AktualisiereZustand();
}

void CQAreaMblWaffen::AktualisiereZustand() {
    if (!IstSchadenAn()) {
        dZustand = dMittlererZustand = 1.0;
        return;
    }
    // A works at or near 0 leaves the mean as it last was.
    if (dZustand <= 0.01) return;
    // The works counts as one more member beside the units, so the divisor cannot be 0. Works 0.8
    // with units 0.5 and 0.2 gives 1.5 / 3 = 0.5.
    double summe = dZustand;
    for (const CQWaffeKK* w : aWaffen) summe += w->dZustand;
    dMittlererZustand = summe / static_cast<double>(aWaffen.size() + 1);
}

void CQAreaMblWaffen::WaffeAusgefallen(CQWaffeKK* waffe, int32_t nummer) {
    if (!waffe) return;
    uint8_t farbe = kFarbeVerloren;
    switch (waffe->lTyp) {
        case 1: case 10: farbe = 37; break;
        case 2: case 20: farbe = 41; break;
        case 3: case 30: farbe = 53; break;
        default: break;
    }
    if (pMobil) {
        pMobil->SetzeFormFarbe(sName, farbe);
        // The explosion needs the living unit, so it comes before EntferneWaffe deletes it. After
        // that only the number may be used, and the caller's pointer is dead.
        waffe->Explodiere(pMobil);
    }
    EntferneWaffe(waffe);
    if (!pMobil) return;
    char text[96];
    // The escape is a single Latin-1 byte; it ends by itself because the h after it is no hex
    // digit. A following letter from a to f would be drawn into it.
    std::snprintf(text, sizeof(text), "Waffen an K: Waffe (%d) funktionsunf\xE4hig!", nummer);
    pMobil->MeldeSpieler("Warnung", text, false);
}

void CQAreaMblWaffen::WaffenWerkZerstoert() {
    if (pMobil) {
        // Without a mark point the explosion sits at the craft's centre.
        CQPunkt mitte;
        // Copied because the next steps change it in place: the mark point is relative to the
        // craft, so it is turned with the craft first and only then moved to the craft's position.
        if (const CQPunkt* p = GibErstenMarkPunkt()) mitte.Kopiere(*p);
        mitte.DreheUm(pMobil->GibWinkel(), CQPkt());
        mitte.Verschiebe(pMobil->GibPosition().X(), pMobil->GibPosition().Y());
        CQPunkt ziel(mitte);
        VerschiebePolar(ziel, pMobil->GibRichtung(), dWerkGroesse * 0.5);
        CQTamerixWelt* welt = pMobil->HolWelt();
        const double r = welt && welt->HolZufall() ? welt->HolZufall()->Naechster() : 0.0;
        // Without a random generator r is 0 and the explosion lasts 75 frames; an r of 40 gives
        // 105.
        const auto leben = ZuInt32(std::floor(r * 75.0 / 100.0 + 75.0));  // frames, 75 to 150
        CQTamerixArea* area = pMobil->HolArea();
        CQTamerixAreaObj* reg = area ? area->HolAreaObj() : nullptr;
        CQAnimCo* anim = reg ? reg->HolAnimCo() : nullptr;
        // When the animation list is full only this effect is dropped; units, message and sounds
        // go on as usual. The area needs no check inside, since anim was reached through it.
        if (anim && anim->GibAnzahl() < CQAnimCo::kHoechstZahl) {
            auto* e = new CQAnimCoKugExploFE();
            e->lUrsprungId = static_cast<int32_t>(pMobil->GibId());
            // Sizes come from definition files: any value becomes an int32.
            e->lAnzahl = ZuInt32(2.0 * dWerkGroesse);
            e->lRest = ZuInt32(2.0 * dMarkGroesse);
            e->lLebensDauer = leben;
            e->lRingGroesse = 1;
            e->lRingIndex = 0;
            e->lRingZahl = 1;
            e->lStartFrame = static_cast<int32_t>(area->GibFrameZahl());
            e->dRadius = dWerkGroesse;
            e->dTraegerRichtung = pMobil->GibRichtung();
            e->dTraegerGeschw = pMobil->GibGeschwindigkeit();
            e->dGeschw = 0.9;
            e->dRandGeschw = 0.0;
            e->ptZentrum.Kopiere(mitte);
            e->ptPunkt.Kopiere(ziel);
            anim->AddExploFE(e);
        }
        // The units stay listed until the craft deletes the whole bay.
        for (CQWaffeKK* w : aWaffen) w->Explodiere(pMobil);
    }
    // Message and silence are for the player's own craft; others only explode.
    if (!pMobil || !pMobil->IstAreaMobil()) return;
    pMobil->MeldeSpieler("Achtung", "Waffen an K: WaffenWerk zerst\xF6rt, alle Waffen/Traktoren funktionsunf\xE4hig!",
                         true);
    // Only the marked sounds stop; their flags stay.
    CQTamerixWelt* welt = pMobil->HolWelt();
    if (welt && welt->HolKrach()) welt->HolKrach()->StoppAlle(true, false);
    if (welt && welt->HolMusik()) welt->HolMusik()->StoppAlle(true, false);
}

void CQAreaMblWaffen::AktualisiereSchaden(double zustand, int32_t id) {
    // An id of 0 or more means one unit, and an id no longer listed is ignored. A negative id
    // means the works itself.
    if (id >= 0) {
        if (CQWaffeKK* w = FindeWaffe(id)) w->AktualisiereSchaden(pMobil, zustand);
        return;
    }
    if (!pSchaden) return;
    CQTamerixWelt* welt = pMobil ? pMobil->HolWelt() : nullptr;
    // Without a mark point the marks sit at the craft's centre.
    pSchaden->Aktualisiere(welt ? welt->HolZufall() : nullptr, zustand, dMarkGroesse, true, GibErstenMarkPunkt(),
                           pMobil);
}

void CQAreaMblWaffen::ZeichneSchaden() {
    CQAreaMbl* mbl = pMobil;
    if (!mbl || !mbl->IstSichtbar() || !mbl->IstImBild()) return;
    CQTamerixWelt* welt = mbl->HolWelt();
    CQZufall* zufall = welt ? welt->HolZufall() : nullptr;
    const uint32_t n = mbl->GibSchrittZahl();
    for (CQWaffeKK* w : aWaffen) {
        // The two intervals overlap rarely: step 26 updates once through the first, step 30 once
        // through the second, and step 0 or 195 twice.
        if (n % 13 == 0) w->AktualisiereSchaden(mbl, -1.0);
        if (n % 15 == 0) w->AktualisiereSchaden(mbl, -1.0);
        if (CQZustand* z = w->GibSchaden())
            z->Zeichne(mbl, mbl->HolArea(), mbl->GibEbene(), mbl->GibBildPunkt(), mbl->GibWinkel(),
                       mbl->GibBildMassstab(), true, CQZustand::RotGelb);
    }
    if (!pSchaden) return;
    // The works' marks follow the condition of the whole craft here, not dZustand, and are renewed
    // before they are drawn.
    if (n % 14 == 0) pSchaden->Aktualisiere(zufall, mbl->GibZustand(), dMarkGroesse, true, GibErstenMarkPunkt(), mbl);
    pSchaden->Zeichne(mbl, mbl->HolArea(), mbl->GibEbene(), mbl->GibBildPunkt(), mbl->GibWinkel(),
                      mbl->GibBildMassstab(), true, CQZustand::Schale9);
}

namespace {
// Whole values of the units added up; a damaged record neither overflows
// nor converts a value that is no number.
int32_t GanzeSumme(const std::vector<CQWaffeKK*>& waffen, double CQWaffeKK::*feld) {
    // Each value is made whole before it is added, so fractions in two units do not combine into a
    // round. The sum runs in double, which holds it exactly until the final conversion.
    double n = 0.0;
    for (const CQWaffeKK* w : waffen)
        if (w) n += ZuInt32(w->*feld);
    return ZuInt32(n);
}
}  // namespace

int32_t CQAreaMblWaffen::GeladeneSchuesse() const {
    return GanzeSumme(aWaffen, &CQWaffeKK::dGeladen);
}

int32_t CQAreaMblWaffen::MunitionsBestand() const {
    return GanzeSumme(aWaffen, &CQWaffeKK::dVorrat);
}

void CQAreaMblWaffen::GibBestand(int32_t* einheiten, int32_t* schuesse, int32_t* vorrat) const {
    // Each target may be null when the caller does not want that figure.
    if (einheiten) *einheiten = GibAnzahl();
    if (schuesse) *schuesse = GeladeneSchuesse();
    if (vorrat) *vorrat = MunitionsBestand();
}

int32_t CQAreaMblWaffen::LadeKapazitaet() const {
    return GanzeSumme(aWaffen, &CQWaffeKK::dMagazin);
}

int32_t CQAreaMblWaffen::MunitionsKapazitaet() const {
    return GanzeSumme(aWaffen, &CQWaffeKK::dKapazitaet);
}

int32_t CQAreaMblWaffen::FreieMunitionsPlaetze(int32_t typ) const {
    int32_t n = 0;
    for (const CQWaffeKK* w : aWaffen)
        if (w->lTyp == typ && w->dVorrat < w->dKapazitaet) n = Plus32(n, ZuInt32(w->dKapazitaet - w->dVorrat));
    return n;
}

// Fills the units of the type in list order and returns what found no place. With 10 and 5 places
// free, 12 rounds leave 0 and 20 leave 5; an amount of 0 or less comes back unchanged.
int32_t CQAreaMblWaffen::LadeMunition(int32_t typ, int32_t menge) {
    int32_t rest = menge;
    for (CQWaffeKK* w : aWaffen) {
        if (rest <= 0) break;
        if (w->lTyp != typ) continue;
        const int32_t frei = ZuInt32(w->dKapazitaet - w->dVorrat);
        if (frei <= 0) continue;
        const int32_t x = std::min(frei, rest);
        w->dVorrat += x;
        // Unit and bay gain the same mass, so the bay's total keeps step with the rounds taken in.
        w->dMasse += x * w->dGeschossMasse;
        dMasse += x * w->dGeschossMasse;
        rest -= x;
    }
    return rest;
}

void CQAreaMblWaffen::EntferneWaffe(CQWaffeKK* waffe) {
    const auto it = std::find(aWaffen.begin(), aWaffen.end(), waffe);
    // A pointer that is not listed is left alone, so only units the bay owns are deleted.
    if (it == aWaffen.end()) return;
    aWaffen.erase(it);
    delete waffe;
}

// Searches by id because places in the list shift when a unit leaves; null when no unit has it.
CQWaffeKK* CQAreaMblWaffen::FindeWaffe(int32_t id) const {
    for (CQWaffeKK* w : aWaffen)
        if (w->lId == id) return w;
    return nullptr;
}
