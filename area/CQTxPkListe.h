#pragma once
// A trail depot: a point list with a capacity, the newest point at the
// front and the oldest at the back.

#include <cstdint>

#include "base/CQPkListe.h"

class CQTxPkListe : public CQPkListe {
public:
    CQTxPkListe() { KlassenName = "CQTxPkListe"; }
    CQTxPkListe(int32_t maxAnzahl, int32_t art);

    // Records a trail point: nothing within 1.5 field units of the front
    // point on both axes; when full the back point goes first.
    void AddPunkt(const CQPunkt& punkt);
    // Drops back points while more than n remain; the capacity becomes n.
    void SetzMaxAnzahl(int32_t n);
    int32_t GibMaxAnzahl() const { return lMaxAnzahl; }
    int32_t GibAnzahl() const { return pListe ? static_cast<int32_t>(pListe->size()) : 0; }

private:
    void LoescheLetzten();

    int32_t lMaxAnzahl = 0;
};
