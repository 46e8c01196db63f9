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
