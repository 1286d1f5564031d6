// The address sanitizer's options of every fuzz target, built in so that every run has
// them (a variable ASAN_OPTIONS comes on top). The sanitizer holds freed memory back to
// catch a use after free; the inputs free blocks of every size up to megabytes, and blocks
// held back in one size cannot serve another, so at its default of 256 MB a run's memory
// grew with the time it ran until the fuzzer's own limit stopped it. A smaller quarantine
// keeps a long run's memory flat.

extern "C" const char* __asan_default_options()
{
    return "quarantine_size_mb=32";
}
