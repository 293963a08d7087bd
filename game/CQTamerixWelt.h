#pragma once
// The single world of a running program: it owns the window wrapper, the
// scene manager, the language table, the random ring, the message log, the
// statistics overlay, the input layer, the cursor, the sound managers, the
// three menus, the player profile, the world command list and the play
// fields, and holds the game-wide state that the rest of the game reads and
// changes through it. One step and one draw per 40 ms frame.

#include <cstdint>
#include <vector>

#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "draw/CQZeigFarbTab.h"
#include "game/CQWeltZustand.h"

struct CQAreaEinstellungen;
class CQBefehle;
class CQInfo;
class CQSfmlWindow;
class CQSpieler;
class CQSprache;
class CQTamerixHauptMenu;
class CQTamerixOptnnMenu;
class CQTamerixArea;
class CQTamerixSpielFeld;
class CQTamerixStartMenu;
class CQTamerixStatistik;
class CQTxCursor;
class CQTxKrach;
class CQTxMusik;
class CQZeichnen;
class CQZufall;
class CQwKmmnds;

using CQSpielFeldListe = std::vector<CQTamerixSpielFeld*>;

class CQTamerixWelt : public CQWeltZeichnen, public CQWeltZustand {
public:
    // The window wrapper is taken over (may be absent: then the world stays
    // empty). The identity text is copied.
    CQTamerixWelt(CQSfmlWindow* fenster, const CQString& kennung);
    // Clears the window, writes options and saves, deletes the members.
    ~CQTamerixWelt() override;
    CQTamerixWelt(const CQTamerixWelt&) = delete;
    CQTamerixWelt& operator=(const CQTamerixWelt&) = delete;

    // --- construction and shutdown ---
    // The game state back to its defaults (CQWeltZustand); the owned
    // members stay.
    void Grundwerte();
    // Fresh message log and player profile; a first play area when none
    // exists.
    void NeueWelt();
    // The first play area of a world without a game: empty, window-sized,
    // named "Tamerix", added to the field list.
    void LeeresSpielFeld();
    void LoescheSpielFelder();
    // Message log, player profile and world command list.
    void LoescheSpielDaten();

    // --- frame ---
    // One frame of game logic: 1 ends the program, 0 goes on.
    int32_t Schritt();
    // Draws and steps the play fields; the mouse hit test's result.
    bool SpielFelderSchritt(bool ruhig);
    // The level dialogs of the current play field in list order, up to the
    // first one shown; true when one was.
    bool LevelDialogSchritt();
    // A level dialog of the current play field has taken its answer and
    // closes on the next step.
    bool IstLevelDialogFertig() const;
    // The message-log step; always true.
    bool ZeigInfo(bool ruhig);
    // Where the message log's newest line stands this frame, and whether
    // the log is drawn at all.
    CQPunkt GibInfoOrt() const;
    bool IstInfoSichtbar() const;
    // Puts the frame on the screen; always true.
    bool Zeichne();
    bool ZeichnenRuecksetzen();

    // --- level start ---
    void NeuesSpiel();
    // Carries out a load or level-start request: 1 when the level could not
    // be read, else 0.
    int32_t StarteLevel();
    // A level's play area from the settings of its [SPIELFELD] section, made
    // current, with the player's craft when one is requested.
    CQTamerixArea* NeueArea(const CQAreaEinstellungen& werte);
    // With a field: adds it (current when none is); with none: deletes all.
    void SetzSpielFeld(CQTamerixSpielFeld* feld);
    void SetzStartName(const CQString& name);
    void SetzLevelName(const CQString& name);
    // After the level name of the running game could not start: an empty
    // play field in place of whatever the start left, the name and the
    // reason in a dialog, then the start menu. The empty field is never
    // saved, so the last good quick-save stays.
    void NachFehlStart(const CQString& name, const CQString& grund);
    void ErneuereBefehle();
    void FeldAnpassen();

