#include "levels/CQLevelDialog.h"

#include <algorithm>

#include "base/CQArchivHilfen.h"
#include "base/CQFeldStrom.h"
#include "base/Geometrie.h"
#include "draw/CQSfmlWindow.h"
#include "game/CQTamerixWelt.h"

namespace {
// Starts from here on wait for the level's end.
constexpr int32_t kEndeStart = 1000000;

bool BeginntMit(const CQString& zeile, const char* wort) {
    return zeile.GibText().compare(0, std::char_traits<char>::length(wort), wort) == 0;
}

// The text inside the brackets of "WORT(...)": from the first "(" to the
// line's last ")". Texts may hold brackets themselves, so the last one closes.
CQString Klammerinhalt(const CQString& zeile) {
    const std::string& t = zeile.GibText();
    std::size_t auf = t.find('(');
    if (auf == std::string::npos) return CQString();
    std::size_t zu = t.rfind(')');
    if (zu == std::string::npos || zu <= auf) return CQString(t.substr(auf + 1));
    return CQString(t.substr(auf + 1, zu - auf - 1));
}

// Blanks off both ends; a text of blanks only becomes empty, so that a blank
// name counts as none.
CQString Getrimmt(const std::string& t) {
    std::size_t a = t.find_first_not_of(' ');
    if (a == std::string::npos) return CQString();
    return CQString(t.substr(a, t.find_last_not_of(' ') - a + 1));
}

// Parts between "|", each trimmed; missing parts are empty.
std::vector<CQString> Teile(const CQString& text, std::size_t anzahl) {
    std::vector<CQString> teile(anzahl);
    const std::string& t = text.GibText();
    std::size_t ab = 0;
    for (std::size_t i = 0; i < anzahl && ab <= t.size(); ++i) {
        std::size_t bis = t.find('|', ab);
        if (i + 1 == anzahl || bis == std::string::npos) bis = t.size();
        teile[i] = Getrimmt(t.substr(ab, bis - ab));
        ab = bis + 1;
    }
    return teile;
}

// "name:length" into its two parts, trimmed.
void TeileNamen(const CQString& text, CQString& name, CQString& laenge) {
    int32_t doppelpunkt = text.Find(":");
    name = Getrimmt((doppelpunkt < 0 ? text : text.Left(doppelpunkt)).GibText());
    laenge = Getrimmt(doppelpunkt < 0 ? std::string() : text.Mid(doppelpunkt + 1).GibText());
}

bool EndetMitS(const CQString& text) {
    return text.GetLength() > 0 && text.GibText().back() == 's';
}
}  // namespace

CQLevelDialog::CQLevelDialog() { KlassenName = "CQLevelDialog"; }

CQLevelDialog::~CQLevelDialog() {
    LoescheSkriptZeilen();
    LoescheDialogZeilen();
    delete Variablen;
    delete Dialoge;
}

void CQLevelDialog::LoescheSkriptZeilen() {
    for (CQString* zeile : SkriptZeilen) delete zeile;
    SkriptZeilen.clear();
}

void CQLevelDialog::AddSkriptZeile(const CQString& zeile) {
    if (zeile.GetLength() == 0) return;
    SkriptZeilen.push_back(new CQString(zeile));
}

void CQLevelDialog::LoescheDialogZeilen() { LoescheListe(DialogZeilen); }

void CQLevelDialog::AddDialogZeile(const CQString& zeile) {
    if (zeile.GetLength() == 0) return;
    DialogZeilen.push_back(new CQString(zeile));
}

