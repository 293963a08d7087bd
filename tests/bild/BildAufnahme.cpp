#include "tests/bild/BildAufnahme.h"

#include <memory>

#include "area/CQTamerixArea.h"
#include "area/CQTxPkListe.h"
#include "base/Zufall15.h"
#include "editions/bahn/CQEditionBahn.h"
#include "editions/kinder/CQEditionKinder.h"
#include "editions/lieder/CQEditionLieder.h"
#include "game/CQTamerixWelt.h"
#include "tests/common/Fahrer.h"

#include <X11/keysym.h>

namespace {

// Program frames by which the picture must be taken: the dialogs' keys and
// the frames of the start-up come on top of the frames of play.
constexpr int32_t kBisBild = 3000;
constexpr int32_t kDialogTasten = 40;

std::unique_ptr<CQEdition> NeueEdition(BildProgramm p) {
    switch (p) {
        case BildProgramm::Kinder: return std::make_unique<CQEditionKinder>();
        case BildProgramm::Bahn: return std::make_unique<CQEditionBahn>();
        case BildProgramm::Lieder: return std::make_unique<CQEditionLieder>();
    }
    return nullptr;
}

}  // namespace

const std::vector<BildLevel>& BildLevels() {
    static const std::vector<BildLevel> levels{
        {"K1", "TamerixLevel_K1", BildProgramm::Kinder},    {"K19", "TamerixLevel_K19", BildProgramm::Kinder},
        {"K29", "TamerixLevel_K29", BildProgramm::Kinder},  {"KK8", "TamerixLevel_KK8", BildProgramm::Lieder},
        {"Bahn1", "TamerixLevel_1", BildProgramm::Bahn},    {"Bahn9", "TamerixLevel_9", BildProgramm::Bahn},
        {"Bahn10", "TamerixLevel_10", BildProgramm::Bahn},
    };
    return levels;
}

const BildLevel* FindeBildLevel(const std::string& name) {
    for (const BildLevel& l : BildLevels())
        if (name == l.name) return &l;
    return nullptr;
}

bool NimmBildAuf(const BildLevel& level, sf::Image& bild, std::string& fehler) {
    if (!Fahrer::StarteBildschirm(fehler) || !Fahrer::LegeDatenAn(fehler)) return false;
    // What a fresh process starts with: the trails' colour counter runs on
    // from one world to the next, and the random ring is seeded only once
    // the world is built.
    CQTxPkDepot::SetzeFarbZaehler(0);
    SetzeZufall15Saat(1);
    const std::unique_ptr<CQEdition> edition = NeueEdition(level.programm);
    Fahrer fahrer(*edition);
    if (!fahrer.Starte({std::string("/LvlName=") + level.level}, fehler)) return false;
    fahrer.Zeige(2, 2);
    const auto gespielt = [&] { return fahrer.Area() ? fahrer.Area()->GibFrameZahl() : 0u; };
    for (int32_t i = 0; i < kBisBild && gespielt() < kBildFrame; ++i) {
        if (fahrer.IstDialog()) {
            fahrer.SchliesseDialoge(kDialogTasten);
            continue;
        }
        if (fahrer.Frame()) {
            fehler = "the program ended";
            return false;
        }
    }
    if (fahrer.Welt()->HolLevelName() != CQString(level.level)) {
        fehler = std::string("the world plays ") + fahrer.Welt()->HolLevelName().CStr();
        return false;
    }
    if (gespielt() != kBildFrame) {
        fehler = "the area stands at frame " + std::to_string(gespielt());
        return false;
    }
    bild = fahrer.Foto();
    if (bild.getSize().x == 0) {
        fehler = "no picture of the game window";
        return false;
    }
    return true;
}
