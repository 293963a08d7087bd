// The player's instrument row: its width and place by what the craft
// carries, the speed scale's steps and the highlights by value; and the
// technical window above the craft.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "area/CQTamerixArea.h"
#include "craft/CQAreaMbl.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "tests/common/ZeichenAuftraege.h"
#include "tests/craft/AnzeigeWelt.h"
#include "ui/CQRahmen.h"

namespace {

using InstrumentMbl = AnzeigeMbl;

// Drives the instrument row through the real drawing object and then reads the drawing orders
// back, so a test sees what reached the screen lists and not the craft's inner state.
class Instrumente : public AnzeigeWelt {
protected:
    InstrumentMbl* Neu(const char* typ) {
        InstrumentMbl* m = NeuesMbl(typ, 20.0);
        m->SetzeAreaMobil(true);
        return m;
    }
    // Filtered by the frame's plane and layer, so rectangles drawn elsewhere are not counted as
    // part of the row.
    std::vector<ZeichenAuftrag> Rechtecke() {
        return ArtAuftraege(*welt->GibZeichnen(), CQZnObjekt::ArtRechtEck, CQRahmen::Ebene, CQRahmen::Layer);
    }
    // The panel's frame: the first rectangle of the widgets.
    double RahmenX(InstrumentMbl* m) {
        // Clearing first makes front() the first rectangle of this call. The result -1 means that
        // nothing was drawn, and it equals none of the expected places.
        welt->GibZeichnen()->RuckSetzen();
        m->Instrumente();
        const std::vector<ZeichenAuftrag> r = Rechtecke();
        return r.empty() || !r.front().objekt->Punkt1 ? -1.0 : r.front().objekt->Punkt1->X();
    }
    bool HatText(const std::string& text) {
        // Compares the whole text, so "Kw" is not found inside a longer label.
        for (const ZeichenAuftrag& a : TextAuftraege(*welt->GibZeichnen(), CQRahmen::Ebene))
            if (a.Text() == text) return true;
        return false;
    }
};

struct SkalaFall {
    const char* name;
    double prozent;
    double ende;
};

class GeschwSkala : public testing::TestWithParam<SkalaFall> {};

TEST_P(GeschwSkala, Stufe) {
    // A step ends at three quarters of its end value, and that bound already belongs to the next
    // step: 0.75 of 1.0 moves on to 2.5, and 37.5, which is 0.75 of 50, moves on to 100.
    EXPECT_EQ(CQAreaMbl::GeschwSkala(GetParam().prozent), GetParam().ende);
}

INSTANTIATE_TEST_SUITE_P(Stufen, GeschwSkala,
                         testing::Values(SkalaFall{"Knapp", 0.74, 1.0}, SkalaFall{"Dreiviertel", 0.75, 2.5},
                                         SkalaFall{"Unter37", 37.4, 50.0}, SkalaFall{"Ab37", 37.5, 100.0},
                                         SkalaFall{"Still", 0.0, 1.0}),
                         [](const testing::TestParamInfo<SkalaFall>& i) { return std::string(i.param.name); });

TEST_F(Instrumente, BreiteUndVersatzNachAusruestung) {
    InstrumentMbl* m = Neu("FLIEGER");
    ASSERT_EQ(m->GibWaffen(), nullptr);
    m->SetzeRaketenPlaetze(0);
    m->SetzeSondenPlaetze(0);
    // 304 wide, centred in 1000: frame at 348 - 1.
    EXPECT_EQ(RahmenX(m), 347.0);
    // (1000 - 392) / 2 = 304, shifted 5 to the left is 299, and the frame starts one pixel further
    // out, at 298.
    m->SetzeRaketenPlaetze(4);
    m->SetzeSondenPlaetze(2);
    // 392 wide and 5 to the left.
    EXPECT_EQ(RahmenX(m), 298.0);
}

TEST_F(Instrumente, RaketenSkalaNurMitKapazitaet) {
    InstrumentMbl* m = Neu("FLIEGER");
    // Three missiles on board but no places: the scale must follow the capacity and not the load.
    // The check for "Kw" proves that the row was drawn at all, so a missing "Rk" means something.
    m->SetzeRaketen(3);
    m->SetzeRaketenPlaetze(0);
    welt->GibZeichnen()->RuckSetzen();
    m->Instrumente();
    EXPECT_FALSE(HatText("Rk"));
    EXPECT_TRUE(HatText("Kw"));
    m->SetzeRaketenPlaetze(4);
    welt->GibZeichnen()->RuckSetzen();
    m->Instrumente();
    EXPECT_TRUE(HatText("Rk"));
}

TEST_F(Instrumente, ZustandHellErstUeber80) {
    InstrumentMbl* m = Neu("FLIEGER");
    const CQPunkt o(std::round((1000.0 - 304.0) * 0.5), 750.0 - 72.0);
    // The strip looked at starts 86 right of the row's origin. With (1000 - 304) / 2 = 348 it
    // covers x from 434 up to, but not including, 444.
    const CQPunkt balken(o.X() + 86.0, o.Y());
    auto farbe = [&](double zustand) {
        m->dZustand = zustand;
        welt->GibZeichnen()->RuckSetzen();
        m->Instrumente();
        std::vector<uint8_t> f;
        // Collects line and fill colours in drawing order, so a changed number of rectangles also
        // makes two results differ.
        for (const ZeichenAuftrag& a : Rechtecke())
            if (a.objekt->Punkt1 && a.objekt->Punkt1->X() >= balken.X() && a.objekt->Punkt1->X() < balken.X() + 10.0)
                f.push_back(a.objekt->Farbe), f.push_back(a.objekt->FuellFarbe);
        return f;
    };
    const std::vector<uint8_t> tief = farbe(0.5);
    ASSERT_FALSE(tief.empty());
    // 0.8 itself still looks like 0.5. 0.805 must differ, which rules out a value cut to whole
    // percent before it is compared.
    EXPECT_EQ(farbe(0.8), tief);
    EXPECT_NE(farbe(0.805), tief);
}

TEST_F(Instrumente, OhneKraftWerkEndetNachTreibWerk) {
    InstrumentMbl* m = Neu("LEER");
    ASSERT_EQ(m->GibKraftWerk(), nullptr);
    welt->GibZeichnen()->RuckSetzen();
    m->Instrumente();
    EXPECT_FALSE(Rechtecke().empty());
    EXPECT_FALSE(HatText("Kw"));
}

TEST_F(Instrumente, TankStatusHebtDieFuellSkala) {
    InstrumentMbl* m = Neu("FLIEGER");
    // Size and colour of the scale's label text.
    auto label = [&](int32_t status, const char* text) {
        // The status is set before each drawing because the label's look depends on it. A label
        // that is not found gives 0 and 0, hence the checks of the two base values below.
        area->SetzTankStatus(status);
        welt->GibZeichnen()->RuckSetzen();
        m->Instrumente();
        for (const ZeichenAuftrag& a : TextAuftraege(*welt->GibZeichnen(), CQRahmen::Ebene))
            if (a.Text() == text) return std::make_pair(int(a.objekt->Groesse), int(a.objekt->Farbe));
        return std::make_pair(0, 0);
    };
    // Status -1 gives the plain look. Against it, 3 changes just the colour of "Tw", 4 enlarges
    // "Tw" to 13 and leaves "Kw" alone, and 1 does the same for "Kw" and leaves "Tw" alone.
    const auto tw = label(-1, "Tw");
    const auto kw = label(-1, "Kw");
    ASSERT_NE(tw.first, 0);
    ASSERT_NE(kw.first, 0);
    EXPECT_EQ(label(3, "Tw").first, tw.first);
    EXPECT_NE(label(3, "Tw").second, tw.second);
    EXPECT_EQ(label(4, "Tw").first, 13);
    EXPECT_EQ(label(4, "Kw"), kw);
    EXPECT_EQ(label(1, "Kw").first, 13);
    EXPECT_EQ(label(1, "Tw"), tw);
}

TEST_F(Instrumente, AnzeigeSchalterWaehltReiheOderLabel) {
    InstrumentMbl* m = Neu("FLIEGER");
    m->ErzeugeMark();
    m->dZustand = 1.0;
    // With the marking off, the second switch alone decides whether the row appears.
    area->SetzMarkierung(false);
    area->SetzUbsZeigen(true);
    welt->GibZeichnen()->RuckSetzen();
    m->ZeigeAnzeigen();
    EXPECT_TRUE(HatText("Kw"));
    area->SetzUbsZeigen(false);
    welt->GibZeichnen()->RuckSetzen();
    m->ZeigeAnzeigen();
    EXPECT_FALSE(HatText("Kw"));
    // Under the info switch, unmarked and not under the pointer, the info
    // text draws nothing: the row still shows.
    area->SetzMarkierung(true);
    area->SetzUbsZeigen(true);
    welt->GibZeichnen()->RuckSetzen();
    m->ZeigeAnzeigen();
    EXPECT_TRUE(HatText("Kw"));
}

TEST_F(Instrumente, TechnikFensterSteigtMitDemMbl) {
    // The offsets are checked at scale 1. The y axis runs downwards, so 200 less is above the
    // craft.
    area->SetzMassstab(1.0);
    InstrumentMbl* m = Neu("LEER");
    welt->GibZeichnen()->RuckSetzen();
    const CQPunkt w = m->TechnikFenster();
    EXPECT_EQ(w.Y(), m->GibBildPunkt().Y() - 200.0);
    EXPECT_EQ(w.X(), m->GibBildPunkt().X() - 70.0);
    EXPECT_TRUE(HatText("Masse:"));
    EXPECT_TRUE(HatText("Tmp:"));
    // Neither engine nor plant: no sub-window beside it.
    EXPECT_FALSE(HatText("TANK"));
}

TEST_F(Instrumente, TechnikFensterMitTreibWerkOeffnetDessenFenster) {
    InstrumentMbl* m = Neu("FLIEGER");
    ASSERT_NE(m->GibTreibWerk(), nullptr);
    welt->GibZeichnen()->RuckSetzen();
    m->TechnikFenster();
    // The expected mass text uses one decimal, since HatText needs an exact match.
    CQString masse;
    masse.Format("%0.1f", m->GibGesamtMasse());
    EXPECT_TRUE(HatText(masse.GibText()));
    EXPECT_TRUE(HatText("TANK"));
}

}  // namespace
