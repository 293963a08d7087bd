/*
 * Runs the building blocks of a dialog: a window, a condition, a text, a switch, an OK button and
 * two kinds of question. The drawn parts are built anew in each frame, while position, answer,
 * hover state and remaining time stay in the elements. They talk through a shared map of strings:
 * questions write OKBUTTON for the OK button to read, and DIALOG set to FERTIG reports the end.
 * Clicks and closing keys are deleted from the command counters once taken, so that one press acts
 * once.
 */
#include "ui/CQDialogElemente.h"

#include <algorithm>
#include <cstdlib>

#include "base/CQArchivHilfen.h"
#include "base/CQEdition.h"
#include "base/Ganzzahl.h"
#include "base/Geometrie.h"
#include "draw/CQSfmlWindow.h"
#include "draw/CQZeichnen.h"
#include "game/CQSpieler.h"
#include "game/CQTamerixHighScore.h"
#include "game/CQTamerixWelt.h"
#include "sound/CQKrachVrw.h"
#include "ui/CQBalken.h"
#include "ui/CQBefehle.h"
#include "ui/CQEingabeFeld.h"
#include "ui/CQFenster.h"
#include "ui/CQInfo.h"
#include "ui/CQKlickFeld.h"
#include "ui/CQMausImSpiel.h"
#include "ui/CQTextFeld.h"

namespace {

// Command slots the dialogs read.
constexpr int32_t kLinksKlick = 8;
constexpr int32_t kRechtsKlick = 10;
constexpr int32_t kBestaetigen = 14;
constexpr int32_t kAbbrechen = 15;

// Cursor ids.
constexpr int32_t kCursorGedrueckt = 21;
constexpr int32_t kCursorHammer = 22;
constexpr int32_t kCursorKlick = 24;
constexpr int32_t kCursorSchieber = 28;

// Rows are the window width less this margin.
constexpr double kZeilenRand = 22.0;

// Plane and layer of the time rings.
constexpr int32_t kRingEbene = 20;
constexpr int32_t kRingLayer = 107;

// Frames at the start of a learning question that always score full marks.
constexpr int32_t kBedenkZeit = 57;

CQString Wert(const CQMapStringToString& v, const CQString& schluessel) {
    CQString w;
    v.Lookup(schluessel, w);
    return w;
}

void EntferneLetztes(CQString& text) {
    if (text.GetLength() > 0) text = text.Left(text.GetLength() - 1);
}

// Special keys come as names such as "^RETURN" and "^BACK", so a text with "^" in front is not
// taken as a typed character.
bool IstZeichenTaste(const CQString& k) { return k.GetLength() > 0 && k.CStr()[0] != '^'; }

// The player's properties window shows the learning result.
void ZeigEigenschaften(CQTamerixWelt* welt) {
    if (welt && welt->HolSpieler()) welt->HolSpieler()->bEigenschaftenZeigen = 1;
}

}  // namespace

// ------------------------------------------------------------------ CQDialog

CQDialog::CQDialog(CQTamerixWelt* welt, const CQPunkt& grenze) : CQDialog() {
    Welt = welt;
    Grenze = grenze;
}

void CQDialog::SetzWelt(CQTamerixWelt* welt) {
    Welt = welt;
    const CQSfmlWindow* fenster = welt ? welt->GibFenster() : nullptr;
    // A limit given beforehand is kept; only 0 by 0 is replaced by the window's size, so a later
    // world does not change a limit once filled in.
    if (fenster && Grenze.IntX() == 0 && Grenze.IntY() == 0)
        Grenze = CQPunkt(fenster->GibBreite(), fenster->GibHoehe());
}

CQBefehle* CQDialog::Befehle() const { return Welt ? Welt->HolBefehle() : nullptr; }

void CQDialog::HoverCursor(bool aktiv, bool& mausDrauf, int32_t& alterCursor, int32_t cursor) const {
    CQMausImSpiel* maus = Befehle() ? Befehle()->GibMaus() : nullptr;
    if (!maus) return;
    if (aktiv) {
        // Acts only as the mouse enters. Without this test the second frame would remember the
        // element's own cursor as the old one, and leaving would not bring the former one back.
        // Both references must therefore last from frame to frame.
        if (!mausDrauf) {
            alterCursor = maus->Cursor;
            maus->WunschCursor = cursor;
        }
        mausDrauf = true;
    } else if (mausDrauf) {
        maus->WunschCursor = alterCursor;
        alterCursor = 0;
        mausDrauf = false;
    }
}

