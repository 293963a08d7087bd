/*
 * Lets the user set up an area's gravity-field display through a panel that keeps its own copy of
 * seven settings. The constructor fills the copy with Uebernimm; in each frame Zeige notes the
 * copy, lets the widgets change it and compares. Only a difference sends the copy back through
 * SchreibeInFeld and has the field sampled again. The panel does not reread the field between
 * frames, so a change writes all seven settings over whatever the field holds by then.
 */
#include "editor/CQEgbGravFeld.h"

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQBinStream.h"
#include "base/CQFeldStrom.h"
#include "base/CQString.h"
#include "base/Geometrie.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQGravFeld.h"
#include "ui/CQBefehle.h"
#include "ui/CQFenster.h"
#include "ui/CQKlickFeld.h"
#include "ui/CQSchieberH.h"
#include "ui/CQTextFeld.h"

namespace {

constexpr double kBreite = 224.0;
constexpr double kHoehe = 261.0;
constexpr double kSchieberHoehe = 42.0;
constexpr double kAbstand = 6.0;
constexpr double kEinzug = 3.0;
constexpr uint8_t kSchrift = 9;

struct Texte {
    CQString Titel{"GravFeld"};
    CQString KraftRichtung{"KraftRichtung zeigen"};
    // A hex escape takes in every hex digit that follows it. The text after one must therefore not
    // go on with a digit or a letter from a to f, unless the literal is split there.
    CQString HoehenLinien{"H\xF6henLinien zeigen"};
    CQString Impuls{"<Impuls>/Beschleunigung"};
    CQString Beschleunigung{"Impuls/<Beschleunigung>"};
    CQString Quadrat{"<Quadrat>/Linear"};
    CQString Linear{"Quadrat/<Linear>"};
    CQString XTeilung{"X-Teilung"};
    CQString YTeilung{"Y-Teilung"};
    CQString Takt{"Kalk\xFCl/Asek"};
};

const Texte& GibTexte() {
    static const Texte texte;
    return texte;
}

}  // namespace

CQEgbGravFeld::CQEgbGravFeld() { KlassenName = "CQEgbGravFeld"; }

// If there is no field to take over, the sliders get starting values within their ranges.
// Otherwise the settings are copied first, and the field is sampled before it is drawn.
CQEgbGravFeld::CQEgbGravFeld(CQTamerixArea* area) : CQEgbGravFeld() {
    if (!Platziere(area, kBreite, kHoehe)) return;
    CQTamerixAreaObj* obj = Besitzer->HolAreaObj();
    CQGravFeld* feld = obj ? obj->GibGravFeld() : nullptr;
    if (!feld) {
        XTeilung = 21;
        YTeilung = 17;
        Takt = 1;
        return;
    }
    Uebernimm(*feld);
    Besitzer->SetzGravFeld(true);
    feld->Abtasten();
    feld->Zeichne();
}

// One order for saving and loading; the open flag passes through SchalterByte instead of going to
// f directly.
template <class S, class F>
void CQEgbGravFeld::Felder(S& s, F&& f) {
    f(s.Position);
    f(s.Breite);
    f(s.Hoehe);
    SchalterByte(f, s.Offen);
}

// Without the object record; the display's settings are not stored.
void CQEgbGravFeld::Speichern(CQBinOStream& os) const { Felder(*this, FeldSchreiber{os}); }

void CQEgbGravFeld::Laden(CQBinIStream& is) { Felder(*this, FeldLeser{is}); }

// The field keeps its flags as numbers, and any value other than 0 counts as on. SchreibeInFeld
// returns them as exactly 1 or 0.
void CQEgbGravFeld::Uebernimm(const CQGravFeld& feld) {
    Takt = feld.lIntervall;
    XTeilung = feld.lSpalten;
    YTeilung = feld.lZeilen;
    KraftRichtung = feld.bKraftRichtung != 0;
    HoehenLinien = feld.bHoehenLinien != 0;
    Impuls = feld.bImpuls != 0;
    Quadrat = feld.bQuadrat != 0;
}

void CQEgbGravFeld::SchreibeInFeld(CQGravFeld& feld) const {
    feld.SetzeIntervall(Takt);
    feld.SetzeSpalten(XTeilung);
    feld.SetzeZeilen(YTeilung);
    feld.bKraftRichtung = KraftRichtung ? 1 : 0;
    feld.bHoehenLinien = HoehenLinien ? 1 : 0;
    feld.bImpuls = Impuls ? 1 : 0;
    feld.bQuadrat = Quadrat ? 1 : 0;
}

