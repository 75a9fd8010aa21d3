// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/stylesheet.h"

#include "data/languagetable.h"

#include <QFile>

#include <array>
#include <optional>
#include <utility>

namespace {

const QString Arrow = QStringLiteral(" -> ");

// The value that `word` names in `table`, a sheet's word and what it stands for.
template <typename Value, std::size_t N>
std::optional<Value> valueOf(const QString &word, const std::array<std::pair<const char16_t *, Value>, N> &table)
{
    for (const auto &[name, value] : table)
        if (word == QStringView(name))
            return value;
    return std::nullopt;
}

std::optional<SignSpacing> spacingOf(const QString &word)
{
    static constexpr std::array<std::pair<const char16_t *, SignSpacing>, 3> Spacings{
        {{u"none", SignSpacing::None}, {u"space", SignSpacing::Space}, {u"nbsp", SignSpacing::NoBreak}}};
    return valueOf(word, Spacings);
}

std::optional<RegisterScope> scopeOf(const QString &word)
{
    static constexpr std::array<std::pair<const char16_t *, RegisterScope>, 3> Scopes{
        {{u"text", RegisterScope::Text},
         {u"prompts", RegisterScope::Prompts},
         {u"alternative", RegisterScope::Alternative}}};
    return valueOf(word, Scopes);
}

// "form -> instead", both sides non-empty.
std::optional<std::pair<QString, QString>> splitArrow(const QString &value)
{
    const qsizetype arrow = value.indexOf(Arrow);
    if (arrow <= 0)
        return std::nullopt;
    const QString left = value.left(arrow).trimmed();
    const QString right = value.mid(arrow + Arrow.size()).trimmed();
    if (left.isEmpty() || right.isEmpty())
        return std::nullopt;
    return std::pair{left, right};
}

class SheetReader
{
public:
    explicit SheetReader(QList<SheetError> &errors)
        : m_errors(errors)
    {
    }

    void read(int line, const QString &keyword, const QString &value)
    {
        m_line = line;
        const QStringList words = value.split(u' ', Qt::SkipEmptyParts);
        if (keyword == u"percent")
            readSpacing(words, m_sheet.percent);
        else if (keyword == u"unit")
            readUnits(words);
        else if (keyword == u"celsius")
            readOne(words, m_sheet.celsius);
        else if (keyword == u"decimal")
            readCharacter(words, m_sheet.decimal);
        else if (keyword == u"thousands")
            readThousands(words);
        else if (keyword == u"space-before")
            m_sheet.spacedBefore = readPunctuation(words);
        else if (keyword == u"quotes")
            m_sheet.quotes = readPair(words);
        else if (keyword == u"inner-quotes")
            m_sheet.innerQuotes = readPair(words);
        else if (keyword == u"quote-space")
            readQuoteSpace(words);
        else if (keyword == u"apostrophe")
            readCharacter(words, m_sheet.apostrophe);
        else if (keyword == u"ratio")
            readCharacter(words, m_sheet.ratio);
        else if (keyword == u"serial-comma")
            readYesNo(words, m_sheet.serialComma);
        else if (keyword == u"keywords")
            readOne(words, m_sheet.keywordSeparator);
        else if (keyword == u"avoid")
            readAvoided(value);
        else if (keyword == u"register")
            readRegister(value);
        else if (keyword == u"symbol")
            readSymbol(value);
        else
            error(QStringLiteral("unknown rule \"%1\"").arg(keyword));
    }

    StyleSheet sheet() const { return m_sheet; }

private:
    void error(const QString &message) { m_errors += SheetError{m_line, message}; }

    bool expectWords(const QStringList &words, int count)
    {
        if (words.size() == count)
            return true;
        error(QStringLiteral("%1 value(s) expected, %2 given").arg(count).arg(words.size()));
        return false;
    }

    void readSpacing(const QStringList &words, SignSpacing &spacing)
    {
        if (!expectWords(words, 1))
            return;
        if (const auto read = spacingOf(words[0]))
            spacing = *read;
        else
            error(QStringLiteral("\"%1\" is not none, space or nbsp").arg(words[0]));
    }

    void readUnits(const QStringList &words)
    {
        if (words.size() < 2) {
            error(QStringLiteral("a spacing and at least one unit expected"));
            return;
        }
        readSpacing(words.mid(0, 1), m_sheet.unitSpacing);
        m_sheet.units += words.mid(1);
    }

    void readOne(const QStringList &words, QString &value)
    {
        if (expectWords(words, 1))
            value = words[0];
    }

    void readCharacter(const QStringList &words, QChar &value)
    {
        if (!expectWords(words, 1))
            return;
        if (words[0].size() == 1)
            value = words[0][0];
        else
            error(QStringLiteral("one character expected, \"%1\" given").arg(words[0]));
    }

    void readThousands(const QStringList &words)
    {
        if (words.size() == 1 && words[0] == u"none") {
            m_sheet.thousands = QChar();
            m_sheet.thousandsFrom = 0;
            return;
        }
        if (!expectWords(words, 2))
            return;
        bool number = false;
        const int from = words[1].toInt(&number);
        if (!number || from < 4 || from > 9) {
            error(QStringLiteral("a number of digits from 4 to 9 expected, \"%1\" given").arg(words[1]));
            return;
        }
        if (words[0] == u"nbsp")
            m_sheet.thousands = u'\u00A0';
        else if (words[0].size() == 1)
            m_sheet.thousands = words[0][0];
        else {
            error(QStringLiteral("nbsp or one character expected, \"%1\" given").arg(words[0]));
            return;
        }
        m_sheet.thousandsFrom = from;
    }

