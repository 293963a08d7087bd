#include "tasks/CQAfgb_TestAuf.h"

#include "base/CQBinStream.h"
#include "tasks/CQAufgaben.h"

namespace {
// Condition code of the enemy wait.
constexpr int32_t kBedingungWartenAufFeind = 1022;
}  // namespace

void CQAfgb_TestAuf::Speichern(CQBinOStream& os) const {
    CQAfgb::Speichern(os);
    PruefText1.Speichern(os);
    PruefText2.Speichern(os);
}

void CQAfgb_TestAuf::Laden(CQBinIStream& is) {
    CQAfgb::Laden(is);
    PruefText1.Laden(is);
    PruefText2.Laden(is);
}

bool CQAfgb_TestAuf::Pruefe(const CQAfgb& aufgabe, CQMobile* besitzer, const CQAufgaben* liste,
                            int32_t bedingung, const CQString& vergleich1, double wert1,
                            const CQString& vergleich2, double wert2, const CQString& objektName) {
    PruefObjekt = objektName;
    PruefText1.Empty();
    PruefText2.Empty();
    double messwert = 0.0;
    // The measured craft: the owner; a named craft is looked up with the registry.
    bool gemessen = besitzer != nullptr && liste != nullptr && PruefObjekt.GetLength() == 0;
    if (gemessen && bedingung == kBedingungWartenAufFeind) {
        const CQAfgbStatus& st = liste->GibStatus(CQAfgb::ArtWartenAufFeind);
        if (aufgabe.Kennwort.EqualsNoCase("SolangeBis"))
            messwert = (st.Beendet == 1 && st.Erreicht == 1) ? 1.0 : 0.0;
        else
            messwert = st.Wert > 1 ? 1.0 : 0.0;
    }
    // Both comparisons are always evaluated, for their texts.
    bool erstes = BedingungsText(vergleich1, messwert, wert1, PruefText1);
    bool zweites = BedingungsText(vergleich2, messwert, wert2, PruefText2);
    return erstes && zweites;
}

bool CQAfgb_TestAuf::BedingungsText(const CQString& vergleich, double messwert, double referenz,
                                    CQString& text) {
    if (vergleich == "TRUE") {
        text.Empty();
        return true;
    }
    if (vergleich == "<") {
        text.Format("(%0.1f<%0.1f)", messwert, referenz);
        return messwert < referenz;
    }
    if (vergleich == ">") {
        text.Format("(%0.1f>%0.1f)", messwert, referenz);
        return messwert > referenz;
    }
    if (vergleich == "<>" || vergleich == "!=") {
        text.Format("(%0.1f<>%0.1f)", messwert, referenz);
        return messwert != referenz;
    }
    if (vergleich == "<=") {
        text.Format("(%0.1f<=%0.1f)", messwert, referenz);
        return messwert <= referenz;
    }
    if (vergleich == ">=") {
        text.Format("(%0.1f>=%0.1f)", messwert, referenz);
        return messwert >= referenz;
    }
    if (vergleich == "=") {
        text.Format("(%0.1f==%0.1f)", messwert, referenz);
        return messwert == referenz;
    }
    return true;
}

CQString CQAfgb_TestAuf::GesamtText() const {
    CQString text;
    if (PruefText1.GetLength() > 0 && PruefText2.GetLength() > 0)
        text.Format("(%s&&%s)", PruefText1.CStr(), PruefText2.CStr());
    else if (PruefText1.GetLength() > 0)
        text = PruefText1;
    else
        text = PruefText2;
    return text;
}

CQAfgb_SolangeBis_B::CQAfgb_SolangeBis_B() {
    KlassenName = "CQAfgb_SolangeBis_B";
    Kennwort = "SolangeBis";
    Art = ArtSolangeBisAnfang;
    Aktiv = 1;
}

CQAfgb_SolangeBis_B::CQAfgb_SolangeBis_B(CQMobile* besitzer, const CQAufgaben* liste, int32_t bedingung,
                                         const CQString& vergleich1, double wert1, const CQString& vergleich2,
                                         double wert2, const CQString& objektName)
    : CQAfgb_SolangeBis_B() {
    Bedingung = bedingung;
    Vergleich1 = vergleich1;
    Wert1 = wert1;
    Vergleich2 = vergleich2;
    Wert2 = wert2;
    ObjektName = objektName;
    Pruefe(*this, besitzer, liste, Bedingung, Vergleich1, Wert1, Vergleich2, Wert2, CQString());
}

bool CQAfgb_SolangeBis_B::PruefeBedingung(CQMobile* besitzer, const CQAufgaben* liste) {
    return Pruefe(*this, besitzer, liste, Bedingung, Vergleich1, Wert1, Vergleich2, Wert2, ObjektName);
}

void CQAfgb_SolangeBis_B::Speichern(CQBinOStream& os) const {
    CQAfgb::Speichern(os);
    Schreibe(os, Bedingung);
    Schreibe(os, Reserve);
    Schreibe(os, Wert1);
    Schreibe(os, Wert2);
    Vergleich1.Speichern(os);
    Vergleich2.Speichern(os);
    Marke.Speichern(os);
    ObjektName.Speichern(os);
}

void CQAfgb_SolangeBis_B::Laden(CQBinIStream& is) {
    CQAfgb::Laden(is);
    Lese(is, Bedingung);
    Lese(is, Reserve);
    Lese(is, Wert1);
    Lese(is, Wert2);
    Vergleich1.Laden(is);
    Vergleich2.Laden(is);
    Marke.Laden(is);
    ObjektName.Laden(is);
}

CQAfgb_SolangeBis_E::CQAfgb_SolangeBis_E() {
    KlassenName = "CQAfgb_SolangeBis_E";
    Kennwort = "Solange";
    Art = ArtSolangeBisEnde;
    Aktiv = 1;
}

void CQAfgb_SolangeBis_E::Speichern(CQBinOStream& os) const {
    CQAfgb::Speichern(os);
    Marke.Speichern(os);
}

void CQAfgb_SolangeBis_E::Laden(CQBinIStream& is) {
    CQAfgb::Laden(is);
    Marke.Laden(is);
}
