/*
 * Models a fuel tank made of cells: how much it holds, how much is in it and how damaged each cell
 * is. Einrichten takes over the cell points and derives density, masses, capacity and transfer
 * limits from the element table. Refuelling and withdrawal then move the content within those
 * limits, while damage blows up cells, costs content and can remove the whole tank. CQZellen keeps
 * points, texts and conditions as lists, with conditions matched to points by index. Saving and
 * loading walk one common field list, which keeps both in the same order.
 */
#include "craft/CQAreaMblTank.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQBinStream.h"
#include "base/CQFeldStrom.h"
#include "base/CQEdition.h"
#include "base/Geometrie.h"
#include "bodies/CQXploCo.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblHulle.h"
#include "craft/CQElemente.h"
#include "craft/CQZustand.h"
#include "defs/CQAreaMblAbteilungen.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"

namespace {

// Cells wider than this lower the density class toward oxygen.
constexpr double kKlassenRadius = 20.4;
// Elements are addressed by atomic number, here 8 and 29.
constexpr int32_t kSauerStoff = 8;
constexpr int32_t kKupfer = 29;
// Highest element a lighter density class may be chosen from.
constexpr int32_t kLetzteKlasse = 91;
constexpr int32_t kRakete = 1013;
// Every this many frames a living cell renews its damage marks.
constexpr uint32_t kZustandTakt = 16;
// Shape colours: a dead cell, the whole tank lost.
constexpr uint8_t kFarbeZelleTot = 217;
constexpr uint8_t kFarbeTankTot = 248;
// Record sizes of the smallest stored objects: a damage state without
// marks, a point without name, an empty text.
constexpr std::size_t kZustandBytes = 4 + 8;
constexpr std::size_t kPunktBytes = 69;
constexpr std::size_t kTextBytes = 4;

// Null at any link from craft to table gives null. The helpers below turn a null table into 0 or
// an empty text, so setup also runs for a tank outside an area.
const CQElemente* Tabelle(const CQAreaMbl* mbl) {
    const CQTamerixArea* area = mbl ? mbl->HolArea() : nullptr;
    return area ? area->HolElemente() : nullptr;
}

double Dichte(const CQElemente* tabelle, int32_t element) {
    return tabelle ? tabelle->GibDichte(element) : 0.0;
}

double MolMasse(const CQElemente* tabelle, int32_t element) {
    const CQElem* e = tabelle ? tabelle->Element(element) : nullptr;
    return e ? e->dAtomMasse : 0.0;
}

CQString Symbol(const CQElemente* tabelle, int32_t element) {
    return tabelle ? tabelle->SymbolVon(element) : CQString();
}

// Element of the lining the fuel needs (yttrium, scandium, zirconium, lead);
// 0 for none.
int32_t AuskleidungVon(int32_t treibStoff) {
    switch (treibStoff) {
        case CQElemente::WasserStoff: return 39;
        case CQElemente::Helium: return 21;
        case CQElemente::Uran: return 40;
        case CQElemente::ProTec: return 82;
        default: return 0;
    }
}

// Specific mass of the craft's crew compartments; 0 without them.
double AbteilungsDichte(const CQAreaMbl* mbl) {
    const CQAreaMblAbteilungen* a = mbl ? mbl->GibAbteilungen() : nullptr;
    return a ? a->GibDichte() : 0.0;
}

// The craft's hull mass per structure volume; 0 without a hull.
double HullenDichte(const CQAreaMbl* mbl) {
    const CQAreaMblHulle* h = mbl ? mbl->GibHulle() : nullptr;
    return h ? h->GibDichte() : 0.0;
}

// An empty list averages to 1.0, so a tank without cells counts as whole and does not look
// destroyed.
double Mittel(double summe, std::size_t anzahl) {
    return anzahl > 0 ? summe / static_cast<double>(anzahl) : 1.0;
}

}  // namespace

// ------------------------------------------------------------ list records

