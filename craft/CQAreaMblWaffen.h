#pragma once
// A craft's weapons works: owns the weapon units, builds them from the
// craft definition, passes fire commands, keeps the ammunition accounts and
// handles the loss of single units and of the whole works.

#include <cstdint>
#include <vector>

#include "base/CQObjekt.h"
#include "base/CQString.h"

class CQAreaMbl;
class CQTamerixArea;
class CQPunkt;
class CQWaffeKK;
class CQZustand;

class CQAreaMblWaffen : public CQObjekt {
public:
    CQAreaMblWaffen();
    explicit CQAreaMblWaffen(CQAreaMbl* mobil);
    // From the craft definition's weapon-works entry; takes both lists.
    // Without a craft only the defaults stand and the lists are deleted.
    CQAreaMblWaffen(CQAreaMbl* mobil, double werkGroesse, double markGroesse, double masseWert,
                    std::vector<CQPunkt*>* markPunkte, const CQString& name, std::vector<CQString*>* texte);
    ~CQAreaMblWaffen() override;
    CQAreaMblWaffen(const CQAreaMblWaffen&) = delete;
    CQAreaMblWaffen& operator=(const CQAreaMblWaffen&) = delete;

    void Speichern(CQBinOStream& os) const override;
    // Unknown class names end the program with 1002.
    void Laden(CQBinIStream& is) override;

    void SetzeAreaMbl(CQAreaMbl* mobil) { pMobil = mobil; }
    CQAreaMbl* GibAreaMbl() const { return pMobil; }

    // One unit of the definition; unknown types add nothing. A requested
    // stock above 0 caps the model's starting stock.
    void AddWaffe(double bestand, int32_t typ, int32_t gruppe, const CQPunkt& montage, double winkel,
                  double laenge, double breite, double masseWert);
    // Group 0 fires every group; a count of 2 or more asks ready units for
    // that many bursts.
    void Feuer(int32_t gruppe, int32_t anzahl);
    // Commands given so far, with the last group and count. Not stored.
    int32_t GibFeuerZahl() const { return lFeuerZahl; }
    int32_t GibFeuerGruppe() const { return lFeuerGruppe; }
    int32_t GibFeuerAnzahl() const { return lFeuerAnzahl; }

    // Every unit to the condition; failed units leave after the walk,
    // numbered by their place at its start.
    void SetzeZustand(double zustand);
    // Mean of the bay's condition and its units'.
    void AktualisiereZustand();
    // Colours the bay's shapes, blows the unit up and removes it; the
    // player hears "Warnung" and reads the number.
    void WaffeAusgefallen(CQWaffeKK* waffe, int32_t nummer);
    // Explosion at the first mark point (the craft's centre without one);
    // every unit blows up but stays listed: the craft deletes the whole
    // bay on its next step.
    void WaffenWerkZerstoert();
    // id < 0: the bay's own marks; otherwise the unit of that id.
    void AktualisiereSchaden(double zustand, int32_t id);
    void ZeichneSchaden();

    // Ammunition accounts, each unit's value truncated.
    int32_t GeladeneSchuesse() const;
    int32_t MunitionsBestand() const;
    int32_t MunitionsKapazitaet() const;
    // Rounds the units' magazines hold when full.
    int32_t LadeKapazitaet() const;
    int32_t FreieMunitionsPlaetze(int32_t typ) const;
    // Loads units of the type in order; returns what is left.
    int32_t LadeMunition(int32_t typ, int32_t menge);
    // Unit count, shots loaded and ammunition in store for the displays;
    // a null pointer is skipped.
    void GibBestand(int32_t* einheiten, int32_t* schuesse, int32_t* vorrat) const;

    void EntferneWaffe(CQWaffeKK* waffe);
    void ErfasseReichweite(const CQWaffeKK& waffe);

    const std::vector<CQWaffeKK*>& GibWaffenListe() const { return aWaffen; }
    int32_t GibAnzahl() const { return static_cast<int32_t>(aWaffen.size()); }
    // The unit of the id, null when none has it.
    CQWaffeKK* FindeWaffe(int32_t id) const;

