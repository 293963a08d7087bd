#pragma once
// A world with an area on it, in a fresh data folder: all classes
// registered, sound off, sprite pictures on. BaueWelt puts the world on a
// headless window: without a pixel sheet it draws in kept mode, with one in
// direct mode with a sprite manager. BaueFensterloseWelt builds a world
// without window, which draws nothing. Its areas know the test body types
// next to the built-in ones.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "area/CQTamerixArea.h"
#include "base/CQKlassenFabrik.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "draw/CQZeichnen.h"
#include "draw/CQZnObjekt.h"
#include "draw/SpriteBilder.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "sound/CQKrachVrw.h"
#include "tests/common/DatenOrdner.h"
#include "tests/common/GrvTestTypen.h"
#include "tests/common/PixelMenge.h"

class FeldWeltTest : public DatenOrdnerTest {
protected:
    void SetUp() override {
        DatenOrdnerTest::SetUp();
        RegistriereAlleKlassen();
        KrachAn = false;
        SpriteBilderAn = 1;
    }
    void TearDown() override {
        area.reset();
        welt.reset();
        SpriteBilderAn = 1;
        DatenOrdnerTest::TearDown();
    }

    // A window of breite x hoehe pixels and an area showing a field of
    // feldGroesse at the origin on the whole window at zoom massstab.
    // levelArea: a level's area (field 0, running, unlimited fuel, no speed
    // factor); the world's random ring has a fixed seed. pixelBlatt > 0 first writes a pixel sheet of that side.
    // False when the sheet cannot be written; nothing is built then.
    bool BaueWelt(int32_t breite, int32_t hoehe, double massstab, const CQPunkt& feldGroesse,
                  bool levelArea = false, unsigned pixelBlatt = 0) {
        if (pixelBlatt > 0 && !SchreibePixelBlatt(pixelBlatt)) return false;
        welt = std::make_unique<CQTamerixWelt>(KopflosesFenster(breite, hoehe).release(),
                                               CQString("#1"));
        // The world seeds its random ring from the clock; a test runs the same
        // every time.
        if (welt->pZufall) welt->pZufall->Saeen(4711);
        const CQPunkt bild(static_cast<double>(breite), static_cast<double>(hoehe));
        area = levelArea ? NeueLevelArea(feldGroesse, kUrsprung, bild, massstab)
                         : NeueArea(massstab, feldGroesse, kUrsprung, bild);
        return true;
    }

    // A world without window; areas come from NeueArea and NeueLevelArea.
    void BaueFensterloseWelt() {
        welt = std::make_unique<CQTamerixWelt>(nullptr, CQString("#1"));
    }
    // A world without window and an area showing a field of feldGroesse at
    // the origin on a picture of bild at zoom 1.
    void BaueFensterloseWelt(const CQPunkt& feldGroesse, bool levelArea = false,
                             const CQPunkt& bild = CQPunkt(800.0, 600.0)) {
        BaueFensterloseWelt();
        area = levelArea ? NeueLevelArea(feldGroesse, kUrsprung, bild)
                         : NeueArea(1.0, feldGroesse, kUrsprung, bild);
    }

    // An area of welt showing a field of feldGroesse at the origin on a
    // picture of bild at bildUrsprung, at zoom massstab.
    std::unique_ptr<CQTamerixArea> NeueArea(double massstab, const CQPunkt& feldGroesse,
                                            const CQPunkt& bildUrsprung, const CQPunkt& bild) {
        auto a = std::make_unique<CQTamerixArea>(welt.get(), true, massstab, kUrsprung, feldGroesse,
                                                 bildUrsprung, bild, CQString());
        TrageTestGrvTypenEin(*a);
        return a;
    }
    // A level's area (field 0, running) of the same kind; unTreibstoff:
    // unlimited fuel; vgFaktor: its speed factor.
    std::unique_ptr<CQTamerixArea> NeueLevelArea(const CQPunkt& feldGroesse,
                                                 const CQPunkt& bildUrsprung, const CQPunkt& bild,
                                                 double massstab = 1.0, bool unTreibstoff = true,
                                                 double vgFaktor = 0.0) {
        auto a = std::make_unique<CQTamerixArea>(welt.get(), 0, true, true, massstab, kUrsprung,
                                                 feldGroesse, bildUrsprung, bild, CQString(),
                                                 unTreibstoff, false, vgFaktor);
        TrageTestGrvTypenEin(*a);
        return a;
    }

    // Every drawing request the world's scene manager keeps, in plane and
    // layer order.
    std::vector<const CQZnObjekt*> Auftraege() const {
        std::vector<const CQZnObjekt*> alle;
        for (const CQZnEbene* ebene : welt->GibZeichnen()->GibEbenen())
            for (const CQZnLayer* layer : ebene->Layers)
                for (const CQZnObjekt* o : layer->Objekte) alle.push_back(o);
        return alle;
    }

    // The game's craft file in the data folder, for craft made from their
    // type name ("AREAMOBIL" among them).
    static void KopiereFahrzeugDatei() {
        std::filesystem::create_directories("Ini");
        std::filesystem::copy_file(TAMERIX_DATEN "/Ini/AreaMbl.dfi", "Ini/AreaMbl.dfi");
    }

    // Classical mechanics: no relativity in motion, gravity or impacts.
    static void OhneRelativitaet(CQTamerixArea& a) {
        a.SetzSRT(false);
        a.SetzGraviImpulsSRT(false);
        a.SetzStossImpulsSRT(false);
    }

    static inline const CQPunkt kUrsprung{0.0, 0.0};

    std::unique_ptr<CQTamerixWelt> welt;
    std::unique_ptr<CQTamerixArea> area;
};
