#pragma once

#include "platform/dataset/Value.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::dataset::internal {

enum class CompareOp : std::uint8_t { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };

// One node of a parsed filter. Conditions (Or .. IsNull) give true, false or
// unknown; values (FieldRef .. Lower) give a Value.
struct FilterNode {
    enum class Kind : std::uint8_t {
        Or,
        And,
        Not,
        Compare,
        Like,
        IsNull,
        FieldRef,
        Literal,
        Upper,
        Lower,
    };

    Kind kind = Kind::Literal;
    CompareOp op = CompareOp::Equal; // Compare
    bool negated = false;            // IsNull: "is not null"
    char likeEscape = '\0';          // Like: makes the next character literal; '\0' for none
    std::vector<std::unique_ptr<FilterNode>> children;
    std::string name;         // FieldRef as written
    std::size_t field = 0;    // FieldRef, once bound
    Value literal;            // Literal; an Upper/Lower of a literal is folded into one
    std::size_t position = 0; // offset in the filter text, for errors

    bool isCondition() const { return kind <= Kind::IsNull; }
};

} // namespace platform::dataset::internal
