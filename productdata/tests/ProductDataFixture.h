#pragma once

#include "productdata/TKundenDatensatzCDS.h"
#include "productdata/TStammdatenKundenModule.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace productdata::test {

// The sample deliveries as the build generates them.
inline const std::filesystem::path kSampleRoot = testsupport::sampleCustomerDir();
inline const std::filesystem::path kBrokenRoot = testsupport::brokenCustomerDir();
inline const std::filesystem::path kDelivery = testsupport::sampleDeliveryDir();
inline const std::filesystem::path kOlderDelivery = testsupport::olderSampleDeliveryDir();

// A record read with its own tables module pointed at one delivery folder.
struct ReadProduct {
    explicit ReadProduct(const std::filesystem::path& folder) { module.TabellenSetzen(folder); }

    std::string read(const std::string& kennung, const std::string& locale,
                     const std::string& link = "")
    {
        return record.LiesKundendaten(&module, kennung, locale, link);
    }
    const TKundenStammdaten& data() const { return record.KundenDaten(); }

    TStammdatenKundenModule module;
    TKundenDatensatzCDS record;
};

} // namespace productdata::test
