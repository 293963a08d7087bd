#include <gtest/gtest.h>

#include <SFML/Window/Keyboard.hpp>

#include <initializer_list>

#include "game/CQTamerixWelt.h"
#include "area/CQwKmmnds.h"
#include "tests/common/SkriptEingabe.h"
#include "tests/ui/DialogTest.h"
#include "ui/CQBefehle.h"
#include "ui/CQMausImSpiel.h"
#include "ui/CQTastaturImSpiel.h"

namespace {
using K = sf::Keyboard;
}

// A name question answered through the input layer: keys from the scripted
// source, the world's input pass, then the dialog's frame.
class DialogEingabe : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        befehle->GibTastatur()->SetzQuelle(&quelle);
        befehle->GibMaus()->SetzQuelle(&quelle);
        welt->ZeigMaus(true);
        welt->SetzPause(false);
        welt->lEinzelSchritte = 0;
    }
    bool Schritt(std::initializer_list<int32_t> tasten, uint32_t frame = 0) {
        quelle.Tasten(tasten);
        befehle->Durchgang();
        return Frame(frame);
    }
    void Tippe(int32_t taste) {
        Schritt({taste});
        Schritt({});
    }
    SkriptEingabe quelle;
};

TEST_F(DialogEingabe, NameTippenUndReturnSetztDenSpielerNamen) {
    verw.Add(new CQDialogFrage("Name?", "SPIELERNAME", 16, "'"));
    verw.NeuesOk();
    fenster->OkFrei = false;
    variablen.SetAt("DIALOG", "WARTEND");
    variablen.SetAt("PAUSE", "TRUE");
    // Over the input field of the first row.
    quelle.Position(250, 148);
    EXPECT_TRUE(Schritt({}));
    EXPECT_TRUE(welt->bPause);
    EXPECT_EQ(welt->lSpielModus, CQWeltZustand::ModusDialog);
    EXPECT_EQ(Var("OKBUTTON"), CQString("FALSE"));
    Tippe(K::B);
    Tippe(K::O);
    EXPECT_EQ(Var("SPIELERNAME"), CQString("bo"));
    EXPECT_EQ(Var("OKBUTTON"), CQString("TRUE"));
    // Return: the answer is taken and the window closes on the release.
    Schritt({K::Enter});
    Schritt({});
    EXPECT_EQ(Var("DIALOG"), CQString("FERTIG"));
    EXPECT_FALSE(Schritt({}));
    EXPECT_EQ(welt->sSpielerName, CQString("bo"));
    EXPECT_EQ(welt->lSpielModus, CQWeltZustand::ModusSpiel);
    EXPECT_TRUE(verw.GibElemente().empty());
    // The pause it found comes back with the world's next command pass.
    EXPECT_TRUE(welt->bPause);
    welt->HolKommandos()->FuehreFaelligeAus(0);
    EXPECT_FALSE(welt->bPause);
}
