/*
 * Binds the abstract binary streams to std::ofstream and std::ifstream in binary mode. The reader
 * measures the file once, at opening, and counts the bytes delivered; the remaining length comes
 * from these two numbers without asking the stream again.
 */
#include "base/CQArchive.h"

CQArchiveS::CQArchiveS(const std::string& dateiName)
    : datei(dateiName, std::ios::binary | std::ios::out | std::ios::trunc) {}

void CQArchiveS::Write(const void* daten, std::size_t anzahl) {
    datei.write(static_cast<const char*>(daten), static_cast<std::streamsize>(anzahl));
}

bool CQArchiveS::IsOpen() const { return datei.is_open(); }

void CQArchiveS::Close() { datei.close(); }

bool CQArchiveS::Fail() const { return datei.fail(); }

CQArchiveL::CQArchiveL(const std::string& dateiName)
    : datei(dateiName, std::ios::binary | std::ios::in) {
    if (!datei.is_open()) return;
    datei.seekg(0, std::ios::end);
    const std::streamoff ende = datei.tellg();
    datei.seekg(0, std::ios::beg);
    if (ende > 0) Groesse = static_cast<std::size_t>(ende);
    datei.clear();
}

void CQArchiveL::Read(void* ziel, std::size_t anzahl) {
    // Once failed, an ifstream delivers nothing, so later destinations keep their values.
    datei.read(static_cast<char*>(ziel), static_cast<std::streamsize>(anzahl));
    // gcount is what really arrived: a request for 8 bytes that finds 3 adds 3.
    Gelesen += static_cast<std::size_t>(datei.gcount());
}

bool CQArchiveL::IsOpen() const { return datei.is_open(); }

void CQArchiveL::Close() { datei.close(); }

bool CQArchiveL::Fail() const { return datei.fail(); }

bool CQArchiveL::Eof() const { return datei.eof(); }

// Compared before subtracting, because the unsigned difference would wrap to a huge number if the
// file grew after opening.
std::size_t CQArchiveL::GibRest() const { return Gelesen < Groesse ? Groesse - Gelesen : 0; }
