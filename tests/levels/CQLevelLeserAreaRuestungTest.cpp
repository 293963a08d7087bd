// Equipment, navigation and body lines of [OBJEKTE] on a level's play area
// with the player's craft, a test flyer, a target circle and three bodies
// made through the registry before the lines are read.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQKmmndAufgabe.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQaKmmnds.h"
#include "base/CQKlassenFabrik.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "craft/CQSilo.h"
#include "levels/CQLevelLeserArea.h"
#include "levels/CQLevelLeserLevl.h"
#include "physics/CQGrvFlugbahn.h"
#include "physics/CQKoppelung.h"
#include "physics/CQMark.h"
#include "physics/CQPeilMess.h"
#include "physics/CQPeilMessung.h"
#include "physics/CQSpielPhysik.h"
#include "physics/CQSprung.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/GeschwindigkeitVektor.h"
#include "tests/common/SpeicherStream.h"
#include "tests/craft/MblTyp.h"

namespace {

constexpr double kPi = 3.141592653589793;

// Reads a small level once, adds named objects through the registry and then feeds further object
// lines to the same reader, so that a line's effect shows on objects with a known starting state.
// The members are public because the checks of the table are free functions and lambdas that get
// the fixture by reference and could not reach protected ones.
class RuestungsZeilen : public FeldWeltTest {
public:
    void SetUp() override {
        FeldWeltTest::SetUp();
        KopiereFahrzeugDatei();
        welt = std::make_unique<CQTamerixWelt>(KopflosesFenster(800, 600).release(),
                                               CQString("#1"));
        // The level needs a play field and the player's craft only. The other objects are added
        // below, which keeps these tests apart from the creating lines.
        LeseZeilen({"[SPIELFELD]", "SPIELFELD= 1600, 1200", "AREAMOBIL= EIN", "AREAMOBILSTARTPK= MITTE",
                    "[]"});
        leser = std::make_unique<CQLevelLeserArea>();
        ASSERT_TRUE(leser->Lese(welt.get(), &levl, &zeilen, nullptr, 1));
        // Taken once and kept. The object lines fed in later work on this same area, so the
        // pointers hold for the whole test.
        a = dynamic_cast<CQTamerixArea*>(welt->HolSpielFeld());
        ASSERT_NE(a, nullptr);
        reg = a->HolAreaObj();
        ASSERT_NE(Spieler(), nullptr);
        // The registry makes objects by type name, so the types are entered before the first
        // object that uses them.
        TrageTestGrvTypenEin(*a);
        CQDefAreaMbl* flieger = NeuerTyp(*a, "TESTFLIEGER", 1002);
        // The flyer's type gets its equipment before it is entered, so that the craft made from it
        // has an engine, silo and the other parts the lines act on.
        RuesteFliegerAus(flieger);
        TrageTypEin(*a, flieger);
        TrageTypEin(*a, "TESTZIELKREIS", 1035);
        mbl = reg->AddAreaMbl(0, "TESTFLIEGER", "Flieger", false, CQPunkt(300.0, 300.0), 0.0, 0.0, 0);
        kreis = reg->AddAreaMbl(0, "TESTZIELKREIS", "Kreis", false, CQPunkt(1200.0, 300.0), 0.0, 0.0, 0);
        // Erde and Erde2 are of one type and therefore equally heavy, which the orbit tests count
        // on when they split distance and speed evenly.
        erde = reg->AddAreaGrv("PLANET.ERDE", "Erde", 0, CQPunkt(800.0, 900.0), 0.0, 0.0, 0.0, 0.0,
                               0.0, 0, 0);
        erde2 = reg->AddAreaGrv("PLANET.ERDE", "Erde2", 0, CQPunkt(400.0, 900.0), 0.0, 0.0, 0.0, 0.0,
                                0.0, 0, 0);
        sonne = reg->AddAreaGrv("GRAVITATOR.SONNE", "Sonne", 0, CQPunkt(1300.0, 900.0), 0.0, 0.0, 0.0,
                                0.0, 0.0, 0, 0);
        // A failed ASSERT in the set-up keeps the test body from running, so the tests may use
        // these pointers unchecked.
        ASSERT_NE(mbl, nullptr);
        ASSERT_NE(kreis, nullptr);
        ASSERT_NE(erde, nullptr);
        ASSERT_NE(erde2, nullptr);
        ASSERT_NE(sonne, nullptr);
        // Both tanks start full, so a line that sets one to a half or a quarter shows a change,
        // and the other tank can be seen to be left alone.
        for (CQAreaMbl* m : {Spieler(), mbl}) {
            if (CQAreaMblTreibWerk* tw = m->GibTreibWerk()) tw->SetzeInhalt(tw->GibKapazitaet());
            if (CQAreaMblKraftWerk* kw = m->GibKraftWerk()) kw->SetzeInhalt(kw->GibKapazitaet());
        }
        // A known start value: a factor line has to arrive at a multiple of 100, and a line
        // without effect has to leave 100.
        mbl->SetzeRadarRadius(100.0);
    }