namespace {

// A null list is written as count 0. A null entry is written as a default object, because the
// reader expects as many records as the count says.
template <class T>
void SchreibeZellFolge(CQBinOStream& os, const std::vector<T*>* folge) {
    Schreibe(os, folge ? static_cast<int32_t>(folge->size()) : 0);
    if (!folge) return;
    for (const T* p : *folge) {
        if (p) p->Speichern(os);
        else T().Speichern(os);
    }
}

// Deletes the elements and the list, then nulls the caller's pointer, so a second call does
// nothing.
template <class T>
void FreieListe(std::vector<T*>*& folge) {
    if (!folge) return;
    for (T* p : *folge) delete p;
    delete folge;
    folge = nullptr;
}

// Replaces the list with the stored one, up to kMaxZellen entries. A count of 0 or less, or one
// that cannot be read, leaves it null.
template <class T>
void LeseZellFolge(CQBinIStream& is, std::vector<T*>*& folge, std::size_t recordBytes) {
    FreieListe(folge);
    int32_t anzahl = 0;
    Lese(is, anzahl);
    if (anzahl <= 0 || is.Fail()) return;
    const auto grenze = std::min(anzahl, CQAreaMblTank::kMaxZellen);
    folge = new std::vector<T*>;
    // The memory set aside is bounded by the bytes left as well as by the count: with 120 bytes
    // left and records of 12 bytes at most 10 places are reserved, however large the count is.
    folge->reserve(std::min(static_cast<std::size_t>(grenze), is.GibRest() / recordBytes));
    for (int32_t i = 0; i < grenze; ++i) {
        T* p = new T;
        p->Laden(is);
        // A record that could not be read in full is deleted and ends the loop, while the complete
        // ones before it stay in the list.
        if (is.Fail()) {
            delete p;
            break;
        }
        folge->push_back(p);
    }
}

}  // namespace

void CQAreaMblTank::SpeichereFolge(CQBinOStream& os, const CQZustandFolge* folge) {
    SchreibeZellFolge(os, folge);
}
void CQAreaMblTank::SpeichereFolge(CQBinOStream& os, const CQPunktFolge* folge) {
    SchreibeZellFolge(os, folge);
}
void CQAreaMblTank::SpeichereFolge(CQBinOStream& os, const CQTextFolge* folge) {
    SchreibeZellFolge(os, folge);
}
void CQAreaMblTank::LadeFolge(CQBinIStream& is, CQZustandFolge*& folge) {
    LeseZellFolge(is, folge, kZustandBytes);
}
void CQAreaMblTank::LadeFolge(CQBinIStream& is, CQPunktFolge*& folge) {
    LeseZellFolge(is, folge, kPunktBytes);
}
void CQAreaMblTank::LadeFolge(CQBinIStream& is, CQTextFolge*& folge) {
    LeseZellFolge(is, folge, kTextBytes);
}
// ------------------------------------------------------------ cells

void CQZellen::Freie() {
    FreieListe(pPunkte);
    FreieListe(pTexte);
    FreieListe(pZustaende);
}

// Takes ownership of both lists. The old ones are freed first, so do not pass lists that this
// object already holds. Each point gets a condition of 1.0 at the same index. Without points the
// condition list exists but is empty.
void CQZellen::Uebernimm(CQPunktFolge* punkte, CQTextFolge* texte) {
    Freie();
    pPunkte = punkte;
    pTexte = texte;
    pZustaende = new CQZustandFolge;
    if (!pPunkte) return;
    pZustaende->reserve(pPunkte->size());
    for (std::size_t i = 0; i < pPunkte->size(); ++i) {
        auto* z = new CQZustand;
        z->SetzeZustand(1.0);
        pZustaende->push_back(z);
    }
}

int32_t CQZellen::GibAnzahl() const {
    return pPunkte ? static_cast<int32_t>(pPunkte->size()) : 0;
}

const CQPunkt* CQZellen::GibPunkt(std::size_t i) const {
    return pPunkte && i < pPunkte->size() ? (*pPunkte)[i] : nullptr;
}

// An index outside the list, or an empty slot, reads as 0.0, the same as a dead cell.
double CQZellen::GibZustand(int32_t i) const {
    if (!pZustaende || i < 0 || i >= static_cast<int32_t>(pZustaende->size())) return 0.0;
    const CQZustand* z = (*pZustaende)[static_cast<std::size_t>(i)];
    return z ? z->GibZustand() : 0.0;
}

