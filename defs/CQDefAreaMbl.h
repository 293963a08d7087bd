#pragma once
// The type definition of a craft: type code, size, plane and layer, the
// values for hull, crew compartments, power plant, engine and weapons bay,
// shapes, collision circles, component points and names, weapon units and
// mounted craft. The same class is the catalogue root of a registry: its
// catalogue list owns the type records, the name map finds them by type
// name. The builders derive from it and write the fields directly.

#include <cstdint>
#include <vector>

#include "base/CQMapStringToPtr.h"
#include "base/CQObjekt.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"

class CQAreaMbl;
class CQAreaMblTank;
class CQBinIStream;
class CQBinOStream;
class CQPkListe;
class CQTamerixAreaObj;

class CQDefAreaMbl : public CQObjekt {
public:
    using TextFolge = std::vector<CQString*>;

    // One gun of the weapons bay: type (1, 2, 3 civil, 10, 20, 30 military),
    // model, mount position and the unit's parameters.
    struct WaffenEintrag {
        int32_t lWaffenTyp = 0;
        int32_t lModell = 0;
        CQPunkt ptOrt;
        double dPunktZ = 0.0;
        double dPunktRadius = 0.0;
        double dPunktRichtung = 0.0;
        double dPunktTempo = 0.0;

        template <class S, class F>
        static void Felder(S& s, F&& f) {
            f(s.lWaffenTyp);
            f(s.lModell);
            f(s.ptOrt);
            f(s.dPunktZ);
            f(s.dPunktRadius);
            f(s.dPunktRichtung);
            f(s.dPunktTempo);
        }
    };

    // One mounted craft: its catalogue type name, its name, the coupling
    // flag, the mount point in polar form (radians, field units) and the
    // mounted craft's own angle.
    struct AnbauEintrag {
        CQString sTypName;
        CQString sName;
        uint8_t bFlag = 0;
        double dWinkel = 0.0;
        double dAbstand = 0.0;
        double dEigenWinkel = 0.0;

        template <class S, class F>
        static void Felder(S& s, F&& f) {
            f(s.sTypName);
            f(s.sName);
            f(s.bFlag);
            f(s.dWinkel);
            f(s.dAbstand);
            f(s.dEigenWinkel);
        }
    };

    // Defaults, no owner; for the class factory and the builders.
    CQDefAreaMbl();
    // Defaults, the owner, and the painter mode of its world.
    explicit CQDefAreaMbl(CQTamerixAreaObj* besitzer);
    // Deletes the parts, weapons and mounts; the catalogue records belong to
    // LeereKatalog and stay.
    ~CQDefAreaMbl() override;
    CQDefAreaMbl(const CQDefAreaMbl&) = delete;
    CQDefAreaMbl& operator=(const CQDefAreaMbl&) = delete;

    // Flags, ints, doubles, texts, shapes, collision circles, the fifteen
    // vectors, the catalogue, the weapons and the mounts. Owner and name map
    // are not stored.
    void Speichern(CQBinOStream& os) const override;
    // Into a record at its defaults. Counts come from the file: reading stops
    // when the stream fails; an unknown class name ends the program (1002).
    void Laden(CQBinIStream& is) override;
    template <class S, class F>
    static void Felder(S& s, F&& f);

    // Deletes shapes, collision circles and the fifteen vectors.
    void LoescheTeile();
    void LoescheWaffen();
    void LoescheAnbauten();

    // Takes ownership; null is ignored.
    void AddUmriss(CQPkListe* umriss);
    // Type, model, and from the source point the mount (x, y) and its z,
    // radius, direction and speed.
    void AddWaffe(int32_t waffenTyp, int32_t modell, const CQPunkt& quelle);
    // Mount point (x, y) relative to the centre in the craft's frame.
    void AddAnbau(double x, double y, const CQString& typName, const CQString& name, uint8_t flag,
                  double eigenWinkel);
    // A kind 9 list of the points, each with the radius and the picture
    // name, on the plane and layer with both colour bytes. Takes the points
    // and frees the vector; null (the caller keeps the points) for a null
    // record or vector or an empty picture name.
    static CQPkListe* BaueBildListe(const CQDefAreaMbl* def, double radius, const CQString& bildName,
                                    const CQString& listenName, CQPunktFolge* punkte, int32_t ebene,
                                    int32_t layer, uint8_t farbe);
    // New vectors of copies, owned by the caller; null for null.
    static CQPunktFolge* KopierePunkte(const CQPunktFolge* punkte);
    static TextFolge* KopiereTexte(const TextFolge* texte);

