#include "game/CQSpeicherNamen.h"

#include <string>

#include "base/Konstanten.h"

CQString SichererNamensTeil(const CQString& teil) {
    std::string sauber;
    sauber.reserve(static_cast<size_t>(teil.GetLength()) + 1);
    // A leading dot would make a hidden file or the "." and ".." folders.
    if (teil.GetLength() > 0 && teil.GibText()[0] == '.') sauber += '_';
    for (const char c : teil.GibText()) {
        const unsigned char b = static_cast<unsigned char>(c);
        const bool fremd = c == '/' || c == '\\' || b < 0x20 || b == 0x7F;
        sauber += fremd ? '_' : c;
    }
    if (sauber.size() > static_cast<size_t>(MaxNamensTeil))
        sauber.resize(static_cast<size_t>(MaxNamensTeil));
    return CQString(sauber);
}

CQString SpeicherPfad(const CQString& spieler, const CQString& name, const CQString& endung) {
    return SaveOrdner + "/" + SichererNamensTeil(spieler) + "#" + SichererNamensTeil(name) + "." +
           SichererNamensTeil(endung);
}

CQString SpeicherPfad(const CQString& spielName, const CQString& endung) {
    const int32_t trenner = spielName.Find("#");
    if (trenner < 0)
        return SaveOrdner + "/" + SichererNamensTeil(spielName) + "." + SichererNamensTeil(endung);
    return SpeicherPfad(spielName.Left(trenner), spielName.Mid(trenner + 1), endung);
}
