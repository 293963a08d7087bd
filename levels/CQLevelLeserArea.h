#pragma once
// The reader of a level script's [SPIELFELD] and [OBJEKTE] sections: it
// collects the play-field settings, lets the world create the play area and
// then builds the level's bodies line by line.

#include <cstdint>
#include <vector>

#include "base/CQMapStringToString.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "base/CQTxtLeser.h"

class CQLevelLeserLevl;
class CQTamerixWelt;

class CQLevelLeserArea : public CQTxtLeser {
public:
    CQLevelLeserArea();
    ~CQLevelLeserArea() override;

    // The defaults of a [SPIELFELD] section without keys.
    void Init();

    // Reads the sections of one level file. The text table is lent; dateiNr
    // is 1 for the first file of a chain. False when the [SPIELFELD] section
    // or its closing "[]" line is missing: nothing is created then.
    bool Lese(CQTamerixWelt* welt, CQLevelLeserLevl* levlLeser, std::vector<CQString*>* zeilen,
              CQMapStringToString* texte, const int32_t& dateiNr);

    // Script coordinates: p percent of the reference field's width or
    // height, and the field point of (x, y) under the null-point mode.
    double ProzentBreite(double p);
    double ProzentHoehe(double p);
    CQPunkt FeldPunkt(double x, double y) const;
};
