#include <gtest/gtest.h>

#include "base/CQKlassenFabrik.h"
#include "bodies/CQAnimCo.h"
#include "tests/common/Bytes.h"
#include "tests/common/SpeicherStream.h"

namespace {

TEST(CQAnimCo, LeerFuenfListenZyklusUndLuecke) {
    CQAnimCo a;
    EXPECT_EQ(a.GibAnzahl(), 0);
    EXPECT_EQ(RecordVon(a), Bytes(28, 0));
}

TEST(CQAnimCo, FeElementHintenInListeDreiUndZurueck) {
    RegistriereAlleKlassen();
    CQAnimCo a;
    auto* fe = new CQAnimCoKugExploFE();
    fe->lUrsprungId = 300;
    fe->lRest = 7;
    fe->lRingZahl = 1;
    fe->dGeschw = 0.9;
    fe->ptZentrum = CQPunkt(10.0, 20.0);
    a.AddExploFE(fe);
    EXPECT_EQ(a.GibAnzahl(), 1);

    const Bytes bytes = RecordVon(a);
    // Lists 1 and 2 empty, then list 3 with one entry: mark 1, class name, record.
    const Bytes kopf = Folge({Ganz(0), Ganz(0), Ganz(1), Ganz(1), Text("CQAnimCoKugExploFE"), Ganz(300), Ganz(0),
                              Ganz(7)});
    ASSERT_GT(bytes.size(), kopf.size() + 16);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(kopf.size())), kopf);
    // Lists 4 and 5 empty, cycle counter and slack 0.
    EXPECT_EQ(Bytes(bytes.end() - 16, bytes.end()), Bytes(16, 0));

    CQAnimCo b;
    CQSpeicherIStream is(bytes);
    b.Laden(is);
    EXPECT_FALSE(is.Fail());
    EXPECT_EQ(is.GibRest(), 0u);
    ASSERT_EQ(b.GibExploFE().size(), 1u);
    const CQAnimCoKugExploFE& g = *b.GibExploFE()[0];
    EXPECT_EQ(g.GibKlassenName(), "CQAnimCoKugExploFE");
    EXPECT_EQ(g.lUrsprungId, 300);
    EXPECT_EQ(g.lRest, 7);
    EXPECT_EQ(g.lRingZahl, 1);
    EXPECT_DOUBLE_EQ(g.dGeschw, 0.9);
    EXPECT_DOUBLE_EQ(g.ptZentrum.x, 10.0);
    EXPECT_DOUBLE_EQ(g.ptZentrum.y, 20.0);
}

}  // namespace
