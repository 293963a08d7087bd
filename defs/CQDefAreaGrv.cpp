/*
 * Turns a fixed table of body types into definitions that can be looked up by name, and stores and
 * reloads them. The same class serves as root and as entry: the root's list owns the entries, and
 * a name map beside it points to the first entry of each name. BaueKatalog and LadeTypen both fill
 * the root through AddTyp, which keeps list and map in step. Neither empties the catalogue
 * beforehand, so a caller that wants a fresh one runs LeereKatalog first.
 */
#include "defs/CQDefAreaGrv.h"

#include <string>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"
#include "base/CQFeldStrom.h"
#include "craft/CQElemente.h"

namespace {

// Which density of the element table a built-in type takes.
enum Dichte : int32_t { MinAst, NrmAst, MinPla, NrmPla, MinGrv, NrmGrv, DichteZahl };

// The one draw plane of all built-in types; the layer within it comes from the table.
constexpr int32_t kEbeneKoerper = 400;
// Equals the limit from which a definition's DrehDx means a random spin, so it must not drop below
// that limit.
constexpr double kZufallsDreh = 1111.1;
constexpr double kDrehPlanet = 0.0104719755;  // pi/300 radians per frame: a turn in 600 frames

// One row of the built-in table, filled by position, so a new field in the middle shifts the
// values of the rows. The field dichte picks a density and faktor scales it; the other columns go
// unchanged into the definition, where a modRegen of -1 and a trefferEffekt of 0 stand for a
// random choice.
struct TypZeile {
    const char* name;
    int32_t art;
    const char* bild;
    int32_t layer;
    const char* info1;
    const char* info2;
    int32_t modRegen;
    double drehDx;
    double radius;
    Dichte dichte;
    double faktor;
    double trefferEffekt;
};

const char* const kUnerforscht = "Unerforscht";
const char* const kAstInfo1 = "Unerforscht(Zufall)";
const char* const kAstInfo2 = "QuelleAllerElemente";
const char* const kSchrott2 = "Bitte wiederverwenden!";

// Row order becomes the order in Typen. A second row with a name already used would be listed but
// not found by name. In MEGAGRAV.LEVEL16_MG the text is split after \xE4 because a hex escape
// takes in every hex digit that follows, and the "c" of "chte" is one.
const TypZeile kTypen[] = {
    // standard types
    {"MEGAGRAV.KSL037", 3, "KStandardSonne", 1301, "KlSwLo15", "Fixe Mitte aller Dinge", -1, 0.0, 37, NrmGrv, 1, 0},
    {"MEGAGRAV.KSL022", 3, "KStandardSonne", 1301, "KlSwLo9", "Fixe Mitte aller Dinge", -1, 0.0, 22, NrmGrv, 1, 0},
    {"MEGAGRAV.KSL012", 3, "KStandardSonne", 1301, "KlSwLo3", "Fixe Mitte aller Dinge", -1, 0.0, 12, NrmGrv, 1, 0},
    {"GRAVITATOR.TYP035", 2, "KStandardSonne", 1201, "Sonne", "Mitte des Lebens", -1, 0.007, 35, NrmGrv, 1, 0},
    {"GRAVITATOR.TYP050", 2, "KStandardSonne", 1201, "Sonne", "Mitte des Lebens", -1, 0.01, 50, NrmGrv, 1, 0},
    {"PLANET.TYP040", 1, "KStandardPlanet", 1101, kUnerforscht, "Unbewohnt", -1, kDrehPlanet, 40, NrmPla, 1, 0},
    {"PLANET.TYP060", 1, "KStandardPlanet", 1101, kUnerforscht, "Unbewohnt", -1, kDrehPlanet, 60, NrmPla, 1, 0},
    {"PLANET.TYP080", 1, "KStandardPlanet", 1101, kUnerforscht, "Unbewohnt", -1, kDrehPlanet, 80, NrmPla, 1, 0},
    // the large planet is as dense as an asteroid
    {"PLANET.TYP120", 1, "KStandardPlanet", 1101, kUnerforscht, "Unbewohnt", -1, kDrehPlanet, 120, NrmAst, 1, 0},
    {"PLANET.TYP240", 1, "KStandardPlanet", 1101, kUnerforscht, "Unbewohnt", -1, kDrehPlanet, 240, NrmPla, 1, 0},
    {"ASTEROID.TYP015", 0, "RStandardAsteroid", 1003, kAstInfo1, kAstInfo2, -1, 0.02, 15, NrmAst, 1, 0},
    {"ASTEROID.TYP025", 0, "RAsteroid1", 1003, kAstInfo1, kAstInfo2, -1, 0.01, 25, NrmAst, 1, 0},
    {"ASTEROID.TYP030", 0, "RAsteroid2", 1003, kAstInfo1, kAstInfo2, -1, 0.01, 30, NrmAst, 1, 0},
    {"ASTEROID.TYP060", 0, "RAsteroid3", 1003, kAstInfo1, kAstInfo2, -1, 0.01, 60, NrmAst, 1, 0},
    {"ASTEROID.TYP100", 0, "RAsteroid4", 1003, kAstInfo1, kAstInfo2, -1, 0.01, 100, NrmAst, 1, 0},
    {"ASTEROID.TYP160", 0, "RAsteroid5", 1003, kAstInfo1, kAstInfo2, -1, 0.01, 160, NrmAst, 1, 0},
    {"ASTEROID.TYP240", 0, "RAsteroid6", 1003, kAstInfo1, kAstInfo2, -1, 0.01, 240, NrmAst, 1, 0},
    {"ASTEROID.SCHROTT1", 0, "KSchrott1", 1005, "Schrott", kSchrott2, -1, 0.004, 30, MinAst, 1, 2},
    {"ASTEROID.SCHROTT2", 0, "KSchrott2", 1005, "Schrott", kSchrott2, -1, 0.003, 25, MinAst, 1, 2},
    {"ASTEROID.SCHROTT3", 0, "KSchrott3", 1005, "Schrott", kSchrott2, -1, 0.002, 20, MinAst, 1, 2},
    {"ASTEROID.SCHROTT4", 0, "KSchrott4", 1005, "Schrott", kSchrott2, -1, 0.001, 15, MinAst, 1, 2},
    // level types; their asteroids share the planets' layer
    {"GRAVITATOR.LEVEL6", 2, "", 1201, "Gravitator", kUnerforscht, 10000, 0.0, 30, NrmGrv, 0.035, 0},
    {"MEGAGRAV.LEVEL7", 3, "", 1201, "SchwarzesLoch", kUnerforscht, 10000, 0.0, 30, NrmGrv, 0.035, 0},
    {"PLANET.LEVEL7_A", 1, "", 1101, "Planet", kUnerforscht, 10000, kZufallsDreh, 35, NrmPla, 0.035, 0},
    {"ASTEROID.LEVEL7_B", 0, "", 1101, "Asteroid", kUnerforscht, 10000, kZufallsDreh, 25, NrmAst, 0.035, 0},
    {"GRAVITATOR.LEVEL8", 2, "", 1201, "Gravitator", kUnerforscht, 100000, 0.0, 30, NrmGrv, 0.035, 0},
    {"ASTEROID.LEVEL8", 0, "", 1101, "Asteroid", kUnerforscht, 10000, kZufallsDreh, 25, NrmAst, 0.035, 0},
    {"ASTEROID.LEVEL9_A", 0, "", 1101, "Asteroid", kUnerforscht, 10000, kZufallsDreh, 30, NrmAst, 0.35, 0},
    {"ASTEROID.LEVEL9_B", 0, "", 1101, "Asteroid", kUnerforscht, 10000, kZufallsDreh, 40, NrmAst, 0.7, 0},
    {"ASTEROID.LEVEL9_C", 0, "", 1101, "Asteroid", kUnerforscht, 10000, kZufallsDreh, 10, MinAst, 1, 0},
    {"PLANET.LEVEL10", 1, "", 1101, "Planet", kUnerforscht, 10000, kZufallsDreh, 70, NrmPla, 0.1, 0},
    {"ASTEROID.LEVEL10_A", 0, "", 1101, "Asteroid", kUnerforscht, 10000, kZufallsDreh, 30, MinAst, 2, 0},
    {"ASTEROID.LEVEL10_B", 0, "", 1101, "Asteroid(Rund)", kUnerforscht, 10000, kZufallsDreh, 40, MinAst, 1.5, 0},
    {"ASTEROID.LEVEL10_C", 0, "", 1101, "Asteroid", kUnerforscht, 10000, kZufallsDreh, 15, MinAst, 1, 0},
    {"ASTEROID.LEVEL10_X", 0, "", 1101, "Asteroid", kUnerforscht, 10000, kZufallsDreh, 10, MinAst, 0.1, 0},
    {"ASTEROID.LEVEL11_A", 0, "", 1101, "Asteroid", kUnerforscht, 10000, kZufallsDreh, 10, MinAst, 1, 0},
    {"ASTEROID.LEVEL11_B", 0, "", 1101, "Asteroid", kUnerforscht, 10000, kZufallsDreh, 15, MinAst, 2.25, 0},
    {"ASTEROID.LEVEL11_C", 0, "", 1101, "Asteroid", kUnerforscht, 10000, kZufallsDreh, 20, MinAst, 3.5, 0},
    {"GRAVITATOR.LEVEL12", 2, "", 1201, "Gravitator", kUnerforscht, 100000, 0.0, 60, MinGrv, 1.15, 0},
    {"PLANET.LEVEL12_A", 1, "", 1101, "Planet", kUnerforscht, 10000, kZufallsDreh, 90, MinPla, 1.6, 0},
    {"PLANET.LEVEL12_B", 1, "", 1101, "Planet", kUnerforscht, 10000, kZufallsDreh, 60, MinPla, 1.3, 0},
    {"ASTEROID.LEVEL12_A", 0, "", 1101, "Asteroid", kUnerforscht, 10000, kZufallsDreh, 45, MinAst, 1.5, 0},
    {"ASTEROID.LEVEL12_B", 0, "", 1101, "Asteroid", kUnerforscht, 10000, kZufallsDreh, 30, MinAst, 1.4, 0},
    {"PLANET.LEVEL16_A", 1, "", 1101, "Unbewohnt", kUnerforscht, 10000, kZufallsDreh, 20, NrmPla, 0.1, 0},
    {"MEGAGRAV.LEVEL16_MG", 3, "", 1301, "FixStern", "Die Mitte aller M\xE4" "chte", -1, 0.0, 10, MinGrv, 0.6, 0},
    {"ASTEROID.LEVEL16_A1", 0, "", 1101, "Asteroid", kUnerforscht, 10000, kZufallsDreh, 10, MinAst, 0.4, 0},
    {"ASTEROID.LEVEL16_A2", 0, "", 1101, "Asteroid", kUnerforscht, 10000, kZufallsDreh, 15, MinAst, 0.3, 0},
    {"ASTEROID.LEVEL16_A3", 0, "", 1101, "Asteroid", kUnerforscht, 10000, kZufallsDreh, 30, MinAst, 0.2, 0},
    {"ASTEROID.LEVEL17_A", 0, "", 1101, "Asteroid", kUnerforscht, 10000, kZufallsDreh, 10, NrmAst, 0.25, 0},
    {"ASTEROID.LEVEL17_B", 0, "", 1101, "Asteroid", kUnerforscht, 10000, kZufallsDreh, 30, NrmAst, 0.5, 0},
    {"GRAVITATOR.LEVEL17", 2, "", 1201, "Gravitator", kUnerforscht, 100000, 0.0, 60, NrmGrv, 0.1, 0},
    {"PLANET.LEVEL17_A", 1, "", 1101, "Planet", kUnerforscht, 10000, kZufallsDreh, 50, NrmPla, 0.06, 0},
    {"PLANET.LEVEL17_B", 1, "", 1101, "Planet", kUnerforscht, 10000, kZufallsDreh, 70, NrmPla, 0.1, 0},
    {"PLANET.LEVEL17_C", 1, "", 1101, "Planet", kUnerforscht, 10000, kZufallsDreh, 60, NrmPla, 0.08, 0},
    {"PLANET.LEVEL17_D", 1, "", 1101, "Planet", kUnerforscht, 10000, kZufallsDreh, 120, MinPla, 0.12, 0},
    {"MEGAGRAV.LEVEL18", 3, "", 1301, "SchwarzesLoch", kUnerforscht, 100000, 0.0, 20, MinGrv, 1, 0},
    {"GRAVITATOR.LEVEL18", 2, "", 1201, "Gravitator", kUnerforscht, 100000, 0.0, 40, MinGrv, 0.25, 0},
    {"PLANET.LEVEL18", 1, "", 1101, "Planet", kUnerforscht, 10000, kZufallsDreh, 80, NrmPla, 0.5, 0},
    {"ASTEROID.LEVEL18_A", 0, "", 1101, "Asteroid", kUnerforscht, 10000, kZufallsDreh, 10, MinAst, 0.1, 0},
    {"ASTEROID.LEVEL18_B", 0, "", 1101, "Asteroid", kUnerforscht, 10000, kZufallsDreh, 15, MinAst, 0.2, 0},
    {"ASTEROID.LEVEL18_C", 0, "", 1101, "Asteroid", kUnerforscht, 10000, kZufallsDreh, 20, MinAst, 0.3, 0},
    {"GRAVITATOR.LEVEL21", 2, "", 1201, "Gravitator", kUnerforscht, 100000, 0.0, 60, NrmGrv, 0.5, 0},
};

}  // namespace

