/*
 * Keeps a list of elements and goods, filled from a constant table, and derives from it a set of
 * density limits for the area's bodies. Filling comes first, because the limits read hydrogen and
 * three metals from the list, then combine them with the area's speed c and gravity constant. A
 * change of the gamma factor works the limits out anew, while lookups by index go straight to the
 * list. Saving and loading share one field walk per class, so both directions keep the same order.
 */
#include "craft/CQElemente.h"

#include <cmath>

#include "area/CQTamerixArea.h"
#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"
#include "base/CQFeldStrom.h"
#include "base/Geometrie.h"
#include "base/Konstanten.h"

namespace {

// The area's defaults, used by a table without an area.
constexpr double kStandardC = 300.0;
// The same figure appears below as a density factor, but the two are used apart: this one is
// replaced by the area's own constant when there is an area.
constexpr double kStandardG = 6.67259e-6;
// Factor of the density of the matter in space (besides c^0.25 and rhoH).
constexpr double kRaumDichteFaktor = 6.67259e-6;
constexpr double kRocheKonstante = 2.21705;

// Rows hold plain character pointers so that the table can be a compile-time constant;
// NeuesElement turns them into strings.
struct ElementZeile {
    int32_t nummer;
    double masse;         // atomic mass, u
    double dichte;        // g/cm^3
    double waerme;        // J/(g K)
    double schmelzPunkt;  // degrees Celsius
    const char* symbol;
    const char* name;
};

// Index order. Columns: atomic number (goods number for goods); atomic mass
// in u; density of the condensed element in g/cm^3 at room temperature,
// gases as the liquid at its boiling point; specific heat capacity in
// J/(g K) at 25 degrees Celsius; melting point in degrees Celsius.
// Sources: IUPAC standard atomic weights (abridged to five figures; the mass
// number of the longest-lived isotope for Tc, Pm, Po and 85 to 89) and the
// CRC Handbook of Chemistry and Physics for density, specific heat and
// melting point. Specific heats the handbook does not give (Tc, Pm, Po, Fr,
// Ra, Pa) and the density and melting point of francium are estimates (heat
// after Dulong-Petit, 3R/M). Hydrogen, helium, aluminium, silicon, 21 to 29,
// germanium, 39 to 41, tungsten, iridium, lead, astatine, uranium, tantalum
// and rhenium keep the game's own older figures, which the craft systems
// are balanced to. Entries 93 and up are the game's own materials and goods:
// for goods the density is the mass of one unit, the symbol the display
// name and the name the goods code.
constexpr ElementZeile kTabelle[CQElemente::kAnzahl] = {
    {0, 0, 0, 0, 0, "X", "Nix"},
    {1, 1.008, 0.07, 14.3, -259.1, "H", "WasserStoff"},
    {2, 4.0026, 0.15, 5.21, -272.2, "He", "Helium"},
    {3, 6.94, 0.534, 3.582, 180.5, "Li", "Lithium"},
    {4, 9.0122, 1.85, 1.825, 1287, "Be", "Beryllium"},
    {5, 10.81, 2.34, 1.026, 2076, "B", "Bor"},
    {6, 12.011, 2.267, 0.709, 3550, "C", "KohlenStoff"},
    {7, 14.007, 0.808, 1.04, -210, "N", "StickStoff"},
    {8, 15.999, 1.141, 0.918, -218.8, "O", "SauerStoff"},
    {9, 18.998, 1.505, 0.824, -219.7, "F", "Fluor"},
    {10, 20.18, 1.207, 1.03, -248.6, "Ne", "Neon"},
    {11, 22.99, 0.968, 1.228, 97.8, "Na", "Natrium"},
    {12, 24.305, 1.738, 1.023, 650, "Mg", "Magnesium"},
    {13, 26.982, 2.7, 0.9, 660.4, "Al", "Aluminium"},
    {14, 28.086, 2.33, 0.71, 1410, "Si", "Silizium"},
    {15, 30.974, 1.823, 0.769, 44.1, "P", "Phosphor"},
    {16, 32.06, 2.07, 0.71, 115.2, "S", "Schwefel"},
    {17, 35.45, 1.563, 0.479, -101.5, "Cl", "Chlor"},
    {18, 39.948, 1.395, 0.52, -189.3, "Ar", "Argon"},
    {19, 39.098, 0.862, 0.757, 63.5, "K", "Kalium"},
    {20, 40.078, 1.55, 0.647, 842, "Ca", "Calcium"},
    {21, 44.956, 3, 0.56, 1541, "Sc", "Scandium"},
    {22, 47.9, 4.54, 0.53, 1660, "Ti", "Titan"},
    {23, 50.942, 6.12, 0.48, 1890, "V", "Vanadium"},
    {24, 51.996, 7.2, 0.46, 1857, "Cr", "Chrom"},
    {25, 54.938, 7.43, 0.48, 1244, "Mn", "Mangan"},
    {26, 55.847, 7.86, 0.45, 1535, "Fe", "Eisen"},
    {27, 58.933, 8.9, 0.42, 1495, "Co", "Cobalt"},
    {28, 58.7, 8.9, 0.44, 1453, "Ni", "Nickel"},
    {29, 63.546, 8.96, 0.39, 1083, "Cu", "Kupfer"},
    {30, 65.38, 7.14, 0.388, 419.5, "Zn", "Zink"},
    {31, 69.723, 5.91, 0.371, 29.8, "Ga", "Gallium"},
    {32, 72.59, 5.32, 0.31, 937.4, "Ge", "Germanium"},
    {33, 74.922, 5.727, 0.329, 817, "As", "Arsen"},
    {34, 78.971, 4.81, 0.321, 221, "Se", "Selen"},
    {35, 79.904, 3.103, 0.474, -7.2, "Br", "Brom"},
    {36, 83.798, 2.413, 0.248, -157.4, "Kr", "Krypton"},
    {37, 85.468, 1.532, 0.363, 39.3, "Rb", "Rubidium"},
    {38, 87.62, 2.64, 0.301, 777, "Sr", "Strontium"},
    {39, 88.907, 4.5, 0.29, 1523, "Y", "Yttrium"},
    {40, 91.22, 6.49, 0.28, 1852, "Zr", "Zirkonium"},
    {41, 92.906, 8.55, 0.27, 2468, "Nb", "Niob"},
    {42, 95.95, 10.28, 0.251, 2623, "Mo", "Molybd\xE4n"},
    {43, 98, 11.5, 0.21, 2157, "Tc", "Technetium"},
    {44, 101.07, 12.45, 0.238, 2334, "Ru", "Ruthenium"},
    {45, 102.91, 12.41, 0.243, 1964, "Rh", "Rhodium"},
    {46, 106.42, 12.02, 0.244, 1555, "Pd", "Paladium"},
    {47, 107.87, 10.49, 0.235, 961.8, "Ag", "Silber"},
    {48, 112.41, 8.65, 0.232, 321.1, "Cd", "Cadmium"},
    {49, 114.82, 7.31, 0.233, 156.6, "In", "Indium"},
    {50, 118.71, 7.287, 0.228, 231.9, "Sn", "Zinn"},
    {51, 121.76, 6.697, 0.207, 630.6, "Sb", "Antimon"},
    {52, 127.6, 6.24, 0.202, 449.5, "Te", "Tellur"},
    {53, 126.9, 4.933, 0.214, 113.7, "J", "Jod"},
    {54, 131.29, 2.942, 0.158, -111.8, "Xe", "Xenon"},
    {55, 132.91, 1.93, 0.242, 28.4, "Cs", "C\xE4sium"},
    {56, 137.33, 3.51, 0.204, 727, "Ba", "Barium"},
    {57, 138.91, 6.162, 0.195, 920, "La", "Lanthan"},
    {58, 140.12, 6.77, 0.192, 795, "Ce", "Cer"},
    {59, 140.91, 6.77, 0.193, 935, "Pr", "Praseodym"},
    {60, 144.24, 7.01, 0.19, 1024, "Nd", "Neodym"},
    {61, 145, 7.26, 0.18, 1042, "Pm", "Promethium"},
    {62, 150.36, 7.52, 0.197, 1072, "Sm", "Samarium"},
    {63, 151.96, 5.264, 0.182, 826, "Eu", "Europium"},
    {64, 157.25, 7.9, 0.236, 1312, "Gd", "Gadolinium"},
    {65, 158.93, 8.23, 0.182, 1356, "Tb", "Terbium"},
    {66, 162.5, 8.54, 0.17, 1407, "Dy", "Dysprosium"},
    {67, 164.93, 8.79, 0.165, 1461, "Ho", "Holmium"},
    {68, 167.26, 9.066, 0.168, 1529, "Er", "Erbium"},
    {69, 168.93, 9.32, 0.16, 1545, "Tm", "Thulium"},
    {70, 173.05, 6.9, 0.155, 824, "Yb", "Ytterbium"},
    {71, 174.97, 9.841, 0.154, 1652, "Lu", "Lutetium"},
    {72, 178.49, 13.31, 0.144, 2233, "Hf", "Hafnium"},
    {73, 180.948, 16.65, 0.14, 2996, "Ta", "Tantal"},
    {74, 183.85, 19.35, 0.14, 3410, "W", "Wolfram"},
    {75, 186.207, 21.02, 0.137, 3180, "Re", "Rhenium"},
    {76, 190.23, 22.59, 0.13, 3033, "Os", "Osmium"},
    {77, 192.22, 22.4, 0.13, 2410, "Ir", "Iridium"},
    {78, 195.08, 21.45, 0.133, 1768.3, "Pt", "Platin"},
    {79, 196.97, 19.3, 0.129, 1064.2, "Au", "Gold"},
    {80, 200.59, 13.534, 0.14, -38.8, "Hg", "QueckSilber"},
    {81, 204.38, 11.85, 0.129, 304, "Tl", "Thallium"},
    {82, 207.19, 11.4, 0.13, 327.5, "Pb", "Blei"},
    {83, 208.98, 9.78, 0.122, 271.4, "Bi", "Bismut"},
    {84, 209, 9.196, 0.125, 254, "Po", "Polonium"},
    {85, 210, 10, 0.14, 302, "At", "Astat"},
    {86, 222, 4.4, 0.094, -71, "Rn", "Radon"},
    {87, 223, 1.87, 0.11, 27, "Fr", "Franzium"},
    {88, 226, 5.5, 0.11, 700, "Ra", "Radium"},
    {89, 227, 10.07, 0.12, 1051, "Ac", "Actinum"},
    {90, 232.04, 11.72, 0.113, 1750, "Th", "Thorium"},
    {91, 231.04, 15.37, 0.11, 1572, "Pa", "Protactinium"},
    {92, 238.03, 18.95, 0.12, 1132, "U", "Uran"},
    {93, 55.5, 4.62, 0, 0, "X", "x0"},
    {94, 122.9, 13.56, 0, 0, "PT", "ProTec"},
    {95, 0, 0, 0, 0, "X", "x2"},
    {96, 0, 0, 0, 0, "X", "x3"},
    {97, 0, 0, 0, 0, "X", "x4"},
    {98, 0, 0, 0, 0, "X", "x5"},
    {99, 0, 0, 0, 0, "X", "x6"},
    {100, 0, 0, 0, 0, "X", "x7"},
    {101, 0, 0, 0, 0, "Pz", "ProgrammZeilen"},
    {102, 0, 2.41, 0, 0, "Roter Drache (Zivil)", "KKUG1Z"},
    {103, 0, 1.47, 0, 0, "Gelbes Feuer (Zivil)", "KKUG2Z"},
    {104, 0, 0.52, 0, 0, "Blaue Glut (Zivil)", "KKUG3Z"},
    {105, 0, 6.32, 0, 0, "Roter Drache (Milit\xE4r)", "KKUG1M"},
    {106, 0, 4.61, 0, 0, "Gelbes Feuer (Milit\xE4r)", "KKUG2M"},
    {107, 0, 1.73, 0, 0, "Blaue Glut (Milit\xE4r)", "KKUG3M"},
    {150, 0, 1500, 0, 0, "Rakete Typ0 (Milit\xE4r)", "RAK0"},
    {170, 0, 1500, 0, 0, "Sonde Typ0 (Milit\xE4r)", "SND0"},
};

// The natural elements.
constexpr int32_t kLetztesNatuerliches = 92;

}  // namespace

