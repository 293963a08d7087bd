// Conditions measured on craft of a real area: the craft's systems, the
// area's counters and switches, the world's input slots, the list's status
// table; the records of the condition tasks.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <string>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaGrvMtrie.h"
#include "base/CQKlassenFabrik.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "craft/CQElemente.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQMark.h"
#include "tasks/CQAfgb_TestAuf.h"
#include "tasks/CQAufgaben.h"
#include "tests/common/Bytes.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/SpeicherStream.h"
#include "tests/craft/MblTyp.h"
#include "ui/CQBefehle.h"

namespace {

// Puts one world with two equipped craft under each fixture test and checks what a condition code
// measures, how it is compared and what text the comparison leaves behind. The table cases run a
// preparation on that world, pass one code to Pruefe and compare result, texts and beep count.
// Later tests cover the byte records of the tasks, what their constructors evaluate at once, and a
// while block stepped through its list. The beep counter is a global shared by these tests, so the
// fixture resets it and swaps the beep function in and out.
int32_t piepZahl = 0;
// The argument is ignored on purpose: the tests care how often a beep was requested, not which
// one.
void ZaehlePiep(int32_t) { ++piepZahl; }

// What a case may set up before its condition is tested.
struct Umgebung {
    CQAreaMbl* mbl = nullptr;     // the owner, an equipped flyer
    CQAreaMbl* zweiter = nullptr; // a second flyer named "Zweiter"
    CQAufgaben* liste = nullptr;  // the owner's list
    CQTamerixAreaObj* reg = nullptr;
    CQTamerixWelt* welt = nullptr;
    CQTamerixArea* area = nullptr;
};
using Vorbereitung = void (*)(Umgebung&);

// The table fills these fields by position. The two neighbouring bools would swap without a
// compile error, so keep the order when adding a field.
struct BedingungsFall {
    // Becomes the test name's suffix, so it must be unique within the table and consist of
    // letters, digits or underscores, as googletest requires.
    const char* name;
    int32_t bedingung;
    Vorbereitung vorbereiten;  // may be null
    // Operator of the first comparison. The second one is fixed to "TRUE" in the test body, so the
    // expected result hangs on this operator and wert alone.
    const char* vergleich;
    double wert;
    const char* objekt;        // the named craft, "" the owner
    bool solangeBis;           // evaluated by a SOLANGEBIS_B, else by a GEHZUWENN
    bool erwartet;
    // Written in the form "(measured operator value)" with one decimal; it is empty for operators
    // that hold without comparing.
    const char* text;          // PruefText1
    // Beeps during the evaluation alone; those of the preparation are not counted.
    int32_t piepe;
};

// A level area with a flyer type: hull, fusion plant with battery, engine
// with tank; no weapon bay.
class BedingungsWelt : public FeldWeltTest {
protected:
    // The order matters: the world comes first, then the type is equipped and entered in the area,
    // and only then are craft built, because they name their type by the string "FLIEGER".
    void SetUp() override {
        FeldWeltTest::SetUp();
        // The beep function belongs to the class, not to a task, so it outlives the test. The
        // previous one is kept here for TearDown to put back.
        altPiep = CQAfgb_TestAuf::SetzePiep(ZaehlePiep);
        piepZahl = 0;
        BaueFensterloseWelt(CQPunkt(10000.0, 10000.0));
        u.reg = area->HolAreaObj();
        u.welt = welt.get();
        u.area = area.get();
        CQDefAreaMbl* def = NeuerTyp(*area, "FLIEGER", 1001);
        RuesteFliegerAus(def);
        TrageTypEin(*area, def);
        u.mbl = Neu("Eigner", CQPunkt(3000.0, 3000.0));
        u.zweiter = Neu("Zweiter", CQPunkt(6000.0, 6000.0));
        u.liste = u.mbl->GibAufgaben();
    }
    // Puts the old beep function back before the base fixture tears the world down; otherwise
    // later tests in this program would go on counting into piepZahl.
    void TearDown() override {
        CQAfgb_TestAuf::SetzePiep(altPiep);
        FeldWeltTest::TearDown();
    }
    // The name set here is what a condition's object name is matched with, so a row naming
    // "Zweiter" reaches the second craft. The distinct positions keep the two apart.
    CQAreaMbl* Neu(const char* name, const CQPunkt& wo) {
        auto* m = new CQAreaMbl(area.get(), 1, CQString("FLIEGER"));
        m->SetzeName(name);
        m->SetzePosition(wo);
        return m;
    }

