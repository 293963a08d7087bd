// Base step, drawing by display mode, hit tests and the note of a body.

#include <algorithm>
#include <cmath>

#include "area/CQTamerixArea.h"
#include "base/CQPkListe.h"
#include "base/Geometrie.h"
#include "draw/CQPxlDrw.h"
#include "draw/CQSpriteVrw.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQMobGeo.h"
#include "physics/CQMobPkL.h"
#include "sound/CQKrachVrw.h"
#include "sound/CQMusik.h"
#include "tasks/CQLeitLinie.h"

namespace {
constexpr double kAnzeigeSchritt = 0.01;  // shown condition per frame
constexpr int32_t kHuellEbene = 900;
constexpr int32_t kHuellLayer = 6000;
constexpr uint8_t kKeineFarbe = 3;
constexpr uint8_t kTransparenz = 127;
constexpr uint8_t kMarkerTransparenz = 2;
constexpr uint8_t kHuellFarbeStart = 227;
constexpr int32_t kMinHuellRadius = 4;  // pixels
constexpr double kPickPixel = 15.0;     // pixels added to the tolerance

// Hull-circle colour by the circle's number; 1 ... 99 and negative numbers
// keep the colour of the circle before.
uint8_t HuellFarbe(int32_t nr, uint8_t vorige) {
    if (nr == 0) return 217;
    if (nr >= 900) return 254;
    if (nr >= 800) return 173;
    if (nr >= 700) return 222;
    if (nr >= 600) return 94;
    if (nr >= 500) return 242;
    // The tests run from the highest limit down, so the first match wins. There is no test for
    // 400, so 450 fails the 500 test and shares 232 with the three hundreds.
    if (nr >= 300) return 232;
    if (nr >= 200) return 237;
    if (nr >= 100) return 227;
    return vorige;
}

// A missing switch counts as off, so a caller passing null for pause gets a running step.
bool Gesetzt(const uint8_t* schalter) {
    return schalter != nullptr && *schalter != 0;
}

// Compares just the first characters of the text, case-sensitively. A text shorter than the prefix
// does not match.
bool StarteMit(const CQString& text, const char* anfang) {
    return text.GibText().compare(0, std::char_traits<char>::length(anfang), anfang) == 0;
}
}  // namespace

// Advances lifetime, rotation and shown condition unless paused, then refreshes the screen
// position and the drawing lists in either case, so a paused body still follows a moved or zoomed
// view. False means that a form or the hull circles lack one of their two lists.
bool CQMobGeo::Aktualisiere(const uint8_t* pause, const uint8_t* drehen) {
    if (!Gesetzt(pause)) {
        // A lifetime of 0 is no countdown at all, so such a body does not expire here. The exodus
        // is set once, on the step from 1 to 0.
        if (lLebensDauer > 0) {
            --lLebensDauer;
            if (lLebensDauer == 0) SetzeExodus(true);
        }
        if (drehen != nullptr && *drehen == 1 && bFreiDrehen == 1) {
            // A single correction is enough while one step stays below a full turn. The result
            // lies above 0 and up to 2π: 0.01 with a step of -0.03 gives -0.02 and then about
            // 6.263, and an exact 0 becomes 2π.
            dWinkel += dDrehDx;
            if (dWinkel <= 0.0)
                dWinkel += kZweiPi;
            else if (dWinkel > kZweiPi)
                dWinkel -= kZweiPi;
        }
        if (lArt == ArtGrv) {
            // The min and max stop the shown value at the target, so it cannot swing around it:
            // from 0.495 towards 0.5 the step would give 0.505 and is held at 0.5.
            if (dZustand > dZustandAnzeige)
                dZustandAnzeige = std::min(dZustand, dZustandAnzeige + kAnzeigeSchritt);
            else if (dZustand < dZustandAnzeige)
                dZustandAnzeige = std::max(dZustand, dZustandAnzeige - kAnzeigeSchritt);
        } else {
            dZustandAnzeige = dZustand;
        }
    }
    // Without an area there is no view to map into; ptBild and the in-view flags keep their old
    // values and the step still counts as successful.
    if (pArea == nullptr) return true;
    ptBild = pArea->FeldZuBildKopie(ptPosition);

    const CQPunkt ecke = pArea->GibSichtEcke();
    const CQPunkt groesse = pArea->GibSichtGroesse();
    const double x = ptPosition.X();
    const double y = ptPosition.Y();
    const double r = dRadius;
    // The view is widened by the radius on each side, so a body is kept until its whole circle has
    // left. With a corner at 0, a width of 800 and a radius of 20, x must lie between -20 and 820,
    // both excluded.
    const bool imBild = x > ecke.X() - r && x < ecke.X() + groesse.X() + r &&
                        y > ecke.Y() - r && y < ecke.Y() + groesse.Y() + r;
    bImBild = bImBild2 = imBild ? 1 : 0;
    // Hidden or distant bodies skip the transformation to save work, unless bKontakt is set. Their
    // drawing lists then keep the values of the last transformed frame.
    if (!(imBild && bSichtbar != 0) && bKontakt == 0) return true;

    bool ergebnis = true;
    const double skala = pArea->GibMassstab() * dMassstab;
    for (CQMobPkL* form : aFormen) {
        if (form->GibListe() == nullptr || form->GibZeichenListe() == nullptr) {
            ergebnis = false;
            break;
        }
        // The drawing list is refilled from the base list before each transformation. Transforming
        // last frame's result instead would add up rotation, scale and offset from frame to frame.
        form->GibZeichenListe()->UebernimmWerte(*form->GibListe());
        form->GibZeichenListe()->Transformiere(skala, dWinkel, ptBild.X(), ptBild.Y());
    }
    // Handled even if the loop above stopped at an incomplete form, so the hull circles stay
    // current although the result is already false.
    if (pHuellKreise != nullptr) {
        if (pHuellKreise->GibListe() == nullptr || pHuellKreise->GibZeichenListe() == nullptr) {
            ergebnis = false;
        } else {
            pHuellKreise->GibZeichenListe()->UebernimmWerte(*pHuellKreise->GibListe());
            pHuellKreise->GibZeichenListe()->Transformiere(skala, dWinkel, ptBild.X(),
                                                           ptBild.Y());
        }
    }
    return ergebnis;
}

