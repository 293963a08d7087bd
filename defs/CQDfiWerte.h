#pragma once
// What the two definition files ("AreaMbl.dfi", "AreaGrv.dfi") read alike:
// headers, key prefixes, finite numbers, "pkOrg=" points and "DefPunkte="
// outline shapes.

#include <cstddef>
#include <vector>

#include "base/CQPunkt.h"
#include "base/CQString.h"

class CQMapStringToString;
class CQPkListe;

// The line starts with exactly these characters.
bool DfiBeginntMit(const CQString& text, const char* anfang);
// "inf" and "nan" parse, but no body value may be either: they count as a
// number that does not parse.
double DfiEndlich(double wert);
double DfiZahl(const CQString& text);
// The header "[" and the type name; what follows the name is not looked at.
bool DfiIstKopf(const CQString& zeile, const CQString& typName);
// "SPIELFELDMITTE" stands for the field's view centre.
bool DfiIstMitte(const CQString& wert);
// "x, y", or one number for both; z 0.
CQPunkt DfiOrt(const CQString& wert);

// Points one "DefPunkte=" line may give; the rest is dropped.
constexpr std::size_t kDfiMaxPunkte = 1000;
// "FOLGE" or "FACHER", then x, y pairs, comma-separated, each field a number
// or an "@_" name of definitionen (none: 0). A new list with at least one
// point, or null for another head or no pair; *abgeschnitten tells whether
// points beyond kDfiMaxPunkte were dropped.
CQPkListe* DfiPunktListe(const CQString& wert, const CQMapStringToString* definitionen,
                         bool* abgeschnitten = nullptr);

// Calls je(line) for each line of the first section of the type name, after
// its header up to "[]" or the end of the lines. False for an empty name or
// when no header opens a section.
template <class Je>
bool DfiJeZeileDesAbschnitts(const std::vector<CQString*>& zeilen, const CQString& typName, Je&& je) {
    // "[" alone would open at every header, "[]" included.
    if (typName.GetLength() == 0) return false;
    bool offen = false;
    for (const CQString* z : zeilen) {
        if (!offen) {
            offen = DfiIstKopf(*z, typName);
            continue;
        }
        if (DfiBeginntMit(*z, "[]")) break;
        je(*z);
    }
    return offen;
}
