// The records of the body, craft, projectile, task, game, effect and note
// commands: each class comes from the factory under its name with its code
// and defaults, and literal bytes of distinct values load and store back
// unchanged.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "area/CQKmmnd.h"
#include "area/CQaKmmnd.h"
#include "area/CQaKmmnds.h"
#include "area/CQwKmmnd.h"
#include "base/CQKlassenFabrik.h"
#include "tests/common/Bytes.h"
#include "tests/common/FallName.h"
#include "tests/common/SpeicherStream.h"

namespace {

// A point record: x, y, z, the integer copies, the integer flag, name,
// radius, speed, direction, number.
Bytes Punkt(double x, double y, int32_t ix, int32_t iy, uint8_t flag, const std::string& name, int32_t nr) {
    return Folge({Real(x), Real(y), Real(-0.5), Ganz(ix), Ganz(iy), Ganz(7), {flag}, Text(name), Real(1.5),
                  Real(-2.5), Real(3.25), Ganz(nr)});
}

// Field kinds of a layout: b switch (1 byte), i integer, u id (4 bytes
// each), r real (8), t text, p point.
Bytes Feld(char art, int k) {
    switch (art) {
    case 'b': return {static_cast<uint8_t>(k + 2)};
    case 'i': return Ganz(-1000 - k);
    case 'u': return Ganz(static_cast<int32_t>(3000000000u + static_cast<uint32_t>(k)));
    case 'r': return Real(k + 0.625);
    case 't': return Text("Feld\xFC" + std::to_string(k));
    case 'p': return Punkt(10.5 + k, -20.25, 11 + k, -20, 1, "P", 40 + k);
    }
    ADD_FAILURE() << "Feldart " << art;
    return {};
}

Bytes Vorgabe(char art) {
    switch (art) {
    case 'b': return {0};
    case 'i':
    case 'u': return Ganz(0);
    case 'r': return Real(0.0);
    case 't': return Text("");
    case 'p': return Folge({Real(0.0), Real(0.0), Real(0.0), Ganz(0), Ganz(0), Ganz(0), {0}, Text(""), Real(0.0),
                            Real(0.0), Real(0.0), Ganz(0)});
    }
    return {};
}

struct RecordFall {
    const char* klasse;
    int32_t code;
    const char* felder;  // kinds in stored order
    bool welt;           // a world command, else an area command
    std::map<int, Bytes> vorgaben = {};  // defaults other than 0, empty, origin
};

class KmmndRecord : public ::testing::TestWithParam<RecordFall> {
protected:
    void SetUp() override { RegistriereAlleKlassen(); }
    static std::unique_ptr<CQKmmnd> Neu(const char* klasse) {
        CQObjekt* o = ErzeugeObjekt(klasse);
        auto* k = dynamic_cast<CQKmmnd*>(o);
        if (!k) delete o;
        return std::unique_ptr<CQKmmnd>(k);
    }
};

}  // namespace

// The factory's object: its class name, its base, code 1000 or its class
// code, due frame 0 and the defaults.
TEST_P(KmmndRecord, VorgabenAusDerFabrik) {
    const RecordFall& f = GetParam();
    auto k = Neu(f.klasse);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->GibKlassenName(), f.klasse);
    EXPECT_EQ(dynamic_cast<CQwKmmnd*>(k.get()) != nullptr, f.welt);
    EXPECT_EQ(dynamic_cast<CQaKmmnd*>(k.get()) != nullptr, !f.welt);
    Bytes erwartet = Folge({Ganz(f.code), Ganz(0)});
    const std::string felder = f.felder;
    for (size_t i = 0; i < felder.size(); ++i) {
        const auto v = f.vorgaben.find(static_cast<int>(i));
        Haenge(erwartet, v != f.vorgaben.end() ? v->second : Vorgabe(felder[i]));
    }
    EXPECT_EQ(RecordVon(*k), erwartet);
}

