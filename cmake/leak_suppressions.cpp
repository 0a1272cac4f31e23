// The font, video, sound and GLib libraries keep caches that they never free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libavutil\nleak:libglib-2.0\nleak:libpulse\n";
}

// The leak checker of this compiler can crash while it reads the thread-local storage of a thread that is
// being started or ended at exit. No pointer of ours lives only there, so it is not read.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0:use_tls=0";
}
