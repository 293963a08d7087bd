// The sums of the arithmetic levels as the housekeeping draws them: the
// circles finished from the start (the known numbers, the operator, "=", and
// the operator circles of the planet generators) keep their ring and token,
// so the row reads like "12 + ? = 15"; a circle completed in play switches
// off and goes, as the letter circles of the word level always did.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "craft/CQAreaMbl.h"
#include "draw/CQZeichnen.h"
#include "draw/CQZnObjekt.h"
#include "tests/common/ZeichenAuftraege.h"
#include "tests/kinder/KinderSkript.h"

namespace {

// The finishing lines run on the second frame; a few more for good measure.
constexpr int32_t kAnlaufFrames = 5;
// Bound for a circle to take its asteroid and finish, frames.
constexpr int32_t kBisFertig = 50;

struct Kreis {
    const char* name;
    const char* zeichen;  // the token it shows
};

class KinderSummen : public KinderSkriptTest {
protected:
    // The level with a list file of one line, built and started.
    ::testing::AssertionResult StarteMit(int32_t nummer, const char* datei, const char* zeile) {
        std::filesystem::create_directories("Txt");
        const std::string liste = std::string(zeile) + "\n";
        SchreibeDatei(std::string("Txt/") + datei, std::vector<uint8_t>(liste.begin(), liste.end()));
        Baue();
        if (StarteLevel(LevelName(nummer)) != 0) return ::testing::AssertionFailure() << "level not started";
        feld = dynamic_cast<CQTamerixArea*>(welt->HolSpielFeld());
        if (!feld || !feld->HolAreaObj() || !welt->GibZeichnen())
            return ::testing::AssertionFailure() << "no area or scene manager";
        for (int32_t i = 0; i < kAnlaufFrames; ++i) Frame();
        return ::testing::AssertionSuccess();
    }
    // One frame step, the scene manager emptied before it.
    void Frame() {
        welt->GibZeichnen()->RuckSetzen();
        feld->FrameSchritt(false);
    }
    CQAreaMbl* Mbl(const char* name) const {
        return dynamic_cast<CQAreaMbl*>(feld->HolAreaObj()->FindeObjekt(CQString(name)));
    }
    // The circles and texts the last frame drew with the object's id.
    int32_t Kreise(const CQMobile& m) const {
        int32_t n = 0;
        for (const ZeichenAuftrag& a : AlleAuftraege(*welt->GibZeichnen()))
            if (a.Art() == CQZnObjekt::ArtKreis && a.objekt->Kennung == static_cast<int32_t>(m.GibId())) ++n;
        return n;
    }
    std::vector<std::string> Texte(const CQMobile& m) const {
        std::vector<std::string> texte;
        for (const ZeichenAuftrag& a : AlleAuftraege(*welt->GibZeichnen()))
            if ((a.Art() == CQZnObjekt::ArtText || a.Art() == CQZnObjekt::ArtPixelText) &&
                a.objekt->Kennung == static_cast<int32_t>(m.GibId()))
                texte.push_back(a.Text());
        return texte;
    }
    ::testing::AssertionResult ZeigtZeichen(const char* name, const char* zeichen) const {
        const CQAreaMbl* m = Mbl(name);
        if (!m) return ::testing::AssertionFailure() << name << " not in play";
        if (Kreise(*m) == 0) return ::testing::AssertionFailure() << name << ": no ring drawn";
        for (const std::string& t : Texte(*m))
            if (t == zeichen) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << name << ": no text \"" << zeichen << "\"";
    }