bool CQDialog::NimmKlick(bool aktiv) const {
    CQBefehle* b = Befehle();
    if (!aktiv || !b || b->BefehlZaehler(kLinksKlick) <= 0) return false;
    // The click is used up, so an element asked later in the same frame does not react to it too.
    b->LoescheBefehl(kLinksKlick);
    return true;
}

// ------------------------------------------------------------------ window

CQDialogFenster::CQDialogFenster(const CQString& titel, int32_t start, int32_t dauer, int32_t breite,
                                 int32_t hoehe, int32_t titelHoehe, int32_t x, int32_t y)
    : CQDialogFenster() {
    Titel = titel;
    StartFrame = start;
    WiederholAbstand = dauer;
    Breite = breite;
    Hoehe = hoehe;
    TitelHoehe = titelHoehe;
    Position = CQPunkt(x, y);
}

bool CQDialogFenster::Schritt(CQMapStringToString& variablen) {
    if (!Welt) return true;
    if (!Welt->bMausAn) Welt->ZeigMaus(true);
    CQBefehle* b = Befehle();
    if (!b) return true;
    CQFenster fenster(Grenze, Welt, Schrift, MitSchliessKnopf, Sichtbar, Position, Titel, Breite, Hoehe, b, Fest,
                      TitelHoehe, FuellWert, FuellArt, Gezogen);

    // A right click, or Return or Escape released in the dialog mode, closes it.
    const int32_t zuTasten[] = {kRechtsKlick, kBestaetigen, kAbbrechen};
    for (int32_t nr : zuTasten) {
        if (b->BefehlZaehler(nr) <= 0) continue;
        // All three counters are cleared, not just the one that fired, or a second key pressed in
        // the same frame could close the next dialog as well.
        for (int32_t alle : zuTasten) b->LoescheBefehl(alle);
        variablen.SetAt("DIALOG", "FERTIG");
        return true;
    }

    // The window object ends with this step, so drag state and corner are taken over for building
    // the next one; without that a drag would not last.
    if (!Fest) {
        Gezogen = fenster.Gezogen;
        Position = fenster.ObenLinks;
    }
    if (CQMausImSpiel* maus = b->GibMaus()) {
        const int32_t wunsch = fenster.IstAktiv() ? (Gezogen ? kCursorSchieber : kCursorHammer)
                                                  : (Gezogen ? kCursorGedrueckt : kCursorKlick);
        if (maus->WunschCursor != wunsch) maus->WunschCursor = wunsch;
    }
    TitelHoehe = fenster.CQFensterWerte::TitelHoehe;
    MausDrauf = fenster.PruefeMaus(b);
    return true;
}

// ------------------------------------------------------------------ condition

CQDialogWenn::CQDialogWenn(const CQString& variable, const CQString& op, const CQString& wert)
    : CQDialogWenn() {
    Variable = variable;
    Operator = op;
    Vergleichswert = wert;
}

bool CQDialogWenn::Schritt(CQMapStringToString& variablen) {
    CQString v = Wert(variablen, Variable);
    // The world is asked only when the map has no value or an empty one; a value set under the
    // same name goes first.
    if (v.GetLength() == 0 && Welt) {
        if (Variable.GibText() == "ANREDE")
            v = Welt->sAnrede == Welt->HolText("00005", "Sie") ? "0" : "1";
        else if (Variable.GibText() == "SPIELERNAME")
            v = Welt->sSpielerName;
    }
    // The comparison value stands on the left; texts compare byte by byte.
    const int32_t r = Vergleichswert.GibText().compare(v.GibText());
    // With comparison value "10" and variable "9", r is below 0, since "1" sorts before "9", and
    // "<" holds. With "5" against "3" it is ">" that holds. An operator not listed here makes the
    // condition false.
    const std::string& op = Operator.GibText();
    if (op == "==") return r == 0;
    if (op == "!=") return r != 0;
    if (op == ">") return r > 0;
    if (op == "<") return r < 0;
    if (op == ">=") return r >= 0;
    if (op == "<=") return r <= 0;
    return false;
}

