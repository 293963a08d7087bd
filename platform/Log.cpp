#include "platform/Log.h"

#include <fstream>
#include <ostream>
#include <string>

#include <SFML/System/Err.hpp>

namespace {

struct Log {
    std::filebuf datei;
    std::streambuf* terminal = nullptr;  // SFML's own buffer while the log has its stream
    std::string pfad;
};

// Never freed: SFML may still write while the static objects go at exit.
Log& DasLog() {
    static Log* log = new Log;
    return *log;
}

}  // namespace

bool LgOeffne(const char* pfad) {
    LgSchliesse();
    Log& log = DasLog();
    // Unbuffered, so every line is in the file even when the process dies.
    log.datei.pubsetbuf(nullptr, 0);
    if (!pfad || !log.datei.open(pfad, std::ios::out | std::ios::trunc)) return false;
    log.pfad = pfad;
    log.terminal = sf::err().rdbuf(&log.datei);
    return true;
}

void LgZeile(const char* text) {
    Log& log = DasLog();
    if (!log.datei.is_open() || !text) return;
    const std::string zeile = std::string(text) + '\n';
    log.datei.sputn(zeile.data(), static_cast<std::streamsize>(zeile.size()));
}

const char* LgPfad() {
    return DasLog().pfad.c_str();
}

void LgSchliesse() {
    Log& log = DasLog();
    if (!log.datei.is_open()) return;
    if (sf::err().rdbuf() == &log.datei) sf::err().rdbuf(log.terminal);
    sf::err().clear();
    log.terminal = nullptr;
    log.datei.close();
    log.pfad.clear();
}
