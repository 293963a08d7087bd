#pragma once
// The song game: own saves ("tx3qq"), light craft (structural mass x 0.1).

#include "base/CQEdition.h"

class CQEditionLieder : public CQEdition {
public:
    CQString GibName() const override;
    CQString GibSpeicherEndung() const override;
    double GibStrukturMassFaktor() const override;
};
