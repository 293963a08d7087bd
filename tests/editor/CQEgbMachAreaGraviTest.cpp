/*
 * Tests the panel that creates bodies: the rules for its texts, paging through the pictures, the
 * derived values, placing, and the record. Many tests set a text directly and call its rule
 * method, while others go through frames with pointer, clicks and held keys. Placing runs over
 * several frames: the mode is switched on, a click or key fixes the point, a second click or a
 * digit key gives the direction, and the new body then appears in the area. A buoy needs no
 * direction. The picture index governs the type text, which follows it with the next frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bodies/CQAreaBoj.h"
#include "bodies/CQAreaGrv.h"
#include "editor/CQEgbMachAreaGravi.h"
#include "physics/CQMark.h"
#include "physics/CQSpielPhysik.h"
#include "tests/common/SpeicherStream.h"
#include "tests/editor/PanelWelt.h"

namespace {

using G = CQEgbMachAreaGravi;

// Gives gtest the names of the parameterised cases, so names must be unique within a list and
// consist of letters, digits and underscores.
const auto NachName = [](const auto& i) { return std::string(i.param.name); };

class MachGravi : public PanelWelt {
protected:
    G& Panel() {
        if (!panels->IstOffenMachAreaGravi()) Oeffne(CQEingaben::AnfrageMachAreaGravi);
        return *panels->HolMachAreaGravi();
    }
    // The tests enter this name as the orbit centre, and the panel looks the body up by it.
    CQAreaGrv* Zentrum(double radius = 50.0, double dichte = 350.0, const char* name = "Zentrum") {
        auto* g = new CQAreaGrv(area.get(), CQString("PLANET.ERDE"), radius, dichte);
        g->SetzeName(CQString(name));
        g->SetzePosition(CQPunkt(300.0, 300.0));
        return g;
    }
    // Upper limit for the speed on an orbit of radius r, turned into percent of c as the panel's
    // speed text uses it. With a c of 300, a speed of 3 reads as 1.
    double VgMaxUm(const CQAreaGrv& z, double r) const {
        return 100.0 / area->GibC() * area->HolSpielPhysik()->PerihelGeschw(z.GibGesamtMasse(), r, 0.005);
    }
    // Smallest orbit radius the panel accepts. A centre of radius 50 gives max(90, 65) * 1.15 =
    // 103.5; one of radius 100 gives 115 * 1.15 = 132.25.
    static double RMin(const CQAreaGrv& z) { return std::max(90.0, z.GibRadius() + 15.0) * 1.15; }
    // Writes an expected value with the decimals the panel uses, so the tests can compare texts
    // exactly.
    static std::string F3(double v) {
        CQString s;
        s.Format("%0.3f", v);
        return s.GibText();
    }
    static std::string F1(double v) {
        CQString s;
        s.Format("%0.1f", v);
        return s.GibText();
    }
    // A frame with the pointer at the window's body point (x, y).
    void Innen(double x, double y, bool klick = false) {
        // The origin is read anew for each call, so the point stays right wherever the window
        // stands. Panel() also opens the window if it is closed.
        const CQPunkt o = Panel().GibUrsprung();
        Frame(static_cast<int32_t>(o.X() + x), static_cast<int32_t>(o.Y() + y), klick);
    }
};

// Typed speeds without an orbit centre.
struct VgFall {
    const char* name;
    const char* text;
    const char* erwartet;
};
class MachGraviVg : public MachGravi, public ::testing::WithParamInterface<VgFall> {};
TEST_P(MachGraviVg, BegrenztUndLoeschtDenUmlauf) {
    G& p = Panel();
    // An orbit radius is entered first, so that its reset to 0.0 can be seen.
    p.SetzUmlaufRa(CQString("120.0"));
    p.SetzVg(CQString(GetParam().text));
    p.RegelVg();
    EXPECT_EQ(p.GibVg().GibText(), GetParam().erwartet);
    // A speed that ends at zero without a centre also clears the orbit, both its object and its
    // radius.
    if (std::string(GetParam().erwartet) == "0.000") {
        EXPECT_EQ(p.GibUmlaufObj(), CQEgbMach::Keines);
        EXPECT_EQ(p.GibUmlaufRa().GibText(), "0.0");
    }
}
// The speed is a percentage of c and is held at 99.999, below c itself. The tiny 0.00015 counts as
// zero, and so does text that is no number. Accepted values are rewritten too: 12.5 becomes
// 12.500.
INSTANTIATE_TEST_SUITE_P(Faelle, MachGraviVg,
                         ::testing::Values(VgFall{"Grenze", "0.00015", "0.000"},
                                           VgFall{"Null", "0", "0.000"},
                                           VgFall{"Negativ", "-1", "0.000"},
                                           VgFall{"KeineZahl", "x", "0.000"},
                                           VgFall{"Zuviel", "150", "99.999"},
                                           VgFall{"Mitte", "12.5", "12.500"}),
                         NachName);

TEST_F(MachGravi, MitZentrumBegrenztVgMaxUndDerRadiusFolgt) {
    G& p = Panel();
    const CQAreaGrv* z = Zentrum();
    p.SetzUmlaufObj(CQString("Zentrum"));
    p.SetzVg(CQString("0.000"));
    // The rule finds the centre by its name, so the body must already exist. Starting from speed
    // zero it fills in the smallest radius and the highest speed allowed there.
    p.RegelUmlaufObj();
    const double vMax = VgMaxUm(*z, RMin(*z));
    EXPECT_NEAR(p.GibVgMax(), vMax, 1e-12);
    EXPECT_EQ(p.GibVg().GibText(), F3(vMax));
    EXPECT_EQ(p.GibUmlaufRa().GibText(), F1(RMin(*z)));

    // With a centre the limit is the orbit's own and no longer 99.999.
    p.SetzVg(CQString("99"));
    p.RegelVg();
    EXPECT_EQ(p.GibVg().GibText(), F3(vMax));

    // A radius below the smallest is raised to it, the speed to its limit.
    p.SetzUmlaufRa(CQString("10"));
    p.RegelUmlaufRa();
    EXPECT_EQ(p.GibUmlaufRa().GibText(), F1(RMin(*z)));
    EXPECT_EQ(p.GibVg().GibText(), F3(vMax));

    // An allowed radius is kept, and the speed limit is worked out again for it. The text must
    // therefore show the limit at 400 and not the one at the smallest radius.
    p.SetzUmlaufRa(CQString("400"));
    p.RegelUmlaufRa();
    EXPECT_EQ(p.GibUmlaufRa().GibText(), "400.0");
    EXPECT_EQ(p.GibVg().GibText(), F3(VgMaxUm(*z, 400.0)));
}

TEST_F(MachGravi, UnbekannterNameFaelltZurueckLeererLoescht) {
    G& p = Panel();
    Zentrum();
    p.SetzUmlaufObj(CQString("Zentrum"));
    p.RegelUmlaufObj();
    // A name that belongs to no object brings back the last valid centre, while an empty text is
    // taken as the wish to have no orbit.
    p.SetzUmlaufObj(CQString("Niemand"));
    p.RegelUmlaufObj();
    EXPECT_EQ(p.GibUmlaufObj().GibText(), "Zentrum");
    p.SetzUmlaufObj(CQString());
    p.RegelUmlaufObj();
    EXPECT_EQ(p.GibUmlaufObj(), CQEgbMach::Keines);
    EXPECT_EQ(p.GibVgMax(), 0.0);
}

// A centre without mass has no orbit: no NaN reaches a text.
TEST_F(MachGravi, MasseloserZentrumLoeschtDenUmlauf) {
    G& p = Panel();
    CQAreaGrv* z = Zentrum();
    z->SetzeMassen(0.0, 0.0);
    // Makes sure the body really has no mass, since the rest of the test depends on it.
    ASSERT_LE(z->GibGesamtMasse(), 0.0);
    area->HolAreaObj()->SetzMausObjekt(z->GibId());
    Frame(5, 5, true);
    EXPECT_EQ(p.GibUmlaufObj(), CQEgbMach::Keines);
    EXPECT_EQ(p.GibUmlaufRa().GibText(), "0.0");
    EXPECT_EQ(p.GibVg().GibText(), "0.000");
    // The second way in: name and radius are set as if typed, without a pick. The radius rule has
    // to notice the missing mass as well and clear the orbit.
    p.SetzUmlaufObj(CQString("Zentrum"));
    p.SetzUmlaufRa(CQString("200"));
    p.RegelUmlaufRa();
    EXPECT_EQ(p.GibUmlaufRa().GibText(), "0.0");
}

// The hit test keeps naming the same body, so the second click meets the centre already chosen and
// removes it. The first click enters the smallest radius along with the name.
TEST_F(MachGravi, KlickWaehltZentrumZweiterKlickLoescht) {
    G& p = Panel();
    CQAreaGrv* z = Zentrum();
    area->HolAreaObj()->SetzMausObjekt(z->GibId());
    Frame(5, 5, true);
    EXPECT_EQ(p.GibUmlaufObj().GibText(), "Zentrum");
    EXPECT_EQ(p.GibUmlaufRa().GibText(), F1(RMin(*z)));
    EXPECT_EQ(befehle->BefehlZaehler(CQMausImSpiel::LinksKlickCode), 0);
    Frame(5, 5, true);
    EXPECT_EQ(p.GibUmlaufObj(), CQEgbMach::Keines);
}

struct TextFall {
    const char* name;
    int32_t art;  // -1: the spin
    const char* text;
    const char* erwartet;
};
class MachGraviWert : public MachGravi, public ::testing::WithParamInterface<TextFall> {};
TEST_P(MachGraviWert, WirdBegrenzt) {
    const TextFall& f = GetParam();
    G& p = Panel();
    // The spin has a text and a rule of its own, so these cases end here. The others depend on the
    // type.
    if (f.art < 0) {
        p.SetzDrVg(CQString(f.text));
        p.RegelDrVg();
        EXPECT_EQ(p.GibDrVg().GibText(), f.erwartet);
        return;
    }
    // RegelRadius judges the radius text that belongs to the current type, so the type has to be
    // set first.
    p.SetzTyp(CQString(f.art == G::MegaGrav ? "MEGAGRAV" : "ASTEROID"));
    // RadiusText returns a reference, so this assignment changes the panel's own text.
    p.RadiusText(f.art) = CQString(f.text);
    p.RegelRadius();
    EXPECT_EQ(p.RadiusText(f.art).GibText(), f.erwartet);
}
// The percent sign does not matter on input: 5 and 5% both end at +3.0%. A spin within the limits
// is rewritten with three decimals and the sign, so 1.2 becomes 1.200%. An asteroid's radius is
// held between 15 and 240, and an allowed 100 stays as typed.
INSTANTIATE_TEST_SUITE_P(
    Faelle, MachGraviWert,
    ::testing::Values(TextFall{"DrehungZuviel", -1, "5", "+3.0%"},
                      TextFall{"DrehungMitProzent", -1, "5%", "+3.0%"},
                      TextFall{"DrehungNegativ", -1, "-4", "-3.0%"},
                      TextFall{"DrehungInnen", -1, "1.2", "1.200%"},
                      TextFall{"AsteroidKlein", G::Asteroid, "10", "15.0"},
                      TextFall{"AsteroidGross", G::Asteroid, "500", "240.0"},
                      TextFall{"AsteroidInnen", G::Asteroid, "100", "100"},
                      TextFall{"MegaGravKlein", G::MegaGrav, "1", "1.5"}),
    NachName);

// Left from the last picture gives the first, right from the first the
// last; from outside the list (a damaged record, up to either end of the
// 32-bit range) left gives 0 and right the last.
struct BildFall {
    const char* name;
    int32_t index;
    bool links;
    int32_t erwartet;
    const char* typ;
};
class MachGraviBild : public MachGravi, public ::testing::WithParamInterface<BildFall> {};
TEST_P(MachGraviBild, KlickBlaettertUndDerTypFolgt) {
    const BildFall& f = GetParam();
    G& p = Panel();
    // Sets the index without a check, which is how the cases outside the list get in.
    p.SetzBildIndex(f.index);
    Frame(5, 5);
    const CQPunkt o = p.GibUrsprung();
    // The point lies 344 to the right of the body's origin and 296 below it, on the picture.
    const int32_t x = static_cast<int32_t>(o.X() + 189 + 155);
    const int32_t y = static_cast<int32_t>(o.Y() + 141 + 155);
    Frame(x, y);
    Maus(x, y);
    const int32_t code = f.links ? CQMausImSpiel::LinksKlickCode : CQMausImSpiel::RechtsKlickCode;
    // The command is set by hand, so the same lines serve left and right clicks.
    befehle->SetzeBefehl(code);
    panels->Verarbeite();
    EXPECT_EQ(befehle->BefehlZaehler(code), 0);
    EXPECT_EQ(p.GibBildIndex(), f.erwartet);
    EXPECT_EQ(p.GibTyp().GibText(), f.typ);
    EXPECT_EQ(p.GibBildName().GibText(), G::BildListe[f.erwartet]);
}
// The list has five pictures, 0 to 4. From 4, left wraps to 0; from 0, right wraps to 4. At
// INT32_MAX or INT32_MIN a plain step could overflow, which is undefined for signed integers, so
// the index has to be checked against the list before it is stepped.
INSTANTIATE_TEST_SUITE_P(Faelle, MachGraviBild,
                         ::testing::Values(BildFall{"LetztesLinks", 4, true, 0, "ASTEROID"},
                                           BildFall{"ErstesRechts", 0, false, 4, "BOJE"},
                                           BildFall{"MitteLinks", 1, true, 2, "GRAVITATOR"},
                                           BildFall{"ZuGrossLinks", 7, true, 0, "ASTEROID"},
                                           BildFall{"ZuGrossRechts", 7, false, 4, "BOJE"},
                                           BildFall{"NegativLinks", -3, true, 0, "ASTEROID"},
                                           BildFall{"NegativRechts", -3, false, 4, "BOJE"},
                                           BildFall{"HoechstLinks", INT32_MAX, true, 0, "ASTEROID"},
                                           BildFall{"HoechstRechts", INT32_MAX, false, 4, "BOJE"},
                                           BildFall{"TiefstLinks", INT32_MIN, true, 0, "ASTEROID"}),
                         NachName);

TEST_F(MachGravi, GetippterTypHaeltNurBisZumBild) {
    G& p = Panel();
    p.SetzTyp(CQString("PLANET"));
    p.RegelTyp();
    // The picture is still the first one, so this frame sets the type back to ASTEROID.
    Frame(5, 5);
    EXPECT_EQ(p.GibTyp().GibText(), "ASTEROID");
    p.SetzTyp(CQString("UNSINN"));
    p.RegelTyp();
    // The fallback is the last type accepted from typing, PLANET, and not the ASTEROID that the
    // frame had put there.
    EXPECT_EQ(p.GibTyp().GibText(), "PLANET");
}

TEST_F(MachGravi, LeereBojenZeileRueckt) {
    G& p = Panel();
    p.BojenText(0) = CQString("a");
    p.BojenText(2) = CQString("c");
    p.SchliesseBojenZeilen();
    EXPECT_EQ(p.BojenText(1).GibText(), "c");
    EXPECT_EQ(p.BojenText(2).GibText(), "");
}

TEST_F(MachGravi, AbgeleiteteWerteNurUeberDemFensterUndOhneEingabe) {
    G& p = Panel();
    // The pointer is outside the window, so nothing has been derived yet and the mass is still
    // zero.
    Frame(5, 5);
    EXPECT_EQ(p.GibMasse(), 0.0);
    Innen(250, 400);
    const double m = p.GibMasse();
    // The panel starts with radius 60 and density 5: 216000 * 4/3 * pi * 5 is about 4.52 million.
    EXPECT_NEAR(m, 60.0 * 60.0 * 60.0 * 4.0 / 3.0 * M_PI * 5.0, 1e-6);
    EXPECT_GT(p.GibKreisVg(), 0.0);
    EXPECT_GE(p.GibBewegteMasse(), m);
    p.RadiusText(G::Asteroid) = CQString("30.0");
    // While placing is on, the derived values stand still, so the new radius of 30 has no effect
    // until the mode ends. Half the radius then gives an eighth of the mass.
    p.SetzSetzModus(true);
    Innen(250, 400);
    EXPECT_EQ(p.GibMasse(), m);
    p.SetzSetzModus(false);
    Innen(250, 400);
    EXPECT_LT(p.GibMasse(), m);
}

// The spin is held below a quarter turn per frame of the surface, and the
// surface speed with the start speed below c.
struct DrehFall {
    const char* name;
    const char* radius;
    const char* vg;
    const char* drvg;
    const char* erwartet;
};
class MachGraviDrehung : public MachGravi, public ::testing::WithParamInterface<DrehFall> {};
TEST_P(MachGraviDrehung, AbgeleiteteWerteBegrenzen) {
    const DrehFall& f = GetParam();
    G& p = Panel();
    p.RadiusText(G::Asteroid) = CQString(f.radius);
    p.SetzVg(CQString(f.vg));
    p.SetzDrVg(CQString(f.drvg));
    // Called directly, so these cases need no pointer over the window.
    p.AbgeleiteteWerte();
    EXPECT_EQ(p.GibDrVg().GibText(), f.erwartet);
    EXPECT_TRUE(std::isfinite(p.GibBewegteMasse()));
}
// At radius 15 the spin of 3% is cut to 1.25%: with a c of 300 that is 3.75 at the surface, or
// 0.25 when divided by the radius. At a start speed of 99.999% just 0.001% is left for the
// surface, and the sign of the spin is kept. A cut value carries a suffix that names a limit.
INSTANTIATE_TEST_SUITE_P(
    Faelle, MachGraviDrehung,
    ::testing::Values(DrehFall{"Frei", "60.0", "0.000", "0.15%", "0.15%"},
                      DrehFall{"ViertelProFrame", "15.0", "0.000", "3%", "1.250%  <4/s"},
                      DrehFall{"UnterC", "240.0", "99.999", "3%", "0.001%  <3%"},
                      DrehFall{"UnterCRueckwaerts", "240.0", "99.999", "-3%", "-0.001%  <3%"}),
    NachName);

TEST_F(MachGravi, SchliessenEntferntDasBildUndHaeltDiePause) {
    G& p = Panel();
    EXPECT_TRUE(welt->bPause);
    p.Zeigen(false);
    // The sprite id returns to 0 once the picture is gone, while the world stays paused until
    // something else ends the pause.
    EXPECT_EQ(p.GibBildSprite(), 0u);
    EXPECT_TRUE(welt->bPause);
}

TEST_F(MachGravi, SatzHinUndZurueckUndOhneSetzZustand) {
    G& p = Panel();
    p.SetzBildIndex(3);
    // Lets the type text follow the index, so that MEGAGRAV is what gets saved.
    Frame(5, 5);
    p.SetzName(CQString("Riese"));
    p.BojenText(6) = CQString("sechs");
    // Switched on before saving to show that the placing mode does not enter the record.
    p.SetzSetzModus(true);
    CQSpeicherOStream os;
    p.Speichern(os);
    const std::vector<uint8_t> bytes = os.GibBytes();
    // Point (its own record), two reals, the limit, the shown flag, 25
    // texts, the index.
    CQSpeicherIStream is(bytes);
    G q;
    q.Laden(is);
    EXPECT_EQ(q.GibBildIndex(), 3);
    EXPECT_EQ(q.GibTyp().GibText(), "MEGAGRAV");
    EXPECT_EQ(q.GibMaxZeichen(), 32);
    EXPECT_FALSE(q.IstSetzModus());
    EXPECT_EQ(q.GibBildSprite(), 0u);
    EXPECT_EQ(q.BojenText(6).GibText(), "sechs");
    EXPECT_EQ(q.GibInfoLeser().GibZeilen().size(), 0u);
    CQSpeicherOStream os2;
    // Saving the loaded panel has to give the same bytes, so nothing in the record is lost or
    // altered by loading.
    q.Speichern(os2);
    EXPECT_EQ(os2.GibBytes(), bytes);
    // The index closes the record as four bytes, lowest first: 3, 0, 0, 0.
    EXPECT_EQ(bytes.back(), 0);
    EXPECT_EQ(bytes[bytes.size() - 4], 3);
}

}  // namespace

namespace {

using G = CQEgbMachAreaGravi;

// Placing a body with the mouse and the digit keys.
class SetzeGravi : public MachGravi {
protected:
    void Halte(int32_t ziffer, bool an) {
        // Sets the held flag itself, which stays until it is cleared, so a test has to release the
        // key again. The digit keys follow one another from TasteNull.
        befehle->GibTastatur()->Tasten[CQEgbMach::TasteNull + ziffer].Gehalten = an ? 1 : 0;
    }
    // Frames until placing ends, at most n.
    void BisFertig(G& p, int32_t n = 4) {
        // The bound keeps a panel that never leaves the placing mode from hanging the test; the
        // checks that follow then report it.
        for (int32_t i = 0; i < n && p.IstSetzModus(); ++i) Frame(200, 200);
    }
    // Null until placing is done, and it finds the body just if the test has named it "Neu"
    // beforehand.
    CQMobile* Neu() { return area->HolAreaObj()->FindeObjekt(CQString("Neu")); }
};

struct RichtungsFall {
    const char* name;
    std::vector<int32_t> tasten;
    bool klick;  // a click at (300, 200) in the direction frame
    double winkel;
};
class SetzeGraviRichtung : public SetzeGravi, public ::testing::WithParamInterface<RichtungsFall> {};
TEST_P(SetzeGraviRichtung, HoechsteTasteOderKlick) {
    const RichtungsFall& f = GetParam();
    G& p = Panel();
    p.SetzBildIndex(G::Planet);
    p.SetzName(CQString("Neu"));
    p.SetzVg(CQString("1.000"));
    // This frame comes before placing starts, so that the type already matches the planet picture.
    Frame(5, 5);
    p.SetzSetzModus(true);
    Frame(200, 200, true);
    // The first click fixes the insertion point, which is kept in window coordinates.
    ASSERT_TRUE(p.GibEinsatzPunkt().IstNahe(CQPunkt(200.0, 200.0), 1e-9));
    for (int32_t k : f.tasten) Halte(k, true);
    // The pointer is level with the point and to its right, so a click here means the angle 0.
    Frame(300, 200, f.klick);
    for (int32_t k : f.tasten) Halte(k, false);
    BisFertig(p);
    CQMobile* neu = Neu();
    ASSERT_NE(neu, nullptr);
    EXPECT_NEAR(neu->GibWinkel(), f.winkel, 1e-9);
    EXPECT_NEAR(neu->GibRichtung(), f.winkel, 1e-9);
    // The speed text is a percentage of c, so 1.000 gives a hundredth of it.
    EXPECT_NEAR(neu->GibGeschwindigkeit(), area->GibC() / 100.0, 1e-9);
    EXPECT_TRUE(neu->GibPosition().IstNahe(area->BildZuFeldKopie(CQPunkt(200.0, 200.0)), 1e-6));
    EXPECT_FALSE(p.IstSetzModus());
    // Once the body is placed, the point is reset to the origin. After a buoy it is kept instead,
    // as the buoy test shows.
    EXPECT_TRUE(p.GibEinsatzPunkt().IstNahe(CQPunkt(), 1e-6));
}
// Each digit stands for a multiple of pi/4, so 2 gives pi/2 and 5 gives 5 * pi/4. With 1 and 5
// held together the higher digit counts. In the last case key 2 is held as well, yet the click
// decides and the angle is 0.
INSTANTIATE_TEST_SUITE_P(
    Faelle, SetzeGraviRichtung,
    ::testing::Values(RichtungsFall{"Taste2", {2}, false, M_PI / 2.0},
                      RichtungsFall{"Taste0", {0}, false, 0.0},
                      RichtungsFall{"Tasten1und5", {1, 5}, false, 5.0 * M_PI / 4.0},
                      RichtungsFall{"KlickSchlaegtTaste", {2}, true, 0.0}),
    NachName);

TEST_F(SetzeGravi, MTasteNimmtDieMitteKlickGewinnt) {
    G& p = Panel();
    p.SetzSetzModus(true);
    befehle->GibTastatur()->Tasten[CQEgbMach::TasteMitte].Gehalten = 1;
    Frame(200, 200);
    // The key takes the middle of the area, turned into window coordinates, although the pointer
    // stands at (200, 200).
    const CQPunkt mitte = area->FeldZuBildKopie(area->GibMitte());
    EXPECT_TRUE(p.GibEinsatzPunkt().IstNahe(mitte, 1e-9));
    p.SetzSetzModus(false);
    Frame(5, 5);
    p.SetzSetzModus(true);
    // A right click ends placing and keeps the point.
    befehle->SetzeBefehl(CQMausImSpiel::RechtsKlickCode);
    Frame(200, 200);
    EXPECT_FALSE(p.IstSetzModus());
    EXPECT_TRUE(p.GibEinsatzPunkt().IstNahe(mitte, 1e-9));
    befehle->GibTastatur()->Tasten[CQEgbMach::TasteMitte].Gehalten = 0;
}

// On an orbit of 500 about the centre: 500 units out toward the chosen
// direction, moving square to the radius.
struct UmlaufFall {
    const char* name;
    const char* vg;
    double bewegung;
};
class SetzeGraviUmlauf : public SetzeGravi, public ::testing::WithParamInterface<UmlaufFall> {};
TEST_P(SetzeGraviUmlauf, AmRadiusQuerZumRadius) {
    G& p = Panel();
    CQAreaGrv* z = Zentrum();
    // Sets the picture point together with the position, because the distance and angle below are
    // measured from GibBildPunkt.
    z->SetzePositionUndBild(CQPunkt(300.0, 300.0));
    p.SetzName(CQString("Neu"));
    p.SetzUmlaufObj(CQString("Zentrum"));
    p.SetzUmlaufRa(CQString("500"));
    p.SetzVg(CQString(GetParam().vg));
    p.SetzSetzModus(true);
    // With a centre set no click is needed: the digit alone gives the side on which the body
    // appears, here angle 0.
    Halte(0, true);
    Frame(200, 200);
    Halte(0, false);
    BisFertig(p);
    CQMobile* neu = Neu();
    ASSERT_NE(neu, nullptr);
    const CQPunkt bild = area->FeldZuBildKopie(neu->GibPosition());
    const CQPunkt mitte = z->GibBildPunkt();
    // Compared on the screen, so the orbit radius has to be multiplied by the scale; one unit of
    // deviation is allowed.
    EXPECT_NEAR(bild.Abstand(mitte), 500.0 * area->GibMassstab(), 1.0);
    EXPECT_NEAR(mitte.Winkel(bild), 0.0, 1e-9);
    EXPECT_NEAR(neu->GibWinkel(), GetParam().bewegung, 1e-9);
}
// The body lies at angle 0 from the centre, so both headings are square to the radius. With speed
// it moves toward pi/2, and without speed it points the opposite way, to 3 * pi/2.
INSTANTIATE_TEST_SUITE_P(Faelle, SetzeGraviUmlauf,
                         ::testing::Values(UmlaufFall{"Vorwaerts", "1.000", M_PI / 2.0},
                                           UmlaufFall{"OhneFahrt", "0.000", 3.0 * M_PI / 2.0}),
                         NachName);

TEST_F(SetzeGravi, KoerperDrehtSichUndSetztNurDieLevelNummer) {
    G& p = Panel();
    // The spin expected below depends on c, so a different value should stop the test here.
    ASSERT_EQ(area->GibC(), 300.0);
    p.SetzSetzModus(true);
    Frame(200, 200, true);
    Halte(0, true);
    Frame(300, 200);
    Halte(0, false);
    BisFertig(p);
    const auto& grv = area->HolAreaObj()->GibGrvListe();
    ASSERT_FALSE(grv.empty());
    const CQAreaGrv* neu = grv.back();
    // The number matches a spin of 0.15% of c on the starting radius of 60: 0.45 / 60 = 0.0075.
    EXPECT_NEAR(neu->GibDrehDx(), 0.0075, 1e-12);
    CQString name;
    // No name was entered, so the body gets one made from its own id.
    name.Format("Gravo:%u", neu->GibId());
    EXPECT_EQ(neu->GibName(), name);
    ASSERT_NE(neu->GibMark(), nullptr);
    EXPECT_TRUE(neu->GibMark()->IstMarkiert());
    EXPECT_TRUE(neu->GibMark()->IstInfoKurz());
    EXPECT_EQ(welt->GibLevelNummer(), 1000);
    EXPECT_TRUE(area->IstMarkierungAn());
    // Placing a body sets the level number but leaves the level name empty, in contrast to a buoy.
    EXPECT_EQ(welt->HolLevelName().GetLength(), 0);
}

TEST_F(SetzeGravi, BojeHeisstNachIhrerIdUndMachtDasEditorLevel) {
    G& p = Panel();
    p.SetzBildIndex(4);
    Frame(5, 5);
    ASSERT_EQ(p.GibTyp().GibText(), "BOJE");
    p.SetzSetzModus(true);
    Frame(200, 200, true);
    // A single click completes a buoy; there is no second frame for a direction.
    EXPECT_FALSE(p.IstSetzModus());
    const auto& bojen = area->HolAreaObj()->GibBojListe();
    ASSERT_EQ(bojen.size(), 1u);
    const CQAreaBoj* boje = bojen.back();
    CQString name;
    name.Format("Boje:%u", boje->GibId());
    // The generated name also becomes the buoy's first and sole text line.
    EXPECT_EQ(boje->GibName(), name);
    EXPECT_EQ(boje->GibZeile(0), name);
    EXPECT_EQ(boje->GibZeilenZahl(), 1);
    EXPECT_EQ(welt->HolLevelName().GibText(), "MacherMbl");
    EXPECT_EQ(welt->GibLevelNummer(), 1000);
    EXPECT_EQ(welt->lSpielZeit, -1);
    // The point stays: placing again puts the next buoy there at once.
    p.SetzSetzModus(true);
    Frame(5, 5);
    EXPECT_EQ(area->HolAreaObj()->GibBojListe().size(), 2u);
}

}  // namespace

namespace {

// The manager stores an open creation panel and brings it back open.
TEST_F(MachGravi, ManagerBringtDasPanelZurueck) {
    // An entered name gives the record something that a freshly made panel would not hold.
    Panel().SetzName(CQString("Riese"));
    const std::vector<uint8_t> bytes = RecordVon(*panels);
    CQSpeicherIStream is(bytes);
    CQEingaben m;
    m.Laden(is);
    ASSERT_NE(m.HolMachAreaGravi(), nullptr);
    // The other creation panel was never opened, so loading must not create it.
    EXPECT_EQ(m.HolMachAreaMobil(), nullptr);
    EXPECT_TRUE(m.IstOffenMachAreaGravi());
    // Saving the loaded manager again gives the same bytes, so the round trip covers the manager's
    // whole record and not just this panel.
    EXPECT_EQ(RecordVon(m), bytes);
}

}  // namespace
