#pragma once
// Start-up work that the picture pool does beside the pictures: pieces that
// need nothing of each other, of the pool or of a window.

#include <cstddef>

class CQNebenArbeit {
public:
    virtual ~CQNebenArbeit() = default;
    virtual std::size_t GibZahl() const = 0;
    // On the pool's own thread, once the others run and before any piece:
    // what only that thread may do.
    virtual void Bereite() {}
    // Piece i (below GibZahl), on any thread of the pool; each i once.
    virtual void Tue(std::size_t i) = 0;
};
