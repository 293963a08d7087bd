#pragma once
// The test build of the level game; as the level game otherwise.

#include "editions/bahn/CQEditionBahn.h"

class CQEditionBahnTest : public CQEditionBahn {
public:
    CQString GibName() const override;
};