void CQZellen::SetzeZustand(int32_t i, double zustand) {
    if (!pZustaende || i < 0 || i >= static_cast<int32_t>(pZustaende->size())) return;
    CQZustand* z = (*pZustaende)[static_cast<std::size_t>(i)];
    if (z) z->SetzeZustand(zustand);
}

// ------------------------------------------------------------ life cycle

CQAreaMblTank::CQAreaMblTank() { Ruecksetzen(); }

CQAreaMblTank::~CQAreaMblTank() { pMbl = nullptr; }

// Leaves pMbl, bVorhanden and bUnbegrenzt untouched. Einrichten relies on this, as it resets first
// and then still needs the craft to reach area and table.
void CQAreaMblTank::Ruecksetzen() {
    KlassenName = "CQAreaMblTank";
    zellen.Freie();
    sFormName.Empty();
    sStoffSymbol.Empty();
    sKlassenSymbol.Empty();
    werte = TankWerte{};
}

// Set pMbl before calling this, since densities and energies come through the craft's area. The
// cell lists pass into the tank's ownership, and the filling is given in percent of the capacity
// computed here.
void CQAreaMblTank::Einrichten(int32_t treibStoff, int32_t dichteKlasse, double zellGroesse,
                               double zellVolumen, CQPunktFolge* zellPunkte,
                               const CQString& formName, CQTextFolge* zellTexte, bool unbegrenzt,
                               double fuellProzent) {
    Ruecksetzen();
    werte.lTreibStoff = treibStoff;
    werte.lDichteKlasse = dichteKlasse;
    werte.dZellGroesse = zellGroesse;
    werte.dZellVolumen = zellVolumen;
    sFormName = formName;
    bUnbegrenzt = unbegrenzt ? 1 : 0;
    bVorhanden = 1;
    zellen.Uebernimm(zellPunkte, zellTexte);
    werte.lZellAnzahl = zellen.GibAnzahl();
    for (int32_t i = 0; i < werte.lZellAnzahl; ++i)
        if (const CQPunkt* p = zellen.GibPunkt(static_cast<std::size_t>(i)))
            werte.dMaxZellRadius = std::max(werte.dMaxZellRadius, p->dRadius);
    // Without cells or with zero radius the tank ends here, marked as present but with its derived
    // values left at their defaults.
    if (werte.lZellAnzahl <= 0 || werte.dMaxZellRadius <= 0.0) return;

    TankWerte& w = werte;
    w.dWirkungsGrad = kWirkungsGrad;
    if (w.lDichteKlasse == 0) w.lDichteKlasse = kDichteKlasse;
    w.lAnzeigeA = 500;
    w.lAnzeigeB = 2500;
    w.dDichteVerhaeltnis = 1.0;
    w.dMittlererZustand = 1.0;
    if (w.dMaxZellRadius > kKlassenRadius) {
        // The distance from oxygen shrinks with the square root of the radius. For radius 81.6 and
        // class 28 the root is 0.5, so the class becomes 0.5 * 20 + 8 = 18. It cannot fall below
        // 8.
        const double k = std::sqrt(kKlassenRadius / w.dMaxZellRadius) *
                             static_cast<double>(w.lDichteKlasse - kSauerStoff) +
                         kSauerStoff;
        w.lDichteKlasse = std::max(kSauerStoff, ZuInt32(k));
    }
    w.cFarbeA = static_cast<uint8_t>(treibStoff + 40);
    w.cFarbeB = static_cast<uint8_t>(202 - treibStoff);
    if (treibStoff == CQElemente::WasserStoff || treibStoff == CQElemente::Helium)
        w.cFarbeA = w.cFarbeB = 237;
    else if (treibStoff == CQElemente::Uran)
        w.cFarbeA = w.cFarbeB = 217;
    else if (treibStoff == CQElemente::ProTec)
        w.cFarbeA = w.cFarbeB = 242;

    const CQElemente* tabelle = Tabelle(pMbl);
    const int32_t auskleidung = AuskleidungVon(treibStoff);
    const double ausDichte = auskleidung ? Dichte(tabelle, auskleidung) : 0.0;
    const double f = GibEdition().GibStrukturMassFaktor();
    const double s = w.dZellGroesse;
    // Wall mass per cell, made of crew compartments, hull, copper and lining. With f 1, no
    // compartments, no hull, copper at 9 and lining at 5 it is s * (0.9 + 3) = 3.9 s. Four cells
    // of size 10 then have a structure mass of 156.
    const double d = s * 0.1 * AbteilungsDichte(pMbl) + s * 0.1 * HullenDichte(pMbl) +
                     s * (0.2 * f) * 0.5 * Dichte(tabelle, kKupfer) + s * (0.6 * f) * ausDichte;
    w.dStrukturDichte = s != 0.0 ? d / s : 0.0;
    w.dStrukturMasse = static_cast<double>(w.lZellAnzahl) * d;

    const double m = MolMasse(tabelle, treibStoff);
    const CQTamerixArea* area = pMbl ? pMbl->HolArea() : nullptr;
    if (area) {
        // Both energies are speed squared times the fuel's atomic mass over an area constant, once
        // for the top speed and once for a tenth of c. A constant of 0 gives 0 instead of a
        // division by zero.
        const double k = area->GibMobilKonstante(0);
        const double v = area->GibMaxVg();
        const double c = 0.1 * area->GibC();
        w.dEnergieGrenzVg = k != 0.0 ? v * v * m / k : 0.0;
        w.dEnergieZehntelC = k != 0.0 ? c * c * m / k : 0.0;
    }

    w.dStoffDichte = w.dSpeicherDichte = Dichte(tabelle, treibStoff);
    w.dKlassenDichte = Dichte(tabelle, w.lDichteKlasse);
    sStoffSymbol = Symbol(tabelle, treibStoff);
    // A fuel lighter than its class is stored at the density of the class. Fuel 0.07 with class
    // density 7 gives a ratio of 100 and a storage density of 7. A heavier fuel, or one of density
    // 0, keeps its own density and a ratio of 1.
    if (w.dStoffDichte > 0.0 && w.dStoffDichte < w.dKlassenDichte) {
        w.dDichteVerhaeltnis = w.dKlassenDichte / w.dStoffDichte;
        sKlassenSymbol = Symbol(tabelle, w.lDichteKlasse);
    } else {
        w.dDichteVerhaeltnis = 1.0;
        w.dKlassenDichte = w.dStoffDichte;
        sKlassenSymbol = sStoffSymbol;
    }
    w.dSpeicherDichte = w.dDichteVerhaeltnis * w.dStoffDichte;
    BerechneKapazitaet(CQString("Tank"), 1.0, false);
    // BerechneKapazitaet keeps the previous fill share and treats a tank without capacity as full,
    // so the wanted filling has to be set after it.
    w.dInhalt = fuellProzent / 100.0 * w.dKapazitaet;

    // Base amount for the limits per call. At the default class the power term is 1, so class
    // density 16 and atomic mass 16 give 0.123 * 16 / 2 = 0.984. A lighter class raises the power
    // term. An unknown fuel has mass 0 and gets a limit of 0.
    const double b = m > 0.0 ? 0.123 *
                                   std::pow(static_cast<double>(kDichteKlasse) / w.lDichteKlasse,
                                            0.666) *
                                   std::max(w.dKlassenDichte, 1.0) / std::pow(m, 0.25)
                             : 0.0;
    const bool rakete = pMbl && pMbl->GibTypus() == kRakete;
    // Ordinary craft may consume b and transfer 5 b per call. This one type gets 5 b and 10 b.
    w.dVerbrauchsGrenze = rakete ? 5.0 * b : b;
    w.dUmfuellGrenze = rakete ? 10.0 * b : 5.0 * b;
}

