// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/abstractsections.h"

#include "platform/core/languagenames.h"
#include "platform/rtf/abstractwalk.h"

#include <QFont>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <algorithm>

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
    // A paragraph that starts like a list item ("- ", "+ ", "1. ", "1) "), a rule ("---") or
    // a fenced block ("~~~") would become one: the mark that makes it so is escaped.
    // "#", ">", "*", "_" and "`" are escaped wherever they stand.
    static const QRegularExpression ordered(QStringLiteral("^[0-9]{1,9}(?=[.)](\\s|$))"));
    if (!escaped.isEmpty() && QStringView(u"-+~").contains(escaped.front()))
        escaped.prepend(u'\\');
    else if (const QRegularExpressionMatch number = ordered.match(escaped); number.hasMatch())
        escaped.insert(number.capturedEnd(), u'\\');
    return escaped;
}

// The English name of a language row, which headings and comments name a section by;
// "Abstract" for text of no known language.
QString englishLanguageName(int language)
{
    return isLanguage(language) ? englishNameOf(language) : QStringLiteral("Abstract");
}

// The bold stretches of the block at `position`, in the text of its line trimmed by `skip`
// characters at the front and cut at `length`.
QList<BoldRun> boldRunsAt(const QTextDocument &document, int position, int skip, int length)
{
    QList<BoldRun> runs;
    const QTextBlock block = document.findBlock(position);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.isValid() || fragment.charFormat().fontWeight() < QFont::DemiBold)
            continue;
        const int start = std::max(0, fragment.position() - block.position() - skip);
        const int end = std::min(length, fragment.position() + fragment.length() - block.position() - skip);
        if (end <= start)
            continue;
        if (!runs.isEmpty() && runs.last().start + runs.last().length == start)
            runs.last().length += end - start;
        else
            runs += BoldRun{start, end - start};
    }
    return runs;
}

// `paragraph` escaped, its bold stretches between `open` and `close`.
QString withBold(const QString &paragraph, const QList<BoldRun> &bold, QString (*escape)(const QString &),
                 const QString &open, const QString &close)
{
    QString text;
    int at = 0;
    for (const BoldRun &run : bold) {
        text += escape(paragraph.mid(at, run.start - at));
        text += open + escape(paragraph.mid(run.start, run.length)) + close;
        at = run.start + run.length;
    }
    return text + escape(paragraph.mid(at));
}

} // namespace

QList<AbstractSection> abstractSections(const QTextDocument &document, const WorkingState &s)
{
    QList<AbstractSection> sections;
    for (const AbstractLine &line : walkAbstract(document, s)) {
        const QString text = line.text.trimmed();
        if (text.isEmpty())
            continue;
        const int indent = int(std::find_if(line.text.cbegin(), line.text.cend(), [](QChar c) { return !c.isSpace(); })
                               - line.text.cbegin());
        if (sections.isEmpty() || sections.last().language != line.language || !sections.last().keywordsLabel.isEmpty())
            sections.append({line.language, {}, {}, {}});
        AbstractSection &section = sections.last();
        if (line.keywords) {
            // The label as the line spells it, which may be edited.
            section.keywordsLabel = line.text.left(line.keywordsStart).trimmed();
            section.keywords = line.text.mid(line.keywordsStart).trimmed();
        } else {
            section.paragraphs.append(text);
            const QList<BoldRun> bold = boldRunsAt(document, line.position, indent, int(text.size()));
            if (!bold.isEmpty()) { // plain paragraphs leave the list short
                section.bold.resize(section.paragraphs.size());
                section.bold.last() = bold;
            }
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
        QStringList paragraphs;
        for (qsizetype i = 0; i < section.paragraphs.size(); ++i)
            paragraphs += withBold(section.paragraphs[i], section.bold.value(i), latexEscaped,
                                   QStringLiteral("\\textbf{"), QStringLiteral("}"));
        latex += paragraphs.isEmpty() ? QString() : paragraphs.join(u"\n\n") + u'\n';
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
        for (qsizetype i = 0; i < section.paragraphs.size(); ++i)
            markdown += withBold(section.paragraphs[i], section.bold.value(i), markdownEscaped, QStringLiteral("**"),
                                 QStringLiteral("**"))
                        + QStringLiteral("\n\n");
        if (!section.keywordsLabel.isEmpty())
            markdown += QStringLiteral("**%1** %2\n")
                            .arg(markdownEscaped(section.keywordsLabel), markdownEscaped(section.keywords));
    }
    return markdown;
}
