// The craft, mark and observation actions of the command table: the
// player's craft and the craft it carries, the level dialogs on demand, the
// mark settings with the switch codes they send to every marked body, the
// mark selection and the observation tools. The player's craft reads no
// slot itself: it is steered only from here.

#include "ui/CQBefehle.h"

#include <algorithm>
#include <cstdint>

#include "area/CQAuswahl.h"
#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQEdition.h"
#include "base/CQString.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "craft/CQAreaMblWaffen.h"
#include "game/CQTamerixWelt.h"
#include "levels/CQLevelDialog.h"
#include "physics/CQGravFeld.h"
#include "physics/CQKoppelung.h"
#include "physics/CQMark.h"
#include "physics/CQPeilMessung.h"
#include "physics/CQSprung.h"
#include "ui/CQInfo.h"
#include "ui/CQMausImSpiel.h"

namespace {

// Class codes of the mark selection and of the coupled body.
constexpr int32_t kKlasseKoerper = 1;
constexpr int32_t kKlasseMbl = 2;
constexpr int32_t kJederTyp = -1;
// Display types of the field cycle 0 ... 4.
constexpr int32_t kLetzterDarstellungsTyp = 4;
// Frames the carried craft keeps its aim after the fire key.
constexpr int32_t kFeuerHalten = 100;
// The engine's own start value (none given).
constexpr int32_t kStartWert = -1;
// In these levels dialog 0 may be the start question; where it is, the
// digits count from 1.
constexpr int32_t kLevelMitStartDialog1 = 1;
constexpr int32_t kLevelMitStartDialog2 = 11;
// A dialog shown again on demand starts at the field's frame; from 1000000
// on a start would wait for the level's end.
constexpr uint32_t kLetzterDialogStart = 999999;

// What the rows work on; each pointer may be null.
struct Mobil {
    CQTamerixWelt* welt = nullptr;
    CQTamerixSpielFeld* feld = nullptr;
    CQTamerixArea* area = nullptr;
    CQTamerixAreaObj* reg = nullptr;
    CQAreaMbl* spieler = nullptr;
    CQMarks* marks = nullptr;
    bool pausiert = false;  // paused when the dispatch began
};

void Melde(const Mobil& m, const char* text) {
    if (m.welt->HolInfo() && text[0] != '\0') m.welt->HolInfo()->NeueMeldung(text);
}

// Only a paused game is let go again.
void EntPause(const Mobil& m) {
    if (m.welt->IstPauseOhneSchritte()) m.welt->SetzPause(false);
}

// ------------------------------------------------------------ craft rows

enum class Drehung { Plus, Minus, AufBewegung, GegenBewegung };

// A turn of the craft with its automatic orientation off, so the key keeps
// the heading it gave.
void Drehe(CQAreaMbl& mbl, Drehung drehung, double faktor) {
    mbl.SetzeDreheZurBewegung(false);
    switch (drehung) {
    case Drehung::Plus: mbl.DreheAusrichtungPlus(faktor); break;
    case Drehung::Minus: mbl.DreheAusrichtungMinus(faktor); break;
    case Drehung::AufBewegung: mbl.RichteAufBewegung(); break;
    case Drehung::GegenBewegung: mbl.RichteGegenBewegung(); break;
    }
}

struct DrehZeile {
    int32_t nr;
    Drehung drehung;
    double faktor;
    bool entPause;  // the turn keys let a paused game go; the aim keys do not
};
constexpr DrehZeile kDrehZeilen[] = {
    {47, Drehung::Plus, 0.5, true},    // E
    {48, Drehung::Plus, 2.0, true},    // D, Right
    {49, Drehung::Plus, 6.0, true},    // C
    {50, Drehung::Minus, 0.5, true},   // Q
    {51, Drehung::Minus, 2.0, true},   // A, Left
    {52, Drehung::Minus, 6.0, true},   // Y
    {53, Drehung::AufBewegung, 0.0, false},    // Alt+X
    {54, Drehung::GegenBewegung, 0.0, false},  // Ctrl+X, Shift+X
};

// The throttle limits of W with a digit; a part n stands for 1 / n.
enum class Grenze { Klein, Teil, Halb, Voll };
struct SchubZeile {
    int32_t nr;
    Grenze grenze;
    int32_t teil;
};
constexpr SchubZeile kSchubZeilen[] = {
    {58, Grenze::Klein, 0},  // W with 1
    {59, Grenze::Teil, 9}, {60, Grenze::Teil, 8}, {61, Grenze::Teil, 7}, {62, Grenze::Teil, 6},
    {63, Grenze::Teil, 5}, {64, Grenze::Teil, 4}, {65, Grenze::Teil, 3},  // W with 2 ... 8
    {66, Grenze::Halb, 0},   // W with 9
    {67, Grenze::Voll, 0},   // W with 0
};

// The first carried body when it is a craft.
CQAreaMbl* GekoppeltesMbl(const CQKoppelung& koppelung) {
    CQMobile* objekt = koppelung.GibObjekt(1);
    if (!objekt || objekt->GibArt() != kKlasseMbl) return nullptr;
    return dynamic_cast<CQAreaMbl*>(objekt);
}

// ------------------------------------------------------------ mark rows

// The mark rows that change one switch of the settings and send it on.
enum class Spur { Spur, Woher, Wohin, Wohin2, NahSpur, UmlaufBahn };

void Umschalte(CQMarks& m, Spur spur) {
    switch (spur) {
    case Spur::Spur: m.UmschalteSpur(); break;
    case Spur::Woher: m.UmschalteWoher(); break;
    case Spur::Wohin: m.UmschalteWohin(); break;
    case Spur::Wohin2: m.UmschalteWohin2(); break;
    case Spur::NahSpur: m.UmschalteNahSpur(); break;
    case Spur::UmlaufBahn: m.UmschalteUmlaufBahn(); break;
    }
}

bool IstAn(const CQMarks& m, Spur spur) {
    switch (spur) {
    case Spur::Spur: return m.IstSpur();
    case Spur::Woher: return m.IstWoher();
    case Spur::Wohin: return m.IstWohin();
    case Spur::Wohin2: return m.IstWohin2();
    case Spur::NahSpur: return m.IstNahSpur();
    case Spur::UmlaufBahn: return m.IstUmlaufBahn();
    }
    return false;
}

struct SpurZeile {
    int32_t nr;
    Spur spur;
    bool mitSpur;  // switched on, the trace goes on with it
};

// The system-recognition switches with their log lines.
enum class System { Jahreszeiten, AphelPerihel };
struct SystemZeile {
    int32_t nr;
    System system;
    const char* ein;
    const char* aus;
};
constexpr SystemZeile kSystemZeilen[] = {
    {147, System::Jahreszeiten, "Systemerkennung: Jahreszeiten=EIN.",
     "Systemerkennung: Jahreszeiten=AUS."},  // Shift+O
    {146, System::AphelPerihel, "Systemerkennung: Aphel/Perihel-Achse=EIN.",
     "Systemerkennung: Aphel/Perihel-Achse=AUS."},  // Ctrl+O
};

// Mark selection: one column per class and kind, one row per operation.
struct MarkenSpalte {
    int32_t klasse;
    int32_t typ;
    int32_t wechsel;   // move the mark
    int32_t dazu;      // add the next mark
    int32_t eMark;
    int32_t zMark;
    int32_t alle;
};
constexpr MarkenSpalte kMarkenSpalten[] = {
    {kKlasseMbl, kJederTyp, 166, 170, 174, 181, 182},  // F5
    {kKlasseKoerper, 0, 167, 171, 175, 178, 183},      // F6
    {kKlasseKoerper, 1, 168, 172, 176, 179, 184},      // F7
    {kKlasseKoerper, 2, 169, 173, 177, 180, 185},      // F8
};
constexpr int32_t kWechselVerschieben = 0;
constexpr int32_t kWechselDazu = 1;

}  // namespace

