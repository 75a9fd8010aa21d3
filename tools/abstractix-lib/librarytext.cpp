// SPDX-License-Identifier: GPL-3.0-or-later
#include "librarytext.h"

#include "sourcetext.h"

#include "data/languagetable.h"
#include "data/library.h"
#include "platform/core/codepage.h"

#include <QFileInfo>

namespace {

QString storedControls(std::string_view line)
{
    QString found;
    for (char c : line) {
        const auto b = static_cast<unsigned char>(c);
        const QString hex = QStringLiteral("0x") + QString::number(b, 16).toUpper().rightJustified(2, QLatin1Char('0'));
        if (b < 0x20 && !found.contains(hex))
            found += (found.isEmpty() ? QString() : QStringLiteral(", ")) + hex;
    }
    return found;
}

// Text of the code page reads as characters that give the same bytes back, which also
// makes decode followed by encode give back the library.
bool isCodePageText(int charset, std::string_view bytes)
{
    const CodePage::Encoded again = CodePage::fromUnicode(charset, CodePage::toUnicode(charset, bytes));
    return again.ok() && again.bytes == bytes;
}

// Whether the bytes that the reader took end with a line end (CR, or CR LF).
bool endsWithLineEnd(std::string_view stored)
{
    stored = stored.substr(0, stored.find('\x1A'));
    return stored.empty() || stored.ends_with('\r') || stored.ends_with("\r\n");
}

} // namespace

int languageOfFile(const QString &path)
{
    return languageByStem(QFileInfo(path).completeBaseName().toStdString());
}

LibraryText readSourceText(const QString &file, int row, std::string_view utf8, Findings &findings)
{
    const SourceLines source = splitSourceLines(utf8);
    LibraryText text{file, row, {}, source.lastLineEnded};
    const int charset = LanguageTable[row].charset;
    for (std::string_view line : source.lines) {
        EncodedLine encoded = encodeSourceLine(charset, line);
        if (!encoded.ok())
            findings.push_back({file, int(text.lines.size()) + 1, encoded.problem});
        text.lines.push_back(std::move(encoded.bytes));
    }
    return text;
}

LibraryText readStoredText(const QString &file, int row, std::string_view stored, Findings &findings)
{
    LibraryText text{file, row, {}, endsWithLineEnd(stored)};
    const int charset = LanguageTable[row].charset;
    TextLineReader reader(stored);
    while (!reader.atEnd()) {
        std::string line = reader.readLine();
        const int number = int(text.lines.size()) + 1;
        if (const QString controls = storedControls(line); !controls.isEmpty())
            findings.push_back({file, number,
                                QStringLiteral("stored byte %1 comes from no plain text "
                                               "(a tab, or a line feed without carriage return?)")
                                    .arg(controls)});
        for (char &c : line)
            c = static_cast<char>(descrambleByte(static_cast<uint8_t>(c)));
        if (!isCodePageText(charset, line))
            findings.push_back(
                {file, number,
                 QStringLiteral("bytes that are not %1 text").arg(QString::fromLatin1(CodePage::name(charset)))});
        text.lines.push_back(std::move(line));
    }
    return text;
}

std::string storedBytes(const LibraryText &text)
{
    TextLineWriter writer;
    for (const std::string &line : text.lines)
        writer.writeLine(scrambleLine(line));
    std::string bytes = writer.bytes();
    if (!text.lastLineEnded && !text.lines.empty())
        bytes.resize(bytes.size() - 2);
    return bytes;
}

std::string sourceBytes(const LibraryText &text)
{
    std::string utf8;
    const int charset = LanguageTable[text.row].charset;
    for (const std::string &line : text.lines)
        utf8 += CodePage::toUnicode(charset, line).toStdString() + '\n';
    if (!text.lastLineEnded && !text.lines.empty())
        utf8.pop_back();
    return utf8;
}
