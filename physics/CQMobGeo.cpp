/*
 * Builds, changes, stores and takes apart the state that bodies of a play area share. Init ties a
 * body to its area, fetches an id and sets the starting values; both constructors go through it.
 * Setters then fill in size, motion and colours, and some pass their value on to shapes already
 * attached. Drawing ids and sprites are released through pArea, so teardown has to run while the
 * old area pointer still stands. Shapes taken away are parked in aFreieFormen and reused by
 * AddPkListe. Speichern and Laden run over one common field list.
 */
#include "physics/CQMobGeo.h"

#include <algorithm>
#include <cmath>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"
#include "base/CQFeldStrom.h"
#include "base/CQPkListe.h"
#include "base/Geometrie.h"
#include "draw/CQPxlDrw.h"
#include "draw/CQSpriteVrw.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "physics/CQMobPkL.h"
#include "sound/CQKrachVrw.h"
#include "sound/CQMusik.h"
#include "tasks/CQLeitLinie.h"

namespace {
// Ids above this come from the second source and go back to the field.
constexpr uint32_t kVorratAb = 655604;
constexpr uint8_t kKeineFarbe = 3;
constexpr uint8_t kHuellKreisFarbe1 = 169;
}  // namespace

CQMobGeo::CQMobGeo() {
    // A virtual call inside a constructor runs this class's own Init, so an override in a derived
    // class does not take part here. The pointer members are already null by their initialisers,
    // which lets Init start by deleting parts.
    Init(nullptr, ArtMbl, CQString("AREAMOBIL"), 1.0, -1, -1, 1);
}

CQMobGeo::CQMobGeo(CQTamerixArea* area, int32_t art, int32_t typus, bool sprite) {
    Init(area, art, CQString("AREAMOBIL"), 1.0, -1, -1, sprite ? 1 : 0);
    // Has to follow Init, which resets lTypus to -1.
    lTypus = typus;
}

CQMobGeo::~CQMobGeo() {
    // The area must still exist here, since the release goes through pArea.
    if (lId > kVorratAb) GibZeichenIdFrei(lId);
    LoescheTeile();
    // Must come after LoescheTeile: LoescheFormen only moves the shapes into aFreieFormen, and
    // they are deleted here.
    LoescheListe(aFreieFormen);
}

void CQMobGeo::LoescheTeile() {
    LoescheAnimation();
    LoescheFormen();
    LoescheHuellKreise();
    LoescheLeitLinie();
    delete pSprites;
    pSprites = nullptr;
}

void CQMobGeo::Init(CQTamerixArea* area, const int32_t& art, const CQString& typName,
                    const double& zustand, const int32_t& ebene, const int32_t& layer,
                    const int32_t& idQuelle) {
    // A second Init must not lose what the first one made.
    LoescheTeile();

    KlassenName = "CQMobGeo";
    // The old id belongs to the old area, so it goes back before pArea is overwritten.
    if (pArea != nullptr && lId > kVorratAb) GibZeichenIdFrei(lId);
    pArea = area;
    lArt = art;
    lTypus = -1;
    sTypus = typName;
    dZustand = zustand;
    dZustandAnzeige = zustand;
    lLebensDauer = -1;
    lEbene = ebene;
    lLayer = layer;
    cFarbe1 = 1;
    cFarbe2 = 2;
    if (pArea != nullptr) {
        // bIdAusVorrat records which source was used, but later releases test the id's value
        // against kVorratAb and not this flag.
        if (idQuelle == 0) {
            bIdAusVorrat = 0;
            lId = pArea->HolNeueId();
        } else {
            bIdAusVorrat = 1;
            lId = pArea->HolNeueObjektId();
        }
        ptPosition = pArea->GibFeldMitte();
        ptBild = pArea->FeldZuBildKopie(ptPosition);
    } else {
        ptPosition = CQPunkt();
        ptBild = CQPunkt();
    }
    sName.Empty();
    sText6.Empty();
    sInfo1.Empty();
    sInfo2.Empty();
    sNote.Empty();
    dAutoReparatur = dWinkel = dDrehDx = dRadius = dVolumen = dMasse = dMasseMax = 0.0;
    dRadiusRel = dRadiusBild = dRadiusAussenBild = dRadiusZusatz = dMasseRel = 0.0;
    dTrefferEffekt = dGamma = dMassstab = 1.0;
    lAnzeigeModus = 0;
    lPixelGroesse = 1;
    lZeichenCode1 = 0;
    lZeichenCode2 = 0;
    lTrefferZahl = 0;
    lNotenIndex = KeineNote;
    bSichtbar = bImBild2 = bAktiv = bBeschaedigbar = bBeschaedigbar2 = 1;
    bExodus = bExodusion = bZerstoert = bImBild = bKontakt = bSonder = 0;
    bFreiDrehen = bMausUeber = bHuellKreise = 0;
}

