/*
 * Edits the settings of a play field on copies. HolEinstellungen reads the owning area's values
 * into switches and texts, Zeige draws and edits them frame by frame, and SchreibeAlles hands them
 * back when OK is clicked; until then the area keeps its old settings. The row number is the
 * shared key: Zeige walks rows 1 to 14, and SchalterVon, TextVon and Begrenze find the copy or the
 * range that belongs to a row. Saving and loading share one field order in Felder.
 */
#include "editor/CQEgbEstObjDtn.h"

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQBinStream.h"
#include "base/CQFeldStrom.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "game/CQTamerixWelt.h"
#include "ui/CQBalken.h"
#include "ui/CQBefehle.h"
#include "ui/CQEingabeFeld.h"
#include "ui/CQFenster.h"
#include "ui/CQKlickFeld.h"
#include "ui/CQTextFeld.h"

namespace {

constexpr double kBreite = 250.0;
constexpr double kHoehe = 480.0;
constexpr double kLabelBreite = 216.0;
constexpr double kFeldBreite = 67.0;
constexpr double kOkBreite = 100.0;
constexpr uint8_t kSchrift = 9;
// The row numbers are tied to the header's counts, six switches before row 7 and five number rows
// up to row 11. Moving a row means changing the label arrays and the lookups SchalterVon and
// TextVon with it.
constexpr int32_t kErsteZahl = 7;       // number rows 7 to 11
constexpr int32_t kRandArtZeile = 11;
constexpr int32_t kGroessenZeile = 12;
constexpr int32_t kVerdoppelZeile = 13;
constexpr int32_t kOkZeile = 14;

struct Texte {
    CQString Titel{"Spiel-Feld"};
    CQString Ok{" OK "};
    // Rows 1 to 6 and 13: on, off.
    CQString An[7] = {CQString("SRT: (E=m*c\xB2)  <Ein>/Aus"), CQString("Radar:  <Ein>/Aus"),
                      CQString("LandungErlaubt:  <Ein>/Aus"), CQString("Frieden:  <Ein>/Aus"),
                      CQString("Neutrale:  <Ein>/Aus"), CQString("Gravitation  <Ein>/Aus"),
                      CQString("SpielFeldVerdoppelung")};
    // Must keep the index order of An, because Zeige picks from either array with the same index.
    // The last entry equals its partner, so the doubling row shows its state by its box alone.
    CQString Aus[7] = {CQString("SRT:  Ein/<Aus>"), CQString("Radar:  Ein/<Aus>"),
                       CQString("LandungErlaubt:  Ein/<Aus>"), CQString("Frieden:  Ein/<Aus>"),
                       CQString("Neutrale:  Ein/<Aus>"), CQString("Gravitation  Ein/<Aus>"),
                       CQString("SpielFeldVerdoppelung")};
    CQString Zahl[5] = {CQString("Stosszahl(Asteroid)"), CQString("Stosszahl(Planet)"),
                        CQString("Stosszahl(Gravitator)"), CQString("Stosszahl(AreaMobil)"),
                        CQString("RandArt(0..5)")};
};

// The labels are built on the first call and shared by later frames, so drawing a row constructs
// no label strings.
const Texte& GibTexte() {
    static const Texte texte;
    return texte;
}

}  // namespace

CQEgbEstObjDtn::CQEgbEstObjDtn() { KlassenName = "CQEgbEstObjDtn"; }

// When Platziere fails, the copies keep the header's default values.
CQEgbEstObjDtn::CQEgbEstObjDtn(CQTamerixArea* area) : CQEgbEstObjDtn() {
    if (Platziere(area, kBreite, kHoehe)) HolEinstellungen();
}

// The order of these calls is the stream format for both directions. A field added or moved here
// changes saving and loading together, but data written in the former order no longer fits. S is
// const when saving and non-const when loading.
template <class S, class F>
void CQEgbEstObjDtn::Felder(S& s, F&& f) {
    f(s.Position);
    f(s.ZweitPunkt);
    f(s.StosszahlAsteroid);
    f(s.StosszahlPlanet);
    f(s.StosszahlGravitator);
    f(s.StosszahlAreaMobil);
    f(s.RandArt);
    f(s.Breite);
    f(s.Hoehe);
}

// Without the object record; the switches and the open flag are not stored.
void CQEgbEstObjDtn::Speichern(CQBinOStream& os) const { Felder(*this, FeldSchreiber{os}); }

void CQEgbEstObjDtn::Laden(CQBinIStream& is) { Felder(*this, FeldLeser{is}); }

