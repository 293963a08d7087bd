// The jump drive of a level craft: its readouts on a kept-mode scene
// manager (the symbol always, the texts only with a target) and the plant
// it charges from.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "draw/CQZeichnen.h"
#include "draw/CQZnObjekt.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQSprung.h"
#include "tests/area/AreaFrameFeld.h"
#include "tests/common/ZeichenAuftraege.h"

namespace {

using frame::kMitte;

// Each test starts with a craft in the middle of the area and the drive that craft creates. The
// tests set the drive's values, call its text methods and then read the orders back from the scene
// manager, so nothing has to be rendered. The charging tests below use the same craft for its
// plant.
class SprungAnzeige : public AreaBildFeld {
protected:
    void SetUp() override {
        AreaBildFeld::SetUp();
        mbl = Craft(kMitte, kMitte);
        sprung = mbl->ErzeugeSprung();
        // Drops the orders recorded during setup, so the exact counts in the tests cover only what
        // their own calls draw.
        z->RuckSetzen();
    }
    std::vector<ZeichenAuftrag> Texte() const { return TextAuftraege(*z, 200, 109); }
    // Circles and lines are added up, so the count alone does not show a change in the mix of the
    // two.
    size_t Symbolteile() const {
        return ArtAuftraege(*z, CQZnObjekt::ArtKreis, 500, 2200).size() +
               ArtAuftraege(*z, CQZnObjekt::ArtLinie, 500, 2200).size();
    }

    CQAreaMbl* mbl = nullptr;
    CQSprung* sprung = nullptr;
};

TEST_F(SprungAnzeige, OhneZielNurDasSymbol) {
    sprung->InfoText();
    sprung->PruefText();
    sprung->HyperRaumZeitText();
    EXPECT_EQ(Symbolteile(), 5u);
    EXPECT_TRUE(Texte().empty());
}

// Without a plant the drive holds nothing: no jump, 0 percent.
TEST_F(SprungAnzeige, OhneKraftWerkKeinSprungMitNullProzent) {
    mbl->SetzeKraftWerk(nullptr);
    ASSERT_EQ(mbl->GibKraftWerk(), nullptr);
    // The drive from SetUp was created while the craft still had its plant, so a second one is
    // built after the removal to start with a maximum of 0.
    CQSprung ohne(mbl);
    EXPECT_DOUBLE_EQ(ohne.dEnergieMax, 0.0);
    // A target is needed here, because without one no text is drawn at all.
    ohne.SetzeZiel(CQPunkt(100.0, 100.0));
    ohne.PruefText();
    const auto texte = Texte();
    ASSERT_EQ(texte.size(), 1u);
    // rfind with position 0 can match only at the very start, which makes this a prefix check.
    EXPECT_EQ(texte[0].Text().rfind("Kein Sprung m\xF6glich!\n", 0), 0u) << texte[0].Text();
    // The maximum is 0 here, so the share must still be printed as 0 percent.
    EXPECT_NE(texte[0].Text().find("GSS(En)= 0(0%)"), std::string::npos) << texte[0].Text();
    EXPECT_EQ(Symbolteile(), 5u);
}

struct FarbFall {
    const char* name;
    double weite;
    uint8_t farbe;
};

class SprungFarbe : public SprungAnzeige, public ::testing::WithParamInterface<FarbFall> {};

// The values are written straight into the drive, so the colour depends on fixed numbers and not
// on a search.
TEST_P(SprungFarbe, WeiteGegenZielAbstand) {
    sprung->SetzeZiel(CQPunkt(100.0, 100.0));
    sprung->dLaenge = 12.0;
    sprung->dTangentenWinkel = 0.01;
    sprung->dSprungDistanz = 1000.0;
    sprung->dWeite = GetParam().weite;
    sprung->PruefText();
    const auto texte = Texte();
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0].Text().rfind("Tangente(Grv)= ", 0), 0u);
    EXPECT_EQ(texte[0].objekt->Farbe, GetParam().farbe);
}

