/*
 * Reads and writes text files through two owned binary streams, so line ends are interpreted here
 * and not by the library. Open creates one of the streams and sets LeseModus, which ReadString,
 * WriteString and Close consult to decide which stream they may use. ReadString takes bytes
 * straight from the stream buffer and sets the stream state itself. The free functions check names
 * and turn the platform layer's answers about files into texts and lists.
 */
#include "base/CQStdioFile.h"

#include <cstdio>
#include <string>

#include "platform/Dateien.h"
#include "platform/Laufzeit.h"

CQStdioFile::~CQStdioFile() {
    Close();
}

// On failure both stream pointers stay null and Pfad stays empty, but LeseModus already holds the
// mode asked for.
bool CQStdioFile::Open(const CQString& pfad, const CQString& modus, CQFileException* fehler) {
    if (IstOffen()) Close();
    if (fehler) fehler->m_cause = -1;

    // Only regular files: a folder or a FIFO would fail late or block.
    PfDateiArt art = PfGibDateiArt(pfad.CStr());
    if (modus == "r") {
        LeseModus = true;
        if (art != PfDateiArt::Datei) return false;
        auto* s = new std::ifstream(pfad.CStr(), std::ios::in | std::ios::binary);
        if (!s->is_open()) {
            delete s;
            return false;
        }
        Eingabe = s;
    } else {
        LeseModus = false;
        // A missing file passes here, unlike in read mode, because the ofstream creates it.
        if (art != PfDateiArt::Fehlt && art != PfDateiArt::Datei) return false;
        std::ios::openmode m = std::ios::out | std::ios::binary;
        m |= (modus == "w") ? std::ios::trunc : std::ios::app;
        auto* s = new std::ofstream(pfad.CStr(), m);
        if (!s->is_open()) {
            delete s;
            return false;
        }
        Ausgabe = s;
    }
    Pfad = pfad;
    if (fehler) fehler->m_cause = 1;
    return true;
}

bool CQStdioFile::ReadString(CQString& zeile) {
    if (!LeseModus || !Eingabe || !Eingabe->is_open() || !Eingabe->good()) return false;

    std::streambuf* sb = Eingabe->rdbuf();
    std::string puffer;
    bool dateiEnde = false;
    bool zuLang = false;
    for (;;) {
        int c = sb->sbumpc();
        if (c == EOF) {
            dateiEnde = true;
            break;
        }
        if (c == '\n') break;
        if (c == '\r') {
            // CR LF reads as one line end, as in a Windows text-mode stream;
            // a CR right before the end of the file is dropped too.
            int n = sb->sgetc();
            if (n == '\n') {
                sb->sbumpc();
                break;
            }
            if (n == EOF) {
                dateiEnde = true;
                break;
            }
        }
        // Tested after the line ends, so a line of exactly 2599 bytes still comes back whole. A
        // 2600th byte stops the loop: the first 2599 are delivered, and the next call returns
        // false.
        if (static_cast<int32_t>(puffer.size()) == MaxZeile) {
            zuLang = true;
            break;
        }
        puffer.push_back(static_cast<char>(c));
    }
    // sbumpc works below the stream and sets no flags; the good() test of the next call depends on
    // these two.
    if (dateiEnde) Eingabe->setstate(std::ios::eofbit);
    // The rest of an over-long line is not read; the file ends here.
    if (zuLang) Eingabe->setstate(std::ios::failbit);

    std::size_t null = puffer.find('\0');
    if (null != std::string::npos) puffer.resize(null);
    // A last line without a line end still counts: "a\nb" gives "a", "b", then false. An empty
    // line ended by LF gives true and an empty text.
    if (puffer.empty() && dateiEnde) return false;
    zeile = CQString(puffer);
    return true;
}

void CQStdioFile::WriteString(const CQString& text) {
    if (LeseModus || !Ausgabe || !Ausgabe->good()) return;
    Ausgabe->write(text.CStr(), static_cast<std::streamsize>(text.GetLength()));
}

// With nothing open neither branch runs and the result is false, so the destructor can call it in
// any state.
bool CQStdioFile::Close() {
    bool gut = false;
    if (LeseModus && Eingabe) {
        Pfad.Empty();
        Eingabe->close();
        delete Eingabe;
        Eingabe = nullptr;
        gut = true;
    } else if (!LeseModus && Ausgabe) {
        Pfad.Empty();
        // A failed write, or a flush that fails in close, leaves the stream failed.
        Ausgabe->close();
        gut = !Ausgabe->fail();
        delete Ausgabe;
        Ausgabe = nullptr;
    }
    return gut;
}

bool IstSchlichterDateiName(const CQString& name) {
    const std::string& n = name.GibText();
    if (n.empty() || n.find("..") != std::string::npos) return false;
    if (n.size() >= 2 && n[1] == ':') return false;
    for (char c : n) {
        // As a signed char, a Windows-1252 letter such as 0xE4 would be negative and be refused as
        // a control character.
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F || c == '/' || c == '\\') return false;
    }
    return true;
}

bool DateiExistiert(const CQString& pfad) {
    return PfIstLesbareDatei(pfad.CStr());
}

CQString DateiZeitText(const CQString& pfad, const CQString& art) {
    PfZeitArt welche;
    if (art.EqualsNoCase("C")) {
        welche = PfZeitArt::Erstellt;
    } else if (art.EqualsNoCase("A")) {
        welche = PfZeitArt::Zugriff;
    } else if (art.EqualsNoCase("M")) {
        welche = PfZeitArt::Geaendert;
    } else {
        return CQString();
    }
    std::time_t t = 0;
    if (!PfDateiZeit(pfad.CStr(), welche, t) || t == 0) return CQString();
    std::tm lokal{};
    if (!LzLokaleZeit(t, lokal)) return CQString();
    CQString text;
    // tm_mon counts from 0 and tm_year from 1900: day 5, month 2, year 124 give "05.03.2024".
    text.Format("%.02d.%.02d.%.04d %.02d:%.02d:%.02d", lokal.tm_mday, lokal.tm_mon + 1, lokal.tm_year + 1900,
                lokal.tm_hour, lokal.tm_min, lokal.tm_sec);
    return text;
}

std::vector<CQString*> SucheDateien(const CQString& muster) {
    std::vector<CQString*> liste;
    if (muster.GetLength() == 0) return liste;
    for (const std::string& name : PfSucheDateien(muster.CStr())) liste.push_back(new CQString(name));
    return liste;
}
