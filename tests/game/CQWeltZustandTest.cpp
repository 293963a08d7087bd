/*
 * Pins the start values of a CQWeltZustand and checks that Grundwerte() brings a changed
 * CQTamerixWelt back to them. The first test states the defaults as literals or named constants;
 * the second compares several fields with a fresh CQWeltZustand, so a wrong default there shows up
 * only in the first.
 */
#include <gtest/gtest.h>

#include "base/CQString.h"
#include "base/Konstanten.h"
#include "game/CQTamerixWelt.h"
#include "game/CQWeltZustand.h"
#include "tests/common/DatenOrdner.h"

using WeltZustand = DatenOrdnerTest;

TEST_F(WeltZustand, FrischerZustandHatDieStandardwerte) {
    const CQWeltZustand z;
    EXPECT_FALSE(z.bBeenden);
    EXPECT_TRUE(z.bPause);
    EXPECT_TRUE(z.bInfoTexte);
    EXPECT_FALSE(z.bFilm);
    EXPECT_EQ(z.lSpielModus, CQWeltZustand::ModusVorStart);
    EXPECT_EQ(z.lFilmSchritt, 5);
    EXPECT_EQ(z.lFilmRest, 100000);
    EXPECT_EQ(z.lFrameZahl, 0u);
    for (int32_t stufe : z.lStufe) EXPECT_EQ(stufe, 0);
    EXPECT_EQ(z.ptInfo.X(), 0.0);
    EXPECT_EQ(z.ptInfo.Y(), 0.0);
    EXPECT_EQ(z.sWiederholung, "Nein");
    EXPECT_EQ(z.sKennung, "");
    EXPECT_EQ(z.sSpeicherEndung, EditionsKuerzel);
    EXPECT_EQ(z.sLevelEndung, LevelEndung);
    EXPECT_EQ(z.sAreaMobil, AreaMobilTyp);
}

TEST_F(WeltZustand, GrundwerteSetztDenZustandZurueckUndLaesstDieTeile) {
    CQTamerixWelt welt(nullptr, "#1");
    // Values unlike the defaults, so a field that Grundwerte() skipped fails below: lFilmSchritt
    // would still be 9 instead of 5.
    welt.bPause = false;
    welt.bBeenden = true;
    welt.lSpielModus = CQTamerixWelt::ModusSpiel;
    welt.lFilmSchritt = 9;
    welt.lStufe[6] = 4;
    welt.lFrameZahl = 77;
    welt.dFrameDauer = 40.0;
    welt.ptInfo.Setze(8.0, 459.0);
    welt.sWiederholung = "Ja";
    welt.sLevelName = "K1";
    welt.sSpeicherEndung = "x";
    // Taken before the reset, as the pointer to compare with afterwards.
    CQTamerixSpielFeld* feld = welt.pSpielFeld;

    welt.Grundwerte();
    const CQWeltZustand frisch;
    EXPECT_EQ(welt.bPause, frisch.bPause);
    EXPECT_EQ(welt.bBeenden, frisch.bBeenden);
    EXPECT_EQ(welt.lSpielModus, frisch.lSpielModus);
    EXPECT_EQ(welt.lFilmSchritt, frisch.lFilmSchritt);
    EXPECT_EQ(welt.lStufe[6], 0);
    EXPECT_EQ(welt.lFrameZahl, 0u);
    EXPECT_EQ(welt.dFrameDauer, 0.0);
    EXPECT_EQ(welt.ptInfo.Y(), 0.0);
    EXPECT_EQ(welt.sWiederholung, "Nein");
    EXPECT_EQ(welt.sLevelName, "");
    EXPECT_EQ(welt.sSpeicherEndung, EditionsKuerzel);
    // The identity is state too; the constructor sets it after the defaults.
    EXPECT_EQ(welt.sKennung, "");
    // Compares the address, not the content: the reset must neither replace nor clear the pointer
    // to the part.
    EXPECT_EQ(welt.pSpielFeld, feld);
}