// ------------------------------------------------------------------ hint

CQDialogHinweis::CQDialogHinweis(const CQString& text, int32_t breite, int32_t hoehe) : CQDialogHinweis() {
    Text = text;
    Breite = breite;
    Hoehe = hoehe;
}

bool CQDialogHinweis::ZeigeImFenster(CQMapStringToString&, const CQPunkt& zeile, double& fensterBreite) {
    CQBefehle* b = Befehle();
    if (!b) return true;
    // A window 300 wide gives a row of 278. With 0 the element keeps the width it was made with.
    if (fensterBreite > 0) Breite = fensterBreite - kZeilenRand;
    CQTextFeld feld(Grenze, Welt, Schrift, false, Text, zeile, "<L>", Breite, Hoehe, b, true);
    MausDrauf = feld.PruefeMaus(b);
    return true;
}

// ------------------------------------------------------------------ switch

CQDialogSchalter::CQDialogSchalter(const CQString& text, const CQString& variable, const CQString& wert)
    : CQDialogSchalter() {
    Text = text;
    Variable = variable;
    Wert = wert;
    Breite = 220.0;
    Hoehe = 21.0;
}

bool CQDialogSchalter::ZeigeImFenster(CQMapStringToString& variablen, const CQPunkt& zeile, double& fensterBreite) {
    CQBefehle* b = Befehle();
    if (!b) return true;
    if (fensterBreite > 0) Breite = fensterBreite - kZeilenRand;
    // Wert stays at the default from the constructor as long as the map has no such variable; this
    // element writes the map only on a click.
    variablen.Lookup(Variable, Wert);
    // Everything but "0" counts as on, an empty text too, and a click then turns it to "0".
    const bool an = Wert.GibText() != "0";
    CQKlickFeld kasten(Grenze, Welt, Schrift, an, zeile, Hoehe, Hoehe, b, true);
    const bool aktiv = kasten.IstAktiv();
    HoverCursor(aktiv, MausDrauf, AlterCursor, kCursorHammer);
    if (NimmKlick(aktiv)) {
        Wert = Wert.GibText() == "0" ? "1" : "0";
        variablen.SetAt(Variable, Wert);
    }
    const double rand = CQRahmen::RandBreite;
    const CQPunkt ort(zeile.X() + 2 * rand + Hoehe, zeile.Y());
    CQTextFeld text(Grenze, Welt, Schrift, false, Text, ort, "<L>", Breite - Hoehe - 2 * rand, Hoehe, b, true);
    return true;
}

// ------------------------------------------------------------------ OK button

CQDialogOk::CQDialogOk(int32_t breite) : CQDialogOk() {
    Breite = breite;
    Hoehe = 21.0;
}

bool CQDialogOk::ZeigeImFenster(CQMapStringToString& variablen, const CQPunkt& zeile, double& fensterBreite) {
    CQBefehle* b = Befehle();
    if (!b) return true;
    double a = Breite;
    if (fensterBreite > 0) {
        a = fensterBreite - kZeilenRand;
        // At height 21, a row of 300 gives 150, half of it; a row of 100 gives 84, four heights; a
        // row of 60 gives 60, as the row is the cap for the four heights.
        Breite = std::max(a / 2, std::min(a, 4 * Hoehe));
    }
    // Centred in the row, on whole pixels.
    const CQPunkt ort(static_cast<double>(Runde(zeile.X() + (a - Breite) / 2)),
                      static_cast<double>(Runde(zeile.Y())));
    // The question rows set OKBUTTON to TRUE once there is an answer. Here it only decides how the
    // button is marked; the click handling below does not look at it.
    const bool markiert = Wert(variablen, "OKBUTTON").GibText() != "TRUE";
    CQBalken knopf(Grenze, Welt, Schrift, markiert, ort, " OK ", Breite, Hoehe, b, true);
    // With no level to follow, any click ends the game.
    if (GibEdition().MitKeinerKlick() && Welt->sLevelWeiter.GibText() == "KEINER" &&
        b->BefehlZaehler(kLinksKlick) > 0) {
        b->LoescheBefehl(kLinksKlick);
        Welt->bBeenden = true;
        variablen.SetAt("DIALOG", "FERTIG");
    }
    const bool aktiv = knopf.PruefeMaus(b);
    HoverCursor(aktiv, MausDrauf, AlterCursor, kCursorHammer);
    if (NimmKlick(aktiv)) variablen.SetAt("DIALOG", "FERTIG");
    return true;
}

