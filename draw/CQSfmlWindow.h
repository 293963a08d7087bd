#pragma once
// The game window: chooses size and style from the screen, opens the SFML
// render window, keeps the two fonts, clears each frame, draws the optional
// background and foreground pictures and shows the frame.

#include <cstdint>

#include <SFML/Graphics/Color.hpp>
#include <SFML/System/Vector2.hpp>

#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "draw/CQPxlDrw.h"

namespace sf {
class Font;
class Image;
class RenderWindow;
class Sprite;
class Texture;
}  // namespace sf

class CQCursor;

// A background or foreground picture: its spec and, while loaded, the image,
// a texture made from it and a sprite showing the texture (all owned).
struct CQBildPlatz {
    CQString Spec;                   // file|r,g,b,a,mr,mg,mb
    sf::Image* Bild = nullptr;
    sf::Texture* Textur = nullptr;
    sf::Sprite* Sprite = nullptr;
    CQString FehlSpec;               // last spec whose files could not be read

    bool IstGeladen() const { return Bild && Textur && Sprite; }
};

// A picture spec taken apart.
struct CQBildSpec {
    CQString Datei;
    bool MitTint = false;
    sf::Color Tint;                  // sprite colour multiplied in
    bool MitMaske = false;
    sf::Color Maske;                 // this colour becomes transparent
};

// Size and style chosen for a window.
struct CQFensterMasse {
    bool VollBild = true;
    int32_t Breite = 0;
    int32_t Hoehe = 0;
    int32_t FensterBreite = 800;     // size when not full screen
    int32_t FensterHoehe = 600;
};

class CQSfmlWindow : public CQPxlDrw {
public:
    // Width or height 0: full screen; negative: the largest standard size
    // that fits; positive: that size. Without a render window (or without a
    // display) the object is built but not opened.
    CQSfmlWindow(sf::RenderWindow* fenster, const CQString& titel, int32_t breite,
                 int32_t hoehe, uint8_t schema);
    // Frees the pictures, the cursor and the fonts; the render window stays.
    ~CQSfmlWindow() override;

    // Clears the render target in the scheme's grey for the focus.
    void Leere();
    // Counts the frame, clears and draws the background picture.
    void BeginneFrame();
    // Draws the foreground picture and shows the frame.
    void BeendeFrame();

    // Loads a picture into the background or foreground slot; its shown
    // switch is left off. True when it was loaded.
    bool LadeBild(bool hintergrund, const CQString& spec, bool angepasst);
    // Sets the foreground-fitted switch and loads the stored foreground spec;
    // an empty spec frees the foreground and gives false.
    bool ZeigeVordergrund(bool angepasst);
    void LoescheHintergrund();
    void LoescheVordergrund();
    void SetzFeldProzente(const CQPunkt& feld);

    int32_t GibBreite() const { return Breite; }
    int32_t GibHoehe() const { return Hoehe; }

    // Pure rules, public for tests.
    static CQFensterMasse WaehleGroesse(int32_t bildschirmBreite, int32_t bildschirmHoehe,
                                        int32_t breite, int32_t hoehe);
    static sf::Color LeereFarbe(uint8_t schema, bool fokus);
    // Full screen, borderless for the title "None" exactly, else framed.
    static uint32_t WaehleStil(bool vollBild, const CQString& titel);
    static CQBildSpec ZerlegeBildSpec(const CQString& spec);
    // Picture size for a window of this size: 1920 x 1200, 1280 x 1024 or
    // 1600 x 1200 by the aspect ratio.
    static void BildGroesse(const CQPkt& fensterGroesse, int32_t& breite, int32_t& hoehe);
    // The two files tried for a picture, the sized one first. False when the
    // file name is not a plain name inside the picture folder.
    static bool BildDateien(bool hintergrund, const CQString& datei, const CQPkt& fensterGroesse,
                            CQString& mitGroesse, CQString& ohneGroesse);
    // Uniform scale and origin that centre a w x h picture on a W x H window
    // (covering the window, or the reference field when it is set).
    static void PasseAn(int32_t fensterBreite, int32_t fensterHoehe, unsigned bildBreite,
                        unsigned bildHoehe, const CQPunkt& feld, float& mass,
                        sf::Vector2f& ursprung);

    sf::RenderWindow* RenderFenster = nullptr;  // not owned
    sf::Font* TextSchrift = nullptr;            // "arial.ttf"; the in-game mouse's texts
    sf::Font* StapelSchrift = nullptr;          // "courbd.ttf"; texts of the text batch
    CQCursor* Cursor = nullptr;                 // owned
    CQCursor* WeltCursor = nullptr;             // not owned; shown instead of Cursor while set
    bool Zeichnen = true;                       // frames are drawn only while on
    bool VollBild = true;
    bool Fokus = false;
    bool HintergrundZeigen = false;
    bool VordergrundZeigen = false;
    bool HintergrundAngepasst = true;
    bool VordergrundAngepasst = true;
    int32_t BildschirmBreite = 0;
    int32_t BildschirmHoehe = 0;
    int32_t Breite = 0;                         // of the render window, pixels
    int32_t Hoehe = 0;
    int32_t FensterBreite = 800;                // when not full screen
    int32_t FensterHoehe = 600;
    uint32_t FrameZahl = 0;                     // frames begun; wraps
    double Diagonale = 0.0;                     // sqrt(width^2 + height^2)
    CQString Titel;
    CQBildPlatz Hintergrund;
    CQBildPlatz Vordergrund;
    CQPunkt FeldProzente;                       // level reference field; unset (-1, -1)

private:
    // Window size at most the screen, windowed size at most the window.
    static void BegrenzeGroesse(CQFensterMasse& masse, int32_t bildschirmBreite,
                                int32_t bildschirmHoehe);
    void BeginneBild(bool hintergrund);
    void LoescheBild(CQBildPlatz& platz);
};
