#pragma once
// The pieces of a level dialog: the window, conditions, hints, switches, the
// OK button and the two typed-answer questions. Each frame an element builds
// its one-frame widget, reads what it needs and deletes it again; what lasts
// (position, drag and hover flags, answers) stays in its fields and in saves.

#include <cstdint>
#include <vector>

#include "base/CQFeldStrom.h"
#include "base/CQMapStringToString.h"
#include "base/CQObjekt.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "base/Geometrie.h"

class CQBefehle;
class CQTamerixWelt;

class CQDialog : public MitFeldern<CQDialog, CQObjekt> {
public:
    CQDialog() { KlassenName = "CQDialog"; }
    CQDialog(CQTamerixWelt* welt, const CQPunkt& grenze);
    ~CQDialog() override { Welt = nullptr; }

    // The drag bound.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.Grenze);
    }

    virtual void SetzeBreite(double) {}
    virtual void SetzeHoehe(double) {}
    virtual CQPunkt GibPosition() const { return CQPunkt(0, 0); }
    virtual double GibBreite() const { return 0.0; }
    virtual double GibHoehe() const { return 0.0; }
    virtual double GibTitelHoehe() const { return 0.0; }
    virtual bool IstBedingung() const { return false; }
    // The element in its row; zeile is its top-left corner in window pixels.
    virtual bool ZeigeImFenster(CQMapStringToString&, const CQPunkt& /*zeile*/, double& /*fensterBreite*/) {
        return true;
    }
    virtual bool Schritt(CQMapStringToString&) { return true; }

    // The values the element was built with, for inspection.
    virtual std::vector<CQString> GibTexte() const { return {}; }
    virtual std::vector<int32_t> GibZahlen() const { return {}; }

    // The world comes back after a load; the drag bound is the game
    // window's size unless a record brought one.
    void SetzWelt(CQTamerixWelt* welt);
    CQTamerixWelt* GibWelt() const { return Welt; }
    const CQPunkt& GibGrenze() const { return Grenze; }

protected:
    // The world's input layer; null without world.
    CQBefehle* Befehle() const;
    // Hover cursor: saves the current id and asks for its own while the
    // widget is active, gives the saved one back when it is left.
    void HoverCursor(bool aktiv, bool& mausDrauf, int32_t& alterCursor, int32_t cursor) const;
    // Takes the pending left click.
    bool NimmKlick(bool aktiv) const;
    // The row of a question element d: label, input field, the keys typed
    // while the mouse rests on the field (d.Taste), the OK switch and the
    // hover cursor; ecke and groesse get the field's corner and size. False
    // without input layer or room for the field.
    template <class F>
    static bool ZeigeFrageZeile(F& d, CQMapStringToString& variablen, const CQPunkt& zeile,
                                double fensterBreite, CQPunkt& ecke, CQPunkt& groesse);

    CQTamerixWelt* Welt = nullptr;  // not owned, not stored
    // Points start as the integer point (0, 0): its flag is in the record.
    CQPunkt Grenze = CQPunkt(0, 0);
};

// Kept for the code that names the elements by their family.
using CQDialogElement = CQDialog;

