// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/codepage.h"

#include "data/keptcharacters.h"
#include "data/languagetable.h"
#include "platform/core/gb2312table.h"

#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <map>
#include <optional>
#include <string>

namespace CodePage {

const char *name(int charset)
{
    switch (charset) {
    case GB2312_CHARSET:
        return "GBK";
    case RUSSIAN_CHARSET:
        return "windows-1251";
    default:
        return "windows-1252";
    }
}

namespace {

// Opening an ICU converter costs far more than converting a short text, so each thread
// keeps one encoder and one decoder per code page and resets it before every use.
template <typename Converter> Converter &converterFor(const char *codec)
{
    // A converter is built in place and never moved: Qt's ICU converters report errors
    // to the address they were built at.
    thread_local std::map<std::string, std::optional<Converter>> converters;
    std::optional<Converter> &converter = converters[codec];
    if (!converter || converter->hasError()) // resetting does not clear an error
        converter.emplace(codec);
    else
        converter->resetState();
    return *converter;
}

/// GBK text that holds ASCII and GB2312 characters only, decoded by the table made from the
/// converter at build time; nothing where it holds anything else. Loading ICU's converter
/// would cost the start-up a megabyte of memory for the list of template sets alone.
std::optional<QString> fromGb2312(std::string_view bytes)
{
    QString text;
    text.reserve(qsizetype(bytes.size()));
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            text += QLatin1Char(char(lead));
            continue;
        }
        const char16_t ch = i + 1 < bytes.size() ? gb2312Character(lead, static_cast<unsigned char>(bytes[i + 1])) : 0;
        if (ch == 0)
            return std::nullopt;
        text += QChar(ch);
        ++i;
    }
    return text;
}

QString plainToUnicode(int charset, std::string_view bytes);

/// Bytes with kept characters: the runs between them decoded by the code page.
QString withKeptCharacters(int charset, std::string_view bytes)
{
    QString text;
    size_t start = 0;
    for (size_t i = bytes.find(KeptCharacters::Mark); i != std::string_view::npos;
         i = bytes.find(KeptCharacters::Mark, i)) {
        const std::optional<KeptCharacters::Kept> kept = KeptCharacters::at(bytes.substr(i));
        if (!kept) {
            ++i;
            continue;
        }
        text += plainToUnicode(charset, bytes.substr(start, i - start));
        const char32_t codePoint = kept->codePoint;
        text += QString::fromUcs4(&codePoint, 1);
        i += kept->length;
        start = i;
    }
    return text + plainToUnicode(charset, bytes.substr(start));
}

bool isPlainAscii(const QString &text)
{
    // 0x1A is left to the converter, which reports it.
    return std::all_of(text.begin(), text.end(), [](QChar ch) { return ch.unicode() < 0x80 && ch.unicode() != 0x1A; });
}

/// `text` in the code page when it holds every character, in one pass of the converter.
std::optional<QByteArray> encodeWhole(int charset, const QString &text)
{
    QStringEncoder &whole = converterFor<QStringEncoder>(name(charset));
    QByteArray bytes = whole.encode(text);
    if (whole.hasError() || bytes.contains('\x1A'))
        return std::nullopt;
    return bytes;
}

/// `text` in the code page; what it cannot hold is kept (`keep`) or becomes "?".
Encoded encode(int charset, const QString &text, bool keep)
{
    Encoded result;
    // ASCII, too, needs no converter.
    if (isPlainAscii(text)) {
        result.bytes = text.toLatin1().toStdString();
        return result;
    }
    if (const std::optional<QByteArray> bytes = encodeWhole(charset, text)) {
        result.bytes.assign(bytes->constData(), size_t(bytes->size()));
        return result;
    }
    result.bytes.reserve(size_t(text.size()));
    QSet<QStringView> listed; // the characters in result.unencodable, found at once
    // Character by character, since the converter marks what it cannot hold with the
    // byte 0x1A, which would end a text file.
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QStringView ch = QStringView(text).mid(i, length);
        QStringEncoder &encoder = converterFor<QStringEncoder>(name(charset));
        const QByteArray bytes = encoder.encode(ch);
        if (encoder.hasError() || bytes.isEmpty() || bytes.contains('\x1A')) {
            if (keep)
                KeptCharacters::append(result.bytes, ch.toUcs4().value(0));
            else
                result.bytes += '?';
            if (!listed.contains(ch)) {
                listed.insert(ch);
                result.unencodable += ch;
            }
        } else {
            result.bytes.append(bytes.constData(), size_t(bytes.size()));
        }
        i += length;
    }
    return result;
}

} // namespace

QString toUnicode(int charset, std::string_view bytes)
{
    if (bytes.find(KeptCharacters::Mark) != std::string_view::npos)
        return withKeptCharacters(charset, bytes);
    return plainToUnicode(charset, bytes);
}

namespace {
QString plainToUnicode(int charset, std::string_view bytes)
{
    // Every code page here keeps ASCII as it is; most texts need no converter.
    if (std::all_of(bytes.begin(), bytes.end(), [](char byte) { return static_cast<unsigned char>(byte) < 0x80; }))
        return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
    if (charset == GB2312_CHARSET) {
        if (std::optional<QString> text = fromGb2312(bytes))
            return *text;
    }
    return decode(name(charset), QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}
} // namespace

QString decode(const char *codec, QByteArrayView bytes)
{
    QStringDecoder &decoder = converterFor<QStringDecoder>(codec);
    QString text = decoder.decode(bytes);
    // A double-byte code page keeps a last lead byte for a trail byte of the next call;
    // a line feed, which no trail byte is, makes it U+FFFD instead of nothing.
    QString end = decoder.decode(QByteArrayView("\n", 1));
    end.chop(1);
    return text + end;
}

Encoded fromUnicode(int charset, const QString &text)
{
    return encode(charset, text, false);
}

Encoded keeping(int charset, const QString &text)
{
    return encode(charset, text, true);
}

bool canEncode(int charset, const QString &text)
{
    // The answer needs no list of what the code page lacks, which for a long text of
    // other scripts would take a converter for each character.
    return isPlainAscii(text) || encodeWhole(charset, text).has_value();
}

} // namespace CodePage
