/*
 * Creates bodies and buoys from one panel; the text in Typ decides whether the value rows or the
 * buoy's text lines are shown. Schritt draws the rows, applies their rules, refreshes the derived
 * values and runs the placing last. Radius and Gamma hold one text per kind, so changing the type
 * keeps the values of the others. AbgeleiteteWerte fills the displayed numbers but may also
 * tighten the density and spin texts, which SetzeKoerper parses again on creation. A body needs
 * two points and comes through Erzeuge; a buoy needs one and is handled in EigenerSetzSchritt.
 */
#include "editor/CQEgbMachAreaGravi.h"

#include <algorithm>
#include <cmath>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQBinStream.h"
#include "base/CQFeldStrom.h"
#include "bodies/CQAreaBoj.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQElemente.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQMark.h"
#include "physics/CQSpielPhysik.h"
#include "ui/CQBefehle.h"
#include "ui/CQFenster.h"
#include "ui/CQTextFeld.h"

namespace {

constexpr double kBreite = 505.0;
constexpr double kHoehe = 485.0;
constexpr uint8_t kSchrift = 9;
constexpr uint8_t kTonFarbe = 253;
constexpr double kLabel = 180.0;  // label width
constexpr double kKurz = 40.0;    // label width of the value rows
constexpr double kNummer = 16.0;  // label width of the buoy lines
constexpr int32_t kWertZeichen = 12;
constexpr int32_t kBojenZeichen = 18;
constexpr int32_t kInfoZeichen = 21;
constexpr int32_t kBojenArt = 100003;  // speech bubble

struct Beschriftung {
    CQString Titel{"Mach ein Gravitations-Objekt"};
    CQString Typ{"Typ:"};
    CQString Name{"Name:"};
    CQString Vg{"AktVg(0..100)[%]:"};
    CQString UmlaufObj{"UmlaufBahn(Obj):"};
    CQString UmlaufRa{"UmlaufBahn(Ra):"};
    CQString Ra{"Ra:"};
    CQString Ga{"Ga:"};
    CQString DrVg{"DrVg:"};
    CQString Nummer[CQEgbMachAreaGravi::BojenZeilen] = {
        CQString("0:"), CQString("1:"), CQString("2:"), CQString("3:"),
        CQString("4:"), CQString("5:"), CQString("6:")};
    CQString Punkt{"Bitte EinsetzPunkt|'M'itte w\xE4hlen .."};
    CQString Richtung{"Bitte StartRichtung|('0'..'7') w\xE4hlen .."};
    CQString Markierung{"Bitte MarkierungsPunkt w\xE4hlen .."};
    CQString Boje{"BOJE"};
    // GibArt returns the index in this list, and Radius, Gamma, kRadien and kDichten are indexed
    // with it, so all must keep the same order. The spelling must match the picture name without
    // its prefix, in capitals.
    CQString Arten[CQEgbMachAreaGravi::Arten] = {CQString("ASTEROID"), CQString("PLANET"),
                                                  CQString("GRAVITATOR"), CQString("MEGAGRAV")};
};

const Beschriftung& GibTexte() {
    static const Beschriftung texte;
    return texte;
}

const char* const kRadien[] = {"60.0", "40.0", "30.0", "15.0"};
// Written with the decimals SchreibeGamma uses for each kind: two, one, none, none.
const char* const kDichten[] = {"5.00", "500.0", "50000", "5000000"};

// The radius range of a kind.
double RadiusMin(int32_t art) { return art == CQEgbMachAreaGravi::MegaGrav ? 1.5 : 15.0; }
double RadiusMax(int32_t art) { return art == CQEgbMachAreaGravi::MegaGrav ? 300.0 : 240.0; }

// The density range of a kind from the element table.
void DichteBereich(const CQElemente& e, int32_t art, double& lo, double& hi) {
    switch (art) {
    case CQEgbMachAreaGravi::Asteroid: lo = e.GibMinAstGa(); hi = e.GibMaxAstGa(); break;
    case CQEgbMachAreaGravi::Planet: lo = e.GibMinPlaGa(); hi = e.GibMaxPlaGa(); break;
    case CQEgbMachAreaGravi::Gravitator: lo = e.GibMinGrvGa(); hi = e.GibMaxGrvGa(); break;
    // MegaGrav reaches from the asteroid minimum up to its own maximum; WerteZeilen shows just the
    // upper bound for it.
    default: lo = e.GibMinAstGa(); hi = e.GibMaxMegaGa(); break;
    }
}

// A percentage with fewer decimals as it grows.
void ProzentZeile(CQString& zeile, const char* kopf, double p) {
    if (p < 1.0)
        zeile.Format("%s%0.3f%%", kopf, p);
    else if (p < 10.0)
        zeile.Format("%s%0.2f%%", kopf, p);
    else
        zeile.Format("%s%0.1f%%", kopf, p);
}

}  // namespace

