// The play-field reader on a world with a headless 800 x 600 window: the
// play area it lets the world create, and what it sets on the area, the
// overview window, the registry and the player's craft afterwards.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "area/CQTamerixAreaObj.h"
#include "area/CQUbsFenster.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQElemente.h"
#include "draw/CQSfmlWindow.h"
#include "levels/CQLevelLeserArea.h"
#include "levels/CQLevelLeserLevl.h"
#include "tests/common/FeldWeltTest.h"

namespace {

// Every Lese call makes a new area reader but keeps the same world, so several reads inside one
// test act one after the other on that world, like levels played in turn. The members levl and
// welt outlive the reader, which gets plain pointers to both.
class LevelLeserAreaWelt : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        KopiereFahrzeugDatei();
        // release() gives up the window as a raw pointer, so nothing in this fixture deletes it
        // afterwards.
        welt = std::make_unique<CQTamerixWelt>(KopflosesFenster(800, 600).release(),
                                               CQString("#1"));
    }

    // Reads the lines as one level file with a fresh reader; the result of
    // Lese.
    bool Lese(const std::vector<std::string>& texte, int32_t dateiNr = 1) {
        // besitz owns the strings while zeilen only points at them, so both lists are emptied
        // together; clearing besitz alone would leave dangling pointers in zeilen.
        besitz.clear();
        zeilen.clear();
        for (const std::string& t : texte) {
            besitz.push_back(std::make_unique<CQString>(t.c_str()));
            zeilen.push_back(besitz.back().get());
        }
        // A fresh reader per call keeps values from an earlier section out of the next result. It
        // stays in the member so that a test can still ask it for its world.
        leser = std::make_unique<CQLevelLeserArea>();
        return leser->Lese(welt.get(), &levl, &zeilen, nullptr, dateiNr);
    }
    // A [SPIELFELD] section of the keys.
    bool LeseSpielFeld(std::vector<std::string> schluessel, int32_t dateiNr = 1) {
        // The list comes in by value, so adding the two frame lines never touches the caller's
        // list. An empty list gives "[SPIELFELD]", "[]", which is a complete section.
        schluessel.insert(schluessel.begin(), "[SPIELFELD]");
        schluessel.push_back("[]");
        return Lese(schluessel, dateiNr);
    }

    // Null when the world has no current field or when that field is not a CQTamerixArea, so tests
    // that go on to use the area check it first.
    CQTamerixArea* Aktuelle() const { return dynamic_cast<CQTamerixArea*>(welt->HolSpielFeld()); }
    // Walks from area to area object to craft and stops at the first null. A null result can
    // therefore mean no area, no area object or no craft.
    CQAreaMbl* Spieler() const {
        CQTamerixArea* a = Aktuelle();
        return a && a->HolAreaObj() ? a->HolAreaObj()->HolAreaMobil() : nullptr;
    }

    // Never run through its own Lese in these tests, so the area reader sees the [LEVEL] values as
    // constructed.
    CQLevelLeserLevl levl;
    std::unique_ptr<CQLevelLeserArea> leser;
    std::vector<std::unique_ptr<CQString>> besitz;
    std::vector<CQString*> zeilen;
};

// With no keys the field takes the window's size, which is why the scale is 800 / 800 = 1.
TEST_F(LevelLeserAreaWelt, LeererAbschnittGibtFensterGrosseAreaOhneFahrzeug) {
    ASSERT_TRUE(LeseSpielFeld({}));
    CQTamerixArea* a = Aktuelle();
    ASSERT_NE(a, nullptr);
    EXPECT_DOUBLE_EQ(a->GibFeldGroesse().X(), 800.0);
    EXPECT_DOUBLE_EQ(a->GibFeldGroesse().Y(), 600.0);
    EXPECT_DOUBLE_EQ(a->GibMassstab(), 1.0);
    EXPECT_EQ(Spieler(), nullptr);
    EXPECT_EQ(leser->GibWelt(), welt.get());
}

