// Writes an archive with TestZip for a test script: grevmir_test_zip_writer ARCHIVE ENTRY...
//
// Each ENTRY is NAME=FILE, an entry NAME that holds FILE's bytes, or NAME=@noise:SIZE, an entry
// of SIZE bytes, a kibibyte of noise of its own over and over, which deflate shrinks to little
// but which takes unpacking its whole size. Entries are deflated and flagged UTF-8.

#include "tests/support/TestZip.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

using namespace grevmir;

namespace {

std::string noise(std::uint32_t seed, std::uint64_t size)
{
    std::mt19937 random(seed);
    std::string kibibyte(1024, '\0');
    for (char &c : kibibyte)
        c = static_cast<char>(random() & 0xFF);
    std::string data;
    data.reserve(size);
    while (data.size() < size)
        data.append(
            kibibyte, 0,
            static_cast<std::size_t>(std::min<std::uint64_t>(kibibyte.size(), size - data.size())));
    return data;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fputs("usage: grevmir_test_zip_writer ARCHIVE [NAME=FILE | NAME=@noise:SIZE]...\n",
                   stderr);
        return 2;
    }
    const std::string noiseTag = "@noise:";
    TestZip zip(1);
    for (int i = 2; i < argc; ++i) {
        const std::string entry = argv[i];
        const std::size_t equals = entry.find('=');
        if (equals == std::string::npos) {
            std::fprintf(stderr, "no NAME=...: %s\n", argv[i]);
            return 2;
        }
        const std::string name = entry.substr(0, equals);
        const std::string source = entry.substr(equals + 1);
        if (source.rfind(noiseTag, 0) == 0) {
            zip.add({name, noise(static_cast<std::uint32_t>(i),
                                 std::stoull(source.substr(noiseTag.size())))});
            continue;
        }
        std::ifstream in(source, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "cannot read %s\n", source.c_str());
            return 1;
        }
        zip.add({name, std::string(std::istreambuf_iterator<char>(in), {})});
    }
    if (!zip.writeTo(argv[1])) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
