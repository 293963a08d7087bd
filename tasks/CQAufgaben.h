#pragma once
// The task list of one body and its interpreter.

#include <cstdint>
#include <vector>

#include "base/CQObjekt.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "tasks/CQAfgb.h"

class CQMobile;
class CQZeichnen;
class CQAfgb_SolangeBis_E;

// Outcome of the last step of a kind.
struct CQAfgbStatus {
    uint8_t Beendet = 1;
    uint8_t Erreicht = 0;
    int32_t Wert = 0;
};

class CQAufgaben : public CQObjekt {
public:
    CQAufgaben() { Init(); }
    explicit CQAufgaben(CQMobile* besitzer);
    ~CQAufgaben() override;
    CQAufgaben(const CQAufgaben&) = delete;
    CQAufgaben& operator=(const CQAufgaben&) = delete;

    void Init();

    // LetzteMarke, WiederholeMarke, SchrittText, Einrueckung, NaechsteNr,
    // AktuelleNr, ListeSichtbar, the count, then per task 1, class name, record.
    void Speichern(CQBinOStream& os) const override;
    // Appends to the tasks already held; an unknown class exits with 1002.
    void Laden(CQBinIStream& is) override;

    // One interpreter step: the first pending task runs.
    void Schritt();
    // Stands in for the list's text beside its body; draws nothing.
    void ListenText(const CQPunkt& punkt, CQZeichnen* zeichnen, int32_t ebene, int32_t layer);

    // The emergency list of a threatened craft, owned by the caller.
    static CQAufgaben* NotfallListe(CQMobile* besitzer);

    // Add operations: each appends one task with the next Nr.
    CQString NeuSolangeBisAnfang(int32_t bedingung, const CQString& vergleich1, double wert1,
                                 const CQString& vergleich2, double wert2, const CQString& objektName);
    // Adds nothing while no label of at least 2 characters is known.
    void NeuSolangeBisEnde(const CQString& marke);
    void NeuVonVorne();
    void NeuWartenAufFeind(const CQString& feindName, int32_t erkennSchritte, int32_t zeitGrenze);
    void NeuJagerAngriffMitKanonenAuf(int32_t waffenNr, int32_t schuesse, const CQString& zielName);

    void SetzeStatus(int32_t art, uint8_t erreicht, int32_t wert);
    const CQAfgbStatus& GibStatus(int32_t art) const;
    CQString GibSchrittText(const CQString& standard) const;
    void SetzeSchrittText(const CQString& text) { SchrittText = text; }
    CQString GibLetzteMarke() const { return LetzteMarke; }

    CQMobile* GibBesitzer() const { return Besitzer; }
    void SetzeBesitzer(CQMobile* besitzer) { Besitzer = besitzer; }
    bool IstListeSichtbar() const { return ListeSichtbar != 0; }
    void SetzeListeSichtbar(bool an) { ListeSichtbar = an ? 1 : 0; }
    int32_t GibAnzahl() const { return static_cast<int32_t>(Liste.size()); }
    CQAfgb* GibAufgabe(int32_t index) const;
    CQAfgb* GibAktuell() const { return Aktuell; }
    int32_t GibAktuelleNr() const { return AktuelleNr; }

private:
    void Anhaengen(CQAfgb* aufgabe);
    void SolangeBisEnde(const CQAfgb_SolangeBis_E& ende);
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
};
