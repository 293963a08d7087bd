#include "physics/CQMobile.h"

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQTxGeoSpr.h"
#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQKoppelung.h"
#include "physics/CQMark.h"
#include "physics/CQMobGravImp.h"
#include "physics/CQNaheObjekte.h"
#include "tasks/CQAufgaben.h"

namespace {

// Reads an id list stored as a count and the ids; the old list goes first.
// A count of 0 or less leaves no list; a damaged count stops with the stream.
void LadeIdListe(CQBinIStream& is, std::vector<uint32_t>*& liste) {
    delete liste;
    liste = nullptr;
    int32_t anzahl = 0;
    Lese(is, anzahl);
    if (anzahl <= 0) return;
    liste = new std::vector<uint32_t>();
    LeseRecords(is, anzahl, *liste);
}

void SpeichereIdListe(CQBinOStream& os, const std::vector<uint32_t>* liste) {
    if (!liste) {
        Schreibe(os, static_cast<int32_t>(0));
        return;
    }
    Schreibe(os, static_cast<int32_t>(liste->size()));
    for (uint32_t id : *liste) Schreibe(os, id);
}

// The mark copied from the area's template must keep its own class name.
struct NamensZugriff : CQObjekt {
    static void Benenne(CQObjekt& objekt, const char* name) { objekt.*(&NamensZugriff::KlassenName) = name; }
};

double Begrenzt01(double wert) { return wert < 0.0 ? 0.0 : (wert > 1.0 ? 1.0 : wert); }

}  // namespace

CQMobile::CQMobile() {
    Init(nullptr, ArtMbl, CQString("AREAMOBIL"), 1.0, 500, 2102, 0);
    Ruecksetzen();
    StoppeBewegung();
}

CQMobile::CQMobile(CQTamerixArea* area, int32_t art, int32_t typus, bool sprite)
    : CQMobGeo(area, art, typus, sprite) {
    Ruecksetzen();
    StoppeBewegung();
}

CQMobile::~CQMobile() {
    // A carried projectile, too, lets go of its carrier's unit, which would
    // otherwise keep pointing at it.
    if (lArt != ArtKugel || (bGekoppelt != 0 && pKoppelung == nullptr)) LoeseKoppelung();
    delete pKoppelung;
    pKoppelung = nullptr;
    pTraeger = nullptr;
    LoescheTrefferListe();
    delete pMark;
    pMark = nullptr;
    delete pGeoSpur;
    pGeoSpur = nullptr;
    LoescheLeitLinie();
    delete pNaheObjekte;
    pNaheObjekte = nullptr;
    delete pGravImp;
    pGravImp = nullptr;
    delete pAufgaben;
    pAufgaben = nullptr;
    delete pAufgabenRuhend;
    pAufgabenRuhend = nullptr;
    LoescheKollisionsListe();
}

void CQMobile::Ruecksetzen() {
    KlassenName = "CQMobile";
    sPartner = CQString();
    pMark = nullptr;
    pGeoSpur = nullptr;
    pGravImp = nullptr;
    pNaheObjekte = nullptr;
    pKoppelung = nullptr;
    pTraeger = nullptr;
    pAufgaben = nullptr;
    pAufgabenRuhend = nullptr;
    pKollisionen = nullptr;
    pTreffer = nullptr;
    bGekoppelt = 0;
    lUrheber = 0;
    lGelandetAuf = 0;
}

bool CQMobile::StoppeBewegung() {
    bAnzeigen = 1;
    bBewegt = 1;
    bRandDurchgang = 0;
    bKollision = 0;
    dStosszahl = 1.0;
    dStossEnergie = 0.0;
    dRandRadius = 1.0;
    lSchritt = lId;
    lAlter = lId;
    dGeschw = dGeschwVorher = dBeschleunigung = 0.0;
    dGravX = dGravY = 0.0;
    dBremsWeg = dBremsWegSchub = dBremsWegVoll = 0.0;
    dWegSumme = 0.0;
    dRichtung = 0.0;
    dRadarRadius = 0.0;
    dWert1 = dWert2 = dWert3 = dWert4 = dWert5 = 0.0;
    lWert1 = lWert2 = 0;
    lPartei = 0;
    lRadarZeit = 0;
    lZeit1 = lZeit2 = lZeit3 = 0;
    lZaehlerFrame = 0;
    lKollisionsGefahr = 0;
    lKollision = 0;
    lBedrohung = 0;
    lSchonZeit = 0;
    lGruppe = 0;
    bGeaendert = bExplosionsKrach = bImplosion = 0;
    bNeuBerechnung = 1;
    bFormNeu = bRocheGrenze = bGekoppelt = bInUmlaufBahn = bImRadar = bGefangen = bVariante = 0;
    return true;
}

