/*
 * Drives the settings panel as a player would, with mouse frames, clicks and typed keys at fixed
 * window points, and checks its texts and switches against the area. A request copies the area's
 * values into the panel, clicks and keys change just the panel's copy, and the OK button writes
 * that copy back. The close box shuts the panel without writing. Values a test wants to see in the
 * panel must therefore be set on the area before the panel is opened.
 */
#include <gtest/gtest.h>

#include <string>

#include "editor/CQEgbEstObjDtn.h"
#include "tests/common/SpeicherStream.h"
#include "tests/editor/PanelWelt.h"

namespace {

// The panel opens at (675, 480); its body starts at (678, 510) and row k
// 30 lower each. Number fields lie at x 853, switch boxes at x 903.
constexpr int32_t kFeldX = 880;
constexpr int32_t kBoxX = 910;
// Row 7, for example, gives 510 + 210 + 12 = 732, a point inside that row's field.
int32_t FeldY(int32_t zeile) { return 510 + 30 * zeile + 12; }
int32_t BoxY(int32_t zeile) { return 510 + 30 * zeile + 10; }
constexpr int32_t kOkX = 800;
constexpr int32_t kOkY = 510 + 420 + 10;
constexpr int32_t kKnopfX = 911;  // the close box
constexpr int32_t kKnopfY = 493;

class Einstellungen : public PanelWelt {
protected:
    // Sends the request just while the panel is closed, so a test can call this repeatedly without
    // losing clicks or typed text.
    CQEgbEstObjDtn& Panel() {
        if (!panels->IstOffenEstObjDtn()) Oeffne(CQEingaben::AnfrageEstObjDtn);
        return *panels->HolEstObjDtn();
    }
    // The first frame puts the pointer on the field, which then takes the keys. Eight backspaces
    // suffice for texts of up to eight characters.
    void Leere(int32_t zeile) {
        Frame(kFeldX, FeldY(zeile));
        for (int32_t i = 0; i < 8; ++i) Frame(kFeldX, FeldY(zeile), false, "^BACK");
    }
};

struct TippFall {
    const char* name;
    int32_t zeile;
    const char* getippt;
    const char* text;
};
class EinstellungenTippen : public Einstellungen,
                            public ::testing::WithParamInterface<TippFall> {};

// Range rules on typed text: each key is judged as it arrives.
TEST_P(EinstellungenTippen, TextNachDenTasten) {
    const TippFall& f = GetParam();
    CQEgbEstObjDtn& panel = Panel();
    Leere(f.zeile);
    EXPECT_EQ(panel.GibText(f.zeile).GibText(), "");
    Tippe(kFeldX, FeldY(f.zeile), f.getippt);
    EXPECT_EQ(panel.GibText(f.zeile).GibText(), f.text);
}
// Unfinished input such as "-" or "-0." must survive, or no negative number could be typed. The 5
// that completes -0.5 makes the value fall below zero, and the text becomes "0.0". In "0,5" the
// number ends at the comma, so it reads as 0 and the text stays.
INSTANTIATE_TEST_SUITE_P(
    Faelle, EinstellungenTippen,
    ::testing::Values(TippFall{"ZweiWirdEins", 7, "2", "1.0"},
                      TippFall{"Minus", 8, "-", "-"},
                      TippFall{"MinusNull", 8, "-0", "-0"},
                      TippFall{"MinusNullPunkt", 9, "-0.", "-0."},
                      TippFall{"MinusNullPunktFuenf", 10, "-0.5", "0.0"},
                      TippFall{"KommaEndetDieZahl", 7, "0,5", "0,5"},
                      TippFall{"RandNeunWirdFuenf", 11, "9", "5"},
                      TippFall{"RandMinusEinsWirdNull", 11, "-1", "0"}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Einstellungen, OkSchreibtAllesUndSchliesst) {
    area->SetzStosszahlAsteroid(0.12345);
    area->SetzNeutralePartei(3);
    area->SetzLandungErlaubt(true);
    // Taken before OK, because the doubling switch in row 13 changes the size itself.
    const CQPunkt groesse = area->GibFeldGroesse();
    CQEgbEstObjDtn& panel = Panel();
    EXPECT_FALSE(panel.GibSchalter(5));
    EXPECT_EQ(panel.GibText(7).GibText(), "0.123");
    Klick(kBoxX, BoxY(3));
    Klick(kBoxX, BoxY(13));
    EXPECT_FALSE(panel.GibSchalter(3));
    EXPECT_TRUE(panel.GibVerdoppelung());
    // The clicks have changed the panel alone; the area still holds its old value until OK.
    EXPECT_TRUE(area->IstLandungErlaubt());
    Frame(kOkX, kOkY);
    EXPECT_FALSE(Frame(kOkX, kOkY, true));
    EXPECT_EQ(befehle->BefehlZaehler(CQMausImSpiel::LinksKlickCode), 0);
    EXPECT_FALSE(panels->IstOffenEstObjDtn());
    // OK writes what the text shows: 0.12345 was displayed as 0.123, so the further digits are
    // lost.
    EXPECT_DOUBLE_EQ(area->GibStosszahlAsteroid(), 0.123);
    EXPECT_EQ(area->GibNeutralePartei(), -1);
    EXPECT_FALSE(area->IstLandungErlaubt());
    EXPECT_DOUBLE_EQ(area->GibFeldGroesse().X(), 2.0 * groesse.X());
    EXPECT_DOUBLE_EQ(area->GibFeldGroesse().Y(), 2.0 * groesse.Y());
    EXPECT_TRUE(welt->bPause);
    // Reopened: the doubling switch is off again.
    EXPECT_FALSE(Panel().GibVerdoppelung());
}

TEST_F(Einstellungen, SchliessKnopfSchreibtNichtsUndWiederOeffnenZeigtDieArea) {
    area->SetzFrieden(false);
    CQEgbEstObjDtn& panel = Panel();
    Klick(kBoxX, BoxY(4));
    EXPECT_TRUE(panel.GibSchalter(4));
    EXPECT_FALSE(Frame(kKnopfX, kKnopfY, true));
    EXPECT_FALSE(area->IstFrieden());
    // Kept in the closed panel until the next request fetches anew.
    EXPECT_TRUE(panels->HolEstObjDtn()->GibSchalter(4));
}

TEST_F(Einstellungen, JedeAnfrageHoltDieWerteDerArea) {
    area->SetzFrieden(false);
    Panel();
    Klick(kBoxX, BoxY(4));
    // The panel is still open, so this call sends no request and the clicked state is still there.
    ASSERT_TRUE(Panel().GibSchalter(4));
    Frame(kKnopfX, kKnopfY, true);
    Oeffne(CQEingaben::AnfrageEstObjDtn);
    EXPECT_FALSE(panels->HolEstObjDtn()->GibSchalter(4));
}

TEST_F(Einstellungen, UnbekannteIdLaesstDenNamen) {
    Panel();
    EXPECT_EQ(panels->HolEstObjDtn()->GibNameUnterMaus().GibText(), "");
    // No object carries this id, so the lookup fails and the name must stay empty.
    area->HolAreaObj()->SetzMausObjekt(987654);
    Frame(5, 5);
    EXPECT_EQ(panels->HolEstObjDtn()->GibNameUnterMaus().GibText(), "");
}

TEST_F(Einstellungen, RecordHatPlatzTexteUndGroesse) {
    CQEgbEstObjDtn& panel = Panel();
    CQSpeicherOStream os;
    panel.Speichern(os);
    CQSpeicherIStream is(os.GibBytes());
    CQEgbEstObjDtn geladen;
    geladen.Laden(is);
    // Nothing is left over, so loading reads exactly the bytes that saving wrote. The open state
    // does not come back: the panel was open when saved, yet the loaded one is closed.
    EXPECT_EQ(is.GibRest(), 0u);
    EXPECT_DOUBLE_EQ(geladen.GibPosition().X(), 675.0);
    EXPECT_EQ(geladen.GibText(11).GibText(), panel.GibText(11).GibText());
    EXPECT_FALSE(geladen.IstOffen());
}

}  // namespace
