#pragma once
// A test of whole runs of an edition's program: the process's X server and a
// data folder laid out as ./run.sh does, a fresh driver per test.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/common/DatenOrdner.h"
#include "tests/common/Fahrer.h"

template <class Edition>
class FahrerTest : public DatenOrdnerTest {
protected:
    void SetUp() override {
        DatenOrdnerTest::SetUp();
        std::string fehler;
        // A missing display is a fault of the machine, never a reason to skip.
        ASSERT_TRUE(Fahrer::StarteBildschirm(fehler)) << fehler;
        ASSERT_TRUE(Fahrer::LegeDatenAn(fehler)) << fehler;
        fahrer = std::make_unique<Fahrer>(edition);
    }
    void TearDown() override {
        // The world saves into the data folder: it goes first.
        fahrer.reset();
        DatenOrdnerTest::TearDown();
    }

    const Edition edition;
    std::unique_ptr<Fahrer> fahrer;
};
