/*
 * Builds, drains, damages, draws and stores a craft's battery bank on top of the tank it inherits.
 * The constructor derives capacity, structure mass and self-discharge once; later calls work on
 * the charge, the cell conditions and the switches in werte. Draws go through GibLadungAb and the
 * frame loss through Entladeschritt, which also refreshes the mass equivalent, so a draw changes
 * the weight only at the next step. Damage comes as a change to all living cells in
 * AendereAkkuZustand, while PruefeZellen retires single cells. Felder fixes one field order for
 * saving and loading.
 */
#include "craft/CQAreaMblAkku.h"

#include <algorithm>

#include "area/CQTamerixArea.h"
#include "base/CQBinStream.h"
#include "base/CQEdition.h"
#include "base/CQFeldStrom.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQElemente.h"
#include "craft/CQZustand.h"
#include "game/CQTamerixWelt.h"

namespace {

constexpr int32_t kIridium = 77;
// Self-discharge: 1 % of the capacity in 60 hours of frames.
constexpr double kSelbstEntladungsFrames = 60.0 * 60.0 * 60.0 * 25.0;
// Every this many frames a living cell renews its damage marks.
constexpr uint32_t kZustandTakt = 18;
// Shape colours: a dead battery cell, the whole bank lost.
constexpr uint8_t kFarbeZelleTot = 41;
constexpr uint8_t kFarbeAkkuTot = 248;

}  // namespace

CQAreaMblAkku::CQAreaMblAkku() { KlassenName = "CQAreaMblAkku"; }

CQAreaMblAkku::CQAreaMblAkku(CQAreaMbl* mbl, int32_t kraftWerkArt, double tankZellGroesse,
                             double tankZellVolumen, bool unbegrenzt, double tankFuellProzent,
                             CQPunktFolge* tankZellPunkte, double akkuZellRadius,
                             double akkuWert2, double akkuZellVolumen,
                             CQPunktFolge* akkuZellPunkte, const CQString& akkuFormName,
                             CQTextFolge* akkuZellTexte, int32_t akkuElement,
                             double akkuFuellProzent) {
    pMbl = mbl;
    // Runs before the null check on the craft, so the tank part is set up on both paths.
    Einrichten(TreibStoffVon(kraftWerkArt), CQElemente::Uran, tankZellGroesse, tankZellVolumen,
               tankZellPunkte, CQString(), nullptr, unbegrenzt, tankFuellProzent);
    KlassenName = "CQAreaMblAkku";  // Einrichten names the tank
    // Without a craft werte keeps its defaults: the bank counts as present, but capacity and
    // charge are 0 and Entlade returns 0.
    if (!mbl) {
        // Kept only to be freed with the bank.
        akkuZellen.pPunkte = akkuZellPunkte;
        akkuZellen.pTexte = akkuZellTexte;
        return;
    }

    AkkuWerte& w = werte;
    w.dZellRadius = akkuZellRadius;
    w.dWert2 = akkuWert2;
    w.dZellVolumen = akkuZellVolumen;
    sAkkuFormName = akkuFormName;
    akkuZellen.Uebernimm(akkuZellPunkte, akkuZellTexte);
    // The count comes from the lists just taken over, so Uebernimm has to run first; structure
    // mass and capacity both multiply by it.
    w.lZellAnzahl = akkuZellen.GibAnzahl();
    w.lElement = akkuElement;
    w.dWirkungsGrad = kAkkuWirkungsGrad;
    w.dZustand = 1.0;
    const CQTamerixArea* area = mbl->HolArea();
    const CQElemente* tabelle = area ? area->HolElemente() : nullptr;
    if (tabelle) sAkkuSymbol = tabelle->SymbolVon(akkuElement);
    sKurzName = "AK";

    w.dDichte = tabelle ? tabelle->GibDichte(akkuElement) : 0.0;
    w.dElementFaktor = ElementFaktor(akkuElement);
    // The structure scales with the edition; the capacity does not.
    const double f = GibEdition().GibStrukturMassFaktor();
    // Mass of one cell including the edition factor. With volume 2, density 10 and f = 3, x is 60;
    // four cells then give a structure mass of 240, while the capacity uses 4 * 60 / 3 = 80, as it
    // would for f = 1.
    const double x = w.dZellVolumen * f * w.dDichte;
    w.dStrukturDichte = w.dZellVolumen != 0.0 && f != 0.0 ? x / f / w.dZellVolumen : 0.0;
    w.dStrukturMasse = w.lZellAnzahl * x;
    const double akkuFaktor = area ? area->GibMobilKonstante(6) : 0.0;
    w.dKapazitaet = f != 0.0 ? akkuFaktor * w.dElementFaktor * (w.lZellAnzahl * x / f) : 0.0;
    w.dHalbeKapazitaet = w.dKapazitaet * 0.5;
    // One hundredth of the capacity spread over 5,400,000 frames: a capacity of 540,000,000 loses
    // 1 per frame.
    w.dSelbstEntladung = w.dKapazitaet * 0.01 / kSelbstEntladungsFrames;
    w.dLadung = akkuFuellProzent / 100.0 * w.dKapazitaet;
    // Needs the charge set above; a bank built partly full weighs in at once, not only after its
    // first Entladeschritt.
    BerechneMassenAequivalent();
}