    // The lines as the object section of the level read before.
    void Objekte(const std::vector<std::string>& texte) {
        std::vector<std::string> abschnitt{"[OBJEKTE]"};
        abschnitt.insert(abschnitt.end(), texte.begin(), texte.end());
        abschnitt.push_back("[]");
        LeseZeilen(abschnitt);
        // Reading starts at the section heading, the first of the lines put together here.
        std::size_t zeile = 0;
        leser->LeseObjekte(zeilen, zeile);
    }

    CQAreaMbl* Spieler() const { return reg->HolAreaMobil(); }
    // Without a command list the result is -1 and not 0, so a test that expects 0 also requires
    // that the list exists.
    int32_t Befehle() const { return reg->HolKmmnds() ? reg->HolKmmnds()->GibAnzahl() : -1; }
    // Static, so that the checks of the table can call it by the class name.
    static double Abstand(const CQMobile* x, const CQMobile* y) {
        const double dx = x->GibPosition().X() - y->GibPosition().X();
        const double dy = x->GibPosition().Y() - y->GibPosition().Y();
        return std::sqrt(dx * dx + dy * dy);
    }

    // Plain pointers to objects that belong to the area; the fixture does not delete them.
    CQTamerixArea* a = nullptr;
    CQTamerixAreaObj* reg = nullptr;
    CQAreaMbl* mbl = nullptr;
    CQAreaMbl* kreis = nullptr;
    CQAreaGrv* erde = nullptr;
    CQAreaGrv* erde2 = nullptr;
    CQAreaGrv* sonne = nullptr;
    std::unique_ptr<CQLevelLeserArea> leser;

private:
    void LeseZeilen(const std::vector<std::string>& texte) {
        // The earlier lines are dropped here, so pointers to them must not be used after the next
        // read. As the new strings are separate heap objects, growing the list does not move them.
        besitz.clear();
        zeilen.clear();
        for (const std::string& t : texte) {
            besitz.push_back(std::make_unique<CQString>(t.c_str()));
            zeilen.push_back(besitz.back().get());
        }
    }

