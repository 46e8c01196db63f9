// include_check ROOT ORDER: prints every include under ROOT that breaks the order written in
// ORDER, and fails if there is one.

#include <cstdio>
#include <exception>

#include "layers/include_check.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: include_check ROOT ORDER\n");
        return 2;
    }
    try {
        const auto faults = layers::Check(argv[1], layers::ReadOrder(argv[2]));
        for (const auto& fault : faults)
            std::printf("%s\n", fault.c_str());
        if (!faults.empty()) {
            std::printf("%zu includes or files break the order of %s\n", faults.size(), argv[2]);
            return 1;
        }
        std::printf("Every include of %s keeps the order of %s\n", argv[1], argv[2]);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
}
