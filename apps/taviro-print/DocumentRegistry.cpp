#include "apps/taviro-print/DocumentRegistry.h"

#include "layout/TOutputLayouttest.h"

namespace taviroprint {

namespace {

template <class Dokument>
std::unique_ptr<layout::TOutputInstructions> make(core::IniSettings* settings)
{
    return std::make_unique<Dokument>(settings);
}

constexpr DocumentEntry kDocuments[] = {
    {"layouttest", &make<layout::TOutputLayouttest>},
};

} // namespace

const DocumentEntry* findDocument(std::string_view name)
{
    for (const DocumentEntry& entry : kDocuments) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

std::string documentNames()
{
    std::string names;
    for (const DocumentEntry& entry : kDocuments) {
        if (!names.empty())
            names += ", ";
        names += entry.name;
    }
    return names;
}

} // namespace taviroprint
