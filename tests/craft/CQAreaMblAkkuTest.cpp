/*
 * Exercises a craft's battery bank, CQAreaMblAkku: capacity, charging limits, discharge, cell
 * damage and the saved record. The AkkuWelt fixture builds on the craft world of MblTeilWelt, and
 * a fixture test first calls NeuerAkku to fill the shared akku pointer before it reads or changes
 * the bank. Expected values are recomputed in the tests from the element table, the cell volume
 * and the cell count. Exact comparison is used where the arithmetic is repeated step for step, and
 * a tolerant one where rounding may differ. Damage tests also watch the sounds, messages, pause
 * flag and body list of the world around the craft.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "base/CQEdition.h"
#include "base/CQKlassenFabrik.h"
#include "bodies/CQXploCo.h"
#include "craft/CQAreaMblAkku.h"
#include "craft/CQElemente.h"
#include "craft/CQZustand.h"
#include "game/CQTamerixWelt.h"
#include "tests/common/Bytes.h"
#include "tests/common/FallName.h"
#include "tests/common/SpeicherStream.h"
#include "tests/craft/MblTeilWelt.h"
#include "ui/CQInfo.h"

namespace {

// Three cells of volume 10 at density rho give a capacity of 1350 x 3 x 10 x rho = 40500 rho,
// before the element factor.
constexpr double kAkkuRadius = 5.0;
constexpr double kAkkuVolumen = 10.0;
// The atomic number of lithium; its element factor is 1, so the default bank has an unreduced
// capacity.
constexpr int32_t kLithium = 3;
// The messages are compared byte for byte, with the umlaut as the single byte F6. A hex escape
// runs on over all following hex digits; it ends here because r is not one.
const char* const kAkkuZerstoert = "KraftWerk an K: Ein Akku wurde zerst\xF6rt!";
const char* const kAlleAkkus = "KraftWerk an K: Alle Akku's sind zerst\xF6rt!";

class AkkuWelt : public MblTeilWelt {
protected:
    // The bank was built with a raw pointer to the craft, so it goes before the base class takes
    // its world down.
    void TearDown() override {
        akku.reset();
        MblTeilWelt::TearDown();
    }

    // A uranium plant's bank of as many battery cells as radii given.
    void NeuerAkku(int32_t element = kLithium, int32_t zellen = 3, double prozent = 100.0,
                   int32_t art = CQAreaMblAkku::Uran, double volumen = kAkkuVolumen) {
        // The tank gets two cells while the bank gets three by default, so a mix-up of the two
        // cell counts shows. The charge starts at prozent of the capacity: 40 gives 0.4 times it.
        akku = std::make_unique<CQAreaMblAkku>(
            mbl.get(), art, 2.0, 50.0, false, 100.0, Zellen({8.0, 8.0}), kAkkuRadius, 7.5, volumen,
            Zellen(std::vector<double>(static_cast<std::size_t>(zellen), kAkkuRadius)),
            CQString("AKKU"), nullptr, element, prozent);
    }
    // The usable charge IstVoll measures against.
    double VollGrenze() const {
        // One step's self-discharge, raised by the efficiency of 0.9995, is kept back before the
        // 85 percent are taken. AkkuVoll tests the neighbouring reals of this value, so the order
        // of the operations must stay as it is: a change in the last bit would move the limit.
        return (akku->GibAkkuKapazitaet() - akku->GibSelbstEntladung() / 0.9995) * 0.85;
    }

    // Null until NeuerAkku runs; a further call replaces the bank.
    std::unique_ptr<CQAreaMblAkku> akku;
};

using Akku = AkkuWelt;

TEST_F(Akku, KonstruktorWerte) {
    NeuerAkku(kLithium, 3, 40.0);
    const double rho = tabelle->GibDichte(kLithium);
    EXPECT_EQ(akku->GibKlassenName(), "CQAreaMblAkku");
    EXPECT_EQ(akku->GibMbl(), mbl.get());
    EXPECT_TRUE(akku->IstAkkuVorhanden());
    // The bank starts at 40 percent, below half, so the switch must be off.
    EXPECT_FALSE(akku->IstUeberHalb());
    EXPECT_EQ(akku->GibAkkuZellAnzahl(), 3);
    EXPECT_EQ(akku->GibAkkuElement(), kLithium);
    EXPECT_EQ(akku->GibAkkuWirkungsGrad(), 0.9995);
    EXPECT_EQ(akku->GibAkkuMittlererZustand(), 1.0);
    EXPECT_EQ(akku->GibKurzName().GibText(), "AK");
    EXPECT_EQ(akku->GibAkkuSymbol().GibText(), "Li");
    EXPECT_EQ(akku->GibAkkuFormName().GibText(), "AKKU");
    EXPECT_EQ(akku->GibAkkuDichte(), rho);
    EXPECT_EQ(akku->GibElementFaktor(), 1.0);
    EXPECT_DOUBLE_EQ(akku->GibAkkuKapazitaet(), 1350.0 * 3.0 * kAkkuVolumen * rho);
    EXPECT_EQ(akku->GibHalbeKapazitaet(), akku->GibAkkuKapazitaet() * 0.5);
    // The divisor is 5,400,000, so about that many discharge steps cost one percent of the
    // capacity.
    EXPECT_EQ(akku->GibSelbstEntladung(),
              akku->GibAkkuKapazitaet() * 0.01 / (60.0 * 60.0 * 60.0 * 25.0));
    EXPECT_DOUBLE_EQ(akku->GibLadung(), 0.4 * akku->GibAkkuKapazitaet());
    EXPECT_EQ(akku->GibMassenAequivalent(), akku->GibLadung() / 90000.0);
    ASSERT_NE(akku->GibAkkuZellZustaende(), nullptr);
    for (const CQZustand* z : *akku->GibAkkuZellZustaende()) EXPECT_EQ(z->GibZustand(), 1.0);
    // The plant's fuel tank: uranium in its own density class.
    EXPECT_TRUE(akku->IstVorhanden());
    EXPECT_EQ(akku->GibTreibStoff(), CQElemente::Uran);
    EXPECT_EQ(akku->GibDichteKlasse(), CQElemente::Uran);
    EXPECT_EQ(akku->GibZellAnzahl(), 2);
    EXPECT_EQ(akku->GibFormName().GibText(), "");
    EXPECT_EQ(akku->GibZellTexte(), nullptr);
}

// Without a craft the battery part stays empty although a cell is passed in: no capacity and a
// count of 0. The presence flag is true all the same, so it must not be read as a sign that there
// are cells.
TEST_F(Akku, OhneMblNurDerTankTeil) {
    akku = std::make_unique<CQAreaMblAkku>(nullptr, CQAreaMblAkku::Uran, 2.0, 50.0, false, 100.0,
                                           Zellen({8.0}), kAkkuRadius, 7.5, kAkkuVolumen,
                                           Zellen({kAkkuRadius}), CQString("AKKU"), nullptr,
                                           kLithium, 100.0);
    EXPECT_EQ(akku->GibAkkuKapazitaet(), 0.0);
    EXPECT_EQ(akku->GibAkkuZellAnzahl(), 0);
    EXPECT_TRUE(akku->IstAkkuVorhanden());
}

// ------------------------------------------------------------ plant kinds

struct ArtFall {
    // Kinds 1 to 3 select a fuel; 0 and 4, on either side of them, select fuel 0.
    int32_t art;
    int32_t stoff;
    const char* name;  // with the density class; null: not checked
};

class AkkuArt : public AkkuWelt, public ::testing::WithParamInterface<ArtFall> {};

// The static lookup and the built tank must agree on the fuel.
TEST_P(AkkuArt, TreibStoffDesKraftWerks) {
    NeuerAkku(kLithium, 3, 100.0, GetParam().art);
    EXPECT_EQ(CQAreaMblAkku::TreibStoffVon(GetParam().art), GetParam().stoff);
    EXPECT_EQ(akku->GibTreibStoff(), GetParam().stoff);
    // A null name must not reach the text comparison.
    if (GetParam().name) {
        EXPECT_EQ(akku->GibNamensText(true).GibText(), GetParam().name);
    }
}

INSTANTIATE_TEST_SUITE_P(Arten, AkkuArt,
                         ::testing::Values(ArtFall{1, 92, "U"}, ArtFall{2, 1, "H'U"},
                                           ArtFall{3, 94, "PT"}, ArtFall{0, 0, nullptr},
                                           ArtFall{4, 0, nullptr}),
                         [](const auto& info) { return FallName("Art", info.param.art); });

// ------------------------------------------------------------ element factor

struct FaktorFall {
    int32_t element;
    // Scales the capacity only. For element 73 the three cells hold 1350 x 0.7 x 30 x rho = 28350
    // rho.
    double faktor;
};

class AkkuElement : public AkkuWelt, public ::testing::WithParamInterface<FaktorFall> {};

TEST_P(AkkuElement, FaktorNurFuer73Und75Und77) {
    NeuerAkku(GetParam().element);
    EXPECT_EQ(CQAreaMblAkku::ElementFaktor(GetParam().element), GetParam().faktor);
    EXPECT_EQ(akku->GibElementFaktor(), GetParam().faktor);
    EXPECT_DOUBLE_EQ(akku->GibAkkuKapazitaet(), 1350.0 * GetParam().faktor * 3.0 * kAkkuVolumen *
                                                    tabelle->GibDichte(GetParam().element));
}

// The neighbours 72, 74, 76 and 78 keep factor 1, which shows that the three reduced elements are
// matched singly and not as a range.
INSTANTIATE_TEST_SUITE_P(Elemente, AkkuElement,
                         ::testing::Values(FaktorFall{72, 1.0}, FaktorFall{73, 0.7},
                                           FaktorFall{74, 1.0}, FaktorFall{75, 0.8},
                                           FaktorFall{76, 1.0}, FaktorFall{77, 0.9},
                                           FaktorFall{78, 1.0}),
                         [](const auto& info) { return FallName("Element", info.param.element); });

// ------------------------------------------------------------ structure and edition

struct EditionsFall {
    const char* name;
    bool voll;
    // Share of the cell volume that counts as structure. With 0.1 a cell weighs 10 x 0.1 x rho =
    // rho and the bank 3 rho; with 1.0 the bank weighs 30 rho.
    double f;
};

class AkkuStruktur : public AkkuWelt, public ::testing::WithParamInterface<EditionsFall> {};

TEST_P(AkkuStruktur, StrukturMitEditionKapazitaetOhne) {
    const VolleStrukturEdition voll;
    // Set before the bank is built, so that the constructor already works under this edition.
    if (GetParam().voll) SetzeEdition(&voll);
    NeuerAkku();
    const double rho = tabelle->GibDichte(kLithium);
    const double x = kAkkuVolumen * GetParam().f * rho;
    EXPECT_EQ(akku->GibAkkuStrukturMasse(), 3.0 * x);
    // The share is divided out again, so the density is rho in both editions. This line repeats
    // the divisions for an exact match; the next allows for the rounding they bring.
    EXPECT_EQ(akku->GibAkkuStrukturDichte(), x / GetParam().f / kAkkuVolumen);
    EXPECT_DOUBLE_EQ(akku->GibAkkuStrukturDichte(), rho);
    EXPECT_DOUBLE_EQ(akku->GibAkkuKapazitaet(), 1350.0 * 3.0 * kAkkuVolumen * rho);
}

INSTANTIATE_TEST_SUITE_P(Editionen, AkkuStruktur,
                         ::testing::Values(EditionsFall{"Kinder", false, 0.1},
                                           EditionsFall{"Bahn", true, 1.0}),
                         [](const auto& info) { return FallName(info.param.name); });

// Mass over volume would be 0 / 0 here. The density must come out as 0 and not as NaN, which would
// fail the comparison.
TEST_F(Akku, VolumenNullKeineStrukturDichte) {
    NeuerAkku(kLithium, 3, 100.0, CQAreaMblAkku::Uran, 0.0);
    EXPECT_EQ(akku->GibAkkuStrukturDichte(), 0.0);
    EXPECT_EQ(akku->GibAkkuKapazitaet(), 0.0);
}

TEST_F(Akku, DichteMitGammaFaktor) {
    // The factor is set first because the bank takes its density when it is built. Doubling a
    // binary real is exact, so the test can ask for equality with twice the raw table value.
    area->HolElemente()->SetzGammaFaktor(2.0);
    NeuerAkku();
    EXPECT_EQ(akku->GibAkkuDichte(), 2.0 * tabelle->Element(kLithium)->dDichte);
}

// ------------------------------------------------------------ full and discharge

struct VollFall {
    const char* name;
    double ueber;  // steps of the next real above the limit
    bool voll;
};

class AkkuVoll : public AkkuWelt, public ::testing::WithParamInterface<VollFall> {};

// The limit itself does not count as full: the comparison is strictly greater, and a single
// representable step above it is enough.
TEST_P(AkkuVoll, Bei85Prozent) {
    NeuerAkku();
    double ladung = VollGrenze();
    // Runs only for positive steps; a negative value takes one step down in the line after,
    // whatever its size.
    for (int i = 0; i < GetParam().ueber; ++i) ladung = std::nextafter(ladung, 1e300);
    if (GetParam().ueber < 0) ladung = std::nextafter(ladung, 0.0);
    akku->SetzeLadung(ladung);
    EXPECT_EQ(akku->IstVoll(), GetParam().voll);
}

INSTANTIATE_TEST_SUITE_P(Grenze, AkkuVoll,
                         ::testing::Values(VollFall{"Genau", 0, false},
                                           VollFall{"KnappDarueber", 1, true},
                                           VollFall{"KnappDarunter", -1, false}),
                         [](const auto& info) { return FallName(info.param.name); });

// A request relative to the charge: the sign of abstand decides between a partial draw and
// emptying the bank.
struct EntladeFall {
    const char* name;
    double ladung;   // share of the capacity
    double abstand;  // request: ladung x capacity + abstand
    bool ganz;       // the whole charge goes
};

class AkkuEntlade : public AkkuWelt, public ::testing::WithParamInterface<EntladeFall> {};

// Three outcomes: an empty bank gives nothing and stays unchanged; a request of at least the
// charge gets exactly the charge and leaves 0, without a loss; a smaller one is delivered in full
// and costs menge / 0.9995. From a charge of 100, a request for 50 leaves about 49.975.
TEST_P(AkkuEntlade, LadungUndAbgabe) {
    const EntladeFall& f = GetParam();
    NeuerAkku();
    const double ladung = f.ladung * akku->GibAkkuKapazitaet();
    const double menge = ladung + f.abstand;
    akku->SetzeLadung(ladung);
    const double geliefert = akku->Entlade(menge);
    if (f.ladung <= 0.0) {
        EXPECT_EQ(geliefert, 0.0);
        EXPECT_EQ(akku->GibLadung(), ladung);
    } else if (f.ganz) {
        EXPECT_EQ(geliefert, ladung);
        EXPECT_EQ(akku->GibLadung(), 0.0);
    } else {
        EXPECT_EQ(geliefert, menge);
        EXPECT_EQ(akku->GibLadung(), ladung - menge / 0.9995);
    }
}

// The 1e-6 of KnappDarunter must stay larger than the spacing of reals at this charge, or the
// request would round to the charge and the case would become GanzeLadung.
INSTANTIATE_TEST_SUITE_P(Faelle, AkkuEntlade,
                         ::testing::Values(EntladeFall{"GanzeLadung", 0.5, 0.0, true},
                                           EntladeFall{"MehrAlsLadung", 0.5, 10.0, true},
                                           EntladeFall{"KnappDarunter", 0.5, -1e-6, false},
                                           EntladeFall{"Wenig", 0.5, -1000.0, false},
                                           EntladeFall{"Leer", 0.0, 5.0, false}),
                         [](const auto& info) { return FallName(info.param.name); });

// A request just below the charge still takes the partial path, whose loss is not covered:
// delivering almost 100 costs about 100.05 and leaves about -0.05. The lower bound is that loss
// plus some rounding. A charge below 0 then counts as empty, so the next draw gives 0.
TEST_F(Akku, KnappUnterDerLadungBleibtEtwasUnterNull) {
    NeuerAkku();
    const double ladung = 100.0;
    akku->SetzeLadung(ladung);
    const double menge = std::nextafter(ladung, 0.0);
    EXPECT_EQ(akku->Entlade(menge), menge);
    EXPECT_LT(akku->GibLadung(), 0.0);
    EXPECT_GE(akku->GibLadung(), -menge * (1.0 / 0.9995 - 1.0) - 1e-12);
    EXPECT_EQ(akku->Entlade(1.0), 0.0);
}

// The second argument is the percentage of the capacity that must remain. At 50 percent charge a
// rest of 50 leaves nothing to give, and a rest of 30 caps even a huge request at the part above
// 0.3 c. The order matters, since the first call needs the untouched charge.
TEST_F(Akku, EntladeBisRest) {
    NeuerAkku(kLithium, 3, 50.0);
    const double c = akku->GibAkkuKapazitaet();
    EXPECT_EQ(akku->EntladeBisRest(1.0, 50.0), 0.0);
    EXPECT_EQ(akku->EntladeBisRest(1.0, 30.0), 1.0);
    const double vorher = akku->GibLadung();
    EXPECT_DOUBLE_EQ(akku->EntladeBisRest(1e300, 30.0), vorher - 0.3 * c);
    // The tolerance leaves room for the efficiency loss: on a draw of about 0.2 c it is about
    // 0.0001 c.
    EXPECT_NEAR(akku->GibLadung(), 0.3 * c, 1e-3 * c);
}

// One bank runs through all stages, so each check of the switch depends on the state the stage
// before left behind.
TEST_F(Akku, SelbstEntladungUndSchalter) {
    NeuerAkku(kLithium, 3, 60.0);
    const double halb = akku->GibHalbeKapazitaet();
    const double ladung = akku->GibLadung();
    akku->Entladeschritt();
    EXPECT_TRUE(akku->IstUeberHalb());
    EXPECT_EQ(akku->GibLadung(), ladung - akku->GibSelbstEntladung() / 0.9995);
    EXPECT_EQ(akku->GibMassenAequivalent(), akku->GibLadung() / 90000.0);
    // The latch holds while the charge stays above half.
    akku->SetzeLadung(std::nextafter(halb, 1e300) + akku->GibSelbstEntladung());
    // The step takes the self-discharge divided by 0.9995, slightly more than was added above
    // half, so the charge ends a trace below half. The switch still holds, because it is judged by
    // the charge before the loss.
    akku->Entladeschritt();
    EXPECT_TRUE(akku->IstUeberHalb());
    // At half or below it clears, and it sets again once above.
    akku->SetzeLadung(halb);
    akku->Entladeschritt();
    EXPECT_FALSE(akku->IstUeberHalb());
    akku->SetzeLadung(0.7 * akku->GibAkkuKapazitaet());
    akku->Entladeschritt();
    EXPECT_TRUE(akku->IstUeberHalb());
    // Self-discharge never goes below 0.
    akku->SetzeLadung(akku->GibSelbstEntladung() * 0.5);
    // Only half a step's loss is left, so a plain subtraction would end below 0.
    akku->Entladeschritt();
    EXPECT_EQ(akku->GibLadung(), 0.0);
    EXPECT_FALSE(akku->IstUeberHalb());
    EXPECT_EQ(akku->GibMassenAequivalent(), 0.0);
    // A bank emptied by a draw carries no charge mass after the next step.
    akku->SetzeLadung(0.7 * akku->GibAkkuKapazitaet());
    akku->Entladeschritt();
    EXPECT_GT(akku->GibMassenAequivalent(), 0.0);
    // A request beyond the charge leaves exactly 0. The following step must bring the mass
    // equivalent down too, although there is nothing left to self-discharge.
    akku->Entlade(1e300);
    akku->Entladeschritt();
    EXPECT_EQ(akku->GibMassenAequivalent(), 0.0);
}

// ------------------------------------------------------------ condition

TEST_F(Akku, MittelVon08Auf06Verliert20Prozent) {
    NeuerAkku();
    akku->SetzeAkkuZustand(0.8);
    EXPECT_DOUBLE_EQ(akku->GibAkkuMittlererZustand(), 0.8);
    const double ladung = akku->GibLadung();
    EXPECT_DOUBLE_EQ(akku->AendereAkkuZustand(-0.2), 0.6);
    // The loss is the drop of the mean in absolute terms, not in proportion: from 0.8 to 0.6 takes
    // 0.2 of the charge, where a ratio would take a quarter.
    EXPECT_DOUBLE_EQ(akku->GibLadung(), ladung - (0.8 - akku->GibAkkuMittlererZustand()) * ladung);
    EXPECT_NEAR(akku->GibLadung(), 0.8 * ladung, 1e-9 * ladung);
    // A rise keeps the charge.
    const double danach = akku->GibLadung();
    EXPECT_DOUBLE_EQ(akku->AendereAkkuZustand(0.1), 0.7);
    EXPECT_EQ(akku->GibLadung(), danach);
}

// A cell at 0.01 counts as lost, and setting the bank's condition passes it over. The two means
// treat it differently: the stored one takes it as 0, (0.9 + 0.9 + 0) / 3 = 0.6, while
// MittlererAkkuZustand adds its 0.01 and gives about 0.6033.
TEST_F(Akku, SetzeAkkuZustandMitVerlorenerZelle) {
    NeuerAkku();
    akku->SetzeAkkuZellZustand(2, 0.01);
    akku->SetzeAkkuZustand(0.9);
    EXPECT_DOUBLE_EQ(akku->GibAkkuMittlererZustand(), 0.6);
    EXPECT_EQ(akku->GibAkkuZellZustand(0), 0.9);
    EXPECT_EQ(akku->GibAkkuZellZustand(2), 0.01);
    EXPECT_DOUBLE_EQ(akku->MittlererAkkuZustand(), (0.9 + 0.9 + 0.01) / 3.0);
}

// With matter switched off the bank reports full condition whatever change is asked for, but the
// stored cell states are not healed: cell 0 keeps its 0.5.
TEST_F(Akku, OhneSchadenVoll) {
    NeuerAkku();
    akku->SetzeAkkuZustand(0.5);
    area->SetzMaterie(false);
    EXPECT_EQ(akku->AendereAkkuZustand(-0.3), 1.0);
    EXPECT_EQ(akku->GibAkkuMittlererZustand(), 1.0);
    EXPECT_EQ(akku->GibAkkuZellZustand(0), 0.5);
}

// The parameter says whether the craft is the player's.
class AkkuVerlust : public AkkuWelt, public ::testing::WithParamInterface<bool> {};

TEST_P(AkkuVerlust, AlleAkkusVerloren) {
    const bool spieler = GetParam();
    mbl->SetzeAreaMobil(spieler);
    NeuerAkku();
    const std::size_t teilchen = area->HolAreaObj()->GibKugListe().size();
    // Total loss returns the marker 0.01 and not 0.
    EXPECT_EQ(akku->AendereAkkuZustand(-1.0), 0.01);
    EXPECT_FALSE(akku->IstAkkuVorhanden());
    EXPECT_EQ(akku->GibLadung(), 0.0);
    // The explosion noise is flagged for either craft; the sound, the message and the pause belong
    // to the player's alone.
    EXPECT_TRUE(mbl->IstExplosionsKrach());
    EXPECT_EQ(area->HolAreaObj()->GibKugListe().size(), teilchen) << "no debris";
    EXPECT_EQ(krach->namen, spieler ? std::vector<std::string>{"Achtung"}
                                    : std::vector<std::string>{});
    EXPECT_EQ(Meldungen(), spieler ? std::vector<std::string>{kAlleAkkus}
                                   : std::vector<std::string>{});
    EXPECT_EQ(welt->bPause, spieler);
    // A lost bank delivers nothing, is not full and has mean 0.
    akku->SetzeLadung(100.0);
    // Charge was put back just before, so the 0 comes from the bank being lost and not from it
    // being empty.
    EXPECT_EQ(akku->Entlade(10.0), 0.0);
    EXPECT_EQ(akku->EntladeBisRest(10.0, 0.0), 0.0);
    EXPECT_FALSE(akku->IstVoll());
    EXPECT_EQ(akku->MittlererAkkuZustand(), 0.0);
    // A repair cannot bring a lost bank back.
    EXPECT_EQ(akku->AendereAkkuZustand(0.5), 0.0);
    // The fuel tank is a system of its own.
    EXPECT_TRUE(akku->IstVorhanden());
}

INSTANTIATE_TEST_SUITE_P(Mbl, AkkuVerlust, ::testing::Bool(),
                         [](const auto& info) { return FallName("Spieler", info.param); });

struct ZellFall {
    double zustand;
    bool stirbt;
};

class AkkuZelle : public AkkuWelt, public ::testing::WithParamInterface<ZellFall> {};

// A cell dies when its state lies above 0.01 and below 0.015. It is set to 0 and takes its share
// of the charge with it, one third with three cells: 300 would become 200.
TEST_P(AkkuZelle, PruefeZellen) {
    const ZellFall& f = GetParam();
    mbl->SetzeAreaMobil(true);
    NeuerAkku();
    const double ladung = akku->GibLadung();
    akku->SetzeAkkuZellZustand(1, f.zustand);
    const std::size_t teilchen = area->HolAreaObj()->GibKugListe().size();
    akku->PruefeZellen();
    EXPECT_EQ(akku->GibAkkuZellZustand(1), f.stirbt ? 0.0 : f.zustand);
    EXPECT_EQ(akku->GibLadung(), f.stirbt ? ladung - ladung / 3.0 : ladung);
    EXPECT_EQ(area->HolAreaObj()->GibKugListe().size(), teilchen) << "no debris";
    EXPECT_EQ(krach->namen, f.stirbt ? std::vector<std::string>{"Warnung"}
                                     : std::vector<std::string>{});
    EXPECT_EQ(Meldungen(), f.stirbt ? std::vector<std::string>{kAkkuZerstoert}
                                    : std::vector<std::string>{});
    // Losing one cell warns the player but does not stop the game, unlike the loss of the whole
    // bank.
    EXPECT_FALSE(welt->bPause);
    // The tank cells are checked on their own.
    EXPECT_EQ(akku->GibZellZustand(0), 1.0);
}

// 0.015 is just outside the range. 0.01 and 0.0 belong to cells already dead, which must not cost
// charge or raise a warning a second time.
INSTANTIATE_TEST_SUITE_P(Grenzen, AkkuZelle,
                         ::testing::Values(ZellFall{0.0149, true}, ZellFall{0.015, false},
                                           ZellFall{0.5, false}, ZellFall{0.01, false},
                                           ZellFall{0.0, false}),
                         [](const auto& info) { return FallName("Zustand", info.param.zustand); });

// 0.012 would be fatal for a cell of a visible craft; out of sight the check leaves it alone.
TEST_F(Akku, PruefeZellenAusserSicht) {
    NeuerAkku();
    akku->SetzeAkkuZellZustand(0, 0.012);
    mbl->SetzeSichtbar(false);
    akku->PruefeZellen();
    EXPECT_EQ(akku->GibAkkuZellZustand(0), 0.012);
}

// ------------------------------------------------------------ record

TEST_F(Akku, LeererRecordNachDemTank) {
    const CQAreaMblAkku leer;
    const Bytes tank = Record(CQAreaMblTank());
    // The bank's fields follow the complete tank record. The zero block stands for thirteen reals
    // of eight bytes each, and three empty texts and three zero counts close the record.
    const Bytes erwartet =
        Folge({tank, {1, 0}, Ganz(0), Ganz(0), Real(1.0), Bytes(13 * 8, 0), Text(""), Text(""),
               Text(""), Ganz(0), Ganz(0), Ganz(0)});
    EXPECT_EQ(Record(leer), erwartet);
    EXPECT_EQ(leer.GibKlassenName(), "CQAreaMblAkku");
}

TEST_F(Akku, RecordReihenfolge) {
    // Tantalum is chosen because its factor of 0.7 differs from the default 1.0, so its place at
    // the end of the header can be told.
    NeuerAkku(CQElemente::Tantal, 2, 50.0);
    const Bytes b = Record(*akku);
    CQSpeicherOStream tankTeil;
    // The qualified call writes the tank part alone, which gives the offset where the battery
    // fields begin.
    akku->CQAreaMblTank::Speichern(tankTeil);
    const std::size_t tankLaenge = tankTeil.GibBytes().size();
    EXPECT_EQ(Bytes(b.begin(), b.begin() + static_cast<long>(tankLaenge)), tankTeil.GibBytes());
    const Bytes kopf = Folge({{1, 0}, Ganz(2), Ganz(CQElemente::Tantal), Real(1.0),
                              Real(kAkkuRadius), Real(7.5), Real(kAkkuVolumen), Real(0.7)});
    EXPECT_EQ(Bytes(b.begin() + static_cast<long>(tankLaenge),
                    b.begin() + static_cast<long>(tankLaenge + kopf.size())),
              kopf);
    // No texts, then two states without marks.
    const Bytes schluss = Folge({Ganz(0), Ganz(2), Ganz(0), Real(1.0), Ganz(0), Real(1.0)});
    // Compared from the end backwards, so the fields between header and tail are left out of this
    // check.
    EXPECT_EQ(Bytes(b.end() - static_cast<long>(schluss.size()), b.end()), schluss);
}

TEST_F(Akku, RecordRundlauf) {
    NeuerAkku(CQElemente::Rhenium, 3, 70.0);
    akku->SetzeAkkuZellZustand(1, 0.4);
    // At 70 percent one step turns the half-charge switch on, so the record carries a value other
    // than the default.
    akku->Entladeschritt();
    const Bytes erst = Record(*akku);
    const auto geladen = LadeNeu<CQAreaMblAkku>("CQAreaMblAkku", erst);
    ASSERT_NE(geladen, nullptr);
    EXPECT_EQ(Record(*geladen), erst);
    // The craft is not part of the record, so a loaded bank has none until it is given one.
    EXPECT_EQ(geladen->GibMbl(), nullptr);
    EXPECT_EQ(geladen->GibAkkuZellZustand(1), 0.4);
    EXPECT_EQ(geladen->GibLadung(), akku->GibLadung());
    EXPECT_EQ(geladen->GibElementFaktor(), 0.8);
    EXPECT_TRUE(geladen->IstUeberHalb());
}

TEST_F(Akku, BeschaedigteAnzahlenBegrenzt) {
    // The battery point count, followed by the text and state counts.
    CQAreaMblAkku geladen;
    // The empty record ends in three counts, and the first of them is the one made huge.
    LadeMitRiesigerAnzahl(geladen, Record(CQAreaMblAkku()), 12);
    ASSERT_NE(geladen.GibAkkuZellPunkte(), nullptr);
    // Loading must end with an empty point list, not a null one, and must not go on to create cell
    // states.
    EXPECT_TRUE(geladen.GibAkkuZellPunkte()->empty());
    EXPECT_EQ(geladen.GibAkkuZellZustaende(), nullptr);
}

}  // namespace
