// The player's craft lost in a running level, headless, in each edition:
// flown across the edge under each edge mode, put beyond the edge,
// destroyed, removed or destroyed by a task, fused with another craft. Every
// edition ends the level not passed and opens the failure dialog (once the
// player has left the pause that a lost craft's alarms may call); the level
// game's test build plays on without the craft. A craft that an edge mode
// keeps (bounce, wrap, a growing field) ends nothing.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQEdition.h"
#include "base/CQPunkt.h"
#include "craft/CQAreaMbl.h"
#include "editions/bahn/CQEditionBahn.h"
#include "editions/bahntest/CQEditionBahnTest.h"
#include "editions/kinder/CQEditionKinder.h"
#include "editions/lieder/CQEditionLieder.h"
#include "game/CQTamerixWelt.h"
#include "levels/CQLevelDialog.h"
#include "levels/CQLevelFertig.h"
#include "tests/common/FallName.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/GeschwindigkeitVektor.h"
#include "ui/CQDialogVerw.h"

namespace {

// Frames the level runs before the craft goes, and frames after it for the
// end and the dialog (the end check runs once a world step).
constexpr int32_t kVorlauf = 20;
constexpr int32_t kBisDialog = 100;
// Field units per frame towards the left edge; the craft starts this far
// inside it.
constexpr double kTempo = 8.0;
constexpr double kRandAbstand = 40.0;

enum class Weg {
    Flug,        // flies across the left edge
    Versetzt,    // put beyond the left edge, as a teleport trap does
    Zerstoert,   // destroyed, as a hit or a collision leaves it
    Aufgabe,     // a task removes it
    Zerstorung,  // a task destroys it
    Exodusion,   // a task lets it go with its systems
    Fusion,      // fused with another craft into scrap
};

struct VerlustFall {
    const char* name;
    int32_t randArt;
    Weg weg;
    bool verlassen;  // the craft leaves the game
};

struct EditionFall {
    const char* name;
    const CQEdition* edition;
    bool mitEnde;  // the loss ends the level
};

const CQEditionKinder kKinder;
const CQEditionBahn kBahn;
const CQEditionBahnTest kBahnTest;
const CQEditionLieder kLieder;

std::vector<uint8_t> Level(const VerlustFall& f) {
    std::vector<std::string> zeilen = {
        "[LEVEL]",
        "LEVELSPIELFELD= AREA",
        "STARTPAUSE= 0",
        "LEVELSPIELZEIT= 22500",
        "LEVELGRUPPE= 1",
        "LEVELNUMMER= 2",
        "LEVELWEITER= SELBER",
        // All target circles finished: never met, there are none.
        "LEVELFERTIG= 33",
        "DIALOG(Erfolglos::Tamerix::Level::2, 1000002)",
        "PAUSE",
        "HINWEIS(hw202 | Schade, Level::2 ist nicht geschafft!)",
        "SCHALTER(WIEDERHOLUNG | Noch einmal versuchen? | 1)",
        "DIALOG()",
        "[]",
        "[SPIELFELD]",
        "DEFINITIONSFELD4PROZENTE= 1280, 1024",
        "DEFINITIONSFELDNULLPUNKT= MITTE",
        "SPIELFELD= 1280.0, 1024.0",
        "ORGAZGMITTELPK= MITTE",
        "RANDART= " + std::to_string(f.randArt),
        "MAUS= AUS",
        "RADAR= AUS",
        "AREAMOBIL= EIN",
        "AREAMOBILTYP= AREAMOBIL",
        "AREAMOBILSTARTPK= MITTE",
        "GRAVITATION= AUS",
        "[]",
        "[OBJEKTE]",
    };
    const char* aufgabe = f.weg == Weg::Aufgabe      ? "EXODUS"
                          : f.weg == Weg::Zerstorung ? "ZERSTORUNG"
                          : f.weg == Weg::Exodusion  ? "EXODUSION"
                                                     : nullptr;
    if (aufgabe) {
        zeilen.push_back("AUFGABE.WARTEN= AreaMobil, " + std::to_string(kVorlauf + 5));
        zeilen.push_back(std::string("AUFGABE.") + aufgabe + "= AreaMobil, AreaMobil");
    }
    zeilen.push_back("[]");
    std::string text;
    for (const std::string& z : zeilen) text += z + "\n";
    return std::vector<uint8_t>(text.begin(), text.end());
}

class MobilVerlust : public FeldWeltTest,
                     public ::testing::WithParamInterface<std::tuple<VerlustFall, EditionFall>> {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        SetzeEdition(std::get<1>(GetParam()).edition);
    }
    void TearDown() override {
        FeldWeltTest::TearDown();
        SetzeEdition(nullptr);
    }
    CQTamerixArea* Area() const { return dynamic_cast<CQTamerixArea*>(welt->HolSpielFeld()); }
    CQAreaMbl* Spieler() const {
        CQTamerixArea* a = Area();
        return a && a->HolAreaObj() ? a->HolAreaObj()->HolAreaMobil() : nullptr;
    }
    CQLevelFertig* Fertig() const { return welt->HolSpielFeld() ? welt->HolSpielFeld()->HolLevelFertig() : nullptr; }
    // The open failure dialog of the level, or null.
    const CQLevelDialog* FehlschlagDialog() const {
        const CQLevelDialogs* dialoge = Area() ? Area()->HolLevelDialoge() : nullptr;
        for (int32_t i = 0; dialoge && i < dialoge->GibAnzahl(); ++i) {
            const CQLevelDialog* d = dialoge->GibDialog(i);
            CQString zustand;
            if (d->GibStart() == CQDialogVerw::StartNachMisserfolg && d->GibVariablen() &&
                d->GibVariablen()->Lookup("DIALOG", zustand) && zustand == "AKTIV")
                return d;
        }
        return nullptr;
    }
    // The way of the case, done before the world step of this frame.
    void Verliere(Weg weg) {
        CQAreaMbl* s = Spieler();
        CQTamerixArea* a = Area();
        const CQPunkt ursprung = a->GibFeldUrsprung();
        switch (weg) {
        case Weg::Flug:
            s->SetzePosition(CQPunkt(ursprung.X() + kRandAbstand, s->GibPosition().Y()));
            SetzeGeschwindigkeitVektor(*s, -kTempo, 0.0);
            break;
        case Weg::Versetzt:
            s->SetzePosition(CQPunkt(ursprung.X() - kRandAbstand, s->GibPosition().Y()));
            break;
        case Weg::Zerstoert:
            a->HolAreaObj()->Zerstoere(s);
            break;
        case Weg::Fusion: {
            auto* anderes = new CQAreaMbl(a, 0, CQString("AREAMOBIL"));
            anderes->SetzePosition(CQPunkt(s->GibPosition().X() + 200.0, s->GibPosition().Y()));
            s->SetzeFusionsPartner(static_cast<int32_t>(anderes->GibId()));
            break;
        }
        case Weg::Aufgabe:
        case Weg::Zerstorung:
        case Weg::Exodusion:
            break;  // the script's task
        }
    }
};

