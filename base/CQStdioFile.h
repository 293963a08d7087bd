#pragma once
// Text files read line by line and written as they stand, and the free file
// helpers: existence, file times as text, and the wildcard search.

#include <cstdint>
#include <fstream>
#include <vector>

#include "base/CQString.h"

// Outcome of the last CQStdioFile::Open: 1 after success, -1 after failure.
class CQFileException {
public:
    virtual ~CQFileException() = default;

    int32_t m_cause = 0;
};

class CQFile {
public:
    CQFile() = default;
    virtual ~CQFile() = default;
    CQFile(const CQFile&) = delete;
    CQFile& operator=(const CQFile&) = delete;

    // Empty while no file is open.
    virtual CQString GetFilePath() const { return Pfad; }

protected:
    CQString Pfad;
};

class CQStdioFile : public CQFile {
public:
    // Longest line that ReadString delivers, in bytes; a longer line ends the
    // reading of the file.
    static constexpr int32_t MaxZeile = 2599;

    CQStdioFile() = default;
    ~CQStdioFile() override;

    // Mode "r": read. Mode "w": create or cut to length 0, then write. Any
    // other mode (also "R"): write at the end, creating the file when missing.
    // A file still open is closed first. fehler, when given, gets 1 or -1.
    bool Open(const CQString& pfad, const CQString& modus, CQFileException* fehler = nullptr);

    // The next line without its line end (LF or CR LF); false at the end of
    // the file, after a read error or after an over-long line, and when the
    // file is not open for reading. On false the text is left as it is.
    bool ReadString(CQString& zeile);

    // Writes the bytes of the text, adding no line end; only when open for
    // writing and the stream is healthy.
    void WriteString(const CQString& text);

    // True when the file was open and, for writing, every byte reached it.
    bool Close();

    bool IstOffen() const { return Eingabe != nullptr || Ausgabe != nullptr; }
    bool IstLesend() const { return LeseModus; }

private:
    bool LeseModus = true;
    std::ifstream* Eingabe = nullptr;   // owned; set while open for reading
    std::ofstream* Ausgabe = nullptr;   // owned; set while open for writing
};

// A name that names a file in the folder it is put in: not empty, no path
// separator ("/" or "\\"), no "..", no drive prefix ("C:") and no control
// character.
bool IstSchlichterDateiName(const CQString& name);

// True when the path names a file that can be opened for reading (a folder
// does not count). The file is closed again at once.
bool DateiExistiert(const CQString& pfad);

// One of the file's times as local time, "TT.MM.JJJJ hh:mm:ss". Kind "C"
// creation, "A" last access, "M" last change, compared case-blind. Empty for
// any other kind, a file that cannot be opened, or a time of 0.
CQString DateiZeitText(const CQString& pfad, const CQString& art);

// Names (last path part only) of the entries that match the pattern: a path
// whose last part may hold "*" and "?". Files and folders alike, sorted by
// name. The caller owns the elements (LoescheListe). Empty pattern or no
// match: empty list.
std::vector<CQString*> SucheDateien(const CQString& muster);
