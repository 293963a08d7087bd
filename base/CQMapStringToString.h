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

    void SetAt(const CQString& schluessel, const CQString& wert);
    // Leaves wert unchanged when the key is absent.
    bool Lookup(const CQString& schluessel, CQString& wert) const;
    int32_t GetCount() const { return static_cast<int32_t>(paare.size()); }

private:
    std::map<CQString, CQString, CQStringKleiner> paare;
};
