#include <gtest/gtest.h>

#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblEigen.h"
#include "tests/common/Bytes.h"
#include "tests/common/SpeicherStream.h"

TEST(AreaMblEigen, NeuOhneFahrzeugUndAnflug) {
    const CQAreaMblEigen e;
    EXPECT_EQ(e.GibKlassenName(), "CQAreaMblEigen");
    EXPECT_EQ(e.GibAreaMbl(), nullptr);
    EXPECT_EQ(e.GibDef(), nullptr);
    EXPECT_EQ(RecordVon(e), Folge({Real(0.0), Bytes{0}}));
}

TEST(AreaMblEigen, RecordAnflugAbstandUndBremsen) {
    CQAreaMblEigen e;
    e.SetzeAnflugAbstand(-2.5);
    e.SetzeAnflugBremsen(true);
    const Bytes b = Folge({Real(-2.5), Bytes{1}});
    EXPECT_EQ(RecordVon(e), b);
    CQAreaMblEigen gelesen;
    CQSpeicherIStream is(b);
    gelesen.Laden(is);
    EXPECT_FALSE(is.Fail());
    EXPECT_EQ(gelesen.GibAnflugAbstand(), -2.5);
    EXPECT_TRUE(gelesen.IstAnflugBremsen());
}

TEST(AreaMblEigen, RuecksetzenLoestFahrzeugUndAnflug) {
    CQAreaMbl m;
    CQAreaMblEigen e;
    e.SetzeAreaMbl(&m);
    e.SetzeAnflugAbstand(7.0);
    e.SetzeAnflugBremsen(true);
    e.Ruecksetzen();
    EXPECT_EQ(e.GibAreaMbl(), nullptr);
    EXPECT_EQ(e.GibAnflugAbstand(), 0.0);
    EXPECT_FALSE(e.IstAnflugBremsen());
}