    // --- saves, options, pictures, level end, note game ---
    bool LadeSpielStand(const CQString& name);
    // Whether a save's bytes pass what a load checks before it replaces
    // anything: a version of this build, a whole record of known classes,
    // every real finite. The world is not touched.
    bool IstSpielStandLadbar(const std::vector<uint8_t>& bytes) const;
    // The quick-save's load at start, guarded by a mark "<file>.laedt"
    // beside it: written before the load, taken away by EntferneLadeMarke
    // once the first frame is shown and at the end. A mark found here tells
    // of a start that died on that quick-save: it is set aside as damaged
    // and not loaded, so it cannot lock the player out.
    bool LadeSchnellSpeicherMitMarke(const CQString& name);
    void EntferneLadeMarke();
    bool SichereSpielStand(const CQString& name);
    // The file of a save name: its cleaned parts in the save folder, or,
    // for the "player#name" last picked from the load list, that file.
    CQString SpielStandPfad(const CQString& name) const;
    // A row of the load list names its file as it stands; a cleaned name
    // cleaned again would name another one.
    void MerkeGewaehlteDatei(const CQString& name);
    bool SichereSpielUndOptionen();
    bool LadeOptionen();
    bool SichereOptionen();
    // Once per step: the level-end check of the current play field and what
    // follows a finished level. 1 ends the program.
    int32_t PrufLevelFertig();
    // What follows a finished level, by the next level's name, the repeat
    // answer and whether the level failed.
    enum class LevelFolge : int32_t { Bleiben = 0, Nochmal = 1, Beenden = 2, Weiter = 3 };
    static LevelFolge LevelEndeFolge(const CQString& weiter, const CQString& wiederholung,
                                     bool gescheitert);
    // Carries out what follows the level's end; the repeat answer goes back
    // to "Nein". 1 ends the program.
    int32_t LevelBeendet(bool gescheitert);
    // The level being played starts again from its beginning at the next
    // level start (the restart key, the level end's repeat).
    void StarteLevelNochmal();
    // erstes: 1 the "_Fu" picture, 0 the "_Fn" picture.
    bool SchnappSchuss(uint8_t erstes, int32_t frameNr, const CQString& ordner);
    void NotenSpiel();
    // The level-end screen while its countdown runs and the game is not
    // paused; called by the status overlay only.
    virtual void ZeichneLevelEnde();

    // --- state and services ---
    void SetzPause(bool pause);
    void SetzEinzelSchritt(bool an);
    void SetzZehnSchritte(bool an);
    void SetzSchnellVorlauf(int32_t frames);
    void SetzSpielZeit(int32_t frames);
    void SetzInfoTexte(bool an);
    void ZeigMaus(bool an);
    void SchaltFilm(bool an);
    void SetzLevelGruppe(int32_t gruppe);
    void SetzLevelNummer(int32_t nummer);
    void SetzWiederholung(const CQString& antwort);
    void SetzSpielerName(const CQString& name);
    // "Hinweis: Kein Internet!" into the message log; where the message log
    // is not drawn (its switches off, as in the children's levels), the
    // status overlay shows it too. The profile's silent server counts as
    // told.
    void ZeigKeinInternet();
    // The name search ran out of time: the profile goes offline, and the
    // player is told once, by the online fetch that the new name brings,
    // else here.
    void NamensSucheAufgegeben(const CQString& name);
    // Each call toggles the manager; created only while the process-wide
    // switch is on or erzwingen is set.
    void SchaltKrach(bool erzwingen);
    void SchaltMusik(bool erzwingen);
    void ZeigStartMenu(bool oeffnen);
    void ZeigHauptMenu(bool oeffnen);
    void ZeigOptionenMenu(bool oeffnen);
    // True when the window was replaced.
    bool WechsleZuVollBild();
    bool WechsleZuFenster();
    void ErneuereZeichnen();

    CQString HolText(const CQString& schluessel, const CQString& vorgabe) const;
    // The same into text, in its own storage.
    void HolText(const CQString& schluessel, const CQString& vorgabe, CQString& text) const;
    CQString DialogVariable(const CQString& name) const;
    CQString GruppenOrdner() const;
    CQString GruppenTitel(int32_t gruppe) const;
    bool IstStufeErreicht(int32_t stufe) const;
    // The level number from which the stage (0 ... 6) is unlocked; 0 outside.
    int32_t GibStufenSchwelle(int32_t stufe) const { return stufe >= 0 && stufe <= 6 ? lStufe[stufe] : 0; }
    bool IstMenuOderDialogOffen() const;
    void TastenHilfe();

    // Group of a level number: above 20 group 3, up to 10 group 1, else 2.
    static int32_t GruppeVonLevel(int32_t nummer);
    // Unlock thresholds of stages 0 to 6 for a level number.
    static void StufenVonLevel(int32_t nummer, int32_t stufen[7]);

    // --- accessors ---
    CQSfmlWindow* GibFenster() const override { return pFenster; }
    CQZeichnen* GibZeichnen() const override { return pZeichnen; }
    CQTxMusik* HolMusik() const { return pMusik; }
    CQTxKrach* HolKrach() const { return pKrach; }
    CQTamerixSpielFeld* HolSpielFeld() const { return pSpielFeld; }
    CQSpielFeldListe* HolSpielFelder() const { return pSpielFelder; }
    CQZufall* HolZufall() const { return pZufall; }
    CQInfo* HolInfo() const { return pInfo; }
    CQSpieler* HolSpieler() const { return pSpieler; }
    CQwKmmnds* HolKommandos() const { return pKommandos; }
    CQSprache* HolSprache() const { return pSprache; }
    CQTamerixStatistik* HolStatistik() const { return pStatistik; }
    CQTxCursor* HolCursor() const { return pCursor; }
    CQTamerixStartMenu* HolStartMenu() const { return pStartMenu; }
    CQTamerixHauptMenu* HolHauptMenu() const { return pHauptMenu; }
    CQTamerixOptnnMenu* HolOptionenMenu() const { return pOptionenMenu; }
    uint32_t GibFrameZahl() const { return lFrameZahl; }
    int32_t GibSpielModus() const { return lSpielModus; }
    void SetzSpielModus(int32_t modus) { lSpielModus = modus; }
    CQBefehle* HolBefehle() const { return pBefehle; }
    CQString HolStartName() const { return sStartName; }
    CQString HolLevelName() const { return sLevelName; }
    CQString HolSpielName() const { return sSpielName; }
    CQPunkt HolMausPosition() const;
    int32_t GibLevelNummer() const { return lLevelNummer; }
    int32_t HolLevelStarts() const { return lLevelStarts; }
    bool IstPauseOhneSchritte() const { return bPause && lEinzelSchritte == 0; }
    // Either statistics switch of the current play field.
    bool IstStatistikAn() const;
    // The game stands still this frame: paused without pending steps, after
    // the first frame of the level.
    bool IstRuhig() const;

