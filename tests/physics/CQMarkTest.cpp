#include <gtest/gtest.h>

#include <memory>

#include "base/CQArchivHilfen.h"
#include "base/CQKlassenFabrik.h"
#include "physics/CQMark.h"
#include "tests/common/Bytes.h"
#include "tests/common/SpeicherStream.h"

namespace {

// 23 switch bytes (motion trace and bearing allowed on), then lMaxMarken,
// lWoherPunkte, lSpurSchritt, lSpurCode, lWohinPunkte, lZeitWert, lFeuerHilfe.
Bytes StandardRecord() {
    Bytes schalter(23, 0);
    schalter[16] = 1;
    schalter[22] = 1;
    return Folge({schalter, Ganz(30), Ganz(1000), Ganz(8), Ganz(1), Ganz(25), Ganz(50), Ganz(0)});
}

TEST(CQMark, StandardRecordHat51Bytes) {
    EXPECT_EQ(RecordVon(CQMark()), StandardRecord());
    EXPECT_EQ(RecordVon(CQMarks()), StandardRecord());
    EXPECT_EQ(StandardRecord().size(), 51u);
}

TEST(CQMark, SchalterUndZahlenAnIhremPlatz) {
    CQMark m;
    m.bMarkiert = true;
    m.bInfoText5 = true;   // byte 7, before bInfoText4
    m.bEllipse = true;     // byte 21
    m.bPeilungErlaubt = false;
    m.lMaxMarken = 7;
    m.lFeuerHilfe = -2;
    Bytes erwartet = StandardRecord();
    erwartet[0] = 1;
    erwartet[7] = 1;
    erwartet[21] = 1;
    erwartet[22] = 0;
    Bytes max = Ganz(7), feuer = Ganz(-2);
    std::copy(max.begin(), max.end(), erwartet.begin() + 23);
    std::copy(feuer.begin(), feuer.end(), erwartet.begin() + 47);
    EXPECT_EQ(RecordVon(m), erwartet);

    CQMark geladen;
    CQSpeicherIStream is(erwartet);
    geladen.Laden(is);
    EXPECT_FALSE(is.Fail());
    EXPECT_EQ(is.GibPosition(), 51u);
    EXPECT_EQ(RecordVon(geladen), erwartet);
}

TEST(CQMark, MarksKommtUeberDieFabrikZurueck) {
    RegistriereAlleKlassen();
    CQMarks m;
    m.bSpur = true;
    m.lZeitWert = 123;
    CQSpeicherOStream os;
    SpeichereObjekt(os, &m);
    CQSpeicherIStream is(os.GibBytes());
    CQMark* p = nullptr;
    LadeObjekt(is, p);
    std::unique_ptr<CQMark> halter(p);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GibKlassenName(), "CQMarks");
    EXPECT_TRUE(p->bSpur);
    EXPECT_EQ(p->lZeitWert, 123);
}

TEST(CQMark, MarkierenUndAktivieren) {
    CQMark m;
    EXPECT_TRUE(m.SetzeMarkiert(true, nullptr));
    EXPECT_TRUE(m.IstMarkiert());
    EXPECT_FALSE(m.SetzeMarkiert(false, nullptr));
    EXPECT_FALSE(m.IstMarkiert());
    EXPECT_TRUE(m.SetzeMarkierungAktiv(true));
    EXPECT_TRUE(m.IstMarkierungAktiv());
    EXPECT_FALSE(m.SetzeMarkierungAktiv(false));
}

}  // namespace
