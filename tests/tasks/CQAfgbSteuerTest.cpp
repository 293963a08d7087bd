// The control and level tasks: their records and their steps on a list
// whose owner lives in a real area.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "area/CQKmmndBefehl.h"
#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQaKmmnds.h"
#include "base/CQKlassenFabrik.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "game/CQTamerixWelt.h"
#include "levels/CQLevelDialog.h"
#include "levels/CQLevelFertig.h"
#include "physics/CQMark.h"
#include "physics/CQMobile.h"
#include "tasks/AufgabenSchritte.h"
#include "tasks/CQAfgb_Steuer.h"
#include "tasks/CQAufgaben.h"
#include "tests/common/Bytes.h"
#include "tests/common/FallName.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/SpeicherStream.h"
#include "tests/tasks/AfgbRecord.h"
#include "tests/tasks/AndockFeld.h"
#include "ui/CQBefehle.h"
#include "ui/CQInfo.h"

namespace {

// ------------------------------------------------------------------ records

using RecordFall = AfgbRecordFall;
using SteuerRecord = AfgbRecordTabelle;

}  // namespace

// Each task comes from the factory with its defaults, writes its fields in
// their order and reads them back to the same bytes.
TEST_P(SteuerRecord, HinUndZurueckByteGenau) {
    PruefeFall();
}

INSTANTIATE_TEST_SUITE_P(
    Aufgaben, SteuerRecord,
    ::testing::Values(
        RecordFall{"LevelFertig", "CQAfgb_LevelFertig", [](CQAfgb& t) { static_cast<CQAfgb_LevelFertig&>(t).FertigCode = -2; },
                   Folge({AfgbBasis("LevelFertig", 7, 3, 3, 1), Ganz(-2)})},
        RecordFall{"Exodus", "CQAfgb_Exodus",
                   [](CQAfgb& t) {
                       auto& e = static_cast<CQAfgb_Exodus&>(t);
                       e.ObjektName = "Fels";
                       e.ObjektId = 300;
                   },
                   Folge({AfgbBasis("Exodus", 7, 64, 3, 1), Text("Fels"), Ganz(300)})},
        RecordFall{"Exodusion", "CQAfgb_Exodusion",
                   [](CQAfgb& t) {
                       auto& e = static_cast<CQAfgb_Exodusion&>(t);
                       e.ObjektName = "Boot";
                       e.Aktiv = 0;
                   },
                   Folge({AfgbBasis("Exodusion", 7, 65, 3, 0), Text("Boot"), Ganz(0)})},
        RecordFall{"Zerstorung", "CQAfgb_Zerstorung",
                   [](CQAfgb& t) {
                       auto& z = static_cast<CQAfgb_Zerstorung&>(t);
                       z.ObjektName = "Z";
                       z.ObjektId = -5;
                   },
                   Folge({AfgbBasis("Zerstorung", 7, 69, 3, 1), Text("Z"), Ganz(-5)})},
        RecordFall{"Umkreisung", "CQAfgb_Umkreisung",
                   [](CQAfgb& t) {
                       auto& u = static_cast<CQAfgb_Umkreisung&>(t);
                       u.ObjektName = "Mond";
                       u.ZentralName = "Erde";
                       u.ObjektId = 11;
                       u.ZentralId = 12;
                       u.BahnRadius = 100.0;
                       u.BahnWinkel = 0.5;
                       u.BahnGeschw = -2.0;
                   },
                   Folge({AfgbBasis("Umkreisung", 7, 70, 3, 1), Text("Mond"), Text("Erde"), Ganz(11), Ganz(12),
                          {0, 0, 0, 0, 0, 0, 0x59, 0x40}, {0, 0, 0, 0, 0, 0, 0xE0, 0x3F},
                          {0, 0, 0, 0, 0, 0, 0x00, 0xC0}})},
        RecordFall{"DialogStarten", "CQAfgb_DialogStarten",
                   [](CQAfgb& t) {
                       auto& d = static_cast<CQAfgb_DialogStarten&>(t);
                       d.DialogNr = 10;
                       d.DialogText = "Hallo";
                   },
                   Folge({AfgbBasis("DialogStarten", 7, 76, 3, 1), Ganz(10), Text("Hallo")})},
        RecordFall{"Befehl", "CQAfgb_Befehl", [](CQAfgb& t) { static_cast<CQAfgb_Befehl&>(t).BefehlNr = 216; },
                   Folge({AfgbBasis("Befehl", 7, 77, 3, 1), Ganz(216)})}),
    [](const auto& info) { return FallName(info.param.name); });

