// SPDX-License-Identifier: GPL-3.0-or-later
// Correct sentences that once raised false alarms, and faults that were missed, by kind.
#include "check/checkfixture.h"

#include <gtest/gtest.h>

namespace {

// The findings of one line, style departures left out: the style sheets have their own tests.
QStringList findingsOf(int language, const char *text)
{
    QStringList found;
    for (const CheckFinding &f : checkAbstract(oneLine(language, text), roomyTargets()).findings)
        if (f.kind != FindingKind::Style)
            found += kindName(f.kind) + QStringLiteral(": ") + f.message;
    return found;
}

struct Sentence
{
    int language;
    const char *text; // UTF-8
};

const Sentence Correct[] = {
    // a/an by sound: letters by their names, numbers as read, words by their first sound.
    {Language::English, "It has a U-shaped curve, an X-ray image, an F-test and a t-test."},
    {Language::English, "Vitamin A intake in group A and group B rose. Here a is the slope."},
    {Language::English, "A unanimous vote, an unintended effect, a Ukrainian cohort, a urinary marker."},
    {Language::English, "A unimodal peak, an unimportant term, a uniform grid, a usual case, a one-way test."},
    {Language::English, "An onerous task, an honest broker, an hour, a European user, a eukaryote."},
    {Language::English, "An 8-fold rise, an 11-year study, an 18-month trial, an 80-year-old man, an 8% fall."},
    {Language::English, "A 100-fold rise, a 1,000-sample set, an 11,000-word text, a 110 m run, a 7-day week."},
    {Language::English, "An MRI scan, an FFT, an SVM, a CNN, a NATO study, a LASSO model, an ANOVA."},
    {Language::English, "An mRNA vaccine, a qPCR assay, a pH of 7, an siRNA screen."},
    {Language::English, "We show that that approach works, as it had had no rival."},
    {Language::English, "At an \u03B1 of .05, a \u03B2 of .2 and an \u03C9 of 3; see example.org/a?b=c."},
    // German article and pronoun pairs.
    {Language::German, "Die der Analyse zugrunde liegenden Daten und das das Verhalten erkl\u00E4rende Modell."},
    {Language::German, "Der der Stadt geh\u00F6rende Wald und die die Arbeit tragenden Gruppen."},
    // French pronouns before an infinitive, names and variables.
    {Language::French, "Afin de les comparer et \u00E0 le mettre en \u0153uvre, nous nous sommes limit\u00E9s."},
    {Language::French, "Le ouistiti de la for\u00EAt, le hasard de la hausse."},
    // Russian о before е, ё, ю, я.
    {Language::Russian, "\u0420\u0435\u0447\u044C \u043E \u0435\u0451 \u0440\u043E\u043B\u0438 \u0438 \u043E "
                        "\u044E\u0433\u0435 \u0441\u0442\u0440\u0430\u043D\u044B."},
    // Chinese and Japanese: a ratio, a decimal, Latin text in brackets with ASCII marks inside.
    {Language::Chinese, "\u6BD4\u4F8B\u4E3A1:3\uFF0C\u7CBE\u5EA6\u4E3A0.95\uFF08A, B\uFF09\u3002"},
    {Language::Japanese, "\u6BD4\u306F1:3\u3067\u3001\u7CBE\u5EA6\u306F0.95\u3067\u3042\u308B\u3002"},
};

TEST(Alarms, NoneOnCorrectText)
{
    for (const Sentence &c : Correct)
        EXPECT_EQ(findingsOf(c.language, c.text).join(u'\n').toStdString(), "") << c.text;
}

struct Miss
{
    int language;
    const char *text;    // UTF-8
    const char *finding; // "kind: message" of one of its findings
};

const Miss Misses[] = {
    {Language::English, "It fell by a 8% margin.", "article: \"a 8\": \"an 8\"?"},
    {Language::English, "We used a MRI scanner.", "article: \"a MRI\": \"an MRI\"?"},
    {Language::English, "It was an unanimous vote.", "article: \"an unanimous\": \"a unanimous\"?"},
    {Language::English, "It took a hour.", "article: \"a hour\": \"an hour\"?"},
    {Language::English, "It took an 100-fold rise.", "article: \"an 100-fold\": \"a 100-fold\"?"},
    {Language::English, "We show the the results.", "repeat: \"the the\": a word repeated"},
    {Language::French, "Si il pleut.", "elision: \"Si il\" \u2192 \"S\u2019il\""},
    {Language::French, "Il part lorsque il pleut.", "elision: \"lorsque il\" \u2192 \"lorsqu\u2019il\""},
    {Language::French, "Il reste jusque \u00E0 la fin.", "elision: \"jusque \u00E0\" \u2192 \"jusqu\u2019\u00E0\""},
    {Language::French, "La h\u00E9t\u00E9rog\u00E9n\u00E9it\u00E9 reste.",
     "elision: \"La h\u00E9t\u00E9rog\u00E9n\u00E9it\u00E9\": \"L\u2019h\u00E9t\u00E9rog\u00E9n\u00E9it\u00E9\"?"},
    {Language::French, "Pendant le hiver.", "elision: \"le hiver\": \"l\u2019hiver\"?"},
    {Language::French, "Le mod\u00E8le de de Gaulle.", "repeat: \"de de\": a word repeated"},
    {Language::Russian, "\u0420\u0435\u0447\u044C \u043E \u0438\u0445 \u0440\u043E\u043B\u0438.",
     "preposition: \"\u043E \u0438\u0445\": \"\u043E\u0431 \u0438\u0445\"?"},
    {Language::Russian,
     "\u0420\u0435\u0447\u044C \u043E \u0430\u043A\u0442\u0438\u0432\u043D\u043E\u043C "
     "\u0441\u043B\u043E\u0435.",
     "preposition: \"\u043E \u0430\u043A\u0442\u0438\u0432\u043D\u043E\u043C\": \"\u043E\u0431 "
     "\u0430\u043A\u0442\u0438\u0432\u043D\u043E\u043C\"?"},
    {Language::German, "Die Stra?e ist lang.",
     "punctuation: \"?\" inside a word, a character the code page could not hold?: \"Stra?e\""},
    {Language::English, "Why does it work?. It does.", "punctuation: a full stop after \"?\": \"work?.\""},
    // Chinese and Japanese: ASCII marks beside digits, Latin words and units, the paragraph's
    // last full stop, brackets of two widths, full-width digits, mixed forms, doubled marks.
    {Language::Chinese, "\u63D0\u9AD810%,\u590F\u5B63\u964D\u4F4E\u3002",
     "punctuation: ASCII \",\" beside Chinese or Japanese text, \"\uFF0C\" fits: "
     "\"\u63D0\u9AD810%,\u590F\u5B63\u964D\u4F4E\u3002\""},
    {Language::Chinese, "\u6307\u6570(NDVI)\u548C\u6E29\u5EA6\u3002",
     "punctuation: ASCII \"(\" beside Chinese or Japanese text, \"\uFF08\" fits: "
     "\"\u6307\u6570(NDVI)\u548C\u6E29\u5EA6\u3002\""},
    {Language::Chinese, "\u6307\u6570(NDVI)\u548C\u6E29\u5EA6\u3002",
     "punctuation: ASCII \")\" beside Chinese or Japanese text, \"\uFF09\" fits: "
     "\"\u6307\u6570(NDVI)\u548C\u6E29\u5EA6\u3002\""},
    {Language::Chinese, "\u7ED3\u679C\u826F\u597D.",
     "punctuation: ASCII \".\" beside Chinese or Japanese text, \"\u3002\" fits: \"\u7ED3\u679C\u826F\u597D.\""},
    {Language::Chinese, "\u6307\u6570\uFF08NDVI)\u548C\u3002", "punctuation: brackets of two widths: \"\uFF08NDVI)\""},
    {Language::Chinese, "\uFF12\uFF10\uFF12\uFF13\u5E74\u3002",
     "punctuation: full-width digits \"\uFF12\uFF10\uFF12\uFF13\": write them half-width"},
    {Language::Chinese, "\u589E\u52A05%\uFF0C\u51CF\u5C113%\uFF0C\u6301\u5E732\uFF05\u3002",
     "punctuation: \"\uFF05\" beside \"%\" in one paragraph: "
     "\"\u52A05%\uFF0C\u51CF\u5C113%\uFF0C\u6301\u5E732\uFF05\u3002\""},
    {Language::Chinese, "\u65B9\u6CD5\uFF0C\uFF0C\u7ED3\u679C\u3002", "punctuation: \"\uFF0C\" twice"},
    {Language::Japanese, "\u65B9\u6CD5\u3001\u7D50\u679C\u3001\u8003\u5BDF\uFF0C\u7D50\u8AD6\u3002",
     "punctuation: \"\uFF0C\" beside \"\u3001\" in one paragraph: "
     "\"\u65B9\u6CD5\u3001\u7D50\u679C\u3001\u8003\u5BDF\uFF0C\u7D50\u8AD6\u3002\""},
    {Language::Japanese, "\uFF21\uFF22\uFF23\u6CD5\u3092\u7528\u3044\u305F\u3002",
     "punctuation: full-width Latin letters \"\uFF21\uFF22\uFF23\": write them half-width"},
    {Language::Japanese, "\u7D50\u679C\u306F\u826F\u597D\u3060\u3063\u305F?.",
     "punctuation: a full stop after \"?\": \"\u7D50\u679C\u306F\u826F\u597D\u3060\u3063\u305F?.\""},
};

TEST(Alarms, MissesAreFound)
{
    for (const Miss &c : Misses) {
        const QStringList found = findingsOf(c.language, c.text);
        EXPECT_TRUE(found.contains(QString::fromUtf8(c.finding))) << c.text << "\n" << found.join(u'\n').toStdString();
    }
}

// ASCII quotation marks in Chinese and Japanese are the style sheets' to point at.
TEST(Alarms, AsciiQuotesInCjkAreStyleFindings)
{
    for (const auto &[language, text] : {std::pair{int(Language::Chinese), "\u4ED6\u8BF4\"\u597D\"\u3002"},
                                         std::pair{int(Language::Japanese), "\u5F7C\u306F\"\u826F\u3044\"\u3002"}}) {
        const QList<CheckFinding> findings = checkAbstract(oneLine(language, text), roomyTargets()).findings;
        EXPECT_EQ(std::count_if(findings.begin(), findings.end(),
                                [](const CheckFinding &f) {
                                    return f.kind == FindingKind::Style && f.message.startsWith(u"quotation marks");
                                }),
                  2)
            << text;
    }
}

} // namespace
