// SPDX-License-Identifier: GPL-3.0-or-later
// Every pattern of every shipped template set, in every language, laid out by the real
// wizard, filled with ordinary text and read back with each alternative of each list;
// the page and the sentence must not show the faults that fixed words cannot repair.
#include "wizard/wizardfixture.h"

#include "data/setlist.h"

#include <QFile>
#include <QRegularExpression>

#include <cstdlib>
#include <sstream>

namespace {

/// A label, a blank or a list of a laid-out page, in reading order.
struct PageElement
{
    enum Kind { Label, Blank, List } kind;
    QString text;             ///< Label: the whole label, its wrapped pieces joined
    QStringList alternatives; ///< List: its items
};

/// Ordinary text for a blank, in the language's own script. The French text begins with
/// a vowel and the Spanish one with "el", so that every fixed "de", "que", "a" before a
/// blank is elided or contracted in the sentence.
QString fillerOf(int language)
{
    static const char *const fillers[LanguageCount] = {
        "样本数据", "the samples", "une mesure", "die Proben", "調査データ", "образцы", "el grupo",
    };
    return QString::fromUtf8(fillers[language]);
}

bool isCjk(QChar ch)
{
    const char16_t u = ch.unicode();
    return (u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFF00 && u <= 0xFFEF)
           || (u >= 0x3000 && u <= 0x303F) || ch.isSurrogate();
}

/// A space with Chinese or Japanese text or full-width punctuation on either side.
bool hasSpaceByCjk(const QString &sentence)
{
    for (qsizetype i = 0; i < sentence.size(); ++i) {
        if (sentence[i] != u' ')
            continue;
        if ((i > 0 && isCjk(sentence[i - 1])) || (i + 1 < sentence.size() && isCjk(sentence[i + 1])))
            return true;
    }
    return false;
}

class FilledPatternsTest : public WizardTest
{
protected:
    /// The elements of the page as the wizard laid them out.
    std::vector<PageElement> page()
    {
        const int charset = LanguageTable[state.priLang].charset;
        std::vector<PageElement> elements;
        for (int i = 1; i <= form().activeCount; ++i) {
            const anActive &active = form().actives[i];
            if (active.kind == anActive::Label) {
                const QString piece = CodePage::toUnicode(charset, form().labelPool[active.index]->firstLine());
                // A label that wraps is split between two words.
                if (!elements.empty() && elements.back().kind == PageElement::Label) {
                    if (!isDoubleByte(charset))
                        elements.back().text += u' ';
                    elements.back().text += piece;
                } else {
                    elements.push_back({PageElement::Label, piece, {}});
                }
            } else if (active.kind == anActive::Blank) {
                elements.push_back({PageElement::Blank, {}, {}});
            } else {
                QComboBox *list = form().comboPool[active.index];
                QStringList items;
                for (int k = 0; k < list->count(); ++k)
                    items += list->itemText(k);
                elements.push_back({PageElement::List, {}, items});
            }
        }
        return elements;
    }

    /// The page as text, with "‸" for the blank at element `marked` and "…" for the others.
    static QString pageText(const std::vector<PageElement> &elements, size_t marked)
    {
        QStringList parts;
        for (size_t i = 0; i < elements.size(); ++i) {
            const PageElement &element = elements[i];
            if (element.kind == PageElement::Label)
                parts += element.text;
            else if (element.kind == PageElement::Blank)
                parts += i == marked ? QStringLiteral("‸") : QStringLiteral("…");
            else
                parts += QStringLiteral("( ") + element.alternatives.join(QStringLiteral(" / ")) + QStringLiteral(" )");
        }
        return parts.join(u' ');
    }

    /// The faults of the page's fixed words.
    static QStringList pageFaults(int language, const std::vector<PageElement> &elements)
    {
        QStringList faults;
        for (size_t i = 0; i + 1 < elements.size(); ++i) {
            if (elements[i].kind != PageElement::Label)
                continue;
            const PageElement &next = elements[i + 1];
            const QString lastWord = elements[i].text.section(u' ', -1);
            if (language == English && next.kind == PageElement::List && (lastWord == u"a" || lastWord == u"A")) {
                for (const QString &alternative : next.alternatives) {
                    if (QStringLiteral("aeiouAEIOU").contains(alternative.left(1)))
                        faults += QStringLiteral("\"%1\" before \"%2\"").arg(lastWord, alternative);
                }
            }
        }
        if (language == French) {
            for (const PageElement &element : elements) {
                for (qsizetype at = element.text.indexOf(u' '); at >= 0; at = element.text.indexOf(u' ', at + 1)) {
                    if (at + 1 < element.text.size() && QStringLiteral(":;?!").contains(element.text[at + 1]))
                        faults += QStringLiteral("a breaking space before \"%1\"").arg(element.text[at + 1]);
                }
            }
        }
        return faults;
    }

