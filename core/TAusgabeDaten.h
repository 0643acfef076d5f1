#pragma once

#include "core/Result.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace core {

// One cached item with the number of its current users.
template <class T>
class TAusgabeDatenelement {
public:
    TAusgabeDatenelement(std::string AKennung, std::string ALocale, std::shared_ptr<T> AItem)
        : Kennung(std::move(AKennung)), Locale(std::move(ALocale)), Item(std::move(AItem))
    {
    }
    const std::shared_ptr<T>& Get() const { return Item; }
    std::uint32_t Use() { return ++UseCount; }
    std::uint32_t Unuse()
    {
        if (UseCount > 0)
            --UseCount;
        return UseCount;
    }

    std::string Kennung;
    std::string Locale;
    std::uint32_t UseCount = 0;
    std::shared_ptr<T> Item;
};

// A use-counted cache of print locales, product records or addresses, keyed by
// locale + ":" + product number (case-sensitive, e.g. "de-DE:4711", "en-GB:").
// The cache shares its items with their users: an item goes when its last
// use is taken back and no user holds it any more, so records of products
// nobody shows are not kept for the rest of the run.
template <class T>
class TAusgabeDaten {
public:
    static std::string key(const std::string& AKennung, const std::string& ALocale)
    {
        return ALocale + ":" + AKennung;
    }

    // Stores the item with one use (the caller is its first user). A key that
    // is there already is refused and its entry stays as it was.
    Status Add(const std::string& AKennung, const std::string& ALocale, std::shared_ptr<T> AItem)
    {
        const std::string k = key(AKennung, ALocale);
        if (m_dict.count(k) != 0)
            return Error{k + " mehrfach hinzugefügt!"};
        m_dict.try_emplace(k, AKennung, ALocale, std::move(AItem)).first->second.Use();
        return Status::success();
    }

    // Counts one more use and answers the item; nullptr (the empty entry) for
    // a key without an entry, counting nothing.
    std::shared_ptr<T> Get(const std::string& AKennung, const std::string& ALocale)
    {
        auto it = m_dict.find(key(AKennung, ALocale));
        if (it == m_dict.end())
            return nullptr;
        it->second.Use();
        return it->second.Get();
    }

    // Takes one use back; the entry goes with its last use. Unknown keys are ignored.
    void Unget(const std::string& AKennung, const std::string& ALocale)
    {
        auto it = m_dict.find(key(AKennung, ALocale));
        if (it == m_dict.end())
            return;
        if (it->second.Unuse() == 0)
            m_dict.erase(it);
    }

    // The use count of a key; 0 when it has no entry.
    std::uint32_t useCount(const std::string& AKennung, const std::string& ALocale) const
    {
        auto it = m_dict.find(key(AKennung, ALocale));
        return it == m_dict.end() ? 0 : it->second.UseCount;
    }

    std::size_t size() const { return m_dict.size(); }

private:
    std::map<std::string, TAusgabeDatenelement<T>> m_dict;
};

} // namespace core
