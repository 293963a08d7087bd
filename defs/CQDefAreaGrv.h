#pragma once
// One type of celestial body under its type name, and the body type
// catalogue: a root definition whose own type fields stay at their defaults
// and which owns the built-in types in a list and a name map.

#include <cstdint>
#include <vector>

#include "base/CQMapStringToPtr.h"
#include "base/CQObjekt.h"
#include "base/CQString.h"

class CQTamerixAreaObj;

class CQDefAreaGrv : public CQObjekt {
public:
    // What the name map holds per type: the definition and its place in
    // Typen. Owned by the catalogue, not by the map.
    struct TypEintrag {
        CQDefAreaGrv* pDef = nullptr;
        int32_t lPlatz = 0;
    };

    CQDefAreaGrv();
    explicit CQDefAreaGrv(CQTamerixAreaObj* besitzer);
    // Empties the catalogue first, so a root deleted without LeereKatalog
    // does not leak its entries.
    ~CQDefAreaGrv() override;
    CQDefAreaGrv(const CQDefAreaGrv&) = delete;
    CQDefAreaGrv& operator=(const CQDefAreaGrv&) = delete;

    void Speichern(CQBinOStream& os) const override;
    // Loaded entries are appended to what the catalogue holds.
    void Laden(CQBinIStream& is) override;
    // The type fields, the extra object and the catalogue's types.
    template <class S, class F>
    static void Felder(S& s, F&& f);

    // The catalogue takes the definition; a name already present keeps its
    // first definition in the map.
    void AddTyp(CQDefAreaGrv* def);
    // Deletes every entry and map record.
    void LeereKatalog();
    // The built-in types, densities taken once from the owner's element table.
    void BaueKatalog();
    // The definition under exactly these bytes, or null.
    const CQDefAreaGrv* Finde(const CQString& name) const;

    void SetzArt(const int32_t& wert) { Art = wert; }
    void SetzEbene(const int32_t& wert) { Ebene = wert; }
    void SetzLayer(const int32_t& wert) { Layer = wert; }
    void SetzModRegen(const int32_t& wert) { ModRegen = wert; }
    void SetzDrehDx(const double& wert) { DrehDx = wert; }
    void SetzRadius(const double& wert) { Radius = wert; }
    void SetzGamma(const double& wert) { Gamma = wert; }
    void SetzTrefferEffekt(const double& wert) { TrefferEffekt = wert; }
    void SetzName(const CQString& wert) { Name = wert; }
    void SetzBild(const CQString& wert) { Bild = wert; }
    void SetzInfo1(const CQString& wert) { Info1 = wert; }
    void SetzInfo2(const CQString& wert) { Info2 = wert; }

    CQTamerixAreaObj* Besitzer = nullptr;  // not owned, not stored
    int32_t Art = -1;            // 0 asteroid, 1 planet, 2 gravitator, 3 megagrav
    int32_t Ebene = -1;          // draw plane
    int32_t Layer = -1;          // draw layer within the plane
    int32_t Ecken = -1;          // outline corners; negative: at random
    int32_t ModRegen = -1;       // frames between periodic events; below 1: at random
    int32_t GeoWoherMax = 1000;  // trail points kept in the mark
    int32_t GeoWoherZeit = 8;    // trail step of the mark
    double DrehDx = 1111.1;      // radians per frame; 1111.1 or more: at random
    double Radius = 0.0;         // field units
    double Gamma = 0.0;          // density
    double TrefferEffekt = 0.0;  // 0 or less: at random
    double Zustand = 1.0;        // starting condition
    CQString Name = "DEFGRV0";   // the catalogue key
    CQString Bild;               // empty: the body's default picture
    CQString Info1 = "DEFGRV1";
    CQString Info2 = "DEFGRV2";
    CQObjekt* Zusatz = nullptr;  // owned; never filled, but stored
    std::vector<CQDefAreaGrv*> Typen;  // owned; the root's entries in adding order
    CQMapStringToPtr TypNamen;         // name to TypEintrag; the root's only

private:
    // Appends the stored types through AddTyp; a type whose record broke
    // off ends the list and is dropped.
    void LadeTypen(CQBinIStream& is);
};
