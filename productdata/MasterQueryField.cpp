#include "productdata/MasterQueryField.h"

#include <algorithm>

namespace productdata {
namespace {

using B = FieldCaption;
using T = FieldUse;

constexpr int kKeinePhrase = -1;

constexpr MasterQueryField kFields[] = {
    {"Kennung", B::Kennung, kKeinePhrase, true, 0, T::Immer},
    {"IsoLocale", B::Phrase, 144, true, 0, T::Immer},
    {"Stufe", B::Phrase, 293, true, 0, T::Immer},
    {"Name", B::Phrase, 790, true, 60, T::Immer},
    {"FreiSDB", B::Keine, kKeinePhrase, false, 0, T::Immer},
    {"FreiBA", B::Keine, kKeinePhrase, false, 0, T::Immer},
    {"FreiEtikett", B::Keine, kKeinePhrase, false, 0, T::Immer},
    {"FreiGK", B::Keine, kKeinePhrase, false, 0, T::Immer},
    {"FreiDetVO", B::Keine, kKeinePhrase, true, 0, T::Immer},
    {"ReferenzKennung", B::Keine, kKeinePhrase, true, 0, T::Immer},
    {"Link", B::Keine, kKeinePhrase, false, 0, T::Immer},
    {"Versionsnr", B::Phrase, 1283, true, 5, T::Immer},
    {"VersionsnrMinor", B::Keine, kKeinePhrase, true, 0, T::Immer},
    {"VersionsnrRevision", B::Keine, kKeinePhrase, true, 0, T::Immer},
    {"Erstellt", B::Keine, kKeinePhrase, true, 0, T::Immer},
    {"Bearbeitet", B::Phrase, 720, true, 0, T::Immer},
    {"GueltigBis", B::Keine, kKeinePhrase, true, 0, T::Immer},
    {"UnNummer", B::Phrase, 1272, true, 0, T::SearchOnly},
    {"CasNummer", B::Phrase, 460, true, 0, T::SearchOnly},
    {"Aenderungsgrund", B::Phrase, 369, false, 0, T::ListOnly},
    {"Lieferstatus", B::Keine, kKeinePhrase, false, 0, T::Immer},
    {"EgNummer", B::Keine, kKeinePhrase, true, 0, T::Immer},
};

// Moved to their place in Sortierung in this order.
constexpr std::string_view kSortierteFelder[] = {"UnNummer",  "CasNummer", "Name",       "Kennung",
                                                 "IsoLocale", "Stufe",     "Bearbeitet", "Link"};

bool nimmtTeil(const MasterQueryField& field, bool list)
{
    switch (field.teilnahme) {
    case FieldUse::Immer:
        return true;
    case FieldUse::SearchOnly:
        return !list;
    case FieldUse::ListOnly:
        return list;
    }
    return false;
}

// Moves the field called `name` to `target`, clamped to the list.
void verschieben(std::vector<const MasterQueryField*>& felder, std::string_view name,
                 std::ptrdiff_t target)
{
    const auto it = std::ranges::find(felder, name, &MasterQueryField::name);
    if (it == felder.end())
        return;
    const MasterQueryField* field = *it;
    felder.erase(it);
    target = std::clamp<std::ptrdiff_t>(target, 0, static_cast<std::ptrdiff_t>(felder.size()));
    felder.insert(felder.begin() + target, field);
}

} // namespace

std::span<const MasterQueryField> masterQueryFields()
{
    return kFields;
}

std::vector<const MasterQueryField*> fieldsInColumnOrder(TStammabfrageArt art,
                                                          std::span<const std::string> sorting)
{
    const bool list = isListKind(art);
    std::vector<const MasterQueryField*> felder;
    for (const MasterQueryField& field : kFields) {
        if (nimmtTeil(field, list))
            felder.push_back(&field);
    }
    if (list)
        return felder;
    for (std::string_view name : kSortierteFelder) {
        const auto it = std::ranges::find(sorting, name);
        verschieben(felder, name, it == sorting.end() ? 0 : it - sorting.begin());
    }
    return felder;
}

} // namespace productdata