// ------------------------------------------------------------ services

CQTamerixWelt* CQMobGeo::HolWelt() const {
    return pArea != nullptr ? pArea->HolWelt() : nullptr;
}

// Null at any link of the chain (area, world, scene manager) comes back as null, so callers have
// to test the result.
CQZeichnen* CQMobGeo::HolZeichnen() const {
    CQTamerixWelt* welt = HolWelt();
    return welt != nullptr ? welt->GibZeichnen() : nullptr;
}

void CQMobGeo::GibZeichenIdFrei(uint32_t id) {
    if (id == 0) return;
    CQZeichnen* zeichnen = HolZeichnen();
    // The sprite goes before the id is returned, so that an id handed out again cannot meet its
    // predecessor's picture. Sprites are removed for every id but 0, while only ids above the
    // limit go back: 655605 does, 655604 does not.
    if (zeichnen != nullptr && zeichnen->GibSprites() != nullptr)
        zeichnen->GibSprites()->Entferne(id);
    if (pArea != nullptr && id > kVorratAb) pArea->GibIdFrei(id);
}

void CQMobGeo::LoescheAnimation() {
    if (pAnimation == nullptr) return;
    CQZeichnen* zeichnen = HolZeichnen();
    for (uint32_t id : pAnimation->aZeichenIds) {
        // the body's own id stays held while the body lives
        if (id != lId)
            GibZeichenIdFrei(id);
        else if (zeichnen != nullptr && zeichnen->GibSprites() != nullptr)
            zeichnen->GibSprites()->Entferne(id);
    }
    delete pAnimation;
    pAnimation = nullptr;
}

void CQMobGeo::LoescheHuellKreise() {
    delete pHuellKreise;
    pHuellKreise = nullptr;
}

// ------------------------------------------------------------ setters

double CQMobGeo::SetzeRadius(const double& r) {
    dRadius = dRadiusRel = dRadiusBild = r;
    // Setting a radius drops the extension, so SetzeRadiusZusatz has to be called after this, not
    // before. Mass is left as it was.
    dRadiusZusatz = 0.0;
    dRadiusAussenBild = r + dRadiusZusatz;
    dVolumen = 4.0 / 3.0 * kPi * r * r * r;
    return dVolumen;
}

void CQMobGeo::SetzeWinkel(const double& winkel, const bool& absolut) {
    dWinkel = absolut ? winkel : dWinkel + winkel;
    dWinkel = WinkelNorm(dWinkel);
}

void CQMobGeo::SetzePosition(const CQPunkt& p) {
    // ptBild keeps the old screen point here; use SetzePositionUndBild when both must agree at
    // once.
    ptPosition = p;
}

void CQMobGeo::SetzePositionUndBild(const CQPunkt& p) {
    ptPosition = p;
    if (pArea != nullptr) ptBild = pArea->FeldZuBildKopie(p);
}

