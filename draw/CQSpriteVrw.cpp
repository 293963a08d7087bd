/*
 * Keeps pictures as textures under a name and draws numbered sprite instances from them. A picture
 * comes in through LadeTextur, or through LeseRohBild and later NimmRohBild; both ways end in
 * Registriere, which creates the record that owns pixels and texture. Instances hold records of
 * their own that merely borrow these, so the registry has to outlive them. NeuesSprite takes its
 * record from Vorlage and frees it with the instance. For each drawing pass AktualisiereSprite
 * sets position and visibility, and ZeichneSprites batches the visible sprites by texture and
 * switches them off again.
 */
#include "draw/CQSpriteVrw.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderStates.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include "base/CQStdioFile.h"
#include "base/Konstanten.h"
#include "draw/Dxt1.h"

namespace {

// Angles are kept in radians, while SFML rotates in degrees.
constexpr double GradProRadiant = 57.29577951308232;

// Spare map nodes kept from removed sprites.
constexpr std::size_t kFreieKnoten = 4096;

// An instance's SFML sprite, its memory reused from sprites gone (deleted
// through sf::Sprite*, whose destructor is virtual).
struct FreiSprite final : sf::Sprite, CQAusFreiListe<FreiSprite> {};

// The colour key of sprite pictures.
const sf::Color SchluesselGrau(192, 192, 192, 255);

// Doubles beyond the float range would make the conversion undefined.
float ZuFloat(double wert) {
    if (wert > FLT_MAX) return FLT_MAX;
    if (wert < -FLT_MAX) return -FLT_MAX;
    return static_cast<float>(wert);
}

// The rectangle that sf::Texture::loadFromImage would take of the area,
// worked out here without its int overflow for far-off areas. An all-zero
// result means the whole picture; false when nothing of the picture is
// left, where SFML would fail as well.
bool PasseBereichAn(const sf::IntRect& bereich, const sf::Vector2u& groesse, sf::IntRect& ergebnis) {
    const int64_t breite = groesse.x;
    const int64_t hoehe = groesse.y;
    const int64_t w0 = bereich.width;
    const int64_t h0 = bereich.height;
    if (w0 == 0 || h0 == 0 || (bereich.left <= 0 && bereich.top <= 0 && w0 >= breite && h0 >= hoehe)) {
        ergebnis = sf::IntRect();
        return true;
    }
    // A negative left or top is moved to 0 without shortening the area: left -10 with width 30 on
    // a picture 100 wide gives 0 to 30. At the far edge it is cut: left 90 with width 20 keeps 10.
    const int64_t links = std::max<int64_t>(bereich.left, 0);
    const int64_t oben = std::max<int64_t>(bereich.top, 0);
    const int64_t w = std::min(w0, breite - links);
    const int64_t h = std::min(h0, hoehe - oben);
    // Negative widths and heights end here as well, since std::min passes them on.
    if (w <= 0 || h <= 0) return false;
    ergebnis = sf::IntRect(static_cast<int>(links), static_cast<int>(oben), static_cast<int>(w),
                           static_cast<int>(h));
    return true;
}

// A texture of the area of the picture (whole picture for an all-zero
// area), or null.
sf::Texture* MacheTextur(const sf::Image& bild, const sf::IntRect& bereich) {
    sf::IntRect angepasst;
    if (!PasseBereichAn(bereich, bild.getSize(), angepasst)) return nullptr;
    sf::Texture* textur = new sf::Texture();
    if (!textur->loadFromImage(bild, angepasst)) {
        delete textur;
        return nullptr;
    }
    return textur;
}

// A texture of the whole picture from its DXT1 blocks, or null when the
// driver refuses them.
sf::Texture* MacheDxt1Textur(const sf::Vector2u& groesse, const std::vector<uint8_t>& bloecke) {
    sf::Texture* textur = new sf::Texture();
    // create() comes first: it gives the texture its handle and the size that getSize() reports,
    // and the blocks then go into that handle.
    if (!textur->create(groesse.x, groesse.y) ||
        !LadeDxt1InTextur(textur->getNativeHandle(), groesse.x, groesse.y, bloecke)) {
        delete textur;
        return nullptr;
    }
    return textur;
}

}  // namespace

CQRohBild::~CQRohBild() { delete Bild; }

// Bild, Textur and Ladebereich are left alone, because copies share them with the registry record.
// A cut-out's area usually is the member EigenerBereich, which must not be deleted.
SpriteTextur::~SpriteTextur() {
    if (EigenerAusschnitt) {
        if (Ausschnitt != &EigenerBereich) delete Ausschnitt;
        delete AusschnittTextur;
    }
    Ausschnitt = nullptr;
    AusschnittTextur = nullptr;
}

