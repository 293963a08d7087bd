#include "draw/CQZeichnen.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <future>
#include <thread>
#include <vector>

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderWindow.hpp>

#include "base/CQNebenArbeit.h"
#include "base/CQStdioFile.h"
#include "base/Konstanten.h"
#include "draw/CQSfmlWindow.h"
#include "draw/CQSpriteVrw.h"
#include "draw/SpriteBilder.h"
#include "platform/Laufzeit.h"

const std::vector<CQSpriteBild>& CQZeichnen::GibSpriteBilder() { return SpriteBildListe(); }

namespace {
// Pixel sprites are cut from the pixel sheets: those keep their pixels.
bool IstPixelBlatt(const CQSpriteBild& bild) { return std::strncmp(bild.Name, "Pixel", 5) == 0; }
}  // namespace

void CQZeichnen::LadeSpriteListe(CQNebenArbeit* neben) {
    if (!SpriteBilderAn) return;
    // Without the first pixel sheet the game runs in kept mode: no sprites.
    if (!DateiExistiert(TexturenOrdner + CQString("/$Pixel1$.png"))) return;
    if (!Sprites) Sprites = new CQSprite();
    // Each thread decodes picture after picture into the blocks its last
    // one freed: fresh pages cost more than the decoding itself.
    LzSpeicherFuerGrosseBloecke(CQSpeicherArt::ImPool);

    // Decoding is most of the start: a pool on all cores reads and
    // compresses the pictures (and does the work beside) and is joined
    // before anything is uploaded; OpenGL and the registry stay on this
    // thread.
    const std::vector<CQSpriteBild>& liste = GibSpriteBilder();
    std::vector<CQRohBild> roh(liste.size());
    // The driver is asked and the textures made in the window's context.
    if (Fenster && Fenster->RenderFenster) Fenster->RenderFenster->setActive(true);
    const bool dxt1 = CQSpriteVrw::KannDxt1();
    // The work beside comes after the pictures: its small pieces fill the
    // threads that finish early. This thread prepares it while the others
    // start on the pictures.
    const std::size_t zahl = liste.size() + (neben ? neben->GibZahl() : 0);
    std::promise<void> bereitet;
    const std::shared_future<void> nebenBereit = bereitet.get_future().share();
    std::atomic<std::size_t> naechstes{0};
    auto lies = [&]() {
        for (std::size_t i = naechstes++; i < zahl; i = naechstes++) {
            if (i >= liste.size()) {
                nebenBereit.wait();
                neben->Tue(i - liste.size());
            } else {
                // A sheet is uploaded as it is: its cells are parts of its texture.
                const bool blatt = IstPixelBlatt(liste[i]);
                CQSpriteVrw::LeseRohBild(CQString(liste[i].Datei), dxt1 && !blatt, roh[i], blatt);
            }
        }
    };
    const unsigned faeden = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
    std::vector<std::thread> pool;
    for (unsigned i = 1; i < faeden; ++i) pool.emplace_back(lies);
    if (neben) neben->Bereite();
    bereitet.set_value();
    lies();
    for (std::thread& faden : pool) faden.join();

    // A picture that fails stays unregistered; the rest still load. The
    // pixel sheets keep their pixels: pixel sprites are cut from them.
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const CQString name(liste[i].Name);
        Sprites->NimmRohBild(name, CQString(liste[i].Datei), roh[i], IstPixelBlatt(liste[i]));
    }
    roh.clear();
    // What the uploads left free goes back to the system.
    LzSpeicherFuerGrosseBloecke(CQSpeicherArt::Einzeln);
}