void CQAreaMblTank::BerechneKapazitaet(const CQString& /*bezeichnung*/, double faktor,
                                       bool neueKlasse) {
    TankWerte& w = werte;
    // The fill share is taken before the capacity changes and applied again at the end, so a
    // smaller tank keeps its percentage and not its amount.
    double fuellung = w.dKapazitaet > 0.0 ? w.dInhalt / w.dKapazitaet : 1.0;
    // A factor below 1 has two uses. At capacity 1000 and content 800, factor 0.5 with a new class
    // halves the density and gives 500 and 400. Without a new class the capacity stays at 1000 and
    // the share is capped at 0.5, leaving 500. Factors from 1 up change neither.
    if (faktor < 1.0) {
        if (neueKlasse) {
            w.dSpeicherDichte *= faktor;
            w.dKlassenDichte *= faktor;
            w.dDichteVerhaeltnis = w.dStoffDichte != 0.0 ? w.dKlassenDichte / w.dStoffDichte : 0.0;
            const CQElemente* tabelle = Tabelle(pMbl);
            for (int32_t e = kSauerStoff; e <= kLetzteKlasse; ++e) {
                // The search runs by atomic number, so it takes the first element that is dense
                // enough, not the one closest in density. If none qualifies, the old class stays.
                if (Dichte(tabelle, e) >= w.dKlassenDichte) {
                    w.lDichteKlasse = e;
                    sKlassenSymbol = Symbol(tabelle, e);
                    break;
                }
            }
        } else {
            fuellung = std::min(fuellung, faktor);
        }
    }
    w.dKapazitaet = w.dSpeicherDichte * w.dZellVolumen * static_cast<double>(w.lZellAnzahl);
    w.dInhalt = w.dKapazitaet * fuellung;
}

