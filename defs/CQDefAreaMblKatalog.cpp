// The built-in craft types of every registry, with the outline of the planet
// generators and the plain target circles.
#include <cmath>
#include <cstdint>
#include <new>

#include "base/CQEdition.h"
#include "base/CQPkListe.h"
#include "base/CQPunkt.h"
#include "base/Geometrie.h"
#include "defs/CQDefAreaMbl.h"
#include "defs/CQDefAreaMblAreaMobil.h"
#include "defs/CQDefAreaMblAufklarer.h"
#include "defs/CQDefAreaMblFernOrtung.h"
#include "defs/CQDefAreaMblKampfTurm.h"
#include "defs/CQDefAreaMblPinaBark.h"
#include "defs/CQDefAreaMblStart.h"
#include "defs/CQDefAreaMblTankerKwTw.h"

namespace {

// Built-in craft types, in catalogue order. Reparatur is the share of the
// root's self-repair value.
struct FahrzeugZeile {
    // The texts are literals that last for the whole run; BaueKatalog wraps them in CQString
    // objects because the setters take those.
    const char* TypName;
    int32_t Typ;
    const char* Info1;
    const char* Info2;
    const char* Name;
    // The part builders scale by this, so 1014 at 49.9992 and 1015 at 31.9992 share one tanker
    // plan in two sizes.
    double Radius;
    double RadiusFaktor;
    int32_t Layer;
    double Zustand;
    double RadarFak;
    double TrefferEffekt;
    double Reparatur;
    // 1 for the three FernOrtung types and the three tankers, 0 in the other rows.
    uint8_t AutoDreh;
    // Angle in radians; 1015 alone has a negative one. kPi / 120.0 is 1.5 degrees, kPi / 2400.0 is
    // 0.075 degrees.
    double DrehDx;
};

constexpr const char* kZivil = "Zivil";
// A hex escape swallows every hex digit that follows it. Here an r ends it; before a digit or a
// letter from a to f the literal would have to be split.
constexpr const char* kMilitaer = "Milit\xE4r";
// Turrets are 0.7 of the craft that carries them.
constexpr double kTurm = 0.7;
// RadiusFaktor of turrets 1028 to 1030; 1031 to 1033 take kTurmFaktorM, the FernOrtung rows
// kOrtungFaktor, and the remaining rows hold 1.0.
constexpr double kTurmFaktorA = 0.32640625;
constexpr double kTurmFaktorM = 0.3730357142857143;
constexpr double kOrtungFaktor = 0.3080357142857143;

// The order does not follow the type codes: 1028 to 1030 stand between 1006 and 1007. The civil
// turrets go by their own carriers, so 1028 gets 0.7 * 24.9984 = 17.49888 from the radius of 1006.
// The military ones share the radius of 1009 and get 19.59888.
const FahrzeugZeile kFahrzeuge[] = {
    {"PINASSE", 1001, kZivil, "Pinasse", "PN", 15.9984, 1.0, 2102, 1.0, 20.0, 1.0, 0.5, 0, kPi / 120.0},
    {"BARKASSE", 1002, kZivil, "Barkasse", "BK", 18.0, 1.0, 2102, 1.0, 20.0, 1.0, 0.5, 0, kPi / 120.0},
    {"AREAMOBIL", 1003, kZivil, "Erkunder", "A", 24.0, 1.0, 2102, 0.85, 27.0, 0.7, 0.7, 0, kPi / 120.0},
    {"AREAMOBIL1KTRD", 1004, kZivil, "ErkunderRD", "AKTRD", 27.0, 1.0, 2102, 1.0, 27.0, 0.85, 0.7, 0, kPi / 120.0},
    {"AREAMOBIL1KTGT", 1005, kZivil, "ErkunderGT", "AKTGT", 25.9992, 1.0, 2102, 1.0, 27.0, 0.85, 0.7, 0, kPi / 120.0},
    {"AREAMOBIL1KTBG", 1006, kZivil, "ErkunderBG", "AKTBG", 24.9984, 1.0, 2102, 1.0, 27.0, 0.85, 0.7, 0, kPi / 120.0},
    {"KAMPFTURM1BG_AREAMOBIL", 1028, kZivil, "-Kampfturm-Blaue-Glut-", "KTbg", kTurm * 24.9984, kTurmFaktorA, 2800, 1.0, 0.0, 0.75, 0.8, 0, kPi / 90.0},
    {"KAMPFTURM1GT_AREAMOBIL", 1029, kZivil, "-Kampfturm-Gelber-Teufel-", "KTgt", kTurm * 25.9992, kTurmFaktorA, 2800, 1.0, 0.0, 0.75, 0.8, 0, kPi / 90.0},
    {"KAMPFTURM1RD_AREAMOBIL", 1030, kZivil, "-Kampfturm-Roter-Drachen-", "KTrdZ", kTurm * 27.0, kTurmFaktorA, 2800, 1.0, 0.0, 0.75, 0.8, 0, kPi / 90.0},
    {"NAHAUFKLARER", 1007, kMilitaer, "NahAufkl\xE4rer", "NAK", 21.9984, 1.0, 2102, 1.0, 25.0, 0.75, 0.8, 0, kPi / 120.0},
    {"AUFKLARER", 1008, kMilitaer, "Aufkl\xE4rer", "AK", 24.9984, 1.0, 2102, 1.0, 25.0, 0.75, 0.8, 0, kPi / 120.0},
    {"FERNAUFKLARER", 1009, kMilitaer, "FernAufkl\xE4rer", "FAK", 27.9984, 1.0, 2102, 1.0, 25.0, 0.75, 0.8, 0, kPi / 90.0},
    {"FERNORTUNG_NAK", 1025, kMilitaer, "FernOrtung(Norm)", "FO1M", 21.9984, kOrtungFaktor, 2600, 1.0, 2.0, 1.0, 0.9, 1, kPi / 120.0},
    {"FERNORTUNG_AK", 1026, kMilitaer, "FernOrtung(Strk)", "FO2M", 24.9984, kOrtungFaktor, 2600, 1.0, 2.0, 1.0, 0.9, 1, kPi / 120.0},
    {"FERNORTUNG_FAK", 1027, kMilitaer, "FernOrtung(Extr)", "FO3M", 27.9984, kOrtungFaktor, 2600, 1.0, 2.0, 1.0, 0.9, 1, kPi / 120.0},
    {"KAMPFTURM1BG_AUFKLARER", 1031, kMilitaer, "-Kampfturm-Blaue-Glut-Milit\xE4r-", "KTbgM", kTurm * 27.9984, kTurmFaktorM, 2800, 1.0, 0.0, 0.7, 0.9, 0, kPi / 90.0},
    {"KAMPFTURM1GT_AUFKLARER", 1032, kMilitaer, "-Kampfturm-Gelber-Teufel-Milit\xE4r-", "KTgtM", kTurm * 27.9984, kTurmFaktorM, 2800, 1.0, 0.0, 0.7, 0.9, 0, kPi / 90.0},
    {"KAMPFTURM1RD_AUFKLARER", 1033, kMilitaer, "-Kampfturm-Roter-Drachen-Milit\xE4r-", "KTrdM", kTurm * 27.9984, kTurmFaktorM, 2800, 1.0, 0.0, 0.7, 0.9, 0, kPi / 90.0},
    {"TANKERKWTW", 1014, kZivil, "TankerKwTw", "TkKwTw", 49.9992, 1.0, 3110, 0.85, 27.0, 0.7, 0.7, 1, kPi / 2400.0},
    {"TANKERKW", 1015, kZivil, "TankerKw", "TkKw", 31.9992, 1.0, 3120, 0.85, 27.0, 0.7, 0.7, 1, -kPi / 1200.0},
    {"TANKERTW", 1016, kZivil, "TankerTw", "TkTw", 37.9992, 1.0, 3130, 0.85, 27.0, 0.7, 0.7, 1, kPi / 1200.0},
};

struct GeneratorZeile {
    const char* TypName;
    const char* Name;
    double Groesse;
};

// The three rows share type 1034 and both info texts, so TypName, Name and size are what tells
// them apart.
const GeneratorZeile kGeneratoren[] = {
    {"PLANETENGENERATOR_MAXI", "PGMX", 200.0},
    {"PLANETENGENERATOR_NORM", "PGNM", 160.0},
    {"PLANETENGENERATOR_MINI", "PGMN", 120.0},
};

struct ZielKreisZeile {
    const char* TypName;
    const char* Name;
    // Goes into dRadius as it stands; unlike a generator's size it scales no outline.
    double Radius;
};

// The key's number plus about one percent.
const ZielKreisZeile kZielKreise[] = {
    {"ZIELKREIS10", "ZK0010", 10.1},     {"ZIELKREIS15", "ZK0015", 15.15},
    {"ZIELKREIS20", "ZK0020", 20.2},     {"ZIELKREIS25", "ZK0025", 25.25},
    {"ZIELKREIS30", "ZK0030", 30.3},     {"ZIELKREIS50", "ZK0050", 50.5},
    {"ZIELKREIS75", "ZK0075", 75.5},     {"ZIELKREIS80", "ZK0080", 80.5},
    {"ZIELKREIS100", "ZK0100", 100.5},   {"ZIELKREIS120", "ZK0120", 120.5},
    {"ZIELKREIS150", "ZK0150", 150.5},   {"ZIELKREIS200", "ZK0200", 200.5},
    {"ZIELKREIS250", "ZK0250", 250.5},   {"ZIELKREIS300", "ZK0300", 300.5},
    {"ZIELKREIS400", "ZK0400", 400.5},   {"ZIELKREIS500", "ZK0500", 500.5},
    {"ZIELKREIS600", "ZK0600", 600.5},   {"ZIELKREIS950", "ZK0950", 950.5},
    {"ZIELKREIS1300", "ZK1300", 1300.5}, {"ZIELKREIS1600", "ZK1600", 1600.5},
    {"ZIELKREIS2000", "ZK2000", 2000.5}, {"ZIELKREIS2400", "ZK2400", 2400.5},
    {"ZIELKREIS3200", "ZK3200", 3200.5},
};

// Shared by vehicles, generators and target circles. SetzEbene takes an address, which a constant
// at namespace scope keeps for the whole run.
constexpr int32_t kEbene = 500;
constexpr int32_t kLayerSonder = 2100;  // planet generators and target circles

// A point of a generator arm, in multiples of b.
struct ArmPunkt {
    // Local to the arm, with x along it and y across it, until DreheVerschiebe moves the point to
    // its place.
    double x;
    double y;
};

// One picture list of a generator arm: kind (3 triangles as point triples,
// 8 discs as centres), its colour bytes (the second differs on the first
// arm), the disc radius in multiples of b, and its points.
struct ArmListe {
    int32_t Art;
    uint8_t Farbe1;
    // Used for arm 0; in kArm it differs from Farbe2 in one row, 224 against 221.
    uint8_t Farbe2Arm0;
    uint8_t Farbe2;
    // 0.0 for triangle lists, whose points then carry radius 0.
    double Radius;
    const ArmPunkt* Punkte;
    // Kept by hand and must equal the length of Punkte: a larger count reads past the array, a
    // smaller one drops points. For kind 3 it must be a multiple of three; 24 points make eight
    // triangles.
    int32_t Anzahl;
};

// Four triangles: two form the square from -0.5 to 0.5, two the tongue from x 0.5 to 1.0 with a
// width of 0.4.
const ArmPunkt kSockel[] = {
    {-0.5, 0.5}, {-0.5, -0.5}, {0.5, 0.5},  {0.5, -0.5}, {-0.5, -0.5}, {0.5, 0.5},
    {0.5, 0.2},  {0.5, -0.2},  {1.0, 0.2},  {1.0, -0.2}, {0.5, -0.2},  {1.0, 0.2},
};
const ArmPunkt kVorne[] = {{0.5, 0.0}};
// Middle of the square's rear edge. The lights circle the same point, written as -0.5 * b in
// BaueGeneratorGruppen, so both must change together.
const ArmPunkt kHinten[] = {{-0.5, 0.0}};
const ArmPunkt kMitte[] = {{0.0, 0.0}};
// Eight triangles. The first two form a narrow bar and the last two a crossbar. The four between
// them cover a body that tapers from 0.2 to 0.14: each pair leaves a notch at one long edge that
// the other pair fills, so none of the four can go.
const ArmPunkt kKreuz[] = {
    {-0.24, -0.04}, {0.0, 0.04},    {-0.24, 0.04}, {-0.24, -0.04}, {0.0, 0.04},    {0.0, -0.04},
    {-0.15, -0.1},  {0.25, -0.07},  {-0.15, 0.1},  {-0.15, -0.1},  {0.25, -0.07},  {0.25, 0.07},
    {-0.15, 0.1},   {0.25, 0.07},   {-0.15, -0.1}, {-0.15, 0.1},   {0.25, 0.07},   {0.25, -0.07},
    {-0.03, -0.25}, {0.03, 0.25},   {-0.03, 0.25}, {-0.03, -0.25}, {0.03, 0.25},   {0.03, -0.25},
};

// The lists enter the outline in row order, so at kVorne the disc of radius 0.4 comes before the
// one of 0.3 on the same centre.
const ArmListe kArm[] = {
    {3, 44, 43, 43, 0.0, kSockel, 12},
    {8, 64, 62, 62, 0.4, kVorne, 1},
    {8, 82, 84, 84, 0.3, kVorne, 1},
    {8, 220, 224, 221, 0.4, kHinten, 1},
    {8, 218, 218, 218, 0.15, kMitte, 1},
    {3, 82, 84, 84, 0.0, kKreuz, 24},
};

// The row of lights: five discs around the rear disc.
constexpr uint8_t kLichtFarbe1 = 251;
constexpr uint8_t kLichtFarbe2 = 255;
constexpr double kLichtRadius = 0.075;
// With a radius of 0.075 a light reaches from 0.375 to 0.525 and so straddles the edge of the rear
// disc at 0.4.
constexpr double kLichtAbstand = 0.45;
// The five lights stand at 120.06, 150.12, 180.18, 210.24 and 240.30 degrees, an arc on the side
// of the rear disc that faces away from the square's middle.
constexpr double kLichtStartGrad = 120.06;
constexpr double kLichtSchrittGrad = 30.06;
constexpr int32_t kLichtZahl = 5;

// 120.6 degrees: the arms are not quite a third of a turn apart.
constexpr double kArmWinkel = 2.1048670779051615;
constexpr double kArmAbstand = 0.85;  // of the size
// The arms stand at 0, 120.6 and 241.2 degrees, which leaves 118.8 degrees from the last back to
// the first.
constexpr int32_t kArmZahl = 3;

double Bogen(double grad) { return grad * kPi / 180.0; }

// The list comes back as a raw pointer; BaueGeneratorGruppen fills it, places it and gives it to
// AddUmriss without deleting it.
CQPkListe* NeueArmListe(int32_t art, uint8_t farbe1, uint8_t farbe2) {
    auto* liste = new CQPkListe(art);
    liste->SetzeFarbe1(farbe1);
    liste->SetzeFarbe2(farbe2);
    liste->SetzeAlpha(0);
    return liste;
}

CQPunkt* ArmPunktVon(double x, double y, double radius) {
    auto* p = new CQPunkt(x, y);
    p->SetzeRadius(radius);
    return p;
}

// Type code and texts of a planet generator or target circle, on the plane
// and layer of such objects, in full condition.
void SetzeSonderTyp(CQDefAreaMbl* def, int32_t typ, const CQString& typName, const CQString& info1,
                    const CQString& info2, const CQString& name) {
    // Covers what generators and target circles have in common. The two callers set radius, radar
    // factor and rotation themselves.
    def->lTyp = typ;
    def->SetzTypName(&typName);
    def->SetzInfo1(&info1);
    def->SetzInfo2(&info2);
    def->SetzName(&name);
    def->lEbene = kEbene;
    def->lLayer = kLayerSonder;
    def->dZustand = 1.0;
}

}  // namespace

