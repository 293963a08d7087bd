/*
 * Builds, tears down, classifies and stores a moving body, and creates its companion objects the
 * first time they are asked for. The owned pointers sit in `teile`: null means the companion does
 * not exist yet, the Erzeuge methods and GibAufgaben fill it, and the destructor frees it. Both
 * constructors call Ruecksetzen and then StoppeBewegung, which together give the parts and the
 * motion state their start values. SetzeTypus and SetzePartei turn codes into drawing codes,
 * plane, layer and restitution. Saving and loading share the one field list in Felder, after which
 * Laden ties the companions back to this body.
 */
#include "physics/CQMobile.h"

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQTxGeoSpr.h"
#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"
#include "base/CQFeldStrom.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQKoppelung.h"
#include "physics/CQMark.h"
#include "physics/CQMobGravImp.h"
#include "physics/CQNaheObjekte.h"
#include "tasks/CQAufgaben.h"

namespace {

// Nulling the pointer makes a second call harmless, and lets the methods that create on first use
// build a fresh object afterwards.
template <class T>
void Loesche(T*& p) {
    delete p;
    p = nullptr;
}

// None is stored as the count 0.
void IdListe(const std::vector<uint32_t>* liste, const FeldSchreiber& f) {
    // The reader turns a count of 0 back into a null pointer, so "no list" survives a save and a
    // load.
    if (liste)
        f.Records(*liste, sizeof(uint32_t));
    else
        f(int32_t{0});
}

// The old list goes first. A count of 0 or less leaves no list; a damaged
// count stops with the stream.
void IdListe(std::vector<uint32_t>*& liste, const FeldLeser& f) {
    Loesche(liste);
    int32_t anzahl = 0;
    f(anzahl);
    if (anzahl <= 0) return;
    liste = new std::vector<uint32_t>();
    LeseRecords(f.is, anzahl, *liste);
}

// Clamps to 0 ... 1: -0.2 gives 0, 1.7 gives 1. A NaN fails both comparisons and comes back
// unchanged.
double Begrenzt01(double wert) { return wert < 0.0 ? 0.0 : (wert > 1.0 ? 1.0 : wert); }

}  // namespace

CQMobile::CQMobile() {
    Init(nullptr, ArtMbl, CQString("AREAMOBIL"), 1.0, 500, 2102, 0);
    Ruecksetzen();
    StoppeBewegung();
}

// StoppeBewegung is virtual, but during construction this class's version runs; a derived class
// has to set its own start values in its own constructor.
CQMobile::CQMobile(CQTamerixArea* area, int32_t art, int32_t typus, bool sprite)
    : CQMobGeo(area, art, typus, sprite) {
    Ruecksetzen();
    StoppeBewegung();
}

CQMobile::~CQMobile() {
    // A carried projectile, too, lets go of its carrier's unit, which would
    // otherwise keep pointing at it.
    if (lArt != ArtKugel || (teile.bGekoppelt != 0 && teile.pKoppelung == nullptr)) LoeseKoppelung();
    // Still needed after LoeseKoppelung: a projectile with a unit of its own skips that call, and
    // its unit is freed here. The uncoupling has to come first, while pKoppelung and pTraeger
    // still lead to the unit concerned.
    Loesche(teile.pKoppelung);
    teile.pTraeger = nullptr;
    LoescheTrefferListe();
    Loesche(teile.pMark);
    Loesche(teile.pGeoSpur);
    LoescheLeitLinie();
    Loesche(teile.pNaheObjekte);
    Loesche(teile.pGravImp);
    Loesche(teile.pAufgaben);
    Loesche(teile.pAufgabenRuhend);
    LoescheKollisionsListe();
}

// The owned pointers are overwritten, not freed, so whatever they held must have been deleted or
// handed over before. In the constructors they are still null.
void CQMobile::Ruecksetzen() {
    KlassenName = "CQMobile";
    teile = MobileTeile{};
}

