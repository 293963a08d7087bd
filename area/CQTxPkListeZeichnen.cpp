// The depots' drawings: where-from trails, forecasts, bare points and the
// view points of the extra list.

#include <algorithm>
#include <cmath>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixSpielFeld.h"
#include "area/CQTxPkListe.h"
#include "base/Ganzzahl.h"
#include "base/Geometrie.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"

namespace {
// Pixels between drawn trail points; nearer points are skipped.
constexpr double kSpurLuecke = 5.0;

// Null without a field or a world. The drawing methods rely on this: once they hold a non-null
// result they dereference feld without another check.
CQZeichnen* ZeichnenVon(const CQTamerixSpielFeld* feld) {
    CQTamerixWelt* welt = feld ? feld->HolWelt() : nullptr;
    return welt ? welt->GibZeichnen() : nullptr;
}

// Without a field or world this counts as running, so the plainer forms are used and labels tied
// to the halt stay away.
bool Ruht(const CQTamerixSpielFeld* feld) {
    const CQTamerixWelt* welt = feld ? feld->HolWelt() : nullptr;
    return welt && welt->IstPauseOhneSchritte();
}

// A new game keeps the forecast free of step and speed labels.
bool OhneNeuesSpiel(const CQTamerixSpielFeld* feld) {
    // A missing world gives false, the same as a game that has started.
    const CQTamerixWelt* welt = feld ? feld->HolWelt() : nullptr;
    return welt && !welt->bSpielGestartet;
}

// The point on the screen; only the coordinates are taken.
void ImBild(const CQTamerixSpielFeld& feld, double x, double y, CQPunkt& bild) {
    bild.Setze(x, y);
    feld.FeldZuBild(bild);
}
void ImBild(const CQTamerixSpielFeld& feld, const CQPkt& p, CQPunkt& bild) { ImBild(feld, p.x, p.y, bild); }

CQPunkt Polar(const CQPkt& p, double winkel, double abstand) {
    CQPunkt q(p.x, p.y);
    VerschiebePolar(q, winkel, abstand);
    return q;
}

// The length is checked first, so only the exact one-letter name matches and longer names
// beginning with T do not.
bool IstT(const CQPunkt& p) { return p.sName.GetLength() == 1 && p.sName.CStr()[0] == 'T'; }

// Colour and two pixel forms for one trail point: form1 is used in mode 1, form2 in any other
// mode.
struct SpurArt {
    uint8_t farbe;
    int32_t form1;
    int32_t form2;
};

// While the game runs only the name matters. At a halt the sign of dRadius picks farbeA or farbeB,
// and the newest nine points override that in three steps: indices 0 and 1, 2 to 4, 5 to 8. A
// point with dRadius 2 gets 41 at index 3 and farbeA at index 12, unless it is named T.
SpurArt WaehleSpurArt(const CQPunkt& p, std::size_t i, bool ruht, uint8_t erste, uint8_t farbeA,
                      uint8_t farbeB) {
    const bool t = IstT(p);
    if (!ruht) return {t ? uint8_t{232} : erste, 1, 1};
    if (p.dRadius != 0.0) {
        uint8_t f = p.dRadius > 0.0 ? (t ? uint8_t{185} : farbeA) : (t ? uint8_t{201} : farbeB);
        if (i < 2) f = 251;
        else if (i < 5) f = 41;
        else if (i < 9) f = 45;
        return {f, 10, 2};
    }
    uint8_t f = t ? uint8_t{237} : erste;
    if (i < 2) f = 255;
    else if (i < 5) f = 177;
    else if (i < 9) f = 185;
    return {f, 4, 1};
}
}  // namespace

