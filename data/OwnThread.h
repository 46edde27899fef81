// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <future>
#include <type_traits>

// Makes the threads of the program share its one heap. glibc would give each new thread a heap
// of its own, and what a thread frees there would serve no other: the memory a reader or a
// record-set builder works in would stay taken while the window is built.
void shareOneHeap();
// Gives the free memory of every heap back to the system: for when the work is done.
void releaseFreeHeap();

// Runs work on a thread of its own; get() on the result waits for it (and rethrows).
template <typename Work> std::future<std::invoke_result_t<Work>> onOwnThread(Work work) {
    shareOneHeap();
    return std::async(std::launch::async, std::move(work));
}
