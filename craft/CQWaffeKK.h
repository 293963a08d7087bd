#pragma once
// One gun of a craft's weapon bay: a magazine filled round by round from the
// stock, a spring tensioned before each shot and a short after-shot phase,
// each drawing energy from the craft's power plant. A shot launches one
// projectile from the muzzle, pushes the craft back and costs bonus points.

#include <cstdint>

#include "base/CQObjekt.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"

class CQAreaMbl;
class CQAreaMblWaffen;
class CQBinIStream;
class CQBinOStream;
class CQMobile;
class CQPkListe;
class CQTamerixArea;
class CQZustand;

// Fixed values of one gun model by type; speeds are shares of the area's
// speed of light c.
struct CQWaffenModell {
    int32_t lTyp = 0;
    const char* sAusfuehrung = "";
    const char* sModell = "";
    int32_t lElement = 0;              // model element: structure and extra shot energy
    int32_t lGeschossElement = 0;      // round material
    double dKaliberFaktor = 0.0;       // calibre = min(k × width, cap)
    double dKaliberGrenze = 0.0;
    double dKapazitaet = 0.0;          // stock capacity
    double dVorrat = 0.0;              // stock of a new unit
    double dV = 0.0;                   // muzzle speed / c
    double dVStreuung = 0.0;           // speed spread / c
    double dExtraFaktor = 0.0;         // extra shot energy factor
    int32_t lMagazinTurm = 0;          // magazine on a combat turret
    double dMagazinTeiler = 0.0;       // magazine = Runde(min(length / d + 1, cap))
    double dMagazinGrenze = 0.0;
    double dLadeRate = 0.0;            // rounds per frame
    double dSpannRate = 0.0;
    double dNachSchussRate = 0.0;
    double dReichweiteGrenze = 0.0;    // field units
    double dTrefferFaktor = 0.0;
    int32_t lSalveTurm = 0;
    int32_t lSalve = 0;
    int32_t lKugelArt = 0;             // projectile kind launched
    bool bZivil = false;

    // Unit structure per mass value: hull density W, compartments' specific
    // mass X, densities of copper and of the model element; the material
    // terms scale with the edition's structural-mass factor.
    double StrukturMasse(double masseWert, double hullDichte, double abteilSpezMasse,
                         double kupferDichte, double elementDichte) const;
    // Rounds per magazine for a barrel of the length.
    int32_t MagazinGroesse(double laenge, bool kampfTurm) const;
    int32_t SalvenGroesse(bool kampfTurm) const { return kampfTurm ? lSalveTurm : lSalve; }
    double Kaliber(double breite) const;
};

class CQWaffeKK : public CQObjekt {
public:
    // Unit types: 1, 2, 3 civil, 10, 20, 30 military.
    static constexpr int32_t kTypen[6] = {1, 10, 2, 20, 3, 30};
    // The model of the type; null for any other type.
    static const CQWaffenModell* GibModell(int32_t typ);
    // Projectile kind of the type; 0 for any other.
    static int32_t KugelArt(int32_t typ);

    // Every value 0 except efficiency 1, last lead angle -1, burst size 1.
    CQWaffeKK();
    ~CQWaffeKK() override;
    CQWaffeKK(const CQWaffeKK&) = delete;
    CQWaffeKK& operator=(const CQWaffeKK&) = delete;

    // Mount point, names, 29 reals, 7 integers, 8 flag bytes, then the
    // outline, round marks and damage state as presence, class name, record.
    void Speichern(CQBinOStream& os) const override;
    // Missing members come from the class factory (unknown name: exit 1002);
    // the loss fraction is recomputed from the efficiency.
    void Laden(CQBinIStream& is) override;

    void SetzeAusfuehrung(const CQString& text) { sAusfuehrung = text; }
    void SetzeModell(const CQString& text) { sModell = text; }
    const CQString& GibAusfuehrung() const { return sAusfuehrung; }
    const CQString& GibModell() const { return sModell; }

    // Per-frame cycle: loading, tensioning, shot, after-shot. The caller
    // has set the target id and the direction.
    void Schritt(CQAreaMblWaffen* bucht, CQAreaMbl* mbl);
    // Heats the power plant (own, else the carrier chain's) with the loss
    // share of an energy draw.
    void HeizeKraftWerk(double energie, CQAreaMbl* mbl);
    void KrachLaden(CQAreaMbl* mbl) const;
    void KrachSpannen(CQAreaMbl* mbl) const;
    void KrachBereit(CQAreaMbl* mbl) const;
    void KrachFeuern(CQAreaMbl* mbl) const;

    // Lead angle on the target in [0, 2π), -1 when there is none; vorhalt
    // gets the predicted target point (its present position off radar).
    // bild: the shooter's screen point. A display scale above 0 also draws
    // the aiming aids.
    double VorhalteWinkel(CQTamerixArea* feld, uint32_t zielId, CQMobile* schuetze,
                          const CQPunkt& bild, double skala, CQPunkt& vorhalt);

