#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "draw/CQZeichnen.h"
#include "draw/CQZnObjekt.h"
#include "tests/editor/PanelWelt.h"
#include "ui/CQRahmen.h"

namespace {

// What a panel draws in a frame: its texts on the widgets' plane, as
// they stand (labels are never formats).
class PanelBild : public PanelWelt {
protected:
    std::vector<std::string> Texte() const {
        std::vector<std::string> texte;
        for (const CQZnObjekt* o : Auftraege()) {
            const bool text = o->Art == CQZnObjekt::ArtText || o->Art == CQZnObjekt::ArtPixelText;
            if (text && o->Text->GetLength() > 0) texte.push_back(o->Text->GibText());
        }
        return texte;
    }
    void ErwarteTexte(std::initializer_list<const char*> erwartet) {
        const std::vector<std::string> texte = Texte();
        for (const char* t : erwartet)
            EXPECT_NE(std::find(texte.begin(), texte.end(), t), texte.end()) << t;
    }
    void ZeigeNur(int32_t slot) {
        Oeffne(slot);
        welt->GibZeichnen()->RuckSetzen();
        Frame(5, 5);
    }
};

TEST_F(PanelBild, EinstellungenZeigenIhreZeilen) {
    area->SetzSRT(true);
    area->SetzRandArt(3);
    ZeigeNur(CQEingaben::AnfrageEstObjDtn);
    ErwarteTexte({"Spiel-Feld", "UnterMaus: <>", "SRT: (E=m*c\xB2)  <Ein>/Aus",
                  "Stosszahl(AreaMobil)", "RandArt(0..5)", "3", "SpielFeld: (1600 / 1200)",
                  "SpielFeldVerdoppelung", " OK "});
}

TEST_F(PanelBild, ObjektDatenZeigenIhreKnoepfe) {
    ZeigeNur(CQEingaben::AnfrageKrrObjDtn);
    ErwarteTexte({"Objekt-Daten", "Drehung +-(0.0 .. 3%%)", "Masse (0 .. Viel)",
                  "BewRichtung(0\xB0 .. 360\xB0)", " << Objekt l\xF6schen ",
                  " Objekt \xE4ndern >> "});
}

TEST_F(PanelBild, GravFeldZeigtSchalterUndSchieber) {
    ZeigeNur(CQEingaben::AnfrageGravFeld);
    ErwarteTexte({"GravFeld", "KraftRichtung zeigen", "H\xF6henLinien zeigen",
                  "Impuls/<Beschleunigung>", "<Quadrat>/Linear"});
    const std::vector<std::string> texte = Texte();
    const auto mit = [&](const char* teil) {
        return std::any_of(texte.begin(), texte.end(),
                           [&](const std::string& t) { return t.find(teil) != std::string::npos; });
    };
    EXPECT_TRUE(mit("Kalk\xFCl/Asek"));
    EXPECT_TRUE(mit("X-Teilung"));
}

}  // namespace