namespace {

// ------------------------------------------------------------------- steps

// A 10000 x 10000 field, the list's owner "Halter" in the middle.
class Steuer : public AndockFeld {
protected:
    void SetUp() override {
        AndockFeld::SetUp();
        HalterBei(5000.0, 5000.0);
    }

    // The circling of objekt round zentral: radius, start angle, speed.
    static void Umkreise(CQAfgb_Umkreisung& t, const char* objekt, const char* zentral, double radius = 0.0,
                         double winkel = 0.0, double geschw = 0.0) {
        t.ObjektName = objekt;
        t.ZentralName = zentral;
        t.BahnRadius = radius;
        t.BahnWinkel = winkel;
        t.BahnGeschw = geschw;
    }
};

// EXODUS of the various bodies: the exit counted by kind, with the flags.
struct ExodusFall {
    const char* name;
    bool craft;
    int32_t typus;
    bool spieler;
    int32_t astr, plan, grav, mbl;
    bool spielerFlag, andereFlag;
};
class SteuerExodus : public Steuer, public ::testing::WithParamInterface<ExodusFall> {};

}  // namespace

TEST_P(SteuerExodus, ZaehltDenAusgangNachArt) {
    const ExodusFall& f = GetParam();
    CQMobile* ziel = nullptr;
    if (f.craft) {
        CQAreaMbl* m = Craft("Ziel", 1000.0, 1000.0);
        m->SetzeTypus(f.typus);
        m->SetzeAreaMobil(f.spieler);
        ziel = m;
    } else {
        ziel = Koerper("Ziel", f.typus, 1000.0, 1000.0);
    }
    CQAfgb_Exodus t;
    t.ObjektName = "Ziel";
    EXPECT_TRUE(Schritt(t));
    EXPECT_TRUE(ziel->IstExodus());
    EXPECT_EQ(t.ObjektId, static_cast<int32_t>(ziel->GibId()));
    EXPECT_EQ(t.Aktiv, 0);
    EXPECT_EQ(t.Schritte, 1);
    EXPECT_EQ(reg->GibExodusAstr(), f.astr);
    EXPECT_EQ(reg->GibExodusPlan(), f.plan);
    EXPECT_EQ(reg->GibExodusGrav(), f.grav);
    EXPECT_EQ(reg->GibExodusMbl(), f.mbl);
    EXPECT_EQ(reg->GibSchalter(CQTamerixAreaObj::SchExodusAreaMobil), f.spielerFlag);
    EXPECT_EQ(reg->GibSchalter(CQTamerixAreaObj::SchExodusAndereMbl), f.andereFlag);
    EXPECT_EQ(reg->GibSchalter(CQTamerixAreaObj::SchExodusAstr), f.astr == 1);
    EXPECT_EQ(reg->GibSchalter(CQTamerixAreaObj::SchExodusPlan), f.plan == 1);
    EXPECT_EQ(reg->GibSchalter(CQTamerixAreaObj::SchExodusGrav), f.grav == 1);
}

INSTANTIATE_TEST_SUITE_P(
    Koerper, SteuerExodus,
    ::testing::Values(ExodusFall{"Spieler", true, 1001, true, 0, 0, 0, 1, true, false},
                      ExodusFall{"Zielkreis", true, CQMobGeo::TypZielKreis, false, 0, 0, 0, 1, false, false},
                      ExodusFall{"AnderesFahrzeug", true, 1001, false, 0, 0, 0, 1, false, true},
                      ExodusFall{"Asteroid", false, CQMobGeo::TypAsteroid, false, 1, 0, 0, 0, false, false},
                      ExodusFall{"Planet", false, CQMobGeo::TypPlanet, false, 0, 1, 0, 0, false, false},
                      ExodusFall{"Gravitator", false, CQMobGeo::TypGravitator, false, 0, 0, 1, 0, false, false},
                      ExodusFall{"Megagrav", false, CQMobGeo::TypMegaGravitator, false, 0, 0, 0, 0, false,
                                 false}),
    [](const auto& info) { return FallName(info.param.name); });

