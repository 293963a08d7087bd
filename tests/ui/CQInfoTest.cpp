#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "base/CQKlassenFabrik.h"
#include "draw/CQSfmlWindow.h"
#include "draw/CQZeichnen.h"
#include "draw/CQZnObjekt.h"
#include "game/CQTamerixWelt.h"
#include "tests/common/Bytes.h"
#include "tests/common/DatenOrdner.h"
#include "tests/common/FallName.h"
#include "tests/common/PixelMenge.h"
#include "tests/common/SpeicherStream.h"
#include "ui/CQInfo.h"
#include "ui/CQRahmen.h"

namespace {

// An owned line as stored: mark, class name, the text.
Bytes Zeile(const std::string& text) {
    return Folge({Ganz(1), Text("CQString"), Text(text)});
}

std::vector<std::string> Zeilen(const CQInfo& info) {
    std::vector<std::string> texte;
    for (int32_t i = 0; i < info.GibAnzahl(); ++i) texte.push_back(info.GibZeile(i)->GibText());
    return texte;
}

class Info : public ::testing::Test {
protected:
    void SetUp() override { RegistriereAlleKlassen(); }
};

}  // namespace

TEST_F(Info, VolleMeldungsListeVerliertDieAelteste) {
    CQInfo info;
    for (int i = 0; i < 20; ++i) info.NeueMeldung(std::to_string(i));
    ASSERT_EQ(info.GibAnzahl(), 20);
    info.NeueMeldung("neu");
    EXPECT_EQ(info.GibAnzahl(), 20);
    EXPECT_EQ(info.GibZeile(0)->GibText(), "neu");
    EXPECT_EQ(info.GibZeile(19)->GibText(), "1");

    // An empty text is a line of its own; the caller keeps its string.
    CQString leer;
    info.NeueMeldung(leer);
    EXPECT_EQ(info.GibZeile(0)->GibText(), "");
    EXPECT_NE(info.GibZeile(0), &leer);
    EXPECT_EQ(info.GibZeile(19)->GibText(), "2");

    info.Leere();
    EXPECT_EQ(info.GibAnzahl(), 0);
    EXPECT_EQ(info.GibZeile(0), nullptr);
}

TEST_F(Info, RecordByteGenauNeuesteZuerst) {
    CQInfo info;
    info.NeueMeldung("alt");
    info.NeueMeldung("");
    info.NeueMeldung("neu");
    EXPECT_EQ(RecordVon(info), Folge({Ganz(20), Ganz(3), Zeile("neu"), Zeile(""), Zeile("alt")}));
}

TEST_F(Info, LadenHaengtAnVerwirftRauteUndLeerePlaetze) {
    CQInfo info;
    info.NeueMeldung("schon da");
    CQSpeicherIStream is(Folge({Ganz(7), Ganz(4), Zeile("eins"), Ganz(0), Zeile("#weg"),
                                Zeile("zwei")}));
    info.Laden(is);
    EXPECT_FALSE(is.Fail());
    EXPECT_EQ(Zeilen(info), (std::vector<std::string>{"schon da", "eins", "zwei"}));
    EXPECT_EQ(info.GibGrenze(), 7);
}

struct GrenzFall {
    int32_t gespeichert;
    int32_t erwartet;
};
class InfoGrenze : public Info, public ::testing::WithParamInterface<GrenzFall> {};

TEST_P(InfoGrenze, GrenzeUnter1WirdDieStandardGrenze) {
    CQInfo info;
    CQSpeicherIStream is(Folge({Ganz(GetParam().gespeichert), Ganz(0)}));
    info.Laden(is);
    EXPECT_EQ(info.GibGrenze(), GetParam().erwartet);
    // A full log of limit 1 still takes new lines.
    info.NeueMeldung("a");
    info.NeueMeldung("b");
    EXPECT_EQ(info.GibZeile(0)->GibText(), "b");
}
INSTANTIATE_TEST_SUITE_P(Werte, InfoGrenze,
                         ::testing::Values(GrenzFall{0, 20}, GrenzFall{-3, 20}, GrenzFall{1, 1},
                                           GrenzFall{50, 50}),
    [](const auto& i) { return FallName("Gespeichert", i.param.gespeichert); });

TEST_F(Info, BeschaedigteAnzahlEndetMitDemStrom) {
    CQInfo info;
    CQSpeicherIStream is(Folge({Ganz(20), Ganz(2000000000), Zeile("nur eine")}));
    info.Laden(is);
    EXPECT_EQ(Zeilen(info), (std::vector<std::string>{"nur eine"}));
}

