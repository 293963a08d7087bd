#pragma once
// The reader of a level script's [SPIELFELD] and [OBJEKTE] sections: it
// collects the play-field settings, lets the world create the play area,
// sets it up and hands the object lines to their line kinds.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/CQMapStringToString.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "base/CQTxtLeser.h"
#include "game/CQAreaEinstellungen.h"

class CQLevelLeserLevl;
class CQTamerixArea;
class CQTamerixWelt;

// The settings the reader applies to the created play area itself; the
// values the world takes go in the area settings record.
struct CQSpielFeldLesung {
    CQPunkt ptProzentFeld{-1.0, -1.0};  // percentage reference field; width < 0: not set
    CQPunkt ptFeldGrenze;               // field limit; (0, 0): none
    CQPunkt ptMitte;                    // view centre and null point of "MITTE" coordinates
    CQString sNullPunkt = "LO";
    CQString sHintergrund;
    CQString sVordergrund;
    CQString sMobilRichtung = "<0.0";   // angle text
    CQString sMobilGeschwindigkeit = "0.0";  // "%p": percent of the speed limit
    CQString sMobilAusrichtung = "<0.0";
    CQString sMusik;
    double dUbsMassstab = 0.0;          // 0 keeps the overview window's scale
    double dMobilZoom = 0.0;
    double dRocheFaktor = 1.0;
    double dGammaFaktor = 1.0;
    bool bZeigeHintergrund = false;
    bool bZeigeVordergrund = false;
    bool bFeldVerdoppeln = false;       // double the field at the start
    bool bUbsAktiv = true;
    bool bUbsTransparent = false;
    bool bUbsZeigA1 = true;
    bool bInfoTexte = true;
    bool bHullKreise = false;
    bool bRegen = true;
    bool bRegenAstrNurAutoVb = true;
    bool bRegenPlanNurAutoVb = true;
    bool bRegenGravNurAutoVb = true;
    bool bDbgInfo = false;
};

// The kinds of [OBJEKTE] lines, in the order a line is tested against them.
enum class CQObjektZeile : int32_t {
    Keine,        // fits no kind: ignored
    Mobil,        // "MOBIL.": one craft
    PolarGruppe,  // bodies or energy balls spread over an arc or on orbits
    FeldGruppe,   // bodies scattered over a rectangle
    Koerper,      // one celestial body
    Aufgabe,      // a task of a named object
    Ruestung,     // equipment of a named craft
    Navigation,   // navigation of a named craft
    Eigen,        // settings of a named body
};

class CQLevelLeserArea : public CQTxtLeser {
public:
    CQLevelLeserArea();
    ~CQLevelLeserArea() override;

    // The defaults of a [SPIELFELD] section without keys.
    void Init();

    // Reads the sections of one level file. The text table is lent; dateiNr
    // is 1 for the first file of a chain. False when the [SPIELFELD] section
    // or its closing "[]" line is missing: nothing is created then.
    bool Lese(CQTamerixWelt* welt, CQLevelLeserLevl* levlLeser, std::vector<CQString*>* zeilen,
              CQMapStringToString* texte, const int32_t& dateiNr);

    // The [SPIELFELD] section from the cursor zeile on, for a window of bild
    // pixels: skips to the section and applies its keys up to the closing
    // "[]" line; the cursor then stands on the line after it. welt may be null: then
    // the window is neither switched nor handed the reference field. False
    // when the section or its closing line is missing.
    bool LeseSpielFeld(CQTamerixWelt* welt, const std::vector<CQString*>& zeilen,
                       std::size_t& zeile, const int32_t& dateiNr, const CQPunkt& bild);
    // One line of the section, tested against every key in order.
    void LeseSpielFeldZeile(CQTamerixWelt* welt, const CQString& zeile, const int32_t& dateiNr);

    // The collected settings with the four values of the [LEVEL] reader
    // (none: the record's own).
    CQAreaEinstellungen GibEinstellungen(const CQLevelLeserLevl* levlLeser) const;
    const CQAreaEinstellungen& GibWerte() const { return Werte; }
    const CQSpielFeldLesung& GibFeld() const { return Feld; }

    // From the cursor on: skips to "[OBJEKTE]" and hands every line after
    // it up to "[]" (or the end) to its line kind; the number handed.
    std::size_t LeseObjekte(const std::vector<CQString*>& zeilen, std::size_t& zeile);
    static CQObjektZeile ObjektZeileVon(const CQString& zeile);

    // Script coordinates: p percent of the reference field's width or
    // height, and the field point of (x, y) under the null-point mode.
    double ProzentBreite(double p);
    double ProzentHoehe(double p);
    CQPunkt FeldPunkt(double x, double y) const;

    // An angle text: "<" and degrees, else radians.
    static double Winkel(const CQString& text);

private:
    // Steps on the created play area, before and after its object lines.
    void RichteAreaEin(CQTamerixWelt* welt, CQTamerixArea* area);
    void RichteAreaMobilEin(CQTamerixArea* area);
    void SchliesseAb(CQTamerixArea* area);
    void LeseObjektZeile(const CQString& zeile);

    // The line kinds of [OBJEKTE]; each is given a line of its kind.
    // Craft, body groups and single bodies (CQLevelLeserAreaObjekte.cpp).
    void LeseMobilZeile(const CQString& zeile);
    void LesePolarGruppe(const CQString& zeile);
    void LeseFeldGruppe(const CQString& zeile);
    void LeseKoerperZeile(const CQString& zeile);
    // Task lines (CQLevelLeserAreaAufgaben.cpp).
    void LeseAufgabenZeile(const CQString& zeile);
    // Equipment, navigation and body-setting lines (CQLevelLeserAreaRuestung.cpp).
    void LeseRuestungsZeile(const CQString& zeile);
    void LeseNavigationsZeile(const CQString& zeile);
    void LeseEigenZeile(const CQString& zeile);

    void LeseFeldGroesse(const CQString& zeile);
    void LeseMitte(const CQString& zeile);
    void LeseStartPosition(const CQString& zeile);
    void LeseUbsFenster(const CQString& zeile);
    // The window's size; the field and the play window take it, the centre
    // half of it.
    void AufFenster(const CQPunkt& bild);

    CQAreaEinstellungen Werte;
    CQSpielFeldLesung Feld;
    CQPunkt ptBild;                 // drawing window, pixels
    bool bFeldPunktGelesen = false; // a SPIELFELD= point line came before

    // Task lines: the labels of the while blocks opened and not yet closed
    // in this reading, the last opened at the back; shared by all bodies.
    std::vector<CQString> SolangeBisStapel;
};
