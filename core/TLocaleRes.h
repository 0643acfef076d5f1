#pragma once

#include "core/ILocaleRes.h"
#include "core/PhraseCatalogue.h"

#include <string>

namespace core {

// The phrase catalogue object: conventions from the locale table, texts from
// a phrase catalogue (by default the compiled one). A new object has an empty
// locale, column 0 and empty labels until SetLocale. Held through
// std::shared_ptr<ILocaleRes>; creation and destruction write a debug line.
class TLocaleRes : public ILocaleRes {
public:
    TLocaleRes();
    // Reads texts from the given catalogue, which must outlive the object.
    explicit TLocaleRes(const PhraseCatalogue& catalogue);
    ~TLocaleRes() override;
    TLocaleRes(const TLocaleRes&) = delete;
    TLocaleRes& operator=(const TLocaleRes&) = delete;

    int GetOffset(std::string_view AIsoLocale) const override;
    std::string_view GetSdbLaender(std::string_view AIsoLocale) const override;
    std::string_view GetDateFormat(std::string_view AIsoLocale) const override;
    std::string_view GetDecimalSeparator(std::string_view AIsoLocale) const override;
    std::int16_t GetLCID(std::string_view AIsoLocale) const override;
    std::string_view GetThousandSeparator(std::string_view AIsoLocale) const override;
    char GetTemperatureUnit(std::string_view AIsoLocale) const override;

    std::string GetLocale() const override { return FSprachLocale; }
    // Takes the locale as given, its column after the language fallback, and
    // the product-number labels from the options (NumberNameOptions.h) in the
    // new column; without a settings object the labels stay empty.
    void SetLocale(std::string_view locale) override;
    std::string_view LoadString(int i) const override;
    std::string LoadStringKennung() const override { return FKennung; }
    std::string LoadStringKennungLang() const override { return FKennungLang; }

private:
    void setIds();

    const PhraseCatalogue& m_catalogue;
    std::string FKennung;
    std::string FKennungLang;
    std::string FSprachLocale;
    int FSprachOffset = 0;
};

} // namespace core
