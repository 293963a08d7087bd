/*
 * Sets up, steps, saves and loads a play area together with the parts it owns. The constructors
 * first derive the speed settings from dC; ErzeugeTeile, which needs a world, then creates the
 * missing parts and works out the escape speeds. FrameSchritt runs the object registry's phases in
 * a fixed order, some of them only when the frame is not ruhig. Felder lays down a single field
 * order for both saving and loading, and Laden finishes the links that need the whole record
 * first.
 */
#include "area/CQTamerixArea.h"

#include <algorithm>
#include <cmath>

#include "area/CQTamerixAreaObj.h"
#include "area/CQUbsFenster.h"
#include "area/CQaKmmnds.h"
#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"
#include "base/CQFeldStrom.h"
#include "base/CQEdition.h"
#include "base/Geometrie.h"
#include "bodies/CQXploCo.h"
#include "craft/CQElemente.h"
#include "editor/CQEgbGravFeld.h"
#include "editor/CQEingaben.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQGravFeld.h"
#include "physics/CQSpielPhysik.h"

namespace {

// Highest zoom of a play area, pixels per field unit.
constexpr double kMaxAreaMassstab = 4.0;
// The speed limit as a share of c.
constexpr double kMaxVgAnteil = 0.999999999;
// The speed table as multiples of c, positions 1 ... 17.
constexpr double kVgAnteile[CQTamerixArea::kVgTabelle] = {
    2.0, 0.87, 0.75, 0.5, 0.25, 0.1, 0.05, 0.01, 0.005, 0.001, 0.001, 0.003, 0.011,
    0.051, 0.053, 0.059, 0.01};
// Positions 2 ... 13 are stored (index 1 ... 12).
constexpr int kVgGespeichertAb = 1;
// Both bounds are inclusive indices of aVg. Felder handles index 0 on its own between dC and
// dMaxVg; indices 13 to 16 are not in the record and keep what SetzVgSchwellen gave them.
constexpr int kVgGespeichertBis = 12;
// The escape speed is that of a body of reference density and this radius
// (field units).
constexpr double kFluchtRadius = 90.0;
// The overview window takes a fifth of the screen, 16 pixels from its edges.
constexpr double kUbsTeil = 5.0;
constexpr double kUbsRand = 16.0;
// Decimals of VgText are kept to what a number can show.
constexpr int32_t kMaxNachkomma = 17;

// Takes the pointer by reference so that the member itself becomes null: ErzeugeTeile reads null
// as a missing part, and a second call does nothing.
template <class T>
void Loesche(T*& p) {
    delete p;
    p = nullptr;
}

}  // namespace

// Creates no parts: they come later, from Laden or from SetzWelt.
CQTamerixArea::CQTamerixArea() {
    InitialisiereArea();
}

CQTamerixArea::CQTamerixArea(CQTamerixWelt* welt, bool aktiv, double massstab,
                             const CQPunkt& feldUrsprung, const CQPunkt& feldGroesse,
                             const CQPunkt& bildUrsprung, const CQPunkt& bildGroesse,
                             const CQString& fertigText)
    : CQTamerixSpielFeld(welt, aktiv, massstab, feldUrsprung, feldGroesse, bildUrsprung,
                         bildGroesse, fertigText) {
    // The default game's area.
    if (!GibEdition().MitAnzeigenAmStart()) bHatUbsFenster = 0;
    // Must come before ErzeugeTeile, which hands speeds from aVg and dMaxVg to the explosion
    // manager.
    InitialisiereArea();
    ErzeugeTeile();
}

