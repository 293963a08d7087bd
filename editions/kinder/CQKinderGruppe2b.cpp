// The scripts of the arithmetic levels K12 to K20: a sum drawn at every
// start, its answer asteroid towed into the "?" circle; from K19 on the
// answer is built from number asteroids in planet generators.

#include <iterator>

#include "base/CQString.h"
#include "editions/kinder/CQKinderBuchstaben.h"
#include "editions/kinder/CQKinderLevels.h"
#include "editions/kinder/CQKinderRahmen.h"

namespace {

constexpr int32_t kSpielZeit = 22500;   // frames, 15 minutes
constexpr int32_t kTastenHilfeBis = 3;  // level starts in this run

constexpr const char* const kPlusK12[] = {"11+1=?12", "12+?3=15", "?3+14=17"};
// K13 to K18 fall back on plus sums whatever their own kind.
constexpr const char* const kPlus[] = {"1+1=?2", "2+?3=5", "?3+4=7"};
constexpr const char* const kGeneratorSummen[] = {"13-8=?5", "7-3=?4", "12-9=?3"};
constexpr KinderPlanetOrt kEinPlanet[] = {{0, -27}};
constexpr KinderPlanetOrt kZweiPlaneten[] = {{-10, -27}, {10, -27}};

constexpr const char* kListe19 = "/KinderSpiel_LevelNummer_19_RechenAufgaben.txt";

// The header up to the play field's settings; the level's own hints sit
// between the shared ones.
void Kopf(CQLevelSpiel& level, int32_t nummer, std::initializer_list<const char*> hinweise) {
    CQString weiter, kuerzel;
    weiter.Format("TamerixLevel_K%d", nummer + 1);
    kuerzel.Format("K%d", nummer);
    level.AddDefinitionen();
    level.AddLevelKopf(2, nummer, kSpielZeit, weiter.CStr(), {"@_LVLFTG_ALLE_BUCHSTABENZIELKREISE_FERTIG"});
    KinderAufgabenDialog(level, kuerzel.CStr(), 2, 225001, hinweise, KinderTastenForm::B, kTastenHilfeBis);
    KinderLangeWeitereHinweise(level, kuerzel.CStr());
    KinderStandardDialoge(level, "F T");
}

// The task dialog of K12 to K18 around its three lines of examples.
void RechenKopf(CQLevelSpiel& level, int32_t nummer, const char* titel, const char* hw04, const char* hw05,
                const char* hw06) {
    Kopf(level, nummer,
         {titel, "HINWEIS(hw01 | AUFGABE: (* K\xF6nnte von den Eltern erkl\xE4rt werden *))",
          "HINWEIS(hw02 |   Was man im All nicht darf?! Man darf sich nicht verrechnen!)",
          "HINWEIS(hw03 |   Sonst ist man auf einer Reise ohne Wiederkehr.)", hw04, hw05, hw06,
          "HINWEIS(hw07 |   ? Finde den richtigen Asteroid und transportieren ihn)",
          "HINWEIS(hw08 |   zum Fragezeichen. Ist es die richtige Zahl; Level gewonnen!)",
          "HINWEIS(hw09 |   Viel Gl\xFC" "ck!)"});
}

constexpr const char* kZufallsAufgaben = "HINWEIS(hw04 |   Hier gibt es zuf\xE4llige Rechenaufgaben:)";

// The play field of the arithmetic levels: no gravitation, the tractor on.
void Feld(CQLevelSpiel& level, const char* maxVgFak, bool klein, const char* spielFeld = nullptr,
          const char* bild = "TamerixLevel_K10.png") {
    CQKinderSpielfeld feld;
    feld.DefinitionsFeld = klein ? "1280, 1024" : "1600, 1200";
    feld.SpielFeld = spielFeld ? spielFeld : klein ? "1280.0, 1024.0" : "1600.0, 1200.0";
    feld.Hintergrund = bild;
    feld.MaxVgFak = maxVgFak;
    feld.Traktor = "EIN";
    KinderSpielfeld(level, feld);
    KinderZeilen(level, {"[OBJEKTE]"});
}

// The sum generator's parameters of K12 to K18.
CQKinderBuchstaben Summe(const char* datei, const char* const* liste, int32_t breite, double tempo,
                         int32_t koederBasis, int32_t koederBereich) {
    CQKinderBuchstaben p;
    p.ListenDatei = datei;
    p.Liste = liste;
    p.ListenZahl = 3;
    p.Vorgabe = "1+1=?2";
    p.Summe = true;
    p.Breite = breite;
    p.TempoBereich = tempo;
    p.KoederBasis = koederBasis;
    p.KoederBereich = koederBereich;
    return p;
}

CQKinderBuchstaben MitPlaneten(CQKinderBuchstaben p, const KinderPlanetOrt* orte, int32_t zahl, double tempo) {
    p.Planeten = orte;
    p.PlanetenZahl = zahl;
    p.PlanetTempo = tempo;
    return p;
}

// A bonus circle that removes only itself.
void Bonus(CQLevelSpiel& level, const char* zeile, const char* name, int32_t punkte) {
    KinderBonusKreis(level, zeile, name, punkte, {name});
}

void Ende(CQLevelSpiel& level) {
    KinderRuestung(level, "NAVIGATION.*= AreaMobil, 5");
    KinderZeilen(level, {"[]"});
}

void ZweiStoppFallen(CQLevelSpiel& level) {
    KinderStoppFalle(level, 1, "%-15, %0", "0", "0.25", 250);
    KinderStoppFalle(level, 2, "%15, %0", "0", "0.25", 250);
}

// The teleport trap in the centre and a bonus circle on either side.
void TeleportUndZweiBoni(CQLevelSpiel& level) {
    KinderTeleportFalle(level, 1, "ZIELKREIS100", "%0, %0", 250);
    Bonus(level, "MOBIL.ZIELKREIS30= 0, BonusA(50), %0, <0, %-20, %0, 0.0, EIN", "BonusA(50)", 50);
    Bonus(level, "MOBIL.ZIELKREIS30= 0, BonusB(50), %0, <0, %20, %0, 0.0, EIN", "BonusB(50)", 50);
}

void MitteBonus(CQLevelSpiel& level) {
    Bonus(level, "MOBIL.ZIELKREIS30= 0, BonusA(50), %0, <0, %0, %0, 0.0, EIN", "BonusA(50)", 50);
}

// The material of K19 and K20.
constexpr CQKinderBausteine kBausteineK19{};
constexpr CQKinderBausteine kBausteineK20{25, 60, "0.0025", 2, nullptr, 25, 50, true};

CQKinderBuchstaben Generator(const CQKinderBausteine& bau, int32_t breite, double tempo) {
    CQKinderBuchstaben p;
    p.ListenDatei = kListe19;
    p.Liste = kGeneratorSummen;
    p.ListenZahl = static_cast<int32_t>(std::size(kGeneratorSummen));
    p.Vorgabe = "3-1=?2";
    p.Summe = true;
    p.Breite = breite;
    p.TempoBereich = tempo;
    p.Steine = KinderSteine::Bausteine;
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
    KinderZeilen(level, {"[OBJEKTE]"});
}

// Pays again every time the craft enters it after its rest.
void WiederBonus(CQLevelSpiel& level, const char* zeile, const char* name) {
    KinderZeilen(level, {zeile});
    KinderZeileF(level, "AUFGABE.WARTENAUFINNERHALB= %s, AreaMobil, 0", name);
    KinderZeileF(level, "AUFGABE.BONUS= %s, AreaMobil, 250", name);
    KinderZeileF(level, "AUFGABE.MACHKRACH= %s, WaffeLaden", name);
    KinderFallePause(level, name, 325);
}

}  // namespace