    /// The faults of a sentence read back: a French word that should have been elided, a
    /// Spanish "de el" or "a el", a preposition or "que" written twice across a junction
    /// (a list item or a label that repeats the word before it).
    static QStringList sentenceFaults(int language, const QString &sentence)
    {
        static const QRegularExpression unelided(
            QStringLiteral("(?<![\\w’])(de|que|le|la|ne|se|lorsque|puisque|jusque) [aeiouyéèêàâîôûAEIOUYÉÈÊÀÂÎÔÛ]\\w*"),
            QRegularExpression::UseUnicodePropertiesOption);
        static const QRegularExpression uncontracted(QStringLiteral("(?<!\\w)(de|a|De|A) el(?!\\w)"),
                                                     QRegularExpression::UseUnicodePropertiesOption);
        static const QRegularExpression repeated(QStringLiteral("(?<![\\w’])(de|à|a|que|en) \\1(?!\\w)"),
                                                 QRegularExpression::UseUnicodePropertiesOption
                                                     | QRegularExpression::CaseInsensitiveOption);
        QStringList faults;
        QRegularExpressionMatch match;
        if (language == French && (match = unelided.match(sentence)).hasMatch())
            faults += QStringLiteral("\"%1\" not elided").arg(match.captured(0));
        if (language == Spanish && (match = uncontracted.match(sentence)).hasMatch())
            faults += QStringLiteral("\"%1\" not contracted").arg(match.captured(0));
        if ((language == French || language == Spanish) && (match = repeated.match(sentence)).hasMatch())
            faults += QStringLiteral("\"%1\" repeated").arg(match.captured(0));
        return faults;
    }

    /// Lays out every pattern of every question of the loaded library and reads each back
    /// with every alternative of its lists, failing on each fault with where it is.
    void fillEveryPattern(const std::string &folder)
    {
        const int language = state.priLang;
        const int charset = LanguageTable[language].charset;
        const std::string where = folder + '/' + std::string(LanguageTable[language].fileStem);
        showWizard();
        QComboBox *patterns = control<QComboBox>("cbSelect");
        for (int q = 1; q <= state.priTemplate.count; ++q) {
            state.qNo = int16_t(q);
            for (int p = 0; p < state.priTemplate.questions[q].choiceCount; ++p) {
                state.records[q] = {};
                state.records[q].choice = int16_t(p);
                wizard().ShowQuestion(int16_t(q));
                ASSERT_EQ(patterns->currentIndex(), p) << where;
                for (BlankEdit *blank : pageBlanks())
                    blank->setText(fillerOf(language));
                const std::vector<QComboBox *> lists = pageLists();
                int passes = 1;
                for (QComboBox *list : lists)
                    passes = std::max(passes, list->count());
                const std::vector<PageElement> elements = page();
                const QStringList fixedFaults = pageFaults(language, elements);
                for (int pass = 0; pass < passes; ++pass) {
                    for (QComboBox *list : lists)
                        list->setCurrentIndex(std::min(pass, list->count() - 1));
                    wizard().saveRecord(); // the reading back that Next does
                    const QString sentence = CodePage::toUnicode(charset, state.priSentence[q]);
                    QStringList faults = pass == 0 ? fixedFaults : QStringList{};
                    faults += sentenceFaults(language, sentence);
                    if ((language == Chinese || language == Japanese) && hasSpaceByCjk(sentence))
                        faults += QStringLiteral("a space next to Chinese or Japanese text");
                    for (const QString &fault : faults)
                        ADD_FAILURE() << where << " question " << q << " pattern " << p + 1 << ": "
                                      << fault.toStdString() << "\n  " << pageText(elements, -1).toStdString() << "\n  "
                                      << sentence.toStdString();
                }
            }
        }
        wizard().hide();
    }
};

std::string readFile(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll().toStdString();
}

TEST_F(FilledPatternsTest, EveryPatternOfEveryShippedSetFillsWithoutKnownFaults)
{
    const char *built = std::getenv("ABSTRACTIX_START_DIR");
    ASSERT_NE(built, nullptr) << "ABSTRACTIX_START_DIR names the built start directory";
    const QString startDir = QString::fromLocal8Bit(built);
    const std::vector<TemplateSet> sets = readSetList(readFile(startDir + QStringLiteral("/list.lst")));
    ASSERT_GE(sets.size(), 6u);
    for (const TemplateSet &set : sets) {
        for (int language = 0; language < LanguageCount; ++language) {
            const QString library = startDir + u'/' + QString::fromStdString(set.folder) + u'/'
                                    + QString::fromLatin1(LanguageTable[language].fileStem) + QStringLiteral(".lib");
            state = {};
            initRecord();
            state.priLang = int16_t(language);
            state.secLang = int16_t(language);
            state.priTemplate = loadLibrary(readFile(library));
            ASSERT_GT(state.priTemplate.count, 1) << library.toStdString();
            fillEveryPattern(set.folder);
            if (HasFatalFailure())
                return;
        }
    }
}

} // namespace
