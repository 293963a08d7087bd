/*
 * Turns a craft definition into settings and parts on a craft, and keeps named definitions for
 * lookup. WendeAn writes the plain values first, then builds hull, compartments, power plant and
 * engine in that order, skipping a part whose deciding value is not above zero. The catalogue
 * holds its definitions by value and hands out pointers into its own vector.
 */
#include "defs/CQDefAreaMblAlt.h"

#include "area/CQTamerixArea.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblHulle.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "defs/CQAreaMblAbteilungen.h"
#include "defs/CQDefAreaMblStart.h"

namespace {

// A new list of copies of the points; null for none.
CQPunktFolge* Kopie(const std::vector<CQPunkt>& punkte) {
    if (punkte.empty()) return nullptr;
    auto* folge = new CQPunktFolge;
    folge->reserve(punkte.size());
    for (const CQPunkt& p : punkte) folge->push_back(new CQPunkt(p));
    return folge;
}

}  // namespace

void CQDefAreaMblAlt::WendeAn(const CQDefAreaMblAlt& def, CQAreaMbl* mobil) {
    if (!mobil) return;
    mobil->SetzeTypus(def.lTypus);
    mobil->SetzeSchubWinkel(def.dSchubWinkel);
    mobil->SetzeRadarEnergieFak(def.dRadarEnergieFak);
    mobil->SetzeAutoReparatur(def.dAutoReparatur);
    if (def.dRadius > 0.0) {
        mobil->SetzeRadius(def.dRadius);
        mobil->SetzeAnzeigeRadius(def.dRadius);
    }
    if (def.sInfo1.GetLength() > 0) mobil->SetzeInfo1(def.sInfo1);
    if (def.sInfo2.GetLength() > 0) mobil->SetzeInfo2(def.sInfo2);
    if (def.dStrukturVolumen > 0.0) {
        auto* hulle = new CQAreaMblHulle();
        mobil->SetzeHulle(hulle);
        hulle->Initialisiere(mobil, &def.lHullTyp, &def.dHullWert1, &def.dHullWert2, &def.dStrukturVolumen);
    }
    if (def.dAbteilVolumen > 0.0)
        mobil->SetzeAbteilungen(
            new CQAreaMblAbteilungen(mobil, def.dAbteilMasse, def.dAbteilSpezMasse, def.lBesatzung));
    // Without an area the fuel stays limited; with one, its switch is read here once and goes to
    // both power plant and engine.
    const CQTamerixArea* area = mobil->HolArea();
    const bool unbegrenzt = area && area->IstUnTreibstoff();
    if (def.lKraftWerkArt > 0)
        mobil->SetzeKraftWerk(new CQAreaMblKraftWerk(
            mobil, def.lKraftWerkArt, def.dKraftWerkGroesse, def.dKraftWerkZellGroesse,
            def.dKwTankZellGroesse, def.dKwTankZellVolumen, unbegrenzt, def.dKwTankProzent,
            Kopie(def.aKwTankZellen), CQString(), nullptr, def.dAkkuZellRadius, 0.0,
            def.dAkkuZellVolumen, Kopie(def.aAkkuZellen), CQString(), nullptr, def.dAkkuProzent));
    // The check asks the craft, not the definition, so a plant the craft already had also admits
    // an engine. The plant from this definition must be set before this line.
    if (def.lTreibWerkTyp > 0 && mobil->GibKraftWerk())
        mobil->SetzeTreibWerk(new CQAreaMblTreibWerk(
            mobil, def.lTreibWerkTyp, def.dTreibWerkWertA, def.dTreibWerkWertB,
            def.dTreibWerkEinheit, Kopie(def.aTreibWerkEinheiten), CQString(), nullptr,
            def.dTwTankZellGroesse, def.dTwTankZellVolumen, Kopie(def.aTwTankZellen), CQString(),
            nullptr, def.bBooster, unbegrenzt, 100.0));
}

CQDefAreaMblKatalog::CQDefAreaMblKatalog() {
    for (const char* name : {"AREAMOBIL", "MOBIL", "TANKER"}) {
        CQDefAreaMblAlt def;
        def.sName = name;
        aTypen.push_back(def);
    }
    aTypen.push_back(DefRakete());
    aTypen.push_back(DefSondeKlein());
}

// The pointer refers to an element of aTypen, so a later TrageEin that adds a new name may move
// the vector's storage and leave it dangling.
const CQDefAreaMblAlt* CQDefAreaMblKatalog::Finde(const CQString& name) const {
    for (auto it = aTypen.rbegin(); it != aTypen.rend(); ++it)
        if (it->sName == name) return &*it;
    return nullptr;
}

void CQDefAreaMblKatalog::TrageEin(const CQDefAreaMblAlt& def) {
    for (CQDefAreaMblAlt& d : aTypen) {
        if (d.sName == def.sName) {
            // Overwriting in place keeps the entry's position, and a pointer from Finde then shows
            // the new values.
            d = def;
            return;
        }
    }
    aTypen.push_back(def);
}
