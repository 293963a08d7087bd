/*
 * Turns numbers, switches and texts into little-endian bytes and back, through the virtual Write
 * and Read of the stream it is given. Shifts build the bytes, so the layout does not depend on the
 * byte order of the machine; signed and real values are first copied into an unsigned integer of
 * their size. The reading side tells the one global watcher, if set, about a field before it is
 * read.
 */
#include "base/CQBinStream.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Unsigned integer of N bytes to and from little-endian bytes.
template <std::size_t N, class U>
void SchreibeLE(CQBinOStream& os, U u) {
    uint8_t b[N];
    // Lowest byte first: 0x1234 with N = 2 becomes 0x34, 0x12.
    for (std::size_t i = 0; i < N; ++i) b[i] = static_cast<uint8_t>(u >> (8 * i));
    os.Write(b, N);
}

template <std::size_t N, class U>
void LeseLE(CQBinIStream& is, U& u) {
    // Pre-filled with the current value, so what a short read leaves out stays.
    uint8_t b[N];
    for (std::size_t i = 0; i < N; ++i) b[i] = static_cast<uint8_t>(u >> (8 * i));
    is.Read(b, N);
    U neu = 0;
    // The cast before the shift widens the byte to U; as a plain int it could not be shifted by 32
    // or more, which the 8-byte fields need.
    for (std::size_t i = 0; i < N; ++i) neu = static_cast<U>(neu | (static_cast<U>(b[i]) << (8 * i)));
    u = neu;
}

template <class T, class U>
void SchreibeBits(CQBinOStream& os, T wert) {
    static_assert(sizeof(T) == sizeof(U));
    U u;
    // Copies the bit pattern, not the number: the int32_t -1 becomes 0xFFFFFFFF. Casting the
    // pointer instead would break the aliasing rules.
    std::memcpy(&u, &wert, sizeof u);
    SchreibeLE<sizeof(U)>(os, u);
}

template <class T, class U>
void LeseBits(CQBinIStream& is, T& wert) {
    static_assert(sizeof(T) == sizeof(U));
    U u;
    // The old value goes in first, so that LeseLE can hand it back for bytes that do not arrive.
    std::memcpy(&u, &wert, sizeof u);
    LeseLE<sizeof(U)>(is, u);
    std::memcpy(&wert, &u, sizeof u);
}

CQLeseBeobachter* gBeobachter = nullptr;

void Melde(const CQBinIStream& is, CQLeseBeobachter::Art art) {
    if (gBeobachter) gBeobachter->Feld(is, art);
}

// A field of T held as the unsigned U, after the watcher has been told.
template <class T, class U>
void LeseFeld(CQBinIStream& is, T& wert, CQLeseBeobachter::Art art) {
    Melde(is, art);
    LeseBits<T, U>(is, wert);
}

// Texts are read in pieces so that a damaged length costs no more memory
// than the stream really holds.
constexpr std::size_t kTextStueck = 64 * 1024;

}  // namespace

void SetzeLeseBeobachter(CQLeseBeobachter* beobachter) { gBeobachter = beobachter; }
CQLeseBeobachter* GibLeseBeobachter() { return gBeobachter; }

CQBinOStream& CQBinOStream::WriteString(const std::string& text) {
    Schreibe(*this, static_cast<int32_t>(text.size()));
    if (!text.empty()) Write(text.data(), text.size());
    return *this;
}

CQBinIStream& CQBinIStream::ReadString(std::string& text) {
    int32_t n = 0;
    // Only the length is announced; the characters go straight through Read.
    Melde(*this, CQLeseBeobachter::TextLaenge);
    LeseBits<int32_t, uint32_t>(*this, n);
    std::vector<char> puffer;
    std::size_t rest = n > 0 ? static_cast<std::size_t>(n) : 0;
    while (rest > 0) {
        std::size_t stueck = rest < kTextStueck ? rest : kTextStueck;
        std::size_t alt = puffer.size();
        puffer.resize(alt + stueck, '\0');
        Read(puffer.data() + alt, stueck);
        rest -= stueck;
        // With a stored length of 2000000000 and 10 bytes left, this stops after a single piece of
        // 64 KB. The piece was filled with zeros, so the text ends where the bytes did.
        if (Fail()) break;
    }
    puffer.push_back('\0');
    // Assigning from a char pointer stops at the first zero, and the one appended above makes sure
    // there is one, even for an empty buffer.
    text.assign(puffer.data());
    return *this;
}

void Schreibe(CQBinOStream& os, bool wert) { SchreibeLE<1>(os, static_cast<uint8_t>(wert ? 1 : 0)); }
void Schreibe(CQBinOStream& os, uint8_t wert) { SchreibeLE<1>(os, wert); }
void Schreibe(CQBinOStream& os, int16_t wert) { SchreibeBits<int16_t, uint16_t>(os, wert); }
void Schreibe(CQBinOStream& os, uint16_t wert) { SchreibeLE<2>(os, wert); }
void Schreibe(CQBinOStream& os, int32_t wert) { SchreibeBits<int32_t, uint32_t>(os, wert); }
void Schreibe(CQBinOStream& os, uint32_t wert) { SchreibeLE<4>(os, wert); }
void Schreibe(CQBinOStream& os, float wert) { SchreibeBits<float, uint32_t>(os, wert); }
void Schreibe(CQBinOStream& os, double wert) { SchreibeBits<double, uint64_t>(os, wert); }

void Lese(CQBinIStream& is, bool& wert) {
    Melde(is, CQLeseBeobachter::Schalter);
    // Goes through a byte because a stored 2 must not be copied into a bool as it stands.
    uint8_t b = wert ? 1 : 0;
    LeseLE<1>(is, b);
    wert = b != 0;
}
void Lese(CQBinIStream& is, uint8_t& wert) { LeseFeld<uint8_t, uint8_t>(is, wert, CQLeseBeobachter::Byte); }
void Lese(CQBinIStream& is, int16_t& wert) { LeseFeld<int16_t, uint16_t>(is, wert, CQLeseBeobachter::Ganz16); }
void Lese(CQBinIStream& is, uint16_t& wert) { LeseFeld<uint16_t, uint16_t>(is, wert, CQLeseBeobachter::Nat16); }
void Lese(CQBinIStream& is, int32_t& wert) { LeseFeld<int32_t, uint32_t>(is, wert, CQLeseBeobachter::Ganz32); }
void Lese(CQBinIStream& is, uint32_t& wert) { LeseFeld<uint32_t, uint32_t>(is, wert, CQLeseBeobachter::Nat32); }
void Lese(CQBinIStream& is, float& wert) {
    LeseFeld<float, uint32_t>(is, wert, CQLeseBeobachter::Real32);
    // The value stays as read; it is only counted, and the reading goes on.
    if (!std::isfinite(wert)) ++is.NichtEndliche;
}
void Lese(CQBinIStream& is, double& wert) {
    LeseFeld<double, uint64_t>(is, wert, CQLeseBeobachter::Real64);
    if (!std::isfinite(wert)) ++is.NichtEndliche;
}
