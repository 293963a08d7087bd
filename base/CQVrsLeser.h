#pragma once
// Reader of number-coded scripts (header "TamerixVers1.0", code in
// base/VrsKodierung.h): rebuilds the script lines from the numbers and runs
// them through the preprocessing of CQTxtLeser.

#include <vector>

#include "base/CQString.h"
#include "base/CQTxtLeser.h"

class CQVrsLeser : public CQTxtLeser {
public:
    CQVrsLeser() = default;
    ~CQVrsLeser() override;

    // True when at least one script line results.
    bool Lade(const CQString& pfad);

    const std::vector<CQString*>& GibZahlenZeilen() const { return ZahlenZeilen; }

protected:
    // The rebuilt lines, each ending in a line feed; owned.
    std::vector<CQString*> ZahlenZeilen;

private:
    void LoescheZahlenZeilen();
};
