// Stands in for libFuzzer's main: runs a fuzz target once on each file of a folder.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
    if (argc != 2 || std::filesystem::is_empty(argv[1])) {
        std::cerr << "Give one folder of seeds\n";
        return 2;
    }
    for (const auto& seed : std::filesystem::directory_iterator(argv[1])) {
        std::cerr << seed.path().string() << '\n';
        std::ifstream file(seed.path(), std::ios::binary);
        const std::vector<uint8_t> bytes(std::istreambuf_iterator<char>(file), {});
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
}
