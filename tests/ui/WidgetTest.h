#pragma once
// A world on a headless 800 x 600 window whose scene manager keeps every
// request, its input layer with a shown pointer the test places, and the
// widgets' requests of the frame as short lines:
//   "R 10,20 110,47 87/61 0/0"  rectangle: corners, fill/outline, value/mode
//   "L 13,44 13,23 251"         line: ends, colour
//   "T OK 40,60 9 255"          text: the anchored point, size, colour

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "draw/CQZeichnen.h"
#include "draw/CQZnObjekt.h"
#include "tests/common/FeldWeltTest.h"
#include "ui/CQBefehle.h"
#include "ui/CQMausImSpiel.h"
#include "ui/CQRahmen.h"
#include "ui/CQTastaturImSpiel.h"

class WidgetTest : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        ASSERT_TRUE(BaueWelt(800, 600, 1.0, CQPunkt(800.0, 600.0)));
        befehle = welt->HolBefehle();
        ASSERT_NE(befehle, nullptr);
        maus = befehle->GibMaus();
        ASSERT_NE(maus, nullptr);
        maus->Zeiger = true;
        NeuesBild();
    }

    // The mouse of this frame: position, event code, movement.
    void Maus(int32_t x, int32_t y, int32_t ereignis = 0, int32_t dx = 0, int32_t dy = 0) {
        maus->X = x;
        maus->Y = y;
        maus->EreignisCode = ereignis;
        maus->Dx = dx;
        maus->Dy = dy;
    }
    void Taste(const char* text) { befehle->GibTastatur()->Text = CQString(text); }

    // The requests kept so far are dropped.
    void NeuesBild() { welt->GibZeichnen()->RuckSetzen(); }

    // The widgets' requests since NeuesBild. Every other layer stays empty
    // and every request carries the widgets' id.
    std::vector<std::string> Auftraege() {
        std::vector<std::string> zeilen;
        for (const CQZnEbene* ebene : welt->GibZeichnen()->GibEbenen())
            for (const CQZnLayer* layer : ebene->Layers) {
                const bool widgets = ebene->Nr == CQRahmen::Ebene && layer->Nr == CQRahmen::Layer;
                if (!widgets) {
                    EXPECT_TRUE(layer->Objekte.empty()) << ebene->Nr << "/" << layer->Nr;
                    continue;
                }
                for (const CQZnObjekt* o : layer->Objekte) {
                    EXPECT_EQ(o->Kennung, CQRahmen::Kennung);
                    zeilen.push_back(Zeile(*o));
                }
            }
        return zeilen;
    }

    static std::string Pkt(const CQPunkt& p) {
        return std::to_string(p.IntX()) + "," + std::to_string(p.IntY());
    }
    static std::string Zeile(const CQZnObjekt& o) {
        switch (o.Art) {
        case CQZnObjekt::ArtRechtEck:
            return "R " + Pkt(*o.Punkt1) + " " + Pkt(*o.Punkt2) + " " + std::to_string(o.FuellFarbe) +
                   "/" + std::to_string(o.Farbe) + " " + std::to_string(o.MusterAbstand) +
                   "/" + std::to_string(o.Muster);
        case CQZnObjekt::ArtLinie:
            return "L " + Pkt(*o.Punkt1) + " " + Pkt(*o.Punkt2) + " " + std::to_string(o.Farbe);
        case CQZnObjekt::ArtText:
        case CQZnObjekt::ArtPixelText:
            return "T " + o.Text->GibText() + " " + Pkt(*o.Punkt1) + " " +
                   std::to_string(o.Groesse) + " " + std::to_string(o.Farbe);
        default:
            return "? " + std::to_string(o.Art);
        }
    }
    // The line of a text drawn with the anchor at (x, y).
    static std::string TextZeile(const char* text, const char* anker, double x, double y,
                                 uint8_t groesse, uint8_t farbe) {
        uint8_t gezeichnet = 9;
        int32_t hoehe = 0;
        int32_t vorschub = 0;
        CQZnLayer::TextMass(groesse, gezeichnet, hoehe, vorschub);
        CQPunkt ort(x, y);
        CQZnLayer::Verankere(ort, CQString(anker), CQZnLayer::TextBreite(CQString(text), vorschub),
                             hoehe);
        return std::string("T ") + text + " " + Pkt(ort) + " " + std::to_string(gezeichnet) + " " +
               std::to_string(farbe);
    }

    const CQPunkt grenze{800, 600};
    CQBefehle* befehle = nullptr;
    CQMausImSpiel* maus = nullptr;
};
