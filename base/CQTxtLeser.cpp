/*
 * Turns raw script lines into the cleaned list that the value getters work on. Lade fills
 * RohZeilen and hands them to Zerlege, which drops comments, collects definitions, passes dialog
 * blocks on and calls BindeEin for includes. BindeEin runs a second reader on the included file
 * and copies its lines and definitions back, so nested includes recurse through the same steps.
 * These readers are linked by Einbinder; the limits, the message and the dialog collection are
 * those of the reader at the top. Definitions are resolved when a value is fetched, not while
 * lines are cleaned.
 */
#include "base/CQTxtLeser.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "base/CQDialogSammlung.h"
#include "base/CQMeldungen.h"
#include "base/CQStdioFile.h"
#include "base/CQVrsLeser.h"
#include "base/Ganzzahl.h"
#include "base/Geometrie.h"
#include "base/Konstanten.h"
#include "platform/Laufzeit.h"

namespace {
bool BeginntMit(const CQString& text, const char* anfang) {
    return text.GibText().compare(0, std::strlen(anfang), anfang) == 0;
}

// Sets every pair of von in nach, replacing entries of the same name.
void UebernimmDefinitionen(const CQMapStringToString& von, CQMapStringToString& nach) {
    for (const auto& paar : von) nach.SetAt(paar.first, paar.second);
}

// Path without "." parts and doubled slashes, to tell whether two include
// paths name the same file.
std::string NormalPfad(const std::string& pfad) {
    std::string ergebnis;
    std::size_t anfang = 0;
    // The <= lets the part after the last slash through; anfang then passes the size and ends the
    // loop. "./lvl//a.lvd" gives "lvl/a.lvd", while ".." is kept as it stands.
    while (anfang <= pfad.size()) {
        std::size_t ende = pfad.find('/', anfang);
        if (ende == std::string::npos) ende = pfad.size();
        std::string teil = pfad.substr(anfang, ende - anfang);
        if (!teil.empty() && teil != ".") {
            if (!ergebnis.empty()) ergebnis += '/';
            ergebnis += teil;
        }
        anfang = ende + 1;
    }
    return ergebnis;
}

// atol of a dialog head number; a trailing "s" means whole seconds, 25 frames
// each. Clamped to 32 bits.
int32_t DialogZahl(const CQString& text) {
    int64_t wert = LzAtol(text.CStr());
    if (text.GetLength() > 0 && text.GibText().back() == 's') wert *= 25;
    return Klemme32(wert);
}

}  // namespace

bool IstSichererLevelName(const CQString& name) {
    // Every part between slashes is a plain file name: no empty part (so no
    // leading slash), no "..", no backslash, drive or control character.
    const std::string& n = name.GibText();
    std::size_t anfang = 0;
    for (;;) {
        const std::size_t ende = n.find('/', anfang);
        // For the last part ende is npos, and substr cuts the oversized count at the end of the
        // text. A name ending in a slash leaves an empty last part and is refused.
        if (!IstSchlichterDateiName(CQString(n.substr(anfang, ende - anfang)))) return false;
        if (ende == std::string::npos) return true;
        anfang = ende + 1;
    }
}

CQTxtLeser::CQTxtLeser() { Leere(); }

CQTxtLeser::~CQTxtLeser() { Leere(); }

// Zeilen holds copies, not the pointers of RohZeilen, so both lists are deleted in full. The links
// to Dialoge, Meldungen and Einbinder stay.
void CQTxtLeser::Leere() {
    for (CQString* zeile : Zeilen) delete zeile;
    Zeilen.clear();
    for (CQString* zeile : RohZeilen) delete zeile;
    RohZeilen.clear();
    delete Definitionen;
    Definitionen = nullptr;
}

void CQTxtLeser::SetzTextTabelle(CQMapStringToString* tabelle) { Definitionen = tabelle; }

void CQTxtLeser::BeginneLaden(const CQString& pfad) {
    DateiName = pfad;
    Leere();
    Einbindungen = 0;
    EinbindeBytes = 0;
    EinbindeZeilen = 0;
    EinbindungVoll = false;
    // A definitions section left open by the previous file must not swallow
    // this one.
    ImDefinitionsBlock = false;
}