void CQEgbEstObjDtn::HolEinstellungen() {
    if (!Besitzer) return;
    SRT = Besitzer->IstSRT();
    Radar = Besitzer->IstRadarAn();
    LandungErlaubt = Besitzer->IstLandungErlaubt();
    Frieden = Besitzer->IstFrieden();
    // Party number 0 means the neutral party is on; SchreibeAlles writes 0 for on and -1 for off.
    Neutrale = Besitzer->GibNeutralePartei() == 0;
    Gravitation = Besitzer->IstGravitation();
    // The copies hold three decimals, and OK writes the text's value: a coefficient of 0.12345 is
    // shown and written back as 0.123.
    StosszahlAsteroid.Format("%0.3f", Besitzer->GibStosszahlAsteroid());
    StosszahlPlanet.Format("%0.3f", Besitzer->GibStosszahlPlanet());
    StosszahlGravitator.Format("%0.3f", Besitzer->GibStosszahlGravitator());
    StosszahlAreaMobil.Format("%0.3f", Besitzer->GibStosszahlAreaMobil());
    RandArt.Format("%d", Besitzer->GibRandArt());
    // Doubling is an order, not a state of the area, so there is nothing to read and it starts
    // switched off.
    Verdoppelung = false;
}

// Shares the row lookup of the const overload. Dropping const is allowed because the pointer leads
// back into this non-const object.
bool* CQEgbEstObjDtn::SchalterVon(int32_t zeile) {
    return const_cast<bool*>(static_cast<const CQEgbEstObjDtn*>(this)->SchalterVon(zeile));
}

// Valid for rows 1 to 6 and 13 only, since any other row would index outside the six entries. Row
// 3 gives schalter[2], the landing switch.
const bool* CQEgbEstObjDtn::SchalterVon(int32_t zeile) const {
    const bool* schalter[] = {&SRT, &Radar, &LandungErlaubt, &Frieden, &Neutrale, &Gravitation};
    return zeile == kVerdoppelZeile ? &Verdoppelung : schalter[zeile - 1];
}

CQString* CQEgbEstObjDtn::TextVon(int32_t zeile) {
    return const_cast<CQString*>(static_cast<const CQEgbEstObjDtn*>(this)->TextVon(zeile));
}

// Valid for rows 7 to 11 only: row 9 gives texte[2], the gravitator's coefficient.
const CQString* CQEgbEstObjDtn::TextVon(int32_t zeile) const {
    const CQString* texte[] = {&StosszahlAsteroid, &StosszahlPlanet, &StosszahlGravitator,
                               &StosszahlAreaMobil, &RandArt};
    return texte[zeile - kErsteZahl];
}

// Replaces the text only when its value is out of range: edge mode 7 becomes "5", a coefficient of
// 1.5 becomes "1.0". Text within the range stays exactly as typed, so an entry such as "0."
// survives on the way to "0.25".
void CQEgbEstObjDtn::Begrenze(int32_t zeile, CQString& text) const {
    if (zeile == kRandArtZeile) {
        const int32_t art = text.ToLong();
        if (art < 0) text = "0";
        if (art > 5) text = "5";
        return;
    }
    const double k = ZuDouble(text);
    if (k < 0.0) text = "0.0";
    if (k > 1.0) text = "1.0";
}

// Needs a valid Besitzer; Zeige gets here only after HolWeltUndBefehle has succeeded.
void CQEgbEstObjDtn::SchreibeAlles() {
    Besitzer->SetzSRT(SRT);
    Besitzer->SetzRadar(Radar);
    Besitzer->SetzFrieden(Frieden);
    // The landing row is written as well: a row that flips but never
    // reaches the area would mislead.
    Besitzer->SetzLandungErlaubt(LandungErlaubt);
    Besitzer->SetzNeutralePartei(Neutrale ? 0 : -1);
    Besitzer->SetzGravitation(Gravitation);
    Besitzer->SetzStosszahlAsteroid(ZuDouble(StosszahlAsteroid));
    Besitzer->SetzStosszahlPlanet(ZuDouble(StosszahlPlanet));
    Besitzer->SetzStosszahlGravitator(ZuDouble(StosszahlGravitator));
    Besitzer->SetzStosszahlAreaMobil(ZuDouble(StosszahlAreaMobil));
    // Comes after the four setters, so that the objects are given the new coefficients and not the
    // previous ones.
    if (CQTamerixAreaObj* obj = Besitzer->HolAreaObj()) obj->VerteileStosszahlen();
    Besitzer->SetzRandArt(RandArt.ToLong());
    // The switch is cleared as it is used, so a further OK does not double the field again.
    if (Verdoppelung) {
        Verdoppelung = false;
        Besitzer->VerdoppleFeld();
    }
    // OK also closes the panel; Zeige returns this flag at the end of the same frame.
    Offen = false;
}

