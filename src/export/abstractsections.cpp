// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/abstractsections.h"

#include "data/languagetable.h"
#include "platform/core/codepage.h"
#include "platform/rtf/runlanguage.h"

#include <QTextBlock>
#include <QTextDocument>

#include <array>

namespace {

QString latexEscaped(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\':
            escaped += QStringLiteral("\\textbackslash{}");
            break;
        case u'~':
            escaped += QStringLiteral("\\textasciitilde{}");
            break;
        case u'^':
            escaped += QStringLiteral("\\textasciicircum{}");
            break;
        case u'{':
        case u'}':
        case u'$':
        case u'&':
        case u'#':
        case u'_':
        case u'%':
            escaped += u'\\';
            escaped += c;
            break;
        case 0x00A0:
            escaped += u'~';
            break; // no-break space
        default:
            escaped += c;
        }
    }
    return escaped;
}

QString markdownEscaped(const QString &text)
{
    QString escaped;
    for (const QChar c : text) {
        if (QStringView(u"\\`*_[]<>#|").contains(c))
            escaped += u'\\';
        escaped += c;
    }
    // A line that starts like a list item or a numbered item would become one.
    if (!escaped.isEmpty() && (escaped.front() == u'-' || escaped.front() == u'+'))
        escaped.prepend(u'\\');
    return escaped;
}

// The English name of a language row, which headings and comments name a section by;
// "Abstract" for text of no known language.
QString englishLanguageName(int language)
{
    static const std::array<const char *, 7> names
        = {"Chinese", "English", "French", "German", "Japanese", "Russian", "Spanish"};
    return language >= 0 && language < int(names.size()) ? QString::fromLatin1(names[language])
                                                         : QStringLiteral("Abstract");
}

} // namespace

QList<AbstractSection> abstractSections(const QTextDocument &document)
{
    QList<AbstractSection> sections;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QString text = block.text();
        text.replace(QChar::LineSeparator, u' ');
        text = text.trimmed();
        if (text.isEmpty())
            continue;
        const QTextBlock::iterator first = block.begin();
        int language = first.atEnd() ? -1 : RunLanguage::of(first.fragment().charFormat());
        if (language < 0 && !sections.isEmpty())
            language = sections.last().language; // typed where no rewrite left a language
        const bool known = language >= 0 && language < LanguageCount;
        const QString label
            = known ? CodePage::toUnicode(LanguageTable[language].charset, LanguageTable[language].keywordsLabel)
                    : QString();
        const bool keywords = !label.isEmpty() && text.startsWith(label);
        if (sections.isEmpty() || sections.last().language != language || !sections.last().keywordsLabel.isEmpty())
            sections.append({language, {}, {}, {}});
        AbstractSection &section = sections.last();
        if (keywords) {
            section.keywordsLabel = label;
            section.keywords = text.mid(label.size()).trimmed();
        } else {
            section.paragraphs.append(text);
        }
    }
    return sections;
}

QString abstractAsLatex(const QList<AbstractSection> &sections)
{
    QString latex;
    for (const AbstractSection &section : sections) {
        if (!latex.isEmpty())
            latex += u'\n';
        latex += QStringLiteral("% %1\n\\begin{abstract}\n").arg(englishLanguageName(section.language));
        latex += section.paragraphs.isEmpty() ? QString() : latexEscaped(section.paragraphs.join(u"\n\n")) + u'\n';
        latex += QStringLiteral("\\end{abstract}\n");
        if (!section.keywordsLabel.isEmpty())
            latex += QStringLiteral("\\noindent\\textbf{%1} %2\n")
                         .arg(latexEscaped(section.keywordsLabel), latexEscaped(section.keywords));
    }
    return latex;
}

QString abstractAsMarkdown(const QList<AbstractSection> &sections)
{
    QString markdown;
    for (const AbstractSection &section : sections) {
        if (!markdown.isEmpty())
            markdown += u'\n';
        markdown += QStringLiteral("## %1\n\n").arg(englishLanguageName(section.language));
        for (const QString &paragraph : section.paragraphs)
            markdown += markdownEscaped(paragraph) + QStringLiteral("\n\n");
        if (!section.keywordsLabel.isEmpty())
            markdown += QStringLiteral("**%1** %2\n")
                            .arg(markdownEscaped(section.keywordsLabel), markdownEscaped(section.keywords));
    }
    return markdown;
}
