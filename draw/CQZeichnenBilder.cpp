#include "draw/CQZeichnen.h"

#include <SFML/Graphics/Rect.hpp>

#include "base/CQStdioFile.h"
#include "base/Konstanten.h"
#include "draw/CQSpriteVrw.h"
#include "draw/SpriteBilder.h"

const std::vector<CQSpriteBild>& CQZeichnen::GibSpriteBilder() { return SpriteBildListe(); }

void CQZeichnen::LadeSpriteListe() {
    if (!SpriteBilderAn) return;
    // Without the first pixel sheet the game runs in kept mode: no sprites.
    if (!DateiExistiert(TexturenOrdner + CQString("/$Pixel1$.png"))) return;
    if (!Sprites) Sprites = new CQSprite();
    // A picture that fails stays unregistered; the rest still load.
    for (const CQSpriteBild& bild : GibSpriteBilder())
        Sprites->LadeTextur(bild.Name, bild.Datei, sf::IntRect());
}
