#pragma once
// Where lower folders write a line for the player. The message log
// (ui/CQInfo.h) implements it.

#include "base/CQString.h"

class CQMeldungen {
public:
    virtual ~CQMeldungen() = default;
    virtual void NeueMeldung(const CQString& text) = 0;
};