// A name no body bears holds EXODUS and ZERSTORUNG at their task; a body
// that turns up later is taken then.
TEST_F(Steuer, ExodusUndZerstorungWartenAufIhrenKoerper) {
    CQAfgb_Exodus e;
    e.ObjektName = "Spaeter";
    CQAfgb_Zerstorung z;
    z.ObjektName = "Spaeter";
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Schritt(e));
        EXPECT_TRUE(Schritt(z));
    }
    EXPECT_EQ(e.Aktiv, 1);
    EXPECT_EQ(e.Schritte, 0);
    EXPECT_EQ(e.ObjektId, 0);
    EXPECT_EQ(z.Aktiv, 1);
    EXPECT_EQ(reg->GibExodusMbl(), 0);
    EXPECT_EQ(reg->GibEntfernZahl(), 0);

    CQAreaMbl* m = Craft("Spaeter", 100.0, 100.0);
    EXPECT_TRUE(Schritt(e));
    EXPECT_TRUE(m->IstExodus());
    EXPECT_EQ(e.Aktiv, 0);
}

// An id that no longer finds its body keeps the task pending; the name is
// not asked again.
TEST_F(Steuer, ExodusMitVerlorenerIdBleibt) {
    Craft("Name", 100.0, 100.0);
    CQAfgb_Exodus e;
    e.ObjektName = "Name";
    e.ObjektId = 99999;
    EXPECT_TRUE(Schritt(e));
    EXPECT_EQ(e.ObjektId, 99999);
    EXPECT_EQ(e.Aktiv, 1);
    EXPECT_EQ(reg->GibExodusMbl(), 0);
}

// EXODUSION ends also without its body, and never counts a step.
TEST_F(Steuer, ExodusionEndetImmerOhneSchritt) {
    CQAfgb_Exodusion unbekannt;
    unbekannt.ObjektName = "Niemand";
    EXPECT_TRUE(Schritt(unbekannt));
    EXPECT_EQ(unbekannt.Aktiv, 0);
    EXPECT_EQ(unbekannt.Schritte, 0);

    CQAreaMbl* m = Craft("Leise", 100.0, 100.0);
    CQAfgb_Exodusion t;
    t.ObjektName = "Leise";
    EXPECT_TRUE(Schritt(t));
    EXPECT_TRUE(m->IstExodusion());
    EXPECT_FALSE(m->IstExodus());
    EXPECT_EQ(reg->GibExodusMbl(), 0);
    EXPECT_EQ(t.Aktiv, 0);
    EXPECT_EQ(t.Schritte, 0);
}

TEST_F(Steuer, ZerstorungZaehltEinmalUndEndet) {
    CQAreaGrv* g = Koerper("Fels", CQMobGeo::TypAsteroid, 2000.0, 2000.0);
    CQAfgb_Zerstorung t;
    t.ObjektName = "Fels";
    EXPECT_TRUE(Schritt(t));
    EXPECT_TRUE(g->IstZerstoert());
    EXPECT_EQ(reg->GibEntfernZahl(), 1);
    EXPECT_EQ(t.Aktiv, 0);
    EXPECT_EQ(t.Schritte, 1);
}

// Radius 100 and speed 5: the angle grows by 0.05 each frame, the body
// stands on the circle at the angle it had before the step.
TEST_F(Steuer, UmkreisungRueckt005ProFrameVor) {
    Koerper("Mitte", CQMobGeo::TypPlanet, 3000.0, 3000.0);
    CQAreaMbl* mond = Craft("Mond", 100.0, 100.0);
    CQAfgb_Umkreisung t;
    Umkreise(t, "Mond", "Mitte", 100.0, 0.0, 5.0);
    for (int frame = 0; frame < 3; ++frame) {
        const double vorher = t.BahnWinkel;
        EXPECT_TRUE(Schritt(t));
        EXPECT_NEAR(t.BahnWinkel, 0.05 * (frame + 1), 1e-12);
        EXPECT_NEAR(mond->GibPosition().X(), 3000.0 + 100.0 * std::cos(vorher), 1e-9);
        EXPECT_NEAR(mond->GibPosition().Y(), 3000.0 + 100.0 * std::sin(vorher), 1e-9);
    }
    EXPECT_EQ(t.Aktiv, 1);
    EXPECT_EQ(t.Schritte, 0);
}

