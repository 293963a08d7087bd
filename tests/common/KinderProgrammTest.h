#pragma once
// The real children's program on the test's X server: a data folder laid out
// by the set-up script below the test's folder, the display and XTest
// checked (the test is skipped without them), the program killed at the
// end. The including target defines TAMERIX_KINDER (the program),
// TAMERIX_QUELLEN and TAMERIX_BAU (source and build folders).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/common/DatenOrdner.h"
#include "tests/common/FensterTest.h"
#include "tests/common/ProgrammFernsteuerung.h"

class KinderProgrammTest : public DatenOrdnerTest {
protected:
    // A derived SetUp goes on only while !IsSkipped() && !HasFatalFailure().
    void SetUp() override {
        DatenOrdnerTest::SetUp();
        if (!HatBildschirm()) GTEST_SKIP() << "no display";
        if (!x.HatXTest()) GTEST_SKIP() << "the X server has no XTest";
        FernAnzeige::UebergeheFehler();
        daten = ordner / "daten";
        ASSERT_TRUE(LegeDatenOrdnerAn(daten, TAMERIX_QUELLEN, TAMERIX_BAU));
    }
    void TearDown() override {
        programm.Beende();
        DatenOrdnerTest::TearDown();
    }

    // "<name>.lvx" in the data folder's level folder.
    void SchreibeLevel(const char* name, const std::string& text) const {
        std::filesystem::create_directories(daten / "Lvl");
        std::ofstream((daten / "Lvl" / (std::string(name) + ".lvx")).string(), std::ios::binary) << text;
    }

    FernAnzeige x;
    FernProgramm programm{TAMERIX_KINDER};
    std::filesystem::path daten;
};