// For a cell within a larger texture the size is the cell's, not the sheet's, so scale and centre
// fit the visible part. Without any texture it is 0 x 0.
sf::Vector2u SpriteTextur::GibGroesse() const {
    if (Zelle.width > 0) return sf::Vector2u(static_cast<unsigned>(Zelle.width), static_cast<unsigned>(Zelle.height));
    const sf::Texture* bild = GibTextur();
    return bild ? bild->getSize() : sf::Vector2u();
}

// The sprite goes before the record, whose cut-out texture it may point to. Deleting the record is
// why an instance must never hold one from the registry.
SpriteInstanz::~SpriteInstanz() {
    delete Sprite;
    delete Textur;
    Sprite = nullptr;
    Textur = nullptr;
}

CQSpriteVrw::CQSpriteVrw() = default;

CQSpriteVrw::~CQSpriteVrw() {
    // Here, unlike in copies, the three pointers are owned, so they are freed before the record
    // that holds them.
    for (const SpriteTextur* textur : Eigene) {
        delete textur->Ladebereich;
        delete textur->Bild;
        delete textur->Textur;
        delete textur;
    }
    Eigene.clear();
}

// If the given name does not exist, its last three letters are exchanged: for a.jpg it tries
// a.png, a.gif and a.bmp, for other endings jpg comes first. An empty result means that no file
// was found.
CQString CQSpriteVrw::SucheBildDatei(const CQString& datei) {
    CQString pfad;
    pfad.Format("%s/%s", TexturenOrdner.CStr(), datei.CStr());
    if (DateiExistiert(pfad)) return pfad;
    const int32_t laenge = pfad.GetLength();
    if (laenge < 3) return CQString();
    const CQString stamm = pfad.Left(laenge - 3);
    const char* erste = pfad.Right(3).EqualsNoCase("jpg") ? "png" : "jpg";
    for (const char* endung : {erste, "gif", "bmp"}) {
        const CQString versuch = stamm + endung;
        if (DateiExistiert(versuch)) return versuch;
    }
    return CQString();
}

bool CQSpriteVrw::LadeBild(const CQString& datei, sf::Image& bild) {
    const CQString pfad = SucheBildDatei(datei);
    if (pfad.GetLength() == 0) return false;
    if (!bild.loadFromFile(pfad.GibText())) return false;
    // Only pixels that match the key exactly become transparent; a grey of 191 stays visible.
    bild.createMaskFromColor(SchluesselGrau, 0);
    return true;
}

bool CQSpriteVrw::LadeTextur(const CQString& name, const CQString& datei, const sf::IntRect& bereich) {
    if (name.GetLength() == 0) return false;
    // A name holds its first picture; no need to decode another.
    if (FindeTextur(name)) return true;
    // A missing or broken picture is not probed and decoded again on every call.
    const std::pair<std::string, std::string> versuch(name.GibText(), datei.GibText());
    // The key is the pair of name and file, so the same name with another file still gets its try.
    if (Fehlversuche.count(versuch)) return false;

    CQRohBild roh;
    LeseRohBild(datei, false, roh);
    return Registriere(name, versuch, roh, bereich, true);
}

// Writes to roh alone and to no registry member, so reading and encoding can run apart from the
// registration in NimmRohBild. A roh used before may be passed in again: its old picture and
// blocks are dropped first.
void CQSpriteVrw::LeseRohBild(const CQString& datei, bool dxt1, CQRohBild& roh, bool bildBehalten) {
    delete roh.Bild;
    roh.Bild = new sf::Image();
    roh.Dxt1.clear();
    roh.Geladen = LadeBild(datei, *roh.Bild);
    // Stored separately because the picture may be freed below, while the texture made from the
    // blocks still needs its size.
    roh.Groesse = roh.Bild->getSize();
    if (roh.Geladen && dxt1) KodiereDxt1(*roh.Bild, roh.Dxt1);
    // Freed on the reading thread, its pages serve the thread's next picture.
    if (!bildBehalten && !roh.Dxt1.empty()) {
        delete roh.Bild;
        roh.Bild = nullptr;
    }
}

