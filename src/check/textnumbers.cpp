// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/textnumbers.h"

#include "check/stylesheet.h"
#include "data/languagetable.h"

#include <QHash>

#include <cmath>

namespace {

int digitOf(QChar ch)
{
    const char16_t u = ch.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'\uFF10' && u <= u'\uFF19') // full-width digits of CJK text
        return u - u'\uFF10';
    return -1;
}

bool isDigitAt(QStringView text, qsizetype i)
{
    return i >= 0 && i < text.size() && digitOf(text[i]) >= 0;
}

bool isSpacing(QChar ch)
{
    return ch == u' ' || ch == u'\u00A0' || ch == u'\u202F' || ch == u'\u2009';
}

// A letter of a script written with spaces (Latin, Greek, Cyrillic): digits next to one
// belong to a name. Han and kana around a number are no part of it ("共120例").
bool isNameLetter(QChar ch)
{
    return ch.isLetter() && ch.unicode() < 0x2E80;
}

QChar at(QStringView text, qsizetype i)
{
    return i >= 0 && i < text.size() ? text[i] : QChar();
}

qsizetype skipSpacing(QStringView text, qsizetype i)
{
    while (i < text.size() && isSpacing(text[i]))
        ++i;
    return i;
}

qsizetype skipSpacingBack(QStringView text, qsizetype i)
{
    while (i > 0 && isSpacing(text[i - 1]))
        --i;
    return i;
}

struct Notation
{
    QChar decimal;
    QString groups; ///< the signs that may group thousands
};

// A language's notation from its style sheet. Besides the sheet's group separator the
// narrow and no-break spaces always group; languages with a decimal comma also group with
// a full stop ("2.347" in German) and a plain space ("2 347" in French), those with a
// decimal point with a comma, as the libraries of Chinese write no grouping of their own.
Notation notationOf(int language)
{
    const StyleSheet &sheet = styleSheetOf(language);
    Notation notation{sheet.decimal.isNull() ? QChar(u'.') : sheet.decimal, QStringLiteral("\u00A0\u202F\u2009")};
    notation.groups += notation.decimal == u',' ? QStringLiteral(". ") : QStringLiteral(",");
    return notation;
}

struct ReadNumber
{
    double value = 0;
    qsizetype end = 0;
    int integerDigits = 0;
    bool grouped = false;
    bool fraction = false; ///< has a decimal part
};

ReadNumber readNumber(QStringView text, qsizetype i, const Notation &notation)
{
    ReadNumber read;
    QString digits;
    for (; isDigitAt(text, i); ++i)
        digits += QChar(u'0' + digitOf(text[i]));
    read.integerDigits = int(digits.size());
    // Groups of exactly three digits after the first one of at most three.
    if (read.integerDigits >= 1 && read.integerDigits <= 3)
        while (i < text.size() && notation.groups.contains(text[i]) && isDigitAt(text, i + 1) && isDigitAt(text, i + 2)
               && isDigitAt(text, i + 3) && !isDigitAt(text, i + 4)) {
            for (qsizetype k = i + 1; k <= i + 3; ++k)
                digits += QChar(u'0' + digitOf(text[k]));
            read.grouped = true;
            i += 4;
        }
    if (at(text, i) == notation.decimal && isDigitAt(text, i + 1)) {
        digits += u'.';
        for (++i; isDigitAt(text, i); ++i)
            digits += QChar(u'0' + digitOf(text[i]));
        read.fraction = true;
    }
    read.value = digits.startsWith(u'.') ? (u'0' + digits).toDouble() : digits.toDouble();
    read.end = i;
    return read;
}

QChar comparatorOf(QChar ch)
{
    switch (ch.unicode()) {
    case u'<':
    case u'\uFF1C':
        return u'<';
    case u'>':
    case u'\uFF1E':
        return u'>';
    case u'=':
    case u'\uFF1D':
        return u'=';
    case u'\u2264':
    case u'\u2A7D':
        return u'\u2264';
    case u'\u2265':
    case u'\u2A7E':
        return u'\u2265';
    default:
        return {};
    }
}