    // Raw pointers into the world of the current test. Googletest builds a new fixture object for
    // every test, so nothing carries over from one row to the next.
    Umgebung u;
    CQAfgb_TestAuf::PiepFunktion altPiep = nullptr;
};

// The parameter is added in a class of its own so that the TEST_F cases below can use the same
// world without one.
class Bedingungen : public BedingungsWelt, public ::testing::WithParamInterface<BedingungsFall> {};

}  // namespace

TEST_P(Bedingungen, MessenUndVergleichen) {
    const BedingungsFall& f = GetParam();
    // Several preparations use plant and engine without a null check, so a craft that came out
    // unequipped must stop the test here.
    ASSERT_NE(u.mbl->GibKraftWerk(), nullptr);
    ASSERT_NE(u.mbl->GibTreibWerk(), nullptr);
    if (f.vorbereiten) f.vorbereiten(u);
    // Reset after the preparation, so that only beeps made by Pruefe are compared with the row.
    piepZahl = 0;

    CQAfgb_SolangeBis_B solange;
    CQAfgb_GehZuWenn geh;
    // The two task classes have no common type for the conditional operator; casting one branch to
    // the base makes both a base reference. The object behind it stays a while block or a jump,
    // which decides the result for code 1022.
    CQAfgb_TestAuf& t = f.solangeBis ? static_cast<CQAfgb_TestAuf&>(solange) : geh;
    // The second comparison always holds, so the return value is the outcome of the first. For
    // "Kleiner", 2.5 is measured, 2.5 < 3.0 holds, and the result is true with the text
    // "(2.5<3.0)".
    EXPECT_EQ(t.Pruefe(t, u.mbl, u.liste, f.bedingung, f.vergleich, f.wert, "TRUE", 0.0, f.objekt), f.erwartet);
    EXPECT_STREQ(t.PruefText1.CStr(), f.text);
    // The second comparison is "TRUE": no text, so the whole text is the first.
    EXPECT_STREQ(t.PruefText2.CStr(), "");
    EXPECT_STREQ(t.GesamtText().CStr(), f.text);
    EXPECT_STREQ(t.PruefObjekt.CStr(), f.objekt);
    EXPECT_EQ(piepZahl, f.piepe);
}

