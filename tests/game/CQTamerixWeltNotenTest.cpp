// The world's playlist step on its music list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sound/CQKrachVrw.h"
#include "tests/common/FallName.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/ZeichenAuftraege.h"

namespace {

// Counts the playlist steps and notes its own deletion.
class ZaehlMusik : public CQTxMusik {
public:
    explicit ZaehlMusik(bool* geloescht) : geloescht(geloescht) {}
    ~ZaehlMusik() override { *geloescht = true; }
    void MusikWeiter() override { ++schritte; }
    int schritte = 0;
    bool* geloescht;
};

struct TaktFall {
    std::string name;
    bool ein;
    bool geladen;
    int schritte;  // over the frames 0 to 480
};

class WeltMusikTakt : public FeldWeltTest, public ::testing::WithParamInterface<TaktFall> {};
class WeltMusik : public FeldWeltTest {};

}  // namespace

TEST_P(WeltMusikTakt, AlleZweihundertvierzigFrames) {
    BaueFensterloseWelt();
    bool geloescht = false;
    auto* musik = new ZaehlMusik(&geloescht);
    musik->Eingeschaltet = GetParam().ein;
    musik->AllesGeladen = GetParam().geladen;
    welt->SchaltMusik(false);  // none at start: the switch is off
    ASSERT_EQ(welt->pMusik, nullptr);
    welt->pMusik = musik;
    for (uint32_t frame = 0; frame <= 480; ++frame) {
        welt->lFrameZahl = frame;
        welt->NotenSpiel();
    }
    EXPECT_EQ(musik->schritte, GetParam().schritte);
    welt.reset();
    EXPECT_TRUE(geloescht);
}

INSTANTIATE_TEST_SUITE_P(Faelle, WeltMusikTakt,
                         ::testing::Values(TaktFall{"EinUndGeladen", true, true, 3},
                                           TaktFall{"Aus", false, true, 0},
                                           TaktFall{"NichtAllesGeladen", true, false, 0}),
                         [](const auto& i) { return i.param.name; });

TEST_F(WeltMusik, OhneMusikListeKeinSchritt) {
    BaueFensterloseWelt();
    welt->lFrameZahl = 240;
    welt->NotenSpiel();
    EXPECT_EQ(welt->pMusik, nullptr);
}

namespace {

struct NotenSpielFall {
    std::string name;
    std::string aufnahme;
    int32_t wiederholung;
    std::string zeilen;         // what follows "Drück' eine Taste"
    int32_t wiederholungDanach;
};

class WeltNotenSpiel : public FeldWeltTest,
                       public ::testing::WithParamInterface<NotenSpielFall> {
protected:
    // A window world in the note game with a music list of the recording
    // and replay period; returns the help texts drawn on plane 20.
    std::vector<std::string> EinFrame(int32_t modus, const std::string& aufnahme,
                                      int32_t wiederholung, bool vollBild = false) {
        EXPECT_TRUE(BaueWelt(800, 600, 1.0, CQPunkt(800.0, 600.0)));
        welt->SchaltMusik(false);
        welt->pMusik = new CQTxMusik();
        welt->pMusik->Aufnahme = CQString(aufnahme.c_str());
        welt->pMusik->Wiederholung = wiederholung;
        welt->pFenster->VollBild = vollBild;
        welt->lSpielModus = modus;
        welt->NotenSpiel();
        std::vector<std::string> texte;
        for (const ZeichenAuftrag& a : AlleAuftraege(*welt->GibZeichnen()))
            if (a.ebene == 20 && a.objekt->Text) texte.push_back(a.objekt->Text->CStr());
        return texte;
    }
};

}  // namespace

TEST_P(WeltNotenSpiel, TastenZeilenNachNotenUndWiederholung) {
    const NotenSpielFall& f = GetParam();
    const std::vector<std::string> texte =
        EinFrame(CQWeltZustand::ModusNotenSpiel, f.aufnahme, f.wiederholung);
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0], "Dein NOTEN-SPIEL 14.01.2020\n\nDr\xFC" "ck' eine Taste" + f.zeilen);
    EXPECT_EQ(welt->pMusik->Wiederholung, f.wiederholungDanach);
    // The staff shows the recording, centred in the window at height 160.
    EXPECT_EQ(std::string(welt->pMusik->Melodie.CStr()), f.aufnahme);
    EXPECT_EQ(welt->pMusik->NotenPunkt.Z(), 160.0);
    EXPECT_EQ(welt->pMusik->Takte, 4);
    EXPECT_EQ(welt->pMusik->Schlaege, 4);
    EXPECT_EQ(welt->pMusik->Schrittweite, 30.0);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, WeltNotenSpiel,
    ::testing::Values(
        NotenSpielFall{"OhneNoten", "", 0, "\nESC = Ende", 0},
        NotenSpielFall{"MitNoten", "C,D", 0,
                       "\nF12 = Alle Noten l\xF6schen\nF11 = Letzte Note l\xF6schen"
                       "\nLEER = Abspielen\nESC = Ende",
                       0},
        NotenSpielFall{"WiederholungOhneNoten", "", 5, "\nLEER = Eingabe", 5},
        NotenSpielFall{"PeriodeEins", "C", 1, "\nLEER = Eingabe", 0},
        NotenSpielFall{"PeriodeZwei", "C", 2, "\nLEER = Eingabe", 0},
        NotenSpielFall{"PeriodeDrei", "C", 3, "\nLEER = Eingabe", 3}),
    [](const auto& i) { return i.param.name; });

TEST_F(WeltNotenSpiel, AusserhalbDesNotenSpielsKeinTextAberKurzePeriodeFaellt) {
    const std::vector<std::string> texte = EinFrame(CQWeltZustand::ModusSpiel, "C,D", 2);
    EXPECT_TRUE(texte.empty());
    EXPECT_EQ(welt->pMusik->Wiederholung, 0);
    EXPECT_EQ(welt->pMusik->Melodie.GetLength(), 0);  // the recording is not copied
}

// In full screen the help text stands in the window's middle and the staff
// above it, centred across the window at height 200 (1440 wide in 800).
TEST_F(WeltNotenSpiel, VollBildStelltDasNotenSystemUeberDenText) {
    EXPECT_EQ(EinFrame(CQWeltZustand::ModusNotenSpiel, "C", 0, true).size(), 1u);
    EXPECT_EQ(welt->pMusik->NotenPunkt.X(), 0.0);
    EXPECT_EQ(welt->pMusik->NotenPunkt.Y(), 0.0);
    EXPECT_EQ(welt->pMusik->NotenPunkt.Z(), 200.0);
    const auto linien = ArtAuftraege(*welt->GibZeichnen(), CQZnObjekt::ArtLinie, 10, 101);
    ASSERT_GE(linien.size(), 10u);  // five bar lines, then the five staff lines
    EXPECT_DOUBLE_EQ(linien[5].objekt->Punkt1->X(), 400.0 - 720.0);
    EXPECT_DOUBLE_EQ(linien[5].objekt->Punkt2->X(), 400.0 + 720.0);
    EXPECT_DOUBLE_EQ(linien[5].objekt->Punkt1->Y(), 200.0);
    EXPECT_DOUBLE_EQ(linien[9].objekt->Punkt1->Y(), 320.0);
}