    // Turns the record into the parts of a new craft; null does nothing.
    void WendeAn(CQAreaMbl* mobil);
    // Mounted craft are made only this many levels deep, so a type that
    // mounts itself (a loaded catalogue may name one) ends.
    static constexpr int32_t kMaxAnbauTiefe = 3;
    // A tanker's fuel: both tanks together, the engine's tank takes the share
    // of it and the plant's tank the rest, both full. Nothing when either is
    // missing.
    static void TeileTreibStoff(CQAreaMblTank* treibWerkTank, CQAreaMblTank* kraftWerkTank, double anteil);

    // Catalogue root: the built-in types in table order.
    void BaueKatalog();
    // The record registered under the exact name, or null.
    CQDefAreaMbl* Finde(const CQString& typName) const;
    // Takes ownership. A name already registered beeps and registers
    // nothing; the record stays listed but cannot be found.
    void AddKatalog(CQDefAreaMbl* def);
    // Deletes every listed record and empties the list and the name map.
    void LeereKatalog();
    int32_t GibKatalogZahl() const { return static_cast<int32_t>(aKatalog.size()); }
    const std::vector<CQDefAreaMbl*>& GibKatalog() const { return aKatalog; }

    // The builder of the record's type; other types are left alone.
    static void RufeBauer(CQDefAreaMbl* wurzel, CQDefAreaMbl* def);
    static void RufeOrtungBauer(CQDefAreaMbl* wurzel, CQDefAreaMbl* def);
    static void RufeTurmBauer(CQDefAreaMbl* wurzel, CQDefAreaMbl* def);
    // A planet generator of the size (field units).
    static void BaueUmriss(CQDefAreaMbl* wurzel, CQDefAreaMbl* def, const CQString& typName,
                           const CQString& info1, const CQString& info2, const CQString& name,
                           double groesse);
    // The three equipment groups of a planet generator, 120.6 degrees
    // apart, their centres abstand from the craft's; b is the outer radius
    // less the radius.
    static void BaueGeneratorGruppen(CQDefAreaMbl* def, double b, double abstand);
    // A target circle of the radius (field units).
    static void BaueZielKreis(CQDefAreaMbl* wurzel, CQDefAreaMbl* def, const CQString& typName,
                              const CQString& info1, const CQString& info2, const CQString& name,
                              double radius);

    // The beep of a duplicate name (frequency Hz, duration ms); tests put a
    // counter in. Returns the one it replaced.
    using PiepFunktion = void (*)(int32_t frequenz, int32_t dauerMs);
    static PiepFunktion SetzePiep(PiepFunktion piep);

    CQTamerixAreaObj* GibBesitzer() const { return pBesitzer; }
    void SetzBesitzer(CQTamerixAreaObj* besitzer) { pBesitzer = besitzer; }

    // Setters take the address of the value (null is ignored). Vector and
    // list setters take ownership.
    void SetzHuellKreise(CQPkListe* kreise);
    void SetzKraftWerkPunkte(CQPunktFolge* punkte);
    void SetzAkkuPunkte(CQPunktFolge* punkte);
    void SetzTreibWerkPunkte(CQPunktFolge* punkte);
    void SetzTankPunkte(CQPunktFolge* punkte);
    void SetzWaffenPunkte(CQPunktFolge* punkte);
    void SetzZusatzPunkte(CQPunktFolge* punkte);
    void SetzTeileNamen(TextFolge* namen);
    void SetzKraftWerkNamen(TextFolge* namen);
    void SetzAkkuNamen(TextFolge* namen);
    void SetzTreibWerkNamen(TextFolge* namen);
    void SetzTankNamen(TextFolge* namen);
    void SetzWaffenNamen(TextFolge* namen);
    void SetzZusatzNamen(TextFolge* namen);

    void SetzAutoDreh(const uint8_t* wert);
    void SetzTyp(const int32_t* wert);
    void SetzEbene(const int32_t* wert);
    void SetzLayer(const int32_t* wert);
    void SetzTreibWerkTyp(const int32_t* wert);
    void SetzMitWaffenBucht(const int32_t* wert);

