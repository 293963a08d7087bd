#include "base/CQSprache.h"

#include "base/CQMapStringToString.h"
#include "base/CQSpracheTexte.h"
#include "base/Konstanten.h"

namespace {

// Language codes come from the command line: letters only, so that the code
// cannot lead the file name out of the text folder.
bool IstSprachKuerzel(const CQString& kuerzel) {
    for (const char* p = kuerzel.CStr(); *p; ++p) {
        bool buchstabe = (*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z');
        if (!buchstabe) return false;
    }
    return true;
}

bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

// Length modifiers of a conversion.
enum Laenge { kOhne, kHH, kH, kL, kLL, kLD, kJ, kZ, kT };

// Reads on from p to the next conversion. Returns 0 at the end of the text,
// -1 for a conversion that may not stand in a language text, else a code of
// the argument the conversion reads (kind and length modifier).
int NaechsteUmwandlung(const char*& p) {
    while (*p) {
        if (*p != '%') {
            ++p;
            continue;
        }
        ++p;
        if (*p == '%') {
            ++p;
            continue;
        }
        while (*p == '-' || *p == '+' || *p == ' ' || *p == '#' || *p == '0') ++p;
        // Widths and precisions of up to three digits keep the output short.
        int ziffern = 0;
        while (IstZiffer(*p)) {
            ++p;
            ++ziffern;
        }
        if (ziffern > 3) return -1;
        if (*p == '.') {
            ++p;
            ziffern = 0;
            while (IstZiffer(*p)) {
                ++p;
                ++ziffern;
            }
            if (ziffern > 3) return -1;
        }
        int laenge = kOhne;
        switch (*p) {
        case 'h':
            ++p;
            laenge = kH;
            if (*p == 'h') {
                ++p;
                laenge = kHH;
            }
            break;
        case 'l':
            ++p;
            laenge = kL;
            if (*p == 'l') {
                ++p;
                laenge = kLL;
            }
            break;
        case 'L': ++p; laenge = kLD; break;
        case 'j': ++p; laenge = kJ; break;
        case 'z': ++p; laenge = kZ; break;
        case 't': ++p; laenge = kT; break;
        default: break;
        }
        char art = 0;
        switch (*p) {
        case 'd': case 'i': art = 'd'; break;
        case 'u': case 'o': case 'x': case 'X': art = 'u'; break;
        case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A': art = 'f'; break;
        case 'c': art = 'c'; break;
        case 's': art = 's'; break;
        case 'p': art = 'p'; break;
        default: return -1;  // also "*", "$", "n" and a "%" at the end
        }
        ++p;
        return art + 256 * laenge;
    }
    return 0;
}

}  // namespace

void CQSprache::Leere() {
    CQTxtLeser::Leere();
    SprachDatei.Empty();
}

bool CQSprache::Lade() {
    Leere();
    const CQString kuerzel = StartSprache;
    bool gelesen = false;
    SprachDatei = TxtOrdner + "/TextDaten." + kuerzel;
    if (IstSprachKuerzel(kuerzel)) gelesen = CQTxtLeser::Lade(SprachDatei);
    if (!kuerzel.Equals("de") && !gelesen) {
        Leere();
        SprachDatei = TxtOrdner + "/TextDaten.de";
        gelesen = CQTxtLeser::Lade(SprachDatei);
    }
    // The table replaces whatever definitions the file held.
    delete Definitionen;
    Definitionen = new CQMapStringToString();
    if (gelesen) {
        for (const CQString* zeile : Zeilen) SetzeZeile(*zeile);
    } else {
        for (int32_t i = 0; i < EingebauteSprachTexteAnzahl; ++i)
            Definitionen->SetAt(EingebauteSprachTexte[i].Schluessel, EingebauteSprachTexte[i].Text);
    }
    return true;
}

void CQSprache::SetzeZeile(const CQString& zeile) {
    int32_t blank = zeile.Find(" ");
    CQString schluessel = blank < 0 ? zeile : zeile.Left(blank);
    // Without a blank the rest is the whole line.
    CQString rest = zeile.Mid(blank + 1);
    rest.TrimLeft();
    // The first and the last character are the quotes, whatever they are.
    if (schluessel.GetLength() == 0 || rest.GetLength() <= 2) return;
    Definitionen->SetAt(schluessel, rest.Mid(1, rest.GetLength() - 2));
}

CQString CQSprache::Text(const CQString& schluessel, const CQString& vorgabe) const {
    CQString ergebnis;
    Text(schluessel, vorgabe, ergebnis);
    return ergebnis;
}

void CQSprache::Text(const CQString& schluessel, const CQString& vorgabe, CQString& ergebnis) const {
    ergebnis.Empty();
    if (Definitionen)
        Definitionen->Lookup(schluessel, ergebnis);
    else
        ergebnis = schluessel;
    if (ergebnis.EqualsNoCase(schluessel)) ergebnis = vorgabe;
}

CQString CQSprache::FormatText(const CQString& schluessel) const {
    const char* eingebaut = EingebauterSprachText(schluessel.CStr());
    CQString vorlage(eingebaut ? eingebaut : "");
    CQString text = Text(schluessel, vorlage);
    if (GleicheUmwandlungen(text.CStr(), vorlage.CStr())) return text;
    return vorlage;
}

bool CQSprache::GleicheUmwandlungen(const char* text, const char* vorlage) {
    if (!text || !vorlage) return false;
    for (;;) {
        int a = NaechsteUmwandlung(text);
        int b = NaechsteUmwandlung(vorlage);
        if (a < 0 || b < 0 || a != b) return false;
        if (a == 0) return true;
    }
}
