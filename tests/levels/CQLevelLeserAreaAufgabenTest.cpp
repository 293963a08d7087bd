// Task lines of [OBJEKTE] on a world with a headless 800 x 600 window: the
// reader's play area holds craft made through the registry, and the lines
// give them tasks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "area/CQTamerixAreaObj.h"
#include "base/CQMapStringToString.h"
#include "craft/CQAreaMbl.h"
#include "game/CQZufall.h"
#include "levels/CQLevelLeserArea.h"
#include "tasks/CQAfgb_Ablauf.h"
#include "tasks/CQAfgb_Kampf.h"
#include "tasks/CQAfgb_Steuer.h"
#include "tasks/CQAfgb_TestAuf.h"
#include "tasks/CQAfgb_LeitLinie.h"
#include "tasks/CQAfgb_Unfall.h"
#include "tasks/CQAfgb_WartenAufStand.h"
#include "tasks/CQAfgb_Auftrag.h"
#include "tasks/CQAfgb_Spieler.h"
#include "tasks/CQAfgb_Tanken.h"
#include "tasks/CQAufgaben.h"
#include "tests/common/FallName.h"
#include "tests/common/FeldWeltTest.h"

namespace {

// Needed for the expected orbit angles, which are in radians.
constexpr double kPi = 3.141592653589793;

// Keeps one reader for the whole test. SetUp lets it build the play area, and each call of Lies
// then feeds it another [OBJEKTE] section, so anything the reader remembers between sections
// carries over. A and B are the two craft the task lines address.
class LevelLeserAreaAufgaben : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        KopiereFahrzeugDatei();
        // release() hands the window over to the world. Its size matters to the expected numbers:
        // %50 becomes 400 across and, by the same rule, positions are checked against an 800-unit
        // field.
        welt = std::make_unique<CQTamerixWelt>(KopflosesFenster(800, 600).release(),
                                               CQString("#1"));
        // One definition that stands for two fields, a craft name and a number. It is entered
        // before Lese receives the map.
        texte.SetAt("@_W", "A, 50");
        leser = std::make_unique<CQLevelLeserArea>();
        // An empty [SPIELFELD] section is enough for the reader to create the play area, which is
        // then fetched from the world.
        Halte({"[SPIELFELD]", "[]"});
        ASSERT_TRUE(leser->Lese(welt.get(), nullptr, &zeilen, &texte, 1));
        area = dynamic_cast<CQTamerixArea*>(welt->HolSpielFeld());
        ASSERT_NE(area, nullptr);
        reg = area->HolAreaObj();
        ASSERT_NE(reg, nullptr);
        // Made after the area exists and before any task line is read, because a line is matched
        // to a craft by name at the moment it is read.
        a = Mbl("A", 100.0, 100.0);
        b = Mbl("B", 300.0, 200.0);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
    }
    void TearDown() override {
        // The reader works on the world and the registry, so it goes first, before the base class
        // takes its part down.
        leser.reset();
        FeldWeltTest::TearDown();
    }

    // Returns the registry's pointer, which the tests borrow. The result may be null, so callers
    // assert it before use.
    CQAreaMbl* Mbl(const char* name, double x, double y) {
        return reg->AddAreaMbl(1, CQString("AREAMOBIL"), CQString(name), false, CQPunkt(x, y), 0.0, 0.0, 0);
    }

    // Rebuilds the line list the reader takes as raw pointers. besitz owns the strings and zeilen
    // points to them, so pointers from an earlier call are void after the next one. The parameter
    // hides the member map of the same name.
    void Halte(const std::vector<std::string>& texte) {
        besitz.clear();
        zeilen.clear();
        for (const std::string& t : texte) {
            // Each string sits in its own allocation, so the pointer kept in zeilen stays valid
            // when besitz grows.
            besitz.push_back(std::make_unique<CQString>(t.c_str()));
            zeilen.push_back(besitz.back().get());
        }
    }
    // Each text behind "AUFGABE.", as one [OBJEKTE] section of the reader.
    void Lies(const std::vector<std::string>& aufgaben) {
        // For "WARTEN= A, 50" the reader sees three lines: "[OBJEKTE]", "AUFGABE.WARTEN= A, 50"
        // and "[]". The last one closes the section.
        std::vector<std::string> texte{"[OBJEKTE]"};
        for (const std::string& t : aufgaben) texte.push_back("AUFGABE." + t);
        texte.push_back("[]");
        Halte(texte);
        // Starts at 0 for each call because Halte has just replaced all the lines; the reader
        // itself is not reset.
        std::size_t zeile = 0;
        leser->LeseObjekte(zeilen, zeile);
    }

    // Gives null for a craft without tasks, so the count or the pointer has to be checked before
    // the result is used.
    static CQAfgb* Letzte(CQMobile* m) {
        CQAufgaben* l = m->GibAufgaben();
        return l->GibAnzahl() > 0 ? l->GibAufgabe(l->GibAnzahl() - 1) : nullptr;
    }
    static int32_t Anzahl(CQMobile* m) { return m->GibAufgaben()->GibAnzahl(); }
    template <class T>
    static const T* Aufgabe(CQMobile* m, int32_t index) {
        // Gives null when the task at this index is of another kind, which lets a test check the
        // kind and reach the fields in one step.
        return dynamic_cast<const T*>(m->GibAufgaben()->GibAufgabe(index));
    }

    // Declared before leser, and members are destroyed in reverse order, so the map is still there
    // when the reader goes.
    CQMapStringToString texte;  // outlives the reader, which borrows it
    std::unique_ptr<CQLevelLeserArea> leser;
    // Owner of the strings that zeilen points to; the two are filled and cleared together in
    // Halte.
    std::vector<std::unique_ptr<CQString>> besitz;
    std::vector<CQString*> zeilen;
    CQTamerixArea* area = nullptr;  // the world's
    CQTamerixAreaObj* reg = nullptr;
    CQAreaMbl* a = nullptr;
    CQAreaMbl* b = nullptr;
};

// ------------------------------------------------------ the keyword table

using Pruefung = void (*)(const CQAfgb& t, const CQTamerixArea& area);

// One row of the keyword tables. Only the task made by the last line is examined; lines before it
// prepare the list, for example by opening the block that the last one closes.
struct KennwortFall {
    const char* name;
    std::vector<std::string> zeilen;  // every line adds one task to A
    int32_t art;                      // type id of the last
    // A plain function pointer, which the lambdas in the tables convert to because they capture
    // nothing. The area is passed along since some expected speeds depend on its maximum.
    Pruefung pruefe;
};

class AufgabenKennwort : public LevelLeserAreaAufgaben,
                         public ::testing::WithParamInterface<KennwortFall> {};

// The count must equal the number of lines, so a line that adds nothing or adds twice is caught
// before the fields are looked at.
TEST_P(AufgabenKennwort, GibtDerListeIhreAufgabe) {
    const KennwortFall& f = GetParam();
    Lies(f.zeilen);
    ASSERT_EQ(Anzahl(a), static_cast<int32_t>(f.zeilen.size()));
    // B may be named in the line as a target, but the task goes to the craft in the first field.
    EXPECT_EQ(Anzahl(b), 0);
    const CQAfgb* t = Letzte(a);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Art, f.art);
    // Tasks are numbered from 1 by their place in the list. The labels of blocks are built from
    // this number.
    EXPECT_EQ(t->Nr, static_cast<uint32_t>(f.zeilen.size()));
    f.pruefe(*t, *area);
}