void CQLevelDialog::UebersetzeSkript() {
    if (SkriptZeilen.empty()) return;
    if (!Variablen) Variablen = new CQMapStringToString();
    CQMapStringToString& v = *Variablen;
    v.SetAt("PAUSE", "FALSE");
    v.SetAt("OKBUTTON", "FALSE");
    v.SetAt("DIALOG", "WARTEND");
    // The two lines after a WENN are its two branches.
    int32_t zaehler = 2;
    for (const CQString* zeilePtr : SkriptZeilen) {
        const CQString& zeile = *zeilePtr;
        ++zaehler;
        const CQString suffix = zaehler == 1 ? "#1" : zaehler == 2 ? "#2" : "#0";
        if (zeile.Equals("PAUSE")) {
            v.SetAt("PAUSE", "TRUE");
        } else if (zeile.Equals("OKBUTTON")) {
            v.SetAt("OKBUTTON", "TRUE");
        } else if (BeginntMit(zeile, "WENN(")) {
            // Two-character operators first, so ">=" is not read as ">".
            static const char* const operatoren[] = {"==", "!=", ">=", "<=", ">", "<"};
            const CQString innen = zeile.Mid(5, zeile.GetLength() - 6);
            for (const char* op : operatoren) {
                int32_t pos = innen.Find(op);
                if (pos < 0) continue;
                const CQString variable = Getrimmt(innen.Left(pos).GibText());
                const CQString wert =
                    Getrimmt(innen.Mid(pos + static_cast<int32_t>(std::char_traits<char>::length(op))).GibText());
                AddDialogZeile("WENN:" + variable);
                v.SetAt("WENN:" + variable, op);
                v.SetAt("WENN." + variable, wert);
                zaehler = 0;
                break;
            }
        } else if (BeginntMit(zeile, "HINWEIS(")) {
            const CQString innen = Klammerinhalt(zeile);
            int32_t strich = innen.Find("|");
            const CQString id = Getrimmt((strich < 0 ? innen : innen.Left(strich)).GibText());
            CQString text;
            if (strich >= 0) {
                text = innen.Mid(strich + 1);
                int32_t zweiter = text.Find("|");
                if (zweiter >= 0) text = text.Left(zweiter);
                // Trailing blanks off (all of them, when there is nothing
                // else), then the blank after "|".
                const std::string& t = text.GibText();
                std::size_t ende = t.find_last_not_of(' ');
                text = ende == std::string::npos ? CQString() : CQString(t.substr(0, ende + 1));
                if (text.GetLength() > 0) text = text.Mid(1);
            }
            v.SetAt(id + suffix, text);
            AddDialogZeile("HINWEIS:" + id + suffix);
        } else if (BeginntMit(zeile, "SCHALTER(")) {
            std::vector<CQString> t = Teile(Klammerinhalt(zeile), 3);
            if (t[0].GetLength() > 0) {
                v.SetAt(t[0] + suffix, t[1]);
                v.SetAt(t[0], t[2]);
                AddDialogZeile("SCHALTER:" + t[0] + suffix);
            }
        } else if (BeginntMit(zeile, "FRAGE(")) {
            std::vector<CQString> t = Teile(Klammerinhalt(zeile), 3);
            CQString variable, laenge;
            TeileNamen(t[0], variable, laenge);
            v.SetAt(variable, "");
            v.SetAt(variable + "@LNG", laenge);
            CQString vorgabe = t[2];
            CQString gefunden;
            if (!BeginntMit(vorgabe, "'") && v.Lookup(vorgabe, gefunden) && gefunden.GetLength() > 0)
                vorgabe = gefunden;
            v.SetAt(variable + "@DEFAULT", vorgabe);
            v.SetAt(variable + suffix, t[1]);
            AddDialogZeile("FRAGE:" + variable + suffix);
        } else if (BeginntMit(zeile, "LERNEN(")) {
            std::vector<CQString> t = Teile(Klammerinhalt(zeile), 4);
            CQString variable, laenge;
            TeileNamen(t[0], variable, laenge);
            v.SetAt(variable, "");
            const CQString k = variable + suffix;
            CQString limit = t[3];
            if (EndetMitS(limit)) limit.Format("%d", limit.ToLong() * 25);
            v.SetAt(k + "@Frage", t[1]);
            v.SetAt(k + "@Antwort", t[2]);
            v.SetAt(k + "@Limit", limit);
            v.SetAt(k + "@LNG", laenge);
            AddDialogZeile("LERNEN:" + k);
        }
    }
}