// Speed 0: the body rides with the centre at the angle beside its
// direction of motion, with the centre's direction and speed.
TEST_F(Steuer, UmkreisungOhneGeschwindigkeitFaehrtMit) {
    CQAreaMbl* mitte = Craft("Mitte", 3000.0, 3000.0);
    mitte->SetzeGeschwindigkeit(2.5);
    mitte->SetzeRichtung(1.0);
    CQAreaMbl* mond = Craft("Mond", 100.0, 100.0);
    CQAfgb_Umkreisung t;
    Umkreise(t, "Mond", "Mitte", 50.0, 0.5);
    EXPECT_TRUE(Schritt(t));
    EXPECT_NEAR(mond->GibPosition().X(), 3000.0 + 50.0 * std::cos(1.5), 1e-9);
    EXPECT_NEAR(mond->GibPosition().Y(), 3000.0 + 50.0 * std::sin(1.5), 1e-9);
    EXPECT_NEAR(mond->GibRichtung(), 1.0, 1e-12);
    EXPECT_NEAR(mond->GibGeschwindigkeit(), 2.5, 1e-12);
    EXPECT_EQ(t.BahnWinkel, 0.5);
}

// A circle of radius 0 with a speed keeps its angle and sets the body on
// the centre, with no division by zero.
TEST_F(Steuer, UmkreisungMitRadiusNullBehaeltDenWinkel) {
    Koerper("Mitte", CQMobGeo::TypPlanet, 3000.0, 3000.0);
    CQAreaMbl* mond = Craft("Mond", 100.0, 100.0);
    CQAfgb_Umkreisung t;
    Umkreise(t, "Mond", "Mitte", 0.0, 0.25, 5.0);
    EXPECT_TRUE(Schritt(t));
    EXPECT_EQ(t.BahnWinkel, 0.25);
    EXPECT_DOUBLE_EQ(mond->GibPosition().X(), 3000.0);
    EXPECT_DOUBLE_EQ(mond->GibPosition().Y(), 3000.0);
    EXPECT_EQ(t.Aktiv, 1);
}

// A name that finds no body gives the task up at once; without its own
// body the centre is not looked for.
TEST_F(Steuer, UmkreisungOhneKoerperGibtAuf) {
    Koerper("Mitte", CQMobGeo::TypPlanet, 3000.0, 3000.0);
    CQAfgb_Umkreisung ohneObjekt;
    Umkreise(ohneObjekt, "Niemand", "Mitte");
    ohneObjekt.ZentralId = 77;
    EXPECT_TRUE(Schritt(ohneObjekt));
    EXPECT_EQ(ohneObjekt.ZentralId, 0);
    EXPECT_EQ(ohneObjekt.Aktiv, 0);
    EXPECT_EQ(ohneObjekt.Schritte, 1);

    Craft("Mond", 100.0, 100.0);
    CQAfgb_Umkreisung ohneMitte;
    Umkreise(ohneMitte, "Mond", "Niemand");
    EXPECT_TRUE(Schritt(ohneMitte));
    EXPECT_NE(ohneMitte.ObjektId, 0);
    EXPECT_EQ(ohneMitte.Aktiv, 0);
}

// Known ids whose bodies are gone keep the task waiting.
TEST_F(Steuer, UmkreisungMitVerlorenenKoerpernWartet) {
    CQAfgb_Umkreisung t;
    t.ObjektId = 99998;
    t.ZentralId = 99999;
    t.BahnRadius = 10.0;
    t.BahnGeschw = 1.0;
    EXPECT_TRUE(Schritt(t));
    EXPECT_EQ(t.Aktiv, 1);
    EXPECT_EQ(t.BahnWinkel, 0.0);
}

// The bearings go on only when the word stands after the text's first
// character.
struct PeilFall {
    int32_t nr;
    const char* text;
    bool an;
};
class SteuerPeilung : public Steuer, public ::testing::WithParamInterface<PeilFall> {};

TEST_P(SteuerPeilung, NurMitDemWortHinterDemAnfang) {
    CQMarks* marks = reg->HolMarks();
    ASSERT_NE(marks, nullptr);
    marks->bPeilungErlaubt = false;
    CQAfgb_DialogStarten t;
    t.DialogNr = GetParam().nr;
    t.DialogText = GetParam().text;
    EXPECT_TRUE(Schritt(t));
    EXPECT_EQ(marks->bPeilungErlaubt, GetParam().an);
    EXPECT_EQ(t.Aktiv, 0);
}

INSTANTIATE_TEST_SUITE_P(Texte, SteuerPeilung,
                         ::testing::Values(PeilFall{10, "PEILMESSUNG", false}, PeilFall{10, "PEILMESSUNG an", false},
                                           PeilFall{10, " PEILMESSUNG", true}, PeilFall{10, "Die PEILMESSUNG!", true},
                                           PeilFall{9, " PEILMESSUNG", false}, PeilFall{10, " peilmessung", false},
                                           PeilFall{10, "", false}),
                         [](const auto& info) {
                             return FallName(info.param.nr) + "_" + FallName(info.param.text);
                         });

