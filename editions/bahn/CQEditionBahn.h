#pragma once
// The level game "Weite Bahn": saves "tx3", full structural mass.

#include "base/CQEdition.h"

class CQEditionBahn : public CQEdition {
public:
    CQString GibName() const override;
    CQString GibSpeicherEndung() const override;
    double GibStrukturMassFaktor() const override;
    // The level game has no cargo circles.
    bool MitFrachtKreisen() const override;
    // Body circle, rings and three equipment groups on the rim.
    bool BaueGeneratorUmriss(CQDefAreaMbl& def) const override;
};