bool CQSpriteVrw::NimmRohBild(const CQString& name, const CQString& datei, CQRohBild& roh,
                              bool bildBehalten) {
    if (name.GetLength() == 0) return false;
    // An existing name counts as success; roh then stays as it is and is freed by its holder.
    if (FindeTextur(name)) return true;
    const std::pair<std::string, std::string> versuch(name.GibText(), datei.GibText());
    if (Fehlversuche.count(versuch)) return false;
    return Registriere(name, versuch, roh, sf::IntRect(), bildBehalten);
}

bool CQSpriteVrw::KannDxt1() { return TexturNimmtDxt1(); }

// Tries the compressed blocks first, but only for a whole picture whose pixels are not kept, then
// the pixels themselves. An area with a width below 1 means the whole picture, whatever its other
// values. On success the registry owns the texture and possibly the pixels.
bool CQSpriteVrw::Registriere(const CQString& name, const std::pair<std::string, std::string>& versuch,
                              CQRohBild& roh, const sf::IntRect& bereich, bool bildBehalten) {
    sf::Texture* textur = nullptr;
    if (roh.Geladen) {
        // Kept pixels are the texture's own: cut-outs show parts of it.
        if (!roh.Dxt1.empty() && bereich.width < 1 && !(bildBehalten && roh.Bild))
            textur = MacheDxt1Textur(roh.Groesse, roh.Dxt1);
        // The driver refused the blocks of a picture whose pixels went: read it again.
        if (!textur && !roh.Bild) {
            roh.Bild = new sf::Image();
            if (!LadeBild(CQString(versuch.second.c_str()), *roh.Bild)) roh.Geladen = false;
        }
        if (!textur && roh.Geladen)
            textur = MacheTextur(*roh.Bild, bereich.width >= 1 ? bereich : sf::IntRect());
    }
    // The swap gives the memory back at once; clear() would keep the capacity in roh.
    std::vector<uint8_t>().swap(roh.Dxt1);
    if (!textur) {
        Fehlversuche.insert(versuch);
        return false;
    }

    SpriteTextur* eintrag = new SpriteTextur();
    // An area's cut-outs are measured in the whole picture: keep it then.
    if (bildBehalten || bereich.width >= 1) {
        // Ownership moves to the record, and roh.Bild is cleared so that the CQRohBild destructor
        // does not free it too. It can be null when the pixels went after encoding; KopiereTextur
        // then reads them back from the texture.
        eintrag->Bild = roh.Bild;
        roh.Bild = nullptr;
    }
    eintrag->Textur = textur;
    if (bereich.width >= 1) eintrag->Ladebereich = new sf::IntRect(bereich);
    eintrag->Schluessel = name;
    Texturen.SetAt(name, eintrag);
    // Texturen finds records by name, Eigene decides which ones are freed and which pointers are
    // still valid.
    Eigene.insert(eintrag);
    return true;
}

SpriteTextur* CQSpriteVrw::FindeTextur(const CQString& name) const {
    if (name.GetLength() == 0) return nullptr;
    return static_cast<SpriteTextur*>(Texturen.Lookup(name));
}

// Compares the address only and does not follow it, so a pointer to a record already freed may be
// asked about.
bool CQSpriteVrw::IstRegistriert(const SpriteTextur* textur) const {
    return textur && Eigene.count(textur) > 0;
}

SpriteTextur* CQSpriteVrw::GueltigeTextur(const SpriteTextur* link, const CQString& name) const {
    // The order matters: link is read only once it is known to be registered. The key is compared
    // because a new record can have taken the address of an old one.
    if (IstRegistriert(link) && link->Schluessel == name) return const_cast<SpriteTextur*>(link);
    return FindeTextur(name);
}

CQSprite::~CQSprite() { EntferneAlle(); }