// --- CQElem ---

CQElem::CQElem() { KlassenName = "CQElem"; }

CQElem::CQElem(int32_t nummer, double atomMasse, double dichte, const CQString& symbol,
               const CQString& name, double bestand, double volumenJeEinheit, double waerme,
               double schmelzPunkt, uint8_t natuerlich, uint8_t zweites)
    : CQElem() {
    // These flags are given as 0 or 1 bytes and stored as bytes, so their width is part of the
    // saved format.
    bNatuerlich = natuerlich;
    bZweites = zweites;
    lNummer = nummer;
    dAtomMasse = atomMasse;
    dDichte = dichte;
    dWaerme = waerme;
    dSchmelzPunkt = schmelzPunkt;
    dBestand = bestand;
    dVolumenJeEinheit = volumenJeEinheit;
    sSymbol = symbol;
    sName = name;
}

// Serves both directions: when saving, S is const and f writes; when loading, f fills the same
// fields. The order is the stored format, so moving or inserting a field makes existing data
// unreadable.
template <class S, class F>
void CQElem::Felder(S& s, F&& f) {
    f(s.bNatuerlich);
    f(s.bZweites);
    f(s.lNummer);
    // The pointers must share one type for this list to compile, so a field of another type needs
    // its own call. dReserve is stored here although the constructor takes no value for it.
    for (auto* d : {&s.dAtomMasse, &s.dDichte, &s.dWaerme, &s.dSchmelzPunkt, &s.dBestand, &s.dReserve,
                    &s.dVolumenJeEinheit})
        f(*d);
    f(s.sSymbol);
    f(s.sName);
}