template <class S, class F>
void CQLevelDialog::Felder(S& s, F&& f) {
    f(s.Name);
    f(s.Start);
    f(s.Dauer);
    f.Liste(s.DialogZeilen);
    f.Objekt(s.Variablen);
    f.Objekt(s.Dialoge);
}

void CQLevelDialog::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    Felder(*this, FeldSchreiber{os});
}

// The loaded lines replace the old ones; table and elements read into
// those the dialog has.
void CQLevelDialog::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    LoescheDialogZeilen();
    Felder(*this, FeldLeser{is});
}

void CQLevelDialog::LeseSkript(CQTamerixWelt* welt) {
    if (!welt) return;
    const CQSfmlWindow* fenster = welt->GibFenster();
    LeseSkript(fenster ? fenster->GibBreite() : 0, fenster ? fenster->GibHoehe() : 0,
               [welt](const CQString& name) { return welt->DialogVariable(name); });
}

void CQLevelDialog::LeseSkript(int32_t bildBreite, int32_t bildHoehe,
                               const std::function<CQString(const CQString&)>& weltVariable) {
    if (Name.GetLength() == 0 || !Variablen || SkriptZeilen.empty()) return;
    const CQMapStringToString& v = *Variablen;
    auto wert = [&v](const CQString& schluessel) {
        CQString w;
        v.Lookup(schluessel, w);
        return w;
    };
    auto ohneSuffix = [](const CQString& k) { return k.GetLength() > 2 ? k.Left(k.GetLength() - 2) : CQString(); };

    if (!Dialoge) Dialoge = new CQDialogVerw();
    CQDialogFenster* fenster =
        new CQDialogFenster(Name, Start, Dauer, 240, 120, 25, bildBreite / 2 - 120, bildHoehe / 2 - 60);
    Dialoge->Add(fenster);
    int32_t hoehe = ZuInt32(fenster->GibTitelHoehe() + 6);
    int32_t breite = 11 * Name.GetLength() + 11;
    bool mitAntwort = false;

    for (CQString* zeile : DialogZeilen) {
        const std::string& t = zeile->GibText();
        std::size_t d1 = t.find(':');
        std::size_t d2 = d1 == std::string::npos ? std::string::npos : t.find(':', d1 + 1);
        const CQString befehl = Getrimmt(t.substr(0, d1));
        const CQString key =
            d1 == std::string::npos ? CQString() : Getrimmt(t.substr(d1 + 1, d2 == std::string::npos ? d2 : d2 - d1 - 1));
        // Only what followed a further ":" stays in the line.
        *zeile = d2 == std::string::npos ? CQString() : CQString(t.substr(d2 + 1));

        if (befehl.Equals("WENN")) {
            Dialoge->Add(new CQDialogWenn(key, wert("WENN:" + key), wert("WENN." + key)));
            hoehe -= 25;
        } else if (befehl.Equals("HINWEIS")) {
            CQString text = wert(key);
            if (text.GetLength() == 0) text = "Hinweis";
            Dialoge->Add(new CQDialogHinweis(text, 220, 21));
            breite = std::max(breite, 8 * text.GetLength() + 8);
            hoehe += 25;
        } else if (befehl.Equals("SCHALTER")) {
            const CQString variable = ohneSuffix(key);
            if (variable.GetLength() > 0) {
                const CQString text = wert(key);
                Dialoge->NeuerSchalter(text, variable, wert(variable));
                breite = std::max(breite, 8 * text.GetLength() + 8 + 6 + 21);
                hoehe += 25;
            }
        } else if (befehl.Equals("FRAGE")) {
            const CQString variable = ohneSuffix(key);
            const int32_t laenge = wert(variable + "@LNG").ToLong();
            CQString vorgabe = wert(variable + "@DEFAULT");
            if (!BeginntMit(vorgabe, "'") && weltVariable) vorgabe = weltVariable(vorgabe);
            const CQString frage = wert(key);
            Dialoge->Add(new CQDialogFrage(frage, variable, laenge, vorgabe));
            breite = std::max(breite, 8 * (laenge + frage.GetLength()) + 6);
            hoehe += 25;
            mitAntwort = true;
        } else if (befehl.Equals("LERNEN")) {
            const int32_t laenge = wert(key + "@LNG").ToLong();
            Dialoge->NeuesLernen(wert(key + "@Frage"), wert(key + "@Antwort"), wert(key + "@Limit"),
                                 ohneSuffix(key), laenge);
            breite = std::max(breite, 8 * laenge + 6);
            hoehe += 25;
            mitAntwort = true;
        }
    }

    Dialoge->NeuesOk();
    hoehe += 25 + 12;
    if (breite > 0) {
        breite += 22;
        fenster->SetzeGroesse(breite, hoehe);
        int32_t x = 210;
        int32_t y = 210;
        if (bildBreite < breite + 210) x = std::max(0, bildBreite - breite);
        if (bildHoehe < hoehe + 210) y = std::max(0, bildHoehe - hoehe);
        fenster->SetzePosition(x, y);
        fenster->SetzeOkSchalter(!mitAntwort);
    }
}

