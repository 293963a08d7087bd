#pragma once
// Binary streams over a byte vector, to check records against literal bytes.

#include <cstdint>
#include <vector>

#include "base/CQBinStream.h"

class CQSpeicherOStream : public CQBinOStream {
public:
    void Write(const void* daten, std::size_t anzahl) override;
    bool IsOpen() const override { return true; }
    bool Fail() const override { return false; }

    const std::vector<uint8_t>& GibBytes() const { return bytes; }

private:
    std::vector<uint8_t> bytes;
};

// Behaves like a file stream: a short read fills what is left, then fails
// together with every later read.
class CQSpeicherIStream : public CQBinIStream {
public:
    explicit CQSpeicherIStream(std::vector<uint8_t> daten) : bytes(std::move(daten)) {}

    void Read(void* ziel, std::size_t anzahl) override;
    bool IsOpen() const override { return true; }
    bool Fail() const override { return fehler; }
    bool Eof() const override { return ende; }
    std::size_t GibRest() const override { return bytes.size() - pos; }

    std::size_t GibPosition() const { return pos; }

private:
    std::vector<uint8_t> bytes;
    std::size_t pos = 0;
    bool fehler = false;
    bool ende = false;
};

// The bytes a record writes.
template <class T>
std::vector<uint8_t> RecordVon(const T& objekt) {
    CQSpeicherOStream os;
    objekt.Speichern(os);
    return os.GibBytes();
}
