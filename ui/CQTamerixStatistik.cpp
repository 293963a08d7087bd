/*
 * Draws the status overlay of a frame and keeps the timing figures that its debug block shows.
 * Starte and Stoppe put elapsed times into Aktuell; Zeichne then draws the version line, mode
 * label, notice and debug block, each under its own condition. The debug block first takes the
 * current times into sums, maxima and minima, then writes its lines downwards from one point that
 * moves with each line. Texts pass through Zeile and Tausender, which keep them in fixed slots and
 * rebuild them when their content changes. Averages divide by the world's frame counter, so the
 * debug block depends on the lead-in that Zeichne checks.
 */
#include "ui/CQTamerixStatistik.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <limits>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQEdition.h"
#include "base/Geometrie.h"
#include "area/CQTamerixSpielFeld.h"
#include "bodies/CQAnimCo.h"
#include "draw/CQSfmlWindow.h"
#include "draw/CQZeichnen.h"
#include "game/CQSpieler.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZeit.h"
#include "levels/CQLevelFertig.h"
#include "physics/CQMark.h"
#include "platform/Laufzeit.h"
#include "sound/CQKrachVrw.h"
#include "sound/CQMusik.h"
#include "ui/CQBefehle.h"
#include "ui/CQMausImSpiel.h"

namespace {

// Shared by all texts of the overlay. The mode label and the notice also share kModusLayer but
// carry different identifiers, 127 and 128; the version line and the debug lines pass 0 for both.
constexpr int32_t kEbene = 20;
constexpr int32_t kModusLayer = 107;
constexpr int32_t kModusKennung = 127;
constexpr uint8_t kTextGroesse = 9;
constexpr uint8_t kTextModus = 3;
constexpr uint8_t kVersionFarbe = 177;
constexpr uint8_t kModusFarbe = 181;
constexpr uint8_t kModusTextModus = 248;
constexpr int32_t kHinweisKennung = 128;
constexpr uint8_t kHinweisGroesse = 13;
constexpr double kHinweisZeile = 17.0;  // pixels of a size-13 line and its gap
constexpr uint8_t kLayerFarbe = 1;    // the layer's first colour
constexpr uint8_t kFarbeAktiv = 222;  // input this frame; also a raised load level
constexpr uint8_t kFarbeRuhig = 217;
constexpr uint8_t kFarbeHoch = 227;
constexpr double kVersionY = 48.0;
constexpr double kModusAbstand = 23.0;
constexpr double kZeilenAbstand = 16.0;
constexpr double kAbsatz = 32.0;
// The debug block's corner on a 1600 x 1200 screen, scaled to the window.
constexpr double kBlockX = 8.0;
constexpr double kBlockY = 180.0;
constexpr double kBezugBreite = 1600.0;
constexpr double kBezugHoehe = 1200.0;
constexpr int32_t kSollRate = 25;  // frames a second at the 40 ms frame

const char* const kProdukt = "Tamerix";
const char* const kVersion = "3.0.1-20L";
const char* const kDatum = "16.01.2020";

// Line slots of Zeilen.
enum ZeilenNr : int32_t {
    // Each value is an index into Zeilen. A new line goes before ZAnzahl, which is 23 now against
    // 24 places in ZeilenZahl.
    ZVersion = 0, ZModus, ZKopf, ZLoop, ZPhaseZ, ZPhaseB, ZPhaseE, ZPhaseG,
    ZStartMasse, ZAreaMasse, ZImpuls, ZObjektKopf, ZObjekte, ZLoopZeiten, ZLoopPaare,
    ZRand, ZVerdicht, ZStoss, ZSRT, ZRadar, ZLandung, ZFrieden, ZNeutrale, ZAnzahl
};

// Slots of the number texts.
enum TausenderNr : int32_t {
    // Each number has a slot of its own because Tausender returns a pointer into the slot's
    // string: two numbers of one line sharing a slot would overwrite each other before the line is
    // formatted. All 11 places of TausenderZahl are taken, so a new number text needs that
    // constant raised as well.
    TFeldBreite = 0, TFeldHoehe, TStartMasse, TMassenVerhaeltnis, TAreaMasse, TWirkMasse,
    TAreaZuWirk, TImpuls, TImpulsZuWirk, TDIp, TDIpZuArea, TAnzahl
};

// Built on the first call and handed out by reference, so drawing a frame constructs no anchor
// string. The same holds for the anchor below.
const CQString& AnkerMitteOben() {
    static const CQString anker("MO");
    return anker;
}
const CQString& AnkerLinksOben() {
    static const CQString anker("LO");
    return anker;
}

const char* EinAus(bool an) { return an ? "EIN" : "AUS"; }

// A mouse point far outside the field must not overflow the integer.
int32_t Ganz(double wert) {
    // Comparisons with NaN are false, so without this test the clamp below would turn NaN into the
    // upper limit and show 2147483647 instead of 0.
    if (std::isnan(wert)) return 0;
    const double grenze = static_cast<double>(std::numeric_limits<int32_t>::max());
    // The clamp comes before the conversion: 5e12 is cut to 2147483647 and -5e12 to -2147483647.
    return ZuInt32(std::max(-grenze, std::min(grenze, wert)));
}

// Colour of the load line by level: -1 gives 217, 0 to 3 give 222, 4 to 19 give 227, and from 20
// on it is the plain layer colour 1.
uint8_t LastFarbe(int32_t stufe) {
    if (stufe < 0) return kFarbeRuhig;
    if (stufe < 4) return kFarbeAktiv;
    if (stufe < 20) return kFarbeHoch;
    return kLayerFarbe;
}

}  // namespace

