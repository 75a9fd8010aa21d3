// SPDX-License-Identifier: GPL-3.0-or-later
// Every shipped question library against its language's style sheet, and its patterns
// against the shapes that fixed words cannot get right.
#include "content/librarystyle.h"
#include "content/patternshapes.h"

#include "data/languagetable.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

QString sourceDir()
{
    const char *source = std::getenv("ABSTRACTIX_SOURCE_DIR");
    return source ? QString::fromLocal8Bit(source) : QString();
}

std::string readBytes(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll().toStdString();
}

struct ShippedLibrary
{
    QString name; ///< "review/russian"
    int language = -1;
    std::string utf8;
};

/// The library sources of every template set in templates/.
std::vector<ShippedLibrary> shippedLibraries()
{
    std::vector<ShippedLibrary> libraries;
    const QDir templates(sourceDir() + QStringLiteral("/templates"));
    for (const QString &set : templates.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        for (const QString &file : QDir(templates.filePath(set)).entryList({QStringLiteral("*.txt")}, QDir::Files)) {
            const QString stem = file.chopped(4);
            libraries.push_back({set + u'/' + stem, languageByStem(stem.toStdString()),
                                 readBytes(templates.filePath(set + u'/' + file))});
        }
    }
    return libraries;
}

/// The findings of today's libraries that wait for a rewrite of their wording: one key a
/// line ("article/german 1 P2 head-noun"), "#" comments.
QSet<QString> toleratedFindings()
{
    QSet<QString> keys;
    const QString text = QString::fromUtf8(readBytes(sourceDir() + QStringLiteral("/tests/content/tolerated.txt")));
    for (const QString &line : text.split(u'\n')) {
        const QString key = line.trimmed();
        if (!key.isEmpty() && !key.startsWith(u'#'))
            keys += key;
    }
    return keys;
}

TEST(ShippedLibraries, FollowTheirLanguagesSheetsAndShapesBeyondTheToleratedList)
{
    ASSERT_FALSE(sourceDir().isEmpty()) << "ABSTRACTIX_SOURCE_DIR names the source tree";
    const std::vector<ShippedLibrary> libraries = shippedLibraries();
    ASSERT_GE(libraries.size(), 42u);
    const QSet<QString> tolerated = toleratedFindings();
    QSet<QString> met;
    for (const ShippedLibrary &library : libraries) {
        ASSERT_GE(library.language, 0) << library.name.toStdString();
        QList<ContentFinding> findings = checkLibraryStyle(library.name, library.language, library.utf8);
        findings += checkPatternShapes(library.name, library.language, library.utf8);
        for (const ContentFinding &finding : findings) {
            met += finding.key();
            if (!tolerated.contains(finding.key()))
                ADD_FAILURE() << finding.describe().toStdString();
        }
    }
    // The list only shrinks: a finding that is gone leaves it.
    for (const QString &key : tolerated) {
        if (!met.contains(key))
            ADD_FAILURE() << "fixed, remove it from tests/content/tolerated.txt: " << key.toStdString();
    }
}

// A small library that breaks one rule a line: each finding names the library, the line,
// the question and the place.
TEST(LibraryStyle, NamesTheLibraryTheLineAndTheRule)
{
    const std::string russian = "Реферат v1\n"
                                "Question 1 Каков результат?\n"
                                "Sample: Разность составила -0,52.\n"
                                "Sample: Мы наблюдали 38 м.\n"
                                "Choice 1 Гетерогенность: I2 = ... .\n"
                                "Question 2 Ключевые слова\n"
                                "Sample: витамин D, плотность костной ткани\n"
                                "Choice 1 ...\n";
    QStringList found;
    for (const ContentFinding &finding : checkLibraryStyle(QStringLiteral("set/russian"), 5, russian))
        found += QStringLiteral("%1:%2 %3 %4").arg(finding.library).arg(finding.line).arg(finding.place, finding.rule);
    EXPECT_EQ(found.join(u'\n').toStdString(), "set/russian:3 S1 minus\n"
                                               "set/russian:4 S2 register\n"
                                               "set/russian:4 S2 unit\n"
                                               "set/russian:5 P1 avoid\n"
                                               "set/russian:7 S1 keywords");
}

