/*
 * Stores and loads records of named values, some with a list of owned objects. A class with a
 * Felder walk handles its base's record first and then its own fields, so the order of the f calls
 * is the stored layout, and changing it makes existing saves unreadable. The classes with lists
 * release the elements in their destructor and again on loading.
 */
#include "base/CQOrdner.h"

#include "base/CQArchivHilfen.h"
#include "base/CQFeldStrom.h"

CQOrdnerOptionen::CQOrdnerOptionen() { KlassenName = "CQOrdnerOptionen"; }

template <class S, class F>
void CQOrdnerOptionen::Felder(S& s, F&& f) {
    f(s.Name);
    f(s.Wert1);
    f(s.Wert2);
    f(s.Wert3);
    f(s.Schalter);
}

void CQOrdnerOptionen::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    Felder(*this, FeldSchreiber{os});
}

void CQOrdnerOptionen::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    Felder(*this, FeldLeser{is});
}

CQOrdnerMitListen::~CQOrdnerMitListen() {
    LoescheListe(ObjektListe1);
    LoescheListe(ObjektListe2);
}

void CQOrdnerMitListen::Laden(CQBinIStream& is) {
    CQOrdnerOptionen::Laden(is);
    // Only the base's record is read here; nothing refills the two lists afterwards.
    LoescheListe(ObjektListe1);
    LoescheListe(ObjektListe2);
}

CQOrdner::CQOrdner() {
    KlassenName = "CQOrdner";
    Wert1 = 0;
}

CQOrdnerListe::CQOrdnerListe() { KlassenName = "CQOrdnerListe"; }

CQSatzListe::CQSatzListe() { KlassenName = "CQSatzListe"; }

CQSatzListe::~CQSatzListe() { LoescheListe(ObjektListe1); }

template <class S, class F>
void CQSatzListe::Felder(S& s, F&& f) {
    // The flag matters to FeldLeser alone; FeldSchreiber ignores it.
    f.Liste(s.ObjektListe1, true);
}

void CQSatzListe::Speichern(CQBinOStream& os) const {
    CQOrdnerOptionen::Speichern(os);
    Felder(*this, FeldSchreiber{os});
}

void CQSatzListe::Laden(CQBinIStream& is) {
    CQOrdnerOptionen::Laden(is);
    // Liste appends, so without this step the old elements would stay ahead of the loaded ones.
    LoescheListe(ObjektListe1);
    Felder(*this, FeldLeser{is});
}

CQSatz::CQSatz() { KlassenName = "CQSatz"; }

CQAuszug::CQAuszug() { KlassenName = "CQAuszug"; }

template <class S, class F>
void CQAuszug::Felder(S& s, F&& f) {
    f(s.Name);
    f(s.Wert1);
    f(s.Wert2);
    f(s.Wert3);
    f(s.Wert4);
    // The switch is stored as a four-byte number: a stored 2 loads as on and is written back as 1.
    int32_t schalter = s.Schalter ? 1 : 0;
    f(schalter);
    if constexpr (IstLeser<F>) s.Schalter = schalter != 0;
}

void CQAuszug::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    Felder(*this, FeldSchreiber{os});
}

void CQAuszug::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    Felder(*this, FeldLeser{is});
}
