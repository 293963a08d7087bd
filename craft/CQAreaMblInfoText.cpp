// The level game's display choice for a craft and the info text beside it:
// subsystem states, mass lines, the info block and the name.

#include <cmath>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/Geometrie.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblAkku.h"
#include "craft/CQAreaMblHulle.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTank.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "craft/CQAreaMblWaffen.h"
#include "craft/CQTechnikFenster.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQMark.h"
#include "physics/CQReiseDiag.h"
#include "physics/CQSprung.h"
#include "draw/CQSfmlWindow.h"

using Technik::Prozent;

namespace {

// Chooses what is shown for a craft, then builds the text and draws it. ZeigeAnzeigen gets the
// flags from WaehleAnzeige and hands them to InfoText, which draws circles, detail views, info
// block and name and normally closes with the player's instrument row or label. Where InfoText
// would draw nothing, ZeigeAnzeigen draws that row or label itself. The text buffers are shared
// between craft and overwritten by the next call, so a text has to be handed on before another
// craft is handled.
constexpr double kHeil = 0.99;
constexpr double kNah = 150.0;   // field units from the player's craft
constexpr double kFern = 300.0;
constexpr int32_t kTypOhneInfo = 1013;
constexpr int32_t kTypOhneText = 1034;
constexpr int32_t kEbene = 500;
constexpr int32_t kNamenEbene = 20;
constexpr int32_t kNamenLayer = 10002;
constexpr int32_t kKennung = 127;
constexpr uint8_t kSchaden = 217;
constexpr uint8_t kWert = 222;
constexpr uint8_t kSchub = 232;
constexpr uint8_t kNurLager = 41;
constexpr int32_t kTypZweiTanks = 1014;
constexpr int32_t kTypKraftTank = 1015;
constexpr int32_t kTypTreibTank = 1016;

// Types in the three ranges get a layer by party, the rest 2101. Type 1005 of party 3 gives 2107,
// type 1010 of the same party 2101; a party outside 1 to 4 also falls back to 2101.
int32_t TextLayer(int32_t typus, int32_t partei) {
    const bool nachPartei = (typus >= 1001 && typus <= 1009) || (typus >= 1014 && typus <= 1016) ||
                            (typus >= 1025 && typus <= 1033);
    if (!nachPartei) return 2101;
    switch (partei) {
    case 1: return 2103;
    case 2: return 2105;
    case 3: return 2107;
    case 4: return 2109;
    default: return 2101;
    }
}

// Text buffers of the frame.
CQString sRumpf, sKraft, sAkku, sSprung, sTreib, sWaffen, sEtikett, sBlock, sZustandText, sWaffenName;
// One buffer for each number of a Format call. TausenderC returns a pointer into its buffer, so
// two numbers sharing one would both show the text written last.
CQString sZahl1, sZahl2, sZahl3;

// The value in thousands, whole, held in the buffer for a format's argument.
const char* TausenderC(CQString& puffer, double wert) {
    puffer = TausenderText(wert, 0);
    return puffer.GibText().c_str();
}

}  // namespace