namespace {

void TreibWerkAn(Umgebung& u) { u.mbl->StarteTreibWerk(-1); }
// 2.5 has an exact binary form, so the rows with "<>", "<=" and "=" test the comparison itself and
// not rounding.
void Langsam(Umgebung& u) { u.mbl->SetzeStartGeschwindigkeit(2.5); }
void ZweiterSchnell(Umgebung& u) { u.zweiter->SetzeStartGeschwindigkeit(1.5); }
void AkkuLeer(Umgebung& u) { u.mbl->GibKraftWerk()->SetzeLadung(0.0); }
void AkkuHalb(Umgebung& u) {
    CQAreaMblKraftWerk* k = u.mbl->GibKraftWerk();
    // One percent above the half mark, so the row does not depend on what happens exactly at half.
    k->SetzeLadung(k->GibHalbeKapazitaet() * 1.01);
}
// Fills the plant's tank to a share of its capacity. The row with 0.5 measures 0 and the one with
// 0.6 measures 1 for code 1009, so exactly half does not count as over half.
void KraftTank(Umgebung& u, double anteil) {
    CQAreaMblKraftWerk* k = u.mbl->GibKraftWerk();
    k->SetzeInhalt(anteil * k->GibKapazitaet());
}
void KraftTank60(Umgebung& u) { KraftTank(u, 0.6); }
void KraftTank50(Umgebung& u) { KraftTank(u, 0.5); }
// The same for the engine's tank. For code 1014 a share of 0.85 measures 0 and 0.9 measures 1,
// while 0.85 is enough for code 1010.
void TreibTank(Umgebung& u, double anteil) {
    CQAreaMblTreibWerk* w = u.mbl->GibTreibWerk();
    w->SetzeInhalt(anteil * w->GibKapazitaet());
}
void TreibTank90(Umgebung& u) { TreibTank(u, 0.9); }
void TreibTank85(Umgebung& u) { TreibTank(u, 0.85); }
// Sets only the second argument of the status entry, FeindId only the third. Code 1022 answers to
// the former in a while block and to the latter in a jump, so the two setups give opposite results
// for the two classes.
void FeindGemeldet(Umgebung& u) { u.liste->SetzeStatus(28, 1, 0); }
void FeindId(Umgebung& u) { u.liste->SetzeStatus(28, 0, 7); }
void ZielErreicht(Umgebung& u) { u.liste->SetzeStatus(26, 1, 0); }
// Counterpart of ZielErreicht on the other craft's list. Together they show that code 1020 reads
// the list of the named craft and not the one handed to Pruefe.
void ZweiterZiel(Umgebung& u) { u.zweiter->GibAufgaben()->SetzeStatus(26, 1, 0); }
// Presets the random value in percent; the condition measures it as a fraction, so 40 becomes 0.4.
void Zufall40(Umgebung& u) { u.reg->SetzTestProzente({40.0}); }
// A world without window has no input layer of its own.
void UmlfrGedrueckt(Umgebung& u) {
    if (!u.welt->pBefehle) u.welt->pBefehle = new CQBefehle(u.welt);
    // Marks a single input slot. Code 1047 then measures 1 while 1048 still measures 0, which
    // shows that the two codes read different slots.
    u.welt->pBefehle->Befehle[154].Anzahl = 1;
}
void MausAn(Umgebung& u) { u.welt->bMausAn = true; }
// Only the short info is switched on: codes 1040 and 1038 measure 1 from it, and 1041 stays 0.
void InfoKurz(Umgebung& u) { u.reg->HolMarks()->bInfoKurz = true; }
void InUmlauf(Umgebung& u) { u.mbl->SetzeInUmlaufBahn(true); }
void GleicheNote(Umgebung& u) {
    u.mbl->SetzeNote("C4");
    u.zweiter->SetzeNote("C4");
}
// A moving planet of the name: found by name, but no craft.
void PlanetErde(Umgebung& u) {
    auto* p = new CQAreaGrv(u.area, CQString("PLANET.ERDE"), 0.0, 0.0);
    p->SetzeName("Erde");
    p->SetzePosition(CQPunkt(8000.0, 2000.0));
    // A speed other than 0 is needed: the row expects 0, and a planet at rest would give that even
    // if it were measured.
    p->SetzeStartGeschwindigkeit(3.0);
    // Without this check the row would also pass if the name were not found at all, since a
    // missing object measures 0 too.
    if (u.reg->FindeObjekt("Erde") != p) ADD_FAILURE() << "planet not in the registry";
}
void Inaktiv(Umgebung& u) { u.mbl->SetzAktiv(false); }
void Fertig(Umgebung& u) { u.mbl->SetzeFertig(true); }
// The counts come from the housekeeping pass.
void Gezaehlt(Umgebung& u) { u.reg->Aufraeumen(true, false); }
// Both craft get a note, so the 0 expected for code 1061 comes from the notes being different and
// not from one being unset.
void AndereNote(Umgebung& u) {
    u.mbl->SetzeNote("C4");
    u.zweiter->SetzeNote("D4");
}

}  // namespace