double CQAreaMblAkku::ElementFaktor(int32_t element) {
    switch (element) {
        case CQElemente::Tantal: return 0.7;
        case CQElemente::Rhenium: return 0.8;
        case kIridium: return 0.9;
        default: return 1.0;
    }
}

int32_t CQAreaMblAkku::TreibStoffVon(int32_t kraftWerkArt) {
    switch (kraftWerkArt) {
        case ProTec: return CQElemente::ProTec;
        case Fusion: return CQElemente::WasserStoff;
        case Uran: return CQElemente::Uran;
        default: return 0;
    }
}

void CQAreaMblAkku::BerechneMassenAequivalent() {
    const CQTamerixArea* area = pMbl ? pMbl->HolArea() : nullptr;
    const double c2 = area ? area->GibC2() : 0.0;
    werte.dMassenAequivalent = c2 != 0.0 ? werte.dLadung / c2 : 0.0;
}

// ------------------------------------------------------------ charge

double CQAreaMblAkku::GibLadungAb(double menge) {
    // The request is delivered in full and the loss is booked on top: from a charge of 1000, a
    // request of 100 returns 100 and leaves about 899.95. A request equal to or above the charge
    // takes the other path, which hands over the remainder without a loss.
    if (werte.dLadung > menge) {
        werte.dLadung -= menge / kAkkuWirkungsGrad;
        return menge;
    }
    const double alles = werte.dLadung;
    werte.dLadung = 0.0;
    return alles;
}

double CQAreaMblAkku::Entlade(double menge) {
    if (!werte.bVorhanden || werte.dLadung <= 0.0) return 0.0;
    return GibLadungAb(menge);
}

// Only the part above the reserve can be drawn. With capacity 1000, charge 300 and a rest of 20
// percent, a request of 150 is cut to 100. The capacity check comes before the division, so a bank
// of capacity 0 delivers nothing.
double CQAreaMblAkku::EntladeBisRest(double menge, double restProzent) {
    const AkkuWerte& w = werte;
    if (!w.bVorhanden || w.dLadung <= 0.0 || w.dKapazitaet <= 0.0 ||
        w.dLadung / w.dKapazitaet <= restProzent / 100.0)
        return 0.0;
    return GibLadungAb(std::min(w.dLadung - w.dKapazitaet * restProzent / 100.0, menge));
}