class CQDialogFenster : public MitFeldern<CQDialogFenster, CQDialog> {
public:
    CQDialogFenster() { KlassenName = "CQDialogFenster"; }
    CQDialogFenster(const CQString& titel, int32_t start, int32_t dauer, int32_t breite, int32_t hoehe,
                    int32_t titelHoehe, int32_t x, int32_t y);

    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.Position);
        f(s.Titel);
        f(s.Breite);
        f(s.Hoehe);
        f(s.TitelHoehe);
        f(s.StartFrame);
        f(s.WiederholAbstand);
        f(s.FuellWert);
        f(s.FuellArt);
        f(s.MitSchliessKnopf);
        f(s.Sichtbar);
        f(s.Fest);
        f(s.Gezogen);
        f(s.MausDrauf);
        f(s.OkFrei);
        f(s.Schrift);
    }

    void SetzeBreite(double b) override { Breite = b; }
    void SetzeHoehe(double h) override { Hoehe = h; }
    CQPunkt GibPosition() const override { return Position; }
    double GibBreite() const override { return Breite; }
    double GibHoehe() const override { return Hoehe; }
    double GibTitelHoehe() const override { return TitelHoehe; }
    bool Schritt(CQMapStringToString& variablen) override;

    void SetzePosition(const CQPunkt& p) { Position = p; }
    void SetzePosition(int32_t x, int32_t y) { Position = CQPunkt(x, y); }
    void SetzeGroesse(int32_t breite, int32_t hoehe) { Breite = breite; Hoehe = hoehe; }
    void SetzeOkSchalter(bool an) { OkFrei = an; }
    void SetzeStart(int32_t start) { StartFrame = start; }

    const CQString& GibTitel() const { return Titel; }
    int32_t GibStart() const { return StartFrame; }
    int32_t GibDauer() const { return WiederholAbstand; }
    int32_t GibX() const { return Position.IntX(); }
    int32_t GibY() const { return Position.IntY(); }
    bool GibOkSchalter() const { return OkFrei; }

    CQPunkt Position = CQPunkt(0, 0);
    CQString Titel;
    double Breite = 0.0;
    double Hoehe = 0.0;
    double TitelHoehe = 0.0;
    int32_t StartFrame = 0;        // play-field frame; 1000001/1000002: after a solved/failed end
    int32_t WiederholAbstand = 0;  // frames; 0: the elements go when it ends
    int32_t FuellWert = 0;
    int32_t FuellArt = 0;
    bool MitSchliessKnopf = false;
    bool Sichtbar = true;
    bool Fest = false;
    bool Gezogen = false;
    bool MausDrauf = false;
    bool OkFrei = true;
    uint8_t Schrift = 13;
};

// Selects the first of the two following elements when it holds, else the
// second.
class CQDialogWenn : public MitFeldern<CQDialogWenn, CQDialog> {
public:
    CQDialogWenn() { KlassenName = "CQDialogWenn"; }
    CQDialogWenn(const CQString& variable, const CQString& op, const CQString& wert);

    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.Variable);
        f(s.Operator);
        f(s.Vergleichswert);
    }

    bool IstBedingung() const override { return true; }
    bool Schritt(CQMapStringToString& variablen) override;
    std::vector<CQString> GibTexte() const override { return {Variable, Operator, Vergleichswert}; }

    CQString Variable;
    CQString Operator;
    CQString Vergleichswert;
};

// What the rows under the window share: place, size, the pointer id to
// give back after hovering, font. Each row stores its own fields between
// the size and the row's closing fields.
class CQDialogZeile : public CQDialog {
public:
    void SetzeBreite(double b) override { Breite = b; }

    CQPunkt Position = CQPunkt(0, 0);
    double Breite = 0.0;
    double Hoehe = 0.0;
    int32_t AlterCursor = 0;  // not stored for a hint, which sets no pointer
    int32_t Reserve1 = 0;
    int32_t Reserve2 = 0;
    bool MausDrauf = false;
    uint8_t Schrift = 9;

protected:
    // The closing fields of every row: two spare numbers, hover flag, font.
    template <class S, class F>
    static void SchlussFelder(S& s, F&& f) {
        f(s.Reserve1);
        f(s.Reserve2);
        f(s.MausDrauf);
        f(s.Schrift);
    }
};

class CQDialogHinweis : public MitFeldern<CQDialogHinweis, CQDialogZeile> {
public:
    CQDialogHinweis() { KlassenName = "CQDialogHinweis"; }
    CQDialogHinweis(const CQString& text, int32_t breite, int32_t hoehe);

    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.Position);
        f(s.Text);
        f(s.Breite);
        f(s.Hoehe);
        SchlussFelder(s, f);
    }

    bool ZeigeImFenster(CQMapStringToString& variablen, const CQPunkt& zeile, double& fensterBreite) override;
    std::vector<CQString> GibTexte() const override { return {Text}; }
    std::vector<int32_t> GibZahlen() const override {
        return {ZuInt32(Breite), ZuInt32(Hoehe)};
    }

    CQString Text;
};

