/*
 * Holds the description of a craft type, saves and loads it, and turns it into the parts of a real
 * craft. Setters and builders fill the record, Felder carries it to or from a stream in one fixed
 * order, and WendeAn reads it to build hull, compartments, power plant, engine, weapons and
 * mounted craft, in that order. The same class works as catalogue: AddKatalog lists and names
 * records, Finde looks them up, LeereKatalog frees them and has to run before a catalogue root is
 * destroyed. Point and name vectors are owned by the record and handed on as copies, so one record
 * can equip many craft. The beep function and the two depth counters are shared by all records of
 * the process.
 */
#include "defs/CQDefAreaMbl.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"
#include "base/CQFeldStrom.h"
#include "base/CQPkListe.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblHulle.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "craft/CQAreaMblWaffen.h"
#include "defs/CQAreaMblAbteilungen.h"
#include "draw/CQSpriteVrw.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQKoppelung.h"
#include "platform/Ton.h"

namespace {

// Below this condition a hull is lost, so no type starts beneath it.
constexpr double kMinZustand = 0.015;
// Kind of a list of picture points.
constexpr int32_t kBildListenArt = 9;
// The beep of a duplicate type name.
constexpr int32_t kPiepFrequenz = 440;  // Hz
constexpr int32_t kPiepDauer = 500;     // ms

// Shared by all catalogues and swapped through SetzePiep; a null pointer silences the beep, as
// AddKatalog tests it first.
CQDefAreaMbl::PiepFunktion piepFunktion = TonPiepNebenbei;

// A catalogue holds types, and a type's own catalogue stays empty; a record
// nested deeper than this comes from a broken file.
constexpr int32_t kMaxKatalogTiefe = 4;
// Number of Laden calls running one inside the other. A root loads at depth 1 and its types at 2;
// a record at depth 4 still loads, but only if its own catalogue is empty.
int32_t ladeTiefe = 0;

// Counts one Laden call up and, on whichever way the call is left, down again. Copying is barred
// because a copy would count down without having counted up.
struct LadeEbene {
    LadeEbene() { ++ladeTiefe; }
    ~LadeEbene() { --ladeTiefe; }
    LadeEbene(const LadeEbene&) = delete;
    LadeEbene& operator=(const LadeEbene&) = delete;
};

// Reads the stream dry, so that the load ends as a failed one.
void LeseLeer(CQBinIStream& is) {
    char puffer[4096];
    while (!is.Fail() && !is.Eof()) is.Read(puffer, sizeof puffer);
}

// Walks from owner to area to world to scene drawing; a gap at any step gives null, so callers
// need just one test.
CQZeichnen* ZeichnenVon(const CQTamerixAreaObj* besitzer) {
    if (!besitzer) return nullptr;
    const CQTamerixArea* area = besitzer->HolArea();
    if (!area) return nullptr;
    const CQTamerixWelt* welt = area->HolWelt();
    return welt ? welt->GibZeichnen() : nullptr;
}

// Takes the field by reference and nulls it, so a second call does nothing. Null places in the
// vector are harmless to delete.
void LoescheTexte(CQDefAreaMbl::TextFolge*& texte) {
    if (!texte) return;
    for (CQString* t : *texte) delete t;
    delete texte;
    texte = nullptr;
}

void LoescheFolgeUndNull(CQPunktFolge*& punkte) {
    LoescheFolge(punkte);
    punkte = nullptr;
}

// A vector setter takes the new one; the old one goes unless it is the same.
void Ersetze(CQPunktFolge*& feld, CQPunktFolge* neu) {
    // Handing in the vector the field already holds must not free it, or the field would point to
    // deleted points.
    if (feld != neu) LoescheFolge(feld);
    feld = neu;
}

void Ersetze(CQDefAreaMbl::TextFolge*& feld, CQDefAreaMbl::TextFolge* neu) {
    if (feld != neu) LoescheTexte(feld);
    feld = neu;
}

// A vector of points or texts: its count, then each element's record (an
// empty place as a default element).
template <class T>
void SpeichereFolge(CQBinOStream& os, const std::vector<T*>* folge) {
    // An absent and an empty vector both store the count 0, so an empty one comes back as null
    // after a round trip.
    Schreibe(os, static_cast<int32_t>(folge ? folge->size() : 0));
    if (!folge) return;
    // Stands in for null places, so that the number of records written matches the count and the
    // reader stays in step.
    const T leer;
    for (const T* e : *folge) (e ? *e : leer).Speichern(os);
}

// A count of 0 leaves the vector absent. Every element takes bytes of the
// stream, so a damaged count ends with the stream instead of allocating.
template <class T>
std::vector<T*>* LadeFolge(CQBinIStream& is) {
    int32_t anzahl = 0;
    Lese(is, anzahl);
    // A negative count is treated like 0: nothing more is read and the field becomes null.
    if (anzahl <= 0 || is.Fail()) return nullptr;
    auto* folge = new std::vector<T*>;
    for (int32_t i = 0; i < anzahl; ++i) {
        auto* e = new T;
        e->Laden(is);
        // The half-read element is dropped and the earlier ones are kept: with a count of 5 and a
        // stream that fails in the third element, the vector holds 2.
        if (is.Fail()) {
            delete e;
            break;
        }
        folge->push_back(e);
    }
    return folge;
}

// An owned vector field; the loaded one replaces the old.
template <class T>
void FolgeFeld(const FeldSchreiber& f, const std::vector<T*>* folge) {
    SpeichereFolge(f.os, folge);
}
// The type of f picks this overload or the writing one above, which lets Felder name each vector
// once for both directions.
template <class T>
void FolgeFeld(const FeldLeser& f, std::vector<T*>*& folge) {
    // The new vector is read completely before Ersetze frees the old one.
    Ersetze(folge, LadeFolge<T>(f.is));
}

// Records held by pointer: the count, then each record's fields. Loading
// appends; a record the stream did not deliver whole ends the list.
template <class T, class L, class F>
void ZeigerRecords(L& liste, F& f) {
    // The branch must be chosen at compile time: when writing, the list is const and f has no
    // input stream, so the reading branch would not compile there.
    if constexpr (IstLeser<F>) {
        int32_t anzahl = 0;
        f(anzahl);
        for (int32_t i = 0; i < anzahl && !f.is.Fail(); ++i) {
            auto* r = new T;
            T::Felder(*r, f);
            if (f.is.Fail()) {
                delete r;
                break;
            }
            liste.push_back(r);
        }
    } else {
        f(static_cast<int32_t>(liste.size()));
        // Entries are used without a null test. AddWaffe, AddAnbau and the reading branch append
        // only real records, and code that writes the lists directly has to do the same.
        for (const T* r : liste) T::Felder(*r, f);
    }
}

}  // namespace