// ------------------------------------------------------------ fuel

double CQAreaMblTank::Tanke(double menge, bool begrenzt) {
    if (!bVorhanden) return 0.0;
    TankWerte& w = werte;
    // The inner max keeps the upper bound from going below the lower one, which std::clamp
    // requires.
    if (begrenzt) menge = std::clamp(menge, 0.0, std::max(w.dUmfuellGrenze, 0.0));
    if (w.dInhalt >= w.dKapazitaet) return 0.0;
    if (bUnbegrenzt) {
        // Unlimited fuel only tops up a tank that runs low, without cap.
        if (w.dInhalt < 0.1 * w.dKapazitaet) w.dInhalt += menge;
        return 0.0;
    }
    w.dInhalt += menge;
    if (w.dInhalt <= w.dKapazitaet) return 0.0;
    // What does not fit goes back to the caller: capacity 100, content 95 and amount 10 leave a
    // full tank and return 5.
    const double ueber = w.dInhalt - w.dKapazitaet;
    w.dInhalt = w.dKapazitaet;
    return ueber;
}

// For moving fuel out, capped by the transfer limit if asked. EntnehmeVerbrauch is for burning it
// and applies the consumption limit in any case.
double CQAreaMblTank::Entnehme(double menge, bool begrenzt, double verlust) {
    if (!bVorhanden) return menge;
    TankWerte& w = werte;
    if (begrenzt) menge = std::clamp(menge, 0.0, std::max(w.dUmfuellGrenze, 0.0));
    return Gib(menge, verlust);
}

double CQAreaMblTank::EntnehmeVerbrauch(double menge, double verlust) {
    if (!bVorhanden) return 0.0;
    return Gib(std::min(std::max(menge, 0.0), werte.dVerbrauchsGrenze), verlust);
}

double CQAreaMblTank::Gib(double menge, double verlust) {
    TankWerte& w = werte;
    // A withdrawal is all or nothing: unless the content exceeds the amount, the tank stays as it
    // is and gives 0.
    if (w.dInhalt <= menge) {
        w.dLetzteEntnahme = 0.0;
        return 0.0;
    }
    // Unlimited fuel keeps a tank at its last tenth.
    if (!(bUnbegrenzt && w.dInhalt <= 0.1 * w.dKapazitaet)) w.dInhalt -= menge + verlust;
    w.dLetzteEntnahme = menge;
    return menge * w.dWirkungsGrad;
}

// Cuts the content down to the given percentage but does not fill up to it. The content before the
// cut is returned, so the caller can work out how much was removed.
double CQAreaMblTank::BegrenzeFuellung(int32_t prozent) {
    const double vorher = werte.dInhalt;
    const double grenze = prozent / 100.0 * werte.dKapazitaet;
    if (werte.dInhalt > grenze) werte.dInhalt = grenze;
    return vorher;
}

void CQAreaMblTank::ZaehleUmfuellung(double menge, bool setzen) {
    werte.dUmfuellSumme = setzen ? menge : werte.dUmfuellSumme + menge;
}

// ------------------------------------------------------------ condition

double CQAreaMblTank::MittlererZustandVon(const CQZustandFolge* folge) {
    if (!folge) return 1.0;
    double summe = 0.0;
    for (const CQZustand* z : *folge)
        if (z) summe += z->GibZustand();
    // Dead cells and empty slots add nothing but still count in the divisor: two cells at 1.0 and
    // two at 0 give 0.5.
    return Mittel(summe, folge->size());
}