namespace {
// The walk both trails share: a point within 5 pixels of the last drawn one
// is skipped; in mode 1 points 20 to 500 pixels apart are joined, 5 pixels
// short of each. imBild puts point i on the screen, art gives its colour
// and pixel form.
template <class ImBildFn, class ArtFn>
void GeheSpur(CQZeichnen& z, const CQPunktFolge& liste, const CQPunkt* start, int32_t ebene, int32_t layer,
              int32_t modus, uint8_t linienFarbe, uint8_t linienBreite, ImBildFn imBild, ArtFn art) {
    CQPunkt vorher;
    // Without a start the first list point only serves as the reference and is not drawn itself.
    bool hatVorher = start != nullptr;
    if (start) vorher.Setze(start->x, start->y);
    CQPunkt b;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        imBild(*liste[i], b);
        if (!hatVorher) {
            vorher.Setze(b.x, b.y);
            hatVorher = true;
            continue;
        }
        const double d = b.Abstand(vorher);
        // vorher stays put when a point is skipped, so distances are taken from the last drawn
        // one. Points at 0, 3 and 6 pixels draw the one at 6. The negated test skips a NaN
        // distance too.
        if (!(d > kSpurLuecke)) continue;
        const SpurArt a = art(*liste[i], i);
        z.Pixel(ebene, layer, 0, modus == 1 ? a.form1 : a.form2, b, a.farbe);
        // The lower bound leaves more than 10 pixels of line after 5 are cut at each end; the
        // upper one keeps jumps in the trail from being bridged.
        if (modus == 1 && d > 20.0 && d < 500.0) {
            const double w = vorher.Winkel(b);
            z.Linie(ebene, layer, 0, Polar(vorher, w, kSpurLuecke), Polar(b, w + kPi, kSpurLuecke), linienFarbe, 3,
                    linienBreite);
        }
        vorher.Setze(b.x, b.y);
    }
}
}  // namespace

void CQTxPkDepot::ZeichneSpur(const CQTamerixSpielFeld* feld, const CQPunkt* start, uint8_t farbeA,
                              uint8_t farbeB, int32_t modus) {
    // HolListe comes first because pListe is dereferenced right after; the same holds for the
    // other drawing methods here.
    HolListe();
    CQZeichnen* z = ZeichnenVon(feld);
    if (!z || pListe->empty()) return;
    const bool ruht = Ruht(feld);
    GeheSpur(
        *z, *pListe, start, lEbenenId, lLayerId, modus, cSpurFarbe, 1,
        [feld](const CQPunkt& p, CQPunkt& b) { ImBild(*feld, p, b); },
        [&](const CQPunkt& p, std::size_t i) { return WaehleSpurArt(p, i, ruht, cSpurFarbe, farbeA, farbeB); });
}

// List points are offsets from bezug, which is added before conversion. start is an absolute field
// position and is converted on its own, because the shared walk expects it on the screen. All
// points look alike here, whatever their age or name.
void CQTxPkDepot::ZeichneSpurRelativ(const CQTamerixSpielFeld* feld, const CQPunkt& bezug,
                                     const CQPunkt* start, int32_t modus) {
    HolListe();
    CQZeichnen* z = ZeichnenVon(feld);
    if (!z || pListe->empty()) return;
    CQPunkt startBild;
    if (start) ImBild(*feld, *start, startBild);
    const SpurArt art{cVorschauFarbe, 8, 1};
    GeheSpur(
        *z, *pListe, start ? &startBild : nullptr, lEbenenId, lLayerId, modus, cVorschauFarbe, 2,
        [&](const CQPunkt& p, CQPunkt& b) { ImBild(*feld, p.x + bezug.x, p.y + bezug.y, b); },
        [&art](const CQPunkt&, std::size_t) { return art; });
}

namespace {
// On-screen distance between forecast points 1 and 2 (clamped).
double Abstand12(const CQTamerixSpielFeld& feld, const CQPunktFolge& liste) {
    // Needs a non-empty list, otherwise n - 1 would wrap around. With one or two points both
    // indices fall on the same point and the distance is 0, so the forecasts, which ask for more
    // than 1 pixel, draw nothing below three points.
    const std::size_t n = liste.size();
    CQPunkt a;
    CQPunkt b;
    ImBild(feld, *liste[std::min<std::size_t>(1, n - 1)], a);
    ImBild(feld, *liste[std::min<std::size_t>(2, n - 1)], b);
    return a.Abstand(b);
}
}  // namespace