int32_t CQMobile::LoescheKollisionsZustand() {
    lSchonZeit = lGruppe = lGelandetAuf = lKollision = lBedrohung = lZaehlerFrame = 0;
    lKollisionsGefahr = 0;
    bGeaendert = bExplosionsKrach = bFormNeu = bRocheGrenze = bImplosion = 0;
    bKollision = bInUmlaufBahn = bGefangen = 0;
    return 0;
}

double CQMobile::SetzeRadius(const double& radius) {
    CQMobGeo::SetzeRadius(radius);
    bNeuBerechnung = 1;
    if (GibZustand() < 0.03) bFormNeu = 1;
    return GibZustand();
}

const CQMobGeo* CQMobile::GibZeichenTraeger() const {
    return (bGekoppelt != 0 && pKoppelung == nullptr) ? pTraeger : nullptr;
}

uint32_t CQMobile::TrefferTest(const CQPunkt& punkt, const double& reichweite,
                               const int32_t& pixel) {
    const bool grav = lArt == ArtGrv && (lTypus == TypGravitator || lTypus == TypMegaGravitator);
    if (!(grav || bImRadar != 0) || !IstFrei()) {
        bMausUeber = 0;
        return 0;
    }
    return CQMobGeo::TrefferTest(punkt, reichweite, pixel);
}

CQMark* CQMobile::ErzeugeMark() {
    if (pMark || lArt <= 0 || lTypus == TypZielKreis) return pMark;
    pMark = new CQMark();
    const CQTamerixAreaObj* obj = pArea ? pArea->HolAreaObj() : nullptr;
    const CQMarks* vorlage = obj ? obj->HolMarks() : nullptr;
    if (vorlage) static_cast<CQMark&>(*pMark) = static_cast<const CQMark&>(*vorlage);
    NamensZugriff::Benenne(*pMark, "CQMark");
    pMark->pBesitzer = this;
    return pMark;
}

CQTxGeoSpr* CQMobile::ErzeugeGeoSpur() {
    if (pGeoSpur || lArt <= 0 || lTypus == TypZielKreis) return pGeoSpur;
    pGeoSpur = new CQTxGeoSpr();
    return pGeoSpur;
}

CQMobGravImp* CQMobile::ErzeugeGravImp() {
    if (!pGravImp) pGravImp = new CQMobGravImp(this);
    return pGravImp;
}

CQNaheObjekte* CQMobile::ErzeugeNaheObjekte() {
    if (!pNaheObjekte) pNaheObjekte = new CQNaheObjekte(this);
    return pNaheObjekte;
}

CQKoppelung* CQMobile::ErzeugeKoppelung() {
    if (!pKoppelung) {
        pKoppelung = new CQKoppelung();
        pKoppelung->SetzeTraeger(this);
        // A carrier is coupled and carries itself.
        bGekoppelt = 1;
        pTraeger = this;
    }
    return pKoppelung;
}

CQAufgaben* CQMobile::GibAufgaben() {
    if (!pAufgaben) pAufgaben = new CQAufgaben(this);
    return pAufgaben;
}

void CQMobile::LoeseKoppelung() {
    // Up the carrier chain to the first body holding a unit; a carrier points
    // to itself, so the walk is bounded against cycles.
    CQMobile* m = this;
    for (int i = 0; m && !m->pKoppelung && i < 64; ++i) {
        CQMobile* weiter = m->pTraeger;
        if (weiter == m) break;
        m = weiter;
    }
    if (!m || !m->pKoppelung) return;
    CQKoppelung* k = m->pKoppelung;
    m->pKoppelung = nullptr;
    // The members lose their carrier; the unit's list knows them.
    for (int32_t n = 0; n < k->GibAnzahl(); ++n) {
        const CQKoppl* e = k->GibEintrag(n);
        if (e && e->pObjekt) {
            e->pObjekt->bGekoppelt = 0;
            e->pObjekt->pTraeger = nullptr;
        }
    }
    delete k;
    m->bGekoppelt = 0;
    if (m->pTraeger == m) m->pTraeger = nullptr;
    if (m != this) {
        bGekoppelt = 0;
        pTraeger = nullptr;
    }
}

int32_t CQMobile::AddKollision(uint32_t id) {
    if (!pKollisionen) pKollisionen = new std::vector<uint32_t>();
    pKollisionen->push_back(id);
    return static_cast<int32_t>(pKollisionen->size());
}