CQAreaMbl::AnzeigeWahl CQAreaMbl::WaehleAnzeige() {
    AnzeigeWahl w;
    CQMark* mark = teile.pMark;
    // Without a mark the choice keeps its defaults, and the player's fallback at the end is not
    // reached either.
    if (!mark) return w;
    const double c = GibZustand();
    // The mark's flags count while the area's marking switch is on, or for a craft below 0.99 even
    // with the switch off.
    if ((pArea && pArea->IstMarkierungAn()) || c < kHeil) {
        w.zeigen = mark->IstMarkiert();
        w.kurz = mark->IstInfoKurz();
        w.lang = mark->IstInfoLang();
        w.detail127 = mark->IstInfoText3();
        w.detail128 = mark->IstInfoText4();
        w.detail129 = mark->IstInfoText5();
        w.zentrum = mark->IstAusgewaehlt();
        // Damage forces the short form, whatever the mark says.
        if (c < kHeil) w.zeigen = w.kurz = true;
        const CQAreaMbl* spieler = pArea && pArea->HolAreaObj() ? pArea->HolAreaObj()->HolAreaMobil() : nullptr;
        double abstand = 0.0;
        if (!IstAreaMobil() && spieler) abstand = ptPosition.Abstand(spieler->GibPosition());
        // The ring is open at both ends: a craft at 200 is shown as near, one at exactly 150 or
        // 300 goes on to the next branches. Without a player's craft, and for the player's craft
        // itself, the distance stays 0 and the ring does not apply.
        if (!IstAreaMobil() && spieler && abstand > kNah && abstand < kFern) {
            w.zeigen = w.nah = w.kurz = true;
            mark->bBeschriftung = false;
        } else if (w.zeigen) {
            mark->bBeschriftung = false;
        } else {
            // The mouse decides only when neither mark nor damage already shows the craft. All
            // three flags take the same value, so the caption goes off again once the pointer
            // leaves.
            w.nah = w.zeigen = mark->bBeschriftung = IstMausUeber();
        }
        // Being shown is not enough for the info text. At least one of the listed flags must be
        // set as well, the radar time must be 0, and type 1013 never gets it.
        w.info = GibRadarZeit() == 0 && lTypus != kTypOhneInfo &&
                 (w.nah || w.kurz || w.lang || w.detail127 || w.detail128 || w.detail129 || w.zentrum);
    }
    // The info text ends in the player's row or label; where it draws
    // nothing, the player still gets them: an unmarked craft under a level's
    // info switch would otherwise fly without its instruments.
    if (IstAreaMobil() && !(w.info && w.zeigen)) {
        if (pArea && pArea->IstUbsZeigen())
            w.panel = true;
        else
            w.label = true;
    }
    return w;
}

void CQAreaMbl::ZeigeAnzeigen() {
    const AnzeigeWahl w = WaehleAnzeige();
    // w.info can be true while w.zeigen is false, for example when only zentrum is set. InfoText
    // then returns at once, and for the player w.panel or w.label is set to fill the gap.
    if (w.info)
        InfoText(w.zeigen, w.nah, w.kurz, w.lang, w.detail127, w.detail128, w.detail129, w.zentrum);
    // These flags are set only if the info text is not both wanted and shown, so the row is not
    // drawn a second time after InfoText has drawn it.
    if (w.panel)
        Instrumente();
    else if (w.label)
        KurzLabel(CQString());
}

