// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

/// A folder of its own under the system's temporary folder, removed with all it holds
/// when the object goes. Its name is unique, so two runs of the suite at once never
/// meet in it.
class ScratchDir
{
public:
    ScratchDir()
    {
        std::string name = (std::filesystem::temp_directory_path() / "abstractix-test-XXXXXX").string();
        if (!mkdtemp(name.data()))
            throw std::runtime_error("cannot create a scratch folder in " + name);
        m_path = name;
    }

    ~ScratchDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    ScratchDir(const ScratchDir &) = delete;
    ScratchDir &operator=(const ScratchDir &) = delete;

    const std::filesystem::path &path() const { return m_path; }
    std::filesystem::path file(std::string_view name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};
