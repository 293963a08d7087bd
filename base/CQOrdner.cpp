#include "base/CQOrdner.h"

#include "base/CQArchivHilfen.h"

CQOrdnerOptionen::CQOrdnerOptionen() { KlassenName = "CQOrdnerOptionen"; }

void CQOrdnerOptionen::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    Name.Speichern(os);
    Schreibe(os, Wert1);
    Schreibe(os, Wert2);
    Schreibe(os, Wert3);
    Schreibe(os, Schalter);
}

void CQOrdnerOptionen::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    Name.Laden(is);
    Lese(is, Wert1);
    Lese(is, Wert2);
    Lese(is, Wert3);
    Lese(is, Schalter);
}

CQOrdner::CQOrdner() {
    KlassenName = "CQOrdner";
    Wert1 = 0;
}

CQOrdner::~CQOrdner() {
    LoescheListe(ObjektListe1);
    LoescheListe(ObjektListe2);
}

void CQOrdner::Speichern(CQBinOStream& os) const {
    CQOrdnerOptionen::Speichern(os);
    Schreibe(os, OrdnerWert1);
    Schreibe(os, OrdnerWert2);
    Schreibe(os, OrdnerWert3);
    Schreibe(os, OrdnerWert4);
    SpeichereListe(os, ObjektListe1);
    SpeichereListe(os, ObjektListe2);
}

void CQOrdner::Laden(CQBinIStream& is) {
    CQOrdnerOptionen::Laden(is);
    Lese(is, OrdnerWert1);
    Lese(is, OrdnerWert2);
    Lese(is, OrdnerWert3);
    Lese(is, OrdnerWert4);
    LoescheListe(ObjektListe1);
    LadeListe(is, ObjektListe1);
    LoescheListe(ObjektListe2);
    LadeListe(is, ObjektListe2);
}

CQOrdnerListe::CQOrdnerListe() { KlassenName = "CQOrdnerListe"; }

CQOrdnerListe::~CQOrdnerListe() {
    LoescheListe(ObjektListe1);
    LoescheListe(ObjektListe2);
}

void CQOrdnerListe::Speichern(CQBinOStream& os) const {
    CQOrdnerOptionen::Speichern(os);
    SpeichereListe(os, ObjektListe1);
    SpeichereListe(os, ObjektListe2);
    Schreibe(os, ListenWert);
}

void CQOrdnerListe::Laden(CQBinIStream& is) {
    CQOrdnerOptionen::Laden(is);
    LoescheListe(ObjektListe1);
    LadeListe(is, ObjektListe1);
    LoescheListe(ObjektListe2);
    LadeListe(is, ObjektListe2);
    Lese(is, ListenWert);
}

CQSatzListe::CQSatzListe() { KlassenName = "CQSatzListe"; }

CQSatzListe::~CQSatzListe() { LoescheListe(ObjektListe1); }

void CQSatzListe::Speichern(CQBinOStream& os) const {
    CQOrdnerOptionen::Speichern(os);
    SpeichereListe(os, ObjektListe1);
}

void CQSatzListe::Laden(CQBinIStream& is) {
    CQOrdnerOptionen::Laden(is);
    LoescheListe(ObjektListe1);
    LadeListe(is, ObjektListe1, true);
}

CQSatz::CQSatz() { KlassenName = "CQSatz"; }

CQAuszug::CQAuszug() { KlassenName = "CQAuszug"; }

void CQAuszug::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    Name.Speichern(os);
    Schreibe(os, Wert1);
    Schreibe(os, Wert2);
    Schreibe(os, Wert3);
    Schreibe(os, Wert4);
    Schreibe(os, static_cast<int32_t>(Schalter ? 1 : 0));
}

void CQAuszug::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    Name.Laden(is);
    Lese(is, Wert1);
    Lese(is, Wert2);
    Lese(is, Wert3);
    Lese(is, Wert4);
    int32_t schalter = Schalter ? 1 : 0;
    Lese(is, schalter);
    Schalter = schalter != 0;
}