// The comparator of a P value ending just before `start`, "P<", "p = ", "P值＜", "р<" (in
// Cyrillic), and where the P value starts; a null comparator when there is none.
QChar pValueBefore(QStringView text, qsizetype start, qsizetype &pStart)
{
    qsizetype i = skipSpacingBack(text, start);
    const QChar comparator = comparatorOf(at(text, i - 1));
    if (comparator.isNull())
        return {};
    i = skipSpacingBack(text, i - 1);
    if (at(text, i - 1) == u'\u503C') // 值
        --i;
    const QChar p = at(text, i - 1);
    if (p != u'P' && p != u'p' && p != u'\u0420' && p != u'\u0440')
        return {};
    if (isNameLetter(at(text, i - 2)))
        return {};
    pStart = i - 1;
    return comparator;
}

QString wordBefore(QStringView text, qsizetype start)
{
    qsizetype end = skipSpacingBack(text, start);
    if (end == start)
        return {};
    qsizetype begin = end;
    while (begin > 0 && isNameLetter(text[begin - 1]))
        --begin;
    return text.mid(begin, end - begin).toString().toLower();
}

bool startsWithWord(QStringView text, qsizetype i, QStringView word)
{
    return text.mid(i).startsWith(word) && !isNameLetter(at(text, i + word.size()));
}

bool isYearMarked(QStringView text, qsizetype start, qsizetype end)
{
    static const QStringList cues{
        QStringLiteral("in"),     QStringLiteral("since"), QStringLiteral("from"),   QStringLiteral("until"),
        QStringLiteral("during"), QStringLiteral("en"),    QStringLiteral("depuis"), QStringLiteral("im"),
        QStringLiteral("seit"),   QStringLiteral("jahr"),  QStringLiteral("desde"),  QStringLiteral("hasta"),
        QStringLiteral("año"),    QStringLiteral("в"),     QStringLiteral("с"),      QStringLiteral("по"),
    };
    const qsizetype after = skipSpacing(text, end);
    if (at(text, end) == u'\u5E74') // 年
        return true;
    if (after > end
        && (startsWithWord(text, after, u"г") || startsWithWord(text, after, u"гг")
            || text.mid(after).startsWith(u"год")))
        return true;
    return cues.contains(wordBefore(text, start));
}

bool startsWithSuffix(QStringView rest, qsizetype from, const QStringList &suffixes)
{
    for (const QString &suffix : suffixes)
        if (rest.mid(from).startsWith(suffix, Qt::CaseInsensitive) && !isNameLetter(at(rest, from + suffix.size())))
            return true;
    return false;
}

// What follows a number that makes it an ordinal in `language`.
bool isOrdinalSuffix(QStringView text, qsizetype end, int language, const ReadNumber &read)
{
    static const QStringList english{QStringLiteral("st"), QStringLiteral("nd"), QStringLiteral("rd"),
                                     QStringLiteral("th")};
    static const QStringList french{QStringLiteral("er"),  QStringLiteral("re"),  QStringLiteral("e"),
                                    QStringLiteral("ème"), QStringLiteral("eme"), QStringLiteral("es"),
                                    QStringLiteral("ers"), QStringLiteral("res")};
    static const QStringList russian{
        QStringLiteral("й"),  QStringLiteral("я"),  QStringLiteral("е"),  QStringLiteral("го"), QStringLiteral("му"),
        QStringLiteral("м"),  QStringLiteral("х"),  QStringLiteral("ми"), QStringLiteral("ой"), QStringLiteral("ый"),
        QStringLiteral("ий"), QStringLiteral("ая"), QStringLiteral("ое"), QStringLiteral("ые")};
    static const QStringList spanish{QStringLiteral("er")};
    const QStringView rest = text.mid(end);
    if (rest.startsWith(u"\u756A\u76EE")) // 番目
        return true;
    switch (language) {
    case Language::English:
        return startsWithSuffix(rest, 0, english);
    case Language::French:
        return startsWithSuffix(rest, 0, french);
    case Language::German:
        // "am 3. Tag": a whole number, a full stop, then a word.
        return !read.fraction && !read.grouped && read.integerDigits <= 3 && rest.startsWith(u'.')
               && isSpacing(at(rest, 1)) && at(rest, 2).isLetter();
    case Language::Russian:
        return rest.startsWith(u'-') && startsWithSuffix(rest, 1, russian);
    case Language::Spanish: {
        const qsizetype from = rest.startsWith(u'.') ? 1 : 0;
        return at(rest, from) == u'\u00BA' || at(rest, from) == u'\u00AA'
               || (from == 1 && startsWithSuffix(rest, 1, spanish));
    }
    default:
        return false;
    }
}

