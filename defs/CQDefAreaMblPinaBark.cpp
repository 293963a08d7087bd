/*
 * Fills a definition with the texts, values, circles, mount points and picture parts of one small
 * craft, laid out in fractions of its radius. SetzeTexte stores names and picture names in the
 * definition, and BaueTeile reads them back, so the texts must be there first. An empty picture
 * name for tanks, battery or compartments leaves that group out. BaueTeile gathers circles, mount
 * points and names in one set of lists and hands them over in its last step.
 */
#include "defs/CQDefAreaMblPinaBark.h"

#include <iterator>

#include "base/CQPkListe.h"
#include "defs/CQDefAreaMblBauHilfen.h"

namespace {

// Positions and radii in units of s.
constexpr CQKreisWert kHulle[] = {
    {0.217391, 0.0, 0.478261},       {0.738859, 0.0, 0.261141},
    {-0.33913, -0.417391, 0.26087},  {-0.434783, 0.0, 0.26087},
    {-0.33913, 0.417391, 0.26087},   {-0.532227, -0.241987, 0.129903},
    {-0.532227, 0.241987, 0.129903}, {-0.49158, -0.62908, 0.049181},
    {-0.49158, 0.62908, 0.049181},   {1.022282, 0.0, 0.065217},
    {1.06576, -0.065217, 0.065217},  {1.06576, 0.065217, 0.065217},
};

constexpr CQKreisWert kKraftWerk = {0.206432, 0.0, 0.0};
constexpr CQKreisWert kTreibWerk = {-0.695652, 0.0, 0.0};
constexpr CQKreisWert kTreibWerkKreise[] = {
    {-0.53913, 0.0, 0.156522},
    {-0.417391, 0.0, 0.156522},
};
constexpr CQKreisWert kDuesenKreise[] = {
    {-0.737391, -0.041212, 0.04286},
    {-0.737391, 0.041212, 0.04286},
};
// The same centres as the third and fifth hull circles. The radius is 0.0 because BaueTeile takes
// the tank size from the definition.
constexpr CQKreisWert kTanks[] = {
    {-0.33913, -0.417391, 0.0},
    {-0.33913, 0.417391, 0.0},
};
constexpr CQKreisWert kAkku = {0.80462, 0.0, 0.0};
constexpr CQKreisWert kAkkuKreise[] = {
    {0.804349, -0.072134, 0.109238},
    {0.804349, 0.072134, 0.109238},
};
constexpr CQKreisWert kAbteilungen = {1.130978, 0.0, 0.0};

// The number is stored with its circle because it cannot be counted up: on the positive side the
// side pod runs 605, 604, 603, 602.
struct NrKreis {
    CQKreisWert kreis;
    int32_t nr;
};

// The side pods are numbered from the tip inward on the negative side and
// from 605 outward on the positive side.
constexpr NrKreis kAbteilungsKreise[] = {
    {{0.743207, -0.25, 0.043478}, 901},     {{0.866032, -0.25, 0.043478}, 902},
    {{0.743207, 0.25, 0.043478}, 903},      {{0.866032, 0.25, 0.043478}, 904},
    {{1.022282, 0.0, 0.065217}, 905},       {{1.06576, -0.065217, 0.065217}, 906},
    {{1.06576, 0.065217, 0.065217}, 907},   {{0.148514, -0.687269, 0.021739}, 601},
    {{0.1158, -0.646626, 0.052174}, 602},   {{0.004268, -0.611334, 0.088562}, 603},
    {{0.102148, -0.530352, 0.088562}, 604}, {{0.102148, 0.530352, 0.088562}, 605},
    {{0.004268, 0.6113343, 0.088562}, 604}, {{0.1158, 0.6466265, 0.052174}, 603},
    {{0.148514, 0.687269, 0.021739}, 602},
};

// Hull type; hull values, volume; compartments' volume, crew factor; the
// power plant's seven values; the engine's three and its size; the tanks'.
constexpr CQSystemWerte kWerte = {
    5,
    1.695652, 1.356522, 0.018543,
    0.018223, 1.0,
    0.434783, 0.025638, 0.045448, 0.092615,
    0.217933, 0.326087, 0.013796,
    0.434783, 0.313043, 0.011251, 0.217391,
    0.022246, 0.024131,
};

}  // namespace

// Passes its own class to the shared helper, which is why SetzeTexte and BaueTeile are static and
// work on def instead of this object.
CQDefAreaMblPinaBark::CQDefAreaMblPinaBark(CQDefAreaMbl* def) {
    FuelleMitBauer<CQDefAreaMblPinaBark>(def);
}