void CQElem::Speichern(CQBinOStream& os) const {
    // The base part comes first here and in Laden; the two have to match.
    CQObjekt::Speichern(os);
    Felder(*this, FeldSchreiber{os});
}

void CQElem::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    Felder(*this, FeldLeser{is});
}

// --- CQElemente ---

CQElemente::CQElemente() { KlassenName = "CQElemente"; }

// Creates the list and the limits in one go, so lookups work as soon as the object exists. A null
// area is allowed and leads to the default constants.
CQElemente::CQElemente(CQTamerixArea* area) : CQElemente() { FuelleTabelle(area); }

CQElemente::~CQElemente() { LoescheListe(); }

// The table owns its elements, so pointers obtained from Element end with it. The pointer is
// cleared afterwards, which makes a second call harmless and lets FuelleTabelle build the list
// again.
void CQElemente::LoescheListe() {
    if (!pListe) return;
    ::LoescheListe(*pListe);
    delete pListe;
    pListe = nullptr;
}

// Gives pointers to the stored values, const or not depending on T, so that saving and loading can
// walk the same array. The entries must number exactly kWerteAnzahl: too many do not compile,
// while too few leave null pointers at the end that Felder would dereference.
template <class T>
auto CQElemente::WerteVon(T& t) -> std::array<decltype(&t.dRhoH), kWerteAnzahl> {
    // This sequence is the stored order of the values; a new value in the middle shifts everything
    // behind it.
    return {&t.dTemperaturFaktor, &t.dGammaFaktor, &t.dRhoH,        &t.dDichteOhneRadius,
            &t.dMaxMegaGa,        &t.dRaumDichte,  &t.dMinAstGa,    &t.dNrmAstGa,
            &t.dMaxAstGa,         &t.dMinPlaGa,    &t.dNrmPlaGa,    &t.dMaxPlaGa,
            &t.dMinGrvGa,         &t.dNrmGrvGa,    &t.dMaxGrvGa,    &t.dKugDichteA,
            &t.dKugDichteB,       &t.dKugDichteC,  &t.dKugDichteD,  &t.dKugDichteE,
            &t.dKugDichteF,       &t.dKugDichteG,  &t.dKugDichteH,  &t.dKugDichteI,
            &t.dWolframDichte,    &t.dNiobDichte,  &t.dTitanDichte, &t.dRocheA,
            &t.dRocheB,           &t.dRocheKonstante, &t.dRocheC,   &t.dRocheD,
            &t.dMinTeilchenMasse};
}

