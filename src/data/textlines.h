// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Reads the lines of the program's text files (list.lst, question libraries, custom
/// templates): a CR ends a line and an LF right after it belongs to the line end; a lone
/// LF is text; the byte 0x1A ends the file; lines have no length limit; reading past the
/// end yields empty lines.
class TextLineReader
{
public:
    explicit TextLineReader(std::string_view bytes);

    /// True when no byte remains or the next byte is 0x1A.
    bool atEnd() const;
    std::string readLine();

private:
    std::string_view m_bytes;
    size_t m_pos = 0;
};

/// Gathers lines, each ending in CR LF.
class TextLineWriter
{
public:
    void writeLine(std::string_view line);
    const std::string &bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

/// The whole content of a file, or nothing when it cannot be opened or read.
std::optional<std::string> readFileBytes(const std::filesystem::path &path);

/// A path from the program's own byte strings (UTF-8 on this platform's file system API).
std::filesystem::path pathFromBytes(std::string_view bytes);