// Widgets are built, asked for their state and dropped within the frame, so whatever must last
// until the next one (activity flags, texts, switches) is kept in members and passed in again.
bool CQEgbEstObjDtn::Zeige(const CQPunkt& grenze, bool& aufPanel, bool& panelGezogen) {
    CQTamerixWelt* welt = nullptr;
    CQBefehle* befehle = nullptr;
    if (!HolWeltUndBefehle(welt, befehle)) return Offen;
    const Texte& t = GibTexte();

    const CQFenster fenster(grenze, welt, kSchrift, true, true, Position, t.Titel, Breite, Hoehe,
                            befehle, false, 0.0, 0, 0, Gezogen);
    if (!NachFenster(fenster, aufPanel, panelGezogen)) return false;

    const double u = fenster.GibRand();
    const CQPunkt b = fenster.GibInnenEcke();

    // The object number is tried first among the gravity bodies, then among the craft. With
    // nothing found the last name stays on display.
    if (CQTamerixAreaObj* obj = Besitzer->HolAreaObj()) {
        if (const uint32_t id = obj->GibMausObjekt()) {
            const CQMobile* objekt = obj->FindeGrv(id);
            if (!objekt) objekt = obj->FindeMbl(id);
            if (objekt) NameUnterMaus = objekt->GibName();
        }
    }

    Zeile.Format("UnterMaus: <%s>", NameUnterMaus.CStr());
    // The first line's height sets the pitch of all rows: with u = 2 and a text height of 14, s is
    // 24 and row 3 starts 72 below the inner corner.
    double s = 0.0;
    {
        const CQTextFeld text(grenze, welt, kSchrift, false, Zeile, CQPunkt(b.X() + u, b.Y() + 2.0 * u),
                              Mitte, Breite - 4.0 * u, 0.0, nullptr, true);
        s = 5.0 * u + text.Hoehe;
    }
    for (int32_t k = 1; k <= kOkZeile; ++k) {
        const double y = b.Y() + k * s;
        if (k == kGroessenZeile) {
            // Read from the area in each frame, not from a copy, since this row cannot be edited.
            const CQPunkt feld = Besitzer->GibFeldGroesse();
            Zeile.Format("SpielFeld: (%0.0f / %0.0f)", feld.X(), feld.Y());
            const CQTextFeld text(grenze, welt, kSchrift, false, Zeile,
                                  CQPunkt(b.X() + u, y + 2.0 * u), Mitte, Breite - 4.0 * u, 0.0,
                                  nullptr, true);
        } else if (k == kOkZeile) {
            const CQBalken ok(grenze, welt, kSchrift, OkAktiv,
                              CQPunkt(b.X() + (Breite - kOkBreite) / 2.0, y), t.Ok, kOkBreite, 0.0,
                              befehle, true);
            OkAktiv = ok.IstAktiv();
            // The click is taken before it is acted on, so that it is not still pending for
            // whatever asks next. OK is the last row, so edits made in this frame are already in
            // the copies.
            if (OkAktiv && KlickAnstehend(*befehle)) {
                NimmKlick(*befehle);
                SchreibeAlles();
            }
        } else if (k >= kErsteZahl && k <= kRandArtZeile) {
            const CQTextFeld label(grenze, welt, kSchrift, false, t.Zahl[k - kErsteZahl],
                                   CQPunkt(b.X() + u, y + 2.0 * u), Links, kLabelBreite - 50.0,
                                   0.0, nullptr, true);
            // The flags of the number rows follow the six switch flags: row 9 uses 6 + 9 - 7 = 8.
            bool& aktiv = Aktivitaet[Schalter + k - kErsteZahl];
            CQString& text = *TextVon(k);
            CQEingabeFeld feld(grenze, welt, kSchrift, aktiv,
                               CQPunkt(b.X() + kLabelBreite - 50.0 + 3.0 * u, y + u), text, 0,
                               kFeldBreite, 0.0, befehle, false);
            aktiv = feld.IstAktiv();
            // The range is enforced after each keyboard input, so OK can write the texts without
            // testing them again.
            if (aktiv && feld.Tastatur()) {
                text = feld.GibText();
                Begrenze(k, text);
            }
        } else {
            // Row 13 breaks the row-minus-one rule: its activity flag is the last one, 11, and its
            // label is entry 6. Rows 1 to 6 use 0 to 5 for both.
            const int32_t i = k == kVerdoppelZeile ? Aktivitaeten - 1 : k - 1;
            const int32_t textNr = k == kVerdoppelZeile ? 6 : k - 1;
            bool& schalter = *SchalterVon(k);
            const CQTextFeld label(grenze, welt, kSchrift, false,
                                   schalter ? t.An[textNr] : t.Aus[textNr],
                                   CQPunkt(b.X() + u, y + u), Links, kLabelBreite, 0.0, nullptr,
                                   true);
            const CQKlickFeld box(grenze, welt, kSchrift, schalter,
                                  CQPunkt(b.X() + 3.0 * u + kLabelBreite, y + u), 0.0, 0.0, befehle,
                                  true);
            Aktivitaet[i] = box.IstAktiv();
            // Label and box were built with the old state, so the flip shows from the next frame
            // on.
            if (Aktivitaet[i] && KlickAnstehend(*befehle)) {
                NimmKlick(*befehle);
                schalter = !schalter;
            }
        }
    }
    return Offen;
}
