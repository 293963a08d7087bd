/*
 * Tests the point list CQPkListe: its saved form, access to its points, copying, geometric changes
 * and the choice of a texture cut-out. The byte helpers assemble records by hand, so saving and
 * loading are checked against a fixed layout and not merely against each other. A scripted body
 * replaces textures and random numbers, which makes the cut-out predictable. The last part turns a
 * whole outline in four ways and compares each point with a turn computed separately through its
 * own angle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/CQArchivHilfen.h"
#include "base/CQKlassenFabrik.h"
#include "base/CQPkListe.h"
#include "base/Geometrie.h"
#include "tests/common/Bytes.h"
#include "tests/common/SpeicherStream.h"

namespace {
// The record of a new list, without its count.
const Bytes kNeuerKopf = {
    0, 0, 0, 0,  0, 0, 0, 0,                          // name, texture name
    0, 0, 0, 0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // no cut-out
    0,                                                // textured flag
    0, 0, 0, 0,                                       // kind
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,   // plane and layer -1
    0, 0, 0, 0,                                       // spare
    1, 2, 127, 0,                                     // colours, style, own flag
};

// CQPunkt record of (1.0, 2.0) with integer flag 1, name "R", number 7.
const Bytes kPunktRecord = {
    0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0x40, 0, 0, 0, 0, 0, 0, 0, 0,
    1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 1,
    1, 0, 0, 0, 'R',
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    7, 0, 0, 0,
};

// The same point as a CQPkt record.
const Bytes kPktRecord(kPunktRecord.begin(), kPunktRecord.begin() + 37);

// The count is passed apart from the entries and is not checked against them, so a test can build
// a record that announces more points than it contains.
Bytes ListeMit(int32_t anzahl, const std::vector<Bytes>& eintraege) {
    Bytes b = kNeuerKopf;
    Haenge(b, Ganz(anzahl));
    for (const Bytes& e : eintraege) Haenge(b, e);
    return b;
}

// An entry is a 32-bit 1, the class name and then the object's record. An empty place is the
// number 0 alone, which the tests write as Ganz(0).
Bytes Eintrag(const std::string& klasse, const Bytes& record) {
    Bytes b = Ganz(1);
    Haenge(b, Text(klasse));
    Haenge(b, record);
    return b;
}

// Loading creates the points by the class name in the record, so the classes have to be registered
// before any list is loaded.
class PkListe : public ::testing::Test {
protected:
    void SetUp() override { RegistriereAlleKlassen(); }

    // Returns a bare new point meant to be handed to a list straight away. The tests do not delete
    // a point once it has been added.
    static CQPunkt* Pkt(double x, double y, double radius = 0.0) {
        auto* p = new CQPunkt(x, y);
        p->SetzeRadius(radius);
        return p;
    }
    static void Lade(CQPkListe& liste, const Bytes& bytes) {
        CQSpeicherIStream is(bytes);
        liste.Laden(is);
    }
};

using PkListeDeathTest = PkListe;

TEST_F(PkListe, NeueListeSpeichertDieGrundwerte) {
    CQPkListe liste;
    EXPECT_EQ(liste.GibKlassenName(), "CQPkListe");
    Bytes erwartet = kNeuerKopf;
    Haenge(erwartet, {0, 0, 0, 0});
    // 45 bytes of head plus the four-byte count of zero.
    EXPECT_EQ(erwartet.size(), 49u);
    EXPECT_EQ(RecordVon(liste), erwartet);
    // A null source is allowed and gives the same state as a new list. The cast is needed to
    // choose the constructor that takes a pointer to a list.
    EXPECT_EQ(RecordVon(CQPkListe(static_cast<const CQPkListe*>(nullptr))), erwartet);
}

// The attributes get values that differ from the defaults, and neighbouring numbers differ from
// each other, so a field left out or two fields swapped changes the record.
TEST_F(PkListe, RecordMitAttributenUndPunkt) {
    CQPkListe liste(9);
    liste.sName = "N";
    liste.sTexturName = "T";
    liste.pAusschnitt = new CQRechteck{1, 2, 3, 4};
    liste.bTexturiert = 1;
    liste.lEbene = 100;
    liste.lLayer = 5;
    liste.lReserve = -2;
    liste.cFarbe1 = 10;
    liste.cFarbe2 = 11;
    liste.cStil = 3;
    liste.bEigeneAttribute = 1;
    auto* p = new CQPunkt(1, 2);
    p->sName = "R";
    p->SetzeNr(7);
    liste.AddEnde(p);

    Bytes erwartet = Text("N");
    Haenge(erwartet, Text("T"));
    for (int32_t v : {1, 2, 3, 4}) Haenge(erwartet, Ganz(v));
    erwartet.push_back(1);
    // Kind, plane, layer and spare follow the flag byte in this order; the four single bytes come
    // after them.
    for (int32_t v : {9, 100, 5, -2}) Haenge(erwartet, Ganz(v));
    Haenge(erwartet, {10, 11, 3, 1});
    Haenge(erwartet, Ganz(1));
    Haenge(erwartet, Eintrag("CQPunkt", kPunktRecord));
    EXPECT_EQ(RecordVon(liste), erwartet);

    // Loading and saving again must give the same bytes, which covers fields that have no check of
    // their own below.
    CQPkListe geladen;
    Lade(geladen, erwartet);
    EXPECT_EQ(RecordVon(geladen), erwartet);
    ASSERT_EQ(geladen.HolListe()->size(), 1u);
    EXPECT_EQ(geladen.HolPunkt(0).sName.GibText(), "R");
    EXPECT_EQ(geladen.HolPunkt(0).lNr, 7);
}

TEST_F(PkListe, LadenVerwirftLeereEintraegeUndNimmtBlossePunkteAuf) {
    CQPkListe liste;
    // Three entries are announced and two points remain: the 0 is dropped, and the shorter CQPkt
    // record still becomes a full list point.
    Lade(liste, ListeMit(3, {Ganz(0), Eintrag("CQPunkt", kPunktRecord), Eintrag("CQPkt", kPktRecord)}));
    ASSERT_EQ(liste.HolListe()->size(), 2u);
    // The entry was stored as a CQPkt, yet the list holds CQPunkt objects. Coordinates and
    // integers are carried over, while the name, which the short record lacks, stays empty.
    const CQPunkt* bloss = (*liste.HolListe())[1];
    EXPECT_EQ(bloss->GibKlassenName(), "CQPunkt");
    EXPECT_EQ(bloss->x, 1.0);
    EXPECT_EQ(bloss->iy, 2);
    EXPECT_TRUE(bloss->sName.GibText().empty());
}

TEST_F(PkListe, LadenMitAnzahlNullLaesstKeineFolge) {
    CQPkListe liste;
    liste.AddEnde(Pkt(1, 1));
    liste.pAusschnitt = new CQRechteck{5, 6, 7, 8};
    Lade(liste, ListeMit(0, {}));
    // After loading a count of 0 the member itself is null, even though the list held a point
    // before. Code that reads pListe directly has to check it; HolListe below still hands out an
    // empty sequence.
    EXPECT_EQ(liste.pListe, nullptr);
    EXPECT_EQ(liste.pAusschnitt->links, 5);  // a zero rectangle keeps the one there was
    ASSERT_NE(liste.HolListe(), nullptr);
    EXPECT_TRUE(liste.HolListe()->empty());
    // Asking an empty list for a point yields one with x at 0, whatever the index.
    EXPECT_EQ(liste.HolPunkt(3).x, 0.0);
}

TEST_F(PkListe, BeschaedigteAnzahlEndetMitDemStrom) {
    CQPkListe liste;
    // One entry stands behind a count of 2147483647. The load has to end with the stream and keep
    // the point that was read completely.
    Lade(liste, ListeMit(INT32_MAX, {Eintrag("CQPunkt", kPunktRecord)}));
    EXPECT_EQ(liste.HolListe()->size(), 1u);
}

TEST_F(PkListeDeathTest, FremdeOderUnbekannteKlasseBeendetMit1002) {
    CQPkListe liste;
    // CQString is a registered class but not a point; CQPunktX below is not registered at all.
    // Both end the program with 1002, of which an exit status keeps the low eight bits: 1002 - 3 *
    // 256 = 234. EXPECT_EXIT runs the load in a child process, so the list here stays empty for
    // the second case.
    EXPECT_EXIT(Lade(liste, ListeMit(1, {Eintrag("CQString", Text("x"))})), ::testing::ExitedWithCode(234), "");
    EXPECT_EXIT(Lade(liste, ListeMit(1, {Eintrag("CQPunktX", kPunktRecord)})), ::testing::ExitedWithCode(234), "");
}

TEST_F(PkListe, HinzufuegenUndZugriff) {
    CQPkListe liste;
    EXPECT_EQ(liste.AddAnfang(Pkt(1, 0)), 1);
    EXPECT_EQ(liste.AddAnfang(Pkt(2, 0)), 2);
    EXPECT_EQ(liste.AddEnde(Pkt(3, 0)), 3);
    // A null point is ignored, and the returned count stays at 3.
    EXPECT_EQ(liste.AddEnde(nullptr), 3);
    CQPunkt vorn(0.0, 0.0);
    EXPECT_EQ(liste.AddKopieAnfang(vorn), 4);
    EXPECT_EQ(liste.AddKopieEnde(CQPunkt(4.0, 0.0)), 5);
    // Changes the original after the copy was added; the 0 at the front of the expected order
    // shows that the list holds its own point.
    vorn.SetzeX(9.0);

    std::vector<double> xe;
    for (const CQPunkt* p : *liste.HolListe()) xe.push_back(p->x);
    // Built up step by step: 1, then 2 1, then 2 1 3, then 0 2 1 3, then 0 2 1 3 4.
    EXPECT_EQ(xe, (std::vector<double>{0, 2, 1, 3, 4}));

    // An index outside the list is moved to the nearest end: -5 reads point 0, and 99 reads point
    // 4 of the five.
    const std::map<int32_t, double> klemmen = {{-5, 0}, {0, 0}, {1, 2}, {3, 3}, {4, 4}, {99, 4}};
    for (const auto& k : klemmen) EXPECT_EQ(liste.HolPunkt(k.first).x, k.second) << k.first;

    // Writing clamps in the same way, so index 99 overwrites the last point and the list does not
    // grow.
    liste.SetzPunkt(99, CQPunkt(7.0, 7.0));
    EXPECT_EQ(liste.HolPunkt(4).x, 7.0);
    EXPECT_EQ(liste.HolListe()->size(), 5u);

    CQPkListe leer;
    // There is no last point to overwrite in an empty list, so here the point is added and becomes
    // index 0, not 7.
    leer.SetzPunkt(7, CQPunkt(5.0, 6.0));
    ASSERT_EQ(leer.HolListe()->size(), 1u);
    EXPECT_EQ(leer.HolPunkt(0).y, 6.0);
}

TEST_F(PkListe, KopienSindTief) {
    CQPkListe liste(3);
    liste.AddEnde(Pkt(1, 2, 3));
    liste.pAusschnitt = new CQRechteck{1, 2, 3, 4};
    liste.sTexturName = "Rfels";
    liste.lEbene = 200;

    CQPkListe kopie(liste);
    EXPECT_EQ(RecordVon(kopie), RecordVon(liste));
    ASSERT_NE(kopie.pAusschnitt, liste.pAusschnitt);
    EXPECT_NE((*kopie.HolListe())[0], (*liste.HolListe())[0]);
    // Scaling the copy would double the x of the source too if the two shared their points.
    kopie.Skaliere(2.0);
    EXPECT_EQ(liste.HolPunkt(0).x, 1.0);

    std::unique_ptr<CQPunktFolge> folge(liste.KopiereListe());
    // KopiereListe gives the caller a sequence of its own. release() passes it on to the new list,
    // so the smart pointer must not delete it as well.
    CQPkListe huelle(8, folge.release());
    EXPECT_EQ(huelle.lArt, 8);
    EXPECT_EQ(huelle.HolPunkt(0).dRadius, 3.0);
}

// Overwriting an existing list of 0, 2 or 5 points gives the deep copy's
// record, the stored integers of a point without the integer flag included;
// the kept points are the old objects.
TEST_F(PkListe, KopiereVonGleichtDerTiefenKopie) {
    CQPkListe quelle(3);
    quelle.AddEnde(Pkt(1, 2, 3));
    quelle.AddEnde(Pkt(-4.5, 6.25));
    quelle.AddEnde(Pkt(7, 8, 9));
    CQPunkt& roh = *(*quelle.HolListe())[1];
    // Without the integer flag, ix need not match x. Rounding -4.5 again would not give 99, so the
    // copy has to take the stored integers over as they are.
    roh.bInt = 0;
    roh.ix = 99;  // as loaded: not the rounded x
    roh.sName = "R";
    quelle.pAusschnitt = new CQRechteck{1, 2, 3, 4};
    quelle.sTexturName = "Rfels";
    quelle.lEbene = 200;
    quelle.SetzeFarbe2(9);
    const CQPkListe tief(&quelle);

    // The source has three points. A target with 0 has to create them all, one with 2 reuses both
    // and adds one, and one with 5 reuses three and sheds two.
    for (int32_t vorher : {0, 2, 5}) {
        SCOPED_TRACE(vorher);
        CQPkListe ziel(1);
        for (int32_t i = 0; i < vorher; ++i) ziel.AddEnde(Pkt(i, i, i));
        // One pass starts with a cut-out and the others without, so both overwriting an existing
        // rectangle and creating a new one are covered.
        if (vorher == 5) ziel.pAusschnitt = new CQRechteck{9, 9, 9, 9};
        const CQPunkt* erster = vorher > 0 ? (*ziel.HolListe())[0] : nullptr;
        ziel.KopiereVon(quelle);
        EXPECT_EQ(RecordVon(ziel), RecordVon(tief));
        if (erster) {
            // The same address as before shows that the point was overwritten in place; pointers
            // to kept points stay valid across KopiereVon.
            EXPECT_EQ((*ziel.HolListe())[0], erster);
        }
        EXPECT_NE(ziel.pAusschnitt, quelle.pAusschnitt);
    }
    CQPkListe leer(1);
    leer.AddEnde(Pkt(1, 1));
    leer.pAusschnitt = new CQRechteck{};
    const CQPkListe zwei(2);
    // Copying from a list without points or cut-out has to remove the old point and leave nothing
    // of the old list in the record.
    leer.KopiereVon(zwei);
    EXPECT_EQ(RecordVon(leer), RecordVon(CQPkListe(&zwei)));
}

TEST_F(PkListe, Transformiere) {
    CQPkListe liste;
    liste.AddEnde(Pkt(1, 0, 1));
    // The order is turn, scale, shift: (1, 0) turned by a quarter is (0, 1), doubled (0, 2),
    // shifted (10, 2). The comparisons are exact, so the cosine of a quarter turn has to come out
    // as a true 0.
    liste.Transformiere(2.0, kPi / 2, 10.0, 0.0);
    EXPECT_EQ(liste.HolPunkt(0).x, 10.0);
    EXPECT_EQ(liste.HolPunkt(0).y, 2.0);
    EXPECT_EQ(liste.HolPunkt(0).dRadius, 2.0);

    CQPkListe texturiert;
    // A textured list is scaled and shifted but not turned: 1 * 2 + 10 = 12, with y still 0. The
    // angle passed in has no effect on its points.
    texturiert.bTexturiert = 1;
    texturiert.AddEnde(Pkt(1, 0, 1));
    texturiert.Transformiere(2.0, kPi / 2, 10.0, 0.0);
    EXPECT_EQ(texturiert.HolPunkt(0).x, 12.0);
    EXPECT_EQ(texturiert.HolPunkt(0).y, 0.0);
    EXPECT_EQ(texturiert.HolPunkt(0).dRadius, 2.0);

    // the copy always rotates, keeps radii and leaves the list alone
    std::unique_ptr<CQPunktFolge> kopie(texturiert.TransformierteKopie(2.0, kPi / 2, 0.0, 0.0));
    ASSERT_EQ(kopie->size(), 1u);
    EXPECT_NEAR((*kopie)[0]->x, 0.0, 1e-12);
    // The source point is (12, 0) by now, so a quarter turn and doubling give (0, 24).
    EXPECT_EQ((*kopie)[0]->y, 24.0);
    EXPECT_EQ((*kopie)[0]->dRadius, 2.0);
    EXPECT_EQ(texturiert.HolPunkt(0).x, 12.0);
    // The smart pointer frees only the sequence, which holds bare pointers, so the points of the
    // copy are deleted here.
    for (CQPunkt* p : *kopie) delete p;
}

TEST_F(PkListe, DrehenSkalierenSpiegeln) {
    CQPkListe liste;
    auto* p = Pkt(3.6, 2.2, 1.5);
    p->z = 4.0;
    liste.AddEnde(p);
    // Mirroring at the x axis flips y and refreshes the integers by rounding: 3.6 becomes 4 and
    // -2.2 becomes -2. It leaves z alone, unlike the scaling below, which sets z to 0.
    liste.SpiegleAnXAchse();
    EXPECT_EQ(p->x, 3.6);
    EXPECT_EQ(p->y, -2.2);
    EXPECT_EQ(p->ix, 4);
    EXPECT_EQ(p->iy, -2);
    EXPECT_EQ(p->z, 4.0);
    liste.SpiegleAnYAchse();
    EXPECT_EQ(p->ix, -4);

    // From (-3.6, -2.2) this gives (-7.2, -4.4), with -4 as the rounded y. The radius grows with
    // the points, from 1.5 to 3.
    liste.Skaliere(2.0);
    EXPECT_DOUBLE_EQ(p->x, -7.2);
    EXPECT_EQ(p->iy, -4);
    EXPECT_EQ(p->z, 0.0);
    EXPECT_EQ(p->dRadius, 3.0);

    CQPkListe dreh;
    dreh.AddEnde(Pkt(0, 2, 1));
    // A quarter turn takes (0, 2) to (-2, 0), and the shift by (1, 1) to (-1, 1). Nothing is
    // scaled, so the radius stays 1.
    dreh.DreheVerschiebe(kPi / 2, 1.0, 1.0);
    EXPECT_DOUBLE_EQ(dreh.HolPunkt(0).x, -1.0);
    EXPECT_DOUBLE_EQ(dreh.HolPunkt(0).y, 1.0);
    EXPECT_EQ(dreh.HolPunkt(0).dRadius, 1.0);
}

TEST_F(PkListe, UebernimmWerteAendertNurVorhandenePunkte) {
    CQPkListe lang(4);
    for (int i = 1; i <= 3; ++i) lang.AddEnde(Pkt(i * 10.0, 0));
    lang.sName = "lang";
    lang.lEbene = 300;
    lang.cStil = 5;
    lang.bTexturiert = 1;

    CQPkListe kurz;
    kurz.AddEnde(Pkt(1, 1));
    kurz.pAusschnitt = new CQRechteck{1, 1, 1, 1};
    // Attributes are taken over, but points only as far as both lists have them: one of the three
    // source points arrives and none is added. The source has no cut-out, and the target keeps its
    // own.
    kurz.UebernimmWerte(lang);
    ASSERT_EQ(kurz.HolListe()->size(), 1u);
    EXPECT_EQ(kurz.HolPunkt(0).x, 10.0);
    EXPECT_EQ(kurz.lArt, 4);
    EXPECT_EQ(kurz.sName.GibText(), "lang");
    EXPECT_EQ(kurz.lEbene, 300);
    EXPECT_EQ(kurz.cStil, 5);
    EXPECT_EQ(kurz.bTexturiert, 1);
    EXPECT_EQ(kurz.pAusschnitt->links, 1);

    CQPkListe einer;
    einer.AddEnde(Pkt(-1, -1));
    // In the other direction the shorter source changes point 0 and leaves 20 and 30 standing. The
    // attributes go back to the defaults of the source, such as -1 for the plane.
    lang.UebernimmWerte(einer);
    EXPECT_EQ(lang.HolPunkt(0).x, -1.0);
    EXPECT_EQ(lang.HolPunkt(1).x, 20.0);
    EXPECT_EQ(lang.HolPunkt(2).x, 30.0);
    EXPECT_EQ(lang.lEbene, -1);
}

// A body with a fixed set of registered textures and a scripted random ring.
class FakeKoerper : public CQTexturKoerper {
public:
    CQString GibTexturName() const override { return name; }
    // Records each name asked for, found or not, so a test can check the order of the searches. On
    // a miss the two sizes are left as they were.
    bool FindeTextur(const CQString& suche, double& breite, double& hoehe) override {
        gesucht.push_back(suche.GibText());
        auto it = texturen.find(suche.GibText());
        if (it == texturen.end()) return false;
        breite = it->second.first;
        hoehe = it->second.second;
        return true;
    }
    // at() throws once the script is used up, so a draw too many fails the test instead of reading
    // past the end. gezogen shows how many draws were made.
    double NaechsterZufall() override { return zufall.at(gezogen++); }

    CQString name;
    std::map<std::string, std::pair<double, double>> texturen;
    std::vector<double> zufall;
    std::vector<std::string> gesucht;
    size_t gezogen = 0;
};

class TexturNamen : public PkListe {
protected:
    void SetUp() override {
        PkListe::SetUp();
        // The two points span 30 - (-10) = 40 by 25 - (-5) = 30, the size of the wanted cut-out.
        // The scripted draws are percentages, the first for the left edge and the second for the
        // top.
        liste.AddEnde(Pkt(-10, -5));
        liste.AddEnde(Pkt(30, 25));
        koerper.zufall = {50.0, 100.0};
    }
    CQPkListe liste;
    FakeKoerper koerper;
};

TEST_F(TexturNamen, ErsatzTexturUndZufaelligerAusschnitt) {
    koerper.name = "Xstein";
    koerper.texturen["RStandardAsteroid"] = {200.0, 100.0};
    liste.SetzTexturNamen(&koerper);

    // The first letter is replaced by R for the search, and only then is the standard texture
    // tried. The list and its points still keep the body's own name, Xstein.
    EXPECT_EQ(koerper.gesucht, (std::vector<std::string>{"Rstein", "RStandardAsteroid"}));
    EXPECT_EQ(liste.bTexturiert, 1);
    EXPECT_EQ(liste.sTexturName.GibText(), "Xstein");
    EXPECT_EQ(liste.HolPunkt(1).sName.GibText(), "Xstein");
    ASSERT_NE(liste.pAusschnitt, nullptr);
    EXPECT_EQ(liste.pAusschnitt->breite, 40);
    EXPECT_EQ(liste.pAusschnitt->hoehe, 30);
    EXPECT_EQ(liste.pAusschnitt->links, 40);  // (200 - 40) · 50 % · 0.5
    EXPECT_EQ(liste.pAusschnitt->oben, 35);   // (100 - 30) · 100 % · 0.5
}

TEST_F(TexturNamen, KleineTexturBegrenztDenAusschnitt) {
    koerper.name = "Rfels";
    // The texture is smaller than the 40 by 30 outline, so the cut-out is limited to its size,
    // with 20.5 stored as 20. No room is left to move it, which puts its corner at 0, and the
    // rectangle set before is overwritten.
    koerper.texturen["Rfels"] = {20.5, 10.0};
    liste.pAusschnitt = new CQRechteck{9, 9, 9, 9};
    liste.SetzTexturNamen(&koerper);
    EXPECT_EQ(koerper.gesucht, (std::vector<std::string>{"Rfels"}));
    EXPECT_EQ(liste.pAusschnitt->breite, 20);
    EXPECT_EQ(liste.pAusschnitt->hoehe, 10);
    EXPECT_EQ(liste.pAusschnitt->links, 0);
    EXPECT_EQ(liste.pAusschnitt->oben, 0);
}

TEST_F(TexturNamen, OhneTexturKeinAusschnittUndKeinZufall) {
    // No texture is registered at all. The list is still marked as textured and named, but it gets
    // no cut-out and takes no random number, so later draws are not shifted.
    koerper.name = "Rfels";
    liste.SetzTexturNamen(&koerper);
    EXPECT_EQ(liste.bTexturiert, 1);
    EXPECT_EQ(liste.HolPunkt(0).sName.GibText(), "Rfels");
    EXPECT_EQ(liste.pAusschnitt, nullptr);
    EXPECT_EQ(koerper.gezogen, 0u);

    CQPkListe unberuehrt;
    // A null body is accepted and leaves the list untextured.
    unberuehrt.SetzTexturNamen(nullptr);
    EXPECT_EQ(unberuehrt.bTexturiert, 0);
}

}  // namespace

namespace {

// ---- Turning a whole list with one sine and cosine ----

// The turn of one point as atan2, hypot and the cosine and sine of the sum
// give it: what the list's one sine and cosine pair must match.
CQPkt DurchWinkel(double x, double y, double winkel, double skala, double dx, double dy) {
    const double r = std::hypot(x, y);
    // For the point at the origin the radius is 0, so its angle does not matter and it lands
    // exactly on the shift.
    const double a = std::atan2(y, x) + winkel;
    return CQPkt(CosExakt(a) * r * skala + dx, SinExakt(a) * r * skala + dy);
}

// One set of arguments for the turning test. The angle is in radians, and the name becomes part of
// the test's name.
struct DrehFall {
    const char* name;
    double winkel;
    double skala;
    double dx;
    double dy;
};

class ListenDrehung : public ::testing::TestWithParam<DrehFall> {
protected:
    // An asteroid-like outline around the origin, one point on it.
    static CQPkListe Umriss() {
        // The points lie on both axes and in all four quadrants, so a wrong sign of sine or cosine
        // cannot cancel out. The origin is included as the point without a direction.
        CQPkListe liste(3);
        const double punkte[][2] = {{14.0, 0.0}, {9.5, 8.25}, {0.0, 12.0}, {-7.125, 6.5},
                                    {-13.0, -0.75}, {-4.0, -11.5}, {0.0, 0.0}, {6.0, -9.875}};
        for (const auto& p : punkte) {
            auto* punkt = new CQPunkt(p[0], p[1]);
            // A radius other than 0 is needed to tell the operations that scale it from those that
            // keep it.
            punkt->SetzeRadius(2.0);
            liste.AddEnde(punkt);
        }
        return liste;
    }
    static void ErwarteNahe(const CQPunkt& ist, const CQPkt& soll) {
        // The tolerance is relative but never below 1e-12: for a coordinate near 1e5 it is about
        // 1e-7, while values near 0 are not held to an impossibly small one.
        EXPECT_NEAR(ist.x, soll.x, 1e-12 * std::max(1.0, std::fabs(soll.x)));
        EXPECT_NEAR(ist.y, soll.y, 1e-12 * std::max(1.0, std::fabs(soll.y)));
        EXPECT_EQ(ist.z, 0.0);
        // After a turn the integer flag must be cleared and the integers must be the rounded
        // coordinates.
        EXPECT_EQ(ist.bInt, 0);
        EXPECT_EQ(ist.ix, ist.x == 0.0 ? 0 : Runde(ist.x));
        EXPECT_EQ(ist.iy, ist.y == 0.0 ? 0 : Runde(ist.y));
    }
};

TEST_P(ListenDrehung, WieJederPunktDurchSeinenWinkel) {
    const DrehFall& f = GetParam();
    const CQPkListe quelle = Umriss();

    CQPkListe transformiert(quelle);
    transformiert.Transformiere(f.skala, f.winkel, f.dx, f.dy);
    CQPkListe texturiert(quelle);
    texturiert.bTexturiert = 1;
    // Compared below with an angle of 0, because textured lists ignore the turn while scale and
    // shift still apply.
    texturiert.Transformiere(f.skala, f.winkel, f.dx, f.dy);
    CQPkListe gedreht(quelle);
    // Takes no scale, so the comparison below uses 1.0 and expects the radius to stay 2.
    gedreht.DreheVerschiebe(f.winkel, f.dx, f.dy);
    std::unique_ptr<CQPunktFolge> kopie(quelle.TransformierteKopie(f.skala, f.winkel, f.dx, f.dy));

    for (std::size_t i = 0; i < quelle.pListe->size(); ++i) {
        SCOPED_TRACE(i);
        const CQPunkt& p = *(*quelle.pListe)[i];
        ErwarteNahe(*(*transformiert.pListe)[i], DurchWinkel(p.x, p.y, f.winkel, f.skala, f.dx, f.dy));
        // Transformiere scales the radius along with the points, 2 * 1.7 = 3.4 in the case Klein;
        // TransformierteKopie, checked last in this loop, leaves it at 2.
        EXPECT_EQ((*transformiert.pListe)[i]->dRadius, 2.0 * f.skala);
        ErwarteNahe(*(*texturiert.pListe)[i], DurchWinkel(p.x, p.y, 0.0, f.skala, f.dx, f.dy));
        ErwarteNahe(*(*gedreht.pListe)[i], DurchWinkel(p.x, p.y, f.winkel, 1.0, f.dx, f.dy));
        EXPECT_EQ((*gedreht.pListe)[i]->dRadius, 2.0);
        ErwarteNahe(*(*kopie)[i], DurchWinkel(p.x, p.y, f.winkel, f.skala, f.dx, f.dy));
        EXPECT_EQ((*kopie)[i]->dRadius, 2.0);
    }
    for (CQPunkt* p : *kopie) delete p;
}

// The cases cover no turn, quarter and half turns, a negative angle and 7.0, which is more than a
// full turn of about 6.28. The function at the end builds test names from the name field, so these
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Winkel, ListenDrehung,
                         ::testing::Values(DrehFall{"Null", 0.0, 1.0, 0.0, 0.0},
                                           DrehFall{"Klein", 0.3, 1.7, 412.5, -33.25},
                                           DrehFall{"Viertel", kPi / 2, 2.0, 10.0, 0.0},
                                           DrehFall{"Halb", kPi, 0.5, -3.0, 8.0},
                                           DrehFall{"Negativ", -2.5, 3.0, 0.0, 1e5},
                                           DrehFall{"UeberEineDrehung", 7.0, 0.25, 640.0, 480.0}),
                         [](const ::testing::TestParamInfo<DrehFall>& i) { return i.param.name; });

// Each setter writes its byte alone and lets the list's attributes take
// effect; the others keep their defaults.
TEST(CQPkListe, SetzerSetzenIhrByteUndDieEigenenAttribute) {
    struct Fall {
        void (CQPkListe::*setzer)(uint8_t);
        uint8_t farbe1, farbe2, stil;
    };
    // Each row gives the three bytes expected after its setter ran. The defaults are 1, 2 and 127,
    // so 185 can appear only where it was written; SetzeAlpha writes cStil.
    const Fall faelle[] = {{&CQPkListe::SetzeFarbe1, 185, 2, 127},
                           {&CQPkListe::SetzeFarbe2, 1, 185, 127},
                           {&CQPkListe::SetzeAlpha, 1, 2, 185}};
    for (const Fall& f : faelle) {
        CQPkListe liste(8);
        // Makes sure the flag starts at 0, since otherwise the check for 1 at the end would prove
        // nothing about the setter.
        ASSERT_EQ(liste.bEigeneAttribute, 0);
        (liste.*f.setzer)(185);
        EXPECT_EQ(liste.cFarbe1, f.farbe1);
        EXPECT_EQ(liste.cFarbe2, f.farbe2);
        EXPECT_EQ(liste.cStil, f.stil);
        EXPECT_EQ(liste.bEigeneAttribute, 1);
    }
}

}  // namespace