TEST_P(MobilVerlust, LevelEndetOhneErfolgMitDialog) {
    const VerlustFall& f = std::get<0>(GetParam());
    const EditionFall& e = std::get<1>(GetParam());
    KopiereFahrzeugDatei();
    std::filesystem::create_directories("Lvl");
    SchreibeDatei("Lvl/Verlust.lvx", Level(f));
    welt = std::make_unique<CQTamerixWelt>(KopflosesFenster(1280, 1024).release(), CQString("#1"));
    welt->lSpielModus = CQWeltZustand::ModusSpiel;
    welt->SetzStartName("Verlust");
    welt->bLevelStart = true;
    ASSERT_EQ(welt->StarteLevel(), 0);
    ASSERT_NE(Spieler(), nullptr);
    ASSERT_NE(Fertig(), nullptr);
    ASSERT_EQ(Area()->GibRandArt(), f.randArt);
    for (int32_t i = 0; i < kVorlauf; ++i) welt->Schritt();
    ASSERT_FALSE(Fertig()->IstBeendet()) << "the level ended before the craft went";
    ASSERT_NE(Spieler(), nullptr);

    Verliere(f.weg);
    int32_t frames = 0;
    // A craft that loses its systems as it goes (fused, let go) sounds its
    // alarms and pauses the game; the player leaves the pause with P.
    int32_t pausen = 0;
    for (; frames < kBisDialog && !FehlschlagDialog(); ++frames) {
        if (welt->bPause) {
            welt->SetzPause(false);
            ++pausen;
        }
        welt->Schritt();
    }
    EXPECT_LE(pausen, 1);

    EXPECT_EQ(Spieler() == nullptr, f.verlassen) << "frames run: " << frames;
    const bool ende = f.verlassen && e.mitEnde;
    EXPECT_EQ(Fertig()->IstBeendet(), ende);
    EXPECT_FALSE(Fertig()->IstErfolg());
    EXPECT_EQ(FehlschlagDialog() != nullptr, ende);
    EXPECT_EQ(Fertig()->GibVorgabe(), ende ? -1 : 0);
}

// Flown across the edge only the removing mode loses the craft; put beyond
// it, every mode does.
INSTANTIATE_TEST_SUITE_P(
    Wege, MobilVerlust,
    ::testing::Combine(
        ::testing::Values(VerlustFall{"ExodusFlug", 0, Weg::Flug, true},
                          VerlustFall{"AbprallenFlug", 1, Weg::Flug, false},
                          VerlustFall{"DurchgangFlug", 2, Weg::Flug, false},
                          VerlustFall{"AbprallenDreiFlug", 3, Weg::Flug, false},
                          VerlustFall{"DurchgangVariaFlug", 4, Weg::Flug, false},
                          VerlustFall{"UnendlichFlug", 5, Weg::Flug, false},
                          VerlustFall{"ExodusVersetzt", 0, Weg::Versetzt, true},
                          VerlustFall{"AbprallenVersetzt", 1, Weg::Versetzt, true},
                          VerlustFall{"DurchgangVersetzt", 2, Weg::Versetzt, true},
                          VerlustFall{"AbprallenDreiVersetzt", 3, Weg::Versetzt, true},
                          VerlustFall{"DurchgangVariaVersetzt", 4, Weg::Versetzt, true},
                          VerlustFall{"UnendlichVersetzt", 5, Weg::Versetzt, true},
                          VerlustFall{"Zerstoert", 1, Weg::Zerstoert, true},
                          VerlustFall{"AufgabeExodus", 1, Weg::Aufgabe, true},
                          VerlustFall{"AufgabeZerstorung", 1, Weg::Zerstorung, true},
                          VerlustFall{"AufgabeExodusion", 1, Weg::Exodusion, true},
                          VerlustFall{"Fusion", 1, Weg::Fusion, true}),
        ::testing::Values(EditionFall{"Kinder", &kKinder, true}, EditionFall{"Bahn", &kBahn, true},
                          EditionFall{"Lieder", &kLieder, true}, EditionFall{"BahnTest", &kBahnTest, false})),
    [](const auto& i) {
        return FallName(std::get<0>(i.param).name, std::get<1>(i.param).name);
    });

}  // namespace
