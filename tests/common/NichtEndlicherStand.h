#pragma once
// Saves that hold NaN or an infinity where they store a real, for the tests
// that load one each way the game loads a save: a world's save of one body
// at a marked place, and the values put in place of the mark.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQString.h"
#include "bodies/CQAreaGrv.h"
#include "game/CQTamerixWelt.h"
#include "tests/common/GrvTestTypen.h"
#include "ui/CQInfo.h"

struct StandWert {
    const char* name;
    double wert;
    bool nichtEndlich;  // the save is refused
};

// NaN, the two infinities, and a finite value that shows the save loads
// without them. No stored field is a float: a real of a save is a double.
inline const StandWert kStandWerte[] = {
    {"NaN", std::numeric_limits<double>::quiet_NaN(), true},
    {"PlusUnendlich", std::numeric_limits<double>::infinity(), true},
    {"MinusUnendlich", -std::numeric_limits<double>::infinity(), true},
    {"Endlich", 300.5, false},
};

// The body's x: a value no other stored real has.
constexpr double kStandMarke = 321.125;

inline std::vector<uint8_t> LeseStand(const std::string& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(datei), {});
}

// The save under name of a windowless world whose only field, a level's,
// holds one body at (kStandMarke, 400.0), as the current edition writes
// it; empty when it is refused. The file stays in the save folder.
inline std::vector<uint8_t> StandMitKoerper(const CQString& name) {
    CQTamerixWelt welt(nullptr, CQString("#1"));
    welt.pSpielFelder = new CQSpielFeldListe;
    const CQPunkt ursprung(0.0, 0.0);
    auto* feld = new CQTamerixArea(&welt, 0, true, true, 1.0, ursprung, CQPunkt(10000.0, 10000.0), ursprung,
                                   CQPunkt(800.0, 600.0), CQString(), true, false, 0.0);
    TrageTestGrvTypenEin(*feld);
    welt.SetzSpielFeld(feld);
    auto* koerper = new CQAreaGrv(feld, CQString("ASTEROID.FELS"), 20.0, 1.0);
    koerper->SetzePosition(CQPunkt(kStandMarke, 400.0));
    feld->HolAreaObj()->Aufraeumen(true, false);  // counts it
    if (!welt.SichereSpielStand(name)) return {};
    return LeseStand(welt.SpielStandPfad(name).GibText());
}

// The first place of bytes that holds kStandMarke (the body keeps its x in
// more than one field) gets wert; false when there is none.
inline bool SetzeStandWert(std::vector<uint8_t>& bytes, double wert) {
    uint8_t marke[sizeof(double)];
    std::memcpy(marke, &kStandMarke, sizeof marke);
    for (std::size_t i = 0; i + sizeof marke <= bytes.size(); ++i)
        if (std::memcmp(bytes.data() + i, marke, sizeof marke) == 0) {
            std::memcpy(bytes.data() + i, &wert, sizeof wert);
            return true;
        }
    return false;
}

inline bool ImLog(const CQTamerixWelt& welt, const std::string& zeile) {
    const CQInfo* info = welt.HolInfo();
    for (int32_t i = 0; info && i < info->GibAnzahl(); ++i)
        if (info->GibZeile(i)->GibText() == zeile) return true;
    return false;
}

// After the load of the save at pfad, of bytes, with fehler on stderr, and
// a world step since: refused, set aside as damaged and told on stderr and
// in the message log.
inline void PruefeBeiseiteGelegt(const CQTamerixWelt& welt, const std::string& pfad,
                                 const std::vector<uint8_t>& bytes, const std::string& fehler) {
    const std::string beiseite = pfad + ".defekt";
    EXPECT_NE(fehler.find("Tamerix3: save " + pfad + " is damaged: it holds a number that is not finite; set aside as " +
                          beiseite + "\n"),
              std::string::npos)
        << fehler;
    EXPECT_FALSE(std::filesystem::exists(pfad));
    EXPECT_EQ(LeseStand(beiseite), bytes);
    for (const std::string& zeile : {"Spielstand '" + pfad + "' ist besch\xE4" "digt: ung\xFC" "ltige Zahl.",
                                     "Beiseite gelegt als '" + beiseite + "'."})
        EXPECT_TRUE(ImLog(welt, zeile)) << zeile;
}