CQString CQAreaMbl::InfoText(bool zeigen, bool nah, bool kurz, bool lang, bool detail127, bool detail128,
                             bool detail129, bool zentrum) {
    CQString ergebnis;
    if (!zeigen || lTypus == kTypOhneText) return ergebnis;
    CQZeichnen* z = HolZeichnen();
    CQTamerixWelt* welt = HolWelt();
    if (!z || !pArea) return ergebnis;

    // The subsystem list needs both flags; one of them alone leads to the mass lines further down.
    const bool detail = kurz && lang;
    const bool ruht = welt && welt->IstPauseOhneSchritte();
    // During a pause without steps the block also appears for a shown craft that has none of the
    // three flags.
    const bool block = kurz || lang || nah || ruht;
    const CQPunkt p = GibInfoPunkt();
    const double s = GibBildMassstab();
    // The screen radius reaches the drawn outline where that lies outside.
    const double r = std::max(dRadius, dRadius + dRadiusZusatz) * s;
    const double radar = GibRadarRadius() * GibRadarAnteil();
    if (radar > 0.0) ZeichneRadarKreise(p, radar, s, pArea->IstRadar2An(), 100, 1002, GibId());

    if (IstAreaMobil() && detail127) {
        ZeigeTechnikPanels();
    } else if (IstAreaMobil() && detail128) {
        // The diagram is created on the first request and handed to the craft; later frames find
        // it there and just fill it again.
        if (!GibReiseDiag()) SetzeReiseDiag(new CQReiseDiag(this));
        GibReiseDiag()->FuelleDiagramm(this);
        static const CQString kLinks("^L");
        static const CQString kRechts("^R");
        if (CQAreaMblKraftWerk* kw = GibKraftWerk())
            kw->Diagramm(CQPunkt(std::round(p.X() - 247.0), std::round(p.Y() + r + 10.0)), 29, 97.0, kLinks);
        if (CQAreaMblTreibWerk* tw = GibTreibWerk())
            tw->Diagramm(CQPunkt(std::round(p.X() + 10.0), std::round(p.Y() + r + 10.0)), 29, 97.0, kRechts);
    } else if (IstAreaMobil() && detail129) {
        TechnikFenster();
    }

    if (block) {
        const bool stufe1 = welt && welt->IstStufeErreicht(1);
        const bool stufe2 = welt && welt->IstStufeErreicht(2);
        const double c = GibZustand();
        sZustandText = CQString();
        if (c < kHeil && stufe1) sZustandText.Format("\f(%d)[%d]\f(0)", kSchaden, Prozent(c, 1.0));
        const double lichtC = pArea->GibC();
        // Acceleration in per cent of the area's C: 0.02 at a C of 4 gives 0.5. A C of 0 or less
        // gives 0 instead of a division by zero.
        const double a = lichtC > 0.0 ? GibBeschleunigung() / lichtC * 100.0 : 0.0;

        const CQSfmlWindow* fenster = z->GibFenster();
        const double breite = fenster ? fenster->GibBreite() : 0.0;
        const double hoehe = fenster ? fenster->GibHoehe() : 0.0;
        const double phi = WinkelNorm(geschw.Richtung());
        // Moves the position by one speed length along the course and compares X, which tells
        // whether the craft is flying to the right.
        const bool nachRechts = PolarVerschoben(ptPosition, phi, geschw.Betrag()).X() > ptPosition.X();
        // The left edge wins over course and right edge. In a window 1000 wide, X 950 gives true
        // and X 50 false, even for a craft flying right. Without a window the width counts as 0,
        // so every X from 100 on gives true.
        const bool rechts = (nachRechts || p.X() > breite - 100.0) && !(p.X() < 100.0);
        // The same rule for the height: a course between pi and just under 2 pi, or a place in the
        // last 100 pixels, gives true, and the first 100 pixels give false in any case.
        const bool unten = ((phi > kPi && phi < 2.0 * kPi - 0.015) || p.Y() > hoehe - 100.0) && !(p.Y() < 100.0);
        // Other craft get a new line before each subsystem. The player's parts run on without one,
        // because they end up in the one-line short label.
        const char* vor = IstAreaMobil() ? "" : "\n";

        // The branches below fill only some of these buffers. Without the clearing, parts of the
        // craft handled before would show up in this one's text.
        sRumpf = sKraft = sAkku = sSprung = sTreib = sWaffen = CQString();
        if (detail) {
            const CQAreaMblHulle* rumpf = GibHulle();
            if (stufe2 && rumpf && rumpf->GibZustand() < kHeil)
                sRumpf.Format("%s%s\f(%d)[%d]\f(0) ", vor, rumpf->GibText().GibText().c_str(), kSchaden,
                              Prozent(rumpf->GibZustand(), 1.0));
            CQAreaMblKraftWerk* kw = GibKraftWerk();
            CQAreaMblTreibWerk* tw = GibTreibWerk();
            CQAreaMblWaffen* wf = GibWaffen();
            if (kw) {
                // The plant is itself a tank through its base class, so fuel name, content and
                // capacity are read from the same object.
                const CQAreaMblTank* tank = kw;
                sEtikett = CQString("Kw'" + tank->GibNamensText(false).GibText() + ":");
                const int32_t fuell = Prozent(tank->GibInhalt(), tank->GibKapazitaet());
                // Before stage 1 is reached the bare label appears, without condition or filling.
                if (!stufe1)
                    sKraft = sEtikett;
                else if (kw->GibZustand() < kHeil)
                    sKraft.Format("%s%s\f(%d)[%d]\f(0)\f(%d)(%d)\f(0) ", vor, sEtikett.GibText().c_str(), kSchaden,
                                  Prozent(kw->GibZustand(), 1.0), kWert, fuell);
                else
                    sKraft.Format("%s%s\f(%d)(%d)\f(0) ", vor, sEtikett.GibText().c_str(), kWert, fuell);
                if (stufe1) {
                    const CQAreaMblAkku* akku = kw->GibAkku();
                    const int32_t ladung = Prozent(akku->GibLadung(), akku->GibAkkuKapazitaet());
                    // The cast is needed because MittlererAkkuZustand cannot be called through the
                    // const pointer.
                    const double zustand = const_cast<CQAreaMblAkku*>(akku)->MittlererAkkuZustand();
                    if (zustand < kHeil)
                        sAkku.Format("%sAk\f(%d)[%d]\f(0)\f(%d)(%d)\f(0) ", vor, kSchaden, Prozent(zustand, 1.0), kWert,
                                     ladung);
                    else
                        sAkku.Format("%sAk\f(%d)(%d)\f(0) ", vor, kWert, ladung);
                }
                const CQSprung* sprung = GibSprung();
                if (stufe1 && sprung)
                    sSprung.Format("%sSp\f(%d)(%d)\f(0) ", vor, kWert,
                                   Prozent(sprung->GibEnergie(), sprung->dEnergieMax));
                // Engine and weapons are handled inside the plant's branch, and the weapons inside
                // the engine's. A craft without a plant therefore shows at most its hull part.
                if (tw) {
                    CQAreaMblTank* ttank = tw->GibTank();
                    sEtikett = CQString("Tw'" + ttank->GibNamensText(false).GibText() + ":");
                    const int32_t tfuell = Prozent(ttank->GibInhalt(), ttank->GibKapazitaet());
                    // Engine and tank share one figure: an intact engine with a tank at 0.6 gives
                    // 0.8, which is below 0.99 and selects the form with the damage number.
                    const double m = 0.5 * (tw->GibTreibWerkZustand() + ttank->MittlererTankZustand());
                    // An engine that is switched off shows thrust 0, whatever GibSchub still
                    // holds.
                    const double schub = tw->IstAn() ? tw->GibSchub() : 0.0;
                    if (m < kHeil)
                        sTreib.Format("%s%s\f(%d)[%d]\f(0)\f(%d)(%d)\f(0)\n(Schub(\f(%d)%0.3f/%0.6f%%\f(0)) ", vor,
                                      sEtikett.GibText().c_str(), kSchaden, Prozent(m, 1.0), kWert, tfuell, kSchub,
                                      schub, a);
                    else
                        sTreib.Format("%s%s\f(%d)(%d)\f(0)\nSchub(\f(%d)%0.3f/%0.6f%%\f(0)) ", vor,
                                      sEtikett.GibText().c_str(), kWert, tfuell, kSchub, schub, a);
                    if (wf) {
                        const int32_t geladen = wf->GeladeneSchuesse();
                        const int32_t lager = wf->MunitionsBestand();
                        // The colour tells the supply: 222 with rounds loaded, 41 when there are
                        // rounds in store but none loaded, 217 when both are empty.
                        const uint8_t k = geladen > 0 ? kWert : (lager > 0 ? kNurLager : kSchaden);
                        if (welt) welt->HolText(CQString("00200"), CQString(), sWaffenName);
                        else sWaffenName = CQString();
                        sEtikett = CQString("Wf'" + sWaffenName.GibText() + ":");
                        if (wf->GibZustand() < kHeil)
                            sWaffen.Format("%s%s\f(%d)[%d]\f(0)\f(%d)(%d/%d/%d)\f(0) ", vor, sEtikett.GibText().c_str(),
                                           kSchaden, Prozent(wf->GibZustand(), 1.0), k, wf->GibAnzahl(), geladen,
                                           lager);
                        else
                            sWaffen.Format("%s%s\f(%d)(%d/%d/%d)\f(0) ", vor, sEtikett.GibText().c_str(), k,
                                           wf->GibAnzahl(), geladen, lager);
                    }
                }
            }
            // Parts that stayed empty vanish here, so the order of the rest is fixed without any
            // separators to remove.
            ergebnis.Format("%s%s%s%s%s%s", sRumpf.GibText().c_str(), sKraft.GibText().c_str(),
                            sAkku.GibText().c_str(), sSprung.GibText().c_str(), sTreib.GibText().c_str(),
                            sWaffen.GibText().c_str());
        } else {
            const CQAreaMblKraftWerk* kw = GibKraftWerk();
            const CQAreaMblTreibWerk* tw = GibTreibWerk();
            const double kraft = kw ? kw->GibInhalt() : 0.0;
            const double treib = tw ? tw->GibTank()->GibInhalt() : 0.0;
            // Type 1014 lists both tanks, 1015 the plant's, 1016 the engine's, and every other
            // type just the mass. A missing plant or engine counts as content 0.
            switch (lTypus) {
            case kTypZweiTanks:
                ergebnis.Format("\nTrbMa(%s)\nKrfMa(%s)\nMa(%s)", TausenderC(sZahl1, treib),
                                TausenderC(sZahl2, kraft), TausenderC(sZahl3, GibMasse()));
                break;
            case kTypKraftTank:
                ergebnis.Format("\nKrfMa(%s)\nMa(%s)", TausenderC(sZahl1, kraft), TausenderC(sZahl2, GibMasse()));
                break;
            case kTypTreibTank:
                ergebnis.Format("\nTrbMa(%s)\nMa(%s)", TausenderC(sZahl1, treib), TausenderC(sZahl2, GibMasse()));
                break;
            default: ergebnis.Format("\nMa(%s)", TausenderC(sZahl1, GibMasse())); break;
            }
        }
        if (lang && !detail127) ZeichneLangText(p, s, r, nah, zentrum, rechts, a);
        if (zentrum) ZeichneZentrumKlammern(p, s);
        // Both the mass lines and the subsystem list arrive here as ergebnis; the condition goes
        // separately, so InfoBlock can place it on its own.
        InfoBlock(IstAreaMobil(), rechts, unten, zeigen, nah, kurz, lang, zentrum, ergebnis, sZustandText);
        const CQString name = GibName();
        // The name keeps 21 pixels beyond the scaled reference radius: a radius of 10 at scale 2
        // puts it 41 from the craft's point. An empty name draws nothing.
        if (!name.GibText().empty())
            z->TextObjekt(kNamenEbene, kNamenLayer, kKennung, name, CQString("MM"),
                          PolarVerschoben(p, 0.5 * kPi, GibBezugsRadius() * pArea->GibMassstab() + 21.0), 9, 255,
                          3);
    }
    // Stands outside the block, so the player gets row or label even when no block was wanted.
    // With detail129 the technical window takes their place.
    if (IstAreaMobil() && !detail129) {
        if (pArea->IstUbsZeigen())
            Instrumente();
        else
            KurzLabel(ergebnis);
    }
    return ergebnis;
}

