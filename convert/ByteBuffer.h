#pragma once

#include <cstring>
#include <memory>
#include <vector>

// Makes a vector's new elements without a value: bytes about to be
// overwritten need no zeroing first.
template <typename T> struct UninitializedAllocator : std::allocator<T> {
    template <typename U> struct rebind {
        using other = UninitializedAllocator<U>;
    };
    template <typename U> void construct(U *place) { ::new (static_cast<void *>(place)) U; }
    template <typename U, typename... Args> void construct(U *place, Args &&...args)
    {
        ::new (static_cast<void *>(place)) U(std::forward<Args>(args)...);
    }
};

// Room for output bytes: growing it leaves the new bytes unset.
using ByteBuffer = std::vector<char, UninitializedAllocator<char>>;

// A text known when compiled, copied in one go to out; returns where it ends.
template <std::size_t N> char *PutText(char *out, const char (&text)[N])
{
    std::memcpy(out, text, N - 1);
    return out + (N - 1);
}
