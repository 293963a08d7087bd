#pragma once
// The world's named mouse cursors. The game's own cursors (ids 19 to 29,
// ".cur" files) show the arrow, like every id the table does not know.

#include <cstdint>

#include "draw/CQCursor.h"

class CQTxCursor : public CQCursor {
public:
    // The window is not owned and may be absent; with one, cursor 0 is
    // loaded and applied.
    explicit CQTxCursor(sf::Window* fenster);
    ~CQTxCursor() override;

    // Loads the cursor of the id and applies it; true.
    bool SetzCursor(int32_t id);
    // The id last set (0 at start).
    int32_t GibCursorId() const { return CursorId; }

private:
    int32_t CursorId = 0;
};