// The text is written whether or not the comparison holds: "GroesserGleich" is false and still
// leaves "(2.5>=2.6)". It also uses its own spelling, "==" for "=" and "<>" for "!=". A wrong sign
// therefore shows up in the text even where the result happens to agree.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Bedingungen,
    ::testing::Values(
        // Every operator, on the engine state and the speed.
        BedingungsFall{"GleichLaeuft", 1007, TreibWerkAn, "=", 1.0, "", false, true, "(1.0==1.0)", 0},
        BedingungsFall{"GleichSteht", 1007, nullptr, "=", 1.0, "", false, false, "(0.0==1.0)", 0},
        BedingungsFall{"StoppBeiStillstand", 1006, nullptr, "=", 1.0, "", false, true, "(1.0==1.0)", 0},
        BedingungsFall{"Kleiner", 1005, Langsam, "<", 3.0, "", false, true, "(2.5<3.0)", 0},
        BedingungsFall{"Groesser", 1005, Langsam, ">", 3.0, "", false, false, "(2.5>3.0)", 0},
        BedingungsFall{"Ungleich", 1005, Langsam, "<>", 2.5, "", false, false, "(2.5<>2.5)", 0},
        BedingungsFall{"UngleichAusruf", 1005, Langsam, "!=", 3.0, "", false, true, "(2.5<>3.0)", 0},
        BedingungsFall{"KleinerGleich", 1005, Langsam, "<=", 2.5, "", false, true, "(2.5<=2.5)", 0},
        BedingungsFall{"GroesserGleich", 1005, Langsam, ">=", 2.6, "", false, false, "(2.5>=2.6)", 0},
        // "=" is exact: 2.5 against 2.45 prints alike at one decimal and differs.
        BedingungsFall{"GleichGenau", 1005, Langsam, "=", 2.45, "", false, false, "(2.5==2.5)", 0},
        BedingungsFall{"Wahr", 1005, Langsam, "TRUE", 99.0, "", false, true, "", 0},
        BedingungsFall{"DoppelGleichHaeltImmer", 1005, Langsam, "==", 99.0, "", false, true, "", 0},
        BedingungsFall{"LeerHaeltImmer", 1005, Langsam, "", 99.0, "", false, true, "", 0},
        // Named craft: measured instead of the owner; a missing one measures 0.
        BedingungsFall{"BenanntesFahrzeug", 1005, ZweiterSchnell, "=", 1.5, "Zweiter", false, true, "(1.5==1.5)", 0},
        BedingungsFall{"FehlendesFahrzeug", 1005, Langsam, "=", 0.0, "Keiner", false, true, "(0.0==0.0)", 0},
        BedingungsFall{"KoerperIstKeinFahrzeug", 1005, PlanetErde, "=", 0.0, "Erde", false, true, "(0.0==0.0)", 0},
        BedingungsFall{"FehlendesZaehltObjekte", 1049, Gezaehlt, "=", 2.0, "Keiner", false, true, "(2.0==2.0)", 0},
        BedingungsFall{"ZaehltFahrzeuge", 1051, Gezaehlt, "=", 2.0, "", false, true, "(2.0==2.0)", 0},
        BedingungsFall{"StatusDesBenannten", 1020, ZweiterZiel, "=", 1.0, "Zweiter", false, true, "(1.0==1.0)", 0},
        BedingungsFall{"StatusNichtDesEigners", 1020, ZielErreicht, "=", 1.0, "Zweiter", false, false, "(0.0==1.0)", 0},
        // Battery and tanks.
        BedingungsFall{"AkkuVollAmStart", 1012, nullptr, "=", 1.0, "", false, true, "(1.0==1.0)", 0},
        BedingungsFall{"AkkuLeerNichtVoll", 1012, AkkuLeer, "=", 1.0, "", false, false, "(0.0==1.0)", 0},
        BedingungsFall{"AkkuUeberHalb", 1008, AkkuHalb, "=", 1.0, "", false, true, "(1.0==1.0)", 0},
        BedingungsFall{"AkkuLeerNichtHalb", 1008, AkkuLeer, "=", 1.0, "", false, false, "(0.0==1.0)", 0},
        BedingungsFall{"KraftTankUeberHalb", 1009, KraftTank60, "=", 1.0, "", false, true, "(1.0==1.0)", 0},
        BedingungsFall{"KraftTankGenauHalb", 1009, KraftTank50, "=", 1.0, "", false, false, "(0.0==1.0)", 0},
        BedingungsFall{"KraftTankNichtVoll", 1013, KraftTank60, "=", 1.0, "", false, false, "(0.0==1.0)", 0},
        BedingungsFall{"TreibTankVoll", 1014, TreibTank90, "=", 1.0, "", false, true, "(1.0==1.0)", 0},
        BedingungsFall{"TreibTankGenau85", 1014, TreibTank85, "=", 1.0, "", false, false, "(0.0==1.0)", 0},
        BedingungsFall{"TreibTankHalb", 1010, TreibTank85, "=", 1.0, "", false, true, "(1.0==1.0)", 0},
        // No weapon bay, no rockets.
        BedingungsFall{"OhneWaffenKeinLager", 1011, nullptr, "=", 0.0, "", false, true, "(0.0==0.0)", 0},
        BedingungsFall{"OhneVorhaltRichtung", 1016, nullptr, "=", 0.0, "", false, true, "(0.0==0.0)", 0},
        BedingungsFall{"KeineRaketen", 1027, nullptr, "=", 1.0, "", false, true, "(1.0==1.0)", 0},
        // The enemy wait reads alike only for a while block.
        BedingungsFall{"FeindGemeldetSolange", 1022, FeindGemeldet, "=", 1.0, "", true, true, "(1.0==1.0)", 0},
        BedingungsFall{"FeindGemeldetGehZu", 1022, FeindGemeldet, "=", 1.0, "", false, false, "(0.0==1.0)", 0},
        BedingungsFall{"FeindIdSolange", 1022, FeindId, "=", 1.0, "", true, false, "(0.0==1.0)", 0},
        BedingungsFall{"FeindIdGehZu", 1022, FeindId, "=", 1.0, "", false, true, "(1.0==1.0)", 0},
        // World, registry and marks.
        BedingungsFall{"Zufall", 1001, Zufall40, "=", 0.4, "", false, true, "(0.4==0.4)", 0},
        BedingungsFall{"SlotGedrueckt", 1047, UmlfrGedrueckt, "=", 1.0, "", false, true, "(1.0==1.0)", 0},
        BedingungsFall{"SlotNicht", 1048, UmlfrGedrueckt, "=", 1.0, "", false, false, "(0.0==1.0)", 0},
        BedingungsFall{"Maus", 1028, MausAn, "=", 1.0, "", false, true, "(1.0==1.0)", 0},
        BedingungsFall{"InfoKurz", 1040, InfoKurz, "=", 1.0, "", false, true, "(1.0==1.0)", 0},
        BedingungsFall{"GesamtInfo", 1038, InfoKurz, "=", 1.0, "", false, true, "(1.0==1.0)", 0},
        BedingungsFall{"InfoLangAus", 1041, InfoKurz, "=", 1.0, "", false, false, "(0.0==1.0)", 0},
        BedingungsFall{"Umlaufbahn", 1019, InUmlauf, "=", 1.0, "", false, true, "(1.0==1.0)", 0},
        BedingungsFall{"ObjektAktiv", 1017, nullptr, "=", 1.0, "", false, true, "(1.0==1.0)", 0},
        BedingungsFall{"ObjektInaktiv", 1017, Inaktiv, "=", 1.0, "", false, false, "(0.0==1.0)", 0},
        BedingungsFall{"ObjektFertig", 1018, Fertig, "=", 1.0, "", false, true, "(1.0==1.0)", 0},
        BedingungsFall{"ObjektNichtFertig", 1018, nullptr, "=", 1.0, "", false, false, "(0.0==1.0)", 0},
        BedingungsFall{"GleicherTon", 1061, GleicheNote, "=", 1.0, "Zweiter", false, true, "(1.0==1.0)", 0},
        BedingungsFall{"AndererTon", 1061, AndereNote, "=", 1.0, "Zweiter", false, false, "(0.0==1.0)", 0},
        // Codes without measurement beep once and compare 0.
        BedingungsFall{"Default", 1002, nullptr, "=", 0.0, "", false, true, "(0.0==0.0)", 1},
        BedingungsFall{"Nicht", 1003, Langsam, "=", 0.0, "", false, true, "(0.0==0.0)", 1},
        BedingungsFall{"MarkAste", 1034, nullptr, "<", 1.0, "", false, true, "(0.0<1.0)", 1},
        BedingungsFall{"Unbekannt", 0, nullptr, "=", 0.0, "", false, true, "(0.0==0.0)", 1},
        BedingungsFall{"UeberDemBereich", 1062, nullptr, "=", 0.0, "", false, true, "(0.0==0.0)", 1}),
    [](const auto& i) { return std::string(i.param.name); });

