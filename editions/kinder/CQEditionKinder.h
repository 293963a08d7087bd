#pragma once
// The children's edition: own saves ("tx3q"), light craft (structural mass x
// 0.1), its built-in levels.

#include "base/CQEdition.h"
#include "levels/CQLevelSpiel.h"

class CQEditionKinder : public CQEdition {
public:
    CQEditionKinder() = default;
    // Every level filled by the one function, with the table's values.
    explicit CQEditionKinder(CQLevelSpiel::FuellFunktion fuellung) : Fuellung(fuellung) {}

    CQString GibName() const override;
    CQString GibSpeicherEndung() const override;
    double GibStrukturMassFaktor() const override;
    bool ErzeugeLevel(CQLevelSpiel& level, int32_t nummer) const override;

private:
    CQLevelSpiel::FuellFunktion Fuellung = nullptr;  // null: the levels' own
};