// Gives a check function the task as its real type. On a mismatch it returns a default-built
// object, so the field checks have something to compare instead of a null. T therefore needs a
// default constructor, and one such object exists per type.
template <class T>
const T& Als(const CQAfgb& t) {
    const T* p = dynamic_cast<const T*>(&t);
    // The type id was checked; a null here fails in the caller's test.
    static const T leer;
    return p ? *p : leer;
}

// For kinds without fields to compare. The test calls pruefe without asking whether it is null, so
// a row always needs a function.
void Nichts(const CQAfgb&, const CQTamerixArea&) {}

// Each row gives the text behind "AUFGABE.", the expected type id and a check of the fields.
// Besides full lines there are shortened ones, which pin the value a field takes when the line
// leaves it out.
INSTANTIATE_TEST_SUITE_P(
    Gebaute, AufgabenKennwort,
    ::testing::Values(
        KennwortFall{"Warten", {"WARTEN= A, 50"}, CQAfgb::ArtWarten,
                     [](const CQAfgb& t, const CQTamerixArea&) {
                         EXPECT_EQ(Als<CQAfgb_Warten>(t).WarteSchritte, 50);
                         // The remaining steps start at the full number, so a freshly read wait
                         // has its whole time ahead.
                         EXPECT_EQ(Als<CQAfgb_Warten>(t).WarteRest, 50);
                     }},
        KennwortFall{"WartenLeer", {"WARTEN= A"}, CQAfgb::ArtWarten,
                     [](const CQAfgb& t, const CQTamerixArea&) {
                         // A missing number is read as 0 and the task is still added.
                         EXPECT_EQ(Als<CQAfgb_Warten>(t).WarteSchritte, 0);
                     }},
        KennwortFall{"Marke", {"MARKE= A, Oben Los"}, CQAfgb::ArtMarke,
                     [](const CQAfgb& t, const CQTamerixArea&) {
                         EXPECT_EQ(Als<CQAfgb_Marke>(t).Marke, CQString("Oben Los"));
                     }},
        KennwortFall{"GehZu", {"GEHZU= A, M1 "}, CQAfgb::ArtGehZu,
                     [](const CQAfgb& t, const CQTamerixArea&) {
                         // The blank in front of the appended comma stays.
                         EXPECT_EQ(Als<CQAfgb_GehZu>(t).Marke, CQString("M1 "));
                     }},
        KennwortFall{"GehZuWenn", {"GEHZUWENN= A, WEG, afgb_sb_akkuvoll, >=, AFGB_SB_WAHR, B"},
                     CQAfgb::ArtGehZuWenn,
                     [](const CQAfgb& t, const CQTamerixArea&) {
                         // The condition name is found although it is in small letters, and
                         // AFGB_SB_WAHR stands for the value 1. The line has one comparison, so
                         // the second takes its defaults, "TRUE" and 0. The last field names the
                         // object the condition looks at.
                         const auto& g = Als<CQAfgb_GehZuWenn>(t);
                         EXPECT_EQ(g.Marke, CQString("WEG"));
                         EXPECT_EQ(g.Bedingung, 1012);
                         EXPECT_EQ(g.Vergleich1, CQString(">="));
                         EXPECT_DOUBLE_EQ(g.Wert1, 1.0);
                         EXPECT_EQ(g.Vergleich2, CQString("TRUE"));
                         EXPECT_DOUBLE_EQ(g.Wert2, 0.0);
                         EXPECT_EQ(g.ObjektName, CQString("B"));
                     }},
        KennwortFall{"GehZuWennUnbekannt", {"GEHZUWENN= A, WEG, KEINE, <, 2.5"}, CQAfgb::ArtGehZuWenn,
                     [](const CQAfgb& t, const CQTamerixArea&) {
                         const auto& g = Als<CQAfgb_GehZuWenn>(t);
                         // An unknown condition name gives condition 0 but does not drop the line;
                         // the comparison and its value are read as usual.
                         EXPECT_EQ(g.Bedingung, 0);
                         EXPECT_DOUBLE_EQ(g.Wert1, 2.5);
                         EXPECT_EQ(g.ObjektName, CQString());
                     }},
        KennwortFall{"SolangeBisAnfang", {"WARTEN= A, 1", "SOLANGEBIS= A, GEO_UMLFR_EA, =, 1"},
                     CQAfgb::ArtSolangeBisAnfang,
                     [](const CQAfgb& t, const CQTamerixArea&) {
                         // A SOLANGEBIS line with a condition opens a block. Its label is the task
                         // number plus ".SolangeBis"; the WARTEN in front makes this the second
                         // task, hence "2.SolangeBis".
                         const auto& s = Als<CQAfgb_SolangeBis_B>(t);
                         EXPECT_EQ(s.Bedingung, 1047);
                         EXPECT_EQ(s.Vergleich1, CQString("="));
                         EXPECT_DOUBLE_EQ(s.Wert1, 1.0);
                         EXPECT_EQ(s.Vergleich2, CQString("TRUE"));
                         EXPECT_EQ(s.Marke, CQString("2.SolangeBis"));
                     }},
        KennwortFall{"WiederholeAnfang", {"WIEDERHOLE_B= A, 3"}, CQAfgb::ArtWiederholeAnfang,
                     [](const CQAfgb& t, const CQTamerixArea&) {
                         const auto& w = Als<CQAfgb_Wiederhole_B>(t);
                         // The count and what is left of it both begin at 3.
                         EXPECT_EQ(w.Anzahl, 3u);
                         EXPECT_EQ(w.Rest, 3u);
                         EXPECT_EQ(w.Marke, CQString("1.Wiederhole"));
                     }},
        KennwortFall{"WiederholeEnde", {"WIEDERHOLE_B= A, 3", "WIEDERHOLE_E= A"}, CQAfgb::ArtWiederholeEnde,
                     [](const CQAfgb& t, const CQTamerixArea&) {
                         // The closing task is number 2 but carries the label of the task that
                         // opened the block, number 1. That shared label is what ties the two
                         // together.
                         EXPECT_EQ(Als<CQAfgb_Wiederhole_E>(t).Marke, CQString("1.Wiederhole"));
                     }},
        KennwortFall{"VonVorne", {"VONVORNE= A"}, CQAfgb::ArtVonVorne, Nichts},
        KennwortFall{"LevelFertig", {"LEVELFERTIG= A, -3"}, CQAfgb::ArtLevelFertig,
                     [](const CQAfgb& t, const CQTamerixArea&) {
                         // The sign is kept, so a script can ask for a failing end as well as a
                         // successful one.
                         EXPECT_EQ(Als<CQAfgb_LevelFertig>(t).FertigCode, -3);
                     }},
        KennwortFall{"DialogKlammern", {"DIALOGSTARTEN= A, 2, {a, b}"}, CQAfgb::ArtDialogStarten,
                     [](const CQAfgb& t, const CQTamerixArea&) {
                         EXPECT_EQ(Als<CQAfgb_DialogStarten>(t).DialogNr, 2);
                         // The braces hold the text together and are removed; the comma inside
                         // does not split it into two fields.
                         EXPECT_EQ(Als<CQAfgb_DialogStarten>(t).DialogText, CQString("a, b"));
                     }},
        KennwortFall{"DialogOhneKlammern", {"DIALOGSTARTEN= A, 1,  Hallo, Welt"}, CQAfgb::ArtDialogStarten,
                     [](const CQAfgb& t, const CQTamerixArea&) {
                         // Without braces the rest of the line is the text: the leading blanks go,
                         // the comma stays.
                         EXPECT_EQ(Als<CQAfgb_DialogStarten>(t).DialogText, CQString("Hallo, Welt"));
                     }},
        KennwortFall{"DialogOhneText", {"DIALOGSTARTEN= A, 4"}, CQAfgb::ArtDialogStarten,
                     [](const CQAfgb& t, const CQTamerixArea&) {
                         EXPECT_EQ(Als<CQAfgb_DialogStarten>(t).DialogNr, 4);
                         // A line without text gives an empty one and still keeps its dialog
                         // number.
                         EXPECT_EQ(Als<CQAfgb_DialogStarten>(t).DialogText, CQString());
                     }},
        KennwortFall{"BefehlStartMenu", {"BEFEHL= A, STARTMENU"}, CQAfgb::ArtBefehl,
                     [](const CQAfgb& t, const CQTamerixArea&) {
                         // The command word is turned into its number while the line is read; the
                         // task holds the number.
                         EXPECT_EQ(Als<CQAfgb_Befehl>(t).BefehlNr, 16);
                     }},
        KennwortFall{"BefehlHauptMenu", {"BEFEHL= A, HAUPTMENU"}, CQAfgb::ArtBefehl,
                     [](const CQAfgb& t, const CQTamerixArea&) {
                         EXPECT_EQ(Als<CQAfgb_Befehl>(t).BefehlNr, 18);
                     }},
        KennwortFall{"BefehlRadarEin", {"BEFEHL= A, RADAR_EIN"}, CQAfgb::ArtBefehl,
                     [](const CQAfgb& t, const CQTamerixArea&) {
                         EXPECT_EQ(Als<CQAfgb_Befehl>(t).BefehlNr, 216);
                     }},
        KennwortFall{"BefehlRadarAus", {"BEFEHL= A, RADAR_AUS"}, CQAfgb::ArtBefehl,
                     [](const CQAfgb& t, const CQTamerixArea&) {
                         EXPECT_EQ(Als<CQAfgb_Befehl>(t).BefehlNr, 217);
                     }},
        KennwortFall{"Exodus", {"EXODUS= A, B"}, CQAfgb::ArtExodus,
                     [](const CQAfgb& t, const CQTamerixArea&) {
                         EXPECT_EQ(Als<CQAfgb_Exodus>(t).ObjektName, CQString("B"));
                     }},
        KennwortFall{"Exodusion", {"EXODUSION= A, B"}, CQAfgb::ArtExodusion,
                     [](const CQAfgb& t, const CQTamerixArea&) {
                         EXPECT_EQ(Als<CQAfgb_Exodusion>(t).ObjektName, CQString("B"));
                     }},
        KennwortFall{"Zerstorung", {"ZERSTORUNG= A, B"}, CQAfgb::ArtZerstorung,
                     [](const CQAfgb& t, const CQTamerixArea&) {
                         EXPECT_EQ(Als<CQAfgb_Zerstorung>(t).ObjektName, CQString("B"));
                     }},
        KennwortFall{"UmkreisungProzentUndGrad", {"UMKREISUNG= A, A, B, %50, <90, 2.5"}, CQAfgb::ArtUmkreisung,
                     [](const CQAfgb& t, const CQTamerixArea&) {
                         // The first A is the craft that gets the task, the second A the orbiting
                         // object, B the centre.
                         const auto& u = Als<CQAfgb_Umkreisung>(t);
                         EXPECT_EQ(u.ObjektName, CQString("A"));
                         EXPECT_EQ(u.ZentralName, CQString("B"));
                         // Half the width of the 800-unit reference field.
                         EXPECT_DOUBLE_EQ(u.BahnRadius, 400.0);
                         // "<" marks degrees, which are stored as radians: 90 becomes about
                         // 1.5708.
                         EXPECT_DOUBLE_EQ(u.BahnWinkel, 90.0 * 0.017453292519943295);
                         EXPECT_DOUBLE_EQ(u.BahnGeschw, 2.5);
                     }},
        KennwortFall{"UmkreisungGeschwindigkeitInProzent", {"UMKREISUNG= A, A, B, 120.5, 1.25, %10"},
                     CQAfgb::ArtUmkreisung,
                     [](const CQAfgb& t, const CQTamerixArea& area) {
                         const auto& u = Als<CQAfgb_Umkreisung>(t);
                         // Without a sign in front the numbers are taken as they stand, so 1.25 is
                         // already in radians.
                         EXPECT_DOUBLE_EQ(u.BahnRadius, 120.5);
                         EXPECT_DOUBLE_EQ(u.BahnWinkel, 1.25);
                         // For a speed, "%" refers to the area's maximum speed and not to the
                         // field width: %10 is a tenth of GibMaxVg().
                         EXPECT_DOUBLE_EQ(u.BahnGeschw, 10.0 * 0.01 * area.GibMaxVg());
                     }},
        KennwortFall{"WartenAufFeind", {"WARTENAUFFEIND= A, F, 5, 100"}, CQAfgb::ArtWartenAufFeind,
                     [](const CQAfgb& t, const CQTamerixArea&) {
                         const auto& w = Als<CQAfgb_WartenAufFeind>(t);
                         EXPECT_EQ(w.FeindName, CQString("F"));
                         EXPECT_EQ(w.ErkennSchritte, 5);
                         EXPECT_EQ(w.ErkennRest, 5);
                         EXPECT_EQ(w.ZeitGrenze, 100);
                         EXPECT_EQ(w.ZeitRest, 100);
                     }},
        KennwortFall{"WartenAufJedenFeind", {"WARTENAUFFEIND= A"}, CQAfgb::ArtWartenAufFeind,
                     [](const CQAfgb& t, const CQTamerixArea&) {
                         const auto& w = Als<CQAfgb_WartenAufFeind>(t);
                         // Without a name the field stays empty, and both step counts fall back to
                         // 0.
                         EXPECT_EQ(w.FeindName, CQString());
                         EXPECT_EQ(w.ErkennSchritte, 0);
                         EXPECT_EQ(w.ZeitGrenze, 0);
                     }},
        KennwortFall{"JagerAngriffMitKanonenAuf", {"JAGERANGRIFFMITKANONENAUF= A, 2, 30, 0"},
                     CQAfgb::ArtJagerAngriffMitKanonenAuf,
                     [](const CQAfgb& t, const CQTamerixArea&) {
                         const auto& j = Als<CQAfgb_JagerAngriffMitKanonenAuf>(t);
                         EXPECT_EQ(j.WaffenNr, 2);
                         EXPECT_EQ(j.Schuesse, 30);
                         EXPECT_EQ(j.RestSchuesse, 30);
                         // The "0" is stored as a text, not turned into a number or an empty name.
                         EXPECT_EQ(j.ZielName, CQString("0"));
                     }},
        KennwortFall{"GanzerWertAusDefinition", {"WARTEN= @_W"}, CQAfgb::ArtWarten,
                     [](const CQAfgb& t, const CQTamerixArea&) {
                         // The definition from SetUp replaces "@_W" by "A, 50" before the line is
                         // split, so one word supplies both the craft and the number.
                         EXPECT_EQ(Als<CQAfgb_Warten>(t).WarteSchritte, 50);
                     }},
        // "0" is a name: the enemy of the last wait.
        KennwortFall{"GehZumZielNullIstName", {"GEHZUMZIEL= A, 5, %10, 2, 7, 0"}, CQAfgb_GehZumZiel::kArt,
                     [](const CQAfgb& t, const CQTamerixArea& area) {
                         const auto& g = Als<CQAfgb_GehZumZiel>(t);
                         EXPECT_EQ(g.ZielName, CQString("0"));
                         EXPECT_DOUBLE_EQ(g.ZielAbstand, 5.0);
                         EXPECT_DOUBLE_EQ(g.ZielGeschw, 10.0 * 0.01 * area.GibMaxVg());
                         // The top speed is raised to the target speed when it is lower. With 2 in
                         // the line the result is 2 or a tenth of the area's maximum, whichever is
                         // larger.
                         EXPECT_DOUBLE_EQ(g.MaxGeschw, std::max(2.0, g.ZielGeschw));
                         EXPECT_EQ(g.MaxSchritte, 7);
                         EXPECT_EQ(g.RestSchritte, 7);
                     }},
        KennwortFall{"GehZumZielPunkt", {"GEHZUMZIEL= A, 5, 1, 0, 0, %50, 300"}, CQAfgb_GehZumZiel::kArt,
                     [](const CQAfgb& t, const CQTamerixArea&) {
                         // One field more than in the case before, and the last two are read as a
                         // point instead of a name: x from %50 of 800 is 400, y is the plain 300.
                         // The name stays empty.
                         const auto& g = Als<CQAfgb_GehZumZiel>(t);
                         EXPECT_EQ(g.ZielName, CQString());
                         EXPECT_DOUBLE_EQ(g.ZielPunkt.x, 400.0);
                         EXPECT_DOUBLE_EQ(g.ZielPunkt.y, 300.0);
                     }},
        KennwortFall{"DrehInGrad", {"DREH= A, <90"}, CQAfgb_Dreh::kArt,
                     [](const CQAfgb& t, const CQTamerixArea&) {
                         // The angle follows the same rule as in the orbit line: "<" means
                         // degrees.
                         EXPECT_DOUBLE_EQ(Als<CQAfgb_Dreh>(t).ZielRichtung, 90.0 * 0.017453292519943295);
                     }},
        KennwortFall{"BremsAuf", {"BREMSAUF= A, 1.5"}, CQAfgb_BremsAuf::kArt,
                     [](const CQAfgb& t, const CQTamerixArea&) {
                         EXPECT_DOUBLE_EQ(Als<CQAfgb_BremsAuf>(t).BremsZiel, 1.5);
                     }},
        KennwortFall{"JagerAngriffMitRaketeAuf", {"JAGERANGRIFFMITRAKETEAUF= A, 2, 1, 3, B"},
                     CQAfgb_JagerAngriffMitRaketeAuf::kArt,
                     [](const CQAfgb& t, const CQTamerixArea&) {
                         const auto& j = Als<CQAfgb_JagerAngriffMitRaketeAuf>(t);
                         EXPECT_EQ(j.Salven, 2);
                         // Salvos fired are counted from the full number, so both fields start at
                         // 2.
                         EXPECT_EQ(j.RestSalven, 2);
                         EXPECT_EQ(j.OhneAnflugTest, 1);
                         EXPECT_EQ(j.RaketenArt, 3);
                         EXPECT_EQ(j.ZielName, CQString("B"));
                     }},
        KennwortFall{"AusweichManover", {"AUSWEICHMANOVER= A, 40"}, CQAfgb_AusweichManover::kArt,
                     [](const CQAfgb& t, const CQTamerixArea&) {
                         EXPECT_EQ(Als<CQAfgb_AusweichManover>(t).AnzahlSchritte, 40);
                         EXPECT_EQ(Als<CQAfgb_AusweichManover>(t).RestAusweich, 40);
                     }},
        KennwortFall{"FeuerUntergrenzen", {"FEUER= A, -3, 0"}, CQAfgb_Feuer::kArt,
                     [](const CQAfgb& t, const CQTamerixArea&) {
                         // Values below the lower limits are raised, not rejected, and the limits
                         // differ: -3 becomes weapon 0, while 0 becomes fire kind 1.
                         EXPECT_EQ(Als<CQAfgb_Feuer>(t).WaffenNr, 0);
                         EXPECT_EQ(Als<CQAfgb_Feuer>(t).FeuerArt, 1);
                     }}),
    [](const ::testing::TestParamInfo<KennwortFall>& i) { return FallName(i.param.name); });

