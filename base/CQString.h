#pragma once
// The text type of the game: a byte string in Windows-1252, without any
// character-set conversion. Case operations know only A to Z.

#include <cstdarg>
#include <cstdint>
#include <string>

#include "base/CQObjekt.h"

class CQString : public CQObjekt {
public:
    CQString();
    CQString(const char* text);
    CQString(const std::string& text);
    CQString(const CQString& anderer);
    ~CQString() override = default;

    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    void Init();
    void Empty();
    void Assign(const CQString& anderer);
    CQString& operator=(const CQString& anderer);
    void Append(const CQString& anderer);
    CQString& operator+=(const CQString& anderer);

    int32_t GetLength() const { return laenge; }
    const char* CStr() const { return text.c_str(); }
    const std::string& GibText() const { return text; }
    // The character at index, or the last one when index is at or beyond the length.
    const char* CharAt(int32_t index) const;

    // printf-like; output longer than 4095 characters gives the empty text.
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
    static CQString FormatV(const char* format, va_list args) __attribute__((format(printf, 1, 0)));

    // Date or time for the codes 0 to 14, with German day and month names.
    static CQString ZeitText(int32_t code);

    CQString Left(int32_t n) const;
    CQString Right(int32_t n) const;
    CQString Mid(int32_t start, int32_t anzahl = -1) const;
    // This text becomes quelle.Mid(start, anzahl), in its own storage.
    void SetzeMid(const CQString& quelle, int32_t start, int32_t anzahl = -1);
    CQString Before(const CQString& trenner) const;
    // The n-th field, from 1, of source (or of this text when source is
    // empty) split at the separator; repeated separators count as one.
    CQString Token(int32_t n, const CQString& trenner, const CQString& quelle = CQString()) const;

    CQString MakeLower();
    CQString MakeUpper();
    CQString TrimLeft();
    CQString TrimRight();
    CQString Trim();
    CQString RemoveBlanks();
    CQString Delete(int32_t index, int32_t anzahl = 1);
    int32_t Replace(const CQString& alt, const CQString& neu);

    int32_t Find(const CQString& teil, int32_t start = 0) const;
    int32_t Compare(const CQString& anderer) const;
    bool Equals(const CQString& anderer) const;
    int32_t CompareNoCase(const CQString& anderer) const;
    bool EqualsNoCase(const CQString& anderer) const;

    float ToFloat() const;
    int32_t ToLong(int32_t ab = 0) const;
    int32_t ToInt(int32_t ab = 0, int32_t anzahl = 0) const;

private:
    void SetzeText(std::string neu);

    std::string text;
    int32_t laenge = 0;  // always text.size()
};

CQString operator+(const CQString& a, const CQString& b);
CQString operator+(const char* a, const CQString& b);
bool operator==(const CQString& a, const CQString& b);
bool operator==(const char* a, const CQString& b);
bool operator==(const CQString& a, const char* b);
bool operator!=(const CQString& a, const CQString& b);
bool operator!=(const char* a, const CQString& b);
bool operator!=(const CQString& a, const char* b);

// Bytewise order as unsigned bytes, a prefix before the longer key: the key
// order of the string maps.
struct CQStringKleiner {
    bool operator()(const CQString& a, const CQString& b) const { return a.GibText() < b.GibText(); }
};

double ZuDouble(const CQString& text);
// Compact number with thousands marks: 1500 with 2 decimals gives "1.50T".
CQString TausenderText(double wert, int32_t dezimalen);
CQString ZeitText(int32_t code);