const QHash<QString, int> &numberWords()
{
    // Number words of the word languages; a word of one language that is another's is
    // harmless, as a word only ever agrees with a digit.
    static const QHash<QString, int> words = [] {
        QHash<QString, int> w;
        const auto add = [&](int value, std::initializer_list<const char *> forms) {
            for (const char *form : forms)
                w.insert(QString::fromUtf8(form), value);
        };
        add(1, {"one", "un", "une", "ein", "eine", "einer", "einem", "einen", "eines", "eins", "uno", "una", "один",
                "одна", "одно", "одного", "одной", "одном"});
        add(2, {"two", "deux", "zwei", "dos", "два", "две", "двух", "двум", "двумя"});
        add(3, {"three", "trois", "drei", "tres", "три", "трёх", "трех", "трём", "тремя"});
        add(4, {"four", "quatre", "vier", "cuatro", "четыре", "четырёх", "четырех"});
        add(5, {"five", "cinq", "fünf", "cinco", "пять", "пяти"});
        add(6, {"six", "sechs", "seis", "шесть", "шести"});
        add(7, {"seven", "sept", "sieben", "siete", "семь", "семи"});
        add(8, {"eight", "huit", "acht", "ocho", "восемь", "восьми"});
        add(9, {"nine", "neuf", "neun", "nueve", "девять", "девяти"});
        add(10, {"ten", "dix", "zehn", "diez", "десять", "десяти"});
        add(11, {"eleven", "onze", "elf", "once", "одиннадцать"});
        add(12, {"twelve", "douze", "zwölf", "doce", "двенадцать"});
        return w;
    }();
    return words;
}

int hanDigit(QChar ch)
{
    static const QString digits = QString::fromUtf8("〇一二三四五六七八九");
    if (ch == u'\u4E24') // 两
        return 2;
    return int(digits.indexOf(ch));
}

// A Han numeral up to 99: 三, 十二, 二十, 三十五; -1 when `numeral` is none.
int hanNumber(QStringView numeral)
{
    const qsizetype ten = numeral.indexOf(u'\u5341'); // 十
    if (ten < 0)
        return numeral.size() == 1 ? hanDigit(numeral[0]) : -1;
    if (ten > 1 || numeral.size() - ten > 2)
        return -1;
    const int tens = ten == 0 ? 1 : hanDigit(numeral[0]);
    const int ones = ten + 1 < numeral.size() ? hanDigit(numeral[ten + 1]) : 0;
    return tens < 1 || ones < 0 ? -1 : tens * 10 + ones;
}

void addNumberWords(QStringView text, QList<TextNumber> &numbers)
{
    for (qsizetype i = 0; i < text.size();) {
        qsizetype end = i;
        if (isNameLetter(text[i])) {
            while (end < text.size() && isNameLetter(text[end]))
                ++end;
            constexpr qsizetype LongestNumberWord = 12;
            const auto word = end - i > LongestNumberWord
                                  ? numberWords().cend()
                                  : numberWords().constFind(text.mid(i, end - i).toString().toLower());
            if (word != numberWords().cend())
                numbers += TextNumber{NumberKind::Word, double(*word), 0, {}, i, end - i};
        } else if (hanDigit(text[i]) >= 0 || text[i] == u'\u5341') {
            while (end < text.size() && (hanDigit(text[end]) >= 0 || text[end] == u'\u5341'))
                ++end;
            const int value = hanNumber(text.mid(i, end - i));
            if (value >= 0)
                numbers += TextNumber{NumberKind::Word, double(value), 0, {}, i, end - i};
        } else {
            end = i + 1;
        }
        i = end;
    }
}

bool isRangeSign(QStringView between)
{
    static const QStringList signs{
        QStringLiteral("-"),
        QStringLiteral("\u2013"),
        QStringLiteral("\u2014"),
        QStringLiteral("~"),
        QStringLiteral("\uFF5E"),
        QStringLiteral("\u301C"),
        QStringLiteral("\u81F3"),
        QStringLiteral("\u5230"),
        QStringLiteral("to"),
        QStringLiteral("\u00E0"),
        QStringLiteral("a"),
        QStringLiteral("bis"),
        QStringLiteral("\u0434\u043E"),
        QStringLiteral("al"),
    };
    return between.size() <= 4 && signs.contains(between.trimmed());
}

bool isYearLike(const ReadNumber &read)
{
    return read.integerDigits == 4 && !read.grouped && !read.fraction && read.value >= 1500 && read.value <= 2100;
}

} // namespace

