/*
 * Lists saved games and level files as table rows and runs the save window with its name field.
 * Aktualisiere fills the row lists, ZeigeListe notes the file name under the mouse, UebernimmZeile
 * turns that name into the field's text, and SpeichereUnterName hands it to the world and reads
 * the lists again. The windows, the field and the button are built anew in each step, so title,
 * scroll position and mouse flags are carried over in the members. In a step with both windows,
 * ZeigeListe has to run before ZeigeSpeichern, which takes back the row flag.
 */
#include "ui/CQDatVerw.h"

#include "base/CQArchivHilfen.h"
#include "base/CQStdioFile.h"
#include "base/Konstanten.h"
#include "draw/CQSfmlWindow.h"
#include "game/CQTamerixWelt.h"
#include "ui/CQBalken.h"
#include "ui/CQEingabeFeld.h"
#include "ui/CQFenster.h"
#include "ui/CQInfo.h"
#include "ui/CQTamerixHauptMenu.h"
#include "ui/CQTamerixStatistik.h"
#include "ui/CQTextListenFeld.h"

namespace {

const char* const kStartTitel = " L A D E N + S P E I C H E R N ";
// Heads, alignments and widths go in step with the four cell pairs that ListeDateien puts in a
// row; a new cell needs an entry in each of them.
const char* const kKopf = "Nr, Spiel, Datum, Zeit";
const char* const kAusrichtungen = "<R>,<M>,<M>,<M>";
const char* const kSpalten = "25.0, 200.0, 100.0, 75.0";

// The save window: 426 x 84 with the font's title row.
constexpr double kSpeichernBreite = 426.0;
constexpr double kSpeichernHoehe = 84.0;
constexpr double kNamensBreite = 420.0;
constexpr double kKnopfBreite = 170.0;
constexpr double kKnopfEinzug = 100.0;

CQPunkt FensterGrenze(const CQTamerixWelt* welt) {
    const CQSfmlWindow* fenster = welt ? welt->GibFenster() : nullptr;
    if (!fenster) return CQPunkt(0.0, 0.0);
    return CQPunkt(static_cast<double>(fenster->GibBreite()),
                   static_cast<double>(fenster->GibHoehe()));
}

CQString SprachCode() { return StartSprache.GetLength() > 0 ? StartSprache : CQString("de"); }

// What became of a save from the screen, in the message log and, where the
// log is not drawn, on the status overlay.
void Sage(CQTamerixWelt& welt, const CQString& text) {
    if (CQInfo* info = welt.HolInfo()) info->NeueMeldung(text);
    CQTamerixStatistik* statistik = welt.HolStatistik();
    if (!welt.IstInfoSichtbar() && statistik) statistik->SetzHinweis(text);
}

}  // namespace

CQDatVerw::CQDatVerw(CQTamerixHauptMenu* besitzer) : Besitzer(besitzer) {}

CQDatVerw::~CQDatVerw() { Besitzer = nullptr; }

CQTamerixWelt* CQDatVerw::GibWelt() const { return Besitzer ? Besitzer->GibWelt() : nullptr; }

void CQDatVerw::Ruecksetzen() {
    Titel = kStartTitel;
    GewaehlterName.Empty();
    NamensText.Empty();
    SpielZahl = 0;
    LevelZahl = 0;
    ScrollPos = 0;
    LoescheSchalter();
}

void CQDatVerw::LoescheSchalter() {
    ZeileGewaehlt = false;
    MausUeberName = false;
    NameAktiv = false;
    SpeichernKnopf = false;
}

