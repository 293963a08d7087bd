/*
 * Checks the display switches and numbers that a body carries in its mark, first on marks standing
 * alone and then in an area with a registry. The standalone tests cover the stored record, the
 * limits of the step values and the rule that switching something on pulls in what it depends on,
 * while switching off does not. In the area tests the registry's shared settings are the source:
 * they are copied into a mark when a body gets one, when they are applied, or in part when it is
 * marked. Settings therefore have to be changed before the body or the call that takes them over.
 * The last tests read the status panels back from the kept drawing orders.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQTxGeoSpr.h"
#include "base/CQArchivHilfen.h"
#include "base/CQKlassenFabrik.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaGrvEigen.h"
#include "craft/CQAreaMbl.h"
#include "draw/CQZeichnen.h"
#include "draw/CQZnObjekt.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQGrvFlugbahn.h"
#include "physics/CQMark.h"
#include "tests/common/KrachLog.h"
#include "tests/common/Bytes.h"
#include "tests/common/FallName.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/SpeicherStream.h"
#include "ui/CQInfo.h"

namespace {

// 23 switch bytes (motion trace and bearing allowed on), then lMaxMarken,
// lWoherPunkte, lSpurSchritt, lSpurCode, lWohinPunkte, lZeitWert, lFeuerHilfe.
Bytes StandardRecord() {
    Bytes schalter(23, 0);
    schalter[16] = 1;
    schalter[22] = 1;
    // Seven numbers of four bytes follow the 23 switches, which gives 23 + 28 = 51 bytes.
    return Folge({schalter, Ganz(30), Ganz(1000), Ganz(8), Ganz(1), Ganz(25), Ganz(50), Ganz(0)});
}

// The switches that are on, by name; the two that start on are left out.
std::string An(const CQMark& m) {
    // The order of this table fixes the order of the names in the result, so expected strings such
    // as "Spur Woher" have to follow it. The raw fields are read and not the queries, because a
    // query may depend on further switches.
    const std::pair<const char*, bool> schalter[] = {
        {"Markiert", m.bMarkiert},       {"Ausgewaehlt", m.bAusgewaehlt},
        {"Aktiv", m.bMarkierungAktiv},   {"Kurz", m.bInfoKurz},
        {"Lang", m.bInfoLang},           {"Text3", m.bInfoText3},
        {"Text4", m.bInfoText4},         {"Text5", m.bInfoText5},
        {"Anzeige", m.bTextAnzeige},     {"Spur", m.bSpur},
        {"Woher", m.bWoher},             {"Wohin", m.bWohin},
        {"Wohin2", m.bWohin2},           {"Nah", m.bNahSpur},
        {"UmB", m.bUmlaufBahn},          {"System", m.bSystem},
        {"Zeigen", m.bSystemZeigen},     {"Mmx", m.bAphelPerihel},
        {"Jhr", m.bJahreszeiten},        {"Eli", m.bEllipse}};
    std::string text;
    for (const auto& s : schalter) {
        if (!s.second) continue;
        if (!text.empty()) text += ' ';
        text += s.first;
    }
    return text;
}

}  // namespace

TEST(CQMark, StandardRecordHat51Bytes) {
    EXPECT_EQ(RecordVon(CQMark()), StandardRecord());
    EXPECT_EQ(RecordVon(CQMarks()), StandardRecord());
    EXPECT_EQ(StandardRecord().size(), 51u);
}

// Changes single fields away from their defaults, so that a swapped pair of bytes shows up in the
// comparison. Loading the expected bytes into a second mark and storing it again checks the
// reading order as well.
TEST(CQMark, SchalterUndZahlenAnIhremPlatz) {
    CQMark m;
    m.bMarkiert = true;
    m.bInfoText5 = true;   // byte 7, before bInfoText4
    m.bEllipse = true;     // byte 21
    m.bPeilungErlaubt = false;
    m.lMaxMarken = 7;
    m.lFeuerHilfe = -2;
    Bytes erwartet = StandardRecord();
    erwartet[0] = 1;
    erwartet[7] = 1;
    erwartet[21] = 1;
    erwartet[22] = 0;
    Bytes max = Ganz(7), feuer = Ganz(-2);
    // The first number starts right after the 23 switches, the seventh six numbers later: 23 + 6 *
    // 4 = 47.
    std::copy(max.begin(), max.end(), erwartet.begin() + 23);
    std::copy(feuer.begin(), feuer.end(), erwartet.begin() + 47);
    EXPECT_EQ(RecordVon(m), erwartet);

    CQMark geladen;
    CQSpeicherIStream is(erwartet);
    geladen.Laden(is);
    EXPECT_FALSE(is.Fail());
    EXPECT_EQ(is.GibPosition(), 51u);
    EXPECT_EQ(RecordVon(geladen), erwartet);
}

TEST(CQMark, AllesAnGeladenMachtJedeAbfrageWahr) {
    const Bytes record =
        Folge({Bytes(23, 1), Ganz(30), Ganz(1000), Ganz(8), Ganz(1), Ganz(25), Ganz(50), Ganz(0)});
    CQMark m;
    // These two start switched on, so they are cleared first; otherwise their queries would be
    // true even if loading skipped them.
    m.bPeilungErlaubt = m.bBewegungsSpur = false;
    CQSpeicherIStream is(record);
    m.Laden(is);
    ASSERT_FALSE(is.Fail());
    const std::vector<bool> abfragen = {
        m.IstMarkiert(),    m.IstAusgewaehlt(),    m.IstMarkierungAktiv(), m.IstInfoKurz(),
        m.IstInfoLang(),    m.IstInfoText3(),      m.IstInfoText4(),       m.IstInfoText5(),
        m.IstTextAnzeige(), m.IstSpur(),           m.IstWoher(),           m.IstWohin(),
        m.IstWohin2(),      m.IstNahSpur(),        m.IstUmlaufBahn(),      m.IstBewegungsSpur(),
        m.IstSystem(),      m.IstSystemZeigen(),   m.IstAphelPerihel(),    m.IstJahreszeiten(),
        m.IstEllipse(),     m.IstPeilungErlaubt()};
    for (std::size_t i = 0; i < abfragen.size(); ++i) EXPECT_TRUE(abfragen[i]) << i;
    // The reserve byte has no query in the list above and is checked directly, which completes the
    // 23 switches: 22 queries and this one.
    EXPECT_EQ(m.bReserve, 1);
}

TEST(CQMark, MarksKommtUeberDieFabrikZurueck) {
    // Loading through a base pointer finds the class by its stored name, so the classes have to be
    // registered first.
    RegistriereAlleKlassen();
    CQMarks m;
    m.bSpur = true;
    m.lZeitWert = 123;
    CQSpeicherOStream os;
    SpeichereObjekt(os, &m);
    CQSpeicherIStream is(os.GibBytes());
    CQMark* p = nullptr;
    LadeObjekt(is, p);
    // Takes ownership before the assertions, because a failing ASSERT leaves the test at once.
    std::unique_ptr<CQMark> halter(p);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GibKlassenName(), "CQMarks");
    EXPECT_TRUE(p->bSpur);
    EXPECT_EQ(p->lZeitWert, 123);
}

// Both setters return the state just set, and marking has to work without a registry too.
TEST(CQMark, MarkierenUndAktivierenOhneBesitzer) {
    CQMark m;
    EXPECT_TRUE(m.SetzeMarkiert(true, nullptr));
    EXPECT_TRUE(m.IstMarkiert());
    EXPECT_FALSE(m.SetzeMarkiert(false, nullptr));
    EXPECT_FALSE(m.IstMarkiert());
    EXPECT_TRUE(m.SetzeMarkierungAktiv(true));
    EXPECT_TRUE(m.IstMarkierungAktiv());
    EXPECT_FALSE(m.SetzeMarkierungAktiv(false));
}

// ------------------------------------------------------------ step values

struct StufenFall {
    // One step on one number: the start value, the call to make and the value expected afterwards.
    const char* name;
    int32_t start;
    std::function<void(CQMark&)> schritt;
    bool zeitWert;  // else the where-from size
    int32_t erwartet;
};
class MarkStufen : public ::testing::TestWithParam<StufenFall> {};

TEST_P(MarkStufen, GrenzenDerSchritte) {
    CQMark m;
    // A reference to the chosen field lets the same three lines set up, run and check either
    // number.
    int32_t& wert = GetParam().zeitWert ? m.lZeitWert : m.lWoherPunkte;
    wert = GetParam().start;
    GetParam().schritt(m);
    EXPECT_EQ(wert, GetParam().erwartet);
}

// Steps are 5 wide and stop at the limits: where-from points go from 12 to 10 instead of 7, and
// from 9998 to 10000 instead of 10003. Setting the points directly has no limit, so 3 and 20000
// are kept. The time value has a lower limit of 5 even when set directly, but is not rounded to
// steps: 6 stays 6.
INSTANTIATE_TEST_SUITE_P(
    Marken, MarkStufen,
    ::testing::Values(
        StufenFall{"WoherWenigerBei12", 12, [](CQMark& m) { m.VerringereWoherPunkte(); }, false, 10},
        StufenFall{"WoherWenigerBei10", 10, [](CQMark& m) { m.VerringereWoherPunkte(); }, false, 10},
        StufenFall{"WoherMehrBei9998", 9998, [](CQMark& m) { m.ErhoeheWoherPunkte(); }, false, 10000},
        StufenFall{"WoherMehrBei20", 20, [](CQMark& m) { m.ErhoeheWoherPunkte(); }, false, 25},
        StufenFall{"WoherSetzeOhneGrenze", 50, [](CQMark& m) { m.SetzeWoherPunkte(3); }, false, 3},
        StufenFall{"WoherSetzeGross", 50, [](CQMark& m) { m.SetzeWoherPunkte(20000); }, false, 20000},
        StufenFall{"ZeitSetze5", 50, [](CQMark& m) { m.SetzeZeitWert(5); }, true, 5},
        StufenFall{"ZeitSetze3", 50, [](CQMark& m) { m.SetzeZeitWert(3); }, true, 5},
        StufenFall{"ZeitSetze6", 50, [](CQMark& m) { m.SetzeZeitWert(6); }, true, 6},
        StufenFall{"ZeitSetze0", 50, [](CQMark& m) { m.SetzeZeitWert(0); }, true, 5},
        StufenFall{"ZeitMehrBei498", 498, [](CQMark& m) { m.ErhoeheZeitWert(); }, true, 500},
        StufenFall{"ZeitMehrBei500", 500, [](CQMark& m) { m.ErhoeheZeitWert(); }, true, 500},
        StufenFall{"ZeitWenigerBei7", 7, [](CQMark& m) { m.VerringereZeitWert(); }, true, 5},
        StufenFall{"ZeitWenigerBei50", 50, [](CQMark& m) { m.VerringereZeitWert(); }, true, 45}),
    [](const auto& i) { return std::string(i.param.name); });

// ------------------------------------------------------------ switch codes

struct CodeFall {
    // One code with its value, applied to a fresh mark. The two numbers are listed in each case,
    // so that a code that touches the wrong one is noticed.
    int32_t code;
    int32_t wert;
    const char* an;        // switches on afterwards, from a fresh mark
    int32_t zeitWert;
    int32_t woherPunkte;
};
class MarkCode : public ::testing::TestWithParam<CodeFall> {};

TEST_P(MarkCode, SchaltetNachTabelle) {
    CQMark m;
    m.SetzeSchalterNachCode(GetParam().code, GetParam().wert);
    EXPECT_EQ(An(m), GetParam().an);
    EXPECT_EQ(m.lZeitWert, GetParam().zeitWert);
    EXPECT_EQ(m.lWoherPunkte, GetParam().woherPunkte);
}

// For plain switches a value other than 0 means on, so 127 with -1 lights Text3. Codes 137 to 140
// carry a number instead: 137 with 0 stores the time value 0 and still turns Spur and Wohin on,
// and 138 with 7 stores 7 where-from points. The limits of the setters and steps do not apply on
// this path. Codes 132, 135 and 145 leave the compared state as it was.
INSTANTIATE_TEST_SUITE_P(
    Marken, MarkCode,
    ::testing::Values(CodeFall{125, 1, "Kurz", 50, 1000}, CodeFall{126, 2, "Lang", 50, 1000},
                      CodeFall{127, -1, "Text3", 50, 1000}, CodeFall{128, 1, "Text4", 50, 1000},
                      CodeFall{129, 1, "Text5", 50, 1000}, CodeFall{130, 1, "Spur", 50, 1000},
                      CodeFall{131, 1, "Spur Nah", 50, 1000}, CodeFall{131, 0, "", 50, 1000},
                      CodeFall{134, 1, "Spur Woher", 50, 1000},
                      CodeFall{136, 1, "Spur Wohin", 50, 1000},
                      CodeFall{137, 0, "Spur Wohin", 0, 1000},
                      CodeFall{139, 3, "Spur Wohin", 3, 1000},
                      CodeFall{138, 7, "Spur Woher", 50, 7},
                      CodeFall{140, 0, "Spur Woher", 50, 0},
                      CodeFall{154, 1, "UmB", 50, 1000}, CodeFall{132, 1, "", 50, 1000},
                      CodeFall{135, 1, "", 50, 1000}, CodeFall{145, 1, "", 50, 1000}),
    [](const auto& i) { return FallName(i.param.code, i.param.wert); });

// Three switches pull Spur in. Turning two of them off again leaves Spur on, and turning Spur off
// leaves Wohin on, so a dependent switch can be on without its precondition.
TEST(CQMark, AusschaltenLaesstDieVoraussetzungenStehen) {
    CQMark m;
    m.SetzeSchalterNachCode(CQMark::CodeWoher, 1);
    m.SetzeSchalterNachCode(CQMark::CodeWohin, 1);
    m.SetzeSchalterNachCode(CQMark::CodeNahSpur, 1);
    m.SetzeSchalterNachCode(CQMark::CodeWoher, 0);
    m.SetzeSchalterNachCode(CQMark::CodeNahSpur, 0);
    EXPECT_EQ(An(m), "Spur Wohin");
    m.SetzeSchalterNachCode(CQMark::CodeSpur, 0);
    EXPECT_EQ(An(m), "Wohin");
}

// The 0 gets in through the switch code, and loading must not raise it to the minimum of 5 that
// SetzeZeitWert applies.
TEST(CQMark, ZeitWertNullBleibtImRecord) {
    CQMark m;
    m.SetzeSchalterNachCode(CQMark::CodeZeitWert, 0);
    CQMark geladen;
    CQSpeicherIStream is(RecordVon(m));
    geladen.Laden(is);
    EXPECT_EQ(geladen.lZeitWert, 0);
    EXPECT_TRUE(geladen.IstWohin());
}

// ------------------------------------------------------------ toggles

struct UmschaltFall {
    // The names expected after one and after two toggles, in the order in which An lists them.
    const char* name;
    std::function<void(CQMark&)> schalte;
    const char* einmal;   // after one toggle
    const char* zweimal;  // after the second
};
class MarkUmschalten : public ::testing::TestWithParam<UmschaltFall> {};

TEST_P(MarkUmschalten, AnZiehtVoraussetzungenMitAusNicht) {
    CQMark m;
    GetParam().schalte(m);
    EXPECT_EQ(An(m), GetParam().einmal);
    GetParam().schalte(m);
    EXPECT_EQ(An(m), GetParam().zweimal);
}

// The first toggle switches on the whole chain of preconditions, the second takes back just the
// toggled switch. Wohin2 shows a chain of three: first "Spur Wohin Wohin2", then "Spur Wohin". The
// long info text reacts only on a marked body, so the unmarked case stays empty both times.
INSTANTIATE_TEST_SUITE_P(
    Marken, MarkUmschalten,
    ::testing::Values(
        UmschaltFall{"Spur", [](CQMark& m) { m.UmschalteSpur(); }, "Spur", ""},
        UmschaltFall{"Woher", [](CQMark& m) { m.UmschalteWoher(); }, "Spur Woher", "Spur"},
        UmschaltFall{"Wohin", [](CQMark& m) { m.UmschalteWohin(); }, "Spur Wohin", "Spur"},
        UmschaltFall{"Wohin2", [](CQMark& m) { m.UmschalteWohin2(); }, "Spur Wohin Wohin2",
                     "Spur Wohin"},
        UmschaltFall{"NahSpur", [](CQMark& m) { m.UmschalteNahSpur(); }, "Spur Nah", "Spur"},
        UmschaltFall{"UmlaufBahn", [](CQMark& m) { m.UmschalteUmlaufBahn(); }, "Spur UmB", "Spur"},
        UmschaltFall{"SystemZeigen", [](CQMark& m) { m.UmschalteSystemZeigen(); },
                     "System Zeigen", "System"},
        UmschaltFall{"Jahreszeiten", [](CQMark& m) { m.UmschalteJahreszeiten(); },
                     "System Zeigen Jhr", "System Zeigen"},
        UmschaltFall{"AphelPerihel", [](CQMark& m) { m.UmschalteAphelPerihel(); },
                     "System Zeigen Mmx", "System Zeigen"},
        UmschaltFall{"Ellipse", [](CQMark& m) { m.UmschalteEllipse(); }, "System Zeigen Eli",
                     "System Zeigen"},
        UmschaltFall{"InfoLangUnmarkiert", [](CQMark& m) { m.UmschalteInfoLang(); }, "", ""},
        UmschaltFall{"InfoLangMarkiert",
                     [](CQMark& m) {
                         // Set again before both toggles, which changes nothing the second time,
                         // since the mark is still marked then.
                         m.bMarkiert = true;
                         m.UmschalteInfoLang();
                     },
                     "Markiert Lang", "Markiert"},
        UmschaltFall{"SetzeWoher",
                     [](CQMark& m) { m.SetzeWoher(!m.bWoher); }, "Spur Woher", "Spur"}),
    [](const auto& i) { return std::string(i.param.name); });

// The query needs the display switch and an info text together: with the switch alone it answers
// false, and setting Text4 makes it true.
TEST(CQMark, TextAnzeigeNurMitEinemInfoText) {
    CQMark m;
    m.bTextAnzeige = true;
    EXPECT_FALSE(m.IstTextAnzeige());
    m.SetzeInfoText4(true);
    EXPECT_TRUE(m.IstTextAnzeige());
    m.TextAnzeigeAus();
    EXPECT_FALSE(m.IstTextAnzeige());
}

// ------------------------------------------------------------ in an area

namespace {

// Plays nothing; keeps the names.
class MarkArea : public FeldWeltTest {
protected:
    // Builds a world with a 1000 x 750 window on a field of 2000 x 1500 at zoom 0.5. The pointers
    // kept here belong to the registry side and are not deleted by the fixture.
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueWelt(1000, 750, 0.5, CQPunkt(2000, 1500));
        welt->NeueWelt();  // a fresh message log
        reg = area->HolAreaObj();
        ASSERT_NE(reg, nullptr);
        einstellungen = reg->HolMarks();
        ASSERT_NE(einstellungen, nullptr);
    }
    // The new body takes its mark from the registry's settings at this point, so a test that wants
    // other defaults has to change them before calling.
    CQAreaGrv* Planet() {
        auto* p = new CQAreaGrv(area.get(), CQString("PLANET.ERDE"), 10.0, 1.0);
        p->ErzeugeMark();
        return p;
    }
    CQAreaMbl* Mobil() {
        auto* m = new CQAreaMbl(area.get(), 1, CQString("AREAMOBIL"));
        m->ErzeugeMark();
        return m;
    }
    // Tests compare two readings of this count, so messages from the set-up do not matter.
    int32_t Meldungen() const { return welt->HolInfo()->GibAnzahl(); }
    // The lamp colours of the status panels, in drawing order.
    std::vector<int> Lampen() const {
        std::vector<int> farben;
        for (const CQZnEbene* ebene : welt->GibZeichnen()->GibEbenen()) {
            // Plane, kind and id are checked together, so that other circles in the kept drawing
            // are not taken for lamps.
            if (ebene->Nr != 20) continue;
            for (const CQZnLayer* layer : ebene->Layers)
                for (const CQZnObjekt* o : layer->Objekte)
                    if (o->Art == CQZnObjekt::ArtKreis && o->Kennung == 127) farben.push_back(o->FuellFarbe);
        }
        return farben;
    }

    CQTamerixAreaObj* reg = nullptr;
    CQMarks* einstellungen = nullptr;
};

}  // namespace

struct WarnFall {
    // How many bodies are marked before the one under test, and how many warnings that one should
    // raise.
    int32_t markiert;
    int32_t warnungen;
};
class MarkWarnung : public MarkArea, public ::testing::WithParamInterface<WarnFall> {};

// A warning is a hint and not a refusal: the body is marked in both cases. The limit is compared
// with the bodies already marked, so with the default maximum of 30 the warning first comes when
// 31 are marked.
TEST_P(MarkWarnung, UeberDemMaximumEinmalUndMarkiertTrotzdem) {
    KrachLog* krach = SetzeKrachLog(welt.get());
    // Marking without a registry sets up the starting state without raising warnings on the way.
    for (int32_t i = 0; i < GetParam().markiert; ++i) Planet()->GibMark()->SetzeMarkiert(true, nullptr);
    Planet();
    // The registry works with a stored count, which has to be brought up to date after marks were
    // changed behind its back.
    reg->ZaehleMarken();
    ASSERT_EQ(reg->GibMarkZahl(), GetParam().markiert);
    // New bodies are appended to the registry's list, so the last entry is the unmarked planet
    // created just above.
    CQMark* neu = reg->GibGrvListe().back()->GibMark();
    const int32_t vorher = Meldungen();
    EXPECT_TRUE(neu->SetzeMarkiert(true, reg));
    EXPECT_TRUE(neu->IstMarkiert());
    EXPECT_EQ(Meldungen() - vorher, GetParam().warnungen);
    if (GetParam().warnungen > 0) {
        EXPECT_EQ(*welt->HolInfo()->GibZeile(0), CQString("Maximale Anzahl von Makierungen erreicht!"));
    }
    // The sound log must hold as many names as there are messages: none for 30 marked bodies, one
    // "Warnung" for 31.
    EXPECT_EQ(krach->namen.size(), static_cast<std::size_t>(GetParam().warnungen));
    for (const std::string& name : krach->namen) EXPECT_EQ(name, "Warnung");
}

INSTANTIATE_TEST_SUITE_P(Marken, MarkWarnung,
                         ::testing::Values(WarnFall{30, 0}, WarnFall{31, 1}),
                         [](const auto& i) { return FallName("Markiert", i.param.markiert); });

// Marking with a registry overwrites the body's trace switches with those of the settings: its own
// Woher goes out, Spur and Wohin come on. It also turns on the area's display and marks the
// settings, whose short info text comes on without reaching the body.
TEST_F(MarkArea, MarkierenNimmtDieSpurenDerEinstellungen) {
    area->SetzMarkierung(false);
    einstellungen->bSpur = einstellungen->bWohin = true;
    CQAreaMbl* m = Mobil();
    CQMark* mark = m->GibMark();
    mark->bWoher = true;
    EXPECT_TRUE(mark->SetzeMarkiert(true, reg));
    EXPECT_TRUE(area->IstMarkierungAn());
    EXPECT_TRUE(einstellungen->IstMarkiert());
    EXPECT_TRUE(einstellungen->IstInfoKurz());
    EXPECT_EQ(An(*mark), "Markiert Spur Wohin");

    // Unmarking leaves the display and the settings alone.
    EXPECT_FALSE(mark->SetzeMarkiert(false, reg));
    EXPECT_TRUE(area->IstMarkierungAn());
    EXPECT_TRUE(einstellungen->IstMarkiert());
    EXPECT_EQ(An(*mark), "Spur Wohin");
}

TEST_F(MarkArea, EinFahrzeugBehaeltKeinSystem) {
    // Pointers to the fields allow one loop to switch on the five system switches and two text
    // switches that the new marks will copy.
    for (auto* an : {&einstellungen->bSystem, &einstellungen->bSystemZeigen,
                     &einstellungen->bAphelPerihel, &einstellungen->bJahreszeiten,
                     &einstellungen->bEllipse, &einstellungen->bInfoLang,
                     &einstellungen->bTextAnzeige})
        *an = true;
    einstellungen->lZeitWert = 0;
    einstellungen->lMaxMarken = 3;
    CQMark* fahrzeug = Mobil()->GibMark();
    CQMark* planet = Planet()->GibMark();
    EXPECT_EQ(fahrzeug->GibKlassenName(), "CQMark");
    // The craft's mark copies the same settings but drops the five system switches, while the
    // planet below keeps them.
    EXPECT_EQ(An(*fahrzeug), "Lang Anzeige");
    EXPECT_EQ(An(*planet), "Lang Anzeige System Zeigen Mmx Jhr Eli");
    EXPECT_EQ(planet->lZeitWert, 0);
    EXPECT_EQ(planet->lMaxMarken, 3);
}

TEST_F(MarkArea, KopieSetztAuswahlZurueckUndGibtDieTiefeDerSpur) {
    einstellungen->bTextAnzeige = true;  // without an info text it stays off
    einstellungen->bMarkiert = true;
    einstellungen->bAusgewaehlt = einstellungen->bMarkierungAktiv = true;
    einstellungen->bReserve = 1;
    einstellungen->lWoherPunkte = 40;
    CQAreaGrv* p = Planet();
    // The trail has to exist before the settings are taken over, since the copy passes its depth
    // on to it.
    CQTxGeoSpr* spur = p->ErzeugeGeoSpur();
    CQMark* mark = p->GibMark();
    // Marked is taken over, but selection, active marking and the reserve byte are reset. The text
    // display was switched on without an info text and is therefore dropped too.
    mark->UebernimmEinstellungen(einstellungen);
    EXPECT_EQ(An(*mark), "Markiert");
    EXPECT_EQ(mark->bReserve, 0);
    EXPECT_EQ(spur->GibWoher()->GibMaxAnzahl(), 40);
    // The step from 40 to 45 must reach both the absolute and the relative point list of the
    // trail.
    mark->ErhoeheWoherPunkte();
    EXPECT_EQ(spur->GibWoher()->GibMaxAnzahl(), 45);
    EXPECT_EQ(spur->GibWoherRelativ()->GibMaxAnzahl(), 45);
    // Null settings must leave the mark untouched, so the 45 from the step before remains.
    mark->UebernimmEinstellungen(nullptr);
    EXPECT_EQ(mark->lWoherPunkte, 45);
}

// A celestial body keeps its orbit observation only while the settings it
// takes have system recognition on.
struct SystemFall {
    const char* name;
    bool system;
    bool bleibt;
};
class MarkSystem : public MarkArea, public ::testing::WithParamInterface<SystemFall> {};

TEST_P(MarkSystem, BeobachtungNurMitSystemErkennung) {
    CQAreaGrv* p = Planet();
    ASSERT_NE(p->GibEigen(), nullptr);
    // Makes sure there is an observation to lose; without it the case with the switch off would
    // pass for the wrong reason.
    p->GibEigen()->HolBeobachtung();
    einstellungen->bSystem = GetParam().system;
    p->GibMark()->UebernimmEinstellungen(einstellungen);
    EXPECT_EQ(p->GibEigen()->GibBeobachtung() != nullptr, GetParam().bleibt);
}

INSTANTIATE_TEST_SUITE_P(Einstellungen, MarkSystem,
                         ::testing::Values(SystemFall{"SystemAn", true, true}, SystemFall{"SystemAus", false, false}),
                         [](const auto& i) { return FallName(i.param.name); });

TEST_F(MarkArea, WendeAnAufEinenOderAlle) {
    area->SetzMarkierung(false);
    CQAreaGrv* p = Planet();
    CQAreaMbl* m = Mobil();
    einstellungen->bUmlaufBahn = true;

    einstellungen->WendeAn(p);  // one body: the display stays off
    EXPECT_FALSE(area->IstMarkierungAn());
    EXPECT_TRUE(p->GibMark()->IstUmlaufBahn());
    EXPECT_FALSE(m->GibMark()->IstUmlaufBahn());

    // Null stands for the whole registry. Here the area's display comes on and the settings become
    // marked with short info text, which the bodies then take over together with the orbit switch.
    einstellungen->WendeAn(nullptr);
    EXPECT_TRUE(area->IstMarkierungAn());
    EXPECT_TRUE(einstellungen->IstMarkiert());
    EXPECT_TRUE(einstellungen->IstInfoKurz());
    EXPECT_EQ(An(*m->GibMark()), "Markiert Kurz UmB");
    EXPECT_EQ(An(*p->GibMark()), "Markiert Kurz UmB");

    // A fresh CQMarks has its orbit switch off, so if it reached the bodies, the craft's UmB would
    // go out.
    CQMarks ohne;
    einstellungen->bUmlaufBahn = false;
    ohne.WendeAn(nullptr);  // no registry: nothing
    EXPECT_TRUE(m->GibMark()->IstUmlaufBahn());
}

// Applied to all bodies, the settings' second forecast decides whether the
// entries already watched by the look-ahead draw their near-miss lines; one
// body alone leaves the entries as they are.
TEST_F(MarkArea, WendeAnAufAlleGibtDieZweitePrognoseDenBeobachteten) {
    CQAreaGrv* p = Planet();
    CQAreaMbl* m = Mobil();
    CQGrvFlugbahn* flugbahn = reg->GibGrvFlugbahn();
    for (const CQMobile* k : std::vector<const CQMobile*>{p, m}) {
        auto* e = new CQFlgbahn();
        // The id ties the flight path entry to its body; the connection flag starts at 0 so that a
        // change can be seen.
        e->lObjektId = k->GibId();
        e->bVerbinden = 0;
        flugbahn->HaengeAn(e);
    }
    // Reads the flags in list order: first the planet's entry, then the craft's.
    auto verbinden = [flugbahn] {
        std::vector<int> v;
        for (const CQFlgbahn* e : flugbahn->GibEintraege()) v.push_back(e->bVerbinden);
        return v;
    };

    einstellungen->UmschalteWohin2();
    einstellungen->WendeAn(p);
    EXPECT_EQ(verbinden(), (std::vector<int>{0, 0}));
    einstellungen->WendeAn(nullptr);
    EXPECT_EQ(verbinden(), (std::vector<int>{1, 1}));
    EXPECT_TRUE(m->GibMark()->IstWohin2());

    // The second toggle turns the second forecast off again, and applying the settings to everyone
    // has to carry that back into the entries as 0.
    einstellungen->UmschalteWohin2();
    einstellungen->WendeAn(nullptr);
    EXPECT_EQ(verbinden(), (std::vector<int>{0, 0}));
}

// Activating a mark turns the area's free view on, deactivating turns it off. The view is cleared
// first, so that the first half really shows a change.
TEST_F(MarkArea, ZentrumVerlassenLoeschtDieFreieSicht) {
    CQMark* mark = Planet()->GibMark();
    area->SetzFreieSicht(false);
    EXPECT_TRUE(mark->SetzeMarkierungAktiv(true));
    EXPECT_TRUE(area->IstFreieSicht());
    EXPECT_FALSE(mark->SetzeMarkierungAktiv(false));
    EXPECT_FALSE(area->IstFreieSicht());
}

struct LampenFall {
    const char* name;
    bool inf;
    std::function<void(CQMarks&)> setze;
    std::vector<int> farben;  // Inf Ktx Ltx Spr Her Hin UmB Sys Szg Jhr Mmx Eli
};
class MarkInfoFeld : public MarkArea, public ::testing::WithParamInterface<LampenFall> {};

// Draws the settings panel once and compares the lamp colours in drawing order, so an expected
// list has to name twelve lamps from left to right.
TEST_P(MarkInfoFeld, LampenNachAbhaengigkeit) {
    area->SetzMarkierung(GetParam().inf);
    GetParam().setze(*einstellungen);
    welt->GibZeichnen()->RuckSetzen();
    einstellungen->ZeichneInfoFeld(welt->GibZeichnen());
    EXPECT_EQ(Lampen(), GetParam().farben);
}

// A lamp is 249 when its switch is off, 185 when it is on and takes effect, and 201 when it is on
// but a precondition is missing. In "OhneSystemZeigen" Sys gets 185, but Mmx gets 201 because Szg
// is off. Without Inf even the switches whose other preconditions are met stay at 201.
INSTANTIATE_TEST_SUITE_P(
    Marken, MarkInfoFeld,
    ::testing::Values(
        LampenFall{"AllesAus", false, [](CQMarks&) {},
                   {249, 249, 249, 249, 249, 249, 249, 249, 249, 249, 249, 249}},
        LampenFall{"OhneInf", false,
                   [](CQMarks& m) {
                       // The fields are written directly, since the toggles would switch on the
                       // missing preconditions that these cases are about.
                       m.bInfoKurz = m.bSpur = m.bWoher = true;
                       m.bSystem = m.bSystemZeigen = m.bEllipse = true;
                   },
                   {249, 201, 249, 201, 201, 249, 249, 201, 201, 249, 249, 201}},
        LampenFall{"OhneSpurUndSystem", true,
                   [](CQMarks& m) { m.bWoher = m.bUmlaufBahn = m.bSystemZeigen = m.bJahreszeiten = true; },
                   {185, 249, 249, 249, 201, 249, 201, 249, 201, 201, 249, 249}},
        LampenFall{"OhneSystemZeigen", true,
                   [](CQMarks& m) { m.bSystem = m.bAphelPerihel = true; },
                   {185, 249, 249, 249, 249, 249, 249, 185, 249, 249, 201, 249}},
        LampenFall{"AllesWirksam", true,
                   [](CQMarks& m) {
                       m.bInfoKurz = m.bInfoLang = m.bSpur = m.bWoher = m.bWohin = true;
                       m.bUmlaufBahn = m.bSystem = m.bSystemZeigen = true;
                       m.bJahreszeiten = m.bAphelPerihel = m.bEllipse = true;
                   },
                   {185, 185, 185, 185, 185, 185, 185, 185, 185, 185, 185, 185}}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(MarkArea, InfoFeldTexteAmFensterRand) {
    einstellungen->lWohinPunkte = 30;
    welt->GibZeichnen()->RuckSetzen();
    einstellungen->ZeichneInfoFeld(welt->GibZeichnen());
    std::vector<std::string> texte;
    std::vector<double> x;  // where the kept text starts
    for (const CQZnEbene* ebene : welt->GibZeichnen()->GibEbenen())
        for (const CQZnLayer* layer : ebene->Layers)
            for (const CQZnObjekt* o : layer->Objekte)
                if (o->Text && o->Punkt1) {
                    texte.push_back(o->Text->CStr());
                    x.push_back(o->Punkt1->X());
                }
    ASSERT_EQ(texte.size(), 2u);
    // The labels stand in the same order as the lamps, so the two have to be changed together.
    EXPECT_EQ(texte[0], "Inf Ktx Ltx Spr Her Hin UmB Sys Szg Jhr Mmx Eli");
    EXPECT_EQ(texte[1], "HerMP(1000) | HinMP(30) | ZtVal(50)");
    // Half of the 1000 pixel window is 500, so the text starts at 312.
    EXPECT_DOUBLE_EQ(x[0], 1000 * 0.5 - 188);  // anchored at its left edge
}

TEST_F(MarkArea, MarkFeldZeigtEinzelmarkenUndZentrum) {
    welt->GibZeichnen()->RuckSetzen();
    einstellungen->ZeichneMarkFeld(welt->GibZeichnen());
    EXPECT_EQ(Lampen(), (std::vector<int>{249, 249, 249, 249, 249, 249}));
    reg->SetzZentrum(Planet());
    // Clears the kept orders, so that the lamps of the first drawing are not read a second time.
    welt->GibZeichnen()->RuckSetzen();
    einstellungen->ZeichneMarkFeld(welt->GibZeichnen());
    // Choosing a centre lights the first and the sixth lamp; the four between them stay off.
    EXPECT_EQ(Lampen(), (std::vector<int>{185, 249, 249, 249, 249, 185}));
}