void CQAreaMbl::ZeichneLangText(const CQPunkt& p, double s, double r, bool nah, bool zentrum, bool rechts,
                                double a) {
    CQZeichnen* z = HolZeichnen();
    if (!z) return;
    CQAreaMblKraftWerk* kw = GibKraftWerk();
    CQAreaMblTreibWerk* tw = GibTreibWerk();
    const CQAreaMblTank* ktank = kw;
    // The long text has to work for craft without plant, battery or engine. Each of these pointers
    // may be null and is tested again at every use.
    const CQAreaMblTank* ttank = tw ? tw->GibTank() : nullptr;
    const CQAreaMblAkku* akku = kw ? kw->GibAkku() : nullptr;
    const double schub = tw && tw->IstAn() ? tw->GibSchub() : 0.0;
    // The plant's burn against its largest level and the level it aims at;
    // its energy against what the largest level gives.
    const double brenn = kw ? kw->GibVerbrannt() : 0.0;
    const double brennMax = kw ? kw->GibMaxProduktion() : 0.0;
    const double energie = kw ? kw->GibEnergieErzeugt() : 0.0;
    // The reference for the energy's percentage: a specific energy of 5 at a largest level of 2
    // gives 10, so 4 produced counts as 40 per cent.
    const double energieMax = kw ? kw->GibSpezEnergie() * brennMax : 0.0;
    // The engine's exhaust mass of the frame against its largest flow, and
    // its burn share.
    const double fluss = tw ? tw->GibFluss() : 0.0;
    // A positive flow also proves that tw is not null, since fluss is 0 without an engine. The
    // test therefore guards the call behind it.
    const int32_t flussProzent = fluss > 0.0 ? Prozent(fluss, tw->GibMaxFluss()) : 0;
    // The arguments must follow the placeholders in number, order and type. Missing parts supply 0
    // or an empty text, so the block keeps its ten lines for every craft. Masses are divided by
    // 1000 for the T figures: 2500 reads 2.500T.
    sBlock.Format("Ra(%0.0f) Rel(%0.1f)\n"
                  "Ma(%0.3fT) Rel(%0.3fT)\n"
                  "   KraftWerk(%d/%s) Tank(%0.3fT:%d%%)\n"
                  "     Brennmasse(%0.5f:%d%%:%0.3f)\n"
                  "     EnergieLevel(%0.1f:%d%%)\n"
                  "   Akkuenergie(%0.1fT:%d%%)\n"
                  "   TreibWerk(%d/%s) Tank(%0.3fT:%d%%)\n"
                  "     Treibmasse(%0.5f:%d%%:%0.3f)\n"
                  "     Schub(%0.3f)\n"
                  "     Beschleunigung(%0.6f%%)",
                  dRadius, GibBezugsRadius(), GibGesamtMasse() / 1000.0, GibEigenMasse() / 1000.0,
                  kw ? kw->GibArt() : 0, ktank ? ktank->GibNamensText(false).GibText().c_str() : "",
                  ktank ? (ktank->GibInhalt() + ktank->GibStrukturMasse()) / 1000.0 : 0.0,
                  ktank ? Prozent(ktank->GibInhalt(), ktank->GibKapazitaet()) : 0, brenn, Prozent(brenn, brennMax),
                  kw ? kw->GibProduktion() : 0.0, energie, Prozent(energie, energieMax),
                  akku ? akku->GibLadung() / 1000.0 : 0.0,
                  akku ? Prozent(akku->GibLadung(), akku->GibAkkuKapazitaet()) : 0, tw ? tw->GibTyp() : 0,
                  ttank ? ttank->GibNamensText(false).GibText().c_str() : "",
                  ttank ? (ttank->GibInhalt() + ttank->GibStrukturMasse()) / 1000.0 : 0.0,
                  ttank ? Prozent(ttank->GibInhalt(), ttank->GibKapazitaet()) : 0, fluss, flussProzent,
                  tw ? tw->GibBrennAnteil() : 0.0, schub, a);
    // With the brackets around the craft the text moves further out. At radius 20, scale 1 and no
    // extra outline it starts 60 from the centre, otherwise 28.
    double d = zentrum ? r + 40.0 : dRadius * s + 8.0;
    // rechts puts the block on the left of the craft: the offset turns negative and the anchor
    // below changes from LO to RO with it.
    if (rechts) d = -d;
    static const CQString kLO("LO");
    static const CQString kRO("RO");
    z->TextObjekt(kEbene, TextLayer(lTypus, GibPartei()), kKennung, sBlock, rechts ? kRO : kLO,
                  CQPunkt(p.X() + d, p.Y() + 7.0), 9, nah ? 249 : 1, 3);
}

