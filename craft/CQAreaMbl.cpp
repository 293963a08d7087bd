/*
 * Builds a craft, owns its parts and saves and loads them. The new craft gets its type's data from
 * the catalogue or, failing that, the definition file; then it is entered in the area's registry
 * and its heat values, mass and thrust figures are worked out, each step resting on the ones
 * before. All parts hang on the shared record mbl and point back to the craft, so whatever
 * creates, swaps or loads a part must also set that back pointer. Setters take over the part they
 * are given, and the destructor deletes what is left.
 */
#include "craft/CQAreaMbl.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQEdition.h"
#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"
#include "base/CQFeldStrom.h"
#include "base/CQPkListe.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMblEigen.h"
#include "craft/CQAreaMblHulle.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "craft/CQAreaMblWaffen.h"
#include "craft/CQElemente.h"
#include "craft/CQSilo.h"
#include "defs/CQAreaMblAbteilungen.h"
#include "defs/CQAreaMobDfiLeser.h"
#include "defs/CQDefAreaMbl.h"
#include "game/CQTamerixWelt.h"
#include "levels/CQLevelFertig.h"
#include "physics/CQReiseDiag.h"
#include "physics/CQSpielPhysik.h"
#include "physics/CQSprung.h"
#include "sound/CQKrachVrw.h"
#include "ui/CQInfo.h"

namespace {
constexpr int32_t kArtPlatzhalter = 1000;  // class code until the record gives the real one
constexpr int32_t kEbene = 500;
constexpr int32_t kLayer = 2102;
constexpr int32_t kBlei = 82;              // element whose specific heat the craft takes

template <class T>
void Loesche(T*& feld) {
    delete feld;
    feld = nullptr;
}

// Takes ownership of neu and deletes the part held before. Passing the part already held keeps it
// alive, and passing null just drops the old one.
template <class T>
void Ersetze(T*& feld, T* neu) {
    if (feld != neu) delete feld;
    feld = neu;
}
}  // namespace

CQAreaMbl::CQAreaMbl() {
    lArt = kArtPlatzhalter;
    CQMobile::Ruecksetzen();
    StoppeBewegung();
    Ruecksetzen();
}

// Init must come first, since Ausruesten looks the type up by sTypus and pArea, and Ruecksetzen
// must come before Ausruesten because it blanks the record the parts are stored in.
CQAreaMbl::CQAreaMbl(CQTamerixArea* area, int32_t partei, const CQString& typName) {
    Init(area, ArtMbl, typName, 1.0, kEbene, kLayer, 0);
    CQMobile::Ruecksetzen();
    StoppeBewegung();
    Ruecksetzen();
    Ausruesten(partei);
}

CQAreaMbl::~CQAreaMbl() {
    // Every way the player's craft leaves the game ends here: the next
    // level-end check ends the level as not passed.
    if (IstAreaMobil() && pArea && pArea->HolLevelFertig() && GibEdition().MitLevelEndeBeiMobilVerlust())
        pArea->HolLevelFertig()->SetzVorgabe(-1);
    LoescheTeile();
}

// Each pointer is null after its delete, so a second call does nothing.
void CQAreaMbl::LoescheTeile() {
    Loesche(mbl.pEigen);
    Loesche(mbl.pHulle);
    Loesche(mbl.pAbteilungen);
    Loesche(mbl.pKraftWerk);
    Loesche(mbl.pTreibWerk);
    Loesche(mbl.pWaffen);
    Loesche(mbl.pSilo);
    Loesche(mbl.pReiseDiag);
    Loesche(mbl.pSprung);
    Loesche(mbl.pRaketenZiele1);
    Loesche(mbl.pRaketenZiele2);
}

// Overwrites the part pointers without deleting them. Call it while the craft holds no parts, or
// run LoescheTeile first.
void CQAreaMbl::Ruecksetzen() {
    KlassenName = "CQAreaMbl";
    mbl = AreaMblWerte{};
}

