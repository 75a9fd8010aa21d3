// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>

/// One piece of an RTF stream.
struct RtfToken
{
    enum Kind { End, GroupStart, GroupEnd, ControlWord, ControlSymbol, HexByte, Text };

    Kind kind = End;
    QByteArrayView text; ///< ControlWord: the word's letters; Text: the bytes
    int parameter = 0;   ///< ControlWord: the parameter, when it has one
    bool hasParameter = false;
    char symbol = 0; ///< ControlSymbol: the character; HexByte: the byte
};

/// Splits an RTF stream into groups, control words, control symbols, `\'hh` bytes and
/// runs of text. Line ends outside control words are dropped and `\binN` data skipped.
class RtfTokenizer
{
public:
    explicit RtfTokenizer(QByteArrayView bytes);

    /// The next token; End once the bytes are used up.
    RtfToken next();

private:
    RtfToken controlSequence();
    RtfToken controlWord();
    RtfToken hexByte();
    bool atEnd() const { return m_pos >= m_bytes.size(); }
    char peek() const { return m_bytes.at(m_pos); }

    QByteArrayView m_bytes;
    qsizetype m_pos = 0;
};