int32_t CQMobile::AddTreffer(uint32_t id) {
    if (!pTreffer) pTreffer = new std::vector<uint32_t>();
    pTreffer->push_back(id);
    return static_cast<int32_t>(pTreffer->size());
}

void CQMobile::LoescheKollisionsListe() {
    delete pKollisionen;
    pKollisionen = nullptr;
}

void CQMobile::LoescheTrefferListe() {
    delete pTreffer;
    pTreffer = nullptr;
}

void CQMobile::SetzeTypus(const int32_t& typus, const bool& ohneLayer) {
    int32_t ebene = lEbene;
    int32_t layer = lLayer;
    bool layerWeiter = true;
    const bool neu = typus != lTypus;
    if (lArt == ArtGrv) {
        const CQTamerixArea* a = pArea;
        switch (typus) {
        case TypAsteroid:
            SetzeZeichenCodes(101, 201);
            ebene = 400;
            layer = bVariante ? 1005 : 1003;
            if (a) dStosszahl = Begrenzt01(a->GibStosszahlAsteroid());
            break;
        case TypPlanet:
            SetzeZeichenCodes(102, 202);
            ebene = 400;
            layer = 1101;
            if (a) dStosszahl = Begrenzt01(a->GibStosszahlPlanet());
            break;
        case TypGravitator:
            SetzeZeichenCodes(103, 203);
            ebene = 400;
            layer = 1201;
            if (a) dStosszahl = Begrenzt01(a->GibStosszahlGravitator());
            break;
        case TypMegaGravitator:
            SetzeZeichenCodes(103, 203);
            ebene = 400;
            layer = 1201;
            dStosszahl = 0.0;
            break;
        default:
            lZeichenCode1 = 100;
            dStosszahl = 1.0;
            break;
        }
        if (ohneLayer && typus >= TypAsteroid && typus <= TypMegaGravitator) layer = -1;
    } else if (lArt == ArtMbl) {
        if ((typus >= 1001 && typus <= 1009) || (typus >= 1025 && typus <= 1033)) {
            SetzeZeichenCodes(104, 204);
            ebene = 500;
        } else if (typus == 1013) {
            SetzeZeichenCodes(109, 209);
            ebene = 500;
        } else if (typus >= 1014 && typus <= 1016) {
            SetzeZeichenCodes(107, 207);
            ebene = 500;
            layerWeiter = false;
        } else if (typus == 1018) {
            SetzeZeichenCodes(106, 206);
            ebene = 500;
            layer = 3140;
        } else if (typus == 1019) {
            SetzeZeichenCodes(108, 208);
            ebene = 500;
        } else if (typus == 1020 || typus == 1023) {
            SetzeZeichenCodes(107, 207);
            ebene = 500;
            layer = 3160;
        } else if (typus == 1024) {
            SetzeZeichenCodes(107, 207);
            ebene = 500;
            layer = 3140;
        } else {
            lZeichenCode1 = 100;
        }
    } else {
        lZeichenCode1 = 100;
    }
    SetzeEbene(ebene);
    if (layerWeiter) SetzeLayer(layer);
    lTypus = typus;
    if (lArt == ArtGrv && neu) bFormNeu = 1;
}

void CQMobile::SetzePartei(const int32_t& partei) {
    lPartei = partei;
    if (lArt != ArtMbl || lTypus < 1001 || lTypus > 1012) return;
    int32_t layer = 2100;
    switch (partei) {
    case 1: layer = 2102; break;
    case 2: layer = 2104; break;
    case 3: layer = 2106; break;
    case 4: layer = 2108; break;
    default: break;
    }
    SetzeLayer(layer);
}

bool CQMobile::IstFeind(const CQMobile* anderer) const {
    if (!anderer) return false;
    int32_t neutral = 0;
    if (pArea) {
        if (pArea->IstFrieden()) return false;
        neutral = pArea->GibNeutralePartei();
    }
    return lPartei != neutral && anderer->lPartei != neutral && lPartei != anderer->lPartei;
}

bool CQMobile::IstImRadar() const {
    return (lArt == ArtGrv && (lTypus == TypGravitator || lTypus == TypMegaGravitator)) ||
           bImRadar != 0;
}

bool CQMobile::IstFeldAktiv() const {
    return lArt == ArtMbl && lTypus == TypPlanetGenerator && (bGefangen != 0 || bAktiv != 0) &&
           lZeit2 == 0;
}

bool CQMobile::IstSchrittPhase(uint32_t n, uint32_t phase) const {
    return n != 0 && lSchritt % n == phase;
}

