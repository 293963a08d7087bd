/*
 * Builds the common parts of a song level's script by appending text lines to the level, so the
 * order of calls is the order of the script. LiederBisObjekte writes everything up to the opened
 * object section, the circle and staff helpers fill that section, and LiederRuestung ends with the
 * "[]" that closes it. Circles switch each other by name, so the names in the task lines must
 * match those in the circle lines. World, window and music are reached through the level and are
 * checked for null. The draw of places stands apart: it writes no script and only returns
 * coordinates.
 */
#include "editions/lieder/CQLiederRahmen.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <numeric>

#include "base/Geometrie.h"
#include "draw/CQSfmlWindow.h"
#include "editions/lieder/CQLiederLinien.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "levels/CQStartFreiraum.h"
#include "sound/CQKrachVrw.h"
#include "sound/CQMusik.h"

namespace {

// One key help line: id becomes the hint's name in the script, while the shown text is looked up
// in the world under schluessel.
struct TastenZeile {
    const char* id;
    const char* schluessel;  // language-table key
};

constexpr TastenZeile kTastenHilfe[] = {
    {"hw20", "01033"}, {"hw21", "01017"}, {"hw22", "01018"}, {"hw23", "01020"},
    {"hw24", "01023"}, {"hw25", "01024"}, {"hw26", "01025"},
};

// Level starts counted before the key help is left out.
constexpr int32_t kTastenHilfeStarts = 4;
constexpr int32_t kLetzterLiederLevel = 10;
// Grid steps of the laid places (percent): 14 places fit both ranges.
constexpr int32_t kGitterX = 6;
constexpr int32_t kGitterY = 4;
// Bereich is a width counted from Basis, not an upper end: x reaches -40 + 80 = 40 and y reaches
// -30 + 55 = 25.
constexpr int32_t kOrtXBasis = -40;
constexpr int32_t kOrtXBereich = 80;
constexpr int32_t kOrtYBasis = -30;
constexpr int32_t kOrtYBereich = 55;
constexpr double kOrtAbstand = 3.0;

void Zeile(CQLevelSpiel& level, const char* zeile) { level.AddZeile(CQString(zeile)); }

double FensterHoehe(const CQLevelSpiel& level) {
    const CQTamerixWelt* welt = level.GibWelt();
    const CQSfmlWindow* fenster = welt ? welt->GibFenster() : nullptr;
    return fenster ? static_cast<double>(fenster->GibHoehe()) : 0.0;
}

// A permutation of 0..n-1 drawn from the ring (swaps from the back).
std::vector<int32_t> Mische(CQZufall* ring, int32_t n) {
    // Each position from the back swaps with one at or before it, so the result stays a
    // permutation whatever is drawn; the clamp keeps the index within 0..m. Without a ring j is 0
    // throughout: n = 3 goes from 0 1 2 to 2 1 0 and then to 1 2 0.
    std::vector<int32_t> folge(static_cast<size_t>(n));
    std::iota(folge.begin(), folge.end(), 0);
    for (int32_t m = n - 1; m > 0; --m) {
        const int32_t j = std::clamp(ring ? ring->Ganz(0, m + 1) : 0, 0, m);
        std::swap(folge[static_cast<size_t>(m)], folge[static_cast<size_t>(j)]);
    }
    return folge;
}

}  // namespace

// Level 9 names KK10 as its successor; from 10 upwards the successor is the end level, so 1001
// would name itself.
void LiederKopf(CQLevelSpiel& level, int32_t nummer) {
    level.AddDefinitionen();
    CQString weiter;
    if (nummer >= kLetzterLiederLevel) weiter = "TamerixLevel_KK1001";
    else weiter.Format("TamerixLevel_KK%d", nummer + 1);
    level.AddLevelKopf(1, nummer, 22500, weiter.CStr(), {"@_LVLFTG_ALLE_ZIELKREISE_FERTIG"});
}

