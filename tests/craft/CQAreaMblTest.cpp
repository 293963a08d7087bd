/*
 * Checks the craft as a whole: how it takes its equipment from a type, adds up the mass of its
 * parts, and comes through a store and a load. The plain tests build a bare CQAreaMbl and compare
 * its record byte by byte; those on FahrzeugFeld get a craft of a named type from Neu and then
 * hang further parts on it. Parts given to the craft point back to it, and loading has to rebuild
 * these links, which the bytes alone cannot show. The edition tests run the same craft under both
 * structural mass factors.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "base/CQArchivHilfen.h"
#include "base/Geometrie.h"
#include "craft/CQAreaMblAkku.h"
#include "craft/CQAreaMblEigen.h"
#include "craft/CQAreaMblHulle.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTank.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "craft/CQAreaMblWaffen.h"
#include "craft/CQElemente.h"
#include "craft/CQSilo.h"
#include "defs/CQAreaMblAbteilungen.h"
#include "levels/CQLevelFertig.h"
#include "physics/CQSpielPhysik.h"
#include "physics/CQReiseDiag.h"
#include "physics/CQSprung.h"
#include "tests/common/Bytes.h"
#include "tests/common/FallName.h"
#include "tests/common/SpeicherStream.h"
#include "tests/craft/FahrzeugFeld.h"

namespace {

// The craft's own record of a new craft: every field at its start value and
// no part.
Bytes LeererEigenerRecord() {
    // The order of the fields decides here, since the tests compare raw bytes. Four of the ten
    // switches start at 1, so the record of an empty craft is not all zeros.
    Bytes b = Folge({Ganz(0), Ganz(0)});
    for (uint8_t flag : {0, 1, 1, 0, 0, 1, 1, 0, 0, 0}) b.push_back(flag);
    // The first three integers are still plain fields; the first presence mark of a part comes
    // right after them, 0 for a part that is not there.
    for (int i = 0; i < 3 + 9 + 5; ++i) Haenge(b, Ganz(0));
    return Folge({b, Real(1500.0), Ganz(0), Ganz(0), Real(1500.0), Real(1.0), Real(1.0), Real(0.0),
                  Real(0.0), Real(0.0), Real(0.0), Real(0.0)});
}

// The bytes after the mobile part.
Bytes EigenerTeil(const CQAreaMbl& m) {
    // The qualified call bypasses the virtual Speichern and writes the base class fields alone.
    // Only the length of the result is used, to find where the craft's own bytes begin in the full
    // record.
    CQSpeicherOStream basis;
    m.CQMobile::Speichern(basis);
    const Bytes alle = RecordVon(m);
    return Bytes(alle.begin() + static_cast<std::ptrdiff_t>(basis.GibBytes().size()), alle.end());
}

// Reads the record into the craft: the whole record, and stored again the
// same bytes.
void LiesZurueck(CQAreaMbl& gelesen, const Bytes& b) {
    CQSpeicherIStream is(b);
    gelesen.Laden(is);
    // No failure and no rest show that reading took exactly the bytes that were written; storing
    // again then catches a field that was dropped or read into the wrong place.
    EXPECT_FALSE(is.Fail());
    EXPECT_EQ(is.GibRest(), 0u);
    EXPECT_EQ(RecordVon(gelesen), b);
}

}  // namespace

TEST(AreaMblNeu, StartwerteUndLeererRecord) {
    const CQAreaMbl m;
    EXPECT_EQ(m.GibKlassenName(), "CQAreaMbl");
    EXPECT_EQ(m.GibArt(), 1000);
    EXPECT_EQ(m.GibTypName().GibText(), "AREAMOBIL");
    EXPECT_EQ(m.GibEigen(), nullptr);
    EXPECT_TRUE(m.IstDreheZurBewegung());
    EXPECT_TRUE(m.IstKursMitAusrichtung());
    EXPECT_TRUE(m.IstZeigeSchub());
    EXPECT_TRUE(m.IstFreiGesprengt());
    EXPECT_EQ(m.GibRaketenMasse(), 1500.0);
    EXPECT_EQ(EigenerTeil(m), LeererEigenerRecord());
}

TEST(AreaMblNeu, RecordGelesenUndWiederGeschriebenGleich) {
    // Loading looks up part classes by the name in the record, so they are registered before
    // Laden; a plain TEST has no fixture that could do it.
    RegistriereAlleKlassen();
    CQAreaMbl m;
    m.SetzeRaketen(3);
    m.SetzeKurs(1.25);
    // The start value is true, so only a stored false proves that the switch comes from the record
    // and not from the constructor.
    m.SetzeZeigeSchub(false);
    const Bytes b = RecordVon(m);
    CQAreaMbl gelesen;
    LiesZurueck(gelesen, b);
    EXPECT_EQ(gelesen.GibRaketen(), 3);
    EXPECT_FALSE(gelesen.IstZeigeSchub());
    EXPECT_TRUE(gelesen.IstDreheZurBewegung());
}

TEST(AreaMblNeu, AnwesenheitNichtEinsLaesstDenTeilStehen) {
    RegistriereAlleKlassen();
    CQAreaMbl m;
    Bytes b = RecordVon(m);
    // The presence mark of the special behaviour, right after the fields.
    CQSpeicherOStream basis;
    m.CQMobile::Speichern(basis);
    // Two integers of 4 bytes, ten switches and three more integers come first, so the mark begins
    // 30 bytes after the mobile part.
    const size_t eigen = basis.GibBytes().size() + 4 + 4 + 10 + 12;
    // The mark is now neither 0 nor 1. Only 1 announces a part, so none is created for it.
    b[eigen] = 2;
    CQAreaMbl gelesen;
    // The record holds no weapon bay, yet loading leaves the bay already on the craft in place
    // instead of clearing it. A craft that is to mirror a record exactly has to start without
    // parts.
    auto* vorher = new CQAreaMblWaffen();
    gelesen.SetzeWaffen(vorher);
    CQSpeicherIStream is(b);
    gelesen.Laden(is);
    EXPECT_EQ(gelesen.GibEigen(), nullptr);
    EXPECT_EQ(gelesen.GibWaffen(), vorher);
    EXPECT_EQ(vorher->GibAreaMbl(), &gelesen);
}

using AreaMblDeathTest = FahrzeugFeld;

// A suite name ending in DeathTest makes googletest run the suite ahead of the others; the alias
// gives the fixture such a name.
TEST_F(AreaMblDeathTest, UnbekannteTeilKlasseBeendetMit1002) {
    CQAreaMbl m;
    CQSpeicherOStream basis;
    m.CQMobile::Speichern(basis);
    Bytes b = basis.GibBytes();
    Haenge(b, Folge({Ganz(0), Ganz(0)}));
    for (int i = 0; i < 10; ++i) b.push_back(0);
    // Three zero integers close the fields, then a mark of 1 announces a part whose class name is
    // registered nowhere.
    Haenge(b, Folge({Ganz(0), Ganz(0), Ganz(0), Ganz(1), Text("CQGibtsNicht")}));
    // EXPECT_EXIT runs the block in a child process, so the exit does not end the test run. POSIX
    // hands on only the low eight bits of the code: 1002 = 3 · 256 + 234, so the child is seen to
    // exit with 234.
    EXPECT_EXIT(
        {
            CQAreaMbl gelesen;
            CQSpeicherIStream is(b);
            gelesen.Laden(is);
        },
        ::testing::ExitedWithCode(1002 & 0xFF), "");
}

// ---- equipment

TEST_F(FahrzeugFeld, AusruestenAusDemTyp) {
    // The 2 is the party. A type without plant and engine leaves those two pointers null, so code
    // that works on a craft has to check them.
    CQAreaMbl* m = Neu("SCHIFF", 2);
    EXPECT_FALSE(m->IstExodus());
    EXPECT_EQ(m->GibArt(), CQMobGeo::ArtMbl);
    EXPECT_EQ(m->GibTypus(), 1001);
    EXPECT_EQ(m->GibPartei(), 2);
    EXPECT_TRUE(InListe(m));
    EXPECT_EQ(reg->FindeMbl(m->GibId()), m);
    ASSERT_NE(m->GibEigen(), nullptr);
    EXPECT_EQ(m->GibEigen()->GibAreaMbl(), m);
    EXPECT_EQ(m->GibEigen()->GibDef(), nullptr);  // only while the type is applied
    ASSERT_NE(m->GibHulle(), nullptr);
    EXPECT_EQ(m->GibHulle()->GibAreaMbl(), m);
    ASSERT_NE(m->GibAbteilungen(), nullptr);
    EXPECT_DOUBLE_EQ(m->GibAbteilungen()->GibBesatzung(), 12.0);
    EXPECT_EQ(m->GibKraftWerk(), nullptr);
    EXPECT_EQ(m->GibTreibWerk(), nullptr);
    EXPECT_EQ(m->GibSchubWinkel(), 0.0);  // only a craft with an engine takes the type's
    EXPECT_EQ(m->GibRadarRadiusPowFak(), 2.0);
    EXPECT_EQ(m->GibStosszahl(), 0.85);
    EXPECT_EQ(m->GibWaermeKapazitaet(), 0.13);  // lead
    // The cooling share is what the heat capacity leaves of 1, here 0.87.
    EXPECT_EQ(m->GibKuehlAnteil(), 1.0 - 0.13);
    EXPECT_NE(m->GibGravImp(), nullptr);
    EXPECT_NE(m->GibNaheObjekte(), nullptr);
    EXPECT_NE(m->GibMark(), nullptr);
    EXPECT_NE(m->GibGeoSpur(), nullptr);
    EXPECT_GT(m->GibAbteilungen()->GibMasse(), 0.0);
    // With no plant and no engine, hull and compartments make up the whole mass.
    EXPECT_EQ(m->GibMasse(), m->GibHulle()->GibMasse() + m->GibAbteilungen()->GibMasse());
    EXPECT_FALSE(m->IstErreicht());
}

TEST_F(FahrzeugFeld, UnbekannterTypIstFortUndNichtEingetragen) {
    // A craft of an unknown type is entered neither in the list nor in the registry, so the test
    // has to own and delete it.
    std::unique_ptr<CQAreaMbl> m(Neu("GIBTSNICHT"));
    EXPECT_TRUE(m->IstExodus());
    EXPECT_EQ(m->GibTypus(), -1);
    EXPECT_FALSE(InListe(m.get()));
    EXPECT_EQ(reg->FindeMbl(m->GibId()), nullptr);
    // The special behaviour exists even for an unknown type, while the parts checked below stay
    // null.
    ASSERT_NE(m->GibEigen(), nullptr);
    for (const void* teil : {static_cast<const void*>(m->GibHulle()), static_cast<const void*>(m->GibAbteilungen()),
                             static_cast<const void*>(m->GibKraftWerk()), static_cast<const void*>(m->GibTreibWerk()),
                             static_cast<const void*>(m->GibWaffen()), static_cast<const void*>(m->GibSilo()),
                             static_cast<const void*>(m->GibSprung()), static_cast<const void*>(m->GibReiseDiag())})
        EXPECT_EQ(teil, nullptr);
    EXPECT_EQ(m->GibGravImp(), nullptr);
}

struct WerftFall {
    const char* typ;
    bool werft;
};
class WerftFlagge : public FahrzeugFeld, public ::testing::WithParamInterface<WerftFall> {};

TEST_P(WerftFlagge, NurDieWerftIstFrei) {
    CQAreaMbl* m = Neu(GetParam().typ);
    // Starts from the opposite of the expected value, so that an Ausruesten which left the mark
    // alone would fail in every case.
    m->SetzeErreicht(!GetParam().werft);
    m->Ausruesten(1);
    EXPECT_EQ(m->IstErreicht(), GetParam().werft);
}

INSTANTIATE_TEST_SUITE_P(Typen, WerftFlagge,
                         ::testing::Values(WerftFall{"WERFT", true}, WerftFall{"SCHIFF", false},
                                           WerftFall{"MOBIL", false}),
                         [](const auto& i) { return FallName(i.param.typ); });

TEST_F(FahrzeugFeld, ZweiterSpielerNimmtDemErstenDieMarke) {
    CQAreaMbl* eins = Neu("SCHIFF");
    CQAreaMbl* zwei = Neu("SCHIFF");
    eins->SetzeAreaMobil(true);
    EXPECT_EQ(reg->HolAreaMobil(), eins);
    zwei->SetzeAreaMobil(true);
    EXPECT_FALSE(eins->IstAreaMobil());
    EXPECT_TRUE(zwei->IstAreaMobil());
    EXPECT_EQ(reg->HolAreaMobil(), zwei);
    // Giving up the mark does not hand it back to the first craft; the registry then knows no
    // player craft.
    zwei->SetzeAreaMobil(false);
    EXPECT_EQ(reg->HolAreaMobil(), nullptr);
}

TEST_F(FahrzeugFeld, VerlorenerSpielerVerlangtDasLevelEnde) {
    ASSERT_NE(area->HolLevelFertig(), nullptr);
    // Deleting a craft without the player's mark leaves the value at 0; the same deletion with the
    // mark set turns it to -1. Both use an unknown type, so the list and the registry hold no
    // pointer to the deleted craft.
    delete Neu("GIBTSNICHT");
    EXPECT_EQ(area->HolLevelFertig()->GibVorgabe(), 0);
    std::unique_ptr<CQAreaMbl> m(Neu("GIBTSNICHT"));
    m->SetzeAreaMobil(true);
    m.reset();
    EXPECT_EQ(area->HolLevelFertig()->GibVorgabe(), -1);
}

TEST_F(FahrzeugFeld, VollSchubDesTreibWerks) {
    CQAreaMbl* m = Neu("SCHIFF");
    auto* werk = new CQAreaMblTreibWerk();
    werk->SetzeVollSchub(0.5, 10.0, 100.0);
    m->SetzeTreibWerk(werk);
    // The thrust values arise from the mass with the engine on board, so the engine must be on the
    // craft before this call.
    ASSERT_TRUE(m->Ausruesten(1));
    const double masse = m->GibMasse();
    // e is the factor 0.5 times the flow 10. The formulas are those of an elastic collision of the
    // mass e at speed 100 with a craft at rest. At a craft mass of 95 the exhaust ends at (5 - 95)
    // · 100 / 100 = -90 and the craft at 10; the reserve is the craft's momentum, 10 · 95 = 950.
    const double e = 5.0;
    EXPECT_DOUBLE_EQ(area->HolSpielPhysik()->GibVx1(), (e - masse) * 100.0 / (masse + e));
    EXPECT_DOUBLE_EQ(werk->GibReserve(), 2.0 * e * 100.0 / (masse + e) * masse);
    EXPECT_EQ(m->GibTreibWerk(), werk);
}

TEST_F(FahrzeugFeld, VollSchubOhneMasse) {
    CQAreaMbl* m = Neu("MOBIL");
    m->SetzeTreibWerk(new CQAreaMblTreibWerk());
    ASSERT_TRUE(m->Ausruesten(1));
    // With no mass to divide by, the result is the largest finite double, not an infinity or NaN
    // that would spread through later arithmetic.
    EXPECT_EQ(area->HolSpielPhysik()->GibVx1(), std::numeric_limits<double>::max());
}

// ---- mass

TEST_F(FahrzeugFeld, MasseUeberAlleTeile) {
    CQAreaMbl* m = Neu("SCHIFF");
    const double hulle = m->GibHulle()->GibMasse();
    auto* kraft = new CQAreaMblKraftWerk();
    kraft->SetzeMasse(100.0);
    m->SetzeKraftWerk(kraft);
    auto* treib = new CQAreaMblTreibWerk();
    treib->SetzeMasse(50.0);
    m->SetzeTreibWerk(treib);
    auto* waffen = new CQAreaMblWaffen();
    waffen->SetzeMasse(25.0);
    m->SetzeWaffen(waffen);
    // Two rockets of 1500 each give the 3000 in the sum below.
    m->SetzeRaketen(2);
    m->SetzeSonden(-1);  // a negative stock weighs nothing
    const double vorher = m->GibMasse();
    m->BerechneMasse();
    EXPECT_DOUBLE_EQ(m->GibMasse(), hulle + m->GibAbteilungen()->GibMasse() + 100.0 + 50.0 + 25.0 + 3000.0);
    EXPECT_EQ(m->GibMasseRel(), m->GibMasse());
    // BerechneMasse renews the mass and the relative mass, but the maximum equals the mass read
    // before the call.
    EXPECT_EQ(m->GibMasseMax(), vorher);
    ASSERT_EQ(kraft->GibAreaMbl(), m);
    ASSERT_EQ(treib->GibAreaMbl(), m);
}

TEST_F(FahrzeugFeld, ZeichenRadienFolgenDemRadius) {
    CQAreaMbl* m = Neu("SCHIFF");
    m->SetzeRadius(20.0);
    m->SetzeMassstab(1.5);
    m->BerechneMasse();
    // The drawing radius is the scaled radius, 20 · 1.5 = 30; for the outer one the extra radius
    // is added before the scaling, not after.
    EXPECT_EQ(m->GibRadiusBild(), 30.0);
    EXPECT_EQ(m->GibRadiusAussenBild(), (m->GibRadiusZusatz() + 20.0) * 1.5);
}

TEST_F(FahrzeugFeld, SiloNachDemRadius) {
    CQAreaMbl* m = Neu("SCHIFF");
    m->SetzeRadius(50.0);
    const double ohne = m->GibMasse();
    // An argument of 0 lets the silo take its size from the craft's radius, here a silo radius of
    // 10 for 50, so SetzeRadius has to come first. The 2 in the second call is the silo's radius
    // itself.
    m->ErzeugeSilo(0.0);
    ASSERT_NE(m->GibSilo(), nullptr);
    EXPECT_EQ(m->GibSilo()->GibAreaMbl(), m);
    ASSERT_NE(m->GibSilo()->GibElemente(), nullptr);
    EXPECT_NE(m->GibSilo()->GibElemente(), area->HolElemente());  // a copy of its own
    // Radius cubed times pi, 2.7 and 0.15 gives about 1272.3 for radius 10 and 10.18 for radius 2.
    // The craft's mass follows without a separate call to BerechneMasse.
    const double erwartet = 10.0 * 10.0 * 10.0 * kPi * 2.7 * 0.15;
    EXPECT_NEAR(m->GibSilo()->GibEigenMasse(), erwartet, 1e-9);
    EXPECT_NEAR(m->GibMasse(), ohne + erwartet, 1e-9);
    m->ErzeugeSilo(2.0);
    EXPECT_NEAR(m->GibSilo()->GibEigenMasse(), 8.0 * kPi * 2.7 * 0.15, 1e-12);
}

// ---- editions: the hull's structure mass follows the edition's factor

struct EditionFall {
    const char* name;
    bool volleStruktur;
};
class AreaMblEdition : public FahrzeugFeld, public ::testing::WithParamInterface<EditionFall> {
protected:
    void SetUp() override {
        // The edition is set before the base SetUp, so whatever that builds already follows it.
        // The edition object is a member because SetzeEdition gets its address, which has to stay
        // valid while the test body builds craft.
        if (GetParam().volleStruktur) SetzeEdition(&volle);
        FahrzeugFeld::SetUp();
    }
    VolleStrukturEdition volle;
};

TEST_P(AreaMblEdition, HullenMasseMitDemFaktor) {
    CQAreaMbl* m = Neu("SCHIFF");
    const double faktor = GibEdition().GibStrukturMassFaktor();
    EXPECT_EQ(faktor, GetParam().volleStruktur ? 1.0 : 0.1);
    // MaterialMasse already contains the factor; dividing it out gives the mass at factor 1. A
    // result of 50 under 0.1 would stand for 500. The mass of the compartments is added as it
    // stands.
    const double ohneFaktor =
        CQAreaMblHulle::MaterialMasse(area->HolElemente(), 6, kHullVolumen) / faktor;
    EXPECT_GT(ohneFaktor, 0.0);
    EXPECT_DOUBLE_EQ(m->GibMasse(), faktor * ohneFaktor + m->GibAbteilungen()->GibMasse());
}

// Store, read into a new craft, store again: the same bytes, the parts bound
// back to the craft that read them.
TEST_P(AreaMblEdition, RecordMitTeilenGleich) {
    CQAreaMbl* m = Neu("SCHIFF");
    m->SetzeRadius(30.0);
    m->ErzeugeSilo(0.0);
    // The stored load, the weapon unit and the changed values give the record content beyond the
    // defaults, so a part that is created on loading but not filled is noticed.
    m->GibSilo()->Einlagern(1, 100.0);
    m->SetzeKraftWerk(new CQAreaMblKraftWerk());
    auto* treib = new CQAreaMblTreibWerk();
    m->SetzeTreibWerk(treib);
    auto* waffen = new CQAreaMblWaffen();
    m->SetzeWaffen(waffen);
    waffen->AddWaffe(0.0, 1, 1, CQPunkt(), 0.0, 10.0, 2.0, 1.0);
    m->SetzeReiseDiag(new CQReiseDiag());
    m->ErzeugeSprung();
    m->SetzeAreaMobil(true);
    m->SetzeTemperatur(310.0);
    m->GibEigen()->SetzeAnflugAbstand(42.0);
    const Bytes b = RecordVon(*m);

    CQAreaMbl gelesen;
    LiesZurueck(gelesen, b);
    EXPECT_TRUE(gelesen.IstAreaMobil());
    EXPECT_EQ(gelesen.GibTemperatur(), 310.0);
    ASSERT_NE(gelesen.GibEigen(), nullptr);
    EXPECT_EQ(gelesen.GibEigen()->GibAnflugAbstand(), 42.0);
    ASSERT_NE(gelesen.GibKraftWerk(), nullptr);
    ASSERT_NE(gelesen.GibKraftWerk()->GibAkku(), nullptr);
    ASSERT_NE(gelesen.GibTreibWerk(), nullptr);
    ASSERT_NE(gelesen.GibTreibWerk()->GibTank(), nullptr);
    ASSERT_NE(gelesen.GibSilo(), nullptr);
    EXPECT_EQ(gelesen.GibSilo()->GibEinheiten(), 100.0);
    ASSERT_NE(gelesen.GibWaffen(), nullptr);
    EXPECT_EQ(gelesen.GibWaffen()->GibAnzahl(), 1);
    // Equal bytes say nothing about pointers, so the links back to the craft are checked one by
    // one. Battery and tank hang one level deeper, under plant and engine, and need theirs as
    // well.
    EXPECT_EQ(gelesen.GibEigen()->GibAreaMbl(), &gelesen);
    EXPECT_EQ(gelesen.GibHulle()->GibAreaMbl(), &gelesen);
    EXPECT_EQ(gelesen.GibAbteilungen()->GibAreaMbl(), &gelesen);
    EXPECT_EQ(gelesen.GibKraftWerk()->GibAreaMbl(), &gelesen);
    EXPECT_EQ(gelesen.GibKraftWerk()->GibAkku()->GibMbl(), &gelesen);
    EXPECT_EQ(gelesen.GibTreibWerk()->GibAreaMbl(), &gelesen);
    EXPECT_EQ(gelesen.GibTreibWerk()->GibTank()->GibMbl(), &gelesen);
    EXPECT_EQ(gelesen.GibWaffen()->GibAreaMbl(), &gelesen);
    EXPECT_EQ(gelesen.GibReiseDiag()->GibMobil(), &gelesen);
    EXPECT_EQ(gelesen.GibSilo()->GibAreaMbl(), &gelesen);
    EXPECT_EQ(gelesen.GibSprung()->GibMobil(), &gelesen);
    // The class names show that loading built the stored classes and not just a common base.
    EXPECT_EQ(gelesen.GibHulle()->GibKlassenName(), "CQAreaMblHulle");
    EXPECT_EQ(gelesen.GibAbteilungen()->GibKlassenName(), "CQAreaMblAbteilungen");
    EXPECT_EQ(gelesen.GibSprung()->GibKlassenName(), "CQSprung");
}

INSTANTIATE_TEST_SUITE_P(Editionen, AreaMblEdition,
                         ::testing::Values(EditionFall{"Kinder", false}, EditionFall{"Bahn", true}),
                         [](const auto& i) { return std::string(i.param.name); });