CQDefAreaMbl::CQDefAreaMbl() { KlassenName = "CQDefAreaMbl"; }

CQDefAreaMbl::CQDefAreaMbl(CQTamerixAreaObj* besitzer) : CQDefAreaMbl() {
    pBesitzer = besitzer;
    const CQZeichnen* zeichnen = ZeichnenVon(besitzer);
    // The result is 0 only when the world's drawing exists and is direct. A null owner therefore
    // gives 1, while the constructor without arguments leaves the field at its default 0.
    bOhneMaler = zeichnen && zeichnen->IstDirekt() ? 0 : 1;
}

CQDefAreaMbl::~CQDefAreaMbl() {
    LoescheTeile();
    LoescheWaffen();
    LoescheAnbauten();
    // The records belong to LeereKatalog; only the map entries go here.
    for (KatalogEintrag* e : aKatalogEintraege) delete e;
    // The name map still holds the addresses just freed, but it stores bare pointers and goes away
    // with the object, so nothing follows them.
    aKatalogEintraege.clear();
    aKatalog.clear();
}

// Frees the parts and leaves the fields empty, so it may run on a live record that is to be filled
// again. A new vector field has to be entered both here and in Felder.
void CQDefAreaMbl::LoescheTeile() {
    LoescheListe(aUmrisse);
    delete pHuellKreise;
    pHuellKreise = nullptr;
    // The lists hold the addresses of the fields, not their values, so that the fields themselves
    // end up null.
    for (CQPunktFolge** v : {&pKraftWerkPunkte, &pAkkuPunkte, &pTreibWerkPunkte, &pTankPunkte,
                             &pOrtungPunkte, &pWaffenPunkte, &pZusatzPunkte})
        LoescheFolgeUndNull(*v);
    for (TextFolge** v : {&pTeileNamen, &pKraftWerkNamen, &pAkkuNamen, &pTreibWerkNamen, &pTankNamen,
                          &pOrtungNamen, &pWaffenNamen, &pZusatzNamen})
        LoescheTexte(*v);
}

void CQDefAreaMbl::LoescheWaffen() { LoescheListe(aWaffen); }

void CQDefAreaMbl::LoescheAnbauten() { LoescheListe(aAnbauten); }

void CQDefAreaMbl::AddUmriss(CQPkListe* umriss) {
    if (umriss) aUmrisse.push_back(umriss);
}

void CQDefAreaMbl::AddWaffe(int32_t waffenTyp, int32_t modell, const CQPunkt& quelle) {
    auto* e = new WaffenEintrag;
    e->lWaffenTyp = waffenTyp;
    e->lModell = modell;
    // Only x and y go into the mount position; the other values of the source point are kept as
    // plain numbers beside it and reach the bay as separate arguments in WendeAn.
    e->ptOrt.Setze(quelle.x, quelle.y);
    e->dPunktZ = quelle.z;
    e->dPunktRadius = quelle.dRadius;
    e->dPunktRichtung = quelle.dRichtung;
    e->dPunktTempo = quelle.dGeschwindigkeit;
    aWaffen.push_back(e);
}

void CQDefAreaMbl::AddAnbau(double x, double y, const CQString& typName, const CQString& name,
                            uint8_t flag, double eigenWinkel) {
    auto* e = new AnbauEintrag;
    e->sTypName = typName;
    e->sName = name;
    e->bFlag = flag;
    // Stored in polar form because the coupling takes angle and distance. The point (3, 4) gives
    // about 0.927 rad and distance 5; the centre (0, 0) gives angle 0 and distance 0.
    e->dWinkel = std::atan2(y, x);
    e->dAbstand = std::sqrt(x * x + y * y);
    e->dEigenWinkel = eigenWinkel;
    aAnbauten.push_back(e);
}