// Sets tank pictures 1 and 3, the two that BaueTeile reads for its pair of tanks.
void CQDefAreaMblPinaBark::SetzeTexte(CQDefAreaMbl* def) {
    if (!def) return;
    SetzeSystemNamen(def);
    SetzText(def, &CQDefAreaMbl::SetzHulleBild, "RPinaBarkHulle_640_624_1840");
    SetzText(def, &CQDefAreaMbl::SetzAbteilungenBild, "RPinaBarkAbteilungen_1116_650_1840");
    SetzText(def, &CQDefAreaMbl::SetzTreibWerkBild2, "RPinaBarkTreibWerkMi_0_144_1840");
    SetzText(def, &CQDefAreaMbl::SetzDuesenBild, "RPinaBarkDuse_76_76_1840");
    SetzText(def, &CQDefAreaMbl::SetzTankBild1, "KPinaBarkTankLi_204_204_1840");
    SetzText(def, &CQDefAreaMbl::SetzTankBild3, "KPinaBarkTankRe_204_204_1840");
    SetzText(def, &CQDefAreaMbl::SetzAkkuBild, "RPinaBarkAkku_100_150_1840");
    def->lKraftWerkTyp = 2;  // fusion
    SetzText(def, &CQDefAreaMbl::SetzKraftWerkBild, "KPinaBarkKraftWerk_411_411_1840");
    SetzWert(def, &CQDefAreaMbl::SetzTreibWerkTyp, 1);
}

void CQDefAreaMblPinaBark::BaueTeile(CQDefAreaMbl* def) {
    if (!def) return;
    // Scale for every table above: at 15.9984 the first tank lies at x = -0.33913 * 15.9984, about
    // -5.43.
    const double s = def->dRadius;

    CQSystemListen listen;
    // The names bind by position, so they must follow the member order of CQSystemListen. The
    // reference makes each push land in listen itself.
    auto& [kreise, kraftWerkPunkte, akkuPunkte, treibWerkPunkte, tankPunkte, teileNamen, kraftWerkNamen,
           akkuNamen, treibWerkNamen, tankNamen] = listen;

    // Must run before the sizes of tanks and battery are read back from the definition below.
    SetzeSystemWerte(def, s, kWerte);
    const CQString hulleName = def->GibHulleName();
    BaueMittelBau(def, s, listen,
                  {kHulle, std::size(kHulle), kKraftWerk, kTreibWerk, kTreibWerkKreise, std::size(kTreibWerkKreise),
                   kDuesenKreise, std::size(kDuesenKreise)});

    // The first picture decides for both tanks.
    if (def->GibTankBild1().GetLength() > 0) {
        // Runs parallel to kTanks: picture 1 belongs to the tank at negative y, picture 3 to the
        // one at positive y.
        const CQString bilder[] = {def->GibTankBild1(), def->GibTankBild3()};
        const CQString tankName = def->GibTankName();
        const double r = def->GibTreibWerkGroesse();
        for (std::size_t i = 0; i < std::size(kTanks); ++i) {
            const double x = kTanks[i].x * s, y = kTanks[i].y * s;
            AddEinheit(def, s, tankPunkte, tankNamen, x, y, r, bilder[i], tankName, LayerTank);
            // Counted from 1, so the two tanks get KreisTank + 1 and KreisTank + 2.
            AddKreis(kreise, x, y, r, KreisTank + static_cast<int32_t>(i) + 1);
        }
    }

    const CQString akkuBild = def->GibAkkuBild();
    if (akkuBild.GetLength() > 0) {
        // The pinnace's battery is sized by the plant's fifth value.
        AddEinheit(def, s, akkuPunkte, akkuNamen, kAkku.x * s, kAkku.y * s,
                   def->GibKraftWerkWert5(), akkuBild, def->GibAkkuName(), LayerAkku);
        AddKreise(kreise, s, kAkkuKreise, std::size(kAkkuKreise), KreisAkku);
    }

    const CQString abteilungenBild = def->GibAbteilungenBild();
    if (abteilungenBild.GetLength() > 0) {
        // The compartments go on the hull's layer and under the hull's name here.
        AddBildTeil(def, s, kAbteilungen.x * s, kAbteilungen.y * s, abteilungenBild, hulleName,
                    LayerHulle);
        teileNamen->push_back(new CQString(abteilungenBild));
        for (const NrKreis& k : kAbteilungsKreise)
            AddKreis(kreise, k.kreis.x * s, k.kreis.y * s, k.kreis.radius * s, k.nr);
    }

    // Has to stay last: what was gathered in listen reaches the definition here, so a return
    // before it would lose those lists.
    listen.Uebergib(def);
}
