/*
 * Shows the data of a clicked object as six texts and applies edited values to it on request.
 * Uebernimm fills the texts from the object, Regel brings an edited text into its range and
 * updates the mass or density that depends on it, and Aendere turns the texts back into the
 * object's own units. The panel remembers the object by its number and looks it up again for each
 * change, so an object that has gone is simply not found. Text, activity and change flags share
 * the field index from Radius to Geschwindigkeit.
 */
#include "editor/CQEgbKrrObjDtn.h"

#include <algorithm>
#include <cmath>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQBinStream.h"
#include "base/CQFeldStrom.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQElemente.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQKoppelung.h"
#include "physics/CQMobGeo.h"
#include "physics/CQMobile.h"
#include "ui/CQBalken.h"
#include "ui/CQBefehle.h"
#include "ui/CQEingabeFeld.h"
#include "ui/CQFenster.h"
#include "ui/CQTextFeld.h"

namespace {

constexpr double kBreite = 400.0;
constexpr double kHoehe = 280.0;
constexpr double kLabelBreite = 250.0;
constexpr double kKnopfBreite = 170.0;
constexpr uint8_t kSchrift = 9;
// Degrees per radian, with the inverse below: objects hold their direction in radians, the panel
// shows degrees.
constexpr double kGrad = 57.29577951308232;
constexpr double kBogen = 0.017453292519943295;
constexpr double kKugel = 4.0 * M_PI / 3.0;
constexpr double kMaxMasse = 999999999999.0;

struct Texte {
    CQString Titel{"Objekt-Daten"};
    CQString Leer;
    // Indexed directly by Typ, so the order must follow the type constants.
    CQString TypWort[4] = {CQString("ASTEROID"), CQString("PLANET"), CQString("GRAVITATOR"),
                           CQString("MEGAGRAV")};
    CQString Drehung{"Drehung +-(0.0 .. 3%%)"};
    CQString Masse{"Masse (0 .. Viel)"};
    CQString Richtung{"BewRichtung(0\xB0 .. 360\xB0)"};
    CQString Geschwindigkeit{"Geschwindigkeit (0.0 .. 100%)"};
    CQString Loeschen{" << Objekt l\xF6schen "};
    CQString Aendern{" Objekt \xE4ndern >> "};
};

const Texte& GibTexte() {
    static const Texte texte;
    return texte;
}

// Volume of a sphere; a radius of 10 gives about 4188.8.
double Volumen(double r) { return kKugel * r * r * r; }

}  // namespace

CQEgbKrrObjDtn::CQEgbKrrObjDtn() { KlassenName = "CQEgbKrrObjDtn"; }

CQEgbKrrObjDtn::CQEgbKrrObjDtn(CQTamerixArea* area) : CQEgbKrrObjDtn() { Platziere(area, kBreite, kHoehe); }

CQString* CQEgbKrrObjDtn::TextVon(int32_t feld) {
    return const_cast<CQString*>(static_cast<const CQEgbKrrObjDtn*>(this)->TextVon(feld));
}

// The order must match the field constants, since feld is the index and is not tested; valid
// values run from 0 to FeldZahl - 1.
const CQString* CQEgbKrrObjDtn::TextVon(int32_t feld) const {
    const CQString* texte[] = {&RadiusText, &GammaText, &DrehungText, &MasseText, &RichtungText,
                               &GeschwindigkeitText};
    return texte[feld];
}

// This order is the stream format. The six texts go in field order, and because s is const when
// saving, TextVon is needed in both a const and a non-const form.
template <class S, class F>
void CQEgbKrrObjDtn::Felder(S& s, F&& f) {
    f(s.Position);
    f(s.ZweitPunkt);
    f(s.Name);
    for (int32_t feld = 0; feld < FeldZahl; ++feld) f(*s.TextVon(feld));
    f(s.Breite);
    f(s.Hoehe);
    f(s.ObjektNr);
    f(s.Typ);
    f(s.Art);
    SchalterByte(f, s.Offen);
    f(s.Reserve);
}

// Without the object record.
void CQEgbKrrObjDtn::Speichern(CQBinOStream& os) const { Felder(*this, FeldSchreiber{os}); }

void CQEgbKrrObjDtn::Laden(CQBinIStream& is) { Felder(*this, FeldLeser{is}); }

// Mass is volume times density: radius 10 and density 2 give about 8378.
void CQEgbKrrObjDtn::MasseAus(double r, double g) { MasseText = TausenderText(Volumen(r) * g, 0); }