bool CQTxtLeser::Lade(const CQString& pfad) {
    BeginneLaden(pfad);
    CQStdioFile datei;
    if (datei.Open(pfad, "r")) {
        CQString zeile;
        while (datei.ReadString(zeile)) {
            // A refusal ends the reading but keeps the lines so far, which are still preprocessed.
            // For a top-level file the count never refuses.
            if (!ZaehleEinbindung(static_cast<std::size_t>(zeile.GetLength()) + 1, 1)) break;
            RohZeilen.push_back(new CQString(zeile));
        }
        datei.Close();
    }
    if (!RohZeilen.empty()) Zerlege(RohZeilen);
    return !Zeilen.empty();
}

// The order of the tests decides what wins: [ENDE] comes before all else, and DIALOG( before the
// definitions section, so a dialog block inside a section is still taken as a block. A section
// left open carries over to the next call.
void CQTxtLeser::Zerlege(std::vector<CQString*>& roh) {
    for (std::size_t i = 0; i < roh.size(); ++i) {
        CQString& zeile = *roh[i];
        if (zeile.GetLength() == 0) continue;
        zeile.TrimRight();
        if (zeile.GetLength() == 0) continue;
        if (zeile.EqualsNoCase("[ENDE]")) break;
        // The "#Lade" line itself runs on through the tests below and, outside a definitions
        // section, lands in Zeilen behind the included lines.
        if (BeginntMit(zeile, "#Lade")) BindeEin(zeile);
        if (BeginntMit(zeile, "//") || BeginntMit(zeile, ";")) continue;
        int32_t schnitt = zeile.Find("//>");
        if (schnitt >= 0) {
            zeile = zeile.Left(schnitt);
            zeile.TrimRight();
        }
        if (BeginntMit(zeile, "DIALOG(")) {
            i = LeseDialogBlock(zeile, roh, i + 1) - 1;
            continue;
        }
        if (ImDefinitionsBlock) {
            if (BeginntMit(zeile, "[]")) {
                ImDefinitionsBlock = false;
                continue;
            }
            // Inside the section HoleText looks nothing up, so a value "@_B" is stored as written.
            // "@_A= 5" is stored as "5" under "@_A", prefix included, which is how Nachschlagen
            // asks for it.
            CQString wert = HoleText(zeile);
            if (wert.Equals("PIZAHL")) wert.Format("%f", kPi);
            if (!Definitionen) Definitionen = new CQMapStringToString();
            Definitionen->SetAt(SchluesselVon(zeile), wert);
            continue;
        }
        if (BeginntMit(zeile, "[DEFINITIONEN]")) {
            ImDefinitionsBlock = true;
            if (!Definitionen) Definitionen = new CQMapStringToString();
            continue;
        }
        Zeilen.push_back(new CQString(zeile));
    }
}

