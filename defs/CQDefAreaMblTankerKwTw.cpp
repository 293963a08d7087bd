/*
 * Fills a definition with the layout of a three-lobed tanker, scaled by its radius. SetzeTexte
 * writes the names and picture names, and BaueTeile then decides from those stored texts which
 * tanks, battery and compartments to make. Values are set before the parts, since the tank and
 * battery sizes are read back from the definition. Circles, mount points and names collect in one
 * set of lists that goes to the definition at the very end.
 */
#include "defs/CQDefAreaMblTankerKwTw.h"

#include <iterator>

#include "base/CQPkListe.h"
#include "defs/CQDefAreaMblBauHilfen.h"

namespace {

// Positions and radii in units of s. The engine and the nozzle lie at
// positive x: the tanker pushes backwards.
constexpr CQKreisWert kHulle[] = {
    {0.0, 0.0, 0.427184},
    {-0.61165, 0.0, 0.390291},
    {0.305825, 0.529705, 0.390291},
    {0.305825, -0.529705, 0.390291},
};

constexpr CQKreisWert kKraftWerk = {0.0, 0.0, 0.0};
// Mirrors the pinnace, whose engine sits at negative x; the catalogue gives these types a thrust
// angle of kPi to match.
constexpr CQKreisWert kTreibWerk = {0.543689, 0.0, 0.0};
constexpr CQKreisWert kTreibWerkKreise[] = {
    {0.438835, 0.0, 0.104854},
    {0.357282, 0.0, 0.104854},
};
constexpr CQKreisWert kDuesenKreise[] = {
    {0.57165, 0.027608, 0.027961},
    {0.57165, -0.027608, 0.027961},
};
// One tank in each lobe of the hull: rear, then the two forward ones.
constexpr CQKreisWert kTanks[] = {
    {-0.61165, 0.0, 0.0},
    {0.305825, 0.529705, 0.0},
    {0.305825, -0.529705, 0.0},
};
constexpr CQKreisWert kAkku = {0.0, 0.0, 0.0};

// Battery cells: five groups of four, (x, |y|); each group is laid at
// negative y, then the same four at positive y.
constexpr double kAkkuZellRadius = 0.021359;
// Sets the order of the circles as well as the table's grouping: four cells on one side, then
// their mirror images.
constexpr std::size_t kAkkuGruppe = 4;
// Twenty entries that become forty circles. The third value is unused, as the cells share
// kAkkuZellRadius.
constexpr CQKreisWert kAkkuZellen[] = {
    {0.273786, 0.13568, 0.0},   {0.308738, 0.13568, 0.0},
    {0.341748, 0.13568, 0.0},   {0.376699, 0.13568, 0.0},
    {-0.252863, 0.170011, 0.0}, {-0.222594, 0.187486, 0.0},
    {-0.194007, 0.203991, 0.0}, {-0.163738, 0.221467, 0.0},
    {-0.109927, 0.252535, 0.0}, {-0.079658, 0.270011, 0.0},
    {-0.051071, 0.286515, 0.0}, {-0.020802, 0.303991, 0.0},
    {-0.28381, 0.223612, 0.0},  {-0.253541, 0.241087, 0.0},
    {-0.224954, 0.257592, 0.0}, {-0.194685, 0.275068, 0.0},
    {-0.140873, 0.306136, 0.0}, {-0.110605, 0.323612, 0.0},
    {-0.082017, 0.340117, 0.0}, {-0.051749, 0.357592, 0.0},
};
// The inner loop runs a full group from g without checking the table's end; with 21 entries it
// would read up to index 23.
static_assert(std::size(kAkkuZellen) % kAkkuGruppe == 0, "whole groups of battery cells");

constexpr CQKreisWert kAbteilungen = {0.0, 0.0, 0.0};
// Numbered by position, from KreisAbteilung for the first to KreisAbteilung + 9 for the last, so
// moving a row changes the numbers.
constexpr CQKreisWert kAbteilungsKreise[] = {
    {-0.311831, -0.320384, 0.063107}, {-0.121545, -0.430246, 0.063107},
    {-0.311831, 0.320384, 0.063107},  {-0.121545, 0.430246, 0.063107},
    {-0.20789, -0.359504, 0.033981},  {-0.237016, -0.409952, 0.058252},
    {-0.266142, -0.4604, 0.050971},   {-0.20789, 0.359504, 0.033981},
    {-0.237016, 0.409952, 0.058252},  {-0.266142, 0.4604, 0.050971},
};

// Hull type; hull values, volume; compartments' volume, crew factor; the
// power plant's seven values; the engine's three and its size; the tanks'.
constexpr CQSystemWerte kWerte = {
    7,
    1.001942, 1.001942, 0.010323 * 0.5,
    0.003131 * 0.5, 1.0,
    0.252427, 0.00586, 0.00237 * 0.5, 0.009662,
    0.145631, 0.042718, 0.000766 * 10.0,
    0.291262, 0.358903, 0.00306, 0.366019,
    0.094935 * 0.5, 0.10239,
};

}  // namespace

// The result lands in def; the builder object can go as soon as the constructor returns.
CQDefAreaMblTankerKwTw::CQDefAreaMblTankerKwTw(CQDefAreaMbl* def) {
    FuelleMitBauer<CQDefAreaMblTankerKwTw>(def);
}