namespace {
// Dialog 0 finished with a start in the past, dialog 1 waiting for the
// level's success.
CQLevelDialogs* ZweiDialoge() {
    auto* d = new CQLevelDialogs();
    for (int32_t start : {500, 1000001}) {
        CQLevelDialog* dialog = d->AddDialog("D", start, 75);
        dialog->AddSkriptZeile("OKBUTTON");
        dialog->UebersetzeSkript();
        dialog->SetzeDialog("FERTIG");
    }
    return d;
}
CQString Zustand(const CQLevelDialog* d, const char* name) {
    CQString wert("-");
    if (d && d->GibVariablen()) d->GibVariablen()->Lookup(name, wert);
    return wert;
}
}  // namespace

TEST_F(Steuer, DialogStartenZeigtDenDialogNeuUndMeldetDenText) {
    area->SetzLevelDialoge(ZweiDialoge());
    CQAfgb_DialogStarten t;
    t.DialogNr = 0;
    t.DialogText = "Los!";
    EXPECT_TRUE(Schritt(t));
    const CQLevelDialog* d = area->HolLevelDialoge()->GibDialog(0);
    EXPECT_EQ(Zustand(d, "DIALOG"), CQString("WARTEND"));
    EXPECT_EQ(Zustand(d, "OKBUTTON"), CQString("FALSE"));
    EXPECT_EQ(d->GibStart(), 0);
    EXPECT_EQ(d->GibDauer(), 75);
    EXPECT_EQ(Meldung(0), "Los!");
    EXPECT_EQ(Meldung(1), " ");
    EXPECT_EQ(t.Aktiv, 0);
    EXPECT_EQ(t.Schritte, 1);
}

// A dialog that waits for the level's end is left alone, and a number
// beyond the list changes nothing; the text is posted all the same.
TEST_F(Steuer, DialogStartenLaesstEndDialogeUndFehlendeInRuhe) {
    area->SetzLevelDialoge(ZweiDialoge());
    for (int32_t nr : {1, 2, -1}) {
        CQAfgb_DialogStarten t;
        t.DialogNr = nr;
        t.DialogText = "Text";
        const int32_t vorher = welt->HolInfo()->GibAnzahl();
        EXPECT_TRUE(Schritt(t));
        EXPECT_EQ(welt->HolInfo()->GibAnzahl(), vorher + 2) << nr;
        EXPECT_EQ(t.Aktiv, 0);
    }
    const CQLevelDialog* d = area->HolLevelDialoge()->GibDialog(1);
    EXPECT_EQ(Zustand(d, "DIALOG"), CQString("FERTIG"));
    EXPECT_EQ(d->GibStart(), 1000001);
    EXPECT_EQ(Zustand(area->HolLevelDialoge()->GibDialog(0), "DIALOG"), CQString("FERTIG"));
}

// Without a dialog list and with an empty text nothing is posted.
TEST_F(Steuer, DialogStartenOhneListeOderTextMeldetNichts) {
    CQAfgb_DialogStarten ohneListe;
    ohneListe.DialogText = "Text";
    const int32_t vorher = welt->HolInfo()->GibAnzahl();
    EXPECT_TRUE(Schritt(ohneListe));
    EXPECT_EQ(ohneListe.Aktiv, 0);
    area->SetzLevelDialoge(ZweiDialoge());
    CQAfgb_DialogStarten ohneText;
    EXPECT_TRUE(Schritt(ohneText));
    EXPECT_EQ(welt->HolInfo()->GibAnzahl(), vorher);
    EXPECT_EQ(Zustand(area->HolLevelDialoge()->GibDialog(0), "DIALOG"), CQString("WARTEND"));
}

