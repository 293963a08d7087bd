/*
 * Builds and runs the panel that puts a new craft into the owner's area. Each frame Schritt draws
 * the window, lets every text row edit its value, applies the row's rule once the input is to be
 * taken over, and leaves the placing with mouse and keys to the base class. Erzeuge turns the row
 * values and the two chosen points into a CQAreaMbl. The flags in Rasse tie the parts together:
 * they give the craft its party and the picture its tint. Felder fixes the order in which the
 * panel's state is stored.
 */
#include "editor/CQEgbMachAreaMobil.h"

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQBinStream.h"
#include "base/CQFeldStrom.h"
#include "craft/CQAreaMbl.h"
#include "defs/CQDefAreaMbl.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQMark.h"
#include "ui/CQBefehle.h"
#include "ui/CQFenster.h"
#include "ui/CQKlickFeld.h"
#include "ui/CQTextFeld.h"

namespace {

constexpr double kBreite = 420.0;
constexpr double kHoehe = 439.0;
constexpr uint8_t kSchrift = 9;
constexpr double kLabel = 140.0;
constexpr int32_t kInfoZeichen = 17;
// Indexed by party number like Rasse and the labels <0> to <4>, so the order must stay the same in
// all three: party 3 gives tint 242.
constexpr uint8_t kParteiFarbe[CQEgbMachAreaMobil::Parteien] = {222, 227, 217, 242, 234};
constexpr uint8_t kOhnePartei = 253;

struct Beschriftung {
    CQString Titel{"Mach ein AreaMobil-Objekt"};
    CQString Typ{"Typ:"};
    CQString A1{"<A1>"};
    CQString Vg{"AktVg(0..100)[%]:"};
    CQString UmlaufObj{"UmlaufBahn(Obj):"};
    CQString UmlaufRa{"UmlaufBahn(Ra):"};
    CQString Rassen{"Rassen:"};
    CQString Partei[CQEgbMachAreaMobil::Parteien] = {CQString("<0>"), CQString("<1>"),
                                                     CQString("<2>"), CQString("<3>"),
                                                     CQString("<4>")};
    // The hex escape ends before the 'h', which is no hex digit. A following letter from a to f
    // would be swallowed by it and would need a split literal.
    CQString Punkt{"Bitte EinsatzPunkt|'M'itte w\xE4hlen .."};
    CQString Richtung{"Bitte EinsatzRichtung|('0'..'7') w\xE4hlen .."};
};

// Built on the first call, not at program start, and then shared by all frames, so the strings are
// not made anew for each one.
const Beschriftung& GibTexte() {
    static const Beschriftung texte;
    return texte;
}

}  // namespace

const char* const CQEgbMachAreaMobil::BildListe[] = {
    "RDia_AreaMobil",    "RDia_AreaMobil1KTBG", "RDia_AreaMobil1KTGT", "RDia_AreaMobil1KTRD",
    "RDia_NahAufklarer", "RDia_Aufklarer",      "RDia_FernAufklarer",  "RDia_Barkasse",
    "RDia_Pinasse",      "RDia_TankerKwTw"};

// A virtual call in a constructor stays in the class being built, so this runs the Initialisiere
// below.
CQEgbMachAreaMobil::CQEgbMachAreaMobil() : CQEgbMachMitFeldern(BildListe, BildListenZahl, 0.015) {
    Initialisiere();
}

// The delegated constructor has finished its reset before the owner and the size are set here; a
// later Initialisiere starts over from the defaults.
CQEgbMachAreaMobil::CQEgbMachAreaMobil(CQTamerixArea* area) : CQEgbMachAreaMobil() {
    MitBesitzer(area, kBreite, kHoehe);
}

void CQEgbMachAreaMobil::Initialisiere() {
    InitialisiereMach("CQEgbMachAreaMobil", "AREAMOBIL");
    AreaMobilSchalter = false;
    // Party 1 is preselected, the same one GibPartei falls back to.
    for (int32_t k = 0; k < Parteien; ++k) Rasse[k] = k == 1;
}

// One list serves both reading and writing, so its order is the stream layout: moving, adding or
// dropping an entry makes stored panels unreadable. Typ comes before the texts of MachTexte, the
// party flags run from 0 to 4.
template <class S, class F>
void CQEgbMachAreaMobil::Felder(S& s, F&& f) {
    KopfFelder(s, f);
    f(s.Typ);
    MachTexte(s, f);
    SchalterByte(f, s.AreaMobilSchalter);
    for (auto& rasse : s.Rasse) SchalterByte(f, rasse);
    f(s.BildIndex);
}

