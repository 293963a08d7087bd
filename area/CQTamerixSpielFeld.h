#pragma once
// The play field: the field the world steps, draws and hit-tests, with its
// view transform, frame counter, display switches and the load factor that
// the frame loop feeds each frame.

#include <cstdint>

#include "area/CQTamerixFeld.h"

class CQEingaben;
class CQLevelDialogs;
class CQMobile;
class CQTamerixAreaObj;
class CQZeichnen;

class CQTamerixSpielFeld : public CQTamerixFeld {
public:
    CQTamerixSpielFeld();
    CQTamerixSpielFeld(CQTamerixWelt* welt, bool aktiv, double massstab,
                       const CQPunkt& feldUrsprung, const CQPunkt& feldGroesse,
                       const CQPunkt& bildUrsprung, const CQPunkt& bildGroesse,
                       const CQString& fertigText);
    // Deletes the level dialogs.
    ~CQTamerixSpielFeld() override;

    // Stores the world; with one, the field becomes the world's current
    // field, follows the window size and hands its dialogs the world.
    void SetzWelt(CQTamerixWelt* welt) override;
    // Frame counter back to 0.
    virtual void RuecksetzZeit();
    // One frame of the field; ruhig: the game stands still.
    virtual bool FrameSchritt(bool ruhig);
    // The editor panels; none here.
    virtual CQEingaben* GibEingaben();
    // Head-up texts, the field itself, the interaction pass: nothing here.
    virtual void ZeichneInfo(CQZeichnen* zeichnen, bool ruhig);
    virtual void Zeichne(CQZeichnen* zeichnen, bool ruhig);
    virtual bool Wechselwirkung();
    // 0: the ordinary view.
    virtual int32_t GibDarstellungsTyp() const;

    // Follows a changed window size; true when the size is unchanged.
    bool PasseAnFenster();
    // Scales the field around its centre (an overview window follows);
    // false, nothing changed, for a factor <= 0, within 1e-6 of 1, one that
    // would overflow the size, or a field without a size.
    bool SkaliereFeld(const double& faktor);
    bool VerdoppleFeld() { return SkaliereFeld(2.0); }

    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;
    template <class S, class F>
    static void Felder(S& s, F&& f);

    // Load factor from the frame slack (whole ms), once per frame, with the
    // world's frame period and frame counter.
    void MessLast(const int& schlupf);
    // The same with the period (ms) and the world's frame counter given.
    void MessLast(int32_t schlupf, double periode, uint32_t frameZahl);

    // The frame-time bar at the left edge of the screen: its frame (red while
    // frames run late), the 25-frame average load and the lowest average.
    void ZeichneLastBalken(CQZeichnen* zeichnen);
    // Colour of the play-time display's level line for a frame slack (ms):
    // the edition's colours by the slack, else always the same.
    static uint8_t SpielZeitKopfFarbe(int32_t schlupf);

    // --- view moves; a size or zoom of 0 or less leaves the view as it is ---
    // The whole field; nothing without a registry (null: the world's current
    // field's).
    void ZeigeGanzesFeld(CQTamerixAreaObj* areaObj);
    // Every object of the registry's shown box, or of its marked box with
    // zweiteBox, with a margin; with radar off around the bodies' centre of
    // mass, and not at all while there is no mass.
    void ZeigeAlleObjekte(CQTamerixAreaObj* areaObj, const bool& zweiteBox);
    // The same on another view of this field (the overview window), which
    // has no radar and no overview window of its own.
    void ZeigeAlleObjekteAuf(CQTamerixFeld& sicht, CQTamerixAreaObj* areaObj,
                             const bool& zweiteBox);
    // A view of w x h field units around (cx, cy).
    void SetzFeldGroesse(const double& breite, const double& hoehe, const double& mitteX,
                         const double& mitteY);
    // The view on the body, with voraus some way ahead along its motion; the
    // zoom when above 0. Always true.
    bool ZentriereAufObjekt(CQMobile* objekt, const double& massstab, const bool& voraus);