    CQLevelLeserLevl levl;
    std::vector<std::unique_ptr<CQString>> besitz;
    std::vector<CQString*> zeilen;
};

// ------------------------------------------------------ every RUSTUNG. key

struct RuestungsFall {
    const char* name;
    std::vector<std::string> zeilen;
    // A plain function pointer, so only functions and lambdas without captures fit. What a check
    // needs it has to take from the fixture passed in.
    void (*pruefe)(RuestungsZeilen& t);
};

// The name becomes part of the test name, for which the test library accepts letters and digits
// and requires that it is not used twice.
std::string RuestungsFallName(const ::testing::TestParamInfo<RuestungsFall>& info) {
    return info.param.name;
}

class RuestungsTabelle : public RuestungsZeilen, public ::testing::WithParamInterface<RuestungsFall> {};

// The check comes last because a failed ASSERT inside it leaves only the check, not the test that
// called it.
TEST_P(RuestungsTabelle, WirktAufDasBenannteObjekt) {
    Objekte(GetParam().zeilen);
    GetParam().pruefe(*this);
}

const double kTankHalb = 0.5;

// Every part of the craft takes the condition.
void PruefeHalbenZustand(RuestungsZeilen& t) {
    ASSERT_NE(t.mbl->GibTreibWerk(), nullptr);
    EXPECT_NEAR(t.mbl->GibTreibWerk()->GibTreibWerkZustand(), 0.5, 1e-9);
    EXPECT_LT(t.mbl->GibZustand(), 0.99);
}

// Each row sets out from the untouched fixture. For a body the condition is kept to at most 1, so
// 3 becomes 1.0, and a line without a value leaves 0.01 instead of failing. The rows at the end
// turn to lines that must do nothing: craft keys aimed at a planet and a key with a blank before
// the equals sign.
INSTANTIATE_TEST_SUITE_P(
    Schluessel, RuestungsTabelle,
    ::testing::Values(
        RuestungsFall{"TreibWerkTankHalb", {"RUSTUNG.TWTANKPROZENT= AreaMobil, 50"},
                      [](RuestungsZeilen& t) {
                          CQAreaMblTreibWerk* tw = t.Spieler()->GibTreibWerk();
                          ASSERT_NE(tw, nullptr);
                          // If the tank had no capacity, half of it would be 0 and an empty tank
                          // would pass.
                          ASSERT_GT(tw->GibKapazitaet(), 0.0);
                          EXPECT_NEAR(tw->GibInhalt(), kTankHalb * tw->GibKapazitaet(), 1e-9);
                          CQAreaMblKraftWerk* kw = t.Spieler()->GibKraftWerk();
                          ASSERT_NE(kw, nullptr);
                          // The power plant was filled in the set-up and must still be full, as
                          // the key concerns the engine's tank only.
                          EXPECT_NEAR(kw->GibInhalt(), kw->GibKapazitaet(), 1e-9);
                      }},
        RuestungsFall{"KraftWerkTankViertel", {"RUSTUNG.KWTANKPROZENT= AreaMobil, 25"},
                      [](RuestungsZeilen& t) {
                          CQAreaMblKraftWerk* kw = t.Spieler()->GibKraftWerk();
                          ASSERT_NE(kw, nullptr);
                          ASSERT_GT(kw->GibKapazitaet(), 0.0);
                          // The number in the line is a percentage without a sign: 25 means 0.25
                          // of the capacity.
                          EXPECT_NEAR(kw->GibInhalt(), 0.25 * kw->GibKapazitaet(), 1e-9);
                          CQAreaMblTreibWerk* tw = t.Spieler()->GibTreibWerk();
                          EXPECT_NEAR(tw->GibInhalt(), tw->GibKapazitaet(), 1e-9);
                      }},
        RuestungsFall{"ZustandProzentAmFahrzeug", {"RUSTUNG.ZUSTAND= Flieger, %50"}, PruefeHalbenZustand},
        RuestungsFall{"ZustandZahlAmFahrzeug", {"RUSTUNG.ZUSTAND= Flieger, 0.5"}, PruefeHalbenZustand},
        RuestungsFall{"ZustandAmKoerperErzwungen", {"RUSTUNG.ZUSTAND= Erde, %50"},
                      [](RuestungsZeilen& t) { EXPECT_NEAR(t.erde->GibZustand(), 0.5, 1e-12); }},
        RuestungsFall{"ZustandOhneWertAmKoerper", {"RUSTUNG.ZUSTAND= Erde"},
                      [](RuestungsZeilen& t) { EXPECT_NEAR(t.erde->GibZustand(), 0.01, 1e-12); }},
        RuestungsFall{"ZustandUeberEinsAmKoerper", {"RUSTUNG.ZUSTAND= Erde, 3"},
                      [](RuestungsZeilen& t) { EXPECT_NEAR(t.erde->GibZustand(), 1.0, 1e-12); }},
        RuestungsFall{"KoppelungBeruehrend", {"RUSTUNG.KOPPELUNG= Flieger, Erde, b4immer, <90, -1, <45"},
                      [](RuestungsZeilen& t) {
                          // Coupling makes the first name the carrier and the second the coupled
                          // object. The permanence word is accepted in small letters as well.
                          EXPECT_TRUE(t.erde->IstGekoppelt());
                          EXPECT_EQ(t.erde->GibTraeger(), t.mbl);
                          CQKoppelung* k = t.mbl->GibKoppelung();
                          ASSERT_NE(k, nullptr);
                          EXPECT_TRUE(k->IstDauerhaft());
                          // Moves the coupled body to its place at the carrier; the distance is
                          // measured only after that.
                          k->BewegeGekoppelte();
                          // The distance -1 stands for touching, so the centres end up the two
                          // radii apart.
                          EXPECT_NEAR(RuestungsZeilen::Abstand(t.mbl, t.erde),
                                      t.mbl->GibRadius() + t.erde->GibRadius(), 1e-6);
                      }},
        RuestungsFall{"KoppelungOhnePartner", {"RUSTUNG.KOPPELUNG= Flieger, Niemand, B4IMMER, 0, 50, 0"},
                      [](RuestungsZeilen& t) { EXPECT_EQ(t.mbl->GibKoppelung(), nullptr); }},
        RuestungsFall{"AktivAus", {"RUSTUNG.AKTIV= Flieger, aus"},
                      [](RuestungsZeilen& t) { EXPECT_FALSE(t.mbl->IstAktivSchalter()); }},
        RuestungsFall{"AktivEinInKleinbuchstaben", {"RUSTUNG.AKTIV= Flieger, AUS", "RUSTUNG.AKTIV= Flieger, ein"},
                      [](RuestungsZeilen& t) { EXPECT_TRUE(t.mbl->IstAktivSchalter()); }},
        RuestungsFall{"RadarRadiusNegativVerdoppelt", {"RUSTUNG.RADARRADIUS= Flieger, -2"},
                      [](RuestungsZeilen& t) { EXPECT_DOUBLE_EQ(t.mbl->GibRadarRadius(), 200.0); }},
        RuestungsFall{"RadarRadiusWert", {"RUSTUNG.RADARRADIUS= Flieger, 350"},
                      [](RuestungsZeilen& t) { EXPECT_DOUBLE_EQ(t.mbl->GibRadarRadius(), 350.0); }},
        RuestungsFall{"RandRadius", {"RUSTUNG.RANDRADIUS= Flieger, 42.5"},
                      [](RuestungsZeilen& t) { EXPECT_DOUBLE_EQ(t.mbl->GibRandRadius(), 42.5); }},
        RuestungsFall{"InfoTexte", {"RUSTUNG.INFO1= Flieger, Frachter %s", "RUSTUNG.INFO2= Flieger, 100%d"},
                      [](RuestungsZeilen& t) {
                          // The texts must come back letter for letter. "%s" and "%d" would be
                          // changed if the text were ever used as a format.
                          EXPECT_EQ(std::string(t.mbl->GibInfo1().CStr()), "Frachter %s");
                          EXPECT_EQ(std::string(t.mbl->GibInfo2().CStr()), "100%d");
                      }},
        RuestungsFall{"SiloUndLager", {"RUSTUNG.SILO= Flieger, 50", "RUSTUNG.ADDSILO= Flieger, 26  , 10, 0.1"},
                      [](RuestungsZeilen& t) {
                          ASSERT_NE(t.mbl->GibSilo(), nullptr);
                          // Ten units of entry 26, then 0.1 as its volume per unit.
                          const CQSilo* silo = t.mbl->GibSilo();
                          // Without a mass per unit the product in the next check would be 0 and
                          // an empty silo would pass.
                          EXPECT_GT(silo->GibEinheitMasse(26), 0.0);
                          // The stock is kept as mass, so ten units show as ten times the mass of
                          // one. The blanks after 26 in the line do not disturb the number.
                          EXPECT_NEAR(silo->Bestand(26), 10.0 * silo->GibEinheitMasse(26), 1e-9);
                          EXPECT_NEAR(silo->GibEinheitVolumen(26), 0.1, 1e-12);
                      }},
        RuestungsFall{"TreibWerkStartMitKurs", {"RUSTUNG.TREIBWERKSTART= Flieger, <90"},
                      [](RuestungsZeilen& t) {
                          // This key takes the course directly and always starts the engine, so it
                          // needs no 1000 added as the course field of a craft line does.
                          EXPECT_NEAR(t.mbl->GibKurs(), kPi / 2.0, 1e-12);
                          EXPECT_TRUE(t.mbl->IstTreibWerkAn());
                      }},
        RuestungsFall{"GehZumZielMitFahrt", {"RUSTUNG.GEHZUMZIEL= Flieger, 5, Erde, 40, %10, 0.5, 1"},
                      [](RuestungsZeilen& t) {
                          // One line puts exactly one command into the list and does not carry it
                          // out at once; that is why the stored values are checked and not the
                          // movement.
                          ASSERT_EQ(t.Befehle(), 1);
                          auto* k = dynamic_cast<const CQKmmndAufgabeGehZumZiel*>(
                              t.reg->HolKmmnds()->GibBefehle().front());
                          ASSERT_NE(k, nullptr);
                          EXPECT_EQ(k->GibFaellig(), 5u);
                          // The command is addressed to the craft by its id, while the destination
                          // stays a name.
                          EXPECT_EQ(k->GibZielId(), t.mbl->GibId());
                          EXPECT_EQ(std::string(k->GibZiele().CStr()), "Erde");
                          EXPECT_DOUBLE_EQ(k->GibWerte().dA, 40.0);
                          // The percentage has already been turned into a speed when the command
                          // is stored: 0.1 of the area's top speed. A speed of 0 in this field, as
                          // in the following row, produces no command.
                          EXPECT_NEAR(k->GibWerte().dB, 0.1 * t.a->GibMaxVg(), 1e-12);
                          EXPECT_DOUBLE_EQ(k->GibWerte().dC, 0.5);
                          EXPECT_EQ(k->GibWerte().lN, 1);
                      }},
        RuestungsFall{"GehZumZielOhneFahrt", {"RUSTUNG.GEHZUMZIEL= Flieger, 5, Erde, 40, 0, 0.5, 1"},
                      [](RuestungsZeilen& t) { EXPECT_EQ(t.Befehle(), 0); }},
        RuestungsFall{"GehZumHandler", {"RUSTUNG.GEHZUMHANDLER= Flieger, 5, Erde, 40, %10, 0.5, AreaMobil, 1"},
                      [](RuestungsZeilen& t) { EXPECT_EQ(t.Befehle(), 1); }},
        RuestungsFall{"HandelMit", {"RUSTUNG.HANDELMIT= Flieger, 5, 102, AreaMobil, 3"},
                      [](RuestungsZeilen& t) {
                          // Due time, kind of trade, partner and waiting value are taken over as
                          // they stand; the partner is stored by name.
                          ASSERT_EQ(t.Befehle(), 1);
                          auto* k = dynamic_cast<const CQKmmndAufgabeHandelMit*>(
                              t.reg->HolKmmnds()->GibBefehle().front());
                          ASSERT_NE(k, nullptr);
                          EXPECT_EQ(k->GibFaellig(), 5u);
                          EXPECT_EQ(std::string(k->GibPartner().CStr()), "AreaMobil");
                          EXPECT_EQ(k->GibHandel(), 102);
                          EXPECT_EQ(k->GibWarten(), 3);
                      }},
        RuestungsFall{"MachJagdAufOhneWirkung", {"RUSTUNG.MACHJAGDAUF= Flieger, 5, AreaMobil, 1, 2, 3"},
                      [](RuestungsZeilen& t) { EXPECT_EQ(t.Befehle(), 0); }},
        RuestungsFall{"SprungSpuleMitHalberLadung", {"RUSTUNG.GRAVSPRUNGSPULE= Flieger, %50"},
                      [](RuestungsZeilen& t) {
                          // The line gives the craft its jump coil and loads it in one go, 50 %
                          // being half of the greatest energy.
                          ASSERT_NE(t.mbl->GibSprung(), nullptr);
                          EXPECT_DOUBLE_EQ(t.mbl->GibSprung()->GibEnergie(), 0.5 * t.mbl->GibSprung()->dEnergieMax);
                      }},
        RuestungsFall{"FahrzeugSchluesselAmKoerper",
                      {"RUSTUNG.RADARRADIUS= Erde, 500", "RUSTUNG.AKTIV= Erde, AUS", "RUSTUNG.INFO1= Erde, X"},
                      [](RuestungsZeilen& t) {
                          // The three values are those the planet had before, so the craft keys
                          // pass it by without an effect and without ending the section.
                          EXPECT_DOUBLE_EQ(t.erde->GibRadarRadius(), 0.0);
                          EXPECT_TRUE(t.erde->IstAktivSchalter());
                          EXPECT_EQ(std::string(t.erde->GibInfo1().CStr()), "Planet");
                      }},
        RuestungsFall{"SchluesselMitLeerzeichenVorGleich", {"RUSTUNG.RADARRADIUS = Flieger, 350"},
                      [](RuestungsZeilen& t) { EXPECT_DOUBLE_EQ(t.mbl->GibRadarRadius(), 100.0); }}),
    RuestungsFallName);

// ------------------------------------------------------------ NAVIGATION.

struct Zustand {
    CQPunkt position;
    double vx;
    double vy;
};
Zustand ZustandVon(const CQMobile* m) { return {m->GibPosition(), m->GibGeschwX(), m->GibGeschwY()}; }
// Compares almost to the last bit. A line that moved the object away and back by calculation would
// hardly get through, which is what "unchanged" is meant to exclude.
void ErwarteGleich(const Zustand& vorher, const CQMobile* m) {
    EXPECT_DOUBLE_EQ(m->GibPosition().X(), vorher.position.X());
    EXPECT_DOUBLE_EQ(m->GibPosition().Y(), vorher.position.Y());
    EXPECT_DOUBLE_EQ(m->GibGeschwX(), vorher.vx);
    EXPECT_DOUBLE_EQ(m->GibGeschwY(), vorher.vy);
}


TEST_F(RuestungsZeilen, WoherSpurMitPunktZahl) {
    // The two numbers are the count of points for the past track and the step of the trace.
    Objekte({"NAVIGATION.+= AreaMobil, 24000, 3"});
    CQMark* mark = Spieler()->GibMark();
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->IstMarkiert());
    EXPECT_TRUE(mark->IstSpur());
    EXPECT_TRUE(mark->IstWoher());
    EXPECT_EQ(mark->lWoherPunkte, 24000);
    EXPECT_EQ(mark->lSpurSchritt, 3);
    // With numbers in the line the common marks of the area are switched on too, not only the mark
    // of the craft.
    EXPECT_TRUE(reg->HolMarks()->IstSpur());
    EXPECT_TRUE(reg->HolMarks()->IstWoher());
}

