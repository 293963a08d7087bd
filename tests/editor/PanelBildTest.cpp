/*
 * Compares the texts that the panels put into the drawing layer with the labels expected of them.
 * Texte collects them from the draw jobs, and ErwarteTexte looks up whole strings in that
 * collection. ZeigeNur opens a panel and resets the drawing before one more frame, so the texts
 * come from a panel that is already open. The two Mach tests then switch to placing and look for
 * the prompt.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "draw/CQZeichnen.h"
#include "draw/CQZnObjekt.h"
#include "editor/CQEgbMachAreaGravi.h"
#include "editor/CQEgbMachAreaMobil.h"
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
            // The kind is tested first, so Text is read only on jobs that carry one.
            const bool text = o->Art == CQZnObjekt::ArtText || o->Art == CQZnObjekt::ArtPixelText;
            if (text && o->Text->GetLength() > 0) texte.push_back(o->Text->GibText());
        }
        return texte;
    }
    // Whole strings must match, including the blanks at the ends; order and further texts do not
    // matter.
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
    // These two settings decide expected texts: SRT on puts the brackets round Ein, and RandArt 3
    // shows as 3.
    area->SetzSRT(true);
    area->SetzRandArt(3);
    ZeigeNur(CQEingaben::AnfrageEstObjDtn);
    ErwarteTexte({"Spiel-Feld", "UnterMaus: <>", "SRT: (E=m*c\xB2)  <Ein>/Aus",
                  "Stosszahl(AreaMobil)", "RandArt(0..5)", "3", "SpielFeld: (1600 / 1200)",
                  "SpielFeldVerdoppelung", " OK "});
}

TEST_F(PanelBild, ObjektDatenZeigenIhreKnoepfe) {
    ZeigeNur(CQEingaben::AnfrageKrrObjDtn);
    // A hex escape takes in all hex digits after it, so a label with a letter a to f right behind
    // one has to be split into two literals.
    ErwarteTexte({"Objekt-Daten", "Drehung +-(0.0 .. 3%%)", "Masse (0 .. Viel)",
                  "BewRichtung(0\xB0 .. 360\xB0)", " << Objekt l\xF6schen ",
                  " Objekt \xE4ndern >> "});
}

TEST_F(PanelBild, GravFeldZeigtSchalterUndSchieber) {
    ZeigeNur(CQEingaben::AnfrageGravFeld);
    ErwarteTexte({"GravFeld", "KraftRichtung zeigen", "H\xF6henLinien zeigen",
                  "Impuls/<Beschleunigung>", "<Quadrat>/Linear"});
    const std::vector<std::string> texte = Texte();
    // Finds a label inside a longer text, where ErwarteTexte would need the whole string.
    const auto mit = [&](const char* teil) {
        return std::any_of(texte.begin(), texte.end(),
                           [&](const std::string& t) { return t.find(teil) != std::string::npos; });
    };
    EXPECT_TRUE(mit("Kalk\xFCl/Asek"));
    EXPECT_TRUE(mit("X-Teilung"));
}

TEST_F(PanelBild, MachGraviZeigtSeineZeilenUndDieAufforderung) {
    ZeigeNur(CQEingaben::AnfrageMachAreaGravi);
    ErwarteTexte({"Mach ein Gravitations-Objekt", "Typ:", "ASTEROID", "Name:", "AktVg(0..100)[%]:",
                  "UmlaufBahn(Obj):", "Keines | mit Maus w\xE4hlen ..", "UmlaufBahn(Ra):",
                  " Setzen >> ", "15.0 .. 240.0", "Ra:", "60.0", "Ga:", "5.00", "DrVg:", "0.15%"});
    panels->HolMachAreaGravi()->SetzSetzModus(true);
    welt->GibZeichnen()->RuckSetzen();
    Frame(200, 200);
    ErwarteTexte({"Bitte EinsetzPunkt|'M'itte w\xE4hlen .."});
}

TEST_F(PanelBild, MachMobilZeigtSeineZeilenUndDieAufforderung) {
    ZeigeNur(CQEingaben::AnfrageMachAreaMobil);
    ErwarteTexte({"Mach ein AreaMobil-Objekt", "Typ:", "AREAMOBIL", "<A1>", "AktVg(0..100)[%]:",
                  "Rassen:", "<0>", "<4>", " Setzen >> "});
    panels->HolMachAreaMobil()->SetzSetzModus(true);
    // The click fixes the place, so the next frame asks for the direction. The drawing is reset in
    // between, so the prompt must come from that later frame.
    Frame(200, 200, true);
    welt->GibZeichnen()->RuckSetzen();
    Frame(200, 200);
    ErwarteTexte({"Bitte EinsatzRichtung|('0'..'7') w\xE4hlen .."});
}

}  // namespace
