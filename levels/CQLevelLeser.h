#pragma once
// Stands in for the reader of one level (built-in script lines or a level
// file): it reports that it has read nothing and Lese fails.

#include <vector>

#include "base/CQString.h"

class CQTamerixWelt;

class CQLevelLeser {
public:
    // The script lines of a built-in level (not taken over); may be null.
    explicit CQLevelLeser(const std::vector<CQString*>* zeilen);
    // A level file, relative to the working directory.
    explicit CQLevelLeser(const CQString& dateiName);
    virtual ~CQLevelLeser();
    CQLevelLeser(const CQLevelLeser&) = delete;
    CQLevelLeser& operator=(const CQLevelLeser&) = delete;

    // Whether the lines or the file were read.
    bool IstGelesen() const { return Gelesen; }
    // Builds the level into the world; true on success. Reads nothing: false.
    bool Lese(CQTamerixWelt* welt);

    const CQString& GibDateiName() const { return DateiName; }

private:
    CQString DateiName;  // empty for a built-in level
    bool Gelesen = false;
};