bool CQMobile::StoppeBewegung() {
    bAnzeigen = 1;
    bBewegt = 1;
    bRandDurchgang = 0;
    bKollision = 0;
    dStosszahl = 1.0;
    dStossEnergie = 0.0;
    dRandRadius = 1.0;
    // Both counters start at the id, so bodies with different ids reach their every-nth step in
    // different frames: with n = 4, id 7 starts at remainder 3 and id 8 at 0.
    lSchritt = lId;
    lAlter = lId;
    geschw.SetzePolar(0.0, 0.0);
    dGeschwVorher = dBeschleunigung = 0.0;
    dGravX = dGravY = 0.0;
    dBremsWeg = dBremsWegSchub = dBremsWegVoll = 0.0;
    dWegSumme = 0.0;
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
    // Only the coupling switch falls here; pKoppelung and pTraeger keep their values. Until the
    // switch is on again, IstTraeger answers false even for a body that holds a unit.
    bFormNeu = bRocheGrenze = teile.bGekoppelt = bInUmlaufBahn = bImRadar = bGefangen = bVariante = 0;
    return true;
}

// Narrower than StoppeBewegung: velocity, party, radar and coupling state stay, and so do the id
// lists, which have their own delete methods. The landing reference lGelandetAuf is cleared too.
int32_t CQMobile::LoescheKollisionsZustand() {
    lSchonZeit = lGruppe = teile.lGelandetAuf = lKollision = lBedrohung = lZaehlerFrame = 0;
    lKollisionsGefahr = 0;
    bGeaendert = bExplosionsKrach = bFormNeu = bRocheGrenze = bImplosion = 0;
    bKollision = bInUmlaufBahn = bGefangen = 0;
    return 0;
}

double CQMobile::SetzeRadius(const double& radius) {
    CQMobGeo::SetzeRadius(radius);
    bNeuBerechnung = 1;
    // The bound is strict: a condition of 0.029 requests a new outline, 0.03 does not. The switch
    // is only raised here, so a request already pending stays.
    if (GibZustand() < 0.03) bFormNeu = 1;
    return GibZustand();
}

// The coupling switch alone does not tell carried from carrying, since a carrier is coupled as
// well and points to itself. Asking for a missing unit keeps a carrier from being returned as its
// own carrier.
const CQMobGeo* CQMobile::GibZeichenTraeger() const {
    return (teile.bGekoppelt != 0 && teile.pKoppelung == nullptr) ? teile.pTraeger : nullptr;
}

uint32_t CQMobile::TrefferTest(const CQPunkt& punkt, const double& reichweite,
                               const int32_t& pixel) {
    const bool grav = lArt == ArtGrv && (lTypus == TypGravitator || lTypus == TypMegaGravitator);
    if (!(grav || bImRadar != 0) || !IstFrei()) {
        // The base test is skipped on this path, so the hover switch must be cleared here or it
        // would keep its last value.
        bMausUeber = 0;
        return 0;
    }
    return CQMobGeo::TrefferTest(punkt, reichweite, pixel);
}

CQMark* CQMobile::ErzeugeMark() {
    // For a class code of 0 or less, or a target circle, this returns the pointer as it is, which
    // may be null; callers have to expect that. ErzeugeGeoSpur follows the same rule, while
    // ErzeugeGravImp and ErzeugeNaheObjekte create for every kind.
    if (teile.pMark || lArt <= 0 || lTypus == TypZielKreis) return teile.pMark;
    teile.pMark = new CQMark();
    teile.pMark->pBesitzer = this;
    const CQTamerixAreaObj* obj = pArea ? pArea->HolAreaObj() : nullptr;
    teile.pMark->UebernimmEinstellungen(obj ? obj->HolMarks() : nullptr);
    return teile.pMark;
}

CQTxGeoSpr* CQMobile::ErzeugeGeoSpur() {
    if (teile.pGeoSpur || lArt <= 0 || lTypus == TypZielKreis) return teile.pGeoSpur;
    teile.pGeoSpur = new CQTxGeoSpr(this);
    return teile.pGeoSpur;
}

CQMobGravImp* CQMobile::ErzeugeGravImp() {
    if (!teile.pGravImp) teile.pGravImp = new CQMobGravImp(this);
    return teile.pGravImp;
}

CQNaheObjekte* CQMobile::ErzeugeNaheObjekte() {
    if (!teile.pNaheObjekte) teile.pNaheObjekte = new CQNaheObjekte(this);
    return teile.pNaheObjekte;
}

