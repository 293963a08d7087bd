#pragma once
// The value of a task line taken apart from the left at its commas: a comma
// is put behind the value first, so a trailing comma leaves one more, empty
// field. Blanks in front of a comma stay in the field; those after it are
// skipped.

#include <cstdint>

#include "base/CQString.h"
#include "platform/Laufzeit.h"

class CQAufgabenFelder {
public:
    explicit CQAufgabenFelder(const CQString& wert) : Rest(wert + ",") {}

    // The next field; empty beyond the end of the value.
    CQString Text() {
        const int32_t komma = Rest.Find(",");
        if (komma < 0) {
            CQString feld = Rest;
            Rest.Empty();
            return feld;
        }
        CQString feld = Rest.Left(komma);
        // Mid gives the whole text from an index past the end.
        if (komma + 1 >= Rest.GetLength()) Rest.Empty();
        else Rest = Rest.Mid(komma + 1);
        Rest.TrimLeft();
        return feld;
    }
    int32_t Ganz() { return LzAtol(Text().CStr()); }
    double Real() { return LzAtof(Text().CStr()); }
    // The success flag: below 1 gives 0.
    uint8_t Flag() { return Ganz() < 1 ? 0 : 1; }

    // Optional fields are read only while something is left.
    bool Mehr() const { return Rest.GetLength() > 0; }
    // What is left, without the comma put behind the value.
    CQString RestOhneKomma() const {
        return Rest.GetLength() > 0 ? Rest.Left(Rest.GetLength() - 1) : CQString();
    }

private:
    CQString Rest;
};