// Clears the root's own parts, weapons and attachments, then adds vehicles, generators, target
// circles and the two launched craft in that order. Each definition is finished before AddKatalog
// gets it.
void CQDefAreaMbl::BaueKatalog() {
    LoescheTeile();
    LoescheWaffen();
    LoescheAnbauten();
    // Read from the root, so its dAutoReparatur must be set before this call. With a root value of
    // 0.02 the pinnace, whose share is 0.5, gets 0.01.
    const double basis = dAutoReparatur;

    for (const FahrzeugZeile& z : kFahrzeuge) {
        // With nothrow a failed allocation gives null; that one entry is left out and the loop
        // goes on with the next.
        auto* def = new (std::nothrow) CQDefAreaMbl(pBesitzer);
        if (def == nullptr) continue;
        const CQString typName(z.TypName);
        const CQString info1(z.Info1);
        const CQString info2(z.Info2);
        const CQString name(z.Name);
        const double reparatur = z.Reparatur * basis;
        // The tankers' engines push backwards.
        const double schub = z.Typ >= 1014 && z.Typ <= 1016 ? kPi : 0.0;
        // The setters take addresses, hence the named locals above for texts and computed values.
        // The type has to be set before the three builder calls, which choose by it.
        def->SetzTyp(&z.Typ);
        def->SetzTypName(&typName);
        def->SetzInfo1(&info1);
        def->SetzInfo2(&info2);
        def->SetzName(&name);
        def->SetzEbene(&kEbene);
        def->SetzLayer(&z.Layer);
        def->SetzRadius(&z.Radius);
        def->SetzRadiusFaktor(&z.RadiusFaktor);
        def->SetzZustand(&z.Zustand);
        def->SetzRadarRadiusPowFak(&z.RadarFak);
        def->SetzTrefferEffekt(&z.TrefferEffekt);
        def->SetzAutoReparatur(&reparatur);
        def->SetzAutoDreh(&z.AutoDreh);
        def->SetzDrehDx(&z.DrehDx);
        def->SetzSchubWinkel(&schub);
        // The builders read Typ and Radius; each ignores the others' codes.
        RufeBauer(this, def);
        RufeOrtungBauer(this, def);
        RufeTurmBauer(this, def);
        AddKatalog(def);
    }

    const CQString generatorInfo1("PlaneteGenerator");
    const CQString generatorInfo2("Generator");
    for (const GeneratorZeile& z : kGeneratoren) {
        auto* def = new (std::nothrow) CQDefAreaMbl(pBesitzer);
        if (def == nullptr) continue;
        // The temporary strings live until the whole call has ended, so passing them by reference
        // holds.
        BaueUmriss(this, def, CQString(z.TypName), generatorInfo1, generatorInfo2, CQString(z.Name),
                   z.Groesse);
        AddKatalog(def);
    }

    const CQString zielInfo("Zielgebiet");
    for (const ZielKreisZeile& z : kZielKreise) {
        auto* def = new (std::nothrow) CQDefAreaMbl(pBesitzer);
        if (def == nullptr) continue;
        BaueZielKreis(this, def, CQString(z.TypName), zielInfo, zielInfo, CQString(z.Name), z.Radius);
        AddKatalog(def);
    }

    // The launched rocket and probe, which the built-in table lacks.
    for (void (*baue)(CQDefAreaMbl*) : {BaueRakete, BaueSondeKlein}) {
        // These two builders set type, texts and radius themselves, so there is no table row to
        // copy first.
        auto* def = new (std::nothrow) CQDefAreaMbl(pBesitzer);
        if (def == nullptr) continue;
        baue(def);
        AddKatalog(def);
    }
}

