// The registry's marks: moving and toggling them, the E-mark and the centre,
// the removal of marked objects, the distance searches and restitution by
// kind, the trace connections of marked bodies and the mouse pick.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "area/CQAuswahl.h"
#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQTxGeoSpr.h"
#include "area/CQTxPkListe.h"
#include "bodies/CQAreaBoj.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQMark.h"
#include "physics/CQNaheObjekte.h"
#include "tests/area/AreaFrameFeld.h"
#include "tests/common/FallName.h"
#include "ui/CQBefehle.h"
#include "ui/CQInfo.h"
#include "ui/CQMausImSpiel.h"

namespace {

using frame::kMitte;

// A running area at zoom 1 around the field centre, with a message log.
class Marken : public AreaFrameFeld {
protected:
    void SetUp() override {
        AreaFrameFeld::SetUp();
        // The log is assigned as a raw pointer, so an earlier one would be lost here.
        // LetzteMeldung reads from it.
        ASSERT_EQ(welt->pInfo, nullptr);
        welt->pInfo = new CQInfo(welt.get());
        area->SetzMassstab(1.0);
        area->SetzMitte(CQPunkt(kMitte, kMitte), false);
    }
    // Shown, active, in radar view, with a mark, named.
    template <class T>
    T* ImBlick(T* m, const char* name) {
        // Bodies, craft and buoys share these conditions. A test that needs an object out of sight
        // or out of radar takes back just one of them afterwards.
        m->SetzeSichtbar(true);
        m->SetzAktiv(true);
        m->SetzeImRadar(true);
        m->ErzeugeMark();
        m->SetzeName(CQString(name));
        const uint8_t pause = 1;
        m->Aktualisiere(&pause, nullptr);  // placed in the picture, so the pick sees it
        return m;
    }
    // dx is the offset from the field centre along x; y stays on the centre line.
    CQAreaGrv* Sichtbar(double dx, int32_t typus, double masse, const char* name) {
        return ImBlick(Koerper(kMitte + dx, kMitte, typus, 10.0, masse), name);
    }
    // A, B and C, asteroids in list order.
    void Drei() {
        // The order of creation is the order in the registry's list, and the index in abc is also
        // the bit number used by MarkiertBits and Markiere.
        abc = {Sichtbar(-200.0, CQMobGeo::TypAsteroid, 1e3, "A"), Sichtbar(0.0, CQMobGeo::TypAsteroid, 1e3, "B"),
               Sichtbar(200.0, CQMobGeo::TypAsteroid, 1e3, "C")};
    }
    // Marked objects of A, B, C as bits 1, 2, 4.
    uint32_t MarkiertBits() const {
        uint32_t bits = 0;
        for (size_t i = 0; i < abc.size(); ++i)
            if (abc[i]->GibMark()->IstMarkiert()) bits |= 1u << i;
        return bits;
    }
    void Markiere(uint32_t bits) {
        // Writes the flags directly, past the registry, so E-mark, Z-mark and display switches
        // stay as they were.
        for (size_t i = 0; i < abc.size(); ++i) abc[i]->GibMark()->bMarkiert = (bits >> i) & 1u;
    }
    std::string LetzteMeldung() const {
        const CQString* zeile = welt->HolInfo()->GibAnzahl() > 0 ? welt->HolInfo()->GibZeile(0) : nullptr;
        return zeile ? zeile->CStr() : "";
    }