CQDefAreaGrv::CQDefAreaGrv() { KlassenName = "CQDefAreaGrv"; }

// Delegates to the default constructor so that KlassenName is set here too.
CQDefAreaGrv::CQDefAreaGrv(CQTamerixAreaObj* besitzer) : CQDefAreaGrv() { Besitzer = besitzer; }

// Deleting a root deletes its entries, and each of them runs this destructor on its own list,
// which is empty for the built-in types.
CQDefAreaGrv::~CQDefAreaGrv() {
    Besitzer = nullptr;
    LeereKatalog();
    delete Zusatz;
}

// One field list for both directions: its order is the stored format. Since an entry is a
// definition as well, its record ends with a type list of its own.
template <class S, class F>
void CQDefAreaGrv::Felder(S& s, F&& f) {
    f(s.Art);
    f(s.Ebene);
    f(s.Layer);
    f(s.Ecken);
    f(s.ModRegen);
    f(s.GeoWoherMax);
    f(s.GeoWoherZeit);
    f(s.DrehDx);
    f(s.Radius);
    f(s.Gamma);
    f(s.TrefferEffekt);
    f(s.Zustand);
    f(s.Name);
    f(s.Bild);
    f(s.Info1);
    f(s.Info2);
    f.Objekt(s.Zusatz);
    // The two directions part here because writing needs just the list, while reading must also
    // build the name map, which is not stored. The choice has to fall at compile time: the writer
    // passes a const object, on which LadeTypen cannot be called.
    if constexpr (IstLeser<F>)
        s.LadeTypen(f.is);
    else
        f.Liste(s.Typen);
}