// The spacing of points 1 and 2 stands for the whole forecast: up to 1 pixel nothing is drawn, up
// to 6 just the points, above that connecting lines with strokes beside them as well.
void CQTxPkDepot::ZeichneVorschau(bool spieler, const CQTamerixSpielFeld* feld, int32_t vgKlasse) {
    HolListe();
    CQZeichnen* z = ZeichnenVon(feld);
    if (!z || pListe->empty()) return;
    const double h = Abstand12(*feld, *pListe);
    if (!(h > 1.0)) return;
    uint8_t farbe = cVorschauFarbe;
    // A class above 200 takes precedence over the player's colours.
    if (vgKlasse > 200)
        farbe = 251;
    else if (spieler)
        farbe = vgKlasse == 1 ? 237 : vgKlasse == 2 ? 217 : 242;
    const int32_t form = Ruht(feld) ? 10 : 9;
    CQPunkt vorher;
    // The front point is the body's position; it starts the first line but gets no mark, so the
    // loop begins at 1.
    ImBild(*feld, *pListe->front(), vorher);
    CQPunkt b;
    for (std::size_t i = 1; i < pListe->size(); ++i) {
        ImBild(*feld, *(*pListe)[i], b);
        z->Pixel(lEbenenId, lLayerId, 0, form, b, farbe);
        if (h > 6.0) {
            const double a = vorher.Winkel(b);
            // The line stops 2 pixels short of the point. The two short strokes stand at right
            // angles to it, from 4 to 7 pixels out on either side.
            const CQPunkt ende = Polar(b, a + kPi, 2.0);
            z->Linie(lEbenenId, lLayerId, 0, Polar(vorher, a, 2.0), ende, farbe, 3, 0);
            for (double seite : {a + kPi / 2.0, a - kPi / 2.0})
                z->Linie(lEbenenId, lLayerId, 0, Polar(ende, seite, 4.0), Polar(ende, seite, 7.0), farbe, 3, 0);
            // The next line starts from this end, again 2 pixels further on, which brings it back
            // close to the point just drawn.
            vorher.Setze(ende.x, ende.y);
        } else {
            vorher.Setze(b.x, b.y);
        }
    }
}

namespace {
// Buffer shared by all calls of ZeichneMitMarken: its text helper draws whatever stands here, so
// each Format must come directly before the call that shows it.
CQString sMarke;
}  // namespace

void CQTxPkDepot::ZeichneMitMarken(uint8_t spieler, const CQTamerixSpielFeld* feld, double radius, uint32_t schritt,
                                   uint8_t beschriften, int32_t stil) {
    HolListe();
    CQZeichnen* z = ZeichnenVon(feld);
    if (!z || pListe->empty()) return;
    const double abstand = Abstand12(*feld, *pListe);
    if (!(abstand > 1.0)) return;
    const bool ruht = Ruht(feld);
    uint8_t farbe = cVorschauFarbe;
    uint8_t textFarbe = 169;
    if (stil > 200) {
        farbe = 251;
        textFarbe = 201;
    } else if (spieler) {
        farbe = 253;
        textFarbe = 232;
    }
    const int32_t form = ruht ? 10 : 9;
    const bool linien = abstand > 6.0;
    // Numbers need a halted game and more than 12 pixels of spacing, which implies that lines are
    // drawn too. The number's position relies on that, since vorher has then already moved on to
    // the current point.
    const bool nummern = abstand > 12.0 && beschriften != 0 && ruht;
    const bool jede = abstand > 24.0;
    // Distance of the first label from the body's centre: its radius on screen plus 24 pixels, so
    // the text stays clear at any zoom.
    const double erste = feld->GibMassstab() * radius + 24.0;
    static const CQString kMM("MM");
    auto text = [&](const CQPunkt& bei) {
        // Rounds a copy to whole pixels and leaves the caller's point as it was.
        CQPunkt p = bei;
        p.RundeAufInt();
        z->Text(z->PixelFlag(), lEbenenId, lLayerId, 0, sMarke, kMM, p, 9, textFarbe, 3);
    };
    CQPunkt vorher;
    ImBild(*feld, *pListe->front(), vorher);
    // Index of the last segment, not of the last point: segment i ends at list point i + 1, so
    // five points give segments 0 to 3.
    const int32_t letzter = static_cast<int32_t>(pListe->size()) - 2;
    CQPunkt b;
    for (int32_t i = 0; i <= letzter; ++i) {
        ImBild(*feld, *(*pListe)[static_cast<std::size_t>(i) + 1], b);
        const double w = WinkelNorm(vorher.Winkel(b));
        const double seite = w + kPi / 2.0;
        z->Pixel(lEbenenId, lLayerId, 0, form, b, farbe);
        if (i == 0) {
            sMarke.Format("+%u", schritt);
            text(Polar(vorher, seite, erste));
        }
        if (i == letzter) {
            // Frame of arrival: steps so far times frames per step, plus the current frame. Ten
            // segments of 5 frames at frame 1000 show 1050#.
            sMarke.Format("%u#", static_cast<uint32_t>(i + 1) * schritt + feld->GibFrameZahl());
            text(Polar(b, w, 28.0));
        }
        if (linien) {
            const CQPunkt ende = Polar(b, w + kPi, 2.0);
            z->Linie(lEbenenId, lLayerId, 0, Polar(vorher, w, 2.0), ende, farbe, 3, 0);
            vorher.Setze(ende.x, ende.y);
            for (double s : {seite, seite + kPi})
                z->Linie(lEbenenId, lLayerId, 0, Polar(vorher, s, 4.0), Polar(vorher, s, 7.0), farbe, 3, 0);
        }
        // Between 12 and 24 pixels of spacing only points 3, 6, 9 and so on get a number; above 24
        // each one does.
        if (nummern && (jede || (i + 1) % 3 == 0)) {
            sMarke.Format("%d", i + 1);
            text(Polar(vorher, seite, 15.0));
        }
    }
}

