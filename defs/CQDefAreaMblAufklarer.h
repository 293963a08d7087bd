#pragma once
// Builder of the three scouts (types 1007 short-range, 1008 ordinary, 1009
// long-range) and the gun models that the scouts and the turrets share.

#include <cstddef>
#include <cstdint>

#include "defs/CQDefAreaMbl.h"

// One collision circle of a gun, in units of the type's radius: the offset
// along x from the gun point and the radius.
struct CQRohrKreis {
    double dVersatz = 0.0;
    double dRadius = 0.0;
};

// A hull circle on the axis (y 0) in units of the type's radius.
struct CQAchsKreis {
    double dX = 0.0;
    double dRadius = 0.0;
};

// A gun model: picture, colour of its picture part, the gun point's values
// (radius and direction in units of the radius, speed in its cube) and its
// circles. Weapon types 1 and 10 take the same model, as do 2 and 20, 3 and 30.
struct CQGeschuetzModell {
    const char* sTurmBild;
    uint8_t cFarbe;
    double dPunktRadius;
    double dPunktRichtung;
    double dPunktTempoAufklarer;
    double dPunktTempoTurm;
    double dAufklarerAusdehnung;       // the scout's outer radius with this gun
    const CQRohrKreis* aRohre;
    size_t nRohre;
    const CQAchsKreis* aAufklarerKreise;  // the scout's extra hull circles
    size_t nAufklarerKreise;
};

// The model of a weapon type (1, 2, 3, 10, 20, 30); null for any other.
const CQGeschuetzModell* GibGeschuetzModell(int32_t waffenTyp);

class CQDefAreaMblAufklarer : public CQDefAreaMbl {
public:
    // Fills the definition by its Typ and Radius; null does nothing.
    explicit CQDefAreaMblAufklarer(CQDefAreaMbl* def);
    ~CQDefAreaMblAufklarer() override = default;

    // The two halves of the constructor: the texts and kinds, then values,
    // circles, parts, gun and mounted craft from the texts as they stand.
    static void SetzeTexte(CQDefAreaMbl* def);
    static void BaueTeile(CQDefAreaMbl* def);

    // Weapon type of the scout's gun by Typ; 0 for a type that is no scout.
    static int32_t WaffenTypVon(int32_t typ);
};
