#pragma once
// Reader of the craft definition file "AreaMbl.dfi" in the ini folder: the
// craft types the built-in catalogue lacks. A section "[TYPNAME" ... "[]"
// sets plane, layer, texts, radius, spin, condition, hit effect, repair,
// restitution, position and outline shapes of a craft of that type. Made
// for one equipping and deleted after it; nothing is cached.

#include "base/CQString.h"
#include "base/CQTxtLeser.h"

class CQMobile;

class CQAreaMobDfiLeser : public CQTxtLeser {
public:
    // Reads the file; a missing one leaves the reader without lines.
    CQAreaMobDfiLeser();
    ~CQAreaMobDfiLeser() override = default;

    // Applies the first section of the craft's type name; false for null or
    // when the file has no such section.
    bool LeseTyp(CQMobile* mobil);
    // "FOLGE" or "FACHER", then x, y pairs, comma-separated: one outline
    // shape. True when the craft took it.
    bool LeseDefPunkte(CQMobile* mobil, const CQString& wert);
};