void FuelleTamerixLevel_K12(CQLevelSpiel& level) {
    RechenKopf(level, 12, "HINWEIS(hw00 | << Level 12 (Plusaufgaben)>>)",
               "HINWEIS(hw04 |   Nie mehr Mama und Papa sehen, w\xE4re furchtbar.)",
               "HINWEIS(hw05 |   Lieber \xFC" "ben wir das Rechnen mit Zahlen.)",
               "HINWEIS(hw06 |   Hier gibt es zuf\xE4llige Rechenaufgaben, wie (1 + ? = 2))");
    Feld(level, "%1.12", true);
    KinderBuchstabenKreise(level, Summe("/KinderSpiel_LevelNummer_12_RechenAufgabenPlus.txt", kPlusK12, 1280,
                                        0.12, 1, 3));
    MitteBonus(level);
    Ende(level);
}

void FuelleTamerixLevel_K13(CQLevelSpiel& level) {
    RechenKopf(level, 13, "HINWEIS(hw00 | << Level 13 (Minusaufgaben)>>)", kZufallsAufgaben,
               "HINWEIS(hw05 |   (1 + ? = 2))", "HINWEIS(hw06 |   (? + 2 = 3)  und  (2 + 3 = ?))");
    Feld(level, "%1.13", true);
    KinderBuchstabenKreise(level,
                           Summe("/KinderSpiel_LevelNummer_12_RechenAufgabenMinus.txt", kPlus, 1280, 0.13, 1, 4));
    MitteBonus(level);
    Ende(level);
}