CQTamerixArea::CQTamerixArea(CQTamerixWelt* welt, const int& feldNummer, const bool& laeuft,
                             bool aktiv, double massstab, const CQPunkt& feldUrsprung,
                             const CQPunkt& feldGroesse, const CQPunkt& bildUrsprung,
                             const CQPunkt& bildGroesse, const CQString& fertigText,
                             const bool& unTreibstoff, const bool& unMunition,
                             const double& vgFaktor)
    : CQTamerixSpielFeld(welt, aktiv, massstab, feldUrsprung, feldGroesse, bildUrsprung,
                         bildGroesse, fertigText) {
    // Without a world the field number and the runs switch stay as the base class set them, and no
    // parts are created.
    if (welt) {
        lFeldNummer = feldNummer;
        bHatUbsFenster = GibEdition().MitAnzeigenAmStart() ? 1 : 0;
        SetzLaeuft(laeuft);
        bAktuell = 0;
    }
    InitialisiereArea();
    if (!welt) return;
    // Works on the thresholds InitialisiereArea has just set, so it must follow that call. With c
    // = 300 they are 7.5 and 22.5: a factor of 2 gives 2 and 20, a factor of 5 gives 5 and 22.5,
    // and 0 changes nothing.
    if (vgFaktor > 0.0) {
        dVgGrenzeUnten = std::min(vgFaktor, dVgGrenzeUnten);
        dVgGrenzeOben = std::min(10.0 * vgFaktor, dVgGrenzeOben);
    }
    SetzUnTreibstoff(unTreibstoff);
    SetzUnMunition(unMunition);
    ErzeugeTeile();
}

CQTamerixArea::~CQTamerixArea() {
    LoeschTeile();
}

// The registry's destructor calls back into the area to reset ids and to sign off, so the parts
// have to go while the area still exists. By then pSpielPhysik and pElemente are already null.
void CQTamerixArea::LoeschTeile() {
    Loesche(pSpielPhysik);
    Loesche(pElemente);
    Loesche(pAreaObj);
    Loesche(pXploCo);
    Loesche(pEingaben);
    Loesche(pUbsFenster);
}

void CQTamerixArea::InitialisiereArea() {
    KlassenName = "CQTamerixArea";
    SetzVgSchwellen();
    dVgGrenzeUnten = 0.025 * dC;
    dVgGrenzeOben = 0.075 * dC;
    RandModusName();
}

// With c = 300 position 1 is 600, position 2 is 261 and position 13 is 3.3. The escape speeds stay
// 0 until ErzeugeTeile runs, because they depend on the element table.
void CQTamerixArea::SetzVgSchwellen() {
    dMaxVg = kMaxVgAnteil * dC;
    for (int i = 0; i < kVgTabelle; ++i) aVg[i] = kVgAnteile[i] * dC;
    dFluchtVg = 0.0;
    for (double& v : aFluchtVgStufe) v = 0.0;
}

// Modes 1 and 3 share a name. The name is also a stored field and Laden does not call this, so
// after a load it is the one from the record.
void CQTamerixArea::RandModusName() {
    switch (lRandArt) {
        case 0: sRandModusName = "Exodus"; break;
        case 1:
        case 3: sRandModusName = "Abprallen"; break;
        case 2: sRandModusName = "Durchgang::OhneObjektVaria"; break;
        case 4: sRandModusName = "Durchgang::MitObjektVaria"; break;
        case 5: sRandModusName = "Unendlich"; break;
        default: break;
    }
}

void CQTamerixArea::SetzRandArt(int32_t art) {
    lRandArt = art;
    RandModusName();
}

// The base call comes first because ErzeugeTeile returns at once while pWelt is null.
void CQTamerixArea::SetzWelt(CQTamerixWelt* welt) {
    if (!welt) return;
    CQTamerixSpielFeld::SetzWelt(welt);
    ErzeugeTeile();
}

