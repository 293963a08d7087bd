// The world's state and services: pause and steps, film, level group and
// number, names, texts, menus, sound managers and the window switch.

#include <SFML/Graphics/RenderWindow.hpp>

#include "area/CQTamerixSpielFeld.h"
#include "base/CQEdition.h"
#include "base/CQSprache.h"
#include "draw/CQSfmlWindow.h"
#include "draw/CQZeichnen.h"
#include "draw/SpriteBilder.h"
#include "editor/CQEingaben.h"
#include "game/CQSpieler.h"
#include "game/CQTamerixHighScore.h"
#include "game/CQTamerixWelt.h"
#include "game/Programm.h"
#include "sound/CQKrachVrw.h"
#include "ui/CQBefehle.h"
#include "ui/CQDatVerw.h"
#include "ui/CQInfo.h"
#include "ui/CQMausImSpiel.h"
#include "ui/CQTamerixHauptMenu.h"
#include "ui/CQTamerixOptnnMenu.h"
#include "ui/CQTamerixStartMenu.h"
#include "ui/CQTamerixStatistik.h"
#include "ui/CQTxCursor.h"

namespace {

// Cursor id while a menu is open.
constexpr int32_t kMenuCursor = 22;

// Indexed by stage and never falling, so a level number that reaches one stage reaches all lower
// ones too. Level 12 reaches stages 0 to 2 (0, 9, 11) but not stage 3 (17); stages 5 and 6 both
// open at 21.
constexpr int32_t kStufen[7] = {0, 9, 11, 17, 20, 21, 21};

const char* const kTastenHilfe[] = {
    "'W'/'S'  >>  Treibwerk(Starten/Stoppen)",
    "'A'/'D'  >>  Drehen(Links/Rechts) Normal",
    "'Q'/'E'  >>  Drehen(Links/Rechts) Langsam",
    "'F'      >>  Pfadvorschlag EIN/AUS",
    "'H'      >>  HighScore EIN/AUS",
    "'P'      >>  Pause EIN/AUS",
    "'TAB'    >>  Neustart (wenn Pause)",
    "'ESC'    >>  Spielende (wenn Pause)",
    "'0+I'    >>  Aufgabe erneut anzeigen)",
    "'1+I'    >>  Hinweise anzeigen)",
    "'2+I'    >>  Befehle anzeigen)",
};

// What closing does besides the common part.
// The start menu keeps its shown flag; a closed menu lies under no mouse,
// or the play keys would stay refused until it opens again.
void SchliesseEigenes(CQTamerixStartMenu& menu) { menu.SetzMausUeber(false); }
void SchliesseEigenes(CQTamerixHauptMenu& menu) {
    menu.LoescheSchalter();
    menu.SetzListenPos(0);
}
void SchliesseEigenes(CQTamerixOptnnMenu& menu) { menu.LoescheSchalter(); }

// The menu templates call this for whichever menu type they are built with, so each type needs its
// own overload, even an empty one.
void NachDemOeffnen(CQTamerixStartMenu&) {}
// The saves and level files as they are now: a close reset the counts, and
// files come and go while the game runs.
void NachDemOeffnen(CQTamerixHauptMenu& menu) {
    menu.SetzListenPos(0);
    if (CQDatVerw* dateien = menu.GibDatVerw()) dateien->Aktualisiere();
}
void NachDemOeffnen(CQTamerixOptnnMenu&) {}

}  // namespace

// ------------------------------------------------------------ pause, steps

void CQTamerixWelt::SetzPause(bool pause) {
    bPause = pause;
    if (pause)
        StoppeKlaenge();
    else
        KlaengeWeiter();
}

// Shares one counter with SetzZehnSchritte, so the later call replaces the earlier one, and
// switching either off drops the steps of both.
void CQTamerixWelt::SetzEinzelSchritt(bool an) { lEinzelSchritte = an ? 1 : 0; }
void CQTamerixWelt::SetzZehnSchritte(bool an) { lEinzelSchritte = an ? 10 : 0; }
void CQTamerixWelt::SetzSchnellVorlauf(int32_t frames) { lSchnellVorlauf = frames; }

