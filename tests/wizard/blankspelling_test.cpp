// SPDX-License-Identifier: GPL-3.0-or-later
// Words typed into the wizard's blanks are judged by the dictionary of the blank's language.
#include "support/dictionaries.h"
#include "wizard/wizardfixture.h"

#include <QFile>
#include <QTemporaryDir>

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

TEST(BlankEdit, UnderlinesOnceItsOwnCheckersDictionaryIsReady)
{
    // A two-word English dictionary in a folder of its own, for a checker of this test.
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir folder;
    for (const auto &[name, text] :
         {std::pair("en_US.aff", "SET UTF-8\n"), std::pair("en_US.dic", "2\nwe\nstudied\n")}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    SpellChecker spelling;
    spelling.setDictionaryFolders({folder.path()});
    BlankEdit blank(spelling);
    blank.setLanguage(English);
    blank.setText(QStringLiteral("we studdied"));
    // Nothing is judged while the dictionary loads; its arrival marks the text as it stands.
    EXPECT_TRUE(blank.misspelled().isEmpty());
    QTRY_COMPARE(blank.misspelled().size(), 1);
    EXPECT_EQ(blank.misspelled()[0].start, 3);
    EXPECT_EQ(spelling.loadCount(English), 1);
}

} // namespace