void CQTxtLeser::BindeEin(const CQString& zeile) {
    // The character after "#Lade" is skipped, whatever it is.
    CQString name = zeile.Mid(6);
    name.TrimRight();
    if (!IstSichererLevelName(name)) return;
    CQString pfad;
    pfad.Format("%s/%s", LvlOrdner.CStr(), name.CStr());
    pfad.TrimRight();
    if (pfad.GetLength() == 0) return;

    // Includes that end in a loop, nest without end or multiply stop here.
    int32_t tiefe = 0;
    const std::string ziel = NormalPfad(pfad.GibText());
    CQTxtLeser* wurzel = this;
    // Walks from this reader up to the top. Only files in this chain count as a loop, so one file
    // may be included twice in a row. tiefe is 0 in the top file and 8 in the deepest include,
    // which can include nothing more.
    for (CQTxtLeser* leser = this; leser; leser = leser->Einbinder) {
        if (NormalPfad(leser->DateiName.GibText()) == ziel) return;
        if (leser->Einbinder) ++tiefe;
        wurzel = leser;
    }
    if (tiefe >= MaxEinbindeTiefe || wurzel->Einbindungen >= MaxEinbindungen || wurzel->EinbindungVoll) return;
    ++wurzel->Einbindungen;

    int32_t punkt = name.Find(".");
    CQString endung = punkt < 0 ? CQString() : name.Mid(punkt + 1);
    CQTxtLeser* leser = nullptr;
    // These two endings are read as text; any other, or none, goes to the number-coded reader.
    // Einbinder has to be set before Lade, because the loop check and the limits go through it.
    if (endung.EqualsNoCase("lvd") || endung.EqualsNoCase("lvx")) {
        leser = new CQTxtLeser();
        leser->Einbinder = this;
        leser->Lade(pfad);
    } else {
        CQVrsLeser* vrs = new CQVrsLeser();
        static_cast<CQTxtLeser*>(vrs)->Einbinder = this;
        // Lade is not virtual: called through a CQTxtLeser pointer it would read the numbers as
        // script text.
        vrs->Lade(pfad);
        leser = vrs;
    }
    // Copies are needed because deleting leser frees its own lines.
    for (const CQString* z : leser->Zeilen)
        if (z->GetLength() > 0) Zeilen.push_back(new CQString(*z));
    // Included definitions replace entries of the same name set so far; later lines of this file
    // can replace them again.
    if (leser->Definitionen) {
        if (!Definitionen) Definitionen = new CQMapStringToString();
        UebernimmDefinitionen(*leser->Definitionen, *Definitionen);
    }
    delete leser;
}

CQTxtLeser* CQTxtLeser::Wurzel() {
    CQTxtLeser* wurzel = this;
    while (wurzel->Einbinder) wurzel = wurzel->Einbinder;
    return wurzel;
}

bool CQTxtLeser::ZaehleEinbindung(std::size_t bytes, std::size_t zeilen) {
    if (!Einbinder) return true;
    CQTxtLeser* wurzel = Wurzel();
    if (wurzel->EinbindungVoll) return false;
    // Comparing with what is left avoids an overflowing sum, and the counters never pass their
    // limits, so the difference cannot wrap. With 8 bytes left, 9 are refused. EinbindungVoll then
    // stays set until the next load, which keeps the message to one.
    if (bytes > MaxEinbindeBytes - wurzel->EinbindeBytes || zeilen > MaxEinbindeZeilen - wurzel->EinbindeZeilen) {
        wurzel->EinbindungVoll = true;
        if (wurzel->Meldungen) {
            CQString text;
            text.Format("%s: zu viel eingebunden, der Rest fehlt", wurzel->DateiName.CStr());
            wurzel->Meldungen->NeueMeldung(text);
        }
        return false;
    }
    wurzel->EinbindeBytes += bytes;
    wurzel->EinbindeZeilen += zeilen;
    return true;
}

std::size_t CQTxtLeser::LeseDialogBlock(const CQString& kopfZeile, std::vector<CQString*>& roh, std::size_t ab) {
    // The blocks of included files go to the collection of the reader at the
    // top.
    CQTxtLeser* wurzel = Wurzel();

    // Head "DIALOG(name, start, duration)": the last character is taken for
    // the closing parenthesis, whatever it is.
    CQString kopf = kopfZeile.Mid(7);
    if (kopf.GetLength() > 0) kopf = kopf.Left(kopf.GetLength() - 1);
    CQString name = kopf.Before(",");
    int32_t komma = kopf.Find(",");
    // "DIALOG(Start, 10s, 50)" gives the name "Start" and the rest " 10s, 50", from which come 250
    // and 50.
    CQString rest = komma < 0 ? kopf : kopf.Mid(komma + 1);
    CQString zweiter;
    komma = rest.Find(",");
    if (komma >= 1) {
        zweiter = rest.Mid(komma + 1);
        zweiter.Trim();
        rest = rest.Left(komma);
    }
    rest.Trim();

    std::vector<CQString> block;
    std::size_t i = ab;
    // Works on copies, so the raw lines of the block keep their text. [ENDE] and "#Lade" have no
    // effect in here, and without a closing "DIALOG()" the block runs to the end of roh.
    while (i < roh.size()) {
        CQString zeile = *roh[i++];
        int32_t schnitt = zeile.Find("//>");
        if (schnitt >= 0) zeile = zeile.Left(schnitt);
        zeile.TrimRight();
        zeile.TrimLeft();
        if (zeile.GetLength() > 0 && !zeile.EqualsNoCase("DIALOG()")) block.push_back(zeile);
        if (BeginntMit(zeile, "DIALOG()")) break;
    }
    // Without a collection the block is dropped, yet i has moved past it, so its lines do not
    // reach the script.
    if (wurzel->Dialoge) wurzel->Dialoge->NimmDialog(name, DialogZahl(rest), DialogZahl(zweiter), block);
    return i;
}

