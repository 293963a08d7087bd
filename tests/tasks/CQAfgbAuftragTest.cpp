// The tasks the area's task commands append: their records, their add
// operations, and the interpreter ending each of them the plain way.

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/CQKlassenFabrik.h"
#include "craft/CQAreaMbl.h"
#include "tasks/CQAfgb_Auftrag.h"
#include "tasks/CQAfgb_Kampf.h"
#include "tasks/CQAfgb_Umlauf.h"
#include "tasks/CQAufgaben.h"
#include "tests/common/Bytes.h"
#include "tests/common/FallName.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/SpeicherStream.h"
#include "tests/tasks/AfgbRecord.h"

namespace {

// Takes the bytes from the point's own record, so the rows below check where a point stands within
// a task's record, not how a point itself is laid out.
Bytes Punkt(double x, double y) { return RecordVon(CQPunkt(x, y)); }

using RecordFall = AfgbRecordFall;
using AuftragRecord = AfgbRecordTabelle;

// Lets a row fill the fields of a concrete task although the table stores one function type over
// the base class. The cast is a static_cast with no check at run time, so T must be the class the
// row names; another type would be undefined behaviour.
template <class T>
std::function<void(CQAfgb&)> Fuelle(std::function<void(T&)> f) {
    // The filler is captured by value because the returned function sits in the parameter table
    // and runs long after the argument f is gone.
    return [f](CQAfgb& t) { f(static_cast<T&>(t)); };
}

}  // namespace

// From the factory with the kind's defaults, or with distinct values, the
// task writes the literal bytes and reads them back to the same.
TEST_P(AuftragRecord, HinUndZurueckByteGenau) {
    PruefeFall();
}