// ------------------------------------------------------------------ question rows

namespace {

// The label and the input field of a question row; false when the row is
// too narrow for the field.
struct FrageZeile {
    CQPunkt ort;
    double breite = 0.0;
};

bool LegeFrageZeile(const CQDialog& d, CQTamerixWelt* welt, CQBefehle* b, uint8_t schrift, const CQString& frage,
                    const CQPunkt& zeile, double breite, double hoehe, FrageZeile& z) {
    // The label takes 8 per character and 8 more: a question of 5 characters gets 48. In a row of
    // 278 that leaves 230 less two borders for the field, which has to be wider than it is high.
    const double l = 8.0 * frage.GetLength() + 8.0;
    CQTextFeld label(d.GibGrenze(), welt, schrift, false, frage, zeile, l, hoehe, b, true);
    const double rand = label.GibRand();
    z.ort = CQPunkt(zeile.X() + 2 * rand + l, zeile.Y());
    z.breite = breite - (2 * rand + l);
    return z.breite > hoehe;
}

}  // namespace

CQDialogFrage::CQDialogFrage(const CQString& frage, const CQString& variable, int32_t laenge,
                             const CQString& vorgabe)
    : CQDialogFrage() {
    Frage = frage;
    Variable = variable;
    MaxLaenge = laenge;
    Breite = 220.0;
    Hoehe = 21.0;
    Vorgabe = vorgabe;
    Antwort = vorgabe;
    // A default in quotes loses its first and last character: 'Burg' has 6 characters with its
    // quotes, and the 4 from index 1 are the answer. A lone quote gives an empty answer. Vorgabe
    // keeps the text as given.
    if (Antwort.GetLength() > 0 && Antwort.CStr()[0] == '\'')
        Antwort = Antwort.GetLength() > 1 ? Antwort.Mid(1, Antwort.GetLength() - 2) : CQString();
}

bool CQDialogFrage::IstNameVergeben() const {
    return CQTamerixHighScore::IstNameVergeben(Antwort, Welt ? Welt->sKennung : CQString());
}

// Shared by the two question classes, which supply Frage, Antwort and their own Taste. False means
// there are no commands or no room for the field; ecke and groesse are then left untouched.
template <class F>
bool CQDialog::ZeigeFrageZeile(F& d, CQMapStringToString& variablen, const CQPunkt& zeile,
                               double fensterBreite, CQPunkt& ecke, CQPunkt& groesse) {
    CQBefehle* b = d.Befehle();
    if (!b) return false;
    if (fensterBreite > 0) d.Breite = fensterBreite - kZeilenRand;
    FrageZeile z;
    if (!LegeFrageZeile(d, d.Welt, b, d.Schrift, d.Frage, zeile, d.Breite, d.Hoehe, z)) return false;
    CQEingabeFeld feld(d.Grenze, d.Welt, d.Schrift, d.MausDrauf, z.ort, d.Antwort, 0, z.breite, d.Hoehe,
                       b, true);
    // MausDrauf still tells of the frame before, as HoverCursor renews it only below. A question
    // takes keys only while the mouse is on it, so several questions in one window do not share
    // the typing.
    if (d.MausDrauf) {
        CQString k = feld.TastenText;
        d.Taste(variablen, k);
    }
    variablen.SetAt("OKBUTTON", d.Antwort.GetLength() > 0 ? "TRUE" : "FALSE");
    d.HoverCursor(feld.IstAktiv(), d.MausDrauf, d.AlterCursor, kCursorKlick);
    ecke = feld.ObenLinks;
    groesse = CQPunkt(feld.CQRahmenWerte::Breite, feld.CQRahmenWerte::Hoehe);
    return true;
}

