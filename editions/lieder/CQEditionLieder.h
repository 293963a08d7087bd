#pragma once
// The song game: own saves ("tx3qq"), light craft (structural mass x 0.1),
// its song levels, the score of bonus points in a box, note circles that
// wait for one another, its texts and level-end rules.

#include "base/CQEdition.h"

class CQEditionLieder : public CQEdition {
public:
    CQString GibName() const override;
    CQString GibSpeicherEndung() const override;
    double GibStrukturMassFaktor() const override;

    bool ErzeugeLevel(CQLevelSpiel& level, int32_t nummer) const override;
    bool AddDialog1000001(CQLevelSpiel& level, CQTamerixWelt* welt) const override;
    bool ZeichnePunkteSystem(const CQLevelSpiel& level, CQPunkt& aus, const CQPunkt& start,
                             const CQSpieler& spieler) const override;
    StartMenuSchluessel GibStartMenuSchluessel() const override;
    bool GruppenTitel(const CQTamerixWelt& welt, int32_t gruppe, CQString& titel) const override;
    bool MitMusikAmStart() const override;
    bool SetzeStandardSpieler(CQTamerixWelt& welt) const override;
    bool HighScoreTitel(const CQTamerixWelt& welt, int32_t tabelle, CQString& titel) const override;
    bool MitNullPunkteEnde() const override;
    bool MitTabellenAmLevelEnde() const override;
    bool MitStartDialogVersatz() const override;
    bool HaeltWartenAufInnerhalb(const CQMobile& kreis, const CQMobile& erwartet) const override;
    bool MitBeruehrungInnerhalb() const override;
    bool MitHellenZielKreisTexten() const override;
    bool NurBonusPunkte() const override;
    bool ZeichneLevelStand(CQSpieler& spieler) const override;
};

// The points box: " <points> " at the top centre of the window, 11 pixels
// per character wide and 36 high. The point of its text.
CQPunkt ZeichnePunkteKasten(const CQLevelSpiel& level, const CQSpieler& spieler);