// Distinct values in every field, the code and due frame among them, read
// to the last byte and written back the same.
TEST_P(KmmndRecord, LiteraleBytesHinUndZurueck) {
    const RecordFall& f = GetParam();
    Bytes b = Folge({Ganz(-77), Ganz(static_cast<int32_t>(4000000001u))});
    const std::string felder = f.felder;
    for (size_t i = 0; i < felder.size(); ++i) Haenge(b, Feld(felder[i], static_cast<int>(i)));
    auto k = Neu(f.klasse);
    ASSERT_NE(k, nullptr);
    CQSpeicherIStream is(b);
    k->Laden(is);
    EXPECT_FALSE(is.Fail());
    EXPECT_EQ(is.GibPosition(), b.size());
    EXPECT_EQ(k->GibCode(), -77);
    EXPECT_EQ(k->GibFaellig(), 4000000001u);
    EXPECT_EQ(RecordVon(*k), b);
}

INSTANTIATE_TEST_SUITE_P(
    Klassen, KmmndRecord,
    ::testing::Values(
        RecordFall{"CQKmmndAddAreaGrv", 4000, "biirrrrrrttp", false},
        RecordFall{"CQKmmndNeueDatenGrv", 4001, "uiiiirrrrp", false, {{1, Ganz(-1)}}},
        RecordFall{"CQKmmndNeueForm1Grv", 4002, "urr", false},
        RecordFall{"CQKmmndNeueForm2Grv", 4003, "uiirrr", false},
        RecordFall{"CQKmmndPosVekOriGrv", 4004, "ubrrrp", false},
        RecordFall{"CQKmmndZerstorungGrv", 4005, "u", false},
        RecordFall{"CQKmmndKometenSchweif", 4006, "urr", false},
        RecordFall{"CQKmmndFusionGrv", 4007, "uu", false},
        RecordFall{"CQKmmndImplosionGrv", 4008, "u", false},
        RecordFall{"CQKmmndExplosionGrv", 4009, "u", false},
        RecordFall{"CQKmmndExodusGrv", 4010, "u", false},
        RecordFall{"CQKmmndZustandGrv", 4011, "ur", false},
        RecordFall{"CQKmmndZustandNeuGrv", 4012, "ur", false},
        RecordFall{"CQKmmndGravEnergieGrv", 4013, "u", false},
        RecordFall{"CQKmmndKollisionGrv", 4014, "u", false},
        RecordFall{"CQKmmndTemperaturGrv", 4015, "uii", false},
        RecordFall{"CQKmmndSetTypusGrv", 4016, "ui", false},
        RecordFall{"CQKmmndCheckRelativGrv", 4017, "u", false},
        RecordFall{"CQKmmndRegenGrv", 4018, "u", false},
        RecordFall{"CQKmmndInRocheGrenzeGrv", 4019, "ubb", false},
        RecordFall{"CQKmmndKometenSchweifGrv", 4020, "urr", false},
        RecordFall{"CQKmmndAddAreaMbl", 3000, "biirrrttp", false},
        RecordFall{"CQKmmndOriMbl", 3001, "urrii", false},
        RecordFall{"CQKmmndPosVekMbl", 3002, "urrp", false},
        RecordFall{"CQKmmndPosVekOriMbl", 3003, "urrrrip", false},
        RecordFall{"CQKmmndStartTreibWerkMbl", 3004, "ut", false},
        RecordFall{"CQKmmndStoppTreibWerkMbl", 3005, "ut", false},
        RecordFall{"CQKmmndFeuerMbl", 3011, "uii", false},
        RecordFall{"CQKmmndGravEnergieMbl", 3012, "u", false},
        RecordFall{"CQKmmndKollisionMbl", 3013, "u", false},
        RecordFall{"CQKmmndImplosionMbl", 3014, "u", false},
        RecordFall{"CQKmmndExplosionMbl", 3015, "u", false},
        RecordFall{"CQKmmndZuSchrottMbl", 3016, "u", false},
        RecordFall{"CQKmmndFusionZuSchrottMbl", 3017, "uu", false},
        RecordFall{"CQKmmndZerstorungMbl", 3018, "u", false},
        RecordFall{"CQKmmndZustandMbl", 3019, "ur", false},
        RecordFall{"CQKmmndZustandNeuMbl", 3020, "ur", false},
        RecordFall{"CQKmmndExodusMbl", 3021, "u", false},
        RecordFall{"CQKmmndExodusKug", 5002, "u", false},
        RecordFall{"CQKmmndAddKKugel", 1000, "urrrrriip", false},
        RecordFall{"CQKmmndAufgabeRakete", 3006, "uiti", false},
        RecordFall{"CQKmmndAufgabeGehZumZiel", 3007, "utrrri", false},
        RecordFall{"CQKmmndAufgabeGehZumHandler", 3008, "uttrrri", false},
        RecordFall{"CQKmmndAufgabeHandelMit", 3009, "utii", false},
        RecordFall{"CQKmmndAufgabeMachJagdAuf", 3010, "utiiii", false},
        RecordFall{"CQKmmndPause", 1000, "", false},
        RecordFall{"CQKmmndMarken", 1000, "", false},
        RecordFall{"CQKmmndVaria", 1000, "r", false, {{0, Real(1.0)}}},
        RecordFall{"CQKmmndZentrumAktiv", 1000, "u", false},
        RecordFall{"CQKmmndBefehl", 1000, "i", false, {{0, Ganz(-1)}}},
        RecordFall{"CQKmmndKugelEinschlagMbl", 2004, "uur", false},
        RecordFall{"CQKmmndKugelEinschlagGrv", 2005, "uur", false},
        RecordFall{"CQKmmndStossEnergie", 2002, "uui", false},
        RecordFall{"CQKmmndStossExplosion", 2003, "uu", false},
        RecordFall{"CQKmmndExplosionXa", 2000, "biiiip", false},
        RecordFall{"CQKmmndExplosionXb", 2001, "bbrrrrrriiirip", false,
                   {{0, {1}}, {6, Real(1000.0)}, {7, Real(1000.0)}}},
        RecordFall{"CQKmmndSpielPause", 1000, "b", true},
        RecordFall{"CQKmmndSpielEnde", 1000, "", true},
        RecordFall{"CQKmmndSpielTon", 1000, "t", true},
        RecordFall{"CQKmmndZeigSpielTon", 1000, "tp", true}),
    [](const auto& info) { return FallName(info.param.klasse); });