// Without a field the frame ends before the window is drawn, and the result is still Offen.
bool CQEgbGravFeld::Zeige(const CQPunkt& grenze, bool& aufPanel, bool& panelGezogen) {
    CQTamerixWelt* welt = nullptr;
    CQBefehle* befehle = nullptr;
    if (!HolWeltUndBefehle(welt, befehle)) return Offen;
    CQTamerixAreaObj* obj = Besitzer->HolAreaObj();
    CQGravFeld* feld = obj ? obj->HolGravFeld() : nullptr;
    if (!feld) return Offen;
    // Must be taken before the widgets run, because they write straight into the members.
    const Einstellungen vorher = Jetzt();
    const Texte& t = GibTexte();

    {
        const CQFenster fenster(grenze, welt, kSchrift, true, true, Position, t.Titel, Breite,
                                Hoehe, befehle, false, 0.0, 0, 0, Gezogen);
        if (!NachFenster(fenster, aufPanel, panelGezogen)) return false;

        const CQPunkt koerper = fenster.GibInnenEcke();
        const double rechts = fenster.KoerperUntenRechts.X();
        CQPunkt p(koerper.X() + kEinzug, koerper.Y() + kEinzug);
        // The order must match the label array further down, as both are read with the same index.
        bool* flags[] = {&KraftRichtung, &HoehenLinien, &Impuls, &Quadrat};
        for (int32_t i = 0; i < 4; ++i) {
            bool& flag = *flags[i];
            // The box exists only in the inner block, so its edges are carried out for placing the
            // label and the next row.
            double unten = 0.0;
            double boxRechts = 0.0;
            {
                const CQKlickFeld box(grenze, welt, kSchrift, flag, p, 0.0, 0.0, befehle, true);
                if (box.IstAktiv() && KlickAnstehend(*befehle)) {
                    NimmKlick(*befehle);
                    flag = !flag;
                    welt->SetzEinzelSchritt(true);
                }
                unten = box.UntenRechts.Y();
                boxRechts = box.UntenRechts.X();
            }
            // Built after the click was handled, so the label already names the new state in this
            // frame, while the box still shows the old one.
            const CQString* texte[] = {&t.KraftRichtung, &t.HoehenLinien,
                                       Impuls ? &t.Impuls : &t.Beschleunigung,
                                       Quadrat ? &t.Quadrat : &t.Linear};
            const double x = boxRechts + kAbstand;
            const CQTextFeld label(grenze, welt, kSchrift, false, *texte[i], CQPunkt(x, p.Y()),
                                   Links, rechts - x - kEinzug, 0.0, befehle, true);
            p.Setze(koerper.X() + kEinzug, unten + kAbstand);
        }
        // Ties a slider to the members it drives, so that one loop serves all three.
        struct Schieber {
            bool* aktiv;
            int32_t* wert;
            const CQString* text;
            double min, max;
        };
        const Schieber schieber[] = {{&SchieberXAktiv, &XTeilung, &t.XTeilung, 9.0, 51.0},
                                     {&SchieberYAktiv, &YTeilung, &t.YTeilung, 7.0, 39.0},
                                     {&SchieberTaktAktiv, &Takt, &t.Takt, 1.0, 95.0}};
        for (const Schieber& s : schieber) {
            const CQSchieberH regler(grenze, welt, kSchrift, p, rechts - p.X() - kEinzug,
                                     kSchieberHoehe, *s.aktiv, *s.text, 0.0,
                                     static_cast<double>(*s.wert), 0, s.min, s.max, befehle);
            *s.aktiv = regler.IstAktiv();
            // The value is taken only while the slider is active. Drawing alone changes nothing,
            // even for a value outside the slider's range.
            if (*s.aktiv) *s.wert = ZuInt32(regler.Wert);
            p.Setze(koerper.X() + kEinzug, regler.UntenRechts.Y() + kAbstand);
        }
    }

    if (!(Jetzt() == vorher)) {
        SchreibeInFeld(*feld);
        // With both switches off the display is turned off. The settings are still written and the
        // field is sampled, but nothing is drawn.
        const bool zeigen = KraftRichtung || HoehenLinien;
        Besitzer->SetzGravFeld(zeigen);
        feld->Abtasten();
        if (zeigen) feld->Zeichne();
    }
    return Offen;
}