TEST(LibraryStyle, AQuestionNeedsAPatternWithoutTheFormTheSheetWantsAnAlternativeTo)
{
    const std::string onlyBenwen = "摘要 v1\n"
                                   "Question 1 研究的目的是什么？\n"
                                   "Choice 1 本文提出了…。\n"
                                   "Choice 2 本文研究了…。\n"
                                   "Question 2 研究的方法是什么？\n"
                                   "Choice 1 本文采用…。\n"
                                   "Choice 2 采用…方法。\n";
    const QList<ContentFinding> findings = checkLibraryStyle(QStringLiteral("set/chinese"), 0, onlyBenwen);
    ASSERT_EQ(findings.size(), 1);
    EXPECT_EQ(findings[0].key().toStdString(), "set/chinese 1 Q register");
    EXPECT_EQ(findings[0].line, 2);
}

struct ShapeCase
{
    const char *language;
    const char *pattern;
    const char *kinds; ///< the shapes found, space-separated
};

TEST(PatternShapes, KnownWordsFindTheShapesThatFixedWordsCannotRepair)
{
    const ShapeCase cases[] = {
        {"german", "Ziel war die Bewertung der Wirkung ... auf ... .", "head-noun"},
        {"german", "Ziel war die Bewertung der Wirkung von ... auf ... .", ""},
        {"english", "... is ( a central / an emerging ) problem in ... .", "singular-verb"},
        {"english", "Owing to ... , ... has attracted attention.", "singular-verb"},
        {"english", "The prevalence of ... was ... .", ""},
        {"russian", "Для ... ( рекомендуется / не рекомендуется ) ... .", ""},
        {"russian", "... ( рекомендуется / не рекомендуется ) при ... .", "singular-verb"},
        {"spanish", "Se recomienda que ... ... .", "two-blanks"},
        {"russian", "( Особое внимание уделяется / Анализ сосредоточен на ) ... .", "mixed-list"},
        {"german", "Die Befragung wurde ( ergänzt durch / zusammen mit ) ... durchgeführt.", "mixed-list"},
        {"spanish", "( Se presta especial atención / El análisis se centra en ) ... .", "mixed-list"},
        {"spanish", "( Se presta especial atención / El análisis se centra ) en ... .", "mixed-list"},
        {"spanish", "( Se presta especial atención a / El análisis se centra en ) ... .", ""},
        {"french", "( Il est probable que / Il est possible que ) ... .", "mixed-list"},
        {"french", "( Il est probable que / Il est vraisemblable que ) ... .", ""},
        {"french", "( Cet effet / Cet phénomène ) était plus marqué chez ... .", "cet"},
        {"french", "Cet ( effet / lien ) était plus marqué chez ... .", "cet"},
        {"french", "Cet effet était plus marqué chez ... .", ""},
        {"french", "Dans ... , ... se prête à ... .", "singular-verb"},
        {"french", "Dans ... , ... s’est révélé utile.", "singular-verb"},
        {"french", "Dans ... , ... ( se prête / s’applique ) à ... .", "singular-verb"},
        {"french", "Dans ... , ... se prêtent à ... .", ""},
        {"french", "Dans ... , ... se sont révélés utiles.", ""},
        {"french", "Dans ... , on se demande si ... .", ""},
        {"chinese", "本文提出了…，…。", ""},
    };
    for (const ShapeCase &c : cases) {
        QStringList kinds;
        for (const PatternShape &shape : findPatternShapes(languageByStem(c.language), QString::fromUtf8(c.pattern)))
            kinds += shape.kind;
        EXPECT_EQ(kinds.join(u' ').toStdString(), c.kinds) << c.language << ": " << c.pattern;
    }
}

} // namespace
