#pragma once
// The editor panels of a play area: opens them on their request slots,
// runs the open ones once per frame in a fixed order, holds the mouse for
// them and stores them with the area.

#include <cstdint>

#include "base/CQObjekt.h"
#include "base/CQPunkt.h"

class CQBefehle;
class CQEgbEstObjDtn;
class CQEgbGravFeld;
class CQEgbKrrObjDtn;
class CQEgbMachAreaGravi;
class CQEgbMachAreaMobil;
class CQTamerixArea;
class CQTamerixWelt;

class CQEingaben : public CQObjekt {
public:
    // Request slots in the order the panels are handled.
    static constexpr int32_t AnfrageMachAreaMobil = 162;
    static constexpr int32_t AnfrageMachAreaGravi = 163;
    static constexpr int32_t AnfrageKrrObjDtn = 164;
    static constexpr int32_t AnfrageEstObjDtn = 165;
    static constexpr int32_t AnfrageGravFeld = 156;
    // Cursor ids while a panel holds the mouse.
    static constexpr int32_t CursorSchieber = 28;
    static constexpr int32_t CursorHammer = 22;

    CQEingaben();
    explicit CQEingaben(CQTamerixArea* area);
    ~CQEingaben() override;
    CQEingaben(const CQEingaben&) = delete;
    CQEingaben& operator=(const CQEingaben&) = delete;

    void Speichern(CQBinOStream& os) const override;
    // A stored open flag whose panel the record lacks is cleared.
    void Laden(CQBinIStream& is) override;
    template <class S, class F>
    static void Felder(S& s, F&& f);

    // Requests (only while no panel is open), then the open panels; true
    // when a panel is open afterwards.
    bool Verarbeite();
    // Switches the world's mouse; true when it has just switched it on.
    bool UmschalteMaus();

    // A panel holds the mouse in this frame, so keys act on the panel only.
    bool IstMausAufPanel() const { return MausAufPanel; }

    // The owner of the manager and of every panel it holds.
    void SetzArea(CQTamerixArea* area);
    CQTamerixArea* GibArea() const { return Besitzer; }

    CQEgbMachAreaMobil* HolMachAreaMobil() const { return EgbMachAreaMobil; }
    CQEgbMachAreaGravi* HolMachAreaGravi() const { return EgbMachAreaGravi; }
    bool IstOffenMachAreaMobil() const { return OffenMachAreaMobil; }
    bool IstOffenMachAreaGravi() const { return OffenMachAreaGravi; }
    CQEgbKrrObjDtn* HolKrrObjDtn() const { return EgbKrrObjDtn; }
    CQEgbEstObjDtn* HolEstObjDtn() const { return EgbEstObjDtn; }
    CQEgbGravFeld* HolGravFeld() const { return EgbGravFeld; }
    bool IstOffenKrrObjDtn() const { return OffenKrrObjDtn; }
    bool IstOffenEstObjDtn() const { return OffenEstObjDtn; }
    bool IstOffenGravFeld() const { return OffenGravFeld; }
    bool GibMausBeimOeffnen() const { return MausBeimOeffnen; }

    // The first place of a panel window of breite x hoehe in a game window
    // of grenze: centred across, 1.5 heights above the bottom; below
    // 1600 x 1200 each side first scaled by its ratio to that size.
    static CQPunkt ErstePosition(const CQPunkt& grenze, double breite, double hoehe);
    // The game window's size in pixels; the origin without window.
    static CQPunkt FensterGroesse(const CQTamerixWelt* welt);

private:
    bool IstEinPanelOffen() const;

    CQTamerixArea* Besitzer = nullptr;  // not owned
    CQEgbMachAreaMobil* EgbMachAreaMobil = nullptr;  // owned
    CQEgbMachAreaGravi* EgbMachAreaGravi = nullptr;  // owned
    CQEgbKrrObjDtn* EgbKrrObjDtn = nullptr;  // owned
    CQEgbEstObjDtn* EgbEstObjDtn = nullptr;  // owned
    CQEgbGravFeld* EgbGravFeld = nullptr;    // owned
    bool MausBeimOeffnen = false;
    bool MausAufPanel = false;
    bool OffenMachAreaMobil = false;
    bool OffenMachAreaGravi = false;
    bool OffenKrrObjDtn = false;
    bool OffenEstObjDtn = false;
    bool OffenGravFeld = false;
};