// A check box bound to a dialog variable: "0" is off, any other text on.
class CQDialogSchalter : public MitFeldern<CQDialogSchalter, CQDialogZeile> {
public:
    CQDialogSchalter() { KlassenName = "CQDialogSchalter"; }
    CQDialogSchalter(const CQString& text, const CQString& variable, const CQString& wert);

    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.Position);
        f(s.Text);
        f(s.Variable);
        f(s.Wert);
        f(s.Breite);
        f(s.Hoehe);
        f(s.AlterCursor);
        SchlussFelder(s, f);
    }

    bool ZeigeImFenster(CQMapStringToString& variablen, const CQPunkt& zeile, double& fensterBreite) override;
    std::vector<CQString> GibTexte() const override { return {Text, Variable, Wert}; }
    std::vector<int32_t> GibZahlen() const override {
        return {ZuInt32(Breite), ZuInt32(Hoehe)};
    }

    CQString Text;
    CQString Variable;
    CQString Wert;
};

class CQDialogOk : public MitFeldern<CQDialogOk, CQDialogZeile> {
public:
    CQDialogOk() { KlassenName = "CQDialogOk"; }
    explicit CQDialogOk(int32_t breite);

    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.Position);
        f(s.Breite);
        f(s.Hoehe);
        f(s.AlterCursor);
        SchlussFelder(s, f);
    }

    bool ZeigeImFenster(CQMapStringToString& variablen, const CQPunkt& zeile, double& fensterBreite) override;
    std::vector<int32_t> GibZahlen() const override { return {ZuInt32(Breite)}; }
};

// Asks for a text; for "SPIELERNAME" a name that another computer uses on
// the high-score list gets a number. The hover flag is also the input
// field's focus.
class CQDialogFrage : public MitFeldern<CQDialogFrage, CQDialogZeile> {
public:
    CQDialogFrage() { KlassenName = "CQDialogFrage"; }
    CQDialogFrage(const CQString& frage, const CQString& variable, int32_t laenge, const CQString& vorgabe);

    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.Position);
        f(s.Frage);
        f(s.Variable);
        f(s.Antwort);
        f(s.Breite);
        f(s.Hoehe);
        f(s.MaxLaenge);
        f(s.AlterCursor);
        SchlussFelder(s, f);
    }

    bool ZeigeImFenster(CQMapStringToString& variablen, const CQPunkt& zeile, double& fensterBreite) override;
    std::vector<CQString> GibTexte() const override { return {Frage, Variable, Vorgabe}; }
    std::vector<int32_t> GibZahlen() const override { return {MaxLaenge}; }

    bool IstNameVergeben() const;

    CQString Frage;
    CQString Variable;
    CQString Antwort;
    int32_t MaxLaenge = 0;
    CQString Vorgabe;  // as built, quotes kept; not stored

    void Taste(CQMapStringToString& variablen, CQString& k);
};

// A counting question about a dialog variable, scored by the time left.
class CQDialogLernen : public MitFeldern<CQDialogLernen, CQDialogZeile> {
public:
    CQDialogLernen() { KlassenName = "CQDialogLernen"; }
    CQDialogLernen(const CQString& frage, const CQString& muster, const CQString& limit,
                   const CQString& variable, int32_t laenge);

    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.Position);
        f(s.Frage);
        f(s.Muster);
        f(s.ZeitText);
        f(s.Variable);
        f(s.Antwort);
        f(s.Breite);
        f(s.Hoehe);
        f(s.MaxLaenge);
        f(s.RestZeit);
        f(s.GesamtZeit);
        f(s.AlterCursor);
        SchlussFelder(s, f);
    }

    bool ZeigeImFenster(CQMapStringToString& variablen, const CQPunkt& zeile, double& fensterBreite) override;
    std::vector<CQString> GibTexte() const override { return {Frage, Muster, ZeitText, Variable}; }
    std::vector<int32_t> GibZahlen() const override { return {MaxLaenge}; }

    bool PruefeAntwort(const CQString& antwort, const CQString& muster, const CQMapStringToString& variablen) const;
    // 10 ... 100: 100 within the first 57 frames, then by the share of time left.
    static int32_t Punkte(int32_t restZeit, int32_t gesamtZeit);

    CQString Frage;
    CQString Muster;    // "SLNG{name}" letters, "SLNV{name}" different letters
    CQString ZeitText;
    CQString Variable;
    CQString Antwort;
    int32_t MaxLaenge = 0;
    int32_t RestZeit = 0;    // frames
    int32_t GesamtZeit = 0;  // frames

    void Taste(CQMapStringToString& variablen, CQString& k);
    void ZeichneRinge(const CQPunkt& ecke, double breite, double hoehe);
};
