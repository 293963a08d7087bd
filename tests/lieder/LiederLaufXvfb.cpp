// Whole runs of the song program as a player plays them: the program started
// with /LvlName=, dialogs closed with Enter, the craft put at each circle in
// turn through its own setters between frames, at rest.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "area/CQTamerixSpielFeld.h"
#include "base/CQPunkt.h"
#include "draw/CQSfmlWindow.h"
#include "editions/lieder/CQEditionLieder.h"
#include "game/CQSpieler.h"
#include "game/CQTamerixWelt.h"
#include "levels/CQLevelFertig.h"
#include "levels/CQLevelSpiel.h"
#include "sound/CQKrachVrw.h"
#include "sound/CQMusik.h"
#include "tasks/CQAfgb_Anweisung.h"
#include "tasks/CQAufgaben.h"
#include "tests/common/FahrerTest.h"
#include "tests/common/KrachLog.h"
#include "tests/common/NotenKlaenge.h"

// After the headers that include SFML: Xlib defines macros.
#include "tests/common/FernFoto.h"

#include <X11/keysym.h>

namespace {

// Bounds in frames.
constexpr int32_t kImKreis = 200;
constexpr int32_t kDialogTasten = 40;
constexpr int32_t kBisDialog = 200;
constexpr int32_t kBisEnde = 400;
constexpr int32_t kBisNotenKlang = 3;

// The staff of a song level as its lines place it in a window of height h:
// lines 0.025 h apart, the top one at 0.09 h, centred across the window.
struct Notenbild {
    double x0, breite, y0, r;
    double Linie(int32_t j) const { return y0 + j * r; }
    double Ende() const { return x0 + breite; }
};

// Whether pixel p shows colour c, whole or smoothed into the black ground
// down to a third of it (a line between two pixel rows lights both).
bool ZeigtFarbe(sf::Color p, sf::Color c) {
    const int32_t summe = c.r + c.g + c.b;
    if (summe == 0) return p == c;
    const double k = static_cast<double>(p.r + p.g + p.b) / summe;
    if (k < 0.3 || k > 1.05) return false;
    const auto nahe = [k](uint8_t a, uint8_t b) { return std::abs(a - k * b) <= 10.0; };
    return nahe(p.r, c.r) && nahe(p.g, c.g) && nahe(p.b, c.b);
}

// Pixels showing colour farbe in the rectangle [x1, x2) x [y1, y2).
int32_t FarbPixel(const sf::Image& bild, double x1, double x2, double y1, double y2, sf::Color farbe) {
    const sf::Vector2u g = bild.getSize();
    int32_t n = 0;
    for (int32_t y = std::max(0, static_cast<int32_t>(y1)); y < std::min<int32_t>(g.y, static_cast<int32_t>(y2)); ++y)
        for (int32_t x = std::max(0, static_cast<int32_t>(x1)); x < std::min<int32_t>(g.x, static_cast<int32_t>(x2));
             ++x)
            if (ZeigtFarbe(bild.getPixel(x, y), farbe)) ++n;
    return n;
}

// The share of the row at y (the best of y - 1 to y + 1) from x1 to x2 in
// colour farbe.
double ZeilenAnteil(const sf::Image& bild, double y, double x1, double x2, sf::Color farbe) {
    double bester = 0.0;
    for (int32_t d = -1; d <= 1; ++d) {
        const double zeile = std::floor(y) + d;
        bester = std::max(bester, FarbPixel(bild, x1, x2, zeile, zeile + 1, farbe) / (x2 - x1));
    }
    return bester;
}

class LiederLauf : public FahrerTest<CQEditionLieder> {
protected:
    sf::Color Farbe(int32_t index) const { return fahrer->Welt()->GibFenster()->GibPalette()[index].Farbe; }
    // Where the staff of takte bars of four beats belongs.
    Notenbild Soll(int32_t takte) const {
        const CQSfmlWindow* f = fahrer->Welt()->GibFenster();
        const double h = f->GibHoehe();
        const double r = 0.025 * h;
        const double breite = takte * 4 * 3 * r;
        return {f->GibBreite() / 2.0 - breite / 2.0, breite, 0.09 * h, r};
    }
    // Frames until the staff has its melody, then one that draws it.
    bool NotenDa() {
        return LaufeBis([&] { return fahrer->Welt()->HolMusik()->Melodie.GetLength() > 0; }, kBisDialog) &&
               !fahrer->Frame();
    }
    // The photo of the window, kept under the build folder as name.
    sf::Image Foto(const char* name) const {
        const sf::Image bild = fahrer->Foto();
        EXPECT_TRUE(LegeFotoAb(bild, TAMERIX_BAU, name)) << name;
        return bild;
    }
    // Why the five lines of the staff n are not drawn whole in colour 251,
    // at least anteil of each row visible; empty when they are.
    std::string LinienFehlen(const sf::Image& bild, const Notenbild& n, double anteil) const {
        std::string fehler;
        for (int32_t j = 0; j <= 4; ++j) {
            const double a = ZeilenAnteil(bild, n.Linie(j), n.x0 + 2, n.Ende() - 2, Farbe(251));
            if (a < anteil) fehler += " line " + std::to_string(j) + " at y " + std::to_string(n.Linie(j)) +
                                      ": " + std::to_string(a);
        }
        return fehler;
    }
    // The same staff with its top line at the window's middle.
    Notenbild InDerMitte(Notenbild n) const {
        n.y0 = fahrer->Welt()->GibFenster()->GibHoehe() / 2.0;
        return n;
    }
    // Rows of staff n that show a line: more than a fifth in colour 251.
    int32_t GezeigteLinien(const sf::Image& bild, const Notenbild& n) const {
        int32_t z = 0;
        for (int32_t j = 0; j <= 4; ++j)
            if (ZeilenAnteil(bild, n.Linie(j), n.x0 + 2, n.Ende() - 2, Farbe(251)) > 0.2) ++z;
        return z;
    }
    // Pixels of a plain note head's ring (177) in the band of staff n from x1
    // to x2.
    int32_t KopfPixel(const sf::Image& bild, const Notenbild& n, double x1, double x2) const {
        return FarbPixel(bild, x1, x2, n.y0 - 3 * n.r, n.y0 + 7 * n.r, Farbe(177));
    }

