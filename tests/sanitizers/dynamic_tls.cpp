// LeakSanitizer's check at exit scans each thread's dynamic TLS blocks. The
// runtime of clang 14 takes a block that lies 16 bytes into a page for one
// with a header before it (so glibc 2.19 to 2.24 allocated them) and reads its
// start and size from the allocator's own chunk header: the tracer then scans
// a made-up range and crashes ("Tracer caught signal 11", "LeakSanitizer has
// encountered a fatal error") after every check of the test passed. The
// report engine meets it by chance: the PDF engine writes a picture through
// the JPEG plugin, whose library keeps a thread-local value in a small block
// that now and then lands there. Here the block is put there on purpose; the
// leak check must still run at exit.

#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main()
{
    void* library = dlopen(TLS_PROBE, RTLD_NOW);
    if (!library) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    auto* use = reinterpret_cast<int (*)()>(dlsym(library, "tlsProbeUse"));
    if (!use)
        return 2;
    // Small blocks come one after the other, 32 bytes apart: stop when the
    // next one begins 16 bytes into a page.
    std::vector<void*> taken;
    taken.reserve(1 << 16);
    std::uintptr_t last = 0;
    bool placed = false;
    for (int i = 0; i < (1 << 16) && !placed; ++i) {
        void* block = std::malloc(4);
        taken.push_back(block);
        const auto address = reinterpret_cast<std::uintptr_t>(block);
        placed = last != 0 && address == last + 32 && address % 4096 == 4096 - 16;
        last = address;
    }
    if (!placed) {
        std::fprintf(stderr, "no block could be placed 16 bytes into a page\n");
        return 2;
    }
    // The first use allocates this thread's block of the library's TLS.
    const int uses = use();
    for (void* block : taken)
        std::free(block);
    std::printf("thread-local value used %d time(s)\n", uses);
    return uses == 1 ? 0 : 1;
}