void CQTamerixWelt::SetzSpielZeit(int32_t frames) {
    lSpielZeit = frames;
    lSpielZeit2 = frames;
}

void CQTamerixWelt::SetzInfoTexte(bool an) { bInfoTexte = an; }

// The switch is remembered in bMausAn even when there is no input layer to pass it to; the menus
// save and restore that field.
void CQTamerixWelt::ZeigMaus(bool an) {
    bMausAn = an;
    SchaltMausEingabe(an);
}

void CQTamerixWelt::SchaltMausEingabe(bool an) {
    CQMausImSpiel* maus = pBefehle ? pBefehle->GibMaus() : nullptr;
    if (!maus) return;
    maus->SetzMausAn(an);
    maus->ZeigCursor(an);
}

// The cursor id is held by the cursor object and by the mouse input. Both get it here, because
// OeffneMenu later reads it back from the mouse input.
void CQTamerixWelt::SetzCursor(int32_t id) {
    if (pCursor) pCursor->SetzCursor(id);
    if (CQMausImSpiel* maus = pBefehle ? pBefehle->GibMaus() : nullptr) maus->SetzCursorId(id);
}

void CQTamerixWelt::StoppeKlaenge() {
    if (pKrach) pKrach->StoppAlle(true, false);
    if (pMusik) pMusik->StoppAlle(true, false);
}

void CQTamerixWelt::KlaengeWeiter() {
    if (pKrach) pKrach->MusikWeiter();
    if (pMusik) pMusik->MusikWeiter();
}

// ------------------------------------------------------------ film

void CQTamerixWelt::SchaltFilm(bool an) {
    // Read before bFilm is overwritten, as it alone tells a real change from a repeated call.
    const bool vorher = bFilm;
    bFilm = an;
    lFilmRest = 100000;
    if (an) {
        if (!pBefehle) return;
        LoescheFilmBilder();
        if (vorher) return;
        ZeigMaus(false);
        // With a positive FilmAb the film starts running at once and without a message; otherwise
        // it starts paused and is announced.
        if (FilmAb > 0) {
            SetzPause(false);
            return;
        }
        SetzPause(true);
        if (pInfo) pInfo->NeueMeldung("Film l\xE4uft!");
        if (pKrach) pKrach->SpielKrach("Warnung", 1);
    } else if (vorher) {
        ZeigMaus(true);
        if (pInfo) pInfo->NeueMeldung("Film stopp!");
        if (pKrach) pKrach->SpielKrach("Warnung", 1);
    }
}

// ------------------------------------------------------------ level group and number

int32_t CQTamerixWelt::GruppeVonLevel(int32_t nummer) {
    if (nummer > 20) return 3;
    if (nummer <= 10) return 1;
    return 2;
}

void CQTamerixWelt::StufenVonLevel(int32_t nummer, int32_t stufen[7]) {
    // For a number of 0 or less every threshold is 0. Level 0 therefore reaches all stages, while
    // level -1 reaches none.
    for (int32_t i = 0; i < 7; ++i) stufen[i] = nummer > 0 ? kStufen[i] : 0;
}

void CQTamerixWelt::SetzLevelGruppe(int32_t gruppe) {
    lLevelGruppe = gruppe;
    // The highest group only ever rises here, so going back to an earlier group keeps what was
    // reached. A negative highest value is lifted to 0 only in editions with a lower level limit.
    if (gruppe > lMaxLevelGruppe) lMaxLevelGruppe = gruppe;
    if (lMaxLevelGruppe < 0 && GibEdition().MitLevelUntergrenze()) lMaxLevelGruppe = 0;
    sGruppenTitel = GruppenTitel(gruppe);
}

// Sets the group directly instead of through SetzLevelGruppe, so the highest group and the group
// title keep their values. The stage thresholds are refilled on each call because IstStufeErreicht
// compares against them.
void CQTamerixWelt::SetzLevelNummer(int32_t nummer) {
    lLevelNummer = nummer;
    if (nummer > lMaxLevelNummer) lMaxLevelNummer = nummer;
    if (lMaxLevelNummer < 0 && GibEdition().MitLevelUntergrenze()) lMaxLevelNummer = 0;
    lLevelGruppe = GruppeVonLevel(nummer);
    StufenVonLevel(nummer, lStufe);
}