void CQMobGeo::SetzeZustand(const double& v) {
    // The sign picks the mode. A positive v changes the condition alone and leaves the shown value
    // behind: 0.005 becomes 0.01 on a damageable body and 1.0 on one that is not. Zero or a
    // negative v forces both values: -0.4 sets both to 0.4, and 0 sets both to 0.01.
    if (v > 0.0) {
        if ((bBeschaedigbar == 1 && bBeschaedigbar2 == 1) || lArt == ArtKugel)
            dZustand = v >= 1.0 ? 1.0 : std::max(v, 0.01);
        else
            dZustand = 1.0;
    } else {
        dZustand = std::min(1.0, std::max(0.01, std::fabs(v)));
        dZustandAnzeige = dZustand;
    }
}

namespace {
double NaechsterProzent(CQTamerixWelt* welt) {
    // Without a world or generator the result is a fixed 0, which puts the random formulas below
    // at their lower end instead of failing.
    if (welt == nullptr || welt->HolZufall() == nullptr) return 0.0;
    return welt->HolZufall()->Naechster();
}
// Spin base value: a hundredth of the speed of light.
constexpr double kDrehBasisAnteil = 0.01;
constexpr double kLichtVorgabe = 300.0;  // field units per frame
}  // namespace

void CQMobGeo::SetzeDrehDx(const double& v) {
    // Values from 1111.1 up are a request for a random spin, not a spin. Negative values are taken
    // as they are and turn the other way.
    dDrehDx = v < 1111.1 ? v : ZufallsDrehDx();
}

double CQMobGeo::ZufallsDrehDx() {
    double s = 0.01;
    switch (lTypus) {
        case TypAsteroid: s = 0.24; break;
        case TypPlanet: s = 0.08; break;
        case TypGravitator: s = 0.02; break;
        case TypMegaGravitator: return 0.0;
        default: break;
    }
    const double b = kDrehBasisAnteil * (pArea != nullptr ? pArea->GibC() : kLichtVorgabe);
    // The number is drawn before the radius is tested, so a body without a radius still takes one
    // from the generator. Moving the test up would shift the numbers later callers get.
    const double r = NaechsterProzent(HolWelt());
    if (dRadius <= 0.0) return 0.0;
    // Maps r from 0 to 100 onto -b*s to +b*s and divides by the radius, so large bodies spin more
    // slowly. With GibC at 300, b is 3; a planet of radius 10 then gets -0.024 for r = 0, 0 for r
    // = 50 and 0.024 for r = 100. The radius and type must therefore be set first.
    return (2.0 * b * s * r / 100.0 - b * s) / dRadius;
}

void CQMobGeo::SetzeTrefferEffekt(const double& v) {
    dTrefferEffekt = v > 0.0 ? v : ZufallsTrefferEffekt();
}

double CQMobGeo::ZufallsTrefferEffekt() {
    if (lTypus == TypMegaGravitator) return 0.0;
    const double r = NaechsterProzent(HolWelt());
    switch (lTypus) {
        // Each kind has a base share plus a random part: an asteroid with r = 50 gets 0.85 + 0.075
        // = 0.925.
        case TypAsteroid: return 0.85 + 0.15 * r / 100.0;
        case TypPlanet: return 0.15 + 0.05 * r / 100.0;
        case TypGravitator: return 0.005 + 0.005 * r / 100.0;
        default: return 0.1 + 0.9 * r / 100.0;
    }
}

void CQMobGeo::SetzeExodus(bool an) {
    // The flag is set before the early returns, so a body without an area or registry is still
    // marked as gone, just not counted.
    bExodus = an ? 1 : 0;
    if (!an || pArea == nullptr || pArea->HolAreaObj() == nullptr) return;
    // megagravitators are not counted
    if (lArt == ArtGrv && lTypus == TypMegaGravitator) return;
    pArea->HolAreaObj()->ZaehleExodus(this);
}

void CQMobGeo::SetzeEbene(const int32_t& ebene) {
    lEbene = ebene;
    // Reaches the attached shapes only. Shapes added later take lEbene in AddPkListe, and the hull
    // circles are not told.
    for (CQMobPkL* form : aFormen) form->SetzeEbene(ebene);
}

void CQMobGeo::SetzeLayer(const int32_t& layer) {
    lLayer = layer;
    for (CQMobPkL* form : aFormen) form->SetzeLayer(layer);
}