void CQAreaMblAkku::Entladeschritt() {
    AkkuWerte& w = werte;
    if (!w.bVorhanden) {
        w.bUeberHalb = 0;
        return;
    }
    // The latch is cleared before this frame's loss and set after it. A charge that sinks to half
    // through the loss below therefore still counts as above half until the next step.
    if (w.bUeberHalb && w.dHalbeKapazitaet >= w.dLadung) w.bUeberHalb = 0;
    if (w.dLadung > 0.0)
        w.dLadung = std::max(w.dLadung - w.dSelbstEntladung / kAkkuWirkungsGrad, 0.0);
    // Also when empty: a bank drained or lost since the last step weighs no charge.
    BerechneMassenAequivalent();
    if (!w.bUeberHalb && w.dLadung > w.dHalbeKapazitaet) w.bUeberHalb = 1;
}

// The margin of one frame's loss is taken off the capacity before the 0.85 share. At capacity 1000
// the bank counts as full from just under 850. The strict comparison keeps a bank of capacity 0
// from ever being full.
bool CQAreaMblAkku::IstVoll() const {
    const AkkuWerte& w = werte;
    return w.bVorhanden &&
           w.dLadung > (w.dKapazitaet - w.dSelbstEntladung / kAkkuWirkungsGrad) * kVoll;
}

// ------------------------------------------------------------ condition

double CQAreaMblAkku::MittlererAkkuZustand() {
    // Recomputes the mean from the cells and stores it; GibAkkuMittlererZustand only returns the
    // stored value, so after single cells change this call brings it up to date.
    werte.dZustand = werte.bVorhanden ? MittlererZustandVon(akkuZellen.pZustaende) : 0.0;
    return werte.dZustand;
}

void CQAreaMblAkku::SetzeAkkuZustand(double zustand) {
    if (!akkuZellen.pZustaende || akkuZellen.pZustaende->empty()) {
        werte.dZustand = 1.0;
        return;
    }
    // Gone cells keep their condition and pull the mean down.
    const std::size_t lebend = SetzeLebende(akkuZellen.pZustaende, zustand);
    // The divisor is all cells, not just the living: with one of four gone, setting 0.8 stores 3 *
    // 0.8 / 4 = 0.6.
    werte.dZustand = zustand * static_cast<double>(lebend) /
                     static_cast<double>(akkuZellen.pZustaende->size());
}

double CQAreaMblAkku::AendereAkkuZustand(double aenderung) {
    AkkuWerte& w = werte;
    if (!akkuZellen.pZustaende || !w.bVorhanden) return w.dZustand;
    // With damage switched off only the stored mean goes back to 1; the cells keep their
    // conditions.
    if (!IstSchadenAn()) {
        w.dZustand = 1.0;
        return 1.0;
    }
    const double vorher = w.dZustand;
    w.dZustand = AendereLebende(akkuZellen.pZustaende, aenderung);
    if (w.dZustand < kLebend) {
        w.dLadung = 0.0;
        // Must run while bVorhanden is still 1. Once the bank is marked lost, Entladeschritt
        // returns early and the mass equivalent would keep the weight of the old charge.
        Entladeschritt();
        w.bVorhanden = 0;
        pMbl->SetzeExplosionsKrach(true);
        pMbl->SetzeFormFarbe(sAkkuFormName, kFarbeAkkuTot);
        pMbl->MeldeSpieler("Achtung", "KraftWerk an K: Alle Akku's sind zerst\xF6rt!", true);
        return w.dZustand;
    }
    w.dZustand = std::max(w.dZustand, kTot);
    // Only a fall of the mean costs charge, in proportion: from 0.9 to 0.8 a charge of 1000 drops
    // to 900. Repair raises the mean but gives no charge back.
    if (vorher > w.dZustand) w.dLadung -= (vorher - w.dZustand) * w.dLadung;
    return w.dZustand;
}