// The look is settled in layers before the loop: later cases override earlier ones, so gefahr
// beats vorausschau, which beats vgKlasse. Step, arrival and speed labels additionally depend on
// the game not having started, the point numbers only on the halt.
void ZeichneVorschauBeschriftet(CQTxPkDepot* depot, bool spieler, const CQTamerixSpielFeld* feld,
                                double radius, bool beschriftet, bool frameText, bool vorausschau,
                                int32_t vgKlasse, int32_t gefahr) {
    if (!depot) return;
    CQPunktFolge& liste = *depot->HolListe();
    CQZeichnen* z = ZeichnenVon(feld);
    if (!z || liste.empty()) return;
    const double h = Abstand12(*feld, liste);
    if (!(h > 1.0)) return;
    const int32_t n = static_cast<int32_t>(liste.size());
    const bool ruht = Ruht(feld);
    const bool ohneSpiel = OhneNeuesSpiel(feld);
    const bool mitMarken = ruht && ohneSpiel;
    const double s = feld->GibMassstab();
    uint8_t punktFarbe = 177, linienFarbe = 193, textFarbe = 185;
    int32_t form = ruht ? 11 : 10;
    uint8_t breiteErste = 1, breiteSonst = 0;
    if (vgKlasse > 200) {
        form = 8;
        breiteSonst = 1;
    }
    // Replaces the form chosen for a high vgKlasse, but leaves the line width set there in place.
    if (vorausschau) {
        form = 10;
        if (spieler) { punktFarbe = 227; linienFarbe = 232; textFarbe = 222; }
        else { punktFarbe = 193; linienFarbe = 177; textFarbe = 227; }
    }
    // Danger overrides the colours and sets both line widths to 0, while the pixel form stays as
    // chosen above.
    if (gefahr > 0) {
        breiteErste = breiteSonst = 0;
        if (spieler) { punktFarbe = 237; linienFarbe = 237; textFarbe = 232; }
        else { punktFarbe = linienFarbe = textFarbe = 217; }
    }
    const bool strecken = h > 6.0;
    const bool frameModus = h > 36.0 && beschriftet;
    const bool alle = h > 72.0;
    // Follows the zoom but never drops below 6 pixels: a scale of 1 gives 8, a scale of 0.5 gives
    // 6.
    const int32_t kreisRadius = std::max(6, ZuInt32(8.0 * s));
    const int32_t eb = depot->lEbenenId, ly = depot->lLayerId;
    const uint32_t frame = feld->GibFrameZahl();
    CQPunkt vorher;
    ImBild(*feld, *liste.front(), vorher);
    CQPunkt b;
    CQString text;
    for (int32_t i = 0; i + 1 < n; ++i) {
        const CQPunkt& p = *liste[static_cast<std::size_t>(i + 1)];
        ImBild(*feld, p, b);
        const double a = vorher.Winkel(b);
        const bool letzter = i == n - 2;
        // Middle by list index, rounded down: with 11 points it is point 5, while the last is
        // point 10.
        const bool mitte = i + 1 == n / 2;
        z->Pixel(eb, ly, 0, form, b, punktFarbe);
        if (letzter || mitte) z->Kreis(z->PixelFlag(), eb, ly, 0, b, kreisRadius, letzter ? 185 : 177, 3, 127);
        if (letzter) {
            // Two further rings around the end point, 2 and 4 pixels wider. Their colours swap
            // between the player and others, which tells the two apart.
            z->Kreis(z->PixelFlag(), eb, ly, 0, b, kreisRadius + 2, spieler ? 217 : 222, 3, 127);
            z->Kreis(z->PixelFlag(), eb, ly, 0, b, kreisRadius + 4, spieler ? 222 : 217, 3, 127);
        }
        if (mitMarken && i == 0) {
            // lNr of the first forecast point serves as the step here, whereas ZeichneMitMarken
            // gets the step as a parameter.
            text.Format("+%d", p.lNr);
            z->Text(z->PixelFlag(), eb, ly, 0, text, "MM", Polar(vorher, a - kPi / 2.0, s * radius + 24.0), 9,
                    textFarbe, 3);
        }
        if (mitMarken && letzter) {
            // lNr counts frames from now, so adding the current frame gives the arrival: 40 at
            // frame 1000 shows 1040#.
            text.Format("%d#", Plus32(p.lNr, static_cast<int32_t>(frame)));
            z->Text(z->PixelFlag(), eb, ly, 0, text, "MM", Polar(b, a, 28.0), 9, textFarbe, 3);
        }
        // Ties the lines to the zoom as well as to the spacing: at a scale of 0.1 the points must
        // lie more than about 13 pixels apart, not just 6.
        if (strecken && h * s * 3.0 > 4.0)
            z->Linie(eb, ly, 0, Polar(vorher, a, 10.0), Polar(b, a + kPi, 10.0), linienFarbe, 3,
                     i == 0 ? breiteErste : breiteSonst);
        if (strecken && ruht && (alle || (i + 1) % 3 == 0)) {
            const CQPunkt ort = Polar(b, a + kPi / 2.0, 14.0);
            // Either the absolute frame or the running number is shown. The speed belongs to the
            // second branch, so it does not appear beside frame numbers.
            if (frameModus && frameText) {
                text.Format("%d", Plus32(p.lNr, static_cast<int32_t>(frame)));
                z->Text(z->PixelFlag(), eb, ly, 0, text, "MM", ort, 9, textFarbe, 3);
            } else {
                text.Format("%d", i + 1);
                z->Text(z->PixelFlag(), eb, ly, 0, text, "MM", ort, 9, textFarbe, 3);
                // VgText is called on the area type; for another kind of field the cast gives null
                // and the speed is left out.
                const auto* area = dynamic_cast<const CQTamerixArea*>(feld);
                // Reached only for points that get a number, so with numbers on every third point
                // a middle point 5 shows no speed. The text lies on the other side of the track
                // from the number and does not cover it.
                if ((letzter || mitte) && area && ohneSpiel) {
                    text.Format("(%s)", area->VgText(p.dGeschwindigkeit, 3).CStr());
                    z->Text(z->PixelFlag(), eb, ly, 0, text, "MM", Polar(b, a - kPi / 2.0, 28.0), 9, textFarbe, 3);
                }
            }
        }
        vorher.Setze(b.x, b.y);
    }
}