    std::vector<CQAreaGrv*> abc;
};

// ------------------------------------------------------------ moving marks

struct WechselFall {
    // One call of WechsleMarke. vorwaerts is 1 for forward and 0 for back. modus 0 moves the mark,
    // 1 adds the next one, and 2 sets the whole selection to wert.
    const char* name;
    uint8_t vorwaerts;
    int32_t modus;
    bool wert;
    uint32_t vorher;   // A, B, C marked as bits 1, 2, 4
    uint32_t nachher;
    int32_t ergebnis;  // index of the result, -1 null
};
// GoogleTest calls this for failure messages, which then show the case name instead of the raw
// bytes of the struct.
void PrintTo(const WechselFall& f, std::ostream* os) {
    *os << f.name;
}
class Wechsel : public Marken, public ::testing::WithParamInterface<WechselFall> {};

TEST_P(Wechsel, MarkenNachModusUndRichtung) {
    const WechselFall& f = GetParam();
    Drei();
    Markiere(f.vorher);
    // The 1 picks the gravitating bodies and the -1 accepts each of their types.
    CQMobile* ergebnis = reg->WechsleMarke(f.vorwaerts, 1, -1, f.modus, f.wert);
    EXPECT_EQ(MarkiertBits(), f.nachher);
    EXPECT_EQ(ergebnis, f.ergebnis < 0 ? nullptr : abc[f.ergebnis]);
    // The pre-step is requested even when no mark has changed, as in the row with direction 2.
    EXPECT_TRUE(area->IstVorSchrittFaellig());
}
// Moving from B to C turns 2 into 4. Going past either end clears the mark and returns null, and
// with nothing marked the walk enters at A going forward or at C going back. Adding keeps the old
// mark: 1 becomes 3, and backwards 4 becomes 6 with B as the result. Setting the whole selection
// returns null.
INSTANTIATE_TEST_SUITE_P(
    ABC, Wechsel,
    ::testing::Values(WechselFall{"VerschiebtVonBNachC", 1, 0, true, 2, 4, 2},
                      WechselFall{"NachCKeine", 1, 0, true, 4, 0, -1},
                      WechselFall{"OhneMarkeA", 1, 0, true, 0, 1, 0},
                      WechselFall{"DazuNachA", 1, 1, true, 1, 3, 1},
                      WechselFall{"ZurueckVonBNachA", 0, 0, true, 2, 1, 0},
                      WechselFall{"ZurueckNachAKeine", 0, 0, true, 1, 0, -1},
                      WechselFall{"ZurueckOhneMarkeC", 0, 0, true, 0, 4, 2},
                      WechselFall{"ZurueckDazuNachC", 0, 1, true, 4, 6, 1},
                      WechselFall{"AlleAn", 1, 2, true, 0, 7, -1},
                      WechselFall{"AlleAus", 1, 2, false, 7, 0, -1},
                      WechselFall{"AndererSchalterLaeuftNicht", 2, 0, true, 2, 2, -1}),
    [](const auto& i) { return FallName(i.param.name); });

// Out of radar view an object loses marked, E- and Z-mark, in every mode.
TEST_F(Marken, AusserhalbDesRadarsVerliertAlleMarken) {
    Drei();
    for (int32_t modus : {0, 1, 2}) {
        CQMark* a = abc[0]->GibMark();
        // Set again for each mode, because the call before has already cleared them.
        a->bMarkiert = a->bAusgewaehlt = a->bMarkierungAktiv = true;
        abc[0]->SetzeImRadar(false);
        reg->WechsleMarke(1, 1, -1, modus, true);
        EXPECT_FALSE(a->IstMarkiert()) << modus;
        EXPECT_FALSE(a->IstAusgewaehlt()) << modus;
        EXPECT_FALSE(a->IstMarkierungAktiv()) << modus;
    }
}

TEST_F(Marken, WechselSchaltetDieAnzeigeEin) {
    Drei();
    // Both displays are switched off first, so the checks below show that moving a mark turns them
    // on.
    area->SetzMarkierung(false);
    reg->HolMarks()->bMarkiert = false;
    reg->WechsleMarke(1, 1, -1, 0, true);
    EXPECT_TRUE(area->IstMarkierungAn());
    EXPECT_TRUE(reg->HolMarks()->IstMarkiert());
    EXPECT_TRUE(reg->HolMarks()->IstInfoKurz());
}

TEST_F(Marken, AlleMarkenHinUndZurueck) {
    Drei();
    // C stays in radar view but is hidden, so it must be left out: A and B give 1 + 2 = 3. The
    // second call finds marks set and clears them.
    abc[2]->SetzeSichtbar(false);
    reg->SchaltAlleMarken(1, -1);
    EXPECT_EQ(MarkiertBits(), 3u) << "every shown body in radar view";
    reg->SchaltAlleMarken(1, -1);
    EXPECT_EQ(MarkiertBits(), 0u);
}

// ------------------------------------------------------------ E-mark, centre

TEST_F(Marken, EMarkOhneMarkeNimmtDasSchwerste) {
    Sichtbar(-200.0, CQMobGeo::TypPlanet, 1e4, "Leicht");
    CQAreaGrv* schwer = Sichtbar(200.0, CQMobGeo::TypPlanet, 1e6, "Schwer");
    // The second 1 restricts the search to planets. With no mark set, the heaviest one becomes
    // marked as well as E-marked.
    EXPECT_EQ(reg->SetzEMark(1, 1), schwer);
    EXPECT_TRUE(schwer->GibMark()->IstMarkiert());
    EXPECT_TRUE(schwer->GibMark()->IstAusgewaehlt());
    // Known to the registry at once, with no pre-step in between.
    EXPECT_EQ(reg->HolEPlan(), schwer);
    EXPECT_EQ(LetzteMeldung(), "EMark(Planet) Schwer gesetzt.");
}

TEST_F(Marken, EMarkJederArtMeldetUngueltigenTypus) {
    Drei();
    Markiere(2);
    // With -1 as the type the mark is still set, on the marked B; only the message complains about
    // the type.
    EXPECT_EQ(reg->SetzEMark(1, -1), abc[1]);
    EXPECT_TRUE(abc[1]->GibMark()->IstAusgewaehlt());
    // \xFC is the single Latin-1 byte for the umlaut. The escape ends there because the following
    // l is not a hexadecimal digit.
    EXPECT_EQ(LetzteMeldung(), "Ung\xFCltiger EMark-GRAVO-Typus !");
}

// The E-mark goes on to the next marked object; the name is an argument,
// never the format.
TEST_F(Marken, EMarkWandertUndNenntDasFahrzeug) {
    CQAreaMbl* a = ImBlick(Craft(kMitte, kMitte - 200.0), "%s%n");
    CQAreaMbl* b = ImBlick(Craft(kMitte, kMitte + 200.0), "Boot");
    // Both need a plain mark, because the E-mark travels only among marked objects.
    a->GibMark()->bMarkiert = b->GibMark()->bMarkiert = true;
    EXPECT_EQ(reg->SetzEMark(2, -1), a);
    EXPECT_EQ(LetzteMeldung(), "EMark(%s%n) gesetzt.");
    EXPECT_EQ(reg->SetzEMark(2, -1), b);
    // Within the craft the E-mark is passed on and not doubled.
    EXPECT_FALSE(a->GibMark()->IstAusgewaehlt());
    EXPECT_EQ(LetzteMeldung(), "EMark(Boot) gesetzt.");
}

TEST_F(Marken, ZMarkAufDemZentrumSchaltetEsAus) {
    CQAreaGrv* p = Sichtbar(0.0, CQMobGeo::TypPlanet, 1e5, "Erde");
    p->GibMark()->bMarkiert = p->GibMark()->bAusgewaehlt = true;
    // The marks were written directly, so the pre-step has to run for the registry to pick up its
    // E-mark object before SetzZMark is asked.
    reg->Vorlauf();
    EXPECT_EQ(reg->SetzZMark(1, 1), p);
    EXPECT_TRUE(p->GibMark()->IstMarkierungAktiv());
    EXPECT_EQ(LetzteMeldung(), "ZMark(Planet) Erde gesetzt.");
    // The Z-mark becomes the centre in this pre-step. Only then does the same call mean switching
    // off, which returns null.
    reg->Vorlauf();
    ASSERT_EQ(reg->HolZentrum(), p);
    EXPECT_EQ(reg->SetzZMark(1, 1), nullptr);
    EXPECT_FALSE(p->GibMark()->IstMarkierungAktiv());
}

TEST_F(Marken, ZentrumZweimalWaehlen) {
    CQAreaGrv* p = Sichtbar(0.0, CQMobGeo::TypPlanet, 1e5, "Erde");
    welt->lEinzelSchritte = 0;
    // Works without a pre-step: centre id, Z-mark and E-mark are set immediately, and one single
    // step is ordered through lEinzelSchritte. Choosing the same body again takes back both marks
    // and the centre.
    EXPECT_EQ(reg->WaehleZentrum(1, 1), p);
    EXPECT_EQ(reg->GibZentrumId(), p->GibId());
    EXPECT_TRUE(p->GibMark()->IstMarkierungAktiv());
    EXPECT_TRUE(p->GibMark()->IstAusgewaehlt());
    EXPECT_EQ(welt->lEinzelSchritte, 1);
    EXPECT_EQ(reg->WaehleZentrum(1, 1), nullptr);
    EXPECT_FALSE(p->GibMark()->IstMarkierungAktiv());
    EXPECT_FALSE(p->GibMark()->IstAusgewaehlt());
    EXPECT_EQ(reg->HolZentrum(), nullptr);
}

TEST_F(Marken, MarkiereObjektNimmtDasNaechsteDesSpielers) {
    CQAreaGrv* nah = Sichtbar(-200.0, CQMobGeo::TypPlanet, 1e4, "Nah");
    CQAreaGrv* schwer = Sichtbar(200.0, CQMobGeo::TypPlanet, 1e6, "Schwer");
    CQAreaMbl* spieler = ImBlick(Craft(kMitte, kMitte + 300.0), "Ich");
    // Makes this craft the player's, whose near-object list MarkiereObjekt consults.
    spieler->SetzeAreaMobil(true);
    EXPECT_EQ(reg->MarkiereObjekt(1, 1), schwer) << "without a near-object list";
    // From here the nearest planet is known and goes before the heaviest one.
    spieler->ErzeugeNaheObjekte()->lNaechsterPlanet = nah->GibId();
    reg->Vorlauf();
    // The call acts as a switch: while an E-mark is on it only removes it and returns null, so a
    // second call is needed to set the mark on the nearest planet.
    EXPECT_EQ(reg->MarkiereObjekt(1, 1), nullptr) << "the E-mark was on: it goes";
    EXPECT_FALSE(schwer->GibMark()->IstAusgewaehlt());
    EXPECT_EQ(reg->MarkiereObjekt(1, 1), nah);
    EXPECT_TRUE(nah->GibMark()->IstAusgewaehlt());
}

TEST_F(Marken, GleicheMassenDasErste) {
    CQAreaGrv* erstes = Sichtbar(-200.0, CQMobGeo::TypAsteroid, 1e3, "Erstes");
    Sichtbar(200.0, CQMobGeo::TypAsteroid, 1e3, "Zweites");
    // Only a greater mass replaces the candidate, so among equals the first in list order stays.
    EXPECT_EQ(reg->FindeSchwerstes(1, -1, 0), erstes);
    EXPECT_EQ(reg->FindeSchwerstes(1, -1, 2), nullptr);
    EXPECT_EQ(reg->FindeSchwerstes(3, -1, 0), nullptr);
}

// ------------------------------------------------------------ removal

// Gone by the housekeeping, with no pre-step after: the key actions must
// not reach them.
TEST_F(Marken, EntfernteZentrumUndEMarkSindVergessen) {
    CQAreaGrv* zentrum = Sichtbar(-200.0, CQMobGeo::TypPlanet, 1e5, "Zentrum");
    CQAreaGrv* astr = Sichtbar(200.0, CQMobGeo::TypAsteroid, 1e3, "Stein");
    zentrum->GibMark()->bMarkiert = zentrum->GibMark()->bAusgewaehlt = zentrum->GibMark()->bMarkierungAktiv = true;
    astr->GibMark()->bMarkiert = astr->GibMark()->bAusgewaehlt = true;
    // Lets the registry note the centre and the E-marked asteroid, so there is something it must
    // forget later.
    reg->Vorlauf();
    ASSERT_EQ(reg->HolZentrum(), zentrum);
    ASSERT_EQ(reg->HolEAstr(), astr);
    // The search also stores the asteroid as the remembered object, a third reference to a body
    // that is about to go.
    ASSERT_TRUE(reg->FindeInnerhalb(1, 0, 50.0, astr->GibPosition()));
    zentrum->SetzeExodus(true);
    astr->SetzeExodus(true);
    // Removes both ended bodies. The references checked below must be cleared in this call, since
    // no pre-step follows to renew them.
    reg->Aufraeumen(true, false);
    EXPECT_EQ(reg->GibZentrumId(), 0u);
    EXPECT_EQ(reg->HolZentrum(), nullptr);
    EXPECT_EQ(reg->HolEAstr(), nullptr);
    EXPECT_EQ(reg->HolGemerktesObjekt(), nullptr);
    EXPECT_EQ(reg->SetzZMark(1, 0), nullptr);
    EXPECT_EQ(reg->WaehleZentrum(1, 0), nullptr);
}

TEST_F(Marken, LeereRegistryVergisstDasZentrum) {
    CQAreaGrv* p = Sichtbar(0.0, CQMobGeo::TypPlanet, 1e5, "Erde");
    reg->WaehleZentrum(1, 1);
    ASSERT_NE(reg->GibZentrumId(), 0u);
    // Emptying the registry must drop the centre id too, or the following Z-mark call would go to
    // a body that is gone.
    reg->Leere(true);
    EXPECT_EQ(reg->GibZentrumId(), 0u);
    EXPECT_EQ(reg->SetzZMark(1, 1), nullptr);
    (void)p;
}

// ------------------------------------------------------------ searches, restitution

TEST_F(Marken, SucheJederKlasseBevorzugtFahrzeuge) {
    CQAreaGrv* koerper = Sichtbar(0.0, CQMobGeo::TypAsteroid, 1e3, "Stein");
    CQAreaMbl* kreis = Craft(kMitte, kMitte);
    // A target circle and a stowed craft lie on the very spot of the search, so finding the
    // asteroid shows that both are passed over.
    kreis->SetzeTypus(CQMobGeo::TypZielKreis);
    CQAreaMbl* verstaut = Craft(kMitte, kMitte);
    verstaut->SetzeHyperRaumZeit(5);
    ASSERT_TRUE(reg->FindeInnerhalb(-1, -1, 50.0, CQPunkt(kMitte, kMitte)));
    EXPECT_EQ(reg->HolGemerktesObjekt(), koerper) << "no target circle, no stowed craft";
    EXPECT_EQ(reg->GibGemerktFlag(), 1);
    // 10 units away, while the asteroid lies at distance 0: with -1 as the class a craft goes
    // before a body even if it is farther off.
    CQAreaMbl* boot = Craft(kMitte + 10.0, kMitte);
    ASSERT_TRUE(reg->FindeInnerhalb(-1, -1, 50.0, CQPunkt(kMitte, kMitte)));
    EXPECT_EQ(reg->HolGemerktesObjekt(), boot);
    EXPECT_FALSE(reg->FindeInnerhalb(-1, -1, 50.0, CQPunkt(1000.0, 1000.0)));
    // The stored object proves nothing about the last search, so a caller has to look at the
    // return value first.
    EXPECT_EQ(reg->HolGemerktesObjekt(), boot) << "a miss keeps the earlier result";
    // Searches beyond the radius: the boat at distance 10 lies outside 1.
    EXPECT_TRUE(reg->FindeAusserhalb(-1, -1, 1.0, CQPunkt(kMitte, kMitte)));
    EXPECT_EQ(reg->HolGemerktesObjekt(), boot);
    EXPECT_TRUE(reg->KeinesInnerhalb(3, -1, 5000.0, CQPunkt(kMitte, kMitte)));
    EXPECT_FALSE(reg->KeinesInnerhalb(1, 0, 50.0, CQPunkt(kMitte, kMitte)));
}

TEST_F(Marken, StosszahlenNachArtBegrenzt) {
    area->SetzStosszahlAsteroid(1.4);
    area->SetzStosszahlPlanet(-0.5);
    CQAreaGrv* astr = Koerper(kMitte, kMitte, CQMobGeo::TypAsteroid);
    CQAreaGrv* plan = Koerper(kMitte + 200.0, kMitte, CQMobGeo::TypPlanet);
    CQAreaGrv* mega = Koerper(kMitte + 400.0, kMitte, CQMobGeo::TypMegaGravitator);
    // A type for which the area sets no number here, so its own 0.3 has to survive the
    // distribution.
    mega->SetzeStosszahl(0.3);
    reg->VerteileStosszahlen();
    // The area's values are cut to the range 0 to 1: 1.4 becomes 1 and -0.5 becomes 0.
    EXPECT_DOUBLE_EQ(astr->GibStosszahl(), 1.0);
    EXPECT_DOUBLE_EQ(plan->GibStosszahl(), 0.0);
    EXPECT_DOUBLE_EQ(mega->GibStosszahl(), 0.3);
}

TEST_F(Marken, StoppAufMobileSetztNurUnverstauteFahrzeuge) {
    CQAreaMbl* boot = Craft(kMitte, kMitte);
    CQAreaMbl* verstaut = Craft(kMitte + 100.0, kMitte);
    verstaut->SetzeHyperRaumZeit(-1);  // not 0: stowed
    // The call reports success although one of the two craft is skipped.
    EXPECT_TRUE(reg->SetzVgFuerArt(4, 3.0));
    EXPECT_DOUBLE_EQ(boot->GibGeschwindigkeit(), 3.0);
    EXPECT_DOUBLE_EQ(verstaut->GibGeschwindigkeit(), 0.0);
}

// ------------------------------------------------------------ trace connections

// Three marked bodies whose where-to traces meet in one point: every pair
// in list order raises both danger counts by 10.
TEST_F(Marken, SpurVerbindungenJedesPaar) {
    Drei();
    for (CQAreaGrv* g : abc) {
        g->GibMark()->bMarkiert = true;
        g->GibMark()->SetzeWohin(true);
        // The old trace is emptied first, so the shared point is the only one on each of the three
        // traces.
        g->GibGeoSpur()->GibWohin()->Leeren();
        g->GibGeoSpur()->GibWohin()->AddKopieEnde(CQPunkt(kMitte, kMitte));
    }
    EXPECT_TRUE(reg->ZeichneSpurVerbindungen(0, 0));
    // Three bodies form three pairs, and each body is in two of them: 2 times 10.
    for (CQAreaGrv* g : abc) EXPECT_EQ(g->GibKollisionsGefahr(), 20) << g->GibName().CStr();
    // Without its where-to trace B drops out, and only the pair of A and C is left. The counts add
    // up over the calls, so those two go from 20 to 30 while B stays at 20.
    abc[1]->GibMark()->bWohin = false;
    EXPECT_TRUE(reg->ZeichneSpurVerbindungen(0, 0));
    EXPECT_EQ(abc[0]->GibKollisionsGefahr(), 30);
    EXPECT_EQ(abc[1]->GibKollisionsGefahr(), 20);
    EXPECT_EQ(abc[2]->GibKollisionsGefahr(), 30);
}

// ------------------------------------------------------------ mouse pick

class Pick : public Marken {
protected:
    // The command object needs the world, so it can only be made after the base SetUp.
    void SetUp() override {
        Marken::SetUp();
        befehle = std::make_unique<CQBefehle>(welt.get());
        befehle->GibMaus()->SetzMausAn(true);
        welt->SetzLevelNummer(0);  // every stage reached
    }
    // klick 0 means moving the mouse without clicking. Otherwise the click is queued as a command
    // first, and a search that acts on it uses it up, which the tests read from BefehlZaehler.
    bool Suche(const CQPunkt& p, int32_t klick = 0) {
        if (klick != 0) befehle->SetzeBefehl(klick);
        return reg->SucheMausObjekt(p, befehle.get(), true);
    }
    std::unique_ptr<CQBefehle> befehle;
};

TEST_F(Pick, FahrzeugVorKoerperWasImmerDieMassen) {
    Sichtbar(0.0, CQMobGeo::TypGravitator, 1e9, "Sonne");
    CQAreaMbl* boot = ImBlick(Craft(kMitte, kMitte), "Boot");
    // Both lie under the mouse, and the craft wins against a mass of 1e9.
    EXPECT_TRUE(Suche(CQPunkt(kMitte, kMitte)));
    EXPECT_EQ(reg->GibMausObjekt(), boot->GibId());
    EXPECT_TRUE(boot->IstMausUeber());
}

TEST_F(Pick, GleicheKoerperDerErsteSchwerererSpaeterGewinnt) {
    CQAreaGrv* a = Sichtbar(0.0, CQMobGeo::TypAsteroid, 1e3, "A");
    CQAreaGrv* b = Sichtbar(5.0, CQMobGeo::TypAsteroid, 1e3, "B");
    // The mouse is within reach of both asteroids. With equal masses the first in the list is
    // kept; after b has become heavier, it wins although it comes later.
    EXPECT_TRUE(Suche(CQPunkt(kMitte + 2.0, kMitte)));
    EXPECT_EQ(reg->GibMausObjekt(), a->GibId());
    b->SetzeMassen(1e4, 1e4);
    EXPECT_TRUE(Suche(CQPunkt(kMitte + 2.0, kMitte)));
    EXPECT_EQ(reg->GibMausObjekt(), b->GibId());
    // The hover flag has to leave the old object when the pick changes.
    EXPECT_FALSE(a->IstMausUeber());
    EXPECT_TRUE(b->IstMausUeber());
}

TEST_F(Pick, DialogOffenFindetNichts) {
    Sichtbar(0.0, CQMobGeo::TypAsteroid, 1e3, "A");
    // An arbitrary earlier pick, so the 0 below shows that the failed search clears it.
    reg->SetzMausObjekt(77);
    welt->lSpielModus = CQTamerixWelt::ModusDialog;
    EXPECT_FALSE(Suche(CQPunkt(kMitte, kMitte)));
    EXPECT_EQ(reg->GibMausObjekt(), 0u);
}

TEST_F(Pick, LeererRaumSetztDieZoomEcken) {
    CQAuswahl* auswahl = reg->HolAuswahl();
    welt->SetzLevelNummer(5);  // before stage 3
    EXPECT_FALSE(Suche(CQPunkt(kMitte, kMitte), 8));
    EXPECT_FALSE(auswahl->IstPunkt1());
    EXPECT_EQ(befehle->BefehlZaehler(8), 1) << "a click that did nothing stays";
    welt->SetzLevelNummer(17);
    // The zoom corners are taken from this picture point, not from the field position handed to
    // Suche, which is the same in each call here.
    befehle->GibMaus()->BildPunkt.Setze(100.0, 120.0);
    Suche(CQPunkt(kMitte, kMitte), 8);
    EXPECT_TRUE(auswahl->IstPunkt1());
    EXPECT_TRUE(auswahl->IstPunktWechsel());
    EXPECT_EQ(auswahl->GibEcke1().X(), 100.0);
    EXPECT_EQ(befehle->BefehlZaehler(8), 0);
    befehle->GibMaus()->BildPunkt.Setze(300.0, 220.0);
    Suche(CQPunkt(kMitte, kMitte), 8);
    // The change flag tells which corner is next: set after the first click, cleared after the
    // second.
    EXPECT_FALSE(auswahl->IstPunktWechsel());
    EXPECT_TRUE(auswahl->IstPunkt2());
    EXPECT_EQ(auswahl->GibEcke2().Y(), 220.0);
    // A right click on empty space drops both corners and sets their coordinates back to 0.
    Suche(CQPunkt(kMitte, kMitte), 10);
    EXPECT_FALSE(auswahl->IstPunkt1());
    EXPECT_FALSE(auswahl->IstPunkt2());
    EXPECT_EQ(auswahl->GibEcke2().Y(), 0.0);
}

// Clicks on a body: its marks before and after, as marked, E- and Z-mark.
struct KlickFall {
    const char* name;
    int32_t klick;  // 8 left, 10 right, 12 third
    bool markiert, eMark, zMark;
    bool markiertDanach, eMarkDanach, zMarkDanach;
    bool anderesZentrumDanach;  // the other body's Z-mark
};
void PrintTo(const KlickFall& f, std::ostream* os) {
    *os << f.name;
}
class Klick : public Pick, public ::testing::WithParamInterface<KlickFall> {};

TEST_P(Klick, AufEinenKoerper) {
    const KlickFall& f = GetParam();
    // A planet, while the target is an asteroid, so clearing the marks of the target's own kind
    // leaves this Z-mark alone. It goes only when the target becomes the centre.
    CQAreaGrv* anderer = Sichtbar(-300.0, CQMobGeo::TypPlanet, 1e3, "Anderer");
    anderer->GibMark()->bMarkierungAktiv = true;
    CQAreaGrv* ziel = Sichtbar(0.0, CQMobGeo::TypAsteroid, 1e3, "Ziel");
    CQMark* mark = ziel->GibMark();
    mark->bMarkiert = f.markiert;
    mark->bAusgewaehlt = f.eMark;
    mark->bMarkierungAktiv = f.zMark;
    // Cleared beforehand, so the later check shows that the click itself asked for the pre-step.
    area->SetzVorSchrittFaellig(false);
    EXPECT_TRUE(Suche(CQPunkt(kMitte, kMitte), f.klick));
    EXPECT_EQ(mark->IstMarkiert(), f.markiertDanach);
    EXPECT_EQ(mark->IstAusgewaehlt(), f.eMarkDanach);
    EXPECT_EQ(mark->IstMarkierungAktiv(), f.zMarkDanach);
    EXPECT_EQ(anderer->GibMark()->IstMarkierungAktiv(), f.anderesZentrumDanach);
    EXPECT_TRUE(area->IstVorSchrittFaellig());
    EXPECT_EQ(befehle->BefehlZaehler(f.klick), 0);
}
// Left clicks climb in steps: an unmarked body becomes marked, a marked one loses its mark, an
// E-marked one becomes the centre and takes the Z-mark from the other body, and the centre loses
// only its Z-mark. A right click switches the E-mark of a marked body on or off, and in the tested
// case the third button sets it as well.
INSTANTIATE_TEST_SUITE_P(
    Pick, Klick,
    ::testing::Values(KlickFall{"LinksAufsZentrum", 8, true, true, true, true, true, false, true},
                      KlickFall{"LinksAufEMarkWirdZentrum", 8, true, true, false, true, true, true, false},
                      KlickFall{"LinksAufMarkiertes", 8, true, false, false, false, false, false, true},
                      KlickFall{"LinksAufUnmarkiertes", 8, false, false, false, true, false, false, true},
                      KlickFall{"RechtsSetztEMark", 10, true, false, false, true, true, false, true},
                      KlickFall{"RechtsNimmtEMark", 10, true, true, false, true, false, false, true},
                      KlickFall{"DritterSetztEMark", 12, true, false, false, true, true, false, true}),
    [](const auto& i) { return FallName(i.param.name); });

// A right click on an unmarked body does nothing and stays pending.
TEST_F(Pick, RechtsAufUnmarkiertesBleibt) {
    CQAreaGrv* ziel = Sichtbar(0.0, CQMobGeo::TypAsteroid, 1e3, "Ziel");
    // The body is still found under the mouse; only the click goes unused.
    EXPECT_TRUE(Suche(CQPunkt(kMitte, kMitte), 10));
    EXPECT_FALSE(ziel->GibMark()->IstMarkiert());
    EXPECT_EQ(befehle->BefehlZaehler(10), 1);
}

// Marking by click clears the E- and Z-marks of the object's kind.
TEST_F(Pick, MarkierenLoeschtDieEMarkenDerArt) {
    CQAreaGrv* anderer = Sichtbar(-300.0, CQMobGeo::TypAsteroid, 1e3, "Anderer");
    anderer->GibMark()->bMarkiert = anderer->GibMark()->bAusgewaehlt = anderer->GibMark()->bMarkierungAktiv = true;
    CQAreaGrv* ziel = Sichtbar(0.0, CQMobGeo::TypAsteroid, 1e3, "Ziel");
    EXPECT_TRUE(Suche(CQPunkt(kMitte, kMitte), 8));
    EXPECT_TRUE(ziel->GibMark()->IstMarkiert());
    // The plain mark stays: several bodies of a kind may be marked, while its E- and Z-mark give
    // way to the new choice.
    EXPECT_TRUE(anderer->GibMark()->IstMarkiert());
    EXPECT_FALSE(anderer->GibMark()->IstAusgewaehlt());
    EXPECT_FALSE(anderer->GibMark()->IstMarkierungAktiv());
}

// A buoy is the mouse object and selected, but never marked: its id comes
// from the second counter, so the click sets a zoom corner as on empty
// space (or stays pending before that stage).
TEST_F(Pick, BojeGefundenAberNieMarkiert) {
    CQAreaBoj* boje = reg->AddBoje(CQPunkt(kMitte, kMitte), 0, 0);
    ASSERT_NE(boje, nullptr);
    ImBlick(boje, "Boje");
    EXPECT_TRUE(Suche(CQPunkt(kMitte, kMitte), 8));
    EXPECT_EQ(reg->GibMausObjekt(), boje->GibId());
    EXPECT_TRUE(boje->IstMausUeber());
    // A buoy may have no mark object at all, so the pointer is tested before it is asked.
    EXPECT_FALSE(boje->GibMark() && boje->GibMark()->IstMarkiert());
    // Accepts both outcomes: a corner was set and the click is used up, or no corner was set and
    // the click is still waiting.
    EXPECT_EQ(befehle->BefehlZaehler(8), reg->HolAuswahl()->IstPunkt1() ? 0 : 1);
}

}  // namespace
