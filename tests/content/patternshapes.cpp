// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/patternshapes.h"

#include "data/languagetable.h"
#include "data/pattern.h"
#include "platform/core/codepage.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

/// A pattern's element with its text in Unicode; label tokens joined as the page shows them.
struct Element
{
    PatternElement::Kind kind;
    QString text;
    QStringList alternatives;
};

using Kind = PatternElement::Kind;

// Rows of the language table, by the stems that name their libraries.
const int English = languageByStem("english");
const int French = languageByStem("french");
const int German = languageByStem("german");
const int Russian = languageByStem("russian");
const int Spanish = languageByStem("spanish");

std::vector<Element> elementsOf(int language, const QString &pattern)
{
    const int charset = LanguageTable[size_t(language)].charset;
    std::vector<Element> elements;
    for (const PatternElement &element : readPattern(charset, CodePage::fromUnicode(charset, pattern).bytes)) {
        const QString text = CodePage::toUnicode(charset, element.text);
        if (element.kind == Kind::Label && !elements.empty() && elements.back().kind == Kind::Label) {
            if (!isDoubleByte(charset))
                elements.back().text += u' ';
            elements.back().text += text;
            continue;
        }
        Element unicode{element.kind, text, {}};
        for (const std::string &alternative : element.alternatives)
            unicode.alternatives += CodePage::toUnicode(charset, alternative).trimmed();
        elements.push_back(unicode);
    }
    return elements;
}

QString lastWord(const QString &text)
{
    return text.trimmed().section(u' ', -1);
}

QString firstWord(const QString &text)
{
    return text.trimmed().section(u' ', 0, 0);
}

/// German nouns that govern a genitive: a bare noun typed after them breaks the sentence
/// ("der Wirkung Vitamin D auf"); "von" or a preposition belongs in the fixed text.
const QStringList GermanHeadNouns{
    QStringLiteral("Wirkung"),        QStringLiteral("Wirksamkeit"),   QStringLiteral("Prävalenz"),
    QStringLiteral("Inzidenz"),       QStringLiteral("Vergleich"),     QStringLiteral("Entwicklung"),
    QStringLiteral("Validierung"),    QStringLiteral("Genauigkeit"),   QStringLiteral("Einsatz"),
    QStringLiteral("Verbreitung"),    QStringLiteral("Daten"),         QStringLiteral("Gruppenunterschied"),
    QStringLiteral("Risikofaktoren"), QStringLiteral("Primärstudien"), QStringLiteral("Effekt"),
    QStringLiteral("Einfluss"),       QStringLiteral("Nutzen"),        QStringLiteral("Anwendung"),
    QStringLiteral("Rolle"),          QStringLiteral("Bedeutung"),     QStringLiteral("Auswirkungen"),
    QStringLiteral("Sicherheit"),     QStringLiteral("Bewertung"),     QStringLiteral("Basis"),
};

/// Verbs in the singular that a plural subject typed into the blank before them would need
/// in the plural.
QStringList singularVerbs(int language)
{
    if (language == English)
        return {QStringLiteral("is"),         QStringLiteral("has"),   QStringLiteral("was"),
                QStringLiteral("remains"),    QStringLiteral("seems"), QStringLiteral("represents"),
                QStringLiteral("appears"),    QStringLiteral("shows"), QStringLiteral("provides"),
                QStringLiteral("constitutes")};
    if (language == German)
        return {QStringLiteral("ist"),  QStringLiteral("gilt"),   QStringLiteral("hat"),
                QStringLiteral("wies"), QStringLiteral("lässt"),  QStringLiteral("könnte"),
                QStringLiteral("war"),  QStringLiteral("bleibt"), QStringLiteral("stellt")};
    if (language == French)
        return {QStringLiteral("est"),     QStringLiteral("a"),         QStringLiteral("reste"),
                QStringLiteral("semble"),  QStringLiteral("constitue"), QStringLiteral("représente"),
                QStringLiteral("demeure"), QStringLiteral("peut")};
    if (language == Spanish)
        return {QStringLiteral("es"),         QStringLiteral("ha"),      QStringLiteral("fue"),
                QStringLiteral("sigue"),      QStringLiteral("parece"),  QStringLiteral("constituye"),
                QStringLiteral("representa"), QStringLiteral("resulta"), QStringLiteral("puede")};
    if (language == Russian)
        return {QStringLiteral("является"), QStringLiteral("рекомендуется"), QStringLiteral("может"),
                QStringLiteral("могло"),    QStringLiteral("был"),           QStringLiteral("была"),
                QStringLiteral("было"),     QStringLiteral("остаётся"),      QStringLiteral("представляет")};
    return {};
}

