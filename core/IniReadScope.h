#pragma once

namespace core {

// While a scope lives on a thread, the reads of that thread look at each settings file on
// disk once, at the first read, not at every read: a batch does not look at its three settings
// files several thousand times per sheet. Changes made through the settings object are seen at
// once; a file replaced by another program is looked for again after the scope, and at once by
// threads outside a scope. Scopes nest; the outermost one counts.
class IniReadScope {
public:
    IniReadScope();
    ~IniReadScope();
    IniReadScope(const IniReadScope&) = delete;
    IniReadScope& operator=(const IniReadScope&) = delete;

    // Whether `file` was looked at on disk in this thread's scope; false outside a scope.
    static bool lookedAt(const void* file);
    // Notes that `file` was looked at on disk; nothing outside a scope.
    static void noteLookedAt(const void* file);
};

} // namespace core
