#pragma once
// A buoy: a motionless marker that shows a few lines of text in a speech
// bubble pointing at its place (kind 100002: a push display) for a number
// of frames.

#include <cstdint>

#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "physics/CQMobile.h"

class CQAreaBoj : public CQMobile {
public:
    enum Art : int32_t {
        ArtKreisBlase = 100001,  // text on a filled circle
        ArtStoss = 100002,       // push display, the bubble when it has lines
        ArtBlase = 100003,
        ArtBlase13 = 100004,
        ArtBlase25 = 100005,
        ArtBlase40 = 100006,
    };
    static constexpr int32_t ZeilenGrenze = 25;
    static constexpr int32_t kStandardDauer = 600;  // frames, for a duration of 0

    // Class factory: no area, completed by Laden.
    CQAreaBoj();
    // At the position, for dauer frames (negative: for ever). Enters itself
    // into the registry's buoy list (IstEingetragen).
    CQAreaBoj(CQTamerixArea* area, const CQPunkt& position, int32_t art, int32_t dauer);

    // After the body base's record (not the moving body's): the initial
    // duration, the four push vectors, push counter, spare int, line count
    // (0 ... 25), the 25 lines, text size and its four metrics. Loading
    // recomputes the metrics.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    // Only what the field defaults do not give: the class name, no life, the
    // metrics of the text size. For a new buoy (the constructors).
    void Ruecksetzen();
    // Text size, type name and duration by kind; every buoy already listed
    // goes to layer 1001. The registry entry's result.
    bool RichteArtEin();
    // The metrics of the text size; a size other than 9, 13, 25 or 40 becomes 9.
    void SetzeSchriftMasse();
    // Only the life countdown, spin and screen point.
    bool Schritt(bool pause) override;
    // By kind; false for kinds outside 100001 ... 100006.
    bool Zeichne(bool pause) override;
    bool ZeichneStoss();
    bool ZeichneSprechblase();

    // A speech bubble of 75 frames at ort that shows zahl as " %d " in its
    // first line: the buoys of hit counts and points. Null without registry,
    // or when the new buoy went at once (it is removed again).
    static CQAreaBoj* ZahlBlase(CQTamerixArea* area, const CQPunkt& ort, int32_t zahl);

    // The registry entry; nothing while the registry is not built.
    bool TrageBojEin();
    bool IstEingetragen() const { return bEingetragen; }

    int32_t GibDauer() const { return GibLebensDauer(); }
    int32_t GibAnfangsDauer() const { return lAnfangsDauer; }

    // The bubble's text lines, 0 at the top. Setting line i raises the line
    // count to at least i + 1; other indices are ignored and read empty.
    void SetzeZeile(int32_t i, const CQString& text);
    const CQString& GibZeile(int32_t i) const;
    int32_t GibZeilenZahl() const { return lZeilenZahl; }

    uint8_t GibSchriftGroesse() const { return bSchrift; }
    void SetzeSchriftGroesse(uint8_t groesse) { bSchrift = groesse; }
    int32_t GibRand() const { return lRand; }
    int32_t GibZeichenBreite() const { return lZeichenBreite; }
    int32_t GibZeilenHoehe() const { return lZeilenHoehe; }
    int32_t GibZusatzHoehe() const { return lZusatzHoehe; }

    // The push display's four vectors (value, angle), drawn from the anchor.
    double dWertA = 0.0, dWinkelA = 0.0;
    double dWertB = 0.0, dWinkelB = 0.0;
    CQPunkt ptAnker;  // not stored
    double dWertC = 0.0, dWinkelC = 0.0;
    double dWertD = 0.0, dWinkelD = 0.0;

private:
    template <class S, class F>
    static void Felder(S& s, F&& f);

    int32_t lStossZahl = 0;  // only stored
    int32_t lReserve = 0;    // only stored
    int32_t lZeilenZahl = 0;
    CQString aZeilen[ZeilenGrenze];
    uint8_t bSchrift = 9;
    int32_t lRand = 0;
    int32_t lZeichenBreite = 0;
    int32_t lZeilenHoehe = 0;
    int32_t lZusatzHoehe = 0;
    int32_t lAnfangsDauer = 0;  // frames
    bool bEingetragen = false;  // not stored
};