bool CQDialogFrage::ZeigeImFenster(CQMapStringToString& variablen, const CQPunkt& zeile, double& fensterBreite) {
    CQPunkt ecke, groesse;
    ZeigeFrageZeile(*this, variablen, zeile, fensterBreite, ecke, groesse);
    return true;
}

void CQDialogFrage::Taste(CQMapStringToString& variablen, CQString& k) {
    if (k == "^RETURN") {
        if (!Variable.EqualsNoCase("SPIELERNAME")) {
            variablen.SetAt(Variable, Antwort);
            variablen.SetAt("DIALOG", "FERTIG");
            return;
        }
        const CQString getippt = Antwort;
        int32_t zusatz = 0;
        bool aufgegeben = false;
        const CQString frei =
            CQTamerixHighScore::FreierName(getippt, Welt ? Welt->sKennung : CQString(), zusatz, &aufgegeben);
        if (aufgegeben && Welt) Welt->NamensSucheAufgegeben(getippt);
        // A zusatz of 0 lets the typed name stand. Otherwise the dialog is left at WARTEND, and
        // the next Return runs the same test on the proposed name.
        if (zusatz == 0) {
            variablen.SetAt(Variable, Antwort);
            variablen.SetAt("DIALOG", "FERTIG");
            return;
        }
        // The player sees the free name and confirms it with another Return.
        Antwort = frei;
        if (Welt && Welt->HolInfo())
            Welt->HolInfo()->NeueMeldung("Hinweis: <Spielername(" + getippt + ")> wird schon benutzt!");
        if (Welt && Welt->HolKrach()) Welt->HolKrach()->SpielKrach("Warnung", 1);
        variablen.SetAt("DIALOG", "WARTEND");
    } else if (k == "^BACK") {
        EntferneLetztes(Antwort);
        k = CQString();
    } else if (IstZeichenTaste(k) && Antwort.GetLength() < MaxLaenge) {
        Antwort += k;
        variablen.SetAt(Variable, Antwort);
    }
}

// ------------------------------------------------------------------ learning question

CQDialogLernen::CQDialogLernen(const CQString& frage, const CQString& muster, const CQString& limit,
                               const CQString& variable, int32_t laenge)
    : CQDialogLernen() {
    Frage = frage;
    Muster = muster;
    ZeitText = limit;
    Variable = variable;
    MaxLaenge = laenge;
    // A text that does not begin with a number gives 0; then no rings are drawn and the time does
    // not run.
    RestZeit = GesamtZeit = static_cast<int32_t>(std::atol(limit.CStr()));
    Breite = 220.0;
    Hoehe = 21.0;
}

// With a total of 357 the divisor is 300: 301 frames left score 100, 150 score 50, and 15 would
// give 5 but are raised to 10.
int32_t CQDialogLernen::Punkte(int32_t restZeit, int32_t gesamtZeit) {
    // Both times come from a save.
    const int32_t teiler = Minus32(gesamtZeit, kBedenkZeit);
    if (restZeit > teiler) return 100;
    if (teiler == 0) return 10;
    const int32_t s = ZuInt32(restZeit * 100.0 / teiler);
    return std::max(10, std::min(100, s));
}

// A pattern is a five-character kind, a variable name and one closing character: "SLNG{WORT}" has
// length 10, and the 4 characters from index 5 are "WORT". For the value "Otto", SLNG expects its
// length, 4, and SLNV the count of different letters regardless of case, 2. Another kind fits no
// answer.
bool CQDialogLernen::PruefeAntwort(const CQString& antwort, const CQString& muster,
                                   const CQMapStringToString& variablen) const {
    const CQString art = muster.Left(5);
    const bool laenge = art == "SLNG{";
    if (!laenge && !(art == "SLNV{")) return false;
    const int32_t n = muster.GetLength() - 6;
    const CQString schluessel = n > 0 ? muster.Mid(5, n) : CQString();
    CQString v = Wert(variablen, schluessel);
    if (v.GetLength() == 0 && schluessel.GibText() == "SPIELERNAME" && Welt) v = Welt->sSpielerName;
    const long zahl = std::atol(antwort.CStr());
    if (laenge) return v.GetLength() == zahl;
    bool gesehen[256] = {};
    long verschieden = 0;
    // Read as unsigned, since a byte above 127 could otherwise become a negative index into
    // gesehen. Only ASCII capitals are folded to small letters.
    for (unsigned char c : v.GibText()) {
        if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
        if (!gesehen[c]) {
            gesehen[c] = true;
            ++verschieden;
        }
    }
    return verschieden == zahl;
}