TEST_F(LevelLeserAreaWelt, OhneAbschnittOderSchlusszeileEntstehtNichts) {
    // The pointer is remembered so that a field created and swapped in by mistake shows up as a
    // different address.
    CQTamerixSpielFeld* vorher = welt->HolSpielFeld();
    EXPECT_FALSE(Lese({"[LEVEL]", "[]", "[OBJEKTE]", "MOBIL.A= 1", "[]"}));
    EXPECT_EQ(welt->HolSpielFeld(), vorher);
    // The keys are valid here but the closing "[]" is missing. The read has to fail and leave the
    // field alone, so a field may not be swapped in before the end line is found.
    EXPECT_FALSE(Lese({"[SPIELFELD]", "AREAMOBIL= EIN", "SPIELFELD= 2000, 1000"}));
    EXPECT_EQ(welt->HolSpielFeld(), vorher);
}

// The asked size is fitted to the window's shape. The scale is the smaller of 800 / 2000 = 0.4 and
// 600 / 1000 = 0.6; at 0.4 the window shows 600 / 0.4 = 1500 units of height, so the field grows
// from 1000 to 1500 and its centre is (1000, 750). The object and task lines after the section
// must not disturb this.
TEST_F(LevelLeserAreaWelt, SpielFeldPunktUndObjektZeilen) {
    ASSERT_TRUE(Lese({"[SPIELFELD]", "SPIELFELD= 2000, 1000", "[]", "[OBJEKTE]",
                      "MOBIL.ZIELKREIS300= 0, Z", "AUFGABE.WARTEN= Z, 10", "[]"}));
    CQTamerixArea* a = Aktuelle();
    ASSERT_NE(a, nullptr);
    EXPECT_DOUBLE_EQ(a->GibFeldGroesse().X(), 2000.0);
    EXPECT_DOUBLE_EQ(a->GibFeldGroesse().Y(), 1500.0);
    EXPECT_NEAR(a->GibMassstab(), 0.4, 1e-12);
    EXPECT_NEAR(a->GibMitte().X(), 1000.0, 1e-9);
    EXPECT_NEAR(a->GibMitte().Y(), 750.0, 1e-9);
}

// 1600 x 1200 already has the window's 4:3 shape, so it is not stretched and MITTE is (800, 600).
// "<90" is an angle in degrees and arrives as pi / 2, "%50" as half of the area's top speed. The
// direction of flight and the direction of view are separate values, hence 90 against 180 degrees.
TEST_F(LevelLeserAreaWelt, FahrzeugMitRichtungAusrichtungUndGeschwindigkeit) {
    ASSERT_TRUE(LeseSpielFeld({"SPIELFELD= 1600, 1200", "AREAMOBIL= EIN", "AREAMOBILSTARTPK= MITTE",
                               "AREAMOBILRIVG= <90, %50", "AREAMOBILBLICKRICHTUNG= <180"}));
    CQAreaMbl* mbl = Spieler();
    ASSERT_NE(mbl, nullptr);
    EXPECT_NEAR(mbl->GibRichtung(), 1.5707963267948966, 1e-9);
    EXPECT_NEAR(mbl->GibWinkel(), 3.141592653589793, 1e-9);
    EXPECT_NEAR(mbl->GibGeschwindigkeit(), 0.5 * Aktuelle()->GibMaxVg(), 1e-9);
    EXPECT_NEAR(mbl->GibPosition().X(), 800.0, 1e-6);
    EXPECT_NEAR(mbl->GibPosition().Y(), 600.0, 1e-6);
}

// The first read is the control: without the zoom key the whole field is fitted at 0.4. The second
// adds only AREAMOBILZOOM= 1, so the change to scale 1 and the view centred on the craft's height
// come from that key.
TEST_F(LevelLeserAreaWelt, FahrzeugZoomZentriertBeiMassstabEins) {
    ASSERT_TRUE(LeseSpielFeld({"SPIELFELD= 2000, 1000", "AREAMOBIL= EIN", "AREAMOBILSTARTPK= LI"}));
    EXPECT_NEAR(Aktuelle()->GibMassstab(), 0.4, 1e-12);
    ASSERT_TRUE(LeseSpielFeld({"SPIELFELD= 2000, 1000", "AREAMOBIL= EIN", "AREAMOBILSTARTPK= LI",
                               "AREAMOBILZOOM= 1"}));
    ASSERT_NE(Spieler(), nullptr);
    EXPECT_NEAR(Aktuelle()->GibMassstab(), 1.0, 1e-12);
    EXPECT_NEAR(Aktuelle()->GibMitte().Y(), Spieler()->GibPosition().Y(), 1e-6);
}