void FuelleTamerixLevel_K14(CQLevelSpiel& level) {
    RechenKopf(level, 14, "HINWEIS(hw00 | << Level 14 (Plus- und Minusaufgaben)>>)", kZufallsAufgaben,
               "HINWEIS(hw05 |   (1 + ? = 2))", "HINWEIS(hw06 |   (2 - 1 = ?)  und  (3 - 1 = ?))");
    Feld(level, "%1.14", false);
    KinderBuchstabenKreise(
        level, MitPlaneten(Summe("/KinderSpiel_LevelNummer_12_RechenAufgabenPlusMinus.txt", kPlus, 1600, 0.14, 1, 5),
                           kEinPlanet, 1, 0.14));
    ZweiStoppFallen(level);
    MitteBonus(level);
    Ende(level);
}

void FuelleTamerixLevel_K15(CQLevelSpiel& level) {
    RechenKopf(level, 15, "HINWEIS(hw00 | << Level 15 (Malaufgaben)>>)", kZufallsAufgaben,
               "HINWEIS(hw05 |   (1 * ? = 2))", "HINWEIS(hw06 |   (2 * 1 = ?)  und  (3 * 2 = ?))");
    Feld(level, "%1.15", false);
    KinderBuchstabenKreise(
        level, MitPlaneten(Summe("/KinderSpiel_LevelNummer_12_RechenAufgabenMal.txt", kPlus, 1600, 0.15, 2, 6),
                           kEinPlanet, 1, 0.15));
    ZweiStoppFallen(level);
    MitteBonus(level);
    Ende(level);
}

void FuelleTamerixLevel_K16(CQLevelSpiel& level) {
    RechenKopf(level, 16, "HINWEIS(hw00 | << Level 16 (Geteiltaufgaben)>>)", kZufallsAufgaben,
               "HINWEIS(hw05 |   (4 / ? = 2))", "HINWEIS(hw06 |   (2 / 1 = ?)  und  (6 / 2 = ?))");
    Feld(level, "%1.16", false, "1600, 1200.0");
    KinderBuchstabenKreise(
        level, MitPlaneten(Summe("/KinderSpiel_LevelNummer_12_RechenAufgabenGeteilt.txt", kPlus, 1600, 0.16, 2, 7),
                           kEinPlanet, 1, 0.16));
    TeleportUndZweiBoni(level);
    Ende(level);
}

void FuelleTamerixLevel_K17(CQLevelSpiel& level) {
    RechenKopf(level, 17, "HINWEIS(hw00 | << Level 17 (Mal- und Geteiltaufgaben)>>)", kZufallsAufgaben,
               "HINWEIS(hw05 |   (4 / ? = 2))", "HINWEIS(hw06 |   (2 * 1 = ?)  und  (6 / 2 = ?))");
    Feld(level, "%1.17", false, "1600, 1200.0", "TamerixLevel_Kxx.png");
    KinderBuchstabenKreise(
        level,
        MitPlaneten(Summe("/KinderSpiel_LevelNummer_12_RechenAufgabenMalGeteilt.txt", kPlus, 1600, 0.17, 2, 7),
                    kEinPlanet, 1, 0.17));
    TeleportUndZweiBoni(level);
    Ende(level);
}

