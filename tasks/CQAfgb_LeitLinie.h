#pragma once
// LEITLINIE: gives the owner a guide line to a named body.

#include <cstdint>

#include "base/CQFeldStrom.h"
#include "base/CQString.h"
#include "tasks/CQAfgb.h"

class CQMobile;

class CQAfgb_LeitLinie : public MitFeldern<CQAfgb_LeitLinie, CQAfgbNormal> {
public:
    static constexpr int32_t kArt = ArtLeitLinie;
    CQAfgb_LeitLinie() { Initialisiere(); }
    void Initialisiere();

    // After the base record: Unsichtbar, Dauer, ObjektName, ObjektId.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.Unsichtbar);
        f(s.Dauer);
        f(s.ObjektName);
        f(s.ObjektId);
    }

    // Pending until the body exists; then the line, and done.
    void Ausfuhren(CQMobile* besitzer);

    int32_t Unsichtbar = -1;  // not 0: not drawn
    int32_t Dauer = -1;       // frames; -2 for good, -1 ends at once
    CQString ObjektName;
    uint32_t ObjektId = 0;    // found from the name once
};
