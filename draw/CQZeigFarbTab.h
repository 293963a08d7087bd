#pragma once
// The colour-table viewer: every palette entry as a hexagon cell in rings
// around entry 0, the greys in a triangle beside them, and each colour
// table as one cell stepping through its entries once a second.

#include <cstdint>

#include "base/CQPunkt.h"
#include "base/CQString.h"

class CQFarbTabSchale;
class CQSfmlWindow;
class CQZeichnen;

// What the viewer reads of the world, on every call: the window and the
// scene manager, either of which may be absent.
class CQWeltZeichnen {
public:
    virtual ~CQWeltZeichnen() = default;
    virtual CQSfmlWindow* GibFenster() const = 0;
    virtual CQZeichnen* GibZeichnen() const = 0;
};

class CQZeigFarbTab {
public:
    explicit CQZeigFarbTab(CQWeltZeichnen* welt) : Welt(welt) {}
    virtual ~CQZeigFarbTab() { Welt = nullptr; }
    CQZeigFarbTab(const CQZeigFarbTab&) = delete;
    CQZeigFarbTab& operator=(const CQZeigFarbTab&) = delete;

    // Draws the view of this frame; the cell radius in pixels, 0 without
    // world or window.
    int32_t Zeichne();
    // One cell: hexagon of radius r, label "f" or "name:f".
    void ZeigeZelle(const CQPunkt& position, int32_t radius, uint8_t rand, uint8_t fuellung,
                    const CQString& name);
    // The shell and body tables down the left side.
    void ZeigeSchalen(int32_t hoehe, int32_t radius, uint32_t periode);
    // The gradient tables along the top and bottom edges.
    void ZeigeVerlaeufe(int32_t breite, int32_t hoehe, int32_t radius, uint32_t periode);

    // The palette entry a table cell shows at window frame `frame`; advances
    // the table's cycle on every period-th frame. Public for tests.
    static uint8_t ZyklusEintrag(CQFarbTabSchale& tabelle, uint32_t frame, uint32_t periode);

    CQWeltZeichnen* Welt = nullptr;  // not owned
};