// ------------------------------------------- lines that add nothing

TEST_F(LevelLeserAreaAufgaben, ZeilenOhneWirkung) {
    // Each line fails for a reason of its own, among them an unknown command, keyword or
    // sub-command and a missing "=". One of them being accepted would show in the counts below.
    Lies({
        "WARTEN= A , 50",          // the blank stays in the body name
        "warten= A, 50",           // keywords keep their case
        "WARTEN =A, 50",           // the keyword ends at "="
        "BEFEHL= A, startmenu",    // command words too
        "BEFEHL= A, PAUSE",
        "UNBEKANNT= A, 1",
        "WARTEN= C, 5",            // C does not exist yet
        "ZIELKREIS= A, Z, BLINKEN",
        "ANWEISUNGANMBL= A, B, SETZ_NICHTS, 1",
        "WARTEN",
    });
    EXPECT_EQ(Anzahl(a), 0);
    EXPECT_EQ(Anzahl(b), 0);
    // The line for C read above is not kept for later: creating C now gives it no task.
    CQAreaMbl* c = Mbl("C", 500.0, 500.0);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(Anzahl(c), 0);
    // The same line works once C exists, so it was the missing craft and not the text that made it
    // fail.
    Lies({"WARTEN= C, 5"});
    EXPECT_EQ(Anzahl(c), 1);
}