// The header declares this instantiation extern, so it has to exist once, here, after the body of
// Felder that the base relies on.
template class CQEgbMachMitFeldern<CQEgbMachAreaMobil>;

// Searches downwards, so with flags 1 and 3 both set, as a stored record may hold them, the result
// is 3.
int32_t CQEgbMachAreaMobil::GibPartei() const {
    for (int32_t k = Parteien - 1; k >= 0; --k)
        if (Rasse[k]) return k;
    return 1;
}

// Same search as GibPartei, so tint and party agree; only without any flag do they part, with tint
// 253 but party 1.
uint8_t CQEgbMachAreaMobil::GibTonFarbe() const {
    for (int32_t k = Parteien - 1; k >= 0; --k)
        if (Rasse[k]) return kParteiFarbe[k];
    return kOhnePartei;
}

void CQEgbMachAreaMobil::WaehlePartei(int32_t partei) {
    for (int32_t k = 0; k < Parteien; ++k) Rasse[k] = k == partei;
    GibSpriteFrei();
}

// TypGueltig holds the last type the catalogue knew. An unknown entry is replaced by it, and so is
// every entry while the area object or its catalogue is missing.
void CQEgbMachAreaMobil::RegelTyp() {
    const CQTamerixAreaObj* obj = Besitzer ? Besitzer->HolAreaObj() : nullptr;
    const CQDefAreaMbl* katalog = obj ? obj->HolDefAreaMbl() : nullptr;
    if (katalog && katalog->Finde(Typ))
        TypGueltig = Typ;
    else
        Typ = TypGueltig;
}

bool CQEgbMachAreaMobil::Schritt(const CQPunkt& grenze, bool& aufPanel, bool& panelGezogen) {
    CQTamerixWelt* welt = nullptr;
    CQBefehle* befehle = nullptr;
    if (!HolWeltUndBefehle(welt, befehle)) return Offen;
    const Beschriftung& t = GibTexte();

    // Takes Gezogen from the previous frame, so that a drag already begun carries on in the newly
    // built window.
    const CQFenster fenster(grenze, welt, kSchrift, true, true, Position, t.Titel, Breite, Hoehe,
                            befehle, false, 0.0, 0, 0, Gezogen);
    if (!NachMachFenster(fenster, aufPanel, panelGezogen)) return Offen;
    const double u = fenster.GibRand();
    const double feldX = kLabel + 3.0 * u;
    const double feldBreite = Breite - kLabel - 5.0 * u;
    auto ort = [&](double x, double y) { return CQPunkt(Ursprung.X() + x, Ursprung.Y() + y); };
    // Returns the height of the label, from which the row spacing is worked out.
    auto label = [&](const CQString& text, double x, double y, double breite) {
        const CQTextFeld feld(grenze, welt, kSchrift, false, text, ort(x, y), Links, breite, 0.0,
                              nullptr, true);
        return feld.Hoehe;
    };
    // True only in the frame in which the switch is hit. The pointer is tested first, so a click
    // elsewhere stays pending for others; a click that hits is taken, so that neither a later
    // switch nor the placing step uses it again.
    auto schalter = [&](bool wert, double x, double y) {
        const CQKlickFeld feld(grenze, welt, kSchrift, wert, ort(x, y), 0.0, 0.0, befehle, true);
        if (!feld.IstAktiv() || !KlickAnstehend(*befehle)) return false;
        NimmKlick(*befehle);
        return true;
    };

    // Row pitch: the height of one label plus four margins. Row n has its label at n * r + 2u and
    // its field at n * r + u; with a margin of 3 and a label height of 20, r is 32 and the label
    // of row 2 sits at 70.
    const double r = 4.0 * u + label(t.Typ, u, 2.0 * u, kLabel);
    // Narrower and ten characters shorter than the other rows, because <A1> and its switch share
    // this line.
    if (Feld(grenze, welt, befehle, ort(feldX, u), Breite - 215.0, MaxZeichen - 10, TypAktiv,
             TypOffen, Typ, true) == Eingabe::Anwenden)
        RegelTyp();
    label(t.A1, Breite - 21.0 * u, 2.0 * u, 2.0 * u);
    if (schalter(AreaMobilSchalter, Breite - 8.0 * u, 2.0 * u))
        AreaMobilSchalter = !AreaMobilSchalter;

    label(t.Vg, u, r + 2.0 * u, kLabel);
    if (Feld(grenze, welt, befehle, ort(feldX, r + u), feldBreite, MaxZeichen, VgAktiv, VgOffen,
             Vg, false) == Eingabe::Anwenden)
        RegelVg();
    label(t.UmlaufObj, u, 2.0 * r + 2.0 * u, kLabel);
    // The result is kept because it decides twice: a finished entry is applied, and only a row
    // that reports Nichts lets PickeUmlauf work, so picking does not interfere with typing.
    const Eingabe umlauf = Feld(grenze, welt, befehle, ort(feldX, 2.0 * r + u), feldBreite,
                                MaxZeichen, UmlaufObjAktiv, UmlaufObjOffen, UmlaufObj, false);
    if (umlauf == Eingabe::Anwenden)
        RegelUmlaufObj();
    else if (umlauf == Eingabe::Nichts)
        PickeUmlauf(*befehle);
    label(t.UmlaufRa, u, 3.0 * r + 2.0 * u, kLabel);
    if (Feld(grenze, welt, befehle, ort(feldX, 3.0 * r + u), feldBreite, MaxZeichen,
             UmlaufRaAktiv, UmlaufRaOffen, UmlaufRa, false) == Eingabe::Anwenden)
        RegelUmlaufRa();

    label(t.Rassen, u, 4.0 * r + 2.0 * u, kLabel);
    // Each party takes 18 margins: the label at the start, its switch 10 margins further on.
    for (int32_t k = 0; k < Parteien; ++k) {
        const double x = feldX + 18.0 * u * k;
        label(t.Partei[k], x, 4.0 * r + 2.0 * u, 2.0 * u);
        if (schalter(Rasse[k], x + 10.0 * u, 4.0 * r + 2.0 * u)) WaehlePartei(k);
    }

    // Comes after the party switches, so a party chosen in this frame already tints the picture.
    BildSchritt(grenze, welt, befehle, ort(feldX, 5.0 * r + 2.0 * u), feldBreite, GibTonFarbe());
    SetzenSchritt(grenze, welt, befehle, ort(u, 5.0 * r + 2.0 * u), kLabel);
    ZeigeInfo(grenze, welt, u, 5.0 * r + 2.0 * u + 33.0, r, kLabel, kInfoZeichen);
    // Last, once the switches above have taken their clicks; otherwise a click on a switch could
    // also set a point in the area.
    Platzieren(welt, *befehle, t.Punkt, t.Richtung);
    return Offen;
}