// A builder fills its target in its constructor and is done with it then.
void CQDefAreaMbl::RufeBauer(CQDefAreaMbl* /*wurzel*/, CQDefAreaMbl* def) {
    if (def == nullptr) return;
    // The ranges of the three Rufe functions do not overlap, and a code outside them leaves the
    // definition as it is. That lets BaueKatalog call all three for each vehicle: 1026 passes
    // through here, is built by RufeOrtungBauer and passes through RufeTurmBauer.
    const int32_t typ = def->GibTyp();
    if (typ == 1001 || typ == 1002) {
        CQDefAreaMblPinaBark bauer(def);
    } else if (typ >= 1003 && typ <= 1006) {
        CQDefAreaMblAreaMobil bauer(def);
    } else if (typ >= 1007 && typ <= 1009) {
        CQDefAreaMblAufklarer bauer(def);
    } else if (typ >= 1014 && typ <= 1016) {
        CQDefAreaMblTankerKwTw bauer(def);
    }
}

void CQDefAreaMbl::RufeOrtungBauer(CQDefAreaMbl* /*wurzel*/, CQDefAreaMbl* def) {
    if (def == nullptr) return;
    const int32_t typ = def->GibTyp();
    if (typ >= 1025 && typ <= 1027) {
        CQDefAreaMblFernOrtung bauer(def);
    }
}