    void TearDown() override {
        FahrerTest<CQEditionLieder>::TearDown();
        MusikAn = false;
    }

    // The craft held at rest in the circle name, following it as it drifts,
    // until bedingung holds; false when the circle is missing at the start
    // or the bound came first.
    template <class B>
    bool HalteIn(const char* name, B bedingung) {
        if (!fahrer->Objekt(name)) return false;
        for (int32_t i = 0; i < kImKreis && !bedingung(); ++i) {
            const CQMobile* kreis = fahrer->Objekt(name);
            CQAreaMbl* spieler = Spieler();
            if (!kreis || !spieler) break;
            spieler->SetzePosition(kreis->GibPosition());
            spieler->SetzeGeschwindigkeitXY(0.0, 0.0);
            if (fahrer->Frame()) return false;
            Beobachte();
        }
        return bedingung();
    }
    // The watched circles in the order they left the field, as seen after
    // each frame of HalteIn and at each call.
    void Beobachte() {
        for (const std::string& n : beobachtet)
            if (!fahrer->Objekt(n.c_str()) && std::find(wegFolge.begin(), wegFolge.end(), n) == wegFolge.end())
                wegFolge.push_back(n);
    }
    std::vector<std::string> beobachtet;
    std::vector<std::string> wegFolge;
    // The craft held in the circle until the circle has left the field.
    bool Weg(const char* name) {
        return HalteIn(name, [&] { return fahrer->Objekt(name) == nullptr; });
    }
    // A circle taken on its own: first moved between the bonus and the goal
    // circle, below every place a note circle is drawn at, so that the craft
    // touches no other. False also when the OK circle came on while the
    // circle was still in the field. The note indices klingt sound a few
    // frames after entry: the note of the name and the played note text.
    bool Nimm(const char* name, std::initializer_list<int32_t> klingt = {}) {
        CQMobile* kreis = fahrer->Objekt(name);
        const CQMobile* bonus = fahrer->Objekt("BonusA(1)");
        const CQMobile* ziel = fahrer->Objekt("__ZIEL.1__");
        CQMusik* instrument = GeladenesInstrument(fahrer->Welt()->HolMusik());
        if (!kreis || !bonus || !ziel || !instrument) return false;
        HalteNotenAn(instrument);
        kreis->SetzePosition(CQPunkt((bonus->GibPosition().x + ziel->GibPosition().x) / 2, bonus->GibPosition().y));
        instrument->StoppAlle(false, false);
        bool okAn = false;
        int32_t drinnen = 0;
        std::vector<int32_t> gehoert;
        const bool weg = HalteIn(name, [&] {
            const bool da = fahrer->Objekt(name) != nullptr;
            okAn = okAn || (da && IstAn("__OK.1__"));
            if (++drinnen == kBisNotenKlang + 1) gehoert = KlingendeNoten(instrument);
            return !da;
        });
        EXPECT_FALSE(okAn) << "the OK circle came on while " << name << " was in the field";
        for (int32_t index : klingt)
            EXPECT_NE(std::find(gehoert.begin(), gehoert.end(), index), gehoert.end()) << name << " " << index;
        return weg && !okAn;
    }
    bool IstAn(const char* name) const {
        const CQMobile* kreis = fahrer->Objekt(name);
        return kreis && kreis->IstAktivSchalter();
    }
    // The switched-on OK circle, then the bonus and the goal circle: success
    // with the one bonus point as the score.
    void OkBonusZiel() {
        ASSERT_TRUE(HalteIn("__OK.1__", [&] { return IstAn("BonusA(1)"); })) << "the OK circle did not open the bonus";
        ASSERT_TRUE(Weg("BonusA(1)"));
        ASSERT_TRUE(HalteIn("__ZIEL.1__", [&] { return IstBeendet(); })) << "the level did not end";
        EXPECT_TRUE(fahrer->LevelFertig()->IstErfolg());
        CQSpieler* spieler = fahrer->Welt()->HolSpieler();
        EXPECT_EQ(spieler->GibBonus(), 1);
        ASSERT_NE(spieler->GibLevel(), nullptr);
        EXPECT_EQ(spieler->GibLevel()->PunktSumme, 1);
    }
    // The success dialog names the next level; Enter closes it.
    void WeiterZu(const char* weiter) {
        for (int32_t i = 0; i < kBisDialog && !fahrer->IstDialog(); ++i) ASSERT_FALSE(fahrer->Frame());
        ASSERT_TRUE(fahrer->IstDialog()) << "no success dialog";
        EXPECT_EQ(fahrer->Welt()->sLevelWeiter, CQString(weiter));
        fahrer->SchliesseDialoge(kDialogTasten);
    }
    // The program started at the level of that name, running with its
    // circle ersterKreis.
    bool StarteBei(const char* level, const char* ersterKreis) {
        std::string fehler;
        if (!fahrer->Starte({std::string("/LvlName=") + level}, fehler)) {
            ADD_FAILURE() << fehler;
            return false;
        }
        return LevelLaeuft(ersterKreis);
    }
    // The OK, bonus and goal circles, the melody as expected, the success
    // dialog, and level nummer started with its circle ersterKreis.
    void SchlussUndWeiter(const std::vector<std::string>& erwartet, int32_t nummer, const char* ersterKreis) {
        OkBonusZiel();
        EXPECT_EQ(Melodie(), erwartet) << fahrer->Welt()->HolMusik()->Melodie.GibText();
        const std::string weiter = "TamerixLevel_KK" + std::to_string(nummer);
        WeiterZu(weiter.c_str());
        ASSERT_TRUE(LevelLaeuft(ersterKreis)) << weiter << " did not start";
        EXPECT_EQ(fahrer->Welt()->GibLevelNummer(), nummer);
    }
    // The notes on the staff, their lengths dropped and open marks skipped:
    // "4G, 4A2, !2G" gives G, A2.
    std::vector<std::string> Melodie() const {
        std::vector<std::string> noten;
        const CQTxMusik* musik = fahrer->Welt()->HolMusik();
        if (!musik) return noten;
        const std::string text = musik->Melodie.GibText();
        std::string::size_type anfang = 0;
        while (anfang < text.size()) {
            std::string::size_type ende = text.find_first_of(",:", anfang);
            if (ende == std::string::npos) ende = text.size();
            std::string note = text.substr(anfang, ende - anfang);
            note.erase(0, note.find_first_not_of(' '));
            if (!note.empty() && note[0] != '!') noten.push_back(note.substr(note.find_first_not_of("0123456789")));
            anfang = ende + 1;
        }
        return noten;
    }
};

TEST_F(LiederLauf, KK1NeunToeneDannErfolg) {
    std::string fehler;
    ASSERT_TRUE(fahrer->Starte({"/LvlName=TamerixLevel_KK1"}, fehler)) << fehler;
    CQTamerixWelt* welt = fahrer->Welt();
    ASSERT_NE(welt->HolMusik(), nullptr) << "no music list: is the music check file laid out?";
    ASSERT_TRUE(LevelLaeuft("Note0(E)")) << "KK1 did not start";
    EXPECT_EQ(welt->GibLevelNummer(), 1);

    // Each circle first sounds the note of its name, which has no octave
    // digit, then its task plays the note text: index by index.
    const struct {
        const char* kreis;
        int32_t name, text;
    } kNoten[] = {{"Note0(E)", 19, 19}, {"Note1(F)", 20, 20}, {"Note2(G)", 22, 22},
                  {"Note3(A)", 12, 24}, {"Note4(H)", 14, 26}, {"Note5(C)", 15, 27},
                  {"Note6(D)", 17, 29}, {"Note7(E)", 19, 31}, {"Note8(F)", 20, 32}};
    CQMusik* instrument = GeladenesInstrument(welt->HolMusik());
    ASSERT_NE(instrument, nullptr) << "no note player";
    HalteNotenAn(instrument);
    for (const auto& n : kNoten) {
        instrument->StoppAlle(false, false);
        // The wait inside ends on the frame of entry, the played note follows.
        int32_t drinnen = 0;
        ASSERT_TRUE(HalteIn(n.kreis, [&] { return ++drinnen > kBisNotenKlang; })) << n.kreis;
        const std::vector<int32_t> klingt = KlingendeNoten(instrument);
        ASSERT_TRUE(Weg(n.kreis)) << n.kreis << " not taken";
        for (int32_t index : {n.name, n.text})
            EXPECT_NE(std::find(klingt.begin(), klingt.end(), index), klingt.end()) << n.kreis << " " << index;
    }
    OkBonusZiel();
    // Every note the circles added filled a mark of the melody.
    const CQTxMusik* musik = welt->HolMusik();
    ASSERT_NE(musik, nullptr);
    EXPECT_EQ(musik->Melodie.GibText().find('!'), std::string::npos) << musik->Melodie.GibText();
    WeiterZu("TamerixLevel_KK2");
    ASSERT_TRUE(LevelLaeuft("Note0(C)")) << "KK2 did not start";
    EXPECT_EQ(welt->GibLevelNummer(), 2);
}

// A circle, its note text, and the note indices of its name and its text.
struct Ton {
    const char* kreis;
    const char* text;
    int32_t name, klang;
};

// All thirteen open from the start, taken in a shuffled order: the melody
// in that order; the OK circle comes on only when none is left.
TEST_F(LiederLauf, KK2DreizehnToeneInGemischterFolge) {
    ASSERT_TRUE(StarteBei("TamerixLevel_KK2", "Note0(C)")) << "KK2 did not start";
    std::vector<Ton> toene = {{"Note0(C)", "C", 15, 15},   {"Note1(D)", "D", 17, 17},   {"Note2(E)", "E", 19, 19},
                              {"Note3(F)", "F", 20, 20},   {"Note4(G)", "G", 22, 22},   {"Note5(A)", "A2", 12, 24},
                              {"Note6(H)", "H2", 14, 26},  {"Note7(C)", "C2", 15, 27},  {"Note8(D)", "D2", 17, 29},
                              {"Note9(E)", "E2", 19, 31},  {"Note10(F)", "F2", 20, 32}, {"Note11(G)", "G2", 22, 34},
                              {"Note12(A)", "A3", 12, 36}};
    std::mt19937 mischer(65);
    std::shuffle(toene.begin(), toene.end(), mischer);
    std::vector<std::string> erwartet;
    for (const Ton& t : toene) {
        ASSERT_TRUE(Nimm(t.kreis, {t.name, t.klang})) << t.kreis << " not taken";
        erwartet.push_back(t.text);
    }
    SchlussUndWeiter(erwartet, 3, "Note0(F)");
}

// Seven of the fourteen drifting circles make the melody, the first seven
// to leave (a circle may drift onto the waiting craft); then the OK circle
// sweeps the others away.
TEST_F(LiederLauf, KK3SiebenToeneDannFegtOk) {
    ASSERT_TRUE(StarteBei("TamerixLevel_KK3", "Note0(F)")) << "KK3 did not start";
    // In the order the craft takes them.
    const Ton kAlle[] = {{"Note9(G)", "G", 22, 22},   {"Note0(F)", "F", 20, 20},   {"Note12(C)", "C2", 15, 27},
                         {"Note3(H)", "H2", 14, 26},  {"Note14(E)", "E2", 19, 31}, {"Note10(A)", "A2", 12, 24},
                         {"Note5(D)", "D2", 17, 29},  {"Note1(G)", "G", 22, 22},   {"Note8(F)", "F", 20, 20},
                         {"Note4(C)", "C2", 15, 27},  {"Note11(H)", "H2", 14, 26}, {"Note6(E)", "E2", 19, 31},
                         {"Note2(A)", "A2", 12, 24},  {"Note13(D)", "D2", 17, 29}};
    for (const Ton& t : kAlle) beobachtet.push_back(t.kreis);
    Beobachte();
    for (const Ton& t : kAlle) {
        if (wegFolge.size() >= 7) break;
        if (fahrer->Objekt(t.kreis)) {
            ASSERT_TRUE(Nimm(t.kreis, {t.name, t.klang})) << t.kreis << " not taken";
        }
    }
    std::vector<std::string> erwartet;
    for (size_t i = 0; i < 7 && i < wegFolge.size(); ++i)
        for (const Ton& t : kAlle)
            if (wegFolge[i] == t.kreis) erwartet.push_back(t.text);
    beobachtet.clear();
    const auto gefegt = [&] {
        return std::none_of(std::begin(kAlle), std::end(kAlle), [&](const Ton& t) { return fahrer->Objekt(t.kreis); });
    };
    ASSERT_TRUE(LaufeBis([&] { return gefegt() && IstAn("__OK.1__"); }, kBisDialog)) << "the OK circle did not sweep";
    for (const char* n : {"__OK.1__", "BonusA(1)", "__ZIEL.1__"}) EXPECT_NE(fahrer->Objekt(n), nullptr) << n;
    ASSERT_EQ(erwartet.size(), 7u);
    SchlussUndWeiter(erwartet, 4, "Note1(C)");
}

// The seven chord circles in a mixed order; the OK circle stays off while
// any of them is in the field, also in a finished one's last frames.
TEST_F(LiederLauf, KK4AkkordToeneDannKetteEndet) {
    ASSERT_TRUE(StarteBei("TamerixLevel_KK4", "Note1(C)")) << "KK4 did not start";
    const struct {
        const char* ton;
        int32_t index;
    } kAkkord[] = {{"C", 15}, {"E", 19}, {"G", 22}};
    // Circle k's name, tone and note index, whichever tone it drew.
    struct Kreis {
        std::string name, ton;
        int32_t index = 0;
    };
    std::vector<Kreis> kreise;
    for (int32_t k : {7, 1, 5, 2, 6, 3, 4}) {
        Kreis kreis;
        for (const auto& a : kAkkord) {
            const std::string n = "Note" + std::to_string(k) + "(" + a.ton + ")";
            if (fahrer->Objekt(n.c_str())) kreis = Kreis{n, a.ton, a.index};
        }
        ASSERT_FALSE(kreis.name.empty()) << "no circle " << k;
        kreise.push_back(kreis);
        beobachtet.push_back(kreis.name);
    }
    // A drifting circle may meet the waiting craft first: the melody follows
    // the order the circles left in.
    Beobachte();
    for (const Kreis& k : kreise) {
        if (fahrer->Objekt(k.name.c_str())) {
            ASSERT_TRUE(Nimm(k.name.c_str(), {k.index})) << k.name;
        }
    }
    std::vector<std::string> erwartet;
    for (const std::string& n : wegFolge)
        for (const Kreis& k : kreise)
            if (k.name == n) erwartet.push_back(k.ton);
    ASSERT_EQ(erwartet.size(), 7u);
    OkBonusZiel();
    EXPECT_EQ(Melodie(), erwartet) << fahrer->Welt()->HolMusik()->Melodie.GibText();
    WeiterZu("TamerixLevel_KK5");
    ASSERT_TRUE(LevelLaeuft("Note1(A)")) << "KK5 did not start";
    EXPECT_EQ(fahrer->Welt()->GibLevelNummer(), 5);
}

// The end level as KK10's chain starts it, after a level of group 1: its
// dialog, the picture of group 1 in front, the start menu after the craft's
// wait of 6 frames of play.
TEST_F(LiederLauf, KK1001NachGruppe1DannStartMenu) {
    std::string fehler;
    ASSERT_TRUE(fahrer->Starte({"/LvlName=TamerixLevel_KK1"}, fehler)) << fehler;
    ASSERT_TRUE(LevelLaeuft("Note0(E)"));
    CQTamerixWelt* welt = fahrer->Welt();
    welt->sLevelWeiter = "TamerixLevel_KK1001";
    ASSERT_EQ(welt->LevelBeendet(false), 0);

    ASSERT_TRUE(LaufeBis([&] { return fahrer->IstDialog(); }, 20)) << "no dialog";
    EXPECT_EQ(welt->GibLevelNummer(), 0);
    ASSERT_NE(welt->GibFenster(), nullptr);
    EXPECT_EQ(welt->GibFenster()->Vordergrund.Spec,
              CQString("Ende_TamerixLevelGruppe1.png|200,200,200,60,192,192,192"));
    fahrer->SchliesseDialoge(kDialogTasten);
    ASSERT_FALSE(fahrer->IstDialog());
    const int32_t spiel = LaufeBisStartMenu(40);
    EXPECT_GE(spiel, 6);
    EXPECT_LE(spiel, 20);
    EXPECT_EQ(StartMenuFehlt(), "");
    EXPECT_EQ(welt->GibLevelNummer(), 0) << "a level started again";
}

// The six circles of the round dance in the melody's order, each switched on
// by the one before: the melody without marks, one bonus point.
// On the screen: the six notes reached stand on the staff of two bars at
// the top, the last one too; on the success screen the points box is not
// written over by the version line; behind KK9's task dialog the staff does
// not show KK8's melody.
TEST_F(LiederLauf, KK8ReigenInFolge) {
    ASSERT_TRUE(StarteBei("TamerixLevel_KK8", "Note1(G)")) << "KK8 did not start";
    for (const char* n : {"Note1(G)", "Note2(G)", "Note3(A2)", "Note4(A2)", "Note5(G)", "Note6(E)"}) {
        ASSERT_TRUE(LaufeBis([&] { return IstAn(n); }, kBisDialog)) << n << " did not come on";
        ASSERT_TRUE(Weg(n)) << n << " not taken";
    }
    ASSERT_FALSE(fahrer->Frame());
    {
        const Notenbild n = Soll(2);
        const sf::Image bild = Foto("lieder_kk8_sechs_noten");
        EXPECT_EQ(LinienFehlen(bild, n, 0.6), "") << "the staff of two bars is not at the top";
        // The last two notes are halves: 6R apart, the sixth in the last bar.
        EXPECT_GT(KopfPixel(bild, n, n.Ende() - 6 * n.r, n.Ende()), 0) << "no note in the staff's last quarter";
        EXPECT_EQ(KopfPixel(bild, n, n.Ende() + n.r, n.Ende() + 10 * n.r), 0) << "a note past the staff's end";
    }
    ASSERT_TRUE(HalteIn("__OK.1__", [&] { return IstAn("BonusA(1)"); })) << "the OK circle did not open the bonus";
    ASSERT_TRUE(Weg("BonusA(1)"));
    ASSERT_TRUE(HalteIn("__ZIEL.1__", [&] { return IstBeendet(); })) << "the level did not end";
    EXPECT_TRUE(fahrer->LevelFertig()->IstErfolg());
    EXPECT_EQ(fahrer->Welt()->HolSpieler()->GibBonus(), 1);
    const std::string text = fahrer->Welt()->HolMusik()->Melodie.GibText();
    EXPECT_EQ(text.find_first_of("!?"), std::string::npos) << text;
    EXPECT_EQ(Melodie(), (std::vector<std::string>{"G", "G", "A2", "A2", "G", "E"})) << text;
    for (int32_t i = 0; i < kBisDialog && !fahrer->IstDialog(); ++i) ASSERT_FALSE(fahrer->Frame());
    ASSERT_TRUE(fahrer->IstDialog()) << "no success dialog";
    {
        // " 1 ": three characters, 33 wide, 36 high from y 45, in colour 201.
        const double links = std::round(fahrer->Welt()->GibFenster()->GibBreite() / 2.0) - 3 * 11 / 2;
        const sf::Image bild = Foto("lieder_kk8_erfolg_punkte");
        EXPECT_GT(FarbPixel(bild, links, links + 33, 45, 81, Farbe(201)), 33 * 36 / 3) << "no points box";
        EXPECT_EQ(FarbPixel(bild, links, links + 33, 45, 81, Farbe(177)), 0) << "the version line over the box";
    }
    WeiterZu("TamerixLevel_KK9");
    for (int32_t i = 0; i < kBisDialog && !(fahrer->IstDialog() && fahrer->Welt()->GibLevelNummer() == 9); ++i)
        ASSERT_FALSE(fahrer->Frame());
    ASSERT_TRUE(fahrer->IstDialog()) << "no task dialog in KK9";
    {
        const Notenbild n = Soll(2);
        const sf::Image bild = Foto("lieder_kk9_aufgabe");
        EXPECT_EQ(GezeigteLinien(bild, n), 0) << "a staff at the top behind the task dialog";
        EXPECT_EQ(GezeigteLinien(bild, InDerMitte(n)), 0) << "a staff in the middle behind the task dialog";
        EXPECT_EQ(fahrer->Welt()->HolMusik()->Melodie.GetLength(), 0) << "KK8's melody is still set";
    }
    ASSERT_TRUE(LevelLaeuft("NoteF0(A)")) << "KK9 did not start";
}

// Nine times the craft flies to a floating circle of the tone the OK circle
// gave it; a listening circle first sounds without points.
TEST_F(LiederLauf, KK9BaerentanzNachTon) {
    ASSERT_TRUE(StarteBei("TamerixLevel_KK9", "NoteF0(A)")) << "KK9 did not start";
    {
        // The staff at the top, the nine listening circles in the row below
        // its bottom line (one line distance below it in windows of 4:3 or
        // 16:9; this one of 5:4 shows more of the field's height), none in
        // the middle of the window.
        ASSERT_TRUE(NotenDa());
        const Notenbild n = Soll(2);
        const sf::Image bild = Foto("lieder_kk9_notenlinie");
        EXPECT_EQ(LinienFehlen(bild, n, 0.6), "");
        EXPECT_EQ(GezeigteLinien(bild, InDerMitte(n)), 0) << "a staff in the middle of the window";
        const CQTamerixSpielFeld* feld = fahrer->Welt()->HolSpielFeld();
        for (const char* k : {"Note1(A)", "Note2(H)", "Note3(C)", "Note4(A)", "Note5(H)", "Note6(C)", "Note7(H)",
                              "Note8(G)", "Note9(G)"}) {
            const CQMobile* kreis = fahrer->Objekt(k);
            ASSERT_NE(kreis, nullptr) << k;
            const CQPunkt p = feld->FeldZuBildKopie(kreis->GibPosition());
            EXPECT_GT(p.Y(), n.Linie(4)) << k << " not below the staff";
            EXPECT_LT(p.Y(), n.Linie(4) + 4 * n.r) << k << " not just below the staff";
            EXPECT_GT(p.X(), n.x0) << k;
            EXPECT_LT(p.X(), n.Ende()) << k;
        }
    }
    CQSpieler* spieler = fahrer->Welt()->HolSpieler();
    const int32_t vorher = spieler->GibBonus();
    int32_t drinnen = 0;
    ASSERT_TRUE(HalteIn("Note1(A)", [&] { return ++drinnen > 5; }));
    EXPECT_EQ(spieler->GibBonus(), vorher) << "a listening circle changed the points";
    int32_t richtige = 0;
    for (int32_t runde = 0; runde < 30 && !IstAn("__OK.1__"); ++runde) {
        ASSERT_TRUE(LaufeBis([&] { return Spieler() && Spieler()->GibNote() != CQString("-") &&
                                          Spieler()->GibNote().GetLength() > 0; }, kBisDialog))
            << "the OK circle gave no tone";
        const CQString ton = Spieler()->GibNote();
        std::string ziel;
        for (int32_t i = 0; i < 9 && ziel.empty(); ++i)
            for (const char* b : {"A", "H", "C", "G"}) {
                const std::string n = "NoteF" + std::to_string(i) + "(" + b + ")";
                const CQMobile* k = fahrer->Objekt(n.c_str());
                if (k && k->GibNote() == ton && k->IstAktivSchalter()) ziel = n;
            }
        ASSERT_FALSE(ziel.empty()) << "no circle of " << ton.CStr();
        ASSERT_TRUE(Weg(ziel.c_str())) << ziel;
        ++richtige;
    }
    EXPECT_EQ(richtige, 9);
    ASSERT_TRUE(LaufeBis([&] { return IstAn("__OK.1__"); }, kBisDialog)) << "the OK circle did not open";
    ASSERT_TRUE(HalteIn("__OK.1__", [&] { return IstAn("BonusA(2)"); })) << "the OK circle did not open the bonus";
    ASSERT_TRUE(Weg("BonusA(2)"));
    ASSERT_TRUE(HalteIn("__ZIEL.1__", [&] { return IstBeendet(); })) << "the level did not end";
    EXPECT_TRUE(fahrer->LevelFertig()->IstErfolg());
    EXPECT_LE(spieler->GibBonus(), 20);
    EXPECT_GE(spieler->GibBonus(), 1);
    const std::string text = fahrer->Welt()->HolMusik()->Melodie.GibText();
    EXPECT_EQ(text.find('!'), std::string::npos) << text;
    WeiterZu("TamerixLevel_KK10");
    ASSERT_TRUE(LevelLaeuft("Note1(G)")) << "KK10 did not start";
}

// Each note circle heard, the activation circle, the note circle again: its
// door planet goes. Then OK, bonus and goal; the chain ends in the start
// menu after the end level.
TEST_F(LiederLauf, KK10TuerPlanetenDannEnde) {
    ASSERT_TRUE(StarteBei("TamerixLevel_KK10", "Note1(G)")) << "KK10 did not start";
    // No planet and no circle covers the staff.
    ASSERT_TRUE(NotenDa());
    EXPECT_EQ(LinienFehlen(Foto("lieder_kk10_notenlinie"), Soll(2), 0.6), "");
    const struct {
        const char* kreis;
        const char* tuer;
    } kTueren[] = {{"Note1(G)", "aaG.P01G-aa"}, {"Note2(F)", "aaF.P02F-aa"}, {"Note3(E)", "aaE.P03E-aa"},
                   {"Note4(D)", "aaD.P04D-aa"}, {"Note5(E)", "aaE.P05E-aa"}, {"Note6(F)", "aaF.P06F-aa"},
                   {"Note7(D)", "aaD.P07D-aa"}, {"Note8(C)", "aaD.P14F-aa"}};
    EXPECT_FALSE(IstAn("__NOTE.1__"));
    for (const auto& t : kTueren) {
        ASSERT_TRUE(HalteIn(t.kreis, [&] { return !IstAn(t.kreis); })) << t.kreis << " not heard";
        ASSERT_TRUE(HalteIn("__NOTE.1__", [&] { return IstAn(t.kreis); })) << t.kreis << " not switched on again";
        ASSERT_TRUE(HalteIn(t.kreis, [&] { return fahrer->Objekt(t.tuer) == nullptr; })) << t.tuer << " still there";
    }
    EXPECT_NE(fahrer->Objekt("aaC.P08C-aa"), nullptr);
    const std::string text = fahrer->Welt()->HolMusik()->Melodie.GibText();
    EXPECT_EQ(text.find_first_of("!?"), std::string::npos) << text;
    ASSERT_TRUE(HalteIn("__OK.1__", [&] { return IstAn("BonusA(2)"); })) << "the OK circle did not open the bonus";
    ASSERT_TRUE(Weg("BonusA(2)"));
    ASSERT_TRUE(HalteIn("__ZIEL.1__", [&] { return IstBeendet(); })) << "the level did not end";
    EXPECT_TRUE(fahrer->LevelFertig()->IstErfolg());
    EXPECT_EQ(fahrer->Welt()->HolSpieler()->GibBonus(), 2);
    WeiterZu("TamerixLevel_KK1001");
    CQTamerixWelt* welt = fahrer->Welt();
    // The end level (number 0) with its dialog; Return, and six frames of
    // play later the start menu.
    ASSERT_TRUE(LaufeBis([&] { return welt->GibLevelNummer() == 0 && fahrer->IstDialog(); }, kBisEnde))
        << "the end level did not run";
    fahrer->SchliesseDialoge(kDialogTasten);
    ASSERT_FALSE(fahrer->IstDialog());
    ASSERT_GE(LaufeBisStartMenu(40), 6) << "no start menu";
    EXPECT_EQ(StartMenuFehlt(), "");
    EXPECT_EQ(welt->GibLevelNummer(), 0) << "a level started again";
}

}  // namespace

