// The info text beside a craft: what the block text holds by switches and
// stage, and that a craft of type 1034 draws nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/Geometrie.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblHulle.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTank.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "craft/CQAreaMblWaffen.h"
#include "draw/CQZeichnen.h"
#include "draw/CQZnObjekt.h"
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
    // The long text's object on plane 500, or null.
    const CQZnObjekt* LangText() const {
        for (const ZeichenAuftrag& a : TextAuftraege(*welt->GibZeichnen(), 500))
            if (a.Text().rfind("Ra(", 0) == 0) return a.objekt;
        return nullptr;
    }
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

// The hull piece shows from the second stage on, the plant's from the first.
TEST_F(InfoText, RumpfErstAbStufeZwei) {
    InfoMbl* m = Neu("FLIEGER");
    ASSERT_NE(m->GibHulle(), nullptr);
    m->GibHulle()->SetzeZustand(0.5);
    const std::string rumpf = m->GibHulle()->GibText().GibText();
    ASSERT_FALSE(rumpf.empty());
    const int32_t schwelle = welt->GibStufenSchwelle(2);
    for (const int32_t level : {schwelle - 1, schwelle}) {
        welt->SetzLevelNummer(level);
        const std::string text = m->InfoText(true, false, true, true, false, false, false, false).GibText();
        EXPECT_EQ(text.rfind("\n" + rumpf + "\f(217)[50]", 0) == 0, level == schwelle) << level << ": " << text;
    }
}

// The centre brackets: side L = 2 R s + 30 once above 60 (truncated), with
// half and third of it; else 60, 30 and 20. The view's scale s is 0.5.
struct KlammerFall {
    const char* name;
    double radius;
    double halb;
    double drittel;
};

class ZentrumKlammern : public InfoText, public ::testing::WithParamInterface<KlammerFall> {};

TEST_P(ZentrumKlammern, EckeUndSchenkel) {
    InfoMbl* m = Neu("FLIEGER");
    m->SetzeRadius(GetParam().radius);
    welt->GibZeichnen()->RuckSetzen();
    m->InfoText(true, true, false, false, false, false, false, true);
    // The brackets' layer is the text layer, after the info cross's.
    std::vector<ZeichenAuftrag> linien = ArtAuftraege(*welt->GibZeichnen(), CQZnObjekt::ArtLinie, 500);
    ASSERT_FALSE(linien.empty());
    linien = ArtAuftraege(*welt->GibZeichnen(), CQZnObjekt::ArtLinie, 500, linien.back().layer);
    ASSERT_EQ(linien.size(), 8u);
    const CQPunkt& p = m->GibInfoPunkt();
    const CQZnObjekt& erste = *linien.front().objekt;
    EXPECT_DOUBLE_EQ(erste.Punkt1->X(), p.X() - GetParam().halb);
    EXPECT_DOUBLE_EQ(erste.Punkt1->Y(), p.Y() - GetParam().halb);
    EXPECT_DOUBLE_EQ(erste.Punkt2->X(), p.X() - GetParam().halb + GetParam().drittel);
    // The third bracket's corner, opposite the first: 3 thirds across and
    // down.
    const CQZnObjekt& letzte = *linien[4].objekt;
    EXPECT_DOUBLE_EQ(letzte.Punkt1->X(), p.X() - GetParam().halb + 3.0 * GetParam().drittel);
    EXPECT_DOUBLE_EQ(letzte.Punkt1->Y(), p.Y() - GetParam().halb + 3.0 * GetParam().drittel);
}