    // The world's remaining play time from its game frames, and, while the
    // play-time switch is set, the remaining time, the frame line and the
    // header in the bottom-right corner of the window. Every frame.
    void SpielZeitSchritt(CQZeichnen* zeichnen);

    // Picture names (kept for the window wrapper) and their shown switches.
    // The window, when there is one, gets the name and the switch too.
    void SetzHintergrund(const CQString& name);
    void SetzVordergrund(const CQString& name);
    void SetzZeigeHintergrund(bool an);
    void SetzZeigeVordergrund(bool an);

    double GibLastFaktor() const { return dLastFaktor; }
    double GibLastWert() const { return dLastWert; }
    double GibLastMittel() const { return dLastMittel; }
    double GibLastMinimum() const { return dLastMinimum; }
    void SetzLastMinimum(double wert) { dLastMinimum = wert; }
    int32_t GibLastStufe() const { return lLastStufe; }

    uint32_t GibFrameZahl() const { return lFrameZahl; }
    void SetzFrameZahl(uint32_t zahl) { lFrameZahl = zahl; }
    int32_t GibFeldNummer() const { return lFeldNummer; }
    double GibGravKonstante() const { return dGravKonstante; }
    double GibStrahlKonstante() const { return dStrahlKonstante; }
    // 0 ... 8: the craft systems' constants.
    double GibMobilKonstante(int i) const { return i >= 0 && i < 9 ? aMobilKonstanten[i] : 0.0; }
    int32_t GibFadenKreuzFarbe() const { return lFadenKreuzFarbe; }
    void SetzFadenKreuzFarbe(int32_t farbe) { lFadenKreuzFarbe = farbe; }
    int32_t GibAuswahlArt() const { return lAuswahlArt; }
    void SetzAuswahlArt(int32_t art) { lAuswahlArt = art; }
    int32_t GibUbsArt() const { return lUbsArt; }
    bool IstZeigHullKreise() const { return bZeigHullKreise != 0; }
    void SetzZeigHullKreise(bool an) { bZeigHullKreise = an ? 1 : 0; }
    bool IstVorSchrittFaellig() const { return bVorSchrittFaellig != 0; }
    void SetzVorSchrittFaellig(bool an) { bVorSchrittFaellig = an ? 1 : 0; }
    bool IstZeigeSpielZeit() const { return bZeigeSpielZeit != 0; }
    void SetzZeigeSpielZeit(bool an) { bZeigeSpielZeit = an ? 1 : 0; }
    bool IstRadarAn() const { return bRadar != 0; }
    void SetzRadar(bool an) { bRadar = an ? 1 : 0; }
    // The radar circle drawn with its background.
    bool IstRadar2An() const { return bRadar2 != 0; }
    void SetzRadar2(bool an) { bRadar2 = an ? 1 : 0; }
    // Detail of the info texts, 0 ... 3; not stored.
    int32_t GibInfoStufe() const { return lInfoStufe; }
    void SetzInfoStufe(int32_t stufe) { lInfoStufe = stufe < 0 ? 0 : (stufe > 3 ? 3 : stufe); }
    // Cursor id while the field is current (25 mouse on, 26 off).
    int32_t GibCursorId() const { return lPanelCursor; }
    void SetzCursorId(int32_t id) { lPanelCursor = id; }
    int32_t GibLayerNr() const { return lLayerNr; }
    void SetzLayerNr(int32_t nr) { lLayerNr = nr; }
    CQLevelDialogs* HolLevelDialoge() const { return pLevelDialoge; }
    // Takes the list (owned from now on) in place of the old one, which goes.
    void SetzLevelDialoge(CQLevelDialogs* dialoge);