const char* const CQEgbMachAreaGravi::BildListe[] = {"KDia_Asteroid", "KDia_Planet",
                                                     "KDia_Gravitator", "KDia_MegaGrav",
                                                     "KDia_Boje"};

// Initialisiere is virtual and must be called from this constructor: during the base constructor
// the override is not yet in effect. The eccentricity of 0.005 makes the orbits almost circular.
CQEgbMachAreaGravi::CQEgbMachAreaGravi() : CQEgbMachMitFeldern(BildListe, BildListenZahl, 0.005) {
    Initialisiere();
}

// The delegated constructor sets MaxZeichen to 0, so MitBesitzer has to come after it to raise the
// limit.
CQEgbMachAreaGravi::CQEgbMachAreaGravi(CQTamerixArea* area) : CQEgbMachAreaGravi() {
    MitBesitzer(area, kBreite, kHoehe);
}

void CQEgbMachAreaGravi::Initialisiere() {
    InitialisiereMach("CQEgbMachAreaGravi", "ASTEROID");
    NameAktiv = RadiusAktiv = GammaAktiv = DrVgAktiv = false;
    NameOffen = RadiusOffen = GammaOffen = DrVgOffen = false;
    Name = CQString();
    for (int32_t a = 0; a < Arten; ++a) {
        Radius[a] = kRadien[a];
        Gamma[a] = kDichten[a];
    }
    // The percent sign is part of the text here and in what RegelDrVg writes; the whole text goes
    // to ZuDouble when the number is needed.
    DrVg = "0.15%";
    for (int32_t i = 0; i < BojenZeilen; ++i) {
        BojenZeileAktiv[i] = BojenZeileOffen[i] = false;
        BojenZeile[i] = CQString();
    }
    Masse = KreisVg = GravBeschl = BewegteMasse = 0.0;
}

// One list serves writing and reading, so its order is the record format: moving, adding or
// dropping a field makes existing records unreadable. The derived values are left out because
// AbgeleiteteWerte can compute them again.
template <class S, class F>
void CQEgbMachAreaGravi::Felder(S& s, F&& f) {
    KopfFelder(s, f);
    f(s.Typ);
    f(s.Name);
    MachTexte(s, f);
    f(s.Radius);
    f(s.Gamma);
    f(s.DrVg);
    f(s.BojenZeile);
    f(s.BildIndex);
}

// Speichern and Laden in the header call Felder, whose body exists only in this file. The
// instantiation must therefore stand after that definition, or the linker finds no code for them.
template class CQEgbMachMitFeldern<CQEgbMachAreaGravi>;

// The comparison is exact, so a buoy or a half-typed name gives Arten. That is one past the last
// index: callers must test for it before using an array.
int32_t CQEgbMachAreaGravi::GibArt() const {
    for (int32_t a = 0; a < Arten; ++a)
        if (Typ == GibTexte().Arten[a]) return a;
    return Arten;
}

bool CQEgbMachAreaGravi::IstBoje() const { return Typ.CompareNoCase(GibTexte().Boje) == 0; }