// May be called again at any time: parts already there are kept, the explosion manager and
// overview window are linked anew, and the escape speeds are worked out afresh.
void CQTamerixArea::ErzeugeTeile() {
    if (!pWelt) return;
    if (!pSpielPhysik) {
        pSpielPhysik = new CQSpielPhysik();
        pSpielPhysik->SetzArea(this);
        pSpielPhysik->SetzKonstanten(dGravKonstante, dStrahlKonstante);
    }
    if (!pElemente) pElemente = new CQElemente(this);

    // Escape speed v = sqrt(2 G M / R), with the mass M taken as density times sphere volume. For
    // the fixed radius it grows with the root of the density: four times the density doubles v.
    // The element table must exist before this.
    const double rho = pElemente->GibReferenzDichte();
    const double volumen = 4.0 / 3.0 * kPi * kFluchtRadius * kFluchtRadius * kFluchtRadius;
    const double v = std::sqrt(rho * volumen * 2.0 * dGravKonstante / kFluchtRadius);
    dFluchtVg = v;
    aFluchtVgStufe[0] = v / 6.0;
    aFluchtVgStufe[1] = v;
    aFluchtVgStufe[2] = 3.0 * v;

    if (!pAreaObj) pAreaObj = new CQTamerixAreaObj(this);

    if (pXploCo) {
        pXploCo->SetzArea(this);
    } else {
        // Positions 11 to 13 of the speed table and their distances.
        const double a = aVg[10];
        const double b = aVg[11];
        const double d = aVg[12];
        // Three speeds, their pairwise differences, then their distances to the speed limit. With
        // c = 300, a, b and d are 0.3, 0.9 and 3.3, the differences 0.6, 3.0 and 2.4, and the last
        // three about 296.7, 299.1 and 299.7.
        const double geschw[CQXploCo::kGeschwAnzahl] = {a,          b,          d,
                                                         b - a,      d - a,      d - b,
                                                         dMaxVg - d, dMaxVg - b, dMaxVg - a};
        pXploCo = new CQXploCo(this, geschw);
    }

    if (!pEingaben) pEingaben = new CQEingaben(this);

    if (bHatUbsFenster == 1) {
        if (pUbsFenster) {
            pUbsFenster->SetzArea(this);
            pUbsFenster->SetzWelt(pWelt);
        } else {
            ErzeugeUbsFenster();
        }
    }
}

void CQTamerixArea::ErzeugeUbsFenster() {
    Loesche(pUbsFenster);
    const double w = ptBildGroesse.X();
    const double h = ptBildGroesse.Y();
    const double fw = ptFeldGroesse.X();
    const double fh = ptFeldGroesse.Y();
    const CQPunkt groesse(w / kUbsTeil, h / kUbsTeil);
    // Y grows downwards, so the lower edge less window height and margin gives the top. A 1000 x
    // 800 screen at the origin gets a 200 x 160 window at (16, 624); a 4000 x 4000 field then
    // takes the smaller zoom, 0.04 rather than 0.05.
    const CQPunkt lage(ptBildUrsprung.X() + kUbsRand,
                       ptBildUrsprung.Y() + h - h / kUbsTeil - kUbsRand);
    // A field without a size has no fitting zoom; the window then keeps the
    // field's own fall-back.
    const double massstab = fw > 0.0 && fh > 0.0
                                ? std::min((h / kUbsTeil) / fh, (w / kUbsTeil) / fw)
                                : 0.0;
    pUbsFenster = new CQUbsFenster(pWelt, true, massstab, ptFeldUrsprung, ptFeldGroesse, lage,
                                   groesse, CQString());
    pUbsFenster->SetzArea(this);
    pUbsFenster->SetzUbsArt(lUbsArt);
    pUbsFenster->SetzGrvZeigen(true);
    pUbsFenster->SetzMblZeigen(true);
    pUbsFenster->SetzReserve(false);
    pUbsFenster->SetzTransparent(true);
}

bool CQTamerixArea::IstUbsFensterAktiv() const {
    return pUbsFenster && pUbsFenster->IstAktiv();
}

CQTamerixFeld* CQTamerixArea::HolUbsFeld() {
    return pUbsFenster;
}

// Bounds only the upper end: 6 becomes 4, while smaller values go to the base class unchanged.
void CQTamerixArea::SetzMassstab(const double& massstab) {
    const double begrenzt = massstab > kMaxAreaMassstab ? kMaxAreaMassstab : massstab;
    CQTamerixSpielFeld::SetzMassstab(begrenzt);
}

// Leere(true) deletes every registered object and queued command, so a level's objects have to be
// entered after this call.
void CQTamerixArea::RuecksetzZeit() {
    lFrameZahl = 0;
    if (pAreaObj) pAreaObj->Leere(true);
}