void CQDatVerw::Aktualisiere() {
    SpielListe.clear();
    LevelListe.clear();
    SpielZahl = 0;
    LevelZahl = 0;
    LoescheSchalter();

    const CQTamerixWelt* welt = GibWelt();
    // Without a world, the edition's short code serves as the extension, so the list can be read
    // even then.
    ListeDateien(SaveOrdner, welt ? welt->sSpeicherEndung : EditionsKuerzel, SpielListe);
    SpielZahl = static_cast<int32_t>(SpielListe.size());

    const CQString gruppe = welt ? welt->GruppenOrdner() : CQString();
    // Group and language code are joined without a separator: group "abc" and language "de" give
    // the folder "abcde" below LvlOrdner.
    const CQString ordner = gruppe.GetLength() > 0 ? LvlOrdner + "/" + gruppe + SprachCode()
                                                   : LvlOrdner;
    // ListeDateien empties the rows before it searches, so a fallback starts from an empty list
    // and the kinds are not mixed. The && chain stops at the first search that finds something.
    if (!ListeDateien(ordner, "lvl", LevelListe) && !ListeDateien(LvlOrdner, "lvx", LevelListe))
        ListeDateien(LvlOrdner, "lvl", LevelListe);
    LevelZahl = static_cast<int32_t>(LevelListe.size());
}

bool CQDatVerw::ListeDateien(const CQString& ordner, const CQString& endung,
                             std::vector<CQString>& zeilen) {
    zeilen.clear();
    CQString muster;
    muster.Format("%s/*.%s", ordner.CStr(), endung.CStr());
    std::vector<CQString*> namen = SucheDateien(muster);
    int32_t nr = 0;
    for (const CQString* name : namen) {
        CQString pfad;
        pfad.Format("%s/%s", ordner.CStr(), name->CStr());
        const CQString zeit = DateiZeitText(pfad, "A");
        const int32_t blank = zeit.Find(" ");
        // The time text is cut at its first blank: "D T" gives date "D" and time "T". Without a
        // blank the whole text is the date and the time cell stays empty.
        const CQString datum = blank < 0 ? zeit : zeit.Left(blank);
        const CQString uhr = blank < 0 ? CQString() : zeit.Mid(blank + 1);
        CQString vorne;
        vorne.Format("<R>,%d,<L>,", ++nr);
        CQString hinten;
        hinten.Format(",<L>,%s,<R>,%s", datum.CStr(), uhr.CStr());
        zeilen.push_back(vorne + *name + hinten);
    }
    // The search hands out its names as pointers, which are given back only after the loop has
    // read the last of them.
    LoescheListe(namen);
    return !zeilen.empty();
}

void CQDatVerw::ZeigeListe(const CQPunkt& position, const CQString& titel, CQBefehle* befehle,
                           const CQString& art) {
    const std::vector<CQString>* zeilen = nullptr;
    if (art == "Sve" && !SpielListe.empty()) zeilen = &SpielListe;
    if (art == "Lvl" && !LevelListe.empty()) zeilen = &LevelListe;
    // An empty list shows no window, and title, scroll position and row flag keep their values
    // from before.
    if (!zeilen) return;

    CQTamerixWelt* welt = GibWelt();
    // The window is given Titel as the previous step left it, not the parameter: the file name
    // that belongs in the title is known only once the window has found the row under the mouse.
    // The name in brackets therefore follows one step later.
    CQTextListenFeld liste(FensterGrenze(welt), welt, 9, false, true, position, Titel, 3, kKopf,
                           kAusrichtungen, kSpalten, *zeilen, SichtbareZeilen, ScrollPos, -1,
                           befehle, true);
    ScrollPos = liste.ErsteZeile;
    Titel = titel;
    if (!liste.MausAufRollen && liste.MausDrauf) {
        // Cell 1 is the file name, after the number in cell 0. Over the window but on no row the
        // name is emptied, yet ZeileGewaehlt still becomes true. Off the window the last name
        // stays.
        const bool aufZeile = liste.AuswahlZeile != -1 && liste.AuswahlZellen.size() >= 2;
        GewaehlterName = aufZeile ? liste.AuswahlZellen[1] : CQString();
        ZeileGewaehlt = true;
        if (GewaehlterName.GetLength() > 0) Titel += " (" + GewaehlterName + ") ";
    } else {
        ZeileGewaehlt = false;
    }
}

