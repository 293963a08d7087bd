#pragma once
// A projectile: the weapon rounds 101 to 103 and the particles from 10000
// up. It lives a number of frames and takes the look of its kind from its
// behaviour object.

#include <cstdint>

#include "base/CQFreiListe.h"
#include "physics/CQMobile.h"

class CQAreaKugEigen;

class CQAreaKug : public CQMobile, public CQAusFreiListe<CQAreaKug> {
public:
    static constexpr int32_t kEbene = 600;   // drawing plane and layer until the kind sets them
    static constexpr int32_t kLayer = 4001;
    static constexpr int32_t kLangeLebensdauer = 19200;  // frames, for lifetime -2
    static constexpr int32_t kEndlos = -1;          // lifetime that never runs out
    static constexpr int32_t kAlterEndlos = -2;     // age of an endless projectile

    // No area, no id, no behaviour object: the factory's object for a save.
    CQAreaKug();
    // Takes an id from the field's reusing counter, then launches (Starte).
    // A failed launch leaves the projectile gone and outside the registry:
    // its creator deletes it.
    CQAreaKug(CQTamerixArea* area, int32_t art, const CQPunkt& position, double richtung,
              double geschw, int32_t lebensDauer);
    ~CQAreaKug() override;

    void Speichern(CQBinOStream& os) const override;
    // The stored look is kept; the behaviour object is bound to this
    // projectile.
    void Laden(CQBinIStream& is) override;

    // Kind 0 becomes a random particle kind 10000 ... 10007 (10008 only at
    // 100 %). Lifetime in frames: from 0 up at least 1, particles live a
    // random share of it; -1 endless; -2 19200; below -2 a random lifetime
    // between half its magnitude and its magnitude. True when the projectile
    // entered the registry (id map only below kind 10000); false when it is
    // gone.
    virtual bool Starte(int32_t art, const CQPunkt& position, double richtung, double geschw,
                        int32_t lebensDauer);
    // Ages while the game runs; an expired projectile goes before it is
    // looked at or moved (false).
    bool Schritt(bool pause) override;

    bool IstPartikel() const { return lTypus >= TypPartikel; }
    // The largest mass so far is raised to the current one before the mass
    // becomes volume × density.
    void SetzeDichte(double dichte);
    double GibDichte() const { return dDichte; }

    // Lifetime and age in frames (not the base's life counter, which stays
    // unlimited for a projectile).
    int32_t GibLebensdauer() const { return lLebensdauer; }
    void SetzeLebensdauer(int32_t frames) { lLebensdauer = frames; }
    int32_t GibKugelAlter() const { return lKugelAlter; }
    void SetzeKugelAlter(int32_t frames) { lKugelAlter = frames; }
    int32_t GibLebensDauer() const = delete;
    void SetzeLebensDauer(int32_t) = delete;

    CQAreaKugEigen* GibEigen() const { return pEigen; }
    // The pixel shape the body is drawn with while it has no sprite.
    int32_t GibPixelForm() const { return lZeichenCode1; }
    void SetzePixelForm(int32_t nr) { lZeichenCode1 = nr; }

    // The launching body: the moving body's stored origin id.
    uint32_t GibUrsprungId() const { return GibUrheber(); }
    void SetzUrsprungId(uint32_t id) { SetzeUrheber(id); }

protected:
    template <class S, class F>
    static void Felder(S& s, F&& f);
    // The registry's next random percentage (the world's ring); 0 without.
    double NaechsterProzent() const;

    CQAreaKugEigen* pEigen = nullptr;  // owned
    int32_t lLebensdauer = 0;          // frames; -1 endless
    int32_t lKugelAlter = 0;           // frames; -2 for an endless projectile
    double dDichte = 0.0;
};
