/*
 * Keeps the edition in force behind one pointer and gives the answers of CQEdition itself.
 * GibEdition returns the edition set last, or a shared default object while none is set, so
 * callers get a usable reference either way. The CQEdition methods here hold no state: they return
 * constants and leave their arguments as they were. SetzeEdition also renews the global
 * EditionsKuerzel, so an edition should be changed through it alone.
 */
#include "base/CQEdition.h"

#include "base/Konstanten.h"

namespace {

// Not owned: only the address is kept, so the object must live until another edition, or null, is
// set.
const CQEdition* aktuelleEdition = nullptr;

const CQEdition& Grundedition() {
    // Built on the first call, so it is ready even when another file's static initialiser asks for
    // the edition.
    static const CQEdition grund;
    return grund;
}

}  // namespace

CQString CQEdition::GibName() const {
    return CQString("tamerix");
}

// SetzeEdition copies this text into EditionsKuerzel when the default object comes into force.
CQString CQEdition::GibSpeicherEndung() const {
    return CQString("tx3q");
}

double CQEdition::GibStrukturMassFaktor() const {
    return 0.1;
}

// Null here, so a caller must test the pointer before using it.
const CQEingabeFormen* CQEdition::GibEingabeFormen() const {
    return nullptr;
}

// Draws nothing and answers false, as the other drawing, building and dialog methods below do.
bool CQEdition::ZeichneZielKreis(CQAreaMblEigen&) const {
    return false;
}

bool CQEdition::MitFrachtKreisen() const {
    return true;
}

bool CQEdition::FuehreAusAreaMobil(CQBefehle& /*befehle*/) const {
    return false;
}

bool CQEdition::BaueGeneratorUmriss(CQDefAreaMbl& /*def*/) const {
    return false;
}

bool CQEdition::ErzeugeLevel(CQLevelSpiel&, int32_t) const {
    return false;
}

bool CQEdition::AddStartDialog(CQLevelSpiel&, CQTamerixWelt*) const {
    return false;
}

bool CQEdition::AddLevelDialog(CQLevelSpiel&, CQTamerixWelt*, const CQString&) const {
    return false;
}

bool CQEdition::AddDialog1000001(CQLevelSpiel&, CQTamerixWelt*) const {
    return false;
}

// The point passed by non-const reference comes back unchanged, so after false it still holds the
// caller's own position.
bool CQEdition::ZeichnePunkteSystem(const CQLevelSpiel&, CQPunkt&, const CQPunkt&,
                                    const CQSpieler&) const {
    return false;
}

const CQEdition& GibEdition() {
    return aktuelleEdition ? *aktuelleEdition : Grundedition();
}

void SetzeEdition(const CQEdition* edition) {
    // The pointer is set first, because the next line asks GibEdition for the ending; the other
    // way round it would be the former edition's. Null leads back to the default object and its
    // "tx3q".
    aktuelleEdition = edition;
    EditionsKuerzel = GibEdition().GibSpeicherEndung();
}

bool CQEdition::InitMusik(CQMusik&) const { return false; }

bool CQEdition::StartMenuSchritt(CQTamerixStartMenu&) const { return false; }

// The text is not touched: after false the caller's string holds what it held before.
bool CQEdition::GruppenTitel(const CQTamerixWelt&, int32_t, CQString&) const { return false; }

CQEdition::StartMenuSchluessel CQEdition::GibStartMenuSchluessel() const {
    // Filled by position, so the order must follow the members of the struct. The keys are texts,
    // which keeps their leading zeros.
    return {"00091", "00089", "00094", "00096"};
}

const char* CQEdition::GibLevelPraefix() const {
    // Points to a string literal: valid for the whole run and not to be freed.
    return "K";
}

CQEdition::HighScorePfade CQEdition::GibHighScorePfade() const {
    return {"$VAZuzev$/Php/KinderSpiel/Tamerix3HighScoreKinderSpielGet.php",
            "$VAZuzev$/Php/KinderSpiel/Tamerix3HighScoreKinderSpielSet.php",
            "$VAZuzev$/Php/KinderSpiel/Tamerix3HighScoreKinderSpiel.php",
            "$VAZuzev$/Php/KinderSpiel/Tamerix3HighScoreHolBestPunkteKinderSpiel.php"};
}

bool CQEdition::SetzeStartGas(CQAreaMblTreibWerk&, int32_t) const { return false; }

bool CQEdition::MitStartEffekt() const { return false; }

bool CQEdition::MitTraktorTestJeSchritt() const { return true; }

bool CQEdition::TraktorEntmarkiert() const { return false; }

bool CQEdition::MitTechnikAnzeigen() const { return false; }

bool CQEdition::MitZaehlKreisInaktiv() const { return true; }

bool CQEdition::MitMarkenBefehlStufe() const { return true; }

bool CQEdition::MitTankStufen() const { return true; }

bool CQEdition::MitZufallsDichteUnterMinimum() const { return false; }

bool CQEdition::MitPhysikFusion() const { return false; }

CQEdition::GeneratorRegeln CQEdition::GibGeneratorRegeln() const {
    // Also filled by position, with three bare false values among them. A member inserted in the
    // middle of GeneratorRegeln would shift the meaning of those after it.
    return {150000.0, false, 5, false, nullptr, false};
}

bool CQEdition::MitMusikAmStart() const { return false; }

bool CQEdition::SetzeStandardSpieler(CQTamerixWelt&) const { return false; }

// Leaves the title string as it was, like GruppenTitel.
bool CQEdition::HighScoreTitel(const CQTamerixWelt&, int32_t, CQString&) const { return false; }

bool CQEdition::MitNullPunkteEnde() const { return true; }

bool CQEdition::MitTabellenAmLevelEnde() const { return true; }

bool CQEdition::MitStartDialogVersatz() const { return true; }

// Neither object is looked at; the answer is the same for any pair.
bool CQEdition::HaeltWartenAufInnerhalb(const CQMobile&, const CQMobile&) const { return false; }
bool CQEdition::MitBeruehrungInnerhalb() const { return false; }

bool CQEdition::MitHellenZielKreisTexten() const { return false; }

bool CQEdition::NurBonusPunkte() const { return false; }

bool CQEdition::ZeichneLevelStand(CQSpieler&) const { return false; }

bool CQEdition::MitKommandoZeile() const { return true; }

bool CQEdition::MitStartMenu() const { return true; }

bool CQEdition::MitIZiffernBefehlen() const { return true; }

bool CQEdition::MitTabNurImSpiel() const { return true; }

bool CQEdition::MitLevelUntergrenze() const { return true; }

// A switch of its own: the true of MitStartMenu has no bearing on it.
bool CQEdition::MitTestMenu() const { return false; }

bool CQEdition::MitWillkommensZeile() const { return true; }
bool CQEdition::MitStatistikAusSchalter() const { return false; }

bool CQEdition::MitKeinerKlick() const { return true; }

bool CQEdition::MitProblemDialog() const { return true; }

bool CQEdition::MitTrefferZahlBoje() const { return true; }

bool CQEdition::MitLevelEndeBeiMobilVerlust() const { return true; }

bool CQEdition::MitLastFarbeSpielZeit() const { return false; }

bool CQEdition::MitSpielModusFrei() const { return true; }

bool CQEdition::MitAnzeigenAmStart() const { return true; }

bool CQEdition::MitPauseImStandardSpiel() const { return true; }

bool CQEdition::MitSpeichern() const { return true; }

// Independent of MitHighScoreHost: neither asks the other, so turning off both takes two changes.
bool CQEdition::MitOnlineProfil() const { return true; }

bool CQEdition::MitHighScoreHost() const { return true; }
