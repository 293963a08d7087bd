// vrs_kodierer EINGABE AUSGABE
// Writes the plain script EINGABE (lines ending in LF or CR LF) as a
// number-coded level file AUSGABE that CQVrsLeser reads back as the same
// script lines. A last line without line end is kept.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/VrsKodierung.h"

namespace {

std::vector<std::string> Zeilen(const std::string& text) {
    std::vector<std::string> zeilen;
    std::size_t anfang = 0;
    while (anfang < text.size()) {
        std::size_t ende = text.find('\n', anfang);
        if (ende == std::string::npos) ende = text.size();
        std::string zeile = text.substr(anfang, ende - anfang);
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        zeilen.push_back(zeile);
        anfang = ende + 1;
    }
    return zeilen;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "Aufruf: %s EINGABE AUSGABE\n", argv[0]);
        return 2;
    }
    std::ifstream ein(argv[1], std::ios::binary);
    if (!ein) {
        std::fprintf(stderr, "Kann %s nicht lesen\n", argv[1]);
        return 1;
    }
    std::string text((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    if (ein.bad()) {
        std::fprintf(stderr, "Lesefehler in %s\n", argv[1]);
        return 1;
    }
    std::string kodiert = VrsKodiere(Zeilen(text));
    std::ofstream aus(argv[2], std::ios::binary | std::ios::trunc);
    aus.write(kodiert.data(), static_cast<std::streamsize>(kodiert.size()));
    aus.close();
    if (!aus) {
        std::fprintf(stderr, "Kann %s nicht schreiben\n", argv[2]);
        return 1;
    }
    return 0;
}
