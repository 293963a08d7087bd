#pragma once
// One list of fields, in their stored order, serves store and load: a class
// names its fields once, as Felder(selbst, f), and passes FeldSchreiber or
// FeldLeser as f. Fixed-width fields go through Schreibe and Lese (a switch
// held as uint8_t keeps its byte as stored), texts and points through their
// own records; a text reads no more than the bytes left.

#include "base/CQBinStream.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"

struct FeldSchreiber {
    CQBinOStream& os;
    template <class T>
    void operator()(const T& wert) const {
        Schreibe(os, wert);
    }
    void operator()(const CQString& text) const { text.Speichern(os); }
    void operator()(const CQPunkt& punkt) const { punkt.Speichern(os); }
};

struct FeldLeser {
    CQBinIStream& is;
    template <class T>
    void operator()(T& wert) const {
        Lese(is, wert);
    }
    void operator()(CQString& text) const { text.Laden(is); }
    void operator()(CQPunkt& punkt) const { punkt.Laden(is); }
};
