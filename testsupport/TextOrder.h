#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testsupport {

// Whether the text holds the parts in this order, starting at the first occurrence of the anchor
// and, when `end` is not empty, ending before the first `end` after it.
inline ::testing::AssertionResult inOrder(const std::string& text, const std::string& anchor,
                                          const std::string& end,
                                          const std::vector<std::string>& parts)
{
    std::size_t pos = text.find(anchor);
    if (pos == std::string::npos)
        return ::testing::AssertionFailure() << "\"" << anchor << "\" missing";
    const std::size_t start = pos;
    const std::size_t stop = end.empty() ? std::string::npos : text.find(end, pos);
    for (const std::string& part : parts) {
        const std::size_t found = text.find(part, pos);
        if (found == std::string::npos || found > stop)
            return ::testing::AssertionFailure()
                   << "\"" << part << "\" missing after \"" << anchor
                   << "\" or out of order; the text goes on: "
                   << text.substr(start, stop == std::string::npos ? 600 : stop - start);
        pos = found + part.size();
    }
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult inOrder(const std::string& text, const std::string& anchor,
                                          const std::vector<std::string>& parts)
{
    return inOrder(text, anchor, std::string(), parts);
}

} // namespace testsupport