namespace {

// Base record of a task: display word, Nr, Art, Schritte, Aktiv, Erfolg.
Bytes Basis(const std::string& wort, int32_t nr, int32_t art, int32_t schritte, uint8_t aktiv) {
    // The last byte, Erfolg, is fixed at 1; the Aktiv byte before it is the caller's choice. The
    // order and width of these parts are the stored layout and must match what Laden reads.
    return Folge({Text(wort), Ganz(nr), Ganz(art), Ganz(schritte), {aktiv, 1}});
}

// Reads the record into a fresh object of the class and writes it again.
template <class T>
Bytes WiederGeschrieben(const Bytes& record, T& objekt) {
    // The object comes from the caller so that its fields can be checked after the round trip.
    CQSpeicherIStream is(record);
    objekt.Laden(is);
    // The whole record must be consumed; bytes left over would shift whatever follows the task in
    // a longer stream.
    EXPECT_EQ(is.GibPosition(), record.size());
    return RecordVon(objekt);
}

// Eight bytes of the unused field, not a round number.
const Bytes kReserve = {1, 2, 3, 4, 5, 6, 7, 8};

}  // namespace

TEST(BedingungsRecords, GehZuWennMitMarkeVorDenVergleichen) {
    const Bytes record = Folge({Basis("GehZuWenn", 3, 5, 2, 1), Ganz(1007), kReserve, Real(1.0), Real(-2.5),
                                Text("Ziel"), Text("="), Text("TRUE"), Text("Zweiter")});
    CQAfgb_GehZuWenn g;
    // Byte equality also covers the eight reserve bytes, which no field check below looks at: they
    // must come back as they were read.
    EXPECT_EQ(WiederGeschrieben(record, g), record);
    EXPECT_EQ(g.Nr, 3u);
    EXPECT_EQ(g.Schritte, 2);
    EXPECT_EQ(g.Bedingung, 1007);
    EXPECT_EQ(g.Wert1, 1.0);
    EXPECT_EQ(g.Wert2, -2.5);
    // Field checks are needed besides the round trip: if reading and writing both swapped two
    // neighbouring texts, the bytes would still match.
    EXPECT_STREQ(g.Marke.CStr(), "Ziel");
    EXPECT_STREQ(g.Vergleich1.CStr(), "=");
    EXPECT_STREQ(g.Vergleich2.CStr(), "TRUE");
    EXPECT_STREQ(g.ObjektName.CStr(), "Zweiter");
    // The texts are not stored.
    EXPECT_STREQ(g.PruefText1.CStr(), "");
}