void CQDefAreaGrv::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    Felder(*this, FeldSchreiber{os});
}

void CQDefAreaGrv::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    Felder(*this, FeldLeser{is});
}

// Reads a count, then for each type its head and its record. A count of zero or less adds nothing,
// and types added before a break stay in the catalogue.
void CQDefAreaGrv::LadeTypen(CQBinIStream& is) {
    int32_t anzahl = 0;
    Lese(is, anzahl);
    // A damaged count stops at the end of the stream.
    std::string klasse;
    for (int32_t i = 0; i < anzahl && !is.Fail(); ++i) {
        if (!LeseObjektKopf(is, klasse)) continue;
        CQDefAreaGrv* def = ErzeugeGeladenes<CQDefAreaGrv>(is, klasse);
        if (!def) return;
        // The record must be read before AddTyp, which takes the name as key; until then the new
        // definition still bears the default name DEFGRV0.
        LadeObjektRecord(is, *def);
        if (is.Fail()) {
            // Not yet in Typen, so nothing else would delete it.
            delete def;  // its record broke off
            return;
        }
        AddTyp(def);
    }
}

// Takes ownership, so the definition must come from new and must not be added twice. With a
// repeated name the list grows but the map does not: the later definition is stored and deleted
// with the others, yet Finde keeps returning the first.
void CQDefAreaGrv::AddTyp(CQDefAreaGrv* def) {
    if (!def) return;
    Typen.push_back(def);
    if (TypNamen.Lookup(def->Name)) return;
    // The place is the index just filled: the first type added makes the size 1 and gets place 0.
    TypNamen.SetAt(def->Name, new TypEintrag{def, static_cast<int32_t>(Typen.size()) - 1});
}

