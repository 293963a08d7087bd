#pragma once
// Every file below a folder with its bytes, to tell that a run changed none.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

inline std::map<std::string, std::string> OrdnerInhalt(const std::filesystem::path& ordner) {
    std::map<std::string, std::string> dateien;
    if (!std::filesystem::exists(ordner)) return dateien;
    for (const auto& e : std::filesystem::recursive_directory_iterator(ordner)) {
        if (!e.is_regular_file()) continue;
        std::ifstream f(e.path(), std::ios::binary);
        dateien[e.path().generic_string()] = std::string(std::istreambuf_iterator<char>(f), {});
    }
    return dateien;
}
