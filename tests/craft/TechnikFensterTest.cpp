// The craft's subsystem windows on the recorded requests of a kept-mode
// scene manager: rows and their colours, default places, ports and pipes,
// the plant editor's walk through the input layer, and the engine figures.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "base/CQSprache.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblAkku.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "craft/CQTechnikFenster.h"
#include "draw/CQZeichnen.h"
#include "draw/CQZnObjekt.h"
#include "game/CQTamerixWelt.h"
#include "game/CQWeltZustand.h"
#include "tests/craft/MblTyp.h"
#include "tests/ui/WidgetWelt.h"

namespace {

// With no place given, a window is placed relative to this point and the craft's radius. The
// frames expected below are computed from it: a window 200 wide at -100 spans x 400 to 600.
const CQPunkt kBild{500.0, 300.0};  // the craft's screen point

// Draws windows of one fully equipped craft and checks them through the recorded draw requests,
// not through pixels. A test sets values on the plant or engine, draws, then searches the requests
// by label, colour or frame. Before a second drawing it calls NeuesBild(), so that its searches
// and counts don't pick up requests of the first.
class SystemFenster : public WidgetWelt {
protected:
    void SetUp() override {
        WidgetWelt::SetUp();
        // Play mode is the state the editor tests expect to come back to after a text field has
        // put the game into dialog mode.
        welt->lSpielModus = CQWeltZustand::ModusSpiel;
        CQDefAreaMbl* def = NeuerTyp(*area, "FLIEGER", 1001);
        RuesteFliegerAus(def);
        // The catalogue needs the type before the craft is built, because the constructor finds
        // its equipment by the type name.
        TrageTypEin(*area, def);
        mbl = new CQAreaMbl(area.get(), 1, CQString("FLIEGER"));
        mbl->SetzeBildPunkt(kBild);
        werk = mbl->GibKraftWerk();
        treib = mbl->GibTreibWerk();
        ASSERT_NE(werk, nullptr);
        ASSERT_NE(treib, nullptr);
        Maus(0, 0);
        // The editor is one object shared by the whole process. Without the reset, focus and field
        // texts of an earlier test would carry over into this one.
        CQKraftWerkEditor::Gib().Ruecksetzen();
        NeuesBild();
    }
    void TearDown() override {
        // Done while the world still stands; the editor outlives the fixture and must not keep
        // state from it.
        CQKraftWerkEditor::Gib().Ruecksetzen();
        WidgetWelt::TearDown();
    }

    // The value text drawn last after the label, with its colour.
    const CQZnObjekt* WertVon(const std::string& label) const {
        // Label and value are separate texts drawn one after the other, so the value is the text
        // that follows the label in drawing order. The loop runs on after a match: if several
        // windows have the same label, such as "Voll:", the last one drawn wins. A label with no
        // text after it counts as not found.
        const std::vector<const CQZnObjekt*> t = VonArt(CQZnObjekt::ArtText);
        const CQZnObjekt* wert = nullptr;
        for (std::size_t i = 0; i + 1 < t.size(); ++i)
            if (t[i]->Text->GibText() == label) wert = t[i + 1];
        return wert;
    }
    std::string Wert(const std::string& label) const {
        const CQZnObjekt* o = WertVon(label);
        // A missing label gives a text that names it, so a failed comparison shows which row was
        // absent rather than an empty string.
        return o ? o->Text->GibText() : std::string("<kein ") + label + ">";
    }
    int Farbe(const std::string& label) const {
        const CQZnObjekt* o = WertVon(label);
        // -1 stands for a missing label and equals none of the colours the tests expect.
        return o ? o->Farbe : -1;
    }
    bool HatText(const std::string& text) const {
        for (const std::string& t : Texte())
            if (t == text) return true;
        return false;
    }
    std::string TextMitAnfang(const std::string& anfang) const {
        for (const std::string& t : Texte())
            if (t.rfind(anfang, 0) == 0) return t;
        return std::string();
    }
    // A window frame: a rectangle from the corner, breite x hoehe.
    bool HatRahmen(const CQPunkt& ecke, double breite, double hoehe) const {
        // Both opposite corners must match in whole pixels. The size is added to the corner after
        // its conversion to integers, so a fractional place, as from 2.5 times the radius, does
        // not shift the expected far corner by one.
        for (const CQZnObjekt* o : VonArt(CQZnObjekt::ArtRechtEck))
            if (o->Punkt1->IntX() == ecke.IntX() && o->Punkt1->IntY() == ecke.IntY() &&
                o->Punkt2->IntX() == ecke.IntX() + static_cast<int32_t>(breite) &&
                o->Punkt2->IntY() == ecke.IntY() + static_cast<int32_t>(hoehe))
                return true;
        return false;
    }
    static CQPunkt Bei(const CQPunkt& p, double dx, double dy) {
        // Works on a copy, so shared points such as kBild stay where they are.
        CQPunkt q(p);
        q.Verschiebe(dx, dy);
        return q;
    }
    std::string Text(const char* schluessel) const {
        return welt->HolText(CQString(schluessel), CQString()).GibText();
    }

