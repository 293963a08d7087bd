#pragma once
// A celestial body of the play area.

#include <cstdint>

#include "physics/CQMobile.h"

class CQAreaMbl;
class CQLandung;

class CQAreaGrv : public CQMobile {
public:
    CQAreaGrv() { KlassenName = "CQAreaGrv"; }
    // Type name, radius and density (0: the type's values). Enters itself
    // into the registry's body list at once, active or not.
    CQAreaGrv(CQTamerixArea* area, const CQString& typName, double radius, double dichte);
    ~CQAreaGrv() override;

    // The registry entry; nothing while the registry is not built.
    void TrageGrvEin();

    double GibDichte() const { return dDichte; }

    // Clears the moving body's collision fields and the body's own
    // requests, captured switch and absorbed ids; 0.
    int32_t LoescheKollisionsZustand() override;

    // Off: records the craft as landed here (tankers 1014-1016 never land);
    // on: takes it off again. False without a craft or when nothing changed.
    bool Landung(CQAreaMbl* mbl, bool abheben);
    CQLandung* GibLandung() const { return pLandung; }

    // Stands in for the explosion sound of the body; plays nothing.
    void SpielExplosionGrv() {}

    // Matter store: only bodies with one absorb what they swallow.
    bool HatMaterie() const { return bMaterie != 0; }
    void SetzeMaterie(bool an) { bMaterie = an ? 1 : 0; }
    uint32_t GibAbsorbiertGrv() const { return lAbsorbiertGrv; }
    void SetzeAbsorbiertGrv(uint32_t id) { lAbsorbiertGrv = id; }
    uint32_t GibAbsorbiertMbl() const { return lAbsorbiertMbl; }
    void SetzeAbsorbiertMbl(uint32_t id) { lAbsorbiertMbl = id; }

    // Requests the movement phase consumes: shed a fragment, swallow effect.
    bool IstFragmentAnfrage() const { return bFragmentAnfrage != 0; }
    void SetzeFragmentAnfrage(bool an) { bFragmentAnfrage = an ? 1 : 0; }
    bool IstSchluckAnfrage() const { return bSchluckAnfrage != 0; }
    void SetzeSchluckAnfrage(bool an) { bSchluckAnfrage = an ? 1 : 0; }

    int32_t GibFragmentSchwelle() const { return lFragmentSchwelle; }
    void SetzeFragmentSchwelle(int32_t wert) { lFragmentSchwelle = wert; }
    double GibGesammelteMaterie() const { return dGesammelt; }
    void SetzeGesammelteMaterie(double wert) { dGesammelt = wert; }

    // Form: a texture outline keeps only the first point's radius.
    bool IstTexturUmriss() const { return bTexturUmriss != 0; }
    void SetzeTexturUmriss(bool an) { bTexturUmriss = an ? 1 : 0; }
    void ErneuereForm() { ++lFormErneuert; }
    int32_t GibFormErneuert() const { return lFormErneuert; }

    // Fragment group and grace counter of the break-up.
    int32_t GibFragmentGruppe() const { return GibGruppe(); }
    void SetzeFragmentGruppe(int32_t gruppe) { SetzeGruppe(gruppe); }
    int32_t GibSchonfrist() const { return GibSchonZeit(); }
    void SetzeSchonfrist(int32_t frames) { SetzeSchonZeit(frames); }

    // Planet generator cooldown, frames.
    int32_t GibAbkuehlung() const { return lZeit2; }
    void SetzeAbkuehlung(int32_t frames) { lZeit2 = frames; }
    bool IstGefangen() const { return bGefangen != 0; }
    void SetzeGefangen(bool an) { bGefangen = an ? 1 : 0; }

protected:
    double dDichte = 0.0;
    double dGesammelt = 0.0;
    CQLandung* pLandung = nullptr;  // owned; made on the first landing
    uint32_t lAbsorbiertGrv = 0;
    uint32_t lAbsorbiertMbl = 0;
    int32_t lFragmentSchwelle = 0;
    int32_t lFormErneuert = 0;
    uint8_t bMaterie = 0;
    uint8_t bFragmentAnfrage = 0;
    uint8_t bSchluckAnfrage = 0;
    uint8_t bTexturUmriss = 0;
};
