#pragma once
// Craft definitions as the catalogue hands them to a builder: owned by the
// registry of an area in a direct-mode world whose sprite table holds only
// the built-in pictures a test names (each a small picture written to the
// file of its name), plus readers of what a builder left.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQPkListe.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "defs/CQDefAreaMbl.h"
#include "draw/CQSpriteVrw.h"
#include "draw/CQZeichnen.h"
#include "draw/SpriteBildListe.h"
#include "tests/common/FeldWeltTest.h"

// What a builder left. The numbers of the collision circles, in order.
inline std::vector<int32_t> KreisNummern(const CQDefAreaMbl& def) {
    std::vector<int32_t> nummern;
    if (def.pHuellKreise && def.pHuellKreise->pListe)
        for (const CQPunkt* p : *def.pHuellKreise->pListe) nummern.push_back(p->lNr);
    return nummern;
}
// The texts of a name vector; none for an absent one.
inline std::vector<std::string> Texte(const CQDefAreaMbl::TextFolge* texte) {
    std::vector<std::string> liste;
    if (texte)
        for (const CQString* t : *texte) liste.push_back(t->GibText());
    return liste;
}
// The picture parts as "list name/layer/picture of the first point".
inline std::vector<std::string> Teile(const CQDefAreaMbl& def) {
    std::vector<std::string> teile;
    for (const CQPkListe* teil : def.aUmrisse) {
        std::string bild;
        if (teil->pListe && !teil->pListe->empty())
            bild = teil->pListe->front()->sName.GibText();
        teile.push_back(teil->sName.GibText() + "/" + std::to_string(teil->lLayer) + "/" +
                        bild);
    }
    return teile;
}

class DefFeld : public FeldWeltTest {
protected:
    // The built-in picture names that contain the word ("AreaMobil"); the
    // empty word gives all of them.
    static std::vector<std::string> BilderMit(const std::string& wort) {
        std::vector<std::string> namen;
        for (const CQSpriteBild& bild : SpriteBildListe()) {
            const std::string name(bild.Name);
            if (name.find(wort) != std::string::npos) namen.push_back(name);
        }
        return namen;
    }
    // The names without the one left out.
    static std::vector<std::string> Ohne(std::vector<std::string> namen, const std::string& weg) {
        std::vector<std::string> rest;
        for (std::string& name : namen)
            if (name != weg) rest.push_back(std::move(name));
        return rest;
    }

    // Writes a small picture for every built-in name given (unknown names
    // are ignored), then a direct-mode world with its area.
    void BaueDefWelt(const std::vector<std::string>& bilder) {
        const std::set<std::string> gesucht(bilder.begin(), bilder.end());
        sf::Image klein;
        klein.create(4, 4, sf::Color::Red);
        for (const CQSpriteBild& bild : SpriteBildListe()) {
            if (!gesucht.count(bild.Name)) continue;
            const std::filesystem::path datei = std::filesystem::path("Texturen") / bild.Datei;
            std::filesystem::create_directories(datei.parent_path());
            ASSERT_TRUE(klein.saveToFile(datei.string())) << datei;
        }
        ASSERT_TRUE(BaueWelt(800, 600, 1.0, CQPunkt(800.0, 600.0), false, 64));
        ASSERT_NE(welt->GibZeichnen()->GibSprites(), nullptr);
    }

    CQTamerixAreaObj* Register() const { return area ? area->HolAreaObj() : nullptr; }

    bool BildBekannt(const char* name) const {
        const CQSprite* sprites = welt ? welt->GibZeichnen()->GibSprites() : nullptr;
        return sprites && sprites->FindeTextur(CQString(name)) != nullptr;
    }

    // A record of the registry with type code and radius, ready for its
    // builder.
    std::unique_ptr<CQDefAreaMbl> NeueDef(int32_t typ, double radius) const {
        auto def = std::make_unique<CQDefAreaMbl>(Register());
        def->SetzTyp(&typ);
        def->SetzRadius(&radius);
        return def;
    }
};

// A part's picture point, where the craft's picture puts it.
struct TeilOrt {
    double x, y;
};

// Each part is one picture point at its place, on the craft plane with its
// own attributes.
inline void PruefeTeile(const CQDefAreaMbl& def, const std::vector<TeilOrt>& orte, double s) {
    ASSERT_EQ(def.aUmrisse.size(), orte.size());
    for (size_t i = 0; i < orte.size(); ++i) {
        SCOPED_TRACE(i);
        const CQPkListe* teil = def.aUmrisse[i];
        EXPECT_EQ(teil->lArt, 9);
        EXPECT_EQ(teil->lEbene, 500);
        EXPECT_EQ(teil->cFarbe1, 2);
        EXPECT_EQ(teil->cFarbe2, 2);
        EXPECT_EQ(teil->bEigeneAttribute, 1);
        ASSERT_NE(teil->pListe, nullptr);
        ASSERT_EQ(teil->pListe->size(), 1u);
        const CQPunkt* p = teil->pListe->front();
        EXPECT_NEAR(p->x, orte[i].x, 1e-9);
        EXPECT_NEAR(p->y, orte[i].y, 1e-9);
        // every picture is drawn at the craft's scale
        EXPECT_DOUBLE_EQ(p->dRadius, s);
    }
}
