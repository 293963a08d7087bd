#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "area/CQTxGeoSpr.h"
#include "area/CQTxGeoSys.h"
#include "area/CQTxPkListe.h"
#include "bodies/CQAreaGrv.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrvEigen.h"
#include "physics/CQMark.h"
#include "tests/common/FallName.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/InfoPlanet.h"
#include "tests/common/ZeichenAuftraege.h"

namespace {

// A planet of radius 20 standing in the middle of a 1000 x 750 window in
// kept mode, at zoom 0.5 (its picture radius 10), the game running.
class GrvInfo : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueWelt(1000, 750, 0.5, CQPunkt(2000, 1500));
        g = NeuerInfoPlanet(area.get(), CQPunkt(1000.0, 750.0));
        mark = g->ErzeugeMark();
        welt->SetzPause(false);
    }
    std::vector<std::string> Texte() const {
        std::vector<std::string> t;
        for (const ZeichenAuftrag& a : TextAuftraege(*welt->GibZeichnen(), 400, 1102)) t.push_back(a.Text());
        return t;
    }
    std::size_t Linien() const { return ArtAuftraege(*welt->GibZeichnen(), CQZnObjekt::ArtLinie, 400, 1102).size(); }
    // The observation of a fresh planet with the orbit-ellipse switch on,
    // its last step successful, and n points in its relative where-from
    // trace.
    void FrischeBeobachtung(int n) {
        mark->bEllipse = true;
        g->GibEigen()->HolBeobachtung();
        g->SetzeInUmlaufBahn(true);
        CQTxGeoSpr* spur = g->ErzeugeGeoSpur();
        ASSERT_NE(spur, nullptr);
        ASSERT_NE(spur->GibWoherRelativ(), nullptr);
        for (int i = 0; i < n; ++i) spur->GibWoherRelativ()->AddKopieEnde(CQPunkt(10.0 * i, 0.0));
    }

    CQAreaGrv* g = nullptr;
    CQMark* mark = nullptr;
    const uint8_t an = 1;
    const uint8_t aus = 0;
};

}  // namespace

TEST_F(GrvInfo, NichtGezeigtNichts) {
    mark->bInfoKurz = mark->bInfoLang = true;
    g->InfoText(false, false, true, true, true);
    EXPECT_TRUE(AlleAuftraege(*welt->GibZeichnen()).empty());
}

// Marked, both switches off, not under the mouse: while running only the
// brackets; halted also the info block (cross and label), still no data.
TEST_F(GrvInfo, OhneSchalterNurKlammernInDerPauseMitBlock) {
    mark->bMarkiert = true;
    g->InfoText(true, false, false, false, true);
    EXPECT_TRUE(Texte().empty());
    EXPECT_EQ(Linien(), 8u);
    welt->GibZeichnen()->RuckSetzen();
    welt->SetzPause(true);
    g->InfoText(true, false, false, false, true);
    const auto texte = Texte();
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0].compare(0, 5, "Erde\n"), 0);
    EXPECT_EQ(Linien(), 8u + 2u);
}

TEST_F(GrvInfo, KurzNurStatusLeererStatusKeinText) {
    mark->bMarkiert = true;
    g->InfoText(true, false, true, false, false);
    // Only the info block's name (short info asks for its long form): no
    // data text without a status.
    ASSERT_EQ(Texte().size(), 1u);
    EXPECT_EQ(Texte()[0], "Erde");
    welt->GibZeichnen()->RuckSetzen();
    FrischeBeobachtung(9);
    g->InfoText(true, false, true, false, false);
    const auto texte = Texte();
    ASSERT_EQ(texte.size(), 2u);
    EXPECT_EQ(texte[0], "Umlaufbahn(Daten(9/6))");
}

TEST_F(GrvInfo, OhneEllipsenSchalterKeinStatus) {
    FrischeBeobachtung(3);
    mark->bEllipse = false;
    EXPECT_EQ(g->GibBahnStatus().GibText(), "");
    mark->bEllipse = true;
    EXPECT_EQ(g->GibBahnStatus().GibText(), "Umlaufbahn(Daten(3/6))");
}

// The status needs the observation, its last step successful, the
// ellipse not yet fixed and the mark's ellipse switch.
struct StatusFall {
    const char* name;
    bool beobachtung;
    bool umlauf;
    bool fest;
    bool ellipse;
    const char* status;
};
class GrvBahnStatus : public GrvInfo, public ::testing::WithParamInterface<StatusFall> {};

TEST_P(GrvBahnStatus, NurMitAktiverBeobachtung) {
    const StatusFall& f = GetParam();
    if (f.beobachtung) FrischeBeobachtung(3);
    g->SetzeInUmlaufBahn(f.umlauf);
    mark->bEllipse = f.ellipse;
    if (CQTxGeoSys* sys = g->GibEigen()->GibBeobachtung()) sys->bEllipseFest = f.fest ? 1 : 0;
    EXPECT_EQ(g->GibBahnStatus().GibText(), f.status);
    mark->bMarkiert = true;
    g->InfoText(true, false, true, false, false);
    // The short info shows the status and the info block's name.
    EXPECT_EQ(Texte().size(), std::string(f.status).empty() ? 1u : 2u);
}
INSTANTIATE_TEST_SUITE_P(
    Beobachtung, GrvBahnStatus,
    ::testing::Values(StatusFall{"Aktiv", true, true, false, true, "Umlaufbahn(Daten(3/6))"},
                      StatusFall{"LetzterSchrittOhneBahn", true, false, false, true, ""},
                      StatusFall{"EllipseFest", true, true, true, true, ""},
                      StatusFall{"OhneEllipsenSchalter", true, true, false, false, ""},
                      StatusFall{"OhneBeobachtung", false, true, false, true, ""}),
    [](const auto& i) { return FallName(i.param.name); });

