// The scripts of the arithmetic levels K12 to K20: a sum drawn at every
// start, its answer asteroid towed into the "?" circle; from K19 on the
// answer is built from number asteroids in planet generators.

#include <algorithm>
#include <iterator>

#include "base/CQString.h"
#include "editions/kinder/CQKinderBuchstaben.h"
#include "editions/kinder/CQKinderLevels.h"
#include "editions/kinder/CQKinderRahmen.h"

namespace {

// 22500 frames in 900 seconds make 25 frames a second; wait counts given in frames can be
// converted with that.
constexpr int32_t kSpielZeit = 22500;   // frames, 15 minutes
constexpr int32_t kTastenHilfeBis = 3;  // level starts in this run

// The number behind "?" is the one the player has to find: "12+?3=15" shows 12 + ? = 15 with the
// answer 3. RechenLevel passes the count 3 for these tables, so each must keep exactly three sums.
constexpr const char* const kPlusK12[] = {"11+1=?12", "12+?3=15", "?3+14=17"};
// K13 to K18 fall back on plus sums whatever their own kind.
constexpr const char* const kPlus[] = {"1+1=?2", "2+?3=5", "?3+4=7"};
// The unknown is always the result here, 5, 4 or 3, numbers small enough to be put together from
// the 1, 2 and 3 asteroids that the hints of K19 and K20 speak of.
constexpr const char* const kGeneratorSummen[] = {"13-8=?5", "7-3=?4", "12-9=?3"};
// A planet count must not exceed the length of the table it is used with: one entry here, two in
// the next.
constexpr KinderPlanetOrt kEinPlanet[] = {{0, -27}};
constexpr KinderPlanetOrt kZweiPlaneten[] = {{-10, -27}, {10, -27}};

// K19 and K20 both read this list, because both get their sums through Generator.
constexpr const char* kListe19 = "/KinderSpiel_LevelNummer_19_RechenAufgaben.txt";

// The header up to the play field's settings; the level's own hints sit
// between the shared ones.
void Kopf(CQLevelSpiel& level, int32_t nummer, std::initializer_list<const char*> hinweise) {
    // For nummer 12 this gives "TamerixLevel_K13" as the level that follows and "K12" as the short
    // name. Both strings live until Kopf returns, so the CStr pointers hold for the calls below
    // and no longer.
    CQString weiter, kuerzel;
    weiter.Format("TamerixLevel_K%d", nummer + 1);
    kuerzel.Format("K%d", nummer);
    level.AddDefinitionen();
    // The group number 2 is fixed here, so Kopf serves levels of this group only.
    level.AddLevelKopf(2, nummer, kSpielZeit, weiter.CStr(), {"@_LVLFTG_ALLE_BUCHSTABENZIELKREISE_FERTIG"});
    KinderAufgabenDialog(level, kuerzel.CStr(), 2, 225001, hinweise, KinderTastenForm::B, kTastenHilfeBis);
    KinderLangeWeitereHinweise(level, kuerzel.CStr());
    KinderStandardDialoge(level, "F T");
}

// Shared as hint hw04 by K13 to K18; K12 has a text of its own in that place.
constexpr const char* kZufallsAufgaben = "HINWEIS(hw04 |   Hier gibt es zuf\xE4llige Rechenaufgaben:)";

// A bonus circle that removes only itself.
void Bonus(CQLevelSpiel& level, const char* zeile, const char* name, int32_t punkte) {
    // The name stands in zeile and again in the argument, and the two must match, since the
    // circle's tasks find it by name. The points come from punkte alone, whatever number the name
    // carries.
    KinderBonusKreis(level, zeile, name, punkte, {name});
}

// Must be the last call of a level: after "[]" the script is closed.
void Ende(CQLevelSpiel& level) {
    KinderRuestung(level, "NAVIGATION.*= AreaMobil, 5");
    KinderZeilen(level, {"[]"});
}

// K12 and K13 use this directly as their only extra object; K14 and K15 get it through
// StoppFallenUndBonus.
void MitteBonus(CQLevelSpiel& level) {
    Bonus(level, "MOBIL.ZIELKREIS30= 0, BonusA(50), %0, <0, %0, %0, 0.0, EIN", "BonusA(50)", 50);
}

// The traps mirror each other left and right of the centre. The numbers 1 and 2 keep them apart,
// so a further stop trap in the same level needs a number not yet taken.
void ZweiStoppFallen(CQLevelSpiel& level) {
    KinderStoppFalle(level, 1, "%-15, %0", "0", "0.25", 250);
    KinderStoppFalle(level, 2, "%15, %0", "0", "0.25", 250);
}

void StoppFallenUndBonus(CQLevelSpiel& level) {
    ZweiStoppFallen(level);
    MitteBonus(level);
}

// The teleport trap in the centre and a bonus circle on either side.
void TeleportUndZweiBoni(CQLevelSpiel& level) {
    KinderTeleportFalle(level, 1, "ZIELKREIS100", "%0, %0", 250);
    Bonus(level, "MOBIL.ZIELKREIS30= 0, BonusA(50), %0, <0, %-20, %0, 0.0, EIN", "BonusA(50)", 50);
    Bonus(level, "MOBIL.ZIELKREIS30= 0, BonusB(50), %0, <0, %20, %0, 0.0, EIN", "BonusB(50)", 50);
}

// The stop traps and the teleport traps are each numbered from 1. The teleport traps sit in
// opposite corners, and the four bonus circles pay once each, 100 + 200 + 100 + 100 = 500 points
// in all.
void FallenUndVierBoni(CQLevelSpiel& level) {
    ZweiStoppFallen(level);
    KinderTeleportFalle(level, 1, "ZIELKREIS120", "%-49.5, %49.5", 250);
    KinderTeleportFalle(level, 2, "ZIELKREIS120", "%49.5, %-49.5", 250);
    Bonus(level, "MOBIL.ZIELKREIS30= 0, BonusA(100), %0, <0, %0, %0, 0.0, EIN", "BonusA(100)", 100);
    Bonus(level, "MOBIL.ZIELKREIS30= 0, BonusB(200), %0, <0, %0, %-15, 0.0, EIN", "BonusB(200)", 200);
    Bonus(level, "MOBIL.ZIELKREIS30= 0, BonusC(100), %0, <0, %-30, %0, 0.0, EIN", "BonusC(100)", 100);
    Bonus(level, "MOBIL.ZIELKREIS30= 0, BonusD(100), %0, <0, %30, %0, 0.0, EIN", "BonusD(100)", 100);
}

// What sets K12 to K18 apart.
struct RechenZeile {
    // Becomes the short name, the header number and, plus one, the next level. It has to fit the
    // row's place in kRechenLevels, which is nummer - 12.
    int32_t nummer;
    const char* titel;  // hint hw00
    const char* hw04;
    const char* hw05;
    const char* hw06;
    // Script text that goes into the play field as it stands, hence a string with its percent sign
    // and not a number.
    const char* maxVgFak;
    bool klein;             // the field of 1280 by 1024, else 1600 by 1200
    const char* spielFeld;  // null: the field's size
    const char* bild;       // null: "TamerixLevel_K10.png"
    const char* liste;        // list file "/KinderSpiel_LevelNummer_12_RechenAufgaben<liste>.txt"
    // A bare pointer, so the length of the table is lost; RechenLevel counts on three entries.
    const char* const* eingebaut;
    // Used twice: as the speed range of the number asteroids and, capped at 0.17, as the speed of
    // the planets.
    double tempo;
    int32_t koederBasis, koederBereich;
    // Only 0, 1 and 2 are valid, because the larger position table has two entries.
    int32_t planeten;  // at (0, -27), or at (-10, -27) and (10, -27)
    // Called without a test for null, so every row has to name a function.
    void (*objekte)(CQLevelSpiel&);
    // The default lets a row leave this value out; K18 is the one row that sets it.
    bool alleZahlen = false;  // every number waits for its asteroid
};

// Builds a complete level from one table row. The play field must come before "[OBJEKTE]", the
// number circles and the row's extra objects belong under that heading, and Ende closes the
// script.
void RechenLevel(CQLevelSpiel& level, const RechenZeile& r) {
    Kopf(level, r.nummer,
         {r.titel, "HINWEIS(hw01 | AUFGABE: (* K\xF6nnte von den Eltern erkl\xE4rt werden *))",
          "HINWEIS(hw02 |   Was man im All nicht darf?! Man darf sich nicht verrechnen!)",
          "HINWEIS(hw03 |   Sonst ist man auf einer Reise ohne Wiederkehr.)", r.hw04, r.hw05, r.hw06,
          "HINWEIS(hw07 |   ? Finde den richtigen Asteroid und transportieren ihn)",
          "HINWEIS(hw08 |   zum Fragezeichen. Ist es die richtige Zahl; Level gewonnen!)",
          "HINWEIS(hw09 |   Viel Gl\xFC" "ck!)"});
    CQKinderSpielfeld feld;
    // klein decides the size at three places: in this text, in SpielFeld and in the width given to
    // KinderSummen. They must agree, or the circles would be laid out for a field of another
    // width.
    feld.DefinitionsFeld = r.klein ? "1280, 1024" : "1600, 1200";
    // A text in the row wins over the size; K16 and K17 use that to write "1600, 1200.0" without a
    // decimal in the first number.
    feld.SpielFeld = r.spielFeld ? r.spielFeld : r.klein ? "1280.0, 1024.0" : "1600.0, 1200.0";
    feld.Hintergrund = r.bild ? r.bild : "TamerixLevel_K10.png";
    feld.MaxVgFak = r.maxVgFak;
    feld.Traktor = "EIN";
    KinderSpielfeld(level, feld);
    KinderZeilen(level, {"[OBJEKTE]"});

    // The 12 in the name is fixed for all seven levels and only the ending changes: K14 with
    // "PlusMinus" reads "/KinderSpiel_LevelNummer_12_RechenAufgabenPlusMinus.txt".
    const CQString datei = CQString("/KinderSpiel_LevelNummer_12_RechenAufgaben") + r.liste + ".txt";
    // The 3 is written out because std::size cannot measure a table through the pointer
    // r.eingebaut.
    CQKinderBuchstaben p = KinderSummen(datei.CStr(), r.eingebaut, 3, "1+1=?2", r.klein ? 1280 : 1600);
    p.TempoBereich = r.tempo;
    p.KoederBasis = r.koederBasis;
    p.KoederBereich = r.koederBereich;
    // Replaces the choice of which numbers count as answers, so that K18 asks for every number of
    // the sum; the other rows keep what KinderSummen has set.
    if (r.alleZahlen) p.IstAntwort = &KinderAntwortAlle;
    // With no planets, as in K12 and K13, this points to the pair all the same; the count of 0 in
    // the next line is what keeps planets out.
    p.Planeten = r.planeten == 1 ? kEinPlanet : kZweiPlaneten;
    p.PlanetenZahl = r.planeten;
    // K18's planets keep the speed of K17.
    p.PlanetTempo = std::min(r.tempo, 0.17);
    KinderBuchstabenKreise(level, p);
    // The row's own objects follow the number circles and still fall under "[OBJEKTE]".
    r.objekte(level);
    Ende(level);
}

// The rows of K12 to K18; K18 waits for all three numbers.
const RechenZeile kRechenLevels[] = {
    {12, "HINWEIS(hw00 | << Level 12 (Plusaufgaben)>>)",
     "HINWEIS(hw04 |   Nie mehr Mama und Papa sehen, w\xE4re furchtbar.)",
     "HINWEIS(hw05 |   Lieber \xFC" "ben wir das Rechnen mit Zahlen.)",
     "HINWEIS(hw06 |   Hier gibt es zuf\xE4llige Rechenaufgaben, wie (1 + ? = 2))", "%1.12", true,
     nullptr, nullptr, "Plus", kPlusK12, 0.12, 1, 3, 0, &MitteBonus},
    {13, "HINWEIS(hw00 | << Level 13 (Minusaufgaben)>>)", kZufallsAufgaben,
     "HINWEIS(hw05 |   (1 + ? = 2))", "HINWEIS(hw06 |   (? + 2 = 3)  und  (2 + 3 = ?))", "%1.13",
     true, nullptr, nullptr, "Minus", kPlus, 0.13, 1, 4, 0, &MitteBonus},
    {14, "HINWEIS(hw00 | << Level 14 (Plus- und Minusaufgaben)>>)", kZufallsAufgaben,
     "HINWEIS(hw05 |   (1 + ? = 2))", "HINWEIS(hw06 |   (2 - 1 = ?)  und  (3 - 1 = ?))", "%1.14",
     false, nullptr, nullptr, "PlusMinus", kPlus, 0.14, 1, 5, 1, &StoppFallenUndBonus},
    {15, "HINWEIS(hw00 | << Level 15 (Malaufgaben)>>)", kZufallsAufgaben,
     "HINWEIS(hw05 |   (1 * ? = 2))", "HINWEIS(hw06 |   (2 * 1 = ?)  und  (3 * 2 = ?))", "%1.15",
     false, nullptr, nullptr, "Mal", kPlus, 0.15, 2, 6, 1, &StoppFallenUndBonus},
    {16, "HINWEIS(hw00 | << Level 16 (Geteiltaufgaben)>>)", kZufallsAufgaben,
     "HINWEIS(hw05 |   (4 / ? = 2))", "HINWEIS(hw06 |   (2 / 1 = ?)  und  (6 / 2 = ?))", "%1.16",
     false, "1600, 1200.0", nullptr, "Geteilt", kPlus, 0.16, 2, 7, 1, &TeleportUndZweiBoni},
    {17, "HINWEIS(hw00 | << Level 17 (Mal- und Geteiltaufgaben)>>)", kZufallsAufgaben,
     "HINWEIS(hw05 |   (4 / ? = 2))", "HINWEIS(hw06 |   (2 * 1 = ?)  und  (6 / 2 = ?))", "%1.17",
     false, "1600, 1200.0", "TamerixLevel_Kxx.png", "MalGeteilt", kPlus, 0.17, 2, 7, 1, &TeleportUndZweiBoni},
    {18, "HINWEIS(hw00 | << Level 18 (Alle zusammen, + - * /)>>)", kZufallsAufgaben,
     "HINWEIS(hw05 |   (3 + ? = 5)  und  (? - 2 = 5))",
     "HINWEIS(hw06 |   (2 * 1 = ?)  und  (6 / 2 = ?))", "%1.18", false, nullptr, nullptr, "", kPlus, 0.18, 3,
     7, 2, &FallenUndVierBoni, true},
};

// The material of K19 and K20.
constexpr CQKinderBausteine kBausteineK19{};
constexpr CQKinderBausteine kBausteineK20{25, 60, "0.0025", 2, nullptr, 25, 50, true};

// Shared setup of K19 and K20. breite has to equal the width handed to GeneratorFeld: 1600 in K19
// and 2000 in K20.
CQKinderBuchstaben Generator(const CQKinderBausteine& bau, int32_t breite, double tempo) {
    // The table itself is visible here, so its length is measured and sums can be added without
    // changing a count.
    CQKinderBuchstaben p = KinderSummen(kListe19, kGeneratorSummen, static_cast<int32_t>(std::size(kGeneratorSummen)),
                                        "3-1=?2", breite);
    p.TempoBereich = tempo;
    p.Steine = KinderSteine::Bausteine;
    // Only the address is kept, so bau must outlive the returned value. Both callers pass
    // constants at namespace scope; a temporary would leave a dangling pointer.
    p.Bau = &bau;
    return p;
}

// The play field of K19 and K20: the player's craft of the area kind.
void GeneratorFeld(CQLevelSpiel& level, const char* feldGroesse, const char* spielFeld, const char* maxVgFak) {
    CQKinderSpielfeld feld;
    feld.DefinitionsFeld = feldGroesse;
    feld.SpielFeld = spielFeld;
    feld.Hintergrund = "TamerixLevel_K10.png";
    feld.AreaMobil = "AUS";
    feld.MaxVgFak = maxVgFak;
    feld.Traktor = "EIN";
    KinderSpielfeld(level, feld);
    // Opens the object section, so the callers can add objects straight away and need no heading
    // of their own.
    KinderZeilen(level, {"[OBJEKTE]"});
}

// Pays again every time the craft enters it after its rest.
void WiederBonus(CQLevelSpiel& level, const char* zeile, const char* name) {
    // The line goes in unformatted and keeps its single percent signs, while the lines below are
    // format strings that take the name through %s.
    KinderZeilen(level, {zeile});
    KinderZeileF(level, "AUFGABE.WARTENAUFINNERHALB= %s, AreaMobil, 0", name);
    KinderZeileF(level, "AUFGABE.BONUS= %s, AreaMobil, 250", name);
    KinderZeileF(level, "AUFGABE.MACHKRACH= %s, WaffeLaden", name);
    // Stands where a Bonus circle would remove itself: this one pauses and stays in play, which is
    // what allows it to pay 250 again.
    KinderFallePause(level, name, 325);
}

}  // namespace

