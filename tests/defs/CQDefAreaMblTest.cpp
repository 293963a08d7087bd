/*
 * Checks CQDefAreaMbl, a definition record that holds values, point and text vectors, shapes,
 * weapons, mounts and a nested catalogue of further records. The central method is the byte round
 * trip: a record is written with RecordVon, read back through a memory stream with Laden and
 * written again, and both byte strings must match. Other tests cut or corrupt such bytes, call the
 * setters with edge values, or fill a catalogue and look entries up by name. The beep counters are
 * shared globals that the Katalog fixture resets before its tests. The last tests need a built
 * world, because there the records belong to an area registry and picture names are checked
 * against a sprite table.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQKlassenFabrik.h"
#include "base/CQPkListe.h"
#include "defs/CQDefAreaMbl.h"
#include "draw/CQSpriteVrw.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "tests/common/Bytes.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/SpeicherStream.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The record of a record made by the default constructor.
Bytes VorgabeRecord() {
    // The order of the appends is the stored field order, so a field added to the record or moved
    // within it must be added or moved here too. The tail is twenty four-byte zeros; two later
    // tests compute their cut position from that.
    Bytes b = {0, 1, 0};
    for (int32_t l : {-1, -1, -1, 7, -1, -1, -1, 0, 0, 0, 0, 0, 0, 0}) Haenge(b, Ganz(l));
    // Radius, RadiusFaktor, AussenRadius, two hull values, two volumes,
    // crew factor, seven plant, three engine values, engine size, two tank
    // values, spare, three weapon values, thrust angle, turn rate,
    // condition, radar factor, hit effect, repair, collision factor.
    for (double d : {15.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
                     0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 1.0, 1.0, 0.0002, 1.0})
        Haenge(b, Real(d));
    for (const char* t : {"DEFMBL0", "DEFMBL1", "DEFMBL2", "DEFMBL3"}) Haenge(b, Text(t));
    for (int i = 0; i < 21; ++i) Haenge(b, Text(""));
    Haenge(b, Ganz(0));                            // shapes
    Haenge(b, Ganz(0));                            // collision circles absent
    for (int i = 0; i < 15; ++i) Haenge(b, Ganz(0));  // vectors
    for (int i = 0; i < 3; ++i) Haenge(b, Ganz(0));   // catalogue, weapons, mounts
    return b;
}

// The vector and its points are allocated here and belong to the caller, who either hands them to
// a record or frees them with LoescheFolge.
CQPunktFolge* Punkte(std::initializer_list<std::pair<double, double>> xy) {
    auto* v = new CQPunktFolge;
    for (auto [x, y] : xy) v->push_back(new CQPunkt(x, y));
    return v;
}

CQDefAreaMbl::TextFolge* Texte(std::initializer_list<const char*> texte) {
    auto* v = new CQDefAreaMbl::TextFolge;
    for (const char* t : texte) v->push_back(new CQString(t));
    return v;
}

class DefAreaMbl : public ::testing::Test {
protected:
    // Class names must be registered before ErzeugeObjekt can build by name, and loading nested
    // objects depends on the same names.
    void SetUp() override { RegistriereAlleKlassen(); }
};

// These are globals because the beep replacement is a free function whose two arguments leave no
// room for a context pointer.
int piepZahl = 0;
int32_t piepFrequenz = 0;
int32_t piepDauer = 0;
void ZaehlePiep(int32_t frequenz, int32_t dauerMs) {
    ++piepZahl;
    piepFrequenz = frequenz;
    piepDauer = dauerMs;
}

// A catalogue root whose beeps are counted.
class Katalog : public DefAreaMbl {
protected:
    // Only the count is reset, so frequency and duration mean something only after the count shows
    // that a beep happened in the current test. SetzePiep returns the function installed before,
    // which is kept for TearDown.
    void SetUp() override {
        DefAreaMbl::SetUp();
        piepZahl = 0;
        alt = CQDefAreaMbl::SetzePiep(ZaehlePiep);
    }
    // Emptying the catalogue deletes the entries that the tests allocated with new. The earlier
    // beep function goes back last, so later tests do not run with the counter installed.
    void TearDown() override {
        wurzel.LeereKatalog();
        CQDefAreaMbl::SetzePiep(alt);
    }
    CQDefAreaMbl* Typ(const char* name, int32_t typ) {
        auto* def = new CQDefAreaMbl();
        def->sTypName = name;
        def->lTyp = typ;
        return def;
    }
    CQDefAreaMbl wurzel;
    CQDefAreaMbl::PiepFunktion alt = nullptr;
};

// Counts its deletions.
class ZaehlDef : public CQDefAreaMbl {
public:
    // The counter is held by reference and must outlive the object. Every instance gets the same
    // type name, so a second one in a catalogue counts as a duplicate.
    explicit ZaehlDef(int& zaehler) : geloescht(zaehler) { sTypName = "ZAEHL"; }
    ~ZaehlDef() override { ++geloescht; }

private:
    int& geloescht;
};

}  // namespace

TEST_F(DefAreaMbl, VorgabeRecordLiteralUndUnveraendertZurueck) {
    CQDefAreaMbl def;
    EXPECT_EQ(def.GibKlassenName(), "CQDefAreaMbl");
    EXPECT_EQ(def.GibBesitzer(), nullptr);
    // The literal bytes pin the format itself. A plain round trip would still pass if writer and
    // reader changed in the same wrong way.
    const Bytes erwartet = VorgabeRecord();
    EXPECT_EQ(RecordVon(def), erwartet);
    CQSpeicherIStream is(erwartet);
    CQDefAreaMbl gelesen;
    gelesen.Laden(is);
    EXPECT_FALSE(is.Fail());
    // No bytes left over means that the reader consumed exactly what the writer produced.
    EXPECT_EQ(is.GibRest(), 0u);
    EXPECT_EQ(RecordVon(gelesen), erwartet);
}

TEST_F(DefAreaMbl, FabrikKenntDenRecord) {
    CQObjekt* o = ErzeugeObjekt("CQDefAreaMbl");
    ASSERT_NE(dynamic_cast<CQDefAreaMbl*>(o), nullptr);
    delete o;
    EXPECT_EQ(ErzeugeObjekt("CQDefAreaMblAreaMobil"), nullptr);  // builders are not persistent
}

// An empty vector and a missing one both write a count of zero, so the difference is lost on
// saving. After loading, code must expect a null pointer and not an empty vector.
TEST_F(DefAreaMbl, LeererUndFehlenderVektorKommenFehlendZurueck) {
    CQDefAreaMbl def;
    def.SetzKraftWerkPunkte(new CQPunktFolge);
    def.SetzTeileNamen(new CQDefAreaMbl::TextFolge);
    EXPECT_EQ(RecordVon(def), VorgabeRecord());
    CQSpeicherIStream is(RecordVon(def));
    CQDefAreaMbl gelesen;
    gelesen.Laden(is);
    EXPECT_EQ(gelesen.pKraftWerkPunkte, nullptr);
    EXPECT_EQ(gelesen.pTeileNamen, nullptr);
    EXPECT_EQ(gelesen.pAkkuPunkte, nullptr);
}

TEST_F(DefAreaMbl, VollerRecordUnveraendertZurueck) {
    CQDefAreaMbl def;
    def.lTyp = 1003;
    def.dAussenRadius = 30.0;
    def.sHulleName = "Hulle";
    def.sTurmBild = "KKampfTurm_1_2_2240";
    auto* umriss = new CQPkListe(3);
    umriss->AddEnde(new CQPunkt(1.0, 2.0));
    def.AddUmriss(umriss);
    // A null shape is ignored, which is why only one shape is expected after loading.
    def.AddUmriss(nullptr);
    auto* kreise = new CQPkListe();
    kreise->AddEnde(new CQPunkt(0.0, 0.0));
    def.SetzHuellKreise(kreise);
    def.SetzTankPunkte(Punkte({{1.0, 2.0}, {3.0, 4.0}}));
    def.SetzTankNamen(Texte({"TankA", "TankB"}));
    def.pOrtungPunkte = Punkte({{5.0, 6.0}});
    def.pZusatzNamen = Texte({"Zusatz"});
    // The third constructor value is the height, which comes back as dPunktZ. Radius, direction
    // and speed are given distinct values so that a swap between the stored weapon fields would
    // show.
    CQPunkt quelle(10.0, 0.5, 2.0);
    quelle.dRadius = 0.25;
    quelle.dRichtung = 0.1;
    quelle.dGeschwindigkeit = 7.0;
    def.AddWaffe(10, 1, quelle);
    def.AddAnbau(0.0, -8.0, CQString("KAMPFTURM1GT_AREAMOBIL"), CQString("KTgt"), 1, 0.5);
    auto* eintrag = new CQDefAreaMbl();
    eintrag->sTypName = "INNEN";
    def.AddKatalog(eintrag);

    const Bytes record = RecordVon(def);
    CQSpeicherIStream is(record);
    CQDefAreaMbl gelesen;
    gelesen.Laden(is);
    EXPECT_EQ(is.GibRest(), 0u);
    EXPECT_EQ(RecordVon(gelesen), record);
    ASSERT_EQ(gelesen.aUmrisse.size(), 1u);
    ASSERT_NE(gelesen.pTankNamen, nullptr);
    EXPECT_EQ(gelesen.pTankNamen->size(), 2u);
    ASSERT_EQ(gelesen.aWaffen.size(), 1u);
    EXPECT_EQ(gelesen.aWaffen[0]->ptOrt.X(), 10.0);
    EXPECT_EQ(gelesen.aWaffen[0]->dPunktZ, 2.0);
    EXPECT_EQ(gelesen.aWaffen[0]->dPunktRadius, 0.25);
    EXPECT_EQ(gelesen.aWaffen[0]->dPunktRichtung, 0.1);
    EXPECT_EQ(gelesen.aWaffen[0]->dPunktTempo, 7.0);
    // The name lookup has to work on the loaded record too, so reading must register the entries
    // and not just list them.
    ASSERT_NE(gelesen.Finde(CQString("INNEN")), nullptr);
    gelesen.LeereKatalog();
    def.LeereKatalog();
}

TEST_F(DefAreaMbl, AbgeschnittenerRecordHaeltAnOhneRiesenzahl) {
    Bytes b = VorgabeRecord();
    // Shapes: an absurd count and then nothing.
    const std::size_t umrisse = b.size() - 4 * (1 + 1 + 15 + 3);
    Bytes kurz(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(umrisse));
    // The count promises 2147483647 shapes, but the stream ends right behind it. Loading must stop
    // with the stream in its failed state and leave no shapes or later vectors behind.
    Haenge(kurz, Ganz(0x7fffffff));
    CQSpeicherIStream is(kurz);
    CQDefAreaMbl def;
    def.Laden(is);
    EXPECT_TRUE(is.Fail());
    EXPECT_TRUE(def.aUmrisse.empty());
    EXPECT_EQ(def.pKraftWerkPunkte, nullptr);

    // A vector of 2^31 - 1 points with one point behind it.
    Bytes v(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(umrisse + 8));
    Haenge(v, Ganz(0x7fffffff));
    Haenge(v, RecordVon(CQPunkt(1.0, 2.0)));
    CQSpeicherIStream is2(v);
    CQDefAreaMbl def2;
    def2.Laden(is2);
    ASSERT_NE(def2.pKraftWerkPunkte, nullptr);
    // The point that was really there is kept, so the vector's size follows the data read and not
    // the announced count.
    EXPECT_EQ(def2.pKraftWerkPunkte->size(), 1u);
}

TEST_F(DefAreaMbl, ZuTiefVerschachtelterKatalogLaedtAlsFehler) {
    // Six catalogues inside each other: no built-in record nests like that.
    CQDefAreaMbl def;
    // Points at the innermost record so far, so each pass hangs the new record one level deeper
    // instead of beside the last one.
    CQDefAreaMbl* ebene = &def;
    for (int i = 0; i < 6; ++i) {
        auto* innen = new CQDefAreaMbl();
        innen->sTypName = "EBENE";
        ebene->AddKatalog(innen);
        ebene = innen;
    }
    CQSpeicherIStream is(RecordVon(def));
    CQDefAreaMbl gelesen;
    gelesen.Laden(is);
    EXPECT_TRUE(is.Fail());
    int tiefe = 0;
    // Following the first entry is enough because each level was given just one. Fewer than six
    // levels shows that the reader gave up before the innermost record.
    for (const CQDefAreaMbl* d = &gelesen; !d->aKatalog.empty(); d = d->aKatalog.front()) ++tiefe;
    EXPECT_LT(tiefe, 6);
    gelesen.LeereKatalog();
    def.LeereKatalog();

    // Two levels, as a save of the registry's catalogue holds them, load whole.
    CQDefAreaMbl flach;
    auto* typ = new CQDefAreaMbl();
    typ->sTypName = "TYP";
    flach.AddKatalog(typ);
    CQSpeicherIStream is2(RecordVon(flach));
    CQDefAreaMbl gelesen2;
    gelesen2.Laden(is2);
    EXPECT_FALSE(is2.Fail());
    EXPECT_NE(gelesen2.Finde(CQString("TYP")), nullptr);
    gelesen2.LeereKatalog();
    flach.LeereKatalog();
}

using DefAreaMblDeathTest = DefAreaMbl;

// GoogleTest runs suites whose names end in DeathTest before the others, which is the reason for
// the alias. An unknown class name ends the process instead of setting the stream's fail state.
// The exit status keeps only the low eight bits on POSIX systems: 1002 & 0xFF = 234.
TEST_F(DefAreaMblDeathTest, UnbekannteKlasseBeendetMit1002) {
    Bytes b = VorgabeRecord();
    const std::size_t umrisse = b.size() - 4 * (1 + 1 + 15 + 3);
    Bytes kaputt(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(umrisse));
    Haenge(kaputt, Ganz(1));
    Haenge(kaputt, Ganz(1));
    // The stored shape names a class that the factory does not know.
    Haenge(kaputt, Text("CQGibtsNicht"));
    EXPECT_EXIT(
        {
            CQSpeicherIStream is(kaputt);
            CQDefAreaMbl def;
            def.Laden(is);
        },
        ::testing::ExitedWithCode(1002 & 0xFF), "");
}

struct ZustandFall {
    const char* name;
    double wert;
    double erwartet;
};
class DefZustand : public ::testing::TestWithParam<ZustandFall> {};

TEST_P(DefZustand, BetragMindestens0015) {
    CQDefAreaMbl def;
    // The setter takes the absolute value and then raises it to at least 0.015: -0.5 becomes 0.5,
    // while 0.01 and 0.0 both become 0.015.
    def.SetzZustand(&GetParam().wert);
    EXPECT_EQ(def.dZustand, GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(Werte, DefZustand,
                         ::testing::Values(ZustandFall{"Negativ", -0.5, 0.5}, ZustandFall{"Klein", 0.01, 0.015},
                                           ZustandFall{"Null", 0.0, 0.015}, ZustandFall{"Eins", 1.0, 1.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The outer radius setter works as a maximum: after 20.0, a call with 5.0 changes nothing. The
// setters take pointers, and a null pointer leaves the field as it was, here the default radius of
// 15.0.
TEST_F(DefAreaMbl, AussenRadiusSteigtNurUndNullWertBleibt) {
    CQDefAreaMbl def;
    const double gross = 20.0;
    const double klein = 5.0;
    def.SetzAussenRadiusMin(&gross);
    def.SetzAussenRadiusMin(&klein);
    EXPECT_EQ(def.dAussenRadius, 20.0);
    def.SetzRadius(nullptr);
    EXPECT_EQ(def.dRadius, 15.0);
    const CQString name("X");
    def.SetzTypName(&name);
    EXPECT_EQ(def.sTypName, CQString("X"));
}

// Cartesian input and the expected polar result. Angles are in radians, counted from the positive
// x axis as atan2(y, x) gives them, so a mount at (0, -4) has angle -pi/2 and distance 4.
struct AnbauFall {
    const char* name;
    double x;
    double y;
    double winkel;
    double abstand;
};
class DefAnbau : public ::testing::TestWithParam<AnbauFall> {};

TEST_P(DefAnbau, PolarVomMittelpunkt) {
    CQDefAreaMbl def;
    def.AddAnbau(GetParam().x, GetParam().y, CQString("TURM"), CQString("T"), 1, 0.25);
    ASSERT_EQ(def.aAnbauten.size(), 1u);
    const CQDefAreaMbl::AnbauEintrag& e = *def.aAnbauten[0];
    EXPECT_DOUBLE_EQ(e.dWinkel, GetParam().winkel);
    EXPECT_DOUBLE_EQ(e.dAbstand, GetParam().abstand);
    EXPECT_EQ(e.sTypName, CQString("TURM"));
    EXPECT_EQ(e.sName, CQString("T"));
    EXPECT_EQ(e.bFlag, 1);
    // The mount's own angle is stored as passed and is not added to the polar angle of its
    // position.
    EXPECT_EQ(e.dEigenWinkel, 0.25);
}

INSTANTIATE_TEST_SUITE_P(Punkte, DefAnbau,
                         ::testing::Values(AnbauFall{"Oben", 0.0, 10.0, kPi / 2.0, 10.0},
                                           AnbauFall{"Links", -3.0, 0.0, kPi, 3.0},
                                           AnbauFall{"Unten", 0.0, -4.0, -kPi / 2.0, 4.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// An empty picture name, a null record or null points each give a null result. In these cases the
// points stay unchanged and remain the caller's, so they are freed at the end.
TEST_F(DefAreaMbl, BildListeOhneNamenLaesstDiePunkte) {
    CQDefAreaMbl def;
    CQPunktFolge* punkte = Punkte({{1.0, 2.0}});
    EXPECT_EQ(CQDefAreaMbl::BaueBildListe(&def, 10.0, CQString(), CQString("Hulle"), punkte, 500, 2102, 2),
              nullptr);
    EXPECT_EQ(CQDefAreaMbl::BaueBildListe(nullptr, 10.0, CQString("B"), CQString("Hulle"), punkte, 500, 2102, 2),
              nullptr);
    EXPECT_EQ(CQDefAreaMbl::BaueBildListe(&def, 10.0, CQString("B"), CQString("Hulle"), nullptr, 500, 2102, 2),
              nullptr);
    ASSERT_EQ(punkte->size(), 1u);
    EXPECT_EQ((*punkte)[0]->dRadius, 0.0);  // untouched
    LoescheFolge(punkte);
}

TEST_F(DefAreaMbl, BildListeNimmtDiePunkte) {
    CQDefAreaMbl def;
    CQPunktFolge* punkte = Punkte({{1.0, 2.0}, {3.0, 4.0}});
    // The null entry must be dropped: two of the three entries reach the finished list.
    punkte->push_back(nullptr);
    CQPkListe* liste =
        CQDefAreaMbl::BaueBildListe(&def, 10.0, CQString("RBild_1_2_3"), CQString("TreibWerk"), punkte, 500, 2400, 7);
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->lArt, 9);
    EXPECT_EQ(liste->lEbene, 500);
    EXPECT_EQ(liste->lLayer, 2400);
    EXPECT_EQ(liste->bEigeneAttribute, 1);
    EXPECT_EQ(liste->cFarbe1, 7);
    EXPECT_EQ(liste->cFarbe2, 7);
    EXPECT_EQ(liste->sName, CQString("TreibWerk"));
    ASSERT_EQ(liste->pListe->size(), 2u);
    // Size and picture name are written into the points themselves, so each point in the list
    // carries what is needed to draw it.
    for (const CQPunkt* p : *liste->pListe) {
        EXPECT_EQ(p->dRadius, 10.0);
        EXPECT_EQ(p->sName, CQString("RBild_1_2_3"));
    }
    // On success the points have passed to the list, and the list now passes to the record, so
    // nothing is freed here.
    def.AddUmriss(liste);
    EXPECT_EQ(def.aUmrisse.size(), 1u);
}

TEST_F(DefAreaMbl, KopienSindNeu) {
    EXPECT_EQ(CQDefAreaMbl::KopierePunkte(nullptr), nullptr);
    EXPECT_EQ(CQDefAreaMbl::KopiereTexte(nullptr), nullptr);
    CQPunktFolge* punkte = Punkte({{1.0, 2.0}});
    CQPunktFolge* kopie = CQDefAreaMbl::KopierePunkte(punkte);
    ASSERT_EQ(kopie->size(), 1u);
    // Different addresses prove a deep copy. Original and copy can therefore be freed separately
    // below without deleting a point twice.
    EXPECT_NE((*kopie)[0], (*punkte)[0]);
    EXPECT_EQ((*kopie)[0]->Y(), 2.0);
    CQDefAreaMbl::TextFolge* texte = Texte({"A"});
    CQDefAreaMbl::TextFolge* tk = CQDefAreaMbl::KopiereTexte(texte);
    EXPECT_EQ(*(*tk)[0], CQString("A"));
    LoescheFolge(punkte);
    LoescheFolge(kopie);
    for (auto* v : {texte, tk}) {
        for (CQString* t : *v) delete t;
        delete v;
    }
}

TEST_F(DefAreaMbl, HulleBildOhneBesitzerLeer) {
    CQDefAreaMbl def;
    // Starts with a value so that the check shows the field being cleared and not merely left
    // empty. Without an owner there is no way to reach a sprite table that could confirm the name.
    def.sHulleBild = "alt";
    const CQString name("RAreaMobilHulle_872_886_2560");
    def.SetzHulleBild(&name);
    EXPECT_EQ(def.sHulleBild.GetLength(), 0);
}

TEST_F(Katalog, DoppelterNamePieptUndBleibtUnerreichbar) {
    CQDefAreaMbl* erster = Typ("PINASSE", 1001);
    CQDefAreaMbl* zweiter = Typ("PINASSE", 1002);
    wurzel.AddKatalog(erster);
    wurzel.AddKatalog(Typ("BARKASSE", 1002));
    EXPECT_EQ(piepZahl, 0);
    wurzel.AddKatalog(zweiter);
    EXPECT_EQ(piepZahl, 1);
    EXPECT_EQ(piepFrequenz, 440);
    EXPECT_EQ(piepDauer, 500);
    EXPECT_EQ(wurzel.GibKatalogZahl(), 3);
    // The duplicate is still listed, in the order of adding, although the name lookup keeps
    // returning the first entry. The lookup also distinguishes upper and lower case.
    EXPECT_EQ(wurzel.GibKatalog()[2], zweiter);
    EXPECT_EQ(wurzel.Finde(CQString("PINASSE")), erster);
    EXPECT_EQ(wurzel.Finde(CQString("pinasse")), nullptr);
    EXPECT_EQ(wurzel.Finde(CQString("BARKASSE"))->lTyp, 1002);
    wurzel.AddKatalog(nullptr);
    EXPECT_EQ(wurzel.GibKatalogZahl(), 3);
}

TEST_F(Katalog, LeereKatalogLoeschtJedenEinmal) {
    int geloescht = 0;
    wurzel.AddKatalog(new ZaehlDef(geloescht));
    wurzel.AddKatalog(new ZaehlDef(geloescht));  // same name: listed, not found
    EXPECT_EQ(piepZahl, 1);
    // Deletion must follow the list and not the names, otherwise the second entry with the same
    // name would be missed. It also has to happen here, before the local counter that both entries
    // refer to goes out of scope.
    wurzel.LeereKatalog();
    EXPECT_EQ(geloescht, 2);
    EXPECT_EQ(wurzel.GibKatalogZahl(), 0);
    EXPECT_EQ(wurzel.Finde(CQString("ZAEHL")), nullptr);
    // A second call finds nothing left, so the deletion count stays at 2.
    wurzel.LeereKatalog();
    EXPECT_EQ(geloescht, 2);
}

TEST_F(Katalog, GelesenerKatalogFindetUndLeertSich) {
    wurzel.AddKatalog(Typ("A", 1));
    wurzel.AddKatalog(Typ("B", 2));
    wurzel.AddKatalog(Typ("A", 3));
    EXPECT_EQ(piepZahl, 1);
    const Bytes record = RecordVon(wurzel);
    CQSpeicherIStream is(record);
    CQDefAreaMbl gelesen;
    gelesen.Laden(is);
    EXPECT_EQ(piepZahl, 2);  // the duplicate is registered again
    EXPECT_EQ(RecordVon(gelesen), record);
    ASSERT_EQ(gelesen.GibKatalogZahl(), 3);
    // Entries are read in their stored order, so the first "A", with type 1, wins the name again
    // and the one with type 3 stays hidden.
    EXPECT_EQ(gelesen.Finde(CQString("A"))->lTyp, 1);
    EXPECT_EQ(gelesen.Finde(CQString("B"))->lTyp, 2);
    // The fixture empties only its own root, so the catalogue read here has to be emptied by hand.
    gelesen.LeereKatalog();
    EXPECT_EQ(gelesen.GibKatalogZahl(), 0);
    EXPECT_EQ(gelesen.Finde(CQString("A")), nullptr);
}

// ------------------------------------------------------------ with a registry

namespace {

// A sprite table that knows a few picture names, without pictures.
class FalscheSprites : public CQSprite {
public:
    // An empty texture under the name is enough, since the tested setter only has to find the name
    // in the table.
    void Kenne(const char* name) {
        auto* textur = new SpriteTextur;
        Texturen.SetAt(CQString(name), textur);
        Eigene.insert(textur);
    }
};

class DefMitRegistratur : public FeldWeltTest {
protected:
    // The world must be built before the area can hand out its registry. A failed assertion in
    // SetUp makes GoogleTest skip the test body, so the tests may use reg without checking it.
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueWelt(800, 600, 1.0, CQPunkt(2000.0, 2000.0));
        reg = area->HolAreaObj();
        ASSERT_NE(reg, nullptr);
    }
    CQTamerixAreaObj* reg = nullptr;
};

}  // namespace

TEST_F(DefMitRegistratur, HulleBildNurWennDieSpriteTabelleEsKennt) {
    CQDefAreaMbl def(reg);
    EXPECT_EQ(def.GibBesitzer(), reg);
    EXPECT_EQ(def.bOhneMaler, 1);  // kept mode: no painter that draws at once
    ASSERT_NE(welt->GibZeichnen(), nullptr);
    const CQString bekannt("RAreaMobilHulle_872_886_2560");
    const CQString fremd("RGibtsNicht_1_1_1");
    def.SetzHulleBild(&bekannt);
    EXPECT_EQ(def.sHulleBild.GetLength(), 0);  // no sprite table
    auto* sprites = new FalscheSprites;
    sprites->Kenne("RAreaMobilHulle_872_886_2560");
    welt->GibZeichnen()->SetzeSprites(sprites);
    def.SetzHulleBild(&bekannt);
    EXPECT_EQ(def.GibHulleBild(), bekannt);
    // An unknown name clears the field instead of keeping the last accepted picture.
    def.SetzHulleBild(&fremd);
    EXPECT_EQ(def.sHulleBild.GetLength(), 0);
    // Sets the known picture again so that the empty name has something to clear.
    def.SetzHulleBild(&bekannt);
    const CQString leer;
    def.SetzHulleBild(&leer);
    EXPECT_EQ(def.sHulleBild.GetLength(), 0);
}

TEST_F(DefMitRegistratur, RegistraturHaeltDieGestartetenTypen) {
    CQDefAreaMbl* wurzel = reg->HolDefAreaMbl();
    ASSERT_NE(wurzel, nullptr);
    EXPECT_EQ(wurzel->GibBesitzer(), reg);
    CQDefAreaMbl* rakete = wurzel->Finde(CQString("RAKETE"));
    ASSERT_NE(rakete, nullptr);
    EXPECT_EQ(rakete->GibTyp(), 1013);
    // Entries carry the registry as their owner just as the root does, and the picture check above
    // depends on having an owner.
    EXPECT_EQ(rakete->GibBesitzer(), reg);
    EXPECT_GE(rakete->lKraftWerkTyp, 0);
    EXPECT_GE(rakete->lTreibWerkTyp, 0);
    CQDefAreaMbl* sonde = wurzel->Finde(CQString("SATELLITKLEIN"));
    ASSERT_NE(sonde, nullptr);
    EXPECT_EQ(sonde->GibTyp(), 1019);
    EXPECT_NE(sonde->pAkkuPunkte, nullptr);
}

TEST_F(DefMitRegistratur, RegistraturRecordBringtDenKatalogZurueck) {
    // Both records are taken before anything is loaded, so they describe the catalogue that the
    // registry built itself.
    const Bytes katalog = RecordVon(*reg->HolDefAreaMbl());
    const Bytes record = RecordVon(*reg);
    auto* gelesen = new CQTamerixAreaObj();
    EXPECT_EQ(gelesen->HolDefAreaMbl(), nullptr);  // no owner: no catalogue
    CQSpeicherIStream is(record);
    gelesen->Laden(is);
    ASSERT_NE(gelesen->HolDefAreaMbl(), nullptr);
    EXPECT_EQ(RecordVon(*gelesen->HolDefAreaMbl()), katalog);
    // The owner has to be the registry that was read into, not the one that wrote the record.
    EXPECT_EQ(gelesen->HolDefAreaMbl()->GibBesitzer(), gelesen);
    ASSERT_NE(gelesen->HolDefAreaMbl()->Finde(CQString("RAKETE")), nullptr);
    EXPECT_EQ(gelesen->HolDefAreaMbl()->Finde(CQString("RAKETE"))->GibBesitzer(), gelesen);
    delete gelesen;

    // Read into a registry that built its own: the stored one replaces it.
    const int32_t zahl = reg->HolDefAreaMbl()->GibKatalogZahl();
    CQSpeicherIStream is2(record);
    // The registry already holds a full catalogue here. An unchanged count and equal bytes show
    // that loading does not append to the existing entries.
    reg->Laden(is2);
    EXPECT_EQ(reg->HolDefAreaMbl()->GibKatalogZahl(), zahl);
    EXPECT_EQ(RecordVon(*reg->HolDefAreaMbl()), katalog);
}