void CQLevelDialog::SetzeStartMitFenster(int32_t start) {
    Start = start;
    if (CQDialogFenster* fenster = Dialoge ? dynamic_cast<CQDialogFenster*>(Dialoge->Erster()) : nullptr)
        fenster->SetzeStart(start);
}

void CQLevelDialog::SetzeDialog(const CQString& zustand) {
    if (!Variablen) return;
    Variablen->SetAt("DIALOG", zustand);
    if (zustand.EqualsNoCase("WARTEND")) Variablen->SetAt("OKBUTTON", "FALSE");
}

CQLevelDialogs::CQLevelDialogs() { KlassenName = "CQLevelDialogs"; }

CQLevelDialogs::~CQLevelDialogs() {
    for (CQLevelDialog* dialog : LevelDialoge) delete dialog;
    LevelDialoge.clear();
    Welt = nullptr;
}

CQLevelDialog* CQLevelDialogs::AddDialog(const CQString& name, int32_t start, int32_t dauer) {
    CQLevelDialog* dialog = new CQLevelDialog();
    dialog->SetzeName(name);
    dialog->SetzeStart(start);
    dialog->SetzeDauer(dauer);
    LevelDialoge.push_back(dialog);
    return dialog;
}

void CQLevelDialogs::NimmDialog(const CQString& name, int32_t start, int32_t dauer,
                                const std::vector<CQString>& zeilen) {
    CQLevelDialog* dialog = AddDialog(name, start, dauer);
    for (const CQString& zeile : zeilen) dialog->AddSkriptZeile(zeile);
    dialog->UebersetzeSkript();
}

CQLevelDialog* CQLevelDialogs::GibDialog(int32_t index) const {
    if (index < 0 || index >= GibAnzahl()) return nullptr;
    return LevelDialoge[static_cast<std::size_t>(index)];
}

bool CQLevelDialogs::BeginntMitStartDialog() const {
    const CQLevelDialog* erster = GibDialog(0);
    return erster && erster->GibName() == CQString(kStartDialogName);
}

void CQLevelDialogs::SetzLevelDialog(int32_t index, const CQString& zustand, int32_t start, int32_t dauer) {
    CQLevelDialog* dialog = GibDialog(index);
    if (!dialog || dialog->GibStart() >= kEndeStart) return;
    dialog->SetzeDialog(zustand);
    if (start >= 0) dialog->SetzeStartMitFenster(start);
    if (dauer >= 0) dialog->SetzeDauer(dauer);
}

void CQLevelDialogs::SetzLevelDialogStart(int32_t index, int32_t start) {
    CQLevelDialog* dialog = GibDialog(index);
    if (!dialog || dialog->GibStart() >= kEndeStart || start < 0) return;
    dialog->SetzeStartMitFenster(start);
}

template <class S, class F>
void CQLevelDialogs::Felder(S& s, F&& f) {
    f.Liste(s.LevelDialoge);
}

void CQLevelDialogs::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    Felder(*this, FeldSchreiber{os});
}

void CQLevelDialogs::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    LoescheListe(LevelDialoge);
    Felder(*this, FeldLeser{is});
}
