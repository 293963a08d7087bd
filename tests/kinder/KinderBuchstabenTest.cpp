// The letter-circle generator: which entry it lays out, the lines it writes
// for a ring of given percentages (worked out by hand), and over many rings
// the columns, the spacing and the decoys' characters.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "base/CQString.h"
#include "editions/kinder/CQKinderBuchstaben.h"
#include "game/CQSpieler.h"
#include "game/CQZufall.h"
#include "tests/common/StartProzent.h"
#include "tests/kinder/KinderSkript.h"

namespace {

constexpr const char* const kSummen[] = {"11+1=?12", "12+?3=15", "?3+14=17"};
// This is the same file that WortTeile names as "/Liste.txt" in ListenDatei, here seen from the
// test's working folder. Change one and the other must follow, or the generator falls back to its
// built-in words.
constexpr const char* kListe = "Txt/Liste.txt";

// K10's own parameters, with a list file of the test's.
CQKinderBuchstaben WortTeile() {
    CQKinderBuchstaben p = KinderWorteK10();
    p.ListenDatei = "/Liste.txt";
    return p;
}

// A sum level: K12's built-in list and default entry, no planet.
CQKinderBuchstaben SummenTeile(int32_t breite) {
    // Starts from the word parameters and overrides what differs, so every field not set here
    // keeps K10's value.
    CQKinderBuchstaben p = WortTeile();
    p.Liste = kSummen;
    p.ListenZahl = static_cast<int32_t>(std::size(kSummen));
    p.Vorgabe = "1+1=?2";
    p.Summe = true;
    p.Breite = breite;
    // The upper end of the asteroid speeds: a ring value of 50 gives the 0.06 in the expected sum
    // lines, where the words give 0.10.
    p.TempoBereich = 0.12;
    p.PlanetenZahl = 0;
    return p;
}

class KinderBuchstaben : public KinderSkriptTest {
protected:
    // create_directories accepts a folder that already exists. It runs before any call of Liste,
    // which writes into Txt.
    void SetUp() override {
        KinderSkriptTest::SetUp();
        std::filesystem::create_directories("Txt");
        Baue();
    }
    // Copies the text byte for byte, so an umlaut written as \xE4 reaches the file as that single
    // byte. Tests that call this twice count on the second list replacing the first.
    void Liste(const std::string& inhalt) {
        SchreibeDatei(kListe, std::vector<uint8_t>(inhalt.begin(), inhalt.end()));
    }
    // Each call fills a fresh level, so its lines never mix with those of an earlier call. The
    // ring and the player belong to the shared world and carry over: seed or load the ring before
    // every call, and compare the bonus as a difference.
    SkriptZeilen Erzeuge(const CQKinderBuchstaben& p) {
        CQLevelSpiel level(welt.get());
        KinderBuchstabenKreise(level, p);
        return ZeilenVon(level);
    }
    CQString Eintrag(const CQKinderBuchstaben& p) {
        CQLevelSpiel level(welt.get());
        return KinderWaehleEintrag(level, p);
    }
    CQZufall& Ring() { return *welt->HolZufall(); }
};

// The five tasks of a circle that waits for its asteroid.
SkriptZeilen Antwort(const std::string& c) {
    return {"AUFGABE.WARTENAUFOBJEKTEINNERHALB= " + c + ", ASTEROIDEN, 0", "AUFGABE.EXPLOSION= " + c + ", " + c,
            "AUFGABE.MACHKRACH= " + c + ", Djjiieeeng", "AUFGABE.ZIELKREIS= " + c + ", " + c + ", AUS",
            "AUFGABE.ZIELKREIS= " + c + ", " + c + ", FERTIG"};
}

void Dazu(SkriptZeilen& z, const SkriptZeilen& mehr) { z.insert(z.end(), mehr.begin(), mehr.end()); }

TEST_F(KinderBuchstaben, OmaMitGegebenemRing) {
    Liste("oma\n");
    // The generator takes these percentages strictly in order, so one draw more or fewer shifts
    // every row after it. A place takes two: x runs from -45 to 45 and y from -25 to 35, so 25 and
    // 50 give -22.5, written -23, and 5. A refused place or character costs further draws, which
    // is why some rows are longer.
    Ring().LadeWerte({
        0,                            // the entry: the only one
        50, 50, 70, 50, 50, 50,       // O at (0, 5)
        50, 50, 0, 0, 70, 50, 25, 0,  // M: (0, 5) taken, then (-45, -25)
        100, 100, 70, 0, 0, 100,      // A at (45, 35)
        0, 100, 2, 70, 50, 50, 50,    // decoy at (-45, 35), B
        100, 0, 24, 3, 70, 50, 50, 50,           // (45, -25); O is in the word, then B
        50, 0, 100, 4, 70, 50, 50, 50,           // (0, -25); the empty text, then C
        50, 55, 25, 50, 58, 70, 50, 50, 50,      // (0, 8) too near, then (-23, 5), Y
        70, 50, 50, 50,                          // the planet
    });
    const int32_t vorher = welt->HolSpieler()->GibBonus();
    // Three circles stand in columns -15, 0 and 15. The number in the name runs on through the
    // level: letters 1 to 3, then decoys 4 to 7.
    SkriptZeilen soll = {"MOBIL.ZIELKREIS75= 0, __O.1__, %0, <0, %-15, %-40, 0.0, EIN"};
    Dazu(soll, Antwort("__O.1__"));
    Dazu(soll, {"ASTEROID.(60, 0.0015) = aaO.1aa, %0.10, <180,  %0, %5, 0, 0, %0.03",
                "MOBIL.ZIELKREIS75= 0, __M.2__, %0, <0, %0, %-40, 0.0, EIN"});
    Dazu(soll, Antwort("__M.2__"));
    // M's last three values are 50, 25 and 0: half the speed range gives 0.10, a quarter turn
    // gives 90, and the radius takes its lower end, 50. A's 0, 0 and 100 give speed 0, heading 0
    // and radius 70.
    Dazu(soll, {"ASTEROID.(50, 0.0015) = aaM.2aa, %0.10, <90,  %-45, %-25, 0, 0, %0.03",
                "MOBIL.ZIELKREIS75= 0, __A.3__, %0, <0, %15, %-40, 0.0, EIN"});
    Dazu(soll, Antwort("__A.3__"));
    // After A come four decoys, one more than the word has letters. They keep radius 50 although
    // their last value is 50, which gave the letter O a radius of 60.
    Dazu(soll, {"ASTEROID.(70, 0.0015) = aaA.3aa, %0.00, <0,  %45, %35, 0, 0, %0.03",
                "ASTEROID.(50, 0.0015) = aaB.4aa, %0.10, <180,  %-45, %35, 0, 0, %0.03",
                "ASTEROID.(50, 0.0015) = aaB.5aa, %0.10, <180,  %45, %-25, 0, 0, %0.03",
                "ASTEROID.(50, 0.0015) = aaC.6aa, %0.10, <180,  %0, %-25, 0, 0, %0.03",
                "ASTEROID.(50, 0.0015) = aaY.7aa, %0.10, <180,  %-23, %5, 0, 0, %0.03",
                "PLANET.(40, 0.150) = \xDF, %0.20, <180,  %0, %-27, 0, 0, %0.03"});
    EXPECT_TRUE(GleicheZeilen(Erzeuge(WortTeile()), soll));
    EXPECT_EQ(welt->HolSpieler()->GibBonus() - vorher, 4000);
}

struct SummenFall {
    const char* name;
    int32_t breite;
    // The x of the five circles in percent of the level's width, from left to right.
    std::vector<int32_t> spalten;
};

class KinderSumme : public KinderBuchstaben, public ::testing::WithParamInterface<SummenFall> {};

// "11+1=?12": circle 5 on, the others off and finished; the answer
// asteroid without its "?", ten times as dense; digit decoys.
TEST_P(KinderSumme, AntwortImFuenftenKreis) {
    const SummenFall& fall = GetParam();
    Liste("11+1=?12\n");
    // A single value sets the number of decoys. For their digits the values 5, 10, 15 and 45 stand
    // for 1, 2, 3 and 9. A digit of the sum or the empty text is drawn again at the same place, so
    // the first decoy needs three character draws and the second two.
    Ring().LadeWerte({
        0,                       // the entry
        50, 50, 70, 50, 50, 50,  // the answer asteroid at (0, 2)
        50,                      // two decoys
        0, 0, 5, 10, 15, 70, 50, 50, 50,  // (-45, -25); 1 and 2 are in the sum, then 3
        100, 100, 100, 45, 70, 50, 50, 50,  // (45, 35); the empty text, then 9
    });
    const int32_t vorher = welt->HolSpieler()->GibBonus();
    const char* const tokens[] = {"11", "+", "1", "="};
    SkriptZeilen soll;
    // The given parts of the sum have nothing to wait for: their circles get the FERTIG line alone
    // instead of the five tasks. The second one, for example, is named "__+.2__".
    for (int32_t n = 1; n <= 4; ++n) {
        const std::string c = "__" + std::string(tokens[n - 1]) + "." + std::to_string(n) + "__";
        soll.push_back("MOBIL.ZIELKREIS75= 0, " + c + ", %0, <0, %" + std::to_string(fall.spalten[n - 1]) +
                       ", %-40, 0.0, AUS");
        soll.push_back("AUFGABE.ZIELKREIS= " + c + ", " + c + ", FERTIG");
    }
    soll.push_back("MOBIL.ZIELKREIS75= 0, __?12.5__, %0, <0, %" + std::to_string(fall.spalten[4]) +
                   ", %-40, 0.0, EIN");
    Dazu(soll, Antwort("__?12.5__"));
    // The answer shares number 5 with its circle, so the decoys go on with 6 and 7. No planet line
    // follows because PlanetenZahl is 0.
    Dazu(soll, {"ASTEROID.(60, 0.015) = aa12.5aa, %0.06, <180,  %0, %2, 0, 0, %0.03",
                "ASTEROID.(50, 0.0015) = aa3.6aa, %0.06, <180,  %-45, %-25, 0, 0, %0.03",
                "ASTEROID.(50, 0.0015) = aa9.7aa, %0.06, <180,  %45, %35, 0, 0, %0.03"});
    EXPECT_TRUE(GleicheZeilen(Erzeuge(SummenTeile(fall.breite)), soll));
    EXPECT_EQ(welt->HolSpieler()->GibBonus(), vorher) << "sums give no start bonus";
}

// The columns fit a step of 200 units, cut towards zero: 200 of 1280 is 15.6 percent, hence 15,
// and 400 is 31.25, hence 31. At 1600 the same steps give 12 and 25.
INSTANTIATE_TEST_SUITE_P(Breiten, KinderSumme,
                         ::testing::Values(SummenFall{"B1280", 1280, {-31, -15, 0, 15, 31}},
                                           SummenFall{"B1600", 1600, {-25, -12, 0, 12, 25}}),
                         [](const ::testing::TestParamInfo<SummenFall>& info) { return std::string(info.param.name); });

struct EintragFall {
    const char* name;
    bool summe;
    // Null differs from a file holding only comments, though both lead to the built-in list. The
    // null cases need a folder in which no Liste.txt is left.
    const char* datei;  // null: no list file
    double p;           // the ring's percentage for the position
    const char* erwartet;
};

class KinderEintrag : public KinderBuchstaben, public ::testing::WithParamInterface<EintragFall> {};

TEST_P(KinderEintrag, GewaehlterEintrag) {
    const EintragFall& fall = GetParam();
    if (fall.datei) Liste(fall.datei);
    Ring().LadeWerte({fall.p});
    const CQString e = Eintrag(fall.summe ? SummenTeile(1280) : WortTeile());
    // The std::string makes this a comparison of the texts; two plain char pointers would be
    // compared by address.
    EXPECT_EQ(std::string(e.CStr()), fall.erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Listen, KinderEintrag,
    ::testing::Values(
        EintragFall{"GrossGeschrieben", false, "Mama\n", 50, "MAMA"},
        EintragFall{"UmlautBleibt", false, "\xE4pfel\n", 50, "\xE4" "PFEL"},
        EintragFall{"NurKommentareGibtEingebaute", false, "// nichts\n; auch nichts\n", 0, "MAMA"},
        EintragFall{"OhneDateiEingebaute", false, nullptr, 50, "OPA"},
        EintragFall{"LetzterNurBeiHundert", false, nullptr, 99.99, "TOILETTE"},
        EintragFall{"LetzterBeiHundert", false, nullptr, 100, "KEKSDOSE"},
        EintragFall{"LetzteZeileDerDatei", false, "EINS\nZWEI\n", 100, "ZWEI"},
        EintragFall{"ZuLangGibtVorgabe", false, "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFG\n", 50, "TEST"},
        EintragFall{"KommaGibtVorgabe", false, "A,B\n", 50, "TEST"},
        EintragFall{"SummeBleibt", true, "11+1=?12\n", 50, "11+1=?12"},
        EintragFall{"OhneOperatorGibtVorgabe", true, "7:2=?3\n", 50, "1+1=?2"},
        EintragFall{"OhneGleichGibtVorgabe", true, "12+3\n", 50, "1+1=?2"},
        EintragFall{"GleichVorOperatorGibtVorgabe", true, "3=1+2\n", 50, "1+1=?2"},
        EintragFall{"KommaInSummeGibtVorgabe", true, "A,B\n", 50, "1+1=?2"}),
    [](const ::testing::TestParamInfo<EintragFall>& info) { return std::string(info.param.name); });

// A sum with blanks lays out the same circles as the one without.
TEST_F(KinderBuchstaben, SummeMitLeerzeichen) {
    Liste(" 12 + ?3 = 15 \n");
    // The same seed goes in before each run, because the first run uses up ring values. Without it
    // the places would differ and the comparison would say nothing about the blanks.
    Ring().Saeen(7);
    const SkriptZeilen mit = Erzeuge(SummenTeile(1280));
    Liste("12+?3=15\n");
    Ring().Saeen(7);
    const SkriptZeilen ohne = Erzeuge(SummenTeile(1280));
    // Guards the fixed indices below. The circles of 12 and + take two lines each, 0 to 3, so the
    // circle of ?3 begins at index 4.
    ASSERT_GT(mit.size(), 10u);
    EXPECT_EQ(mit[0], "MOBIL.ZIELKREIS75= 0, __12.1__, %0, <0, %-31, %-40, 0.0, AUS");
    EXPECT_EQ(mit[4], "MOBIL.ZIELKREIS75= 0, __?3.3__, %0, <0, %0, %-40, 0.0, EIN");
    EXPECT_TRUE(GleicheZeilen(mit, ohne));
}

// Entries that would keep a loop turning for ever: the word is replaced or
// its decoys are left out once their character loop gives up.
TEST_F(KinderBuchstaben, UnerfuellbareSchleifenEnden) {
    Liste(std::string(200, 'A') + "\n");
    Ring().Saeen(3);
    SkriptZeilen z = Erzeuge(WortTeile());
    EXPECT_EQ(z[0], "MOBIL.ZIELKREIS75= 0, __T.1__, %0, <0, %-23, %-40, 0.0, EIN");

    // Thirty different characters leave none for a decoy. With decoys the count would be 43, since
    // a word this long gets the full 12 plus 1.
    Liste("ABCDEFGHIJKLMNOPQRSTUVWXYZ\xC4\xD6\xDC@\n");
    Ring().Saeen(3);
    z = Erzeuge(WortTeile());
    int32_t asteroiden = 0;
    for (const std::string& zeile : z) asteroiden += zeile.compare(0, 9, "ASTEROID.") == 0;
    EXPECT_EQ(asteroiden, 30) << "letter asteroids only, no decoy";
}

// The generated bodies of one line: name and position.
struct Koerper {
    std::string name;
    int32_t x, y;
};

// Keeps the order of the lines, letters before decoys, on which KinderRinge relies. Cutting at "=
// " first drops the comma inside "(60, 0.0015)", so the fields count from the name: 0 name, 1
// speed, 2 heading, 3 x, 4 y.
std::vector<Koerper> KoerperAus(const SkriptZeilen& z) {
    std::vector<Koerper> k;
    for (const std::string& zeile : z) {
        if (zeile.compare(0, 9, "ASTEROID.") != 0) continue;
        const std::string::size_type gleich = zeile.find("= ");
        const std::string rest = zeile.substr(gleich + 2);
        const std::string name = rest.substr(0, rest.find(','));
        std::vector<std::string> felder;
        std::string::size_type a = 0;
        // The last field has no comma after it: b is then npos, substr takes the rest, and a
        // becomes npos to end the loop.
        while (a != std::string::npos) {
            const std::string::size_type b = rest.find(',', a);
            felder.push_back(rest.substr(a, b == std::string::npos ? b : b - a));
            a = b == std::string::npos ? b : b + 1;
        }
        k.push_back({name, std::stoi(felder[3].substr(felder[3].find('%') + 1)),
                     std::stoi(felder[4].substr(felder[4].find('%') + 1))});
    }
    return k;
}

struct RingFall {
    const char* name;
    const char* wort;
    std::vector<int32_t> spalten;
};

class KinderRinge : public KinderBuchstaben, public ::testing::WithParamInterface<RingFall> {};

TEST_P(KinderRinge, SpaltenAbstaendeUndKoeder) {
    const RingFall& fall = GetParam();
    Liste(std::string(fall.wort) + "\n");
    const std::string wort = fall.wort;
    for (uint32_t saat = 1; saat <= 40; ++saat) {
        Ring().Saeen(saat);
        const SkriptZeilen z = Erzeuge(WortTeile());
        std::vector<int32_t> spalten;
        for (const std::string& zeile : z)
            if (zeile.compare(0, 19, "MOBIL.ZIELKREIS75= ") == 0) {
                // The searched text is seven characters long, so p + 7 is the first character of
                // the column, its minus sign included.
                const std::string::size_type p = zeile.find(", <0, %");
                spalten.push_back(std::stoi(zeile.substr(p + 7)));
            }
        ASSERT_EQ(spalten, fall.spalten) << "seed " << saat;
        const std::vector<Koerper> k = KoerperAus(z);
        // One asteroid per letter, then as many decoys as letters, at most 12, plus one: MAMA
        // gives 4 + 4 + 1 = 9, KEKSDOSE 8 + 8 + 1 = 17.
        ASSERT_EQ(k.size(), wort.size() + std::min<size_t>(wort.size(), 12) + 1) << "seed " << saat;
        for (size_t i = 0; i < k.size(); ++i) {
            const bool koeder = i >= wort.size();
            if (koeder) {
                // Index 2 is the character behind the leading "aa", the B of "aaB.4aa".
                EXPECT_EQ(wort.find(k[i].name[2]), std::string::npos) << k[i].name;
            }
            for (size_t j = 0; j < i; ++j) {
                // Distances are in percent of the field, as the lines give them. The later body of
                // a pair sets the limit: two letters keep 20, and since decoys come last, any pair
                // with a decoy needs only 10.
                const double d = std::hypot(k[i].x - k[j].x, k[i].y - k[j].y);
                EXPECT_GE(d, koeder ? 10.0 : 20.0) << k[i].name << " and " << k[j].name << ", seed " << saat;
            }
        }
    }
}

// An even number of letters leaves the middle free. Eight letters are squeezed to span -36 to 36,
// as the usual step would carry them to about 54.
INSTANTIATE_TEST_SUITE_P(
    Woerter, KinderRinge,
    ::testing::Values(RingFall{"EinBuchstabe", "A", {0}}, RingFall{"Vier", "MAMA", {-23, -7, 7, 23}},
                      RingFall{"Fuenf", "BIRNE", {-31, -15, 0, 15, 31}},
                      RingFall{"Acht", "KEKSDOSE", {-36, -25, -15, -5, 5, 15, 25, 36}}),
    [](const ::testing::TestParamInfo<RingFall>& info) { return std::string(info.param.name); });

// The numbers after the first "%" signs of an object line's fields from
// the n-th on.
double ProzentFeld(const std::string& zeile, int32_t n) {
    size_t a = 0;
    // Steps over n commas, counting the one inside the parentheses: in an asteroid line x follows
    // the fourth and y the fifth. A missing field or percent sign gives 0.0, the same as a real
    // zero.
    for (int32_t i = 0; i < n && a != std::string::npos; ++i) a = zeile.find(',', a + 1);
    const size_t prozent = a == std::string::npos ? a : zeile.find('%', a);
    return prozent == std::string::npos ? 0.0 : std::stod(zeile.substr(prozent + 1));
}

// Over many seeds, no asteroid of a level with random places lies on the
// craft where it starts (radius 24 and the asteroid's radius apart).
class KinderSteineAmStart : public KinderSkriptTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(KinderSteineAmStart, KeinSteinAufDemStart) {
    std::filesystem::create_directories("Txt");
    Baue();
    int32_t steine = 0;
    for (uint32_t saat = 1; saat <= 60; ++saat) {
        welt->HolZufall()->Saeen(saat);
        const SkriptZeilen z = Skript(GetParam(), 4);
        double sx = 0.0, sy = 0.0, breite = 0.0, hoehe = 0.0;
        bool start = false;
        // A full pass for the start and the field size comes first, so the check below does not
        // depend on where these lines stand among the asteroids.
        for (const std::string& zeile : z) {
            if (zeile.rfind("AREAMOBILSTARTPK= ", 0) == 0) start = StartProzent(zeile.substr(18), sx, sy);
            if (zeile.rfind("DEFINITIONSFELD4PROZENTE= ", 0) == 0) {
                breite = std::stod(zeile.substr(26));
                hoehe = std::stod(zeile.substr(zeile.find(',') + 1));
            }
        }
        ASSERT_TRUE(start) << "no start the test knows";
        // A size left at 0 would shrink the distances below to nothing.
        ASSERT_GT(breite * hoehe, 0.0);
        for (const std::string& zeile : z) {
            // ASTEROID.(radius, density) = name, %speed, <heading,  %x, %y, ...
            if (zeile.rfind("ASTEROID.(", 0) != 0) continue;
            const double radius = std::stod(zeile.substr(10));
            const double x = ProzentFeld(zeile, 4);
            const double y = ProzentFeld(zeile, 5);
            ++steine;
            // Percentages become field units before measuring, since width and height scale
            // differently. With a width of 1280, 10 percent aside is 128 units, enough for a
            // radius of 60, which needs more than 84.
            EXPECT_GT(std::hypot((x - sx) / 100.0 * breite, (y - sy) / 100.0 * hoehe), 24.0 + radius)
                << "seed " << saat << ": " << zeile;
        }
    }
    // Without a single asteroid the loop above would check nothing and the test would still pass.
    EXPECT_GT(steine, 0);
}

INSTANTIATE_TEST_SUITE_P(Saaten, KinderSteineAmStart, ::testing::Values(10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 30),
                         [](const ::testing::TestParamInfo<int32_t>& info) {
                             return "K" + std::to_string(info.param);
                         });

}  // namespace