TEST_F(RuestungsZeilen, WoherSpurOhneZahlenLaesstWeltMarken) {
    // Without numbers the mark takes 1000 points and a step of 8, and the common marks stay off.
    Objekte({"NAVIGATION.+= Flieger"});
    CQMark* mark = mbl->GibMark();
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->IstWoher());
    EXPECT_EQ(mark->lWoherPunkte, 1000);
    EXPECT_EQ(mark->lSpurSchritt, 8);
    EXPECT_FALSE(reg->HolMarks()->IstWoher());
}

TEST_F(RuestungsZeilen, WohinZeitWertMindestensFuenf) {
    Objekte({"NAVIGATION.*= Flieger, 3"});
    CQMark* mark = mbl->GibMark();
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->IstMarkiert());
    EXPECT_TRUE(mark->IstWohin());
    // The time value has a lower limit: 3 is raised to 5, on the mark and on the common marks
    // alike, while 80 further down is taken as it is.
    EXPECT_EQ(mark->lZeitWert, 5);
    EXPECT_EQ(reg->HolMarks()->lZeitWert, 5);
    EXPECT_TRUE(reg->HolMarks()->IstWohin());
    Objekte({"NAVIGATION.*= Flieger, 80"});
    EXPECT_EQ(mark->lZeitWert, 80);
}