// Records that cannot be rebuilt end the program with 1002 (a parent sees
// 234): an unknown line class and a known class that is no text.
struct DefektFall {
    const char* name;
    Bytes zeile;
};
class InfoDeathTest : public Info, public ::testing::WithParamInterface<DefektFall> {};

TEST_P(InfoDeathTest, ZeileOhneTextKlasseBeendetMit1002) {
    const Bytes b = Folge({Ganz(20), Ganz(1), GetParam().zeile});
    EXPECT_EXIT(
        {
            CQInfo info;
            CQSpeicherIStream is(b);
            info.Laden(is);
        },
        ::testing::ExitedWithCode(1002 & 0xFF), "");
}
INSTANTIATE_TEST_SUITE_P(
    Zeilen, InfoDeathTest,
    ::testing::Values(DefektFall{"Unbekannt", Folge({Ganz(1), Text("CQGibtsNicht"), Text("x")})},
                      DefektFall{"KeinText", Folge({Ganz(1), Text("CQInfo"), Ganz(20), Ganz(0)})}),
    [](const ::testing::TestParamInfo<DefektFall>& info) { return std::string(info.param.name); });

// A class name whose huge length runs past the end of the record is a cut
// record, not an unknown class: the load stops with the lines read so far.
TEST_F(Info, RiesigerKlassenNameEndetDasLaden) {
    CQInfo info;
    CQSpeicherIStream is(Folge({Ganz(20), Ganz(2), Zeile("erste"), Ganz(1), Ganz(2000000000), Text("x")}));
    info.Laden(is);
    EXPECT_EQ(Zeilen(info), (std::vector<std::string>{"erste"}));
}

// ---- drawing: the requests a kept-mode scene manager retains ----

namespace {

class InfoZeichnen : public DatenOrdnerTest {
protected:
    void SetUp() override {
        DatenOrdnerTest::SetUp();
        RegistriereAlleKlassen();
        fenster = KopflosesFenster(800, 600);
        zeichnen = std::make_unique<CQZeichnen>(fenster.get(), false);
        welt = std::make_unique<CQTamerixWelt>(nullptr, CQString("#1"));
        info = std::make_unique<CQInfo>(welt.get());
        uint8_t gezeichnet = 0;
        int32_t vorschub = 0;
        CQZnLayer::TextMass(9, gezeichnet, textHoehe, vorschub);
    }
    void TearDown() override {
        info.reset();
        welt.reset();
        zeichnen.reset();
        fenster.reset();
        DatenOrdnerTest::TearDown();
    }
    // The log's layer: in the foreground plane, below its windows.
    const std::vector<CQZnObjekt*>& Texte() const {
        return zeichnen->FindeEbene(20)->FindeLayer(108, false)->Objekte;
    }
    // The y a line would have with n rows above the start point; "LO"
    // anchors the text's top edge there.
    double ZeilenY(int n) const { return start.Y() - 14.0 * n + textHoehe; }

    std::unique_ptr<CQSfmlWindow> fenster;
    std::unique_ptr<CQZeichnen> zeichnen;
    std::unique_ptr<CQTamerixWelt> welt;
    std::unique_ptr<CQInfo> info;
    CQPunkt start{8.0, 579.0};
    int32_t textHoehe = 0;
};

}  // namespace

TEST_F(InfoZeichnen, ZeilenSteigenVonUntenNachOben) {
    info->NeueMeldung("ganz alt");
    info->NeueMeldung("z\nweizeilig");
    info->NeueMeldung("\nbeginnt mit Umbruch");
    info->NeueMeldung("");
    info->NeueMeldung("neu");
    ASSERT_TRUE(info->Zeichne(zeichnen.get(), start));

    // The empty line takes a row but draws nothing; the two-line text is
    // raised one row more; a leading line break raises nothing.
    const auto& texte = Texte();
    ASSERT_EQ(texte.size(), 4u);
    EXPECT_EQ(texte[0]->Text->GibText(), "neu");
    EXPECT_DOUBLE_EQ(texte[0]->Punkt1->y, ZeilenY(0));
    EXPECT_DOUBLE_EQ(texte[1]->Punkt1->y, ZeilenY(2));
    EXPECT_DOUBLE_EQ(texte[2]->Punkt1->y, ZeilenY(4));
    EXPECT_DOUBLE_EQ(texte[3]->Punkt1->y, ZeilenY(5));
    EXPECT_DOUBLE_EQ(texte[0]->Punkt1->x, 8.0);
}

