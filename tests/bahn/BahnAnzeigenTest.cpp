// The level game's technical displays as its edition reaches them: the
// data text of a marked body, the labelled forecast and the gravity probe
// in the message display; the engine's edition shows none of them, and the
// body's name label in their place.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQTxGeoSpr.h"
#include "area/CQTxPkListe.h"
#include "base/CQEdition.h"
#include "bodies/CQAreaGrv.h"
#include "editions/bahn/CQEditionBahn.h"
#include "game/CQWeltZustand.h"
#include "physics/CQMark.h"
#include "tests/common/FallName.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/InfoPlanet.h"
#include "tests/common/ZeichenAuftraege.h"
#include "ui/CQBefehle.h"
#include "ui/CQMausImSpiel.h"

namespace {

// A marked planet with long info and a where-to forecast of three points in
// the middle of a level's 1000 x 750 window at zoom 0.5, the mark display
// on, under the level game's edition or the engine's.
class BahnAnzeigen : public FeldWeltTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        if (GetParam()) SetzeEdition(&bahn);
        BaueWelt(1000, 750, 0.5, CQPunkt(2000, 1500), true);
        welt->pSpielFeld = area.get();
        g = NeuerInfoPlanet(area.get(), CQPunkt(1000.0, 750.0));
        CQMark* mark = g->ErzeugeMark();
        mark->bMarkiert = mark->bInfoLang = mark->bSpur = mark->bWohin = true;
        g->SetzeImRadar(true);
        area->SetzMarkierung(true);
        CQTxGeoSpr* spur = g->ErzeugeGeoSpur();
        ASSERT_NE(spur, nullptr);
        ASSERT_NE(spur->GibWohin(), nullptr);
        spur->GibWohin()->Leeren();
        for (int i = 0; i < 3; ++i) spur->GibWohin()->AddKopieEnde(CQPunkt(1000.0 + 40.0 * i, 750.0));
        welt->SetzPause(false);
    }
    void TearDown() override {
        welt->pSpielFeld = nullptr;
        SetzeEdition(nullptr);
        FeldWeltTest::TearDown();
    }
    bool HatText(const std::string& anfang) const {
        for (const ZeichenAuftrag& a : AlleAuftraege(*welt->GibZeichnen()))
            if ((a.Art() == CQZnObjekt::ArtText || a.Art() == CQZnObjekt::ArtPixelText) &&
                a.Text().compare(0, anfang.size(), anfang) == 0)
                return true;
        return false;
    }

    CQEditionBahn bahn;
    CQAreaGrv* g = nullptr;
};

}  // namespace

TEST_P(BahnAnzeigen, KoerperTextUndBeschrifteteVorschau) {
    g->Zeichne(false);
    EXPECT_EQ(HatText("Ra 20(20)"), GetParam());
    EXPECT_EQ(HatText("+50"), GetParam());
    EXPECT_EQ(HatText("100#"), GetParam());
}

// The body's big name label stands over it only where no info text takes
// its place (the info block beside it names the body too).
TEST_P(BahnAnzeigen, NamensEtikettNurOhneInfoText) {
    g->Zeichne(false);
    const std::vector<ZeichenAuftrag> etiketten = TextAuftraege(*welt->GibZeichnen(), 900, 1000);
    ASSERT_EQ(etiketten.size(), GetParam() ? 0u : 1u);
    if (!GetParam()) {
        EXPECT_EQ(etiketten[0].Text(), "Erde");
    }
}

TEST_P(BahnAnzeigen, SondeMitDenMeldungen) {
    if (!welt->pBefehle) welt->pBefehle = new CQBefehle(welt.get());
    welt->lSpielModus = CQWeltZustand::ModusSpiel;
    CQMausImSpiel* maus = welt->pBefehle->GibMaus();
    maus->SetzWelt(welt.get());
    maus->ZeigCursor(true);
    maus->BildPunkt = CQPunkt(100.0, 100.0);
    maus->WeltPunkt = area->BildZuFeldKopie(maus->BildPunkt);
    maus->ImFeld = true;
    welt->ZeigInfo(false);
    EXPECT_EQ(TextAuftraege(*welt->GibZeichnen(), 20, 10002).size(), GetParam() ? 1u : 0u);
    // Not while the info display is off.
    welt->GibZeichnen()->RuckSetzen();
    area->SetzInfoZeigen(false);
    welt->ZeigInfo(false);
    EXPECT_TRUE(TextAuftraege(*welt->GibZeichnen(), 20, 10002).empty());
}

INSTANTIATE_TEST_SUITE_P(Editionen, BahnAnzeigen, ::testing::Values(false, true),
                         [](const auto& i) { return std::string(i.param ? "Bahn" : "Engine"); });