SpriteTextur* CQSprite::KopiereTextur(const CQString& name, const sf::IntRect* bereich) {
    SpriteTextur* quelle = FindeTextur(name);
    // Without an area the caller gets the registry record itself and must not delete it; with an
    // area it gets a new record of its own.
    if (!bereich || !quelle) return quelle;

    SpriteTextur* kopie = new SpriteTextur();
    kopie->Name = quelle->Name;
    kopie->Ladebereich = quelle->Ladebereich;
    kopie->Bild = quelle->Bild;
    kopie->Textur = quelle->Textur;
    // An area without width or height gives a plain copy that shows the same texture as the
    // source.
    if (bereich->width > 0 && bereich->height > 0) {
        // A kept whole picture is its texture pixel for pixel.
        if (quelle->Bild && quelle->Textur && !quelle->Ladebereich &&
            quelle->Textur->getSize() == quelle->Bild->getSize()) {
            sf::IntRect zelle;
            // The cell shares the sheet's texture, so sprites from one sheet can go into one batch
            // in ZeichneSprites. An area completely outside the picture gives null.
            if (!PasseBereichAn(*bereich, quelle->Bild->getSize(), zelle)) {
                delete kopie;
                return nullptr;
            }
            kopie->Zelle = zelle.width > 0 ? zelle
                                           : sf::IntRect(0, 0, static_cast<int>(quelle->Bild->getSize().x),
                                                         static_cast<int>(quelle->Bild->getSize().y));
            kopie->EigenerBereich = *bereich;
            kopie->Ausschnitt = &kopie->EigenerBereich;
            // Set although no texture was made: deleting the null AusschnittTextur does nothing,
            // and the destructor recognises the area as its member.
            kopie->EigenerAusschnitt = true;
            return kopie;
        }
        sf::Texture* ausschnitt = nullptr;
        if (quelle->Bild) {
            ausschnitt = MacheTextur(*quelle->Bild, *bereich);
        } else if (quelle->Textur) {
            // Pictures not kept are read back from the texture; the pixel
            // sheets, which most cut-outs come from, are kept.
            const sf::Image zurueck = quelle->Textur->copyToImage();
            ausschnitt = MacheTextur(zurueck, *bereich);
        }
        // A cut-out outside the picture would be a sprite without size.
        if (!ausschnitt) {
            delete kopie;
            return nullptr;
        }
        kopie->EigenerBereich = *bereich;
        kopie->Ausschnitt = &kopie->EigenerBereich;
        kopie->AusschnittTextur = ausschnitt;
        kopie->EigenerAusschnitt = true;
    }
    return kopie;
}

// groesse is half the width on screen: 16 for a texture 64 wide gives 2 * 16 / 64 = 0.5. A
// reference above 0 replaces the width, the first one before the second. For "a_32_40_50_0" and
// size 25 the origin is (32, 40) and the scale 2 * 25 / 50 = 1.
float CQSprite::Skalierung(SpriteTextur* textur, double groesse) {
    if (!textur) return 1.0f;
    const double breite = static_cast<double>(textur->GibGroesse().x);

    if (!textur->IstAusschnitt() && std::fabs(textur->UrsprungX) < 1e-6 &&
        std::fabs(textur->UrsprungY) < 1e-6 && textur->Name.GetLength() > 0 && textur->Name.Find("_") > 0) {
        // name_originX_originY_reference1_reference2
        const CQString trenner("_");
        textur->UrsprungX = textur->Name.Token(2, trenner).ToFloat();
        textur->UrsprungY = textur->Name.Token(3, trenner).ToFloat();
        textur->Bezug1 = textur->Name.Token(4, trenner).ToFloat();
        textur->Bezug2 = textur->Name.Token(5, trenner).ToFloat();
    }

    if (textur->Bezug1 > 0.0f) return ZuFloat(2.0 * groesse / textur->Bezug1);
    if (textur->Bezug2 > 0.0f) return ZuFloat(2.0 * groesse / textur->Bezug2);
    // A texture without width cannot be scaled to a size.
    if (breite <= 0.0) return 1.0f;
    return ZuFloat(2.0 * groesse / breite);
}