/// Words that end a choice list's item, with what they make of the words after the list:
/// the case they govern, or the mood of the clause (a French or Spanish "que" after them
/// may stand in the item or after the list).
struct Government
{
    const int &language;
    const char *ending;
    const char *takes;
};

const Government Governments[] = {
    {Russian, "уделяется", "dative"},
    {Russian, "придаётся", "dative"},
    {Russian, "сосредоточен на", "prepositional"},
    {Russian, "сосредоточено на", "prepositional"},
    {Russian, "сосредоточена на", "prepositional"},
    {Russian, "дополненные", "instrumental"},
    {Russian, "дополненный", "instrumental"},
    {Russian, "а также", "nominative"},
    {Russian, "опирается на", "accusative"},
    {Russian, "ограничено", "instrumental"},
    {German, "ergänzt durch", "accusative"},
    {German, "erweitert durch", "accusative"},
    {German, "flankiert durch", "accusative"},
    {German, "zusammen mit", "dative"},
    {German, "flankiert von", "dative"},
    {German, "begleitet von", "dative"},
    {French, "Il est probable", "indicative"},
    {French, "Il est vraisemblable", "indicative"},
    {French, "Il est possible", "subjunctive"},
    {French, "Il semble plausible", "subjunctive"},
    {French, "Il se peut", "subjunctive"},
    {French, "soutient", "indicative"},
    {French, "affirme", "indicative"},
    {French, "propose", "subjunctive"},
    {French, "recommande", "subjunctive"},
    {Spanish, "sostiene", "indicative"},
    {Spanish, "afirma", "indicative"},
    {Spanish, "propone", "subjunctive"},
    {Spanish, "recomienda", "subjunctive"},
    // A Spanish item that ends in its own preposition asks nothing more of the words after
    // the list; one that stops before it needs the preposition there.
    {Spanish, "atención", "a"},
    {Spanish, "peso", "a"},
    {Spanish, "se centra", "en"},
    {Spanish, "atención a", "no preposition"},
    {Spanish, "peso a", "no preposition"},
    {Spanish, "se centra en", "no preposition"},
};

QString governmentOf(int language, QString item)
{
    // The mood words may stand in the list with or without their "que".
    if (item.endsWith(QStringLiteral(" que")))
        item.chop(4);
    for (const Government &government : Governments) {
        if (government.language == language && item.endsWith(QString::fromUtf8(government.ending)))
            return QString::fromUtf8(government.takes);
    }
    return {};
}

class ShapeFinder
{
public:
    ShapeFinder(int language, const QString &pattern)
        : m_language(language)
        , m_elements(elementsOf(language, pattern))
    {
    }

    QList<PatternShape> run()
    {
        for (size_t i = 0; i < m_elements.size(); ++i) {
            if (m_elements[i].kind == Kind::Blank)
                blank(i);
            if (m_elements[i].kind == Kind::List)
                list(m_elements[i]);
        }
        if (m_language == French)
            frenchCet();
        return m_shapes;
    }

private:
    void add(const char *kind, const QString &message) { m_shapes += PatternShape{QString::fromLatin1(kind), message}; }

    const Element *at(size_t i) const { return i < m_elements.size() ? &m_elements[i] : nullptr; }