struct FarbFall {
    const char* name;
    int32_t modus;
    uint32_t spielFrames;
    std::vector<uint8_t> farben;  // of lines 0, 1, 3, 5, 19, 20
};
class InfoFarben : public InfoZeichnen, public ::testing::WithParamInterface<FarbFall> {};

TEST_P(InfoFarben, FarbeNachAlterNurImLaufendenSpiel) {
    welt->lSpielModus = GetParam().modus;
    welt->lSpielFrames = GetParam().spielFrames;
    for (int i = 20; i >= 0; --i) info->NeueMeldung(std::to_string(i));
    // A log restored from a save may hold more lines than the limit.
    CQSpeicherIStream is(Folge({Ganz(21), Ganz(1), Zeile("20b")}));
    info->Laden(is);
    ASSERT_TRUE(info->Zeichne(zeichnen.get(), start));
    const auto& texte = Texte();
    ASSERT_EQ(texte.size(), 21u);
    const std::vector<uint8_t> farben = {texte[0]->Farbe, texte[1]->Farbe, texte[3]->Farbe,
                                         texte[5]->Farbe, texte[19]->Farbe, texte[20]->Farbe};
    EXPECT_EQ(farben, GetParam().farben);
}
INSTANTIATE_TEST_SUITE_P(
    Modi, InfoFarben,
    ::testing::Values(FarbFall{"Spiel", 1, 25, {181, 181, 180, 176, 6, 251}},
                      FarbFall{"SpielAmAnfang", 1, 24, {252, 252, 252, 252, 252, 252}},
                      FarbFall{"HauptMenu", 3, 500, {252, 252, 252, 252, 252, 252}}),
    [](const ::testing::TestParamInfo<FarbFall>& info) { return std::string(info.param.name); });

// A line is finished text: format signs are drawn and stored as they stand.
TEST_F(InfoZeichnen, ZeileIstDatenKeinFormat) {
    const std::string text = "100% %s%n%d";
    info->NeueMeldung(text.c_str());
    ASSERT_TRUE(info->Zeichne(zeichnen.get(), start));
    ASSERT_EQ(Texte().size(), 1u);
    EXPECT_EQ(Texte()[0]->Text->GibText(), text);
    EXPECT_EQ(RecordVon(*info), Folge({Ganz(20), Ganz(1), Zeile(text)}));
}

TEST_F(InfoZeichnen, NichtsBeiLeeremLogOderVerstecktenTexten) {
    EXPECT_FALSE(info->Zeichne(zeichnen.get(), start));
    info->NeueMeldung("da");
    welt->bOhneTexte = true;
    EXPECT_FALSE(info->Zeichne(zeichnen.get(), start));
    EXPECT_TRUE(Texte().empty());
    welt->bOhneTexte = false;
    EXPECT_TRUE(info->Zeichne(zeichnen.get(), start));
    EXPECT_EQ(Texte().size(), 1u);
}

// A window over the log's corner covers the lines: the foreground plane
// draws the log's layer before the layer of the windows and dialogs.
TEST_F(InfoZeichnen, LiegtUnterDenFensternSeinerEbene) {
    info->NeueMeldung("unten");
    ASSERT_TRUE(info->Zeichne(zeichnen.get(), start));
    const CQZnEbene* vorne = zeichnen->FindeEbene(CQRahmen::Ebene);
    ASSERT_NE(vorne, nullptr);
    ASSERT_EQ(vorne, zeichnen->FindeEbene(20));
    std::ptrdiff_t logPlatz = -1;
    std::ptrdiff_t fensterPlatz = -1;
    for (std::size_t i = 0; i < vorne->Layers.size(); ++i) {
        if (!vorne->Layers[i]->Objekte.empty()) logPlatz = static_cast<std::ptrdiff_t>(i);
        if (vorne->Layers[i]->Nr == CQRahmen::Layer) fensterPlatz = static_cast<std::ptrdiff_t>(i);
    }
    ASSERT_GE(logPlatz, 0) << "the log drew nothing in the foreground plane";
    ASSERT_GE(fensterPlatz, 0);
    EXPECT_LT(logPlatz, fensterPlatz) << "the log's layer " << vorne->Layers[logPlatz]->Nr
                                      << " is not drawn before the windows' layer " << CQRahmen::Layer;
}
