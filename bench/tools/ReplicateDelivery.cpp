// taviro_replicate_delivery <sample delivery folder> <new folder> <copies>: writes a delivery of
// real size from a sample delivery, for timing taviro-print and the desktop on it.
#include "bench/delivery/ReplicatedDelivery.h"

#include <charconv>
#include <cstring>
#include <iostream>

int main(int argc, char** argv)
{
    int copies = 0;
    if (argc == 4) {
        const char* end = argv[3] + std::strlen(argv[3]);
        const auto [last, error] = std::from_chars(argv[3], end, copies);
        if (error != std::errc() || last != end)
            copies = 0;
    }
    if (copies < 1 || copies > 9999) {
        std::cerr << "usage: taviro_replicate_delivery <delivery folder> <new folder> <copies "
                     "1-9999>\n";
        return 2;
    }
    if (core::Status status = bench::writeReplicatedDelivery(argv[1], argv[2], copies); !status) {
        std::cerr << "taviro_replicate_delivery: " << status.error() << '\n';
        return 1;
    }
    return 0;
}
