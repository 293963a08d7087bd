#pragma once
// Literal record bytes for the persistence tests.

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

inline void Haenge(Bytes& b, const Bytes& mehr) { b.insert(b.end(), mehr.begin(), mehr.end()); }

inline Bytes Folge(std::initializer_list<Bytes> teile) {
    Bytes b;
    for (const Bytes& t : teile) Haenge(b, t);
    return b;
}

// A 4-byte integer, little-endian.
inline Bytes Ganz(int32_t i) {
    auto u = static_cast<uint32_t>(i);
    return {static_cast<uint8_t>(u), static_cast<uint8_t>(u >> 8), static_cast<uint8_t>(u >> 16),
            static_cast<uint8_t>(u >> 24)};
}

// A text item: its length, then its bytes.
inline Bytes Text(const std::string& s) {
    Bytes b = Ganz(static_cast<int32_t>(s.size()));
    for (char c : s) b.push_back(static_cast<uint8_t>(c));
    return b;
}

// An 8-byte real as it lies in a record.
inline Bytes Real(double d) {
    Bytes b(8);
    std::memcpy(b.data(), &d, 8);
    return b;
}