// The element list (a missing one is stored empty), then the values.
template <class S, class F>
void CQElemente::Felder(S& s, F&& f) {
    // Lets a table without a list be saved in the same format as one with a list. Reading takes
    // the other branch and needs an existing list, which Laden provides.
    static const std::vector<CQElem*> kLeer;
    if constexpr (IstLeser<F>)
        f.Liste(*s.pListe);
    else
        f.Liste(s.pListe ? *s.pListe : kLeer);
    // The limits are stored as values, so after loading they are those of the saved table and are
    // not derived again from the area.
    for (auto* d : WerteVon(s)) f(*d);
}

void CQElemente::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    Felder(*this, FeldSchreiber{os});
}

// The stored list replaces the elements.
void CQElemente::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    // Whichever branch runs, a list exists before Felder dereferences it. Do not keep element
    // pointers from before a load. The area pointer is not part of the stored fields.
    if (pListe)
        ::LoescheListe(*pListe);
    else
        pListe = new std::vector<CQElem*>();
    Felder(*this, FeldLeser{is});
}

// Needs an existing list, as it appends without a check. Stock and volume per unit start at 0, and
// so does the second flag.
void CQElemente::NeuesElement(int32_t nummer, double atomMasse, double dichte, const char* symbol,
                              const char* name, double waerme, double schmelzPunkt,
                              uint8_t natuerlich) {
    pListe->push_back(new CQElem(nummer, atomMasse, dichte, CQString(symbol), CQString(name), 0.0,
                                 0.0, waerme, schmelzPunkt, natuerlich, 0));
}

