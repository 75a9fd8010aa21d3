// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizard/sentencejoiner.h"

#include "check/stylesheet.h"
#include "data/languagetable.h"
#include "platform/core/codepage.h"
#include "platform/core/frenchelision.h"

#include <algorithm>

namespace {

bool isLanguage(int language, std::string_view stem)
{
    return language >= 0 && language < LanguageCount && LanguageTable[size_t(language)].fileStem == stem;
}

// In Windows-1252 and Windows-1251 alike, the code pages of the word languages.
constexpr char NoBreakSpace = '\xA0';
constexpr QChar LeftGuillemet = u'\u00AB';
constexpr QChar RightGuillemet = u'\u00BB';

void trimSpaces(std::string &bytes)
{
    // A space byte is never part of a GBK character, so this is safe in every code page.
    const size_t first = bytes.find_first_not_of(' ');
    if (first == std::string::npos) {
        bytes.clear();
        return;
    }
    bytes.erase(bytes.find_last_not_of(' ') + 1);
    bytes.erase(0, first);
}

bool closesUp(QChar ch)
{
    static const QString closing = QStringLiteral(",.;:?!)]");
    return closing.contains(ch);
}

bool opensUp(QChar ch)
{
    static const QString opening = QStringLiteral("([\u00BF\u00A1");
    return opening.contains(ch);
}

// French writes a no-break space before these.
bool isFrenchSpaced(QChar ch)
{
    return ch == u';' || ch == u':' || ch == u'?' || ch == u'!' || ch == RightGuillemet;
}

} // namespace

SentenceJoiner::SentenceJoiner(int language)
    : m_language(language)
    , m_charset(language >= 0 && language < LanguageCount ? LanguageTable[size_t(language)].charset : ANSI_CHARSET)
{
}

void SentenceJoiner::add(Piece kind, std::string bytes)
{
    if (kind != Piece::Fixed || isDoubleByte(m_charset)) {
        addPiece(kind, std::move(bytes));
        return;
    }
    // A label is the pattern's words joined with single spaces; each of its junctions is
    // joined like any other, so that "pas ." closes up and "suivante :" takes its
    // no-break space.
    for (size_t start = 0; start <= bytes.size();) {
        const size_t end = std::min(bytes.find(' ', start), bytes.size());
        addPiece(kind, bytes.substr(start, end - start));
        start = end + 1;
    }
}

void SentenceJoiner::addPiece(Piece kind, std::string bytes)
{
    trimSpaces(bytes);
    if (bytes.empty())
        return;
    // Elision and contraction belong where the pattern's fixed word meets what it does not
    // know in advance: the pick of a list or the typed text.
    const bool fixedMeetsOpen = m_last != Piece::Typed && kind != Piece::Fixed;
    if (m_sentence.empty())
        m_sentence = std::move(bytes);
    else if (!(fixedMeetsOpen && (joinedByElision(bytes) || joinedByContraction(bytes))))
        m_sentence += separator(bytes) + bytes;
    m_last = kind;
}

namespace {

// Where the last word of `sentence` starts, in a single-byte code page.
size_t lastWordStart(const std::string &sentence)
{
    const size_t gap = sentence.find_last_of(std::string(" ") + NoBreakSpace);
    return gap == std::string::npos ? 0 : gap + 1;
}

} // namespace

bool SentenceJoiner::joinedByElision(const std::string &next)
{
    if (!isLanguage(m_language, "french"))
        return false;
    const size_t start = lastWordStart(m_sentence);
    const QString elided = elidedBefore(CodePage::toUnicode(m_charset, std::string_view(m_sentence).substr(start)),
                                        CodePage::toUnicode(m_charset, next));
    if (elided.isEmpty())
        return false;
    m_sentence.replace(start, std::string::npos, CodePage::keeping(m_charset, elided).bytes);
    m_sentence += next;
    return true;
}

bool SentenceJoiner::joinedByContraction(const std::string &next)
{
    if (!isLanguage(m_language, "spanish") || next.compare(0, 2, "el") != 0
        || (next.size() > 2 && CodePage::toUnicode(m_charset, next.substr(2, 1)).front().isLetter()))
        return false;
    const size_t start = lastWordStart(m_sentence);
    const std::string_view word = std::string_view(m_sentence).substr(start);
    if (word != "a" && word != "A" && word != "de" && word != "De")
        return false;
    // "a" + "el" gives "al", "de" + "el" gives "del"; a capital "El" (El Salvador) and
    // "él" never get here.
    m_sentence += 'l';
    m_sentence += next.substr(2);
    return true;
}

std::string SentenceJoiner::separator(const std::string &next) const
{
    if (isDoubleByte(m_charset))
        return {};
    const bool french = isLanguage(m_language, "french");
    if (french && (m_sentence.back() == NoBreakSpace || next.front() == NoBreakSpace))
        return {};
    const QChar before = CodePage::toUnicode(m_charset, std::string_view(m_sentence).substr(m_sentence.size() - 1))[0];
    const QChar after = CodePage::toUnicode(m_charset, std::string_view(next).substr(0, 1))[0];
    if (french && (isFrenchSpaced(after) || before == LeftGuillemet))
        return std::string(1, NoBreakSpace);
    if (closesUp(after) || opensUp(before))
        return {};
    // A per cent sign after a number is set as the language's sheet asks: 95%, 95 %.
    if (after == u'%' && before.isDigit()) {
        switch (styleSheetOf(m_language).percent) {
        case SignSpacing::None:
            return {};
        case SignSpacing::NoBreak:
            return std::string(1, NoBreakSpace);
        case SignSpacing::Space:
        case SignSpacing::Any:
            break;
        }
    }
    return " ";
}