CQPkListe* CQDefAreaMbl::BaueBildListe(const CQDefAreaMbl* def, double radius, const CQString& bildName,
                                       const CQString& listenName, CQPunktFolge* punkte, int32_t ebene,
                                       int32_t layer, uint8_t farbe) {
    // This test comes before anything is changed, so on a null result the caller's points are
    // untouched and still its own.
    if (!def || !punkte || bildName.GetLength() == 0) return nullptr;
    auto* liste = new CQPkListe(kBildListenArt);
    for (CQPunkt* p : *punkte) {
        // Null places are left out, so 5 places with one null give a list of 4 points.
        if (!p) continue;
        p->dRadius = radius;
        p->sName = bildName;
        liste->AddEnde(p);
    }
    liste->lEbene = ebene;
    liste->lLayer = layer;
    liste->SetzeFarbe1(farbe);
    liste->SetzeFarbe2(farbe);
    liste->sName = listenName;
    // Only the vector goes; its points now live in the list. The caller must pass a vector of its
    // own, since a record field passed here would be left pointing to freed memory.
    delete punkte;
    return liste;
}

CQPunktFolge* CQDefAreaMbl::KopierePunkte(const CQPunktFolge* punkte) {
    if (!punkte) return nullptr;
    auto* kopie = new CQPunktFolge;
    kopie->reserve(punkte->size());
    // A null place becomes a default point instead of being skipped, so the copy has the same
    // length and every point keeps its index.
    for (const CQPunkt* p : *punkte) kopie->push_back(p ? new CQPunkt(*p) : new CQPunkt);
    return kopie;
}

CQDefAreaMbl::TextFolge* CQDefAreaMbl::KopiereTexte(const TextFolge* texte) {
    if (!texte) return nullptr;
    auto* kopie = new TextFolge;
    kopie->reserve(texte->size());
    for (const CQString* t : *texte) kopie->push_back(t ? new CQString(*t) : new CQString);
    return kopie;
}

// ------------------------------------------------------------ catalogue

CQDefAreaMbl* CQDefAreaMbl::Finde(const CQString& typName) const {
    auto* e = static_cast<KatalogEintrag*>(mKatalogNamen.Lookup(typName));
    return e ? e->pDef : nullptr;
}

// The name is read now and serves as the key, so sTypName must be set before the call and stay
// unchanged while the record is listed.
void CQDefAreaMbl::AddKatalog(CQDefAreaMbl* def) {
    if (!def) return;
    // Listing comes before the name test, so that a duplicate is owned too and LeereKatalog frees
    // it. For a shared name, Finde keeps returning the record that came first.
    aKatalog.push_back(def);
    if (mKatalogNamen.Lookup(def->sTypName)) {
        if (piepFunktion) piepFunktion(kPiepFrequenz, kPiepDauer);
        return;
    }
    auto* e = new KatalogEintrag;
    e->pDef = def;
    // The place counts duplicates as well: after adding A, A and B, the entry of B has place 2.
    e->lPlatz = static_cast<int32_t>(aKatalog.size()) - 1;
    aKatalogEintraege.push_back(e);
    mKatalogNamen.SetAt(def->sTypName, e);
}

void CQDefAreaMbl::LeereKatalog() {
    for (CQDefAreaMbl* def : aKatalog) {
        if (!def) continue;
        auto* e = static_cast<KatalogEintrag*>(mKatalogNamen.Lookup(def->sTypName));
        // Only the record the name leads to removes the key. With A listed twice, the first takes
        // the key out and the second finds nothing.
        if (e && e->pDef == def) mKatalogNamen.RemoveKey(def->sTypName);
        // A loaded record may bring a catalogue of its own.
        def->LeereKatalog();
        // Must follow the nested LeereKatalog, because the destructor does not free the records of
        // a catalogue.
        delete def;
    }
    aKatalog.clear();
    // The entries are freed after the loop, since the lookups in it still read them.
    for (KatalogEintrag* e : aKatalogEintraege) delete e;
    aKatalogEintraege.clear();
}

CQDefAreaMbl::PiepFunktion CQDefAreaMbl::SetzePiep(PiepFunktion piep) {
    PiepFunktion alt = piepFunktion;
    piepFunktion = piep;
    return alt;
}

// ------------------------------------------------------------ accessors

void CQDefAreaMbl::SetzHuellKreise(CQPkListe* kreise) {
    if (pHuellKreise != kreise) delete pHuellKreise;
    pHuellKreise = kreise;
}