// Draws each point without a minimum distance or connecting lines. versatz is in field units and
// is added before conversion; null means the points are absolute. The first nine points stand out
// in the same index steps as a halted trail, the rest take the trail colour.
void CQTxPkDepot::ZeichnePunkte(const CQTamerixSpielFeld* feld, const CQPunkt* versatz, int32_t form) {
    HolListe();
    CQZeichnen* z = ZeichnenVon(feld);
    if (!z) return;
    CQPunkt b;
    for (std::size_t i = 0; i < pListe->size(); ++i) {
        const CQPunkt& p = *(*pListe)[i];
        ImBild(*feld, versatz ? p.x + versatz->x : p.x, versatz ? p.y + versatz->y : p.y, b);
        const uint8_t farbe = i < 2 ? 255 : i < 5 ? 177 : i < 9 ? 185 : cSpurFarbe;
        z->Pixel(lEbenenId, lLayerId, 0, form, b, farbe);
    }
}

// The caller must delete the result, which is an empty list, not null, when there are no extra
// points. pExtra is created even without a field.
CQPkListe* CQTxPkDepot::GibBildPunkte(const CQTamerixSpielFeld* feld) {
    if (!pExtra) pExtra = new CQPunktFolge();
    if (!feld) return nullptr;
    auto* ergebnis = new CQPkListe();
    const CQPunkt ecke = feld->GibSichtEcke();
    const double s = feld->GibMassstab();
    for (const CQPunkt* p : *pExtra) {
        CQPunkt q(*p);
        // Corner first, then scale: with the corner at 100 and a scale of 2, a field x of 150
        // becomes 100. The other fields of the point stay as copied, and AddKopieEnde copies once
        // more, so q may go out of scope.
        q.Setze((p->x - ecke.x) * s, (p->y - ecke.y) * s);
        ergebnis->AddKopieEnde(q);
    }
    return ergebnis;
}