void CQDefAreaMbl::RufeTurmBauer(CQDefAreaMbl* /*wurzel*/, CQDefAreaMbl* def) {
    if (def == nullptr) return;
    const int32_t typ = def->GibTyp();
    if (typ >= 1028 && typ <= 1033) {
        // Every catalogue turret is of model 1.
        int32_t modell = 1;
        CQDefAreaMblKampfTurm bauer(def, &modell);
    }
}

// Makes a generator of the given size; its outline comes from the edition or, if that declines by
// returning false, from BaueGeneratorGruppen.
void CQDefAreaMbl::BaueUmriss(CQDefAreaMbl* /*wurzel*/, CQDefAreaMbl* def, const CQString& typName,
                              const CQString& info1, const CQString& info2, const CQString& name,
                              double groesse) {
    if (def == nullptr) return;
    def->dTrefferEffekt = 0.0;
    def->dAutoReparatur = 0.0;
    def->dStossKM = 0.0;
    def->bBeschaedigbar = 0;
    def->bAutoDreh = 1;
    // A tenth of a degree.
    def->dDrehDx = kPi / 1800.0;
    def->lKraftWerkTyp = -1;
    def->lTreibWerkTyp = -1;
    SetzeSonderTyp(def, 1034, typName, info1, info2, name);
    def->dRadarRadiusPowFak = 10.0;
    def->dRadius = groesse;
    const double aussen = 1.2 * groesse;
    // Has to come before the outline, because the arms' unit b is dAussenRadius minus the size. At
    // size 200 the value passed is 240; if dAussenRadius takes it, b is 40 and the arms stand at
    // 0.85 * 200 = 170.
    def->SetzAussenRadiusMin(&aussen);

    // The edition may draw the generator its own way.
    if (!GibEdition().BaueGeneratorUmriss(*def))
        BaueGeneratorGruppen(def, def->dAussenRadius - groesse, kArmAbstand * groesse);
    // No hull is built: the hull volume stays 0.
    def->lHulleTyp = 13;
}

