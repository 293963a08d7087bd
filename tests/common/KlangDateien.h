#pragma once
// Sound files for tests: short mono Ogg Vorbis tones written where a test
// needs them (below a temporary data folder).

#include <SFML/Audio/OutputSoundFile.hpp>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// A sine tone of hz for sekunden at 44.1 kHz, folders created; false when
// the file cannot be written.
inline bool SchreibeTon(const std::string& pfad, double hz = 440.0, double sekunden = 0.1) {
    std::error_code fehler;
    const std::filesystem::path p(pfad);
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), fehler);
    const unsigned rate = 44100;
    const auto anzahl = static_cast<std::size_t>(sekunden * rate);
    std::vector<sf::Int16> proben(anzahl);
    for (std::size_t i = 0; i < anzahl; ++i)
        proben[i] = static_cast<sf::Int16>(8000.0 * std::sin(2.0 * M_PI * hz * static_cast<double>(i) / rate));
    sf::OutputSoundFile datei;
    if (!datei.openFromFile(pfad, rate, 1)) return false;
    datei.write(proben.data(), proben.size());
    return true;
}

// The 35 effects in the order of the game's effect list, written out here
// apart from the engine's own table.
inline const std::vector<std::string>& EffektNamen() {
    static const std::vector<std::string> namen = {
        "SoundLaden1", "Warnung", "Achtung", "Diingg1", "Diingg2", "Diingg3", "Diingg01",
        "Diingg02", "Diingg03", "Djjiieeeng", "RandZoom", "DoppelKlick", "SieHabenDasZielErreicht",
        "StossGrv", "ImplosionGrv", "ExplosionGrv", "ZerstorungGrv", "EinschlagGrv", "ExNachKlang",
        "TreibWerkEin", "TreibWerkLauft", "TreibWerkAus", "Tanken", "WaffeLaden", "WaffeSpannen",
        "WaffeBereit", "WaffeFeuern1", "WaffeFeuern2", "WaffeFeuern3", "EinschlagMbl", "EinschlagA1",
        "StossMbl", "StossA1", "ZerstorungMbl", "ZerstorungA1"};
    return namen;
}
