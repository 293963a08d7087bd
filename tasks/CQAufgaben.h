#pragma once
// The task list of one body and its interpreter.

#include <cstdint>
#include <vector>

#include "base/CQFeldStrom.h"
#include "base/CQObjekt.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "tasks/CQAfgb.h"

class CQMobile;
class CQZeichnen;
class CQAfgb_SolangeBis_E;
class CQAfgb_Wiederhole_E;

// Outcome of the last step of a kind.
struct CQAfgbStatus {
    uint8_t Beendet = 1;
    uint8_t Erreicht = 0;
    int32_t Wert = 0;
};

class CQAufgaben : public MitFeldern<CQAufgaben, CQObjekt> {
public:
    CQAufgaben() { KlassenName = "CQAufgaben"; }
    explicit CQAufgaben(CQMobile* besitzer) : CQAufgaben() { Besitzer = besitzer; }
    ~CQAufgaben() override;
    CQAufgaben(const CQAufgaben&) = delete;
    CQAufgaben& operator=(const CQAufgaben&) = delete;

    // LetzteMarke, WiederholeMarke, SchrittText, Einrueckung, NaechsteNr,
    // AktuelleNr, ListeSichtbar, the count, then per task 1, class name,
    // record (CQObjekt stores nothing before them). A load appends to the
    // tasks already held; an unknown class exits with 1002.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.LetzteMarke);
        f(s.WiederholeMarke);
        f(s.SchrittText);
        f(s.Einrueckung);
        f(s.NaechsteNr);
        f(s.AktuelleNr);
        f(s.ListeSichtbar);
        f.Liste(s.Liste);
    }

    // One interpreter step: the first pending task runs. A celestial owner's
    // list is not run; it beeps once.
    void Schritt();
    // Every task up to the first MARKE of the label is done, every task
    // behind it pending again; no such mark finishes the list.
    void SpringeZuMarke(const CQString& marke);
    // The end of a counted repeat: the block runs again while passes remain.
    void WiederholeEnde(const CQAfgb_Wiederhole_E& ende);
    // The end of a while block: the block runs again while its condition fails.
    void SolangeBisEnde(const CQAfgb_SolangeBis_E& ende);

    // The script keyword of a type id or a condition code; "UNBEKANNT" for
    // any other value.
    static CQString KennwortVonArt(int32_t code);

    // The beep of a celestial owner's list (frequency Hz, duration ms); tests
    // put a counter in. Returns the one it replaced.
    using PiepFunktion = void (*)(int32_t frequenz, int32_t dauerMs);
    static PiepFunktion SetzePiep(PiepFunktion piep);

    // The list beside its body, right of its outline: a heading, then one
    // line per task with its number, the running one marked.
    void ListenText(const CQPunkt& punkt, CQZeichnen* zeichnen, int32_t ebene, int32_t layer);

    // The emergency list of a threatened craft, owned by the caller: a while
    // block on the enemy wait, the cannon attack on its enemy, from the top.
    static CQAufgaben* NotfallListe(CQMobile* besitzer);

    // Add operations: each appends one task with the next Nr.
    void NeuWarten(int32_t schritte);
    void NeuMarke(const CQString& marke);
    void NeuGehZu(const CQString& marke);
    // Labels the block "%d.Wiederhole" with its Nr.
    void NeuWiederholeAnfang(int32_t anzahl);
    // Closes the innermost open block; with none open, the label of the last
    // block opened; adds nothing while no label is known.
    void NeuWiederholeEnde();
    // Defined with the classes of the condition and control tasks.
    void NeuGehZuWenn(const CQString& marke, int32_t bedingung, const CQString& vergleich1, double wert1,
                      const CQString& vergleich2, double wert2, const CQString& objektName);
    void NeuLevelFertig(int32_t code);
    void NeuDialogStarten(int32_t dialogNr, const CQString& text);
    void NeuBefehl(int32_t befehlNr);
    void NeuExodus(const CQString& name);
    void NeuExodusion(const CQString& name);
    void NeuZerstorung(const CQString& name);
    void NeuUmkreisung(const CQString& name, const CQString& zentralName, double radius, double winkel,
                       double geschw);
    CQString NeuSolangeBisAnfang(int32_t bedingung, const CQString& vergleich1, double wert1,
                                 const CQString& vergleich2, double wert2, const CQString& objektName);
    // Adds nothing while no label of at least 2 characters is known.
    void NeuSolangeBisEnde(const CQString& marke);
    void NeuVonVorne();
    void NeuWartenAufFeind(const CQString& feindName, int32_t erkennSchritte, int32_t zeitGrenze);
    void NeuJagerAngriffMitKanonenAuf(int32_t waffenNr, int32_t schuesse, const CQString& zielName);
    // A negative weapon number counts 0, a multiplier below 2 counts 1.
    void NeuFeuer(int32_t waffenNr, int32_t feuerArt);
    void NeuJagerAngriffMitRaketeAuf(int32_t salven, int32_t ohneAnflugTest, int32_t raketenArt,
                                     const CQString& zielName);

    // Target circles (tasks/CQAufgabenNeuZielKreis.cpp).
    void NeuZielKreis(const CQString& name, uint8_t ein);
    void NeuZielKreisMitModus(const CQString& name, const CQString& modus, const CQString& art,
                              int32_t menge);
    void NeuZielKreisFertig(const CQString& name);
    // Waits on positions and objects (tasks/CQAufgabenNeuZielKreis.cpp).
    void NeuWartenAufInnerhalb(const CQString& name, int32_t halteSchritte, int32_t treibWerkTankMin,
                               int32_t kraftWerkTankMin, int32_t waffenLagerMin, uint8_t erfolg);
    void NeuWartenAufAusserhalb(const CQString& name, int32_t halteSchritte, uint8_t erfolg);
    void NeuWartenAufImA1Radar(const CQString& name, int32_t halteSchritte);
    void NeuWartenAufKollision(const CQString& name);
    void NeuWartenAufKKugTreffer(const CQString& name, int32_t treffer);
    void NeuWartenAufObjektZahl(const CQString& kategorie, int32_t zahl);
    void NeuWartenAufKeineObjekteInnerhalb(const CQString& klassenWort, int32_t halteSchritte,
                                           uint8_t erfolg);
    void NeuWartenAufObjekteInnerhalb(const CQString& klassenWort, int32_t halteSchritte,
                                      uint8_t erfolg);
    void NeuWartenAufObjekteAusserhalb(const CQString& klassenWort, int32_t halteSchritte,
                                       uint8_t erfolg);
    // Instructions, effects and scores (tasks/CQAufgabenNeuAnweisung.cpp).
    void NeuZielKreisInInfo2(const CQString& name, const CQString& modus);
    void NeuMachKrach(const CQString& klangName);
    void NeuExplosion(const CQString& name);
    void NeuAnweisungPosVekRi(const CQString& name, const CQString& zielName, const CQPunkt& punkt,
                              double richtung, double geschw, int32_t faellig);
    void NeuAnweisungPos1VekRi(const CQString& name, const CQString& zielName, double richtung,
                               double geschw, int32_t faellig);
    void NeuAnweisungPosZVekRi(const CQString& name, const CQString& zielName, double richtung,
                               double geschw, int32_t faellig);
    void NeuAnweisungSetzTon(const CQString& name, const CQString& zielName, const CQString& ton);
    void NeuAnweisungSetzInfo(const CQString& name, const CQString& zielName, int32_t infoNr,
                              const CQString& text);
    void NeuObjekteStoppenAuf(const CQString& klassenWort, double geschw);
    void NeuObjekteTeleport(const CQString& klassenWort);
    void NeuMarkObjekt(const CQString& name, int32_t markCode);
    void NeuBonus(const CQString& name, int32_t punkte);
    void NeuMalus(const CQString& name, int32_t punkte);
    // Notes (tasks/CQAufgabenNeuNoten.cpp).
    void NeuSpielNote(const CQString& note);
    void NeuSpielNoten(int32_t takt, const CQString& noten, double zeitWert, int32_t zahlA,
                       int32_t zahlB, const CQPunkt& notenPunkt);
    void NeuSpielNotenAdd(const CQString& noten);
    void NeuSpielNotenWieder(int32_t wiederholung);
    void NeuSpielNotenWiederAdd(int32_t wiederholung);
    void NeuSpielNotenAktivierung(const CQString& noten);
    // The tasks of the area's task commands (tasks/CQAufgabenNeuAuftrag.cpp).
    void NeuTreibWerk(int32_t modus, const CQString& name);
    void NeuDreh(double richtung);
    // A speed limit above 0 is raised to at least the arrival speed.
    void NeuGehZumZielObjekt(const CQString& name, double abstand, double geschw, double maxGeschw,
                             int32_t maxSchritte);
    void NeuGehZumZielPunkt(const CQPunkt& punkt, double abstand, double geschw, double maxGeschw,
                            int32_t maxSchritte);
    void NeuBremsAuf(double geschw);
    // Central body's name, wanted orbital speed per frame.
    void NeuGehInUmlaufBahn(const CQString& zentrum, double geschw);
    void NeuKtrlUmlaufBahn(const CQString& zentrum, double geschw);
    void NeuAusweichManover(int32_t schritte);
    void NeuRaketeAngriffAuf(uint32_t zielId);
    void NeuWartenAufHandelMit(const CQString& partner, int32_t warenNr, int32_t maxMenge, int32_t nichtWarten);
    // Waits on craft systems, accidents and the guide line
    // (tasks/CQAufgabenNeuSystem.cpp); a frame limit of 0 waits without end.
    void NeuWartenAufAkkuVoll(const CQString& name, int32_t grenze);
    void NeuWartenAufAkkuHalb(const CQString& name, int32_t grenze);
    void NeuWartenAufTreibWerkTankVoll(const CQString& name, int32_t grenze);
    void NeuWartenAufTreibWerkTankHalb(const CQString& name, int32_t grenze);
    void NeuWartenAufKraftWerkTankVoll(const CQString& name, int32_t grenze);
    void NeuWartenAufKraftWerkTankHalb(const CQString& name, int32_t grenze);
    void NeuWartenAufKeineMunitionMehr(const CQString& name, int32_t schritte, uint8_t erfolg);
    // Severity in percent.
    void NeuTreibWerkUnfall(double prozent, const CQString& name);
    void NeuTreibWerkTankUnfall(double prozent, const CQString& name);
    void NeuKraftWerkUnfall(double prozent, const CQString& name);
    void NeuKraftWerkTankUnfall(double prozent, const CQString& name);
    void NeuAkkuUnfall(double prozent, const CQString& name);
    void NeuHulleUnfall(double prozent, const CQString& name);
    void NeuWaffenUnfall(int32_t modus, double prozent, const CQString& name);
    void NeuLeitLinie(const CQString& name, int32_t unsichtbar, int32_t dauer);
    // Waits on the player (tasks/CQAufgabenNeuSpieler.cpp); the byte of the
    // two count waits is not stored.
    void NeuWartenAufTastenKlick(int32_t tastenNr, int32_t anzahl, uint8_t, int32_t restZeit);
    void NeuWartenAufBefehl(int32_t befehlNr, int32_t anzahl, uint8_t, int32_t restZeit);
    void NeuWartenAufMarkierung(const CQString& name, int32_t markenBefehl, uint8_t sollZustand, int32_t restZeit);
    void NeuWartenAufMachAktiv(const CQString& name, int32_t aktivieren, int32_t nichtWarten);
    void NeuWartenAufInfo2(const CQString& name, const CQString& text);
    void NeuWartenAufMblZumBetanken(const CQString& name, const CQString& tankArt, int32_t nichtWarten);

    void SetzeStatus(int32_t art, uint8_t erreicht, int32_t wert);
    // The kind's entry while its task runs: not done, not reached, 0.
    void SetzeLaeuft(int32_t art);
    const CQAfgbStatus& GibStatus(int32_t art) const;
    CQString GibSchrittText(const CQString& standard) const;
    void SetzeSchrittText(const CQString& text) { SchrittText = text; }
    CQString GibLetzteMarke() const { return LetzteMarke; }
    CQString GibWiederholeMarke() const { return WiederholeMarke; }
    int32_t GibNaechsteNr() const { return NaechsteNr; }

    CQMobile* GibBesitzer() const { return Besitzer; }
    void SetzeBesitzer(CQMobile* besitzer) { Besitzer = besitzer; }
    bool IstListeSichtbar() const { return ListeSichtbar != 0; }
    void SetzeListeSichtbar(bool an) { ListeSichtbar = an ? 1 : 0; }
    int32_t GibAnzahl() const { return static_cast<int32_t>(Liste.size()); }
    CQAfgb* GibAufgabe(int32_t index) const;
    // Whether a task of the list waits for an object to come inside the
    // owner (WARTENAUFINNERHALB, WARTENAUFOBJEKTEINNERHALB), done or not:
    // a target circle without one is never reached in play.
    bool WartetAufEintritt() const;
    CQAfgb* GibAktuell() const { return Aktuell; }
    int32_t GibAktuelleNr() const { return AktuelleNr; }

private:
    // Gives the task the next Nr and appends it.
    void Anhaengen(CQAfgb* aufgabe);
    void VonVorne();

    CQAfgbStatus Status[CQAfgb::ArtAnzahl];
    std::vector<CQAfgb*> Liste;      // owned, run front to back
    CQAfgb* Aktuell = nullptr;       // not owned
    CQMobile* Besitzer = nullptr;    // not owned
    CQString LetzteMarke;
    CQString WiederholeMarke;
    CQString SchrittText;
    CQString Einrueckung;
    int32_t NaechsteNr = 0;
    int32_t AktuelleNr = 0;
    uint8_t ListeSichtbar = 1;
    // Labels of the counted repeats opened and not yet closed while tasks are
    // added, innermost last, so nested blocks pair; not stored.
    std::vector<CQString> OffeneWiederholungen;
    bool Gepiept = false;  // a celestial owner's list beeps once; not stored
};
