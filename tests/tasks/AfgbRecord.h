#pragma once
// The record check of one task kind: the task comes from the class factory
// with its defaults, with nummern Nr 7 and Schritte 3, gets its fields,
// writes the expected bytes and reads them back to the same bytes.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "base/CQKlassenFabrik.h"
#include "base/CQObjekt.h"
#include "tasks/CQAfgb.h"
#include "tests/common/Bytes.h"
#include "tests/common/SpeicherStream.h"

// A task known to be of class T.
template <class T>
T& Als(CQAfgb& t) {
    return static_cast<T&>(t);
}

// The base record of a task: display word, Nr, Art, Schritte, Aktiv, Erfolg.
inline Bytes AfgbBasis(const std::string& wort, int32_t nr, int32_t art, int32_t schritte, uint8_t aktiv,
                       uint8_t erfolg = 1) {
    return Folge({Text(wort), Ganz(nr), Ganz(art), Ganz(schritte), {aktiv, erfolg}});
}

inline void PruefeAfgbRecord(const char* klasse, const std::function<void(CQAfgb&)>& fuelle,
                             const Bytes& erwartet, bool nummern = true) {
    std::unique_ptr<CQObjekt> o(ErzeugeObjekt(klasse));
    auto* t = dynamic_cast<CQAfgb*>(o.get());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GibKlassenName(), klasse);
    if (nummern) {
        t->Nr = 7;
        t->Schritte = 3;
    }
    if (fuelle) fuelle(*t);
    const Bytes b = RecordVon(*t);
    EXPECT_EQ(b, erwartet);

    std::unique_ptr<CQObjekt> zurueck(ErzeugeObjekt(klasse));
    CQSpeicherIStream is(b);
    zurueck->Laden(is);
    EXPECT_EQ(is.GibPosition(), b.size());
    EXPECT_EQ(RecordVon(*zurueck), b);
}

// One case of a table of record checks: the class, the fields apart from
// the defaults, the expected bytes.
struct AfgbRecordFall {
    const char* name;
    const char* klasse;
    std::function<void(CQAfgb&)> fuelle;
    Bytes erwartet;
};

class AfgbRecordTabelle : public ::testing::TestWithParam<AfgbRecordFall> {
protected:
    void SetUp() override { RegistriereAlleKlassen(); }
    // The check of this case.
    void PruefeFall(bool nummern = true) const {
        const AfgbRecordFall& f = GetParam();
        PruefeAfgbRecord(f.klasse, f.fuelle, f.erwartet, nummern);
    }
};
