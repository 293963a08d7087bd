#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQUbsFenster.h"
#include "base/CQPunkt.h"
#include "draw/CQZeichnen.h"
#include "draw/CQZnObjekt.h"
#include "game/CQTamerixWelt.h"
#include "tests/common/FeldWeltTest.h"
#include "ui/CQInfo.h"

namespace {

struct InfoLageFall {
    const char* name;
    bool ubsGezeigt;
};

void PrintTo(const InfoLageFall& f, std::ostream* os) { *os << f.name; }

// The message step of a world on an 800 x 600 window whose current play
// field has its overview window in the bottom-left corner.
class WeltInfoLage : public FeldWeltTest, public ::testing::WithParamInterface<InfoLageFall> {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        ASSERT_TRUE(BaueWelt(800, 600, 1.0, CQPunkt(800.0, 600.0)));
        feld = dynamic_cast<CQTamerixArea*>(welt->HolSpielFeld());
        ASSERT_NE(feld, nullptr);
        ASSERT_NE(feld->HolUbsFenster(), nullptr);
        uint8_t gezeichnet = 0;
        int32_t vorschub = 0;
        CQZnLayer::TextMass(9, gezeichnet, textHoehe, vorschub);
    }
    // The texts of the log's layer.
    const std::vector<CQZnObjekt*>& Texte() const {
        return welt->pZeichnen->FindeEbene(20)->FindeLayer(108, false)->Objekte;
    }

    CQTamerixArea* feld = nullptr;
    int32_t textHoehe = 0;
};

}  // namespace

// The newest line's top edge is at the start point: the world's log point,
// or 14 pixels above the overview window while that is shown.
TEST_P(WeltInfoLage, StartpunktNachUebersichtsFenster) {
    CQUbsFenster* ubs = feld->HolUbsFenster();
    ubs->SetzAktiv(GetParam().ubsGezeigt);
    welt->pInfo->NeueMeldung("neu");
    ASSERT_TRUE(welt->ZeigInfo(true));

    const CQPunkt ecke = ubs->GibBildUrsprung();
    const CQPunkt start = GetParam().ubsGezeigt ? CQPunkt(ecke.X(), ecke.Y() - 14.0) : welt->ptInfo;
    ASSERT_EQ(Texte().size(), 1u);
    EXPECT_EQ(Texte()[0]->Text->GibText(), "neu");
    EXPECT_DOUBLE_EQ(Texte()[0]->Punkt1->x, start.X());
    EXPECT_DOUBLE_EQ(Texte()[0]->Punkt1->y, start.Y() + textHoehe);
}

INSTANTIATE_TEST_SUITE_P(Faelle, WeltInfoLage,
                         ::testing::Values(InfoLageFall{"UebersichtGezeigt", true},
                                           InfoLageFall{"UebersichtVerborgen", false}),
                         [](const ::testing::TestParamInfo<InfoLageFall>& info) {
                             return std::string(info.param.name);
                         });