TEST_F(RuestungsZeilen, MarkenSymbole) {
    CQMark* mark = mbl->GibMark();
    ASSERT_NE(mark, nullptr);
    // The symbol is given as a single byte by its code, so it does not depend on how the source
    // text is stored. The equals sign ends the escape, since it is no hex digit.
    Objekte({"NAVIGATION.\xB0= Flieger"});
    EXPECT_TRUE(mark->IstMarkiert());
    EXPECT_TRUE(mark->IstInfoKurz());
    // The symbols are read one after the other on the same mark, and the single "-" at the end has
    // to take away what the earlier ones set, the trace included.
    Objekte({"NAVIGATION.!= Flieger"});
    EXPECT_TRUE(mark->IstInfoLang());
    Objekte({"NAVIGATION.'= Flieger"});
    EXPECT_TRUE(mark->IstAusgewaehlt());
    EXPECT_TRUE(mark->IstSpur());
    Objekte({"NAVIGATION.-= Flieger"});
    EXPECT_FALSE(mark->IstMarkiert());
    EXPECT_FALSE(mark->IstSpur());
}

TEST_F(RuestungsZeilen, VorausListeSchaltetObjektUm) {
    // This getter does not create anything: it stays null until a line has called for a bearing
    // measurement.
    EXPECT_EQ(reg->HolPeilMessung(), nullptr);
    Objekte({"NAVIGATION.^= Erde, 30"});
    CQGrvFlugbahn* flugbahn = reg->GibGrvFlugbahn();
    EXPECT_TRUE(flugbahn->IstAktiv());
    EXPECT_TRUE(flugbahn->IstUeberwacht(erde->GibId()));
    ASSERT_EQ(flugbahn->GibEintraege().size(), 1u);
    // The entry records what sort of object it watches, 1 for a body. The bearing pairs use the
    // same numbers, with 2 for a craft.
    EXPECT_EQ(flugbahn->GibEintraege()[0]->lObjektArt, 1);
    EXPECT_TRUE(erde->GibMark()->IstWohin());
    EXPECT_EQ(erde->GibMark()->lZeitWert, 30);
    // The same line a second time takes the object off the list again. Only the entry goes; the
    // look-ahead as a whole stays switched on.
    Objekte({"NAVIGATION.^= Erde"});
    EXPECT_FALSE(flugbahn->IstUeberwacht(erde->GibId()));
    EXPECT_TRUE(flugbahn->IstAktiv());
}