namespace {

// The ear-training levels: the craft listens in a note circle, then answers
// at the question circle "__?.1__", whose tone is the target.
class LiederGehoerLauf : public LiederLauf {
protected:
    std::string Info() const {
        const CQAreaMbl* spieler = Spieler();
        return spieler ? spieler->GibInfo2().CStr() : std::string();
    }
    // The target, as the question circle's task gives it its tone (the
    // circle runs no task while it is off).
    std::string Ziel() const {
        const CQMobile* frage = fahrer->Objekt("__?.1__");
        const CQAufgaben* liste = frage ? frage->HolAufgaben() : nullptr;
        if (!liste) return std::string();
        for (int32_t i = 0; i < liste->GibAnzahl(); ++i)
            if (const auto* ton = dynamic_cast<const CQAfgb_AnweisungAnMbl_Setz_Ton*>(liste->GibAufgabe(i)))
                return ton->Ton.CStr();
        return std::string();
    }
    // In the circle until it has taken the craft, opened the question
    // circle and given the craft its tone.
    bool Hoere(const std::string& kreis, const std::string& ton) {
        return HalteIn(kreis.c_str(), [&] {
            const CQAreaMbl* spieler = Spieler();
            return Info() == "INNERHALB(" + kreis + ")" && IstAn("__?.1__") && spieler &&
                   spieler->GibNote() == CQString(ton.c_str());
        });
    }
    // A wrong answer: the question circle starts over ("UNBENUTZT") and the
    // note circles come on again.
    bool Falsch(const std::vector<std::string>& kreise) {
        return HalteIn("__?.1__", [&] {
            return Info() == "UNBENUTZT" && std::all_of(kreise.begin(), kreise.end(), [&](const std::string& k) {
                       return IstAn(k.c_str());
                   });
        });
    }
    // The right answer: the question circle gone, the OK circle on, the
    // others of kreise off.
    void Richtig(const std::vector<std::string>& kreise, const std::string& genommen, const std::string& ziel) {
        ASSERT_TRUE(Weg("__?.1__")) << "the answer was not taken: " << Info();
        EXPECT_TRUE(IstAn("__OK.1__"));
        for (const std::string& k : kreise) {
            if (k != genommen) {
                EXPECT_FALSE(IstAn(k.c_str())) << k;
            }
        }
        // The staff shows the target, no longer asked.
        const std::string staff = fahrer->Welt()->HolMusik()->Melodie.GibText();
        EXPECT_NE(staff.find(ziel), std::string::npos) << staff;
        EXPECT_EQ(staff.find('?'), std::string::npos) << staff;
    }
    // The circle moved to the spot of a 5 x 5 grid between the question and
    // the goal circle that lies farthest from the other circles of kreise.
    void Freistellen(const std::string& name, const std::vector<std::string>& kreise) {
        CQMobile* kreis = fahrer->Objekt(name.c_str());
        const CQMobile* frage = fahrer->Objekt("__?.1__");
        const CQMobile* ziel = fahrer->Objekt("__ZIEL.1__");
        if (!kreis || !frage || !ziel) return;
        const CQPunkt a = frage->GibPosition();
        const CQPunkt b = ziel->GibPosition();
        CQPunkt bester = kreis->GibPosition();
        double weiteste = -1.0;
        for (int32_t i = 0; i <= 4; ++i) {
            for (int32_t j = 0; j <= 4; ++j) {
                const CQPunkt p(a.x + (b.x - a.x) * i / 4, a.y + (b.y - a.y) * j / 4);
                double naechste = 1e18;
                for (const std::string& k : kreise) {
                    const CQMobile* m = k == name ? nullptr : fahrer->Objekt(k.c_str());
                    if (!m) continue;
                    const double dx = m->GibPosition().x - p.x;
                    const double dy = m->GibPosition().y - p.y;
                    naechste = std::min(naechste, dx * dx + dy * dy);
                }
                if (naechste > weiteste) {
                    weiteste = naechste;
                    bester = p;
                }
            }
        }
        kreis->SetzePosition(bester);
    }
    KrachLog* krach = nullptr;
};

// A circle with another tone first: the destruction noise, the circles on
// again; then the circle of the target within its sixty soundings.
TEST_F(LiederGehoerLauf, KK5ErstFalschDannRichtig) {
    ASSERT_TRUE(StarteBei("TamerixLevel_KK5", "Note1(A)")) << "KK5 did not start";
    const std::string ziel = Ziel();
    ASSERT_FALSE(ziel.empty()) << "the question circle carries no tone";
    krach = SetzeKrachLog(fahrer->Welt());
    const std::vector<std::string> kreise = {"Note1(A)", "Note2(H)", "Note3(C)"};
    const char* const toene[] = {"A2", "H2", "C2"};
    std::string falsch, richtig, falschTon;
    for (size_t k = 0; k < kreise.size(); ++k) {
        (toene[k] == ziel ? richtig : falsch) = kreise[k];
        if (toene[k] != ziel) falschTon = toene[k];
    }
    ASSERT_FALSE(richtig.empty()) << ziel;
    EXPECT_FALSE(IstAn("__?.1__")) << "the question circle is on before any note circle";

    ASSERT_TRUE(Hoere(falsch, falschTon)) << falsch;
    {
        // The target in its listening form, a whole note, in the staff's
        // one bar at the top, not past its end.
        ASSERT_TRUE(LaufeBis([&] { return fahrer->Welt()->HolMusik()->Melodie.Left(2) == CQString("1~"); }, 10));
        ASSERT_FALSE(fahrer->Frame());
        const Notenbild n = Soll(1);
        const sf::Image bild = Foto("lieder_kk5_hoerform");
        EXPECT_EQ(LinienFehlen(bild, n, 0.6), "");
        EXPECT_GT(KopfPixel(bild, n, n.x0, n.Ende()), 0) << "no note in the staff";
        EXPECT_EQ(KopfPixel(bild, n, n.Ende() + n.r, n.Ende() + 10 * n.r), 0) << "a note past the staff's end";
    }
    ASSERT_TRUE(Falsch(kreise)) << "no restart after the wrong answer: " << Info();
    EXPECT_NE(std::find(krach->namen.begin(), krach->namen.end(), "ZerstorungA1"), krach->namen.end());
    ASSERT_TRUE(Hoere(richtig, ziel)) << richtig;
    Richtig(kreise, richtig, ziel);
    SchlussUndWeiter(Melodie(), 6, "Note1(C)");
}

// The C of the target's octave.
TEST_F(LiederGehoerLauf, KK6OktaveDesZiels) {
    ASSERT_TRUE(StarteBei("TamerixLevel_KK6", "Note1(C)")) << "KK6 did not start";
    // No circle covers the staff.
    ASSERT_TRUE(NotenDa());
    EXPECT_EQ(LinienFehlen(Foto("lieder_kk6_notenlinie"), Soll(1), 0.6), "");
    const std::string ziel = Ziel();
    ASSERT_TRUE(ziel == "C" || ziel == "C2") << ziel;
    const std::string richtig = ziel == "C2" ? "Note3(C)" : "Note1(C)";
    ASSERT_TRUE(Hoere(richtig, ziel)) << richtig;
    Richtig({"Note1(C)", "Note2(A)", "Note3(C)", "Note4(A)"}, richtig, ziel);
    SchlussUndWeiter(Melodie(), 7, "Note1(F)");
}

// The drifting circle of the target, followed each frame, first moved away
// from the others. A circle that drifts onto the craft first holds the
// others: a wrong answer frees them.
TEST_F(LiederGehoerLauf, KK7TreibenderTonDannKetteEndet) {
    ASSERT_TRUE(StarteBei("TamerixLevel_KK7", "Note1(F)")) << "KK7 did not start";
    const std::string ziel = Ziel();
    const std::vector<std::string> kreise = {"Note1(F)", "Note2(G)", "Note3(A)", "Note4(H)",
                                             "Note5(C)", "Note6(D)", "Note7(E)"};
    const char* const toene[] = {"F", "G", "A2", "H2", "C2", "D2", "E2"};
    std::string richtig;
    for (size_t k = 0; k < kreise.size(); ++k)
        if (toene[k] == ziel) richtig = kreise[k];
    ASSERT_FALSE(richtig.empty()) << ziel;
    bool gehoert = false;
    for (int32_t versuch = 0; versuch < 3 && !gehoert; ++versuch) {
        Freistellen(richtig, kreise);
        gehoert = Hoere(richtig, ziel);
        if (!gehoert && IstAn("__?.1__")) {
            ASSERT_TRUE(Falsch(kreise)) << Info();
        }
    }
    const CQMobile* k = fahrer->Objekt(richtig.c_str());
    ASSERT_TRUE(gehoert) << richtig << " " << Info() << " an " << IstAn(richtig.c_str()) << " at "
                         << (k ? k->GibPosition().x : -1) << "," << (k ? k->GibPosition().y : -1) << " task "
                         << (k && k->HolAufgaben() ? k->HolAufgaben()->GibAktuelleNr() : -1) << " ton "
                         << (Spieler() ? Spieler()->GibNote().CStr() : "-");
    Richtig(kreise, richtig, ziel);
    OkBonusZiel();
    WeiterZu("TamerixLevel_KK8");
    ASSERT_TRUE(LevelLaeuft("Note1(G)")) << "KK8 did not start";
}

}  // namespace