// With a world given, Ruecksetzen already reaches into it from here, zeroing its frame counter and
// asking for its play field. The world must therefore be far enough built to answer when it
// creates this object.
CQTamerixStatistik::CQTamerixStatistik(CQTamerixWelt* welt) : Welt(welt) {
    static_assert(ZAnzahl <= ZeilenZahl, "every line needs a slot");
    static_assert(TAnzahl <= TausenderZahl, "every number text needs a slot");
    for (CQZeit*& uhr : Uhren) uhr = new CQZeit();
    Ruecksetzen();
}

CQTamerixStatistik::~CQTamerixStatistik() {
    for (CQZeit*& uhr : Uhren) {
        delete uhr;
        uhr = nullptr;
    }
    // The world is not owned; just the pointer is dropped.
    Welt = nullptr;
}

void CQTamerixStatistik::Ruecksetzen() {
    if (Welt) {
        // The debug block divides Summe by this counter, so both go back to 0 together. The zero
        // also hides the block again until the lead-in has passed.
        Welt->lFrameZahl = 0;
        if (CQTamerixSpielFeld* feld = Welt->HolSpielFeld()) feld->SetzLastMinimum(1.0);
    }
    for (int32_t i = 0; i < PhasenZahl; ++i) {
        Aktuell[i] = 0.0;
        Summe[i] = 0.0;
        Maximum[i] = 0.0;
        // Starting at the largest double lets the first value taken in, say 3.2 ms, become the
        // minimum. A start at 0 would stay 0 for good.
        Minimum[i] = std::numeric_limits<double>::max();
    }
}

void CQTamerixStatistik::Starte(int32_t phase) {
    if (Gueltig(phase) && Uhren[phase]) Uhren[phase]->Start();
}

// Overwrites the current value and leaves the statistics alone. If a phase is stopped at 4.0 ms
// and again at 5.0 ms before the next Aktualisiere, just the 5.0 goes into the sum. A phase out of
// range returns 0 and stores nothing.
double CQTamerixStatistik::Stoppe(int32_t phase) {
    if (!Gueltig(phase)) return 0.0;
    const double ms = Uhren[phase] ? Uhren[phase]->GibVergangen() : 0.0;
    Aktuell[phase] = ms;
    return ms;
}

void CQTamerixStatistik::SetzHinweis(const CQString& text) {
    Hinweis = text;
    // A new notice gets the full 250 frames, whatever was left of the one it replaces.
    HinweisRest = HinweisFrames;
}

// ------------------------------------------------------------------ drawing