TEST_F(RuestungsZeilen, PeilMessungSchaltetPaarUm) {
    Objekte({"NAVIGATION.PM= Flieger, Erde"});
    CQPeilMessung* peilung = reg->GibPeilMessung();
    EXPECT_TRUE(peilung->IstAnzeige());
    ASSERT_EQ(peilung->GibMessungen().size(), 1u);
    // The kinds follow the order of the names in the line, craft first and planet second.
    EXPECT_EQ(peilung->GibMessungen()[0]->lArt1, 2);
    EXPECT_EQ(peilung->GibMessungen()[0]->lArt2, 1);
    // A pair has no order: it is found with the ids swapped, and the line below removes it with
    // the names swapped.
    EXPECT_TRUE(peilung->IstGemessen(erde->GibId(), mbl->GibId()));
    Objekte({"NAVIGATION.PM= Erde, Flieger"});
    EXPECT_TRUE(peilung->GibMessungen().empty());
    // The display is turned off by hand so that the next line can show its two effects apart: it
    // turns the display on even though the unknown partner adds no pair.
    peilung->SetzeAnzeige(false);
    Objekte({"NAVIGATION.PM= Flieger, Niemand"});
    EXPECT_TRUE(peilung->IstAnzeige());
    EXPECT_TRUE(peilung->GibMessungen().empty());
}

TEST_F(RuestungsZeilen, GravVorausListeAuchOhneObjekt) {
    // The name does not count for this key. Sun and player's craft are put under watch although no
    // object is called "Niemand".
    Objekte({"NAVIGATION.GF= Niemand"});
    CQGrvFlugbahn* flugbahn = reg->GibGrvFlugbahn();
    EXPECT_TRUE(flugbahn->IstUeberwacht(sonne->GibId()));
    EXPECT_TRUE(flugbahn->IstUeberwacht(Spieler()->GibId()));
    EXPECT_TRUE(flugbahn->IstAktiv());
}