// Passes over dead cells, so setting a new condition does not bring them back. The result is the
// number of cells that were set.
std::size_t CQAreaMblTank::SetzeLebende(CQZustandFolge* folge, double zustand) {
    std::size_t lebend = 0;
    if (!folge) return lebend;
    for (CQZustand* z : *folge) {
        if (!z || z->GibZustand() <= kTot) continue;
        z->SetzeZustand(zustand);
        ++lebend;
    }
    return lebend;
}

// Shifts the living cells and returns the mean over the whole list. With 0.9, 0.5 and one dead
// cell, a repair of 0.2 gives 1.0, 0.7 and 0, so the mean is 1.7 / 3, about 0.57. A cell pushed
// down to kTot is dead and gets no later repair.
double CQAreaMblTank::AendereLebende(CQZustandFolge* folge, double aenderung) {
    if (!folge) return 1.0;
    double summe = 0.0;
    for (CQZustand* z : *folge) {
        if (!z || z->GibZustand() <= kTot) continue;
        z->SetzeZustand(std::clamp(z->GibZustand() + aenderung, kTot, 1.0));
        summe += z->GibZustand();
    }
    return Mittel(summe, folge->size());
}

bool CQAreaMblTank::IstSchadenAn() const {
    const CQTamerixArea* area = pMbl ? pMbl->HolArea() : nullptr;
    // pMbl can be used here because a non-null area was reached through it.
    return area && area->IstMaterie() && pMbl->IstBeschaedigbar();
}

double CQAreaMblTank::MittlererTankZustand() {
    werte.dMittlererZustand = MittlererZustandVon(zellen.pZustaende);
    return werte.dMittlererZustand;
}

void CQAreaMblTank::SetzeTankZustand(double zustand) {
    // The given value stands as the mean until MittlererTankZustand works it out again from the
    // cells.
    werte.dMittlererZustand = zustand;
    SetzeLebende(zellen.pZustaende, zustand);
}

double CQAreaMblTank::AendereTankZustand(double aenderung) {
    if (!bVorhanden || !IstSchadenAn()) return 0.0;
    const double mittel = AendereLebende(zellen.pZustaende, aenderung);
    // Dead cells pull this mean down, so the whole tank can go while single cells are still alive.
    // SprengeZellen then kills those too, and bVorhanden 0 turns off filling, withdrawal, leaks
    // and later damage.
    if (mittel < kLebend) {
        werte.dInhalt = 0.0;
        pMbl->SetzeFormFarbe(sFormName, kFarbeTankTot);
        SprengeZellen(-1);
        bVorhanden = 0;
        pMbl->MeldeSpieler("Achtung", "TreibWerk an K: Alle Tanks wurden zerst\xF6rt!", true);
    }
    return mittel;
}

void CQAreaMblTank::PruefeZellen() {
    // Dying cells are looked for only while the craft is visible and on screen, since the same
    // loop also draws the damage.
    if (!bVorhanden || !pMbl || !pMbl->IstSichtbar() || !pMbl->IstImBild() || !zellen.pZustaende)
        return;
    CQTamerixWelt* welt = pMbl->HolWelt();
    const std::size_t anzahl = zellen.pZustaende->size();
    for (std::size_t i = 0; i < anzahl; ++i) {
        CQZustand* z = (*zellen.pZustaende)[i];
        if (!z || z->GibZustand() <= kTot) continue;
        if (z->GibZustand() < kLebend) {
            // With condition 0 the cell is passed over from now on, so its blast, message and loss
            // of content happen once.
            z->SetzeZustand(0.0);
            // The dead cell takes an equal share of what is left now, with all cells in the
            // divisor: of 80 units in 4 cells 60 remain, and after a second loss 45.
            werte.dInhalt -= werte.dInhalt / static_cast<double>(anzahl);
            pMbl->SetzeFormFarbe(sFormName, kFarbeZelleTot);
            SprengeZellen(static_cast<int32_t>(i));
            pMbl->MeldeSpieler("Warnung", "TreibWerk an K: Ein Tank wurde zerst\xF6rt!", false);
            continue;
        }
        const CQPunkt* punkt = zellen.GibPunkt(i);
        // Renewing the marks is limited to some frames, but drawing them happens on each call.
        if (pMbl->IstJederNteSchritt(kZustandTakt))
            z->Aktualisiere(welt ? welt->HolZufall() : nullptr, z->GibZustand(),
                            werte.dMaxZellRadius, true, punkt, nullptr);
        z->Zeichne(pMbl, pMbl->HolArea(), pMbl->GibEbene(), pMbl->GibBildPunkt(),
                   pMbl->GibWinkel(), pMbl->GibBildMassstab(), true, CQZustand::Schale8);
    }
}