// Guards AbgeleiteteWerte, which may rewrite the density and spin texts and would do so under the
// user's typing. NameOffen is left out because the name enters none of the derived values.
bool CQEgbMachAreaGravi::IstEingabeOffen() const {
    return TypOffen || VgOffen || UmlaufObjOffen || UmlaufRaOffen || SetzModus || RadiusOffen ||
           GammaOffen || DrVgOffen;
}

void CQEgbMachAreaGravi::RegelTyp() {
    const Beschriftung& t = GibTexte();
    const bool bekannt = GibArt() < Arten || Typ == t.Boje;
    if (bekannt)
        TypGueltig = Typ;
    else
        Typ = TypGueltig;
}

void CQEgbMachAreaGravi::RegelRadius() {
    const int32_t art = GibArt();
    if (art >= Arten) return;
    const double x = ZuDouble(Radius[art]);
    if (x < RadiusMin(art))
        Radius[art].Format("%0.1f", RadiusMin(art));
    else if (x > RadiusMax(art))
        Radius[art].Format("%0.1f", RadiusMax(art));
}

void CQEgbMachAreaGravi::SchreibeGamma(int32_t art, double g) {
    switch (art) {
    case Asteroid: Gamma[art].Format("%0.2f", g); break;
    case Planet: Gamma[art].Format("%0.1f", g); break;
    default: Gamma[art].Format("%0.0f", g); break;
    }
}

// Applies only the fixed range of the kind. The limit that depends on the radius follows in
// AbgeleiteteWerte, so a value accepted here can still be lowered.
void CQEgbMachAreaGravi::RegelGamma() {
    const int32_t art = GibArt();
    const CQElemente* elemente = Besitzer ? Besitzer->HolElemente() : nullptr;
    // Without an element table there is no range to clamp to.
    if (art >= Arten || !elemente) return;
    double lo = 0.0;
    double hi = 0.0;
    DichteBereich(*elemente, art, lo, hi);
    const double x = ZuDouble(Gamma[art]);
    if (x < lo)
        SchreibeGamma(art, lo);
    else if (x > hi)
        SchreibeGamma(art, hi);
}

// Limits the spin to 3 percent of c either way: "5" becomes "+3.0%" and "1.5" becomes "1.500%".
// Infinity ends at the limit too, while NaN fails the comparison and is written as 0.
void CQEgbMachAreaGravi::RegelDrVg() {
    const double x = ZuDouble(DrVg);
    if (std::fabs(x) > 3.0)
        DrVg = x < 0.0 ? "-3.0%" : "+3.0%";
    else
        DrVg.Format("%0.3f%%", std::isfinite(x) ? x : 0.0);
}

// Works in three steps that build on each other: the density is cut to what the radius permits,
// the mass follows from it, and the spin is then limited before the moving mass is formed.
void CQEgbMachAreaGravi::AbgeleiteteWerte() {
    const int32_t art = GibArt();
    const double r = art < Arten ? ZuDouble(Radius[art]) : 0.0;
    double g = art < Arten ? ZuDouble(Gamma[art]) : 0.0;
    const CQSpielPhysik* physik = Besitzer ? Besitzer->HolSpielPhysik() : nullptr;
    const double c = Lichtgeschwindigkeit();
    if (physik && r > 0.0 && art < Arten) {
        const double gmax = physik->MaxDichte(r, c);
        if (g > gmax) {
            g = gmax;
            SchreibeGamma(art, g);
        }
    }
    if (physik && r > 0.0 && g > 0.0) {
        // Volume of a sphere times density: radius 60 and density 5 give about 4,523,893.
        Masse = r * r * r * 4.0 / 3.0 * M_PI * g;
        KreisVg = physik->KreisGeschw(Masse, r);
        GravBeschl = physik->GravBeschl(Masse, r);
    } else {
        Masse = BewegteMasse = KreisVg = GravBeschl = 0.0;
    }
    if (!(r > 0.0) || !(c > 0.0)) return;
    const double vs = ZuDouble(Vg) * c / 100.0;
    double vd = ZuDouble(DrVg) * c / 100.0;
    // vd is the speed at the surface, so vd / r is the spin rate. Above 0.25 the speed is cut to
    // 0.25 r, which is 15 for radius 60, and the text gets a note of the limit.
    if (vd / r > 0.25) {
        vd = 0.25 * r;
        DrVg.Format("%0.3f%%  <4/s", 100.0 / c * vd);
    }
    // Spin and flight speed together may not pass c. With 99 percent flight and 2 percent spin, 1
    // percent is left for the spin; its sign is kept.
    if (std::fabs(vd) + vs > c) {
        const bool vor = vd > 0.0;
        vd = vor ? c - vs : -(c - vs);
        DrVg.Format("%0.3f%%  <3%%", 100.0 / c * vd);
    }
    // Staying just below c keeps the root above 0, so the mass grows by a factor of about 707 at
    // most. At 0.6 c the root is 0.8 and the moving mass is 1.25 times the resting one.
    const double u = std::min(std::fabs(vd) + vs, 0.999999 * c);
    const double k = std::sqrt(1.0 - (u / c) * (u / c));
    BewegteMasse = k > 0.0 ? Masse / k : 0.0;
}

