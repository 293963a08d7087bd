#pragma once
// Stands in for the gravity look-ahead list: keeps the watched bodies as given, predicts no path.

#include <cstdint>
#include <vector>

#include "base/CQObjekt.h"
#include "base/CQPunkt.h"

class CQTamerixAreaObj;

class CQGrvFlugbahn : public CQObjekt {
public:
    // One watched body.
    struct Eintrag {
        uint32_t lObjektId = 0;
        int32_t lObjektArt = -1;  // -1 bodies, then craft; 1 bodies; 2 craft
        bool bVerbinden = false;
        bool bMarkieren = false;
        int32_t lDauer = 0;       // 0: unlimited
    };

    CQGrvFlugbahn();

    // The entries as a count and per entry the mark 1, "CQFlgbahn" and its
    // record, then monitoring, reference id and the two reference points.
    void Speichern(CQBinOStream& os) const override;
    // An entry of another class ends the program (exit code 1002).
    void Laden(CQBinIStream& is) override;

    void SetzeAktiv(bool an) { bUeberwachung = an; }
    bool IstAktiv() const { return bUeberwachung; }
    // Adds an entry for the body, or removes its entries when it is watched
    // already; true when one was added or removed. Marking switches
    // monitoring on.
    bool UmschaltenObjekt(uint32_t id, int32_t art, bool verbinden, bool markieren, int32_t dauer);
    bool EntferneObjekt(uint32_t id);
    bool IstUeberwacht(uint32_t id) const;
    void Leeren() { aEintraege.clear(); }
    const std::vector<Eintrag>& GibEintraege() const { return aEintraege; }
    // Toggles so far, for the tests of the callers.
    int32_t GibUmschaltZahl() const { return lUmschaltZahl; }

    CQTamerixAreaObj* pAreaObj = nullptr;  // not owned, not stored

private:
    std::vector<Eintrag> aEintraege;
    bool bUeberwachung = false;
    uint32_t lReferenzId = 0;
    CQPunkt ptReferenz;
    CQPunkt ptReferenz2;
    int32_t lUmschaltZahl = 0;  // not stored
};
