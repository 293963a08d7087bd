/*
 * Wraps a map of untyped pointers: storing under a present key overwrites its pointer, and
 * removing an absent key does nothing.
 */
#include "base/CQMapStringToPtr.h"

void CQMapStringToPtr::SetAt(const CQString& schluessel, void* zeiger) { eintraege[schluessel] = zeiger; }

void* CQMapStringToPtr::Lookup(const CQString& schluessel) const {
    auto it = eintraege.find(schluessel);
    return it == eintraege.end() ? nullptr : it->second;
}

void CQMapStringToPtr::RemoveKey(const CQString& schluessel) { eintraege.erase(schluessel); }
