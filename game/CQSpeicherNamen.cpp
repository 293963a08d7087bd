#include "game/CQSpeicherNamen.h"

#include <cstdio>
#include <string>

#include "base/Konstanten.h"

namespace {

// Bytes of the mark a cleaned name ends in: "~" and eight hex digits.
constexpr size_t kMarkeLaenge = 9;

// FNV-1a over the bytes: the same on every machine and every run, so a
// player's cleaned name names the same file on the next start.
uint32_t NamensHash(const std::string& text) {
    uint32_t h = 2166136261u;
    for (const char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}

// True when the text ends in a mark as a cleaned name does.
bool EndetInMarke(const std::string& text) {
    if (text.size() < kMarkeLaenge || text[text.size() - kMarkeLaenge] != '~') return false;
    for (size_t i = text.size() - kMarkeLaenge + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

}  // namespace

CQString SichererNamensTeil(const CQString& teil) {
    const std::string& roh = teil.GibText();
    std::string sauber;
    sauber.reserve(roh.size() + 1);
    // A leading dot would make a hidden file or the "." and ".." folders.
    if (!roh.empty() && roh[0] == '.') sauber += '_';
    for (const char c : roh) {
        const unsigned char b = static_cast<unsigned char>(c);
        const bool fremd = c == '/' || c == '\\' || b < 0x20 || b == 0x7F;
        sauber += fremd ? '_' : c;
    }
    // A typed name that ends like a cleaned one gets a mark of its own, or
    // "a_b~3a8e75c1" would name the file of "a/b".
    if (sauber == roh && sauber.size() <= static_cast<size_t>(MaxNamensTeil) && !EndetInMarke(roh))
        return teil;
    // Two names that clean to the same bytes ("a/b" and "a_b", or a shared
    // start of MaxNamensTeil bytes) must not share one file: the cleaned
    // name carries the original's hash.
    const size_t platz = static_cast<size_t>(MaxNamensTeil) - kMarkeLaenge;
    if (sauber.size() > platz) sauber.resize(platz);
    char marke[kMarkeLaenge + 1];
    std::snprintf(marke, sizeof marke, "~%08x", static_cast<unsigned>(NamensHash(roh)));
    sauber += marke;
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
