#pragma once
// Tree of folders and records that a save may hold. The folders own the
// objects of their lists, which may be of any persistent class.

#include <cstdint>
#include <vector>

#include "base/CQFeldStrom.h"
#include "base/CQString.h"

class CQOrdnerOptionen : public CQObjekt {
public:
    CQOrdnerOptionen();
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;
    template <class S, class F>
    static void Felder(S& s, F&& f);

    CQString Name;
    int32_t Wert1 = -1;
    int32_t Wert2 = -1;
    int32_t Wert3 = -1;
    bool Schalter = false;
};

// The two owned lists of a folder and of a folder list.
class CQOrdnerMitListen : public CQOrdnerOptionen {
public:
    ~CQOrdnerMitListen() override;
    CQOrdnerMitListen(const CQOrdnerMitListen&) = delete;
    CQOrdnerMitListen& operator=(const CQOrdnerMitListen&) = delete;
    // The options record; the loaded lists then replace the old ones.
    void Laden(CQBinIStream& is) override;

    std::vector<CQObjekt*> ObjektListe1;
    std::vector<CQObjekt*> ObjektListe2;

protected:
    CQOrdnerMitListen() = default;
};

class CQOrdner : public MitFeldern<CQOrdner, CQOrdnerMitListen> {
public:
    CQOrdner();
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.OrdnerWert1);
        f(s.OrdnerWert2);
        f(s.OrdnerWert3);
        f(s.OrdnerWert4);
        f.Liste(s.ObjektListe1);
        f.Liste(s.ObjektListe2);
    }

    int32_t OrdnerWert1 = -1;
    int32_t OrdnerWert2 = -1;
    int32_t OrdnerWert3 = -1;
    int32_t OrdnerWert4 = -1;
};

class CQOrdnerListe : public MitFeldern<CQOrdnerListe, CQOrdnerMitListen> {
public:
    CQOrdnerListe();
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f.Liste(s.ObjektListe1);
        f.Liste(s.ObjektListe2);
        f(s.ListenWert);
    }

    int32_t ListenWert = 0;
};

// Keeps empty places (null) in its list.
class CQSatzListe : public CQOrdnerOptionen {
public:
    CQSatzListe();
    ~CQSatzListe() override;
    CQSatzListe(const CQSatzListe&) = delete;
    CQSatzListe& operator=(const CQSatzListe&) = delete;
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;
    template <class S, class F>
    static void Felder(S& s, F&& f);

    std::vector<CQObjekt*> ObjektListe1;
};

class CQSatz : public CQOrdnerOptionen {
public:
    CQSatz();
};

class CQAuszug : public CQObjekt {
public:
    CQAuszug();
    void Speichern(CQBinOStream& os) const override;
    // The switch is stored as a 4-byte integer here.
    void Laden(CQBinIStream& is) override;
    template <class S, class F>
    static void Felder(S& s, F&& f);

    CQString Name;
    int32_t Wert1 = 0;
    int32_t Wert2 = -1;
    int32_t Wert3 = -1;
    int32_t Wert4 = -1;
    bool Schalter = false;
};
