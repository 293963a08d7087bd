/*
 * Turns the level game into its test build by switching single rules; the engine asks for them
 * through the edition's virtual methods. Whatever isn't overridden here, such as the saves, the
 * levels or the engines' ramp, still comes from CQEditionBahn.
 */
#include "editions/bahntest/CQEditionBahnTest.h"

CQString CQEditionBahnTest::GibName() const {
    return CQString("bahntest");
}

bool CQEditionBahnTest::MitKommandoZeile() const { return false; }

bool CQEditionBahnTest::MitStartMenu() const { return false; }

bool CQEditionBahnTest::MitIZiffernBefehlen() const { return false; }

bool CQEditionBahnTest::MitTabNurImSpiel() const { return false; }

bool CQEditionBahnTest::MitLevelUntergrenze() const { return false; }

bool CQEditionBahnTest::MitTestMenu() const { return true; }

bool CQEditionBahnTest::MitWillkommensZeile() const { return false; }
bool CQEditionBahnTest::MitStatistikAusSchalter() const { return true; }

bool CQEditionBahnTest::MitKeinerKlick() const { return false; }

bool CQEditionBahnTest::MitProblemDialog() const { return false; }

bool CQEditionBahnTest::MitMarkenBefehlStufe() const { return false; }

bool CQEditionBahnTest::MitTankStufen() const { return false; }

bool CQEditionBahnTest::MitTrefferZahlBoje() const { return false; }

bool CQEditionBahnTest::MitLevelEndeBeiMobilVerlust() const { return false; }

// Copies the level game's rules and replaces just the bonus, 5000 becoming 0, so a later change to
// the other rules there carries over here.
CQEdition::GeneratorRegeln CQEditionBahnTest::GibGeneratorRegeln() const {
    GeneratorRegeln regeln = CQEditionBahn::GibGeneratorRegeln();
    regeln.lFangBonus = 0;
    return regeln;
}

bool CQEditionBahnTest::MitLastFarbeSpielZeit() const { return true; }