// ------------------------------------------------------------ leaks and debris

CQPunkt CQAreaMblTank::AbsolutePosition(const CQPunkt& relativ) const {
    CQPunkt p(relativ);
    if (pMbl) p.DreheUm(pMbl->GibWinkel(), pMbl->GibPosition());
    return p;
}

void CQAreaMblTank::Lecke() {
    // A tank at or below its consumption limit shows no leak. The method creates particles and
    // does not reduce the content.
    if (!bVorhanden || werte.dInhalt <= werte.dVerbrauchsGrenze || !pMbl || !zellen.pPunkte ||
        !zellen.pZustaende)
        return;
    CQTamerixArea* area = pMbl->HolArea();
    CQTamerixWelt* welt = pMbl->HolWelt();
    CQTamerixAreaObj* obj = area ? area->HolAreaObj() : nullptr;
    CQZufall* zufall = welt ? welt->HolZufall() : nullptr;
    if (!obj || !zufall) return;
    const std::size_t anzahl = std::min(zellen.pPunkte->size(), zellen.pZustaende->size());
    for (std::size_t i = 0; i < anzahl; ++i) {
        const CQZustand* z = (*zellen.pZustaende)[i];
        const CQPunkt* punkt = (*zellen.pPunkte)[i];
        if (!z || !punkt || z->GibZustand() >= CQZustand::kHeil) continue;
        // The chance grows with the damage: a cell at 0.6 has a threshold of 0.2, so a draw of 15
        // leaks and a draw of 30 does not.
        if (zufall->Naechster() / 100.0 >= (1.0 - z->GibZustand()) * 0.5) continue;
        // The four draws stand in separate statements, which fixes their order. Inside one
        // expression the order of evaluation would be left open.
        const double r1 = zufall->Naechster();
        const double r2 = zufall->Naechster();
        const double r3 = zufall->Naechster();
        const double r4 = zufall->Naechster();
        // Leaks stream out behind the motion, spread by 0.15 pi to either side. A draw of 50 gives
        // exactly pi, straight back.
        const double richtung = pMbl->GibRichtung() + (0.85 + 0.3 * r1 / 100.0) * kPi;
        const double geschw = (0.1 + 0.2 * r2 / 100.0) * pMbl->GibGeschwindigkeit();
        const auto leben = ZuInt32(20.0 + 20.0 * r3 / 100.0);
        const auto art = ZuInt32(std::floor(10000.0 + 4.0 * r4 / 100.0));
        CQPunkt start = AbsolutePosition(*punkt);
        // The particle starts one and a half cell radii away from the cell's centre, and so
        // outside the cell.
        VerschiebePolar(start, richtung, 1.5 * werte.dMaxZellRadius);
        const CQMobile* traeger = pMbl->GibTraeger();
        // A carried craft's particles are booked to its carrier.
        const uint32_t urheber = traeger ? traeger->GibId() : pMbl->GibId();
        obj->ErzeugeKugel(start, richtung, geschw, 1.0, leben, art, urheber, pMbl->GibRichtung(),
                          pMbl->GibGeschwindigkeit(), 0.0, 0.0);
    }
}

void CQAreaMblTank::SprengeZellen(int32_t zelle) {
    if (!zellen.pZustaende) return;
    const auto anzahl = static_cast<int32_t>(zellen.pZustaende->size());
    for (int32_t i = 0; i < anzahl; ++i) {
        // The value -1 selects all cells, any other value just the cell with that index.
        if (zelle != -1 && i != zelle) continue;
        const CQPunkt* punkt = zellen.GibPunkt(static_cast<std::size_t>(i));
        if (punkt && pMbl) {
            const CQPunkt p = AbsolutePosition(*punkt);
            const double c = punkt->dRadius * pMbl->GibGamma();
            Truemmer(p, 2.5 * c, false);
            Truemmer(p, c, true);
        }
        // The condition is zeroed even where there is no craft or point to show debris for.
        SetzeZellZustand(i, 0.0);
    }
}

