// The player's properties window and the high-score tables, both built
// from text-list widgets every frame.

#include <algorithm>
#include <iterator>

#include "area/CQTamerixSpielFeld.h"
#include "base/CQEdition.h"
#include "base/CQPunkt.h"
#include "draw/CQSfmlWindow.h"
#include "game/CQSpieler.h"
#include "game/CQTamerixInet.h"
#include "game/CQTamerixWelt.h"
#include "levels/CQLevelFertig.h"
#include "ui/CQTextFeld.h"
#include "ui/CQTextListenFeld.h"

namespace {

// Properties window.
constexpr uint8_t kFensterSchrift = 9;
const CQPunkt kFensterEcke(40.0, 40.0);
constexpr int32_t kFensterZeilen = CQSpieler::LernEigenschaften + 1;  // and an empty row
constexpr double kKommentarHoehe = 21.0;
const CQString kFensterTitel("Spieler-Eigenschaften:");
const CQString kFensterKopf("Eigenschaft:, Wert:");
const CQString kFensterAusrichtung("<L>,<R>");
const CQString kFensterSpalten("140.0, 60.0");

// High-score tables: room for 1300 pixels of columns with borders and
// scroll area, kept this far from the right edge and at least this far
// from the left one.
constexpr uint8_t kTabellenSchrift = 13;
constexpr int32_t kTabellenGroesse = 14;  // the widget's second size value
constexpr double kTabellenBreite = 1328.0;
constexpr double kTabellenRand = 6.0;
constexpr double kTabellenOben = 270.0;     // group 0: all three, one below the other
constexpr double kTabelleAllein = 350.0;    // one group's own table
// With group 0 the three tables start at y = 270, 552 and 834.
constexpr double kTabellenAbstand = 282.0;
constexpr int32_t kTabellenZeilen = 10;

// Headers, alignments and widths are parallel lists of 14 columns: name, points, date, ten levels
// and the group sum. The widths add up to 200 + 90 + 120 + 10 * 80 + 90 = 1300, so a column added
// or widened here also needs a larger kTabellenBreite.
const CQString kTabellenKopf[3] = {
    "Name,Punkte,Datum,01,02,03,04,05,06,07,08,09,10,01_10",
    "Name,Punkte,Datum,11,12,13,14,15,16,17,18,19,20,11_20",
    "Name,Punkte,Datum,21,22,23,24,25,26,27,28,29,30,21_30"};
const CQString kTabellenAusrichtung("<L>,<L>,<L>,<M>,<M>,<M>,<M>,<M>,<M>,<M>,<M>,<M>,<M>,<R>");
const CQString kTabellenSpalten(
    "200.0,90.0,120.0,80.0,80.0,80.0,80.0,80.0,80.0,80.0,80.0,80.0,80.0,90.0");

// Without a window the size is 0 x 0; HighScoreTabellen then gets a negative x and draws no table.
CQPunkt FensterGroesse(const CQTamerixWelt& welt) {
    const CQSfmlWindow* fenster = welt.GibFenster();
    if (!fenster) return CQPunkt(0.0, 0.0);
    return CQPunkt(static_cast<double>(fenster->GibBreite()),
                   static_cast<double>(fenster->GibHoehe()));
}

}  // namespace