QList<TextNumber> numbersIn(QStringView text, int language)
{
    const Notation notation = notationOf(language);
    QList<TextNumber> numbers;
    QList<bool> yearLike; // beside each number: four digits that a range may make a year
    for (qsizetype i = 0; i < text.size();) {
        qsizetype start = i;
        const bool leadingDecimal = text[i] == notation.decimal && isDigitAt(text, i + 1) && !isDigitAt(text, i - 1)
                                    && !comparatorOf(at(text, skipSpacingBack(text, i) - 1)).isNull();
        if (digitOf(text[i]) < 0 && !leadingDecimal) {
            ++i;
            continue;
        }
        // Digits of a name: H1N1, COVID-19, SF-36.
        if (isNameLetter(at(text, i - 1)) || (at(text, i - 1) == u'-' && isNameLetter(at(text, i - 2)))) {
            while (i < text.size() && (digitOf(text[i]) >= 0 || isNameLetter(text[i])))
                ++i;
            continue;
        }
        const ReadNumber read = readNumber(text, i, notation);
        TextNumber number{NumberKind::Count, read.value, 0, {}, start, read.end - start};
        qsizetype end = read.end;
        const qsizetype after = skipSpacing(text, end);
        qsizetype pStart = 0;
        const QChar comparator = pValueBefore(text, start, pStart);
        if (!comparator.isNull()) {
            number.kind = NumberKind::PValue;
            number.comparator = comparator;
            number.position = pStart;
        } else if (at(text, after) == u'%' || at(text, after) == u'\uFF05') {
            number.kind = NumberKind::Percent;
            end = after + 1;
        } else if ((at(text, after) == u':' || at(text, after) == u'\u2236')
                   && isDigitAt(text, skipSpacing(text, after + 1))) {
            const ReadNumber second = readNumber(text, skipSpacing(text, after + 1), notation);
            number.kind = NumberKind::Ratio;
            number.second = second.value;
            end = second.end;
        } else if (at(text, end) == u'/' && isDigitAt(text, end + 1)) {
            const ReadNumber second = readNumber(text, end + 1, notation);
            number.kind = NumberKind::Fraction;
            number.second = second.value;
            end = second.end;
        } else if (at(text, start - 1) == u'\u7B2C' || isOrdinalSuffix(text, end, language, read)) { // 第
            number.kind = NumberKind::Ordinal;
        } else if ((at(text, start - 1) == u'(' || at(text, start - 1) == u'\uFF08')
                   && (at(text, end) == u')' || at(text, end) == u'\uFF09') && read.integerDigits <= 2
                   && !read.fraction) {
            number.kind = NumberKind::Enumerator;
        } else if (isYearLike(read) && isYearMarked(text, start, end)) {
            number.kind = NumberKind::Year;
        }
        number.length = end - number.position;
        numbers += number;
        yearLike += isYearLike(read);
        i = end;
    }

    // Ranges: a per cent sign or a year on one end holds for both ("10–20%", "2010–2019").
    for (qsizetype k = 0; k + 1 < numbers.size(); ++k) {
        TextNumber &a = numbers[k];
        TextNumber &b = numbers[k + 1];
        if (!isRangeSign(text.mid(a.position + a.length, b.position - a.position - a.length)))
            continue;
        for (auto [from, to, toYearLike] : {std::tuple{&a, &b, yearLike[k + 1]}, std::tuple{&b, &a, yearLike[k]}}) {
            if (from->kind == NumberKind::Percent && to->kind == NumberKind::Count)
                to->kind = NumberKind::Percent;
            if (from->kind == NumberKind::Year && to->kind == NumberKind::Count && toYearLike)
                to->kind = NumberKind::Year;
        }
    }
    addNumberWords(text, numbers);
    return numbers;
}

bool sameNumber(const TextNumber &a, const TextNumber &b)
{
    const auto equal = [](double x, double y) { return std::abs(x - y) <= 1e-9 * std::max(1.0, std::abs(x)); };
    const auto countLike = [](NumberKind kind) { return kind == NumberKind::Count || kind == NumberKind::Word; };
    if (a.kind == NumberKind::Word || b.kind == NumberKind::Word)
        return countLike(a.kind) && countLike(b.kind) && equal(a.value, b.value);
    return a.kind == b.kind && equal(a.value, b.value) && equal(a.second, b.second) && a.comparator == b.comparator;
}

bool isCompared(NumberKind kind)
{
    return kind != NumberKind::Ordinal && kind != NumberKind::Enumerator;
}
