// SPDX-License-Identifier: GPL-3.0-or-later
// Words typed into the wizard's blanks are judged by the dictionary of the blank's language.
#include "support/dictionaries.h"
#include "wizard/wizardfixture.h"

namespace {

class BlankSpelling : public WizardTest
{
protected:
    void SetUp() override
    {
        WizardTest::SetUp();
        loadDictionaries({English, Russian});
    }

    static QStringList underlined(BlankEdit *blank)
    {
        QStringList words;
        for (const WordRange &range : blank->misspelled())
            words.append(blank->text().mid(range.start, range.length));
        return words;
    }
};

TEST_F(BlankSpelling, UnderlinesWhatTheBlanksLanguageDoesNotKnowWhileTyping)
{
    showPattern(English, "We studied ... .", Russian, "Мы изучили ... .");
    const std::vector<BlankEdit *> blanks = pageBlanks();
    ASSERT_EQ(blanks.size(), 2u);
    typeInto(blanks[0], QStringLiteral("the efect of 5 mg DNA"));
    EXPECT_EQ(underlined(blanks[0]), QStringList{QStringLiteral("efect")});
    typeInto(blanks[0], QStringLiteral(" in H2O"));
    EXPECT_EQ(underlined(blanks[0]), QStringList{QStringLiteral("efect")});

    typeInto(blanks[1], QString::fromUtf8("влияние витамина на плотнсть"));
    EXPECT_EQ(underlined(blanks[1]), QStringList{QString::fromUtf8("плотнсть")});

    blanks[0]->clear();
    typeInto(blanks[0], QStringLiteral("the effect"));
    EXPECT_TRUE(underlined(blanks[0]).isEmpty());
}

TEST_F(BlankSpelling, JapaneseBlanksAreNotChecked)
{
    showPattern(Japanese, gbk("本研究では…を検討した。"));
    ASSERT_EQ(pageBlanks().size(), 1u);
    typeInto(pageBlanks()[0], QStringLiteral("recieved"));
    EXPECT_TRUE(underlined(pageBlanks()[0]).isEmpty());
}

} // namespace
