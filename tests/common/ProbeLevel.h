#pragma once
// A level file as a player writes one into ./Lvl: an empty field without
// gravity, the player's craft on the left, no completion condition, level
// number 1001; with a level name, its LEVELNAME= line.

#include <string>

inline std::string ProbeLevelText(const std::string& levelName = std::string()) {
    return "[LEVEL]\nLEVELSPIELFELD= AREA\nSTARTPAUSE= 0\nLEVELSPIELZEIT= 90000\nLEVELNUMMER= 1001\n" +
           (levelName.empty() ? std::string() : "LEVELNAME= " + levelName + "\n") +
           "LEVELWEITER= SELBER\n[]\n[SPIELFELD]\nDEFINITIONSFELD4PROZENTE= 1280, 1024\n"
           "DEFINITIONSFELDNULLPUNKT= MITTE\nSPIELFELD= 1280.0, 1024.0\nORGAZGMITTELPK= MITTE\n"
           "UBSFENAKTIV= AUS\nRANDART= 1\nRADAR= AUS\nAREAMOBIL= EIN\nAREAMOBILTYP= AREAMOBIL\n"
           "AREAMOBILSTARTPK= LI\nGRAVITATION= AUS\nMATERIE= AUS\n[]\n[OBJEKTE]\n[]\n";
}
