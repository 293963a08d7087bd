#pragma once
// Persistent text table in bytewise key order.

#include <cstdint>
#include <map>

#include "base/CQString.h"

class CQMapStringToString : public CQObjekt {
public:
    CQMapStringToString();
    ~CQMapStringToString() override = default;

    void Speichern(CQBinOStream& os) const override;
    // Removes all pairs first; a key stored twice keeps the value read last.
    void Laden(CQBinIStream& is) override;
    // The count, then each pair's key and value.
    template <class S, class F>
    static void Felder(S& s, F&& f);

    void SetAt(const CQString& schluessel, const CQString& wert);
    // Leaves wert unchanged when the key is absent.
    bool Lookup(const CQString& schluessel, CQString& wert) const;
    int32_t GetCount() const { return static_cast<int32_t>(paare.size()); }

    // The pairs in key order.
    using const_iterator = std::map<CQString, CQString, CQStringKleiner>::const_iterator;
    const_iterator begin() const { return paare.begin(); }
    const_iterator end() const { return paare.end(); }

private:
    std::map<CQString, CQString, CQStringKleiner> paare;
};
