#pragma once
// Base of every body of a play area: owner area, id from the field's
// counters, class and type codes, name and the life-cycle switches.

#include <cstdint>

#include "base/CQObjekt.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"

class CQTamerixArea;

class CQMobGeo : public CQObjekt {
public:
    // Class codes.
    enum : int32_t { ArtKugel = 0, ArtGrv = 1, ArtMbl = 2, ArtBoj = 3 };

    CQMobGeo() = default;
    // A body of the area with its id: sprite bodies take it from the field's
    // reusing counter, all others from the usual one.
    CQMobGeo(CQTamerixArea* area, int32_t art, int32_t typus, bool sprite);
    // Ids above 655604 go back to the field for reuse.
    ~CQMobGeo() override;

    CQMobGeo(const CQMobGeo&) = delete;
    CQMobGeo& operator=(const CQMobGeo&) = delete;

    // Takes the next id from the field's counters (none without an area).
    void Init(bool sprite);

    // True while none of gone, dissolved and destroyed is set.
    bool IstAktiv() const { return bExodus == 0 && bExodusion == 0 && bZerstoert == 0; }

    // Gone flag; counted in the registry once it exists.
    virtual void SetzeExodus(bool an);
    bool IstExodus() const { return bExodus != 0; }
    void SetzeExodusion(bool an) { bExodusion = an ? 1 : 0; }
    bool IstExodusion() const { return bExodusion != 0; }
    void SetzeZerstoert(bool an) { bZerstoert = an ? 1 : 0; }
    bool IstZerstoert() const { return bZerstoert != 0; }
    void SetzeGezeigt(bool an) { bGezeigt = an ? 1 : 0; }
    bool IstGezeigt() const { return bGezeigt != 0; }
    void SetzeAktivSchalter(bool an) { bAktivSchalter = an ? 1 : 0; }
    bool IstAktivSchalter() const { return bAktivSchalter != 0; }

    CQTamerixArea* HolArea() const { return pArea; }
    void SetzArea(CQTamerixArea* area) { pArea = area; }
    uint32_t GibId() const { return lId; }
    int32_t GibArt() const { return lArt; }
    int32_t GibTypus() const { return lTypus; }
    void SetzTypus(int32_t typus) { lTypus = typus; }
    const CQString& GibName() const { return sName; }
    void SetzeName(const CQString& name) { sName = name; }

    const CQPunkt& GibPosition() const { return ptPosition; }
    void SetzePosition(const CQPunkt& p) { ptPosition = p; }
    // Id of the body this one has landed on, 0 none.
    uint32_t GibGelandetAuf() const { return lGelandetAuf; }
    void SetzGelandetAuf(uint32_t id) { lGelandetAuf = id; }

    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

protected:
    CQTamerixArea* pArea = nullptr;  // not owned
    uint32_t lId = 0;
    int32_t lArt = 0;                // class code, see the enum
    int32_t lTypus = 0;              // kind or type code
    CQString sName;
    CQPunkt ptPosition;              // field units; not in the record
    uint32_t lGelandetAuf = 0;
    uint8_t bExodus = 0;             // gone
    uint8_t bExodusion = 0;          // dissolved
    uint8_t bZerstoert = 0;          // destroyed
    uint8_t bGezeigt = 1;
    uint8_t bAktivSchalter = 1;
};