// ------------------------------------------------------------ drawing

bool CQMobGeo::Zeichne() {
    // Chooses the display mode, draws hull circles first and then the body. A body outside the
    // view or invisible counts as drawn successfully.
    bool ergebnis = true;
    if (bImBild == 1 && bSichtbar == 1) {
        int32_t modus = lAnzeigeModus;
        // A carried body takes over its carrier's mode. Mode 7 has no case in the switch below, so
        // it ends in the default branch and draws nothing.
        if (const CQMobGeo* traeger = GibZeichenTraeger()) {
            modus = traeger->lAnzeigeModus;
            // a carrier drawn as a pixel hides what it carries
            if (modus == 2 || modus == 3) modus = 7;
        }
        const bool zeigeHuellen = pArea != nullptr && pArea->IstZeigHullKreise();
        // Hull circles appear for an inactive body other than a target circle, by the body's own
        // flag, by the area's switch, or in mode 4, which also draws the body as in mode 0.
        if ((bAktiv == 0 && lTypus != TypZielKreis) || bHuellKreise != 0 || zeigeHuellen ||
            modus == 4)
            ZeichneHuellKreise(kKeineFarbe);

        CQZeichnen* zeichnen = HolZeichnen();
        const double groesse = GibBildMassstab() * dRadius;
        switch (modus) {
            case 0:
            case 4:
                if (aFormen.empty()) {
                    // A body without forms falls back to its sprite or pixel. A target circle
                    // without forms has nothing to draw, which is no failure.
                    ergebnis = lTypus == TypZielKreis ? true : ZeichneSpritePixel();
                } else {
                    for (CQMobPkL* form : aFormen) {
                        ergebnis = form->Zeichne(pArea, ptBild, dWinkel, groesse);
                        if (!ergebnis) break;
                    }
                }
                break;
            case 1:
                // The null test comes first in the chain, so a missing drawing object gives false
                // instead of a call through a null pointer.
                ergebnis = zeichnen != nullptr &&
                           zeichnen->Kreis(zeichnen->PixelFlag(), lEbene, lLayer,
                                           static_cast<int32_t>(lId), ptBild, lPixelGroesse,
                                           cFarbe1, kKeineFarbe, kTransparenz);
                break;
            case 2:
            case 6:
                ergebnis = zeichnen != nullptr &&
                           zeichnen->Pixel(lEbene, lLayer, static_cast<int32_t>(lId),
                                           lZeichenCode2, ptBild, cFarbe1);
                break;
            case 3:
                ergebnis = ZeichneSpritePixel();
                break;
            case 5:
                if (!aFormen.empty()) ergebnis = aFormen.front()->Zeichne(pArea, ptBild, dWinkel, groesse);
                break;
            default:
                break;
        }
    }
    // Outside the visibility test on purpose of order: the guide line is drawn even when its body
    // is out of view. A line whose drawing fails is deleted, and this does not change the result.
    if (pLeitLinie != nullptr && !pLeitLinie->Zeichne(pArea)) LoescheLeitLinie();
    return ergebnis;
}

