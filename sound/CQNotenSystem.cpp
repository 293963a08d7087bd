/*
 * Turns a note name into a palette colour. The name loses a leading bank mark and one trailing
 * octave digit, then is looked up in a small table, and the colour set picks the column of the
 * matching row.
 */
#include "sound/CQNotenSystem.h"

#include <cctype>
#include <string>
#include <string_view>

namespace {

struct NotenEintrag {
    const char* name;
    int32_t farben[3];  // sets 0, 1 and any other
};

constexpr NotenEintrag kNoten[] = {
    {"a", {169, 7, 249}},   {"bb", {166, 18, 249}},  {"b", {209, 17, 249}},  {"h", {209, 17, 249}},
    {"c", {237, 15, 249}},  {"cis", {151, 14, 249}}, {"c#", {151, 14, 249}}, {"d", {193, 28, 249}},
    {"dis", {144, 13, 249}}, {"d#", {144, 13, 249}}, {"e", {225, 11, 249}},  {"f", {222, 9, 249}},
    {"fis", {133, 21, 249}}, {"f#", {133, 21, 249}}, {"g", {220, 20, 249}},  {"gis", {130, 19, 249}},
    {"g#", {130, 19, 249}},
};
// Also the set 0 colour of an A, so in that set the number alone does not tell the two apart.
constexpr int32_t kKeineNote = 169;

bool GleichOhneFall(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

int32_t NotenFarbe(const CQString& name, const int32_t& satz) {
    std::string_view n = name.GibText();
    if (!n.empty() && n.front() == '$') n.remove_prefix(1);
    // "$Cis2" is cut to "Cis" and gives 14 in set 1; a 0 is not cut, so "A0" finds no row and
    // gives 169.
    if (!n.empty() && n.back() >= '1' && n.back() <= '9') n.remove_suffix(1);
    const int32_t spalte = satz == 0 ? 0 : (satz == 1 ? 1 : 2);
    for (const NotenEintrag& eintrag : kNoten)
        if (GleichOhneFall(n, eintrag.name)) return eintrag.farben[spalte];
    return kKeineNote;
}