void CQEgbMachAreaGravi::SchliesseBojenZeilen() {
    // While a line is being edited nothing moves, or a text emptied for retyping would be replaced
    // by the line below it.
    for (int32_t i = 0; i < BojenZeilen; ++i)
        if (BojenZeileOffen[i]) return;
    // Runs upward, so a lone text climbs over several gaps in one pass: A, empty, empty, D becomes
    // A, D. With two empty lines before C and D, C reaches the top first and D follows in the next
    // frame's pass.
    for (int32_t i = BojenZeilen - 2; i >= 0; --i) {
        if (BojenZeile[i].GetLength() > 0) continue;
        BojenZeile[i] = BojenZeile[i + 1];
        BojenZeile[i + 1] = CQString();
    }
}

// x and y count from the body corner in Ursprung, so NachMachFenster must have run in this frame.
void CQEgbMachAreaGravi::Label(const CQPunkt& grenze, CQTamerixWelt* welt, const CQString& text,
                               double x, double y, double breite, bool mitte) {
    const CQTextFeld label(grenze, welt, kSchrift, false, text,
                           CQPunkt(Ursprung.X() + x, Ursprung.Y() + y), mitte ? Mitte : Links,
                           breite, 0.0, nullptr, true);
}

int32_t CQEgbMachAreaGravi::BojenZeilenSchritt(const CQPunkt& grenze, CQTamerixWelt* welt,
                                               CQBefehle* befehle, double r) {
    const Beschriftung& t = GibTexte();
    const double b = CQRahmen::RandBreite;
    SchliesseBojenZeilen();
    double y = 5.5 * r;
    int32_t n = 0;
    for (int32_t i = 0; i < BojenZeilen; ++i) {
        // A row appears only below a filled one, so two filled lines show three rows, the last one
        // free for input. The count returned places the info lines.
        if (i > 0 && BojenZeile[i - 1].GetLength() == 0) continue;
        y += r;
        ++n;
        Label(grenze, welt, t.Nummer[i], b, y + 2.0 * b, kNummer);
        Feld(grenze, welt, befehle,
             CQPunkt(Ursprung.X() + kNummer + 3.0 * b, Ursprung.Y() + y + b),
             kLabel - 2.0 * b - kNummer, kBojenZeichen, BojenZeileAktiv[i], BojenZeileOffen[i],
             BojenZeile[i], false);
    }
    return n;
}