void CQTamerixStatistik::Zeichne(bool ruhig) {
    if (!Welt) return;
    CQTamerixSpielFeld* feld = Welt->HolSpielFeld();
    CQZeichnen* zeichnen = Welt->GibZeichnen();
    if (!feld || !zeichnen) return;
    if (Welt->bStatistikAus && GibEdition().MitStatistikAusSchalter()) return;

    const CQSfmlWindow* fenster = Welt->GibFenster();
    const double mitteX = fenster ? fenster->GibBreite() / 2.0 : 0.0;
    const CQLevelFertig* fertig = feld->HolLevelFertig();
    // Without a level-end object the countdown reads 0, which the code below takes as no level end
    // running.
    const int32_t abspann = fertig ? fertig->GibAbspann() : 0;

    // A score of bonus points alone shows in its box at the top centre while
    // a level runs, where the version line would stand: the box keeps it.
    const CQSpieler* spieler = Welt->HolSpieler();
    const bool punkteKasten =
        GibEdition().NurBonusPunkte() && Welt->GibLevelNummer() > 0 && spieler && spieler->ZeigtPunkteSystem();
    // In an edition with the welcome line, group 0 with level 3 shows it; level 5 shows it just
    // while the level-end countdown runs. The score box suppresses it in both cases.
    if (GibEdition().MitWillkommensZeile() && !punkteKasten &&
        ((Welt->lLevelGruppe == 0 && Welt->lLevelNummer < 4) || abspann > 0))
        ZeichneVersion(*zeichnen, mitteX);
    // Called in each drawn frame even if no label is due, because the level-end screen is drawn
    // from inside it.
    ZeichneModus(*zeichnen, abspann, mitteX, ruhig);
    if (HinweisRest > 0) {
        // Counted down before drawing, so a rest of 1 still gives one last picture and 250 gives
        // exactly 250. Paused frames count too, while frames that left Zeichne above do not use up
        // the notice.
        --HinweisRest;
        ZeichneHinweis(*zeichnen, *feld, mitteX);
    }
    // The block first appears at a count of 26. ZeichneDebug relies on this test for its division
    // and does not check the counter itself.
    if (Welt->lFrameZahl > VorlaufFrames && feld->IstStatistikAn()) ZeichneDebug(*zeichnen, *feld);
}

void CQTamerixStatistik::ZeichneHinweis(CQZeichnen& zeichnen, CQTamerixSpielFeld& feld,
                                        double mitteX) {
    // With the log visible the notice stands centred at y = 48 + 23 = 71, as far below the version
    // line as the mode label stands above it.
    if (Welt->IstInfoSichtbar()) {
        zeichnen.Text(zeichnen.PixelFlag(), kEbene, kModusLayer, kHinweisKennung, Hinweis,
                      AnkerMitteOben(), CQPunkt(mitteX, kVersionY + kModusAbstand),
                      kHinweisGroesse, kModusFarbe, kModusTextModus);
        return;
    }
    // Without the log the top of the field may hold a level's row of
    // circles: the notice takes the log's place, above the switched-off
    // physics lines while they show.
    CQPunkt ort = Welt->GibInfoOrt();
    CQPunkt aus;
    int32_t zahl = 0;
    // The cast gives null for a play field that is no area; the notice then keeps the log's place.
    const CQTamerixArea* area = dynamic_cast<const CQTamerixArea*>(&feld);
    // The column stays the log's, and just the height changes: with the physics lines starting at
    // y = 200 the notice goes to 183, one text line above them.
    if (area && area->GibAusTextOrt(aus, zahl)) ort.Setze(ort.X(), aus.Y() - kHinweisZeile);
    zeichnen.Text(zeichnen.PixelFlag(), kEbene, kModusLayer, kHinweisKennung, Hinweis,
                  AnkerLinksOben(), ort, kHinweisGroesse, kModusFarbe, kModusTextModus);
}