// Looks up one step only: a definition that is itself "@_B" comes back as "@_B".
CQString CQTxtLeser::Nachschlagen(const CQString& wert) const {
    if (ImDefinitionsBlock || !Definitionen || !BeginntMit(wert, "@_")) return wert;
    CQString ergebnis;
    Definitionen->Lookup(wert, ergebnis);
    return ergebnis;
}

CQString CQTxtLeser::SchluesselVon(const CQString& zeile) const {
    int32_t pos = zeile.Find("=");
    // A line without "=" or with nothing before it has no key. The key is not trimmed: "A = 1" has
    // the key "A " with its blank.
    if (pos <= 0) return CQString();
    return zeile.Left(pos);
}

CQString CQTxtLeser::WertVon(const CQString& zeile) const {
    int32_t pos = zeile.Find("=");
    if (pos <= 0) return CQString();
    CQString wert = zeile.Mid(pos + 1);
    wert.TrimLeft();
    return wert;
}

CQString CQTxtLeser::HoleText(const CQString& zeile) const { return Nachschlagen(WertVon(zeile)); }

double CQTxtLeser::HoleZahl(const CQString& zeile) const { return LzAtof(HoleText(zeile).CStr()); }

int32_t CQTxtLeser::HoleGanzzahl(const CQString& zeile) const { return LzAtol(HoleText(zeile).CStr()); }

bool CQTxtLeser::HoleSchalter(const CQString& zeile) const { return HoleText(zeile).MakeLower().Equals("true"); }

CQPunkt CQTxtLeser::HolePunkt(const CQString& zeile) const {
    int32_t pos = zeile.Find("=");
    if (pos <= 0 || ImDefinitionsBlock) return CQPunkt(0.0, 0.0);
    CQString wert = zeile.Mid(pos + 1);
    wert.TrimLeft();
    wert = Nachschlagen(wert);
    if (wert.GetLength() == 0) return CQPunkt(0.0, 0.0);
    double x = LzAtof(wert.Before(",").CStr());
    int32_t komma = wert.Find(",");
    // A single number serves for both coordinates: "P= 7" gives (7, 7), "P= 3,4" gives (3, 4).
    double y = komma < 0 ? x : LzAtof(wert.Mid(komma + 1).CStr());
    return CQPunkt(x, y);
}

CQString CQTxtLeser::TextVonZeile(const CQString& text) const {
    if (text.Find("=") >= 1) return HoleText(text);
    // A whole text is looked up even inside a definitions section.
    if (!Definitionen || !BeginntMit(text, "@_")) return text;
    CQString ergebnis;
    Definitionen->Lookup(text, ergebnis);
    return ergebnis;
}

double CQTxtLeser::ZahlVonZeile(const CQString& text) const { return LzAtof(TextVonZeile(text).CStr()); }

int32_t CQTxtLeser::GanzzahlVonZeile(const CQString& text) const { return LzAtol(TextVonZeile(text).CStr()); }

bool CQTxtLeser::SchalterVonZeile(const CQString& text) const {
    return TextVonZeile(text).MakeLower().Equals("true");
}

void CQTxtLeser::NeueDefinition(const CQString& name, const CQString& wert) {
    if (Definitionen) Definitionen->SetAt(name, wert);
}

// Unlike Nachschlagen, this looks up names without "@_" too, and also inside a definitions
// section.
CQString CQTxtLeser::Definition(const CQString& name) const {
    if (!Definitionen) return name;
    CQString wert;
    Definitionen->Lookup(name, wert);
    return wert;
}