void CQBefehle::MobilAktionen() {
    if (!Welt || !Welt->HolSpielFeld()) return;
    if (GibEdition().FuehreAusAreaMobil(*this)) return;
    SichtAktionen();

    Mobil m;
    m.welt = Welt;
    m.feld = Welt->HolSpielFeld();
    m.area = dynamic_cast<CQTamerixArea*>(m.feld);
    m.reg = m.area ? m.area->HolAreaObj() : nullptr;
    m.spieler = m.reg ? m.reg->HolAreaMobil() : nullptr;
    m.marks = m.reg ? m.reg->HolMarks() : nullptr;
    m.pausiert = Pausiert;
    // A blocked slot (negative) is not pressed, and only a raised slot is taken.
    auto gesetzt = [this](int32_t nr) { return BefehlZaehler(nr) > 0; };
    auto nimmGesetzte = [&](int32_t von, int32_t bis) {
        for (int32_t nr = von; nr <= bis; ++nr)
            if (gesetzt(nr)) LoescheBefehl(nr);
    };

    // ---- display rows
    if (gesetzt(71)) {  // Shift+Slash: objects drawn or not
        Welt->ZeichnenRuecksetzen();
        if (m.area) m.area->SetzObjekteZeichnen(!m.area->IstObjekteZeichnen());
        LoescheBefehl(71);
    }
    if (gesetzt(73)) {  // Ctrl+F: the next display type, shown at once while paused
        Welt->SetzEinzelSchritt(true);
        Welt->ZeichnenRuecksetzen();
        if (m.area) {
            const int32_t typ = m.area->GibDarstellungsTyp() + 1;
            m.area->SetzDarstellungsTyp(typ > kLetzterDarstellungsTyp ? 0 : typ);
        }
        LoescheBefehl(73);
    }
    if (gesetzt(74)) {  // Shift+F: the ordinary view
        Welt->ZeichnenRuecksetzen();
        if (m.area) m.area->SetzDarstellungsTyp(0);
        LoescheBefehl(74);
    }
    if (gesetzt(72)) {  // F: background picture
        Welt->ZeichnenRuecksetzen();
        m.feld->SetzZeigeHintergrund(!m.feld->IstZeigeHintergrund());
        LoescheBefehl(72);
    }
    if (gesetzt(75)) {  // Alt+F: foreground picture
        Welt->ZeichnenRuecksetzen();
        m.feld->SetzZeigeVordergrund(!m.feld->IstZeigeVordergrund());
        LoescheBefehl(75);
    }

    // ---- craft rows: only with the player's craft; each stops fast forward
    if (CQAreaMbl* a = m.spieler) {
        auto nimm = [&](int32_t nr) {
            if (!gesetzt(nr)) return false;
            Welt->SetzSchnellVorlauf(0);
            return true;
        };
        auto loescheFeuer = [&] { nimmGesetzte(108, 111); };
        CQAreaMblWaffen* waffen = a->GibWaffen();
        CQKoppelung* koppelung = a->GibKoppelung();
        CQAreaMblTreibWerk* werk = a->GibTreibWerk();

        if (nimm(161)) {  // Alt+M
            a->StarteSonde();
            LoescheBefehl(161);
        }
        if (nimm(159)) {  // M
            a->StarteRaketeVorn();
            LoescheBefehl(159);
        }
        if (nimm(160)) {  // Ctrl+M, Shift+M
            a->StarteRaketeVornMit(2, 75);
            LoescheBefehl(160);
        }
        if (nimm(108)) {  // Space: every group, and the carried craft
            if (waffen) waffen->Feuer(0, 1);
            if (koppelung) koppelung->FeuerGekoppelte(0);
            loescheFeuer();
        }
        if (nimm(109)) {  // V
            if (waffen) waffen->Feuer(1, 1);
            loescheFeuer();
        }
        if (nimm(110)) {  // N
            if (waffen) waffen->Feuer(2, 1);
            loescheFeuer();
        }
        if (nimm(111)) {  // B, not together with V or N
            if (!gesetzt(109) && !gesetzt(110) && waffen) waffen->Feuer(3, 1);
            loescheFeuer();
        }
        CQAreaMbl* c = koppelung ? GekoppeltesMbl(*koppelung) : nullptr;
        if (nimm(113)) {  // L: the carried craft turns
            if (koppelung) {
                EntPause(m);
                if (c) Drehe(*c, Drehung::Minus, 0.5);
            }
            LoescheBefehl(113);
        }
        if (nimm(114)) {  // Tilde: the carried craft fires and keeps its aim
            if (c) {
                if (c->GibWaffen()) c->GibWaffen()->Feuer(1, 1);
                c->SetzeZeit1(kFeuerHalten);
            }
            LoescheBefehl(114);
        }
        if (nimm(115)) {  // Quote
            if (koppelung) {
                EntPause(m);
                if (c) Drehe(*c, Drehung::Plus, 0.5);
            }
            LoescheBefehl(115);
        }
        for (const DrehZeile& z : kDrehZeilen) {
            if (!nimm(z.nr)) continue;
            if (z.entPause) EntPause(m);
            Drehe(*a, z.drehung, z.faktor);
            LoescheBefehl(z.nr);
        }
        if (nimm(55)) {  // W, Up
            EntPause(m);
            // W held at the top speed would start the engine that the
            // cut-off stops again, every frame.
            if (!a->SchubUeberHoechstVg()) a->StarteTreibWerk(kStartWert);
            LoescheBefehl(55);
        }
        if (nimm(56)) {  // S, Down: the brake lets go and a running engine stops
            EntPause(m);
            if (werk && !a->IstTreibWerkStopp()) {
                a->SetzeKursHalten(false);
                if (werk->IstAn()) a->SetzeTreibWerkStopp(true);
            }
            LoescheBefehl(56);
        }
        if (nimm(57)) {  // X: against the motion with the engine on, until it stands
            EntPause(m);
            Drehe(*a, Drehung::GegenBewegung, 0.0);
            a->StarteTreibWerk(kStartWert);
            a->SetzeKursHalten(true);
            LoescheBefehl(57);
        }
        for (const SchubZeile& z : kSchubZeilen) {
            if (!nimm(z.nr)) continue;
            if (werk) {
                switch (z.grenze) {
                case Grenze::Klein: werk->SchubGrenzeKlein(true); break;
                case Grenze::Teil: werk->SchubGrenzeTeil(z.teil, true); break;
                case Grenze::Halb: werk->SchubGrenzeHalb(true); break;
                case Grenze::Voll: werk->SchubGrenzeVoll(true); break;
                }
            }
            LoescheBefehl(z.nr);
        }
    }

    // ---- level dialogs: I with a digit shows dialog n again
    // I with 0 wins over the other digits; among those the highest counts.
    int32_t ziffer = gesetzt(24) ? 0 : -1;
    for (int32_t nr = 25; ziffer != 0 && nr <= 33; ++nr)
        if (gesetzt(nr)) ziffer = nr - 24;
    if (ziffer >= 0) {
        Welt->ZeichnenRuecksetzen();
        if (CQLevelDialogs* dialoge = m.feld->HolLevelDialoge()) {
            int32_t n = ziffer;
            const int32_t level = Welt->GibLevelNummer();
            if ((level == kLevelMitStartDialog1 || level == kLevelMitStartDialog2) &&
                GibEdition().MitStartDialogVersatz() && dialoge->BeginntMitStartDialog())
                n += 1;
            // Started at the field's frame, the dialog shows at once: a
            // finished one waits for its start plus its duration.
            const uint32_t jetzt = std::min(m.feld->GibFrameZahl(), kLetzterDialogStart);
            dialoge->SetzLevelDialog(n, "WARTEND", -1, -1);
            dialoge->SetzLevelDialogStart(n, static_cast<int32_t>(jetzt));
        }
        nimmGesetzte(24, 33);
    }

    // ---- End: the cursor shown or hidden; the slot runs out by itself
    if (gesetzt(123) && Maus) Maus->ZeigCursor(!Maus->IstCursorSichtbar());

    // ---- mark rows: only with the area's mark settings
    if (CQMarks* mk = m.marks) {
        CQTamerixAreaObj& reg = *m.reg;
        const bool markierung = m.feld->IstMarkierungAn();
        auto nimm = [&](int32_t nr) {
            if (!gesetzt(nr)) return false;
            Welt->ZeichnenRuecksetzen();
            return true;
        };
        if (nimm(133)) {  // Alt+Hyphen: short and long text together
            if (markierung) {
                const bool an = !mk->IstInfoKurz();
                mk->SetzeInfoKurz(an);
                mk->SetzeInfoLang(an);
                reg.SetzMarkenSchalter(CQMark::CodeInfoKurz, an);
                reg.SetzMarkenSchalter(CQMark::CodeInfoLang, an);
            }
            LoescheBefehl(133);
        }
        if (nimm(125)) {  // Ctrl+I
            if (markierung) {
                if (mk->IstMarkiert()) mk->SetzeInfoKurz(!mk->IstInfoKurz());
                reg.SetzMarkenSchalter(CQMark::CodeInfoKurz, mk->IstInfoKurz());
            }
            LoescheBefehl(125);
        }
        if (nimm(126)) {  // Alt+I
            if (markierung) {
                mk->UmschalteInfoLang();
                reg.SetzMarkenSchalter(CQMark::CodeInfoLang, mk->IstInfoLang());
            }
            LoescheBefehl(126);
        }
        if (nimm(127)) {  // Shift+I: off, 3, 4, 5, off; one frame shows it while paused
            Welt->SetzEinzelSchritt(true);
            if (markierung) {
                // One at a time: the info text shows the first switch on.
                const bool drei = !mk->IstInfoText3() && !mk->IstInfoText4() && !mk->IstInfoText5();
                const bool vier = mk->IstInfoText3() && !mk->IstInfoText4() && !mk->IstInfoText5();
                const bool fuenf = mk->IstInfoText4() && !mk->IstInfoText5();
                mk->SetzeInfoText3(drei);
                mk->SetzeInfoText4(vier);
                mk->SetzeInfoText5(fuenf);
                reg.SetzMarkenSchalter(CQMark::CodeInfoText3, mk->IstInfoText3());
                reg.SetzMarkenSchalter(CQMark::CodeInfoText4, mk->IstInfoText4());
                reg.SetzMarkenSchalter(CQMark::CodeInfoText5, mk->IstInfoText5());
            }
            LoescheBefehl(127);
        }
        // A trace switched on needs the marking to be seen.
        auto spur = [&](const SpurZeile& z) {
            if (!nimm(z.nr)) return;
            Umschalte(*mk, z.spur);
            const bool an = IstAn(*mk, z.spur);
            if (an && z.mitSpur) mk->SetzeSpur(true);
            reg.SetzMarkenSchalter(z.nr, an);
            if (an) m.feld->SetzMarkierung(true);
            LoescheBefehl(z.nr);
        };
        // The look-ahead time; while paused ten frames show the new paths.
        auto zeitWert = [&](int32_t nr, bool mehr) {
            if (!nimm(nr)) return;
            Welt->SetzPause(true);
            if (mehr)
                mk->ErhoeheZeitWert();
            else
                mk->VerringereZeitWert();
            reg.SetzMarkenSchalter(nr, mk->lZeitWert);
            if (m.pausiert) {
                Welt->SetzZehnSchritte(true);
                Welt->ZeichnenRuecksetzen();
            }
            LoescheBefehl(nr);
        };
        auto woherPunkte = [&](int32_t nr, bool mehr) {
            if (!nimm(nr)) return;
            if (mehr)
                mk->ErhoeheWoherPunkte();
            else
                mk->VerringereWoherPunkte();
            reg.SetzMarkenSchalter(nr, mk->lWoherPunkte);
            LoescheBefehl(nr);
        };

        spur({130, Spur::Spur, false});   // Hyphen
        spur({134, Spur::Woher, true});   // Ctrl+Comma
        woherPunkte(138, false);          // Ctrl+Semicolon
        woherPunkte(140, true);           // Ctrl+Equal
        spur({136, Spur::Wohin, true});   // Period
        zeitWert(137, false);             // Semicolon
        zeitWert(139, true);              // Equal
        spur({135, Spur::Wohin2, true});  // Comma
        spur({131, Spur::NahSpur, true}); // Shift+Hyphen
        if (gesetzt(154)) {               // U: orbit, one frame shows it while paused
            spur({154, Spur::UmlaufBahn, false});
            if (m.pausiert) {
                Welt->SetzEinzelSchritt(true);
                Welt->ZeichnenRuecksetzen();
            }
        }
        if (nimm(145)) {  // O: system recognition needs a centre to start
            if (!mk->IstSystem() && reg.GibZentrumId() == 0) {
                Melde(m, "Kein Zentrum aktiv ==>> keine Systemerkennung.");
            } else {
                mk->UmschalteSystemZeigen();
                reg.SetzMarkenSchalter(145, mk->IstSystemZeigen());
            }
            LoescheBefehl(145);
        }
        for (const SystemZeile& z : kSystemZeilen) {
            if (!nimm(z.nr)) continue;
            bool an = false;
            if (z.system == System::Jahreszeiten) {
                mk->UmschalteJahreszeiten();
                an = mk->IstJahreszeiten();
            } else {
                mk->UmschalteAphelPerihel();
                an = mk->IstAphelPerihel();
            }
            reg.SetzMarkenSchalter(z.nr, an);
            Melde(m, an ? z.ein : z.aus);
            LoescheBefehl(z.nr);
        }
        if (nimm(148)) {  // Alt+O: orbit ellipse about the centre
            mk->UmschalteEllipse();
            reg.SetzMarkenSchalter(148, mk->IstEllipse());
            if (mk->IstEllipse()) {
                const uint32_t z = reg.GibZentrumId();
                const CQAreaGrv* zentrum = z != 0 ? reg.FindeGrv(z) : nullptr;
                if (z == 0)
                    Melde(m, "Systemerkennung: Kein Zentrum aktiv!");
                else if (!zentrum || zentrum->GibTypus() < 1)
                    Melde(m, "Systemerkennung: Kein g\xFClitiges Zentrum (Gravitator/Planet) aktiv!");
                else
                    Melde(m, "Systemerkennung: Umlaufbahn-Ellipse=EIN.");
            } else {
                Melde(m, "Systemerkennung: Umlaufbahn-Ellipse=AUS.");
                reg.BeendeSystemErkennung();
            }
            LoescheBefehl(148);
        }
    }

    // ---- mark selection, F5 ... F8 by class and kind
    for (const MarkenSpalte& s : kMarkenSpalten) {
        auto zeile = [&](int32_t nr, auto&& aktion) {
            if (!gesetzt(nr)) return;
            Welt->ZeichnenRuecksetzen();
            if (m.reg) aktion(*m.reg);
            LoescheBefehl(nr);
        };
        zeile(s.wechsel, [&](CQTamerixAreaObj& r) { r.WechsleMarke(true, s.klasse, s.typ, kWechselVerschieben, true); });
        zeile(s.dazu, [&](CQTamerixAreaObj& r) { r.WechsleMarke(true, s.klasse, s.typ, kWechselDazu, true); });
        zeile(s.eMark, [&](CQTamerixAreaObj& r) { r.SetzEMark(s.klasse, s.typ); });
        zeile(s.zMark, [&](CQTamerixAreaObj& r) { r.SetzZMark(s.klasse, s.typ); });
        zeile(s.alle, [&](CQTamerixAreaObj& r) { r.SchaltAlleMarken(s.klasse, s.typ); });
    }

    // ---- tools and observation
    CQAuswahl* auswahl = m.reg ? m.reg->HolAuswahl() : nullptr;
    if (gesetzt(158)) {  // T: the tractor
        Welt->ZeichnenRuecksetzen();
        if (m.spieler) m.spieler->SchaltTraktor();
        LoescheBefehl(158);
    }
    if (gesetzt(149)) {  // RBracket: a guide line is drawn with the tool, or goes
        if (m.spieler) {
            Welt->ZeichnenRuecksetzen();
            if (!m.spieler->GibLeitLinie()) {
                if (auswahl) auswahl->SchaltLeitLinie(1);
            } else {
                m.spieler->LoescheLeitLinie();
            }
        }
        LoescheBefehl(149);
    }
    if (gesetzt(153)) {  // Alt+LBracket: the bearings' second display
        Welt->ZeichnenRuecksetzen();
        if (auto* peilung = m.reg ? dynamic_cast<CQPeilMessung*>(m.reg->HolPeilMessung()) : nullptr) {
            peilung->UmschalteAnzeige2();
            Welt->SetzZehnSchritte(true);
        }
        LoescheBefehl(153);
    }
    // LBracket: the bearing tool, or the bearings go; without leave it runs out
    if (gesetzt(150) && m.marks && m.marks->IstPeilungErlaubt()) {
        if (!m.reg->HolPeilMessung()) {
            Welt->SetzSchnellVorlauf(0);
            Welt->SetzPause(true);
            if (auswahl) auswahl->SchaltPeilMessung(1);
        } else {
            m.reg->LoeschePeilMessung();
        }
        LoescheBefehl(150);
    }
    if (gesetzt(151)) {  // Shift+LBracket
        Welt->ZeichnenRuecksetzen();
        if (m.reg) m.reg->SchaltPeilAnzeige();
        LoescheBefehl(151);
    }
    if (gesetzt(152)) {  // Ctrl+LBracket
        Welt->ZeichnenRuecksetzen();
        if (m.reg) m.reg->LoeschePeilMessung();
        LoescheBefehl(152);
    }
    if (gesetzt(141)) {  // Ctrl+Backslash: the flight-path tool, on a standing game
        Welt->SetzSchnellVorlauf(0);
        Welt->SetzPause(true);
        if (auswahl) auswahl->SchaltGravFlugbahn(1);
        LoescheBefehl(141);
    }
    if (gesetzt(142)) {  // Alt+Backslash
        Welt->ZeichnenRuecksetzen();
        if (m.reg) m.reg->SchaltGravVoraus();
        LoescheBefehl(142);
    }
    if (gesetzt(143)) {  // Backslash
        Welt->ZeichnenRuecksetzen();
        if (m.reg) m.reg->FuelleGravVorausListe();
        LoescheBefehl(143);
    }
    if (gesetzt(144)) {  // Shift+Backslash
        Welt->ZeichnenRuecksetzen();
        if (m.reg) m.reg->LoescheGrvFlugbahn();
        LoescheBefehl(144);
    }
    if (gesetzt(186)) {  // J: the jump target tool, on a standing game
        Welt->SetzSchnellVorlauf(0);
        Welt->SetzPause(true);
        if (auswahl) auswahl->SchaltHyperSprungZiel(1);
        LoescheBefehl(186);
    }
    if (gesetzt(187)) {  // Shift+J: the player's craft jumps
        if (CQSprung* sprung = m.spieler ? m.spieler->GibSprung() : nullptr) sprung->Springe();
        LoescheBefehl(187);
    }
    if (gesetzt(155)) {  // G: gravity-field display
        if (m.area) m.area->SetzGravFeld(!m.area->IstGravFeldAn());
        LoescheBefehl(155);
    }
    // Alt+G, Ctrl+G: the gravity field as a DXF file; without a display the
    // key runs out and no display is made.
    if (gesetzt(157) && m.reg && m.reg->HolGravFeld()) {
        m.reg->HolGravFeld()->SchreibeDxf();
        LoescheBefehl(157);
    }
}
