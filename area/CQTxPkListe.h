#pragma once
// A trail depot: a point list with a capacity, the newest point at the
// front and the oldest at the back.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/CQPkListe.h"

class CQTxPkListe : public CQPkListe {
public:
    CQTxPkListe() { KlassenName = "CQTxPkListe"; }
    CQTxPkListe(int32_t maxAnzahl, int32_t art);
    ~CQTxPkListe() override;
    CQTxPkListe(const CQTxPkListe&) = delete;
    CQTxPkListe& operator=(const CQTxPkListe&) = delete;

    // Points read from a save are single ones, as any list's.
    void Laden(CQBinIStream& is) override;

    // Records a trail point: nothing within 1.5 field units of the front
    // point on both axes; when full the back point goes first.
    void AddPunkt(const CQPunkt& punkt);
    // Drops back points while more than n remain; the capacity becomes n.
    void SetzMaxAnzahl(int32_t n);
    int32_t GibMaxAnzahl() const { return lMaxAnzahl; }
    int32_t GibAnzahl() const { return pListe ? static_cast<int32_t>(pListe->size()) : 0; }

private:
    void LoescheLetzten();
    // A copy of the point from the depot's blocks, so a growing trail does
    // not allocate each point apart.
    CQPunkt* NeuerPunkt(const CQPunkt& punkt);
    bool IstAusBlock(const CQPunkt* p) const;
    // Takes the block points out of the list; the list deletes the rest.
    void GibBlockPunkteFrei();

    int32_t lMaxAnzahl = 0;
    // Storage of the points AddPunkt adds. The list holds them with its own
    // single points (added elsewhere or loaded); a point of a block is never
    // deleted apart but goes back to Frei_.
    std::vector<std::unique_ptr<CQPunkt[]>> Bloecke_;
    std::size_t BelegtImLetzten_ = 0;
    std::vector<CQPunkt*> Frei_;
};
