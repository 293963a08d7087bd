#pragma once
// The widget fixture with the kept requests as objects: those of one kind,
// and the texts that show something.

#include <string>
#include <vector>

#include "base/CQPunkt.h"
#include "draw/CQZeichnen.h"
#include "draw/CQZnObjekt.h"
#include "tests/ui/WidgetTest.h"
#include "ui/CQRahmen.h"

class WidgetWelt : public WidgetTest {
protected:
    // The widgets' requests of one kind, in order; ArtText takes both text
    // kinds.
    std::vector<const CQZnObjekt*> VonArt(int32_t art) const {
        std::vector<const CQZnObjekt*> auswahl;
        const CQZnLayer* layer =
            welt->GibZeichnen()->FindeEbene(CQRahmen::Ebene)->FindeLayer(CQRahmen::Layer, false);
        for (const CQZnObjekt* o : layer->Objekte) {
            const bool text = o->Art == CQZnObjekt::ArtText || o->Art == CQZnObjekt::ArtPixelText;
            if (o->Art == art || (art == CQZnObjekt::ArtText && text)) auswahl.push_back(o);
        }
        return auswahl;
    }
    std::vector<std::string> Texte() const {
        std::vector<std::string> texte;
        for (const CQZnObjekt* o : VonArt(CQZnObjekt::ArtText))
            if (o->Text->GetLength() > 0) texte.push_back(o->Text->GibText());
        return texte;
    }

    static inline const CQPunkt kGrenze{800.0, 600.0};
};
