#pragma once
// What sets one program apart from the others built on the same engine.
// Each program hands its edition object to the engine at start; the engine
// reads it through GibEdition(). The base class holds the engine's own
// defaults; editions derive and override.

#include <cstdint>

#include "base/CQPunkt.h"
#include "base/CQString.h"

class CQAreaMblEigen;
class CQAreaMblTreibWerk;
class CQBefehle;
class CQDefAreaMbl;
class CQEingabeFormen;
class CQLevelSpiel;
class CQMobile;
class CQMusik;
class CQSpieler;
class CQTamerixStartMenu;
class CQTamerixWelt;

class CQEdition {
public:
    virtual ~CQEdition() = default;

    // Short name of the program ("kinder", "bahn", ...).
    virtual CQString GibName() const;
    // Extension of every save file and suffix of the options file.
    virtual CQString GibSpeicherEndung() const;
    // Factor on the structural mass of craft parts.
    virtual double GibStrukturMassFaktor() const;
    // The edition's forms of the mouse poll, the mouse and key tables and
    // the piano key (ui/CQEingabeFormen.h); null: the engine's own.
    virtual const CQEingabeFormen* GibEingabeFormen() const;
    // Draws a target circle the edition's way; false: the engine's drawing.
    virtual bool ZeichneZielKreis(CQAreaMblEigen& eigen) const;
    // Whether a target circle whose countdown runs is drawn as inactive.
    virtual bool MitZaehlKreisInaktiv() const;
    // Whether cargo circles (target circles named "__...__") work their
    // cargo: the guide line to a body named "aa...aa", the drop of a tow
    // and the delivery of the matching body.
    virtual bool MitFrachtKreisen() const;
    // The edition's craft, mark and observation keys of the command table;
    // false: the engine's own (CQBefehle::MobilAktionen).
    virtual bool FuehreAusAreaMobil(CQBefehle& befehle) const;
    // The outline of a planet generator whose values, radius and outer
    // radius are set; false: the engine's own.
    virtual bool BaueGeneratorUmriss(CQDefAreaMbl& def) const;

    // The level factory: builds the edition's built-in level of the number
    // into the container (CQLevelSpiel::BaueLevel). False: no such level,
    // the container is left as it is; the engine has none.
    virtual bool ErzeugeLevel(CQLevelSpiel& level, int32_t nummer) const;
    // The edition's forms of the standard dialog blocks of a built-in
    // script and of the points box; false: the engine's own.
    virtual bool AddStartDialog(CQLevelSpiel& level, CQTamerixWelt* welt) const;
    virtual bool AddLevelDialog(CQLevelSpiel& level, CQTamerixWelt* welt,
                                const CQString& optionen) const;
    virtual bool AddDialog1000001(CQLevelSpiel& level, CQTamerixWelt* welt) const;
    virtual bool ZeichnePunkteSystem(const CQLevelSpiel& level, CQPunkt& aus,
                                     const CQPunkt& start, const CQSpieler& spieler) const;
    // What the points box's title puts before the level number.
    virtual const char* GibLevelPraefix() const;
    // The edition's set-up of a note instrument (class name, flags and
    // frequency table); false: the engine's own (CQMusik::StandardInit).
    virtual bool InitMusik(CQMusik& musik) const;

    // The edition's step of the open start menu and its title of a level
    // group; false: the engine's own.
    virtual bool StartMenuSchritt(CQTamerixStartMenu& menu) const;
    virtual bool GruppenTitel(const CQTamerixWelt& welt, int32_t gruppe, CQString& titel) const;

    // Text keys of the start menu's group entries.
    struct StartMenuSchluessel {
        const char* pNeu;      // group 1 while no group has been reached
        const char* pGruppe1;  // group 1 once one has
        const char* pGruppe2;
        const char* pGruppe3;
    };
    virtual StartMenuSchluessel GibStartMenuSchluessel() const;

    // The four high-score scripts on the server, without the leading "/";
    // the engine's are the children's folder.
    struct HighScorePfade {
        const char* pHole;        // a player's record
        const char* pSetze;       // store a record
        const char* pTabelle;     // name, computer and total, best first
        const char* pBestPunkte;  // whole records
    };
    virtual HighScorePfade GibHighScorePfade() const;

    // Throttle target, throttle step and throttle of an engine being
    // started with the requested throttle (per mille; negative keeps the
    // target); false: the engine's own start at full throttle at once.
    virtual bool SetzeStartGas(CQAreaMblTreibWerk& werk, int32_t promille) const;
    // Whether the engine of the player's craft draws its start effect while
    // the throttle ramps up.
    virtual bool MitStartEffekt() const;
    // Whether the player's craft tests the tractor's range to the nearest
    // asteroid in every step, which draws the range circles.
    virtual bool MitTraktorTestJeSchritt() const;
    // Whether the tractor unmarks what it couples (outside the setting
    // "MARK", which marks it).
    virtual bool TraktorEntmarkiert() const;
    // Whether the edition draws its technical displays: the info text of
    // bodies in place of their name label, forecasts labelled with steps and frames from the unraised
    // trace style, and the gravity probe at the mouse.
    virtual bool MitTechnikAnzeigen() const;
    // Whether WARTENAUFBEFEHL on a trace key in level 17 of group 2 shows
    // the marks of all bodies.
    virtual bool MitMarkenBefehlStufe() const;
    // Whether the refuelling rate is halved in group 1 and a third in level 17.
    virtual bool MitTankStufen() const;