// This reader was never given a world through Lese. It must still step over both task lines,
// including a closing line with no open block, and come to the end of the text without a closing
// "[]".
TEST_F(LevelLeserAreaAufgaben, OhneWeltBleibtDieZeileOhneWirkung) {
    CQLevelLeserArea ohne;
    std::vector<std::unique_ptr<CQString>> halter;
    halter.push_back(std::make_unique<CQString>("[OBJEKTE]"));
    halter.push_back(std::make_unique<CQString>("AUFGABE.WARTEN= A, 5"));
    halter.push_back(std::make_unique<CQString>("AUFGABE.SOLANGEBIS= A"));
    // Borrows the strings from halter, which has to live until the read is over.
    std::vector<CQString*> z{halter[0].get(), halter[1].get(), halter[2].get()};
    std::size_t zeile = 0;
    EXPECT_EQ(ohne.LeseObjekte(z, zeile), 2u);
    EXPECT_EQ(Anzahl(a), 0);
}

// ------------------------------------------------------------- random

TEST_F(LevelLeserAreaAufgaben, WartenMitRauteStreutUmFuenfProzent) {
    // Forty copies of one line in a single section; each copy has to draw its own value. The local
    // vector hides the member map of the same name.
    std::vector<std::string> texte(40, "WARTEN= A, #100");
    Lies(texte);
    ASSERT_EQ(Anzahl(a), 40);
    for (int32_t i = 0; i < 40; ++i) {
        const auto* w = Aufgabe<CQAfgb_Warten>(a, i);
        ASSERT_NE(w, nullptr);
        EXPECT_GE(w->WarteSchritte, 95);
        EXPECT_LE(w->WarteSchritte, 105);
        // The scatter is applied once: the remaining steps start from the value drawn, not from a
        // second draw.
        EXPECT_EQ(w->WarteRest, w->WarteSchritte);
    }
}

