#include "area/CQTxGeoSpr.h"

void CQTxGeoSpr::SetzeWoherMaxAnzahl(int32_t anzahl) {
    aufrufe.lWoherMax = anzahl;
    ++aufrufe.lWoherMaxZahl;
    for (CQTxPkListe* depot : {pWoher, pWoherRelativ, pNachbarn})
        if (depot) depot->SetzMaxAnzahl(anzahl);
}

void CQTxGeoSpr::ZeichneSpur(uint8_t farbe) {
    ++aufrufe.lSpur;
    aufrufe.cFarbe = farbe;
}

void CQTxGeoSpr::ZeichneSpurRelativ(uint8_t farbe) {
    ++aufrufe.lSpurRelativ;
    aufrufe.cFarbe = farbe;
}

void CQTxGeoSpr::ZeichneVorschau(uint8_t farbe) {
    ++aufrufe.lVorschau;
    aufrufe.cFarbe = farbe;
}

void CQTxGeoSpr::ZeichneVorschauBeschriftet(bool relativ, double radius, bool /*schalter*/,
                                            uint8_t farbe, int32_t gefahr) {
    ++aufrufe.lBeschriftet;
    aufrufe.bRelativ = relativ ? 1 : 0;
    aufrufe.dRadius = radius;
    aufrufe.cFarbe = farbe;
    aufrufe.lGefahr = gefahr;
}

void CQTxGeoSpr::ZeichneNachbarn(uint8_t /*farbe*/, uint8_t /*rand*/) { ++aufrufe.lNachbarn; }

void CQTxGeoSpr::ZeichneGravRinge() { ++aufrufe.lGravRinge; }