    // Whether a celestial body asked for a density below the least density
    // of all bodies draws one in its kind's range instead.
    virtual bool MitZufallsDichteUnterMinimum() const;
    // Whether two colliding bodies fuse physically (impulse, sounds and
    // debris, compaction, radius, spin and the common centre of mass);
    // otherwise the masses add up and number bodies merge their numbers.
    virtual bool MitPhysikFusion() const;

    // The planet generator's capture, hold and release.
    struct GeneratorRegeln {
        double dHalteFaktor;       // on the summed masses of body and holding generator
        bool bWirksameMassen;      // effective masses in that sum, else rest masses
        int32_t lFangBonus;        // points of a first capture
        bool bBonusNurMitSpieler;  // only while the player's craft is in the field
        const char* pFangName;     // the captured body's new name; null keeps it
        bool bFreiAlsPlanet;       // a released body leaves as a planet
    };
    virtual GeneratorRegeln GibGeneratorRegeln() const;
    // Whether the music switch starts on (the world then looks for the
    // music check file).
    virtual bool MitMusikAmStart() const;
    // The edition's default player name and salutation before the options
    // file is read; false: the engine's from the language table.
    virtual bool SetzeStandardSpieler(CQTamerixWelt& welt) const;
    // The heading word of high-score table t (0 to 2); false: the title of
    // group t + 1.
    virtual bool HighScoreTitel(const CQTamerixWelt& welt, int32_t tabelle, CQString& titel) const;
    // Whether a numbered level with running points 0 ends as failed.
    virtual bool MitNullPunkteEnde() const;
    // Whether a numbered level's end discards the fetched high-score tables
    // and switches their display on.
    virtual bool MitTabellenAmLevelEnde() const;
    // Whether I with a digit shows the next dialog in the levels that open
    // with the name question.
    virtual bool MitStartDialogVersatz() const;
    // Whether the wait of circle kreis for the awaited object erwartet is
    // held this step, changing nothing.
    virtual bool HaeltWartenAufInnerhalb(const CQMobile& kreis, const CQMobile& erwartet) const;
    // Whether the wait-inside test counts the awaited body's radius, so that
    // a body at rest touching the circle is inside; without, half its speed
    // (a fast body counts half a frame's way early).
    virtual bool MitBeruehrungInnerhalb() const;
    // Whether plain circles and active "__...__" circles label in colour 40.
    virtual bool MitHellenZielKreisTexten() const;
    // Whether the level score is the bonus points alone.
    virtual bool NurBonusPunkte() const;
    // The display of the level beside the player's craft; false: the
    // engine's running line and result block.
    virtual bool ZeichneLevelStand(CQSpieler& spieler) const;

    // Whether the entry reads the command line, may ask its start-up
    // question and reports a failed level start in its exit code; without:
    // full screen, no level name, film step 0, an empty language code, and
    // 0 after every run the frame loop ends.
    virtual bool MitKommandoZeile() const;
    // Whether the start menu exists; without, showing or hiding it returns
    // to play, and its key command has no handler.
    virtual bool MitStartMenu() const;
    // Whether I released with a digit raises the I-with-digit commands.
    virtual bool MitIZiffernBefehlen() const;
    // Whether Tab pauses or restarts only in a started game above level 0.
    virtual bool MitTabNurImSpiel() const;
    // Whether the level setters keep the highest level and group at 0 or above.
    virtual bool MitLevelUntergrenze() const;
    // Whether the main menu is the test menu: " T E S T ", with the level
    // list, the multiplayer entry and the options among its seven entries.
    virtual bool MitTestMenu() const;
    // Whether the overlay draws its welcome and version line.
    virtual bool MitWillkommensZeile() const;
    // Whether the world's overlay-off switch hides the whole overlay, the
    // level-end screen with it.
    virtual bool MitStatistikAusSchalter() const;
    // Whether, with no level to follow, any click while an OK button shows
    // answers it and ends the game.
    virtual bool MitKeinerKlick() const;
    // Whether a dialog "Problem" in level 17 of group 2 of a started game
    // answers itself while the player's tank holds more than a tenth.
    virtual bool MitProblemDialog() const;
    // Whether hits put up buoys with their sounds: the hit count, and the
    // points of a body shot apart.
    virtual bool MitTrefferZahlBoje() const;
    // Whether the loss of the player's craft ends the level as not passed.
    virtual bool MitLevelEndeBeiMobilVerlust() const;
    // Whether the play-time display colours its level line by the last
    // frame's slack.
    virtual bool MitLastFarbeSpielZeit() const;

    // Whether the world step leaves the game mode alone; without, it holds
    // the note-game mode (creating the music list) before the input step.
    virtual bool MitSpielModusFrei() const;
    // Whether a new play field starts with crosshair, crosshair text and
    // message log on, and a level's or the default game's area with its
    // overview window.
    virtual bool MitAnzeigenAmStart() const;
    // Whether the default game of a start without quick-save starts paused;
    // without, it runs.
    virtual bool MitPauseImStandardSpiel() const;
    // Whether saves and the options file are written; without, the save
    // routine reports failure and opens no file.
    virtual bool MitSpeichern() const;
    // Whether a new player profile asks the high-score server whether it
    // answers; without, every profile stays offline.
    virtual bool MitOnlineProfil() const;
    // Whether requests go to the settings' Host; without, to LokalHost.
    virtual bool MitHighScoreHost() const;
};

// The edition in use: the one last set, else the base defaults.
const CQEdition& GibEdition();

// Sets the edition in use (not owned; it must outlive its use) and copies
// its save extension into EditionsKuerzel. Null restores the defaults.
void SetzeEdition(const CQEdition* edition);