void CQTamerixStatistik::ZeichneVersion(CQZeichnen& zeichnen, double mitteX) {
    const CQSprache* sprache = Welt->HolSprache();
    const std::string& spieler = Welt->sSpielerName.GibText();
    const std::string& anrede = Welt->sAnrede.GibText();
    // The flag is needed besides the comparisons: with no language and empty names the first frame
    // would match the initial members and draw an empty line.
    if (!VersionGebaut || sprache != VersionSprache || spieler != VersionSpieler ||
        anrede != VersionAnrede) {
        // The language text goes in as an argument: a "%" in a language
        // file must not become a conversion.
        const CQString vom = Welt->HolText("01001", CQString());
        // The greeting needs both the name and the form of address; if either is empty, the short
        // line is built.
        if (!spieler.empty() && !anrede.empty()) {
            // A form of address equal to text 00007 selects greeting 00009, any other non-empty
            // one selects 00010.
            const bool du = Welt->sAnrede == Welt->HolText("00007", CQString());
            const CQString gruss = Welt->HolText(du ? "00009" : "00010", CQString());
            Zeile(ZVersion, "%s: %s %s %s >> %s, %s", kProdukt, kVersion, vom.CStr(), kDatum,
                  spieler.c_str(), gruss.CStr());
        } else {
            Zeile(ZVersion, "%s: %s %s %s", kProdukt, kVersion, vom.CStr(), kDatum);
        }
        VersionGebaut = true;
        VersionSprache = sprache;
        VersionSpieler = spieler;
        VersionAnrede = anrede;
    }
    zeichnen.Text(zeichnen.PixelFlag(), kEbene, 0, 0, Zeilen[ZVersion], AnkerMitteOben(),
                  CQPunkt(mitteX, kVersionY), kTextGroesse, kVersionFarbe, kTextModus);
}

// The first matching state wins, so the order of the branches is the priority. A pause during a
// level end shows the pause label and skips the level-end screen, and the note game hides all the
// other labels.
void CQTamerixStatistik::ZeichneModus(CQZeichnen& zeichnen, int32_t abspann, double mitteX,
                                      bool ruhig) {
    static const CQString kKlavier("klavier");
    if (Welt->lSpielModus == CQWeltZustand::ModusNotenSpiel) {
        // Without a music list or instrument the note game plays the sine tone.
        const CQTxMusik* musik = Welt->HolMusik();
        const CQMusik* instrument = musik ? musik->HolInstrument() : nullptr;
        const bool klavier = instrument && instrument->InstrumentName.EqualsNoCase(kKlavier);
        // An instrument with a name other than "klavier", compared without regard to case, is
        // labelled as sine too.
        Zeile(ZModus, "%s", klavier ? "< K L A V I E R >" : "< S I N U S >");
    } else if (!ruhig && abspann > 0) {
        // This call draws the level-end screen and is more than a label step; moving the branch
        // changes when that screen appears.
        Welt->ZeichneLevelEnde();
        Zeile(ZModus, "< LevelEnde(%d) >", abspann);
    } else if (ruhig) {
        Zeile(ZModus, "%s", "< P A U S E >");
    } else if (Welt->lEinzelSchritte > 0) {
        // Reached during single steps because ruhig is false while steps are pending.
        Zeile(ZModus, "< Einzel-Schritt-Pause(%d) >", Welt->lEinzelSchritte);
    } else if (Welt->lSchnellVorlauf > 0) {
        Zeile(ZModus, "< Schnell-Vor-Lauf(%d) >", Welt->lSchnellVorlauf);
    } else {
        // Zeilen[ZModus] still holds the last label here, so leaving early is what removes it from
        // the screen.
        return;
    }
    zeichnen.Text(zeichnen.PixelFlag(), kEbene, kModusLayer, kModusKennung, Zeilen[ZModus],
                  AnkerMitteOben(), CQPunkt(mitteX, kVersionY - kModusAbstand), kTextGroesse,
                  kModusFarbe, kModusTextModus);
}

