#pragma once
// Stand-ins for the elements of a level dialog and their owner: each
// element keeps the values it was built with and stores them; nothing is
// drawn or answered.

#include <cstdint>
#include <vector>

#include "base/CQMapStringToString.h"
#include "base/CQObjekt.h"
#include "base/CQString.h"

// One element: its texts and numbers in the order its constructor takes them.
class CQDialogElement : public CQObjekt {
public:
    CQDialogElement() { KlassenName = "CQDialogElement"; }

    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    const std::vector<CQString>& GibTexte() const { return Texte; }
    const std::vector<int32_t>& GibZahlen() const { return Zahlen; }

protected:
    std::vector<CQString> Texte;
    std::vector<int32_t> Zahlen;
};

// The window: title; start, duration, width, height, title height, x, y and
// the OK switch.
class CQDialogFenster : public CQDialogElement {
public:
    CQDialogFenster();
    CQDialogFenster(const CQString& titel, int32_t start, int32_t dauer, int32_t breite, int32_t hoehe,
                    int32_t titelHoehe, int32_t x, int32_t y);

    const CQString& GibTitel() const { return Texte[0]; }
    int32_t GibStart() const { return Zahlen[0]; }
    int32_t GibDauer() const { return Zahlen[1]; }
    int32_t GibBreite() const { return Zahlen[2]; }
    int32_t GibHoehe() const { return Zahlen[3]; }
    int32_t GibTitelHoehe() const { return Zahlen[4]; }
    int32_t GibX() const { return Zahlen[5]; }
    int32_t GibY() const { return Zahlen[6]; }
    bool GibOkSchalter() const { return Zahlen[7] != 0; }

    void SetzeStart(int32_t start) { Zahlen[0] = start; }
    void SetzeGroesse(int32_t breite, int32_t hoehe) { Zahlen[2] = breite; Zahlen[3] = hoehe; }
    void SetzePosition(int32_t x, int32_t y) { Zahlen[5] = x; Zahlen[6] = y; }
    void SetzeOkSchalter(bool an) { Zahlen[7] = an ? 1 : 0; }
};

// Shows the next element when "variable operator value" holds, else the one after.
class CQDialogWenn : public CQDialogElement {
public:
    CQDialogWenn();
    CQDialogWenn(const CQString& variable, const CQString& op, const CQString& wert);
};

class CQDialogHinweis : public CQDialogElement {
public:
    CQDialogHinweis();
    CQDialogHinweis(const CQString& text, int32_t breite, int32_t hoehe);
};

// A question: text, variable, default; length limit.
class CQDialogFrage : public CQDialogElement {
public:
    CQDialogFrage();
    CQDialogFrage(const CQString& frage, const CQString& variable, int32_t laenge, const CQString& vorgabe);
};

// A switch: label, variable, value; width, height.
class CQDialogSchalter : public CQDialogElement {
public:
    CQDialogSchalter();
    CQDialogSchalter(const CQString& text, const CQString& variable, const CQString& wert);
};

// A quiz: question, answer, limit, variable; length limit.
class CQDialogLernen : public CQDialogElement {
public:
    CQDialogLernen();
    CQDialogLernen(const CQString& frage, const CQString& antwort, const CQString& limit,
                   const CQString& variable, int32_t laenge);
};

// The OK element: width.
class CQDialogOk : public CQDialogElement {
public:
    CQDialogOk();
    explicit CQDialogOk(int32_t breite);
};

class CQDialogVerw : public CQObjekt {
public:
    CQDialogVerw() { KlassenName = "CQDialogVerw"; }
    ~CQDialogVerw() override { Leere(); }
    CQDialogVerw(const CQDialogVerw&) = delete;
    CQDialogVerw& operator=(const CQDialogVerw&) = delete;

    // Takes ownership.
    void Add(CQDialogElement* element);
    CQDialogElement* NeuerSchalter(const CQString& text, const CQString& variable, const CQString& wert);
    CQDialogElement* NeuesLernen(const CQString& frage, const CQString& antwort, const CQString& limit,
                                 const CQString& variable, int32_t laenge);
    CQDialogElement* NeuesOk();
    // The first element, the window; null when there is none.
    CQDialogElement* Erster() const { return Elemente.empty() ? nullptr : Elemente.front(); }
    void Leere();

    // Stands in for one step of the dialog (1 while it is shown): shows
    // nothing and returns 0.
    int32_t DialogAblauf(int32_t frame, CQMapStringToString* variablen);

    const std::vector<CQDialogElement*>& GibElemente() const { return Elemente; }

    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

private:
    std::vector<CQDialogElement*> Elemente;  // owned, window first
};