void CQMobGeo::SetzeFarbe(const uint8_t& farbe) {
    // An unchanged colour returns before the shapes are touched, so colours given to single shapes
    // by SetzeFormFarbe are not disturbed.
    if (farbe == cFarbe1) return;
    cFarbe1 = farbe;
    for (CQMobPkL* form : aFormen) form->SetzeFarbe1(farbe);
}

void CQMobGeo::SetzeFormFarbe(const CQString& name, const uint8_t& farbe) {
    for (CQMobPkL* form : aFormen) {
        CQPkListe* liste = form->GibListe();
        if (liste == nullptr || !liste->sName.EqualsNoCase(name)) continue;
        liste->cFarbe1 = farbe;
        liste->cFarbe2 = farbe;
        // the list's colours count only with its own attributes; plane and
        // layer stay the shape's (-1)
        liste->bEigeneAttribute = 1;
    }
}

double CQMobGeo::GibBildMassstab() const {
    return pArea != nullptr ? pArea->GibMassstab() * dMassstab : dMassstab;
}

void CQMobGeo::SetzeName(const CQString& name) {
    sName = name;
    BestimmeNote();
}

// ------------------------------------------------------------ shapes

int32_t CQMobGeo::AddPkListe(CQPkListe* liste) {
    if (liste == nullptr) return 0;
    CQMobPkL* form = nullptr;
    if (aFreieFormen.empty()) {
        form = new CQMobPkL();
    } else {
        // LoescheFormen parks the shapes in reverse, so taking from the back restores their order:
        // A, B, C are parked as C, B, A and come out as A, B, C.
        form = aFreieFormen.back();
        aFreieFormen.pop_back();
    }
    // The shape is given the id, plane, layer and colours the body has at this moment. A later
    // SetzeFarbe2 changes the body alone, so set the second colour before adding shapes.
    form->Setze(liste, static_cast<int32_t>(lId), lEbene, lLayer, cFarbe1, cFarbe2);
    aFormen.push_back(form);
    return 1;
}

bool CQMobGeo::SetzeHuellKreise(CQPkListe* liste, const bool& kopie) {
    // Without a list the present hull circles stay in place. Success does not switch bHuellKreise
    // on either.
    if (liste == nullptr) return false;
    LoescheHuellKreise();
    CQPkListe* eigene = kopie ? new CQPkListe(liste) : liste;
    pHuellKreise = new CQMobPkL();
    pHuellKreise->Setze(eigene, static_cast<int32_t>(lId), lEbene, lLayer, kHuellKreisFarbe1,
                        kKeineFarbe);
    return true;
}

void CQMobGeo::LoescheFormen() {
    // Sprite points of the shapes hold drawing ids of the second source
    // once their texture was found; the sprites and ids go with the shapes.
    for (CQMobPkL* form : aFormen) {
        const CQPkListe* liste = form->GibListe();
        if (liste == nullptr || liste->lArt != CQMobPkL::ArtSprites || liste->pListe == nullptr)
            continue;
        // The test for lNr > 0 must precede the cast: -1 would turn into 4294967295, pass the
        // limit and be released as an id.
        for (const CQPunkt* p : *liste->pListe)
            if (p->pTextur != nullptr && p->lNr > 0 && static_cast<uint32_t>(p->lNr) > kVorratAb)
                GibZeichenIdFrei(static_cast<uint32_t>(p->lNr));
    }
    // Backwards, so that the next shapes get them in the old order.
    aFreieFormen.insert(aFreieFormen.end(), aFormen.rbegin(), aFormen.rend());
    aFormen.clear();
}

bool CQMobGeo::SetzeAnimation(const std::vector<int32_t>& bilder, const int32_t& schritte) {
    // Releases the drawing ids of the previous animation before its record is replaced. The new
    // record starts without ids.
    LoescheAnimation();
    pAnimation = new CQMobAnimation();
    pAnimation->aBilder = bilder;
    pAnimation->lSchritte = schritte;
    pAnimation->lZaehler = 0;
    return true;
}

// ------------------------------------------------------------ record