// Makes the draw predictable: with one value in the ring, seeding with the same number brings back
// the same p, and every draw returns it.
TEST_F(LevelLeserAreaAufgaben, WartenMitRauteNimmtDenNaechstenWertDesRings) {
    CQZufall* zufall = welt->HolZufall();
    ASSERT_NE(zufall, nullptr);
    zufall->SetzAnzahlWerte(1);
    zufall->Saeen(7);
    // Drawn here to learn which value the reader will get after the ring is seeded with 7 again.
    const double p = zufall->Naechster();
    // Emptied so that the next line meets a ring without values, the lower end of the scatter.
    zufall->Leere();
    Lies({"WARTEN= A, #100"});  // an empty ring gives 0
    zufall->Saeen(7);
    Lies({"WARTEN= A, #100", "WARTEN= A, #0", "WARTEN= A, #"});
    // One task from the first read and three from the second.
    ASSERT_EQ(Anzahl(a), 4);
    // With a draw of 0 the formula gives its lowest value, 0.95 * 100 = 95.
    EXPECT_EQ(Aufgabe<CQAfgb_Warten>(a, 0)->WarteSchritte, 95);
    // The draw is a percentage of a span of 10 that starts at 95: p = 50 would give 100. The cast
    // drops the fraction.
    EXPECT_EQ(Aufgabe<CQAfgb_Warten>(a, 1)->WarteSchritte, static_cast<int32_t>(0.95 * 100 + 0.1 * 100 * p / 100));
    // "#0" scatters around zero and so stays 0; the "#" without a number below is read the same
    // way.
    EXPECT_EQ(Aufgabe<CQAfgb_Warten>(a, 2)->WarteSchritte, 0);
    EXPECT_EQ(Aufgabe<CQAfgb_Warten>(a, 3)->WarteSchritte, 0);
}

// A negative speed leaves the direction and starting angle to chance. The angle moves by -pi plus
// p percent of a full turn, and a draw above 50 also makes the speed positive. Speed 0 must leave
// the given angle alone.
TEST_F(LevelLeserAreaAufgaben, UmkreisungMitNegativerGeschwindigkeit) {
    CQZufall* zufall = welt->HolZufall();
    ASSERT_NE(zufall, nullptr);
    // An empty ring gives 0: the direction stays, the angle moves by -pi.
    zufall->Leere();
    Lies({"UMKREISUNG= A, A, B, 100, 1.0, -2"});
    // A ring of one value above 50: the direction turns.
    zufall->SetzAnzahlWerte(1);
    double p = 0.0;
    // Seeds spread wide: the first value drawn climbs slowly with the seed.
    for (uint32_t i = 1; i < 1000 && p <= 50.0; ++i) {
        zufall->Saeen(i * 40503u);
        p = zufall->Naechster();
    }
    ASSERT_GT(p, 50.0);
    // The ring still holds the value found by the loop, so the first line draws that same p for
    // direction and angle.
    Lies({"UMKREISUNG= A, A, B, 100, 1.0, -2", "UMKREISUNG= A, A, B, 100, 1.0, 0"});
    ASSERT_EQ(Anzahl(a), 3);
    const auto* bleibt = Aufgabe<CQAfgb_Umkreisung>(a, 0);
    const auto* dreht = Aufgabe<CQAfgb_Umkreisung>(a, 1);
    const auto* null = Aufgabe<CQAfgb_Umkreisung>(a, 2);
    ASSERT_NE(bleibt, nullptr);
    ASSERT_NE(dreht, nullptr);
    ASSERT_NE(null, nullptr);
    EXPECT_DOUBLE_EQ(bleibt->BahnGeschw, -2.0);
    // p is 0 here, so the angle moves by the full -pi and the speed keeps its sign.
    EXPECT_DOUBLE_EQ(bleibt->BahnWinkel, 1.0 - kPi);
    EXPECT_DOUBLE_EQ(dreht->BahnGeschw, 2.0);
    // For example p = 75 gives 1 - 3.1416 + 4.7124 = 2.5708. A small tolerance is allowed, since
    // adding the terms in another order can change the last digits.
    EXPECT_NEAR(dreht->BahnWinkel, 1.0 - kPi + 2.0 * kPi * p / 100.0, 1e-12);
    EXPECT_DOUBLE_EQ(null->BahnGeschw, 0.0);
    // The random share applies to negative speeds; a speed of 0 keeps the 1.0 from the line.
    EXPECT_DOUBLE_EQ(null->BahnWinkel, 1.0);
}

// -------------------------------------------------------- while blocks

TEST_F(LevelLeserAreaAufgaben, SolangeBisEndeNimmtDasZuletztGeoeffneteLabel) {
    // B's block is its second task, so the two labels differ.
    Lies({"SOLANGEBIS= A, AFGB_SB_ZUFALL, <, 50", "WARTEN= B, 1", "SOLANGEBIS= B, AFGB_SB_ZUFALL, <, 50",
          "SOLANGEBIS= A", "SOLANGEBIS= B,"});
    // A SOLANGEBIS line without a condition closes a block, with or without a comma behind the
    // name. A has one opening and one closing task; B has a wait in addition.
    ASSERT_EQ(Anzahl(a), 2);
    ASSERT_EQ(Anzahl(b), 3);
    ASSERT_NE(Aufgabe<CQAfgb_SolangeBis_B>(a, 0), nullptr);
    // The opening lines push "1.SolangeBis" and then "2.SolangeBis". Closing lines take from the
    // top, so the first to close gets the 2, whichever craft it belongs to.
    EXPECT_EQ(Aufgabe<CQAfgb_SolangeBis_B>(a, 0)->Marke, CQString("1.SolangeBis"));
    EXPECT_EQ(Aufgabe<CQAfgb_SolangeBis_B>(b, 1)->Marke, CQString("2.SolangeBis"));
    ASSERT_NE(Aufgabe<CQAfgb_SolangeBis_E>(a, 1), nullptr);
    ASSERT_NE(Aufgabe<CQAfgb_SolangeBis_E>(b, 2), nullptr);
    // The stack is shared: A's closing line takes B's label, and B's A's.
    EXPECT_EQ(Aufgabe<CQAfgb_SolangeBis_E>(a, 1)->Marke, CQString("2.SolangeBis"));
    EXPECT_EQ(Aufgabe<CQAfgb_SolangeBis_E>(b, 2)->Marke, CQString("1.SolangeBis"));
}