// Each row joins its pieces in record order: the common base part, then the kind's own fields.
// Pieces in braces are single bytes, so a field that changes its width or place breaks the row. A
// row with nullptr pins the constructor's defaults, which makes a changed default fail here as
// well.
INSTANTIATE_TEST_SUITE_P(
    Aufgaben, AuftragRecord,
    ::testing::Values(
        RecordFall{"TreibWerkVorgabe", "CQAfgb_TreibWerk", nullptr,
                   Folge({AfgbBasis("TreibWerk", 7, 35, 3, 1), Ganz(-1), Ganz(0), Ganz(500), Text("")})},
        RecordFall{"TreibWerk", "CQAfgb_TreibWerk", Fuelle<CQAfgb_TreibWerk>([](CQAfgb_TreibWerk& t) {
                       // The three numbers differ from each other and from the defaults -1, 0 and
                       // 500, so a swapped or skipped field shows up in the bytes.
                       t.Modus = 1002;
                       t.Schub = 1003;
                       t.FestWert = 250;
                       t.ObjektName = "Boot";
                   }),
                   Folge({AfgbBasis("TreibWerk", 7, 35, 3, 1), Ganz(1002), Ganz(1003), Ganz(250), Text("Boot")})},
        RecordFall{"DrehVorgabe", "CQAfgb_Dreh", nullptr,
                   Folge({AfgbBasis("Dreh", 7, 22, 3, 1), {0}, Ganz(-1), Real(0.0)})},
        RecordFall{"Dreh", "CQAfgb_Dreh", Fuelle<CQAfgb_Dreh>([](CQAfgb_Dreh& t) {
                       // This flag takes one byte and stands ahead of the mode and the angle: the
                       // row expects 1, then 1016, then 1.25.
                       t.Wiederholen = 1;
                       t.Modus = 1016;
                       t.ZielRichtung = 1.25;
                   }),
                   Folge({AfgbBasis("Dreh", 7, 22, 3, 1), {1}, Ganz(1016), Real(1.25)})},
        RecordFall{"GehZumZielVorgabe", "CQAfgb_GehZumZiel", nullptr,
                   Folge({AfgbBasis("GehZumZiel", 7, 26, 3, 1), Ganz(0), Text(""), Punkt(0.0, 0.0), Real(0.0),
                          Real(0.0), Real(0.0), Real(0.0), Real(0.0), Real(0.0), Ganz(0), Ganz(0), Ganz(0)})},
        RecordFall{"GehZumZiel", "CQAfgb_GehZumZiel", Fuelle<CQAfgb_GehZumZiel>([](CQAfgb_GehZumZiel& t) {
                       t.ZielId = 300;
                       t.ZielName = "Fels";
                       t.ZielPunkt = CQPunkt(4.0, 5.0);
                       // Six reals follow each other in the record without anything to tell them
                       // apart, so they count up from 1.5 to 6.5; exchanging two of them changes
                       // the bytes.
                       t.ZielAbstand = 1.5;
                       t.ZielGeschw = 2.5;
                       t.MaxGeschw = 3.5;
                       t.BremsWeg = 4.5;
                       t.Reserve1 = 5.5;
                       t.Reserve2 = 6.5;
                       t.RestSchritte = 8;
                       t.MaxSchritte = 9;
                       // The field is unsigned while the expected piece is built from a signed
                       // number. The largest 32-bit value has the same bits as -1, hence Ganz(-1)
                       // in the row.
                       t.FlugSchritte = 4294967295u;
                   }),
                   Folge({AfgbBasis("GehZumZiel", 7, 26, 3, 1), Ganz(300), Text("Fels"), Punkt(4.0, 5.0), Real(1.5),
                          Real(2.5), Real(3.5), Real(4.5), Real(5.5), Real(6.5), Ganz(8), Ganz(9), Ganz(-1)})},
        RecordFall{"GehInUmlaufBahnVorgabe", "CQAfgb_GehInUmlaufBahn", nullptr,
                   Folge({AfgbBasis("GehInUmlaufBahn", 7, 24, 3, 1), Ganz(0), Text(""), Real(0.0), Real(1.0),
                          Real(0.0), Real(0.0), Real(1.0), Ganz(0), {0, 0, 0}})},
        RecordFall{"GehInUmlaufBahn", "CQAfgb_GehInUmlaufBahn",
                   Fuelle<CQAfgb_GehInUmlaufBahn>([](CQAfgb_GehInUmlaufBahn& t) {
                       t.ZentralId = 300;
                       t.ZentralName = "Sonne";
                       t.BahnGeschw = 1.5;
                       t.ToleranzFaktor = 1.25;
                       t.VorschauMin = 250.0;
                       t.VorschauMax = 500.0;
                       t.ToleranzTeiler = 2.5;
                       t.BahnSchritte = 9;
                       // The three flags get 1, 2 and 3 instead of plain ones, because equal bytes
                       // would hide a mix-up in their order.
                       t.AnKreis = 1;
                       t.NaheBahn = 2;
                       t.Gegenlauf = 3;
                   }),
                   Folge({AfgbBasis("GehInUmlaufBahn", 7, 24, 3, 1), Ganz(300), Text("Sonne"), Real(1.5), Real(1.25),
                          Real(250.0), Real(500.0), Real(2.5), Ganz(9), {1, 2, 3}})},
        RecordFall{"KtrlUmlaufBahnVorgabe", "CQAfgb_KtrlUmlaufBahn", nullptr,
                   Folge({AfgbBasis("KtrlUmlaufBahn", 7, 25, 3, 1), Ganz(0), Text(""), Text(""), Real(0.0),
                          Real(0.0), Real(0.0), Real(1.0), Ganz(0), {0}})},
        RecordFall{"KtrlUmlaufBahn", "CQAfgb_KtrlUmlaufBahn",
                   Fuelle<CQAfgb_KtrlUmlaufBahn>([](CQAfgb_KtrlUmlaufBahn& t) {
                       t.ZentralId = 300;
                       t.ZentralName = "Sonne";
                       // This second text follows the name directly in the record, ahead of the
                       // first real.
                       t.BahnTypText = "Ellipse2";
                       t.BahnGeschw = 1.5;
                       t.Reserve1 = 2.5;
                       t.Reserve2 = 3.5;
                       // The default row expects 1.0 here but 0.0 for the speed and both reserves,
                       // so a new task does not start with a divisor of zero.
                       t.ToleranzTeiler = 4.5;
                       t.BahnSchritte = 9;
                       t.BahnErreicht = 1;
                   }),
                   Folge({AfgbBasis("KtrlUmlaufBahn", 7, 25, 3, 1), Ganz(300), Text("Sonne"), Text("Ellipse2"),
                          Real(1.5), Real(2.5), Real(3.5), Real(4.5), Ganz(9), {1}})},
        RecordFall{"AusweichManoverVorgabe", "CQAfgb_AusweichManover", nullptr,
                   Folge({AfgbBasis("AusweichManover", 7, 27, 3, 1), Real(1.0), Real(0.0), Ganz(0), Ganz(0), Ganz(0),
                          {0}})},
        RecordFall{"AusweichManover", "CQAfgb_AusweichManover",
                   Fuelle<CQAfgb_AusweichManover>([](CQAfgb_AusweichManover& t) {
                       // Unlike its neighbour, which starts at 0.0, this reserve starts at 1.0 in
                       // a new task; the default row holds that difference.
                       t.Reserve1 = 2.5;
                       t.Reserve2 = 3.5;
                       t.SeitenSchritte = 4;
                       t.AnzahlSchritte = 5;
                       t.RestAusweich = 6;
                       t.GefahrMerker = 7;
                   }),
                   Folge({AfgbBasis("AusweichManover", 7, 27, 3, 1), Real(2.5), Real(3.5), Ganz(4), Ganz(5), Ganz(6),
                          {7}})},
        RecordFall{"RaketeAngriffAufVorgabe", "CQAfgb_RaketeAngriffAuf", nullptr,
                   Folge({AfgbBasis("RaketeAngriffAuf", 7, 29, 3, 1), Ganz(0), Real(DBL_MAX), {0, 0, 0},
                          Punkt(0.0, 0.0)})},
        RecordFall{"RaketeAngriffAuf", "CQAfgb_RaketeAngriffAuf",
                   Fuelle<CQAfgb_RaketeAngriffAuf>([](CQAfgb_RaketeAngriffAuf& t) {
                       t.ZielId = 300;
                       // A new task starts with DBL_MAX, the largest finite double, so no finite
                       // distance can be greater than the stored one before the first update.
                       t.LetzterAbstand = 12.5;
                       t.Anflug = 1;
                       t.Geradeaus = 2;
                       t.Nahe = 3;
                       t.ZielPunkt = CQPunkt(4.0, 5.0);
                   }),
                   Folge({AfgbBasis("RaketeAngriffAuf", 7, 29, 3, 1), Ganz(300), Real(12.5), {1, 2, 3},
                          Punkt(4.0, 5.0)})},
        RecordFall{"WartenAufHandelMitVorgabe", "CQAfgb_WartenAufHandelMit", nullptr,
                   Folge({AfgbBasis("WartenAufHandelMit", 7, 13, 3, 1), Text(""), Text(""), Text(""), Text(""),
                          Ganz(0), Ganz(0), Ganz(0), Ganz(0), Ganz(0), Ganz(0), Ganz(0)})},
        RecordFall{"WartenAufHandelMit", "CQAfgb_WartenAufHandelMit",
                   Fuelle<CQAfgb_WartenAufHandelMit>([](CQAfgb_WartenAufHandelMit& t) {
                       // All four texts come first in the record and the seven numbers after them,
                       // so a text added later must not slip in between the numbers.
                       t.PartnerName = "JEDEN";
                       t.WarenName = "W";
                       t.AlteInfo1 = "I1";
                       t.AlteInfo2 = "I2";
                       t.PartnerId = 300;
                       t.WarenNr = 10001;
                       t.MaterialNr = 150;
                       t.MaxMenge = 300;
                       t.Menge = 12;
                       t.MeldeStufe = 2;
                       // Written as a whole number here, not as a single byte like the flags of
                       // the braking or orbit tasks.
                       t.NichtWarten = 1;
                   }),
                   Folge({AfgbBasis("WartenAufHandelMit", 7, 13, 3, 1), Text("JEDEN"), Text("W"), Text("I1"),
                          Text("I2"), Ganz(300), Ganz(10001), Ganz(150), Ganz(300), Ganz(12), Ganz(2), Ganz(1)})},
        RecordFall{"BremsAufVorgabe", "CQAfgb_BremsAuf", nullptr,
                   Folge({AfgbBasis("BremsAuf", 7, 23, 3, 1), {0, 0}, Ganz(-1), Real(0.0), Real(-1.0),
                          Real(0.005)})},
        RecordFall{"BremsAuf", "CQAfgb_BremsAuf", Fuelle<CQAfgb_BremsAuf>([](CQAfgb_BremsAuf& t) {
                       // Both leading bytes are 1 in this row, so it proves their values and width
                       // but would not notice if the two changed places.
                       t.Wiederholen = 1;
                       t.AlteSchubStufe = 1;
                       t.Modus = 1001;
                       t.BremsZiel = 2.5;
                       // The default is -1.0, which differs from any real speed including
                       // standstill at 0.0.
                       t.LetzteGeschw = 3.5;
                       t.BremsToleranz = 0.25;
                   }),
                   Folge({AfgbBasis("BremsAuf", 7, 23, 3, 1), {1, 1}, Ganz(1001), Real(2.5), Real(3.5),
                          Real(0.25)})},
        RecordFall{"FeuerVorgabe", "CQAfgb_Feuer", nullptr,
                   Folge({AfgbBasis("Feuer", 7, 34, 3, 1), Ganz(-1), Ganz(-1)})},
        RecordFall{"JagerAngriffMitRaketeAuf", "CQAfgb_JagerAngriffMitRaketeAuf",
                   Fuelle<CQAfgb_JagerAngriffMitRaketeAuf>([](CQAfgb_JagerAngriffMitRaketeAuf& t) {
                       t.ZielId = 300;
                       t.Salven = 2;
                       t.RestSalven = 1;
                       // Stored as a whole number, whereas the two flags set further down,
                       // StartFrei and ScharfeKurve, take one byte each.
                       t.OhneAnflugTest = 1;
                       t.RaketenArt = 4;
                       t.AnflugRest = 305;
                       t.StartSchritt = 152;
                       t.StartFrei = 1;
                       t.ScharfeKurve = 1;
                       // The name closes this record, far from the target id at its start; in the
                       // travel task the name follows the id at once.
                       t.ZielName = "Jaeger";
                   }),
                   Folge({AfgbBasis("JagerAngriffMitRaketeAuf", 7, 30, 3, 1), Ganz(300), Ganz(2), Ganz(1), Ganz(1),
                          Ganz(4), Ganz(305), Ganz(152), {1, 1}, Text("Jaeger")})}),
    [](const auto& info) { return FallName(info.param.name); });