void CQTamerixStatistik::ZeichneDebug(CQZeichnen& zeichnen, CQTamerixSpielFeld& feld) {
    const CQSfmlWindow* fenster = Welt->GibFenster();
    const int32_t breite = fenster ? fenster->GibBreite() : 0;
    const int32_t hoehe = fenster ? fenster->GibHoehe() : 0;
    // A window of 800 x 600 puts the corner at (4, 90). Without a window both sizes are 0 and the
    // block starts at (0, 0). Each DebugZeile then moves p down.
    CQPunkt p(kBlockX * breite / kBezugBreite, kBlockY * hoehe / kBezugHoehe);
    // Above 25, so the averages never divide by 0.
    const double frames = static_cast<double>(Welt->lFrameZahl);
    // Whole seconds, counted at 25 frames each and rounded down: 130 frames give 5.
    const int32_t sekunden = static_cast<int32_t>(Welt->lFrameZahl / 25u);
    CQBefehle* befehle = Welt->HolBefehle();

    const CQPunkt groesse = feld.GibFeldGroesse();
    // The returned pointers stay usable until their own slot is formatted again, so both can be
    // held for the header line below.
    const char* feldBreite = Tausender(TFeldBreite, groesse.X(), 0);
    const char* feldHoehe = Tausender(TFeldHoehe, groesse.Y(), 0);
    // At the nominal rate the line ends in "25"; at another rate, such as 23, it ends in "25(23)".
    if (FramesProSekunde == kSollRate)
        Zeile(ZKopf, "%d::[%s(%s)]::BildSchirm: %d/%d/%0.5f(%s/%s) %d", sekunden,
              Welt->sStartName.CStr(), Welt->sSpielName.CStr(), breite, hoehe, feld.GibMassstab(),
              feldBreite, feldHoehe, kSollRate);
    else
        Zeile(ZKopf, "%d::[%s(%s)]::BildSchirm: %d/%d/%0.5f(%s/%s) %d(%d)", sekunden,
              Welt->sStartName.CStr(), Welt->sSpielName.CStr(), breite, hoehe, feld.GibMassstab(),
              feldBreite, feldHoehe, kSollRate, FramesProSekunde);
    DebugZeile(zeichnen, p, Zeilen[ZKopf],
               befehle && befehle->GibAktivitaet() ? kFarbeAktiv : kFarbeRuhig);

    // Must run once per drawn block and before the phase lines, which would otherwise print the
    // start value of the minima on their first showing. Since Zeichne runs inside the play-field
    // pass, the Durchlauf value taken in here is that of the last pass already stopped.
    Aktualisiere();

    // The window pointer serves as the key of the cached name. With no window from the start the
    // two null pointers match and the name stays empty.
    if (fenster != SystemFenster) {
        SystemFenster = fenster;
        SystemName = fenster ? fenster->GibZeichenSystem().GibText() : std::string();
    }
    // Read before the loop line is drawn, so the number inside that line leaves the line itself
    // out. The Z line below uses a later reading.
    const int32_t bisher = static_cast<int32_t>(zeichnen.GibZeichenZahl());
    const CQMausImSpiel* maus = befehle ? befehle->GibMaus() : nullptr;
    if (maus && maus->IstImFeld()) {
        const CQPunkt w = maus->GibWeltPunkt();
        Zeile(ZLoop, "Loop(%s(%d) Maus[X(%d)Y(%d)])", SystemName.c_str(), bisher, Ganz(w.X()),
              Ganz(w.Y()));
    } else if (befehle) {
        Zeile(ZLoop, "Loop(%s(%d))", SystemName.c_str(), bisher);
    } else {
        Zeile(ZLoop, "%s", "Loop()");
    }
    DebugZeile(zeichnen, p, Zeilen[ZLoop], kLayerFarbe);

    // The requests so far, the loop line's among them.
    const uint32_t zeichenZahl = zeichnen.GibZeichenZahl();
    // Raised before the Z line is formatted, so its maximum is never below the current count
    // beside it.
    MaxZeichenZahl = std::max(MaxZeichenZahl, zeichenZahl);
    CQTamerixArea* area = dynamic_cast<CQTamerixArea*>(&feld);
    CQTamerixAreaObj* reg = area ? area->HolAreaObj() : nullptr;
    const CQAnimCo* anims = reg ? reg->HolAnimCo() : nullptr;
    const int32_t animZahl = anims ? anims->GibAnzahl() : 0;
    MaxAnims = std::max(MaxAnims, animZahl);

    Zeile(ZPhaseZ, "Z(%7.3f :%7.3f /%7.3f) [ms] :: Objekte = %5d/%5d :: Anims = %5d/%5d.",
          Summe[Zeichnen] / frames, Minimum[Zeichnen], Maximum[Zeichnen],
          static_cast<int32_t>(zeichenZahl), static_cast<int32_t>(MaxZeichenZahl), animZahl,
          MaxAnims);
    DebugZeile(zeichnen, p, Zeilen[ZPhaseZ], kLayerFarbe);
    // No background loop runs: its count and maximum stay 0.
    Zeile(ZPhaseB, "B(%7.3f :%7.3f /%7.3f) [ms] :: LoopBgr =  %5d(A:%1.3f)/%5d.",
          Summe[Durchlauf] / frames, Minimum[Durchlauf], Maximum[Durchlauf], 0,
          feld.GibLastFaktor(), 0);
    DebugZeile(zeichnen, p, Zeilen[ZPhaseB], kLayerFarbe);
    Zeile(ZPhaseE, "E(%7.3f :%7.3f /%7.3f) [ms].", Summe[Eingabe] / frames, Minimum[Eingabe],
          Maximum[Eingabe]);
    DebugZeile(zeichnen, p, Zeilen[ZPhaseE], kLayerFarbe);
    Zeile(ZPhaseG, "G(%7.3f :%7.3f /%7.3f) [ms].", Summe[Schritt] / frames, Minimum[Schritt],
          Maximum[Schritt]);
    DebugZeile(zeichnen, p, Zeilen[ZPhaseG], kLayerFarbe);

    // The registry lines only for a level's own play area.
    if (feld.GibFeldNummer() != 0 || !area || !reg) return;
    ZeichneArea(zeichnen, *area, *reg, p);
}