// Bx does not exist, so its closing line adds no task, yet it takes B's label "2.SolangeBis" off
// the stack. A then finds its own label on top. B is left with its wait and its opening task.
TEST_F(LevelLeserAreaAufgaben, SchlussZeileEinesFehlendenObjektsNimmtSeinLabelMit) {
    Lies({"SOLANGEBIS= A, AFGB_SB_ZUFALL, <, 50", "WARTEN= B, 1", "SOLANGEBIS= B, AFGB_SB_ZUFALL, <, 50",
          "SOLANGEBIS= Bx", "SOLANGEBIS= A"});
    EXPECT_EQ(Anzahl(b), 2);
    ASSERT_EQ(Anzahl(a), 2);
    ASSERT_NE(Aufgabe<CQAfgb_SolangeBis_E>(a, 1), nullptr);
    EXPECT_EQ(Aufgabe<CQAfgb_SolangeBis_E>(a, 1)->Marke, CQString("1.SolangeBis"));
}

// An opening line of a missing craft has to push a label too, because its closing line takes one,
// as the test before shows. The pair for Bx cancels out, and B and A, closing in reverse order,
// each get their own label back.
TEST_F(LevelLeserAreaAufgaben, BlockEinesFehlendenObjektsVerschiebtKeinLabel) {
    Lies({"SOLANGEBIS= A, AFGB_SB_ZUFALL, <, 50", "WARTEN= B, 1", "SOLANGEBIS= B, AFGB_SB_ZUFALL, <, 50",
          "SOLANGEBIS= Bx, AFGB_SB_ZUFALL, <, 50", "SOLANGEBIS= Bx", "SOLANGEBIS= B", "SOLANGEBIS= A"});
    ASSERT_EQ(Anzahl(a), 2);
    ASSERT_EQ(Anzahl(b), 3);
    EXPECT_EQ(Aufgabe<CQAfgb_SolangeBis_E>(b, 2)->Marke, CQString("2.SolangeBis"));
    EXPECT_EQ(Aufgabe<CQAfgb_SolangeBis_E>(a, 1)->Marke, CQString("1.SolangeBis"));
}

// The second closing line of A finds the stack empty and falls back to the label of a block in A's
// own list, so two closing tasks carry "1.SolangeBis". B has no such block, and its line adds
// nothing.
TEST_F(LevelLeserAreaAufgaben, SchlussZeileOhneOffenenBlockNimmtDasEigeneLabel) {
    Lies({"SOLANGEBIS= A, AFGB_SB_ZUFALL, <, 50", "SOLANGEBIS= A", "SOLANGEBIS= A", "SOLANGEBIS= B"});
    ASSERT_EQ(Anzahl(a), 3);
    EXPECT_EQ(Aufgabe<CQAfgb_SolangeBis_E>(a, 1)->Marke, CQString("1.SolangeBis"));
    ASSERT_NE(Aufgabe<CQAfgb_SolangeBis_E>(a, 2), nullptr);
    EXPECT_EQ(Aufgabe<CQAfgb_SolangeBis_E>(a, 2)->Marke, CQString("1.SolangeBis"));
    // B's list never opened a block.
    EXPECT_EQ(Anzahl(b), 0);
}

// The block stays open at the end of the first section. B closes it from the next section with A's
// label, although B's own first task is a wait: the stack belongs to the reader, not to the
// section.
TEST_F(LevelLeserAreaAufgaben, DerStapelGiltFuerDieGanzeLesung) {
    Lies({"SOLANGEBIS= A, AFGB_SB_ZUFALL, <, 50"});
    Lies({"WARTEN= B, 1", "WARTEN= B, 1", "SOLANGEBIS= B"});
    ASSERT_EQ(Anzahl(b), 3);
    ASSERT_NE(Aufgabe<CQAfgb_SolangeBis_E>(b, 2), nullptr);
    EXPECT_EQ(Aufgabe<CQAfgb_SolangeBis_E>(b, 2)->Marke, CQString("1.SolangeBis"));
}

// ------------------------------------------------------- the new kinds

// Their add operations are built elsewhere; while one adds nothing the case
// is skipped. Where the line gives a success flag it is checked too.
struct NeueArtFall {
    const char* name;
    // The text behind "AUFGABE.", which Lies puts in front.
    const char* zeile;
    int32_t art;
    int32_t erfolg;  // -1: not checked
};

class NeueAufgabenArt : public LevelLeserAreaAufgaben,
                        public ::testing::WithParamInterface<NeueArtFall> {};

TEST_P(NeueAufgabenArt, ErreichtIhreHinzufuegeOperation) {
    const NeueArtFall& f = GetParam();
    Lies({f.zeile});
    // Checked first, because Letzte gives null for an empty list and is dereferenced below.
    ASSERT_EQ(Anzahl(a), 1);
    EXPECT_EQ(Letzte(a)->Art, f.art);
    // Rows with -1 have no flag to compare; the others expect exactly 0 or 1.
    if (f.erfolg >= 0) {
        EXPECT_EQ(Letzte(a)->Erfolg, f.erfolg);
    }
}

