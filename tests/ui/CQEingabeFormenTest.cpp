/*
 * Replaces the engine's input forms through an edition and checks that one pass of the command
 * table calls them. The counting forms pass each call on to the engine's versions, so the normal
 * effects remain visible next to the added one. The edition is global state that is looked up
 * during the pass, so switching it acts on a table that already exists.
 */
#include <gtest/gtest.h>

#include <memory>

#include <SFML/Window/Keyboard.hpp>

#include "base/CQEdition.h"
#include "base/CQKlassenFabrik.h"
#include "game/CQTamerixWelt.h"
#include "sound/CQKlavier.h"
#include "sound/CQKrachVrw.h"
#include "tests/common/DatenOrdner.h"
#include "tests/common/SkriptEingabe.h"
#include "ui/CQBefehle.h"
#include "ui/CQEingabeFormen.h"
#include "ui/CQMausImSpiel.h"
#include "ui/CQTastaturImSpiel.h"

namespace {

// Counts each form and runs the engine's.
class ZaehlFormen : public CQEingabeFormen {
public:
    bool Aktualisiere(CQMaus& maus) const override {
        ++Aufrufe[0];
        return CQEingabeFormen::Aktualisiere(maus);
    }
    bool Ereignis(CQMausImSpiel& maus, CQBefehle& tabelle) const override {
        ++Aufrufe[1];
        return CQEingabeFormen::Ereignis(maus, tabelle);
    }
    bool Befehle(CQTastaturImSpiel& tastatur, CQBefehle& tabelle) const override {
        ++Aufrufe[2];
        // The arrow keys pan the view in this edition.
        if (tastatur.IstGehalten(sf::Keyboard::Up)) tabelle.SetzeBefehl(85);
        return CQEingabeFormen::Befehle(tastatur, tabelle);
    }
    void KlavierTaste(CQTxMusik* musik, CQTamerixWelt* welt, int32_t& taste) const override {
        ++Aufrufe[3];
        CQEingabeFormen::KlavierTaste(musik, welt, taste);
    }
    // Mutable because the overridden methods are const. The indices follow the order of the
    // methods above, from 0 for Aktualisiere to 3 for KlavierTaste.
    mutable int32_t Aufrufe[4] = {};
};

class ZaehlEdition : public CQEdition {
public:
    // Points into the edition itself, so the edition must live as long as it is set.
    const CQEingabeFormen* GibEingabeFormen() const override { return &formen; }
    ZaehlFormen formen;
};

class EingabeFormenTest : public DatenOrdnerTest {
protected:
    void TearDown() override {
        // The edition is a local of the test body and is gone by now. Resetting the global pointer
        // here also covers a test that stops early.
        SetzeEdition(nullptr);
        DatenOrdnerTest::TearDown();
    }
};

}  // namespace

TEST_F(EingabeFormenTest, EditionErsetztDieVierFormen) {
    RegistriereAlleKlassen();
    KrachAn = false;
    ZaehlEdition edition;
    SetzeEdition(&edition);
    SkriptEingabe quelle;
    quelle.Position(10, 10);
    CQTamerixWelt welt(nullptr, CQString("#1"));
    CQBefehle befehle(&welt);
    befehle.GibTastatur()->SetzQuelle(&quelle);
    befehle.GibMaus()->SetzQuelle(&quelle);
    welt.lSpielModus = CQTamerixWelt::ModusSpiel;

    quelle.Tasten({sf::Keyboard::Up});
    befehle.Durchgang();
    EXPECT_EQ(edition.formen.Aufrufe[0], 1);
    EXPECT_EQ(edition.formen.Aufrufe[1], 1);
    EXPECT_EQ(edition.formen.Aufrufe[2], 1);
    // Slot 85 is raised by the counting form, slot 55 by the engine's handling of the same arrow
    // key.
    EXPECT_EQ(befehle.BefehlZaehler(85), 1);
    EXPECT_EQ(befehle.BefehlZaehler(55), 1);

    welt.lSpielModus = CQTamerixWelt::ModusNotenSpiel;
    welt.SchaltMusik(true);
    quelle.Tasten({sf::Keyboard::A});
    befehle.Durchgang();
    EXPECT_EQ(edition.formen.Aufrufe[3], 1);
    // In the note-playing mode the key goes to the piano form, and the form for ordinary commands
    // is not called again.
    EXPECT_EQ(edition.formen.Aufrufe[2], 1);

    // Without the edition the engine's forms run.
    SetzeEdition(nullptr);
    befehle.Durchgang();
    // Still 2 from the first two passes; the third one no longer reached the counting forms.
    EXPECT_EQ(edition.formen.Aufrufe[0], 2);
}
