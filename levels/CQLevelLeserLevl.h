#pragma once
// The reader of a level script's [LEVEL] section: level name and number,
// the level that follows, the chained file, the completion text and how the
// level starts. Several values go to the world while the section is read.

#include <cstdint>
#include <vector>

#include "base/CQMapStringToString.h"
#include "base/CQString.h"
#include "base/CQTxtLeser.h"

class CQTamerixWelt;

class CQLevelLeserLevl : public CQTxtLeser {
public:
    CQLevelLeserLevl();
    ~CQLevelLeserLevl() override;

    // Every field to its start value.
    void Init();

    // Reads the section of the lines; the definitions are lent. durchgang:
    // 1 for the first file of a chain; neuAnfang 1 resets the values first.
    // True when the section's closing "[]" line was reached.
    bool Lese(CQTamerixWelt* welt, std::vector<CQString*>* zeilen,
              CQMapStringToString* definitionen, const int32_t& durchgang,
              const int32_t& neuAnfang);

    int32_t GibStartZufall() const { return w.StartZufall; }
    int32_t GibStartPause() const { return w.StartPause; }
    bool IstNeu() const { return w.Neu; }
    CQString GibLevelFertig() const { return w.LevelFertig; }
    const CQString& GibLevelLaden() const { return w.LevelLaden; }
    const CQString& GibLevelName() const { return w.LevelName; }
    const CQString& GibLevelWeiter() const { return w.LevelWeiter; }
    int32_t GibLevelGruppe() const { return w.LevelGruppe; }
    int32_t GibLevelNummer() const { return w.LevelNummer; }
    int32_t GibSpielFeldArt() const { return w.SpielFeldArt; }
    int32_t GibLevelSpielZeit() const { return w.LevelSpielZeit; }

private:
    struct Werte {
        CQString LevelName = "TEST";
        CQString LevelWeiter = "SELBER";
        CQString LevelLaden;              // a further file of the same level
        CQString LevelFertig;             // completion text of every LEVELFERTIG= line
        int32_t StartZufall = 211004;     // 0: no reseeding
        int32_t LevelGruppe = 0;
        int32_t LevelNummer = 0;
        int32_t SpielFeldArt = 0;         // 0: play area, the only kind
        int32_t LevelSpielZeit = 0;       // frames
        int32_t StartPause = 1;
        bool Neu = true;                  // the level replaces every play field
    };

    // One line of the section; ersteDatei: the first file of a chain.
    void LeseZeile(CQTamerixWelt& welt, const CQString& zeile, bool ersteDatei);
    void NimmLevelFertig(const CQString& zeile);

    Werte w;
};