// Other kinds of object are ignored and leave the panel as it was. Speed and spin are shown as
// percentages of the area's top speed v, and Aendere reverses the same formulas.
void CQEgbKrrObjDtn::Uebernimm(uint32_t id, const CQMobile& objekt) {
    const int32_t art = objekt.GibArt();
    if (art != CQMobGeo::ArtGrv && art != CQMobGeo::ArtMbl && art != CQMobGeo::ArtBoj) return;
    const double v = Besitzer->GibMaxVg();
    ObjektNr = static_cast<int32_t>(id);
    Typ = objekt.GibTypus();
    Art = art;
    Name = objekt.GibName();
    // Clearing all texts first keeps values of the previous object from staying in fields the new
    // one does not fill. A buoy fills none of them.
    for (int32_t f = 0; f < FeldZahl; ++f) *TextVon(f) = CQString();
    if (art == CQMobGeo::ArtBoj) return;
    RichtungText.Format("%0.3f", objekt.GibRichtung() * kGrad);
    // With v = 200 a speed of 50 is shown as 25.000.
    GeschwindigkeitText.Format("%0.3f", 100.0 / v * objekt.GibGeschwindigkeit());
    if (art == CQMobGeo::ArtGrv) {
        const double r = objekt.GibRadius();
        RadiusText.Format("%0.1f", r);
        if (const auto* grv = dynamic_cast<const CQAreaGrv*>(&objekt))
            GammaText.Format("%0.2f", grv->GibDichte());
        MasseText = TausenderText(objekt.GibMasse(), 0);
        // The spin rate times the radius is the speed at the rim, shown in percent of v: rate
        // 0.08, radius 50 and v = 200 give 2.000.
        DrehungText.Format("%0.3f", objekt.GibDrehDx() * r * 100.0 / v);
        return;
    }
    // A coupled craft shows what its coupling unit carries; one without any
    // unit on itself or its carrier shows its own mass.
    double masse = objekt.GibMasse();
    if (objekt.IstGekoppelt()) {
        const CQKoppelung* einheit = objekt.GibKoppelung();
        if (!einheit && objekt.GibTraeger()) einheit = objekt.GibTraeger()->GibKoppelung();
        if (einheit) masse = einheit->GibGesamtMasse();
    }
    MasseText = TausenderText(masse, 0);
}

// Works on finished input: Zeige calls it when a field is confirmed or left after a change. All
// three numbers are parsed before any text is rewritten, so after a correction x is the current
// value, while r or g may still hold the one typed.
void CQEgbKrrObjDtn::Regel(int32_t feld, const CQElemente* elemente) {
    CQString& text = *TextVon(feld);
    double x = ZuDouble(text);
    const double r = ZuDouble(RadiusText);
    const double g = ZuDouble(GammaText);
    switch (feld) {
    case Radius:
        // Typing 10 for a planet gives 15.0, and 400 for a mega gravitator gives 300.0. With
        // another type the radius stays as typed.
        if (Typ >= CQMobGeo::TypAsteroid && Typ <= CQMobGeo::TypGravitator) {
            x = std::clamp(x, 15.0, 240.0);
            text.Format("%0.1f", x);
        } else if (Typ == CQMobGeo::TypMegaGravitator) {
            x = std::clamp(x, 1.5, 300.0);
            text.Format("%0.1f", x);
        }
        // Takes x and not r, because r was read before the radius was limited.
        MasseAus(x, g);
        break;
    case Gamma: {
        // A negative limit means none applies, as for a mega gravitator or for a gravitator
        // without elemente.
        double grenze = -1.0;
        if (Typ == CQMobGeo::TypAsteroid) grenze = 25.0;
        if (Typ == CQMobGeo::TypPlanet) grenze = 500.0;
        if (Typ == CQMobGeo::TypGravitator && elemente) grenze = elemente->GibDichteOhneRadius();
        if (grenze >= 0.0 && x > grenze) {
            x = grenze;
            text.Format("%0.3f", x);
        }
        MasseAus(r, x);
        break;
    }
    case Drehung:
        // Limits the size and keeps the sense of rotation: -4 becomes -3.000.
        if (std::fabs(x) > 3.0) text.Format("%0.3f", std::copysign(3.0, x));
        break;
    // With the radius fixed, a new mass means a new density: at radius 10 a mass of 41888 gives
    // 10.000. Aendere never reads the mass text, so the edit reaches the object only through this
    // density.
    case Masse: {
        const double mMin =
            elemente ? kKugel * Volumen(1.5) * elemente->GibMinAstGa() : 0.0;
        const double m = std::min(std::max(x, mMin), kMaxMasse);
        text = TausenderText(m, 0);
        // Without a radius no density follows.
        if (r > 0.0) GammaText.Format("%0.3f", m / Volumen(r));
        break;
    }
    case Richtung:
        // A direction outside the circle is reset and not wrapped: 370 becomes 0.0, not 10.
        if (x < 0.0 || x > 360.0) text = "0.0";
        break;
    case Geschwindigkeit:
        if (x < 0.0) text = "0.000";
        if (x > 101.5) text.Format("%0.3f", 100.0);
        break;
    default:
        break;
    }
}

