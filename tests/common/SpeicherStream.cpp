/*
 * Writes append to a vector; reads copy from one and advance a position that stays within it.
 */
#include "tests/common/SpeicherStream.h"

#include <cstring>

void CQSpeicherOStream::Write(const void* daten, std::size_t anzahl) {
    const auto* b = static_cast<const uint8_t*>(daten);
    bytes.insert(bytes.end(), b, b + anzahl);
}

void CQSpeicherIStream::Read(void* ziel, std::size_t anzahl) {
    if (fehler) return;
    std::size_t da = bytes.size() - pos;
    std::size_t n = anzahl < da ? anzahl : da;
    if (n > 0) std::memcpy(ziel, bytes.data() + pos, n);
    pos += n;
    // With 3 bytes left, reading 4 copies 3 and sets both flags; reading 3 sets neither.
    if (n < anzahl) fehler = ende = true;
}
