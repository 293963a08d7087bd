/*
 * Builds CQSchieberH sliders and checks their measures, label texts, value under the mouse and
 * recorded drawing. The constructor does the whole job: it lays the slider out, reads the mouse
 * and the commands, sets the value and draws. Mouse and commands must therefore be set before the
 * slider is built, and a test then reads its fields or the objects recorded in the world. Tests
 * that pass null for the commands look at layout and text without any mouse input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/CQZnObjekt.h"
#include "tests/common/FallName.h"
#include "tests/ui/WidgetWelt.h"
#include "ui/CQSchieberH.h"

namespace {

// The pixel numbers below build on this corner: with a border of 3 the track starts at x 103, or
// at y 53 when the slider stands upright.
const CQPunkt kOrt{100.0, 50.0};
using Schieber = WidgetWelt;

struct MassFall {
    const char* name;
    double breite, hoehe;
    // A leading # drops the label row: text and scale height become 0 and the track gets the full
    // 30.
    const char* bezeichnung;
    // The row height asked for; a low one is raised, so 10 comes back as 14. The text height is
    // the row less 6: 20 gives 14, and 14 gives 8.
    double bezeichnungHoehe;
    // For 200 by 60 with a row of 20, the track gets what is left: 60 - 12 - 14 - 11 = 23.
    double textHoehe, skalaHoehe, schiene, dicke, zeile;
    bool waagerecht;
};
class SchieberMasse : public WidgetWelt, public ::testing::WithParamInterface<MassFall> {};

TEST_P(SchieberMasse, ZeileSchieneUndSkala) {
    const MassFall& f = GetParam();
    CQSchieberH s(kGrenze, welt.get(), 9, kOrt, f.breite, f.hoehe, false, CQString(f.bezeichnung),
                  f.bezeichnungHoehe, 0.0, 0, 0.0, 10.0, nullptr);
    EXPECT_EQ(s.Waagerecht, f.waagerecht);
    EXPECT_DOUBLE_EQ(s.TextHoehe, f.textHoehe);
    EXPECT_DOUBLE_EQ(s.SkalaHoehe, f.skalaHoehe);
    EXPECT_DOUBLE_EQ(s.SchienenHoehe, f.schiene);
    EXPECT_DOUBLE_EQ(s.Dicke, f.dicke);
    EXPECT_DOUBLE_EQ(s.BezeichnungHoehe, f.zeile);
    // Dicke is the size across the track, so it must match the height when lying and the width
    // when upright. This also covers the rebuilt height, 42 becoming 45.
    EXPECT_DOUBLE_EQ(f.waagerecht ? s.Hoehe : s.Breite, f.dicke);
}
INSTANTIATE_TEST_SUITE_P(
    Faelle, SchieberMasse,
    ::testing::Values(
        // 42 - 12 - 14 - 11 = 5 is too thin: a track of 8, the height rebuilt.
        MassFall{"Zu duenn", 200, 42, "Tempo", 20, 14, 11, 8, 45, 20, true},
        MassFall{"Hoch genug", 200, 60, "Tempo", 20, 14, 11, 23, 60, 20, true},
        MassFall{"Niedrige Zeile", 200, 60, "Tempo", 10, 8, 8, 32, 60, 14, true},
        MassFall{"Raute ohne Zeile", 200, 30, "#Tempo", 20, 0, 0, 30, 30, 20, true},
        MassFall{"Senkrecht", 20, 200, "Tempo", 20, 0, 0, 20, 20, 0, false}),
    [](const ::testing::TestParamInfo<MassFall>& i) { return FallName(i.param.name); });

struct TextFall {
    // Decimal places of the value; 9 and -1 both give twelve. The end values show none for 0 and
    // three in the other rows.
    int32_t stellen;
    // With no decimal places 2.5 is shown as 2, not 3.
    double wert;
    const char* bezeichnung;
    std::vector<std::string> texte;  // label, minimum, maximum
};
class SchieberTexte : public WidgetWelt, public ::testing::WithParamInterface<TextFall> {};

// Label texts are data; numbers have a decimal point.
TEST_P(SchieberTexte, BezeichnungNachStellen) {
    const TextFall& f = GetParam();
    CQSchieberH s(kGrenze, welt.get(), 9, kOrt, 200.0, 45.0, false, CQString(f.bezeichnung), 20.0,
                  f.wert, f.stellen, 0.0, 10.0, nullptr);
    EXPECT_EQ(Texte(), f.texte);
}
INSTANTIATE_TEST_SUITE_P(
    Faelle, SchieberTexte,
    ::testing::Values(TextFall{0, 2.5, "Tempo", {"Tempo= 2", "0", "10"}},
                      TextFall{1, 2.5, "Tempo", {"Tempo= 2.5", "0.000", "10.000"}},
                      TextFall{2, 2.5, "Tempo", {"Tempo= 2.50", "0.000", "10.000"}},
                      TextFall{6, 2.5, "Tempo", {"Tempo= 2.500000", "0.000", "10.000"}},
                      TextFall{9, 2.5, "Tempo", {"Tempo= 2.500000000000", "0.000", "10.000"}},
                      TextFall{-1, 2.5, "Tempo", {"Tempo= 2.500000000000", "0.000", "10.000"}},
                      TextFall{0, 7.0, "%s%n", {"%s%n= 7", "0", "10"}}),
    [](const ::testing::TestParamInfo<TextFall>& i) {
        // The label is part of the name because 0 places occurs in two rows, and parameter names
        // must be unique.
        return FallName("Stellen", i.param.stellen, i.param.bezeichnung);
    });

struct KlickFall {
    // Also the number expected in the label text, so it cannot be renamed freely; the test takes
    // its name from versatz instead.
    const char* name;
    int32_t versatz;  // mouse x right of the track start
    double wert;
};
class SchieberKlick : public WidgetWelt, public ::testing::WithParamInterface<KlickFall> {};

// 200 wide: 196 pixels from the minimum 0 to the maximum 10; the track
// starts one border right of the frame.
TEST_P(SchieberKlick, KlickSetztWertUnterDerMaus) {
    const KlickFall& f = GetParam();
    // 8 is used both as command and as mouse event, and the slider has to clear the command once
    // it has taken the click.
    befehle->SetzeBefehl(8);
    Maus(100 + 3 + f.versatz, 70, 8);
    // The starting value 4.0 differs from every expected one, so a click that was ignored would
    // show.
    CQSchieberH s(kGrenze, welt.get(), 9, kOrt, 200.0, 45.0, false, CQString("Tempo"), 20.0, 4.0,
                  1, 0.0, 10.0, befehle);
    EXPECT_TRUE(s.Aktiv);
    EXPECT_EQ(s.MausVersatz, f.versatz);
    // The offset is scaled over the 196 pixels: 98 / 196 * 10 = 5.
    EXPECT_DOUBLE_EQ(s.Wert, f.wert);
    EXPECT_EQ(befehle->BefehlZaehler(8), 0);
    // The label holds the new value with one decimal place, then the value under the mouse as a
    // whole number in brackets, with a space at the end.
    EXPECT_EQ(Texte()[0], "Tempo= " + std::string(f.name) + " (" +
                              std::to_string(static_cast<int>(f.wert)) + ") ");
}
INSTANTIATE_TEST_SUITE_P(Faelle, SchieberKlick,
                         ::testing::Values(KlickFall{"0.0", 0, 0.0}, KlickFall{"5.0", 98, 5.0},
                                           KlickFall{"10.0", 196, 10.0}),
                         [](const ::testing::TestParamInfo<KlickFall>& i) {
                             return FallName("Versatz", i.param.versatz);
                         });

// Without click the value stays; a pointer away from an inactive slider
// shows no value under the mouse.
TEST_F(Schieber, OhneKlickBleibtDerWert) {
    Maus(150, 70);
    CQSchieberH ueber(kGrenze, welt.get(), 9, kOrt, 200.0, 45.0, false, CQString("T"), 20.0, 4.0,
                      0, 0.0, 10.0, befehle);
    EXPECT_DOUBLE_EQ(ueber.Wert, 4.0);
    // 150 - 103 = 47: the offset is kept on hover even though no click follows.
    EXPECT_EQ(ueber.MausVersatz, 47);
    // A click far from the slider is not taken; the offset of -1 marks that the pointer is
    // elsewhere.
    Maus(500, 500, 8);
    CQSchieberH weg(kGrenze, welt.get(), 9, kOrt, 200.0, 45.0, false, CQString("T"), 20.0, 4.0,
                    0, 0.0, 10.0, befehle);
    EXPECT_FALSE(weg.Aktiv);
    EXPECT_EQ(weg.MausVersatz, -1);
    EXPECT_DOUBLE_EQ(weg.Wert, 4.0);
}

struct BalkenFall {
    const char* name;
    double wert, minimum, maximum;
    // The value's share of 196 pixels, 5 of 10 giving 98, and 1 at the minimum. A value above the
    // maximum and a span of zero also give 1.
    double laenge;  // of the value bar
};
class SchieberBalken : public WidgetWelt, public ::testing::WithParamInterface<BalkenFall> {};

// Frame, background down to the end values, track, value bar and, under
// the mouse, the patterned bar up to the pointer.
TEST_P(SchieberBalken, BalkenLaenge) {
    const BalkenFall& f = GetParam();
    // 50 pixels right of the track start at 103, which is the length expected of the patterned
    // bar.
    Maus(153, 70);
    CQSchieberH s(kGrenze, welt.get(), 9, kOrt, 200.0, 45.0, true, CQString(""), 0.0, f.wert, 0,
                  f.minimum, f.maximum, befehle);
    const auto r = VonArt(CQZnObjekt::ArtRechtEck);
    // The indices below follow the drawing order, so another rectangle drawn earlier would shift
    // them. The assertion also stops the test before a shorter list is read past its end.
    ASSERT_EQ(r.size(), 6u);  // the frame twice: laid out, then under the mouse
    const CQZnObjekt* spur = r[3];
    EXPECT_DOUBLE_EQ(spur->Punkt2->x - spur->Punkt1->x, 200.0);
    EXPECT_EQ(spur->FuellFarbe, 11);
    const CQZnObjekt* balken = r[4];
    EXPECT_DOUBLE_EQ(balken->Punkt1->x, 102.0);
    EXPECT_DOUBLE_EQ(balken->Punkt2->x - balken->Punkt1->x, f.laenge);
    EXPECT_EQ(balken->FuellFarbe, 45);
    const CQZnObjekt* maus = r[5];
    EXPECT_DOUBLE_EQ(maus->Punkt2->x - maus->Punkt1->x, 50.0);
    EXPECT_EQ(maus->Muster, 104);
    EXPECT_EQ(maus->MusterAbstand, 4);
    EXPECT_TRUE(Texte().empty());
}
INSTANTIATE_TEST_SUITE_P(
    Faelle, SchieberBalken,
    ::testing::Values(BalkenFall{"Mitte", 5.0, 0.0, 10.0, 98.0},
                      BalkenFall{"Minimum", 0.0, 0.0, 10.0, 1.0},
                      BalkenFall{"Maximum", 10.0, 0.0, 10.0, 196.0},
                      BalkenFall{"Darueber", 11.0, 0.0, 10.0, 1.0},
                      BalkenFall{"Leere Spanne", 3.0, 3.0, 3.0, 1.0}),
    [](const ::testing::TestParamInfo<BalkenFall>& i) { return FallName(i.param.name); });

// Standing upright: along y, no label row.
TEST_F(Schieber, SenkrechtKlickNachY) {
    // 98 pixels below the track start at y 53; the row height of 20 passed in does not push the
    // track down. The event alone sets the value here, as no command is raised.
    Maus(110, 50 + 3 + 98, 8);
    CQSchieberH s(kGrenze, welt.get(), 9, kOrt, 20.0, 200.0, false, CQString("T"), 20.0, 0.0, 0,
                  0.0, 10.0, befehle);
    EXPECT_FALSE(s.Waagerecht);
    EXPECT_EQ(s.MausVersatz, 98);
    EXPECT_DOUBLE_EQ(s.Wert, 5.0);
}

}  // namespace
