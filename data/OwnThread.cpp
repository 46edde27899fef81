// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/OwnThread.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

// Tunes glibc's allocator and does nothing under other C libraries; the static initialiser makes
// mallopt() run once, however many threads call.
void shareOneHeap() {
#ifdef __GLIBC__
    static const int shared = mallopt(M_ARENA_MAX, 1);
    static_cast<void>(shared);
#endif
}

void releaseFreeHeap() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
