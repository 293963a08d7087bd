#pragma once
// The load/save screen beside the main menu: the lists of saved games and of
// level files as tables, and the save window with its name field. It keeps
// the row texts, the name text and what was under the mouse in the last
// step; the main menu decides when it shows, the world loads and saves.

#include <cstdint>
#include <vector>

#include "base/CQPunkt.h"
#include "base/CQString.h"

class CQBefehle;
class CQTamerixHauptMenu;
class CQTamerixWelt;

class CQDatVerw {
public:
    // Longest name the save window takes, characters.
    static constexpr int32_t MaxNamensLaenge = 32;
    // Rows the list window shows at once.
    static constexpr int32_t SichtbareZeilen = 25;

    explicit CQDatVerw(CQTamerixHauptMenu* besitzer = nullptr);
    virtual ~CQDatVerw();
    CQDatVerw(const CQDatVerw&) = delete;
    CQDatVerw& operator=(const CQDatVerw&) = delete;

    // The initial title, names emptied, counts, scroll position and the four
    // flags cleared; the lists stay.
    void Ruecksetzen();
    // Both lists read anew from the save folder and the level folder (the
    // group's language folder, else the ".lvx" files, else the ".lvl"
    // files of the level folder).
    void Aktualisiere();
    // One row per file of ordner matching "*." + endung, numbered from 1, in
    // name order: "<R>,n,<L>,file,<L>,date,<R>,time". False (rows empty)
    // when nothing matches.
    static bool ListeDateien(const CQString& ordner, const CQString& endung,
                             std::vector<CQString>& zeilen);
    // The list window of kind "Sve" (saved games) or "Lvl" (level files) at
    // the position for one step; notes the row under the mouse.
    void ZeigeListe(const CQPunkt& position, const CQString& titel, CQBefehle* befehle,
                    const CQString& art);
    // The save window with the name field and the save button for one step.
    void ZeigeSpeichern(const CQPunkt& position, const CQString& titel, CQBefehle* befehle);
    // Saves the running game under player + "#" + the name text, and says
    // in the message log whether it was written. An empty name saves
    // nothing: the log says a name is wanted, and the name field takes the
    // keys.
    void SpeichereUnterName();
    // A row clicked in save mode: the name field takes the save name of the
    // row under the mouse and becomes active.
    void UebernimmZeile();

    // The save name in a saved game's file name: without the "player#"
    // before it and without the extension, so a save under it lands in the
    // same file again.
    static CQString SpeicherNameVonDatei(const CQString& datei);
    // Keys the name field refuses: they would end the name early on loading,
    // split the list row's cells (",") or leave the save folder.
    static bool IstVerboteneTaste(const CQString& taste);

    CQTamerixHauptMenu* GibBesitzer() const { return Besitzer; }
    CQTamerixWelt* GibWelt() const;
    const CQString& GibTitel() const { return Titel; }
    const CQString& GibGewaehlterName() const { return GewaehlterName; }
    const CQString& GibNamensText() const { return NamensText; }
    int32_t GibSpielZahl() const { return SpielZahl; }
    int32_t GibLevelZahl() const { return LevelZahl; }
    const std::vector<CQString>& GibSpielListe() const { return SpielListe; }
    const std::vector<CQString>& GibLevelListe() const { return LevelListe; }
    bool IstZeileGewaehlt() const { return ZeileGewaehlt; }
    bool IstMausUeberName() const { return MausUeberName; }
    bool IstNameAktiv() const { return NameAktiv; }
    bool IstSpeichernKnopf() const { return SpeichernKnopf; }
    void SetzNameAktiv(bool aktiv) { NameAktiv = aktiv; }
    // The four flags of the last step off.
    void LoescheSchalter();

private:
    std::vector<CQString> SpielListe;  // rows of the saved games
    std::vector<CQString> LevelListe;  // rows of the level files
    CQTamerixHauptMenu* Besitzer = nullptr;  // not owned
    CQString Titel;
    CQString GewaehlterName;  // file-name cell of the row under the mouse
    CQString NamensText;
    int32_t SpielZahl = 0;
    int32_t LevelZahl = 0;
    int32_t ScrollPos = 0;
    bool ZeileGewaehlt = false;   // the mouse was over the list window
    bool MausUeberName = false;
    bool NameAktiv = false;       // the name field takes the typed keys
    bool SpeichernKnopf = false;  // the save button was under the mouse
};
