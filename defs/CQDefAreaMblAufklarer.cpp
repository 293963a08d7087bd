/*
 * Holds three gun models and fills the definition of a scout craft that carries one of them.
 * SetzeTexte writes names and picture texts, and BaueTeile reads them back to decide which parts
 * and circles to add, so the texts must be in place first. The craft's type code picks a gun type
 * through WaffenTypVon, and GibGeschuetzModell turns that into a constant model, so both methods
 * reach the same gun without storing it. Table values are fractions of the craft's radius, and the
 * lists stay local to BaueTeile until its end.
 */
#include "defs/CQDefAreaMblAufklarer.h"

#include "base/CQPkListe.h"
#include "base/CQPunkt.h"
#include "defs/CQDefAreaMblBauHilfen.h"

namespace {

// Offset along the gun's axis from its mounting point, then radius. BaueTeile adds kBugX, so the
// first circle here lies at (1.0 - 0.23125) * s = 0.76875 * s from the craft's centre.
const CQRohrKreis kRohreRoterDrachen[] = {
    {-0.23125, 0.089286}, {-0.125, 0.10625},    {0.0, 0.125},
    {0.102679, 0.075893}, {0.205357, 0.0625}, {0.275, 0.035714},
};
const CQRohrKreis kRohreGelberTeufel[] = {
    {-0.185, 0.071429},   {-0.1, 0.085},         {0.0, 0.1},
    {0.082143, 0.060714}, {0.164286, 0.05},      {0.214286, 0.035714},
    {0.254464, 0.026786}, {0.285714, 0.017857},
};
const CQRohrKreis kRohreBlaueGlut[] = {
    {-0.148, 0.057143},   {-0.08, 0.068},        {0.0, 0.08},
    {0.065714, 0.048571}, {0.131429, 0.04},      {0.171429, 0.035714},
    {0.19375, 0.03125},   {0.220536, 0.026786},  {0.242857, 0.022321},
    {0.260714, 0.017857}, {0.274107, 0.013393},
};

// Circles that extend the hull over part of the gun. The x values already include the mounting
// point at 1.0, and the radii are 0.95 of the matching gun circle: offset 0.102679 with radius
// 0.075893 gives 1.102679 and 0.07209835. A change to kBugX or to the gun circles above must
// therefore be carried over here by hand.
const CQAchsKreis kScoutRoterDrachen[] = {
    {1.0, 0.11875}, {1.102679, 0.07209835}, {1.205357, 0.059375},
};
const CQAchsKreis kScoutGelberTeufel[] = {
    {1.0, 0.095}, {1.082143, 0.0576783}, {1.164286, 0.0475}, {1.214286, 0.0339283},
};
const CQAchsKreis kScoutBlaueGlut[] = {
    {1.065714, 0.04614245}, {1.131429, 0.038}, {1.171429, 0.0339283}, {1.19375, 0.0296875},
};

// Takes the length from the array's type at compile time; a plain pointer does not match, so a
// wrong count cannot slip in that way.
template <class T, size_t N>
constexpr size_t Anzahl(const T (&)[N]) {
    return N;
}

const CQGeschuetzModell kRoterDrachen = {
    "RAufklarerRoterDrachen_359_140_2240", 205, 0.633036, 0.071429, 0.021017, 0.011809,
    1.3125, kRohreRoterDrachen, Anzahl(kRohreRoterDrachen), kScoutRoterDrachen,
    Anzahl(kScoutRoterDrachen)};
// The value 1.303571 is the front edge of the last gun circle: 1.0 + 0.285714 + 0.017857. It has
// to follow when the mounting point or that circle changes.
const CQGeschuetzModell kGelberTeufel = {
    "RAufklarerGelberTeufel_288_112_2240", 221, 0.56, 0.035714, 0.009459, 0.006076,
    1.303571, kRohreGelberTeufel, Anzahl(kRohreGelberTeufel), kScoutGelberTeufel,
    Anzahl(kScoutGelberTeufel)};
// Here too the reach ends at the last gun circle: 1.0 + 0.274107 + 0.013393 = 1.2875.
const CQGeschuetzModell kBlaueGlut = {
    "RAufklarerBlaueGlut_230_90_2240", 201, 0.492643, 0.026786, 0.003765, 0.002719,
    1.2875, kRohreBlaueGlut, Anzahl(kRohreBlaueGlut), kScoutBlaueGlut,
    Anzahl(kScoutBlaueGlut)};

const CQKreisWert kHullenKreise[] = {
    {0.0, 0.0, 0.553571},          {0.553571, 0.0, 0.446429},
    {-0.228571, -0.503571, 0.303571}, {-0.228571, 0.503571, 0.303571},
    {-0.535714, -0.178571, 0.214286}, {-0.535714, 0.178571, 0.214286},
};

// Engines: mount points, then per engine two circles at these x.
constexpr double kTreibWerkX = -0.732143;
constexpr double kTreibWerkY = 0.183036;
const double kTreibWerkKreisX[] = {-0.571429, -0.393133};
constexpr double kTreibWerkKreisRadius = 0.160714;

constexpr double kDuesenKreisX = -0.775;
// The two values lie evenly about the engine's axis, as their middle is -0.183036, or
// -kTreibWerkY. The second engine uses them with the sign turned.
const double kDuesenKreisY[] = {-0.225352, -0.14072};  // of the first engine
constexpr double kDuesenKreisRadius = 0.04286;

constexpr double kTankX = -0.237811;
constexpr double kTankY = 0.544643;

// Only x and y count here; the cells' radius is read from the definition in BaueTeile.
const CQKreisWert kAkkuZellen[] = {
    {0.564935, -0.264509, 0.0}, {0.589286, -0.164063, 0.0},
    {0.589286, 0.164063, 0.0},  {0.564935, 0.264509, 0.0},
};
// The order matters, because BaueTeile numbers these circles one after another.
const CQKreisWert kAkkuKreise[] = {
    {0.63961, -0.214286, 0.107}, {0.782468, -0.214286, 0.107},
    {0.782468, 0.214286, 0.107}, {0.63961, 0.214286, 0.107},
};

struct NummerKreis {
    double x;
    double y;
    double radius;
    int32_t nr;
};
// The second half repeats the first in reverse order with y negated, so both sides of the craft
// share a number: 901 stands at y = 0.357143 and at y = -0.357143. Changing one entry means
// changing its mirror image as well.
const NummerKreis kAbteilungsKreise[] = {
    {0.517857, 0.357143, 0.044643, 901},   {0.696429, 0.348214, 0.026786, 902},
    {0.90625, 0.183036, 0.035714, 903},    {0.080357, -0.535714, 0.055804, 601},
    {0.114246, -0.678445, 0.090934, 602},  {0.214748, -0.595293, 0.090934, 603},
    {0.228766, -0.714682, 0.055804, 604},  {0.262356, -0.756414, 0.022321, 605},
    {0.262356, 0.756414, 0.022321, 605},   {0.228766, 0.714682, 0.055804, 604},
    {0.214748, 0.595293, 0.090934, 603},   {0.114246, 0.678445, 0.090934, 602},
    {0.080357, 0.535714, 0.055804, 601},   {0.90625, -0.183036, 0.035714, 903},
    {0.696429, -0.348214, 0.026786, 902},  {0.517857, -0.357143, 0.044643, 901},
};

const CQKreisWert kWaffenKreise[] = {
    {0.683036, 0.0, 0.102679}, {0.785714, 0.0, 0.102679},
    {0.888393, 0.0, 0.060587}, {0.94898, 0.0, 0.05102},
};

constexpr double kKraftWerkX = 0.151786;
constexpr double kBugX = 1.0;  // weapons works, gun and compartment picture

constexpr double kPi = 3.14159265358979323846;

bool Leer(const CQString& text) { return text.GetLength() == 0; }

// Hull type; hull values, volume; compartments' volume, crew factor; the
// power plant's seven values; the engine's three and its size; the tanks'.
constexpr CQSystemWerte kWerte = {
    7,
    1.75, 1.625229, 0.020295,
    0.007389, 1.0,
    0.433929, 0.036464, 0.014747, 0.060118,
    0.267857, 0.078125, 0.003823,
    0.499724, 0.321429, 0.0129755, 0.223214,
    0.024417, 0.026122,
};

}  // namespace

