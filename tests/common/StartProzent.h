#pragma once
// Where the text after "AREAMOBILSTARTPK= " puts the player's craft, in
// percent of the definition field from its centre, as the level reader
// places it: for checking what a script places at random against it.

#include <string>

// False for a start the scripts do not write.
inline bool StartProzent(const std::string& text, double& x, double& y) {
    x = y = 0.0;
    if (text.rfind("LI", 0) == 0) x = -37.0;
    else if (text.rfind("RE", 0) == 0) x = 37.0;
    else if (text.rfind("OB", 0) == 0) y = -37.0;
    else if (text.rfind("UN", 0) == 0) y = 37.0;
    else if (text.rfind("MI", 0) == 0) return true;
    else if (text.rfind("%%1 ", 0) == 0 && text.size() >= 11) {
        x = std::stod(text.substr(4, 3));
        y = std::stod(text.substr(8, 3));
    } else return false;
    return true;
}