    // Field units.
    double GibReichweite() const { return dReichweite; }
    double GibKleinsteReichweite() const { return dKleinsteReichweite; }
    void SetzeReichweite(double weite) { dReichweite = weite; }
    // Works, units and stocked rounds.
    double GibMasse() const { return dMasse; }
    void SetzeMasse(double masse) { dMasse = masse; }
    double GibSpezMasse() const { return dSpezMasse; }
    // Specific heat of the works' structure (iridium).
    double GibWaermeKapazitaet() const { return dWaermeKapazitaet; }
    void SetzeWaermeKapazitaet(double c) { dWaermeKapazitaet = c; }
    double GibWirkungsGrad() const { return dWirkungsGrad; }
    double GibWerkGroesse() const { return dWerkGroesse; }
    double GibMarkGroesse() const { return dMarkGroesse; }
    int32_t GibNaechsteId() const { return lNaechsteId; }
    CQZustand* GibSchaden() const { return pSchaden; }
    const std::vector<CQPunkt*>* GibMarkPunkte() const { return pMarkPunkte; }
    const std::vector<CQString*>* GibTexte() const { return pTexte; }

    double GibZustand() const { return dZustand; }
    void SetzeZustandDirekt(double zustand) { dZustand = zustand; }
    double GibMittlererZustand() const { return dMittlererZustand; }
    bool IstZerstoert() const { return bZerstoert != 0; }
    void SetzeZerstoert(bool an) { bZerstoert = an ? 1 : 0; }
    // Civil until a military unit joins; paces the computer's fire.
    bool IstZivil() const { return bZivil != 0; }
    void SetzeZivil(bool an) { bZivil = an ? 1 : 0; }

    // Name of the craft's shape that shows the bay; a bay named "TRAKTOR"
    // is the craft's tractor.
    const CQString& GibName() const { return sName; }
    void SetzeName(const CQString& name) { sName = name; }
    // Chosen by the craft every frame; 0 none. Not stored.
    uint32_t GibZiel() const { return lZiel; }
    void SetzeZiel(uint32_t id) { lZiel = id; }
    // Radians; -1 before a unit aimed.
    double GibLetzterVorhalt() const { return dLetzterVorhalt; }
    void SetzeLetzterVorhalt(double winkel) { dLetzterVorhalt = winkel; }

    // Draws every unit of the bay, once a frame.
    void Zeichne(CQTamerixArea* feld);

private:
    template <class S, class F>
    static void Felder(S& s, F&& f);
    // Hull density, compartments' specific mass and element densities; a
    // missing part or element counts 0.
    struct Dichten {
        double hulle = 0.0;
        double abteilungen = 0.0;
        double kupfer = 0.0;
        double iridium = 0.0;
    };
    Dichten GibDichten() const;
    double GibElementDichte(int32_t element) const;
    // The first mark point, null without one.
    const CQPunkt* GibErstenMarkPunkt() const;
    bool IstSchadenAn() const;

    CQAreaMbl* pMobil = nullptr;                 // not owned, not stored
    CQZustand* pSchaden = nullptr;               // owned, may be absent
    std::vector<CQPunkt*>* pMarkPunkte = nullptr;  // owned, may be absent
    std::vector<CQString*>* pTexte = nullptr;      // owned, may be absent
    std::vector<CQWaffeKK*> aWaffen;             // owned, in order of creation
    double dReichweite = 0.0;
    double dKleinsteReichweite = 0.0;
    double dWirkungsGrad = 0.0;
    double dWerkGroesse = 0.0;
    double dMarkGroesse = 0.0;
    double dMasseWert = 0.0;
    double dSpezMasse = 0.0;
    double dWaermeKapazitaet = 0.0;
    double dMasse = 0.0;
    double dLetzterVorhalt = -1.0;
    double dZustand = 1.0;
    double dMittlererZustand = 1.0;
    uint32_t lZiel = 0;                          // not stored
    int32_t lNaechsteId = 0;
    int32_t lMarkPunktZahl = 0;                  // not stored
    uint8_t bZivil = 1;
    uint8_t bZerstoert = 0;
    CQString sName;
    int32_t lFeuerZahl = 0;                      // not stored
    int32_t lFeuerGruppe = 0;                    // not stored
    int32_t lFeuerAnzahl = 0;                    // not stored
};
