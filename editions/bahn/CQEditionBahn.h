#pragma once
// The level game "Weite Bahn": saves "tx3", full structural mass, its
// built-in levels with their name question and commands dialog, its menu,
// group and points-box texts, arrow keys that pan, and the high-score
// scripts in the server's main folder.

#include "base/CQEdition.h"

class CQEditionBahn : public CQEdition {
public:
    CQString GibName() const override;
    CQString GibSpeicherEndung() const override;
    double GibStrukturMassFaktor() const override;
    // The level game has no cargo circles.
    bool MitFrachtKreisen() const override;
    bool ErzeugeLevel(CQLevelSpiel& level, int32_t nummer) const override;
    // The name question titled with "01002", the commands headed by "01016".
    bool AddStartDialog(CQLevelSpiel& level, CQTamerixWelt* welt) const override;
    bool AddLevelDialog(CQLevelSpiel& level, CQTamerixWelt* welt, const CQString& optionen) const override;
    // Body circle, rings and three equipment groups on the rim.
    bool BaueGeneratorUmriss(CQDefAreaMbl& def) const override;
    const CQEingabeFormen* GibEingabeFormen() const override;
    // No letter before the level number.
    const char* GibLevelPraefix() const override;
    StartMenuSchluessel GibStartMenuSchluessel() const override;
    // Groups 0 to 3 by the edition's keys; the others as the engine's.
    bool GruppenTitel(const CQTamerixWelt& welt, int32_t gruppe, CQString& titel) const override;
    HighScorePfade GibHighScorePfade() const override;
    // Engines ramp up by their temperature and their plant's kind, with the
    // start effect; the craft's step tests no tractor range; the tractor
    // unmarks; plain target circles are drawn as a ring while active, and
    // keep their state while their countdown runs.
    bool SetzeStartGas(CQAreaMblTreibWerk& werk, int32_t promille) const override;
    bool MitStartEffekt() const override;
    bool MitTraktorTestJeSchritt() const override;
    bool TraktorEntmarkiert() const override;
    bool ZeichneZielKreis(CQAreaMblEigen& eigen) const override;
    bool MitZaehlKreisInaktiv() const override;
    // Body info texts without name labels, labelled forecasts and the
    // gravity probe.
    bool MitTechnikAnzeigen() const override;
    // Random densities below the least one, physical fusion, and the planet
    // generator that makes planets and pays 5000 with the player present.
    bool MitZufallsDichteUnterMinimum() const override;
    bool MitPhysikFusion() const override;
    GeneratorRegeln GibGeneratorRegeln() const override;
};