bool CQTamerixWelt::IstStufeErreicht(int32_t stufe) const {
    // Guards the array access; a stage outside 0 to 6 counts as not reached.
    if (stufe < 0 || stufe > 6) return false;
    return lLevelNummer >= lStufe[stufe];
}

CQString CQTamerixWelt::GruppenOrdner() const {
    CQString ordner;
    // Group 2 gives "Grp2/", with the slash included so that a file name can follow directly;
    // group 0 gives an empty text, meaning no sub-folder.
    if (lLevelGruppe != 0) ordner.Format("%s%d/", "Grp", lLevelGruppe);
    return ordner;
}

CQString CQTamerixWelt::GruppenTitel(int32_t gruppe) const {
    CQString eigener;
    // The edition is asked first and its title wins; the built-in titles apply only when it
    // returns false.
    if (GibEdition().GruppenTitel(*this, gruppe, eigener)) return eigener;
    switch (gruppe) {
    case -1:
        return "Demo";
    case 0:
        return HolText("00074", CQString());
    case 1:
        return HolText("00090", CQString());
    case 2:
        return HolText("00093", CQString());
    case 3:
        return HolText("00095", CQString());
    default: {
        CQString titel;
        titel.Format("%s%d/", "Grp", gruppe);
        return titel;
    }
    }
}

// ------------------------------------------------------------ names and texts

void CQTamerixWelt::SetzWiederholung(const CQString& antwort) {
    // Only the answer "1" becomes "Ja". Every other text, an empty one included, becomes "Nein".
    sWiederholung = antwort.EqualsNoCase("1") ? "Ja" : "Nein";
}

void CQTamerixWelt::SetzSpielerName(const CQString& name) {
    // An online profile asks the high-score list whether another computer
    // uses the name, with the same cap on suffixes as the name question.
    sSpielerName = name;
    if (pSpieler && pSpieler->IstOnline()) {
        int32_t zusatz = 0;
        bool aufgegeben = false;
        sSpielerName = CQTamerixHighScore::FreierName(name, sKennung, zusatz, &aufgegeben);
        // Must come before SetzName further down: NamensSucheAufgegeben compares the profile's old
        // name with the new one to see whether an online fetch will follow.
        if (aufgegeben) NamensSucheAufgegeben(sSpielerName);
        // The message quotes the name that was asked for, not the one with the suffix that is now
        // in use.
        if (zusatz > 0) {
            if (pInfo) pInfo->NeueMeldung("Hinweis: <Spielername(" + name + ")> wird schon benutzt.");
            if (pKrach) pKrach->SpielKrach("Warnung", 1);
        }
    }
    // The results belong to a name, so they are cleared and fetched again only when the name
    // really changes. Setting the same name again keeps them.
    if (pSpieler && pSpieler->GibName() != sSpielerName) {
        pSpieler->SetzName(sSpielerName);
        pSpieler->LoescheErgebnisse();
        pSpieler->HoleOnlineDaten();
    }
}

void CQTamerixWelt::ZeigKeinInternet() {
    // Cleared first and without regard to where the text can be shown, so the profile's note
    // counts as delivered even when there is no log.
    if (pSpieler) pSpieler->bOfflineUngesagt = 0;
    const CQString text = HolText(CQString("00077"), CQString());
    if (pInfo) pInfo->NeueMeldung(text);
    // The overlay is the fallback for a hidden log and is skipped for an empty text, which HolText
    // returns here when there is no language table.
    if (!IstInfoSichtbar() && pStatistik && text.GetLength() > 0) pStatistik->SetzHinweis(text);
}

void CQTamerixWelt::NamensSucheAufgegeben(const CQString& name) {
    if (pSpieler) pSpieler->GehOffline();
    // A changed name in a started game brings a fetch, and that fetch tells the player. In every
    // other case, a missing profile included, the notice is given here, so it appears once.
    const bool holt = pSpieler && pSpieler->GibName() != name && bSpielGestartet;
    if (!holt) ZeigKeinInternet();
}