    void SetzRadius(const double* wert);
    void SetzRadiusFaktor(const double* wert);
    void SetzHulleWert1(const double* wert);
    void SetzHulleWert2(const double* wert);
    void SetzHulleVolumen(const double* wert);
    void SetzAbteilungenVolumen(const double* wert);
    void SetzBesatzungsFaktor(const double* wert);
    void SetzKraftWerkWert1(const double* wert);
    void SetzKraftWerkWert5(const double* wert);
    void SetzKraftWerkWert6(const double* wert);
    void SetzKraftWerkWert7(const double* wert);
    void SetzTreibWerkWert1(const double* wert);
    void SetzTreibWerkWert2(const double* wert);
    void SetzTreibWerkWert3(const double* wert);
    void SetzTreibWerkGroesse(const double* wert);
    void SetzTankWert1(const double* wert);
    void SetzTankWert2(const double* wert);
    void SetzWaffenWert1(const double* wert);
    void SetzWaffenWert2(const double* wert);
    void SetzWaffenWert3(const double* wert);
    void SetzSchubWinkel(const double* wert);
    void SetzDrehDx(const double* wert);
    void SetzRadarRadiusPowFak(const double* wert);
    void SetzTrefferEffekt(const double* wert);
    void SetzAutoReparatur(const double* wert);
    void SetzStossKM(const double* wert);
    // Keeps the larger of the stored and the given value.
    void SetzAussenRadiusMin(const double* wert);
    // The absolute value, at least 0.015.
    void SetzZustand(const double* wert);

    void SetzTypName(const CQString* text);
    void SetzInfo1(const CQString* text);
    void SetzInfo2(const CQString* text);
    void SetzName(const CQString* text);
    void SetzHulleName(const CQString* text);
    void SetzAbteilungenBild(const CQString* text);
    void SetzKraftWerkName(const CQString* text);
    void SetzKraftWerkBild(const CQString* text);
    void SetzAkkuName(const CQString* text);
    void SetzAkkuBild(const CQString* text);
    void SetzTreibWerkName(const CQString* text);
    void SetzTreibWerkBild1(const CQString* text);
    void SetzTreibWerkBild2(const CQString* text);
    void SetzTreibWerkBild3(const CQString* text);
    void SetzDuesenBild(const CQString* text);
    void SetzTankName(const CQString* text);
    void SetzTankBild1(const CQString* text);
    void SetzTankBild2(const CQString* text);
    void SetzTankBild3(const CQString* text);
    void SetzWaffenName(const CQString* text);
    void SetzWaffenBild(const CQString* text);
    void SetzTurmBild(const CQString* text);
    // Kept only when the sprite manager of the owner's scene manager knows
    // the picture; empty otherwise, and always without an owner.
    void SetzHulleBild(const CQString* text);

    int32_t GibTyp() const { return lTyp; }
    double GibHulleWert2() const { return dHulleWert2; }
    double GibKraftWerkWert1() const { return dKraftWerkWert1; }
    double GibKraftWerkWert5() const { return dKraftWerkWert5; }
    double GibKraftWerkWert6() const { return dKraftWerkWert6; }
    double GibTreibWerkWert2() const { return dTreibWerkWert2; }
    double GibTreibWerkGroesse() const { return dTreibWerkGroesse; }
    double GibWaffenWert2() const { return dWaffenWert2; }
    CQString GibHulleName() const { return sHulleName; }
    CQString GibHulleBild() const { return sHulleBild; }
    CQString GibAbteilungenBild() const { return sAbteilungenBild; }
    CQString GibKraftWerkName() const { return sKraftWerkName; }
    CQString GibKraftWerkBild() const { return sKraftWerkBild; }
    CQString GibAkkuName() const { return sAkkuName; }
    CQString GibAkkuBild() const { return sAkkuBild; }
    CQString GibTreibWerkName() const { return sTreibWerkName; }
    CQString GibTreibWerkBild1() const { return sTreibWerkBild1; }
    CQString GibTreibWerkBild2() const { return sTreibWerkBild2; }
    CQString GibTreibWerkBild3() const { return sTreibWerkBild3; }
    CQString GibDuesenBild() const { return sDuesenBild; }
    CQString GibTankName() const { return sTankName; }
    CQString GibTankBild1() const { return sTankBild1; }
    CQString GibTankBild2() const { return sTankBild2; }
    CQString GibTankBild3() const { return sTankBild3; }
    CQString GibWaffenName() const { return sWaffenName; }
    CQString GibWaffenBild() const { return sWaffenBild; }
    CQString GibTurmBild() const { return sTurmBild; }

    // The fields, in the order the record stores them. Written directly by
    // the builders.
    CQTamerixAreaObj* pBesitzer = nullptr;  // not owned, not stored

    uint8_t bOhneMaler = 0;        // stored; nothing reads it
    uint8_t bBeschaedigbar = 1;
    uint8_t bAutoDreh = 0;

    int32_t lTyp = -1;             // craft type code
    int32_t lEbene = -1;           // -1: the craft keeps its plane
    int32_t lLayer = -1;           // -1: the craft keeps its layer
    int32_t lHulleTyp = 7;
    int32_t lKraftWerkTyp = -1;    // negative: no power plant
    int32_t lTreibWerkTyp = -1;    // negative: no engine
    int32_t lMitWaffenBucht = -1;  // stored; nothing reads it
    int32_t lReserve1 = 0;
    int32_t lReserve2 = 0;
    int32_t lReserve3 = 0;
    int32_t lReserve4 = 0;
    int32_t lReserve5 = 0;
    int32_t lReserve6 = 0;
    int32_t lReserve7 = 0;

