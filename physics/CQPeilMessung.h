#pragma once
// Stands in for the bearing measurements: keeps up to six pairs as given, measures nothing.

#include <cstdint>
#include <vector>

#include "base/CQObjekt.h"

class CQTamerixAreaObj;

class CQPeilMessung : public CQObjekt {
public:
    // One measured pair of bodies, by id and class code.
    struct Paar {
        uint32_t lId1 = 0;
        int32_t lArt1 = 0;
        uint32_t lId2 = 0;
        int32_t lArt2 = 0;
    };

    CQPeilMessung();

    // The measurement count (0), the limit and the two switches.
    void Speichern(CQBinOStream& os) const override;
    // Stored measurements are read and dropped; an unknown class among them
    // ends the program (exit code 1002).
    void Laden(CQBinIStream& is) override;

    void SetzeAnzeige(bool an) { bAnzeige = an; }
    bool IstAnzeige() const { return bAnzeige; }
    void UmschalteAnzeige2() { bFenster = !bFenster; }
    // Adds the pair, or removes it when it is measured already in either
    // order; a new pair beyond the limit is not added.
    void Umschalte(uint32_t id1, int32_t art1, uint32_t id2, int32_t art2);
    bool IstGemessen(uint32_t id1, uint32_t id2) const;
    const std::vector<Paar>& GibPaare() const { return aPaare; }

    CQTamerixAreaObj* pAreaObj = nullptr;  // not owned, not stored

private:
    std::vector<Paar> aPaare;
    int32_t lMaxAnzahl = 6;
    bool bAnzeige = false;
    bool bFenster = false;
};
