// Settings for the sanitizer build of this test program; ordinary builds never call these.
//
// fontconfig keeps a few bytes of its parsed configuration for the life of the process, and the
// leak checker reports them against whichever test loads fonts first. Only that allocation is
// suppressed; to find it by name the checker needs the full stack of each allocation.

extern "C" const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:FcInitLoadConfigAndFonts\n";
}