// One frame, read top to bottom: the world moves bodies through nothing
// else.
bool CQTamerixArea::FrameSchritt(bool ruhig) {
    if (!pAreaObj || !bLaeuft) return false;
    // The largest count is followed by 1: 0 marks a level that has not run.
    if (!ruhig) lFrameZahl = lFrameZahl == UINT32_MAX ? 1u : lFrameZahl + 1u;
    // While paused the pre-step runs only when an operation asked for it.
    if (bVorSchrittFaellig || !ruhig) {
        // Cleared before the pre-step runs, so a request raised during it stays set for the next
        // frame.
        bVorSchrittFaellig = 0;
        pAreaObj->Vorlauf();
    }
    // Due commands run also while paused.
    if (CQaKmmnds* kmmnds = pAreaObj->HolKmmnds()) kmmnds->FuehreFaelligeAus(pWelt ? pWelt->lSpielFrames : 0u);
    // Not in the first counted frame after a reset.
    if (!ruhig && lFrameZahl > 1) pAreaObj->Kollisionen();
    bool ergebnis = pAreaObj->Bewegung(ruhig);
    if (!ruhig) pAreaObj->Subsysteme();
    pAreaObj->MachGeschwindigkeitenPolar();
    SpielZeitSchritt(pWelt ? pWelt->GibZeichnen() : nullptr);
    // An area that is not active is still simulated up to here; it only goes without housekeeping
    // and the overview window, and returns the movement result.
    if (!IstAktiv()) return ergebnis;
    ergebnis = pAreaObj->Aufraeumen(ruhig, !ruhig);
    if (pUbsFenster && pUbsFenster->IstAktiv()) pUbsFenster->Zeichne();
    return ergebnis;
}

bool CQTamerixArea::Wechselwirkung() {
    return pAreaObj ? pAreaObj->Wechselwirkung() : false;
}

// Raising the lower threshold past the upper one pulls the upper along: 30 against an upper of
// 22.5 sets both to 30.
void CQTamerixArea::SetzVgGrenzeUnten(double v) {
    dVgGrenzeUnten = std::min(v, dMaxVg);
    dVgGrenzeOben = std::max(dVgGrenzeOben, v);
}

// The counterpart pushes downwards: 5 against a lower of 7.5 sets both to 5, so lower never ends
// above upper here.
double CQTamerixArea::SetzVgGrenzeOben(double v) {
    dVgGrenzeOben = std::min(v, dMaxVg);
    dVgGrenzeUnten = std::min(dVgGrenzeUnten, dVgGrenzeOben);
    return dVgGrenzeOben;
}

double CQTamerixArea::GibVg(int position) const {
    return position >= 1 && position <= kVgTabelle ? aVg[position - 1] : 0.0;
}

double CQTamerixArea::VgProzentC(double v) const {
    return v / dC * 100.0;
}

// With c = 300, a speed of 30 and one decimal give "30.0/k", "10.0%" or "750.0/s" for units 0, 1
// and 2. An unknown unit gives an empty text.
CQString CQTamerixArea::VgText(double v, int32_t nachkomma) const {
    double x = v;
    if (lVgEinheit == 1)
        x = v / dC * 100.0;
    else if (lVgEinheit == 2)
        x = v * 25.0;  // frames per second
    const char* einheit = nullptr;
    switch (lVgEinheit) {
        case 0: einheit = "/k"; break;
        case 1: einheit = "%"; break;
        case 2: einheit = "/s"; break;
        default: break;
    }
    CQString text;
    // Written as a negated comparison so that NaN also yields the empty text.
    if (!einheit || !(std::fabs(x) > 0.0)) return text;
    CQString format;
    // Builds the format first, for instance "%0.2f" for two decimals. The unit is appended after
    // formatting, so its percent sign is never read as part of a format.
    format.Format("%%0.%df", std::clamp(nachkomma, int32_t{0}, kMaxNachkomma));
    text.Format(format.CStr(), x);
    text += CQString(einheit);
    return text;
}

