// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/codepage.h"

#include "data/languagetable.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <array>
#include <optional>

#include <algorithm>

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
int slotOf(int charset)
{
    return charset == GB2312_CHARSET ? 1 : charset == RUSSIAN_CHARSET ? 2 : 0;
}

QStringEncoder &encoderFor(int charset)
{
    thread_local std::array<std::optional<QStringEncoder>, 3> encoders;
    auto &encoder = encoders[size_t(slotOf(charset))];
    if (!encoder || encoder->hasError()) // resetting does not clear an error
        encoder.emplace(name(charset));
    else
        encoder->resetState();
    return *encoder;
}

QStringDecoder &decoderFor(int charset)
{
    thread_local std::array<std::optional<QStringDecoder>, 3> decoders;
    auto &decoder = decoders[size_t(slotOf(charset))];
    if (!decoder || decoder->hasError())
        decoder.emplace(name(charset));
    else
        decoder->resetState();
    return *decoder;
}

} // namespace

QString toUnicode(int charset, std::string_view bytes)
{
    // Every code page here keeps ASCII as it is; most texts need no converter.
    if (std::all_of(bytes.begin(), bytes.end(), [](char byte) { return static_cast<unsigned char>(byte) < 0x80; }))
        return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
    QStringDecoder &decoder = decoderFor(charset);
    return decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

Encoded fromUnicode(int charset, const QString &text)
{
    Encoded result;
    {
        QStringEncoder &whole = encoderFor(charset);
        const QByteArray bytes = whole.encode(text);
        if (!whole.hasError() && !bytes.contains('\x1A')) {
            result.bytes.assign(bytes.constData(), size_t(bytes.size()));
            return result;
        }
    }
    result.bytes.reserve(size_t(text.size()));
    // Character by character, since the converter marks what it cannot hold with the
    // byte 0x1A, which would end a text file.
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QStringView ch = QStringView(text).mid(i, length);
        QStringEncoder &encoder = encoderFor(charset);
        const QByteArray bytes = encoder.encode(ch);
        if (encoder.hasError() || bytes.isEmpty() || bytes.contains('\x1A')) {
            result.bytes += '?';
            if (!result.unencodable.contains(ch))
                result.unencodable += ch;
        } else {
            result.bytes.append(bytes.constData(), size_t(bytes.size()));
        }
        i += length;
    }
    return result;
}

bool canEncode(int charset, const QString &text)
{
    return fromUnicode(charset, text).ok();
}

} // namespace CodePage
