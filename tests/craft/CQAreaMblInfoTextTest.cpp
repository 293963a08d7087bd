// The info text beside a craft: what the block text holds by switches and
// stage, and that a craft of type 1034 draws nothing.

#include <gtest/gtest.h>

#include <string>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "craft/CQAreaMbl.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQMark.h"
#include "tests/common/ZeichenAuftraege.h"
#include "tests/craft/AnzeigeWelt.h"

namespace {

using InfoMbl = AnzeigeMbl;

class InfoText : public AnzeigeWelt {
protected:
    InfoMbl* Neu(const char* typ) {
        InfoMbl* m = NeuesMbl(typ, 10.0);
        m->ErzeugeMark();
        return m;
    }
    // The level one below the first stage, or at it.
    void StufeEins(bool erreicht) {
        const int32_t schwelle = welt->GibStufenSchwelle(1);
        welt->SetzLevelNummer(erreicht ? schwelle : schwelle - 1);
        ASSERT_EQ(welt->IstStufeErreicht(1), erreicht);
    }
};

TEST_F(InfoText, Typ1034LeerUndOhneZeichnen) {
    InfoMbl* m = Neu("LEER");
    welt->GibZeichnen()->RuckSetzen();
    EXPECT_TRUE(m->InfoText(true, true, true, true, false, false, false, true).GibText().empty());
    EXPECT_TRUE(AlleAuftraege(*welt->GibZeichnen()).empty());
}

TEST_F(InfoText, OhneZeigenNichts) {
    InfoMbl* m = Neu("FLIEGER");
    welt->GibZeichnen()->RuckSetzen();
    EXPECT_TRUE(m->InfoText(false, true, true, true, false, false, false, true).GibText().empty());
    EXPECT_TRUE(AlleAuftraege(*welt->GibZeichnen()).empty());
}

TEST_F(InfoText, NurLangGibtMassenZeile) {
    InfoMbl* m = Neu("FLIEGER");
    const std::string text = m->InfoText(true, false, false, true, false, false, false, false).GibText();
    EXPECT_EQ(text.rfind("\nMa(", 0), 0u) << text;
}

TEST_F(InfoText, VorStufeEinsNurKraftWerkName) {
    StufeEins(false);
    InfoMbl* m = Neu("FLIEGER");
    m->dZustand = 0.5;
    const std::string text = m->InfoText(true, false, true, true, false, false, false, false).GibText();
    EXPECT_EQ(text.rfind("Kw'", 0), 0u) << text;
    EXPECT_EQ(text.find("\nAk"), std::string::npos) << text;
    EXPECT_NE(text.find("\nTw'"), std::string::npos) << text;
}

TEST_F(InfoText, AbStufeEinsProzenteUndAkku) {
    StufeEins(true);
    InfoMbl* m = Neu("FLIEGER");
    const std::string text = m->InfoText(true, false, true, true, false, false, false, false).GibText();
    EXPECT_EQ(text.rfind("\nKw'", 0), 0u) << text;
    EXPECT_NE(text.find("\nAk\f(222)("), std::string::npos) << text;
}

}  // namespace

namespace {

// Corner panel groups of the player's craft: none while no craft is marked;
// three a frame, a fourth request counts and draws nothing.
TEST_F(InfoText, TechnikPanelsJeBildHoechstensDrei) {
    InfoMbl* m = Neu("FLIEGER");
    m->SetzeAreaMobil(true);
    CQTamerixAreaObj* reg = area->HolAreaObj();
    ASSERT_NE(reg, nullptr);
    reg->ZaehleMarken();
    welt->GibZeichnen()->RuckSetzen();
    m->ZeigeTechnikPanels();
    EXPECT_EQ(reg->lTechnikPanels, 0);
    EXPECT_TRUE(AlleAuftraege(*welt->GibZeichnen()).empty());

    m->GibMark()->bMarkiert = true;
    reg->ZaehleMarken();
    for (int i = 0; i < 3; ++i) m->ZeigeTechnikPanels();
    EXPECT_EQ(reg->lTechnikPanels, 3);
    welt->GibZeichnen()->RuckSetzen();
    m->ZeigeTechnikPanels();
    EXPECT_EQ(reg->lTechnikPanels, 4);
    EXPECT_TRUE(AlleAuftraege(*welt->GibZeichnen()).empty());
    // The third group stands bottom left, 77 pixels in before the game starts.
    EXPECT_EQ(reg->ptTechnikPanel.X(), 77.0);
    EXPECT_EQ(reg->ptTechnikPanel.Y(), 750.0 - 77.0 - 262.0 - 4.0);
}

}  // namespace
