/*
 * Runs the craft-making panel frame by frame in a headless world and checks its fields, its record
 * and the craft it puts into the area. MachMobil adds helpers to the shared world: Panel opens the
 * panel by a request, and SetzeMitTaste2 goes through a whole placing. Some tests call the panel's
 * rules directly, others run a frame before they read the type or the origin. The record tests
 * compare saved bytes, and the last one works on bare panels with no world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "editor/CQEgbMachAreaGravi.h"
#include "editor/CQEgbMachAreaMobil.h"
#include "physics/CQMark.h"
#include "physics/CQSpielPhysik.h"
#include "tests/common/SpeicherStream.h"
#include "tests/editor/PanelWelt.h"

namespace {

using M = CQEgbMachAreaMobil;

// Supplies the case names that gtest appends to each test. They must be unique and hold only
// letters, digits or underscores, or the suite is refused when it registers.
const auto NachName = [](const auto& i) { return std::string(i.param.name); };

class MachMobil : public PanelWelt {
protected:
    void SetUp() override {
        PanelWelt::SetUp();
        // An ASSERT in the base SetUp leaves only that function, so without this check the set-up
        // would go on with a half-built world.
        if (HasFatalFailure()) return;
        KopiereFahrzeugDatei();
    }
    // Sends the open request only while the panel is shut, so later calls return the same panel
    // with its settings kept. The first call also spends one frame with the pointer at (5, 5).
    M& Panel() {
        if (!panels->IstOffenMachAreaMobil()) Oeffne(CQEingaben::AnfrageMachAreaMobil);
        return *panels->HolMachAreaMobil();
    }
    CQAreaGrv* Zentrum() {
        auto* g = new CQAreaGrv(area.get(), CQString("PLANET.ERDE"), 50.0, 350.0);
        g->SetzeName(CQString("Zentrum"));
        g->SetzePositionUndBild(CQPunkt(300.0, 300.0));
        return g;
    }
    void Halte(int32_t taste, bool an) { befehle->GibTastatur()->Tasten[taste].Gehalten = an ? 1 : 0; }
    // Placing with a click at (200, 200) and the digit 2.
    void SetzeMitTaste2(M& p) {
        p.SetzSetzModus(true);
        Frame(200, 200, true);
        // The click has fixed the place. The digit must be held before the next frame runs,
        // because that frame reads it as the direction.
        Halte(CQEgbMach::TasteNull + 2, true);
        Frame(300, 200);
        Halte(CQEgbMach::TasteNull + 2, false);
        // Gives the panel up to three idle frames to finish, and stops as soon as the placing mode
        // ends.
        for (int32_t i = 0; i < 3 && p.IstSetzModus(); ++i) Frame(200, 200);
    }
    CQAreaMbl* Letztes() {
        const auto& mbl = area->HolAreaObj()->GibMblListe();
        return mbl.empty() ? nullptr : mbl.back();
    }
    static std::string F3(double v) {
        CQString s;
        s.Format("%0.3f", v);
        return s.GibText();
    }
};

struct VgFall {
    const char* name;
    const char* text;
    const char* erwartet;
};
class MachMobilVg : public MachMobil, public ::testing::WithParamInterface<VgFall> {};
// No orbit centre is chosen, so the percentage is held between 0 and 99.999 and rewritten with
// three decimals: 150 becomes 99.999, -3 becomes 0.000, and 0.0001 rounds to 0.000.
TEST_P(MachMobilVg, OhneZentrum) {
    M& p = Panel();
    p.SetzVg(CQString(GetParam().text));
    p.RegelVg();
    EXPECT_EQ(p.GibVg().GibText(), GetParam().erwartet);
}
INSTANTIATE_TEST_SUITE_P(Faelle, MachMobilVg,
                         ::testing::Values(VgFall{"Zuviel", "150", "99.999"},
                                           VgFall{"Negativ", "-3", "0.000"},
                                           VgFall{"Winzig", "0.0001", "0.000"}),
                         NachName);

TEST_F(MachMobil, ZentrumMitVgNullGibtVgMaxZweiterKlickLoescht) {
    M& p = Panel();
    CQAreaGrv* z = Zentrum();
    area->HolAreaObj()->SetzMausObjekt(z->GibId());
    Frame(5, 5, true);
    // For any radius up to 75 the 90 is the larger, which gives 90 * 1.15 = 103.5 as the smallest
    // distance. The speed there, as a percentage of the area's C, is the limit.
    const double rmin = std::max(90.0, z->GibRadius() + 15.0) * 1.15;
    const double vMax = 100.0 / area->GibC() *
                        area->HolSpielPhysik()->PerihelGeschw(z->GibGesamtMasse(), rmin, 0.015);
    EXPECT_EQ(p.GibUmlaufObj().GibText(), "Zentrum");
    EXPECT_NEAR(p.GibVgMax(), vMax, 1e-12);
    // With a speed of zero on entry the field takes over the limit, printed with three decimals,
    // hence the text comparison through F3.
    EXPECT_EQ(p.GibVg().GibText(), F3(vMax));
    Frame(5, 5, true);
    EXPECT_EQ(p.GibUmlaufObj(), CQEgbMach::Keines);
    EXPECT_EQ(p.GibVgMax(), 0.0);
}

TEST_F(MachMobil, GetippterTypWirdDerDesBildes) {
    M& p = Panel();
    p.SetzBildIndex(7);
    // The picture wins over the typed name: index 7 stands for BARKASSE, so PINASSE is gone after
    // the next frame.
    p.SetzTyp(CQString("PINASSE"));
    p.RegelTyp();
    Frame(5, 5);
    EXPECT_EQ(p.GibTyp().GibText(), "BARKASSE");
}

// The tint follows the party; a party click releases the sprite.
struct ParteiFall {
    const char* name;
    int32_t partei;
    uint8_t farbe;
};
class MachMobilPartei : public MachMobil, public ::testing::WithParamInterface<ParteiFall> {};
TEST_P(MachMobilPartei, FarbeDerPartei) {
    M& p = Panel();
    p.WaehlePartei(GetParam().partei);
    EXPECT_EQ(p.GibTonFarbe(), GetParam().farbe);
    // Party -1 means none; GibPartei then still answers 1, while the tint has a value of its own,
    // 253.
    EXPECT_EQ(p.GibPartei(), GetParam().partei < 0 ? 1 : GetParam().partei);
    EXPECT_EQ(p.GibBildSprite(), 0u);
}
INSTANTIATE_TEST_SUITE_P(Faelle, MachMobilPartei,
                         ::testing::Values(ParteiFall{"Null", 0, 222}, ParteiFall{"Eins", 1, 227},
                                           ParteiFall{"Zwei", 2, 217}, ParteiFall{"Drei", 3, 242},
                                           ParteiFall{"Vier", 4, 234},
                                           ParteiFall{"Keine", -1, 253}),
                         NachName);

// A click on a party's box and on "<A1>" through the window.
TEST_F(MachMobil, KlickAufParteiUndA1) {
    M& p = Panel();
    Frame(5, 5);
    const CQPunkt o = p.GibUrsprung();
    // The boxes stand 54 apart, so the one for party 3 starts at 179 + 162 = 341 from the origin,
    // and 7 more lands inside it.
    Klick(static_cast<int32_t>(o.X() + 179 + 54 * 3 + 7), static_cast<int32_t>(o.Y() + 114 + 7));
    EXPECT_EQ(p.GibPartei(), 3);
    EXPECT_FALSE(p.IstParteiGesetzt(1));
    Klick(static_cast<int32_t>(o.X() + 396 + 7), static_cast<int32_t>(o.Y() + 6 + 7));
    EXPECT_TRUE(p.IstAreaMobilSchalter());
}

TEST_F(MachMobil, InfoZeilenNachDemBild) {
    std::filesystem::create_directories("Texturen/_DiaBilder_");
    const std::string zeile = "Ein Aufklarer mit langer Beschreibung";
    SchreibeDatei("Texturen/_DiaBilder_/RDia_Aufklarer.txt",
                  std::vector<uint8_t>(zeile.begin(), zeile.end()));
    M& p = Panel();
    p.SetzBildIndex(4);
    Frame(5, 5);
    const CQPunkt o = p.GibUrsprung();
    const int32_t x = static_cast<int32_t>(o.X() + 149 + 130);
    const int32_t y = static_cast<int32_t>(o.Y() + 141 + 130);
    // The pointer rests on the button for one frame before the click, as in Klick. The click then
    // moves the picture from 4 to 5, whose info file was written above.
    Frame(x, y);
    welt->GibZeichnen()->RuckSetzen();
    Frame(x, y, true);
    EXPECT_EQ(p.GibBildIndex(), 5);
    ASSERT_EQ(p.GibInfoLeser().GibZeilen().size(), 1u);
    welt->GibZeichnen()->RuckSetzen();
    Frame(x, y);
    bool gekuerzt = false;
    for (const CQZnObjekt* o2 : Auftraege())
        if (o2->Text && o2->Text->GibText() == zeile.substr(0, 17)) gekuerzt = true;
    EXPECT_TRUE(gekuerzt);
}

TEST_F(MachMobil, ErstesFahrzeugMachtDasEditorLevel) {
    M& p = Panel();
    // 1.000 is a percentage of C, which is why the craft's speed must come out as C / 100.
    p.SetzVg(CQString("1.000"));
    p.SetzAreaMobilSchalter(true);
    SetzeMitTaste2(p);
    CQAreaMbl* neu = Letztes();
    ASSERT_NE(neu, nullptr);
    CQString name;
    name.Format("Macher:%u", neu->GibId());
    EXPECT_EQ(neu->GibName(), name);
    EXPECT_EQ(neu->GibPartei(), 1);
    EXPECT_NEAR(neu->GibRichtung(), M_PI / 2.0, 1e-9);
    EXPECT_NEAR(neu->GibGeschwindigkeit(), area->GibC() / 100.0, 1e-9);
    EXPECT_TRUE(neu->IstAreaMobil());
    EXPECT_TRUE(neu->GibMark()->IstMarkiert());
    EXPECT_EQ(welt->HolLevelName().GibText(), "MacherMbl");
    EXPECT_EQ(welt->lSpielZeit, -1);
    EXPECT_EQ(welt->GibLevelNummer(), 1000);
    EXPECT_DOUBLE_EQ(area->GibVgGrenzeUnten(), 0.85 * area->GibVgGrenzeOben());
    const double oben = area->GibVgGrenzeOben();

    // A second craft changes nothing of the level.
    welt->SetzLevelNummer(7);
    SetzeMitTaste2(p);
    EXPECT_EQ(welt->GibLevelNummer(), 7);
    EXPECT_EQ(area->GibVgGrenzeOben(), oben);
    EXPECT_NE(Letztes(), neu);
}

TEST_F(MachMobil, UnbekannterTypBehaeltBeidePunkte) {
    M& p = Panel();
    // With the file removed, a negative index and an unknown name, no type can be found. The mode
    // still ends, no craft is added, and both chosen points keep their values.
    std::filesystem::remove("Ini/AreaMbl.dfi");
    p.SetzBildIndex(-5);
    p.SetzTyp(CQString("GIBTSNICHT"));
    const size_t vorher = area->HolAreaObj()->GibMblListe().size();
    SetzeMitTaste2(p);
    EXPECT_FALSE(p.IstSetzModus());
    EXPECT_EQ(area->HolAreaObj()->GibMblListe().size(), vorher);
    EXPECT_FALSE(p.GibEinsatzPunkt().IstNahe(CQPunkt(), 1e-6));
    EXPECT_FALSE(p.GibEinsatzRichtung().IstNahe(CQPunkt(), 1e-6));
}

TEST_F(MachMobil, SatzHinUndZurueck) {
    M& p = Panel();
    p.SetzBildIndex(9);
    p.WaehlePartei(3);
    p.SetzAreaMobilSchalter(true);
    Frame(5, 5);
    const std::vector<uint8_t> bytes = RecordVon(p);
    CQSpeicherIStream is(bytes);
    M q;
    q.Laden(is);
    EXPECT_EQ(q.GibTyp().GibText(), "TANKERKWTW");
    EXPECT_EQ(q.GibPartei(), 3);
    EXPECT_TRUE(q.IstAreaMobilSchalter());
    EXPECT_EQ(q.GibBildSprite(), 0u);
    EXPECT_EQ(RecordVon(q), bytes);
    // The switch, the five parties and the index close the record.
    const std::vector<uint8_t> schluss(bytes.end() - 10, bytes.end());
    // The flags 0, 0, 0, 1, 0 mark party 3, counted from 0, and the index 9 follows as four bytes,
    // lowest first.
    EXPECT_EQ(schluss, (std::vector<uint8_t>{1, 0, 0, 0, 1, 0, 9, 0, 0, 0}));
}

// Every picture of both panels has its info file among the game's data.
TEST_F(MachMobil, JedesBildHatSeineInfoDatei) {
    std::filesystem::create_directories("Texturen");
    std::filesystem::copy(TAMERIX_DATEN "/Texturen/_DiaBilder_", "Texturen/_DiaBilder_");
    auto pruefe = [](CQEgbMach& p) {
        for (int32_t i = 0; i < p.GibBildZahl(); ++i) {
            p.SetzBildIndex(i);
            CQSpeicherIStream is(RecordVon(p));
            p.Laden(is);
            EXPECT_GE(p.GibInfoLeser().GibZeilen().size(), 2u) << p.GibBildName().GibText();
        }
    };
    M mobil;
    pruefe(mobil);
    CQEgbMachAreaGravi gravi;
    pruefe(gravi);
}

// A limit of 0 (a panel without owner) or any other outside 1 to 32 is
// read as 32, so a pick is never cut to nothing.
TEST(MachMobilSatz, GrenzeAusserhalbWird32) {
    M p;
    // Makes sure that the record really carries 0; otherwise the 32 read back would prove nothing.
    ASSERT_EQ(p.GibMaxZeichen(), 0);
    CQSpeicherIStream is(RecordVon(p));
    M q;
    q.Laden(is);
    EXPECT_EQ(q.GibMaxZeichen(), 32);
}

}  // namespace