// Unlike the value setters below, these vector setters do not ignore null: it frees the old vector
// and leaves the field absent, which WendeAn takes as having no such points.
void CQDefAreaMbl::SetzKraftWerkPunkte(CQPunktFolge* punkte) { Ersetze(pKraftWerkPunkte, punkte); }
void CQDefAreaMbl::SetzAkkuPunkte(CQPunktFolge* punkte) { Ersetze(pAkkuPunkte, punkte); }
void CQDefAreaMbl::SetzTreibWerkPunkte(CQPunktFolge* punkte) { Ersetze(pTreibWerkPunkte, punkte); }
void CQDefAreaMbl::SetzTankPunkte(CQPunktFolge* punkte) { Ersetze(pTankPunkte, punkte); }
void CQDefAreaMbl::SetzWaffenPunkte(CQPunktFolge* punkte) { Ersetze(pWaffenPunkte, punkte); }
void CQDefAreaMbl::SetzZusatzPunkte(CQPunktFolge* punkte) { Ersetze(pZusatzPunkte, punkte); }
void CQDefAreaMbl::SetzTeileNamen(TextFolge* namen) { Ersetze(pTeileNamen, namen); }
void CQDefAreaMbl::SetzKraftWerkNamen(TextFolge* namen) { Ersetze(pKraftWerkNamen, namen); }
void CQDefAreaMbl::SetzAkkuNamen(TextFolge* namen) { Ersetze(pAkkuNamen, namen); }
void CQDefAreaMbl::SetzTreibWerkNamen(TextFolge* namen) { Ersetze(pTreibWerkNamen, namen); }
void CQDefAreaMbl::SetzTankNamen(TextFolge* namen) { Ersetze(pTankNamen, namen); }
void CQDefAreaMbl::SetzWaffenNamen(TextFolge* namen) { Ersetze(pWaffenNamen, namen); }
void CQDefAreaMbl::SetzZusatzNamen(TextFolge* namen) { Ersetze(pZusatzNamen, namen); }

// Writes one setter that copies the value without any range check; a null argument keeps the value
// already there. Setters that compare, clamp or look something up are written out after the list.
#define QDEF_SETZ(Name, Typ, Feld) \
    void CQDefAreaMbl::Setz##Name(const Typ* wert) { \
        if (wert) Feld = *wert; \
    }

QDEF_SETZ(AutoDreh, uint8_t, bAutoDreh)
QDEF_SETZ(Typ, int32_t, lTyp)
QDEF_SETZ(Ebene, int32_t, lEbene)
QDEF_SETZ(Layer, int32_t, lLayer)
QDEF_SETZ(TreibWerkTyp, int32_t, lTreibWerkTyp)
QDEF_SETZ(MitWaffenBucht, int32_t, lMitWaffenBucht)
QDEF_SETZ(Radius, double, dRadius)
QDEF_SETZ(RadiusFaktor, double, dRadiusFaktor)
QDEF_SETZ(HulleWert1, double, dHulleWert1)
QDEF_SETZ(HulleWert2, double, dHulleWert2)
QDEF_SETZ(HulleVolumen, double, dHulleVolumen)
QDEF_SETZ(AbteilungenVolumen, double, dAbteilungenVolumen)
QDEF_SETZ(BesatzungsFaktor, double, dBesatzungsFaktor)
QDEF_SETZ(KraftWerkWert1, double, dKraftWerkWert1)
QDEF_SETZ(KraftWerkWert5, double, dKraftWerkWert5)
QDEF_SETZ(KraftWerkWert6, double, dKraftWerkWert6)
QDEF_SETZ(KraftWerkWert7, double, dKraftWerkWert7)
QDEF_SETZ(TreibWerkWert1, double, dTreibWerkWert1)
QDEF_SETZ(TreibWerkWert2, double, dTreibWerkWert2)
QDEF_SETZ(TreibWerkWert3, double, dTreibWerkWert3)
QDEF_SETZ(TreibWerkGroesse, double, dTreibWerkGroesse)
QDEF_SETZ(TankWert1, double, dTankWert1)
QDEF_SETZ(TankWert2, double, dTankWert2)
QDEF_SETZ(WaffenWert1, double, dWaffenWert1)
QDEF_SETZ(WaffenWert2, double, dWaffenWert2)
QDEF_SETZ(WaffenWert3, double, dWaffenWert3)
QDEF_SETZ(SchubWinkel, double, dSchubWinkel)
QDEF_SETZ(DrehDx, double, dDrehDx)
QDEF_SETZ(RadarRadiusPowFak, double, dRadarRadiusPowFak)
QDEF_SETZ(TrefferEffekt, double, dTrefferEffekt)
QDEF_SETZ(AutoReparatur, double, dAutoReparatur)
QDEF_SETZ(StossKM, double, dStossKM)
QDEF_SETZ(TypName, CQString, sTypName)
QDEF_SETZ(Info1, CQString, sInfo1)
QDEF_SETZ(Info2, CQString, sInfo2)
QDEF_SETZ(Name, CQString, sName)
QDEF_SETZ(HulleName, CQString, sHulleName)
QDEF_SETZ(AbteilungenBild, CQString, sAbteilungenBild)
QDEF_SETZ(KraftWerkName, CQString, sKraftWerkName)
QDEF_SETZ(KraftWerkBild, CQString, sKraftWerkBild)
QDEF_SETZ(AkkuName, CQString, sAkkuName)
QDEF_SETZ(AkkuBild, CQString, sAkkuBild)
QDEF_SETZ(TreibWerkName, CQString, sTreibWerkName)
QDEF_SETZ(TreibWerkBild1, CQString, sTreibWerkBild1)
QDEF_SETZ(TreibWerkBild2, CQString, sTreibWerkBild2)
QDEF_SETZ(TreibWerkBild3, CQString, sTreibWerkBild3)
QDEF_SETZ(DuesenBild, CQString, sDuesenBild)
QDEF_SETZ(TankName, CQString, sTankName)
QDEF_SETZ(TankBild1, CQString, sTankBild1)
QDEF_SETZ(TankBild2, CQString, sTankBild2)
QDEF_SETZ(TankBild3, CQString, sTankBild3)
QDEF_SETZ(WaffenName, CQString, sWaffenName)
QDEF_SETZ(WaffenBild, CQString, sWaffenBild)
QDEF_SETZ(TurmBild, CQString, sTurmBild)