uint32_t CQSprite::NeuesSprite(int32_t ebene, int32_t layer, uint32_t nr, sf::Color farbe,
                               const CQPunkt& position, double groesse, double minGroesse,
                               double winkel) {
    SpriteTextur* vorlage = Vorlage;
    // The template is used up whatever happens next; a second call with it would give two
    // instances the same record to delete.
    Vorlage = nullptr;
    if (!vorlage) return 0;
    // A registry record never goes to an instance, which would free it.
    if (IstRegistriert(vorlage)) {
        SpriteTextur* kopie = new SpriteTextur();
        kopie->Name = vorlage->Name;
        kopie->Ladebereich = vorlage->Ladebereich;
        kopie->Bild = vorlage->Bild;
        kopie->Textur = vorlage->Textur;
        vorlage = kopie;
    }
    // A number in use keeps its instance unchanged. The record taken from Vorlage belongs to this
    // call by now and has to go.
    if (NrIndex.count(nr)) {
        delete vorlage;
        return nr;
    }

    SpriteInstanz* instanz = new SpriteInstanz();
    instanz->Nr = nr;
    instanz->Textur = vorlage;
    instanz->Farbe = farbe;
    instanz->Position = position;
    instanz->Groesse = groesse;
    instanz->MinGroesse = minGroesse;
    instanz->Winkel = winkel;
    // Must run before setOrigin below, because Skalierung also reads the origin from the name and
    // writes it into the record.
    instanz->Skala = Skalierung(vorlage, groesse);
    instanz->Sichtbar = true;
    instanz->Ebene = ebene;
    instanz->Layer = layer;

    sf::Sprite* sprite = new FreiSprite();
    const sf::Texture* bild = vorlage->GibTextur();
    if (bild) sprite->setTexture(*bild, true);
    // Has to follow setTexture, which with true resets the rectangle to the whole texture.
    if (bild && vorlage->Zelle.width > 0) sprite->setTextureRect(vorlage->Zelle);
    if (vorlage->UrsprungX != 0.0f || vorlage->UrsprungY != 0.0f) {
        sprite->setOrigin(vorlage->UrsprungX, vorlage->UrsprungY);
    } else if (bild) {
        // This local size hides the parameter groesse within the block. Without an origin from the
        // name the middle of the picture lies on the position.
        const sf::Vector2u groesse = vorlage->GibGroesse();
        sprite->setOrigin(groesse.x / 2.0f, groesse.y / 2.0f);
    }
    sprite->setRotation(ZuFloat(winkel * GradProRadiant));
    const float skala = ZuFloat(instanz->Skala);
    sprite->setScale(skala, skala);
    sprite->setColor(farbe);
    sprite->setPosition(ZuFloat(position.x + 0.5), ZuFloat(position.y + 0.5));
    instanz->Sprite = sprite;

    if (FreieKnoten.empty()) {
        NrIndex[nr] = instanz;
    } else {
        // A map node from a removed sprite is used again, which saves an allocation. Its key can
        // be changed only while it is outside the map, and the insert succeeds because nr was
        // found to be free above.
        auto knoten = std::move(FreieKnoten.back());
        FreieKnoten.pop_back();
        knoten.key() = nr;
        knoten.mapped() = instanz;
        NrIndex.insert(std::move(knoten));
    }
    // The order of this list is the drawing order: later sprites cover earlier ones.
    Instanzen.push_back(instanz);
    return nr;
}

// Uses a texture from outside the registry. It is borrowed and not freed with the instance, so it
// must live at least as long as the sprite.
uint32_t CQSprite::SetzeSprite(int32_t ebene, int32_t layer, uint32_t nr, const CQString& name,
                               const sf::Texture* textur, sf::Color farbe, const CQPunkt& position,
                               double groesse, double minGroesse, double winkel) {
    Vorlage = nullptr;
    if (!textur) return 0;
    SpriteTextur* eintrag = new SpriteTextur();
    eintrag->Name = name;
    eintrag->Textur = textur;
    Vorlage = eintrag;
    return NeuesSprite(ebene, layer, nr, farbe, position, groesse, minGroesse, winkel);
}

// Position and angle are just stored; ZeichneSprites hands them to the SFML sprite. Scale and
// colour go there directly, but only when they differ, and a null farbe keeps the colour.
void CQSprite::AktualisiereSprite(SpriteInstanz* instanz, const CQPunkt& position, double groesse,
                                  double winkel, bool sichtbar, const sf::Color* farbe) {
    if (!instanz) return;
    instanz->Sichtbar = sichtbar;
    instanz->Position = position;
    instanz->Winkel = winkel;
    if (!instanz->Sprite) return;

    // A negative size asks for its amount, but not less than the minimum: with a minimum of 5, -3
    // becomes 5 and -8 becomes 8. A positive size ignores the minimum.
    if (groesse < 0.0) groesse = std::max(instanz->MinGroesse, -groesse);
    if (std::fabs(groesse - instanz->Groesse) >= 1e-6) {
        instanz->Groesse = groesse;
        instanz->Skala = instanz->Textur ? Skalierung(instanz->Textur, groesse) : 1.0;
        const float skala = ZuFloat(instanz->Skala);
        instanz->Sprite->setScale(skala, skala);
    }
    if (farbe && *farbe != instanz->Farbe) {
        instanz->Farbe = *farbe;
        instanz->Sprite->setColor(*farbe);
    }
}

SpriteInstanz* CQSprite::Finde(uint32_t nr) const {
    const auto it = NrIndex.find(nr);
    return it == NrIndex.end() ? nullptr : it->second;
}