    QString readPunctuation(const QStringList &words)
    {
        if (words.size() < 2 || words[0] != u"nbsp") {
            error(QStringLiteral("nbsp and the punctuation expected"));
            return {};
        }
        QString marks;
        for (const QString &mark : words.mid(1)) {
            if (mark.size() == 1)
                marks += mark;
            else
                error(QStringLiteral("one character expected, \"%1\" given").arg(mark));
        }
        return marks;
    }

    QString readPair(const QStringList &words)
    {
        if (!expectWords(words, 2))
            return {};
        if (words[0].size() != 1 || words[1].size() != 1) {
            error(QStringLiteral("two single marks expected"));
            return {};
        }
        return words[0] + words[1];
    }

    void readQuoteSpace(const QStringList &words)
    {
        if (!expectWords(words, 1))
            return;
        if (words[0] == u"nbsp" || words[0] == u"none")
            m_sheet.spacedQuotes = words[0] == u"nbsp";
        else
            error(QStringLiteral("nbsp or none expected, \"%1\" given").arg(words[0]));
    }

    void readYesNo(const QStringList &words, bool &value)
    {
        if (!expectWords(words, 1))
            return;
        if (words[0] == u"yes" || words[0] == u"no")
            value = words[0] == u"yes";
        else
            error(QStringLiteral("yes or no expected, \"%1\" given").arg(words[0]));
    }

    void readAvoided(const QString &value)
    {
        const auto pair = splitArrow(value);
        if (!pair || pair->first == u"*") {
            error(QStringLiteral("\"form -> instead\" expected"));
            return;
        }
        m_sheet.avoided += AvoidedForm{pair->first, pair->second, m_line};
    }

    void readRegister(const QString &value)
    {
        const qsizetype space = value.indexOf(u' ');
        const auto scope = scopeOf(value.left(space));
        if (space < 0 || !scope) {
            error(QStringLiteral("text, prompts or alternative expected before the form"));
            return;
        }
        const auto pair = splitArrow(value.mid(space + 1));
        if (!pair) {
            error(QStringLiteral("\"form -> advice\" expected"));
            return;
        }
        m_sheet.registers += RegisterRule{*scope, pair->first, pair->second, m_line};
    }

    void readSymbol(const QString &value)
    {
        const QString itself = QStringLiteral(" = itself");
        if (value.endsWith(itself)) {
            const QString character = value.chopped(itself.size()).trimmed();
            if (character.isEmpty())
                error(QStringLiteral("a character expected before \"= itself\""));
            else
                m_sheet.symbols += SymbolRule{character, true, {}, m_line};
            return;
        }
        const auto pair = splitArrow(value);
        if (!pair) {
            error(QStringLiteral("\"character = itself\" or \"character -> wording\" expected"));
            return;
        }
        m_sheet.symbols += SymbolRule{pair->first, false, pair->second, m_line};
    }

    QList<SheetError> &m_errors;
    StyleSheet m_sheet;
    int m_line = 0;
};

std::array<StyleSheet, LanguageCount> loadCarriedSheets()
{
    std::array<StyleSheet, LanguageCount> sheets;
    for (int language = 0; language < LanguageCount; ++language) {
        QList<SheetError> errors;
        sheets[size_t(language)] = readStyleSheet(styleSheetText(language), errors);
    }
    return sheets;
}

} // namespace

StyleSheet readStyleSheet(QStringView text, QList<SheetError> &errors)
{
    SheetReader reader(errors);
    int number = 0;
    for (QStringView line : text.split(u'\n')) {
        ++number;
        if (line.endsWith(u'\r'))
            line.chop(1);
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype space = line.indexOf(u' ');
        const QString keyword = (space < 0 ? line : line.left(space)).toString();
        const QString value = space < 0 ? QString() : line.mid(space + 1).trimmed().toString();
        reader.read(number, keyword, value);
    }
    return reader.sheet();
}

QString styleSheetText(int language)
{
    if (language < 0 || language >= LanguageCount)
        return {};
    const std::string_view stem = LanguageTable[size_t(language)].fileStem;
    QFile file(QStringLiteral(":/sheets/") + QString::fromLatin1(stem.data(), qsizetype(stem.size()))
               + QStringLiteral(".sheet"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

const StyleSheet &styleSheetOf(int language)
{
    static const std::array<StyleSheet, LanguageCount> sheets = loadCarriedSheets();
    static const StyleSheet none;
    return language >= 0 && language < LanguageCount ? sheets[size_t(language)] : none;
}

bool isSpacedWordCharacter(QChar ch)
{
    return ch.isLetterOrNumber() && ch.unicode() < 0x2E80;
}

QList<FormMatch> findForm(QStringView text, QStringView form)
{
    QList<FormMatch> matches;
    const bool open = form.endsWith(u'*');
    if (open)
        form.chop(1);
    if (form.isEmpty())
        return matches;
    const QChar first = form.front();
    const QChar capital = first.toUpper();
    const QStringView rest = form.mid(1);
    const bool wordStart = isSpacedWordCharacter(first);
    const bool wordEnd = !open && isSpacedWordCharacter(form.back());
    for (qsizetype at = 0; at < text.size(); ++at) {
        if ((text[at] != first && text[at] != capital) || text.mid(at + 1, rest.size()) != rest)
            continue;
        if (wordStart && at > 0 && isSpacedWordCharacter(text[at - 1]))
            continue;
        qsizetype end = at + form.size();
        if (wordEnd && end < text.size() && isSpacedWordCharacter(text[end]))
            continue;
        while (open && end < text.size() && isSpacedWordCharacter(text[end]))
            ++end;
        matches += FormMatch{at, end - at};
        at = end - 1;
    }
    return matches;
}