void CQDatVerw::ZeigeSpeichern(const CQPunkt& position, const CQString& titel,
                               CQBefehle* befehle) {
    CQTamerixWelt* welt = GibWelt();
    const CQPunkt grenze = FensterGrenze(welt);
    CQFenster fenster(grenze, welt, 9, true, true, position, titel, kSpeichernBreite,
                      kSpeichernHoehe, befehle, false);
    // The save window lies over the list window: the mouse on it is on no
    // row, or a click on the button would first empty the name.
    if (fenster.MausDrauf) ZeileGewaehlt = false;
    if (fenster.MausAufKnopf) {
        if (Besitzer) Besitzer->MausAufSchliessen = true;
        MausUeberName = false;
        NameAktiv = false;
        SpeichernKnopf = false;
    }

    const CQPunkt& innen = fenster.InnenObenLinks;
    const CQPunkt feldOrt(innen.X(), innen.Y() + 2.0 * fenster.Rand + fenster.TitelHoehe);
    CQEingabeFeld feld(grenze, welt, 9, NameAktiv, feldOrt, NamensText, 0, kNamensBreite, 0.0,
                       befehle, false);
    MausUeberName = feld.MausDrauf;
    // The key is emptied before TastaturIn gets to it; in the other order the refused character
    // would already stand in NamensText.
    if (IstVerboteneTaste(feld.TastenText)) feld.TastenText.Empty();
    if (feld.TastaturIn(NamensText, MaxNamensLaenge, true)) SpeichereUnterName();

    const CQPunkt knopfOrt(feldOrt.X() + kKnopfEinzug, feldOrt.Y() + feld.Hoehe + feld.Rand);
    CQBalken knopf(grenze, welt, 9, SpeichernKnopf, knopfOrt, CQString(" Speichern >> "),
                   kKnopfBreite, 0.0, nullptr, false);
    SpeichernKnopf = knopf.PruefeMaus(befehle);
}

void CQDatVerw::SpeichereUnterName() {
    CQTamerixWelt* welt = GibWelt();
    if (NamensText.GetLength() == 0) {
        // Nothing is saved under no name; the player is told so, and the
        // field takes the keys for one.
        NameAktiv = true;
        if (welt) Sage(*welt, CQString("Spielstand sichern .. kein Name: erst einen Namen eingeben!"));
        return;
    }
    if (welt) {
        welt->SetzStartName(NamensText);
        // Player "P" and text "Burg" give "P#Burg"; SpeicherNameVonDatei cuts at this "#" to get
        // "Burg" back.
        const CQString name = welt->sSpielerName + "#" + NamensText;
        const bool gesichert = welt->SichereSpielStand(name);
        CQString zeile;
        zeile.Format(gesichert ? "Spielstand sichern .. '%s' .. fertig." : "Spielstand sichern .. '%s' .. Fehler!",
                     name.CStr());
        Sage(*welt, zeile);
    }
    if (Besitzer) {
        // The request is closed after a failed write as well; only the message tells the two
        // apart. An empty name has returned earlier and leaves these flags as they are.
        Besitzer->SpeichernAnfrage = false;
        Besitzer->Gesperrt = false;
        Besitzer->ListeOffen = false;
    }
    LoescheSchalter();
    Aktualisiere();
}

void CQDatVerw::UebernimmZeile() {
    NameAktiv = true;
    NamensText = SpeicherNameVonDatei(GewaehlterName);
}

CQString CQDatVerw::SpeicherNameVonDatei(const CQString& datei) {
    const int32_t raute = datei.Find("#");
    // Both cuts are at the first match: "P#Burg.alt.x" gives "Burg.alt.x" and then "Burg". A name
    // without "#" or "." passes that cut whole.
    CQString name = raute < 0 ? datei : datei.Mid(raute + 1);
    const int32_t punkt = name.Find(".");
    if (punkt >= 0) name = name.Left(punkt);
    std::string sauber;
    for (const char c : name.GibText())
        if (c != '/' && c != '\\' && c != ':') sauber += c;
    return CQString(sauber);
}

bool CQDatVerw::IstVerboteneTaste(const CQString& taste) {
    for (const char c : taste.GibText())
        if (c == '.' || c == '/' || c == '\\' || c == ':' || c == ',') return true;
    return false;
}
