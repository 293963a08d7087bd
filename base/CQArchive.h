#pragma once
// File forms of the binary streams: the save files and the options file.

#include <fstream>
#include <string>

#include "base/CQBinStream.h"

class CQArchiveS : public CQBinOStream {
public:
    // Creates the file or cuts it to length 0. When it cannot be opened the
    // archive exists all the same: IsOpen is false and Fail true.
    explicit CQArchiveS(const std::string& dateiName);

    void Write(const void* daten, std::size_t anzahl) override;
    bool IsOpen() const override;
    void Close() override;
    bool Fail() const override;

private:
    std::ofstream datei;
};

class CQArchiveL : public CQBinIStream {
public:
    explicit CQArchiveL(const std::string& dateiName);

    void Read(void* ziel, std::size_t anzahl) override;
    bool IsOpen() const override;
    void Close() override;
    bool Fail() const override;
    bool Eof() const override;
    std::size_t GibRest() const override;

private:
    std::ifstream datei;
    std::size_t Groesse = 0;   // bytes of the file when it was opened
    std::size_t Gelesen = 0;   // bytes delivered so far
};
