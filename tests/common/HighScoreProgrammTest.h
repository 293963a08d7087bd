#pragma once
// A real program on the test's X server (see FernProgrammTest) against the
// tests' own high-score server on the edition's paths, named by the data
// folder's settings file. The including target defines TAMERIX_QUELLEN and
// TAMERIX_BAU (source and build folders).

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "base/CQEdition.h"
#include "tests/common/HighScoreServer.h"
#include "tests/common/ProgrammFernsteuerung.h"

class HighScoreProgrammTest : public FernProgrammTest {
protected:
    HighScoreProgrammTest(const char* pfad, const CQEdition& edition)
        : FernProgrammTest(pfad, TAMERIX_QUELLEN, TAMERIX_BAU), pfade(edition.GibHighScorePfade()),
          server(pfade) {}
    void SetUp() override {
        FernProgrammTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(server.Starte());
        std::ofstream((daten / "Ini" / "HighScore.ini").string(), std::ios::binary | std::ios::trunc)
            << server.Einstellungen();
    }
    void TearDown() override {
        programm.Beende();
        server.Stoppe();
        FernProgrammTest::TearDown();
    }

    bool HatAnfrage(const char* pfad) const {
        for (const auto& a : server.Anfragen())
            if (a.pfad == pfad) return true;
        return false;
    }
    // Starts the level, confirms the start, waits for the best-points
    // request and closes the program, which ends with 0.
    void LaufBisBestPunkte(const char* klasse, const char* level) {
        ASSERT_TRUE(programm.Starte(daten, {std::string("/LvlName=") + level}));
        std::string fehler;
        const unsigned long fenster = x.BestaetigeStart(programm, klasse, fehler);
        ASSERT_NE(fenster, 0u) << fehler;
        for (int32_t i = 0; i < kProgrammFensterPolls && !HatAnfrage(pfade.pBestPunkte) && programm.LaeuftNoch(); ++i)
            WartePolls();
        x.Schliesse(fenster);
        EXPECT_EQ(programm.WarteAufEnde(), 0);
    }

    const CQEdition::HighScorePfade pfade;
    HighScoreServer server;
};
