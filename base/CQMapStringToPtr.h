#pragma once
// Run-time index from a name to an object that lives elsewhere; the objects
// are not owned. Not persistent.

#include <map>

#include "base/CQString.h"

class CQMapStringToPtr {
public:
    // A replaced pointer's object is not deleted.
    void SetAt(const CQString& schluessel, void* zeiger);
    // Null when the key is absent.
    void* Lookup(const CQString& schluessel) const;
    void RemoveKey(const CQString& schluessel);

private:
    std::map<CQString, void*, CQStringKleiner> eintraege;
};
