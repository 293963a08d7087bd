/*
 * Checks how CQPkt and CQPunkt keep their double coordinates x, y, z and the integer copies ix,
 * iy, iz in step. Most tests build a point, change it through a method and compare the fields
 * exactly, since a deviation in the last bit can matter here. The record tests compare the bytes
 * of RecordVon and feed the same bytes back through CQSpeicherIStream and Laden. The flag bInt
 * runs through many tests: it decides whether Setze takes the integers of another point or rounds
 * them anew.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "base/CQKlassenFabrik.h"
#include "base/CQPunkt.h"
#include "base/Geometrie.h"
#include "tests/common/SpeicherStream.h"

using Bytes = std::vector<uint8_t>;

namespace {
struct RundungsFall {
    double x, y;
    int32_t ix, iy;
};

TEST(CQPunkt, GanzzahlKopienNachRunde) {
    // The threshold works on the magnitude, so signs mirror: 0.4951 becomes 1 and -0.4951 becomes
    // -1, while 0.495 still gives 0. Values beyond int32_t clamp to its limits, and NaN gives 0.
    const RundungsFall faelle[] = {
        {0.4951, -0.4951, 1, -1}, {0.495, -0.495, 0, 0}, {2.5, -2.5, 3, -3}, {-0.2, 0.2, 0, 0},
        {1e12, -1e12, INT32_MAX, INT32_MIN}, {std::nan(""), 3.7, 0, 4},
    };
    for (const RundungsFall& f : faelle) {
        SCOPED_TRACE(f.x);
        const CQPunkt p(f.x, f.y);
        EXPECT_EQ(p.ix, f.ix);
        EXPECT_EQ(p.iy, f.iy);
        EXPECT_EQ(p.iz, 0);
        EXPECT_EQ(p.bInt, 0);
        CQPkt q;
        // y goes in again as the third argument, so iz can be checked against the expected iy.
        q.Setze(f.x, f.y, f.y);
        EXPECT_EQ(q.ix, f.ix);
        EXPECT_EQ(q.iz, f.iy);
    }
}

TEST(CQPunkt, KlassenNamen) {
    EXPECT_EQ(CQPkt().GibKlassenName(), "CQPkt");
    EXPECT_EQ(CQPunkt().GibKlassenName(), "CQPunkt");
    EXPECT_EQ(CQPunkt(CQPkt(1.0, 2.0)).GibKlassenName(), "CQPunkt");
    EXPECT_EQ(CQPkt(CQPunkt(1.0, 2.0)).GibKlassenName(), "CQPkt");
    // assigning a CQPunkt to a CQPkt takes the fields, never the class name
    CQPkt pkt;
    pkt = CQPunkt(3, 4);
    EXPECT_EQ(pkt.GibKlassenName(), "CQPkt");
    EXPECT_EQ(pkt.ix, 3);
    EXPECT_EQ(pkt.bInt, 1);

    RegistriereAlleKlassen();
    // The unique_ptr takes ownership of the created object. The ASSERT below ends the test on a
    // null or wrong type, before o is dereferenced.
    std::unique_ptr<CQObjekt> o(ErzeugeObjekt("CQPunkt"));
    ASSERT_TRUE(dynamic_cast<CQPunkt*>(o.get()));
    EXPECT_EQ(o->GibKlassenName(), "CQPunkt");
}

// Record of (2.5, -2.5, 0) with integers (7, -3, 0) and the given flag.
Bytes PktRecord(uint8_t flag) {
    // Numbers are little-endian: 24 bytes of doubles, 12 of integers and 1 flag make 37. FD FF FF
    // FF is -3.
    return {0, 0, 0, 0, 0, 0, 0x04, 0x40,  // 2.5
            0, 0, 0, 0, 0, 0, 0x04, 0xC0,  // -2.5
            0, 0, 0, 0, 0, 0, 0,    0,     // 0
            7, 0, 0, 0, 0xFD, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, flag};
}

TEST(CQPunkt, PktRecordIst37Bytes) {
    CQPkt p(2.5, -2.5);
    // Rounding 2.5 would give 3, so a 7 in the record shows that the stored copy is written as it
    // stands.
    p.ix = 7;
    EXPECT_EQ(RecordVon(p), PktRecord(0));
}

TEST(CQPunkt, GeladeneGanzzahlKopienBleibenBisZurNaechstenBewegung) {
    CQPkt p;
    CQSpeicherIStream is(PktRecord(0));
    p.Laden(is);
    EXPECT_EQ(p.x, 2.5);
    EXPECT_EQ(p.ix, 7);
    EXPECT_EQ(p.iy, -3);

    // Setze takes the integers over only from a point with the flag 1
    CQPunkt kopie;
    // The flag is 0, so the loaded 7 is ignored and 2.5 is rounded to 3.
    kopie.Setze(p);
    EXPECT_EQ(kopie.ix, 3);
    CQPkt ganz;
    CQSpeicherIStream is1(PktRecord(1));
    ganz.Laden(is1);
    kopie.Setze(ganz);
    EXPECT_EQ(kopie.ix, 7);
    EXPECT_EQ(kopie.bInt, 1);

    // Even a move by nothing rounds again, which replaces the loaded 7 with 3.
    p.Verschiebe(0.0, 0.0);
    EXPECT_EQ(p.ix, 3);
}

TEST(CQPunkt, PunktRecordFeldfolge) {
    CQPunkt p(1, 2);
    p.sName = "R";
    p.SetzeRadius(1.0);
    p.SetzeGeschwindigkeit(2.0);
    p.SetzeRichtung(0.5);
    p.SetzeNr(7);
    const Bytes erwartet = {
        0, 0, 0, 0, 0, 0, 0xF0, 0x3F,  // x 1.0
        0, 0, 0, 0, 0, 0, 0,    0x40,  // y 2.0
        0, 0, 0, 0, 0, 0, 0,    0,     // z
        1, 0, 0, 0, 2, 0, 0,    0,    0, 0, 0, 0, 1,  // ix, iy, iz, flag
        1, 0, 0, 0, 'R',                              // name
        0, 0, 0, 0, 0, 0, 0xF0, 0x3F,  // radius 1.0
        0, 0, 0, 0, 0, 0, 0,    0x40,  // speed 2.0
        0, 0, 0, 0, 0, 0, 0xE0, 0x3F,  // direction 0.5
        7, 0, 0, 0,                    // number
    };
    EXPECT_EQ(RecordVon(p), erwartet);
    // With an empty name: 37 bytes for the point, 4 for the name length, 24 for three doubles and
    // 4 for the number.
    EXPECT_EQ(RecordVon(CQPunkt()).size(), 69u);

    CQPunkt geladen;
    CQSpeicherIStream is(erwartet);
    geladen.Laden(is);
    EXPECT_EQ(geladen.sName.GibText(), "R");
    EXPECT_EQ(geladen.dRadius, 1.0);
    EXPECT_EQ(geladen.GibGeschwindigkeit(), 2.0);
    EXPECT_EQ(geladen.GibRichtung(), 0.5);
    EXPECT_EQ(geladen.lNr, 7);
    EXPECT_EQ(geladen.iy, 2);
    // Loading must consume exactly the record, or whatever follows it in a stream would be read
    // from the wrong place.
    EXPECT_EQ(is.GibPosition(), erwartet.size());
}

TEST(CQPunkt, SetzeLeertExtrasKopiereUebertraegtSie) {
    CQRechteck ausschnitt;
    CQPunkt quelle(1.0, 2.0);
    quelle.sName = "Stein";
    quelle.SetzeNr(5);
    quelle.SetzeRadius(3.0);
    quelle.SetzeRichtung(1.0);
    // Copies share this address and do not clone the rectangle. It is a local declared before the
    // points, so it outlives them.
    quelle.pAusschnitt = &ausschnitt;

    CQPunkt kopie;
    kopie.Kopiere(quelle);
    EXPECT_EQ(kopie.sName.GibText(), "Stein");
    EXPECT_EQ(kopie.lNr, 5);
    EXPECT_EQ(kopie.dRadius, 3.0);
    EXPECT_EQ(kopie.GibRichtung(), 1.0);
    EXPECT_EQ(kopie.pAusschnitt, &ausschnitt);
    EXPECT_EQ(CQPunkt(quelle).pAusschnitt, &ausschnitt);

    CQPunkt zugewiesen;
    zugewiesen = quelle;
    EXPECT_EQ(zugewiesen.sName.GibText(), "Stein");
    // Self-assignment must not clear the extras before copying them, or the number 5 would be
    // lost.
    zugewiesen = zugewiesen;
    EXPECT_EQ(zugewiesen.lNr, 5);

    kopie.Setze(4.0, 5.0);
    EXPECT_TRUE(kopie.sName.GibText().empty());
    EXPECT_EQ(kopie.lNr, 0);
    EXPECT_EQ(kopie.dRadius, 0.0);
    EXPECT_EQ(kopie.GibRichtung(), 0.0);
    EXPECT_EQ(kopie.pAusschnitt, nullptr);
    EXPECT_EQ(kopie.ix, 4);

    // through the base interface too
    CQPkt& basis = zugewiesen;
    basis.SetzeInt(1, 2);
    EXPECT_TRUE(zugewiesen.sName.GibText().empty());
    // Fills the extras again after SetzeInt has emptied them; otherwise the check after Null would
    // prove nothing.
    zugewiesen.Kopiere(quelle);
    basis.Null();
    EXPECT_EQ(zugewiesen.lNr, 0);
    EXPECT_EQ(zugewiesen.x, 0.0);
}

TEST(CQPunkt, GanzzahlPunkte) {
    CQPunkt p(3, 4);
    EXPECT_EQ(p.bInt, 1);
    EXPECT_EQ(p.x, 3.0);

    p.SetzeX(2.7);
    EXPECT_EQ(p.ix, 3);
    EXPECT_EQ(p.bInt, 1);
    p.SetzeY(-0.0);
    EXPECT_EQ(p.iy, 0);

    CQPkt q(0.4, 0.4);
    EXPECT_EQ(q.ix, 0);
    // The shift works on the integers and then sets the doubles from them: 0.4 has the copy 0, 0 +
    // 1 = 1, so x becomes 1.0 and not 1.4.
    q.VerschiebeInt(1, 1);
    EXPECT_EQ(q.x, 1.0);
    EXPECT_EQ(q.y, 1.0);
    EXPECT_EQ(q.ix, 1);
    EXPECT_EQ(q.bInt, 0);

    CQPkt gross(INT32_MAX, INT32_MIN);
    // The sum clamps at the int32_t limits instead of overflowing.
    gross.VerschiebeInt(5, -5);
    EXPECT_EQ(gross.ix, INT32_MAX);
    EXPECT_EQ(gross.iy, INT32_MIN);

    CQPkt summe(1.2, 1.2);
    // The doubles are added first and rounded afterwards: 1.2 + 0.3 = 1.5 gives 2, while adding
    // the copies 1 + 0 would give 1.
    summe.Addiere(CQPkt(0.3, -2.0));
    EXPECT_EQ(summe.ix, 2);
    EXPECT_EQ(summe.iy, -1);
}

TEST(CQPunkt, VerschiebePolarUndDrehen) {
    CQPunkt p(0.0, 0.0);
    p.sName = "bleibt";
    // The computed cosine of kPi / 2 is tiny but not zero, so an exact x of 0.0 needs the forced
    // value.
    VerschiebePolar(p, kPi / 2, 10.0);
    EXPECT_EQ(p.x, 0.0);
    EXPECT_EQ(p.y, 10.0);
    EXPECT_EQ(p.sName.GibText(), "bleibt");

    CQPunkt q(0.0, 0.0);
    VerschiebePolar(q, kPi, 10.0);
    EXPECT_EQ(q.x, -10.0);
    EXPECT_EQ(q.y, 0.0);

    CQPunkt r(0.0, 0.0);
    VerschiebePolar(r, -kPi / 2, 10.0);
    EXPECT_NE(r.x, 0.0);  // the cosine is forced only at π/2 and 3π/2
    EXPECT_NEAR(r.x, 0.0, 1e-14);
    EXPECT_EQ(r.ix, 0);
    EXPECT_EQ(r.y, -10.0);

    CQPkt d(0.0, 0.0);
    d.DreheUm(1.234, CQPkt(5.5, -3.0));
    EXPECT_EQ(d.x, 5.5);
    EXPECT_EQ(d.y, -3.0);

    CQPkt e(1.0, 0.0);
    e.z = 9.0;
    // The point turns about the origin and the base is then added: (1, 0) becomes (0, 1), then (5,
    // 6). The z of 9 is reset to 0.
    e.DreheUm(kPi / 2, CQPkt(5.0, 5.0));
    EXPECT_EQ(e.x, 5.0);
    EXPECT_EQ(e.y, 6.0);
    EXPECT_EQ(e.z, 0.0);

    CQPkt f(2.0, 0.0);
    f.DreheUm(kPi, f);  // base point is the point itself: its value before turning
    EXPECT_EQ(f.x, 0.0);
    EXPECT_EQ(f.y, 0.0);
}

TEST(CQPunkt, WinkelAbstandUndNaehe) {
    const CQPunkt p(2.0, 3.0);
    EXPECT_EQ(p.Winkel(p), 0.0);
    // Straight down gives 3π/2 rather than -π/2.
    EXPECT_DOUBLE_EQ(p.Winkel(CQPkt(2.0, 1.0)), 3 * kPi / 2);
    EXPECT_DOUBLE_EQ(p.Winkel(CQPkt(0.0, 3.0)), kPi);
    EXPECT_DOUBLE_EQ(p.Winkel(CQPkt(3.0, 4.0)), kPi / 4);
    EXPECT_DOUBLE_EQ(p.Abstand(CQPkt(5.0, 7.0)), 5.0);

    // Both differences are 0.9, so the point is near although its distance is about 1.27. A
    // difference of exactly 1.0 no longer counts.
    EXPECT_TRUE(p.IstNahe(CQPkt(2.9, 3.9), 1.0));  // a square, not a circle
    EXPECT_FALSE(p.IstNahe(CQPkt(3.0, 3.0), 1.0));
    EXPECT_FALSE(p.IstNahe(CQPkt(2.0, 2.0), 1.0));
}

// A coordinate pulled back onto 0 gives integer 0; elsewhere it rounds with
// the game's threshold and the other coordinate stays.
TEST(CQPunkt, ZieheAbRundetNurDieEineKoordinate) {
    CQPunkt p(7.25, -3.0);
    p.ZieheXAb(7.25);
    EXPECT_EQ(p.x, 0.0);
    EXPECT_EQ(p.ix, 0);
    EXPECT_EQ(p.iy, -3);
    // The coordinate becomes its old value minus the argument: 0 - (-2.4951) = 2.4951, just above
    // the threshold, so ix is 3.
    p.ZieheXAb(-2.4951);
    EXPECT_DOUBLE_EQ(p.x, 2.4951);
    EXPECT_EQ(p.ix, 3);
    p.ZieheYAb(-3.0);
    EXPECT_EQ(p.y, 0.0);
    EXPECT_EQ(p.iy, 0);
    p.ZieheYAb(1.4);
    EXPECT_EQ(p.iy, -1);
    EXPECT_EQ(p.ix, 3);
}

}  // namespace
