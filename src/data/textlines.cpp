// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/textlines.h"

#include <fstream>
#include <iterator>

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
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        return std::nullopt;
    return bytes;
}

std::filesystem::path pathFromBytes(std::string_view bytes)
{
    return std::filesystem::path(std::u8string(bytes.begin(), bytes.end()));
}
