// SPDX-License-Identifier: GPL-3.0-or-later
#include "sourcetext.h"

#include "platform/core/codepage.h"

#include <QStringDecoder>
#include <QStringList>

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

QString distinctControls(const QString &text)
{
    QString controls;
    for (QChar c : text)
        if (c.unicode() < 0x20 && !controls.contains(c))
            controls += c;
    return controls;
}

// Characters that the code page maps to bytes that read back as something else.
QString inexactCharacters(int charset, const QString &text)
{
    QString inexact;
    for (char32_t ucs : text.toUcs4()) {
        const QString ch = QString::fromUcs4(&ucs, 1);
        const CodePage::Encoded encoded = CodePage::fromUnicode(charset, ch);
        if (CodePage::toUnicode(charset, encoded.bytes) != ch && !inexact.contains(ch))
            inexact += ch;
    }
    return inexact;
}

} // namespace

SourceLines splitSourceLines(std::string_view utf8)
{
    SourceLines source;
    if (utf8.starts_with(ByteOrderMark))
        utf8.remove_prefix(ByteOrderMark.size());
    while (!utf8.empty()) {
        const size_t end = utf8.find('\n');
        std::string_view line = utf8.substr(0, end);
        source.lastLineEnded = end != std::string_view::npos;
        utf8.remove_prefix(source.lastLineEnded ? end + 1 : utf8.size());
        if (source.lastLineEnded && line.ends_with('\r'))
            line.remove_suffix(1);
        source.lines.push_back(line);
    }
    return source;
}

EncodedLine encodeSourceLine(int charset, std::string_view utf8)
{
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString text = decoder.decode(QByteArrayView(utf8.data(), qsizetype(utf8.size())));
    const QString controls = distinctControls(text);
    for (QChar control : controls)
        text.replace(control, QLatin1Char('?')); // no stored line can hold it
    // The line is kept as far as it goes, so that a fault in it is the only finding.
    CodePage::Encoded encoded = CodePage::fromUnicode(charset, text);
    const QString codePage = QString::fromLatin1(CodePage::name(charset));
    if (decoder.hasError())
        return {std::move(encoded.bytes), QStringLiteral("not valid UTF-8")};
    if (!controls.isEmpty())
        return {std::move(encoded.bytes),
                QStringLiteral("control characters cannot be stored: %1").arg(describeCharacters(controls))};
    if (!encoded.ok())
        return {std::move(encoded.bytes),
                QStringLiteral("%1 cannot hold %2").arg(codePage, describeCharacters(encoded.unencodable))};
    if (CodePage::toUnicode(charset, encoded.bytes) != text)
        return {std::move(encoded.bytes), QStringLiteral("%1 has no exact form for %2")
                                              .arg(codePage, describeCharacters(inexactCharacters(charset, text)))};
    return {std::move(encoded.bytes), {}};
}

QString describeCharacters(const QString &chars)
{
    QStringList parts;
    for (char32_t ucs : chars.toUcs4()) {
        const QString code = QStringLiteral("U+%1").arg(uint(ucs), 4, 16, QLatin1Char('0')).toUpper();
        const QString ch = QString::fromUcs4(&ucs, 1);
        parts += QChar::isPrint(ucs) ? QStringLiteral("'%1' (%2)").arg(ch, code) : code;
    }
    return parts.join(QStringLiteral(", "));
}