// A cell that has sunk below the living limit is retired here, so its share of the charge stays in
// the bank until the craft is visible and in view.
void CQAreaMblAkku::PruefeZellen() {
    if (!werte.bVorhanden || !pMbl || !pMbl->IstSichtbar() || !pMbl->IstImBild() ||
        !akkuZellen.pZustaende)
        return;
    CQTamerixWelt* welt = pMbl->HolWelt();
    AkkuWerte& w = werte;
    const std::size_t anzahl = akkuZellen.pZustaende->size();
    for (std::size_t i = 0; i < anzahl; ++i) {
        CQZustand* z = (*akkuZellen.pZustaende)[i];
        if (!z || z->GibZustand() <= kTot) continue;
        if (z->GibZustand() < kLebend) {
            // lZellAnzahl is not lowered when a cell dies, so each death takes the same fraction
            // of what is left: with four cells, 1000 falls to 750 and then to 562.5.
            if (w.lZellAnzahl > 0) w.dLadung -= w.dLadung / w.lZellAnzahl;
            z->SetzeZustand(0.0);
            pMbl->SetzeFormFarbe(sAkkuFormName, kFarbeZelleTot);
            pMbl->MeldeSpieler("Warnung", "KraftWerk an K: Ein Akku wurde zerst\xF6rt!", false);
            continue;
        }
        if (pMbl->IstJederNteSchritt(kZustandTakt)) {
            const CQPunkt* punkt = akkuZellen.GibPunkt(i);
            // A copy, because VerschiebePolar moves the point it is given and the cell's stored
            // position must stay put.
            CQPunkt zentrum = punkt ? *punkt : CQPunkt();
            VerschiebePolar(zentrum, pMbl->GibRichtung(), 0.5 * w.dZellRadius);
            z->Aktualisiere(welt ? welt->HolZufall() : nullptr, z->GibZustand(), w.dZellRadius,
                            true, &zentrum, nullptr);
        }
        z->Zeichne(pMbl, pMbl->HolArea(), pMbl->GibEbene(), pMbl->GibBildPunkt(),
                   pMbl->GibWinkel(), pMbl->GibBildMassstab(), true, CQZustand::CyanBlau);
    }
}

// ------------------------------------------------------------ record

template <class W>
auto CQAreaMblAkku::Reelle(W& w) -> std::array<decltype(&w.dZustand), kReelle> {
    // The order here is the stored order. Swapping two entries leaves the record's length
    // unchanged, so old records would load without an error but with exchanged values.
    return {&w.dZustand,       &w.dZellRadius,       &w.dWert2,          &w.dZellVolumen,
            &w.dElementFaktor, &w.dDichte,           &w.dStrukturDichte, &w.dKapazitaet,
            &w.dHalbeKapazitaet, &w.dWirkungsGrad,   &w.dSelbstEntladung, &w.dLadung,
            &w.dStrukturMasse, &w.dMassenAequivalent};
}

// Serves both directions: S is const when saving and plain when loading, and f writes or reads
// accordingly. A field added here changes both at once, and with them the record format.
template <class S, class F>
void CQAreaMblAkku::Felder(S& s, F&& f) {
    auto& w = s.werte;
    f(w.bVorhanden);
    f(w.bUeberHalb);
    f(w.lZellAnzahl);
    f(w.lElement);
    for (auto* d : Reelle(w)) f(*d);
    f(s.sKurzName);
    f(s.sAkkuSymbol);
    f(s.sAkkuFormName);
    ZellenFeld(f, s.akkuZellen);
}

void CQAreaMblAkku::Speichern(CQBinOStream& os) const {
    CQAreaMblTank::Speichern(os);
    Felder(*this, FeldSchreiber{os});
}

// Derived values such as capacity and self-discharge come from the record and are not recomputed,
// so a changed formula in the constructor reaches only newly built banks.
void CQAreaMblAkku::Laden(CQBinIStream& is) {
    CQAreaMblTank::Laden(is);
    Felder(*this, FeldLeser{is});
}