void CQDefAreaMblTankerKwTw::SetzeTexte(CQDefAreaMbl* def) {
    if (!def) return;
    SetzeSystemNamen(def);
    SetzText(def, &CQDefAreaMbl::SetzHulleBild, "RTankerKwTwHulle_1030_947_2060");
    SetzText(def, &CQDefAreaMbl::SetzAbteilungenBild, "RTankerKwTwAbteilungen_386_530_2060");
    def->lKraftWerkTyp = 3;  // antimatter
    SetzText(def, &CQDefAreaMbl::SetzKraftWerkBild, "KTankerKwTwKraftWerkAM_253_253_2060");
    SetzWert(def, &CQDefAreaMbl::SetzTreibWerkTyp, 1);
    SetzText(def, &CQDefAreaMbl::SetzTreibWerkBild1, "");
    SetzText(def, &CQDefAreaMbl::SetzTreibWerkBild2, "RTankerKwTwTreibWerk_300_108_2060");
    SetzText(def, &CQDefAreaMbl::SetzTreibWerkBild3, "");
    SetzText(def, &CQDefAreaMbl::SetzDuesenBild, "RTankerKwTwDuse_0_57_2060");
    SetzText(def, &CQDefAreaMbl::SetzTankBild1, "KTankerKwTwTankO_377_377_2060");
    SetzText(def, &CQDefAreaMbl::SetzTankBild2, "KTankerKwTwTankV_377_377_2060");
    SetzText(def, &CQDefAreaMbl::SetzTankBild3, "KTankerKwTwTankU_377_377_2060");
    SetzText(def, &CQDefAreaMbl::SetzAkkuBild, "RTankerKwTwAkkus_320_394_2060");
}

// Works from the texts as they stand in the definition, so a picture changed or emptied after
// SetzeTexte takes effect here.
void CQDefAreaMblTankerKwTw::BaueTeile(CQDefAreaMbl* def) {
    if (!def) return;
    const double s = def->dRadius;

    CQSystemListen listen;
    auto& [kreise, kraftWerkPunkte, akkuPunkte, treibWerkPunkte, tankPunkte, teileNamen, kraftWerkNamen,
           akkuNamen, treibWerkNamen, tankNamen] = listen;

    SetzeSystemWerte(def, s, kWerte);
    const CQString hulleName = def->GibHulleName();
    BaueMittelBau(def, s, listen,
                  {kHulle, std::size(kHulle), kKraftWerk, kTreibWerk, kTreibWerkKreise, std::size(kTreibWerkKreise),
                   kDuesenKreise, std::size(kDuesenKreise)});

    // Each tank stands on its own picture; the numbers count the tanks made.
    {
        // In the order of kTanks, not of the picture numbers: the rear tank takes picture 2, the
        // one at positive y picture 1, the one at negative y picture 3.
        const CQString bilder[] = {def->GibTankBild2(), def->GibTankBild1(), def->GibTankBild3()};
        const CQString tankName = def->GibTankName();
        // The tanks are as large as the engine size, which SetzeSystemWerte has set by now.
        const double r = def->GibTreibWerkGroesse();
        int32_t gemacht = 0;
        for (std::size_t i = 0; i < std::size(kTanks); ++i) {
            // Pictures are tested one by one, so a single tank can be absent while the others are
            // built.
            if (bilder[i].GetLength() == 0) continue;
            const double x = kTanks[i].x * s, y = kTanks[i].y * s;
            AddEinheit(def, s, tankPunkte, tankNamen, x, y, r, bilder[i], tankName, LayerTank);
            // Counts before adding, so numbers start at 1 and leave no gap: without the rear tank
            // the other two get KreisTank + 1 and KreisTank + 2.
            AddKreis(kreise, x, y, r, KreisTank + ++gemacht);
        }
    }

    const CQString akkuBild = def->GibAkkuBild();
    if (akkuBild.GetLength() > 0) {
        // One unit and one picture stand for the whole battery, sized by the plant's sixth value
        // where the pinnace uses the fifth.
        AddEinheit(def, s, akkuPunkte, akkuNamen, kAkku.x * s, kAkku.y * s,
                   def->GibKraftWerkWert6(), akkuBild, def->GibAkkuName(), LayerAkku);
        const double r = kAkkuZellRadius * s;
        for (std::size_t g = 0; g < std::size(kAkkuZellen); g += kAkkuGruppe) {
            // The table holds y without sign, and this factor puts the group on its side. The
            // first cell gives circles at -0.13568 * s and then, four circles later, at 0.13568 *
            // s.
            for (double seite : {-1.0, 1.0})
                for (std::size_t i = g; i < g + kAkkuGruppe; ++i)
                    AddKreis(kreise, kAkkuZellen[i].x * s, seite * kAkkuZellen[i].y * s, r,
                             KreisAkku);
        }
    }

    const CQString abteilungenBild = def->GibAbteilungenBild();
    if (abteilungenBild.GetLength() > 0) {
        // Unlike on the pinnace, the compartments have a layer of their own, though still the
        // hull's name.
        AddBildTeil(def, s, kAbteilungen.x * s, kAbteilungen.y * s, abteilungenBild, hulleName,
                    LayerAbteilungen);
        teileNamen->push_back(new CQString(abteilungenBild));
        int32_t nr = KreisAbteilung;
        for (const CQKreisWert& k : kAbteilungsKreise)
            AddKreis(kreise, k.x * s, k.y * s, k.radius * s, nr++);
    }

    // The gathered lists pass to the definition here, so parts must be added above this call.
    listen.Uebergib(def);
}