// The data text's side: left beyond five sixths of the width, for a body
// moving right, and for one a planet generator has caught.
struct SeitenFall {
    const char* name;
    double richtung;
    bool gefangen;
    bool links;
};
class GrvTextSeite : public GrvInfo, public ::testing::WithParamInterface<SeitenFall> {};

TEST_P(GrvTextSeite, LinksOderRechts) {
    const SeitenFall& f = GetParam();
    g->SetzeGeschwindigkeit(1.0);
    g->SetzeRichtung(f.richtung);
    g->SetzeGefangen(f.gefangen);
    g->InfoText(true, false, false, true, false);
    const auto texte = TextAuftraege(*welt->GibZeichnen(), 400, 1102);
    ASSERT_GE(texte.size(), 1u);
    // The body's screen point is x 500.
    EXPECT_EQ(texte[0].objekt->Punkt1->X() < 500.0, f.links) << texte[0].objekt->Punkt1->X();
}
INSTANTIATE_TEST_SUITE_P(Seiten, GrvTextSeite,
                         ::testing::Values(SeitenFall{"NachLinksFrei", kPi, false, false},
                                           SeitenFall{"NachLinksGefangen", kPi, true, true},
                                           SeitenFall{"NachRechts", 0.0, false, true}),
                         [](const auto& i) { return FallName(i.param.name); });

TEST_F(GrvInfo, FragmentMitGenerationUndTausendern) {
    g->SetzeFragmentGeneration(2);
    g->SetzeMassen(12345.0, 12345.0);
    g->InfoText(true, false, false, true, false);
    const auto texte = Texte();
    ASSERT_GE(texte.size(), 1u);
    const std::string& t = texte[0];
    EXPECT_EQ(t.compare(0, 13, "Ra 20(20):2\nG"), 0) << t;
    EXPECT_NE(t.find("\nMa 12T(12T)\nBv "), std::string::npos) << t;
}

TEST_F(GrvInfo, DatenBlockMitStatusAmEnde) {
    FrischeBeobachtung(2);
    g->InfoText(true, false, false, true, false);
    const auto texte = Texte();
    ASSERT_GE(texte.size(), 1u);
    const std::string& t = texte[0];
    // A planet's long info leads with its season text.
    EXPECT_EQ(t.compare(0, 3, "Jz="), 0) << t;
    EXPECT_NE(t.find("\nRa 20(20)\nGa "), std::string::npos) << t;
    EXPECT_EQ(t.substr(t.size() - 23), "\nUmlaufbahn(Daten(2/6))");
}

struct KlammerFall {
    const char* name;
    double radius;     // field units, at zoom 0.5
    bool zentrum;      // the marking centre: chevrons
    double laenge;     // of each of the eight segments, pixels
};
class GrvKlammern : public GrvInfo, public ::testing::WithParamInterface<KlammerFall> {};

TEST_P(GrvKlammern, AchtStrecken) {
    const KlammerFall& f = GetParam();
    g->SetzeRadius(f.radius);
    g->Aktualisiere(&aus, &an);
    mark->bMarkierungAktiv = f.zentrum;
    g->InfoText(true, false, false, false, true);
    const auto linien = ArtAuftraege(*welt->GibZeichnen(), CQZnObjekt::ArtLinie, 400, 1102);
    ASSERT_EQ(linien.size(), 8u);
    for (const ZeichenAuftrag& a : linien) {
        EXPECT_NEAR(LinienLaenge(*a.objekt), f.laenge, 1e-9);
    }
}
// s = 2 r zoom + 30: 50 for r 10 (the square of 60, segments 20), 230 for
// r 100 (segments 43); chevron arms run b / sqrt 2 along both axes.
INSTANTIATE_TEST_SUITE_P(Groessen, GrvKlammern,
                         ::testing::Values(KlammerFall{"KleinSechzig", 10.0, false, 20.0},
                                           KlammerFall{"Gross", 100.0, false, 43.0},
                                           KlammerFall{"ZentrumWinkel", 10.0, true, 20.0}),
                         [](const auto& i) { return FallName(i.param.name); });

TEST_F(GrvInfo, RechtsAmRandTextLinks) {
    g->SetzePosition(CQPunkt(1700.0, 750.0));  // 850 pixels: beyond five sixths of 1000
    g->Aktualisiere(&aus, &an);
    g->SetzeGeschwindigkeit(1.0);
    g->SetzeRichtung(kPi);  // moving left
    g->InfoText(true, false, false, true, false);
    const auto texte = TextAuftraege(*welt->GibZeichnen(), 400, 1102);
    ASSERT_GE(texte.size(), 1u);
    EXPECT_LT(texte[0].objekt->Punkt1->X(), 850.0);
}