// Each add operation appends one task with the next number; a speed limit
// above 0 is raised to the arrival speed, one of 0 or less is kept.
TEST(AuftragNeu, AddOperationenFuellenIhreFelder) {
    // The list has no craft here: the add operations only fill fields, and no step is run.
    CQAufgaben l;
    l.NeuTreibWerk(1000, "Boot");
    l.NeuDreh(0.5);
    // The three travel calls differ in arrival speed and limit. Arrival 5.0 with limit 3.0 gives a
    // limit of 5.0, limit 0.0 stays 0.0 although it is below 5.0, and limit 3.0 stays because it
    // already exceeds 2.0.
    l.NeuGehZumZielObjekt("Fels", 1.5, 5.0, 3.0, 9);
    l.NeuGehZumZielObjekt("Fels", 1.5, 5.0, 0.0, 9);
    l.NeuGehZumZielObjekt("Fels", 1.5, 2.0, 3.0, 9);
    l.NeuAusweichManover(50);
    // The largest unsigned id ends up as -1 in the signed target field, with its bits unchanged.
    l.NeuRaketeAngriffAuf(4294967295u);
    l.NeuWartenAufHandelMit("Markt", 10000, 300, 1);
    // Must be an ASSERT, since the lines below dereference the entries 0 to 7.
    ASSERT_EQ(l.GibAnzahl(), 8);
    for (int32_t i = 0; i < l.GibAnzahl(); ++i) {
        // Numbers start at 1 while the index starts at 0, so entry 0 carries number 1 and entry 7
        // number 8.
        EXPECT_EQ(l.GibAufgabe(i)->Nr, static_cast<uint32_t>(i + 1));
        EXPECT_EQ(l.GibAufgabe(i)->Aktiv, 1);
    }
    const auto* t = dynamic_cast<const CQAfgb_TreibWerk*>(l.GibAufgabe(0));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Modus, 1000);
    EXPECT_EQ(t->Schub, 0);
    EXPECT_EQ(t->ObjektName, CQString("Boot"));
    // A dynamic_cast to a reference throws std::bad_cast on the wrong kind, which gtest reports as
    // a failure, so no null check is needed as with the pointer above.
    EXPECT_DOUBLE_EQ(dynamic_cast<const CQAfgb_Dreh&>(*l.GibAufgabe(1)).ZielRichtung, 0.5);
    const auto& g = dynamic_cast<const CQAfgb_GehZumZiel&>(*l.GibAufgabe(2));
    EXPECT_EQ(g.ZielName, CQString("Fels"));
    EXPECT_DOUBLE_EQ(g.ZielAbstand, 1.5);
    EXPECT_DOUBLE_EQ(g.ZielGeschw, 5.0);
    EXPECT_DOUBLE_EQ(g.MaxGeschw, 5.0);
    EXPECT_EQ(g.MaxSchritte, 9);
    // The countdown starts full, equal to the limit, before any step has run.
    EXPECT_EQ(g.RestSchritte, 9);
    EXPECT_DOUBLE_EQ(dynamic_cast<const CQAfgb_GehZumZiel&>(*l.GibAufgabe(3)).MaxGeschw, 0.0);
    EXPECT_DOUBLE_EQ(dynamic_cast<const CQAfgb_GehZumZiel&>(*l.GibAufgabe(4)).MaxGeschw, 3.0);
    const auto& a = dynamic_cast<const CQAfgb_AusweichManover&>(*l.GibAufgabe(5));
    EXPECT_EQ(a.AnzahlSchritte, 50);
    EXPECT_EQ(a.RestAusweich, 50);
    EXPECT_EQ(dynamic_cast<const CQAfgb_RaketeAngriffAuf&>(*l.GibAufgabe(6)).ZielId, -1);
    const auto& h = dynamic_cast<const CQAfgb_WartenAufHandelMit&>(*l.GibAufgabe(7));
    EXPECT_EQ(h.PartnerName, CQString("Markt"));
    EXPECT_EQ(h.WarenNr, 10000);
    EXPECT_EQ(h.MaxMenge, 300);
    EXPECT_EQ(h.NichtWarten, 1);
    // The add operation takes no material, so this field keeps its default.
    EXPECT_EQ(h.MaterialNr, 0);
}