void CQAreaMbl::ZeichneZentrumKlammern(const CQPunkt& p, double s) {
    CQZeichnen* z = HolZeichnen();
    if (!z) return;
    const int32_t layer = TextLayer(lTypus, GibPartei());
    const double laenge = 2.0 * dRadius * s + 30.0;
    int32_t seite = 60, halb = 30, drittel = 20;
    // Small lengths keep 60, 30 and 20. So does NaN, which fails the first comparison, while the
    // upper limit keeps the value within the range of int32_t. Radius 50 at scale 1 gives 130, and
    // from it 65 and 43.
    if (laenge > 60.0 && std::isfinite(laenge) && laenge < 2e9) {
        seite = ZuInt32(laenge);
        halb = seite / 2;
        drittel = seite / 3;
    }
    auto linie = [&](const CQPunkt& a, const CQPunkt& b) { z->Linie(kEbene, layer, kKennung, a, b, 1, 2, 127); };
    const CQMark* mark = teile.pMark;
    // An active mark gets the diamond further down; an inactive one, or no mark at all, gets the
    // upright square.
    if (!mark || !mark->IstMarkierungAktiv()) {
        const double x0 = p.X() - halb, y0 = p.Y() - halb, b = drittel;
        // The far corners are built from three thirds and not from seite, so each side is arm, gap
        // and arm of equal length. A side of 130 becomes 129, with 43 for each piece.
        const double x1 = x0 + 3.0 * b, y1 = y0 + 3.0 * b;
        // From each corner along its two sides.
        linie(CQPunkt(x0, y0), CQPunkt(x0 + b, y0));
        linie(CQPunkt(x0, y0), CQPunkt(x0, y0 + b));
        linie(CQPunkt(x1, y0), CQPunkt(x1 - b, y0));
        linie(CQPunkt(x1, y0), CQPunkt(x1, y0 + b));
        linie(CQPunkt(x1, y1), CQPunkt(x1 - b, y1));
        linie(CQPunkt(x1, y1), CQPunkt(x1, y1 - b));
        linie(CQPunkt(x0, y1), CQPunkt(x0 + b, y1));
        linie(CQPunkt(x0, y1), CQPunkt(x0, y1 - b));
        return;
    }
    // The diamond is the square turned by 45 degrees. A side of 130 puts the tips about 91.9 from
    // the centre, and the neighbouring tips are again 130 apart.
    const double d = seite / std::sqrt(2.0);
    // Arms run diagonally, so their X and Y parts are the length divided by the root of 2; 43
    // gives about 30.4 each way.
    const double e = drittel / std::sqrt(2.0);
    // Tips left, above, right, below; arms toward the craft.
    const double spitzen[4][2] = {{-d, 0.0}, {0.0, -d}, {d, 0.0}, {0.0, d}};
    // The rows must stay in the order of spitzen, because the same index picks the tip and its two
    // arms.
    const double arme[4][2][2] = {{{e, e}, {e, -e}}, {{-e, e}, {e, e}}, {{-e, -e}, {-e, e}}, {{e, -e}, {-e, -e}}};
    for (int i = 0; i < 4; ++i) {
        const CQPunkt tip(p.X() + spitzen[i][0], p.Y() + spitzen[i][1]);
        for (int j = 0; j < 2; ++j) linie(tip, CQPunkt(tip.X() + arme[i][j][0], tip.Y() + arme[i][j][1]));
    }
}

