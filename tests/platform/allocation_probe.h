// The largest single allocation the program asks for while a probe is open: the test program
// replaces the global operator new to see every request, from our code and from the libraries.
#pragma once

#include <cstddef>

class AllocationProbe {
public:
    AllocationProbe();
    ~AllocationProbe();
    AllocationProbe(const AllocationProbe&) = delete;
    AllocationProbe& operator=(const AllocationProbe&) = delete;

    // Bytes of the largest request since the probe opened.
    size_t Largest() const;
};