    void blank(size_t i)
    {
        const Element *before = i > 0 ? at(i - 1) : nullptr;
        const Element *after = at(i + 1);
        if (after && after->kind == Kind::Blank)
            add("two-blanks", QStringLiteral("two blanks side by side"));
        if (m_language == German && before && before->kind == Kind::Label
            && GermanHeadNouns.contains(lastWord(before->text)))
            add("head-noun", QStringLiteral("a blank right after \"%1\" asks for a genitive: write \"von\" or a "
                                            "preposition")
                                 .arg(lastWord(before->text)));
        const bool subject
            = !before || (before->kind == Kind::Label && (before->text.endsWith(u',') || before->text.endsWith(u':')));
        if (subject && after)
            singularAfterSubject(*after);
    }

    void singularAfterSubject(const Element &after)
    {
        const QStringList verbs = singularVerbs(m_language);
        QStringList words;
        if (after.kind == Kind::Label)
            words += verbAtStart(after.text);
        else if (after.kind == Kind::List)
            for (const QString &alternative : after.alternatives)
                words
                    += verbAtStart(QString(alternative).remove(QRegularExpression(QStringLiteral("^(не|not|nicht) "))));
        for (const QString &word : words) {
            if (verbs.contains(word) || isFrenchSingularReflexive(word)) {
                add("singular-verb", QStringLiteral("\"%1\" after a blank that may be plural").arg(word));
                return;
            }
        }
    }

    /// The first word, or in French a reflexive verb with its "se": "se prête".
    QString verbAtStart(const QString &text) const
    {
        const QString first = firstWord(text);
        if (m_language == French && first == u"se")
            return text.trimmed().section(u' ', 0, 1);
        return first;
    }

    /// "se prête", "s’est", "s’avère": a reflexive verb in the singular; the plural of the
    /// third person ends in -ent or -ont ("se prêtent", "se sont", "s’avéreront").
    bool isFrenchSingularReflexive(const QString &word) const
    {
        if (m_language != French)
            return false;
        QString verb;
        if (word.startsWith(QStringLiteral("se ")))
            verb = word.mid(3);
        else if (word.startsWith(QStringLiteral("s’")) || word.startsWith(QStringLiteral("s'")))
            verb = word.mid(2);
        else
            return false;
        return !verb.isEmpty() && !verb.endsWith(QStringLiteral("ent")) && !verb.endsWith(QStringLiteral("ont"));
    }

    void list(const Element &list)
    {
        QString first;
        for (const QString &item : list.alternatives) {
            const QString takes = governmentOf(m_language, item);
            if (takes.isEmpty())
                continue;
            if (first.isEmpty())
                first = takes;
            else if (takes != first) {
                add("mixed-list", QStringLiteral("the items take %1 and %2 before the same words").arg(first, takes));
                return;
            }
        }
    }

    // "Cet" stands before a vowel or a mute h only.
    void frenchCet()
    {
        static const QRegularExpression consonant(
            QStringLiteral("\\bCet\\s+[(]?\\s*([b-df-gj-np-tv-zB-DF-GJ-NP-TV-Zç])"),
            QRegularExpression::UseUnicodePropertiesOption);
        for (size_t i = 0; i < m_elements.size(); ++i) {
            const Element &element = m_elements[i];
            QStringList texts{element.text};
            texts += element.alternatives;
            // A label that ends in "Cet" reads on into the list after it.
            if (element.kind == Kind::Label && lastWord(element.text) == u"Cet" && at(i + 1)
                && at(i + 1)->kind == Kind::List)
                for (const QString &alternative : at(i + 1)->alternatives)
                    texts += QStringLiteral("Cet ") + alternative;
            for (const QString &text : texts) {
                const QRegularExpressionMatch match = consonant.match(text);
                if (match.hasMatch()) {
                    add("cet", QStringLiteral("\"Cet\" before a consonant: \"%1\"").arg(match.captured(0)));
                    return;
                }
            }
        }
    }

    int m_language;
    std::vector<Element> m_elements;
    QList<PatternShape> m_shapes;
};

} // namespace

QList<PatternShape> findPatternShapes(int language, const QString &pattern)
{
    return ShapeFinder(language, pattern).run();
}
