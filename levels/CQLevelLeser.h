#pragma once
// The reader of one level, built-in script lines or a level file: it reads
// the [LEVEL] section, lets the play-field reader build the play area, hands
// the level dialogs of the DIALOG blocks to it and follows the chain of files
// named by LEVELLADEN=.

#include <cstdint>
#include <vector>

#include "base/CQDialogSammlung.h"
#include "base/CQString.h"
#include "base/CQVrsLeser.h"

class CQLevelDialogs;
class CQLevelLeserArea;
class CQLevelLeserLevl;
class CQTamerixWelt;

class CQLevelLeser : public CQVrsLeser, private CQDialogSammlung {
public:
    // The script lines of a built-in level (copied); may be null.
    explicit CQLevelLeser(const std::vector<CQString*>* zeilen);
    // A level file, relative to the working directory.
    explicit CQLevelLeser(const CQString& dateiName);
    ~CQLevelLeser() override;
    CQLevelLeser(const CQLevelLeser&) = delete;
    CQLevelLeser& operator=(const CQLevelLeser&) = delete;

    // Reads the file of GibDateiName: a missing ".lvl" file is looked for as
    // ".lvx"; "lvx" (any case) is plain text, any other extension number-coded.
    // True when script lines resulted.
    bool Oeffne();

    // Whether the lines or the file were read.
    bool IstGelesen() const { return Gelesen != 0; }
    // Builds the level into the world: true when every file of the chain was
    // read and its play area built.
    bool Lese(CQTamerixWelt* welt);

    // A file chaining itself would read for ever: the level fails past this
    // many files.
    static constexpr int32_t MaxKettenDateien = 32;

private:
    // The dialog list is created on the script's first DIALOG block; a
    // script without one hands none on.
    void NimmDialog(const CQString& name, int32_t start, int32_t dauer,
                    const std::vector<CQString>& zeilen) override;
    void LoescheSektionsLeser();
    // The dialog list of the file read last, owned until Lese hands it on.
    CQLevelDialogs* NimmLevelDialoge();

    CQLevelLeserLevl* LevlLeser = nullptr;   // owned, for the file being read
    CQLevelLeserArea* AreaLeser = nullptr;   // owned, for the file being read
    CQLevelDialogs* LevelDialoge = nullptr;  // owned until handed to the play field
    uint8_t Gelesen = 0;  // 1 after reading, then the last section's result
};