// Goes on at the p that the phase lines left and moves it further. A block left out does not move
// p, so the lines after it close up without a gap.
void CQTamerixStatistik::ZeichneArea(CQZeichnen& zeichnen, CQTamerixArea& area,
                                     CQTamerixAreaObj& reg, CQPunkt& p) {
    const double wirk = reg.GibWirkMasse();
    // Guards both divisions by the effective mass below; without such mass the three mass and
    // momentum lines are left out.
    if (wirk > 0.0) {
        const double areaMasse = reg.GibAreaMasse();
        Zeile(ZStartMasse, "StartMasse(%s / %s)", Tausender(TStartMasse, reg.GibStartMasse(), 0),
              Tausender(TMassenVerhaeltnis, reg.GibMassenVerhaeltnis(), 3));
        DebugZeile(zeichnen, p, Zeilen[ZStartMasse], kLayerFarbe);
        Zeile(ZAreaMasse, "AreaMasse:(%s / %s / %s)", Tausender(TAreaMasse, areaMasse, 0),
              Tausender(TWirkMasse, wirk, 0), Tausender(TAreaZuWirk, areaMasse / wirk, 3));
        DebugZeile(zeichnen, p, Zeilen[ZAreaMasse], kLayerFarbe);
        const double betrag = reg.GibImpulsBetrag();
        const double dip = reg.GibImpulsDIp();
        const double mxa = reg.GibImpulsMxA();
        MaxMxA = std::max(MaxMxA, mxa);
        // Bodies of no rest mass can leave the area mass 0 beside a moving mass.
        const double dipZuArea = areaMasse > 0.0 ? dip / areaMasse : 0.0;
        Zeile(ZImpuls, "Impuls(Ri)/Bvg/DIp/Dvg/MxA(%s(%0.4f) / %s / %s / %s / %2.6f(%2.3f)).",
              Tausender(TImpuls, betrag, 1), reg.GibImpulsRichtung(),
              Tausender(TImpulsZuWirk, betrag / wirk, 1), Tausender(TDIp, dip, 1),
              Tausender(TDIpZuArea, dipZuArea, 1), mxa, MaxMxA);
        DebugZeile(zeichnen, p, Zeilen[ZImpuls], kLayerFarbe);
    }

    Zeile(ZObjektKopf,
          "Objekte/Grav/Plan/Astr/Mobi(...)/Kugl(...)/Zkrs/Bojs/   Max      >>DarTyp= %d.",
          area.GibDarstellungsTyp());
    DebugZeile(zeichnen, p, Zeilen[ZObjektKopf], kLayerFarbe);
    MaxObjekte = std::max(MaxObjekte, reg.GibObjektZahl());
    MaxKuglKlammer = std::max(MaxKuglKlammer, reg.GibKuglKlammerZahl());
    // The two brackets differ in kind: the one after Mobi is the current count, the one after Kugl
    // the highest seen so far, like the last number of the line.
    Zeile(ZObjekte, " %6d/ %3d/ %3d/ %3d/ %3d(%3d)/ %3d(%3d)/ %3d/ %3d %6d", reg.GibObjektZahl(),
          reg.GibGravZahl(), reg.GibPlanZahl(), reg.GibAstrZahl(), reg.GibMobiZahl(),
          reg.GibMobiKlammerZahl(), reg.GibKuglZahl(), static_cast<int32_t>(MaxKuglKlammer),
          reg.GibZkrsZahl(), reg.GibBojsZahl(), MaxObjekte);
    // kAbsatz is two line steps, 32 pixels instead of 16, which leaves one empty line before the
    // next group.
    DebugZeile(zeichnen, p, Zeilen[ZObjekte], kLayerFarbe, kAbsatz);

    if (area.IstZeitStatistik()) {
        Zeile(ZLoopZeiten, "LoopG/B/Z)         : %7.3f/ %7.3f/ %7.3f  >> %d", reg.GibLoopG(),
              reg.GibLoopB(), reg.GibLoopZ(), area.GibLastStufe());
        // The load level printed at the end of the line also sets its colour through LastFarbe.
        DebugZeile(zeichnen, p, Zeilen[ZLoopZeiten], LastFarbe(area.GibLastStufe()));
        Zeile(ZLoopPaare,
              "LoopG:GrvGrv/GrvMbl/GrvKug/MblMbl/MblKug): %7.3f/ %7.3f/ %7.3f/ %7.3f/ %7.3f",
              reg.GibLoopGrvGrv(), reg.GibLoopGrvMbl(), reg.GibLoopGrvKug(), reg.GibLoopMblMbl(),
              reg.GibLoopMblKug());
        DebugZeile(zeichnen, p, Zeilen[ZLoopPaare], kLayerFarbe, kAbsatz);
    }

    // The area is compared along with the mode number, so another area with the same number has
    // its name read afresh.
    if (RandArea != &area || RandArt != area.GibRandArt()) {
        RandArea = &area;
        RandArt = area.GibRandArt();
        RandName = area.GibRandArtName().GibText();
    }
    Zeile(ZRand, "RandBedingung : %d(%s)", RandArt, RandName.c_str());
    DebugZeile(zeichnen, p, Zeilen[ZRand], kLayerFarbe);
    Zeile(ZVerdicht, "VerdichtFaktor: %7.3f", area.GibVerdichtFaktor());
    DebugZeile(zeichnen, p, Zeilen[ZVerdicht], kLayerFarbe);
    Zeile(ZStoss, "Stoss M/A/P/G : %7.3f / %7.3f / %7.3f / %7.3f", area.GibStosszahlAreaMobil(),
          area.GibStosszahlAsteroid(), area.GibStosszahlPlanet(), area.GibStosszahlGravitator());
    DebugZeile(zeichnen, p, Zeilen[ZStoss], kLayerFarbe);
    // The escape is the one Latin-1 byte of the a umlaut. It ends there because the following t is
    // no hex digit; a letter from a to f would be read into it.
    Zeile(ZSRT, "Relativit\xE4tsTh: %s", EinAus(area.IstSRT()));
    DebugZeile(zeichnen, p, Zeilen[ZSRT], kLayerFarbe);
    Zeile(ZRadar, "Radar: %s", EinAus(area.IstRadarAn()));
    DebugZeile(zeichnen, p, Zeilen[ZRadar], kLayerFarbe);
    Zeile(ZLandung, "LandungErlaubt: %s", EinAus(area.IstLandungErlaubt()));
    DebugZeile(zeichnen, p, Zeilen[ZLandung], kLayerFarbe);
    Zeile(ZFrieden, "Frieden: %s", EinAus(area.IstFrieden()));
    DebugZeile(zeichnen, p, Zeilen[ZFrieden], kLayerFarbe);
    // A party index of 0 or more counts as on, a negative one as off.
    Zeile(ZNeutrale, "Neutrale: %s", EinAus(area.GibNeutralePartei() >= 0));
    DebugZeile(zeichnen, p, Zeilen[ZNeutrale], kLayerFarbe);

    // The mark panels do not take p, so their place does not depend on how many lines were drawn
    // above.
    if (const CQMarks* marks = reg.HolMarks()) {
        marks->ZeichneInfoFeld(&zeichnen);
        marks->ZeichneMarkFeld(&zeichnen);
    }
}