// Rebuilds the rows from aEigenschaften in each drawn frame and compares them with
// aEigenschaftenGesehen, the values at the last closing. Changes therefore stay marked until the
// player closes the window.
void CQSpieler::EigenschaftenFenster() {
    if (!bEigenschaftenZeigen || !pWelt || !pWelt->GibZeichnen()) return;

    const CQString& name = pWelt->sSpielerName;
    const CQString& titel = name.GetLength() > 0 ? name : kFensterTitel;
    aFensterZeilen.resize(kFensterZeilen);
    bool geaendert = false;
    int32_t zeile = 0;
    // An empty row goes in before the total, so from there on zeile runs one ahead of i and needs
    // its own counter. That extra row is the + 1 in kFensterZeilen.
    for (int32_t i = 0; i < LernEigenschaften; ++i) {
        if (i == EigenschaftGesamt) aFensterZeilen[zeile++].Format("<L>,%s,<R>,%s", "", "");
        const CQEigenschaft& e = aEigenschaften[i];
        const bool neu = e.lWert != aEigenschaftenGesehen[i].lWert;
        geaendert = geaendert || neu;
        // A changed value puts stars around the name: a property X that is now 40 gives
        // "<L>,*X*,<R>,40 %", an unchanged one "<L>,X,<R>,40 %".
        aFensterZeilen[zeile++].Format(neu ? "<L>,*%s*,<R>,%d %%" : "<L>,%s,<R>,%d %%",
                                       e.strName.CStr(), e.lWert);
    }

    const CQPunkt grenze = FensterGroesse(*pWelt);
    CQTextListenFeld liste(grenze, pWelt, kFensterSchrift, true, true, kFensterEcke, titel, 0,
                           kFensterKopf, kFensterAusrichtung, kFensterSpalten, aFensterZeilen,
                           kFensterZeilen, 0, -1, pWelt->HolBefehle(), true);
    // The widget reports closing as soon as it is constructed. The current values then become the
    // seen ones, and the finished level, if there is one, is told that the window is gone.
    if (liste.Geschlossen) {
        std::copy(std::begin(aEigenschaften), std::end(aEigenschaften), aEigenschaftenGesehen);
        bEigenschaftenZeigen = 0;
        CQTamerixSpielFeld* feld = pWelt->HolSpielFeld();
        if (feld && feld->HolLevelFertig()) feld->HolLevelFertig()->SetzEigenschaftenZu(true);
    }
    if (!geaendert) return;

    const int32_t gesamt = aEigenschaften[EigenschaftGesamt].lWert;
    const int32_t gesehen = aEigenschaftenGesehen[EigenschaftGesamt].lWert;
    CQString kommentar;
    if (gesamt > gesehen) {
        kommentar.Format("Gratulation (%d > %d).", gesamt, gesehen);
    } else if (gesamt < gesehen) {
        // The form of address is recognised by comparing strAnrede with the translated text, so
        // both have to come from the same language.
        const bool sie = strAnrede == pWelt->HolText(CQString("00005"), CQString());
        kommentar = sie ? "Ihr habt Euch verschlechert." : "Du hast dich verschlechert.";
    } else {
        kommentar = "Na ja und so so, :-).";
    }
    // Sits directly under the list, with position and width read back from the widget, and
    // therefore has to be built after it.
    CQTextFeld unten(grenze, pWelt, kFensterSchrift, false, kommentar,
                     CQPunkt(liste.ObenLinks.X(), liste.ObenLinks.Y() + liste.Hoehe), liste.Breite,
                     kKommentarHoehe, nullptr, false);
}

// Loads the three tables when needed, then draws one of them or all three. Loading comes before
// the drawing checks, so the lists are fetched even in a frame that draws nothing.
void CQSpieler::HighScoreTabellen(bool neuHolen, int32_t gruppe) {
    if (!bOnline) {
        LoescheHighScoreTabellen();
        return;
    }
    // Once created, the tables count as loaded even if their lists are empty. Later frames send no
    // request until neuHolen is true or a pointer is null again.
    if (neuHolen || !pTabelle01_10 || !pTabelle11_20 || !pTabelle21_30) {
        LoescheHighScoreTabellen();
        pTabelle01_10 = new Tabelle;
        pTabelle11_20 = new Tabelle;
        pTabelle21_30 = new Tabelle;
        CQTamerixInet::HoleBestPunkteListen(*pTabelle01_10, *pTabelle11_20, *pTabelle21_30);
    }
    if (!pWelt || !pWelt->GibZeichnen()) return;
    const CQPunkt grenze = FensterGroesse(*pWelt);
    const double x = grenze.X() - kTabellenRand - kTabellenBreite;
    // The narrowest window that still shows tables is 1340 pixels wide: 1340 - 6 - 1328 = 6. At
    // 1339 nothing is drawn.
    if (x < kTabellenRand) return;  // too narrow a window

    const Tabelle* tabellen[3] = {pTabelle01_10, pTabelle11_20, pTabelle21_30};
    int32_t von = 0;
    int32_t bis = 2;
    if (gruppe != 0) {
        // Groups are numbered from 1 and the array from 0: group 2 draws only tabellen[1], at y =
        // 350. Other numbers draw nothing.
        if (gruppe < 1 || gruppe > 3) return;
        von = bis = gruppe - 1;
    }
    double y = gruppe == 0 ? kTabellenOben : kTabelleAllein;
    for (int32_t t = von; t <= bis; ++t, y += kTabellenAbstand) {
        const Tabelle& zeilen = *tabellen[t];
        CQString titel("HighScoreTabelle('");
        CQString wort;
        // The edition may supply its own title in wort, otherwise the world's group title is used.
        // The edition takes the index from 0, GruppenTitel the group from 1.
        titel += GibEdition().HighScoreTitel(*pWelt, t, wort) ? wort : pWelt->GruppenTitel(t + 1);
        titel += "'):";
        const int32_t sichtbar = std::min(kTabellenZeilen, static_cast<int32_t>(zeilen.size()));
        // The widget lives for this frame only; its scroll state goes on
        // to the next table and to the next frame.
        CQTextListenFeld liste(grenze, pWelt, kTabellenSchrift, false, true, CQPunkt(x, y), titel,
                               kTabellenGroesse, kTabellenKopf[t], kTabellenAusrichtung,
                               kTabellenSpalten, zeilen, sichtbar, lTabellenZeile, -1,
                               pWelt->HolBefehle(), true);
        lTabellenZeile = liste.ErsteZeile;
    }
}
