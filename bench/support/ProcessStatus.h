#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>

// A field of /proc/self/status in KiB ("VmHWM:" the peak resident memory),
// or -1 when it cannot be read.
inline long StatusKiB(const char *field)
{
    std::FILE *status = std::fopen("/proc/self/status", "r");
    char line[256];
    long value = -1;
    const size_t length = std::strlen(field);
    while (status && std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, field, length) == 0)
            value = std::atol(line + length);
    }
    if (status)
        std::fclose(status);
    return value;
}