void CQAreaMblTank::Truemmer(const CQPunkt& p, double r, bool innen) {
    CQTamerixArea* area = pMbl ? pMbl->HolArea() : nullptr;
    CQXploCo* xplo = area ? area->HolXploCo() : nullptr;
    if (!xplo) return;
    // Each round widens the ring by a quarter of the radius: an outer blast of radius 4 uses 4, 5
    // and 6. The inner one runs six rounds, up to 2.25 times its radius.
    const int runden = innen ? 6 : 3;
    for (int k = 0; k < runden; ++k)
        xplo->ExplosionsTruemmer(pMbl, p, r + k * 0.25 * r, -1, -1, -1, 1000.0, 1000.0,
                                 pMbl->GibWinkel(), pMbl->GibGeschwindigkeit(), 0.0, 0.0,
                                 innen ? 1 : 0, 1);
}

// ------------------------------------------------------------ texts and messages

CQString CQAreaMblTank::GibNamensText(bool mitKlasse) const {
    // The class is named only if the fuel's atomic number is below it. The text is then the fuel
    // symbol, an apostrophe and the class symbol, cut to fit the buffer.
    if (!mitKlasse || werte.lTreibStoff >= werte.lDichteKlasse) return sStoffSymbol;
    char text[64];
    std::snprintf(text, sizeof text, "%s'%s", sStoffSymbol.CStr(), sKlassenSymbol.CStr());
    return CQString(text);
}

// ------------------------------------------------------------ record

template <class W>
auto CQAreaMblTank::Reelle(W& w) -> std::array<decltype(&w.dStrukturMasse), kReelle> {
    // The order here is the order in the record. The number of entries has to match kReelle: too
    // many do not compile, and too few leave null pointers that Felder would dereference. For a
    // const tank these are pointers to const, so saving cannot change a value.
    return {&w.dStrukturMasse,   &w.dStrukturDichte,   &w.dKapazitaet,       &w.dInhalt,
            &w.dLetzteEntnahme,  &w.dUmfuellGrenze,    &w.dVerbrauchsGrenze, &w.dMaxZellRadius,
            &w.dZellGroesse,     &w.dZellVolumen,      &w.dSpeicherDichte,   &w.dKlassenDichte,
            &w.dStoffDichte,     &w.dDichteVerhaeltnis, &w.dWirkungsGrad,    &w.dEnergieGrenzVg,
            &w.dEnergieZehntelC, &w.dMittlererZustand, &w.dReserve,          &w.dUmfuellSumme};
}

template <class S, class F>
void CQAreaMblTank::Felder(S& s, F&& f) {
    // One walk serves both directions, with f either writing or reading a field. Moving, adding or
    // removing a line changes the record layout, and records stored before then no longer load
    // correctly.
    auto& w = s.werte;
    f(s.bVorhanden);
    f(s.bUnbegrenzt);
    f(w.lAnzeigeA);
    f(w.lAnzeigeB);
    f(w.cFarbeA);
    f(w.cFarbeB);
    f(w.lZellAnzahl);
    f(w.lDichteKlasse);
    f(w.lTreibStoff);
    for (auto* d : Reelle(w)) f(*d);
    f(s.sStoffSymbol);
    f(s.sKlassenSymbol);
    f(s.sFormName);
    // The lists come last, conditions before points and texts. Loading goes through LadeFolge,
    // which frees the old list before it reads the new one.
    FolgeFeld(f, s.zellen.pZustaende);
    FolgeFeld(f, s.zellen.pPunkte);
    FolgeFeld(f, s.zellen.pTexte);
}

void CQAreaMblTank::Speichern(CQBinOStream& os) const { Felder(*this, FeldSchreiber{os}); }

// Derived values such as capacity and limits are read back and not computed again. The craft
// pointer is not part of the record and has to be set separately.
void CQAreaMblTank::Laden(CQBinIStream& is) { Felder(*this, FeldLeser{is}); }
