/*
 * Converts a cursor between the bytes of its file and a top-down RGBA picture. LadeCurBild fetches
 * the bytes and hands them to LeseCurBild, which checks directory, entry and picture header in
 * turn before it touches a pixel. SchreibeCurBild lays out the same parts with a single entry.
 * Both directions turn the row order round and swap red and blue, and both take the mask's row
 * length from MaskenZeile.
 */
#include "base/CQCurBild.h"

#include <fstream>

#include "platform/Dateien.h"

namespace {

constexpr std::size_t VerzeichnisKopf = 6;    // reserved, type, count
constexpr std::size_t VerzeichnisEintrag = 16;
constexpr uint32_t InfoKopf = 40;             // BITMAPINFOHEADER
constexpr uint16_t TypCursor = 2;
constexpr uint32_t MaxSeite = 256;            // the entry's size byte, 0 meaning 256

// Put together byte by byte, so p needs no alignment. The caller must have made sure that two
// bytes are there.
uint16_t Wort(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint32_t DoppelWort(const uint8_t* p) {
    // Each byte is widened before the shift; as an int, a top byte of 128 or more would be shifted
    // into the sign.
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

void HaengeWort(std::vector<uint8_t>& aus, uint32_t wert) {
    aus.push_back(static_cast<uint8_t>(wert));
    aus.push_back(static_cast<uint8_t>(wert >> 8));
}

void HaengeDoppelWort(std::vector<uint8_t>& aus, uint32_t wert) {
    HaengeWort(aus, wert & 0xFFFFu);
    HaengeWort(aus, wert >> 16);
}

// Bytes of one row of the AND mask: one bit a pixel, rows padded to 4 bytes.
std::size_t MaskenZeile(uint32_t breite) {
    // Rounds up to whole 32-bit groups: 32 pixels take 4 bytes, 33 take 8.
    return ((breite + 31) / 32) * 4;
}

}  // namespace

bool CQCurBild::IstGueltig() const {
    return Breite >= 1 && Breite <= MaxSeite && Hoehe >= 1 && Hoehe <= MaxSeite && HotX < Breite &&
           HotY < Hoehe && Pixel.size() == static_cast<std::size_t>(Breite) * Hoehe * 4;
}

bool LeseCurBild(const uint8_t* daten, std::size_t laenge, CQCurBild& bild) {
    // Covers the header and one entry, 22 bytes, which is as far as the fixed offsets below reach
    // before the picture itself.
    if (!daten || laenge < VerzeichnisKopf + VerzeichnisEintrag)
        return false;
    const std::size_t anzahl = Wort(daten + 4);
    if (Wort(daten) != 0 || Wort(daten + 2) != TypCursor || anzahl == 0)
        return false;
    // The whole directory must fit, although only its first entry is used. The count is 16 bits
    // wide, so the largest result is 6 + 65535 * 16 = 1048566 and cannot overflow.
    const std::size_t verzeichnis = VerzeichnisKopf + anzahl * VerzeichnisEintrag;
    if (verzeichnis > laenge)
        return false;

    const uint8_t* eintrag = daten + VerzeichnisKopf;
    const uint32_t breite = eintrag[0] == 0 ? MaxSeite : eintrag[0];
    const uint32_t hoehe = eintrag[1] == 0 ? MaxSeite : eintrag[1];
    const uint32_t hotX = Wort(eintrag + 4);
    const uint32_t hotY = Wort(eintrag + 6);
    // Held in 64 bits so that the sum of start and size below cannot wrap and slip under the file
    // length.
    const uint64_t groesse = DoppelWort(eintrag + 8);
    const uint64_t anfang = DoppelWort(eintrag + 12);
    // The picture lies behind the directory and inside the file.
    if (anfang < verzeichnis || anfang + groesse > laenge || groesse < InfoKopf)
        return false;
    if (hotX >= breite || hotY >= hoehe)
        return false;

    const uint8_t* kopf = daten + anfang;
    const int32_t dibBreite = static_cast<int32_t>(DoppelWort(kopf + 4));
    // Signed, as the header defines it: a negative height, which marks rows stored top-down, never
    // equals the doubled height and is refused.
    const int32_t dibHoehe = static_cast<int32_t>(DoppelWort(kopf + 8));
    // A PNG picture starts with its signature where the header size stands.
    if (DoppelWort(kopf) != InfoKopf || dibBreite != static_cast<int32_t>(breite) ||
        dibHoehe != static_cast<int32_t>(2 * hoehe) || Wort(kopf + 12) != 1 || Wort(kopf + 14) != 32 ||
        DoppelWort(kopf + 16) != 0)
        return false;
    const std::size_t farbZeile = static_cast<std::size_t>(breite) * 4;
    const std::size_t maskenZeile = MaskenZeile(breite);
    // The colour rows and the mask rows must both fit in the entry's size. A 32 x 32 picture needs
    // 40 + (128 + 4) * 32 = 4264 bytes.
    if (InfoKopf + (farbZeile + maskenZeile) * hoehe > groesse)
        return false;

    const uint8_t* farben = kopf + InfoKopf;
    const uint8_t* maske = farben + farbZeile * hoehe;
    bool mitAlpha = false;
    // Looks at bytes 3, 7, 11 and so on, the alpha of each pixel. One that is not 0 makes the
    // alpha channel count for the whole picture.
    for (std::size_t i = 3; i < farbZeile * hoehe; i += 4)
        mitAlpha = mitAlpha || farben[i] != 0;

    CQCurBild neu;
    neu.Breite = breite;
    neu.Hoehe = hoehe;
    neu.HotX = hotX;
    neu.HotY = hotY;
    neu.Pixel.resize(farbZeile * hoehe);
    for (uint32_t y = 0; y < hoehe; ++y) {
        // Stored bottom-up.
        const uint8_t* quelle = farben + farbZeile * (hoehe - 1 - y);
        const uint8_t* maskenQuelle = maske + maskenZeile * (hoehe - 1 - y);
        uint8_t* ziel = neu.Pixel.data() + farbZeile * y;
        for (uint32_t x = 0; x < breite; ++x) {
            // The leftmost pixel is the highest bit: pixel 10 is found in byte 1, shifted down by
            // 5. A set bit means transparent.
            const bool durchsichtig = (maskenQuelle[x / 8] >> (7 - x % 8)) & 1;
            // The file stores blue, green, red; the picture wants red, green, blue.
            ziel[4 * x + 0] = quelle[4 * x + 2];
            ziel[4 * x + 1] = quelle[4 * x + 1];
            ziel[4 * x + 2] = quelle[4 * x + 0];
            ziel[4 * x + 3] = mitAlpha ? quelle[4 * x + 3] : durchsichtig ? 0 : 255;
        }
    }
    bild = std::move(neu);
    return true;
}

std::vector<uint8_t> SchreibeCurBild(const CQCurBild& bild) {
    std::vector<uint8_t> aus;
    if (!bild.IstGueltig())
        return aus;
    const uint32_t farbZeile = bild.Breite * 4;
    const uint32_t maskenZeile = static_cast<uint32_t>(MaskenZeile(bild.Breite));
    // 32 bits are plenty, since IstGueltig has bounded the sides: 256 x 256 gives 40 + (1024 + 32)
    // * 256 = 270376.
    const uint32_t groesse = InfoKopf + (farbZeile + maskenZeile) * bild.Hoehe;
    const uint32_t anfang = VerzeichnisKopf + VerzeichnisEintrag;
    aus.reserve(anfang + groesse);

    HaengeWort(aus, 0);
    HaengeWort(aus, TypCursor);
    HaengeWort(aus, 1);
    aus.push_back(static_cast<uint8_t>(bild.Breite & 0xFFu));  // 256 is written as 0
    aus.push_back(static_cast<uint8_t>(bild.Hoehe & 0xFFu));
    aus.push_back(0);  // colour count
    aus.push_back(0);
    HaengeWort(aus, bild.HotX);
    HaengeWort(aus, bild.HotY);
    HaengeDoppelWort(aus, groesse);
    HaengeDoppelWort(aus, anfang);

    HaengeDoppelWort(aus, InfoKopf);
    HaengeDoppelWort(aus, bild.Breite);
    HaengeDoppelWort(aus, 2 * bild.Hoehe);  // colours and mask
    HaengeWort(aus, 1);                     // planes
    HaengeWort(aus, 32);                    // bits a pixel
    HaengeDoppelWort(aus, 0);               // uncompressed
    // Picture bytes without the header, so 40 less than the size in the entry.
    HaengeDoppelWort(aus, (farbZeile + maskenZeile) * bild.Hoehe);
    // These 16 bytes bring the header to the 40 that InfoKopf announces.
    for (int i = 0; i < 4; ++i) HaengeDoppelWort(aus, 0);  // resolution, palette

    // Counts from the last row down to 0. The test comes before the decrement because an unsigned
    // y never falls below 0.
    for (uint32_t y = bild.Hoehe; y-- > 0;) {
        const uint8_t* zeile = bild.Pixel.data() + static_cast<std::size_t>(farbZeile) * y;
        for (uint32_t x = 0; x < bild.Breite; ++x) {
            const uint8_t* p = zeile + 4 * x;
            // A transparent pixel is black, so that the screen shows through unchanged.
            const bool sichtbar = p[3] != 0;
            aus.push_back(sichtbar ? p[2] : 0);
            aus.push_back(sichtbar ? p[1] : 0);
            aus.push_back(sichtbar ? p[0] : 0);
            aus.push_back(p[3]);
        }
    }
    // The mask follows the colours, again bottom row first. Each row starts as zeros, so the
    // padding bits stay 0; a transparent pixel 10 sets 0x20 in byte 1.
    for (uint32_t y = bild.Hoehe; y-- > 0;) {
        std::vector<uint8_t> zeile(maskenZeile, 0);
        for (uint32_t x = 0; x < bild.Breite; ++x)
            if (bild.Pixel[(static_cast<std::size_t>(bild.Breite) * y + x) * 4 + 3] == 0)
                zeile[x / 8] = static_cast<uint8_t>(zeile[x / 8] | (0x80u >> (x % 8)));
        aus.insert(aus.end(), zeile.begin(), zeile.end());
    }
    return aus;
}

bool LadeCurBild(const char* pfad, CQCurBild& bild) {
    if (!pfad || !PfIstLesbareDatei(pfad))
        return false;
    // Opened at its end, so that tellg gives the size; the position must go back to 0 before the
    // read.
    std::ifstream datei(pfad, std::ios::binary | std::ios::ate);
    if (!datei)
        return false;
    const std::streamoff groesse = datei.tellg();
    // Tested before the buffer is allocated, so a huge file costs no memory.
    if (groesse < 0 || static_cast<uint64_t>(groesse) > MaxCurDatei)
        return false;
    std::vector<uint8_t> bytes(static_cast<std::size_t>(groesse));
    datei.seekg(0);
    datei.read(reinterpret_cast<char*>(bytes.data()), groesse);
    // A file cut short meanwhile gives what arrived.
    return LeseCurBild(bytes.data(), static_cast<std::size_t>(datei.gcount()), bild);
}