TEST_F(RuestungsZeilen, ZielKreisBleibtUnveraendert) {
    ASSERT_EQ(kreis->GibTypus(), 1035);
    // Target circles carry no mark: what shows is the bearing, the
    // look-ahead and the orbit left alone.
    EXPECT_EQ(kreis->GibMark(), nullptr);
    const Zustand vorher = ZustandVon(kreis);
    const Zustand erdeVorher = ZustandVon(erde);
    // One line for each key that could change a target circle. Erde is named as partner in two of
    // them, so it must come out unchanged as well.
    Objekte({"NAVIGATION.+= Kreis, 500", "NAVIGATION.*= Kreis, 40", "NAVIGATION.'= Kreis",
             "NAVIGATION.^= Kreis", "NAVIGATION.PM= Kreis, Erde",
             "NAVIGATION.UMLAUFBAHN= Kreis, Erde, 0, 200", "NAVIGATION.-= Kreis"});
    // Still null, so the line was turned away before a measurement was even created.
    EXPECT_EQ(reg->HolPeilMessung(), nullptr);
    EXPECT_EQ(reg->GibGrvFlugbahn()->GibUmschaltZahl(), 0);
    ErwarteGleich(vorher, kreis);
    ErwarteGleich(erdeVorher, erde);
    // The key that ignores its name works with a target circle too.
    Objekte({"NAVIGATION.GF= Kreis"});
    EXPECT_TRUE(reg->GibGrvFlugbahn()->IstUeberwacht(sonne->GibId()));
}

TEST_F(RuestungsZeilen, UmlaufBahnGleicherMassen) {
    // Kept as a copy, because Erde2 is moved away from this place by the line.
    const CQPunkt p = erde2->GibPosition();
    ASSERT_DOUBLE_EQ(erde->GibEigenMasse(), erde2->GibEigenMasse());
    // The speed is worked out for the distance 150 and the mass of the partner, though the two
    // bodies end up 300 apart.
    const double s = a->HolSpielPhysik()->KreisGeschw(erde2->GibEigenMasse(), 150.0);
    Objekte({"NAVIGATION.UMLAUFBAHN= Erde, Erde2, 0, 150"});
    // Erde2 stood still, so the angle is measured from direction 0.
    EXPECT_NEAR(erde->GibPosition().X(), p.X() + 150.0, 1e-9);
    EXPECT_NEAR(erde->GibPosition().Y(), p.Y(), 1e-9);
    EXPECT_NEAR(erde2->GibPosition().X(), p.X() - 150.0, 1e-9);
    EXPECT_NEAR(erde2->GibPosition().Y(), p.Y(), 1e-9);
    EXPECT_NEAR(Abstand(erde, erde2), 300.0, 1e-9);
    // The speed is shared in the same way, half for each and in opposite directions, so that two
    // equal masses have no motion in common.
    EXPECT_NEAR(erde->GibGeschwindigkeit(), s / 2.0, 1e-9);
    EXPECT_NEAR(erde2->GibGeschwindigkeit(), s / 2.0, 1e-9);
    EXPECT_NEAR(erde->GibGeschwY(), s / 2.0, 1e-9);
    EXPECT_NEAR(erde2->GibGeschwY(), -s / 2.0, 1e-9);
    EXPECT_NEAR(erde->GibRichtung(), kPi / 2.0, 1e-9);
}

TEST_F(RuestungsZeilen, UmlaufBahnNegativerAbstandAndersHerum) {
    const CQPunkt p = erde2->GibPosition();
    Objekte({"NAVIGATION.UMLAUFBAHN= Erde, Erde2, <90, -150"});
    // Angle -90 degrees from direction 0: below the partner, moving in -x.
    EXPECT_NEAR(erde->GibPosition().X(), p.X(), 1e-9);
    EXPECT_NEAR(erde->GibPosition().Y(), p.Y() - 150.0, 1e-9);
    EXPECT_NEAR(erde2->GibPosition().Y(), p.Y() + 150.0, 1e-9);
    EXPECT_LT(erde->GibGeschwX(), 0.0);
    EXPECT_GT(erde2->GibGeschwX(), 0.0);
}

TEST_F(RuestungsZeilen, UmlaufBahnOhneAbstandOderMasseLaesstBeide) {
    // The partner is given a motion of its own; at rest, a velocity wrongly set to 0 would go
    // unnoticed.
    SetzeGeschwindigkeitVektor(*erde2, 0.3, -0.2);
    const Zustand a0 = ZustandVon(erde);
    const Zustand b0 = ZustandVon(erde2);
    // Three reasons to leave both alone: distance 0, a partner that does not exist, and a negative
    // last value. They are read in one go, so none may spoil the next.
    Objekte({"NAVIGATION.UMLAUFBAHN= Erde, Erde2, 0, 0", "NAVIGATION.UMLAUFBAHN= Erde, Niemand, 0, 150",
             "NAVIGATION.UMLAUFBAHN= Erde, Erde2, 0, 150, -3"});
    ErwarteGleich(a0, erde);
    ErwarteGleich(b0, erde2);
    // With both masses 0 there is no orbital speed and no way to share the distance by mass, so
    // again nothing may move.
    erde->SetzeMassen(0.0, 0.0);
    erde2->SetzeMassen(0.0, 0.0);
    Objekte({"NAVIGATION.UMLAUFBAHN= Erde, Erde2, 0, 150"});
    ErwarteGleich(a0, erde);
    ErwarteGleich(b0, erde2);
}

// ----------------------------------------------------------------- EIGEN.