bool CQMobile::IstJederNteSchritt(uint32_t n) const { return n == 0 || lAlter % n == 0; }

CQString CQMobile::UebersetzeText(const CQString& schluessel) const {
    const CQTamerixWelt* welt = HolWelt();
    if (!welt) return CQString();
    return welt->HolText(schluessel, CQString());
}

void CQMobile::Speichern(CQBinOStream& os) const {
    CQMobGeo::Speichern(os);
    sPartner.Speichern(os);
    SpeichereObjekt(os, pMark);
    SpeichereObjekt(os, pGeoSpur);
    SpeichereObjekt(os, pGravImp);
    SpeichereObjekt(os, pNaheObjekte);
    SpeichereObjekt(os, pKoppelung);
    SpeichereObjekt(os, pAufgaben);
    SpeichereObjekt(os, pAufgabenRuhend);
    for (double d : {dStosszahl, dStossEnergie, dGeschw, dGeschwVorher, dBeschleunigung, dGravX,
                     dGravY, dBremsWeg, dBremsWegSchub, dBremsWegVoll, dWegSumme, dRichtung,
                     dRandRadius, dRadarRadius, dWert1, dWert2, dWert3, dWert4, dWert5})
        Schreibe(os, d);
    for (int32_t l : {lZeit1, lZeit2, lZeit3, lZaehlerFrame, lKollisionsGefahr, lKollision,
                      lSchonZeit, lBedrohung, lUrheber, lGelandetAuf, lGruppe})
        Schreibe(os, l);
    Schreibe(os, lSchritt);
    Schreibe(os, lAlter);
    for (int32_t l : {lWert1, lWert2, lPartei, lRadarZeit}) Schreibe(os, l);
    SpeichereIdListe(os, pKollisionen);
    SpeichereIdListe(os, pTreffer);
    for (uint8_t b : {bAnzeigen, bBewegt, bRandDurchgang, bKollision, bGeaendert, bExplosionsKrach,
                      bImplosion, bNeuBerechnung, bFormNeu, bRocheGrenze, bImRadar, bGefangen,
                      bVariante, bInUmlaufBahn, bGekoppelt})
        Schreibe(os, b);
}

void CQMobile::Laden(CQBinIStream& is) {
    CQMobGeo::Laden(is);
    sPartner.Laden(is);
    LadeObjekt(is, pMark);
    LadeObjekt(is, pGeoSpur);
    LadeObjekt(is, pGravImp);
    LadeObjekt(is, pNaheObjekte);
    LadeObjekt(is, pKoppelung);
    LadeObjekt(is, pAufgaben);
    LadeObjekt(is, pAufgabenRuhend);
    if (pMark) pMark->pBesitzer = this;
    if (pGravImp) pGravImp->SetzeBesitzer(this);
    if (pNaheObjekte) pNaheObjekte->SetzeBesitzer(this);
    if (pKoppelung) pKoppelung->SetzeBesitzer(this);
    if (pAufgaben) pAufgaben->SetzeBesitzer(this);
    if (pAufgabenRuhend) pAufgabenRuhend->SetzeBesitzer(this);
    for (double* d : {&dStosszahl, &dStossEnergie, &dGeschw, &dGeschwVorher, &dBeschleunigung,
                      &dGravX, &dGravY, &dBremsWeg, &dBremsWegSchub, &dBremsWegVoll, &dWegSumme,
                      &dRichtung, &dRandRadius, &dRadarRadius, &dWert1, &dWert2, &dWert3, &dWert4,
                      &dWert5})
        Lese(is, *d);
    for (int32_t* l : {&lZeit1, &lZeit2, &lZeit3, &lZaehlerFrame, &lKollisionsGefahr, &lKollision,
                       &lSchonZeit, &lBedrohung, &lUrheber, &lGelandetAuf, &lGruppe})
        Lese(is, *l);
    Lese(is, lSchritt);
    Lese(is, lAlter);
    for (int32_t* l : {&lWert1, &lWert2, &lPartei, &lRadarZeit}) Lese(is, *l);
    LadeIdListe(is, pKollisionen);
    LadeIdListe(is, pTreffer);
    for (uint8_t* b : {&bAnzeigen, &bBewegt, &bRandDurchgang, &bKollision, &bGeaendert,
                       &bExplosionsKrach, &bImplosion, &bNeuBerechnung, &bFormNeu, &bRocheGrenze,
                       &bImRadar, &bGefangen, &bVariante, &bInUmlaufBahn, &bGekoppelt})
        Lese(is, *b);
    // The coupling units set it again when they re-link their bodies.
    bGekoppelt = 0;
}