void CQEgbMachAreaGravi::WerteZeilen(const CQPunkt& grenze, CQTamerixWelt* welt,
                                     CQBefehle* befehle, double r) {
    const Beschriftung& t = GibTexte();
    const double b = CQRahmen::RandBreite;
    const int32_t art = GibArt();
    const bool mega = art == MegaGrav;
    const CQElemente* elemente = Besitzer->HolElemente();
    // An unknown type has no slot in the arrays; its rows then edit Kopie, so no index runs past
    // the end.
    CQString& radius = art < Arten ? Radius[art] : Kopie;
    CQString& gamma = art < Arten ? Gamma[art] : Kopie;
    const CQPunkt feldOrt(Ursprung.X() + kKurz + 3.0 * b, 0.0);
    const double feldBreite = kLabel - 2.0 * b - kKurz;
    auto zeileY = [&](double reihe) { return reihe * r; };

    // These numbers repeat RadiusMin and RadiusMax, so a change to the range must be made in both
    // places.
    Zeile.Format("%0.1f .. %0.1f", mega ? 1.5 : 15.0, mega ? 300.0 : 240.0);
    Label(grenze, welt, Zeile, b, zeileY(6.5) + 2.0 * b, kLabel, true);

    Label(grenze, welt, t.Ra, b, zeileY(7.5) + 2.0 * b, kKurz);
    if (Feld(grenze, welt, befehle, CQPunkt(feldOrt.X(), Ursprung.Y() + zeileY(7.5) + b),
             feldBreite, kWertZeichen, RadiusAktiv, RadiusOffen, radius,
             false) == Eingabe::Anwenden)
        RegelRadius();

    // Zeile still holds the radius range; without clearing, it would be shown again when there is
    // no density range.
    Zeile = CQString();
    if (elemente && art < Arten) {
        double lo = 0.0;
        double hi = 0.0;
        DichteBereich(*elemente, art, lo, hi);
        switch (art) {
        case Asteroid: Zeile.Format("%0.2f .. %0.2f", lo, hi); break;
        case Planet: Zeile.Format("%0.1f .. %0.1f", lo, hi); break;
        case Gravitator: Zeile.Format("%0.0f .. %0.0f", lo, hi); break;
        default: Zeile.Format("< %0.0f", hi); break;
        }
    }
    Label(grenze, welt, Zeile, b, zeileY(8.5) + 2.0 * b, kLabel, true);

    Label(grenze, welt, t.Ga, b, zeileY(9.5) + 2.0 * b, kKurz);
    if (Feld(grenze, welt, befehle, CQPunkt(feldOrt.X(), Ursprung.Y() + zeileY(9.5) + b),
             feldBreite, kWertZeichen, GammaAktiv, GammaOffen, gamma,
             false) == Eingabe::Anwenden)
        RegelGamma();

    Label(grenze, welt, t.DrVg, b, zeileY(10.5) + 2.0 * b, kLabel);
    if (Feld(grenze, welt, befehle, CQPunkt(feldOrt.X(), Ursprung.Y() + zeileY(10.5) + b),
             feldBreite, kWertZeichen, DrVgAktiv, DrVgOffen, DrVg,
             false) == Eingabe::Anwenden)
        RegelDrVg();
}