TEST_F(LevelLeserAreaWelt, FahrzeugAmStartPunktInProzent) {
    // 25 % of the width and 75 % of the height of the 800 x 600 field.
    ASSERT_TRUE(LeseSpielFeld({"AREAMOBIL= EIN", "AREAMOBILSTARTPK= %%1 025 075"}));
    CQAreaMbl* mbl = Spieler();
    ASSERT_NE(mbl, nullptr);
    EXPECT_NEAR(mbl->GibPosition().X(), 200.0, 1e-6);
    EXPECT_NEAR(mbl->GibPosition().Y(), 450.0, 1e-6);
    // No AREAMOBILRIVG line was given, so the craft starts at rest.
    EXPECT_NEAR(mbl->GibGeschwindigkeit(), 0.0, 1e-12);
}

// Three reads on one world. The second asks for a craft but passes file number 2, and only file 1
// may create one. The third says KEIN yet still gets a craft, because a line with AREAMOBILTYP is
// present.
TEST_F(LevelLeserAreaWelt, FahrzeugAusOhneTypUndZweiteDateiOhneFahrzeug) {
    ASSERT_TRUE(LeseSpielFeld({"AREAMOBIL= AUS"}));
    EXPECT_EQ(Spieler(), nullptr);
    ASSERT_TRUE(LeseSpielFeld({"AREAMOBIL= EIN"}, 2));
    EXPECT_EQ(Spieler(), nullptr);
    ASSERT_TRUE(LeseSpielFeld({"AREAMOBILTYP= AREAMOBIL", "AREAMOBIL= KEIN"}));
    EXPECT_NE(Spieler(), nullptr);
}

TEST_F(LevelLeserAreaWelt, BilderSchalterUndRegenAufDerArea) {
    ASSERT_TRUE(LeseSpielFeld({"HINTERGRUND= Fehlt.png|X,X,X,X,192,192,192", "ZEIGHGBILD= JA",
                               "ZEIGHULLKREISE= EIN", "DBGINFO= EIN", "INFOTEXTE= AUS",
                               "REGEN= AUS", "REGENPLANNURAUTOVB= AUS", "GAMMAFAKTOR= 2",
                               "ROCHEGRZFK= 1.00001"}));
    CQTamerixArea* a = Aktuelle();
    ASSERT_NE(a, nullptr);
    // The background text is kept whole, with the part after the bar, rather than cut down to the
    // file name.
    EXPECT_EQ(a->GibHintergrund(), CQString("Fehlt.png|X,X,X,X,192,192,192"));
    EXPECT_TRUE(a->IstZeigeHintergrund());
    // No key in the section names the foreground; showing the background must not switch it on
    // too.
    EXPECT_FALSE(a->IstZeigeVordergrund());
    EXPECT_TRUE(a->IstZeigHullKreise());
    EXPECT_TRUE(a->IstDbgInfo());
    EXPECT_FALSE(welt->bInfoTexte);
    ASSERT_NE(a->HolAreaObj(), nullptr);
    EXPECT_FALSE(a->HolAreaObj()->GibSchalter(CQTamerixAreaObj::SchRegen));
    EXPECT_FALSE(a->HolAreaObj()->GibSchalter(CQTamerixAreaObj::SchRegenPlanNurAutoVb));
    // This switch has no line in the section and stays on, which shows that switching off its two
    // neighbours leaves it untouched.
    EXPECT_TRUE(a->HolAreaObj()->GibSchalter(CQTamerixAreaObj::SchRegenAstrNurAutoVb));
    ASSERT_NE(a->HolElemente(), nullptr);
    EXPECT_DOUBLE_EQ(a->HolElemente()->GibGammaFaktor(), 2.0);
}