// Without a language table the caller's default is the answer, so a default must be readable where
// it may be shown.
CQString CQTamerixWelt::HolText(const CQString& schluessel, const CQString& vorgabe) const {
    return pSprache ? pSprache->Text(schluessel, vorgabe) : vorgabe;
}

void CQTamerixWelt::HolText(const CQString& schluessel, const CQString& vorgabe, CQString& text) const {
    if (pSprache)
        pSprache->Text(schluessel, vorgabe, text);
    else
        text = vorgabe;
}

CQString CQTamerixWelt::DialogVariable(const CQString& name) const {
    if (name == "SPIELERNAME") return sSpielerName;
    if (name == "ANREDE") return sAnrede;
    if (name == "WIEDERHOLUNG") return sWiederholung;
    // An unknown name gives a visible mark in the dialog text instead of an empty gap.
    return "*Fehler*";
}

void CQTamerixWelt::TastenHilfe() {
    if (!pInfo) return;
    for (const char* zeile : kTastenHilfe) pInfo->NeueMeldung(zeile);
}

CQPunkt CQTamerixWelt::HolMausPosition() const {
    const CQMausImSpiel* maus = pBefehle ? pBefehle->GibMaus() : nullptr;
    // Without an input layer the result is a default point, which a caller cannot tell from a real
    // position.
    return maus ? maus->GibBildPunkt() : CQPunkt();
}

// ------------------------------------------------------------ menus

template <class M>
void CQTamerixWelt::OeffneMenu(M* menu, int32_t modus, bool auchOhneMaus) {
    // The mode changes even when the menu does not exist; everything after it needs the menu.
    lSpielModus = modus;
    if (!menu) return;
    const CQMausImSpiel* maus = pBefehle ? pBefehle->GibMaus() : nullptr;
    const bool mausAus = !maus || !maus->IstMausAn();
    // Mouse state and cursor are saved only on a real opening. Saving them again for an open menu
    // would record the menu's own cursor and switched-on mouse, and closing would restore those.
    // The start menu passes auchOhneMaus, so it also switches the mouse on when it is already open
    // but the mouse is off.
    if (!menu->IstOffen() || (auchOhneMaus && mausAus)) {
        bMausMerk = bMausAn;
        bMausAn = true;
        SchaltMausEingabe(true);
        // Has to be read before SetzCursor replaces the id; without a mouse input 0 is kept.
        lCursorMerk = maus ? maus->GibCursorId() : 0;
        SetzCursor(kMenuCursor);
    }
    menu->SetzOffen(true);
    // Asked before bPause is set. Afterwards the answer would be true whenever no steps are
    // pending, and closing the menu would leave a running game paused.
    menu->SetzPauseMerk(IstPauseOhneSchritte());
    bPause = true;
    StoppeKlaenge();
    NachDemOeffnen(*menu);
}

template <class M>
void CQTamerixWelt::SchliesseMenu(M* menu) {
    // Brings back the pause state from before the opening, and the sounds follow it: a game that
    // was paused before stays silent. Without a menu object the current pause state is kept.
    if (menu) bPause = menu->GibPauseMerk();
    if (bPause)
        StoppeKlaenge();
    else
        KlaengeWeiter();
    ZeichnenRuecksetzen();
    if (menu) SchliesseEigenes(*menu);
    // Undoes what OeffneMenu saved, in the fields shared by all three menus. There is one set of
    // them, so opening a second menu over the first overwrites the saved state.
    SetzCursor(lCursorMerk);
    bMausAn = bMausMerk;
    SchaltMausEingabe(bMausAn);
    lSpielModus = ModusSpiel;
}

void CQTamerixWelt::ZeigStartMenu(bool oeffnen) {
    // Without a start menu, showing and hiding it both mean play.
    if (!GibEdition().MitStartMenu())
        lSpielModus = ModusSpiel;
    else if (oeffnen)
        OeffneMenu(pStartMenu, ModusStartMenu, true);
    else
        SchliesseMenu(pStartMenu);
}

