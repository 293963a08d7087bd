/*
 * Checks the hull of a craft: how its mass and density follow from type, volume and edition, how
 * it is saved and loaded, and what its check does when the condition drops. Most tests build a
 * hull through NeueHulle, change its condition or the craft's state, call Pruefe or Laden and read
 * hull and craft afterwards. The mass is settled on initialisation, so a changed edition or
 * element table is followed by a new hull. Pruefe works on the owning craft, whose switches, age
 * and coupling decide between scrap, wreck and a mere renewal of the damage marks.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "base/CQEdition.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblHulle.h"
#include "craft/CQElemente.h"
#include "craft/CQZustand.h"
#include "game/CQTamerixWelt.h"
#include "tests/common/Bytes.h"
#include "tests/common/FallName.h"
#include "tests/common/KrachLog.h"
#include "tests/common/SpeicherStream.h"
#include "tests/craft/MblTeilWelt.h"
#include "ui/CQInfo.h"

namespace {

constexpr double kVolumen = 1000.0;
// The text is in Latin-1 bytes. The literal is split after \xFC because the following c would be
// read as one more hex digit; after \xF6 comes an r, which ends the escape by itself.
const char* const kBrueckenMeldung =
    "Meldung von Br\xFC" "cke(Technik): Unsere Tragkonstruktion wurde zerst\xF6rt!";

class Hulle : public MblTeilWelt {
protected:
    void TearDown() override {
        // The hull refers to the craft, so it goes before the base class takes down craft and
        // world.
        hulle.reset();
        MblTeilWelt::TearDown();
    }

    // A hull of the craft with the type and volume.
    std::unique_ptr<CQAreaMblHulle> NeueHulle(int32_t typ, double volumen = kVolumen) {
        auto h = std::make_unique<CQAreaMblHulle>();
        // The two values differ in size and sign, so a swap would show in the getters and in the
        // record.
        const double a = 2.5;
        const double b = -4.0;
        h->Initialisiere(mbl.get(), &typ, &a, &b, &volumen);
        return h;
    }
    // Density straight from the table entry, without any factor of the level.
    double Roh(int32_t nummer) const { return tabelle->Element(nummer)->dDichte; }

    std::unique_ptr<CQAreaMblHulle> hulle;
};

}  // namespace

// ------------------------------------------------------------ construction

TEST_F(Hulle, OhneBesitzerLeerBisZumLaden) {
    // Without an owner there are no marks, the type is -1 for none, and the condition is 0 rather
    // than 1.
    CQAreaMblHulle h;
    EXPECT_EQ(h.GibKlassenName(), "CQAreaMblHulle");
    EXPECT_EQ(h.GibAreaMbl(), nullptr);
    EXPECT_EQ(h.GibSchaden(), nullptr);
    EXPECT_EQ(h.GibHullenTyp(), -1);
    EXPECT_EQ(h.GibMasse(), 0.0);
    EXPECT_EQ(h.GibDichte(), 0.0);
    EXPECT_EQ(h.GibZustand(), 0.0);
    EXPECT_EQ(h.GibText(), CQString());
}

// Initialising with a craft creates the marks and sets the condition to whole. The short text is
// filled in only when the craft has an area.
TEST_F(Hulle, MitBesitzerHeilMitMarkenUndText) {
    hulle = NeueHulle(7);
    EXPECT_EQ(hulle->GibAreaMbl(), mbl.get());
    ASSERT_NE(hulle->GibSchaden(), nullptr);
    EXPECT_EQ(hulle->GibHullenTyp(), 7);
    EXPECT_EQ(hulle->GibWertA(), 2.5);
    EXPECT_EQ(hulle->GibWertB(), -4.0);
    EXPECT_EQ(hulle->GibStrukturVolumen(), kVolumen);
    EXPECT_EQ(hulle->GibZustand(), 1.0);
    EXPECT_EQ(hulle->GibText(), CQString("H\xFC"));
    EXPECT_DOUBLE_EQ(hulle->GibDichte(), hulle->GibMasse() / kVolumen);
}

// Initialising again starts from nothing: the old marks go.
TEST_F(Hulle, ErneutesInitialisierenLeertAlles) {
    hulle = NeueHulle(5);
    // Null is allowed for each argument and leads back to the state of a default hull, type -1
    // included.
    hulle->Initialisiere(nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(hulle->GibSchaden(), nullptr);
    EXPECT_EQ(hulle->GibAreaMbl(), nullptr);
    EXPECT_EQ(hulle->GibHullenTyp(), -1);
    EXPECT_EQ(hulle->GibMasse(), 0.0);
}

// ------------------------------------------------------------ mass

struct MassenFall {
    int32_t typ;
    double faktor;  // edition's structural-mass factor
};
class HullenMasse : public Hulle, public ::testing::WithParamInterface<MassenFall> {
protected:
    // Density of the mix before the structural-mass factor.
    double MixDichte(int32_t typ) const {
        // The table is indexed by atomic number: 82 is lead, 14 silicon, 32 germanium.
        const double pb = Roh(82), si = Roh(14), ge = Roh(32);
        // The shares of types 0 and 7 add up to 1, those of type 5 to 0.9. Type 6 is copper alone
        // at 2.5 %, and type -1 has no material.
        switch (typ) {
            case -1: return 0.0;
            case 0:
            case 7: return 0.15 * pb + 0.25 * si + 0.1 * ge + 0.5 * Roh(27);
            case 5: return 0.2 * pb + 0.2 * si + 0.1 * ge + 0.4 * Roh(26);
            case 6: return 0.025 * Roh(29);
            // Any other type takes the mix of type 0 with each share reduced once more, for lead
            // to 0.03 * 0.15 = 0.0045.
            default: return 0.03 * 0.15 * pb + 0.07 * 0.25 * si + 0.02 * 0.1 * ge + 0.04 * 0.5 * Roh(27);
        }
    }
};

TEST_P(HullenMasse, NachTypUndEdition) {
    const MassenFall& f = GetParam();
    VolleStrukturEdition voll;
    // The factor 0.1 applies without further setup. The full one needs its edition in place before
    // the hull is built, because the mass is computed there.
    if (f.faktor == 1.0) SetzeEdition(&voll);
    hulle = NeueHulle(f.typ);
    const double erwartet = f.faktor * kVolumen * MixDichte(f.typ);
    // The tolerance is relative. For type -1 the expected mass is 0, and so is the tolerance: the
    // mass must be exactly 0.
    EXPECT_NEAR(hulle->GibMasse(), erwartet, 1e-9 * erwartet);
    EXPECT_NEAR(hulle->GibDichte(), erwartet / kVolumen, 1e-12);
}

// Types 3 and 42 both fall into the default mix, once under each factor.
INSTANTIATE_TEST_SUITE_P(Typen, HullenMasse,
                         ::testing::Values(MassenFall{-1, 0.1}, MassenFall{0, 0.1}, MassenFall{7, 0.1},
                                           MassenFall{5, 0.1}, MassenFall{6, 0.1}, MassenFall{3, 0.1},
                                           MassenFall{0, 1.0}, MassenFall{5, 1.0}, MassenFall{6, 1.0},
                                           MassenFall{42, 1.0}),
                         [](const auto& info) {
                             return FallName("Typ", info.param.typ, "F", info.param.faktor);
                         });

// The scout's copper hull: 0.0025 V rho(Cu) with the light factor, ten
// times that with the full one.
TEST_F(Hulle, KupferHulleUnterBeidenEditionen) {
    hulle = NeueHulle(6);
    const double leicht = hulle->GibMasse();
    // The light factor 0.1 times the copper share 0.025 gives 0.0025.
    EXPECT_DOUBLE_EQ(leicht, 0.0025 * kVolumen * Roh(29));
    VolleStrukturEdition voll;
    SetzeEdition(&voll);
    hulle = NeueHulle(6);
    EXPECT_DOUBLE_EQ(hulle->GibMasse(), 10.0 * leicht);
}

// The level's gamma factor does not make a hull heavier.
TEST_F(Hulle, GammaFaktorAendertDieMasseNicht) {
    const double vorher = NeueHulle(0)->GibMasse();
    tabelle->SetzGammaFaktor(2.0);
    EXPECT_EQ(NeueHulle(0)->GibMasse(), vorher);
}

struct VolumenFall {
    double volumen;
};
class HullenOhneVolumen : public Hulle, public ::testing::WithParamInterface<VolumenFall> {};

// A volume of 0 or below must not be divided by: the density is set to 0, while the hull still
// counts as whole.
TEST_P(HullenOhneVolumen, DichteNull) {
    hulle = NeueHulle(0, GetParam().volumen);
    EXPECT_EQ(hulle->GibDichte(), 0.0);
    EXPECT_EQ(hulle->GibZustand(), 1.0);
}

INSTANTIATE_TEST_SUITE_P(Grenzen, HullenOhneVolumen,
                         ::testing::Values(VolumenFall{0.0}, VolumenFall{-1.0}),
                         [](const auto& info) { return FallName("V", info.param.volumen); });

// A craft without area takes the built-in densities.
TEST_F(Hulle, OhneAreaDieEingebautenDichten) {
    // Measured before the area is taken away. The masses can be equal because the fixture's table
    // holds the same densities as the built-in one.
    const double mitArea = NeueHulle(5)->GibMasse();
    mbl->SetzArea(nullptr);
    hulle = NeueHulle(5);
    EXPECT_EQ(hulle->GibMasse(), mitArea);
    EXPECT_EQ(hulle->GibText(), CQString());
}

// ------------------------------------------------------------ record

TEST_F(Hulle, LeererRecordByteGenau) {
    // The leading 0 says that no marks follow. Then come the type, six reals and the text.
    const CQAreaMblHulle h;
    EXPECT_EQ(RecordVon(h), Folge({Ganz(0), Ganz(-1), Real(0.0), Real(0.0), Real(0.0), Real(0.0),
                                   Real(0.0), Real(0.0), Text("")}));
}

TEST_F(Hulle, RecordMitMarkenByteGenau) {
    // Dividing by 8 loses no bits, so the density can be compared byte for byte.
    hulle = NeueHulle(6, 8.0);
    hulle->SetzeZustand(0.5);
    const double masse = hulle->GibMasse();
    const Bytes marken = RecordVon(*hulle->GibSchaden());
    EXPECT_EQ(RecordVon(*hulle),
              Folge({Ganz(1), Text("CQZustand"), marken, Ganz(6), Real(2.5), Real(-4.0), Real(8.0),
                     Real(masse / 8.0), Real(masse), Real(0.5), Text("H\xFC")}));
}

// Loading into a default hull rebuilds the marks through the class factory;
// the craft binds its hull itself.
TEST_F(Hulle, LadenUndWiederSpeichernGleich) {
    hulle = NeueHulle(7);
    hulle->SetzeZustand(0.4);
    // At age 20 the check copies the hull's condition into the marks. Without that they would stay
    // at 0 and the round trip would prove less.
    mbl->SetzeAlter(20);
    hulle->Pruefe();
    ASSERT_EQ(hulle->GibSchaden()->GibZustand(), 0.4);
    const Bytes record = RecordVon(*hulle);

    CQAreaMblHulle geladen;
    CQSpeicherIStream is(record);
    geladen.Laden(is);
    EXPECT_FALSE(is.Fail());
    // Nothing may be left over: the hull has to read exactly as much as it wrote.
    EXPECT_EQ(is.GibRest(), 0u);
    ASSERT_NE(geladen.GibSchaden(), nullptr);
    EXPECT_EQ(geladen.GibSchaden()->GibZustand(), 0.4);
    // The craft is not part of the record, so a loaded hull has no owner yet.
    EXPECT_EQ(geladen.GibAreaMbl(), nullptr);
    EXPECT_EQ(RecordVon(geladen), record);
}

// Marks already present read the record themselves.
TEST_F(Hulle, VorhandeneMarkenBleiben) {
    hulle = NeueHulle(5);
    const Bytes record = RecordVon(*hulle);
    auto ziel = NeueHulle(0);
    // Kept to tell whether loading reuses the marks or replaces them; the same object must still
    // be there afterwards.
    const CQZustand* marken = ziel->GibSchaden();
    CQSpeicherIStream is(record);
    ziel->Laden(is);
    EXPECT_EQ(ziel->GibSchaden(), marken);
    EXPECT_EQ(ziel->GibHullenTyp(), 5);
    EXPECT_EQ(RecordVon(*ziel), record);
}

// ------------------------------------------------------------ check

// Towed: coupled without a coupling of its own. Traeger: coupled with its own.
enum class Lage { Frei, Geschleppt, Traeger };

// One row gives the condition and the state of the craft. At most one of the two results is
// expected: scrap removes the craft, a wreck stays in tow.
struct PruefFall {
    const char* name;
    double zustand;
    bool sichtbar;
    bool imBild;
    bool aktiv;
    Lage lage;
    bool spieler;
    // expected
    bool schrott;
    bool wrack;
};

class HullenPruefung : public Hulle, public ::testing::WithParamInterface<PruefFall> {};

// Below 0.015 a craft that is visible, in view and active is destroyed. Free or with its own
// coupling it asks to be scrapped; towed it becomes a wreck.
TEST_P(HullenPruefung, Zerstoerung) {
    const PruefFall& f = GetParam();
    hulle = NeueHulle(7);
    hulle->SetzeZustand(f.zustand);
    mbl->SetzeSichtbar(f.sichtbar);
    mbl->SetzeImBild(f.imBild);
    mbl->SetzAktiv(f.aktiv);
    mbl->SetzeAreaMobil(f.spieler);
    // Turn rate and the two flags start at values the check has to clear, so it shows which branch
    // touched them: scrap clears the flags, a wreck stops turning.
    mbl->SetzeDrehDx(0.25);
    mbl->SetzeExodusion(true);
    mbl->SetzeZerstoert(true);
    if (f.lage != Lage::Frei) mbl->SetzeGekoppelt(true);
    if (f.lage == Lage::Traeger) mbl->ErzeugeKoppelung();
    // The log may already hold lines, so only the increase is compared.
    const int32_t zeilen = welt->HolInfo()->GibAnzahl();

    hulle->Pruefe();

    EXPECT_EQ(mbl->IstSchrottAnfrage(), f.schrott);
    // A wreck is switched off, whereas a craft about to be scrapped keeps its switch.
    EXPECT_EQ(mbl->IstAktivSchalter(), f.aktiv && !f.wrack);
    EXPECT_EQ(mbl->GibDrehDx(), f.wrack ? 0.0 : 0.25);
    // The qualified call reads the condition held by the base class. A wreck keeps 0.01 there, so
    // it is not quite 0.
    EXPECT_EQ(mbl->CQMobGeo::GibZustand(), f.wrack ? 0.01 : 1.0);
    EXPECT_EQ(mbl->IstExodusion(), !f.schrott);
    EXPECT_EQ(mbl->IstZerstoert(), !f.schrott);
    // Sound, pause and message belong together and come only for the player's craft, for scrap and
    // wreck alike.
    const bool alarm = f.spieler && (f.schrott || f.wrack);
    EXPECT_EQ(krach->namen, alarm ? std::vector<std::string>{"Achtung"} : std::vector<std::string>{});
    EXPECT_EQ(welt->bPause, alarm);
    ASSERT_EQ(welt->HolInfo()->GibAnzahl(), zeilen + (alarm ? 1 : 0));
    if (alarm) {
        EXPECT_EQ(*welt->HolInfo()->GibZeile(0), CQString(kBrueckenMeldung));
    }
}

// 0.0149 and 0.015 enclose the limit, which itself still counts as whole. The last three rows each
// switch off one precondition and use the player's craft, so a stray alarm would show as well.
INSTANTIATE_TEST_SUITE_P(
    Faelle, HullenPruefung,
    ::testing::Values(
        PruefFall{"FreiWirdSchrott", 0.01, true, true, true, Lage::Frei, false, true, false},
        PruefFall{"KnappUnterGrenze", 0.0149, true, true, true, Lage::Frei, false, true, false},
        PruefFall{"AnDerGrenzeHeil", 0.015, true, true, true, Lage::Frei, false, false, false},
        PruefFall{"GeschlepptWirdWrack", 0.01, true, true, true, Lage::Geschleppt, false, false, true},
        PruefFall{"TraegerWirdSchrott", 0.01, true, true, true, Lage::Traeger, false, true, false},
        PruefFall{"SpielerSchrott", 0.01, true, true, true, Lage::Frei, true, true, false},
        PruefFall{"SpielerWrack", 0.01, true, true, true, Lage::Geschleppt, true, false, true},
        PruefFall{"NichtImBild", 0.01, true, false, true, Lage::Frei, true, false, false},
        PruefFall{"Unsichtbar", 0.01, false, true, true, Lage::Frei, true, false, false},
        PruefFall{"Inaktiv", 0.01, true, true, false, Lage::Frei, true, false, false}),
    [](const auto& info) { return FallName(info.param.name); });

// Without a message log the line is dropped; sound and pause remain.
TEST_F(Hulle, SpielerOhneMeldungsLog) {
    delete welt->pInfo;
    // The pointer must be cleared along with the delete, as the check tests it before writing the
    // message.
    welt->pInfo = nullptr;
    // Starts unpaused, so that the pause found at the end comes from the check.
    welt->SetzPause(false);
    hulle = NeueHulle(7);
    hulle->SetzeZustand(0.01);
    mbl->SetzeAreaMobil(true);
    hulle->Pruefe();
    EXPECT_TRUE(mbl->IstSchrottAnfrage());
    EXPECT_EQ(krach->namen, std::vector<std::string>{"Achtung"});
    EXPECT_TRUE(welt->bPause);
}

// A damaged hull brings its marks to its condition on every 20th step of
// the craft only, and not at all out of view.
struct MarkenFall {
    uint32_t schritt;
    bool imBild;
    bool aktiv;
    bool erneuert;
};
class HullenMarken : public Hulle, public ::testing::WithParamInterface<MarkenFall> {};

// The marks start at 0 although the hull is at 0.5, so a renewal can be seen by the value 0.5 in
// the marks.
TEST_P(HullenMarken, NurJedenZwanzigstenSchritt) {
    const MarkenFall& f = GetParam();
    hulle = NeueHulle(7);
    hulle->SetzeZustand(0.5);
    mbl->SetzeAlter(f.schritt);
    mbl->SetzeImBild(f.imBild);
    mbl->SetzAktiv(f.aktiv);
    hulle->Pruefe();
    EXPECT_EQ(hulle->GibSchaden()->GibZustand(), f.erneuert ? 0.5 : 0.0);
    // A condition of 0.5 is far above the scrap limit, so only the marks may change.
    EXPECT_FALSE(mbl->IstSchrottAnfrage());
}

// Steps 0 and 40 are multiples of 20, 41 is not. The last row shows that an inactive craft still
// renews its marks, although it cannot be destroyed; out of view neither happens.
INSTANTIATE_TEST_SUITE_P(Schritte, HullenMarken,
                         ::testing::Values(MarkenFall{40, true, true, true},
                                           MarkenFall{41, true, true, false},
                                           MarkenFall{0, true, true, true},
                                           MarkenFall{40, false, true, false},
                                           MarkenFall{40, true, false, true}),
                         [](const auto& info) {
                             return FallName("Schritt", info.param.schritt, "ImBild",
                                             info.param.imBild, "Aktiv", info.param.aktiv);
                         });