// The index is the level number minus 12, here and in the six functions below. A row inserted into
// the table shifts all those after it.
void FuelleTamerixLevel_K12(CQLevelSpiel& level) { RechenLevel(level, kRechenLevels[0]); }

void FuelleTamerixLevel_K13(CQLevelSpiel& level) { RechenLevel(level, kRechenLevels[1]); }

void FuelleTamerixLevel_K14(CQLevelSpiel& level) { RechenLevel(level, kRechenLevels[2]); }

void FuelleTamerixLevel_K15(CQLevelSpiel& level) { RechenLevel(level, kRechenLevels[3]); }

void FuelleTamerixLevel_K16(CQLevelSpiel& level) { RechenLevel(level, kRechenLevels[4]); }

void FuelleTamerixLevel_K17(CQLevelSpiel& level) { RechenLevel(level, kRechenLevels[5]); }

void FuelleTamerixLevel_K18(CQLevelSpiel& level) { RechenLevel(level, kRechenLevels[6]); }

void FuelleTamerixLevel_K19(CQLevelSpiel& level) {
    Kopf(level, 19,
         {"HINWEIS(hw00 | << Level 19 (+ - * /)>>)",
          "HINWEIS(hw01 | AUFGABE: (* K\xF6nnte von den Eltern erkl\xE4rt werden *))",
          "HINWEIS(hw02 |   In der Mitte ist ein Generator, ein Zahlengenerator.)",
          "HINWEIS(hw03 |   Dieser hier kann Asteroidenzahlen zusammenz\xE4hlen.)",
          "HINWEIS(hw04 |   Vielleicht lautet die Aufgabe (2 * 4 = ?).)",
          "HINWEIS(hw05 |   Und es ist keine 7 vorhanden, Spa\xDF beiseite, also keine 8.)",
          "HINWEIS(hw06 |   Aber es gibt 1er, 2er, und sogar manchmal 3er-Zahlen.)",
          "HINWEIS(hw07 |   Transportiere diese solange in den Generator, bis die)",
          "HINWEIS(hw08 |   richtige Zahl entstanden ist. Dann ab mit ihr zum '?'.)",
          "HINWEIS(hw09 |   Viel Gl\xFC" "ck!)"});
    GeneratorFeld(level, "1600, 1200", "1600.0, 1200.0", "%1.20");
    // The generator and the circle "__+__" share the centre. The circle's only task is FERTIG,
    // with no wait before it, so it marks the spot without asking the player to fly anywhere.
    KinderZeilen(level, {"MOBIL.PLANETENGENERATOR_MINI= 0, PG+, %0, <0,  %0, %0, 0, 0, %0",
                         "MOBIL.ZIELKREIS100= 0, __+__, %0, <0, %0, %0, 0, EIN",
                         "AUFGABE.ZIELKREIS= __+__, __+__, FERTIG"});
    KinderBuchstabenKreise(level, Generator(kBausteineK19, 1600, 0.2));
    // The number in a name is only part of it: all three pay 250.
    Bonus(level, "MOBIL.ZIELKREIS50= 0, BonusA(200), %0, <0, %-28, %-27, 0, EIN", "BonusA(200)", 250);
    // B lies midway between A and C on the line y = -27. Each circle pays once, which makes 750
    // points for the three.
    Bonus(level, "MOBIL.ZIELKREIS30= 0, BonusB(100), %0, <0, %0, %-27, 0, EIN", "BonusB(100)", 250);
    Bonus(level, "MOBIL.ZIELKREIS50= 0, BonusC(200), %0, <0, %28, %-27, 0, EIN", "BonusC(200)", 250);
    Ende(level);
}