// Can be called again to move the table to another area: the elements and their stocks stay, the
// gamma factor returns to 1 and the limits follow the new area.
void CQElemente::FuelleTabelle(CQTamerixArea* area) {
    pArea = area;
    dTemperaturFaktor = 1.0;
    if (!pListe) {
        pListe = new std::vector<CQElem*>();
        pListe->reserve(kAnzahl);
        for (int32_t i = 0; i < kAnzahl; ++i) {
            const ElementZeile& z = kTabelle[i];
            // Rows 1 to 92 are the natural elements, where index and atomic number agree; the
            // placeholder in row 0 and the goods are left out. Further down the two part ways: row
            // 108 carries number 150 and row 109 number 170.
            const uint8_t natuerlich = (i >= 1 && i <= kLetztesNatuerliches) ? 1 : 0;
            NeuesElement(z.nummer, z.masse, z.dichte, z.symbol, z.name, z.waerme, z.schmelzPunkt,
                         natuerlich);
        }
    }
    // Must be set before the limits, because the hydrogen density they build on is multiplied by
    // it.
    dGammaFaktor = 1.0;
    BerechneGrenzen();
}

// Both branches are 3 / (4 pi g) times a factor: t/r from t = r upwards, its square below. With t
// 300 and r 15 the factor is 20; with r 384 it is about 0.61. At t = r both give 1, so there is no
// jump. Neither r nor g may be 0.
double CQElemente::DichteRegel(double t, double r, double g) {
    if (t < r) return 3.0 * t * t / (kPi * 4.0 * g * r * r);
    return 3.0 * t / (kPi * 4.0 * g * r);
}

// Reads the constants from the area at the time of the call. If they change later, the limits stay
// as they are until this runs again.
void CQElemente::BerechneGrenzen() {
    if (pArea)
        BerechneGrenzen(pArea->GibC(), pArea->GibGravKonstante());
    else
        BerechneGrenzen(kStandardC, kStandardG);
}