// The limit is 0.9 of the distance 1000, which is 900, and it is strict: 901 gives 232, while
// exactly 900 still gives 237.
INSTANTIATE_TEST_SUITE_P(Faelle, SprungFarbe,
                         ::testing::Values(FarbFall{"NahAmZiel", 901.0, 232}, FarbFall{"GenauNeunZehntel", 900.0, 237},
                                           FarbFall{"Kurz", 100.0, 237}),
                         [](const ::testing::TestParamInfo<FarbFall>& i) { return std::string(i.param.name); });

// The drive's marks take the view's scale alone: a craft drawn larger by
// its own picture scale keeps the same rings and readout place.
TEST_F(SprungAnzeige, NurDerAnsichtMassstab) {
    const double s = area->GibMassstab();
    const double r = mbl->GibRadius();
    // The radii are cut to whole numbers, so rings this small could look equal at different
    // scales.
    ASSERT_GT(0.22 * s * r, 1.0);
    sprung->SetzeZiel(CQPunkt(100.0, 100.0));
    struct Bild {
        std::vector<int32_t> radien;
        double textY;
    };
    auto zeichne = [&](double eigen) {
        // Without this the second picture would also return the circles of the first.
        z->RuckSetzen();
        mbl->SetzeMassstab(eigen);
        sprung->PruefText();
        Bild b{{}, 0.0};
        for (const ZeichenAuftrag& a : ArtAuftraege(*z, CQZnObjekt::ArtKreis, 500, 2200))
            b.radien.push_back(a.objekt->Radius);
        const auto texte = Texte();
        if (texte.size() == 1u) b.textY = texte[0].objekt->Punkt1->Y();
        return b;
    };
    const Bild eins = zeichne(1.0);
    // The larger ring must be drawn first, as the order counts in this comparison. With s * r = 10
    // the radii would be 3 and 2.
    EXPECT_EQ(eins.radien, (std::vector<int32_t>{static_cast<int32_t>(0.33 * s * r),
                                                 static_cast<int32_t>(0.22 * s * r)}));
    const Bild gross = zeichne(2.5);
    EXPECT_EQ(gross.radien, eins.radien);
    EXPECT_DOUBLE_EQ(gross.textY, eins.textY);
}

TEST_F(SprungAnzeige, HyperRaumZeitInDerFensterMitte) {
    sprung->SetzeZiel(CQPunkt(100.0, 100.0));
    // The number shown comes from the craft, not from the drive's own lHyperZeit.
    mbl->SetzeHyperRaumZeit(42);
    sprung->HyperRaumZeitText();
    const auto texte = Texte();
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0].Text(), "Hyper-Raum-Zeit= 42");
}

}  // namespace

namespace {

// The plant's output setting while the drive charges, by the drive's share.
struct LeistungsFall {
    const char* name;
    double anteil;
    double faktor;  // of the nominal output; 0: untouched
};

class SprungLaden : public SprungAnzeige, public ::testing::WithParamInterface<LeistungsFall> {};

TEST_P(SprungLaden, LeistungNachLadung) {
    CQAreaMblKraftWerk* werk = mbl->GibKraftWerk();
    ASSERT_NE(werk, nullptr);
    ASSERT_GT(werk->GibAkkuKapazitaet(), 0.0);
    // A full store gives the drive something to charge from.
    werk->SetzeLadung(werk->GibAkkuKapazitaet());
    ASSERT_GT(sprung->dEnergieMax, 0.0);
    sprung->SetzeLadung(GetParam().anteil);
    // 123 is a marker set just before charging; finding it afterwards shows that the output was
    // left alone.
    werk->SetzeProduktion(123.0);
    sprung->LadeEnergie();
    const double erwartet = GetParam().faktor > 0.0 ? GetParam().faktor * werk->GibMaxProduktion() : 123.0;
    EXPECT_DOUBLE_EQ(werk->GibProduktion(), erwartet);
    EXPECT_LE(sprung->GibEnergie(), sprung->dEnergieMax);
}

INSTANTIATE_TEST_SUITE_P(Faelle, SprungLaden,
                         ::testing::Values(LeistungsFall{"UnterSiebzig", 0.5, 0.6}, LeistungsFall{"UnterNeunzig", 0.8, 0.5},
                                           LeistungsFall{"AbNeunzig", 0.95, 0.0}),
                         [](const ::testing::TestParamInfo<LeistungsFall>& i) { return std::string(i.param.name); });

}  // namespace
