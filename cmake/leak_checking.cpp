// Linked into every program of a sanitized build, so that the leak checker reports our leaks alone.

// The graphics drivers keep memory in their globals. Unloading one would turn all of that into
// leaks from an unknown module, which no suppression can name.
extern "C" int dlclose(void*) {
    return 0;
}

// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer looks for this name.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

// The sanitizer follows each thread's dynamically allocated thread-local blocks by watching
// __tls_get_addr, and guesses a block's bounds from the bytes before it. When llvmpipe's shader
// compiler gets a block that starts 16 bytes into a page, the guess is garbage, and the leak check
// at exit crashes on it (one run in twenty of a resized window). Unwatched, those blocks are not
// searched for pointers: that can only make the check report more, and it reports nothing more.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer looks for this name.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
