#pragma once
// The painter: every pixel routine of the chain, the shape entry points and
// the own draw collection that kept mode paints into.

#include <cstdint>

#include "draw/CQMalen.h"

class CQMalenSfml : public CQMalen {
public:
    // Zero state, circle table filled, the window (not owned) stored. In
    // kept mode (direkt false) an own draw collection is created.
    explicit CQMalenSfml(CQSfmlWindow* fenster = nullptr, bool direkt = true);
    // Deletes the own draw collection; the window belongs to its owner.
    ~CQMalenSfml() override;

    CQDrawSfmlDrawCollection* GibEigeneSammlung() const { return pEigeneSammlung; }
    bool IstDirekt() const { return bDirekt; }

    // shape entry points: filled by the painter shape entry points

    CQDrawSfmlDrawCollection* pEigeneSammlung = nullptr;  // owned; null in direct mode
    bool bDirekt = false;                                 // requests painted at once
};