TEST(BedingungsRecords, SolangeBisMitMarkeNachDenVergleichen) {
    // The same parts as in the jump's record, but the label stands after the two comparisons
    // instead of before them.
    const Bytes record = Folge({Basis("SolangeBis", 4, 8, 0, 0), Ganz(1012), kReserve, Real(0.5), Real(0.0),
                                Text("<"), Text("TRUE"), Text("4.SolangeBis"), Text("")});
    CQAfgb_SolangeBis_B b;
    EXPECT_EQ(WiederGeschrieben(record, b), record);
    EXPECT_EQ(b.Aktiv, 0);
    EXPECT_EQ(b.Bedingung, 1012);
    EXPECT_EQ(b.Wert1, 0.5);
    EXPECT_STREQ(b.Vergleich1.CStr(), "<");
    EXPECT_STREQ(b.Marke.CStr(), "4.SolangeBis");
    EXPECT_STREQ(b.ObjektName.CStr(), "");

    // The end record holds only the base and a label. That label is the start's own, made of the
    // start's number 4 and its word, and it ties the two together.
    const Bytes ende = Folge({Basis("Solange", 6, 9, 1, 1), Text("4.SolangeBis")});
    CQAfgb_SolangeBis_E e;
    EXPECT_EQ(WiederGeschrieben(ende, e), ende);
    EXPECT_STREQ(e.Marke.CStr(), "4.SolangeBis");
}

TEST(BedingungsRecords, GrundklasseSpeichertIhreTexte) {
    CQAfgb_TestAuf t;
    // A base only: no kind, not pending.
    EXPECT_EQ(t.Art, -1);
    EXPECT_EQ(t.Aktiv, 0);
    // Unlike the jump, whose texts stay empty after loading, the base class has the two texts as
    // its whole payload.
    const Bytes record = Folge({Basis("", 0, -1, 0, 0), Text("(1.0<2.0)"), Text("")});
    EXPECT_EQ(WiederGeschrieben(record, t), record);
    EXPECT_STREQ(t.PruefText1.CStr(), "(1.0<2.0)");
    // Its slots count the step and leave it as it is.
    t.SchrittFertig();
    t.Neustart();
    EXPECT_EQ(t.Schritte, 1);
    EXPECT_EQ(t.Aktiv, 0);
}