bool CQEgbMachAreaGravi::Schritt(const CQPunkt& grenze, bool& aufPanel, bool& panelGezogen) {
    CQTamerixWelt* welt = nullptr;
    CQBefehle* befehle = nullptr;
    if (!HolWeltUndBefehle(welt, befehle)) return Offen;
    const Beschriftung& t = GibTexte();

    const CQFenster fenster(grenze, welt, kSchrift, true, true, Position, t.Titel, Breite, Hoehe,
                            befehle, false, 0.0, 0, 0, Gezogen);
    if (!NachMachFenster(fenster, aufPanel, panelGezogen)) return Offen;
    const bool ueberFenster = fenster.IstAktiv();
    const double b = fenster.GibRand();
    const double feldX = kLabel + 3.0 * b;
    const double feldBreite = Breite - kLabel - 5.0 * b;
    auto feldOrt = [&](double y) { return CQPunkt(Ursprung.X() + feldX, Ursprung.Y() + y + b); };

    double r = 0.0;
    {
        const CQTextFeld label(grenze, welt, kSchrift, false, t.Typ,
                               CQPunkt(Ursprung.X() + b, Ursprung.Y() + 2.0 * b), Links, kLabel,
                               0.0, nullptr, true);
        // The height of the first label sets the row pitch; the other rows are placed at multiples
        // of it, so they follow the font.
        r = 4.0 * b + label.Hoehe;
    }
    if (Feld(grenze, welt, befehle, feldOrt(0.0), feldBreite, MaxZeichen, TypAktiv, TypOffen,
             Typ, true) == Eingabe::Anwenden)
        RegelTyp();
    if (!IstBoje()) {
        Label(grenze, welt, t.Name, b, r + 2.0 * b, kLabel);
        Feld(grenze, welt, befehle, feldOrt(r), feldBreite, MaxZeichen, NameAktiv, NameOffen,
             Name, false);
        Label(grenze, welt, t.Vg, b, 2.0 * r + 2.0 * b, kLabel);
        if (Feld(grenze, welt, befehle, feldOrt(2.0 * r), feldBreite, MaxZeichen, VgAktiv,
                 VgOffen, Vg, false) == Eingabe::Anwenden)
            RegelVg();
        Label(grenze, welt, t.UmlaufObj, b, 3.0 * r + 2.0 * b, kLabel);
        const Eingabe umlauf = Feld(grenze, welt, befehle, feldOrt(3.0 * r), feldBreite,
                                    MaxZeichen, UmlaufObjAktiv, UmlaufObjOffen, UmlaufObj, false);
        // A pick in the field is considered only while this row is idle, so it cannot replace a
        // name just being typed or applied.
        if (umlauf == Eingabe::Anwenden)
            RegelUmlaufObj();
        else if (umlauf == Eingabe::Nichts)
            PickeUmlauf(*befehle);
        Label(grenze, welt, t.UmlaufRa, b, 4.0 * r + 2.0 * b, kLabel);
        if (Feld(grenze, welt, befehle, feldOrt(4.0 * r), feldBreite, MaxZeichen, UmlaufRaAktiv,
                 UmlaufRaOffen, UmlaufRa, false) == Eingabe::Anwenden)
            RegelUmlaufRa();
    }

    const double bildY = 5.0 * r + 2.0 * b;
    BildSchritt(grenze, welt, befehle, CQPunkt(Ursprung.X() + feldX, Ursprung.Y() + bildY),
                feldBreite, kTonFarbe);
    SetzenSchritt(grenze, welt, befehle, CQPunkt(Ursprung.X() + b, Ursprung.Y() + bildY), kLabel);

    double infoY = 0.0;
    if (IstBoje()) {
        const int32_t n = BojenZeilenSchritt(grenze, welt, befehle, r);
        infoY = 5.5 * r + (n + 0.5) * r + 12.0;
    } else {
        WerteZeilen(grenze, welt, befehle, r);
        if (ueberFenster && !IstEingabeOffen()) AbgeleiteteWerte();
        Zeile.Format("  Ma: %s(%s)", TausenderText(Masse, 0).CStr(),
                     TausenderText(BewegteMasse, 0).CStr());
        Label(grenze, welt, Zeile, b, 11.5 * r + 2.0 * b, kLabel);
        const double c = Lichtgeschwindigkeit();
        const double f = c > 0.0 ? 100.0 / c : 0.0;
        ProzentZeile(Zeile, "UmVg: ", f * KreisVg);
        Label(grenze, welt, Zeile, b, 12.5 * r + 2.0 * b, kLabel);
        ProzentZeile(Zeile, " GvA: ", f * GravBeschl);
        Label(grenze, welt, Zeile, b, 13.5 * r + 2.0 * b, kLabel);
        infoY = 13.5 * r + 12.0;
    }
    ZeigeInfo(grenze, welt, b, infoY + 20.0, 20.0, kLabel, kInfoZeichen);
    // Comes last so that the rows, the picture and the bar can take a click first; only what they
    // leave over can choose a point in the field.
    Platzieren(welt, *befehle, t.Punkt, t.Richtung);
    return Offen;
}

// ------------------------------------------------------------ placing

bool CQEgbMachAreaGravi::EigenerSetzSchritt(CQTamerixWelt* welt, CQBefehle& befehle) {
    if (!IstBoje()) return false;
    return SetzeBoje(welt, befehle);
}

void CQEgbMachAreaGravi::Erzeuge() { SetzeKoerper(); }

