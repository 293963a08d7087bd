#include "area/CQTxGeoSpr.h"

#include "physics/CQMark.h"
#include "physics/CQMobile.h"

namespace {
constexpr int32_t kNachbarArt = 6;  // list kind of the neighbour points

void Ersetze(CQTxPkListe*& depot, int32_t maxAnzahl, int32_t art) {
    delete depot;
    depot = new CQTxPkListe(maxAnzahl, art);
}
}  // namespace

CQTxGeoSpr::CQTxGeoSpr(CQMobile* besitzer) {
    KlassenName = "CQTxGeoSpr";
    SetzeBesitzer(besitzer);
}

CQTxGeoSpr::~CQTxGeoSpr() {
    for (CQTxPkListe* d : {pWoher, pWoherRelativ, pWohin, pWohinRelativ, pNachbarn}) delete d;
    pBesitzer = nullptr;
}

void CQTxGeoSpr::SetzeBesitzer(CQMobile* besitzer) {
    pBesitzer = besitzer;
    BaueDepots();
}

void CQTxGeoSpr::BaueDepots() {
    const CQMark* mark = pBesitzer ? pBesitzer->GibMark() : nullptr;
    if (!mark) return;
    if (!pWoher) pWoher = new CQTxPkListe(mark->lWoherPunkte, 0);
    if (!pWohin) pWohin = new CQTxPkListe(mark->lWohinPunkte, 0);
    if (!pWoherRelativ) ErneuereWoherDepot();
    if (!pWohinRelativ) ErneuereWohinDepot();
    if (!pNachbarn) pNachbarn = new CQTxPkListe(mark->lWoherPunkte, kNachbarArt);
}

void CQTxGeoSpr::AddSpurPunkt(bool schub, double geschw, double richtung, double beschleunigung,
                              uint32_t frame) {
    if (!pBesitzer || !pWoher) return;
    const CQPunkt& ort = pBesitzer->GibSpurPosition();
    CQPunkt p(ort.X(), ort.Y());
    p.SetzeGeschwindigkeit(geschw);
    p.SetzeRichtung(richtung);
    p.SetzeRadius(beschleunigung);
    p.SetzeNr(static_cast<int32_t>(frame));
    p.sName = CQString(schub ? "T" : "X");
    pWoher->AddPunkt(p);
}

bool CQTxGeoSpr::BerechneWohin() {
    ++aufrufe.lBerechneWohin;
    return false;
}

bool CQTxGeoSpr::ZeichneSpur(const CQMobile* bezug, const CQPunkt& /*bezugsPosition*/) {
    ++aufrufe.lZeichneSpur;
    return pBesitzer && bezug;
}

bool CQTxGeoSpr::SammleNachbarPunkte() {
    ++aufrufe.lSammleNachbarPunkte;
    return false;
}

void CQTxGeoSpr::BerechneGravRinge() { ++aufrufe.lBerechneGravRinge; }

void CQTxGeoSpr::ErneuereWoherDepot() {
    const CQMark* mark = pBesitzer ? pBesitzer->GibMark() : nullptr;
    if (mark) Ersetze(pWoherRelativ, mark->lWoherPunkte, 0);
}

void CQTxGeoSpr::ErneuereWohinDepot() {
    const CQMark* mark = pBesitzer ? pBesitzer->GibMark() : nullptr;
    if (mark) Ersetze(pWohinRelativ, mark->lWohinPunkte, 0);
}