TEST(BedingungsRecords, GehZuWennEndetUndZaehlt) {
    CQAfgb_GehZuWenn g;
    EXPECT_EQ(g.Art, 5);
    EXPECT_EQ(g.Aktiv, 1);
    // In contrast to the base class, finishing a step here also takes the task out of the pending
    // state; Neustart puts it back.
    g.SchrittFertig();
    EXPECT_EQ(g.Aktiv, 0);
    EXPECT_EQ(g.Schritte, 1);
    g.Neustart();
    EXPECT_EQ(g.Aktiv, 1);
}

TEST_F(BedingungsWelt, ListeMitBeidenOrdnungenUebersteht) {
    // A list record holding both orders, written by hand.
    const Bytes record = Folge({Text(""), Text(""), Text(""), Text(""), Ganz(2), Ganz(0), {1}, Ganz(2), Ganz(1),
                                Text("CQAfgb_GehZuWenn"), Basis("GehZuWenn", 1, 5, 0, 1), Ganz(1005), Bytes(8, 0),
                                Real(0.5), Real(0.0), Text("Ende"), Text(">"), Text("TRUE"), Text(""), Ganz(1),
                                Text("CQAfgb_SolangeBis_B"), Basis("SolangeBis", 2, 8, 0, 1), Ganz(1007),
                                Bytes(8, 0), Real(1.0), Real(0.0), Text("="), Text("TRUE"), Text("2.SolangeBis"),
                                Text("Zweiter")});
    CQAufgaben l;
    EXPECT_EQ(WiederGeschrieben(record, l), record);
    ASSERT_EQ(l.GibAnzahl(), 2);
    auto* g = dynamic_cast<CQAfgb_GehZuWenn*>(l.GibAufgabe(0));
    auto* b = dynamic_cast<CQAfgb_SolangeBis_B*>(l.GibAufgabe(1));
    ASSERT_NE(g, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_STREQ(g->Marke.CStr(), "Ende");
    EXPECT_STREQ(g->Vergleich1.CStr(), ">");
    EXPECT_STREQ(b->Marke.CStr(), "2.SolangeBis");
    EXPECT_STREQ(b->ObjektName.CStr(), "Zweiter");

    // Loaded tasks measure as soon as they are asked.
    u.zweiter->StarteTreibWerk(-1);
    // The owner's engine is off and only the second craft's runs, so a true result proves that the
    // loaded object name is used and not the owner passed in.
    EXPECT_TRUE(b->PruefeBedingung(u.mbl, u.liste));
    EXPECT_STREQ(b->GesamtText().CStr(), "(1.0==1.0)");
}

TEST_F(BedingungsWelt, ErsteAuswertungDerKonstruktoren) {
    // The two speeds differ so that the text tells whose was measured: 1.5 is the second craft,
    // 0.5 the owner.
    u.zweiter->SetzeStartGeschwindigkeit(1.5);
    u.mbl->SetzeStartGeschwindigkeit(0.5);
    // The while block's first look measures the owner, whatever it names.
    CQAfgb_SolangeBis_B b(u.mbl, u.liste, 1005, "=", 1.5, "TRUE", 0.0, "Zweiter");
    EXPECT_STREQ(b.PruefText1.CStr(), "(0.5==1.5)");
    EXPECT_STREQ(b.PruefObjekt.CStr(), "");
    // From the second look on the name counts: 1.5 is measured on the second craft and equals the
    // wanted 1.5.
    EXPECT_TRUE(b.PruefeBedingung(u.mbl, u.liste));
    EXPECT_STREQ(b.PruefObjekt.CStr(), "Zweiter");
    // The jump's first look measures the named craft.
    CQAfgb_GehZuWenn g(u.mbl, u.liste, "X", 1005, "=", 1.5, "TRUE", 0.0, "Zweiter");
    EXPECT_STREQ(g.PruefText1.CStr(), "(1.5==1.5)");
    EXPECT_STREQ(g.Marke.CStr(), "X");
    // Without an owner nothing is measured.
    CQAfgb_SolangeBis_B ohne(nullptr, nullptr, 1005, "<", 1.0, "TRUE", 0.0, "");
    EXPECT_STREQ(ohne.PruefText1.CStr(), "(0.0<1.0)");
}

TEST_F(BedingungsWelt, PiepBeiJederAuswertungOhneMessung) {
    CQAfgb_SolangeBis_B b(u.mbl, u.liste, 1036, "=", 0.0, "TRUE", 0.0, "");
    // The constructor evaluates once, which gives the first beep; the two explicit calls below
    // bring the count to 3.
    EXPECT_EQ(piepZahl, 1);
    b.PruefeBedingung(u.mbl, u.liste);
    b.PruefeBedingung(u.mbl, u.liste);
    EXPECT_EQ(piepZahl, 3);
}

// An asteroid pressed to planet density in contact is finished: a task of
// its own that waits for that goes on.
TEST_F(BedingungsWelt, AsteroidFertigNachDerVerdichtung) {
    auto* g = new CQAreaGrv(area.get(), CQString("ASTEROID.FELS"), 20.0, 0.0);
    // Density and contact are both in place before the first look, yet the condition is still
    // false there: it turns true only once Verdichte has run.
    g->SetzeDichte(area->HolElemente()->GibMinPlaGa());
    g->SetzeKontakt(true);
    CQAfgb_GehZuWenn geh;
    // The owner is a body here, not a craft. Code 1018 works on it as the owner, whereas a body
    // given by name measures 0 for the speed code.
    EXPECT_FALSE(geh.Pruefe(geh, g, g->HolAufgaben(), 1018, "=", 1.0, "TRUE", 0.0, ""));
    g->HolMaterie()->Verdichte();
    EXPECT_TRUE(geh.Pruefe(geh, g, g->HolAufgaben(), 1018, "=", 1.0, "TRUE", 0.0, ""));
}

TEST_F(BedingungsWelt, SolangeBlockWartetAufDasTreibwerk) {
    CQAufgaben* l = u.liste;
    l->NeuSolangeBisAnfang(1007, "=", 1.0, "TRUE", 0.0, "");
    l->NeuSolangeBisEnde("");
    // One digit per task in list order, 1 for pending and 0 for done, so start and end of the
    // block are compared in one string.
    auto zustand = [l] {
        std::string s;
        for (int32_t i = 0; i < l->GibAnzahl(); ++i) s += l->GibAufgabe(i)->Aktiv ? '1' : '0';
        return s;
    };
    // The block has two tasks, so a full pass takes two steps. With the engine off 0 is compared
    // with 1, and the end makes both tasks pending again.
    l->Schritt();
    l->Schritt();  // the engine is off: the block runs again
    EXPECT_EQ(zustand(), "11");
    u.mbl->StarteTreibWerk(-1);
    l->Schritt();
    l->Schritt();  // running: the block is done
    EXPECT_EQ(zustand(), "00");
    // The text of the last evaluation stays on the start task after the block is done.
    EXPECT_STREQ(dynamic_cast<CQAfgb_SolangeBis_B*>(l->GibAufgabe(0))->GesamtText().CStr(), "(1.0==1.0)");
}

// A decimal comma locale does not reach the comparison texts.
TEST(BedingungsTextGebietsschema, SchreibtImmerMitPunkt) {
    // Copied into a string because a later setlocale call may overwrite the buffer behind the
    // returned pointer.
    const std::string alt = std::setlocale(LC_NUMERIC, nullptr);
    // The locale's name is spelled differently between systems. A failed call leaves the locale
    // unchanged, so nothing has to be restored before skipping.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE.utf8"))
        GTEST_SKIP() << "no German locale";
    CQString text;
    const bool gilt = CQAfgb_TestAuf::BedingungsText("<", 2.5, 3.25, text);
    // The locale applies to the whole process, so it is restored before the checks and cannot leak
    // into other tests.
    std::setlocale(LC_NUMERIC, alt.c_str());
    EXPECT_TRUE(gilt);
    // 3.25 lies exactly between two decimals and is rounded to the even digit, giving 3.2. With
    // the locale's comma the text would read "(2,5<3,2)".
    EXPECT_STREQ(text.CStr(), "(2.5<3.2)");
}
