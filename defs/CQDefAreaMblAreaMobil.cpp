/*
 * Fills the definition of one craft with its texts, sizes, parts and numbered circles. Texts and
 * system values are written first, then read back through the definition's getters to decide which
 * parts exist and how large they are. The tables hold positions and radii as fractions of the
 * craft's radius, and the constructor multiplies them by it. Points, names and circles collect in
 * lists that stay local until the end, where they pass to the definition.
 */
#include "defs/CQDefAreaMblAreaMobil.h"

#include <iterator>

#include "base/CQPkListe.h"
#include "defs/CQDefAreaMblBauHilfen.h"

namespace {
// Hull circles in units of s; the first is the main hull circle.
constexpr CQKreisWert kHulle[] = {
    {-0.078125, 0.0, 0.445313},       {0.364605, 0.0, 0.296875},
    {0.68821, 0.0, 0.234375},         {0.957659, 0.0, 0.046875},
    {0.855565, -0.096707, 0.140625},  {0.855565, 0.096707, 0.140625},
    {-0.229592, -0.448326, 0.24375},  {-0.229592, 0.448326, 0.24375},
    {-0.513402, -0.160156, 0.1875},   {-0.513402, 0.160156, 0.1875},
};

constexpr double kKraftWerkX = 0.364605;
// Side engines and their nozzles share the picture points.
constexpr double kTreibWerkX = -0.765625;
constexpr double kTreibWerkY = 0.160156;
constexpr CQKreisWert kTreibWerk1[] = {
    {-0.513402, -0.160156, 0.140625},
    {-0.689063, -0.160156, 0.04375},
    {-0.735938, -0.160156, 0.04375},
};
constexpr CQKreisWert kTreibWerk2[] = {
    {-0.513402, 0.160156, 0.140625},
    {-0.689063, 0.160156, 0.04375},
    {-0.735938, 0.160156, 0.04375},
};
constexpr CQKreisWert kDuesen1[] = {{-0.803125, -0.197183, 0.0375}, {-0.803125, -0.12313, 0.0375}};
constexpr CQKreisWert kDuesen2[] = {{-0.803125, 0.12313, 0.0375}, {-0.803125, 0.197183, 0.0375}};

struct Ort {
    double x;
    double y;
};
constexpr Ort kTanks[] = {{-0.229592, -0.448326}, {-0.144927, 0.0}, {-0.229592, 0.448326}};

constexpr Ort kAkku = {0.629042, 0.0};
constexpr double kAkkuZelle = 0.03418;
// Two rows use these x values and kAkkuBugY adds a column at the front: 2 * 4 + 4 = 12 circles.
// Neighbours in a row are at most about 0.0559 apart, less than twice kAkkuZelle, so they overlap.
constexpr double kAkkuZellenX[] = {0.663222, 0.719081, 0.773378, 0.829238};
constexpr double kAkkuZellenY = 0.169458;
constexpr double kAkkuBugX = 0.935123;
constexpr double kAkkuBugY[] = {-0.083008, -0.027148, 0.027148, 0.083008};

struct AbteilungsKreis {
    CQKreisWert kreis;
    int32_t nr;
};
constexpr AbteilungsKreis kAbteilungen[] = {
    {{0.070686, -0.272875, 0.103125}, 901},
    {{-0.317946, -0.199483, 0.020313}, 902},
    {{-0.317946, 0.199483, 0.020313}, 903},
    {{0.070686, 0.272875, 0.103125}, 903},
};

constexpr double kTraktorX = 0.765664;
constexpr double kTraktorKreis = 0.103125;

// The turret sits behind the centre, on the middle tank.
constexpr double kTurmX = -0.144927;

struct Turm {
    int32_t typ;
    const char* typName;
    const char* name;
};
constexpr Turm kTuerme[] = {
    {1004, "KAMPFTURM1RD_AREAMOBIL", "KampfTurm1rd"},
    {1005, "KAMPFTURM1GT_AREAMOBIL", "KampfTurm1gt"},
    {1006, "KAMPFTURM1BG_AREAMOBIL", "KampfTurm1bg"},
};

// Hull type; hull values, volume; compartments' volume, crew factor; the
// power plant's seven values; the engine's three and its size; the tanks'.
constexpr CQSystemWerte kWerte = {
    7,
    1.681802, 1.384151, 0.013368,
    0.005811, 1.0,
    0.265781, 0.007599, 0.004169, 0.013814,
    0.34026, 0.234375, 0.003191,
    0.406911, 0.28125, 0.0081595, 0.2125,
    0.016358, 0.0175,
};

}  // namespace

