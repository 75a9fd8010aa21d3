// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/textlines.h"

#include <cstdio>

namespace {
constexpr char CR = '\r';
constexpr char LF = '\n';
constexpr char EndOfFile = '\x1A';
} // namespace

TextLineReader::TextLineReader(std::string_view bytes)
    : m_bytes(bytes)
{
}

bool TextLineReader::atEnd() const
{
    return m_pos >= m_bytes.size() || m_bytes[m_pos] == EndOfFile;
}

std::string TextLineReader::readLine()
{
    const size_t start = m_pos;
    while (m_pos < m_bytes.size() && m_bytes[m_pos] != CR && m_bytes[m_pos] != EndOfFile)
        ++m_pos;
    std::string line(m_bytes.substr(start, m_pos - start));
    if (m_pos < m_bytes.size() && m_bytes[m_pos] == CR) {
        ++m_pos;
        if (m_pos < m_bytes.size() && m_bytes[m_pos] == LF)
            ++m_pos;
    }
    return line;
}

void TextLineWriter::writeLine(std::string_view line)
{
    m_bytes.append(line);
    m_bytes += "\r\n";
}

std::optional<std::string> readFileBytes(const std::filesystem::path &path)
{
    // C's streams, not C++'s: the first C++ stream of a run sets up the locale machinery,
    // a third of a megabyte of the start-up's memory for the list of template sets alone.
#ifdef _WIN32
    std::FILE *file = _wfopen(path.c_str(), L"rb");
#else
    std::FILE *file = std::fopen(path.c_str(), "rb");
#endif
    if (!file)
        return std::nullopt;
    std::string bytes;
    char buffer[1 << 16];
    for (size_t count; (count = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        bytes.append(buffer, count);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed)
        return std::nullopt;
    return bytes;
}

std::filesystem::path pathFromBytes(std::string_view bytes)
{
    return std::filesystem::path(std::u8string(bytes.begin(), bytes.end()));
}