CQKoppelung* CQMobile::ErzeugeKoppelung() {
    if (!teile.pKoppelung) {
        teile.pKoppelung = new CQKoppelung();
        teile.pKoppelung->SetzeTraeger(this);
        // A carrier is coupled and carries itself.
        teile.bGekoppelt = 1;
        // Pointing to itself is what makes IstGetragen false for a carrier although bGekoppelt is
        // set.
        teile.pTraeger = this;
    }
    return teile.pKoppelung;
}

CQAufgaben* CQMobile::GibAufgaben() {
    if (!teile.pAufgaben) teile.pAufgaben = new CQAufgaben(this);
    return teile.pAufgaben;
}

// Duplicates are kept: adding the same id twice to a new list returns 1, then 2. AddTreffer works
// the same way on its own list.
int32_t CQMobile::AddKollision(uint32_t id) {
    if (!teile.pKollisionen) teile.pKollisionen = new std::vector<uint32_t>();
    teile.pKollisionen->push_back(id);
    return static_cast<int32_t>(teile.pKollisionen->size());
}

int32_t CQMobile::AddTreffer(uint32_t id) {
    if (!teile.pTreffer) teile.pTreffer = new std::vector<uint32_t>();
    teile.pTreffer->push_back(id);
    return static_cast<int32_t>(teile.pTreffer->size());
}

void CQMobile::LoescheKollisionsListe() {
    Loesche(teile.pKollisionen);
}

void CQMobile::LoescheTrefferListe() {
    Loesche(teile.pTreffer);
}