// Works on copies of the two points, so that the shift onto an orbit by AufUmlauf leaves the
// chosen points unchanged if the craft cannot be made.
void CQEgbMachAreaMobil::Erzeuge() {
    CQPunkt p = EinsatzPunkt;
    CQPunkt d = EinsatzRichtung;
    AufUmlauf(p, d);
    auto* mbl = new CQAreaMbl(Besitzer, GibPartei(), Typ);
    CQTamerixAreaObj* obj = Besitzer->HolAreaObj();
    // An inactive craft is taken back: the area object removes it, and it is deleted here only if
    // there is no area object or that one did not remove it, so it is not freed twice.
    if (!mbl->IstAktiv()) {
        // Both points stay: the next placing tries again at once.
        if (!obj || !obj->EntferneMblObjekt(mbl)) delete mbl;
        return;
    }
    MacheEditorLevel(true);
    // Angle from the placing point to the direction point; the craft both faces and flies that
    // way.
    const double a = p.Winkel(d);
    mbl->SetzePosition(Besitzer->BildZuFeldKopie(p));
    mbl->SetzeAusrichtung(a);
    mbl->SetzeRichtung(a);
    // Vg is a percentage of the speed of light: 50 gives half of Lichtgeschwindigkeit().
    mbl->SetzeGeschwindigkeit(ZuDouble(Vg) * Lichtgeschwindigkeit() / 100.0);
    Zeile.Format("Macher:%u", mbl->GibId());
    mbl->SetzeName(Zeile);
    if (AreaMobilSchalter) mbl->SetzeAreaMobil(true);
    if (CQMark* mark = mbl->GibMark()) {
        mark->SetzeMarkiert(true, nullptr);
        mark->SetzeInfoKurz(true);
    }
    // Clears both points, so that the next craft needs a new placing.
    EinsatzPunkt = EinsatzRichtung = CQPunkt();
}