// The wait rows pin how the success flag is read: an explicit 0 gives 0, a missing field gives 1,
// but a comma at the end leaves an empty field that counts as 0. Compare "A, Z, 5," with "A, Z,
// 5". Words such as ein, Fertig or Setz_Info show that these sub-commands ignore case, unlike the
// command words of BEFEHL.
INSTANTIATE_TEST_SUITE_P(
    Neue, NeueAufgabenArt,
    ::testing::Values(
        NeueArtFall{"ZielKreisEinKlein", "ZIELKREIS= A, Z, ein", 48, -1},
        NeueArtFall{"ZielKreisAus", "ZIELKREIS= A, Z, AUS", 48, -1},
        NeueArtFall{"ZielKreisAktiv", "ZIELKREIS= A, Z, AKTIV", 48, -1},
        NeueArtFall{"ZielKreisStopp", "ZIELKREIS= A, Z, STOPP", 48, -1},
        NeueArtFall{"ZielKreisMinusAus", "ZIELKREIS= A, Z, -AUS", 48, -1},
        NeueArtFall{"ZielKreisAddZahler", "ZIELKREIS= A, Z, ADDZAHLER, WARTENAUFINNERHALB, 3", 48, -1},
        NeueArtFall{"ZielKreisFertig", "ZIELKREIS= A, Z, Fertig", 50, -1},
        NeueArtFall{"ZielKreisInInfo2", "ZIELKREIS_IN_INFO2= A, Z, AUS", 49, -1},
        NeueArtFall{"InnerhalbAlleFelder", "WARTENAUFINNERHALB= A, Z, 5, 10, 20, 30, 0", 45, 0},
        NeueArtFall{"InnerhalbNurName", "WARTENAUFINNERHALB= A, Z", 45, 1},
        NeueArtFall{"AusserhalbKommaAmEnde", "WARTENAUFAUSSERHALB= A, Z, 5,", 47, 0},
        NeueArtFall{"AusserhalbOhneFlag", "WARTENAUFAUSSERHALB= A, Z, 5", 47, 1},
        NeueArtFall{"ImA1Radar", "WARTENAUFIMA1RADAR= A, Z, 5", 46, -1},
        NeueArtFall{"Kollision", "WARTENAUFKOLLISION= A, Z", 44, -1},
        NeueArtFall{"KKugTreffer", "WARTENAUFKKUGTREFFER= A, Z, 3", 55, -1},
        NeueArtFall{"ObjektZahl", "WARTENAUFOBJEKTZAHL= A, ASTEROIDEN, 2", 21, -1},
        NeueArtFall{"KeineObjekteInnerhalb", "WARTENAUFKEINEOBJEKTEINNERHALB= A, PLANETEN, 3, 0", 52, 0},
        NeueArtFall{"ObjekteInnerhalb", "WARTENAUFOBJEKTEINNERHALB= A, JEDEN", 51, 1},
        NeueArtFall{"ObjekteAusserhalb", "WARTENAUFOBJEKTEAUSSERHALB= A, SATELLIT, 3, 2", 53, 1},
        NeueArtFall{"MachKrach", "MACHKRACH= A, Achtung", 62, -1},
        NeueArtFall{"Explosion", "EXPLOSION= A, B", 63, -1},
        NeueArtFall{"PosVekRi", "ANWEISUNGANMBL= A, B, POSVEKRI, X, Zy, 1.5, %10, 20", 66, -1},
        NeueArtFall{"Pos1VekRiKlein", "ANWEISUNGANMBL= A, B, pos_1_vekri, 1.5, 3, 20", 66, -1},
        NeueArtFall{"PosZVekRi", "ANWEISUNGANMBL= A, B, POS_Z_VEKRI, 1.5, 3, 20", 66, -1},
        NeueArtFall{"SetzTon", "ANWEISUNGANMBL= A, B, SETZ_TON, C4", 67, -1},
        NeueArtFall{"SetzInfo", "ANWEISUNGANMBL= A, B, Setz_Info, 2, Hallo", 68, -1},
        NeueArtFall{"ObjekteStoppenAuf", "OBJEKTESTOPPENAUF= A, ASTEROIDEN, %50", 71, -1},
        NeueArtFall{"ObjekteTeleport", "OBJEKTETELEPORT= A, ASTEROIDEN", 72, -1},
        NeueArtFall{"MarkObjekt", "MARKOBJEKT= A, B, 126", 78, -1},
        NeueArtFall{"Bonus", "BONUS= A, B, 5", 80, -1},
        NeueArtFall{"Malus", "MALUS= A, B, 5", 81, -1},
        NeueArtFall{"SpielNote", "SPIELNOTE= A, C4", 56, -1},
        NeueArtFall{"SpielNoten", "SPIELNOTEN= A, 1, C:D:E, 0.5, 2, 3, 10, 20, 5", 57, -1},
        NeueArtFall{"SpielNotenAdd", "SPIELNOTENADD= A, F", 58, -1},
        NeueArtFall{"SpielNotenWieder", "SPIELNOTENWIEDER= A, 3", 59, -1},
        NeueArtFall{"SpielNotenWiederAdd", "SPIELNOTENWIEDERADD= A, -5", 60, -1},
        NeueArtFall{"SpielNotenAktivierung", "SPIELNOTENAKTIVIERUNG= A, C:?D", 61, -1},
        NeueArtFall{"TastenKlick", "WARTENAUFTASTENKLICK= A, 5, 2", 73, -1},
        NeueArtFall{"Befehl", "WARTENAUFBEFEHL= A, 134, 3, 9, 50", 74, -1},
        NeueArtFall{"Markierung", "WARTENAUFMARKIERUNG= A, Z, 209, 5, 7", 75, -1},
        NeueArtFall{"MachAktiv", "WARTENAUFMACHAKTIV= A, Z", 11, -1},
        NeueArtFall{"Info2", "WARTENAUFINFO2= A, Z, Fertig", 12, -1},
        NeueArtFall{"HandelMit", "WARTENAUFHANDELMIT= A, JEDEN, 10002, 40", 13, -1},
        NeueArtFall{"MblZumBetanken", "WARTENAUFMBLZUMBETANKEN= A, JEDEN, KW", 54, -1}),
    [](const ::testing::TestParamInfo<NeueArtFall>& i) { return FallName(i.param.name); });

// The fields of the waits on the player and the trading wait.
TEST_F(LevelLeserAreaAufgaben, WartenAufDenSpielerLiestSeineFelder) {
    // Six lines in one section, so the index of each task below is the place of its line.
    Lies({"WARTENAUFBEFEHL= A, 134, 3, 9, 50", "WARTENAUFMARKIERUNG= A, Z, 209, 5, 7", "WARTENAUFMACHAKTIV= A, Z",
          "WARTENAUFMACHAKTIV= A, Z, 0", "WARTENAUFINFO2= A, Z, Fertig", "WARTENAUFHANDELMIT= A, JEDEN, 10002, 40"});
    ASSERT_EQ(Anzahl(a), 6);
    // Within this test the name hides the fixture's craft B, which is not needed here as an
    // object.
    const auto* b = Aufgabe<CQAfgb_WartenAufBefehl>(a, 0);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->BefehlNr, 134);
    EXPECT_EQ(b->SollAnzahl, 3);
    EXPECT_EQ(b->RestZeit, 50);
    const auto* m = Aufgabe<CQAfgb_WartenAufMarkierung>(a, 1);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->ObjektName, CQString("Z"));
    EXPECT_EQ(m->MarkenBefehl, 209);
    // The line gives 5 and the task holds 1: anything but 0 counts as "on".
    EXPECT_EQ(m->SollZustand, 1);
    EXPECT_EQ(m->RestZeit, 7);
    // A missing field means activate; the explicit 0 in the next line means the opposite.
    EXPECT_EQ(Aufgabe<CQAfgb_WartenAufMachAktiv>(a, 2)->Aktivieren, 1);
    EXPECT_EQ(Aufgabe<CQAfgb_WartenAufMachAktiv>(a, 3)->Aktivieren, 0);
    EXPECT_EQ(Aufgabe<CQAfgb_WartenAufInfo2>(a, 4)->SollText, CQString("Fertig"));
    const auto* h = Aufgabe<CQAfgb_WartenAufHandelMit>(a, 5);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->PartnerName, CQString("JEDEN"));
    EXPECT_EQ(h->WarenNr, 10002);
    EXPECT_EQ(h->MaxMenge, 40);
    // The line ends before this field, and the default is to wait.
    EXPECT_EQ(h->NichtWarten, 0);
}

// The field for not waiting comes behind the tank kind, so a line can give it only together with
// that kind.
TEST_F(LevelLeserAreaAufgaben, BetankenLiestNichtWartenNurNachDerArt) {
    Lies({"WARTENAUFMBLZUMBETANKEN= A, JEDEN, KW, 1", "WARTENAUFMBLZUMBETANKEN= A, JEDEN"});
    ASSERT_EQ(Anzahl(a), 2);
    const auto* mit = Aufgabe<CQAfgb_WartenAufMblZumBetanken>(a, 0);
    ASSERT_NE(mit, nullptr);
    EXPECT_EQ(mit->ObjektName, CQString("JEDEN"));
    EXPECT_EQ(mit->TankArt, CQString("KW"));
    EXPECT_EQ(mit->NichtWarten, 1);
    // The keyword joins the task name and the tank kind with "::", so waits for different kinds
    // have different keywords.
    EXPECT_EQ(mit->Kennwort, CQString("WartenAufMblZumBetanken::KW"));
    const auto* ohne = Aufgabe<CQAfgb_WartenAufMblZumBetanken>(a, 1);
    ASSERT_NE(ohne, nullptr);
    // Leaving the kind out also leaves out what follows: the text is empty and the task waits.
    EXPECT_EQ(ohne->TankArt, CQString(""));
    EXPECT_EQ(ohne->NichtWarten, 0);
}

}  // namespace

