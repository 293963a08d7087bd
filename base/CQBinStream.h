#pragma once
// Abstract binary streams of every save record, and the primitive encoding:
// little-endian, switch 1 byte, integer 4 bytes, real 8 bytes, text as a
// 4-byte length and its bytes. No alignment, tags or checksums.

#include <cstddef>
#include <cstdint>
#include <string>

class CQBinOStream {
public:
    virtual ~CQBinOStream() = default;
    virtual void Write(const void* daten, std::size_t anzahl) = 0;
    virtual bool IsOpen() const { return false; }
    virtual void Close() {}
    virtual bool Fail() const { return true; }

    CQBinOStream& WriteString(const std::string& text);
};

class CQBinIStream {
public:
    virtual ~CQBinIStream() = default;
    // A short read fills what arrived; the rest of the destination keeps its
    // value, and every later read delivers nothing.
    virtual void Read(void* ziel, std::size_t anzahl) = 0;
    virtual bool IsOpen() const { return false; }
    virtual void Close() {}
    virtual bool Fail() const { return true; }
    virtual bool Eof() const { return true; }
    // Bytes still to read; 0 when the stream cannot tell.
    virtual std::size_t GibRest() const { return 0; }

    // Cut at the first zero byte; a negative length gives the empty text.
    CQBinIStream& ReadString(std::string& text);

    // Reals read so far that are NaN or an infinity: no stored field holds
    // one, so a check of a whole record counts them as damage.
    std::size_t GibNichtEndliche() const { return NichtEndliche; }

private:
    friend void Lese(CQBinIStream& is, float& wert);
    friend void Lese(CQBinIStream& is, double& wert);
    std::size_t NichtEndliche = 0;
};

// Watches every primitive read of every input stream while one is set: a
// test that walks the stored fields of a record. Unset, a read costs the
// test of one pointer.
class CQLeseBeobachter {
public:
    enum Art : uint8_t { Schalter, Byte, Ganz16, Nat16, Ganz32, Nat32, Real32, Real64, TextLaenge };
    virtual ~CQLeseBeobachter() = default;
    // Before a field of the art is read from is.
    virtual void Feld(const CQBinIStream& is, Art art) = 0;
    // An owned object's record begins (after its class name) and ends.
    virtual void ObjektAnfang(const CQBinIStream& is, const std::string& klasse) = 0;
    virtual void ObjektEnde(const CQBinIStream& is) = 0;
};
// Null: nothing watches.
void SetzeLeseBeobachter(CQLeseBeobachter* beobachter);
CQLeseBeobachter* GibLeseBeobachter();

// Fixed-width fields. There is deliberately no overload for long: it is
// 8 bytes here but 4 in the save format.
void Schreibe(CQBinOStream& os, bool wert);
void Schreibe(CQBinOStream& os, uint8_t wert);
void Schreibe(CQBinOStream& os, int16_t wert);
void Schreibe(CQBinOStream& os, uint16_t wert);
void Schreibe(CQBinOStream& os, int32_t wert);
void Schreibe(CQBinOStream& os, uint32_t wert);
void Schreibe(CQBinOStream& os, float wert);
void Schreibe(CQBinOStream& os, double wert);
void Schreibe(CQBinOStream& os, long) = delete;
void Schreibe(CQBinOStream& os, unsigned long) = delete;

// A field not delivered keeps its value; a switch is on for any byte but 0.
void Lese(CQBinIStream& is, bool& wert);
void Lese(CQBinIStream& is, uint8_t& wert);
void Lese(CQBinIStream& is, int16_t& wert);
void Lese(CQBinIStream& is, uint16_t& wert);
void Lese(CQBinIStream& is, int32_t& wert);
void Lese(CQBinIStream& is, uint32_t& wert);
void Lese(CQBinIStream& is, float& wert);
void Lese(CQBinIStream& is, double& wert);
void Lese(CQBinIStream& is, long&) = delete;
void Lese(CQBinIStream& is, unsigned long&) = delete;