// Pointers handed out by Finde are dangling after this.
void CQDefAreaGrv::LeereKatalog() {
    for (CQDefAreaGrv* def : Typen) {
        if (!def) continue;
        // The record is found through the definition's current name, so a name must not change
        // once it has been added. Of two definitions with the same name the first frees the record
        // and the second finds none, so nothing is deleted twice.
        if (auto* eintrag = static_cast<TypEintrag*>(TypNamen.Lookup(def->Name))) {
            delete eintrag;
            TypNamen.RemoveKey(def->Name);
        }
        delete def;
    }
    Typen.clear();
    TypNamen = CQMapStringToPtr();
}

// The result stays owned by the catalogue.
const CQDefAreaGrv* CQDefAreaGrv::Finde(const CQString& name) const {
    const auto* eintrag = static_cast<const TypEintrag*>(TypNamen.Lookup(name));
    return eintrag ? eintrag->pDef : nullptr;
}

// Appends the whole table to what is already there. Run twice without LeereKatalog, it would list
// each type double, and Finde would still return the first set with its older densities.
void CQDefAreaGrv::BaueKatalog() {
    // Taken once: a later gamma factor does not reach the catalogue. Without
    // an element table the densities stay 0.
    double dichten[DichteZahl] = {};
    // Owner, area and element table may each be null; the types are then still built, with a Gamma
    // of 0.
    const CQTamerixArea* area = Besitzer ? Besitzer->HolArea() : nullptr;
    if (const CQElemente* e = area ? area->HolElemente() : nullptr) {
        dichten[MinAst] = e->GibMinAstGa();
        dichten[NrmAst] = e->GibNrmAstGa();
        dichten[MinPla] = e->GibMinPlaGa();
        dichten[NrmPla] = e->GibNrmPlaGa();
        dichten[MinGrv] = e->GibMinGrvGa();
        dichten[NrmGrv] = e->GibNrmGrvGa();
    }
    for (const TypZeile& z : kTypen) {
        auto* def = new CQDefAreaGrv(Besitzer);
        def->SetzArt(z.art);
        def->SetzName(CQString(z.name));
        def->SetzBild(CQString(z.bild));
        def->SetzEbene(kEbeneKoerper);
        def->SetzLayer(z.layer);
        def->SetzInfo1(CQString(z.info1));
        def->SetzInfo2(CQString(z.info2));
        def->SetzModRegen(z.modRegen);
        def->SetzDrehDx(z.drehDx);
        def->SetzRadius(z.radius);
        // A density of 2 with the factor 0.035 gives a Gamma of 0.07. The enum value serves as
        // index, which is why DichteZahl must stay last in the enum.
        def->SetzGamma(dichten[z.dichte] * z.faktor);
        def->SetzTrefferEffekt(z.trefferEffekt);
        // Comes last because the name has to be set by now. Fields without a column keep their
        // defaults, such as random corners and a condition of 1.
        AddTyp(def);
    }
}