void CQAreaMbl::ZeigeTechnikPanels() {
    CQTamerixAreaObj* reg = pArea ? pArea->HolAreaObj() : nullptr;
    CQZeichnen* z = HolZeichnen();
    if (!reg || !z || reg->GibMarkMblZahl() == 0) return;
    // The counter lies in the area's object and is shared by all craft that come here. It decides
    // which corner the next pair of diagrams gets, and this method only counts it up.
    const int32_t n = reg->lTechnikPanels;
    if (n >= 4) return;
    reg->lTechnikPanels = n + 1;
    const CQTamerixWelt* welt = HolWelt();
    // The margin is 7 once the game has started, and 77 before that or without a world.
    const double rand = welt && welt->bSpielGestartet ? 7.0 : 77.0;
    const CQSfmlWindow* fenster = z->GibFenster();
    const double breite = fenster ? fenster->GibBreite() : 0.0;
    const double hoehe = fenster ? fenster->GibHoehe() : 0.0;
    // Space for a panel of 305 by 262 plus 4 pixels. A window of 1000 by 800 with margin 7 gives X
    // 684 here and Y 527 below.
    const double rechts = breite - rand - 305.0 - 4.0;
    const double unten = hoehe - rand - 262.0 - 4.0;
    // The corners are taken in the order upper right, lower right, lower left. A fourth request
    // raises the counter to 4 but draws nothing, and later ones already end at the test above.
    switch (n) {
    case 0: reg->ptTechnikPanel = CQPunkt(rechts, rand); break;
    case 1: reg->ptTechnikPanel = CQPunkt(rechts, unten); break;
    case 2: reg->ptTechnikPanel = CQPunkt(rand, unten); break;
    default: return;
    }
    static const CQString kOrt("^F");
    // Works on a copy, so ptTechnikPanel keeps the corner of the panel while the second diagram
    // moves down.
    CQPunkt punkt = reg->ptTechnikPanel;
    if (CQAreaMblKraftWerk* kw = GibKraftWerk()) kw->Diagramm(punkt, 38, 98.0, kOrt);
    // The engine's diagram sits 135 below the corner even if there is no plant, whose place then
    // stays empty.
    punkt = CQPunkt(std::round(punkt.X()), std::round(punkt.Y() + 135.0));
    if (CQAreaMblTreibWerk* tw = GibTreibWerk()) tw->Diagramm(punkt, 38, 81.0, kOrt);
}
