// A save that cannot be written keeps the old file and tells the player: a
// line on the status overlay (the message log may be hidden), the sound
// "Warnung", and the reason in the message log and on standard error. The
// write is made to fail by a file-size limit, since the tests run as root,
// whom file modes do not stop: the options file fits below it, a game does
// not.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "bodies/CQAreaGrv.h"
#include "area/CQTamerixAreaObj.h"
#include "levels/CQLevelFertig.h"
#include "tests/common/DateiGrenze.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/KrachLog.h"
#include "tests/common/ZeichenAuftraege.h"
#include "ui/CQInfo.h"
#include "ui/CQTamerixStatistik.h"

namespace {

// Plane of the status overlay.
constexpr int32_t kUeberlagerung = 20;

// Bytes a file may grow to while a DateiGrenze stands.
constexpr rlim_t kGrenzeBytes = 1024;

enum class Anlass { Taste, HauptMenu, SpeicherSchirm, Ende };
struct FehlerFall {
    const char* name;
    Anlass anlass;
    const char* spielName;  // the save's name as the world hands it on
    const char* datei;      // its file
};

// A level's area with one body as the current field of a headless world.
class SpeicherWelt : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        std::filesystem::create_directory("Save");
        ASSERT_TRUE(BaueWelt(800, 600, 1.0, CQPunkt(10000.0, 10000.0), true));
        welt->SetzSpielFeld(nullptr);
        feld = area.release();
        welt->SetzSpielFeld(feld);
        auto* g = new CQAreaGrv(feld, CQString("ASTEROID.FELS"), 20.0, 1.0);
        g->SetzePosition(CQPunkt(5000.0, 5000.0));
        feld->HolAreaObj()->Aufraeumen(true, false);
        krach = SetzeKrachLog(welt.get());
        welt->lSpielModus = CQWeltZustand::ModusSpiel;
        // As in the children's levels: the message log is not drawn.
        welt->bInfoTexte = false;
        welt->sSpielerName = "Anna";
        welt->sStartName = "K1";
    }

    // The overlay texts of one frame.
    std::vector<std::string> UeberlagerungsTexte() {
        welt->GibZeichnen()->RuckSetzen();
        welt->HolStatistik()->Zeichne(false);
        std::vector<std::string> texte;
        for (const ZeichenAuftrag& a : TextAuftraege(*welt->GibZeichnen(), kUeberlagerung))
            texte.push_back(a.Text());
        return texte;
    }
    bool ImLog(const std::string& zeile) const {
        const CQInfo* info = welt->HolInfo();
        for (int32_t i = 0; info && i < info->GibAnzahl(); ++i)
            if (info->GibZeile(i)->GibText() == zeile) return true;
        return false;
    }

    CQTamerixArea* feld = nullptr;  // owned by the world
    KrachLog* krach = nullptr;      // owned by the world
    const std::vector<uint8_t> altesSpiel{'a', 'l', 't', 0, 1, 2};
};

class SpeicherFehler : public SpeicherWelt, public ::testing::WithParamInterface<FehlerFall> {};

TEST_P(SpeicherFehler, AlteDateiBleibtUndDerSpielerErfaehrtEs) {
    const FehlerFall& f = GetParam();
    std::string spielName = f.spielName;
    std::string datei = f.datei;
    if (f.anlass == Anlass::Taste) {
        spielName = "Tx_" + std::to_string(feld->GibFrameZahl()) + "_Tamerix";
        datei = "Save/" + spielName + ".tx3q";
    }
    SchreibeDatei(datei, altesSpiel);

    testing::internal::CaptureStderr();
    {
        const DateiGrenze grenze(kGrenzeBytes);
        switch (f.anlass) {
            case Anlass::Taste:
                welt->bSichern = true;
                welt->Schritt();
                break;
            case Anlass::HauptMenu: EXPECT_FALSE(welt->SichereSpielUndOptionen()); break;
            case Anlass::SpeicherSchirm: EXPECT_FALSE(welt->SichereSpielStand(f.spielName)); break;
            case Anlass::Ende: welt.reset(); break;
        }
    }
    const std::string fehler = testing::internal::GetCapturedStderr();

    const std::string zeile = "Speichern fehlgeschlagen: Spielstand '" + spielName + "' (write ./" + datei +
                              ".tmp: File too large)";
    // At the end the player's game goes first and fails alike.
    if (f.anlass == Anlass::Ende)
        EXPECT_EQ(fehler.substr(fehler.find('\n') + 1), "Tamerix3: " + zeile + "\n");
    else
        EXPECT_EQ(fehler, "Tamerix3: " + zeile + "\n");
    EXPECT_EQ(LeseDatei(datei), altesSpiel);
    if (f.anlass == Anlass::Ende) return;

    EXPECT_TRUE(ImLog(zeile)) << zeile;
    ASSERT_FALSE(krach->namen.empty());
    EXPECT_EQ(krach->namen.back(), "Warnung");
    const std::string hinweis = "Speichern fehlgeschlagen: Spielstand '" + spielName + "'!";
    const std::vector<std::string> texte = UeberlagerungsTexte();
    EXPECT_NE(std::find(texte.begin(), texte.end(), hinweis), texte.end()) << hinweis;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, SpeicherFehler,
    ::testing::Values(FehlerFall{"SpeicherTaste", Anlass::Taste, "", ""},
                      FehlerFall{"HauptMenuVorDemWechsel", Anlass::HauptMenu, "Anna#K1", "Save/Anna#K1.tx3q"},
                      FehlerFall{"LadeUndSpeicherSchirm", Anlass::SpeicherSchirm, "Anna#Neu",
                                 "Save/Anna#Neu.tx3q"},
                      FehlerFall{"SchnellSpeicherBeimBeenden", Anlass::Ende, "QS_Tamerix",
                                 "Save/QS_Tamerix.tx3q"}),
    [](const ::testing::TestParamInfo<FehlerFall>& info) { return std::string(info.param.name); });

class SpeicherHinweis : public SpeicherWelt {};

// The notice stands for its frames, then goes; a refused save is no failure.
TEST_F(SpeicherHinweis, StehtSeineFrameLangUndNurBeiFehlern) {
    feld->HolLevelFertig()->SetzBeendet(true);
    feld->HolLevelFertig()->SetzErfolg(false);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(welt->SichereSpielStand("Anna#K1"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(welt->HolStatistik()->GibHinweisRest(), 0);
    EXPECT_TRUE(krach->namen.empty());

    welt->HolStatistik()->SetzHinweis("Speichern fehlgeschlagen: Spielstand 'K1'!");
    for (int32_t i = 0; i < CQTamerixStatistik::HinweisFrames; ++i) {
        const std::vector<std::string> texte = UeberlagerungsTexte();
        ASSERT_NE(std::find(texte.begin(), texte.end(), "Speichern fehlgeschlagen: Spielstand 'K1'!"),
                  texte.end())
            << "frame " << i;
    }
    const std::vector<std::string> danach = UeberlagerungsTexte();
    EXPECT_EQ(std::find(danach.begin(), danach.end(), "Speichern fehlgeschlagen: Spielstand 'K1'!"),
              danach.end());
}

}  // namespace