    // Refreshes the damage marks with the condition (own when below 0).
    void AktualisiereSchaden(CQAreaMbl* mbl, double zustand);
    // Debris of a destroyed unit at its barrel.
    void Explodiere(CQAreaMbl* mbl);
    // New outline, round marks and damage state from the set values.
    void BaueForm();

    // Fire command: a request and the pending shot count.
    void SetzeFeuer(bool an, int32_t schuesse) {
        bFeuer = an ? 1 : 0;
        lAusstehend = schuesse;
    }

    CQPkListe* GibUmriss() const { return pUmriss; }
    CQPkListe* GibMarken() const { return pMarken; }
    CQZustand* GibSchaden() const { return pSchaden; }

    const CQPunkt& GibOrt() const { return ptOrt; }
    void SetzeOrt(const CQPunkt& ort) { ptOrt.Kopiere(ort); }

    // Once a frame: the outline in its state colour, the round marks and,
    // for the player's group 1, the aiming display.
    void Zeichne(CQTamerixArea* feld, CQAreaMbl* mbl);
    // The player's aiming display; aus starts at the craft's position and
    // ends at the last predicted target point. marke: the first round mark
    // on screen, or null.
    void ZeichneZielHilfe(CQPunkt& aus, CQTamerixArea* feld, CQAreaMbl* mbl, const CQPunkt* marke);

    // Field units, rounds, frames and energy as their names say.
    double dLaenge = 0.0;
    double dBreite = 0.0;
    double dMasse = 0.0;               // structure plus rounds loaded into the stock
    double dMaxReichweite = 0.0;       // 0.95 × the play field's smaller side
    double dReichweite = 0.0;
    double dMuendungsGeschw = 0.0;
    double dGeschwStreuung = 0.0;
    double dMagazin = 0.0;             // whole number of rounds
    double dGeladen = 0.0;             // rounds in the magazine, in fractions
    double dLadeRate = 0.0;            // rounds per frame
    double dKapazitaet = 0.0;
    double dVorrat = 0.0;
    double dKaliber = 0.0;             // radius of a round
    double dGeschossDichte = 0.0;
    double dGeschossMasse = 0.0;
    double dWirkungsgrad = 1.0;
    double dVerlustAnteil = 0.0;       // 1 - efficiency^0.25; not stored
    double dLadeEnergie = 0.0;         // per loading and after-shot frame
    double dSpannEnergie = 0.0;        // per tensioning frame
    double dSchussEnergie = 0.0;
    double dExtraSchussEnergie = 0.0;
    double dEnergiePuffer = 0.0;       // drawn earlier, not yet used
    double dRichtung = 0.0;            // radians, absolute
    double dTrefferFaktor = 0.0;
    double dZustand = 0.0;
    double dSpannZeit = 0.0;           // > 0 while tensioning
    double dSpannRate = 0.0;           // timer falls by 2 × calibre × rate
    double dNachSchussZeit = 0.0;      // > 0 in the after-shot phase
    double dNachSchussRate = 0.0;
    double dLetzterVorhalt = -1.0;     // radians, -1 none
    int32_t lZiel = 0;                 // target id, set by the craft every frame
    int32_t lTyp = 0;
    int32_t lGruppe = 0;               // fire group
    int32_t lId = 0;                   // number within the bay
    int32_t lReserve = 0;
    int32_t lAusstehend = 0;           // pending shots of the fire request
    int32_t lSalve = 1;                // shots per fire command
    uint8_t bEnergieBereit = 0;        // the plant holds a whole cycle's energy
    uint8_t bGeladen = 0;              // rounds in the magazine, ready to fire
    uint8_t bFeuer = 0;                // fire request
    uint8_t bUnMunition = 0;           // endless ammunition, taken at creation
    uint8_t aReserve[4] = {0, 0, 0, 0};

private:
    template <class S, class F>
    static void Felder(S& s, F&& f);
    // Buffer first, then the battery down to its 5 % rest; false when the
    // phase must wait.
    bool ZieheEnergie(double bedarf, CQAreaMbl* mbl);
    void Feuere(CQAreaMblWaffen* bucht, CQAreaMbl* mbl);
    // The aiming aids about a target at the distance from the shooter.
    void ZeichneVorhaltHilfe(CQTamerixArea* feld, const CQMobile* schuetze, const CQMobile* ziel,
                             const CQPunkt& vorhalt, double skala, double abstand) const;
    void Stoppe();
    void Loesche();

    CQPkListe* pUmriss = nullptr;      // owned, kind 7
    CQPkListe* pMarken = nullptr;      // owned, kind 8, one point per magazine place
    CQZustand* pSchaden = nullptr;     // owned damage marks
    CQPunkt ptOrt;                     // mount point, craft frame, barrel along +x
    CQString sAusfuehrung;
    CQString sModell;
};