void FuelleTamerixLevel_K20(CQLevelSpiel& level) {
    Kopf(level, 20,
         {"HINWEIS(hw00 | << Level 20 (+ - * /)>>)",
          "HINWEIS(hw01 | AUFGABE: (* K\xF6nnte von den Eltern erkl\xE4rt werden *))",
          "HINWEIS(hw02 |   In der Mitte ist ein Generator, ein Zahlengenerator.)",
          "HINWEIS(hw03 |   Dieser hier kann Asteroidenzahlen zusammenz\xE4hlen.)",
          "HINWEIS(hw04 |   Vielleicht lautet die Aufgabe (2 * 4 = ?).)",
          "HINWEIS(hw05 |   Es gibt 1er, 2er, und sogar manchal 3er-Zahlen.)",
          "HINWEIS(hw06 |   Transportiere diese solange in den Generator, bis die)",
          "HINWEIS(hw07 |   richtige Zahl zusammengebaut ist. Dann ab mit ihr zum '?'.)",
          "HINWEIS(hw08 |   Achtung: Diesmal m\xFCssen alle Zahlen in die Zielkreise!)",
          "HINWEIS(hw09 |   Viel Gl\xFC" "ck!)"});
    GeneratorFeld(level, "2000, 1500", "2000.0, 1500.0", "%1.25");
    // Two generators, "PG+" on the right and "PG*" on the left, each with a marker circle at its
    // own position that finishes without waiting.
    KinderZeilen(level, {"MOBIL.PLANETENGENERATOR_MINI= 0, PG+, %0, <0, %25, %0, 0, 0, %0",
                         "MOBIL.PLANETENGENERATOR_MINI= 0, PG*, %0, <0, %-25, %0, 0, 0, %0",
                         "MOBIL.ZIELKREIS100= 0, __+__, %0, <0, %25, %0, 0, EIN",
                         "AUFGABE.ZIELKREIS= __+__, __+__, FERTIG",
                         "MOBIL.ZIELKREIS100= 0, __*__, %0, <0, %-25, %0, 0, EIN",
                         "AUFGABE.ZIELKREIS= __*__, __*__, FERTIG"});
    CQKinderBuchstaben p = Generator(kBausteineK20, 2000, 0.25);
    p.Planeten = kZweiPlaneten;
    p.PlanetenZahl = 2;
    p.PlanetTempo = 0.17;
    p.PlanetGroesseBereich = 15;
    p.PlanetGroesseBasis = 45;
    // The circles and the planets are added by two separate calls here. The copy with a count of 0
    // keeps the first call from adding the planets, which follow near the end of the object
    // section from p itself.
    CQKinderBuchstaben ohnePlaneten = p;
    ohnePlaneten.PlanetenZahl = 0;
    KinderBuchstabenKreise(level, ohnePlaneten);
    // It stays in the centre and rests longer than the traps of K14 to K18.
    KinderZeilen(level, {"MOBIL.ZIELKREIS120= 0, _FALLESTOPP1, %0, <0, %0, %0, 0, EIN",
                         "AUFGABE.WARTENAUFOBJEKTEINNERHALB= _FALLESTOPP1, JEDEN, 0",
                         "AUFGABE.GEHZUWENN= _FALLESTOPP1, _STOPPFALLE1_MARKE1, AFGB_SB_ZUFALL, <, 0.51",
                         "AUFGABE.OBJEKTESTOPPENAUF= _FALLESTOPP1, ASTEROIDEN, 0",
                         "AUFGABE.GEHZU= _FALLESTOPP1, _STOPPFALLE1_MARKE2",
                         "AUFGABE.MARKE= _FALLESTOPP1, _STOPPFALLE1_MARKE1",
                         "AUFGABE.OBJEKTESTOPPENAUF= _FALLESTOPP1, ASTEROIDEN, 0.25",
                         "AUFGABE.MARKE= _FALLESTOPP1, _STOPPFALLE1_MARKE2"});
    // Both branches of the trap end at MARKE2 and then rest here. A draw of 0.3 is below 0.51, so
    // it jumps to MARKE1 and uses 0.25; a draw of 0.8 falls through, uses 0 and skips over MARKE1.
    KinderFallePause(level, "_FALLESTOPP1", 325);
    // The four repeating circles lie around the stop trap in the centre, 10 per cent to the left
    // and right of it and 15 per cent above and below.
    WiederBonus(level, "MOBIL.ZIELKREIS30= 0, BonusA(250), %0, <0, %-10, %0, 0, EIN", "BonusA(250)");
    WiederBonus(level, "MOBIL.ZIELKREIS30= 0, BonusB(250), %0, <0, %0, %-15, 0, EIN", "BonusB(250)");
    WiederBonus(level, "MOBIL.ZIELKREIS30= 0, BonusC(250), %0, <0, %10, %0, 0, EIN", "BonusC(250)");
    WiederBonus(level, "MOBIL.ZIELKREIS30= 0, BonusD(250), %0, <0, %0, %15, 0, EIN", "BonusD(250)");
    // Unlike the four before it, this circle pays its 1000 points once and is then removed.
    Bonus(level, "MOBIL.ZIELKREIS75= 0, BonusE(1000), %0, <0, %0, %-25, 0, EIN", "BonusE(1000)", 1000);
    // Takes p with its count of 2, not the copy, and has to come before Ende closes the script.
    KinderBuchstabenPlaneten(level, p);
    Ende(level);
}
