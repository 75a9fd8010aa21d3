// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/rtf/abstractwalk.h"

#include "data/languagetable.h"
#include "platform/rtf/runlanguage.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace {

/// The abstract's languages, the primary one first.
struct AbstractLanguages
{
    int primary = -1;
    int secondary = -1;

    /// The first of the abstract's languages with `charset`, or -1.
    int withCharset(int charset) const
    {
        for (const int language : {primary, secondary})
            if (isLanguage(language) && LanguageTable[language].charset == charset)
                return language;
        return -1;
    }
    /// Whether both languages are written in `charset` (Chinese with Japanese).
    bool bothWithCharset(int charset) const
    {
        return isLanguage(secondary) && secondary != primary && LanguageTable[primary].charset == charset
               && LanguageTable[secondary].charset == charset;
    }
};

bool isKana(QChar c)
{
    return c.script() == QChar::Script_Hiragana || c.script() == QChar::Script_Katakana;
}

/// The language of text without one, by the script of its first letter; -1 when it has no
/// letter.
int languageOfScript(QStringView text, const AbstractLanguages &abstract)
{
    for (const QChar c : text) {
        switch (c.script()) {
        case QChar::Script_Han:
        case QChar::Script_Hiragana:
        case QChar::Script_Katakana: {
            const int language = abstract.withCharset(GB2312_CHARSET);
            if (language >= 0 && !abstract.bothWithCharset(GB2312_CHARSET))
                return language;
            return std::any_of(text.begin(), text.end(), isKana) ? Language::Japanese : Language::Chinese;
        }
        case QChar::Script_Cyrillic:
            return Language::Russian;
        case QChar::Script_Latin: {
            const int latin = abstract.withCharset(ANSI_CHARSET);
            return latin >= 0 ? latin : Language::English;
        }
        default:
            break;
        }
    }
    return -1;
}

/// One fragment of a line: where it starts in the line and the language it holds, if any.
struct Piece
{
    int start;
    int length;
    int language;
    bool visible; ///< whether it holds more than spaces
};

QList<Piece> piecesOf(const QTextBlock &block, QStringView text, const AbstractLanguages &abstract)
{
    QList<Piece> pieces;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const int start = fragment.position() - block.position();
        const QStringView pieceText = text.mid(start, fragment.length());
        int language = RunLanguage::of(fragment.charFormat());
        if (!isLanguage(language))
            language = languageOfScript(pieceText, abstract);
        pieces += Piece{start, fragment.length(), language, !pieceText.trimmed().isEmpty()};
    }
    return pieces;
}

QList<LanguageRun> runsOf(const QList<Piece> &pieces, int lineLanguage)
{
    QList<LanguageRun> runs;
    for (const Piece &piece : pieces) {
        const int language = piece.language >= 0 ? piece.language : lineLanguage;
        if (!runs.isEmpty() && runs.last().language == language)
            runs.last().length += piece.length;
        else
            runs += LanguageRun{piece.start, piece.length, language};
    }
    return runs;
}

} // namespace

QList<AbstractLine> walkAbstract(const QTextDocument &document, const WorkingState &s)
{
    const AbstractLanguages abstract{s.priLang, s.bilingual ? s.secLang : -1};
    QList<AbstractLine> lines;
    int previous = isLanguage(abstract.primary) ? abstract.primary : -1;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QString text = block.text();
        // A line break inside a line (Shift+Enter) separates like a space.
        text.replace(QChar::LineSeparator, u' ');
        const QList<Piece> pieces = piecesOf(block, text, abstract);
        const auto first
            = std::find_if(pieces.begin(), pieces.end(), [](const Piece &p) { return p.visible && p.language >= 0; });
        const int own = RunLanguage::of(block.charFormat());
        const int language = first != pieces.end() ? first->language : isLanguage(own) ? own : previous;
        const int start = keywordsStart(language, text);
        lines
            += AbstractLine{language, block.position(), text, start >= 0, std::max(start, 0), runsOf(pieces, language)};
        previous = language;
    }
    return lines;
}
