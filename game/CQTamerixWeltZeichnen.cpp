// The world draw of one frame: background picture by the view, the scene
// manager's frame, then film frames and screenshots.

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include "area/CQTamerixSpielFeld.h"
#include "draw/CQSfmlWindow.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "ui/CQTamerixStatistik.h"

namespace {

// Pictures of the end screen fill the view instead of the field.
const char* const kEndeBild = "Ende_TamerixLevel";
constexpr int32_t kEndeBildLaenge = 17;

// Moves and scales the background picture with the view of the field.
void FolgeSicht(CQSfmlWindow& fenster, const CQTamerixSpielFeld& feld) {
    CQBildPlatz& platz = fenster.Hintergrund;
    const sf::Vector2u textur = platz.Textur->getSize();
    if (textur.x == 0 || textur.y == 0) return;
    const double tw = textur.x;
    const double th = textur.y;
    const CQPunkt bildGroesse = feld.GibBildGroesse();
    if (platz.Spec.Left(kEndeBildLaenge) == kEndeBild) {
        platz.Sprite->setScale(static_cast<float>(bildGroesse.X() / tw),
                               static_cast<float>(bildGroesse.Y() / th));
    } else {
        const CQPunkt feldGroesse = feld.GibFeldGroesse();
        const double massstab = feld.GibMassstab();
        platz.Sprite->setScale(static_cast<float>(feldGroesse.X() / tw * massstab),
                               static_cast<float>(feldGroesse.Y() / th * massstab));
    }
    // Centred on the field's centre as seen in the view, also while that lies
    // on the screen's centre: the origin the picture was loaded with belongs
    // to the load's own fitting and would shift it at this scale.
    const CQPunkt p = feld.FeldZuBildKopie(feld.GibFeldMitte());
    platz.Sprite->setOrigin(static_cast<float>(tw / 2.0), static_cast<float>(th / 2.0));
    platz.Sprite->setPosition(static_cast<float>(p.X()), static_cast<float>(p.Y()));
}

}  // namespace

bool CQTamerixWelt::Zeichne() {
    const bool statistik = IstStatistikAn();
    if (statistik && pStatistik) pStatistik->Starte(CQTamerixStatistik::Zeichnen);

    // Every frame, whichever way the game began: a level started afresh and
    // one continued from a save show their picture alike, over the field.
    if (pFenster && pSpielFeld && pFenster->HintergrundZeigen && pFenster->Hintergrund.IstGeladen())
        FolgeSicht(*pFenster, *pSpielFeld);

    if (pZeichnen) pZeichnen->ZeichneFrame();
    if (statistik && pStatistik) pStatistik->Stoppe(CQTamerixStatistik::Zeichnen);
    BilderDesFrames();
    return true;
}

void CQTamerixWelt::BilderDesFrames() {
    if (!bPause && bFilm && pSpielFeld) {
        // A film step below 1 can only come from a damaged save: every frame.
        const uint32_t schritt = lFilmSchritt < 1 ? 1u : static_cast<uint32_t>(lFilmSchritt);
        if (pSpielFeld->GibFrameZahl() % schritt == 0) {
            if (lFilmRest > 0) {
                --lFilmRest;
                SchnappSchuss(1, static_cast<int32_t>(lFrameZahl), "Film");
            } else {
                SchaltFilm(false);
            }
        }
    }
    if (bBildschuss) {
        SchnappSchuss(1, static_cast<int32_t>(lFrameZahl), "Bild");
        SchnappSchuss(0, static_cast<int32_t>(lFrameZahl), "Bild");
        bBildschuss = false;
    }
}

bool CQTamerixWelt::ZeichnenRuecksetzen() {
    return pZeichnen ? pZeichnen->RuckSetzen() : false;
}
