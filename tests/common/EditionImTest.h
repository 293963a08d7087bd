#pragma once
// Sets an edition for the life of the object and restores the engine's
// defaults after, so that no test leaves its edition to the next.

#include "base/CQEdition.h"

class EditionImTest {
public:
    explicit EditionImTest(const CQEdition& edition) { SetzeEdition(&edition); }
    ~EditionImTest() { SetzeEdition(nullptr); }
    EditionImTest(const EditionImTest&) = delete;
    EditionImTest& operator=(const EditionImTest&) = delete;
};
