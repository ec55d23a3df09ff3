/*
 * Gives a test its own folder and clears it away afterwards. The constructor tries random names
 * until one is new, write() fills files inside, and the destructor removes the whole tree.
 */
#include "TempFolder.h"

#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

TempFolder::TempFolder()
{
    std::random_device seed;
    std::mt19937_64 random(seed());
    const auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = base / ("grevmir-save-test-" + std::to_string(random()));
        // Returns false if the folder already exists, so a taken name leads to another attempt;
        // other failures throw.
        if (std::filesystem::create_directory(candidate)) {
            m_path = std::move(candidate);
            return;
        }
    }
    throw std::runtime_error("no temporary folder could be made");
}

TempFolder::~TempFolder()
{
    // Taking the error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::filesystem::path TempFolder::write(const std::filesystem::path &name,
                                        std::string_view bytes) const
{
    const auto file = m_path / name;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("could not write " + file.string());
    return file;
}
