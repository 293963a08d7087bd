#pragma once
// The reader of the game's text files and scripts: reads a file (or takes the
// lines of a built-in level), runs the script preprocessing (end marker,
// includes, comments, dialog blocks, definitions section) and gives the
// values of keyword lines ("KEY= value").

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/CQMapStringToString.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"

class CQDialogSammlung;
class CQMeldungen;
class CQTamerixWelt;

// Level and include names come from the command line and from level files
// that players may download: a name must stay inside the level folder. True
// when every part between slashes is a plain file name
// (IstSchlichterDateiName); so false for an empty name, one holding "..",
// beginning with "/" or holding "\", a drive prefix ("C:") or a control
// character.
bool IstSichererLevelName(const CQString& name);

class CQTxtLeser {
public:
    CQTxtLeser();
    virtual ~CQTxtLeser();
    CQTxtLeser(const CQTxtLeser&) = delete;
    CQTxtLeser& operator=(const CQTxtLeser&) = delete;

    // Deletes the lines and the definitions table.
    void Leere();

    // Reads the file (relative to the working directory) and preprocesses it;
    // true when at least one script line results.
    bool Lade(const CQString& pfad);

    // Preprocesses raw lines and appends the result to Zeilen. Shortens the
    // raw lines in place.
    void Zerlege(std::vector<CQString*>& roh);

    const std::vector<CQString*>& GibZeilen() const { return Zeilen; }
    const std::vector<CQString*>& GibRohZeilen() const { return RohZeilen; }
    const CQString& GibDateiName() const { return DateiName; }
    bool IstImDefinitionsBlock() const { return ImDefinitionsBlock; }
    const CQMapStringToString* GibDefinitionen() const { return Definitionen; }
    // Where the DIALOG blocks go, those of included files too; lent, not
    // owned, and kept across loads. Without one (language table, definition
    // files) the blocks are skipped.
    void SetzDialoge(CQDialogSammlung* dialoge) { Dialoge = dialoge; }
    CQDialogSammlung* GibDialoge() const { return Dialoge; }
    // Where the reader reports includes cut short; lent, may be null.
    void SetzMeldungen(CQMeldungen* meldungen) { Meldungen = meldungen; }

    void SetzWelt(CQTamerixWelt* welt) { Welt = welt; }
    CQTamerixWelt* GibWelt() const { return Welt; }
    // The reader deletes the table in Leere and its destructor; a caller that
    // only lends it sets it back to null first.
    void SetzTextTabelle(CQMapStringToString* tabelle);

    // Values of keyword lines; none changes the reader.
    CQString SchluesselVon(const CQString& zeile) const;
    CQString WertVon(const CQString& zeile) const;
    CQString HoleText(const CQString& zeile) const;
    double HoleZahl(const CQString& zeile) const;
    int32_t HoleGanzzahl(const CQString& zeile) const;
    bool HoleSchalter(const CQString& zeile) const;
    CQPunkt HolePunkt(const CQString& zeile) const;

    // For texts that may or may not be keyword lines.
    CQString TextVonZeile(const CQString& text) const;
    double ZahlVonZeile(const CQString& text) const;
    int32_t GanzzahlVonZeile(const CQString& text) const;
    bool SchalterVonZeile(const CQString& text) const;

    // Sets the entry when a table exists.
    void NeueDefinition(const CQString& name, const CQString& wert);
    // Without a table the name itself; else the value, empty when undefined.
    CQString Definition(const CQString& name) const;

    // Includes nest at most this deep, and one load reads at most this many
    // included files in all (a file may include the same file many times).
    static constexpr int32_t MaxEinbindeTiefe = 8;
    static constexpr int32_t MaxEinbindungen = 256;
    // What the included files of one load may add in all, far above any real
    // level: bytes (a line with its line end) and lines. Past either the
    // reader keeps what it has, includes nothing more and reports it once.
    static constexpr std::size_t MaxEinbindeBytes = std::size_t{8} << 20;
    static constexpr std::size_t MaxEinbindeZeilen = std::size_t{256} << 10;

protected:
    // Empties the reader and its include count before a new file.
    void BeginneLaden(const CQString& pfad);
    // For a reader inside an include: counts what it adds against what the
    // reader at the top allows; false once that is spent.
    bool ZaehleEinbindung(std::size_t bytes, std::size_t zeilen);

    CQTamerixWelt* Welt = nullptr;              // for derived readers; not owned
    std::vector<CQString*> Zeilen;              // script lines after preprocessing, owned
    std::vector<CQString*> RohZeilen;           // lines as read, owned
    CQMapStringToString* Definitionen = nullptr;  // owned
    CQDialogSammlung* Dialoge = nullptr;        // not owned
    CQMeldungen* Meldungen = nullptr;           // not owned
    CQString DateiName;
    bool ImDefinitionsBlock = false;

    // The reader whose "#Lade" line created this one; null at the top.
    CQTxtLeser* Einbinder = nullptr;
    // Files included so far under this reader, and what they added; counted
    // at the top.
    int32_t Einbindungen = 0;
    std::size_t EinbindeBytes = 0;
    std::size_t EinbindeZeilen = 0;
    bool EinbindungVoll = false;

private:
    // The reader of the top-level file; this one outside an include.
    CQTxtLeser* Wurzel();
    // Replaces a value beginning "@_" by its definition.
    CQString Nachschlagen(const CQString& wert) const;
    void BindeEin(const CQString& zeile);
    // Consumes the block after a DIALOG( head; returns the index of the
    // first raw line after it.
    std::size_t LeseDialogBlock(const CQString& kopf, std::vector<CQString*>& roh, std::size_t ab);
};