#undef QDEF_SETZ

void CQDefAreaMbl::SetzAussenRadiusMin(const double* wert) {
    // With 20 stored, 18 changes nothing and 25 is taken. The field starts at 0, so this setter
    // does not let a negative value in.
    if (wert && *wert > dAussenRadius) dAussenRadius = *wert;
}

void CQDefAreaMbl::SetzZustand(const double* wert) {
    if (!wert) return;
    const double betrag = std::fabs(*wert);
    // The sign is dropped first: -0.5 becomes 0.5, and 0.01 is raised to 0.015.
    dZustand = betrag < kMinZustand ? kMinZustand : betrag;
}

void CQDefAreaMbl::SetzHulleBild(const CQString* text) {
    // Emptied before any test, so every early way out leaves no picture. Null therefore clears
    // this text, where the plain setters would keep it.
    sHulleBild.Empty();
    if (!text || text->GetLength() == 0) return;
    // The owner has to be set before this call, or the picture cannot be looked up and stays
    // empty.
    const CQZeichnen* zeichnen = ZeichnenVon(pBesitzer);
    const CQSprite* sprites = zeichnen ? zeichnen->GibSprites() : nullptr;
    if (sprites && sprites->FindeTextur(*text)) sHulleBild = *text;
}

// ------------------------------------------------------------ record

template <class S, class F>
void CQDefAreaMbl::Felder(S& s, F&& f) {
    // The order of these calls is the stored format, for writing and reading alike. Moving, adding
    // or removing one makes existing streams unreadable.
    f(s.bOhneMaler);
    f(s.bBeschaedigbar);
    f(s.bAutoDreh);

    f(s.lTyp);
    f(s.lEbene);
    f(s.lLayer);
    f(s.lHulleTyp);
    f(s.lKraftWerkTyp);
    f(s.lTreibWerkTyp);
    f(s.lMitWaffenBucht);
    // The reserve values are written and read like the others and so hold their places in the
    // record.
    f(s.lReserve1);
    f(s.lReserve2);
    f(s.lReserve3);
    f(s.lReserve4);
    f(s.lReserve5);
    f(s.lReserve6);
    f(s.lReserve7);

    f(s.dRadius);
    f(s.dRadiusFaktor);
    f(s.dAussenRadius);
    f(s.dHulleWert1);
    f(s.dHulleWert2);
    f(s.dHulleVolumen);
    f(s.dAbteilungenVolumen);
    f(s.dBesatzungsFaktor);
    f(s.dKraftWerkWert1);
    f(s.dKraftWerkWert2);
    f(s.dKraftWerkWert3);
    f(s.dKraftWerkWert4);
    f(s.dKraftWerkWert5);
    f(s.dKraftWerkWert6);
    f(s.dKraftWerkWert7);
    f(s.dTreibWerkWert1);
    f(s.dTreibWerkWert2);
    f(s.dTreibWerkWert3);
    f(s.dTreibWerkGroesse);
    f(s.dTankWert1);
    f(s.dTankWert2);
    f(s.dReserveWert);
    f(s.dWaffenWert1);
    f(s.dWaffenWert2);
    f(s.dWaffenWert3);
    f(s.dSchubWinkel);
    f(s.dDrehDx);
    f(s.dZustand);
    f(s.dRadarRadiusPowFak);
    f(s.dTrefferEffekt);
    f(s.dAutoReparatur);
    f(s.dStossKM);

    f(s.sTypName);
    f(s.sInfo1);
    f(s.sInfo2);
    f(s.sName);
    f(s.sHulleName);
    f(s.sHulleBild);
    f(s.sAbteilungenBild);
    f(s.sKraftWerkName);
    f(s.sKraftWerkBild);
    f(s.sAkkuName);
    f(s.sAkkuBild);
    f(s.sTreibWerkName);
    f(s.sTreibWerkBild1);
    f(s.sTreibWerkBild2);
    f(s.sTreibWerkBild3);
    f(s.sDuesenBild);
    f(s.sTankName);
    f(s.sTankBild1);
    f(s.sTankBild2);
    f(s.sTankBild3);
    f(s.sOrtungName);
    f(s.sOrtungBild);
    f(s.sWaffenName);
    f(s.sWaffenBild);
    f(s.sTurmBild);

    f.Liste(s.aUmrisse);
    f.Objekt(s.pHuellKreise);
    // All vectors are stored, absent ones as a count of 0, so the number and order of these calls
    // must stay fixed too.
    FolgeFeld(f, s.pKraftWerkPunkte);
    FolgeFeld(f, s.pAkkuPunkte);
    FolgeFeld(f, s.pTreibWerkPunkte);
    FolgeFeld(f, s.pTankPunkte);
    FolgeFeld(f, s.pOrtungPunkte);
    FolgeFeld(f, s.pWaffenPunkte);
    FolgeFeld(f, s.pZusatzPunkte);
    FolgeFeld(f, s.pTeileNamen);
    FolgeFeld(f, s.pKraftWerkNamen);
    FolgeFeld(f, s.pAkkuNamen);
    FolgeFeld(f, s.pTreibWerkNamen);
    FolgeFeld(f, s.pTankNamen);
    FolgeFeld(f, s.pOrtungNamen);
    FolgeFeld(f, s.pWaffenNamen);
    FolgeFeld(f, s.pZusatzNamen);

    // Reading goes through LadeKatalog and not Liste, because the name map is not stored and has
    // to be rebuilt by AddKatalog. LadeKatalog expects a count and then the objects, so it must
    // match what Liste writes.
    if constexpr (IstLeser<F>) {
        // The stream has been read dry at this point, so there are no weapons or mounts left to
        // read.
        if (!s.LadeKatalog(f.is)) return;
    } else {
        f.Liste(s.aKatalog);
    }
    ZeigerRecords<WaffenEintrag>(s.aWaffen, f);
    ZeigerRecords<AnbauEintrag>(s.aAnbauten, f);
}

