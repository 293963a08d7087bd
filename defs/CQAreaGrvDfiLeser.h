#pragma once
// Reader of the body definition file "AreaGrv.dfi" in the ini folder: the
// body types the built-in catalogue lacks. A section "[TYPNAME" ... "[]"
// sets plane, layer, texts, condition, trace, position, matter switches,
// corners, regeneration, spin, radius, density, hit effect and outline
// shapes of a body of that type, key by key on the live body. Made for one
// body and deleted after it; nothing is cached.

#include "base/CQString.h"
#include "base/CQTxtLeser.h"

class CQAreaGrv;

class CQAreaGrvDfiLeser : public CQTxtLeser {
public:
    // Reads the file; a missing one, or one past the reader's byte or line
    // bound, leaves the reader without lines.
    CQAreaGrvDfiLeser();
    ~CQAreaGrvDfiLeser() override = default;

    // Applies the first section of the body's type name; false for null or
    // when the file has no such section (a missing "[]" is no failure).
    bool LeseTyp(CQAreaGrv* grv);
    // "ZUFALL" asks for a new random outline; "FOLGE" or "FACHER", then x, y
    // pairs: one outline shape.
    void LeseDefPunkte(CQAreaGrv* grv, const CQString& wert);

private:
    // The file with its byte and line bound; beyond it, no lines at all.
    void LadeBegrenzt(const CQString& pfad);
};