// Gravity bodies take radius, density, spin, speed and direction, while craft take speed and
// direction only. For any other kind, or when the number is no longer found, nothing happens.
void CQEgbKrrObjDtn::Aendere() {
    const double r = ZuDouble(RadiusText);
    const double g = ZuDouble(GammaText);
    // One percent of the top speed, which turns the shown percentages back into speeds.
    const double f = Besitzer->GibMaxVg() / 100.0;
    const double d = ZuDouble(RichtungText) * kBogen;
    const double s = ZuDouble(GeschwindigkeitText) * f;
    CQTamerixAreaObj* obj = Besitzer->HolAreaObj();
    CQMobile* objekt = obj ? obj->FindeNr(static_cast<uint32_t>(ObjektNr)) : nullptr;
    if (objekt && objekt->GibArt() == CQMobGeo::ArtGrv) {
        objekt->SetzeRadius(r);
        if (auto* grv = dynamic_cast<CQAreaGrv*>(objekt)) grv->SetzeDichte(g);
        // Without a radius the spin stays: the rate would not be finite.
        if (r > 0.0) objekt->SetzeDrehDx(ZuDouble(DrehungText) * f / r);
        objekt->SetzeGeschwindigkeit(s);
        objekt->SetzeRichtung(d);
        // Follows the new speed, so that the factor is not left over from the old one.
        objekt->BerechneGammaFaktor(0.0);
        objekt->SetzeFormNeu(true);
    } else if (objekt && objekt->GibArt() == CQMobGeo::ArtMbl) {
        objekt->SetzeGeschwindigkeit(s);
        objekt->SetzeRichtung(d);
        objekt->BerechneGammaFaktor(0.0);
    }
}