void CQDefAreaMbl::Speichern(CQBinOStream& os) const {
    // The base part comes first, and Laden reads it in the same place.
    CQObjekt::Speichern(os);
    Felder(*this, FeldSchreiber{os});
}

void CQDefAreaMbl::Laden(CQBinIStream& is) {
    // Needs a name: an unnamed temporary would end at once and the depth would not count during
    // the load.
    const LadeEbene ebene;
    CQObjekt::Laden(is);
    // The shapes, catalogue, weapons and mounts are lists, and at least the last three are
    // appended to, so a record that is already filled would gain entries instead of being
    // replaced.
    Felder(*this, FeldLeser{is});
}

bool CQDefAreaMbl::LadeKatalog(CQBinIStream& is) {
    int32_t anzahl = 0;
    Lese(is, anzahl);
    // An empty catalogue passes at any depth; only a filled one at depth 4 or more is refused.
    if (anzahl > 0 && ladeTiefe >= kMaxKatalogTiefe) {
        LeseLeer(is);
        return false;
    }
    for (int32_t i = 0; i < anzahl && !is.Fail(); ++i) {
        CQDefAreaMbl* def = nullptr;
        LadeObjekt(is, def);
        if (!def) continue;
        // The owner is not stored, so a loaded record takes the one this record holds now. Set it
        // on the root before loading.
        def->pBesitzer = pBesitzer;
        AddKatalog(def);
    }
    return true;
}

// ------------------------------------------------------------ equipping

namespace {

// Smallest radar range of a craft with radar (field units).
constexpr double kMinRadarRadius = 4500.0;
// Fill shares handed to the power plant and the engine, percent.
constexpr double kVoll = 100.0;
// Tankers: the engine tank's share of all the fuel.
constexpr int32_t kTypTankerGross = 1014;
constexpr int32_t kTypTankerKlein = 1015;
// Shares of the engine's tank; the power plant's tank gets the rest, 0.33 here and 0.85 for the
// other tanker.
constexpr double kTankerGrossAnteil = 0.67;
constexpr double kTankerKleinAnteil = 0.15;

// How many mounted craft are being made one inside the other just now.
int32_t anbauTiefe = 0;

// A loaded record has no empty vectors, so an empty one counts as none.
template <class T>
bool Vorhanden(const std::vector<T*>* v) {
    return v && !v->empty();
}

}  // namespace

void CQDefAreaMbl::TeileTreibStoff(CQAreaMblTank* treibWerkTank, CQAreaMblTank* kraftWerkTank, double anteil) {
    if (!treibWerkTank || !kraftWerkTank) return;
    // The sum must be taken before either capacity is set. Tanks of 600 and 400 with a share of
    // 0.67 become 670 for the engine and 330 for the plant, each filled to its new capacity.
    const double summe = treibWerkTank->GibKapazitaet() + kraftWerkTank->GibKapazitaet();
    const double treib = anteil * summe;
    const double kraft = (1.0 - anteil) * summe;
    treibWerkTank->SetzeKapazitaet(treib);
    treibWerkTank->SetzeInhalt(treib);
    kraftWerkTank->SetzeKapazitaet(kraft);
    kraftWerkTank->SetzeInhalt(kraft);
}