// Adds seven lists for each arm, the six of kArm and the lights, so 21 in all. The unit b scales
// the shapes, while abstand sets how far the arms stand from the centre.
void CQDefAreaMbl::BaueGeneratorGruppen(CQDefAreaMbl* def, double b, double abstand) {
    if (def == nullptr) return;
    for (int32_t k = 0; k < kArmZahl; ++k) {
        const double winkel = kArmWinkel * k;
        const double dx = abstand * std::cos(winkel);
        const double dy = abstand * std::sin(winkel);
        // Places a finished list before handing it over; its points must all be in by then, since
        // one added later would stay in arm coordinates.
        auto setze = [&](CQPkListe* liste) {
            liste->DreheVerschiebe(winkel, dx, dy);
            def->AddUmriss(liste);
        };
        for (const ArmListe& teil : kArm) {
            CQPkListe* liste =
                NeueArmListe(teil.Art, teil.Farbe1, k == 0 ? teil.Farbe2Arm0 : teil.Farbe2);
            // Every arm needs points of its own, because DreheVerschiebe moves them.
            for (int32_t i = 0; i < teil.Anzahl; ++i)
                liste->AddEnde(ArmPunktVon(teil.Punkte[i].x * b, teil.Punkte[i].y * b, teil.Radius * b));
            setze(liste);
        }
        CQPkListe* lichter = NeueArmListe(8, kLichtFarbe1, kLichtFarbe2);
        for (int32_t j = 0; j < kLichtZahl; ++j) {
            // Starts at the rear disc's centre and is then pushed out along its angle. For b = 40
            // the first light goes from (-20, 0) by 18 to about (-29.0, 15.6).
            CQPunkt* p = ArmPunktVon(-0.5 * b, 0.0, kLichtRadius * b);
            VerschiebePolar(*p, Bogen(kLichtStartGrad + kLichtSchrittGrad * j), kLichtAbstand * b);
            lichter->AddEnde(p);
        }
        setze(lichter);
    }
}

// Adds neither parts nor outline: beyond its texts and fixed values, the radius is what makes up a
// target circle.
void CQDefAreaMbl::BaueZielKreis(CQDefAreaMbl* /*wurzel*/, CQDefAreaMbl* def, const CQString& typName,
                                 const CQString& info1, const CQString& info2, const CQString& name,
                                 double radius) {
    if (def == nullptr) return;
    def->lHulleTyp = -1;
    def->lKraftWerkTyp = -1;
    def->lTreibWerkTyp = -1;
    def->bBeschaedigbar = 0;
    SetzeSonderTyp(def, 1035, typName, info1, info2, name);
    def->dRadarRadiusPowFak = 0.0;
    def->dTrefferEffekt = 0.0;
    def->dAutoReparatur = 0.0;
    def->dStossKM = 0.0;
    def->bAutoDreh = 0;
    // 2.5 degrees, held although bAutoDreh is 0.
    def->dDrehDx = kPi / 72.0;
    def->dRadius = radius;
}
