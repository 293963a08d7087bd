#pragma once
// The children's edition: own saves ("tx3q"), light craft (structural mass x 0.1).

#include "base/CQEdition.h"

class CQEditionKinder : public CQEdition {
public:
    CQString GibName() const override;
    CQString GibSpeicherEndung() const override;
    double GibStrukturMassFaktor() const override;
};