// Each part loaded is linked back to the area before the next is read.
template <class S, class F>
void CQTamerixArea::Felder(S& s, F&& f) {
    // The order of the f calls is the stored layout for both directions, so moving, adding or
    // dropping one makes existing records unreadable.
    constexpr bool kLiest = IstLeser<F>;
    f(s.sRandModusName);
    f(s.dVerdichtFaktor);
    f(s.dKometenFaktor);
    f(s.dStosszahlAsteroid);
    f(s.dStosszahlPlanet);
    f(s.dStosszahlGravitator);
    f(s.dDrehFaktor);
    f(s.dVgGrenzeUnten);
    f(s.dVgGrenzeOben);
    f(s.dC);
    f(s.aVg[0]);
    f(s.dMaxVg);
    f(s.dC2);
    for (int i = kVgGespeichertAb; i <= kVgGespeichertBis; ++i) f(s.aVg[i]);
    f(s.dFluchtVg);
    f(s.aFluchtVgStufe);
    f(s.dRadarEnergieFaktor);
    f(s.lSystemModus);
    f(s.lVgEinheit);
    f(s.lRandArt);
    f(s.lVergroesserungen);
    f(s.lVergroesserungMax);
    f(s.lDarstellungsTyp);
    f(s.lNeutralePartei);
    f(s.lTankStatus);
    f(s.lTraktorModus);
    f(s.bGravFeld);
    f(s.bTwTkAnpassung);
    f(s.bLandung);
    f(s.bQuadranten);
    f(s.bSRT);
    f(s.bGravitation);
    f(s.bGraviImpulsSRT);
    f(s.bStossImpulsSRT);
    f(s.bMaterie);
    f(s.bRocheGrenze);
    f(s.bKometen);
    f(s.bMaterieAuswurf);
    f(s.bSystemPlanet);
    f(s.bSystemMond);
    f(s.bReserveA);
    f(s.bUnTreibstoff);
    f(s.bUbsZeigen);
    f(s.bAufgabenText);
    f(s.bUnMunition);
    f(s.bKollisionSperre);

    f.Objekt(s.pUbsFenster);
    if constexpr (kLiest)
        if (s.pUbsFenster) s.pUbsFenster->SetzArea(&s);
    f.Objekt(s.pSpielPhysik);
    if constexpr (kLiest)
        if (s.pSpielPhysik) {
            s.pSpielPhysik->SetzArea(&s);
            s.pSpielPhysik->SetzKonstantenNachLaden(s.dGravKonstante, s.dStrahlKonstante);
        }
    f.Objekt(s.pElemente);
    if constexpr (kLiest)
        if (s.pElemente) s.pElemente->SetzArea(&s);
    f.Objekt(s.pAreaObj);
    if constexpr (kLiest)
        if (s.pAreaObj) s.pAreaObj->SetzBesitzer(&s);
    f.Objekt(s.pXploCo);
    if constexpr (kLiest)
        if (s.pXploCo) s.pXploCo->SetzArea(&s);
    // Linked to the area in Laden instead, after the registry's NachLaden.
    f.Objekt(s.pEingaben);
}

void CQTamerixArea::Speichern(CQBinOStream& os) const {
    CQTamerixSpielFeld::Speichern(os);
    Felder(*this, FeldSchreiber{os});
}

void CQTamerixArea::Laden(CQBinIStream& is) {
    CQTamerixSpielFeld::Laden(is);
    Felder(*this, FeldLeser{is});
    // Runs only when every part has been read and linked, since the registry's follow-up may then
    // reach the other parts through the area.
    if (pAreaObj) pAreaObj->NachLaden();
    if (pEingaben) {
        pEingaben->SetzArea(this);
        // A restored gravity panel edits the display as it now stands.
        if (CQEgbGravFeld* panel = pEingaben->HolGravFeld())
            if (CQGravFeld* feld = pAreaObj ? pAreaObj->GibGravFeld() : nullptr)
                panel->Uebernimm(*feld);
    }
}