bool CQDialogLernen::ZeigeImFenster(CQMapStringToString& variablen, const CQPunkt& zeile, double& fensterBreite) {
    CQPunkt ecke, groesse;
    // The row comes first: if it cannot be shown, no rings are drawn and the clock stands still.
    if (ZeigeFrageZeile(*this, variablen, zeile, fensterBreite, ecke, groesse) && RestZeit >= 1)
        ZeichneRinge(ecke, groesse.X(), groesse.Y());
    return true;
}

void CQDialogLernen::Taste(CQMapStringToString& variablen, CQString& k) {
    if (k == "^RETURN") {
        // Giving up: no score.
        variablen.SetAt(Variable, "0");
        variablen.SetAt("DIALOG", "FERTIG");
        ZeigEigenschaften(Welt);
    } else if (k == "^BACK") {
        EntferneLetztes(Antwort);
        k = CQString();
    } else if (IstZeichenTaste(k) && Antwort.GetLength() < MaxLaenge) {
        Antwort += k;
        variablen.SetAt(Variable, Antwort);
        // Checked after every typed character, without Return: for the solution 12, "1" does not
        // fit yet and "12" ends the question.
        if (!PruefeAntwort(Antwort, Muster, variablen)) return;
        const int32_t s = Punkte(RestZeit, GesamtZeit);
        if (CQSpieler* spieler = Welt ? Welt->HolSpieler() : nullptr) {
            spieler->BewerteLernErgebnis(CQSpieler::EigenschaftDenken, s);
            spieler->BewerteLernErgebnis(CQSpieler::EigenschaftReagieren, s);
        }
        CQString text;
        text.Format("%d", s);
        variablen.SetAt(Variable, text);
        variablen.SetAt("DIALOG", "FERTIG");
        ZeigEigenschaften(Welt);
    }
}

void CQDialogLernen::ZeichneRinge(const CQPunkt& ecke, double breite, double hoehe) {
    CQZeichnen* z = Welt ? Welt->GibZeichnen() : nullptr;
    if (z) {
        const CQPunkt c(ecke.X() + breite / 2, ecke.Y() + hoehe / 2);
        const int32_t w = ZuInt32(breite / 2);
        const int32_t t = GesamtZeit;
        const int32_t r = RestZeit;
        // The tests go from the shortest time up, and the first that fits decides: with t at 300
        // the limits are 60, 75, 100 and 150, so 80 left gives colour 45.
        const uint8_t farbe = r < t / 5 ? 169 : r < t / 4 ? 37 : r < t / 3 ? 45 : r < t / 2 ? 185 : 227;
        const bool pixel = z->PixelFlag();
        z->Kreis(pixel, kRingEbene, kRingLayer, 0, c, Plus32(t / 4, w), 169, 3, 5);
        z->Kreis(pixel, kRingEbene, kRingLayer, 0, c, Plus32(t / 2, w), 185, 3, 1);
        // This ring shrinks by one per frame towards the fixed ring of radius w drawn last,
        // passing those at half and a quarter of the time.
        z->Kreis(pixel, kRingEbene, kRingLayer, 0, c, Plus32(r, w), farbe, 2, 127);
        z->Kreis(pixel, kRingEbene, kRingLayer, 0, c, w, 217, 2, 127);
    }
    // Stands outside the test for z, so the time runs even where nothing is drawn. ZeigeImFenster
    // comes here only while at least 1 is left, so the countdown stops at 0.
    --RestZeit;
}