void CQAreaMbl::BindeTeile() {
    if (mbl.pEigen) mbl.pEigen->SetzeAreaMbl(this);
    if (mbl.pHulle) mbl.pHulle->SetzeAreaMbl(this);
    if (mbl.pAbteilungen) mbl.pAbteilungen->SetzeAreaMbl(this);
    if (mbl.pKraftWerk) mbl.pKraftWerk->SetzeAreaMbl(this);
    if (mbl.pTreibWerk) mbl.pTreibWerk->SetzeAreaMbl(this);
    if (mbl.pWaffen) mbl.pWaffen->SetzeAreaMbl(this);
    if (mbl.pReiseDiag) mbl.pReiseDiag->SetzeMobil(this);
    if (mbl.pSilo) mbl.pSilo->SetzeAreaMbl(this);
    if (mbl.pSprung) mbl.pSprung->SetzeMobil(this);
}

// One field list serves both directions: Speichern passes a const craft with a writer, Laden a
// mutable one with a reader. The order of the calls is the layout of the record, so a field moved,
// added or removed here changes what existing saves are read as.
template <class S, class F>
void CQAreaMbl::Felder(S& s, F&& f) {
    auto& m = s.mbl;
    f(m.lHitzeAlarm);
    f(m.lHyperRaumZeit);
    for (auto* b : {&m.bIstAreaMobil, &m.bFreiGesprengt, &m.bZeigeSchub, &m.bPartikelAnfrage, &m.bSchrottAnfrage,
                    &m.bDreheZurBewegung, &m.bKursMitAusrichtung, &m.bTreibWerkStopp, &m.bVerbindungAktiv,
                    &m.bKursHalten})
        f(*b);
    for (auto* l : {&m.lFusionsPartner, &m.lPartner, &m.lZiel}) f(*l);
    f.Objekt(m.pEigen);
    f.Objekt(m.pHulle);
    f.Objekt(m.pAbteilungen);
    f.Objekt(m.pKraftWerk);
    f.Objekt(m.pTreibWerk);
    f.Objekt(m.pWaffen);
    f.Objekt(m.pReiseDiag);
    f.Objekt(m.pSilo);
    f.Objekt(m.pSprung);
    for (auto* l : {&m.lRaketenRohre1, &m.lRaketenRohre2, &m.lRaketen, &m.lRaketenPlaetze, &m.lReserveZahl}) f(*l);
    f(m.dRaketenMasse);
    f(m.lSonden);
    f(m.lSondenPlaetze);
    for (auto* d : {&m.dSondenMasse, &m.dRadarRadiusPowFak, &m.dRadarEnergieFak, &m.dSchubWinkel, &m.dKurs,
                    &m.dWaermeKapazitaet, &m.dKuehlAnteil, &m.dTemperatur})
        f(*d);
}

void CQAreaMbl::Speichern(CQBinOStream& os) const {
    CQMobile::Speichern(os);
    Felder(*this, FeldSchreiber{os});
}

void CQAreaMbl::Laden(CQBinIStream& is) {
    CQMobile::Laden(is);
    Felder(*this, FeldLeser{is});
    // The record holds no back pointers, so the loaded parts are tied to this craft before the
    // jump is reset.
    BindeTeile();
    if (mbl.pSprung) mbl.pSprung->Ruecksetzen();
}

bool CQAreaMbl::AktualisiereSpur() { return CQMobile::AktualisiereSpur(); }

void CQAreaMbl::SetzeAusrichtung(const double& winkel) {
    SetzeWinkel(winkel, true);
    // Reads dWinkel back instead of using winkel, so the course matches the angle as SetzeWinkel
    // stored it.
    if (mbl.bKursMitAusrichtung) mbl.dKurs = dWinkel;
}

