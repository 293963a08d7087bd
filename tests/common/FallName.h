#pragma once
// Names for the cases of a parameterised suite, the same in every build:
// the case's own name or its key values, joined by '_'. A test name holds
// letters, digits and '_' only, so the number -1.5 becomes "m1p5". In a text
// a space becomes '_', the comparison signs "Kl", "Gr", "Gl" and "Nicht",
// any other sign '_' and its two hex digits ("$" is "_24"); an empty text is
// "leer". A switch is "ja" or "nein".

#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace fallname {

inline std::string Teil(const std::string& text) {
    if (text.empty()) return "leer";
    std::string name;
    for (const char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) name += c;
        else if (c == '<') name += "Kl";
        else if (c == '>') name += "Gr";
        else if (c == '=') name += "Gl";
        else if (c == '!') name += "Nicht";
        else if (c == ' ') name += '_';
        else {
            static const char kHex[] = "0123456789ABCDEF";
            const unsigned char b = static_cast<unsigned char>(c);
            name += '_';
            name += kHex[b >> 4];
            name += kHex[b & 15];
        }
    }
    return name;
}

inline std::string Teil(const char* text) {
    return Teil(std::string(text ? text : ""));
}

inline std::string Teil(bool wert) {
    return wert ? "ja" : "nein";
}

// A number in its shortest form that reads back as the same value.
template <class T, std::enable_if_t<std::is_arithmetic_v<T> || std::is_enum_v<T>, int> = 0>
std::string Teil(T wert) {
    std::string text;
    if constexpr (std::is_enum_v<T>) {
        text = std::to_string(static_cast<long long>(wert));
    } else if constexpr (std::is_floating_point_v<T>) {
        for (int stellen = 6; stellen <= 17; ++stellen) {
            std::ostringstream os;
            os.precision(stellen);
            os << wert;
            text = os.str();
            std::istringstream zurueck(text);
            T gelesen{};
            if (zurueck >> gelesen && gelesen == wert) break;
        }
    } else {
        text = std::to_string(wert);  // a byte as its number, not as a character
    }
    std::string name;
    for (const char c : text) {
        if (c == '-') name += 'm';
        else if (c == '.') name += 'p';
        else if (c != '+') name += c;
    }
    return name;
}

template <class T>
std::string Teil(const std::vector<T>& werte) {
    if (werte.empty()) return "leer";
    std::string name;
    for (const T& w : werte) name += (name.empty() ? "" : "_") + Teil(w);
    return name;
}

}  // namespace fallname

// The parts joined by '_': FallName("Radius", f.radius) is "Radius_3". A
// name of digits alone needs a word in front, or ctest shows the case's
// bytes in its place.
template <class... Teile>
std::string FallName(const Teile&... teile) {
    std::string name;
    ((name += (name.empty() ? "" : "_") + fallname::Teil(teile)), ...);
    return name;
}