    CQAreaMbl* mbl = nullptr;  // owned by the registry
    // The plant and the engine are fetched from the craft and not freed here. A test that takes
    // one away from the craft must also stop using its pointer.
    CQAreaMblKraftWerk* werk = nullptr;
    CQAreaMblTreibWerk* treib = nullptr;
};

// ---- engine figures

TEST_F(SystemFenster, SchubKraftNurWennAn) {
    treib->SetzeSchub(42.0);
    treib->SetzeLaeuft(false);
    // The stored thrust survives the switch: it reads 0 while the engine is off and 42 again once
    // it is on, without being set anew.
    EXPECT_EQ(treib->GibSchubKraft(), 0.0);
    treib->SetzeLaeuft(true);
    EXPECT_EQ(treib->GibSchubKraft(), 42.0);
}

TEST_F(SystemFenster, OhneVerbrauchKeinBrennAnteil) {
    // A new engine has taken no fuel yet. This is the precondition for the zero below, which must
    // come out as a plain number.
    ASSERT_EQ(treib->GibLetzteEntnahme(), 0.0);
    EXPECT_EQ(treib->GibBrennAnteil(), 0.0);
}

// The burn share: the fuel the engine took in its last frame per thrust
// share; 0 once a frame took nothing, whatever share the engine keeps.
struct BrennAnteilFall {
    const char* name;
    bool zweiterSchubOhneTreibstoff;
};
class BrennAnteil : public SystemFenster, public ::testing::WithParamInterface<BrennAnteilFall> {};

TEST_P(BrennAnteil, EntnahmeDurchSchubAnteil) {
    treib->SetzeGas(0.25);
    treib->SetzeFlussZiel(0.25 * treib->GibMaxFluss());
    treib->SetzeLaeuft(true);
    // Worked out before the push from the same settings: the thrust factor times gas 0.25 times a
    // target of a quarter of the full flow, so 0.0625 of factor times full flow.
    const double genommen = treib->SchubFaktor() * 0.25 * treib->GibFlussZiel();
    ASSERT_GT(genommen, 0.0);
    treib->Schub();
    ASSERT_DOUBLE_EQ(treib->GibLetzteEntnahme(), genommen);
    const double anteil = treib->GibSchubAnteil();
    ASSERT_GT(anteil, 0.0);
    // The share must lie strictly between 0 and 1. At exactly 1, dividing by it would change
    // nothing, and the test could not tell the burn share from the plain intake.
    ASSERT_LT(anteil, 1.0);
    double erwartet = genommen / anteil;
    if (GetParam().zweiterSchubOhneTreibstoff) {
        treib->SetzeInhalt(0.0);
        // Switched on again after the tank is emptied, so the second push is made by a running
        // engine that finds no fuel.
        treib->SetzeLaeuft(true);
        treib->Schub();
        ASSERT_EQ(treib->GibLetzteEntnahme(), 0.0);
        // The old share is still there and is not zero, so the expected 0 has to come from the
        // empty intake and not from a cleared share.
        ASSERT_DOUBLE_EQ(treib->GibSchubAnteil(), anteil);
        erwartet = 0.0;
    }
    EXPECT_DOUBLE_EQ(treib->GibBrennAnteil(), erwartet);
}
INSTANTIATE_TEST_SUITE_P(Treibwerk, BrennAnteil,
                         ::testing::Values(BrennAnteilFall{"NachEinemSchub", false},
                                           BrennAnteilFall{"DanachNichtsGenommen", true}),
                         [](const auto& i) { return std::string(i.param.name); });

// ---- tank window

TEST_F(SystemFenster, TankFensterStandardOrtUndFuellung) {
    CQAreaMblTank* tank = treib->GibTank();
    tank->SetzeKapazitaet(40.0);
    tank->SetzeInhalt(10.0);
    // The first argument is the window's place and the others receive pipe ends. With null for all
    // of them the window takes its default place under the craft and draws no port.
    tank->TechnikFenster(nullptr, nullptr, nullptr);
    const CQPunkt ecke = Bei(kBild, -100.0, 2.5 * mbl->GibRadius());
    EXPECT_TRUE(HatRahmen(ecke, 200.0, 141.0));
    EXPECT_TRUE(HatText("TANK"));
    // 10 of 40 units.
    EXPECT_EQ(Wert("Voll:"), "25.0%");
    EXPECT_EQ(Farbe("(-)Abgabe:"), 222);
    // \xFC is the single Latin-1 byte for the u umlaut. The escape ends before the l because that
    // is no hex digit.
    EXPECT_TRUE(HatText("(+)F\xFCllen:"));
    // No point asked for: no port.
    EXPECT_TRUE(VonArt(CQZnObjekt::ArtKreis).empty());
}

TEST_F(SystemFenster, TankAnschlussGibtPfeilOben) {
    const CQPunkt p(300.0, 300.0);
    // Starts at a value the window would not produce, so a point left unwritten fails the checks
    // below.
    CQPunkt oben(-1.0, -1.0);
    treib->GibTank()->TechnikFenster(&p, &oben, nullptr);
    const std::vector<const CQZnObjekt*> ringe = VonArt(CQZnObjekt::ArtKreis);
    ASSERT_EQ(ringe.size(), 1u);
    // Row 5: body from (303, 330), four rows and a separator above it; its
    // right edge at 497, its middle 7.5 below its top.
    const CQPunkt& ring = *ringe[0]->Punkt1;
    // The body ends at 300 + 197 = 497 and the ring's centre sits 9 further out, at 506.
    EXPECT_DOUBLE_EQ(ring.X(), 497.0 + 9.0);
    // 330 + 72 + 3 + 7.5 = 412.5; the arrow end returned in oben lies 12 above that, at 400.5.
    EXPECT_DOUBLE_EQ(ring.Y(), 330.0 + 4 * 18.0 + 3.0 + 7.5);
    EXPECT_DOUBLE_EQ(oben.X(), ring.X());
    EXPECT_DOUBLE_EQ(oben.Y(), ring.Y() - 12.0);
}

TEST_F(SystemFenster, TankOhneFahrzeugZeichnetNichts) {
    // A tank built without arguments has no craft to take a place or name from. It must return
    // before drawing and leave the caller's point as it was.
    CQAreaMblTank tank;
    CQPunkt oben(7.0, 8.0);
    tank.TechnikFenster(nullptr, &oben, nullptr);
    EXPECT_TRUE(Texte().empty());
    EXPECT_EQ(oben.X(), 7.0);
}

// ---- battery window

TEST_F(SystemFenster, AkkuFensterZeilen) {
    CQAreaMblAkku* akku = werk->GibAkku();
    akku->TechnikFenster(nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(HatRahmen(Bei(kBild, -100.0, 2.5 * mbl->GibRadius()), 200.0, 144.0));
    EXPECT_TRUE(HatText("AKKU's"));
    EXPECT_EQ(Wert("Typ:"), "AK'" + akku->GibAkkuSymbol().GibText());
    CQString masse;
    // The row shows the sum of the two masses with three decimals. The expected text is formatted
    // the same way, so both round alike.
    masse.Format("%0.3f", akku->GibMassenAequivalent() + akku->GibAkkuStrukturMasse());
    EXPECT_EQ(Wert("AkkuMa:"), masse.GibText());
    EXPECT_EQ(Farbe("Energie:"), 227);
    EXPECT_TRUE(VonArt(CQZnObjekt::ArtKreis).empty());
}

TEST_F(SystemFenster, AkkuAnschluesseNurFuerGegebenePunkte) {
    const CQPunkt p(300.0, 300.0);
    CQPunkt rechts, seite;
    // Two points are asked for but one ring is drawn: the end above and the end at the side belong
    // to the same port on the energy row.
    werk->GibAkku()->TechnikFenster(&p, &rechts, nullptr, &seite);
    ASSERT_EQ(VonArt(CQZnObjekt::ArtKreis).size(), 1u);
    // The energy row: three rows and a separator down; ring 9 right of it.
    const double mitte = 330.0 + 3 * 18.0 + 3.0 + 7.5;
    EXPECT_DOUBLE_EQ(rechts.X(), 506.0);
    // The row's middle is 330 + 54 + 3 + 7.5 = 394.5, so the upper end is at 382.5. The side end
    // keeps the height 394.5 and lies to the right of the ring's centre.
    EXPECT_DOUBLE_EQ(rechts.Y(), mitte - 12.0);
    EXPECT_DOUBLE_EQ(seite.Y(), mitte);
    EXPECT_GT(seite.X(), 506.0);
}

TEST_F(SystemFenster, AkkuOhneKapazitaetNullProzent) {
    CQAreaMblAkku leer(mbl, CQAreaMblAkku::Uran, 2.0, 10.0, false, 50.0, nullptr, 2.0, 0.0, 4.0,
                       nullptr, CQString("AKKU"), nullptr, 3, 50.0);
    // With no capacity the fill share would be 0 divided by 0. The window has to print 0.0%
    // instead of a value that is not a number.
    ASSERT_EQ(leer.GibAkkuKapazitaet(), 0.0);
    leer.TechnikFenster(nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(Wert("Voll:"), "0.0%");
}

TEST_F(SystemFenster, ZerstoerterAkkuZeichnetNichts) {
    CQAreaMblAkku* akku = werk->GibAkku();
    // The craft is made damageable and the area's matter is switched on before the damage is
    // applied. The assertion after it makes sure the battery is really gone before the empty
    // window is judged.
    mbl->SetzeBeschaedigbar(true);
    area->SetzMaterie(true);
    akku->AendereAkkuZustand(-1.0);
    ASSERT_FALSE(akku->IstAkkuVorhanden());
    NeuesBild();
    CQPunkt rechts(7.0, 8.0);
    akku->TechnikFenster(nullptr, &rechts, nullptr, nullptr);
    EXPECT_FALSE(HatText("AKKU's"));
    // The out point keeps its 7 and 8: a caller that wants to join a pipe must not get a place
    // from a window that was not drawn.
    EXPECT_EQ(rechts.X(), 7.0);
    EXPECT_EQ(rechts.Y(), 8.0);
}

// ---- power plant

TEST_F(SystemFenster, KraftWerkTitelTausendstel) {
    werk->SetzeMaxProduktion(2.0);
    werk->SetzeVerbrannt(2.0);
    werk->Diagramm(CQPunkt(300.0, 300.0), 29, 97.0, CQString("^F"));
    CQString titel;
    // Format turns the four percent signs into two, and both appear in the drawn title. Burning
    // 2.0 of at most 2.0 gives 1000 thousandths.
    titel.Format("%s%d(%s) #%0.3f(1000%%%%)", Text("00011").c_str(), werk->GibArt(),
                 mbl->GibName().CStr(), werk->GibBrennGrad());
    EXPECT_TRUE(HatText(titel.GibText())) << titel.GibText();
    // Checks the expectation itself: the last eight characters are the bracket with two percent
    // signs, so the doubled escape was counted correctly.
    EXPECT_EQ(titel.GibText().substr(titel.GetLength() - 8), "(1000%%)");

    NeuesBild();
    // 0.0019 of 2.0 is 0.95 thousandths, less than one. The title then ends after the burn degree,
    // and the exact comparison would reject a trailing bracket.
    werk->SetzeVerbrannt(0.0019);
    werk->Diagramm(CQPunkt(300.0, 300.0), 29, 97.0, CQString("^F"));
    titel.Format("%s%d(%s) #%0.3f", Text("00011").c_str(), werk->GibArt(), mbl->GibName().CStr(),
                 werk->GibBrennGrad());
    EXPECT_TRUE(HatText(titel.GibText())) << titel.GibText();
}

TEST_F(SystemFenster, LeererTankVerlaufZeigtKapazitaet) {
    // Nothing has been recorded yet, so there is no last content to print. The panel falls back to
    // the tank's capacity, and the energy level reads 0.00.
    ASSERT_EQ(werk->GibVerlauf(CQAreaMblKraftWerk::VerlaufTankInhalt).GibAnzahl(), 0u);
    werk->Diagramm(CQPunkt(300.0, 300.0), 29, 97.0, CQString("^F"));
    CQString erwartet;
    erwartet.Format("KTank= %0.0f (%s)", werk->GibKapazitaet(), werk->GibNamensText(true).CStr());
    EXPECT_TRUE(HatText(erwartet.GibText())) << erwartet.GibText();
    EXPECT_TRUE(HatText("EnLvl= 0.00"));
}

TEST_F(SystemFenster, KraftWerkNullMaximumOhneKurveUndBruch) {
    werk->SetzeMaxProduktion(0.0);
    // Burning 1.0 against a maximum of 0.0 makes the ratio a division by zero, both while the
    // history is recorded and when the curve is scaled. No label may show the result as "nan".
    werk->SetzeVerbrannt(1.0);
    for (int i = 0; i < 3; ++i) werk->NotiereVerlauf(true);
    werk->SetzeMaxProduktion(0.0);
    NeuesBild();
    werk->Diagramm(CQPunkt(300.0, 300.0), 29, 97.0, CQString("^F"));
    for (const std::string& t : Texte()) EXPECT_EQ(t.find("nan"), std::string::npos) << t;
}

TEST_F(SystemFenster, KraftWerkOrteUndNachbarn) {
    werk->TechnikFenster(CQString("^F"), nullptr, nullptr, nullptr);
    // The plant's own default place is 300 left of the craft, so its window spans x 200 to 400.
    const CQPunkt p = Bei(kBild, -300.0, 2.5 * mbl->GibRadius());
    EXPECT_TRUE(HatRahmen(p, 200.0, 255.0));
    // The neighbours are placed from the plant's corner. The tank, 141 high, starts 160 above it
    // and leaves 19 pixels; the battery starts 275 below the top of the 255 high plant and leaves
    // 20; the panel, 237 wide, starts 253 to the left and leaves 16 for the pipes.
    EXPECT_TRUE(HatRahmen(Bei(p, 0.0, -160.0), 200.0, 141.0));
    EXPECT_TRUE(HatRahmen(Bei(p, 0.0, 275.0), 200.0, 144.0));
    EXPECT_TRUE(HatRahmen(Bei(p, -253.0, 0.0), 231.0 + 6.0, 97.0 + 6.0 + 21.0 + 6.0));
    EXPECT_TRUE(HatText("KRAFTWERK"));
    EXPECT_EQ(Farbe("KrfMa:"), 227);
    EXPECT_EQ(Farbe("(=)RstEn:"), 222);
    // Ports of rows 6, 7 and 12, the tank's and the battery's two.
    EXPECT_EQ(VonArt(CQZnObjekt::ArtKreis).size(), 3u + 1u + 2u);
}

TEST_F(SystemFenster, KraftWerkPegelPunktNurWennGefragt) {
    const CQPunkt p(400.0, 300.0);
    werk->TechnikFenster(CQString("^F"), &p, nullptr, nullptr);
    // The baseline also holds the rings of the tank and battery windows, so the test compares the
    // difference and not a fixed total.
    const std::size_t ohne = VonArt(CQZnObjekt::ArtKreis).size();
    NeuesBild();
    CQPunkt pegel(-1.0, -1.0);
    werk->TechnikFenster(CQString("^F"), &p, &pegel, nullptr);
    EXPECT_EQ(VonArt(CQZnObjekt::ArtKreis).size(), ohne + 1);
    // Row 7 on the right edge, the arrow beside its ring.
    EXPECT_GT(pegel.X(), 400.0 + 197.0 + 9.0);
    // Row 7 has six rows and two separators of 3 above it: 330 + 108 + 6 + 7.5 = 451.5.
    EXPECT_DOUBLE_EQ(pegel.Y(), 330.0 + 6 * 18.0 + 6.0 + 7.5);
}

TEST_F(SystemFenster, ZusatzEnergieBeschriftung) {
    const CQPunkt p(400.0, 300.0);
    // With differing values the row is marked (<), with equal ones (-). The two labels also differ
    // in the case of one letter, which matters because HatText compares exactly.
    werk->SetzeNachfrage(2.0, 3.0);
    werk->TechnikFenster(CQString("^F"), &p, nullptr, nullptr);
    EXPECT_TRUE(HatText("(<)ZszEn:"));
    NeuesBild();
    werk->SetzeNachfrage(2.0, 2.0);
    werk->TechnikFenster(CQString("^F"), &p, nullptr, nullptr);
    EXPECT_TRUE(HatText("(-)ZsZEn:"));
    EXPECT_EQ(Farbe("(-)ZsZEn:"), 193);
}

// Heat energy flickers by the step counter modulo 11, 12 or 13, cooling
// energy by 7, 8 or 9.
struct FlackerFall {
    const char* name;
    const char* label;
    uint32_t schritt;
    int farbe;
};
class KraftWerkFlackern : public SystemFenster, public ::testing::WithParamInterface<FlackerFall> {};

TEST_P(KraftWerkFlackern, FarbeNachSchrittZahl) {
    // The step counter is set directly, so the colour depends on the chosen number and not on how
    // many frames have run.
    mbl->SetzeSchrittZahl(GetParam().schritt);
    const CQPunkt p(400.0, 300.0);
    werk->TechnikFenster(CQString("^F"), &p, nullptr, nullptr);
    EXPECT_EQ(Farbe(GetParam().label), GetParam().farbe);
}

// In each case that expects 232 the counter leaves remainder 1 for one of the three divisors: 12
// by 11, 25 by 12, 14 by 13, and 8 by 7, 9 by 8, 10 by 9. The two counter-examples leave larger
// remainders throughout: 15 gives 4, 3 and 2, and 12 gives 5, 4 and 3.
INSTANTIATE_TEST_SUITE_P(
    Faelle, KraftWerkFlackern,
    ::testing::Values(FlackerFall{"WaermeElf", "(-)WrmEn:", 12, 232},
                      FlackerFall{"WaermeZwoelf", "(-)WrmEn:", 25, 232},
                      FlackerFall{"WaermeDreizehn", "(-)WrmEn:", 14, 232},
                      FlackerFall{"WaermeKeins", "(-)WrmEn:", 15, 217},
                      FlackerFall{"KuehlSieben", "(-)KhlEn:", 8, 232},
                      FlackerFall{"KuehlAcht", "(-)KhlEn:", 9, 232},
                      FlackerFall{"KuehlNeun", "(-)KhlEn:", 10, 232},
                      FlackerFall{"KuehlKeins", "(-)KhlEn:", 12, 217}),
    [](const ::testing::TestParamInfo<FlackerFall>& i) { return std::string(i.param.name); });

// ---- the power plant editor, walked through the input layer

class KraftWerkEditor : public SystemFenster {
protected:
    // A fixed place makes the rows' screen positions plain numbers that the mouse can be aimed at:
    // the body starts at (403, 330).
    static inline const CQPunkt kOrt{400.0, 300.0};
    // One frame of the window with the mouse and key of the frame; then the
    // world's end-of-frame check.
    void Bild(int32_t x, int32_t y, int32_t ereignis = 0, const char* taste = "") {
        // The order matters. Mouse and key have to be set before the window is drawn, because its
        // rows and fields react to them while drawing, and the closing check has to come last,
        // when it is known which fields this frame showed.
        NeuesBild();
        Maus(x, y, ereignis);
        Taste(taste);
        werk->TechnikFenster(CQString("^F"), &kOrt, nullptr, nullptr);
        CQKraftWerkEditor::Gib().Abschluss(welt.get());
    }
    // The output row, clicked: the editor opens below it.
    void Oeffne() {
        // Row 6 lies five rows and one separator down; y = 330 + 90 + 3 + 7 = 430 falls inside it.
        // The 8 is the click event.
        Bild(450, 330 + 5 * 18 + 3 + 7, 8);
        ASSERT_TRUE(werk->IstEditorOffen());
    }
    // The middle of field k of the editor.
    int32_t FeldY(int k) const { return werk->GibEditorOrt().IntY() + 30 + 18 * k + 10; }
    int32_t FeldX() const { return werk->GibEditorOrt().IntX() + 20; }
    // Frames over field k with each key in turn; the first takes the focus.
    void Tippe(int k, std::initializer_list<const char*> tasten) {
        // The mouse stays over the field for the whole sequence, since moving away ends the input.
        // An empty list of keys just gives the field the focus.
        Bild(FeldX(), FeldY(k));
        for (const char* t : tasten) Bild(FeldX(), FeldY(k), 0, t);
    }
    std::string Feld(int k) const {
        return CQKraftWerkEditor::Gib().werte.aText[static_cast<std::size_t>(k)].GibText();
    }
    int32_t Modus() const { return welt->GibSpielModus(); }
};

TEST_F(KraftWerkEditor, KlickOeffnetMitTexten) {
    werk->SetzeMaxProduktion(2.0);
    Oeffne();
    EXPECT_EQ(werk->GibEditorOrt().IntX(), 403 + 6);
    // Row 6 starts at 330 + 90 + 3 = 423 and is 15 high; the editor opens 9 below it, at 447.
    EXPECT_EQ(werk->GibEditorOrt().IntY(), 330 + 5 * 18 + 3 + 15 + 9);
    EXPECT_EQ(Feld(2), "MaxKrfMa = 2.00000");
    EXPECT_TRUE(HatText("KraftWerk"));
    // A second click closes it.
    Bild(450, 330 + 5 * 18 + 3 + 7, 8);
    EXPECT_FALSE(werk->IstEditorOffen());
}

TEST_F(KraftWerkEditor, RuecktasteLaesstDasPraefix) {
    Oeffne();
    // The text ends in a space after the equals sign. The first backspace removes that space, the
    // second finds only the fixed prefix and changes nothing, so the name in front of the number
    // cannot be deleted.
    CQKraftWerkEditor::Gib().werte.aText[0] = CQString("StdKrfMa = ");
    Tippe(0, {"^BACK"});
    EXPECT_EQ(Feld(0), "StdKrfMa =");
    Tippe(0, {"^BACK"});
    EXPECT_EQ(Feld(0), "StdKrfMa =");
}

TEST_F(KraftWerkEditor, TippenUndReturn) {
    werk->SetzeMaxProduktion(2.0);
    Oeffne();
    Tippe(2, {"5"});
    EXPECT_EQ(Feld(2), "MaxKrfMa = 2.00000");  // 18 characters: typing refused
    // Taking the focus has moved the game into dialog mode, even though the typed character was
    // refused.
    EXPECT_EQ(Modus(), CQWeltZustand::ModusDialog);
    Tippe(2, {"^BACK", "5"});
    EXPECT_EQ(Feld(2), "MaxKrfMa = 2.0000");  // 17: still refused
    // This backspace leaves 16 characters, the first length here at which a key is accepted; the 5
    // brings the text back to 17.
    Tippe(2, {"^BACK", "5"});
    EXPECT_EQ(Feld(2), "MaxKrfMa = 2.0005");
    // Six backspaces remove "2.0005" and stop right after the prefix and its space, so the new
    // number starts in the usual place.
    Tippe(2, {"^BACK", "^BACK", "^BACK", "^BACK", "^BACK", "^BACK", "5", ".", "5"});
    EXPECT_EQ(Feld(2), "MaxKrfMa = 5.5");
    // Return does three things at once: it hands the number to the plant, closes the editor and
    // puts the game back into play mode.
    Tippe(2, {"^RETURN"});
    EXPECT_DOUBLE_EQ(werk->GibMaxProduktion(), 5.5);
    EXPECT_FALSE(werk->IstEditorOffen());
    EXPECT_EQ(Modus(), CQWeltZustand::ModusSpiel);
}

TEST_F(KraftWerkEditor, FokusVerlorenUebernimmtDenWert) {
    werk->SetzeMaxProduktion(2.0);
    Oeffne();
    CQKraftWerkEditor::Gib().werte.aText[2] = CQString("MaxKrfMa = ");
    Tippe(2, {"5", ".", "5"});
    // Moving the mouse off the field takes over the value as Return does, but the editor stays
    // open with its text unchanged.
    Bild(10, 10);
    EXPECT_DOUBLE_EQ(werk->GibMaxProduktion(), 5.5);
    EXPECT_TRUE(werk->IstEditorOffen());
    EXPECT_EQ(Feld(2), "MaxKrfMa = 5.5");
    EXPECT_EQ(Modus(), CQWeltZustand::ModusSpiel);
}

TEST_F(KraftWerkEditor, ReturnOhneZahlGibtNull) {
    werk->SetzeMaxProduktion(2.0);
    Oeffne();
    CQKraftWerkEditor::Gib().werte.aText[2] = CQString("MaxKrfMa =");
    Tippe(2, {"^RETURN"});
    // A field without a number counts as 0 and does not keep the earlier 2.0, so Return on an
    // emptied field sets the plant's maximum to zero.
    EXPECT_EQ(werk->GibMaxProduktion(), 0.0);
    EXPECT_EQ(Feld(2), "MaxKrfMa =");
}

TEST_F(KraftWerkEditor, OhneFensterZurueckInsSpiel) {
    Oeffne();
    Tippe(1, {});
    ASSERT_EQ(Modus(), CQWeltZustand::ModusDialog);
    // The display goes while the field holds the focus.
    NeuesBild();
    // The window was not drawn in this frame, so the focused field cannot notice that it lost the
    // mouse. The closing check has to release the dialog mode; otherwise the game would stay in it
    // with no field on the screen.
    CQKraftWerkEditor::Gib().Abschluss(welt.get());
    EXPECT_EQ(Modus(), CQWeltZustand::ModusSpiel);
}

// ---- engine

TEST_F(SystemFenster, TreibWerkTitelPromille) {
    treib->SetzeGas(1.0);
    treib->Diagramm(CQPunkt(300.0, 300.0), 29, 82.0, CQString("^F"));
    CQString titel;
    titel.Format("%s%d(%s) #%0.3f", Text("00100").c_str(), treib->GibTyp(), mbl->GibName().CStr(),
                 treib->GibTreibWerkWirkungsGrad());
    // At full gas the title ends with the efficiency. The exact comparison makes sure that no per
    // mille bracket follows.
    EXPECT_TRUE(HatText(titel.GibText())) << titel.GibText();
    NeuesBild();
    treib->SetzeGas(0.5);
    treib->Diagramm(CQPunkt(300.0, 300.0), 29, 82.0, CQString("^F"));
    // This is a plain string that does not pass through Format, so the two percent signs stand for
    // two drawn ones.
    EXPECT_TRUE(HatText(titel.GibText() + "(500%%)"));
}

struct ReiheFall {
    // The first figure in the row follows the flow, the bracket the gas. With flow 0.5 against a
    // target of 1.0 and gas 0.8 the row reads 50%(80%); where the two agree, as at 100%, the
    // bracket is dropped. The case with the engine off has a target of 0 and must still give 0%.
    const char* name;
    double gas, fluss, flussZiel;
    bool an;
    const char* strom;
};
class TreibWerkStrom : public SystemFenster, public ::testing::WithParamInterface<ReiheFall> {};

TEST_P(TreibWerkStrom, ZeileAStromMaFk) {
    const ReiheFall& f = GetParam();
    treib->SetzeLaeuft(f.an);
    treib->SetzeGas(f.gas);
    treib->SetzeFluss(f.fluss);
    treib->SetzeFlussZiel(f.flussZiel);
    treib->SetzeSchub(77.0);
    treib->TechnikFenster(CQString("^F"));
    EXPECT_EQ(Wert("AStromMaFk:"), f.strom);
    if (!f.an) {
        // The engine still stores a thrust of 77, but the row of a stopped engine shows 0.
        EXPECT_EQ(Wert("Schub(M*a):"), "0");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, TreibWerkStrom,
    ::testing::Values(ReiheFall{"Aus", 0.0, 0.0, 0.0, false, "0%"},
                      ReiheFall{"Anlauf", 0.3, 0.0, 1.0, true, "0%(30%)"},
                      ReiheFall{"HalberFluss", 0.8, 0.5, 1.0, true, "50%(80%)"},
                      ReiheFall{"Voll", 1.0, 1.0, 1.0, true, "100%"}),
    [](const ::testing::TestParamInfo<ReiheFall>& i) { return std::string(i.param.name); });

struct EnergieFall {
    const char* name;
    // The row gives the received power with three decimals and adds the need, without decimals,
    // when the two are clearly apart: 10.1 against 10.2 shows no bracket, 10.1 against 12.0 shows
    // (12).
    double erhalten, bedarf;
    const char* text;
};
class TreibWerkEnergie : public SystemFenster, public ::testing::WithParamInterface<EnergieFall> {};

TEST_P(TreibWerkEnergie, ZeileEn) {
    treib->SetzeLeistung(GetParam().erhalten, GetParam().bedarf);
    treib->TechnikFenster(CQString("^F"));
    EXPECT_EQ(Wert("En:"), GetParam().text);
    EXPECT_EQ(Farbe("En:"), 227);
}

INSTANTIATE_TEST_SUITE_P(Faelle, TreibWerkEnergie,
                         ::testing::Values(EnergieFall{"Nahe", 10.1, 10.2, "10.100"},
                                           EnergieFall{"Fern", 10.1, 12.0, "10.100(12)"}),
                         [](const ::testing::TestParamInfo<EnergieFall>& i) {
                             return std::string(i.param.name);
                         });

TEST_F(SystemFenster, TreibWerkTemperaturGenauT2) {
    // Uses the engine's own threshold value, so the comparison meets exact equality and no
    // rounding decides which side of the limit is shown.
    treib->SetzeTemperatur(treib->GibT2());
    treib->TechnikFenster(CQString("^F"));
    EXPECT_EQ(Farbe(treib->GibSchwellenText().GibText()), 255);
}

TEST_F(SystemFenster, TreibWerkOrte) {
    treib->TechnikFenster(CQString("^R"));
    // The engine window sits at 1.25 radii, not 2.5, and places its neighbours itself: the plant
    // goes 244 to the left and not to its own default place. With a width of 200 that leaves 44
    // pixels for the pipes between them.
    const CQPunkt o0 = Bei(kBild, -100.0, 1.25 * mbl->GibRadius());
    EXPECT_TRUE(HatRahmen(o0, 200.0, 237.0));
    EXPECT_TRUE(HatRahmen(Bei(o0, -244.0, 0.0), 200.0, 255.0));
    EXPECT_TRUE(HatRahmen(Bei(o0, 0.0, 275.0), 200.0, 141.0));
    EXPECT_TRUE(HatRahmen(Bei(o0, 216.0, 0.0), 237.0, 82.0 + 6.0 + 21.0 + 6.0));
}

// The engine window's place code reaches its panel as it is and the
// plant's panel with "^R" turned into "^L": "^R" puts the labels right
// below a panel, "^L" left below it, "^F" into its body.
struct PlatzFall {
    const char* name;
    const char* code;
    bool treibWerkRechts;  // the engine panel's labels on its right
    bool werkUnten;        // the plant panel's labels below it
};
class TreibWerkPlatz : public SystemFenster, public ::testing::WithParamInterface<PlatzFall> {};

TEST_P(TreibWerkPlatz, CodeFuerBeidePanels) {
    const PlatzFall& f = GetParam();
    treib->TechnikFenster(CQString(f.code));
    const CQPunkt o0 = Bei(kBild, -100.0, 1.25 * mbl->GibRadius());
    // A label on the left starts 16.5 pixels into the panel.
    const double treibMitte = o0.X() + 216.0 + 60.0;
    // The plant's panel shares the engine window's top edge and is 130 high, so a label further
    // down than that lies below the panel.
    const double werkUnten = o0.Y() + 97.0 + 6.0 + 21.0 + 6.0;
    int gefunden = 0;
    for (const CQZnObjekt* o : VonArt(CQZnObjekt::ArtText)) {
        const std::string& t = o->Text->GibText();
        // The label and its figure are one text here, so the match is on the beginning.
        if (t.rfind("AstmM= ", 0) == 0) {
            ++gefunden;
            EXPECT_EQ(o->Punkt1->X() > treibMitte, f.treibWerkRechts);
        }
        if (t.rfind("KrfMa= ", 0) == 0) {
            ++gefunden;
            EXPECT_EQ(o->Punkt1->Y() > werkUnten, f.werkUnten);
        }
    }
    // Makes sure both labels were found, once each; without the count, a missing label would skip
    // its check and the test would still pass.
    EXPECT_EQ(gefunden, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, TreibWerkPlatz,
    ::testing::Values(PlatzFall{"Rechts", "^R", true, true}, PlatzFall{"Links", "^L", false, true},
                      PlatzFall{"Innen", "^F", false, false}),
    [](const ::testing::TestParamInfo<PlatzFall>& i) { return std::string(i.param.name); });

TEST_F(SystemFenster, TreibWerkOhneKraftWerk) {
    treib->TechnikFenster(CQString("^F"));
    const std::size_t mitWerk = VonArt(CQZnObjekt::ArtLinie).size();
    mbl->SetzeKraftWerk(nullptr);
    // The craft no longer has this plant, so the fixture's pointer is cleared along with it.
    werk = nullptr;
    NeuesBild();
    treib->TechnikFenster(CQString("^F"));
    EXPECT_FALSE(HatText("KRAFTWERK"));
    EXPECT_TRUE(HatText("TREIBWERK"));
    // The line count drops because the plant's windows and the pipes to them are gone, while the
    // engine's own window is still drawn.
    EXPECT_LT(VonArt(CQZnObjekt::ArtLinie).size(), mitWerk);
}

TEST_F(SystemFenster, AusgefallenesTreibWerkZeichnetNichts) {
    treib->SetzeTreibWerkZustand(0.0);
    mbl->SetzeBeschaedigbar(true);
    area->SetzMaterie(true);
    treib->AendereTreibWerkZustand(-1.0);
    // An empty screen proves something only for an engine that has really failed, so the test is
    // skipped if this one is still available.
    if (treib->IstVerfuegbar()) GTEST_SKIP() << "the engine did not fail";
    treib->TechnikFenster(CQString("^F"));
    EXPECT_TRUE(Texte().empty());
}

}  // namespace
