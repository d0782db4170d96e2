// Preloaded into a program that a bench watches for hours: writes the heap that the allocator has handed out, over
// all its arenas, to the file named by HEAP_PROBE_FILE, every HEAP_PROBE_SECONDS (10 by default). From outside, /proc
// tells only the resident pages, which the allocator keeps after a free.

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

[[gnu::constructor]] void startProbe() {
    const char* path = std::getenv("HEAP_PROBE_FILE");
    if (!path)
        return;
    const char* seconds = std::getenv("HEAP_PROBE_SECONDS");
    const auto interval = std::chrono::seconds(seconds ? std::max(1, std::atoi(seconds)) : 10);
    std::thread([file = std::string(path), interval] {
        for (;;) {
            const struct mallinfo2 heap = mallinfo2();
            // Written beside and renamed, so that a reader never sees half a line.
            const std::string fresh = file + ".new";
            if (std::FILE* out = std::fopen(fresh.c_str(), "w")) {
                std::fprintf(out, "%zu %zu %zu\n", heap.uordblks + heap.hblkhd, heap.arena + heap.hblkhd,
                             heap.fordblks);
                std::fclose(out);
                std::rename(fresh.c_str(), file.c_str());
            }
            std::this_thread::sleep_for(interval);
        }
    }).detach();
    // The program's own children are not watched.
    unsetenv("LD_PRELOAD");
    unsetenv("HEAP_PROBE_FILE");
}

} // namespace