// Area commands of each family in a list: stored and loaded they come back in
// their order, every record the same.
TEST(KmmndRecordListe, JedeKlasseInDerReihe) {
    RegistriereAlleKlassen();
    const std::vector<std::string> klassen = {
        "CQKmmndAddAreaGrv",     "CQKmmndPosVekOriGrv",      "CQKmmndInRocheGrenzeGrv", "CQKmmndPause",
        "CQKmmndVaria",          "CQKmmndKugelEinschlagGrv", "CQKmmndStossEnergie",     "CQKmmndExplosionXb",
        "CQKmmndBefehl"};
    CQaKmmnds liste;
    for (const std::string& name : klassen) {
        auto* k = dynamic_cast<CQKmmnd*>(ErzeugeObjekt(name));
        ASSERT_NE(k, nullptr) << name;
        k->SetzFaellig(static_cast<uint32_t>(liste.GibAnzahl() + 5));
        liste.HaengeAn(k);
    }
    const Bytes b = RecordVon(liste);
    CQaKmmnds geladen;
    CQSpeicherIStream is(b);
    geladen.Laden(is);
    EXPECT_EQ(is.GibPosition(), b.size());
    ASSERT_EQ(geladen.GibAnzahl(), static_cast<int32_t>(klassen.size()));
    size_t i = 0;
    for (const CQKmmnd* k : geladen.GibBefehle()) {
        EXPECT_EQ(k->GibKlassenName(), klassen[i]);
        EXPECT_EQ(k->GibFaellig(), i + 5);
        ++i;
    }
    EXPECT_EQ(RecordVon(geladen), b);
}

// A text length beyond the bytes left reads what is there and fails the
// stream; the fields behind it keep their values.
TEST(KmmndRecordLaden, TextLaengeUeberDemRest) {
    RegistriereAlleKlassen();
    std::unique_ptr<CQObjekt> o(ErzeugeObjekt("CQKmmndZeigSpielTon"));
    auto* k = dynamic_cast<CQKmmnd*>(o.get());
    ASSERT_NE(k, nullptr);
    const Bytes b = Folge({Ganz(11001), Ganz(5), Ganz(0x7FFFFFFF), {'a', 'b'}});
    CQSpeicherIStream is(b);
    k->Laden(is);
    EXPECT_TRUE(is.Fail());
    EXPECT_EQ(k->GibFaellig(), 5u);
    EXPECT_EQ(RecordVon(*k), Folge({Ganz(11001), Ganz(5), Text("ab"), Vorgabe('p')}));
}