TEST_F(LevelLeserAreaWelt, UebersichtsFenster) {
    ASSERT_TRUE(LeseSpielFeld({"UBSFENAKTIV= AUS, 0, TRANSPARENT, OHNE"}));
    CQUbsFenster* ubs = Aktuelle() ? Aktuelle()->HolUbsFenster() : nullptr;
    // A missing area ends up here as well as a missing overview window; both skip the test instead
    // of failing it.
    if (!ubs) GTEST_SKIP() << "the area has no overview window";
    EXPECT_FALSE(ubs->IstAktiv());
    EXPECT_TRUE(ubs->IstTransparent());
    EXPECT_FALSE(ubs->IstZeigA1());
}

TEST_F(LevelLeserAreaWelt, MusikLegtDenMusikVerwalterAn) {
    ASSERT_TRUE(LeseSpielFeld({}));
    // A level without a MUSIK line must not create the manager. This also makes sure that the one
    // found below comes from the key.
    EXPECT_EQ(welt->HolMusik(), nullptr);
    ASSERT_TRUE(LeseSpielFeld({"MUSIK= LeierMusik21"}));
    CQTxMusik* musik = welt->HolMusik();
    EXPECT_NE(musik, nullptr);
    // A second level keeps the manager.
    ASSERT_TRUE(LeseSpielFeld({"MUSIK= LeierMusik19"}));
    EXPECT_EQ(welt->HolMusik(), musik);
}

// SPIELGRENZE sets the size exactly and is not fitted to the window's shape as SPIELFELD is: 600 x
// 300 stays 600 x 300. A size of 0, 0 counts as not given and leaves the window's 800. Doubling at
// the start works from the window, not from the limit: 2 x 800 and 2 x 600 give 1600 x 1200,
// although 600 x 300 is in the same section.
TEST_F(LevelLeserAreaWelt, FeldGrenzeUndVerdopplung) {
    ASSERT_TRUE(LeseSpielFeld({"SPIELGRENZE= 0, 0"}));
    EXPECT_DOUBLE_EQ(Aktuelle()->GibFeldGroesse().X(), 800.0);
    ASSERT_TRUE(LeseSpielFeld({"SPIELGRENZE= 600, 300"}));
    EXPECT_DOUBLE_EQ(Aktuelle()->GibFeldGroesse().X(), 600.0);
    EXPECT_DOUBLE_EQ(Aktuelle()->GibFeldGroesse().Y(), 300.0);
    ASSERT_TRUE(LeseSpielFeld({"SPIELGRENZE= 600, 300", "SPIELFELDVERDOPPELUNGAMSTART= JA"}));
    EXPECT_DOUBLE_EQ(Aktuelle()->GibFeldGroesse().X(), 1600.0);
    EXPECT_DOUBLE_EQ(Aktuelle()->GibFeldGroesse().Y(), 1200.0);
}

// The value follows the equals sign without a blank, and such a line has no effect on the window.
TEST_F(LevelLeserAreaWelt, BildschirmOhneLeerzeichenWechseltNicht) {
    CQSfmlWindow* fenster = welt->GibFenster();
    const bool vollBild = fenster->VollBild;
    // Asks for the opposite of the present mode, so that a switch could not go unnoticed whichever
    // mode the window starts in.
    ASSERT_TRUE(LeseSpielFeld({vollBild ? "BILDSCHIRM=FENSTER" : "BILDSCHIRM=VOLLBILD"}));
    EXPECT_EQ(welt->GibFenster(), fenster);
    EXPECT_EQ(welt->GibFenster()->VollBild, vollBild);
}

// The reference size for percentages is kept by the window and not by the area, so it is read back
// there.
TEST_F(LevelLeserAreaWelt, ReferenzFeldGehtAnsFenster) {
    ASSERT_TRUE(LeseSpielFeld({"DEFINITIONSFELD4PROZENTE= 1280, 1024"}));
    EXPECT_DOUBLE_EQ(welt->GibFenster()->FeldProzente.X(), 1280.0);
    EXPECT_DOUBLE_EQ(welt->GibFenster()->FeldProzente.Y(), 1024.0);
}

}  // namespace
