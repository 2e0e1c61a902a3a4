// The leak check runs after the GL driver has been unloaded, and could then no longer tell that the driver's leaks
// are the driver's. So the sanitized tests unload nothing.
extern "C" [[gnu::visibility("default")]] int dlclose(void*) {
    return 0;
}
