/*
 * Defines the program's folder names, strings, marker points and precomputed reals. The order of
 * initialisation between source files is unspecified, so a static object elsewhere must not read
 * them while it is being constructed.
 */
#include "base/Konstanten.h"

#include <cmath>

const CQString SaveOrdner("./Save");
const CQString FontsOrdner("./Fonts");
const CQString KlangOrdner("./Klang");
const CQString TexturenOrdner("./Texturen");
const CQString FilmUndBildOrdner("./FilmUndBild");
const CQString IniOrdner("./Ini");
const CQString LvlOrdner("./Lvl");
const CQString TxtOrdner("./Txt");

CQString EditionsKuerzel("tx3q");
const CQString LevelEndung("lvl");
const CQString AreaMobilTyp("AREAMOBIL");
CQString StartLevelName;
CQString StartSprache;
const CQString LevelEndeBild("_VgBild_.png|255,255,255,255,192,192,192");

const CQPkt NullPkt;
const CQPunkt NullPunkt;
const CQPunkt KeinPunkt(-1.0, -1.0, 0.0);

// Defined in this order: EinsDurchWurzel2 is computed from Wurzel2.
const double Wurzel2 = std::sqrt(2.0);
const double EinsDurchWurzel2 = 1.0 / Wurzel2;
// The exponent is the double nearest to 1/3.
const double KubikWurzel3 = std::pow(3.0, 0.3333333333333333);
const double Quadrat300 = std::pow(300.0, 2.0);
// 1.5³ = 3.375, times 4π/3 gives about 14.137.
const double KugelVolumen15 = std::pow(1.5, 3.0) * 4.1887902047863905;