void LiederAufgabenDialog(CQLevelSpiel& level, int32_t nummer, std::initializer_list<const char*> hinweise) {
    CQString zeile;
    zeile.Format("DIALOG(Aufgabe::Tamerix::Level::KK%d, 1, 50005)", nummer);
    level.AddZeile(zeile);
    // The umlauts are single Latin-1 bytes written as hex escapes. A hex escape takes in every hex
    // digit that follows, so the next letter must not be one of 0-9 or a-f; here it is an r both
    // times.
    level.AddZeilen({
        "PAUSE",
        "HINWEIS(hw00 |     >> Willkommen im <Tamerix-Lieder-Spiel> 2019 <<)",
        "HINWEIS(hw01 |     F\xFCr kleine Kinder und alle die es werden wollen)",
        "HINWEIS(hw02 | AUFGABE (* Wird von den Eltern erkl\xE4rt! *):)",
    });
    level.AddZeilen(hinweise);
    const CQTamerixWelt* welt = level.GibWelt();
    // Without a world the count is taken as 0, so the help lines are still written, with empty
    // texts. Counts 0 to 3 show the help, 4 no longer does.
    if ((welt ? welt->HolLevelStarts() : 0) < kTastenHilfeStarts) {
        for (const TastenZeile& t : kTastenHilfe) {
            const CQString text = welt ? welt->HolText(CQString(t.schluessel), CQString()) : CQString();
            level.AddZeile(CQString("HINWEIS(") + t.id + " | " + text + ")");
        }
    }
    Zeile(level, "DIALOG()");
}

void LiederSchlussDialoge(CQLevelSpiel& level) {
    level.AddDialog1000001(level.GibWelt());
    level.AddDialog1000002(level.GibWelt());
    Zeile(level, "[]");
}

void LiederSpielfeld(CQLevelSpiel& level, int32_t nummer, const CQString& startPunkt) {
    level.AddZeilen({"[SPIELFELD]", "DEFINITIONSFELD4PROZENTE= 960, 600", "DEFINITIONSFELDNULLPUNKT= MITTE",
                     "SPIELFELD= 960.0, 600.0", "ORGAZGMITTELPK= MITTE"});
    CQString zeile;
    zeile.Format("HINTERGRUND= TamerixLevel_KK%d.png|X,X,X,X,192,192,192", nummer);
    level.AddZeile(zeile);
    level.AddZeilen({"ZEIGHGBILD= NEIN", "UBSFENAKTIV= AUS", "RANDART= 1", "MAUS= EIN", "RADAR= AUS",
                     "AREAMOBIL= EIN", "AREAMOBILTYP= AREAMOBIL"});
    level.AddZeile("AREAMOBILSTARTPK= " + startPunkt);
    level.AddZeilen({"AREAMOBILBLICKRICHTUNG= <0", "AREAMOBILTREIBWERKMITAKKU= AUS", "AREAMOBILRAKETEN= AUS",
                     "AREAMOBILSONDEN= AUS", "MAXVGFAK= %1.0", "INFOKURZ= AUS", "GEOSPR= AUS",
                     "GEOWOHER= AUS", "KWTWDIAGRAMM= AUS", "FADENKREUZ= AUS", "AREAZEIT= AUS",
                     "INFOTEXTE= AUS", "GRAVITATION= AUS", "MATERIE= AUS", "REGEN= AUS", "LANDUNG= AUS",
                     "TRAKTOR= AUS", "GEOUMLAUFR= AUS", "ROCHEGRZ= AUS", "STOSSK_ASTEROIDEN= 1.0",
                     "STOSSK_PLANETEN= 1.0", "[]   //> Ende der SpielFeld-Definition:"});
}

bool LiederMitNoten(const CQLevelSpiel& level) {
    const CQTamerixWelt* welt = level.GibWelt();
    const CQTxMusik* musik = welt ? welt->HolMusik() : nullptr;
    return musik && musik->HolInstrument();
}

// The lines are appended whatever the result is. On false the object section is already open, so
// the caller leaves out circles and staff but still has to close the section.
bool LiederBisObjekte(CQLevelSpiel& level, int32_t nummer, std::initializer_list<const char*> hinweise,
                      const char* startPunkt) {
    LiederKopf(level, nummer);
    LiederAufgabenDialog(level, nummer, hinweise);
    LiederSchlussDialoge(level);
    LiederSpielfeld(level, nummer, CQString(startPunkt));
    Zeile(level, "[OBJEKTE]");
    return LiederMitNoten(level);
}

// The second character of the note text tells the altered notes: 'b' for a flat, 'i' for the "is"
// of a sharp. A one-character text counts as natural, and von above bis gives an empty list.
std::vector<LiederNote> LiederNaturNoten(int32_t von, int32_t bis, int32_t erste) {
    std::vector<LiederNote> noten;
    for (int32_t i = von; i <= bis; ++i) {
        const CQString text = NotenNameMitOktave(i);
        const char zweites = text.GetLength() > 1 ? text.CStr()[1] : '\0';
        if (zweites == 'b' || zweites == 'i') continue;
        LiederNote note;
        // The number counts the notes kept, not the indices: if the middle of three indices is
        // skipped and erste is 0, the circles are Note0 and Note1, while Index keeps the gap.
        note.Name.Format("Note%d(%s)", erste + static_cast<int32_t>(noten.size()), NotenName(i).CStr());
        note.Text = text;
        note.Index = i;
        noten.push_back(note);
    }
    return noten;
}

