/*
 * Builds one play area from the [SPIELFELD] and [OBJEKTE] sections of a level. The keys are sorted
 * into two stores: Werte holds the settings the world needs to create the area, and Feld holds
 * what can only be applied once the area exists. Lese therefore keeps a fixed order: read all
 * keys, create the area, apply Feld, read the object lines, and change the field size last. Many
 * keys work on what earlier lines left behind, so the order of lines in a script matters.
 */
#include "levels/CQLevelLeserArea.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQUbsFenster.h"
#include "base/Geometrie.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQElemente.h"
#include "draw/CQSfmlWindow.h"
#include "game/CQTamerixWelt.h"
#include "levels/CQLevelLeserLevl.h"
#include "sound/CQKrachVrw.h"

namespace {

// Pi / 180, so 90 degrees times this gives 1.5708 radians.
constexpr double kGradInRad = 0.017453292519943295;

CQString OhneFuehrendeLeerzeichen(const CQString& text) {
    CQString t = text;
    t.TrimLeft();
    return t;
}

// Compares case exactly; callers strip leading blanks first, since a blank before the key would
// make the match fail.
bool BeginntMit(const CQString& text, const char* kopf) {
    const auto n = static_cast<int32_t>(std::char_traits<char>::length(kopf));
    return text.GetLength() >= n && text.Left(n) == kopf;
}

bool EndetAuf(const CQString& text, const char* ende) {
    const auto n = static_cast<int32_t>(std::char_traits<char>::length(ende));
    return text.GetLength() >= n && text.Right(n) == ende;
}

// Mid, but empty from an index at or past the end (Mid gives the whole text
// past the end).
CQString Teil(const CQString& text, int32_t start, int32_t anzahl = -1) {
    if (start >= text.GetLength()) return CQString();
    return text.Mid(start, anzahl);
}

// The text after a field separator, with leading blanks removed; empty when
// the separator is missing.
CQString NachKomma(const CQString& text, int32_t komma) {
    return komma < 0 ? CQString() : OhneFuehrendeLeerzeichen(Teil(text, komma + 1));
}

// Without a separator the whole text is the field, so the last field of a list needs no comma:
// "EIN" and "EIN, 0.5" both give "EIN".
CQString VorKomma(const CQString& text, int32_t komma) {
    return OhneFuehrendeLeerzeichen(komma < 0 ? text : text.Left(komma));
}

// A restitution coefficient within [0, 1]; text that reads as no number
// (NaN) gives 0.
double ZwischenNullUndEins(double k) { return k > 1.0 ? 1.0 : (k >= 0.0 ? k : 0.0); }

// Limits a computed value to the int32_t range before it is converted, because C++ leaves an
// out-of-range conversion from double undefined. NaN gives 0, 3e9 gives 2147483647.
int32_t GanzBegrenzt(double wert) {
    // Only NaN differs from itself.
    if (!(wert == wert)) return 0;
    if (wert >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (wert <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return ZuInt32(wert);
}

// A world without window (tools, tests) lays its field out as on a window
// of the windowed default size.
CQPunkt FensterGroesse(const CQTamerixWelt* welt) {
    const CQSfmlWindow* fenster = welt ? welt->GibFenster() : nullptr;
    if (fenster)
        return CQPunkt(static_cast<double>(fenster->GibBreite()),
                       static_cast<double>(fenster->GibHoehe()));
    const CQFensterMasse masse;
    return CQPunkt(static_cast<double>(masse.FensterBreite),
                   static_cast<double>(masse.FensterHoehe));
}

CQPunkt Haelfte(const CQPunkt& p) { return CQPunkt(p.X() * 0.5, p.Y() * 0.5); }

}  // namespace

CQLevelLeserArea::CQLevelLeserArea() { Init(); }

// Drops the pointer to the caller's text table, which Lese has set.
CQLevelLeserArea::~CQLevelLeserArea() { SetzTextTabelle(nullptr); }

// Resets what the keys have gathered, so values of an earlier read cannot leak into the next; the
// text table is left as it is.
void CQLevelLeserArea::Init() {
    Werte = CQAreaEinstellungen{};
    Feld = CQSpielFeldLesung{};
    ptBild = CQPunkt();
    bFeldPunktGelesen = false;
}

// --------------------------------------------------------------- the read

bool CQLevelLeserArea::Lese(CQTamerixWelt* welt, CQLevelLeserLevl* levlLeser,
                            std::vector<CQString*>* zeilen, CQMapStringToString* texte,
                            const int32_t& dateiNr) {
    SetzTextTabelle(texte);
    // A null levlLeser is accepted: the area then keeps the defaults for the values of the [LEVEL]
    // section.
    if (!welt || !zeilen) return false;
    std::size_t zeile = 0;
    if (!LeseSpielFeld(welt, *zeilen, zeile, dateiNr, FensterGroesse(welt))) return false;
    // The settings have to be complete here, as they go to the world in one piece; a later change
    // to Werte would not pass through this call.
    CQTamerixArea* area = welt->NeueArea(GibEinstellungen(levlLeser));
    if (!area) return false;
    RichteAreaEin(welt, area);
    LeseObjekte(*zeilen, zeile);
    // Comes after the object lines, so objects are placed in the field as the script measured it,
    // before it is doubled or resized.
    SchliesseAb(area);
    return true;
}

bool CQLevelLeserArea::LeseSpielFeld(CQTamerixWelt* welt, const std::vector<CQString*>& zeilen,
                                     std::size_t& zeile, const int32_t& dateiNr,
                                     const CQPunkt& bild) {
    // Sets the defaults first, so a script without any size key gets a field as large as the
    // window.
    AufFenster(bild);
    for (; zeile < zeilen.size(); ++zeile)
        if (zeilen[zeile] && BeginntMit(OhneFuehrendeLeerzeichen(*zeilen[zeile]), "[SPIELFELD]"))
            break;
    if (zeile >= zeilen.size()) return false;
    // Success needs the closing "[]": if the lines run out first, the section counts as broken and
    // the level fails. On success zeile stands behind the "[]", where the search for [OBJEKTE]
    // goes on.
    for (++zeile; zeile < zeilen.size(); ++zeile) {
        if (!zeilen[zeile]) continue;
        const CQString text = OhneFuehrendeLeerzeichen(*zeilen[zeile]);
        if (BeginntMit(text, "[]")) {
            ++zeile;
            return true;
        }
        LeseSpielFeldZeile(welt, text, dateiNr);
    }
    return false;
}

CQAreaEinstellungen CQLevelLeserArea::GibEinstellungen(const CQLevelLeserLevl* levlLeser) const {
    // Works on a copy, so the values from the [LEVEL] section are laid over the key values without
    // changing Werte.
    CQAreaEinstellungen werte = Werte;
    if (levlLeser) {
        werte.bNeu = levlLeser->IstNeu();
        werte.lStartZufall = levlLeser->GibStartZufall();
        werte.sLevelFertig = levlLeser->GibLevelFertig();
        werte.bStartPause = levlLeser->GibStartPause() != 0;
    }
    return werte;
}

// Field and play window both take the full picture size, with the centre in the middle; scale and
// window origin stay untouched.
void CQLevelLeserArea::AufFenster(const CQPunkt& bild) {
    ptBild = bild;
    Werte.ptFeldGroesse = bild;
    Werte.ptFensterGroesse = bild;
    Feld.ptMitte = Haelfte(bild);
}

// ------------------------------------------------------ [SPIELFELD] keys

void CQLevelLeserArea::LeseSpielFeldZeile(CQTamerixWelt* welt, const CQString& zeile,
                                          const int32_t& dateiNr) {
    // The key tests below include the "=", so a longer key cannot be taken for a shorter one:
    // "SPIELFELD=" does not match "SPIELFELDVERDOPPELUNGAMSTART=". A line that matches no key is
    // ignored.
    const CQString text = OhneFuehrendeLeerzeichen(zeile);
    auto ist = [&text](const char* schluessel) { return BeginntMit(text, schluessel); };
    auto wert = [this, &text]() { return HoleText(text); };
    // Only the end of the value is looked at; anything that does not end in "EIN" switches off, an
    // empty value included.
    auto schalter = [this, &text]() { return EndetAuf(HoleText(text), "EIN"); };
    // The character right after "=" is skipped whatever it is.
    auto wort = [&text]() { return OhneFuehrendeLeerzeichen(Teil(text, text.Find("=") + 2)); };
    // The craft is set up by the first file of a chain alone, so the AREAMOBIL keys and DREHFAK=
    // have no effect in later files.
    const bool erste = dateiNr == 1;

    if (ist("DEFINITIONSFELD4PROZENTE=")) {
        Feld.ptProzentFeld = HolePunkt(text);
        if (welt && welt->GibFenster()) welt->GibFenster()->SetzFeldProzente(Feld.ptProzentFeld);
    } else if (ist("DEFINITIONSFELDNULLPUNKT=")) {
        if (wort() == "MITTE") Feld.sNullPunkt = "MITTE";
    } else if (ist("BILDSCHIRM=")) {
        const CQString art = wort();
        if (welt && art == "VOLLBILD") welt->WechsleZuVollBild();
        else if (welt && art == "FENSTER") welt->WechsleZuFenster();
        // The switch can change the window size, so the layout starts again from the new one. This
        // discards field size, window size and centre from earlier lines; a script has to put
        // BILDSCHIRM= before them.
        AufFenster(welt ? FensterGroesse(welt) : ptBild);
    } else if (ist("SPIELFELD=")) {
        LeseFeldGroesse(text);
    } else if (ist("SPIELGRENZE=")) {
        Feld.ptFeldGrenze = HolePunkt(text);
    } else if (ist("SPIELFELDVERDOPPELUNGAMSTART=")) {
        Feld.bFeldVerdoppeln = EndetAuf(wert(), "JA");
    } else if (ist("SPIELFENSTER00=")) {
        Werte.ptFensterUrsprung = HolePunkt(text);
    } else if (ist("SPIELFENSTERXY=")) {
        Werte.ptFensterGroesse = HolePunkt(text);
    } else if (ist("ORGAZGMITTELPK=")) {
        LeseMitte(text);
    } else if (ist("VARIA=")) {
        // Multiplies, so several lines add up to one factor, together with the scale that
        // SPIELFELD= works out: 2 and then 0.5 leave the scale as it was.
        Werte.dMassstab *= HoleZahl(text);
    } else if (ist("AREAMOBIL=")) {
        if (!erste) return;
        Werte.lAreaMobil = 1003;
        Werte.sAreaMobilTyp = schalter() ? CQString("AREAMOBIL") : CQString();
    } else if (ist("AREAMOBILTYP=")) {
        // Works only after an AREAMOBIL= line, which makes lAreaMobil non-zero; that line also
        // sets the type anew, so the two cannot be swapped.
        if (erste && Werte.lAreaMobil != 0) Werte.sAreaMobilTyp = wert();
    } else if (ist("AREAMOBILSTARTPK=")) {
        if (erste) LeseStartPosition(text);
    } else if (ist("AREAMOBILRIVG=")) {
        if (!erste) return;
        // Direction and speed stay text here, because a speed in percent needs the maximum of the
        // area, which does not exist yet. "<90, %50" is split into "<90" and "%50".
        const CQString v = wert();
        const int32_t komma = v.Find(",");
        Feld.sMobilRichtung = komma < 0 ? v : v.Left(komma);
        Feld.sMobilGeschwindigkeit = NachKomma(v, komma);
    } else if (ist("AREAMOBILBLICKRICHTUNG=")) {
        if (erste) Feld.sMobilAusrichtung = wert();
    } else if (ist("AREAMOBILZOOM=")) {
        if (erste) Feld.dMobilZoom = ZuDouble(wert().Before(","));
    } else if (ist("AREAMOBILRAKETEN=")) {
        if (erste) Werte.bRaketen = schalter();
    } else if (ist("AREAMOBILSONDEN=")) {
        if (erste) Werte.bSonden = schalter();
    } else if (ist("AREAMOBILTREIBWERKMITAKKU=")) {
        if (erste) Werte.bTreibWerkMitAkku = schalter();
    } else if (ist("SPIELFENSTER=")) {
        // The reverse of the craft keys: the first file cannot set its visibility, only a chained
        // one can.
        if (!erste) Werte.bSichtbar = EndetAuf(wert(), "SICHTBAR");
    } else if (ist("UBSFENAKTIV=")) {
        LeseUbsFenster(text);
    } else if (ist("HINTERGRUND=")) {
        Feld.sHintergrund = wert();
    } else if (ist("ZEIGHGBILD=")) {
        Feld.bZeigeHintergrund = wort() == "JA";
    } else if (ist("VORDERGRUND=")) {
        Feld.sVordergrund = wert();
    } else if (ist("ZEIGVGBILD=")) {
        Feld.bZeigeVordergrund = wort() == "JA";
    } else if (ist("MUSIK=")) {
        Feld.sMusik = wert();
    } else if (ist("AREAZEIT=")) {
        Werte.bAreaZeit = schalter();
    } else if (ist("INFOTEXTE=")) {
        Feld.bInfoTexte = schalter();
    } else if (ist("FADENKREUZ=")) {
        Werte.bFadenKreuz = schalter();
    } else if (ist("FADENKREUZTEXT=")) {
        Werte.bFadenKreuzText = schalter();
    } else if (ist("ZEIGHULLKREISE=")) {
        Feld.bHullKreise = schalter();
    } else if (ist("QUADRANTEN=")) {
        Werte.bQuadranten = schalter();
    } else if (ist("LANDUNG=")) {
        Werte.bLandung = schalter();
    } else if (ist("TRAKTOR=")) {
        const CQString v = wert();
        // MARK gives 2, EIN gives 1 and anything else 0.
        Werte.lTraktorModus = EndetAuf(v, "MARK") ? 2 : (EndetAuf(v, "EIN") ? 1 : 0);
    } else if (ist("RELATIV=")) {
        Werte.bRelativ = schalter();
    } else if (ist("GRAVITATION=")) {
        Werte.bGravitation = schalter();
    } else if (ist("GRAVI_IMPULS_SRT=")) {
        Werte.bGraviImpulsSRT = schalter();
    } else if (ist("STOSS_IMPULS_SRT=")) {
        Werte.bStossImpulsSRT = schalter();
    } else if (ist("GRAVFELDZEIGEN=")) {
        Werte.bGravFeld = schalter();
    } else if (ist("MATERIE=")) {
        Werte.bMaterie = schalter();
    } else if (ist("REGEN=")) {
        Feld.bRegen = schalter();
    } else if (ist("REGENASTRNURAUTOVB=")) {
        Feld.bRegenAstrNurAutoVb = schalter();
    } else if (ist("REGENPLANNURAUTOVB=")) {
        Feld.bRegenPlanNurAutoVb = schalter();
    } else if (ist("REGENGRAVNURAUTOVB=")) {
        Feld.bRegenGravNurAutoVb = schalter();
    } else if (ist("ROCHEGRZ=")) {
        Werte.bRocheGrenze = schalter();
    } else if (ist("ROCHEGRZFK=")) {
        // Collects a product that starts from the default; RichteAreaEin passes it on only when it
        // differs from 1.
        Feld.dRocheFaktor *= HoleZahl(text);
    } else if (ist("GAMMAFAKTOR=")) {
        Feld.dGammaFaktor *= HoleZahl(text);
    } else if (ist("KOMETEN=")) {
        Werte.bKometen = schalter();
    } else if (ist("MATERIEAUSWURF=")) {
        Werte.bMaterieAuswurf = schalter();
    } else if (ist("STOSSK_ASTEROIDEN=")) {
        Werte.dStossAsteroiden = ZwischenNullUndEins(HoleZahl(text));
    } else if (ist("STOSSK_PLANETEN=")) {
        Werte.dStossPlaneten = ZwischenNullUndEins(HoleZahl(text));
    } else if (ist("STOSSK_GRAVITATOREN=")) {
        Werte.dStossGravitatoren = ZwischenNullUndEins(HoleZahl(text));
    } else if (ist("VERDICHT_FK=")) {
        Werte.dVerdichtFaktor = HoleZahl(text);
    } else if (ist("RANDART=")) {
        // Taken unsigned, so a negative mode is above 5 too.
        const auto art = static_cast<uint32_t>(HoleGanzzahl(text));
        Werte.lRandArt = art > 5 ? 1 : art;
    } else if (ist("RANDART5MAX=")) {
        Werte.lRandArt5Max = HoleGanzzahl(text);
    } else if (ist("MAUS=")) {
        Werte.bMaus = schalter();
    } else if (ist("RADAR=")) {
        Werte.bRadar = schalter();
    } else if (ist("RADARENERGIEFAK=")) {
        Werte.dRadarEnergieFaktor = HoleZahl(text);
    } else if (ist("GESAMTINFO=")) {
        Werte.bGesamtInfo = schalter();
    } else if (ist("INFOKURZ=")) {
        Werte.bInfoKurz = schalter();
    } else if (ist("INFOLANG=")) {
        Werte.bInfoLang = schalter();
    } else if (ist("KWTWDIAGRAMM=")) {
        Werte.bKwTwDiagramm = schalter();
    } else if (ist("STOSSBJN=")) {
        Werte.bStossBojen = schalter();
    } else if (ist("GEOSPR=")) {
        Werte.bSpur = schalter();
    } else if (ist("GEOWOHER=")) {
        Werte.bSpurWoher = schalter();
    } else if (ist("GEOWOHIN=")) {
        Werte.bSpurWohin = schalter();
    } else if (ist("GEOHINZPV=")) {
        // The second forecast needs the where-to trace; switching it off
        // leaves that trace.
        const bool an = schalter();
        Werte.bSpurWohinZwei = an;
        if (an) Werte.bSpurWohin = true;
    } else if (ist("GEONAHBZ=")) {
        Werte.bSpurNah = schalter();
    } else if (ist("GEOUMLAUFR=")) {
        Werte.bSpurUmlauf = schalter();
    } else if (ist("GEOSYS=")) {
        Werte.bSystemErkennung = schalter();
    } else if (ist("GEOSYSZEIGEN=")) {
        Werte.bSystemZeigen = schalter();
    } else if (ist("GEOSYSJHZSMK=")) {
        Werte.bJahresZeiten = schalter();
    } else if (ist("GEOSYSMINMAX=")) {
        Werte.bMinMax = schalter();
    } else if (ist("GEOSYSBHNELI=")) {
        Werte.bBahnEllipse = schalter();
    } else if (ist("GEOPEILMESSUNGERLAUBT=")) {
        Werte.bPeilungErlaubt = schalter();
    } else if (ist("SYSTEM=")) {
        const CQString v = wert();
        // 1 is the middle choice for any value that ends neither in SOFORT nor in NICHT, an empty
        // one included.
        Werte.lSystemModus = EndetAuf(v, "SOFORT") ? 2 : (EndetAuf(v, "NICHT") ? 0 : 1);
    } else if (ist("SYSTEMPLANET=")) {
        Werte.bSystemPlanet = schalter();
    } else if (ist("SYSTEMMOND=")) {
        Werte.bSystemMond = schalter();
    } else if (ist("DBGINFO=")) {
        Feld.bDbgInfo = schalter();
    } else if (ist("FEUERHILFE=")) {
        Werte.lFeuerHilfe = HoleGanzzahl(text);
    } else if (ist("UNTREIBSTOFF=")) {
        Werte.bUnTreibstoff = schalter();
    } else if (ist("UNMUNITION=")) {
        Werte.bUnMunition = schalter();
    } else if (ist("TWTKKWTKANPASSUNG=")) {
        Werte.bTankAnpassung = schalter();
    } else if (ist("MAXVGFAK=")) {
        const CQString v = wert();
        // A leading "%" marks a percentage: "%50" and "0.5" both give 0.5.
        Werte.dMaxVgFaktor = BeginntMit(v, "%") ? ZuDouble(Teil(v, 1)) * 0.01 : ZuDouble(v);
    } else if (ist("DREHFAK=")) {
        if (erste) Werte.dDrehFaktor = HoleZahl(text);
    }
}

// Reads a field size in one of two forms. "*f" enlarges a known size by a factor and leaves the
// scale alone; a point gives the size directly, is stretched to the aspect of the play window and
// can change the scale. Each accepted size moves the centre back to the middle, so ORGAZGMITTELPK=
// has to follow this key to last.
void CQLevelLeserArea::LeseFeldGroesse(const CQString& zeile) {
    const CQString v = HoleText(zeile);
    if (BeginntMit(v, "*")) {
        double f = ZuDouble(Teil(v, 1));
        // Written as a negation so that NaN also becomes 1. A factor can only enlarge, and a
        // factor of 1 leaves size and centre untouched.
        if (!(f >= 1.0)) f = 1.0;
        if (std::fabs(f - 1.0) <= 1e-6) return;
        // The base is the picture size until a point has been read. Two factor lines in a row
        // therefore do not build up: "*2" and then "*3" on 800 x 600 end at 2400 x 1800. After a
        // point, each factor works on the current size.
        const CQPunkt& basis = bFeldPunktGelesen ? Werte.ptFeldGroesse : ptBild;
        const double w = basis.X() * f;
        const double h = basis.Y() * f;
        if (!std::isfinite(w) || !std::isfinite(h)) return;
        Werte.ptFeldGroesse = CQPunkt(w, h);
    } else {
        const CQPunkt punkt = HolePunkt(zeile);
        const double breite = Werte.ptFensterGroesse.X();
        const double hoehe = Werte.ptFensterGroesse.Y();
        // The field takes the play window's aspect: without a window area
        // there is none, and the size stays.
        if (!(breite > 0.0 && hoehe > 0.0)) return;
        // A minus sign is no direction but a flag: it asks for the scale to be adapted even when
        // the field is smaller than the window.
        const bool negativ = punkt.X() < 0.0 || punkt.Y() < 0.0;
        double w = std::fabs(punkt.X());
        double h = std::fabs(punkt.Y());
        // Enlarges the side that falls short, so the field covers at least the size asked for.
        // With a window of 800 x 600, the point 1600, 600 has ratios 2 and 1, and the height
        // becomes 1600 / (800 / 600) = 1200.
        if (w / breite > h / hoehe) h = w / (breite / hoehe);
        else w = (breite / hoehe) * h;
        // A size beyond any number keeps the old one.
        if (!std::isfinite(w) || !std::isfinite(h)) return;
        Werte.ptFeldGroesse = CQPunkt(w, h);
        const double g = std::fmax(h / hoehe, w / breite);
        // A field larger than the window is scaled down to fit: 1600 x 1200 on 800 x 600 gives g =
        // 2 and halves the scale. A field of 400 x 300 keeps the scale, while -400, 300 gives g =
        // 0.5 and doubles it.
        if ((g > 1.0 || negativ) && g > 0.0) Werte.dMassstab /= g;
        bFeldPunktGelesen = true;
    }
    Feld.ptMitte = Haelfte(Werte.ptFeldGroesse);
}

// Sets the centre from MITTE, from a packed percent number or from a plain point. The first two
// are worked out from the field size read so far, and a later SPIELFELD= or BILDSCHIRM= line
// replaces the result.
void CQLevelLeserArea::LeseMitte(const CQString& zeile) {
    const CQString v = HoleText(zeile);
    const CQPunkt& feld = Werte.ptFeldGroesse;
    if (BeginntMit(v, "MITTE")) {
        Feld.ptMitte = Haelfte(feld);
    } else if (BeginntMit(v, "%%")) {
        const int32_t n = CQString(Teil(v, 2)).ToLong();
        // The leading 1 of the seven-digit form keeps the zeros behind it; a number without it
        // means the middle.
        if (n <= 1000000) {
            Feld.ptMitte = Haelfte(feld);
        } else {
            // n - 1000000: percent of the width, then three digits of percent
            // of the height.
            const int32_t m = n - 1000000;
            // "%%1050025" leaves m = 50025: 50 percent of the width and 25 percent of the height,
            // so (400, 150) in a field of 800 x 600.
            Feld.ptMitte = CQPunkt(feld.X() * (m / 1000) / 100.0, feld.Y() * (m % 1000) / 100.0);
        }
    } else {
        Feld.ptMitte = HolePunkt(zeile);
    }
}

// Packs the start position of the craft into one integer: small codes for the named places, a
// large one for a point. Text that fits no form keeps the position set before.
void CQLevelLeserArea::LeseStartPosition(const CQString& zeile) {
    const CQString v = HoleText(zeile);
    // Scripts write the digit groups with blanks between them.
    CQString dicht = v;
    dicht.RemoveBlanks();
    if (BeginntMit(dicht, "%%")) {
        // The first digit is a mark, followed by three digits for each percentage: "%% 1 050 025"
        // becomes "%%1050025" with mark 1, x 50 and y 25. With mark 0 the code stays 1.
        const int32_t d = Teil(dicht, 2, 1).ToLong();
        int32_t code = d * 1000000 + 1;
        if (code > 1000000 && (Feld.ptProzentFeld.X() < 0.0 || Feld.sNullPunkt == "MITTE")) {
            const double xProzent = ZuDouble(Teil(dicht, 3, 3));
            const double yProzent = ZuDouble(Teil(dicht, 6, 3));
            // The first use of a percentage fixes the reference size when none was given, so the
            // field size should be final by this line.
            const double px = ProzentBreite(xProzent);
            const CQPunkt p = FeldPunkt(px, ProzentHoehe(yProzent));
            // Above 200000000: absolute field coordinates x * 10000 + y.
            code = GanzBegrenzt(200000000.0 + std::trunc(p.X()) * 10000.0 + std::trunc(p.Y()));
        }
        Werte.lStartPosition = code;
    }
    // The first two letters decide, so the rest of the word may vary. A percent text begins with
    // "%" and matches none of these, so its code survives.
    const CQString kopf = v.Left(2);
    if (kopf == "ZU") Werte.lStartPosition = -1;
    if (kopf == "MI") Werte.lStartPosition = 0;
    if (kopf == "LI") Werte.lStartPosition = 3;
    if (kopf == "UN") Werte.lStartPosition = 2;
    if (kopf == "RE") Werte.lStartPosition = 1;
    if (kopf == "OB") Werte.lStartPosition = 4;
}

// Peels the fields off from the left. A text that ends early leaves the settings of the missing
// fields as they were: "EIN" alone changes just the active flag, and "EIN, 0.5" also sets the
// scale.
void CQLevelLeserArea::LeseUbsFenster(const CQString& zeile) {
    // Fields a, s, t, z: active, scale, transparent, A1 display; each
    // without its leading blanks, compared exactly.
    CQString rest = HoleText(zeile);
    int32_t komma = rest.Find(",");
    Feld.bUbsAktiv = VorKomma(rest, komma) == "EIN";
    if (komma < 0) return;
    rest = NachKomma(rest, komma);
    komma = rest.Find(",");
    Feld.dUbsMassstab = ZuDouble(VorKomma(rest, komma));
    if (komma < 0) return;
    rest = NachKomma(rest, komma);
    komma = rest.Find(",");
    Feld.bUbsTransparent = VorKomma(rest, komma) == "TRANSPARENT";
    const CQString a1 = NachKomma(rest, komma);
    // An absent fourth field keeps the old setting, while any text other than ZEIGA1 switches the
    // display off.
    if (a1.GetLength() > 0) Feld.bUbsZeigA1 = a1 == "ZEIGA1";
}

// ------------------------------------------------------- the play area

void CQLevelLeserArea::RichteAreaEin(CQTamerixWelt* welt, CQTamerixArea* area) {
    SetzWelt(area->HolWelt());
    area->SetzHintergrund(Feld.sHintergrund);
    area->SetzZeigeHintergrund(Feld.bZeigeHintergrund);
    area->SetzVordergrund(Feld.sVordergrund);
    area->SetzZeigeVordergrund(Feld.bZeigeVordergrund);
    welt->SetzInfoTexte(Feld.bInfoTexte);
    if (Feld.sMusik.GetLength() > 0) {
        // Music may be off, so it is switched on first; the second look is needed because there
        // may still be no player afterwards.
        if (!welt->HolMusik()) welt->SchaltMusik(true);
        if (welt->HolMusik()) welt->HolMusik()->SpielMusik(Feld.sMusik);
    }

    area->SetzZeigHullKreise(Feld.bHullKreise);
    area->SetzMitte(Feld.ptMitte, false);
    if (CQUbsFenster* ubs = area->HolUbsFenster()) {
        ubs->SetzAktiv(Feld.bUbsAktiv);
        ubs->SetzTransparent(Feld.bUbsTransparent);
        ubs->SetzZeigA1(Feld.bUbsZeigA1 ? 1 : 0);
        // Zero, a negative scale and text that is no number leave the window's own scale in place.
        if (Feld.dUbsMassstab > 0.0) ubs->SetzMassstab(Feld.dUbsMassstab);
    }

    if (CQElemente* elemente = area->HolElemente()) {
        // A factor within 0.0001 of 1 counts as not given, and the element settings keep their own
        // value.
        if (std::fabs(Feld.dGammaFaktor - 1.0) >= 1e-4) elemente->SetzGammaFaktor(Feld.dGammaFaktor);
        if (std::fabs(Feld.dRocheFaktor - 1.0) >= 1e-4) elemente->SetzRocheFaktor(Feld.dRocheFaktor);
    }
    area->SetzDbgInfo(Feld.bDbgInfo);
    if (CQTamerixAreaObj* obj = area->HolAreaObj()) {
        obj->SetzRegen(Feld.bRegen ? 1 : 0);
        obj->SetzRegenAstrNurAutoVb(Feld.bRegenAstrNurAutoVb ? 1 : 0);
        obj->SetzRegenPlanNurAutoVb(Feld.bRegenPlanNurAutoVb ? 1 : 0);
        obj->SetzRegenGravNurAutoVb(Feld.bRegenGravNurAutoVb ? 1 : 0);
    }
    RichteAreaMobilEin(area);
}

// Gives the craft its direction, heading and start speed. An area without a craft is normal, and
// the texts are then ignored.
void CQLevelLeserArea::RichteAreaMobilEin(CQTamerixArea* area) {
    CQTamerixAreaObj* obj = area->HolAreaObj();
    CQAreaMbl* mbl = obj ? obj->HolAreaMobil() : nullptr;
    if (!mbl) return;
    mbl->SetzeRichtung(Winkel(Feld.sMobilRichtung));
    mbl->SetzeAusrichtung(Winkel(Feld.sMobilAusrichtung));
    const CQString& v = Feld.sMobilGeschwindigkeit;
    // Percent refers to the maximum speed of this area: "%50" with a maximum of 200 starts at 100.
    // Without the "%" the number is the speed itself.
    const double geschwindigkeit = BeginntMit(v, "%") ? ZuDouble(Teil(v, 1)) * 0.01 * area->GibMaxVg()
                                                      : ZuDouble(v);
    mbl->SetzeStartGeschwindigkeit(geschwindigkeit);
    if (Feld.dMobilZoom > 0.0001) area->ZentriereAufObjekt(mbl, 1.0, true);
    mbl->BerechneBremsWeg();
}

// Doubling wins over a size from SPIELGRENZE=; the two are not combined.
void CQLevelLeserArea::SchliesseAb(CQTamerixArea* area) {
    // A point of (0, 0) counts as not given; one non-zero coordinate is enough to apply it.
    const CQPunkt& grenze = Feld.ptFeldGrenze;
    if (Feld.bFeldVerdoppeln)
        area->VerdoppleFeld();
    else if (std::fabs(grenze.X()) >= 1e-6 || std::fabs(grenze.Y()) >= 1e-6)
        area->SetzFeldGroesseMittig(grenze);
}

// ---------------------------------------------------------- [OBJEKTE]

std::size_t CQLevelLeserArea::LeseObjekte(const std::vector<CQString*>& zeilen,
                                          std::size_t& zeile) {
    // Goes on from where the [SPIELFIELD] section ended, so an [OBJEKTE] section placed before it
    // is not found. Lese does not check the result: a level without objects is valid.
    for (; zeile < zeilen.size(); ++zeile)
        if (zeilen[zeile] && BeginntMit(OhneFuehrendeLeerzeichen(*zeilen[zeile]), "[OBJEKTE]"))
            break;
    std::size_t gelesen = 0;
    if (zeile >= zeilen.size()) return gelesen;
    for (++zeile; zeile < zeilen.size(); ++zeile) {
        if (!zeilen[zeile]) continue;
        const CQString text = OhneFuehrendeLeerzeichen(*zeilen[zeile]);
        // Unlike in [SPIELFELD], the closing "[]" may be missing; the section then runs to the
        // last line.
        if (BeginntMit(text, "[]")) break;
        LeseObjektZeile(text);
        // Counts each line handed on, including blank ones and those of an unknown kind.
        ++gelesen;
    }
    return gelesen;
}

// Sorts a line by its head alone. The dot belongs to the single-body heads, so "ASTEROIDEN.POLAR"
// cannot pass for "ASTEROID."; a plural head with any other ending falls through to Keine.
CQObjektZeile CQLevelLeserArea::ObjektZeileVon(const CQString& zeile) {
    const CQString text = OhneFuehrendeLeerzeichen(zeile);
    if (BeginntMit(text, "MOBIL.")) return CQObjektZeile::Mobil;
    for (const char* kopf : {"ASTEROIDEN.POLAR", "PLANETEN.POLAR", "GRAVITATOREN.POLAR",
                             "EKUGELEN.POLAR"})
        if (BeginntMit(text, kopf)) return CQObjektZeile::PolarGruppe;
    for (const char* kopf : {"ASTEROIDEN.REFLD", "PLANETEN.REFLD", "GRAVITATOREN.REFLD"})
        if (BeginntMit(text, kopf)) return CQObjektZeile::FeldGruppe;
    for (const char* kopf : {"ASTEROID.", "PLANET.", "GRAVITATOR.", "MEGAGRAV."})
        if (BeginntMit(text, kopf)) return CQObjektZeile::Koerper;
    if (BeginntMit(text, "AUFGABE.")) return CQObjektZeile::Aufgabe;
    if (BeginntMit(text, "RUSTUNG.")) return CQObjektZeile::Ruestung;
    if (BeginntMit(text, "NAVIGATION.")) return CQObjektZeile::Navigation;
    if (BeginntMit(text, "EIGEN.")) return CQObjektZeile::Eigen;
    return CQObjektZeile::Keine;
}

void CQLevelLeserArea::LeseObjektZeile(const CQString& zeile) {
    switch (ObjektZeileVon(zeile)) {
        case CQObjektZeile::Mobil: LeseMobilZeile(zeile); break;
        case CQObjektZeile::PolarGruppe: LesePolarGruppe(zeile); break;
        case CQObjektZeile::FeldGruppe: LeseFeldGruppe(zeile); break;
        case CQObjektZeile::Koerper: LeseKoerperZeile(zeile); break;
        case CQObjektZeile::Aufgabe: LeseAufgabenZeile(zeile); break;
        case CQObjektZeile::Ruestung: LeseRuestungsZeile(zeile); break;
        case CQObjektZeile::Navigation: LeseNavigationsZeile(zeile); break;
        case CQObjektZeile::Eigen: LeseEigenZeile(zeile); break;
        // Blank lines and unknown heads are skipped without failing the level.
        case CQObjektZeile::Keine: break;
    }
}

// ----------------------------------------------------------- coordinates

double CQLevelLeserArea::ProzentBreite(double p) {
    if (Feld.ptProzentFeld.X() < 0.0) Feld.ptProzentFeld = Werte.ptFeldGroesse;
    return p * 0.01 * Feld.ptProzentFeld.X();
}

double CQLevelLeserArea::ProzentHoehe(double p) {
    // Tests the width here too, because it marks the whole point as unset; whichever of the two
    // functions runs first fixes both sides.
    if (Feld.ptProzentFeld.X() < 0.0) Feld.ptProzentFeld = Werte.ptFeldGroesse;
    return p * 0.01 * Feld.ptProzentFeld.Y();
}

// With the origin at MITTE the coordinates are offsets from the centre, otherwise they count from
// the corner: (10, -20) around a centre of (400, 300) gives (410, 280).
CQPunkt CQLevelLeserArea::FeldPunkt(double x, double y) const {
    if (Feld.sNullPunkt.Left(5) == "MITTE")
        return CQPunkt(Feld.ptMitte.X() + x, Feld.ptMitte.Y() + y);
    return CQPunkt(x, y);
}

// A leading "<" marks degrees: "<180" gives about 3.1416. A number without it is taken as radians,
// and the result is not reduced to one turn.
double CQLevelLeserArea::Winkel(const CQString& text) {
    if (BeginntMit(text, "<")) return ZuDouble(Teil(text, 1)) * kGradInRad;
    return ZuDouble(text);
}
