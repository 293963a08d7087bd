#pragma once
// The container of a built-in level: the script lines that the level's fill
// function appends, the level number read from the level name and the
// level's score. The level reader reads the lines as it reads a level file;
// the player profile keeps the container while the level runs and shows its
// score in the points box.

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "base/CQObjekt.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"

class CQSpieler;
class CQTamerixWelt;

class CQLevelSpiel : public CQObjekt {
public:
    // The class factory's container (loading a save).
    CQLevelSpiel();
    // A temporary container that a fill function writes into.
    explicit CQLevelSpiel(CQTamerixWelt* welt);
    // The level of the name "TamerixLevel_[K|KK]<number>": sets the world's
    // level number and builds the script when the number is a known level.
    CQLevelSpiel(CQTamerixWelt* welt, const CQString& levelName);
    ~CQLevelSpiel() override;
    CQLevelSpiel(const CQLevelSpiel&) = delete;
    CQLevelSpiel& operator=(const CQLevelSpiel&) = delete;

    void Init();

    // Appends a copy of a non-empty line; the list exists after the first
    // call, also when the line was empty.
    void AddZeile(const CQString& zeile);
    // Each line as it stands.
    void AddZeilen(std::initializer_list<const char*> zeilen);

    // The level factory, through the edition: true when the number is a
    // level of the edition and its script was built.
    bool ErzeugeLevel(int32_t nummer);
    // Fill function of a built-in level: appends the level's script to the
    // container it is given.
    using FuellFunktion = void (*)(CQLevelSpiel& level);
    // What an edition's factory does with the level it found: a temporary
    // container with the level's values, filled, whose lines and values this
    // container takes over (its level number stays). nurWelt: the values
    // stay at zero (the end level). False without fill function.
    bool BaueLevel(FuellFunktion fuelle, int32_t basisPunkte, double tankReferenz, bool nurWelt);

    // Level number and score, 32 bytes; the lines are not stored.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;
    template <class S, class F>
    static void Felder(S& s, F&& f);

    // --- standard blocks of every built-in script ---
    // "[LEVEL]" to the completion lines, one "LEVELFERTIG= " line per name,
    // in order; the section stays open for the dialogs. spielZeit in frames.
    void AddLevelKopf(int32_t gruppe, int32_t nummer, int32_t spielZeit, const char* weiter,
                      std::initializer_list<const char*> fertig);
    // The [DEFINITIONEN] block of the script constants.
    void AddDefinitionen();
    // The first level's name question.
    void AddStartDialog(CQTamerixWelt* welt);
    // The command keys; optionen: "F", "T" and "Z" add the path, tractor and
    // view lines.
    void AddLevelDialog(CQTamerixWelt* welt, const CQString& optionen);
    // The repeat questions after a solved and after a failed level.
    void AddDialog1000001(CQTamerixWelt* welt);
    void AddDialog1000002(CQTamerixWelt* welt);
    // The engine's forms of the blocks that an edition may replace, with
    // the one part in which the editions' forms differ: the name question's
    // hint text, the key of the commands dialog's first row, and the key of
    // the repeat question after a solved level.
    void AddStartDialogStandard(CQTamerixWelt* welt, const CQString& frage);
    void AddLevelDialogStandard(CQTamerixWelt* welt, const CQString& optionen, const char* ersterSchluessel);
    void AddDialog1000001Standard(CQTamerixWelt* welt, const char* frage = "01013");
    // The end level's play field after its foreground lines, and its
    // objects: the barge in the middle flying to music, six frames of play,
    // then the start menu.
    void AddEndLevelFeld(const char* fahrzeug = "BARKASSE", bool musikVorn = false);
    // The tasks that end a target or bonus circle's list: the circle off and
    // finished, the circles it switches on, then one removal per name.
    void AddKreisEnde(const char* name, std::initializer_list<const char*> entfernt,
                      std::initializer_list<const char*> ein);
    // The whole end level: definitions, a congratulation dialog naming the
    // "Tamerix-<spiel>-Spiel", the end picture, a craft of that type and the
    // start menu after six frames; musikVorn: the music line right after the
    // view scale instead of at the end of the play field.
    void AddEndeLevel(const char* spiel, const char* fahrzeug, bool musikVorn);

    // The points box at start (window pixels, top-left); aus and the result
    // hold the point just below it.
    CQPunkt ZeichnePunkteSystem(CQPunkt& aus, const CQPunkt& start, const CQSpieler& spieler) const;
    CQPunkt ZeichnePunkteSystemStandard(CQPunkt& aus, const CQPunkt& start,
                                        const CQSpieler& spieler) const;
    // Height of the points box in pixels.
    static constexpr double PunkteSystemHoehe = 147.0;

    // The start dialog asks at frame 0 only the first time level 1 is built
    // in a run; later builds of it wait.
    struct FabrikZustand {
        bool StartDialogGebaut = false;
    };
    static void SetzeFabrikZurueck() { Fabrik = FabrikZustand{}; }
    static const FabrikZustand& GibFabrik() { return Fabrik; }

    // Null or empty: no built-in script.
    const std::vector<CQString*>* GibZeilen() const { return Zeilen; }
    int32_t GibZeilenZahl() const { return Zeilen ? static_cast<int32_t>(Zeilen->size()) : 0; }
    CQTamerixWelt* GibWelt() const { return Welt; }

    CQTamerixWelt* Welt = nullptr;           // not owned
    std::vector<CQString*>* Zeilen = nullptr;  // owned with its lines
    int32_t LevelNummer = -1;
    int32_t ZeitPunkte = 0;    // 0 or negative
    int32_t WegePunkte = 0;    // 0 or negative
    int32_t TankPunkte = 0;
    int32_t PunktSumme = 0;    // 0 before any scoring
    int32_t BasisPunkte = 0;
    double TankReferenz = 0.0;  // percent; tank points only above 0
    // The world's level group before the level number set it: the group
    // just played, for an end level's picture. Not stored.
    int32_t GruppeDavor = 0;

private:
    void LoescheZeilen();

    // A line of the points box as last formatted, with what it was formatted
    // from: it is formatted again only when that changed.
    struct PunkteZeile {
        CQString Text;
        CQString Name;
        int32_t Wert = 0;
        bool MitWert = false;
        bool Gueltig = false;
        // "name= value" or, without value, "name=     -"; the text.
        const CQString& Setze(const CQString& name, bool mitWert, int32_t wert);
    };
    struct PunkteBoxTexte {
        CQString Titel;
        CQString Spieler;
        CQString Praefix;
        CQString Kopf;
        int32_t Nummer = 0;
        bool Gueltig = false;
        PunkteZeile Zeilen[6];
    };
    mutable PunkteBoxTexte PunkteTexte;

    static FabrikZustand Fabrik;
};
