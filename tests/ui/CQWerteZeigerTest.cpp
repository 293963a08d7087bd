#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "base/Geometrie.h"
#include "draw/CQZnObjekt.h"
#include "tests/ui/WidgetWelt.h"
#include "ui/CQWerteZeiger.h"

namespace {

const CQPunkt kOrt{100.0, 80.0};
constexpr uint8_t kZeigerFarbe = 255;  // needle, normal state

class Zeiger : public WidgetWelt {
protected:
    CQWerteZeigerOb Ob() { return CQWerteZeigerOb(kGrenze, welt.get(), 9, false, kOrt, 0.0, 0.0); }
    CQWerteZeigerUn Un() { return CQWerteZeigerUn(kGrenze, welt.get(), 9, false, kOrt, 0.0, 0.0); }

    // A dial of the instrument panel's size with its range row, upper or
    // lower; its centre.
    CQPunkt Panel(bool oben, const char* label, double wert, int32_t praezision, double minimum,
                  double maximum, double marke1 = 0.0, double marke2 = 0.0) {
        if (oben) {
            CQWerteZeigerOb d = Ob();
            d.Zeichne(kOrt, 86.0, 67.0, CQString(label), wert, praezision, minimum, maximum, 1,
                      marke1, marke2);
            return d.Mitte;
        }
        CQWerteZeigerUn d = Un();
        d.Zeichne(kOrt, 86.0, 67.0, CQString(label), wert, praezision, minimum, maximum, 1, marke1,
                  marke2);
        return d.Mitte;
    }
    // The needle's lines: solid, its colour as second colour.
    std::vector<const CQZnObjekt*> Nadel() const {
        std::vector<const CQZnObjekt*> nadel;
        for (const CQZnObjekt* o : VonArt(CQZnObjekt::ArtLinie))
            if (o->Stil == 0 && o->Farbe == kZeigerFarbe) nadel.push_back(o);
        return nadel;
    }
    // Lines starting on the inner arc and pointing at the centre: the ticks,
    // as their angle in units of pi / 20 and their length in units of r.
    std::vector<std::pair<double, double>> Striche(const CQPunkt& mitte, double r) const {
        std::vector<std::pair<double, double>> striche;
        for (const CQZnObjekt* o : VonArt(CQZnObjekt::ArtLinie)) {
            const CQPunkt& a = *o->Punkt1;
            if (std::fabs(mitte.Abstand(a) - r) > 1e-9 || o->Stil == 0) continue;
            striche.push_back({mitte.Winkel(a) / (kPi / 20.0), a.Abstand(*o->Punkt2) / r});
        }
        return striche;
    }
    std::string TextBei(const char* text, const char* anker, double x, double y) const {
        return TextZeile(text, anker, x, y, 9, 255);
    }
    std::vector<std::string> TextZeilen() const {
        std::vector<std::string> zeilen;
        for (const CQZnObjekt* o : VonArt(CQZnObjekt::ArtText)) zeilen.push_back(Zeile(*o));
        return zeilen;
    }
};

// The instrument panel's speed dial: the range row shows half the maximum,
// the number and the name stand inside the dial above the centre.
TEST_F(Zeiger, ObenGeschwindigkeitDesPanels) {
    CQWerteZeigerOb d = Ob();
    d.Zeichne(kOrt, 86.0, 67.0, CQString("#Vg:"), 1.2, 3, 0.0, 2.5, 1, 0.0, 0.0);
    EXPECT_DOUBLE_EQ(d.ZeigerBreite, 86.0);
    EXPECT_DOUBLE_EQ(d.ZeigerHoehe, 67.0);
    EXPECT_EQ(d.Titel.GetLength(), 0);
    EXPECT_EQ(Pkt(d.Mitte), "143,141");
    EXPECT_EQ(TextZeilen(), (std::vector<std::string>{TextBei("1.250", "MO", 143, 83),
                                                      TextBei("1.200", "MO", 143, 123),
                                                      TextBei("Vg", "MO", 143, 111)}));
    const std::vector<const CQZnObjekt*> nadel = Nadel();
    ASSERT_EQ(nadel.size(), 6u);
    CQPunkt spitze(d.Mitte);
    VerschiebePolar(spitze, kPi + 1.2 / 2.5 * kPi, 46.0);
    EXPECT_EQ(Pkt(*nadel[0]->Punkt2), Pkt(spitze));
    // Both arcs over the upper half, radii 43 and 40.
    const std::vector<const CQZnObjekt*> boegen = VonArt(CQZnObjekt::ArtBogen);
    ASSERT_EQ(boegen.size(), 2u);
    EXPECT_DOUBLE_EQ(boegen[0]->Zahl4, 43.0);
    EXPECT_DOUBLE_EQ(boegen[1]->Zahl4, 40.0);
    EXPECT_DOUBLE_EQ(boegen[0]->Zahl1, kPi);
    EXPECT_DOUBLE_EQ(boegen[0]->Zahl3, 2.0 * kPi);
    EXPECT_EQ(boegen[0]->FuellFarbe, 2);
}

// A long title widens the dial to an even width and shows its row; the
// value, a per cent of the maximum, stands below the base lines.
TEST_F(Zeiger, ObenMitTitelZeile) {
    CQWerteZeigerOb d = Ob();
    d.Zeichne(kOrt, 127.0, 0.0, CQString("Geschwindigkeit"), 3.0, 2, 0.0, 8.0, 0, 1.0, 6.0);
    EXPECT_DOUBLE_EQ(d.ZeigerBreite, 128.0);
    EXPECT_DOUBLE_EQ(d.Mitte.X(), 164.0);
    const double cy = 80.0 + 15.0 + 3.0 + 64.0;
    EXPECT_DOUBLE_EQ(d.Mitte.Y(), cy);
    EXPECT_EQ(TextZeilen(), (std::vector<std::string>{TextBei("Geschwindigkeit", "MO", 164, 83),
                                                      TextBei("37.50%", "MO", 164, cy + 9.0)}));
    EXPECT_LE(cy + 9.0 + 9.0, d.UntenRechts.Y());
}

struct FormFall {
    const char* name;
    const char* label;
    double wert;
    std::vector<std::string> texte;  // the texts drawn, in order
};
class ZeigerForm : public Zeiger, public ::testing::WithParamInterface<FormFall> {};

// The label forms of the upper dial, range row off, 0 to 100, precision 1.
TEST_P(ZeigerForm, TexteDerLabelFormen) {
    const FormFall& f = GetParam();
    CQWerteZeigerOb d = Ob();
    d.Zeichne(kOrt, 0.0, 0.0, CQString(f.label), f.wert, 1, 0.0, 100.0, 0, 0.0, 0.0);
    EXPECT_EQ(Texte(), f.texte);
}
INSTANTIATE_TEST_SUITE_P(
    Labels, ZeigerForm,
    ::testing::Values(FormFall{"NameMitDoppelpunkt", "#Vg:", 12.25, {"12.2", "Vg"}},
                      FormFall{"ZweiBuchstabenMitDoppelpunkt", "Tw:", 37.5, {"Tw:37.5%"}},
                      FormFall{"Titel", "Tank", 37.5, {"Tank", "37.5%"}},
                      FormFall{"EinZeichen", "X", 50.0, {"X50.0%"}},
                      FormFall{"RauteAllein", "#", 50.0, {"50.0"}},
                      FormFall{"RauteOhneDoppelpunkt", "#Vg", 50.0, {"50.0"}},
                      FormFall{"Leer", "", 50.0, {"50.0%"}},
                      FormFall{"FormatZeichen", "%s%n", 50.0, {"%s%n", "50.0%"}}),
    [](const ::testing::TestParamInfo<FormFall>& i) { return std::string(i.param.name); });

// 18 ticks, alternating short and long, none next to the far end; the lower
// dial's the same turned by half a circle.
TEST_F(Zeiger, AchtzehnStricheOhneDenLetzten) {
    for (const bool oben : {true, false}) {
        SCOPED_TRACE(oben);
        NeuesBild();
        const CQPunkt mitte = oben ? Panel(true, "#Vg:", 1.0, 1, 0.0, 2.0)
                                   : Panel(false, "#Ak:", 50.0, 1, 0.0, 100.0);
        const std::vector<std::pair<double, double>> striche = Striche(mitte, 40.0);
        ASSERT_EQ(striche.size(), 18u);
        for (int i = 1; i <= 18; ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(striche[static_cast<size_t>(i) - 1].first, (oben ? 20 : 0) + i, 1e-9);
            EXPECT_NEAR(striche[static_cast<size_t>(i) - 1].second, i % 2 ? 0.11 : 0.17, 1e-9);
        }
    }
}

// The instrument panel's lower dial: centre 6 below the top, number and name
// below the centre, half the maximum in the row below, the closing line on
// the frame's bottom edge.
TEST_F(Zeiger, UntenAkkuDesPanels) {
    CQWerteZeigerUn d = Un();
    d.Zeichne(kOrt, 86.0, 67.0, CQString("#Ak:"), 37.5, 1, 0.0, 100.0, 1, 0.0, 0.0);
    EXPECT_EQ(Pkt(d.Mitte), "143,86");
    EXPECT_DOUBLE_EQ(d.ZeigerHoehe, 67.0);
    EXPECT_EQ(TextZeilen(), (std::vector<std::string>{TextBei("50.0", "MO", 143, 135),
                                                      TextBei("37.5", "MO", 143, 95),
                                                      TextBei("Ak", "MO", 143, 107)}));
    const std::vector<const CQZnObjekt*> linien = VonArt(CQZnObjekt::ArtLinie);
    ASSERT_FALSE(linien.empty());
    EXPECT_EQ(Pkt(*linien.back()->Punkt1), "100,147");
    EXPECT_DOUBLE_EQ(linien.back()->Punkt1->Y(), d.UntenRechts.Y());
    const std::vector<const CQZnObjekt*> boegen = VonArt(CQZnObjekt::ArtBogen);
    ASSERT_EQ(boegen.size(), 2u);
    EXPECT_DOUBLE_EQ(boegen[0]->Zahl1, 0.0);
    EXPECT_DOUBLE_EQ(boegen[0]->Zahl3, kPi);
}

struct ZeilenFall {
    const char* name;
    const char* label;
    double minimum;
    std::vector<std::string> texte;
};
class ZeigerUntenZeilen : public Zeiger, public ::testing::WithParamInterface<ZeilenFall> {};

// Every label form of the lower dial fills its frame: range, value and
// title rows in that order, the closing line on the bottom edge.
TEST_P(ZeigerUntenZeilen, SchlussLinieAufDerUnterkante) {
    const ZeilenFall& f = GetParam();
    CQWerteZeigerUn d = Un();
    d.Zeichne(kOrt, 0.0, 0.0, CQString(f.label), 30.0, 0, f.minimum, 60.0, 1, 0.0, 0.0);
    EXPECT_EQ(Texte(), f.texte);
    const std::vector<const CQZnObjekt*> linien = VonArt(CQZnObjekt::ArtLinie);
    ASSERT_FALSE(linien.empty());
    EXPECT_DOUBLE_EQ(linien.back()->Punkt1->Y(), d.UntenRechts.Y());
}
INSTANTIATE_TEST_SUITE_P(
    Labels, ZeigerUntenZeilen,
    ::testing::Values(ZeilenFall{"NameMitDoppelpunkt", "#Ak:", 0.0, {"30", "30", "Ak"}},
                      ZeilenFall{"Titel", "Tank", 0.0, {"30", "50%", "Tank"}},
                      ZeilenFall{"MitDoppelpunkt", "Tw:", 10.0, {"10", "60", "Tw:50%"}},
                      ZeilenFall{"RauteOhneDoppelpunkt", "#Ak", 0.0, {"30", "30"}},
                      ZeilenFall{"Leer", "", 0.0, {"30", "50%"}}),
    [](const ::testing::TestParamInfo<ZeilenFall>& i) { return std::string(i.param.name); });

// Any other minimum shows the range at both ends of the upper dial's row.
TEST_F(Zeiger, BereichMitMinimum) {
    CQWerteZeigerOb d = Ob();
    d.Zeichne(kOrt, 86.0, 67.0, CQString("#Vg:"), 1.2, 1, 1.0, 3.0, 1, 0.0, 0.0);
    const std::vector<std::string> zeilen = TextZeilen();
    ASSERT_GE(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[0], TextBei("1.0", "LO", 103, 83));
    EXPECT_EQ(zeilen[1], TextBei("3.0", "RO", 183, 83));
}

// Markers at the minimum lie on the start end: left above, right below.
TEST_F(Zeiger, MarkenAmMinimumAmAnfang) {
    for (const bool oben : {true, false}) {
        SCOPED_TRACE(oben);
        NeuesBild();
        const CQPunkt mitte = Panel(oben, oben ? "#Vg:" : "#Ak:", 1.0, 1, 0.0, 2.0);
        int marken = 0;
        for (const CQZnObjekt* o : VonArt(CQZnObjekt::ArtLinie)) {
            if (o->Farbe != 185 && o->Farbe != 169) continue;
            ++marken;
            EXPECT_EQ(Pkt(*o->Punkt1), Pkt(mitte));
            EXPECT_EQ(Pkt(*o->Punkt2), Pkt(CQPunkt(mitte.X() + (oben ? -40.0 : 40.0), mitte.Y())));
        }
        EXPECT_EQ(marken, 2);
    }
}

// Without a span, or with values that are not numbers, frame, arcs and
// texts are drawn but no needle, ticks or marker lines.
TEST_F(Zeiger, OhneSpanneKeineNadel) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double faelle[][3] = {{5, 5, 5}, {5, 10, 0}, {5, nan, 10}, {inf, 0, 10}, {nan, 0, 10}};
    for (const auto& f : faelle) {
        for (const bool oben : {true, false}) {
            SCOPED_TRACE(f[0]);
            NeuesBild();
            Panel(oben, oben ? "#Vg:" : "Tw:", f[0], oben ? -3 : 20, f[1], f[2], nan, 2.0);
            EXPECT_TRUE(Nadel().empty());
            EXPECT_EQ(VonArt(CQZnObjekt::ArtBogen).size(), 2u);
            EXPECT_EQ(VonArt(CQZnObjekt::ArtRechtEck).size(), 1u);
            EXPECT_FALSE(Texte().empty());
        }
    }
}

}  // namespace
