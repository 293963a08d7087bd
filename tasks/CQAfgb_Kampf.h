#pragma once
// Fight tasks: waiting for an enemy and the cannon attack.

#include <cstdint>

#include "tasks/CQAfgb.h"

class CQMobile;

class CQAfgb_WartenAufFeind : public CQAfgbNormal {
public:
    CQAfgb_WartenAufFeind() { Initialisiere(); }
    void Initialisiere();

    // Base record, FeindName, the second text, FeindId, ErkennSchritte,
    // ErkennRest, ZeitRest, ZeitGrenze.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    void Neustart() override;

    CQString FeindName;   // empty = the enemy of the nearby-object list
    CQString Text2;       // stored, unused
    int32_t FeindId = 0;
    int32_t ErkennSchritte = 1;
    int32_t ErkennRest = 1;
    int32_t ZeitRest = 0;
    int32_t ZeitGrenze = 0;  // frames; 0 = none
};

class CQAfgb_JagerAngriffMitKanonenAuf : public CQAfgbNormal {
public:
    CQAfgb_JagerAngriffMitKanonenAuf() { Initialisiere(); }
    // The emergency list's attack: target id (0 = the enemy of the wait),
    // weapon selection, shots, shots left.
    CQAfgb_JagerAngriffMitKanonenAuf(int32_t zielId, int32_t waffenNr, int32_t schuesse, int32_t restSchuesse);
    void Initialisiere();

    // Base record, ZielId, WaffenNr, Schuesse, RestSchuesse, FeuerPause,
    // ZielWinkel, ZielName.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    void Neustart() override;

    CQMobile* ZielObjekt = nullptr;  // not stored
    int32_t ZielId = 0;
    int32_t WaffenNr = 0;
    int32_t Schuesse = 0;
    int32_t RestSchuesse = 0;
    int32_t FeuerPause = 0;      // frames
    double ZielWinkel = -1.0;    // -1.0 while no attack runs
    CQString ZielName;           // "0" = the enemy found by WARTENAUFFEIND
};