// Uses the drawing list, whose circles Aktualisiere has already brought to screen coordinates.
// Returns true when at least one circle was drawn, so a body with no hull circles that carries
// nothing gives false.
bool CQMobGeo::ZeichneHuellKreise(uint8_t farbe2) {
    CQZeichnen* zeichnen = HolZeichnen();
    if (zeichnen == nullptr) return false;
    // The colour is carried from circle to circle. Numbers 50, 0, 12 give 227 (the start value),
    // 217 and 217 again.
    uint8_t farbe = kHuellFarbeStart;
    bool gezeichnet = false;
    const CQPkListe* liste = pHuellKreise != nullptr ? pHuellKreise->GibZeichenListe() : nullptr;
    if (liste != nullptr && liste->pListe != nullptr) {
        for (const CQPunkt* p : *liste->pListe) {
            farbe = HuellFarbe(p->lNr, farbe);
            // Keeps tiny circles visible when zoomed far out: a radius of 1.6 pixels is drawn as
            // 4.
            const int32_t radius = std::max(ZuInt32(p->dRadius), kMinHuellRadius);
            gezeichnet |= zeichnen->Kreis(zeichnen->PixelFlag(), kHuellEbene, kHuellLayer,
                                          static_cast<int32_t>(lId), *p, radius, farbe,
                                          farbe2 == 2 ? farbe : kKeineFarbe, kTransparenz);
        }
    }
    // The marker of a carrier takes the colour of the last hull circle, or the start colour when
    // there was none.
    if (TraegtAndere()) {
        gezeichnet |= zeichnen->Kreis(zeichnen->PixelFlag(), kHuellEbene, kHuellLayer,
                                      static_cast<int32_t>(lId), ptBild, bHuellKreise != 0 ? 3 : 4,
                                      farbe, kKeineFarbe, kMarkerTransparenz);
    }
    return gezeichnet;
}

bool CQMobGeo::ZeichneSpritePixel() {
    CQZeichnen* zeichnen = HolZeichnen();
    if (zeichnen == nullptr) return false;
    // In pixel mode, or with no sprite store, a plain pixel replaces the sprite and the animation
    // does not advance.
    if (zeichnen->PixelFlag() || zeichnen->GibSprites() == nullptr)
        return zeichnen->Pixel(lEbene, lLayer, static_cast<int32_t>(lId), lZeichenCode1, ptBild,
                               cFarbe1);
    const double richtung = GibSpriteRichtung();
    uint32_t id = lId;
    if (pAnimation != nullptr) {
        std::vector<uint32_t>& ids = pAnimation->aZeichenIds;
        // The animation's sprites are created on the first draw that finds the id list empty;
        // later draws just turn the list, so no sprite is made twice.
        if (ids.empty()) {
            for (std::size_t i = 0; i < pAnimation->aBilder.size(); ++i) {
                // The first picture runs under the body's own id, and each further one needs a
                // fresh id from the area so that it does not replace the first.
                const uint32_t nr = i == 0 || pArea == nullptr ? lId : pArea->HolNeueObjektId();
                const uint32_t erhalten =
                    zeichnen->PixelSprite(lEbene, lLayer, nr, pAnimation->aBilder[i], ptBild,
                                          dRadius, richtung, cFarbe1);
                if (erhalten != 0)
                    ids.push_back(erhalten);
                else if (i != 0)
                    GibZeichenIdFrei(nr);  // nothing made under it
            }
        } else {
            // The front id is the picture shown. With lSchritte 5 the list turns on every fifth
            // call, {a, b, c} becoming {b, c, a}. The test for a positive step count also keeps
            // the modulo from dividing by zero.
            ++pAnimation->lZaehler;
            if (pAnimation->lSchritte > 0 &&
                pAnimation->lZaehler % static_cast<uint32_t>(pAnimation->lSchritte) == 0)
                std::rotate(ids.begin(), ids.begin() + 1, ids.end());
        }
        if (!ids.empty()) id = ids.front();
    }
    CQSprite* sprites = zeichnen->GibSprites();
    // An existing sprite is moved and turned in place; the creation at the end is reached just
    // when the store knows nothing under the id.
    if (SpriteInstanz* instanz = sprites->Finde(id)) {
        const CQFarbEintrag* palette = zeichnen->GibPalette();
        if (cFarbe1 != 1 && palette != nullptr) {
            const sf::Color farbe = palette[cFarbe1].Farbe;
            sprites->AktualisiereSprite(instanz, ptBild, -dRadius, richtung, true, &farbe);
        } else {
            sprites->AktualisiereSprite(instanz, ptBild, -dRadius, richtung, true);
        }
        return id != 0;
    }
    return zeichnen->PixelSprite(lEbene, lLayer, id, lZeichenCode1, ptBild, dRadius, richtung,
                                 cFarbe1) != 0;
}

