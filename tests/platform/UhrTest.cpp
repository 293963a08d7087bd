#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "platform/Signale.h"
#include "platform/Uhr.h"

TEST(Uhr, UeberNullUndFaelltNie) {
    double vorher = UhrLies();
    EXPECT_GT(vorher, 0.0);
    for (int i = 0; i < 10000; ++i) {
        double jetzt = UhrLies();
        ASSERT_GE(jetzt, vorher);
        vorher = jetzt;
    }
    EXPECT_GE(SystemUhr().Lies(), vorher);
}

TEST(Uhr, SchlaeftSoLange) {
    struct Fall {
        double ms;
        double mindestens;
        double hoechstens;
    };
    // The upper bounds only catch a unit mix-up: a loaded machine sleeps longer.
    const Fall faelle[] = {{10.0, 10.0, 1000.0}, {0.0, 0.0, 1000.0}, {-5.0, 0.0, 1000.0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ms);
        const double vorher = UhrLies();
        SystemUhr().Schlafe(f.ms);
        const double dauer = UhrLies() - vorher;
        EXPECT_GE(dauer, f.mindestens);
        EXPECT_LT(dauer, f.hoechstens);
    }
}

TEST(Signale, AnforderungBleibtBisZumZuruecksetzen) {
    SgSetzeBeendenZurueck();
    EXPECT_FALSE(SgIstBeendenAngefordert());
    SgFordereBeendenAn();
    EXPECT_TRUE(SgIstBeendenAngefordert());
    SgSetzeBeendenZurueck();
    EXPECT_FALSE(SgIstBeendenAngefordert());
}

// Each signal in a child process of its own: the handler sets the request
// and the process goes on; a second signal then ends it by default.
class SignalTest : public ::testing::TestWithParam<int> {};

TEST_P(SignalTest, WirdZurAnforderung) {
    const int signal = GetParam();
    EXPECT_EXIT(
        {
            SgFangeBeendenSignale();
            SgFangeBeendenSignale();  // twice changes nothing
            raise(signal);
            if (!SgIstBeendenAngefordert()) std::_Exit(1);
            raise(signal);
            std::_Exit(0);  // not reached
        },
        ::testing::KilledBySignal(signal), "");
}

INSTANTIATE_TEST_SUITE_P(TermUndInt, SignalTest, ::testing::Values(SIGTERM, SIGINT),
                         [](const auto& i) {
                             return std::string(i.param == SIGTERM ? "Term" : "Int");
                         });
