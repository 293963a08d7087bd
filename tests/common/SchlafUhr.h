#pragma once
// A clock that moves only when slept on: a wait of n ms ends after sleeps
// of n ms in all, and no real time passes.

#include "platform/Uhr.h"

class SchlafUhr : public CQUhr {
public:
    double Lies() override { return jetzt; }
    void Schlafe(double ms) override { jetzt += ms; }
    double jetzt = 1000.0;
};