void LiederRuhenderKreis(CQLevelSpiel& level, int32_t groesse, const char* name, int32_t x, int32_t y, bool ein) {
    CQString zeile;
    // "%%" writes a literal percent sign, so "%%%d" is a percent sign followed by the number. The
    // OK circle of the standard set becomes "MOBIL.ZIELKREIS80= 0, __OK.1__, %0, <0, %-35, %35,
    // 0.0, AUS".
    zeile.Format("MOBIL.ZIELKREIS%d= 0, %s, %%0, <0, %%%d, %%%d, 0.0, %s", groesse, name, x, y, ein ? "EIN" : "AUS");
    level.AddZeile(zeile);
}

void LiederBewegterKreis(CQLevelSpiel& level, int32_t groesse, const char* name, double tempo, int32_t richtung,
                         int32_t x, int32_t y) {
    CQString zeile;
    // The tempo carries the percent sign in front as well: 1.5 is written as "%1.50".
    zeile.Format("MOBIL.ZIELKREIS%d= 0, %s, %%%0.2f, <%d, %%%d, %%%d, 0.0, EIN", groesse, name, tempo, richtung, x, y);
    level.AddZeile(zeile);
}

void LiederNotenAufgaben(CQLevelSpiel& level, const LiederNote& note) {
    LiederNotenKlang(level, note);
    LiederNotenMelodie(level, note, 19);
}

void LiederNotenKlang(CQLevelSpiel& level, const LiederNote& note) {
    const CQString& n = note.Name;
    level.AddZeile("AUFGABE.WARTENAUFINNERHALB= " + n + ", AreaMobil, 0");
    level.AddZeile("AUFGABE.SPIELNOTE= " + n + ", " + note.Text);
    level.AddZeile("AUFGABE.MACHKRACH= " + n + ", Diingg2");
    level.AddZeile("AUFGABE.WARTEN= " + n + ", 12");
}

void LiederNotenMelodie(CQLevelSpiel& level, const LiederNote& note, int32_t wiederholung) {
    CQString zeile;
    zeile.Format("AUFGABE.SPIELNOTENWIEDERADD= %s, %d", note.Name.CStr(), wiederholung);
    level.AddZeile("AUFGABE.SPIELNOTENADD= " + note.Name + ", v" + note.Text);
    level.AddZeile(zeile);
}

void LiederKreisEnde(CQLevelSpiel& level, const char* name) { level.AddKreisEnde(name, {name}, {}); }

// Relies on circles named "BonusA(1)" and "__ZIEL.1__" in the same level. Both start switched off,
// and these tasks are what switches them on, so renaming one there means renaming it here.
void LiederOkKreis(CQLevelSpiel& level, int32_t x, int32_t y, const std::vector<CQString>& eigene) {
    LiederRuhenderKreis(level, 80, "__OK.1__", x, y, false);
    for (const CQString& z : eigene) level.AddZeile(z);
    level.AddZeilen({
        "AUFGABE.WARTENAUFINNERHALB= __OK.1__, AreaMobil, 0",
        "AUFGABE.ZIELKREIS= __OK.1__, BonusA(1), EIN",
        "AUFGABE.ZIELKREIS= __OK.1__, __ZIEL.1__, EIN",
        "AUFGABE.ZIELKREIS= __OK.1__, __OK.1__, AUS",
        "AUFGABE.ZIELKREIS= __OK.1__, __OK.1__, FERTIG",
    });
}

void LiederZielKreis(CQLevelSpiel& level, int32_t x, int32_t y, const std::vector<CQString>& eigene) {
    LiederRuhenderKreis(level, 80, "__ZIEL.1__", x, y, false);
    Zeile(level, "AUFGABE.WARTENAUFINNERHALB= __ZIEL.1__, AreaMobil, 0");
    for (const CQString& z : eigene) level.AddZeile(z);
    level.AddZeilen({
        "AUFGABE.LEVELFERTIG= __ZIEL.1__, 1",
        "AUFGABE.ZIELKREIS= __ZIEL.1__, __ZIEL.1__, AUS",
        "AUFGABE.ZIELKREIS= __ZIEL.1__, __ZIEL.1__, FERTIG",
    });
}

