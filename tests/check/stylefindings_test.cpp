// SPDX-License-Identifier: GPL-3.0-or-later
// The check's style suggestions come from the language's style sheet: they name the place,
// tidy never applies them, and a text in the sheet's style gets none.
#include "check/checkfixture.h"
#include "check/tidy.h"

#include "data/languagetable.h"

#include <gtest/gtest.h>

namespace {

struct StyleCase
{
    const char *language;
    const char *text;
    const char *marked; ///< the text of each suggestion's place, joined by "|"
};

const StyleCase Cases[] = {
    {"russian", "Разность составила 95% и 38 м.", "95%|38 м"},
    {"russian", "Разность составила 95\u00A0% и 38\u00A0м.", ""},
    {"russian", "Мы показали, что метод работает.", "Мы"},
    {"german", "Das Odds Ratio betrug -0,5 bei 1.800 Proben.", "Das Odds Ratio|-|1.800"},
    {"english", "The data were randomised at 20 ℃.", "randomised|℃"},
    {"english", "The data were randomized at 20 °C, n = 12,000.", ""},
    {"chinese", "两组按1:1配对，均值差为0.5。", ":|均值差"},
    {"spanish", "El periodo duró 12 000 días.", "periodo|12 000"},
    {"french", "Le taux était de 95 %.", "95 %"},
};

TEST(StyleFindings, TheCheckSuggestsWhatTheLanguagesSheetAsksFor)
{
    for (const StyleCase &c : Cases) {
        SCOPED_TRACE(c.text);
        const int language = languageByStem(c.language);
        const QString text = QString::fromUtf8(c.text);
        const CheckReport report = checkAbstract({abstractLine(language, 10, text)}, roomyTargets());
        QStringList marked;
        for (const CheckFinding &finding : report.findings) {
            if (finding.kind != FindingKind::Style)
                continue;
            EXPECT_TRUE(finding.fixes.isEmpty()) << finding.message.toStdString();
            EXPECT_FALSE(finding.message.isEmpty());
            marked += text.mid(finding.position - 10, finding.length);
        }
        EXPECT_EQ(marked.join(u'|').toStdString(), c.marked);
    }
}

// A house style is the writer's choice: tidy leaves a text with only style suggestions as
// it is.
TEST(StyleFindings, TidyLeavesSuggestionsToTheWriter)
{
    const CheckReport report
        = checkAbstract(oneLine(languageByStem("russian"), "Разность составила 95%."), roomyTargets());
    ASSERT_FALSE(report.findings.isEmpty());
    EXPECT_TRUE(tidyChanges(report.findings).isEmpty());
}

} // namespace
