/*
 * Answers the game's questions for the song edition: which level to build, which texts and rules
 * apply and how the score looks. Several methods pair a bool with an output argument, where true
 * means that the edition has filled it in. Both drawing methods end in ZeichnePunkteKasten, so the
 * score box looks the same wherever it appears.
 */
#include "editions/lieder/CQEditionLieder.h"

#include <strings.h>

#include "base/Geometrie.h"
#include "draw/CQSfmlWindow.h"
#include "draw/CQZeichnen.h"
#include "editions/lieder/CQLiederLevels.h"
#include "game/CQSpieler.h"
#include "game/CQTamerixWelt.h"
#include "levels/CQLevelSpiel.h"
#include "physics/CQMobile.h"

namespace {

constexpr int32_t kKastenEbene = 20;
constexpr int32_t kKastenLayer = 0;
constexpr int32_t kTextLayer = 10001;
constexpr int32_t kKennung = 127;
constexpr uint8_t kStil = 127;
// The left edge of the box is worked out with a literal 11 in ZeichnePunkteKasten; both have to
// change together or the box is no longer centred.
constexpr double kZeichenBreite = 11.0;  // pixels per character of the box
constexpr double kKastenOben = 45.0;
constexpr double kKastenHoehe = 36.0;
constexpr double kTextTiefer = 11.0;

// The first n characters of text equal those of vorne, case aside; a
// shorter text does not match.
bool BeginntMit(const CQString& text, const char* vorne, int n) {
    // n has to be the length of vorne: a larger one would run into its terminating zero and reject
    // every text.
    return text.GetLength() >= n && strncasecmp(text.CStr(), vorne, static_cast<size_t>(n)) == 0;
}

}  // namespace

CQString CQEditionLieder::GibName() const {
    return CQString("lieder");
}

CQString CQEditionLieder::GibSpeicherEndung() const {
    return CQString("tx3qq");
}

double CQEditionLieder::GibStrukturMassFaktor() const {
    return 0.1;
}

bool CQEditionLieder::ErzeugeLevel(CQLevelSpiel& level, int32_t nummer) const {
    const CQLevelZeile* eintrag = FindeLiederLevel(nummer);
    // A number without an entry builds nothing and leaves level as it was.
    if (!eintrag) return false;
    return level.BaueLevel(eintrag->Fuelle, eintrag->BasisPunkte, eintrag->TankReferenz, eintrag->NurWelt);
}

bool CQEditionLieder::AddDialog1000001(CQLevelSpiel& level, CQTamerixWelt* welt) const {
    level.AddDialog1000001Standard(welt, "01036");
    return true;
}

// aus receives the point of the text, not the corner of the box. start plays no part, because the
// box centres itself on the window.
bool CQEditionLieder::ZeichnePunkteSystem(const CQLevelSpiel& level, CQPunkt& aus, const CQPunkt& /*start*/,
                                          const CQSpieler& spieler) const {
    aus = ZeichnePunkteKasten(level, spieler);
    return true;
}

CQEdition::StartMenuSchluessel CQEditionLieder::GibStartMenuSchluessel() const {
    return {"00122", "00123", "00094", "00096"};
}

bool CQEditionLieder::GruppenTitel(const CQTamerixWelt& welt, int32_t gruppe, CQString& titel) const {
    // For the other groups titel stays as the caller passed it.
    if (gruppe != 1) return false;
    titel = welt.HolText(CQString("00121"), CQString());
    return true;
}

bool CQEditionLieder::MitMusikAmStart() const { return true; }

bool CQEditionLieder::SetzeStandardSpieler(CQTamerixWelt& welt) const {
    // The computer identity without its "#".
    welt.SetzSpielerName("LS" + welt.sKennung.Mid(1, -1));
    welt.sAnrede = "Du";
    return true;
}

// The same text as the title of group 1, whichever table is asked for.
bool CQEditionLieder::HighScoreTitel(const CQTamerixWelt& welt, int32_t, CQString& titel) const {
    titel = welt.HolText(CQString("00121"), CQString());
    return true;
}

bool CQEditionLieder::MitNullPunkteEnde() const { return false; }

bool CQEditionLieder::MitTabellenAmLevelEnde() const { return false; }

bool CQEditionLieder::MitStartDialogVersatz() const { return false; }

// The text tested has the form that LiederHoerEintritt gives the craft. LiederHoerAus replaces it
// with "AUSSERHALB(...)", which no longer matches, so the waiting circles can go on.
bool CQEditionLieder::HaeltWartenAufInnerhalb(const CQMobile& kreis, const CQMobile& erwartet) const {
    // While the craft stays with one note circle, the others wait.
    return BeginntMit(erwartet.GibInfo2(), "INNERHALB(Note", 14) && BeginntMit(kreis.GibName(), "Note", 4);
}

// A craft at rest that touches a note circle sounds its note.
bool CQEditionLieder::MitBeruehrungInnerhalb() const { return true; }

bool CQEditionLieder::MitHellenZielKreisTexten() const { return true; }

bool CQEditionLieder::NurBonusPunkte() const { return true; }

// Returns true even when texts are switched off or the world or level is absent and nothing is
// drawn.
bool CQEditionLieder::ZeichneLevelStand(CQSpieler& spieler) const {
    const CQTamerixWelt* welt = spieler.GibWelt();
    if (welt && !welt->bOhneTexte && spieler.GibLevel()) ZeichnePunkteKasten(*spieler.GibLevel(), spieler);
    return true;
}

CQPunkt ZeichnePunkteKasten(const CQLevelSpiel& level, const CQSpieler& spieler) {
    const int32_t punkte = level.PunktSumme;
    CQString text;
    // The blanks count towards the length, so they widen the box by one character on either side
    // of the number.
    text.Format(" %d ", punkte);
    const int32_t laenge = text.GetLength();
    // Zero points have their own pair of colours; negative sums take the same pair as positive
    // ones.
    const uint8_t kastenFarbe = punkte != 0 ? 201 : 249;
    const uint8_t zweiteFarbe = punkte != 0 ? 222 : 217;
    const CQTamerixWelt* welt = spieler.GibWelt();
    const CQSfmlWindow* fenster = welt ? welt->GibFenster() : nullptr;
    // Without a window the middle is 0, so the left edge comes out negative.
    const int32_t mitte = fenster ? Runde(fenster->GibBreite() / 2.0) : 0;
    const double breite = kZeichenBreite * laenge;
    // With 0 points in a window 1280 wide, the text " 0 " has 3 characters: the middle is 640, 3 *
    // 11 / 2 gives 16 in whole numbers, the left edge is 624 and the box 33 wide. The text then
    // sits at (624, 56).
    const CQPunkt oben(static_cast<double>(mitte - laenge * 11 / 2), kKastenOben);
    const CQPunkt textPunkt(oben.X(), oben.Y() + kTextTiefer);
    CQZeichnen* zeichnen = welt ? welt->GibZeichnen() : nullptr;
    // Checked only after the position is known, so callers get a usable point even when nothing
    // can be drawn.
    if (!zeichnen) return textPunkt;
    zeichnen->RechtEck(kKastenEbene, kKastenLayer, kKennung, oben,
                       CQPunkt(oben.X() + breite, oben.Y() + kKastenHoehe), kastenFarbe, kastenFarbe, 0, 0, kStil);
    static const CQString kLinksOben("LO");
    zeichnen->TextStandard(kKastenEbene, kTextLayer, kKennung, text, kLinksOben, textPunkt, 13, zweiteFarbe, 3);
    return textPunkt;
}
