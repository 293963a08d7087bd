// A level's first objects in a data folder laid out as the start script does:
// the player's craft, a target circle and a rocket, from the catalogue and,
// for a rocket the catalogue lacks, from our craft definition file.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "area/CQTamerixAreaObj.h"
#include "craft/CQAreaMbl.h"
#include "defs/CQDefAreaMbl.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/SpeicherStream.h"

namespace {

class ErzeugenImDatenOrdner : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        KopiereFahrzeugDatei();
        BaueFensterloseWelt(CQPunkt(2000.0, 2000.0), true);
        reg = area->HolAreaObj();
        welt->bMitAreaMobil = true;
        welt->lStartPosition = 3;
    }

    bool ImFahrzeugListe(const CQAreaMbl* mbl) const {
        const auto& liste = reg->GibMblListe();
        return std::find(liste.begin(), liste.end(), mbl) != liste.end();
    }

    // The three objects of the level start; the rocket is returned.
    CQAreaMbl* ErzeugeDrei() {
        reg->AddAreaMobil(CQString("AREAMOBIL"));
        CQAreaMbl* spieler = reg->HolAreaMobil();
        EXPECT_NE(spieler, nullptr);
        if (spieler) {
            EXPECT_TRUE(ImFahrzeugListe(spieler));
            EXPECT_TRUE(spieler->IstAktiv());
            // Start code 3: left of the field centre by 0.37 of the view.
            EXPECT_LT(spieler->GibPosition().X(), 1000.0);
            EXPECT_EQ(spieler->GibPosition().Y(), 1000.0);
        }
        CQAreaMbl* kreis = reg->AddAreaMbl(0, CQString("ZIELKREIS300"), CQString("Ziel"), true,
                                           CQPunkt(300.0, 0.0), 0.0, 0.0, 0);
        EXPECT_NE(kreis, nullptr);
        if (kreis) {
            EXPECT_TRUE(ImFahrzeugListe(kreis));
            EXPECT_EQ(kreis->GibTypus(), 1035);
        }
        CQAreaMbl* rakete = reg->AddAreaMbl(2, CQString("RAKETE"), CQString("R1"), true,
                                            CQPunkt(0.0, 300.0), 1.0, 2.0, 0);
        EXPECT_NE(rakete, nullptr);
        if (rakete) {
            EXPECT_TRUE(ImFahrzeugListe(rakete));
            EXPECT_TRUE(rakete->IstAktiv());
            EXPECT_FALSE(rakete->IstExodus());
            EXPECT_EQ(rakete->GibName(), CQString("R1"));
            EXPECT_EQ(rakete->GibPosition().Y(), 1300.0);
        }
        EXPECT_EQ(reg->GibMblListe().size(), 3u);
        return rakete;
    }

    CQTamerixAreaObj* reg = nullptr;
};

TEST_F(ErzeugenImDatenOrdner, RaketeAusDemKatalog) {
    CQAreaMbl* rakete = ErzeugeDrei();
    ASSERT_NE(rakete, nullptr);
    EXPECT_EQ(rakete->GibTypus(), 1013);
    EXPECT_NE(rakete->GibKraftWerk(), nullptr);
    EXPECT_NE(rakete->GibTreibWerk(), nullptr);
}

TEST_F(ErzeugenImDatenOrdner, RaketeAusDerDefinitionsDatei) {
    // The catalogue again, through its records' bytes, without the rocket.
    CQDefAreaMbl* wurzel = reg->HolDefAreaMbl();
    std::vector<std::vector<uint8_t>> records;
    for (const CQDefAreaMbl* def : wurzel->GibKatalog())
        if (def->sTypName != CQString("RAKETE")) records.push_back(RecordVon(*def));
    wurzel->LeereKatalog();
    for (const auto& bytes : records) {
        CQSpeicherIStream is(bytes);
        auto* def = new CQDefAreaMbl();
        def->Laden(is);
        def->pBesitzer = reg;
        wurzel->AddKatalog(def);
    }
    ASSERT_EQ(wurzel->Finde(CQString("RAKETE")), nullptr);

    CQAreaMbl* rakete = ErzeugeDrei();
    ASSERT_NE(rakete, nullptr);
    // The file sets no type code; it gives the rocket's texts and outline.
    EXPECT_EQ(rakete->GibTypus(), -1);
    EXPECT_EQ(rakete->GibInfo2(), CQString("Rakete Typ0"));
    EXPECT_EQ(rakete->GibFormen().size(), 1u);
}

}  // namespace
