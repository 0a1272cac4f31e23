// The font and video libraries keep caches that they never free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libavutil\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