// Two rounds with 4.0 and 6.0 ms give sum 10.0, maximum 6.0 and minimum 4.0. Aktuell is not
// cleared, so a phase not stopped again in between counts once more with its old value.
void CQTamerixStatistik::Aktualisiere() {
    for (int32_t i = 0; i < PhasenZahl; ++i) {
        Summe[i] += Aktuell[i];
        Maximum[i] = std::max(Maximum[i], Aktuell[i]);
        Minimum[i] = std::min(Minimum[i], Aktuell[i]);
    }
}

// The slot number is not checked and must be a ZeilenNr. All lines share Puffer, so an argument
// must not point into it; texts from Zeilen or Tausender are separate storage.
const CQString& CQTamerixStatistik::Zeile(int32_t nr, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int n = LzVFormat(Puffer, sizeof Puffer, format, args);
    va_end(args);
    // After a failed formatting the buffer's content cannot be relied on, so the line becomes
    // empty.
    if (n < 0) Puffer[0] = '\0';
    CQString& zeile = Zeilen[nr];
    if (zeile.GibText() != Puffer) zeile = CQString(Puffer);
    return zeile;
}

void CQTamerixStatistik::DebugZeile(CQZeichnen& zeichnen, CQPunkt& p, const CQString& text,
                                    uint8_t farbe, double abstand) {
    zeichnen.TextStandard(kEbene, 0, 0, text, AnkerLinksOben(), p, kTextGroesse, farbe, kTextModus);
    // The caller's point is changed: a line at y = 90 puts the next one at 106, or at 122 with
    // kAbsatz.
    p.Setze(p.X(), p.Y() + abstand);
}

