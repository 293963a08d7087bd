/*
 * Shows a picture inside a double frame, in a box taken from the field's layout. The constructor
 * lays out and draws the field before it fixes the picture's box and draws into it. ZeichneBild
 * can be repeated: the first successful call creates the sprite and keeps its id, and later calls
 * update that same sprite.
 */
#include "editor/CQBildFeld.h"

#include <algorithm>

#include "area/CQTamerixSpielFeld.h"
#include "draw/CQSpriteVrw.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"

CQBildFeld::CQBildFeld(const CQPunkt& grenze, CQTamerixWelt* welt, uint8_t schrift,
                       bool hervorgehoben, const CQString& bildName, uint32_t spriteId,
                       uint8_t tonFarbe, const CQPunkt& position, double breite, double hoehe,
                       CQBefehle* befehle, bool fest) {
    Init();
    Layout(grenze, welt, schrift, hervorgehoben, position, breite, hoehe, befehle, fest, 0, 0,
           false);
    Zeichne();
    BildName = bildName;
    SpriteId = spriteId;
    TonFarbe = tonFarbe;
    BildObenLinks = ObenLinks;
    BildBreite = Breite;
    BildHoehe = Hoehe;
    // A field narrower than a quarter of its height is widened to a square: at height 100, width
    // 20 becomes 100, while width 25 stays.
    if (BildHoehe * 0.25 > BildBreite) {
        BildBreite = BildHoehe;
        NeueBreite(BildBreite, befehle);
    }
    BildUntenRechts = BildObenLinks;
    BildUntenRechts.Verschiebe(BildBreite, BildHoehe);
    BildUntenRechts.RundeAufInt();
    ZeichneBild();
}

void CQBildFeld::ZeichneBild() {
    CQZeichnen* z = GibZeichnen();
    if (!z) return;
    const double b = Rand;
    auto versetzt = [](const CQPunkt& p, double d) {
        CQPunkt q = p;
        q.Verschiebe(d, d);
        q.RundeAufInt();
        return q;
    };
    const CQPunkt a = versetzt(BildObenLinks, b);
    const CQPunkt e = versetzt(BildUntenRechts, -b);
    ZeichneRechtEck(a, e, FarbeAussen, FarbeAussen);
    ZeichneRechtEck(versetzt(a, b), versetzt(e, -b), FarbeInnen, FarbeInnen);
    if (BildName.GetLength() == 0 && SpriteId == 0) return;

    const double hx = (e.X() - a.X()) * 0.5;
    const double hy = (e.Y() - a.Y()) * 0.5;
    // Half the shorter side, so the picture fits the frame both ways: 80 by 60 gives 30.
    const double s = std::min(hx, hy);
    CQPunkt m = a;
    m.Verschiebe(hx, hy);
    m.RundeAufInt();
    CQSprite* sprites = z->GibSprites();
    // An id whose sprite is no longer found falls through, and a new sprite is made from the name.
    if (SpriteInstanz* instanz = SpriteId != 0 && sprites ? sprites->Finde(SpriteId) : nullptr) {
        sprites->AktualisiereSprite(instanz, m, s, 0.0, true);
        return;
    }
    // The picture first: without one (pictures off, unknown name) no
    // object id is spent, frame after frame.
    const SpriteTextur* textur = sprites ? sprites->FindeTextur(BildName) : nullptr;
    CQTamerixSpielFeld* feld = Welt ? Welt->HolSpielFeld() : nullptr;
    // Without a texture or play field the id stays 0, so the next call tries again.
    SpriteId = textur && textur->Textur && feld ? feld->HolNeueObjektId() : 0;
    if (SpriteId == 0) return;
    z->Sprite(SpriteEbene, SpriteLayer, SpriteId, BildName, textur->Textur, m, s, 1.0, 0.0,
              TonFarbe);
}