    CQTamerixArea* feld = nullptr;
};

struct SummenFall {
    const char* name;
    int32_t nummer;
    const char* datei;
    const char* zeile;
    std::vector<Kreis> kreise;  // the circles of the row and what each shows
};

class KinderSummenReihe : public KinderSummen, public ::testing::WithParamInterface<SummenFall> {};

// Every circle of the row shows its token, the answer circle its "?"; the
// ones finished from the start do so switched off.
TEST_P(KinderSummenReihe, ZeigtJedesZeichen) {
    const SummenFall& fall = GetParam();
    ASSERT_TRUE(StarteMit(fall.nummer, fall.datei, fall.zeile));
    for (const Kreis& k : fall.kreise) {
        EXPECT_TRUE(ZeigtZeichen(k.name, k.zeichen));
        const CQAreaMbl* m = Mbl(k.name);
        if (m && k.zeichen != std::string("?")) {
            EXPECT_TRUE(m->IstErreicht()) << k.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level, KinderSummenReihe,
    ::testing::Values(
        SummenFall{"K12",
                   12,
                   "KinderSpiel_LevelNummer_12_RechenAufgabenPlus.txt",
                   "12+?3=15",
                   {{"__12.1__", "12"}, {"__+.2__", "+"}, {"__?3.3__", "?"}, {"__=.4__", "="}, {"__15.5__", "15"}}},
        SummenFall{"K19",
                   19,
                   "KinderSpiel_LevelNummer_19_RechenAufgaben.txt",
                   "7-3=?4",
                   {{"__7.1__", "7"},
                    {"__-.2__", "-"},
                    {"__3.3__", "3"},
                    {"__=.4__", "="},
                    {"__?4.5__", "?"},
                    {"__+__", "+"}}},
        SummenFall{"K30",
                   30,
                   "KinderSpiel_LevelNummer_19_RechenAufgaben.txt",
                   "2*?3=6",
                   {{"__2.1__", "2"},
                    {"__*.2__", "*"},
                    {"__?3.3__", "?"},
                    {"__=.4__", "="},
                    {"__6.5__", "6"},
                    {"__/__", "/"}}}),
    [](const ::testing::TestParamInfo<SummenFall>& info) { return std::string(info.param.name); });

struct FertigFall {
    const char* name;
    int32_t nummer;
    const char* datei;
    const char* zeile;
    const char* kreis;       // the circle completed in play
    const char* stein;       // its asteroid
    std::vector<Kreis> bleiben;  // circles still shown after it
};

class KinderKreisFertig : public KinderSummen, public ::testing::WithParamInterface<FertigFall> {};

// The circle takes its asteroid, switches off and is no longer drawn; the
// others stay in view.
TEST_P(KinderKreisFertig, GehtNachDemFertigAusDemBild) {
    const FertigFall& fall = GetParam();
    ASSERT_TRUE(StarteMit(fall.nummer, fall.datei, fall.zeile));
    CQAreaMbl* kreis = Mbl(fall.kreis);
    ASSERT_NE(kreis, nullptr);
    ASSERT_GT(Kreise(*kreis), 0) << "not drawn while it waits";
    for (int32_t i = 0; i < kBisFertig && !kreis->IstErreicht(); ++i) {
        if (CQMobile* stein = feld->HolAreaObj()->FindeObjekt(CQString(fall.stein))) {
            stein->SetzePosition(kreis->GibPosition());
            stein->SetzeGeschwindigkeitXY(0.0, 0.0);
        }
        Frame();
    }
    ASSERT_TRUE(kreis->IstErreicht()) << "the circle did not take its asteroid";
    Frame();
    EXPECT_FALSE(kreis->IstAktivSchalter());
    EXPECT_EQ(Kreise(*kreis), 0);
    EXPECT_TRUE(Texte(*kreis).empty());
    for (const Kreis& k : fall.bleiben) EXPECT_TRUE(ZeigtZeichen(k.name, k.zeichen));
}

// K18 waits on both numbers and the result; K10 on every letter.
INSTANTIATE_TEST_SUITE_P(
    Level, KinderKreisFertig,
    ::testing::Values(FertigFall{"K18Zahl",
                                 18,
                                 "KinderSpiel_LevelNummer_12_RechenAufgaben.txt",
                                 "2+?3=5",
                                 "__2.1__",
                                 "aa2.1aa",
                                 {{"__+.2__", "+"}, {"__=.4__", "="}}},
                      FertigFall{"K10Buchstabe",
                                 10,
                                 "KinderSpiel_LevelNummer_10_Worte.txt",
                                 "oma",
                                 "__O.1__",
                                 "aaO.1aa",
                                 {{"__M.2__", "M"}}}),
    [](const ::testing::TestParamInfo<FertigFall>& info) { return std::string(info.param.name); });

}  // namespace