TEST_F(Steuer, BefehlReihtSlot16FuerFrame0Ein) {
    reg->HolKmmnds()->Leere();
    CQAfgb_Befehl t;
    t.BefehlNr = 16;
    EXPECT_TRUE(Schritt(t));
    EXPECT_EQ(t.Aktiv, 0);
    EXPECT_EQ(t.Schritte, 1);
    ASSERT_EQ(reg->HolKmmnds()->GibAnzahl(), 1);
    auto* k = dynamic_cast<CQKmmndBefehl*>(reg->HolKmmnds()->GibBefehle().front());
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->GibBefehlNr(), 16);
    EXPECT_EQ(k->GibFaellig(), 0u);
    EXPECT_EQ(k->GibCode(), 1003);

    // The registry's next pass presses the slot.
    if (!welt->pBefehle) welt->pBefehle = new CQBefehle(welt.get());
    const int32_t vorher = welt->pBefehle->Befehle[16].Anzahl;
    reg->HolKmmnds()->FuehreFaelligeAus(welt->GibFrameZahl());
    EXPECT_EQ(welt->pBefehle->Befehle[16].Stand, 2);
    EXPECT_EQ(welt->pBefehle->Befehle[16].Anzahl, vorher + 1);
    EXPECT_EQ(reg->HolKmmnds()->GibAnzahl(), 0);
}

TEST_F(Steuer, LevelFertigGibtDenCodeWeiter) {
    ASSERT_NE(area->HolLevelFertig(), nullptr);
    EXPECT_EQ(area->HolLevelFertig()->GibVorgabe(), 0);
    CQAfgb_LevelFertig t;
    t.FertigCode = -3;
    EXPECT_TRUE(Schritt(t));
    EXPECT_EQ(area->HolLevelFertig()->GibVorgabe(), -3);
    EXPECT_EQ(t.Aktiv, 0);
    EXPECT_EQ(t.Schritte, 1);
}

// An owner outside any area has no completion list: the write is skipped
// and the task ends; the other kinds find nothing there.
TEST_F(Steuer, OhneAreaEndetLevelFertigTrotzdem) {
    CQMobile frei;
    CQAufgaben l(&frei);
    CQAfgb_LevelFertig t;
    t.FertigCode = 1;
    EXPECT_TRUE(SteuerSchritt(l, t));
    EXPECT_EQ(t.Aktiv, 0);
    CQAfgb_Befehl b;
    EXPECT_TRUE(SteuerSchritt(l, b));
    EXPECT_EQ(b.Aktiv, 0);
    CQAfgb_Exodus e;
    e.ObjektName = "Halter";
    EXPECT_TRUE(SteuerSchritt(l, e));
    EXPECT_EQ(e.Aktiv, 1);
}

namespace {
struct BesitzerFall {
    const char* klasse;
};
class SteuerOhneBesitzer : public ::testing::TestWithParam<BesitzerFall> {
protected:
    void SetUp() override { RegistriereAlleKlassen(); }
};
}  // namespace

// A list without owner runs the step of its kind, which does nothing and
// keeps the task pending.
TEST_P(SteuerOhneBesitzer, TutNichtsUndBleibt) {
    std::unique_ptr<CQObjekt> o(ErzeugeObjekt(GetParam().klasse));
    auto* t = dynamic_cast<CQAfgb*>(o.get());
    ASSERT_NE(t, nullptr);
    CQAufgaben l;
    EXPECT_TRUE(SteuerSchritt(l, *t));
    EXPECT_EQ(t->Aktiv, 1);
    EXPECT_EQ(t->Schritte, 0);
}

INSTANTIATE_TEST_SUITE_P(Aufgaben, SteuerOhneBesitzer,
                         ::testing::Values(BesitzerFall{"CQAfgb_LevelFertig"}, BesitzerFall{"CQAfgb_Exodus"},
                                           BesitzerFall{"CQAfgb_Exodusion"}, BesitzerFall{"CQAfgb_Zerstorung"},
                                           BesitzerFall{"CQAfgb_Umkreisung"}, BesitzerFall{"CQAfgb_DialogStarten"},
                                           BesitzerFall{"CQAfgb_Befehl"}),
                         [](const auto& info) { return FallName(std::string(info.param.klasse).substr(7)); });

// A loaded record may carry a kind that is not its class, and kinds of
// other tasks are not run here: the interpreter then ends them plainly.
TEST_F(Steuer, FremdeArtOderKlasseLaeuftNicht) {
    reg->HolKmmnds()->Leere();
    CQAfgb_Befehl falsch;
    falsch.Art = CQAfgb::ArtExodus;
    EXPECT_FALSE(Schritt(falsch));
    EXPECT_EQ(falsch.Aktiv, 1);
    EXPECT_EQ(reg->HolKmmnds()->GibAnzahl(), 0);
    CQAfgb_VonVorne v;
    EXPECT_FALSE(Schritt(v));
    CQAfgbNormal fremd;
    fremd.Art = 12345;
    EXPECT_FALSE(Schritt(fremd));
}