bool CQEgbMachAreaGravi::SetzeBoje(CQTamerixWelt* welt, CQBefehle& befehle) {
    Fadenkreuz(true);
    if (!IstGewaehlt(EinsatzPunkt)) {
        Aufforderung(welt, GibTexte().Markierung);
        if (!KlickAnstehend(befehle)) return true;
        NimmKlick(befehle);
        EinsatzPunkt = welt->HolMausPosition();
    }
    // The point stays chosen: the next placing puts another buoy there.
    const CQPunkt ort = Besitzer->BildZuFeldKopie(EinsatzPunkt);
    CQTamerixAreaObj* obj = Besitzer->HolAreaObj();
    CQAreaBoj* boje = obj ? obj->AddBoje(ort, kBojenArt, -1) : nullptr;
    if (boje && boje->IstAktiv()) {
        MacheEditorLevel(false);
        boje->SetzePosition(ort);
        Zeile.Format("Boje:%u", boje->GibId());
        boje->SetzeName(Zeile);
        boje->SetzeZeile(0, BojenZeile[0].GetLength() > 0 ? BojenZeile[0] : Zeile);
        for (int32_t i = 1; i < BojenZeilen; ++i)
            if (BojenZeile[i].GetLength() > 0) boje->SetzeZeile(i, BojenZeile[i]);
    }
    SetzModus = false;
    Fadenkreuz(false);
    return true;
}

void CQEgbMachAreaGravi::SetzeKoerper() {
    // Copies, because AufUmlauf moves both points onto the orbit; a failed attempt must find the
    // members as they were chosen.
    CQPunkt p = EinsatzPunkt;
    CQPunkt d = EinsatzRichtung;
    AufUmlauf(p, d);
    const int32_t art = GibArt();
    const double r = art < Arten ? ZuDouble(Radius[art]) : 0.0;
    const double g = art < Arten ? ZuDouble(Gamma[art]) : 0.0;
    auto* grv = new CQAreaGrv(Besitzer, Typ + CQString(".ZUFALL"), r, g);
    CQTamerixAreaObj* obj = Besitzer->HolAreaObj();
    // A body that did not become active is discarded. The delete below runs only without an object
    // list or when EntferneGrvObjekt reports false.
    if (!grv->IstAktiv()) {
        // Both points stay: the next placing tries again at once.
        if (!obj || !obj->EntferneGrvObjekt(grv)) delete grv;
        return;
    }
    CQTamerixWelt* welt = Besitzer->HolWelt();
    if (welt->GibLevelNummer() == 0) welt->SetzLevelNummer(1000);
    Besitzer->SetzMarkierung(true);
    // Turns percent of c into field units. With c = 1000 and radius 60, a spin text of 0.15% is a
    // surface speed of 1.5 and a spin rate of 0.025.
    const double c = Lichtgeschwindigkeit();
    // A radius of 0 (from a save) gives no spin rather than a division by 0.
    const double dreh = r > 0.0 ? ZuDouble(DrVg) * c / 100.0 / r : 0.0;
    const double winkel = p.Winkel(d);
    grv->SetzePosition(Besitzer->BildZuFeldKopie(p));
    grv->SetzeWinkel(winkel, true);
    grv->SetzeRichtung(winkel);
    grv->SetzeDrehDx(std::isfinite(dreh) ? dreh : 0.0);
    grv->SetzeGeschwindigkeit(ZuDouble(Vg) * c / 100.0);
    grv->SetzeNeuBerechnung(true);
    if (Name.GetLength() > 0) {
        grv->SetzeName(Name);
    } else {
        Zeile.Format("Gravo:%u", grv->GibId());
        grv->SetzeName(Zeile);
    }
    if (CQMark* mark = grv->GibMark()) {
        mark->SetzeMarkiert(true, nullptr);
        mark->SetzeInfoKurz(true);
    }
    // Back to not chosen, so the next placing asks for both points again instead of creating a
    // second body at once.
    EinsatzPunkt = EinsatzRichtung = CQPunkt();
}
