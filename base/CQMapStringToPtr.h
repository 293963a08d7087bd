#pragma once
// Run-time index from a name to an object that lives elsewhere; the objects
// are not owned. Not persistent.

#include <cstdint>
#include <map>

#include "base/CQString.h"

class CQMapStringToPtr {
public:
    // A replaced pointer's object is not deleted.
    void SetAt(const CQString& schluessel, void* zeiger);
    // Null when the key is absent.
    void* Lookup(const CQString& schluessel) const;
    void RemoveKey(const CQString& schluessel);
    void RemoveAll() { eintraege.clear(); }
    int32_t GetCount() const { return static_cast<int32_t>(eintraege.size()); }
    bool IsEmpty() const { return eintraege.empty(); }

    // The pairs in bytewise key order.
    using const_iterator = std::map<CQString, void*, CQStringKleiner>::const_iterator;
    const_iterator begin() const { return eintraege.begin(); }
    const_iterator end() const { return eintraege.end(); }

private:
    std::map<CQString, void*, CQStringKleiner> eintraege;
};
