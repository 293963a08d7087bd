/*
 * Builds a window for the frame, tests the mouse against it and draws it. Baue resets the state,
 * lays out the frame at size 0, then lets Layout set the real size, test the mouse and derive the
 * body and close box. Drawing comes last because the title and close box take their look from the
 * mouse flags set during layout.
 */
#include "ui/CQFenster.h"

#include "ui/CQBefehle.h"
#include "ui/CQMausImSpiel.h"
#include "ui/CQTextFeld.h"

namespace {

constexpr uint8_t kKnopfAktiv = 253;  // close box fill under the mouse

}  // namespace

CQFenster::CQFenster(const CQPunkt& grenze, CQTamerixWelt* welt, uint8_t schrift,
                     bool schliessKnopf, bool zeichnen, const CQPunkt& position,
                     const CQString& titel, double breite, double hoehe, CQBefehle* befehle,
                     bool fest, double titelHoehe, int32_t fuellWert, int32_t fuellArt,
                     bool gezogen) {
    Baue(grenze, welt, schrift, schliessKnopf, zeichnen, position, titel, breite, hoehe, befehle, fest,
         titelHoehe, fuellWert, fuellArt, gezogen);
}

void CQFenster::Baue(const CQPunkt& grenze, CQTamerixWelt* welt, uint8_t schrift, bool schliessKnopf,
                     bool zeichnen, const CQPunkt& position, const CQString& titel, double breite,
                     double hoehe, CQBefehle* befehle, bool fest, double titelHoehe,
                     int32_t fuellWert, int32_t fuellArt, bool gezogen) {
    // A window object may be kept and built again, so the state of the last frame has to go first.
    Init();
    SetzeFarben(11, 9, 9, 11);
    // Size 0: the hover test waits for the real size.
    CQRahmen::Layout(grenze, welt, schrift, false, position, 0.0, 0.0, befehle, fest, fuellWert,
                     fuellArt, gezogen);
    // Overwrites all of CQFensterWerte, so the title and SchliessKnopf may only be set after it,
    // and must be set before Layout, which reads both.
    Ruecksetzen();
    Titel = titel;
    SchliessKnopf = schliessKnopf;
    Layout(befehle, breite, hoehe, titelHoehe);
    if (zeichnen) ZeichneFenster();
}

void CQFenster::ZeichneFenster() {
    // Written as a negated test so that a NaN size draws nothing either. A body height of exactly
    // 0 still draws, as for a window that is only a title row; a negative one, from a height too
    // small for the title, does not.
    if (!(KoerperBreite > 0.0 && KoerperHoehe >= 0.0)) return;
    CQRahmen::Zeichne();
    // Read after the frame is drawn, so the title line gets the fill colour that the drawing left
    // behind.
    TitelFarbe = FarbeFlaeche;
    ZeichneTitel();
    ZeichneSchliessKnopf();
}

void CQFenster::Ruecksetzen() {
    static_cast<CQFensterWerte&>(*this) = CQFensterWerte{};
}

void CQFenster::Layout(CQBefehle* befehle, double breite, double hoehe, double titelHoehe) {
    SetzeBreite(breite);
    SetzeHoehe(hoehe);
    if (ZeigendeMaus(befehle) && PruefeMaus(befehle)) PruefeInnen(befehle);
    // Below 0.1: a row for the font with a border above and below the text.
    TitelHoehe = titelHoehe < 0.1 ? 4.0 * Rand + SchriftGroesse : titelHoehe;
    // The title takes its row and two borders from the body. With Rand 2, TitelHoehe 17 and Hoehe
    // 100, kopf is 21 and KoerperHoehe 100 - 21 - 4 = 75. Without a title the body starts at the
    // inner corner.
    const double kopf = Titel.GetLength() > 0 ? TitelHoehe + 2.0 * Rand : 0.0;
    KoerperObenLinks.Setze(InnenObenLinks.X(), InnenObenLinks.Y() + kopf);
    KoerperBreite = Breite - 2.0 * Rand;
    KoerperHoehe = Hoehe - kopf - 2.0 * Rand;
    KoerperUntenRechts.Setze(KoerperObenLinks.X() + KoerperBreite,
                             KoerperObenLinks.Y() + KoerperHoehe);
    if (SchliessKnopf) {
        // A square at the right end of the title row, with or without title.
        KnopfObenLinks.Setze(InnenObenLinks.X() + KoerperBreite - TitelHoehe, InnenObenLinks.Y());
        KnopfUntenRechts.Setze(KnopfObenLinks.X() + TitelHoehe, KnopfObenLinks.Y() + TitelHoehe);
        // Has to follow the two corners above, which the test compares the pointer with.
        if (ZeigendeMaus(befehle)) PruefeSchliessen(befehle);
    }
}

void CQFenster::PruefeSchliessen(CQBefehle* befehle) {
    // Cleared first, so that each early return leaves the box unmarked. Geschlossen is only ever
    // set here; Ruecksetzen clears it.
    MausAufKnopf = false;
    int32_t x = 0;
    int32_t y = 0;
    if (!SchliessKnopf || !MausPosition(befehle, x, y)) return;
    if (!IstInnerhalb(x, y, KnopfObenLinks, KnopfUntenRechts)) return;
    MausAufKnopf = true;
    if (MausEreignis == CQMausImSpiel::LinksKlickCode) {
        // Takes the click out of the command table, so that what reads the table later in the
        // frame does not act on it too.
        befehle->LoescheBefehl(CQMausImSpiel::LinksKlickCode);
        Geschlossen = true;
    }
}

void CQFenster::ZeichneTitel() {
    if (Titel.GetLength() == 0) return;
    // Keeps the title clear of the close box and one border beside it: a body width of 200 with
    // Rand 2 and TitelHoehe 17 leaves 181.
    const double breite = SchliessKnopf ? KoerperBreite - Rand - TitelHoehe : KoerperBreite;
    // Kept from title to title: its copy of the text keeps its storage.
    static CQTextFeld titel;
    static const CQString kMitte("<M>");
    // The static object is shared by all windows, so everything it shows has to be passed anew for
    // each title.
    titel.Baue(Grenze, Welt, Schrift, MausDrauf || Gezogen, Titel, InnenObenLinks, kMitte, breite,
               TitelHoehe, nullptr, false);
    // Starts at the outer corner and runs over the full Breite, so the line reaches across the
    // side borders.
    const CQPunkt von(ObenLinks.X(), ObenLinks.Y() + 2.0 * Rand + TitelHoehe);
    ZeichneLinie(von, CQPunkt(von.X() + Breite, von.Y()), TitelFarbe);
}

void CQFenster::ZeichneSchliessKnopf() {
    if (!SchliessKnopf) return;
    // Hovering changes both colours: FarbeLinie with FarbeFlaeche at rest, kKnopfAktiv with
    // FarbeLinie under the mouse.
    const uint8_t flaeche = MausAufKnopf ? kKnopfAktiv : FarbeLinie;
    const uint8_t linie = MausAufKnopf ? FarbeLinie : FarbeFlaeche;
    ZeichneRechtEck(KnopfObenLinks, KnopfUntenRechts, flaeche, linie);
    // The two diagonals make the cross.
    ZeichneLinie(KnopfObenLinks, KnopfUntenRechts, flaeche);
    ZeichneLinie(CQPunkt(KnopfUntenRechts.X(), KnopfObenLinks.Y()),
                 CQPunkt(KnopfObenLinks.X(), KnopfUntenRechts.Y()), flaeche);
}
