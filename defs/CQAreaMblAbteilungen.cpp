/*
 * Sets up a craft's compartments from a volume and a crew factor, in one pass. RichteEin clears
 * the old state, derives mass and density from the area's element table and the hull, then the
 * crew from volume and radius, and hands that total to VerteileBesatzung. Saving and loading share
 * one field list, which leaves the craft pointer out.
 */
#include "defs/CQAreaMblAbteilungen.h"

#include "area/CQTamerixArea.h"
#include "base/CQBinStream.h"
#include "base/CQEdition.h"
#include "base/CQFeldStrom.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblHulle.h"
#include "craft/CQElemente.h"
#include "craft/CQZustand.h"

namespace {

// Element numbers of the compartments' structure.
constexpr int32_t kSilizium = 14;
constexpr int32_t kEisen = 26;
constexpr int32_t kAluminium = 13;

struct Anteil {
    const char* name;
    double anteil;
};
// The compartments in order with their share of the crew; the shares add up to 1.
constexpr Anteil kAnteile[CQAreaMblAbteilungen::kAnzahl] = {
    {"KraftWerk", 0.30}, {"TreibWerk", 0.15}, {"Kommando", 0.07}, {"Ortung", 0.09}, {"Waffen", 0.08},
    {"Schild", 0.07},    {"Lager", 0.04},     {"Hangar", 0.07},   {"Lebens", 0.13},
};

}  // namespace

CQAreaMblAbteilungen::CQAreaMblAbteilungen() { KlassenName = "CQAreaMblAbteilungen"; }

CQAreaMblAbteilungen::~CQAreaMblAbteilungen() {
    pBesitzer = nullptr;
    delete pSchaden;
}

void CQAreaMblAbteilungen::Ruecksetzen() {
    pBesitzer = nullptr;
    delete pSchaden;
    pSchaden = nullptr;
    w = Werte{};
}

void CQAreaMblAbteilungen::RichteEin(CQAreaMbl* mobil, double volumen, double besatzungsFaktor) {
    // The reset comes first because it deletes the old damage state before a new one takes its
    // place.
    Ruecksetzen();
    if (!mobil) return;
    pBesitzer = mobil;
    pSchaden = new CQZustand();
    w.dVolumen = volumen;

    // Structure elements scale with the edition, the hull's share does not;
    // like the hull, the compartments take the densities without gamma.
    const CQTamerixArea* area = mobil->HolArea();
    const CQElemente* tabelle = area ? area->HolElemente() : nullptr;
    const double elemente = tabelle ? 0.075 * tabelle->GibRoheDichte(kSilizium) +
                                          0.2 * tabelle->GibRoheDichte(kEisen) +
                                          0.3 * tabelle->GibRoheDichte(kAluminium)
                                    : 0.0;
    const double hulle = mobil->GibHulle() ? mobil->GibHulle()->GibDichte() : 0.0;
    w.dMasse = volumen * (GibEdition().GibStrukturMassFaktor() * elemente + 0.35 * hulle);
    // Works out to the bracket above: with elements 2, edition factor 1 and hull 4 it is 2 + 1.4 =
    // 3.4, so a volume of 100 weighs 340.
    w.dDichte = volumen != 0.0 ? w.dMasse / volumen : 0.0;

    const double nenner = mobil->GibRadius() + 6.0;
    // Volume 100, radius 19 and factor 1 give 100 / 25 + 3 = 7 crew, of which KraftWerk gets 0.30,
    // or 2.1; the shares are not rounded.
    w.dBesatzung = nenner != 0.0 ? (volumen / nenner + 3.0) * besatzungsFaktor : 0.0;
    VerteileBesatzung();
}

void CQAreaMblAbteilungen::VerteileBesatzung() {
    for (int32_t i = 0; i < kAnzahl; ++i) {
        Abteilung& a = aAbteilungen[static_cast<size_t>(i)];
        a.sName = kAnteile[i].name;
        a.dBesatzung = kAnteile[i].anteil * w.dBesatzung;
        a.dWert1 = 0.0;
        a.dWert2 = 1.0;
    }
}

// Both directions run through this list, so its order is the stored format.
template <class S, class F>
void CQAreaMblAbteilungen::Felder(S& s, F&& f) {
    f.Objekt(s.pSchaden);
    Werte::Felder(s.w, f);
    for (auto& a : s.aAbteilungen) Abteilung::Felder(a, f);
}

void CQAreaMblAbteilungen::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    Felder(*this, FeldSchreiber{os});
}

void CQAreaMblAbteilungen::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    Felder(*this, FeldLeser{is});
}