// Two codes lead to each model, such as 1 and 10; the scouts use the tens. The result points to a
// constant of this source file, so callers must not delete it, and it is null for other codes,
// including the 0 that WaffenTypVon gives for a craft that is no scout.
const CQGeschuetzModell* GibGeschuetzModell(int32_t waffenTyp) {
    switch (waffenTyp) {
        case 1:
        case 10: return &kRoterDrachen;
        case 2:
        case 20: return &kGelberTeufel;
        case 3:
        case 30: return &kBlaueGlut;
        default: return nullptr;
    }
}

int32_t CQDefAreaMblAufklarer::WaffenTypVon(int32_t typ) {
    switch (typ) {
        case 1007: return 30;
        case 1008: return 20;
        case 1009: return 10;
        default: return 0;
    }
}

// The new object itself gets only the base's default state; the work on the argument is left to
// FuelleMitBauer, which is given this class as its builder.
CQDefAreaMblAufklarer::CQDefAreaMblAufklarer(CQDefAreaMbl* def) : CQDefAreaMbl() {
    FuelleMitBauer<CQDefAreaMblAufklarer>(def);
}

void CQDefAreaMblAufklarer::SetzeTexte(CQDefAreaMbl* def) {
    if (!def) return;
    SetzeSystemNamen(def);
    SetzText(def, &CQDefAreaMbl::SetzHulleBild, "RAufklarerHulle_840_910_2240");
    SetzText(def, &CQDefAreaMbl::SetzAbteilungenBild, "RAufklarerAbteilungen_1094_870_2240");
    SetzText(def, &CQDefAreaMbl::SetzTreibWerkBild1, "RAufklarerTreibWerkLi_0_180_2240");
    SetzText(def, &CQDefAreaMbl::SetzTreibWerkBild2, "");
    SetzText(def, &CQDefAreaMbl::SetzTreibWerkBild3, "RAufklarerTreibWerkRe_0_180_2240");
    SetzText(def, &CQDefAreaMbl::SetzDuesenBild, "RAufklarerDuse_96_96_2240");
    SetzText(def, &CQDefAreaMbl::SetzTankBild1, "KAufklarerTankLi_256_256_2240");
    SetzText(def, &CQDefAreaMbl::SetzTankBild3, "KAufklarerTankRe_256_256_2240");
    SetzText(def, &CQDefAreaMbl::SetzAkkuBild, "RAufklarerAkku_0_44_2240");
    SetzText(def, &CQDefAreaMbl::SetzWaffenName, "WaffenWerk");
    SetzText(def, &CQDefAreaMbl::SetzWaffenBild, "RAufklarerWaffenWerk_470_115_2240");
    def->lKraftWerkTyp = 3;
    SetzText(def, &CQDefAreaMbl::SetzKraftWerkBild, "KAufklarerKraftWerkAM_500_500_2240");
    SetzWert(def, &CQDefAreaMbl::SetzTreibWerkTyp, 1);
    // A type that is no scout carries no gun.
    const CQGeschuetzModell* modell = GibGeschuetzModell(WaffenTypVon(def->GibTyp()));
    // The empty text is what later makes BaueTeile leave out the gun and its hull circles.
    SetzText(def, &CQDefAreaMbl::SetzTurmBild, modell ? modell->sTurmBild : "");
}

