#pragma once
// The test build of the level game: straight into play without command
// line or start menu, the test menu in place of the main menu, and game
// play without the rules tied to particular levels, to the score or to the
// level's end; as the level game otherwise.

#include "editions/bahn/CQEditionBahn.h"

class CQEditionBahnTest : public CQEditionBahn {
public:
    CQString GibName() const override;
    bool MitKommandoZeile() const override;
    bool MitStartMenu() const override;
    // I with a digit gives the I commands; Tab pauses and restarts in every
    // state; highest level and group may stay negative.
    bool MitIZiffernBefehlen() const override;
    bool MitTabNurImSpiel() const override;
    bool MitLevelUntergrenze() const override;
    bool MitTestMenu() const override;
    bool MitWillkommensZeile() const override;
    bool MitStatistikAusSchalter() const override;
    bool MitKeinerKlick() const override;
    bool MitProblemDialog() const override;
    // The mark keys of WARTENAUFBEFEHL and the refuelling's level rates.
    bool MitMarkenBefehlStufe() const override;
    bool MitTankStufen() const override;
    bool MitTrefferZahlBoje() const override;
    bool MitLevelEndeBeiMobilVerlust() const override;
    // The level game's planet generator without its capture bonus.
    GeneratorRegeln GibGeneratorRegeln() const override;
    bool MitLastFarbeSpielZeit() const override;
};
