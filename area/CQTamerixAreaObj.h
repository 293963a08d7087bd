#pragma once
// The object registry of a play area. The bodies and their frame phases come
// with their subsystems; for now the registry is empty.

#include <cstdint>

#include "base/CQObjekt.h"
#include "base/CQPunkt.h"

class CQAreaMbl;
class CQBefehle;
class CQTamerixArea;

class CQTamerixAreaObj : public CQObjekt {
public:
    explicit CQTamerixAreaObj(CQTamerixArea* area = nullptr);
    ~CQTamerixAreaObj() override;
    CQTamerixAreaObj(const CQTamerixAreaObj&) = delete;
    CQTamerixAreaObj& operator=(const CQTamerixAreaObj&) = delete;

    void SetzArea(CQTamerixArea* area) { pArea = area; }
    CQTamerixArea* HolArea() const { return pArea; }

    // The player's craft; none in an empty registry.
    CQAreaMbl* HolAreaMobil() const { return nullptr; }
    // Hit test at the mouse point (field units); remembers the object under
    // the mouse. Nothing to hit: false.
    bool SucheMausObjekt(const CQPunkt& mausPunkt, CQBefehle* befehle, bool auswaehlen);
    // The interaction pass without moving any body; true.
    bool Wechselwirkung();
    // Registered objects.
    int32_t GibObjektZahl() const { return 0; }

private:
    CQTamerixArea* pArea = nullptr;  // not owned
};
