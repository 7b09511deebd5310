// Counts the heap allocations that one thread makes while counting is switched on for it: every
// operator new and, outside the address sanitizer (which owns malloc itself), the C library's
// malloc, calloc and realloc too, so that allocations of C libraries count as well. Other threads
// (an audio mixer, say) are never counted.
//
// The source replaces the process's global allocation functions: link it only into the programs
// that count.
#pragma once

// Switches counting on or off for the calling thread.
void CountAllocations(bool on);
// Everything counted so far, on every thread that counted.
long AllocationCount();