// ------------------------------------------------------------ hit tests

uint32_t CQMobGeo::TrefferTest(const CQPunkt& punkt, const double& reichweite,
                               const int32_t& pixel) {
    bMausUeber = 0;
    // An active target circle can be hit even while it is out of view; other bodies must be in
    // view.
    const bool zielKreis = lArt == ArtMbl && lTypus == TypZielKreis && bAktiv != 0;
    if (bImBild != 1 && !zielKreis) return 0;
    const double zoom = pArea != nullptr && pArea->GibMassstab() > 0.0 ? pArea->GibMassstab() : 1.0;
    const double n = pixel;
    // The larger of two tolerances in field units wins. With pixel 5, zoom 2 and reichweite 3 they
    // are (5 + 15) / 2 = 10 and 2.5 + 3 = 5.5, so 10 counts; with reichweite 20 the second gives
    // 22.5.
    const double weite = std::max((n + kPickPixel) / zoom, n / zoom + reichweite);
    return punkt.Abstand(ptPosition) < weite ? lId : 0;
}

// The point is relative to the body's centre, as its own length serves as the distance.
// gespeichert selects the stored circles, otherwise the rotated ones are tested.
bool CQMobGeo::IstPunktInForm(const CQPunkt* punkt, const bool& gespeichert) const {
    if (punkt == nullptr) return false;
    const double abstand = std::hypot(punkt->X(), punkt->Y());
    if (pHuellKreise == nullptr) return abstand < dRadius;
    const CQPkListe* liste = gespeichert ? pHuellKreise->GibListe() : pHuellKreise->GibGedreht();
    if (liste != nullptr && liste->pListe != nullptr) {
        for (const CQPunkt* p : *liste->pListe)
            if (punkt->Abstand(*p) < p->dRadius) return true;
    }
    // With hull circles the radius alone no longer decides; a small core still hits. For a radius
    // of 40 a point at 9 hits without touching a circle, one at 11 does not.
    return abstand < dRadius / 4.0;
}

// ------------------------------------------------------------ note

namespace {
// The note instrument of the area's world when its bank is loaded.
bool InstrumentGeladen(CQTamerixArea* area) {
    if (area == nullptr || area->HolWelt() == nullptr) return false;
    return GeladenesInstrument(area->HolWelt()->HolMusik()) != nullptr;
}
}  // namespace

void CQMobGeo::BestimmeNote() {
    CQString note;
    bool gefunden = false;
    if (sName.EqualsNoCase(CQString("AREAMOBIL"))) {
        note = "a";
        gefunden = true;
    } else if (StarteMit(sName, "aa") && sName.Find(CQString(".Note")) >= 0) {
        // "aaC4.Note" has the suffix at 4, so two characters from position 2 give "C4". The suffix
        // cannot start before 2 because the name begins with "aa"; "aa.Note" gives an empty note
        // and counts as not found.
        note = sName.Mid(2, sName.Find(CQString(".Note")) - 2);
        gefunden = note.GetLength() > 0;
    } else if (lTypus == TypZielKreis && StarteMit(sName, "Note") &&
               sName.Find(CQString("(")) >= 0) {
        const int32_t auf = sName.Find(CQString("("));
        // For "Note(_C4)" the length is 9 and the bracket at 4, which leaves 3 characters, "_C4";
        // the separator is then dropped and "C4" remains.
        const int32_t anzahl = sName.GetLength() - auf - 2;  // without the last character
        if (anzahl > 0) note = sName.Mid(auf + 1, anzahl);
        if (note.GetLength() > 0) {
            const char c = note.GibText()[0];
            if (c == '_' || c == '-' || c == '/' || c == '~') note = note.Mid(1);
        }
        gefunden = note.GetLength() > 0;
    }
    // The index is cleared first, so a name without a note cannot keep an old index; sNote keeps
    // its former text in that case.
    lNotenIndex = KeineNote;
    if (!gefunden) return;
    sNote = note;
    // Without a loaded instrument the text is kept but the index stays KeineNote.
    if (InstrumentGeladen(pArea)) lNotenIndex = NotenIndex(sNote);
}

// An empty text clears the index and leaves sNote as it was.
void CQMobGeo::SetzeNote(const CQString& text) {
    lNotenIndex = KeineNote;
    if (text.GetLength() == 0) return;
    sNote = text;
    if (InstrumentGeladen(pArea)) lNotenIndex = NotenIndex(sNote);
}