TEST_F(RuestungsZeilen, EigenEreignisUndMarke) {
    // Set by hand first, so that the line has something to clear.
    erde->SetzEreignisJetzt(true);
    Objekte({"EIGEN.|= Erde", "EIGEN.|= Flieger"});
    EXPECT_FALSE(erde->IstEreignisJetzt());
    // Long and short info are switched on in the same read in which "EIGEN.-" has to remove them,
    // so the order of the lines decides the result.
    Objekte({"NAVIGATION.!= Flieger", "NAVIGATION.\xB0= Flieger", "EIGEN.-= Flieger"});
    CQMark* mark = mbl->GibMark();
    EXPECT_FALSE(mark->IstMarkiert());
    EXPECT_FALSE(mark->IstInfoKurz());
    EXPECT_FALSE(mark->IstInfoLang());
}

// ---------------------------------------------------------- missing names

TEST_F(RuestungsZeilen, NamenOhneObjektAendernNichts) {
    const Zustand a0 = ZustandVon(erde);
    // One line for each family of keys, with the unknown name as the object and not as the
    // partner. The last two show that a name must match exactly: "erde" differs in case, and "Erde
    // " keeps the blank before its comma.
    Objekte({"RUSTUNG.ZUSTAND= Niemand, 0.2", "RUSTUNG.GEHZUMZIEL= Niemand, 5, Erde, 40, %10, 0.5, 1",
             "RUSTUNG.KOPPELUNG= Niemand, Erde, B4IMMER, 0, -1, 0", "NAVIGATION.+= Niemand, 500",
             "NAVIGATION.PM= Niemand, Erde", "NAVIGATION.^= Niemand", "NAVIGATION.UMLAUFBAHN= Niemand, Erde, 0, 150",
             "EIGEN.-= Niemand", "RUSTUNG.ZUSTAND= erde, 0.2", "RUSTUNG.ZUSTAND=Erde , 0.2"});
    EXPECT_EQ(Befehle(), 0);
    EXPECT_FALSE(erde->IstGekoppelt());
    EXPECT_EQ(reg->HolPeilMessung(), nullptr);
    EXPECT_DOUBLE_EQ(erde->GibZustand(), 1.0);
    // Having no mark at all is accepted too, since it also means that the body is not marked.
    EXPECT_FALSE(erde->GibMark() && erde->GibMark()->IstMarkiert());
    ErwarteGleich(a0, erde);
}

// -------------------------------------------------------------- stand-ins

TEST(GrvFlugbahnStandIn, RecordHaeltEintraegeUndSchalter) {
    // The classes are registered before the record is read back.
    RegistriereAlleKlassen();
    CQGrvFlugbahn f;
    // Builds entries with different values in each field, so that two fields swapped in the record
    // would be noticed.
    auto eintrag = [&f](uint32_t id, int32_t art, uint8_t verbinden, int32_t dauer) {
        auto* e = new CQFlgbahn;
        e->lObjektId = id;
        e->lObjektArt = art;
        e->bVerbinden = verbinden;
        e->lDauer = dauer;
        f.HaengeAn(e);
    };
    eintrag(300, 1, 1, 0);
    eintrag(301, 2, 0, 7);
    f.SetzeAktiv(true);
    CQSpeicherIStream is(RecordVon(f));
    CQGrvFlugbahn g;
    g.Laden(is);
    ASSERT_EQ(g.GibEintraege().size(), 2u);
    EXPECT_EQ(g.GibEintraege()[0]->lObjektId, 300u);
    EXPECT_TRUE(g.GibEintraege()[0]->bVerbinden);
    EXPECT_EQ(g.GibEintraege()[1]->lObjektArt, 2);
    EXPECT_EQ(g.GibEintraege()[1]->lDauer, 7);
    EXPECT_TRUE(g.IstAktiv());
    // Nothing may be left in the stream. A field written but not read would not only be lost, but
    // would also shift what follows in a larger record.
    EXPECT_EQ(is.GibRest(), 0u);
}

TEST(PeilMessungGrenze, HoechstensSechsPaare) {
    CQPeilMessung p;
    // Eight different pairs are offered. The first six, 300 to 305 with 400, fill the list, and
    // the last two are turned away.
    for (uint32_t i = 0; i < 8; ++i) p.Umschalte(300 + i, 1, 400, 2);
    EXPECT_EQ(p.GibMessungen().size(), 6u);
    // A full list refuses the removal of a listed pair too.
    p.Umschalte(400, 2, 300, 1);
    EXPECT_EQ(p.GibMessungen().size(), 6u);
    EXPECT_TRUE(p.IstGemessen(300, 400));
    // Direct removal is not bound by the limit and takes the ids in either order, leaving 6 - 1 =
    // 5 pairs.
    EXPECT_TRUE(p.Entferne(400, 300));
    EXPECT_FALSE(p.IstGemessen(300, 400));
    EXPECT_EQ(p.GibMessungen().size(), 5u);
}

}  // namespace