// The argument is the record being filled; its radius and type code must be set beforehand,
// because sizes and the turret follow from them.
CQDefAreaMblAreaMobil::CQDefAreaMblAreaMobil(CQDefAreaMbl* def) : CQDefAreaMbl() {
    if (!def) return;
    const double s = def->dRadius;
    // Values scaled by s3 grow with the cube of the radius: for s = 2 the third weapon value is
    // 0.003624 * 8 = 0.028992, while the first is 0.20625 * 2 = 0.4125.
    const double s3 = s * s * s;

    // The texts must be set before the parts are built, because an empty picture text read back
    // below leaves out the part and its circles.
    SetzeSystemNamen(def);
    SetzText(def, &CQDefAreaMbl::SetzHulleBild, "RAreaMobilHulle_872_886_2560");
    SetzText(def, &CQDefAreaMbl::SetzAbteilungenBild, "RAreaMobilAbteilungen_432_480_2560");
    SetzText(def, &CQDefAreaMbl::SetzTreibWerkBild1, "RAreaMobilTreibWerk_0_177_2560");
    SetzText(def, &CQDefAreaMbl::SetzTreibWerkBild2, "");
    SetzText(def, &CQDefAreaMbl::SetzTreibWerkBild3, "RAreaMobilTreibWerk_0_177_2560");
    SetzText(def, &CQDefAreaMbl::SetzDuesenBild, "RAreaMobilDuse_96_96_2560");
    SetzText(def, &CQDefAreaMbl::SetzTankBild1, "KAreaMobilTank_272_272_2560");
    SetzText(def, &CQDefAreaMbl::SetzTankBild3, "");
    SetzText(def, &CQDefAreaMbl::SetzAkkuBild, "RAreaMobilAkkus_0_260_2560");
    SetzText(def, &CQDefAreaMbl::SetzWaffenName, "Traktor");
    SetzText(def, &CQDefAreaMbl::SetzWaffenBild, "RAreaMobilTraktor_132_132_2560");
    def->lKraftWerkTyp = 3;
    SetzText(def, &CQDefAreaMbl::SetzKraftWerkBild, "KAreaMobilKraftWerkAM_340_340_2560");
    SetzWert(def, &CQDefAreaMbl::SetzTreibWerkTyp, 1);

    CQSystemListen listen;
    // The names bind to the members of listen in their order of declaration, not by name, so
    // reordering CQSystemListen would silently swap lists of the same type. The weapon lists are
    // not among them and are created and handed over separately.
    auto& [kreise, kraftWerkPunkte, akkuPunkte, treibWerkPunkte, tankPunkte, teileNamen, kraftWerkNamen,
           akkuNamen, treibWerkNamen, tankNamen] = listen;
    CQPunktFolge* waffenPunkte = new CQPunktFolge;
    CQTextVektor* waffenNamen = new CQTextVektor;

    SetzWert(def, &CQDefAreaMbl::SetzMitWaffenBucht, 1);
    // This has to run before the parts, which read their radii back from the definition.
    SetzeSystemWerte(def, s, kWerte);
    SetzWert(def, &CQDefAreaMbl::SetzWaffenWert1, 0.20625 * s);
    SetzWert(def, &CQDefAreaMbl::SetzWaffenWert2, 0.20625 * s);
    SetzWert(def, &CQDefAreaMbl::SetzWaffenWert3, 0.003624 * s3);

    AddHullenKreise(kreise, s, kHulle, std::size(kHulle));

    const CQString hulleName = def->GibHulleName();
    AddHullenBild(def, s, teileNamen);

    AddKraftWerk(def, s, kraftWerkPunkte, kraftWerkNamen, kreise, kKraftWerkX * s, 0.0);

    const CQString treibWerkName = def->GibTreibWerkName();
    const CQString treibWerkBild1 = def->GibTreibWerkBild1();
    if (treibWerkBild1.GetLength() > 0) {
        const double radius = def->GibTreibWerkWert2() / 2.0;
        AddEinheit(def, s, treibWerkPunkte, treibWerkNamen, kTreibWerkX * s, -kTreibWerkY * s,
                   radius, treibWerkBild1, treibWerkName, LayerTreibWerk);
        AddEinheit(def, s, treibWerkPunkte, treibWerkNamen, kTreibWerkX * s, kTreibWerkY * s,
                   radius, def->GibTreibWerkBild3(), treibWerkName, LayerTreibWerk);
        AddKreise(kreise, s, kTreibWerk1, std::size(kTreibWerk1), KreisTreibWerk1);
        AddKreise(kreise, s, kTreibWerk2, std::size(kTreibWerk2), KreisTreibWerk2);
    }

    const CQString duesenBild = def->GibDuesenBild();
    if (duesenBild.GetLength() > 0) {
        // The nozzles stand on the engines' points and depend on their own picture text. They add
        // to treibWerkNamen but not to treibWerkPunkte, so do not assume that the two lists have
        // equal length.
        for (const double y : {-kTreibWerkY, kTreibWerkY}) {
            AddBildTeil(def, s, kTreibWerkX * s, y * s, duesenBild, treibWerkName,
                        LayerTreibWerk);
            treibWerkNamen->push_back(new CQString(duesenBild));
        }
        AddKreise(kreise, s, kDuesen1, std::size(kDuesen1), KreisTreibWerk1);
        AddKreise(kreise, s, kDuesen2, std::size(kDuesen2), KreisTreibWerk2);
    }

    const CQString tankBild = def->GibTankBild1();
    if (tankBild.GetLength() > 0) {
        const double radius = def->GibTreibWerkGroesse();
        const CQString tankName = def->GibTankName();
        for (const Ort& tank : kTanks)
            AddEinheit(def, s, tankPunkte, tankNamen, tank.x * s, tank.y * s, radius, tankBild,
                       tankName, LayerTank);
        // The number rises before use: the three tanks get KreisTank + 1 to KreisTank + 3 in table
        // order, with the middle tank, under the turret, at + 2.
        int32_t nr = KreisTank;
        for (const Ort& tank : kTanks) AddKreis(kreise, tank.x * s, tank.y * s, radius, ++nr);
    }

    const CQString akkuBild = def->GibAkkuBild();
    if (akkuBild.GetLength() > 0) {
        // One unit and one picture stand for the whole battery, while its twelve circles share the
        // number KreisAkku.
        AddEinheit(def, s, akkuPunkte, akkuNamen, kAkku.x * s, kAkku.y * s,
                   def->GibKraftWerkWert6(), akkuBild, def->GibAkkuName(), LayerAkku);
        for (const double y : {-kAkkuZellenY, kAkkuZellenY})
            for (const double x : kAkkuZellenX)
                AddKreis(kreise, x * s, y * s, kAkkuZelle * s, KreisAkku);
        for (const double y : kAkkuBugY)
            AddKreis(kreise, kAkkuBugX * s, y * s, kAkkuZelle * s, KreisAkku);
    }

    const CQString abteilungenBild = def->GibAbteilungenBild();
    if (abteilungenBild.GetLength() > 0) {
        AddBildTeil(def, s, 0.0, 0.0, abteilungenBild, hulleName, LayerAbteilungen);
        teileNamen->push_back(new CQString(abteilungenBild));
        for (const AbteilungsKreis& k : kAbteilungen)
            AddKreis(kreise, k.kreis.x * s, k.kreis.y * s, k.kreis.radius * s, k.nr);
    }

    const CQString waffenBild = def->GibWaffenBild();
    if (waffenBild.GetLength() > 0) {
        // Half the second weapon value is the radius: 0.20625 * s / 2 = 0.103125 * s, the same
        // size as the circle from kTraktorKreis.
        AddEinheit(def, s, waffenPunkte, waffenNamen, kTraktorX * s, 0.0,
                   def->GibWaffenWert2() / 2.0, waffenBild, def->GibWaffenName(), LayerWaffen);
        AddKreis(kreise, kTraktorX * s, 0.0, kTraktorKreis * s, KreisWaffen);
    }

    // The type codes in kTuerme differ, so at most one turret is mounted; 1003 matches none.
    for (const Turm& turm : kTuerme)
        if (turm.typ == def->GibTyp())
            def->AddAnbau(kTurmX * s, 0.0, CQString(turm.typName), CQString(turm.name), 1, 0.0);

    // The hand-over comes after all the appending. The weapon lists go over even without a weapon
    // picture, then as empty lists rather than null.
    listen.Uebergib(def);
    def->SetzWaffenPunkte(waffenPunkte);
    def->SetzWaffenNamen(waffenNamen);
}
