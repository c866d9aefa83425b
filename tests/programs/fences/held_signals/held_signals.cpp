// Put in front of the C library with LD_PRELOAD. Each of the software renderer's threads is held
// for a moment inside pthread_cond_broadcast, which it calls on a fence's condition after filling
// the fence's count and before unlocking the fence's mutex. Meanwhile every free is watched: a
// block freed with a held condition inside it is a fence freed under its signalling thread, which
// then writes into freed memory. That ends the program at once, with a line saying so.

#include <dlfcn.h>
#include <malloc.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

constexpr int kSlots = 64;
constexpr long kHoldNanoseconds = 300'000;

std::atomic<const void*> held[kSlots];
std::atomic<long> heldCount{0};

using Broadcast = int (*)(pthread_cond_t*);
using Free = void (*)(void*);

// Found on first use, with no guard: free is called before main, and from any thread, and the
// lookups give every caller the same answer.
Free realFree = nullptr;
Broadcast realBroadcast = nullptr;

Free RealFree() {
    if (!realFree)
        realFree = reinterpret_cast<Free>(dlsym(RTLD_NEXT, "free"));
    return realFree;
}

Broadcast RealBroadcast() {
    if (!realBroadcast)
        realBroadcast =
            reinterpret_cast<Broadcast>(dlvsym(RTLD_NEXT, "pthread_cond_broadcast", "GLIBC_2.3.2"));
    return realBroadcast;
}

bool IsRendererThread() {
    char name[16] = "";
    pthread_getname_np(pthread_self(), name, sizeof name);
    return std::strncmp(name, "llvmpipe-", 9) == 0;
}

[[noreturn]] void FailOnFreedFence() {
    constexpr char kLine[] = "a fence was freed while a renderer thread was still signalling it\n";
    write(STDERR_FILENO, kLine, sizeof kLine - 1);
    _exit(3);
}

}  // namespace

extern "C" {

/// How many signals have been held so far: none means that the renderer ran no threads of its own,
/// or that this library is not in front of the C library.
long HeldSignals() { return heldCount.load(); }

int pthread_cond_broadcast(pthread_cond_t* condition) {
    if (!IsRendererThread())
        return RealBroadcast()(condition);
    const int slot = int(heldCount.fetch_add(1) % kSlots);
    held[slot] = condition;
    const timespec pause{0, kHoldNanoseconds};
    nanosleep(&pause, nullptr);
    held[slot] = nullptr;
    return RealBroadcast()(condition);
}

void free(void* block) {
    if (block) {
        const auto* begin = static_cast<const char*>(block);
        const char* end = begin + malloc_usable_size(block);
        for (const std::atomic<const void*>& slot : held) {
            const auto* condition = static_cast<const char*>(slot.load());
            if (condition >= begin && condition < end)
                FailOnFreedFence();
        }
    }
    RealFree()(block);
}
}
