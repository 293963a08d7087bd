#include "game/RechnerId.h"

#include <cstring>

#include "platform/RechnerKennung.h"

namespace {

// The number 1 stands in when no disk or volume gives a serial.
constexpr uint32_t kErsatzNummer = 1;
// A disk serial holds at most 20 characters.
constexpr std::size_t kSerienLaenge = 20;
constexpr int32_t kSerienWort = 10;  // first identify word of the serial

// Blanks at the end cleared down to the second character: the first is
// never cleared.
void SchneideLeerzeichen(char* text, std::size_t letzter) {
    for (std::size_t i = letzter; i >= 1 && text[i] == ' '; --i) text[i] = '\0';
}

}  // namespace

int32_t KennungAusSeriennummer(const char* seriennummer) {
    const char* p = seriennummer;
    if (std::strncmp(p, "WD-W", 4) == 0) p += 4;
    uint64_t v = 0;
    for (; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c == ' ' || c == '-') continue;
        uint64_t wert = 0;
        if (c >= '0' && c <= '9') wert = c - '0';
        else if (c >= 'A' && c <= 'Z') wert = c - 'A' + 10u;
        else if (c >= 'a' && c <= 'z') wert = c - 'a' + 10u;
        // Factor 10, not 36: neighbouring letters overlap.
        v = v * 10u + wert;
    }
    // A value the wrap made negative keeps its low 32 bits.
    if (static_cast<int64_t>(v) > 0x0FFFFFFF) return static_cast<int32_t>(v % 0x10000000u);
    return static_cast<int32_t>(static_cast<uint32_t>(v));
}

CQString SeriennummerAusIdentifyDaten(const uint32_t worte[256]) {
    char text[kSerienLaenge + 1] = {};
    for (int32_t i = 0; i < 10; ++i) {
        const uint32_t w = worte[kSerienWort + i] & 0xFFFFu;
        text[2 * i] = static_cast<char>(w >> 8);
        text[2 * i + 1] = static_cast<char>(w & 0xFFu);
    }
    SchneideLeerzeichen(text, kSerienLaenge - 1);
    return CQString(text);
}

int32_t RechnerKennung(const std::string& wurzel) {
    RkPlatte platte;
    if (!RkLesePlatte(wurzel, platte)) return 0;
    CQString seriennummer;
    if (platte.bSektor) {
        uint32_t worte[256];
        for (int32_t i = 0; i < 256; ++i)
            worte[i] = static_cast<uint32_t>(platte.aSektor[2 * i]) | static_cast<uint32_t>(platte.aSektor[2 * i + 1]) << 8;
        seriennummer = SeriennummerAusIdentifyDaten(worte);
    } else {
        char text[kSerienLaenge + 1] = {};
        std::strncpy(text, platte.sSeriennummer.c_str(), kSerienLaenge);
        const std::size_t laenge = std::strlen(text);
        if (laenge > 1) SchneideLeerzeichen(text, laenge - 1);
        seriennummer = CQString(text);
    }
    return KennungAusSeriennummer(seriennummer.CStr());
}

int32_t VolumeKennung(const char* wurzelPfad, const std::string& wurzel) {
    static const char* const kLaufwerke[3][2] = {{"c:/", "/"}, {"d:/", "/home"}, {"e:/", "/boot"}};
    for (const auto& l : kLaufwerke)
        if (std::strcmp(wurzelPfad, l[0]) == 0) return static_cast<int32_t>(RkVolumeNummer(wurzel, l[1]));
    return 0;
}

CQString RechnerIdAusNummer(uint32_t nummer) {
    uint32_t n = nummer == 0 ? kErsatzNummer : nummer;
    // Below 100000000 before each step, so the product stays below 2^32.
    while (n < 100000000u)
        n *= 23u;
    const int32_t mitVorzeichen = static_cast<int32_t>(n);
    // 0x80000000 has no positive counterpart and stays negative.
    const int32_t betrag = mitVorzeichen == INT32_MIN ? mitVorzeichen
                           : mitVorzeichen < 0       ? -mitVorzeichen
                                                     : mitVorzeichen;
    CQString text;
    text.Format("#%d", betrag);
    return text;
}

CQString ErmittleRechnerId(const std::string& wurzel) {
    int32_t n = RechnerKennung(wurzel);
    for (const char* laufwerk : {"c:/", "d:/", "e:/"})
        if (n == 0) n = VolumeKennung(laufwerk, wurzel);
    return RechnerIdAusNummer(static_cast<uint32_t>(n));
}