void CQTamerixWelt::ZeigHauptMenu(bool oeffnen) {
    if (oeffnen)
        OeffneMenu(pHauptMenu, ModusHauptMenu, false);
    else
        SchliesseMenu(pHauptMenu);
}

void CQTamerixWelt::ZeigOptionenMenu(bool oeffnen) {
    if (oeffnen)
        OeffneMenu(pOptionenMenu, ModusOptionenMenu, false);
    else
        SchliesseMenu(pOptionenMenu);
}

bool CQTamerixWelt::IstMenuOderDialogOffen() const {
    // A dialog blocks wherever the mouse is; panels and menus count only while the mouse is over
    // them, so an open menu beside the mouse gives false.
    if (lSpielModus == ModusDialog) return true;
    if (CQEingaben* panels = pSpielFeld ? pSpielFeld->GibEingaben() : nullptr)
        if (panels->IstMausAufPanel()) return true;
    if (pHauptMenu && pHauptMenu->IstOffen() && pHauptMenu->IstMausUeber()) return true;
    if (pOptionenMenu && pOptionenMenu->IstOffen() && pOptionenMenu->IstMausUeber()) return true;
    return pStartMenu && pStartMenu->IstOffen() && pStartMenu->IstMausUeber();
}

// ------------------------------------------------------------ sound managers

void CQTamerixWelt::SchaltKrach(bool erzwingen) {
    if (pKrach) {
        delete pKrach;
        pKrach = nullptr;
    } else if (KrachAn || erzwingen) {
        pKrach = new CQTxKrach;
    }
}

void CQTamerixWelt::SchaltMusik(bool erzwingen) {
    if (pMusik) {
        delete pMusik;
        pMusik = nullptr;
    } else if (MusikAn || erzwingen) {
        pMusik = new CQTxMusik;
    }
}

// ------------------------------------------------------------ window

bool CQTamerixWelt::WechsleZuVollBild() { return WechsleFenster(true); }
bool CQTamerixWelt::WechsleZuFenster() { return WechsleFenster(false); }

bool CQTamerixWelt::WechsleFenster(bool vollBild) {
    // A call for the mode already in use changes nothing and returns false, so callers can tell
    // whether their pointers to the wrapper are out of date.
    if (!pFenster || pFenster->VollBild == vollBild) return false;
    // The render window and the size are taken out of the old wrapper before it is deleted; the
    // new wrapper is built around the same render window.
    sf::RenderWindow* renderFenster = pFenster->RenderFenster;
    const int32_t fensterBreite = pFenster->FensterBreite;
    const int32_t fensterHoehe = pFenster->FensterHoehe;
    // The scene manager keeps no use of the wrapper in its destructor; it is
    // replaced right after.
    delete pFenster;
    pFenster = vollBild ? new CQSfmlWindow(renderFenster, "Tamerix", 0, 0, 0)
                        : new CQSfmlWindow(renderFenster, "None", 1280, 1024, 0);
    pFenster->FensterBreite = fensterBreite;
    pFenster->FensterHoehe = fensterHoehe;
    // Comes after the new wrapper has its size back, since the scene manager is built on pFenster
    // and the play field is fitted to the window in this call.
    ErneuereZeichnen();
    if (!vollBild && pFenster->RenderFenster) pFenster->RenderFenster->setPosition(sf::Vector2i(50, 5));
    pFenster->Fokus = true;
    return true;
}

void CQTamerixWelt::ErneuereZeichnen() {
    // The old manager's drawing mode is carried over, so it must be read before the delete.
    // Without a manager, or with one that has no painter, the process-wide SpriteBilderAn decides.
    const bool direkt = pZeichnen && pZeichnen->GibMaler() ? pZeichnen->IstDirekt() : SpriteBilderAn != 0;
    delete pZeichnen;
    pZeichnen = new CQZeichnen(pFenster, direkt);
    if (pSpielFeld) pSpielFeld->PasseAnFenster();
}