    bool IstAktuell() const { return bAktuell != 0; }
    void SetzAktuell(bool an) { bAktuell = an ? 1 : 0; }
    bool IstLaeuft() const { return bLaeuft != 0; }
    void SetzLaeuft(bool an) { bLaeuft = an ? 1 : 0; }
    // The two statistics switches: debug overlay and timing lines.
    bool IstDbgInfo() const { return bDbgInfo != 0; }
    void SetzDbgInfo(bool an);
    bool IstZeitStatistik() const { return bZeitStatistik != 0; }
    void SetzZeitStatistik(bool an) { bZeitStatistik = an ? 1 : 0; }
    bool IstStatistikAn() const { return bDbgInfo != 0 || bZeitStatistik != 0; }
    // The message log is drawn only while set.
    bool IstInfoZeigen() const { return bInfoZeigen != 0; }
    void SetzInfoZeigen(bool an) { bInfoZeigen = an ? 1 : 0; }
    // The overview window while it is shown; null otherwise.
    CQTamerixFeld* HolGezeigtesUbsFeld() {
        CQTamerixFeld* ubs = HolUbsFeld();
        return ubs && ubs->IstAktiv() ? ubs : nullptr;
    }
    bool IstMarkierungAn() const { return bMarkierung != 0; }
    void SetzMarkierung(bool an) { bMarkierung = an ? 1 : 0; }
    // The three display switches the world clears in mode 7.
    void SetzFadenKreuz(bool an) { bFadenKreuz = an ? 1 : 0; }
    void SetzFadenKreuzText(bool an) { bFadenKreuzText = an ? 1 : 0; }
    bool IstFadenKreuz() const { return bFadenKreuz != 0; }
    bool IstFadenKreuzText() const { return bFadenKreuzText != 0; }

protected:
    CQLevelDialogs* pLevelDialoge = nullptr;  // owned, may be null
    double dGravKonstante = 6.67259e-6;
    double dStrahlKonstante = 567030.0;
    // The craft systems' constants: power plant, tanks, engine and weapons,
    // the power plant's four, three spare, the battery's.
    double aMobilKonstanten[9] = {0.026041267, 90000.0, 58500.0, 15300.000000000002, 2700.0,
                                  4.5e-5,      1350.0,  9e-9,    9e-10};
    int32_t lPanelCursor = 0;
    uint32_t lFrameZahl = 0;                  // frames of this field while the game ran
    int32_t lFeldNummer = 0;                  // 0: a level's play area
    int32_t lLayerNr = 0;
    int32_t lFadenKreuzFarbe = 0;             // 0 ... 3
    int32_t lAuswahlArt = 2;
    int32_t lUbsArt = 8;                      // handed to the overview window
    uint8_t bHatUbsFenster = 1;
    uint8_t bLaeuft = 0;                      // the frame step does nothing while 0
    uint8_t bAktuell = 0;                     // the world's current field
    uint8_t bZeigHullKreise = 0;
    uint8_t bVorSchrittFaellig = 0;           // pre-step even while paused
    uint8_t bMarkierung = 1;
    uint8_t bDbgInfo = 0;
    uint8_t bZeitStatistik = 0;
    uint8_t bZeigeSpielZeit = 0;
    uint8_t bFadenKreuz = 1;
    uint8_t bFadenKreuzText = 1;
    uint8_t bInfoZeigen = 1;
    uint8_t bRadar = 0;
    uint8_t bRadar2 = 0;                      // kept in the spare switch byte of the record
    int32_t lInfoStufe = 0;

    // The overview window that follows a scaled field; none here.
    virtual CQTamerixFeld* HolUbsFeld() { return nullptr; }

private:
    // Class name and the display switches the edition starts with.
    void InitialisiereSpielFeld();
    // The zoom at which the view extent fills the screen, through SetzMassstab.
    void PasseMassstabAnSicht();
    // The registry given, else the one of the world's current field.
    CQTamerixAreaObj* AreaObjOderAktuelles(CQTamerixAreaObj* areaObj) const;
};