bool CQAreaMbl::Ausruesten(int32_t partei) {
    SetzePartei(partei);
    auto* eigen = new CQAreaMblEigen();
    eigen->SetzeAreaMbl(this);
    Ersetze(mbl.pEigen, eigen);
    if (pArea) {
        // Marks the type as not found. If it is still -1 after the catalogue was tried, the
        // definition file gets its turn.
        lTypus = -1;
        dStosszahl = std::clamp(pArea->GibStosszahlAreaMobil(), 0.0, 1.0);
        const CQTamerixAreaObj* reg = pArea->HolAreaObj();
        CQDefAreaMbl* katalog = reg ? reg->HolDefAreaMbl() : nullptr;
        if (CQDefAreaMbl* def = katalog ? katalog->Finde(sTypus) : nullptr) {
            eigen->SetzeDef(def);
            def->WendeAn(this);
            // The catalogue entry is lent for the call of WendeAn and then let go, so the part
            // keeps no pointer into the catalogue.
            eigen->SetzeDef(nullptr);
        }
    }
    // A type the catalogue lacks comes from the craft definition file, read
    // anew for each craft.
    bool ergebnis = lTypus != -1;
    if (!ergebnis) {
        auto* leser = new (std::nothrow) CQAreaMobDfiLeser();
        ergebnis = leser && leser->LeseTyp(this);
        delete leser;
    }
    SetzeErreicht(lTypus == TypWerft);
    if (!ergebnis) {
        // An unknown type leaves here, before the registry entry and the mass and thrust steps,
        // and is flagged for removal.
        SetzeExodus(true);
        return false;
    }
    TrageMblEin();
    const CQElem* blei = pArea && pArea->HolElemente() ? pArea->HolElemente()->Element(kBlei) : nullptr;
    mbl.dWaermeKapazitaet = blei ? blei->dWaerme : 0.0;
    // The two values add up to 1: a capacity of 0.13 gives a share of 0.87, and without a lead
    // entry they are 0 and 1.
    mbl.dKuehlAnteil = 1.0 - mbl.dWaermeKapazitaet;
    ErzeugeGravImp();
    ErzeugeNaheObjekte();
    // Must precede the thrust figures, which divide by dMasse plus the exhaust mass.
    BerechneMasse();
    if (mbl.pTreibWerk && pArea && pArea->HolSpielPhysik()) {
        // Speed change of one frame at full thrust: the exhaust mass of a frame
        // pushing off the craft's mass.
        CQSpielPhysik& physik = *pArea->HolSpielPhysik();
        const double m = dMasse;
        const double e = mbl.pTreibWerk->GibTreibWerkWirkungsGrad() * mbl.pTreibWerk->GibMaxFluss();
        const double v = mbl.pTreibWerk->GibAusstossGeschw();
        // With practically no mass on either side the quotient below would blow up, so the largest
        // double stands in.
        if (std::fabs(m + e) <= 1e-10) {
            const double gross = std::numeric_limits<double>::max();
            physik.SetzeStossGeschw(gross, gross, gross, gross);
        } else {
            // An elastic push of exhaust mass e at speed v against a resting craft of mass m: the
            // first value is the exhaust's speed afterwards, the third the craft's gain. With m
            // 1000, e 1 and v 1001 they are -999 and 2.
            physik.SetzeStossGeschw(((e - m) * v) / (m + e), 0.0, 2.0 * e * v / (m + e), 0.0);
        }
        mbl.pTreibWerk->SetzeReserve(physik.NullNahe() * m);
    }
    ErzeugeMark();
    ErzeugeGeoSpur();
    if (GibGeschwindigkeit() > 0.0) BerechneBremsWeg();
    return true;
}

void CQAreaMbl::TrageMblEin() {
    CQTamerixAreaObj* reg = pArea ? pArea->HolAreaObj() : nullptr;
    // Equipped again: already entered.
    if (reg && reg->FindeMbl(lId) != this) reg->TrageMblEin(this);
}

// Keeps at most one player's craft among those registered: switching one on switches the former
// one off. The inner call passes false and so skips the search, which ends the recursion after one
// level; the loop can stop at the first hit because no second one is expected.
void CQAreaMbl::SetzeAreaMobil(bool an) {
    if (an && pArea && pArea->HolAreaObj()) {
        for (CQAreaMbl* m : pArea->HolAreaObj()->GibMblListe()) {
            if (m != this && m->IstAreaMobil()) {
                m->SetzeAreaMobil(false);
                break;
            }
        }
    }
    mbl.bIstAreaMobil = an ? 1 : 0;
}

