#include "ui/CQDialogVerw.h"

#include "base/CQArchivHilfen.h"

void CQDialogElement::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    Schreibe(os, static_cast<int32_t>(Texte.size()));
    for (const CQString& t : Texte) t.Speichern(os);
    Schreibe(os, static_cast<int32_t>(Zahlen.size()));
    for (int32_t z : Zahlen) Schreibe(os, z);
}

void CQDialogElement::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    // Keeps as many values as the kind has, so the accessors stay in range
    // whatever the record holds; the record is read whole either way.
    const std::size_t texte = Texte.size();
    const std::size_t zahlen = Zahlen.size();
    std::vector<CQString> neueTexte;
    LadeRecords(is, neueTexte, 4, [](CQBinIStream& s, CQString& t) { t.Laden(s); });
    std::vector<int32_t> neueZahlen;
    int32_t anzahl = 0;
    Lese(is, anzahl);
    LeseRecords(is, anzahl, neueZahlen);
    neueTexte.resize(texte);
    neueZahlen.resize(zahlen, 0);
    Texte = std::move(neueTexte);
    Zahlen = std::move(neueZahlen);
}

CQDialogFenster::CQDialogFenster() : CQDialogFenster(CQString(), 0, 0, 240, 120, 25, 0, 0) {}

CQDialogFenster::CQDialogFenster(const CQString& titel, int32_t start, int32_t dauer, int32_t breite,
                                 int32_t hoehe, int32_t titelHoehe, int32_t x, int32_t y) {
    KlassenName = "CQDialogFenster";
    Texte = {titel};
    Zahlen = {start, dauer, breite, hoehe, titelHoehe, x, y, 1};
}

CQDialogWenn::CQDialogWenn() : CQDialogWenn(CQString(), CQString(), CQString()) {}

CQDialogWenn::CQDialogWenn(const CQString& variable, const CQString& op, const CQString& wert) {
    KlassenName = "CQDialogWenn";
    Texte = {variable, op, wert};
}

CQDialogHinweis::CQDialogHinweis() : CQDialogHinweis(CQString(), 220, 21) {}

CQDialogHinweis::CQDialogHinweis(const CQString& text, int32_t breite, int32_t hoehe) {
    KlassenName = "CQDialogHinweis";
    Texte = {text};
    Zahlen = {breite, hoehe};
}

CQDialogFrage::CQDialogFrage() : CQDialogFrage(CQString(), CQString(), 0, CQString()) {}

CQDialogFrage::CQDialogFrage(const CQString& frage, const CQString& variable, int32_t laenge,
                             const CQString& vorgabe) {
    KlassenName = "CQDialogFrage";
    Texte = {frage, variable, vorgabe};
    Zahlen = {laenge};
}

CQDialogSchalter::CQDialogSchalter() : CQDialogSchalter(CQString(), CQString(), CQString()) {}

CQDialogSchalter::CQDialogSchalter(const CQString& text, const CQString& variable, const CQString& wert) {
    KlassenName = "CQDialogSchalter";
    Texte = {text, variable, wert};
    Zahlen = {220, 21};
}

CQDialogLernen::CQDialogLernen() : CQDialogLernen(CQString(), CQString(), CQString(), CQString(), 0) {}

CQDialogLernen::CQDialogLernen(const CQString& frage, const CQString& antwort, const CQString& limit,
                               const CQString& variable, int32_t laenge) {
    KlassenName = "CQDialogLernen";
    Texte = {frage, antwort, limit, variable};
    Zahlen = {laenge};
}

CQDialogOk::CQDialogOk() : CQDialogOk(220) {}

CQDialogOk::CQDialogOk(int32_t breite) {
    KlassenName = "CQDialogOk";
    Zahlen = {breite};
}

void CQDialogVerw::Add(CQDialogElement* element) {
    if (element) Elemente.push_back(element);
}

CQDialogElement* CQDialogVerw::NeuerSchalter(const CQString& text, const CQString& variable,
                                             const CQString& wert) {
    CQDialogElement* e = new CQDialogSchalter(text, variable, wert);
    Add(e);
    return e;
}

CQDialogElement* CQDialogVerw::NeuesLernen(const CQString& frage, const CQString& antwort, const CQString& limit,
                                           const CQString& variable, int32_t laenge) {
    CQDialogElement* e = new CQDialogLernen(frage, antwort, limit, variable, laenge);
    Add(e);
    return e;
}

CQDialogElement* CQDialogVerw::NeuesOk() {
    CQDialogElement* e = new CQDialogOk(220);
    Add(e);
    return e;
}

void CQDialogVerw::Leere() { LoescheListe(Elemente); }

int32_t CQDialogVerw::DialogAblauf(int32_t, CQMapStringToString*) { return 0; }

void CQDialogVerw::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    SpeichereListe(os, Elemente);
}

void CQDialogVerw::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    Leere();
    LadeListe(is, Elemente);
}