    // --- start menu ---
    // A level chosen from the start menu's rows: the level-name setting
    // until the next NeuesSpiel has used it, so later openings show the
    // menu again. A /LvlName= setting is used the same way, by the
    // program's first new game only.
    void SetzMenuLevelName(const CQString& name);
    bool bMenuLevelName = false;  // the level-name setting came from a row
    // The pending level start is the one /LvlName= asked for: when it
    // fails the program ends (exit code 3). Any other start that fails
    // tells why in a dialog and goes back to the start menu.
    bool bKommandoLevelStart = false;
    // Set by a failed level start of the running game: the start menu
    // opens once the dialog that tells why has been closed.
    bool bStartMenuNachDialog = false;
    // The level dialogs were held back while the start menu was open.
    bool bDialogHinterStartMenu = false;

    // Owned members, each deleted by the world only.
    CQSfmlWindow* pFenster = nullptr;
    CQTxCursor* pCursor = nullptr;
    CQZeichnen* pZeichnen = nullptr;
    CQZufall* pZufall = nullptr;
    CQInfo* pInfo = nullptr;
    CQTamerixStatistik* pStatistik = nullptr;
    CQBefehle* pBefehle = nullptr;             // only when a play field exists
    CQTamerixStartMenu* pStartMenu = nullptr;  // created with the input layer
    CQSprache* pSprache = nullptr;
    CQTxKrach* pKrach = nullptr;
    CQTxMusik* pMusik = nullptr;
    CQTamerixHauptMenu* pHauptMenu = nullptr;
    CQTamerixOptnnMenu* pOptionenMenu = nullptr;
    CQSpieler* pSpieler = nullptr;
    CQwKmmnds* pKommandos = nullptr;
    CQSpielFeldListe* pSpielFelder = nullptr;  // owns its fields; may be absent
    CQTamerixSpielFeld* pSpielFeld = nullptr;  // one of the list, not owned here

    // A log of the save requests, in call order: every name handed to
    // SichereSpielStand with its path (refused saves included; none in a
    // build that saves nothing), and every name handed to LadeSpielStand;
    // the menus and screens that ask for saves are checked by it.
    std::vector<CQString> GesicherteNamen;
    std::vector<CQString> GesichertePfade;
    std::vector<CQString> GeladeneNamen;
    CQString sGewaehlteDatei;  // "player#name" of the row last loaded, as its file is named
    // The message-log lines about saves that loads set aside; the next world
    // step hands them to the log once the level start has replaced or
    // cleared it.
    std::vector<CQString> aBeiseiteMeldungen;
    CQString sLadeMarke;  // the mark this start wrote beside the quick-save; empty when none

private:
    // What keeps a save from being taken up whole.
    enum class StandSchaden { Unvollstaendig, FremdeKlasse, NichtEndlich };
    // Renamed with ".defekt" added (an older file of that name replaced),
    // told on stderr and in the message log. Unvollstaendig: cut or
    // damaged; FremdeKlasse: it names the class klasse that cannot be
    // rebuilt; NichtEndlich: a stored real is NaN or an infinity.
    void LegeSpielStandBeiseite(const CQString& pfad, StandSchaden schaden, const std::string& klasse);
    // Film frames and screenshots due in this draw (after the scene is shown).
    void BilderDesFrames();
    // Input polling and dispatch of one step.
    void Eingaben(bool statistik);
    // While frozen only the freeze key is polled; a press and release of it
    // (after the press that froze the world was let go) ends the freeze.
    void PruefeEinfrierTaste();
    // Opening and closing of the three menus, which differ only in mode and
    // reset.
    template <class M>
    void OeffneMenu(M* menu, int32_t modus, bool auchOhneMaus);
    template <class M>
    void SchliesseMenu(M* menu);
    void StoppeKlaenge();
    // The player's craft of the current play field into the message log:
    // type and mass, power plant, engine.
    void MeldeAreaMobil();
    void KlaengeWeiter();
    void SetzCursor(int32_t id);
    void SchaltMausEingabe(bool an);
    bool WechsleFenster(bool vollBild);

    // Freeze key while frozen: 0 waiting for the freezing press to be let
    // go, 1 waiting for a press, 2 pressed, waiting for its release.
    uint8_t lEinfrierTaste = 0;
};

// Deletes the film frames of the film folder.
void LoescheFilmBilder();