void CQMobile::SetzeTypus(const int32_t& typus, const bool& ohneLayer) {
    // Starting from the current plane and layer means a type that names neither passes the old
    // values on unchanged.
    int32_t ebene = lEbene;
    int32_t layer = lLayer;
    bool layerWeiter = true;
    // Has to be taken before lTypus is overwritten below, otherwise a change could not be seen.
    const bool neu = typus != lTypus;
    if (lArt == ArtGrv) {
        const CQTamerixArea* a = pArea;
        switch (typus) {
        case TypAsteroid:
            SetzeZeichenCodes(101, 201);
            ebene = 400;
            layer = bVariante ? 1005 : 1003;
            // Without an area the restitution keeps its previous value; the megagravitator's fixed
            // 0 needs no area.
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
        // Replaces the layer just chosen by -1, for the four celestial types only; an unknown type
        // keeps its layer.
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
            // For 1014 to 1016 SetzeLayer is not called at all, unlike the other craft types
            // without a layer of their own, which pass the current one again.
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
    // Setting the same type again refreshes codes and restitution but requests no new outline.
    if (lArt == ArtGrv && neu) bFormNeu = 1;
}

void CQMobile::SetzePartei(const int32_t& partei) {
    lPartei = partei;
    // The party is stored for every body, but only craft types 1001 to 1012 show it by layer.
    // Parties 1 to 4 get 2100 plus twice the number, so 3 gives 2106; any other party falls back
    // to 2100.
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
    // Without an area, party 0 counts as neutral and no peace applies. With neutral 0, parties 1
    // and 2 are hostile, while 1 and 0 or 2 and 2 are not.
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

// Being captured or being active is enough to switch the field on, but any nonzero lZeit2 holds it
// off.
bool CQMobile::IstFeldAktiv() const {
    return lArt == ArtMbl && lTypus == TypPlanetGenerator && (bGefangen != 0 || bAktiv != 0) &&
           lZeit2 == 0;
}

bool CQMobile::IstSchrittPhase(uint32_t n, uint32_t phase) const {
    // The test for 0 guards the modulo and makes the answer false. With n = 4 and phase 3 the
    // steps 7 and 11 match; a phase of n or more cannot match.
    return n != 0 && lSchritt % n == phase;
}

// Here n = 0 means every step, the opposite of IstSchrittPhase, and the age counter is used
// instead of the step counter.
bool CQMobile::IstJederNteSchritt(uint32_t n) const { return n == 0 || lAlter % n == 0; }

CQString CQMobile::UebersetzeText(const CQString& schluessel) const {
    const CQTamerixWelt* welt = HolWelt();
    if (!welt) return CQString();
    return welt->HolText(schluessel, CQString());
}

// The order of the calls is the record layout for both directions, so moving, adding or dropping a
// field makes existing records read wrongly. The carrier pointer is not among the fields.
template <class S, class F>
void CQMobile::Felder(S& s, F&& f) {
    f(s.teile.sPartner);
    f.Objekt(s.teile.pMark);
    f.Objekt(s.teile.pGeoSpur);
    f.Objekt(s.teile.pGravImp);
    f.Objekt(s.teile.pNaheObjekte);
    f.Objekt(s.teile.pKoppelung);
    f.Objekt(s.teile.pAufgaben);
    f.Objekt(s.teile.pAufgabenRuhend);
    // The velocity is stored as speed and direction.
    double betrag = 0.0;
    double richtung = 0.0;
    // On reading both locals stay 0 until the stream fills them. Eight other fields lie between
    // speed and direction, so the velocity can only be set once both have arrived.
    if constexpr (!IstLeser<F>) {
        betrag = s.geschw.Betrag();
        richtung = s.geschw.Richtung();
    }
    f(s.dStosszahl);
    f(s.dStossEnergie);
    f(betrag);
    f(s.dGeschwVorher);
    f(s.dBeschleunigung);
    f(s.dGravX);
    f(s.dGravY);
    f(s.dBremsWeg);
    f(s.dBremsWegSchub);
    f(s.dBremsWegVoll);
    f(s.dWegSumme);
    f(richtung);
    f(s.dRandRadius);
    f(s.dRadarRadius);
    f(s.dWert1);
    f(s.dWert2);
    f(s.dWert3);
    f(s.dWert4);
    f(s.dWert5);
    if constexpr (IstLeser<F>) s.geschw.SetzePolar(betrag, richtung);
    f(s.lZeit1);
    f(s.lZeit2);
    f(s.lZeit3);
    f(s.lZaehlerFrame);
    f(s.lKollisionsGefahr);
    f(s.lKollision);
    f(s.lSchonZeit);
    f(s.lBedrohung);
    f(s.teile.lUrheber);
    f(s.teile.lGelandetAuf);
    f(s.lGruppe);
    f(s.lSchritt);
    f(s.lAlter);
    f(s.lWert1);
    f(s.lWert2);
    f(s.lPartei);
    f(s.lRadarZeit);
    IdListe(s.teile.pKollisionen, f);
    IdListe(s.teile.pTreffer, f);
    f(s.bAnzeigen);
    f(s.bBewegt);
    f(s.bRandDurchgang);
    f(s.bKollision);
    f(s.bGeaendert);
    f(s.bExplosionsKrach);
    f(s.bImplosion);
    f(s.bNeuBerechnung);
    f(s.bFormNeu);
    f(s.bRocheGrenze);
    f(s.bImRadar);
    f(s.bGefangen);
    f(s.bVariante);
    f(s.bInUmlaufBahn);
    f(s.teile.bGekoppelt);
}

void CQMobile::Speichern(CQBinOStream& os) const {
    CQMobGeo::Speichern(os);
    Felder(*this, FeldSchreiber{os});
}

void CQMobile::Laden(CQBinIStream& is) {
    CQMobGeo::Laden(is);
    Felder(*this, FeldLeser{is});
    // Felder hands over only the companion pointers, not the body, so each companion that was
    // loaded gets its owner here.
    if (teile.pMark) teile.pMark->pBesitzer = this;
    if (teile.pGeoSpur) teile.pGeoSpur->SetzeBesitzer(this);
    if (teile.pGravImp) teile.pGravImp->SetzeBesitzer(this);
    if (teile.pNaheObjekte) teile.pNaheObjekte->SetzeBesitzer(this);
    if (teile.pKoppelung) teile.pKoppelung->SetzeBesitzer(this);
    if (teile.pAufgaben) teile.pAufgaben->SetzeBesitzer(this);
    if (teile.pAufgabenRuhend) teile.pAufgabenRuhend->SetzeBesitzer(this);
    // The coupling units set it again when they re-link their bodies.
    teile.bGekoppelt = 0;
}