INSTANTIATE_TEST_SUITE_P(Faelle, ZentrumKlammern,
                         ::testing::Values(KlammerFall{"Radius10", 10.0, 30.0, 20.0},
                                           KlammerFall{"Genau60", 30.0, 30.0, 20.0},
                                           KlammerFall{"Radius32", 32.0, 31.0, 20.0},
                                           KlammerFall{"Radius80", 80.0, 55.0, 36.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The long text stands right of the craft unless the craft moves right or
// stands near the right edge, and always within 100 pixels of the left
// edge. The field maps x / 2 to the screen.
struct SeitenFall {
    const char* name;
    double feldX;
    double vx;
    bool links;
};

class LangTextSeite : public InfoText, public ::testing::WithParamInterface<SeitenFall> {};

TEST_P(LangTextSeite, NachBewegungUndRand) {
    InfoMbl* m = Neu("FLIEGER");
    m->SetzePositionUndBild(CQPunkt(GetParam().feldX, 750.0));
    m->SetzeGeschwindigkeitXY(GetParam().vx, 0.0);
    m->SetzeRichtung(GetParam().vx < 0.0 ? kPi : 0.0);
    welt->GibZeichnen()->RuckSetzen();
    m->InfoText(true, false, false, true, false, false, false, false);
    const CQZnObjekt* lang = nullptr;
    for (const ZeichenAuftrag& a : TextAuftraege(*welt->GibZeichnen(), 500))
        if (a.Text().rfind("Ra(", 0) == 0) lang = a.objekt;
    ASSERT_NE(lang, nullptr);
    EXPECT_EQ(lang->Punkt1->X() < m->GibInfoPunkt().X(), GetParam().links) << lang->Punkt1->X();
}

INSTANTIATE_TEST_SUITE_P(Faelle, LangTextSeite,
                         ::testing::Values(SeitenFall{"LinkerRandNachRechts", 100.0, 1.0, false},
                                           SeitenFall{"MitteNachRechts", 1000.0, 1.0, true},
                                           SeitenFall{"MitteNachLinks", 1000.0, -1.0, false},
                                           SeitenFall{"MitteRuhend", 1000.0, 0.0, false},
                                           SeitenFall{"RechterRandNachLinks", 1900.0, -1.0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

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

namespace {

// The weapons piece is labelled with the text of key "00200".
TEST_F(InfoText, WaffenEtikettMitSprachText) {
    StufeEins(true);
    InfoMbl* m = Neu("FLIEGER");
    m->SetzeWaffen(new CQAreaMblWaffen(m));
    const std::string text = m->InfoText(true, false, true, true, false, false, false, false).GibText();
    const std::string name = welt->HolText(CQString("00200"), CQString()).GibText();
    ASSERT_FALSE(name.empty());
    EXPECT_NE(text.find("\nWf'" + name + ":\f("), std::string::npos) << text;
}

// Without the short switch the block holds mass lines: the tankers show
// their tanks' contents before the craft's mass.
struct MassenFall {
    const char* name;
    int32_t typ;
    bool treib;
    bool kraft;
};

class MassenZeilen : public InfoText, public ::testing::WithParamInterface<MassenFall> {};

TEST_P(MassenZeilen, NachTyp) {
    CQDefAreaMbl* def = NeuerTyp(*area, "TANKER", GetParam().typ);
    RuesteFliegerAus(def);
    TrageTypEin(*area, def);
    InfoMbl* m = Neu("TANKER");
    CQAreaMblKraftWerk* kw = m->GibKraftWerk();
    CQAreaMblTreibWerk* tw = m->GibTreibWerk();
    ASSERT_TRUE(kw && tw);
    kw->SetzeInhalt(1234.0);
    tw->GibTank()->SetzeInhalt(56789.0);
    m->BerechneMasse();
    std::string erwartet;
    if (GetParam().treib) erwartet += "\nTrbMa(" + TausenderText(56789.0, 0).GibText() + ")";
    if (GetParam().kraft) erwartet += "\nKrfMa(" + TausenderText(1234.0, 0).GibText() + ")";
    erwartet += "\nMa(" + TausenderText(m->GibMasse(), 0).GibText() + ")";
    EXPECT_EQ(m->InfoText(true, false, false, true, false, false, false, false).GibText(), erwartet);
}

INSTANTIATE_TEST_SUITE_P(Faelle, MassenZeilen,
                         ::testing::Values(MassenFall{"BeideTanks1014", 1014, true, true},
                                           MassenFall{"KraftWerkTank1015", 1015, false, true},
                                           MassenFall{"TreibWerkTank1016", 1016, true, false},
                                           MassenFall{"Flieger1001", 1001, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The long text's anchor beside the centre brackets and the mini panels
// below the craft reach the drawn outline when it lies outside the radius;
// without brackets the long text keeps to the radius. Scale 0.5: radius 10
// is 5 pixels, the outline 20 further out is 15.
struct AussenFall {
    const char* name;
    double zusatz;
    bool zentrum;
    double abstand;  // of the long text's anchor from the craft, pixels
};

class AussenRadius : public InfoText, public ::testing::WithParamInterface<AussenFall> {};

TEST_P(AussenRadius, LangTextAnker) {
    InfoMbl* m = Neu("FLIEGER");
    m->SetzeRadiusZusatz(GetParam().zusatz);
    welt->GibZeichnen()->RuckSetzen();
    m->InfoText(true, false, false, true, false, false, false, GetParam().zentrum);
    const CQZnObjekt* lang = LangText();
    ASSERT_NE(lang, nullptr);
    EXPECT_DOUBLE_EQ(lang->Punkt1->X(), m->GibInfoPunkt().X() + GetParam().abstand);
}

INSTANTIATE_TEST_SUITE_P(Faelle, AussenRadius,
                         ::testing::Values(AussenFall{"ZentrumAussen", 20.0, true, 15.0 + 40.0},
                                           AussenFall{"ZentrumInnen", -4.0, true, 5.0 + 40.0},
                                           AussenFall{"OhneZentrumRadius", 20.0, false, 5.0 + 8.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InfoText, MiniPanelsUnterDemUmriss) {
    InfoMbl* m = Neu("FLIEGER");
    m->SetzeAreaMobil(true);
    m->SetzeRadiusZusatz(20.0);
    welt->GibZeichnen()->RuckSetzen();
    m->InfoText(true, false, false, false, false, true, false, false);
    // The plant's panel left, the engine's right, their corners 10 pixels
    // below the outline.
    const CQPunkt p = m->GibInfoPunkt();
    int32_t links = 0, rechts = 0;
    for (const ZeichenAuftrag& a : AlleAuftraege(*welt->GibZeichnen())) {
        if (a.ebene != 20 || a.layer != 10001 || !a.objekt->Punkt1) continue;
        const CQPunkt& e = *a.objekt->Punkt1;
        if (e.Y() == p.Y() + 15.0 + 10.0 && e.X() == p.X() - 247.0) ++links;
        if (e.Y() == p.Y() + 15.0 + 10.0 && e.X() == p.X() + 10.0) ++rechts;
    }
    EXPECT_GT(links, 0);
    EXPECT_GT(rechts, 0);
}

// The long text's first line: the radius and the radius of the last mass
// update, not the contracted one of a fast craft.
TEST_F(InfoText, LangTextBezugsRadius) {
    InfoMbl* m = Neu("FLIEGER");
    m->SetzeGeschwindigkeitXY(0.8 * area->GibC(), 0.0);
    m->BerechneMasse();
    ASSERT_LT(m->GibRadiusRel(), 9.0);
    welt->GibZeichnen()->RuckSetzen();
    m->InfoText(true, false, false, true, false, false, false, false);
    const CQZnObjekt* lang = LangText();
    ASSERT_NE(lang, nullptr);
    EXPECT_EQ(lang->Text->GibText().rfind("Ra(10) Rel(10.0)\n", 0), 0u) << lang->Text->GibText();
}

// The plant's burn and energy level and the engine's exhaust mass are
// shown with their shares of the largest level and flow.
TEST_F(InfoText, LangTextBrennUndTreibMasse) {
    InfoMbl* m = Neu("FLIEGER");
    CQAreaMblKraftWerk* kw = m->GibKraftWerk();
    CQAreaMblTreibWerk* tw = m->GibTreibWerk();
    ASSERT_TRUE(kw && tw);
    kw->AddiereNachfrage(0.5 * kw->GibMaxProduktion() * kw->GibSpezEnergie());
    kw->Schritt();
    ASSERT_GT(kw->GibVerbrannt(), 0.0);
    ASSERT_GT(kw->GibEnergieErzeugt(), 0.0);
    tw->SetzeFlussZiel(0.5 * tw->GibMaxFluss());
    tw->SetzeFluss(0.25 * tw->GibMaxFluss());
    welt->GibZeichnen()->RuckSetzen();
    m->InfoText(true, false, false, true, false, false, false, false);
    const CQZnObjekt* lang = LangText();
    ASSERT_NE(lang, nullptr);
    const std::string text = lang->Text->GibText();
    CQString brenn, energie, treib;
    brenn.Format("     Brennmasse(%0.5f:%d%%:%0.3f)\n", kw->GibVerbrannt(),
                 static_cast<int32_t>(kw->GibVerbrannt() / kw->GibMaxProduktion() * 100.0), kw->GibProduktion());
    energie.Format("     EnergieLevel(%0.1f:%d%%)\n", kw->GibEnergieErzeugt(),
                   static_cast<int32_t>(kw->GibEnergieErzeugt() / (kw->GibSpezEnergie() * kw->GibMaxProduktion()) * 100.0));
    treib.Format("     Treibmasse(%0.5f:25%%:%0.3f)\n", tw->GibFluss(), tw->GibBrennAnteil());
    EXPECT_NE(text.find(brenn.GibText()), std::string::npos) << text;
    EXPECT_NE(text.find(energie.GibText()), std::string::npos) << text;
    EXPECT_NE(text.find(treib.GibText()), std::string::npos) << text;
}

// The third figure of the engine's line is its burn share, not the flow it
// asks for: 0 before it took fuel, the fuel of its last frame per thrust
// share once it ran.
struct BrennFall {
    const char* name;
    bool gelaufen;
};
class LangTextBrennAnteil : public InfoText, public ::testing::WithParamInterface<BrennFall> {};

TEST_P(LangTextBrennAnteil, StattFlussZiel) {
    InfoMbl* m = Neu("FLIEGER");
    CQAreaMblTreibWerk* tw = m->GibTreibWerk();
    ASSERT_NE(tw, nullptr);
    tw->SetzeGas(0.25);
    tw->SetzeFlussZiel(0.25 * tw->GibMaxFluss());
    double erwartet = 0.0;
    if (GetParam().gelaufen) {
        tw->SetzeLaeuft(true);
        const double genommen = tw->SchubFaktor() * 0.25 * tw->GibFlussZiel();
        tw->Schub();
        ASSERT_DOUBLE_EQ(tw->GibLetzteEntnahme(), genommen);
        ASSERT_GT(tw->GibSchubAnteil(), 0.0);
        erwartet = genommen / tw->GibSchubAnteil();
    }
    CQString ziel, anteil;
    ziel.Format("%0.3f)\n", tw->GibFlussZiel());
    anteil.Format("%0.3f)\n", erwartet);
    ASSERT_NE(ziel.GibText(), anteil.GibText());
    welt->GibZeichnen()->RuckSetzen();
    m->InfoText(true, false, false, true, false, false, false, false);
    const CQZnObjekt* lang = LangText();
    ASSERT_NE(lang, nullptr);
    const std::string text = lang->Text->GibText();
    const std::size_t zeile = text.find("     Treibmasse(");
    ASSERT_NE(zeile, std::string::npos) << text;
    const std::size_t ende = text.find('\n', zeile);
    const std::string treib = text.substr(zeile, ende + 1 - zeile);
    const std::size_t dritte = treib.rfind(':');
    EXPECT_EQ(treib.substr(dritte + 1), anteil.GibText()) << treib;
}
INSTANTIATE_TEST_SUITE_P(Triebwerk, LangTextBrennAnteil,
                         ::testing::Values(BrennFall{"NochNichtGelaufen", false}, BrennFall{"NachEinemSchub", true}),
                         [](const auto& i) { return std::string(i.param.name); });

// The radar circles beside the craft: with the field's second radar switch
// the inner one goes to the background plane with its fill.
struct RadarFall {
    const char* name;
    bool zweites;
    int32_t ebene;
    int32_t layer;
    uint8_t fuellung;
};
class InfoTextRadar : public InfoText, public ::testing::WithParamInterface<RadarFall> {};

TEST_P(InfoTextRadar, InnererKreisNachZweitemSchalter) {
    const RadarFall& f = GetParam();
    InfoMbl* m = Neu("FLIEGER");
    m->SetzeRadarRadius(100.0);
    m->SetzeRadarAnteil(1.0);
    area->SetzRadar(true);
    area->SetzRadar2(f.zweites);
    welt->GibZeichnen()->RuckSetzen();
    m->InfoText(true, false, false, false, false, false, false, false);
    // Radius 100 at the view's scale 0.5.
    std::vector<const CQZnObjekt*> innen;
    for (const ZeichenAuftrag& a : ArtAuftraege(*welt->GibZeichnen(), CQZnObjekt::ArtKreis, f.ebene, f.layer))
        if (a.objekt->Radius == 50) innen.push_back(a.objekt);
    ASSERT_EQ(innen.size(), 1u);
    EXPECT_EQ(innen[0]->Farbe, 253);
    EXPECT_EQ(innen[0]->FuellFarbe, f.fuellung);
    EXPECT_EQ(innen[0]->Stil, 5);
    EXPECT_EQ(innen[0]->Kennung, static_cast<int32_t>(m->GibId()));
    const auto aussen = ArtAuftraege(*welt->GibZeichnen(), CQZnObjekt::ArtKreis, 100, 1002);
    ASSERT_FALSE(aussen.empty());
    EXPECT_EQ(aussen.back().objekt->Radius, 350);
    EXPECT_EQ(ArtAuftraege(*welt->GibZeichnen(), CQZnObjekt::ArtKreis, 10, 101).size(), f.zweites ? 1u : 0u);
}
INSTANTIATE_TEST_SUITE_P(Radar, InfoTextRadar,
                         ::testing::Values(RadarFall{"ZweiterSchalterAus", false, 100, 1002, 3},
                                           RadarFall{"ZweiterSchalterAn", true, 10, 101, 248}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