// The pointer refers to the slot's string and holds until that slot is formatted with another
// value or number of decimals. The slot is not checked and must be a TausenderNr.
const char* CQTamerixStatistik::Tausender(int32_t slot, double wert, int32_t dezimalen) {
    // The valid flag covers the first use: a value of 0 with 0 decimals equals the initial members
    // and would otherwise return an empty text. NaN differs from itself and is formatted on each
    // call.
    if (!TausenderGueltig[slot] || TausenderWert[slot] != wert ||
        TausenderDezimalen[slot] != dezimalen) {
        TausenderTexte[slot] = TausenderText(wert, dezimalen).GibText();
        TausenderWert[slot] = wert;
        TausenderDezimalen[slot] = dezimalen;
        TausenderGueltig[slot] = true;
    }
    return TausenderTexte[slot].c_str();
}

// ---------------------------------------------------------------- accessors

CQZeit* CQTamerixStatistik::GibStoppUhr(int32_t phase) const {
    // The stopwatch stays owned by this object; a caller must not delete it or keep it beyond the
    // destructor.
    return Gueltig(phase) ? Uhren[phase] : nullptr;
}

double CQTamerixStatistik::GibZeit(int32_t phase) const {
    return Gueltig(phase) ? Aktuell[phase] : 0.0;
}

// Replaces the measured value as if Stoppe had stored it; it enters the statistics with the next
// Aktualisiere.
void CQTamerixStatistik::SetzZeit(int32_t phase, double ms) {
    if (Gueltig(phase)) Aktuell[phase] = ms;
}

double CQTamerixStatistik::GibSumme(int32_t phase) const {
    return Gueltig(phase) ? Summe[phase] : 0.0;
}

double CQTamerixStatistik::GibMaximum(int32_t phase) const {
    return Gueltig(phase) ? Maximum[phase] : 0.0;
}

double CQTamerixStatistik::GibMinimum(int32_t phase) const {
    // Between a reset and the next Aktualisiere this is the largest double, while 0 is the answer
    // for a phase out of range.
    return Gueltig(phase) ? Minimum[phase] : 0.0;
}