// ------------------------------------------- waits on systems, accidents

namespace {

// Shared check for the waits on a fill level, done through their common base class. It returns
// nothing because a failing ASSERT leaves the function with a bare return. That ends this helper
// alone, not the calling test.
void Stand(const CQAfgb& t, const char* name, int32_t grenze) {
    const auto* w = dynamic_cast<const CQAfgbWartenAufStand*>(&t);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ObjektName, CQString(name));
    EXPECT_EQ(w->ZeitGrenze, grenze);
    // The remaining time starts at the limit; a line without a limit gives 0 for both.
    EXPECT_EQ(w->ZeitRest, grenze);
}
// Shared check for the accident kinds. The line gives the severity in percent and the task holds a
// fraction: 30 becomes 0.3, and 12.5 becomes 0.125. An empty name is expected where the line names
// no object.
void Unfall(const CQAfgb& t, const char* name, double schwere) {
    const auto* u = dynamic_cast<const CQAfgbUnfall*>(&t);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->ObjektName, CQString(name));
    EXPECT_DOUBLE_EQ(u->Schwere, schwere);
}

// Adds more rows to the same test body as the first table. GoogleTest tells the two sets apart by
// their prefix, so it has to differ from the one used above. The type ids are written as numbers
// here.
INSTANTIATE_TEST_SUITE_P(
    System, AufgabenKennwort,
    ::testing::Values(
        KennwortFall{"AkkuVoll", {"WARTENAUFAKKUVOLL= A, B"}, 14,
                     [](const CQAfgb& t, const CQTamerixArea&) { Stand(t, "B", 0); }},
        KennwortFall{"AkkuHalbVoll", {"WARTENAUFAKKUHALBVOLL= A, X, 50"}, 15,
                     [](const CQAfgb& t, const CQTamerixArea&) { Stand(t, "X", 50); }},
        KennwortFall{"TreibWerkTankVoll", {"WARTENAUFTREIBWERKTANKVOLL= A, B, 3"}, 16,
                     [](const CQAfgb& t, const CQTamerixArea&) { Stand(t, "B", 3); }},
        KennwortFall{"TreibWerkTankHalbVoll", {"WARTENAUFTREIBWERKTANKHALBVOLL= A, B, 4"}, 17,
                     [](const CQAfgb& t, const CQTamerixArea&) { Stand(t, "B", 4); }},
        KennwortFall{"KraftWerkTankVoll", {"WARTENAUFKRAFTWERKTANKVOLL= A, B, 5"}, 18,
                     [](const CQAfgb& t, const CQTamerixArea&) { Stand(t, "B", 5); }},
        KennwortFall{"KraftWerkTankHalbVoll", {"WARTENAUFKRAFTWERKTANKHALBVOLL= A, B, 6"}, 19,
                     [](const CQAfgb& t, const CQTamerixArea&) { Stand(t, "B", 6); }},
        KennwortFall{"KeineMunitionMehr", {"WARTENAUFKEINEMUNITIONMEHR= A, B, 7, 0"}, 20,
                     [](const CQAfgb& t, const CQTamerixArea&) {
                         const auto& w = Als<CQAfgb_WartenAufKeineMunitionMehr>(t);
                         EXPECT_EQ(w.ObjektName, CQString("B"));
                         // The third field is a number of steps to hold, with its remainder
                         // starting at the same value; the success flag comes behind it.
                         EXPECT_EQ(w.HalteSchritte, 7);
                         EXPECT_EQ(w.HalteRest, 7);
                         EXPECT_EQ(w.Erfolg, 0);
                     }},
        KennwortFall{"KeineMunitionMehrOhneFlag", {"WARTENAUFKEINEMUNITIONMEHR= A, B"}, 20,
                     [](const CQAfgb& t, const CQTamerixArea&) {
                         EXPECT_EQ(Als<CQAfgb_WartenAufKeineMunitionMehr>(t).HalteSchritte, 0);
                         // Without the field the flag is 1, as with the other waits. It is read
                         // through the base type, so no cast is needed.
                         EXPECT_EQ(t.Erfolg, 1);
                     }},
        KennwortFall{"AkkuUnfall", {"AKKUUNFALL= A, 30"}, 41,
                     [](const CQAfgb& t, const CQTamerixArea&) { Unfall(t, "", 0.3); }},
        KennwortFall{"HulleUnfall", {"HULLEUNFALL= A, 50, B"}, 43,
                     [](const CQAfgb& t, const CQTamerixArea&) { Unfall(t, "B", 0.5); }},
        KennwortFall{"TreibWerkUnfall", {"TREIBWERKUNFALL= A, 12.5, B"}, 36,
                     [](const CQAfgb& t, const CQTamerixArea&) { Unfall(t, "B", 0.125); }},
        KennwortFall{"TreibWerkTankUnfall", {"TREIBWERKTANKUNFALL= A, 10"}, 37,
                     [](const CQAfgb& t, const CQTamerixArea&) { Unfall(t, "", 0.1); }},
        KennwortFall{"KraftWerkUnfall", {"KRAFTWERKUNFALL= A, 20"}, 39,
                     [](const CQAfgb& t, const CQTamerixArea&) { Unfall(t, "", 0.2); }},
        KennwortFall{"KraftWerkTankUnfall", {"KRAFTWERKTANKUNFALL= A, 40"}, 40,
                     [](const CQAfgb& t, const CQTamerixArea&) { Unfall(t, "", 0.4); }},
        KennwortFall{"WaffenUnfall", {"WAFFENUNFALL= A, 0, 75, B"}, 42,
                     [](const CQAfgb& t, const CQTamerixArea&) {
                         // This kind has one more field in front of the severity: 0 is the mode,
                         // 75 the percentage and B the object.
                         Unfall(t, "B", 0.75);
                         EXPECT_EQ(Als<CQAfgb_WaffenUnfall>(t).Modus, 0);
                     }},
        KennwortFall{"LeitLinie", {"LEITLINIE= A, B, 0, 25"}, 79,
                     [](const CQAfgb& t, const CQTamerixArea&) {
                         const auto& l = Als<CQAfgb_LeitLinie>(t);
                         EXPECT_EQ(l.ObjektName, CQString("B"));
                         EXPECT_EQ(l.Unsichtbar, 0);
                         EXPECT_EQ(l.Dauer, 25);
                         // Reading stores the name alone. B already exists at this point, yet the
                         // id is still 0, so the name has not been resolved to an object.
                         EXPECT_EQ(l.ObjektId, 0u);
                     }}),
    [](const ::testing::TestParamInfo<KennwortFall>& i) { return FallName(i.param.name); });

}  // namespace
