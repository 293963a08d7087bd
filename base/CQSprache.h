#pragma once
// The table of keyed texts (menus, forms of address, key help, bridge
// messages) for the language chosen at start-up: ./Txt/TextDaten.<code>,
// else ./Txt/TextDaten.de, else the built-in German texts; never a mix.

#include "base/CQString.h"
#include "base/CQTxtLeser.h"

class CQSprache : public CQTxtLeser {
public:
    CQSprache() = default;
    ~CQSprache() override = default;

    // Clears the table (back to none) and SprachDatei.
    void Leere();

    // Builds the table for the code in StartSprache; always true.
    bool Lade();

    // The text of the key; empty when the table lacks the key; the default
    // when the text equals the key (any case) or before Lade.
    CQString Text(const CQString& schluessel, const CQString& vorgabe) const;
    // The same into ergebnis, in its own storage (a text shown every frame).
    void Text(const CQString& schluessel, const CQString& vorgabe, CQString& ergebnis) const;

    // For a text used as a printf format: the text of the key (as Text, with
    // the built-in text as default) when its conversions match those of the
    // built-in German text, else the built-in text. A language file thus
    // never decides what arguments a format reads.
    CQString FormatText(const CQString& schluessel) const;

    const CQString& GibSprachDatei() const { return SprachDatei; }

    // True when the conversions of text (%d, %s, ...) follow those of
    // vorlage one by one in argument kind. Flags and widths or precisions of
    // up to three digits may differ; "%%" is no conversion; "*", "%n",
    // positional arguments and unknown conversions never match.
    static bool GleicheUmwandlungen(const char* text, const char* vorlage);

private:
    // Splits a line into key and text and sets the pair in the table.
    void SetzeZeile(const CQString& zeile);

    CQString SprachDatei;  // path of the language file last tried
};
