// Sanitizer settings of the platform tests, read by AddressSanitizer and LeakSanitizer in
// sanitizer builds and unused otherwise.
//
// Two libraries keep memory we cannot free:
// - fontconfig keeps its font patterns until FcFini(), which pango never calls;
// - cairo 1.16 loses a buffer when it subsets a CFF font (a CJK face) while finishing a
//   PDF surface.
// The system libraries have no frame pointers, so the slow unwinder is needed for a leak's
// stack to reach cairo_surface_finish.

extern "C" const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n"
           "leak:cairo_surface_finish\n";
}
