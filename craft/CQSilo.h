#pragma once
// A craft's store of goods: a private element table whose stock fields hold
// the units of each entry, with limits on the stored mass and volume.

#include <cstdint>

#include "base/CQObjekt.h"
#include "base/CQString.h"

class CQAreaMbl;
class CQBinIStream;
class CQBinOStream;
class CQElemente;

class CQSilo : public CQObjekt {
public:
    // No table, no owner, the default capacities, empty, condition 1.
    CQSilo();
    ~CQSilo() override;
    CQSilo(const CQSilo&) = delete;
    CQSilo& operator=(const CQSilo&) = delete;

    // Table presence (4 bytes), the table as class name and record when
    // present, then unit capacity, mass capacity, volume capacity, units,
    // mass, volume, condition and own mass. The owner is not stored.
    void Speichern(CQBinOStream& os) const override;
    // A missing table is created by the class factory (an unknown name ends
    // the program with 1002).
    void Laden(CQBinIStream& is) override;

    // Stores menge units of the entry when both mass and volume stay
    // strictly below their capacities: 0. Otherwise nothing is stored, the
    // owner reports the full silo, and menge is returned. An index without
    // entry counts its units with neither mass nor volume.
    double Einlagern(const int32_t& index, const double& menge);
    // Takes up to menge units of the entry out; the units taken. More than
    // the silo holds in all takes nothing.
    double Auslagern(const int32_t& index, const double& menge);
    // Takes the units that make up masse out; the mass taken.
    double AuslagernMasse(const int32_t& index, const double& masse);
    // Stored mass of the entry.
    double Bestand(const int32_t& index) const;
    // The entry's name; empty without table or entry.
    CQString MaterialName(const int32_t& index) const;
    // Mass and volume of one unit of the entry; 0 without table or entry.
    double GibEinheitMasse(const int32_t& index) const;
    double GibEinheitVolumen(const int32_t& index) const;

    // Takes the table over; a former one is deleted.
    void SetzeElemente(CQElemente* tabelle);
    CQElemente* GibElemente() const { return pElemente; }
    // The craft binds its silo at creation and after loading; it receives
    // the silo's messages.
    void SetzeAreaMbl(CQAreaMbl* besitzer) { pAreaMbl = besitzer; }
    CQAreaMbl* GibAreaMbl() const { return pAreaMbl; }

    double GibEinheitenKapazitaet() const { return dEinheitenKapazitaet; }
    double GibMassenKapazitaet() const { return dMassenKapazitaet; }
    double GibVolumenKapazitaet() const { return dVolumenKapazitaet; }
    double GibEinheiten() const { return dEinheiten; }
    // Mass of the stored goods.
    double GibMasse() const { return dMasse; }
    double GibVolumen() const { return dVolumen; }
    double GibZustand() const { return dZustand; }
    void SetzeZustand(double zustand) { dZustand = zustand; }
    // Structural mass of the silo itself.
    double GibEigenMasse() const { return dEigenMasse; }
    void SetzeEigenMasse(double masse) { dEigenMasse = masse; }

private:
    template <class S, class F>
    static void Felder(S& s, F&& f);
    CQElemente* pElemente = nullptr;        // owned; stock fields = units held
    CQAreaMbl* pAreaMbl = nullptr;          // not owned, not stored
    double dEinheitenKapazitaet = 50000.0;  // stored only
    double dMassenKapazitaet = 500000.0;
    double dVolumenKapazitaet = 5000000.0;
    double dEinheiten = 0.0;
    double dMasse = 0.0;
    double dVolumen = 0.0;
    double dZustand = 1.0;
    double dEigenMasse = 0.0;
};
