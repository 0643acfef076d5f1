#include "core/IniReadScope.h"

#include <algorithm>
#include <vector>

namespace core {

namespace {

struct ScopeState {
    int depth = 0;
    // A handful of settings files; a list is quicker than any index.
    std::vector<const void*> lookedAt;
};

thread_local ScopeState t_scope;

} // namespace

IniReadScope::IniReadScope()
{
    ++t_scope.depth;
}

IniReadScope::~IniReadScope()
{
    if (--t_scope.depth == 0)
        t_scope.lookedAt.clear();
}

bool IniReadScope::lookedAt(const void* file)
{
    return t_scope.depth > 0 && std::ranges::find(t_scope.lookedAt, file) != t_scope.lookedAt.end();
}

void IniReadScope::noteLookedAt(const void* file)
{
    if (t_scope.depth > 0 && !lookedAt(file))
        t_scope.lookedAt.push_back(file);
}

} // namespace core