// The click on an object is handled before the rows are drawn, so they show the new object's
// values in the same frame.
bool CQEgbKrrObjDtn::Zeige(const CQPunkt& grenze, bool& aufPanel, bool& panelGezogen) {
    CQTamerixWelt* welt = nullptr;
    CQBefehle* befehle = nullptr;
    if (!HolWeltUndBefehle(welt, befehle)) return Offen;
    CQTamerixAreaObj* obj = Besitzer->HolAreaObj();
    const CQElemente* elemente = Besitzer->HolElemente();
    const Texte& t = GibTexte();

    const CQFenster fenster(grenze, welt, kSchrift, true, true, Position, t.Titel, Breite, Hoehe,
                            befehle, false, 0.0, 0, 0, Gezogen);
    if (!NachFenster(fenster, aufPanel, panelGezogen)) return false;
    const double u = fenster.GibRand();
    const CQPunkt b = fenster.GibInnenEcke();

    if (obj) {
        const uint32_t id = obj->GibMausObjekt();
        const CQMobile* objekt = id != 0 ? obj->FindeNr(id) : nullptr;
        // The click is used up even if Uebernimm then rejects the object's kind.
        if (objekt && KlickAnstehend(*befehle)) {
            NimmKlick(*befehle);
            Uebernimm(id, *objekt);
        }
    }

    // Guards the four-entry tables of type words and density limits, which are indexed by Typ.
    const bool bekannt = Typ >= CQMobGeo::TypAsteroid && Typ <= CQMobGeo::TypMegaGravitator;
    const CQString& typWort = bekannt ? t.TypWort[Typ] : t.Leer;
    if (typWort.GetLength() > 0)
        Zeile.Format("ObjektName: <%s>(%s)", Name.CStr(), typWort.CStr());
    else
        Zeile = Name;
    double s = 0.0;
    {
        const CQTextFeld label(grenze, welt, kSchrift, false, Zeile, CQPunkt(b.X() + u, b.Y() + 2.0 * u),
                               Mitte, Breite - 4.0 * u, 0.0, nullptr, true);
        // The pitch of the rows below, taken from the height of the first line.
        s = 5.0 * u + label.Hoehe;
    }

    const bool grv = Art == CQMobGeo::ArtGrv;
    const bool boj = Art == CQMobGeo::ArtBoj;
    for (int32_t f = 0; f < FeldZahl; ++f) {
        const double y = b.Y() + (f + 1) * s;
        const CQString* label = &t.Leer;
        switch (f) {
        case Radius:
            if (bekannt) {
                const bool mega = Typ == CQMobGeo::TypMegaGravitator;
                Zeile.Format("Radius(%0.2f .. %0.2f)", mega ? 1.5 : 15.0, mega ? 300.0 : 240.0);
                label = &Zeile;
            }
            break;
        case Gamma:
            // The limits come from elemente, so without it the row has no range to show.
            if (bekannt && elemente) {
                const double gaMin[] = {elemente->GibMinAstGa(), elemente->GibMinPlaGa(),
                                        elemente->GibMinGrvGa(), elemente->GibMinAstGa()};
                const double gaMax[] = {elemente->GibMaxAstGa(), elemente->GibMaxPlaGa(),
                                        elemente->GibMaxGrvGa(), elemente->GibMaxMegaGa()};
                Zeile2.Format("Gamma(%0.2f .. %0.2f)", gaMin[Typ], gaMax[Typ]);
                label = &Zeile2;
            }
            break;
        case Drehung: label = grv ? &t.Drehung : &t.Leer; break;
        case Masse: label = boj ? &t.Leer : &t.Masse; break;
        case Richtung: label = boj ? &t.Leer : &t.Richtung; break;
        default: label = boj ? &t.Leer : &t.Geschwindigkeit; break;
        }
        const CQTextFeld text(grenze, welt, kSchrift, false, *label,
                              CQPunkt(b.X() + u, y + 2.0 * u), Links, kLabelBreite, 0.0, nullptr,
                              true);

        // Radius, density, spin and mass can be edited for gravity bodies only. For other objects
        // these four fields are passed in as inactive in each frame.
        if (f < Richtung && !grv) Aktiv[f] = false;
        CQString& wert = *TextVon(f);
        CQEingabeFeld feld(grenze, welt, kSchrift, Aktiv[f],
                           CQPunkt(b.X() + kLabelBreite + 3.0 * u, y + u), wert, 0,
                           Breite - kLabelBreite - 5.0 * u, 0.0, befehle, false);
        Aktiv[f] = feld.IstAktiv();
        // Typed text is stored as it stands and only marked as changed. Limiting it after each key
        // would turn the first 1 of a radius of 120 into 15.0.
        if (Aktiv[f] && feld.Tastatur() && !feld.IstBestaetigt()) {
            Geaendert[f] = true;
            wert = feld.GibText();
        } else if (feld.IstBestaetigt() || (!Aktiv[f] && Geaendert[f])) {
            Geaendert[f] = false;
            Regel(f, elemente);
        }
    }

    // The buttons take the seventh row, below the six fields.
    const double y = b.Y() + 7.0 * s;
    {
        const CQBalken knopf(grenze, welt, kSchrift, LoeschenAktiv, CQPunkt(b.X() + u, y + 2.0 * u),
                             t.Loeschen, kKnopfBreite, 0.0, befehle, true);
        LoeschenAktiv = knopf.IstAktiv();
        if (LoeschenAktiv && KlickAnstehend(*befehle)) {
            NimmKlick(*befehle);
            // Looked up at the moment of the click, because the object may have gone since it was
            // selected.
            CQMobile* objekt = obj ? obj->FindeNr(static_cast<uint32_t>(ObjektNr)) : nullptr;
            if (objekt) {
                // The object is only marked here, not deleted, so the panel does not remove it
                // while the frame is being drawn.
                objekt->SetzeExodus(true);
                welt->SetzEinzelSchritt(true);
            }
        }
    }
    {
        const CQBalken knopf(grenze, welt, kSchrift, AendernAktiv,
                             CQPunkt(b.X() + Breite - kKnopfBreite - 2.0 * u, y + 2.0 * u),
                             t.Aendern, kKnopfBreite, 0.0, befehle, true);
        AendernAktiv = knopf.IstAktiv();
        if (AendernAktiv && KlickAnstehend(*befehle)) {
            NimmKlick(*befehle);
            Aendere();
            // Requested after the values are set, and also when Aendere found no object to change.
            welt->SetzEinzelSchritt(true);
        }
    }
    return Offen;
}
