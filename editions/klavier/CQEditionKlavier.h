#pragma once
// The level-game test build set up as a keyboard piano.

#include "editions/bahntest/CQEditionBahnTest.h"

class CQEditionKlavier : public CQEditionBahnTest {
public:
    CQString GibName() const override;
};
