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

CQOrdner::CQOrdner() {
    KlassenName = "CQOrdner";
    Wert1 = 0;
}

CQOrdner::~CQOrdner() {
    LoescheListe(ObjektListe1);
    LoescheListe(ObjektListe2);
}

template <class S, class F>
void CQOrdner::Felder(S& s, F&& f) {
    f(s.OrdnerWert1);
    f(s.OrdnerWert2);
    f(s.OrdnerWert3);
    f(s.OrdnerWert4);
    f.Liste(s.ObjektListe1);
    f.Liste(s.ObjektListe2);
}

void CQOrdner::Speichern(CQBinOStream& os) const {
    CQOrdnerOptionen::Speichern(os);
    Felder(*this, FeldSchreiber{os});
}

// The loaded lists replace the old ones.
void CQOrdner::Laden(CQBinIStream& is) {
    CQOrdnerOptionen::Laden(is);
    LoescheListe(ObjektListe1);
    LoescheListe(ObjektListe2);
    Felder(*this, FeldLeser{is});
}

CQOrdnerListe::CQOrdnerListe() { KlassenName = "CQOrdnerListe"; }

CQOrdnerListe::~CQOrdnerListe() {
    LoescheListe(ObjektListe1);
    LoescheListe(ObjektListe2);
}

template <class S, class F>
void CQOrdnerListe::Felder(S& s, F&& f) {
    f.Liste(s.ObjektListe1);
    f.Liste(s.ObjektListe2);
    f(s.ListenWert);
}

void CQOrdnerListe::Speichern(CQBinOStream& os) const {
    CQOrdnerOptionen::Speichern(os);
    Felder(*this, FeldSchreiber{os});
}

void CQOrdnerListe::Laden(CQBinIStream& is) {
    CQOrdnerOptionen::Laden(is);
    LoescheListe(ObjektListe1);
    LoescheListe(ObjektListe2);
    Felder(*this, FeldLeser{is});
}

CQSatzListe::CQSatzListe() { KlassenName = "CQSatzListe"; }

CQSatzListe::~CQSatzListe() { LoescheListe(ObjektListe1); }

template <class S, class F>
void CQSatzListe::Felder(S& s, F&& f) {
    f.Liste(s.ObjektListe1, true);
}

void CQSatzListe::Speichern(CQBinOStream& os) const {
    CQOrdnerOptionen::Speichern(os);
    Felder(*this, FeldSchreiber{os});
}

void CQSatzListe::Laden(CQBinIStream& is) {
    CQOrdnerOptionen::Laden(is);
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