void CQElemente::BerechneGrenzen(double c, double g) {
    const double ohneRadius = DichteRegel(c, 15.0, g);
    const double megaGrv = DichteRegel(c, 1.5, g);
    const double nrmAst = DichteRegel(0.003 * c, 96.0, g);
    const double nrmPla = DichteRegel(0.063 * c, 192.0, g);
    const double grv = DichteRegel(c, 384.0, g);

    const CQElem* h = Element(WasserStoff);
    // Hydrogen is the yardstick for the densities below. Its 0.07 from the table becomes 0.14 at a
    // gamma factor of 2, and 0 if the list has no such entry.
    const double rhoH = h ? h->dDichte * dGammaFaktor : 0.0;
    // Reads the table density without the gamma factor, so the three metal densities below stay
    // put when SetzGammaFaktor is called, unlike the values based on hydrogen.
    const auto roh = [this](int32_t index) {
        const CQElem* e = Element(index);
        return e ? e->dDichte : 0.0;
    };

    dRhoH = rhoH;
    dDichteOhneRadius = ohneRadius;
    dMaxMegaGa = megaGrv;
    // With c = 300 and a gamma factor of 1 this is about 4.162 * 0.07 * 6.67259e-6, or 1.94e-6.
    dRaumDichte = std::pow(c, 0.25) * rhoH * kRaumDichteFaktor;
    dNrmAstGa = nrmAst;
    // Minimum and maximum are multiples of the normal value, so the band moves with it: a normal
    // of 100 gives 20 to 500 here, and 20 to 400 with the planet factors below.
    dMinAstGa = 0.2 * nrmAst;
    dMaxAstGa = 5.0 * nrmAst;
    dNrmPlaGa = nrmPla;
    dMinPlaGa = 0.2 * nrmPla;
    dMaxPlaGa = 4.0 * nrmPla;
    // Unlike the two bands above, the normal value is not the rule's plain result but 1.2 times
    // it, with the bounds at 0.6 and 2.5 times.
    dMinGrvGa = 0.6 * grv;
    dNrmGrvGa = 1.2 * grv;
    dMaxGrvGa = 2.5 * grv;
    // The letters do not follow the size: E lies between A and H, and F is the densest of the
    // nine. Pick by factor, not by letter.
    dKugDichteA = 0.0001 * rhoH;
    dKugDichteB = 0.01 * rhoH;
    dKugDichteC = 0.1 * rhoH;
    dKugDichteD = rhoH;
    dKugDichteE = 0.0005 * rhoH;
    dKugDichteF = 7.5 * rhoH;
    dKugDichteG = 5.0 * rhoH;
    dKugDichteH = 0.005 * rhoH;
    dKugDichteI = 2.5 * rhoH;
    dWolframDichte = roh(Wolfram);
    dNiobDichte = roh(Niob);
    dTitanDichte = roh(Titan);
    // Has to come after dNrmAstGa is set, since the values are fractions of it. It also returns
    // the factor to 1, so a caller who wants another one must set it after each recalculation.
    SetzRocheFaktor(1.0);
    dMinTeilchenMasse = rhoH * KugelVolumen15;
}

// Recalculates at once so that the limits never lag behind the factor. A factor given earlier to
// SetzRocheFaktor is lost by this.
void CQElemente::SetzGammaFaktor(const double& f) {
    dGammaFaktor = f;
    BerechneGrenzen();
}

// Scales four fractions of the normal value: with f = 1 and dNrmAstGa = 100 they are 25, 50, 20
// and 30, and f = 2 doubles them. The constant does not depend on f. The return value is the third
// fraction, dRocheC.
double CQElemente::SetzRocheFaktor(const double& f) {
    dRocheA = 0.25 * f * dNrmAstGa;
    dRocheB = 0.5 * f * dNrmAstGa;
    dRocheKonstante = kRocheKonstante;
    dRocheC = 0.2 * f * dNrmAstGa;
    dRocheD = 0.3 * f * dNrmAstGa;
    return dRocheC;
}

// Takes the position in the list, not the atomic or goods number. Negative positions give the
// first entry, those past the end give null. The list keeps ownership of the element.
CQElem* CQElemente::Element(const int32_t& index) const {
    if (!pListe || index >= static_cast<int32_t>(pListe->size())) return nullptr;
    // Needed for negative positions, which pass the size test above even when the list is empty.
    if (pListe->empty()) return nullptr;
    // The sign is settled before the cast; a negative value turned into size_t would point far
    // outside the list.
    return (*pListe)[index <= 0 ? 0 : static_cast<size_t>(index)];
}

// Density with the gamma factor applied: tungsten at position 74 gives 19.35, or 38.7 at a factor
// of 2. An unknown position gives 0.0, so test before dividing by it.
double CQElemente::GibDichte(const int32_t& index) const {
    const CQElem* e = Element(index);
    return e ? e->dDichte * dGammaFaktor : 0.0;
}

// The same lookup without the gamma factor, for callers who need the stored figure itself.
double CQElemente::GibRoheDichte(const int32_t& index) const {
    const CQElem* e = Element(index);
    return e ? e->dDichte : 0.0;
}

// For goods this is the display name, for example "Roter Drache (Zivil)" at position 102, so leave
// room for more than two letters. A position past the end gives an empty string.
CQString CQElemente::SymbolVon(const int32_t& index) const {
    const CQElem* e = Element(index);
    return e ? e->sSymbol : CQString();
}