void CQAreaMbl::ErzeugeSilo(double groesse) {
    // A size of zero or less falls back to a fifth of the craft's radius, so a radius of 50 gives
    // 10.
    const double r = groesse > 0.0 ? groesse : 0.2 * dRadius;
    Loesche(mbl.pSilo);
    auto* silo = new CQSilo();
    silo->SetzeAreaMbl(this);
    auto* tabelle = new CQElemente(pArea);
    // Aluminium, with the table's gamma factor.
    silo->SetzeEigenMasse(r * r * kPi * r * tabelle->GibDichte(13) * 0.15);
    silo->SetzeElemente(tabelle);
    mbl.pSilo = silo;
    BerechneMasse();
}

// Does nothing for a craft other than the player's. Sound and message are each skipped if the
// world lacks their handler, and the pause still takes effect.
void CQAreaMbl::MeldeSpieler(const char* krach, const char* text, bool pause) const {
    if (!IstAreaMobil()) return;
    CQTamerixWelt* welt = HolWelt();
    if (!welt) return;
    if (welt->HolKrach()) welt->HolKrach()->SpielKrach(CQString(krach), 1);
    if (welt->HolInfo()) welt->HolInfo()->NeueMeldung(CQString(text));
    if (pause) welt->SetzPause(true);
}

void CQAreaMbl::SetzeHulle(CQAreaMblHulle* hulle) {
    Ersetze(mbl.pHulle, hulle);
    if (hulle) hulle->SetzeAreaMbl(this);
}

void CQAreaMbl::SetzeAbteilungen(CQAreaMblAbteilungen* abteilungen) {
    Ersetze(mbl.pAbteilungen, abteilungen);
    if (abteilungen) abteilungen->SetzeAreaMbl(this);
}

void CQAreaMbl::SetzeKraftWerk(CQAreaMblKraftWerk* werk) {
    Ersetze(mbl.pKraftWerk, werk);
    if (werk) werk->SetzeAreaMbl(this);
}

void CQAreaMbl::SetzeTreibWerk(CQAreaMblTreibWerk* werk) {
    Ersetze(mbl.pTreibWerk, werk);
    if (werk) werk->SetzeAreaMbl(this);
}

void CQAreaMbl::SetzeWaffen(CQAreaMblWaffen* waffen) {
    Ersetze(mbl.pWaffen, waffen);
    if (waffen) waffen->SetzeAreaMbl(this);
}

void CQAreaMbl::SetzeReiseDiag(CQReiseDiag* diag) {
    Ersetze(mbl.pReiseDiag, diag);
    if (diag) diag->SetzeMobil(this);
}

void CQAreaMbl::SetzeSilo(CQSilo* silo) {
    Ersetze(mbl.pSilo, silo);
    if (silo) silo->SetzeAreaMbl(this);
}

// Creates the jump on first use and returns the same one after that. The craft stays its owner, so
// callers must not delete it.
CQSprung* CQAreaMbl::ErzeugeSprung() {
    if (!mbl.pSprung) mbl.pSprung = new CQSprung(this);
    return mbl.pSprung;
}

CQAreaMblTreibWerk* CQAreaMbl::ErzeugeTreibWerk() {
    if (!mbl.pTreibWerk) mbl.pTreibWerk = new CQAreaMblTreibWerk(this);
    return mbl.pTreibWerk;
}

CQAreaMblWaffen* CQAreaMbl::ErzeugeWaffen() {
    if (!mbl.pWaffen) mbl.pWaffen = new CQAreaMblWaffen(this);
    return mbl.pWaffen;
}

double CQAreaMbl::GibWaffenReichweite() const { return mbl.pWaffen ? mbl.pWaffen->GibReichweite() : 0.0; }

bool CQAreaMbl::IstSchadenAn() const { return pArea && pArea->IstMaterie() && IstBeschaedigbar(); }

// A yard that is its own carrier does not count as docked.
bool CQAreaMbl::IstAnWerft() const {
    const CQMobile* traeger = GibTraeger();
    return traeger && traeger != this && traeger->GibTypus() == TypWerft;
}

// The difference is signed: at a condition of 0.8, a value of -0.1 asks SetzeZustand for 0.7.
void CQAreaMbl::VerteileEnergie(double differenz) { SetzeZustand(dZustand + differenz); }