void FuelleTamerixLevel_K18(CQLevelSpiel& level) {
    RechenKopf(level, 18, "HINWEIS(hw00 | << Level 18 (Alle zusammen, + - * /)>>)", kZufallsAufgaben,
               "HINWEIS(hw05 |   (3 + ? = 5)  und  (? - 2 = 5))", "HINWEIS(hw06 |   (2 * 1 = ?)  und  (6 / 2 = ?))");
    Feld(level, "%1.18", false);
    CQKinderBuchstaben p = MitPlaneten(Summe("/KinderSpiel_LevelNummer_12_RechenAufgaben.txt", kPlus, 1600, 0.18, 3, 7),
                                       kZweiPlaneten, 2, 0.17);
    // All three numbers wait for their asteroid.
    p.IstAntwort = &KinderAntwortAlle;
    KinderBuchstabenKreise(level, p);
    ZweiStoppFallen(level);
    KinderTeleportFalle(level, 1, "ZIELKREIS120", "%-49.5, %49.5", 250);
    KinderTeleportFalle(level, 2, "ZIELKREIS120", "%49.5, %-49.5", 250);
    Bonus(level, "MOBIL.ZIELKREIS30= 0, BonusA(100), %0, <0, %0, %0, 0.0, EIN", "BonusA(100)", 100);
    Bonus(level, "MOBIL.ZIELKREIS30= 0, BonusB(200), %0, <0, %0, %-15, 0.0, EIN", "BonusB(200)", 200);
    Bonus(level, "MOBIL.ZIELKREIS30= 0, BonusC(100), %0, <0, %-30, %0, 0.0, EIN", "BonusC(100)", 100);
    Bonus(level, "MOBIL.ZIELKREIS30= 0, BonusD(100), %0, <0, %30, %0, 0.0, EIN", "BonusD(100)", 100);
    Ende(level);
}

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
    KinderZeilen(level, {"MOBIL.PLANETENGENERATOR_MINI= 0, PG+, %0, <0,  %0, %0, 0, 0, %0",
                         "MOBIL.ZIELKREIS100= 0, __+__, %0, <0, %0, %0, 0, EIN",
                         "AUFGABE.ZIELKREIS= __+__, __+__, FERTIG"});
    KinderBuchstabenKreise(level, Generator(kBausteineK19, 1600, 0.2));
    // The number in a name is only part of it: all three pay 250.
    Bonus(level, "MOBIL.ZIELKREIS50= 0, BonusA(200), %0, <0, %-28, %-27, 0, EIN", "BonusA(200)", 250);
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
    KinderZeilen(level, {"MOBIL.PLANETENGENERATOR_MINI= 0, PG+, %0, <0, %25, %0, 0, 0, %0",
                         "MOBIL.PLANETENGENERATOR_MINI= 0, PG*, %0, <0, %-25, %0, 0, 0, %0",
                         "MOBIL.ZIELKREIS100= 0, __+__, %0, <0, %25, %0, 0, EIN",
                         "AUFGABE.ZIELKREIS= __+__, __+__, FERTIG",
                         "MOBIL.ZIELKREIS100= 0, __*__, %0, <0, %-25, %0, 0, EIN",
                         "AUFGABE.ZIELKREIS= __*__, __*__, FERTIG"});
    CQKinderBuchstaben p = MitPlaneten(Generator(kBausteineK20, 2000, 0.25), kZweiPlaneten, 2, 0.17);
    p.PlanetGroesseBereich = 15;
    p.PlanetGroesseBasis = 45;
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
    KinderFallePause(level, "_FALLESTOPP1", 325);
    WiederBonus(level, "MOBIL.ZIELKREIS30= 0, BonusA(250), %0, <0, %-10, %0, 0, EIN", "BonusA(250)");
    WiederBonus(level, "MOBIL.ZIELKREIS30= 0, BonusB(250), %0, <0, %0, %-15, 0, EIN", "BonusB(250)");
    WiederBonus(level, "MOBIL.ZIELKREIS30= 0, BonusC(250), %0, <0, %10, %0, 0, EIN", "BonusC(250)");
    WiederBonus(level, "MOBIL.ZIELKREIS30= 0, BonusD(250), %0, <0, %0, %15, 0, EIN", "BonusD(250)");
    Bonus(level, "MOBIL.ZIELKREIS75= 0, BonusE(1000), %0, <0, %0, %-25, 0, EIN", "BonusE(1000)", 1000);
    KinderBuchstabenPlaneten(level, p);
    Ende(level);
}