// Builds the parts in an order that counts: the engine needs the power plant, the tanker's fuel
// split needs both, and plane and layer come last because the party may still change the layer.
void CQDefAreaMbl::WendeAn(CQAreaMbl* mobil) {
    if (!mobil) return;
    // A record without an owner takes it from the craft's area and keeps it for later calls.
    if (!pBesitzer && mobil->HolArea()) pBesitzer = mobil->HolArea()->HolAreaObj();
    CQTamerixArea* area = pBesitzer ? pBesitzer->HolArea() : nullptr;

    mobil->SetzeTypus(lTyp, true);
    // The value found is written into the record, so later calls on the same record see this plane
    // and no longer -1. The layer works the same way.
    if (lEbene == -1) lEbene = mobil->GibEbene();
    if (lLayer == -1) lLayer = mobil->GibLayer();
    mobil->SetzeBeschaedigbar(bBeschaedigbar != 0);
    const double radius = dRadius * dRadiusFaktor;
    mobil->SetzeRadius(radius);
    mobil->SetzeAnzeigeRadius(radius);
    // The extra is the scaled gap between outer radius and radius: 15, 20 and a factor of 2 give a
    // radius of 30 and an extra of 10. An outer radius left at 0 gives a negative gap, which
    // counts as 0.
    const double zusatz = (dAussenRadius - dRadius) * dRadiusFaktor;
    mobil->SetzeRadiusZusatz(zusatz > 0.0 ? zusatz : 0.0);

    if (lTyp == CQMobGeo::TypZielKreis) {
        mobil->SetzeImRadar(true);
    } else {
        mobil->SetzeRadarRadiusPowFak(dRadarRadiusPowFak);
        // The radius is capped at 15, so larger craft gain no more range. At 15 the square is 225:
        // a factor of 1 gives 225 and is raised to 4500, a factor of 30 gives 6750, and a factor
        // of 0 or less means no radar range.
        const double r = std::min(mobil->GibRadius(), 15.0);
        mobil->SetzeRadarRadius(dRadarRadiusPowFak > 0.0 ? std::max(kMinRadarRadius, r * r * dRadarRadiusPowFak)
                                                         : 0.0);
        // A new craft in an area with radar display starts undetected.
        if (area) mobil->SetzeImRadar(!area->IstRadarAn());
    }
    mobil->SetzeFreiDrehen(bAutoDreh != 0);

    if (dHulleVolumen > 0.0) {
        auto* hulle = new CQAreaMblHulle();
        mobil->SetzeHulle(hulle);
        hulle->Initialisiere(mobil, &lHulleTyp, &dHulleWert1, &dHulleWert2, &dHulleVolumen);
        // The mass is computed again after each kind of part, so it already covers that part when
        // the next one is built. A new kind of part needs the same call.
        mobil->BerechneMasse();
    }

    // Empty texts are skipped, so the craft keeps the ones it already has.
    if (sInfo1.GetLength() > 0) mobil->SetzeInfo1(sInfo1);
    if (sInfo2.GetLength() > 0) mobil->SetzeInfo2(sInfo2);
    if (sName.GetLength() > 0) mobil->SetzeName(sName);  // and the note from it
    mobil->SetzeDrehDx(dDrehDx < 1111.1 ? dDrehDx : mobil->ZufallsDrehDx());
    mobil->SetzeZustand(dZustand);
    mobil->SetzeTrefferEffekt(dTrefferEffekt > 0.0 ? dTrefferEffekt : mobil->ZufallsTrefferEffekt());
    mobil->SetzeAutoReparatur(dAutoReparatur);
    mobil->SetzeStosszahl(std::clamp(dStossKM, 0.0, 1.0));

    // The craft gets copies of the shapes, as the record keeps its own for the next craft.
    for (const CQPkListe* umriss : aUmrisse)
        if (umriss) mobil->AddPkListe(new CQPkListe(*umriss));
    if (pHuellKreise) mobil->SetzeHuellKreise(pHuellKreise, true);

    // The level's boost switch holds for the craft a level brings along.
    const CQTamerixWelt* welt = area ? area->HolWelt() : nullptr;
    // The level's switch counts only when there is a world and its bMitAreaMobil is set; in every
    // other case the boost is on.
    const bool booster = welt && welt->bMitAreaMobil ? welt->bLevelSchalter3 : true;
    const bool unbegrenzt = area && area->IstUnTreibstoff();

    if (dAbteilungenVolumen > 0.0) {
        auto* abteilungen = new CQAreaMblAbteilungen();
        abteilungen->RichteEin(mobil, dAbteilungenVolumen, dBesatzungsFaktor);
        mobil->SetzeAbteilungen(abteilungen);
        mobil->BerechneMasse();
    }

    // A valid type code alone is not enough: without points there is no plant, and then no engine
    // either.
    if (lKraftWerkTyp >= 0 && Vorhanden(pKraftWerkPunkte)) {
        mobil->SetzeKraftWerk(new CQAreaMblKraftWerk(
            mobil, lKraftWerkTyp, dKraftWerkWert1, dKraftWerkWert2, dKraftWerkWert3, dKraftWerkWert4,
            unbegrenzt, kVoll, KopierePunkte(pKraftWerkPunkte), sKraftWerkName, KopiereTexte(pKraftWerkNamen),
            dKraftWerkWert5, dKraftWerkWert6, dKraftWerkWert7, KopierePunkte(pAkkuPunkte), sAkkuName,
            KopiereTexte(pAkkuNamen), kVoll));
        mobil->BerechneMasse();
    }

    if (lTreibWerkTyp >= 0 && Vorhanden(pTreibWerkPunkte) && Vorhanden(pTankPunkte)) {
        mobil->SetzeSchubWinkel(dSchubWinkel);
        // Tests the craft and not the record, so a power plant the craft already had will do. The
        // thrust angle above is set even when no engine follows.
        if (mobil->GibKraftWerk()) {
            mobil->SetzeTreibWerk(new CQAreaMblTreibWerk(
                mobil, lTreibWerkTyp, dTreibWerkWert1, dTreibWerkWert2, dTreibWerkWert3,
                KopierePunkte(pTreibWerkPunkte), sTreibWerkName, KopiereTexte(pTreibWerkNamen), dTankWert1,
                dTankWert2, KopierePunkte(pTankPunkte), sTankName, KopiereTexte(pTankNamen), booster,
                unbegrenzt, kVoll));
            // A craft with an engine steers its heading itself.
            mobil->SetzeDreheZurBewegung(false);
            mobil->BerechneMasse();
        }
    }

    if (lTyp == kTypTankerGross || lTyp == kTypTankerKlein) {
        CQAreaMblTreibWerk* treibWerk = mobil->GibTreibWerk();
        CQAreaMblKraftWerk* kraftWerk = mobil->GibKraftWerk();
        // The power plant itself is passed as the second tank. If plant or engine was not built, a
        // null arrives and the fuel stays as it is.
        TeileTreibStoff(treibWerk ? treibWerk->GibTank() : nullptr, kraftWerk,
                        lTyp == kTypTankerGross ? kTankerGrossAnteil : kTankerKleinAnteil);
    }

    // Without weapon points no bay is built, and the listed weapons are not mounted.
    if (Vorhanden(pWaffenPunkte)) {
        CQPunktFolge* punkte = KopierePunkte(pWaffenPunkte);
        TextFolge* namen = KopiereTexte(pWaffenNamen);
        // The first bay made takes the copies over.
        auto baueBucht = [&]() {
            // A bay already on the craft is kept and takes the weapons; the copies then stay here
            // and are freed at the end.
            if (mobil->GibWaffen()) return;
            mobil->SetzeWaffen(new CQAreaMblWaffen(mobil, dWaffenWert1, dWaffenWert2, dWaffenWert3, punkte,
                                                   sWaffenName, namen));
            // Nulled because the bay holds the copies now; otherwise the clean-up below would free
            // them under it.
            punkte = nullptr;
            namen = nullptr;
        };
        // A type with weapon points but no weapons still gets its bay, just an empty one.
        if (aWaffen.empty()) {
            baueBucht();
            mobil->BerechneMasse();
        }
        for (const WaffenEintrag* w : aWaffen) {
            baueBucht();
            if (CQAreaMblWaffen* bucht = mobil->GibWaffen())
                bucht->AddWaffe(0.0, w->lWaffenTyp, w->lModell, w->ptOrt, w->dPunktZ, w->dPunktRadius,
                                w->dPunktRichtung, w->dPunktTempo);
            mobil->BerechneMasse();
        }
        LoescheFolge(punkte);
        LoescheTexte(namen);
    }

    // Making a mounted craft can lead back into this method for its own type. A type that mounts
    // itself once thus ends with the craft and three mounted ones, as the third finds the counter
    // at 3.
    if (pBesitzer && anbauTiefe < kMaxAnbauTiefe) {
        ++anbauTiefe;
        for (const AnbauEintrag* a : aAnbauten) {
            if (!a) continue;
            const CQPunkt ort(mobil->GibPosition());
            // The mounted craft starts at the carrier's position with its party, heading and
            // speed; its place at the mount point comes from the coupling below.
            CQAreaMbl* anbau = pBesitzer->AddAreaMbl(mobil->GibPartei(), a->sTypName, a->sName, false, ort,
                                                     mobil->GibRichtung(), mobil->GibGeschwindigkeit(), 0);
            // A mounted craft that could not be made is passed over, and the remaining mounts are
            // still tried.
            if (!anbau) continue;
            if (CQKoppelung* koppelung = mobil->ErzeugeKoppelung())
                koppelung->Aufnehmen(anbau, a->dWinkel, a->dAbstand, a->dEigenWinkel, a->bFlag != 0, false,
                                     false, anbau->IstFreiDrehen(), false);
        }
        // The loop has no way out past this line. A return added inside it would leave the counter
        // too high and cut off mounts for later craft.
        --anbauTiefe;
    }

    // For these type codes the party decides the layer, whatever the record or the craft said:
    // parties 1 to 4 get 2100 plus twice their number, so party 3 gets 2106, and any other party
    // gets 2100.
    if (lTyp >= 1001 && lTyp <= 1012) {
        switch (mobil->GibPartei()) {
        case 1: lLayer = 2102; break;
        case 2: lLayer = 2104; break;
        case 3: lLayer = 2106; break;
        case 4: lLayer = 2108; break;
        default: lLayer = 2100; break;
        }
    }
    mobil->SetzeEbene(lEbene);
    mobil->SetzeLayer(lLayer);
}