template <class S, class F>
void CQMobGeo::Felder(S& s, F&& f) {
    // One list serves both directions: Speichern passes a const body and a writer, Laden a mutable
    // body and a reader. The order of these lines is the record's layout, so adding, removing or
    // moving one changes what stored records mean. The area pointer, the animation and the spare
    // shapes are not part of it.
    f.Liste(s.aFormen);
    f.Objekt(s.pHuellKreise);
    f.Objekt(s.pLeitLinie);
    f(s.ptPosition);
    f(s.ptBild);
    f(s.dZustand);
    f(s.dZustandAnzeige);
    f(s.dAutoReparatur);
    f(s.dWinkel);
    f(s.dDrehDx);
    f(s.dRadius);
    f(s.dRadiusZusatz);
    f(s.dVolumen);
    f(s.dMasse);
    f(s.dMasseMax);
    f(s.dTrefferEffekt);
    f(s.dGamma);
    f(s.dMassstab);
    f(s.dRadiusRel);
    f(s.dRadiusBild);
    f(s.dRadiusAussenBild);
    f(s.dMasseRel);
    f(s.lId);
    f(s.bIdAusVorrat);
    f(s.lEbene);
    f(s.lLayer);
    f(s.lLebensDauer);
    f(s.lArt);
    f(s.lTypus);
    f(s.lAnzeigeModus);
    f(s.lPixelGroesse);
    f(s.lZeichenCode1);
    f(s.lZeichenCode2);
    f(s.lTrefferZahl);
    f(s.lNotenIndex);
    f(s.cFarbe1);
    f(s.cFarbe2);
    f(s.sTypus);
    f(s.sName);
    f(s.sInfo1);
    f(s.sInfo2);
    f(s.sNote);
    f(s.sText6);
    f(s.bExodus);
    f(s.bExodusion);
    f(s.bZerstoert);
    f(s.bSichtbar);
    f(s.bImBild);
    f(s.bImBild2);
    f(s.bKontakt);
    f(s.bAktiv);
    f(s.bSonder);
    f(s.bBeschaedigbar);
    f(s.bBeschaedigbar2);
    f(s.bFreiDrehen);
    f(s.bMausUeber);
    f(s.bHuellKreise);
    f.Objekt(s.pSprites);
}

void CQMobGeo::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    Felder(*this, FeldSchreiber{os});
}

void CQMobGeo::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    // The old parts are cleared before the reader fills the same members. pArea is not read back,
    // so a body loaded without an area needs SetzArea afterwards.
    LoescheFormen();
    LoescheHuellKreise();
    LoescheLeitLinie();
    Felder(*this, FeldLeser{is});
}

// ------------------------------------------------------------ guide line

void CQMobGeo::LoescheLeitLinie() {
    delete pLeitLinie;
    pLeitLinie = nullptr;
}

void CQMobGeo::NeueLeitLinie(const CQMobGeo* von, const CQMobGeo* nach,
                             const int32_t& unsichtbar, const int32_t& restdauer,
                             const uint8_t& farbe1, const uint8_t& farbe2) {
    LoescheLeitLinie();
    pLeitLinie = new CQLeitLinie();
    pLeitLinie->Zuruecksetzen();
    // The new line is already in place here, so GibLeitLinie is not null even when a body is
    // missing.
    if (von == nullptr || nach == nullptr) return;
    // The ends are kept as ids, not pointers, so the line does not dangle when one of the bodies
    // is deleted.
    pLeitLinie->QuelleId = von->GibId();
    pLeitLinie->ZielObjektId = nach->GibId();
    pLeitLinie->Unsichtbar = unsichtbar;
    pLeitLinie->Restdauer = restdauer;
    // 1 and 2 are also the starting values of a body's own colours, so an uncoloured body's pair
    // leaves the line's defaults alone. The pair 1 and 7 changes Farbe2 only.
    if (farbe1 != 1) pLeitLinie->Farbe1 = farbe1;
    if (farbe2 != 2) pLeitLinie->Farbe2 = farbe2;
}