    double dRadius = 15.0;            // field units
    double dRadiusFaktor = 1.0;
    double dAussenRadius = 0.0;       // field units
    double dHulleWert1 = 0.0;
    double dHulleWert2 = 0.0;
    double dHulleVolumen = 0.0;       // no hull unless above 0
    double dAbteilungenVolumen = 0.0; // no compartments unless above 0
    double dBesatzungsFaktor = 1.0;
    double dKraftWerkWert1 = 0.0;
    double dKraftWerkWert2 = 0.0;
    double dKraftWerkWert3 = 0.0;
    double dKraftWerkWert4 = 0.0;
    double dKraftWerkWert5 = 0.0;
    double dKraftWerkWert6 = 0.0;
    double dKraftWerkWert7 = 0.0;
    double dTreibWerkWert1 = 0.0;
    double dTreibWerkWert2 = 0.0;
    double dTreibWerkWert3 = 0.0;
    double dTreibWerkGroesse = 0.0;
    double dTankWert1 = 0.0;
    double dTankWert2 = 0.0;
    double dReserveWert = 0.0;
    double dWaffenWert1 = 0.0;
    double dWaffenWert2 = 0.0;
    double dWaffenWert3 = 0.0;
    double dSchubWinkel = 0.0;        // radians from the heading
    double dDrehDx = 0.0;             // radians per frame; 1111.1 or more: at random
    double dZustand = 1.0;
    double dRadarRadiusPowFak = 1.0;
    double dTrefferEffekt = 1.0;      // 0 or less: at random
    double dAutoReparatur = 0.0002;
    double dStossKM = 1.0;

    CQString sTypName = "DEFMBL0";
    CQString sInfo1 = "DEFMBL1";
    CQString sInfo2 = "DEFMBL2";
    CQString sName = "DEFMBL3";
    CQString sHulleName;
    CQString sHulleBild;
    CQString sAbteilungenBild;
    CQString sKraftWerkName;
    CQString sKraftWerkBild;
    CQString sAkkuName;
    CQString sAkkuBild;
    CQString sTreibWerkName;
    CQString sTreibWerkBild1;
    CQString sTreibWerkBild2;
    CQString sTreibWerkBild3;
    CQString sDuesenBild;
    CQString sTankName;
    CQString sTankBild1;
    CQString sTankBild2;
    CQString sTankBild3;
    CQString sOrtungName;
    CQString sOrtungBild;
    CQString sWaffenName;
    CQString sWaffenBild;
    CQString sTurmBild;

    // Owned.
    std::vector<CQPkListe*> aUmrisse;
    CQPkListe* pHuellKreise = nullptr;
    CQPunktFolge* pKraftWerkPunkte = nullptr;
    CQPunktFolge* pAkkuPunkte = nullptr;
    CQPunktFolge* pTreibWerkPunkte = nullptr;
    CQPunktFolge* pTankPunkte = nullptr;
    CQPunktFolge* pOrtungPunkte = nullptr;
    CQPunktFolge* pWaffenPunkte = nullptr;
    CQPunktFolge* pZusatzPunkte = nullptr;
    TextFolge* pTeileNamen = nullptr;
    TextFolge* pKraftWerkNamen = nullptr;
    TextFolge* pAkkuNamen = nullptr;
    TextFolge* pTreibWerkNamen = nullptr;
    TextFolge* pTankNamen = nullptr;
    TextFolge* pOrtungNamen = nullptr;
    TextFolge* pWaffenNamen = nullptr;
    TextFolge* pZusatzNamen = nullptr;
    std::vector<CQDefAreaMbl*> aKatalog;  // catalogue root only; owned through LeereKatalog
    CQMapStringToPtr mKatalogNamen;       // catalogue root only; not stored
    std::vector<WaffenEintrag*> aWaffen;
    std::vector<AnbauEintrag*> aAnbauten;

private:
    // The stored records into the catalogue through AddKatalog; false when
    // the record lies nested too deep and the stream was read dry.
    bool LadeKatalog(CQBinIStream& is);
    // Entry of the name map: the record and its place in the catalogue.
    struct KatalogEintrag {
        CQDefAreaMbl* pDef = nullptr;
        int32_t lPlatz = 0;
    };
    std::vector<KatalogEintrag*> aKatalogEintraege;  // owned entries of the name map
};