bool CQSprite::Entferne(uint32_t nr) {
    const auto it = NrIndex.find(nr);
    if (it == NrIndex.end()) return false;
    // Fetched before the node leaves the map, as the iterator must not be used for access
    // afterwards.
    SpriteInstanz* instanz = it->second;
    if (FreieKnoten.size() < kFreieKnoten)
        FreieKnoten.push_back(NrIndex.extract(it));
    else
        NrIndex.erase(it);
    // Relies on every numbered instance being in the list exactly once. The search is linear, and
    // erase keeps the drawing order of the rest.
    Instanzen.erase(std::find(Instanzen.begin(), Instanzen.end(), instanz));
    delete instanz;
    return true;
}

void CQSprite::EntferneAlle() {
    Vorlage = nullptr;
    for (SpriteInstanz* instanz : Instanzen) delete instanz;
    // The swap releases the list's memory, and the spare nodes go as well, so nothing is held for
    // later sprites.
    std::vector<SpriteInstanz*>().swap(Instanzen);
    NrIndex.clear();
    FreieKnoten.clear();
}

// Draws the collected triangles in one call with their common texture. The corners are already
// transformed, so the default state without a transform is right. Clearing keeps the capacity for
// the next batch.
void CQSprite::ZeichneStapel(sf::RenderTarget& ziel) {
    if (!Stapel.empty()) {
        sf::RenderStates zustand = sf::RenderStates::Default;
        zustand.texture = StapelTextur;
        ziel.draw(Stapel.data(), Stapel.size(), sf::Triangles, zustand);
    }
    Stapel.clear();
    StapelTextur = nullptr;
}

// A value of -1 for ebene or layer lets all of them through. While Aktiv is off nothing happens
// and the visibility switches stay as they are.
void CQSprite::ZeichneSprites(sf::RenderTarget& ziel, int32_t ebene, int32_t layer) {
    if (!Aktiv) return;
    Stapel.clear();
    StapelTextur = nullptr;
    for (SpriteInstanz* instanz : Instanzen) {
        if (!instanz->Sichtbar || !instanz->Sprite) continue;
        if (ebene != -1 && ebene != instanz->Ebene) continue;
        if (layer != -1 && layer != instanz->Layer) continue;
        sf::Sprite& sprite = *instanz->Sprite;
        sprite.setPosition(ZuFloat(instanz->Position.x + 0.5), ZuFloat(instanz->Position.y + 0.5));
        // Drehung turns every sprite by the same extra angle without changing the stored one.
        sprite.setRotation(ZuFloat((instanz->Winkel + Drehung) * GradProRadiant));
        // Visibility lasts for one pass: a sprite has to be reported again through
        // AktualisiereSprite to be drawn next time. Sprites skipped by the filters above keep
        // their switch for a later pass with their layer.
        instanz->Sichtbar = false;
        // A sprite without texture draws nothing.
        const sf::Texture* textur = sprite.getTexture();
        if (!textur) continue;
        // A change of texture ends the batch, which keeps the drawing order: textures A, A, B, A
        // give three draw calls.
        if (textur != StapelTextur) {
            ZeichneStapel(ziel);
            StapelTextur = textur;
        }
        // The corners and texture corners of sf::Sprite, in the order of its
        // triangle strip, so each triangle is rasterised as before.
        const sf::FloatRect rand = sprite.getLocalBounds();
        const sf::IntRect& r = sprite.getTextureRect();
        const float links = static_cast<float>(r.left);
        const float oben = static_cast<float>(r.top);
        const float rechts = links + static_cast<float>(r.width);
        const float unten = oben + static_cast<float>(r.height);
        const sf::Transform& form = sprite.getTransform();
        const sf::Color farbe = sprite.getColor();
        const sf::Vertex ecke[4] = {
            sf::Vertex(form.transformPoint(0.0f, 0.0f), farbe, sf::Vector2f(links, oben)),
            sf::Vertex(form.transformPoint(0.0f, rand.height), farbe, sf::Vector2f(links, unten)),
            sf::Vertex(form.transformPoint(rand.width, 0.0f), farbe, sf::Vector2f(rechts, oben)),
            sf::Vertex(form.transformPoint(rand.width, rand.height), farbe, sf::Vector2f(rechts, unten))};
        // The strip 0, 1, 2, 3 becomes the triangles 0, 1, 2 and 2, 1, 3, which share the edge
        // between corners 1 and 2.
        Stapel.insert(Stapel.end(), {ecke[0], ecke[1], ecke[2], ecke[2], ecke[1], ecke[3]});
    }
    // Draws the last batch, which no change of texture has ended.
    ZeichneStapel(ziel);
}
