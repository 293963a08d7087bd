#pragma once
// Display switches of one body (CQMark) and the play area's template of them
// (CQMarks).

#include <cstdint>

#include "base/CQObjekt.h"

class CQMobile;
class CQTamerixAreaObj;

class CQMark : public CQObjekt {
public:
    CQMark();

    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    // Returns bMarkiert; with a registry, true once marked.
    bool SetzeMarkiert(bool wert, CQTamerixAreaObj* registry);
    bool SetzeMarkierungAktiv(bool wert);

    bool IstMarkiert() const { return bMarkiert; }
    bool IstSpur() const { return bSpur; }
    bool IstNahSpur() const { return bNahSpur; }
    bool IstWohin() const { return bWohin; }
    bool IstUmlaufBahn() const { return bUmlaufBahn; }
    // On also switches the trace on.
    void SetzeWohin(bool an) {
        bWohin = an;
        if (an) bSpur = true;
    }
    bool IstMarkierungAktiv() const { return bMarkierungAktiv; }

    CQMobile* pBesitzer = nullptr;  // not owned, not stored
    bool bMarkiert = false;
    bool bAusgewaehlt = false;
    bool bMarkierungAktiv = false;
    uint8_t bReserve = 0;
    bool bInfoKurz = false;
    bool bInfoLang = false;
    bool bInfoText3 = false;
    bool bInfoText5 = false;
    bool bInfoText4 = false;
    bool bTextAnzeige = false;
    bool bSpur = false;
    bool bWoher = false;
    bool bWohin = false;
    bool bWohin2 = false;
    bool bNahSpur = false;
    bool bUmlaufBahn = false;
    bool bBewegungsSpur = true;
    bool bSystem = false;
    bool bSystemZeigen = false;
    bool bAphelPerihel = false;
    bool bJahreszeiten = false;
    bool bEllipse = false;
    bool bPeilungErlaubt = true;
    int32_t lWoherPunkte = 1000;
    int32_t lSpurSchritt = 8;
    int32_t lSpurCode = 1;
    int32_t lWohinPunkte = 25;
    int32_t lZeitWert = 50;
    int32_t lFeuerHilfe = 0;
    int32_t lMaxMarken = 30;
};

class CQMarks : public CQMark {
public:
    CQMarks();

    CQTamerixAreaObj* pAreaObj = nullptr;  // not owned, not stored
};
