#pragma once
// Behaviour of a celestial body: recognises kind and size class from the
// type name, owns the damage state, and carries the display state, the
// regeneration of each kind, the collapse into a megagrav and the handling
// of projectile hits.

#include <cstdint>

#include "base/CQObjekt.h"
#include "base/CQString.h"

class CQAreaGrv;
class CQTxGeoSys;
class CQZustand;
struct CQDefAreaGrv;

// Radii below the small limit S compress a body less, above the large
// limit L more. Not stored.
struct GrvGrenzen {
    double dAsteroidL = 192.0;
    double dAsteroidS = 1.5;
    double dPlanetL = 384.0;
    double dPlanetS = 48.0;
    double dGravitatorL = 300.0;
    double dGravitatorS = 1.5;
};

class CQAreaGrvEigen : public CQObjekt {
public:
    CQAreaGrvEigen();
    // Recognition of the body's type name; without an area only the damage
    // state is made.
    explicit CQAreaGrvEigen(CQAreaGrv* koerper);
    ~CQAreaGrvEigen() override;
    CQAreaGrvEigen(const CQAreaGrvEigen&) = delete;
    CQAreaGrvEigen& operator=(const CQAreaGrvEigen&) = delete;

    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    // Display mode, colours and damage marks of the frame.
    void AktualisiereAnzeige();
    // Regeneration of the kind; true when one ran.
    bool EreignisAsteroid();
    bool EreignisPlanet();
    bool EreignisGravitator();
    // Collapse into a megagrav; false only without a body.
    bool Kollaps(CQAreaGrv* koerper);
    // The projectile hits of the frame (asteroids and planets).
    void BehandleTreffer(CQAreaGrv* koerper);

    // The collision sound with the body's note; silent from five
    // collisions on, softer and an octave lower with each one.
    void SpielStossGrv();
    // Tidal step of an asteroid every sixth frame: inside the Roche zone of
    // its gravitation body it trails a comet tail and loses mass to it; a
    // long run of transfers or a contact there breaks it up.
    void RocheSchritt(CQAreaGrv* koerper);
    // The gravitator's ejection check: near a gravitation body it throws a
    // small body toward it or receives one; alone it loses a minute amount.
    void PruefeAuswurf(CQAreaGrv* koerper);
    // Throws a new body of mass *masse off quelle toward ziel (none: the
    // direction comes from one random draw); *winkel exactly 1111.1 lets it
    // choose the direction and receives it. True when a body was made.
    bool Auswurf(CQAreaGrv* quelle, CQAreaGrv* ziel, double* masse, double* winkel);

    void SetzKoerper(CQAreaGrv* koerper) { pKoerper = koerper; }
    CQAreaGrv* GibKoerper() const { return pKoerper; }
    const CQDefAreaGrv* GibDef() const { return pDef; }
    void VergissDef() { pDef = nullptr; }
    CQZustand* GibZustand() const { return pZustand; }
    CQTxGeoSys* GibBeobachtung() const { return pBeobachtung; }
    // The observation, made when the body has none.
    CQTxGeoSys* HolBeobachtung();
    void LoescheBeobachtung();
    // The asteroid's orbit search around its nearest planet, else its
    // nearest gravitator, now and then; the in-orbit flag.
    bool BeobachteAsteroid(CQAreaGrv* koerper);
    int32_t GibRocheZaehler() const { return lRocheZaehler; }
    void SetzeRocheZaehler(int32_t n) { lRocheZaehler = n; }
    int32_t GibAuswurfZaehler() const { return lAuswurfZaehler; }
    void SetzeAuswurfZaehler(int32_t n) { lAuswurfZaehler = n; }
    const GrvGrenzen& GibGrenzen() const { return grenzen; }

    // Size class by the end of the type name.
    static int32_t KlasseAusName(const CQString& typName);
    // Type code by the start of the type name; -1 for none.
    static int32_t TypusAusName(const CQString& typName);

private:
    template <class S, class F>
    static void Felder(S& s, F&& f);
    struct ArtWerte;
    bool Ereignis(const ArtWerte& art);
    void SetzeFarben();

    CQAreaGrv* pKoerper = nullptr;        // not owned
    const CQDefAreaGrv* pDef = nullptr;   // catalogue record while the body is built
    CQZustand* pZustand = nullptr;        // owned
    CQTxGeoSys* pBeobachtung = nullptr;   // owned orbit observation, made on demand
    int32_t lRocheZaehler = 0;
    int32_t lAuswurfZaehler = 0;
    GrvGrenzen grenzen;
};