// A restart reloads the frame limits of travel and evasion.
TEST(AuftragNeu, NeustartLaedtDieGrenzen) {
    CQAufgaben l;
    l.NeuGehZumZielObjekt("Fels", 1.5, 2.0, 3.0, 9);
    l.NeuAusweichManover(50);
    auto& g = dynamic_cast<CQAfgb_GehZumZiel&>(*l.GibAufgabe(0));
    auto& a = dynamic_cast<CQAfgb_AusweichManover&>(*l.GibAufgabe(1));
    // Puts both tasks into a used-up state first; without it the checks below would pass even if
    // the restart did nothing. The countdowns must return from 1 to 9 and from 2 to 50, the limits
    // given when the tasks were added.
    g.RestSchritte = 1;
    g.Aktiv = 0;
    a.RestAusweich = 2;
    a.Aktiv = 0;
    g.Neustart();
    a.Neustart();
    EXPECT_EQ(g.RestSchritte, 9);
    EXPECT_EQ(a.RestAusweich, 50);
    EXPECT_EQ(g.Aktiv, 1);
    EXPECT_EQ(a.Aktiv, 1);
}

namespace {
class AuftragLauf : public FeldWeltTest {};
}  // namespace

// On a craft the interpreter ends each of the three kinds without a step of
// their own in one step, with one step counted; the trading wait of a craft
// without a silo stays pending, the turn and the travel behind it wait. A
// list record carries them back unchanged.
TEST_F(AuftragLauf, InterpreterBeendetJedeArtSchlicht) {
    BaueFensterloseWelt(CQPunkt(10000.0, 10000.0));
    auto* m = new CQAreaMbl(area.get(), 2, CQString("AREAMOBIL"));
    m->SetzePosition(CQPunkt(1000.0, 1000.0));
    m->SetzeSilo(nullptr);
    CQAufgaben* l = m->GibAufgaben();
    // The order matters: the three kinds that end at once come first, so the loop below can walk
    // through them, and the wait stands in front of the turn and the travel to hold them back.
    l->NeuAusweichManover(50);
    l->NeuRaketeAngriffAuf(42);
    l->NeuTreibWerk(0, "");
    l->NeuWartenAufHandelMit("Markt", 3, 300, 0);
    l->NeuDreh(0.5);
    l->NeuGehZumZielObjekt("Fels", 1.5, 2.0, 3.0, 9);

    // Taken before the first step, so the record holds all six tasks still active and with
    // untouched counters.
    const Bytes vorher = RecordVon(*l);
    CQAufgaben kopie;
    CQSpeicherIStream is(vorher);
    kopie.Laden(is);
    // The reader must stop exactly at the end of the record. Comparing the rewritten bytes alone
    // would not show that some bytes at the end were left unread.
    EXPECT_EQ(is.GibPosition(), vorher.size());
    EXPECT_EQ(RecordVon(kopie), vorher);
    ASSERT_EQ(kopie.GibAnzahl(), 6);
    // Checks that loading rebuilds the concrete classes and not just base objects; the indices 2,
    // 3 and 5 are the engine, the wait and the travel.
    EXPECT_NE(dynamic_cast<const CQAfgb_TreibWerk*>(kopie.GibAufgabe(2)), nullptr);
    EXPECT_NE(dynamic_cast<const CQAfgb_WartenAufHandelMit*>(kopie.GibAufgabe(3)), nullptr);
    EXPECT_NE(dynamic_cast<const CQAfgb_GehZumZiel*>(kopie.GibAufgabe(5)), nullptr);

    // One step handles one task. After the first step (i = 0) the current number is 1, the task
    // that has just ended and not the one to come, and the second task is still active.
    for (int32_t i = 0; i < 3; ++i) {
        l->Schritt();
        EXPECT_EQ(l->GibAktuelleNr(), i + 1);
        EXPECT_EQ(l->GibAufgabe(i)->Aktiv, 0) << i;
        EXPECT_EQ(l->GibAufgabe(i)->Schritte, 1) << i;
        EXPECT_EQ(l->GibAufgabe(i + 1)->Aktiv, 1) << i;
    }
    // The first of these steps moves on from number 3 to the wait, number 4. The second shows that
    // the list stays there, since a wait that had ended would have let it go on to 5.
    l->Schritt();
    l->Schritt();
    EXPECT_EQ(l->GibAktuelleNr(), 4);
    EXPECT_EQ(l->GibAufgabe(3)->Aktiv, 1);
}
