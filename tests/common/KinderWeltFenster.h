#pragma once
// The world of the children's program on its own window in the test's
// process, started on a level named as /LvlName= names it, so the start menu
// starts it at once; the test presses keys and buttons on the X server
// through XTest and reads the world. Frame is one pass of the program's loop
// without its wait.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/System/Sleep.hpp>

#include "base/CQEdition.h"
#include "base/CQKlassenFabrik.h"
#include "draw/CQSfmlWindow.h"
#include "editions/kinder/CQEditionKinder.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZeit.h"
#include "sound/CQKrachVrw.h"
#include "tests/common/DatenOrdner.h"
#include "tests/common/FensterTest.h"
#include "tests/common/ProgrammFernsteuerung.h"
#include "ui/CQBefehle.h"

class KinderWeltFenster : public DatenOrdnerTest {
protected:
    // Polls of 10 ms before a window event the X server already sent counts
    // as missing.
    static constexpr int32_t kVersuche = 300;

    explicit KinderWeltFenster(const char* levelName) : levelName(levelName) {}

    // Writes the level file into ordner/"Lvl".
    virtual void SchreibeLevel() = 0;

    void SetUp() override {
        SetzeEdition(&edition);
        DatenOrdnerTest::SetUp();
        if (!HatBildschirm()) GTEST_SKIP() << "no display";
        if (!x.HatXTest()) GTEST_SKIP() << "the X server has no XTest";
        RegistriereAlleKlassen();
        KrachAn = false;
        ASSERT_TRUE(LegeSchriftenAn());
        std::filesystem::create_directories("Ini");
        std::filesystem::copy_file(TAMERIX_DATEN "/Ini/AreaMbl.dfi", "Ini/AreaMbl.dfi");
        std::filesystem::create_directories(ordner / "Lvl");
        SchreibeLevel();
        StartLevelName = levelName;
        renderFenster = std::make_unique<sf::RenderWindow>();
        welt = std::make_unique<CQTamerixWelt>(
            new CQSfmlWindow(renderFenster.get(), CQString("None"), 800, 600, 0), CQString("#1"));
        ASSERT_NE(welt->HolBefehle(), nullptr);
        zeit.SetzFokus(false);
    }
    void TearDown() override {
        welt.reset();
        renderFenster.reset();
        StartLevelName.Empty();
        DatenOrdnerTest::TearDown();
        SetzeEdition(nullptr);
    }

    // The window's events, the world's step, a fixed slack of 10 ms, the
    // drawing.
    int32_t Frame() {
        CQBefehle* b = welt->HolBefehle();
        zeit.HoleEreignisse(renderFenster.get(), welt->GibFenster(), b->GibTastatur(), b->GibMaus());
        const int32_t ende = welt->Schritt();
        if (CQTamerixSpielFeld* feld = welt->HolSpielFeld()) feld->MessLast(10);
        welt->Zeichne();
        return ende;
    }
    bool WarteAufFokus() {
        for (int32_t i = 0; i < kVersuche && !zeit.IstFokus(); ++i) {
            renderFenster->requestFocus();
            x.Fokus(renderFenster->getSystemHandle());
            sf::sleep(sf::milliseconds(10));
            CQBefehle* b = welt->HolBefehle();
            zeit.HoleEreignisse(renderFenster.get(), welt->GibFenster(), b->GibTastatur(), b->GibMaus());
        }
        return zeit.IstFokus();
    }

    const CQEditionKinder edition;
    FernAnzeige x;
    std::unique_ptr<sf::RenderWindow> renderFenster;
    std::unique_ptr<CQTamerixWelt> welt;
    CQZeit zeit;

private:
    const char* levelName;
};