void CQDefAreaMblAufklarer::BaueTeile(CQDefAreaMbl* def) {
    if (!def) return;
    const double s = def->dRadius;
    const double s3 = s * s * s;
    const int32_t waffenTyp = WaffenTypVon(def->GibTyp());
    const CQGeschuetzModell* modell = GibGeschuetzModell(waffenTyp);

    CQSystemListen listen;
    // These names follow the declaration order of the members of CQSystemListen. The four weapon
    // and extra lists below are not part of it and need their own hand-over at the end.
    auto& [kreise, kraftWerkPunkte, akkuPunkte, treibWerkPunkte, tankPunkte, teileNamen, kraftWerkNamen,
           akkuNamen, treibWerkNamen, tankNamen] = listen;
    CQPunktFolge* waffenPunkte = new CQPunktFolge;
    CQPunktFolge* zusatzPunkte = new CQPunktFolge;
    CQTextVektor* waffenNamen = new CQTextVektor;
    CQTextVektor* zusatzNamen = new CQTextVektor;

    SetzWert(def, &CQDefAreaMbl::SetzMitWaffenBucht, 1);
    // Engine, tank, battery and weapon radii are read back from the definition further down, so
    // the values must be written before the parts are built.
    SetzeSystemWerte(def, s, kWerte);
    SetzWert(def, &CQDefAreaMbl::SetzWaffenWert1, 0.419643 * s);
    SetzWert(def, &CQDefAreaMbl::SetzWaffenWert2, 0.205357 * s);
    SetzWert(def, &CQDefAreaMbl::SetzWaffenWert3, 0.004771 * s3);

    const CQString turmBild = def->GibTurmBild();
    AddHullenKreise(kreise, s, kHullenKreise, Anzahl(kHullenKreise));
    // The text comes from the definition and the model from the type code, so they are tested
    // together: the text says whether a gun is wanted, and the null test guards the accesses to
    // modell. The circles count as hull, not as weapon.
    if (!Leer(turmBild) && modell) {
        for (size_t i = 0; i < modell->nAufklarerKreise; ++i)
            AddKreis(kreise, modell->aAufklarerKreise[i].dX * s, 0.0,
                     modell->aAufklarerKreise[i].dRadius * s, KreisHulle);
    }

    const CQString hulleName = def->GibHulleName();
    const CQString hulleBild = def->GibHulleBild();
    if (!Leer(hulleBild)) {
        teileNamen->push_back(new CQString(hulleBild));
        AddBildTeil(def, s, 0.0, 0.0, hulleBild, hulleName, LayerHulle);
    }

    const CQString kraftWerkBild = def->GibKraftWerkBild();
    if (!Leer(kraftWerkBild)) {
        // The same radius serves the unit and its circle, so the two stay equal when the value
        // changes.
        const double r = def->GibKraftWerkWert1();
        AddEinheit(def, s, kraftWerkPunkte, kraftWerkNamen, kKraftWerkX * s, 0.0, r,
                   kraftWerkBild, def->GibKraftWerkName(), LayerKraftWerk);
        AddKreis(kreise, kKraftWerkX * s, 0.0, r, KreisKraftWerk);
    }

    const CQString treibWerkName = def->GibTreibWerkName();
    const CQString treibWerkBild1 = def->GibTreibWerkBild1();
    // The first picture text decides for both engines; the second engine only takes its own
    // picture from the array.
    if (!Leer(treibWerkBild1)) {
        const double r = def->GibTreibWerkWert2() / 2.0;
        const CQString bilder[] = {treibWerkBild1, def->GibTreibWerkBild3()};
        for (int seite = 0; seite < 2; ++seite) {
            const double y = (seite == 0 ? -kTreibWerkY : kTreibWerkY) * s;
            AddEinheit(def, s, treibWerkPunkte, treibWerkNamen, kTreibWerkX * s, y, r,
                       bilder[seite], treibWerkName, LayerTreibWerk);
        }
        for (int seite = 0; seite < 2; ++seite) {
            const double y = (seite == 0 ? -kTreibWerkY : kTreibWerkY) * s;
            for (double x : kTreibWerkKreisX)
                AddKreis(kreise, x * s, y, kTreibWerkKreisRadius * s,
                         seite == 0 ? KreisTreibWerk1 : KreisTreibWerk2);
        }
    }

    const CQString duesenBild = def->GibDuesenBild();
    if (!Leer(duesenBild)) {
        for (int seite = 0; seite < 2; ++seite) {
            const double y = (seite == 0 ? -kTreibWerkY : kTreibWerkY) * s;
            treibWerkNamen->push_back(new CQString(duesenBild));
            AddBildTeil(def, s, kTreibWerkX * s, y, duesenBild, treibWerkName, LayerTreibWerk);
        }
        // Mirroring turns the sign of y: the first engine has circles at -0.225352 * s and
        // -0.14072 * s, the second at 0.225352 * s and 0.14072 * s. They share their engine's
        // number, so nozzle and engine form one group.
        for (int seite = 0; seite < 2; ++seite) {
            for (double y : kDuesenKreisY)
                AddKreis(kreise, kDuesenKreisX * s, (seite == 0 ? y : -y) * s,
                         kDuesenKreisRadius * s, seite == 0 ? KreisTreibWerk1 : KreisTreibWerk2);
        }
    }

    // Each tank stands on its own picture; the number counts the tanks made.
    const CQString tankName = def->GibTankName();
    const CQString tankBilder[] = {def->GibTankBild1(), def->GibTankBild3()};
    const double tankRadius = def->GibTreibWerkGroesse();
    int32_t tanks = 0;
    for (int seite = 0; seite < 2; ++seite) {
        // With the first picture empty, the tank on the positive side is the only one and gets
        // KreisTank + 1; with both present it gets KreisTank + 2.
        if (Leer(tankBilder[seite])) continue;
        const double y = (seite == 0 ? -kTankY : kTankY) * s;
        AddEinheit(def, s, tankPunkte, tankNamen, kTankX * s, y, tankRadius, tankBilder[seite],
                   tankName, LayerTank);
        ++tanks;
        AddKreis(kreise, kTankX * s, y, tankRadius, KreisTank + tanks);
    }

    // Four cells in one picture part.
    const CQString akkuBild = def->GibAkkuBild();
    if (!Leer(akkuBild)) {
        const double r = def->GibKraftWerkWert6();
        // The cells are four separate points in akkuPunkte but one picture part, so the picture
        // gets a point list of its own with new points. Sharing the pointers would tie the two
        // lists to the same objects.
        CQPunktFolge* bildPunkte = new CQPunktFolge;
        for (const CQKreisWert& zelle : kAkkuZellen) {
            AddEinbauPunkt(akkuPunkte, akkuNamen, zelle.x * s, zelle.y * s, r, akkuBild);
            bildPunkte->push_back(new CQPunkt(zelle.x * s, zelle.y * s));
        }
        AddBildTeil(def, s, bildPunkte, akkuBild, def->GibAkkuName(), LayerAkku);
        // The number rises after use, so the circles get KreisAkku to KreisAkku + 3, whereas the
        // tanks begin one above their base number.
        int32_t nr = KreisAkku;
        for (const CQKreisWert& kreis : kAkkuKreise)
            AddKreis(kreise, kreis.x * s, kreis.y * s, kreis.radius * s, nr++);
    }

    const CQString abteilungenBild = def->GibAbteilungenBild();
    if (!Leer(abteilungenBild)) {
        teileNamen->push_back(new CQString(abteilungenBild));
        // The picture is anchored at the bow, x = 1.0 * s, while the hull picture is anchored at
        // the centre. It is filed under the hull's name and layer, but its circles carry the
        // numbers from the table.
        AddBildTeil(def, s, kBugX * s, 0.0, abteilungenBild, hulleName, LayerHulle);
        for (const NummerKreis& kreis : kAbteilungsKreise)
            AddKreis(kreise, kreis.x * s, kreis.y * s, kreis.radius * s, kreis.nr);
    }

    const CQString waffenName = def->GibWaffenName();
    const CQString waffenBild = def->GibWaffenBild();
    if (!Leer(waffenBild)) {
        // Half the second weapon value is the radius: 0.205357 * s / 2 is about 0.102679 * s,
        // which matches the first circle in kWaffenKreise.
        AddEinheit(def, s, waffenPunkte, waffenNamen, kBugX * s, 0.0,
                   def->GibWaffenWert2() / 2.0, waffenBild, waffenName, LayerWaffen);
        AddKreise(kreise, s, kWaffenKreise, Anzahl(kWaffenKreise), KreisWaffen);
    }

    if (!Leer(turmBild) && modell) {
        SetzWert(def, &CQDefAreaMbl::SetzAussenRadiusMin, modell->dAufklarerAusdehnung * s);
        // The point carries the gun's values as well as its place. Direction is scaled by s and
        // speed by s3, so doubling the craft's radius doubles the first and multiplies the second
        // by eight. They are set before the point is passed to AddWaffe and copied for the
        // picture, so that both see the finished values.
        CQPunkt* geschuetz = new CQPunkt(kBugX * s, 0.0);
        geschuetz->SetzeZ(0.0);
        geschuetz->SetzeRadius(modell->dPunktRadius * s);
        geschuetz->SetzeRichtung(modell->dPunktRichtung * s);
        geschuetz->SetzeGeschwindigkeit(modell->dPunktTempoAufklarer * s3);
        zusatzPunkte->push_back(geschuetz);
        zusatzNamen->push_back(new CQString(turmBild));
        def->AddWaffe(waffenTyp, 1, *geschuetz);
        // These circles use the full gun radii and the number KreisWaffen + 1, which keeps them
        // apart from the weapons works at KreisWaffen and from the slightly smaller hull circles
        // added earlier along the same axis.
        for (size_t i = 0; i < modell->nRohre; ++i)
            AddKreis(kreise, (kBugX + modell->aRohre[i].dVersatz) * s, 0.0,
                     modell->aRohre[i].dRadius * s, KreisWaffen + 1);
        CQPunktFolge* bildPunkte = new CQPunktFolge;
        // A copy is needed because zusatzPunkte already holds the original; the two lists must not
        // hold the same pointer.
        bildPunkte->push_back(new CQPunkt(*geschuetz));
        AddBildTeil(def, s, bildPunkte, turmBild, waffenName, LayerGeschuetz, modell->cFarbe);
    }

    // The sensor pods sit on the tank positions, turned outward.
    const char* ortung = waffenTyp == 30 ? "FERNORTUNG_NAK"
                         : waffenTyp == 20 ? "FERNORTUNG_AK"
                                           : "FERNORTUNG_FAK";
    // The choice above falls back to its last text for gun type 0 too, so this test is what keeps
    // a craft without a gun type from getting pods. The pods depend on the type code alone, not on
    // the gun's picture text.
    if (waffenTyp != 0) {
        def->AddAnbau(kTankX * s, -kTankY * s, CQString(ortung), CQString("FernOrtung"), 1,
                      -kPi / 2.0);
        def->AddAnbau(kTankX * s, kTankY * s, CQString(ortung), CQString("FernOrtung"), 1,
                      kPi / 2.0);
    }
    // Only this scout type gets a turret as well, mounted on the power plant's position.
    if (def->GibTyp() == 1009)
        def->AddAnbau(kKraftWerkX * s, 0.0, CQString("KAMPFTURM1BG_AUFKLARER"),
                      CQString("KampfTurm1bgM"), 1, 0.0);

    // Nothing may be appended through the local names after this point. The weapon and extra lists
    // are handed over even when no weapon or gun was built, and are then empty rather than null.
    listen.Uebergib(def);
    def->SetzWaffenPunkte(waffenPunkte);
    def->SetzZusatzPunkte(zusatzPunkte);
    def->SetzWaffenNamen(waffenNamen);
    def->SetzZusatzNamen(zusatzNamen);
}