void LiederStandardKreise(CQLevelSpiel& level, const std::vector<CQString>& okEigene) {
    LiederOkKreis(level, -35, 35, okEigene);
    LiederBonusKreis(level, 50, "BonusA(1)", 0, 35, 1);
    LiederZielKreis(level, 35, 35, {});
}

// A window height of 800 puts 20.00 after anfang and 72.00 at the end; without a window both are
// 0.00.
CQString LiederNotenText(const CQLevelSpiel& level, const CQString& anfang, int32_t stufe) {
    const double h = FensterHoehe(level);
    CQString zeile;
    zeile.Format("%s, %0.2f, 4, %d, 0, 0, %0.2f", anfang.CStr(), h * 0.025, stufe, h * 0.09);
    return zeile;
}

void LiederNotenZeile(CQLevelSpiel& level, const CQString& anfang, int32_t stufe) {
    level.AddZeile(LiederNotenText(level, anfang, stufe));
}

void LiederNotenLinien(CQLevelSpiel& level, const char* melodie, int32_t stufe, int32_t zweiterStart) {
    // The first line's start value is written two wide.
    LiederNotenZeile(level, CQString("AUFGABE.SPIELNOTEN= AreaMobil,  1, ") + melodie, stufe);
    CQString anfang;
    anfang.Format("AUFGABE.SPIELNOTEN= AreaMobil, %d, X", zweiterStart);
    LiederNotenZeile(level, anfang, stufe);
}

void LiederRuestung(CQLevelSpiel& level, int32_t wohinPunkte) {
    level.AddZeilen({"RUSTUNG.KWTANKPROZENT= AreaMobil, 50", "RUSTUNG.TWTANKPROZENT= AreaMobil, 50"});
    CQString zeile;
    zeile.Format("NAVIGATION.+= AreaMobil, %d", wohinPunkte);
    level.AddZeile(zeile);
    level.AddZeilen({"NAVIGATION.*= AreaMobil, 4", "[]"});
}

// With anzahl 0 the loop never runs and the list is empty. Without a ring every candidate is (0,
// 0), so at most one is accepted and a larger request ends on the grid.
std::vector<LiederOrt> LiederOrte(CQZufall* ring, int32_t anzahl, const CQStartFreiraum& start) {
    const auto amStart = [&start](int32_t x, int32_t y) { return !start.IstFrei(x, y); };
    std::vector<LiederOrt> orte;
    for (int32_t versuch = 0; static_cast<int32_t>(orte.size()) < anzahl; ++versuch) {
        // Attempts 0 to 1199 each test one candidate. The places found so far are then dropped,
        // since a grid place could lie too close to one of them.
        if (versuch == kLiederOrtVersuche) {
            const std::vector<int32_t> i = Mische(ring, anzahl);
            const std::vector<int32_t> j = Mische(ring, anzahl);
            orte.clear();
            // Steps of 6 and 4 both exceed the minimum distance of 3, and no column or row is used
            // twice. Index 13 gives x = 38 and y = 22, still in range; index 14 would give x = 44,
            // beyond 40.
            for (size_t k = 0; k < i.size(); ++k)
                orte.push_back({kOrtXBasis + kGitterX * i[k], kOrtYBasis + kGitterY * j[k]});
            // Trading rows keeps all columns and rows distinct. Both new positions are tested
            // first, so a place that was clear stays clear and one pass is enough. A place cannot
            // pick itself, because its own position fails the test.
            for (LiederOrt& a : orte) {
                if (!amStart(a.X, a.Y)) continue;
                for (LiederOrt& b : orte)
                    if (!amStart(a.X, b.Y) && !amStart(b.X, a.Y)) {
                        std::swap(a.Y, b.Y);
                        break;
                    }
            }
            return orte;
        }
        LiederOrt neu{0, 0};
        if (ring) {
            neu.X = ring->Ganz(kOrtXBasis, kOrtXBereich);
            neu.Y = ring->Ganz(kOrtYBasis, kOrtYBereich);
        }
        // Being near in just one axis rejects the candidate: (10, 0) and (11, 20) cannot both
        // stay.
        const bool frei = !amStart(neu.X, neu.Y) && std::none_of(orte.begin(), orte.end(), [&](const LiederOrt& alt) {
            return IstNahe(neu.X, alt.X, kOrtAbstand) || IstNahe(neu.Y, alt.Y, kOrtAbstand);
        });
        if (frei) orte.push_back(neu);
    }
    return orte;
}
