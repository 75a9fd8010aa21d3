// SPDX-License-Identifier: GPL-3.0-or-later
// How the pieces of a sentence and the sentences of a paragraph are joined: spacing in
// every language, French elision and Spanish contraction where a fixed word of the
// pattern meets typed text or a list item, French no-break spaces.
#include "wizardfixture.h"

#include "wizard/article.h"
#include "wizard/sentencejoiner.h"

#include <QTextDocument>

namespace {

using Piece = SentenceJoiner::Piece;

std::string joined(int language, std::initializer_list<std::pair<Piece, std::string>> pieces)
{
    SentenceJoiner joiner(language);
    for (const auto &[kind, bytes] : pieces)
        joiner.add(kind, bytes);
    return joiner.sentence();
}

TEST(SentenceJoiner, PunctuationClosesUpOverTheSeparatorOnly)
{
    EXPECT_EQ(joined(English, {{Piece::Typed, "method"}, {Piece::Fixed, ", which"}}), "method, which");
    EXPECT_EQ(joined(English, {{Piece::Typed, "fast"}, {Piece::Fixed, "."}}), "fast.");
    EXPECT_EQ(joined(English, {{Piece::Fixed, "as follows"}, {Piece::Fixed, ": one"}}), "as follows: one");
    EXPECT_EQ(joined(English, {{Piece::Typed, "one"}, {Piece::Fixed, "; two"}}), "one; two");
    EXPECT_EQ(joined(English, {{Piece::Typed, "word"}, {Piece::Fixed, "!"}}), "word!");
    EXPECT_EQ(joined(English, {{Piece::Typed, "word"}, {Piece::Fixed, "and"}}), "word and");
    EXPECT_EQ(joined(English, {{Piece::Fixed, ", x"}}), ", x");
    EXPECT_EQ(joined(English, {{Piece::Typed, "keep"}, {Piece::Fixed, ""}}), "keep");
    // Chinese: no separator, and the character before the punctuation stays whole.
    EXPECT_EQ(joined(Chinese, {{Piece::Typed, gbk("方法")}, {Piece::Fixed, ","}}), gbk("方法,"));
    EXPECT_EQ(joined(Chinese, {{Piece::Typed, gbk("方法")}, {Piece::Fixed, "."}}), gbk("方法."));
    // Bytes that are no valid text of the code page pass unchanged.
    EXPECT_EQ(joined(Chinese, {{Piece::Fixed, "\xFF\xFE"}, {Piece::Typed, gbk("方法")}}), "\xFF\xFE" + gbk("方法"));
    EXPECT_EQ(joined(French, {{Piece::Fixed, "de \x81"}, {Piece::Typed, "x"}}), "de \x81 x");
}

/// A pattern of question 1 read back through the real wizard.
struct JoinCase
{
    const char *what;
    int language;
    const char *pattern;             ///< UTF-8
    std::vector<const char *> typed; ///< UTF-8, into the blanks in page order
    int pick;                        ///< the item picked in every list
    const char *sentence;            ///< UTF-8
};

void PrintTo(const JoinCase &c, std::ostream *out)
{
    *out << c.what;
}

class JoiningTest : public WizardTest, public ::testing::WithParamInterface<JoinCase>
{
};

TEST_P(JoiningTest, ReadBack)
{
    const JoinCase &c = GetParam();
    const int charset = LanguageTable[c.language].charset;
    showPattern(c.language, bytesOf(charset, c.pattern));
    const std::vector<BlankEdit *> blanks = pageBlanks();
    ASSERT_EQ(blanks.size(), c.typed.size());
    for (size_t i = 0; i < blanks.size(); ++i)
        typeInto(blanks[i], QString::fromUtf8(c.typed[i]));
    for (QComboBox *list : pageLists())
        list->setCurrentIndex(c.pick);

    click("btNext");

    EXPECT_EQ(CodePage::toUnicode(charset, state.priSentence[1]), QString::fromUtf8(c.sentence));
    for (size_t i = 0; i < blanks.size(); ++i)
        EXPECT_EQ(state.records[1].blanks[int(i) + 1], bytesOf(charset, c.typed[i])) << "the answer stays as typed";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(FrenchElision, JoiningTest, ::testing::Values(
    JoinCase{"de", French, "Afin de ... , nous proposons une méthode .", {"expliquer"}, 0,
             "Afin d’expliquer, nous proposons une méthode."},
    JoinCase{"que", French, "Nous montrons que ... .", {"il augmente"}, 0, "Nous montrons qu’il augmente."},
    JoinCase{"le", French, "Nous mesurons le ... .", {"âge moyen"}, 0, "Nous mesurons l’âge moyen."},
    JoinCase{"la", French, "Nous décrivons la ... .", {"évolution"}, 0, "Nous décrivons l’évolution."},
    JoinCase{"ne", French, "Cette méthode ne ... pas .", {"exige"}, 0, "Cette méthode n’exige pas."},
    JoinCase{"se", French, "Le taux se ... .", {"accroît"}, 0, "Le taux s’accroît."},
    JoinCase{"je, capitalised", French, "Je ... les données .", {"observe"}, 0, "J’observe les données."},
    JoinCase{"me", French, "Il me ... utile .", {"apparaît"}, 0, "Il m’apparaît utile."},
    JoinCase{"te", French, "Cela te ... .", {"aide"}, 0, "Cela t’aide."},
    JoinCase{"lorsque", French, "Lorsque ... augmente , ... .", {"elle", "tout change"}, 0,
             "Lorsqu’elle augmente, tout change."},
    JoinCase{"puisque", French, "Le lien est faible , puisque ... .", {"aucun effet n’apparaît"}, 0,
             "Le lien est faible, puisqu’aucun effet n’apparaît."},
    JoinCase{"jusque before à", French, "Le suivi a duré jusque ... .", {"à 65 ans"}, 0,
             "Le suivi a duré jusqu’à 65 ans."},
    JoinCase{"que before à", French, "Il ne reste que ... .", {"à conclure"}, 0, "Il ne reste qu’à conclure."},
    JoinCase{"ne before y", French, "Nous ne ... sommes pas parvenus .", {"y"}, 0,
             "Nous n’y sommes pas parvenus."},
    JoinCase{"si before il", French, "Nous vérifions si ... .", {"il existe"}, 0, "Nous vérifions s’il existe."},
    JoinCase{"si before ils", French, "Nous vérifions si ... .", {"ils diffèrent"}, 0,
             "Nous vérifions s’ils diffèrent."},
    JoinCase{"si before elle stays", French, "Nous vérifions si ... .", {"elle diffère"}, 0,
             "Nous vérifions si elle diffère."},
    JoinCase{"mute h", French, "Afin de ... .", {"hiérarchiser"}, 0, "Afin de hiérarchiser."},
    JoinCase{"mute h of a noun", French, "Le rôle de ... .", {"hypothèses"}, 0, "Le rôle d’hypothèses."},
    JoinCase{"mute h after le", French, "Nous décrivons le ... .", {"homme"}, 0, "Nous décrivons l’homme."},
    JoinCase{"list item after a fixed de", French, "Afin de ( expliquer / décrire ) ... .", {"le lien"}, 0,
             "Afin d’expliquer le lien."},
    JoinCase{"list item that begins with a consonant", French, "Afin de ( expliquer / décrire ) ... .",
             {"le lien"}, 1, "Afin de décrire le lien."},
    JoinCase{"fixed de at the end of a list item", French, "( Afin de / Pour ) ... .", {"expliquer"}, 0,
             "Afin d’expliquer."},
    JoinCase{"capital De", French, "De ... .", {"autres études"}, 0, "D’autres études."}));

INSTANTIATE_TEST_SUITE_P(FrenchNoElision, JoiningTest, ::testing::Values(
    JoinCase{"aspirated h", French, "Une part de ... .", {"hasard"}, 0, "Une part de hasard."},
    JoinCase{"aspirated h after la", French, "Nous observons la ... .", {"hausse des prix"}, 0,
             "Nous observons la hausse des prix."},
    JoinCase{"aspirated h of a compound", French, "Nous testons le ... .", {"haut-parleur"}, 0,
             "Nous testons le haut-parleur."},
    JoinCase{"aspirated h of an inflected verb", French, "Il ne ... pas .", {"hurle"}, 0, "Il ne hurle pas."},
    JoinCase{"capitalised h-word", French, "Le modèle de ... .", {"Hodgkin"}, 0, "Le modèle de Hodgkin."},
    JoinCase{"onze", French, "Un groupe de ... patients .", {"onze"}, 0, "Un groupe de onze patients."},
    JoinCase{"onzième", French, "Nous étudions le ... .", {"onzième cas"}, 0, "Nous étudions le onzième cas."},
    JoinCase{"oui", French, "Ils répondent par le ... .", {"oui"}, 0, "Ils répondent par le oui."},
    JoinCase{"ouistiti", French, "Le cortex de ... .", {"ouistitis"}, 0, "Le cortex de ouistitis."},
    JoinCase{"yaourt", French, "La consommation de ... .", {"yaourt"}, 0, "La consommation de yaourt."},
    JoinCase{"yacht", French, "La coque de ... .", {"yacht"}, 0, "La coque de yacht."},
    JoinCase{"y before a vowel", French, "La pratique de ... .", {"yoga"}, 0, "La pratique de yoga."},
    JoinCase{"yeux do take elision", French, "Des mouvements de ... .", {"yeux"}, 0, "Des mouvements d’yeux."},
    JoinCase{"a single letter", French, "La valeur de ... .", {"a"}, 0, "La valeur de a."},
    JoinCase{"a single capital", French, "Le groupe de ... .", {"A"}, 0, "Le groupe de A."},
    JoinCase{"a digit", French, "Un groupe de ... .", {"11 patients"}, 0, "Un groupe de 11 patients."},
    JoinCase{"a code with digits", French, "Le format de ... .", {"A4"}, 0, "Le format de A4."},
    JoinCase{"a consonant", French, "Afin de ... .", {"comparer"}, 0, "Afin de comparer."},
    JoinCase{"text in quotes", French, "La notion de ... .", {"« autonomie »"}, 0,
             "La notion de « autonomie »."},
    JoinCase{"all capitals", French, "DE ... .", {"ORIGINE"}, 0, "DE ORIGINE."},
    JoinCase{"à before le may be a pronoun", French, "Nous tenons à ... .", {"le faire"}, 0,
             "Nous tenons à le faire."},
    JoinCase{"de before les may be a pronoun", French, "Afin de ... .", {"les comparer"}, 0,
             "Afin de les comparer."},
    JoinCase{"typed text is the user's", French, "Afin de ... .", {"expliquer que il"}, 0,
             "Afin d’expliquer que il."},
    JoinCase{"a typed de is no fixed word", French, "Nous tentons ... ( expliquer / décrire ) .", {"de"}, 0,
             "Nous tentons de expliquer."}));

INSTANTIATE_TEST_SUITE_P(SpanishContraction, JoiningTest, ::testing::Values(
    JoinCase{"a el", Spanish, "Debido a ... , ... .", {"el aumento", "crece"}, 0, "Debido al aumento, crece."},
    JoinCase{"de el", Spanish, "Después de ... .", {"el tratamiento"}, 0, "Después del tratamiento."},
    JoinCase{"capital A", Spanish, "A ... , ... .", {"el final", "mejoró"}, 0, "Al final, mejoró."},
    JoinCase{"el alone", Spanish, "Se compara con el grupo de ... .", {"el"}, 0, "Se compara con el grupo del."},
    JoinCase{"list item", Spanish, "( Debido a / Tras ) ... .", {"el aumento"}, 0, "Debido al aumento."},
    JoinCase{"a list item el", Spanish, "Debido a ( el / un ) ... .", {"aumento"}, 0, "Debido al aumento."},
    JoinCase{"El Salvador", Spanish, "Viajamos a ... .", {"El Salvador"}, 0, "Viajamos a El Salvador."},
    JoinCase{"El Niño", Spanish, "El efecto de ... .", {"El Niño"}, 0, "El efecto de El Niño."},
    JoinCase{"él", Spanish, "Hablamos de ... .", {"él"}, 0, "Hablamos de él."},
    JoinCase{"a word that begins with el", Spanish, "Se llegó a ... .", {"elevar la dosis"}, 0,
             "Se llegó a elevar la dosis."},
    JoinCase{"typed a is the user's", Spanish, "Se debe ... ( el / un ) aumento .", {"a"}, 0,
             "Se debe a el aumento."}));

INSTANTIATE_TEST_SUITE_P(Spacing, JoiningTest, ::testing::Values(
    JoinCase{"English", English, "This paper describes ... , which ( is / was ) ... .", {"a new method", "fast"}, 0,
             "This paper describes a new method, which is fast."},
    JoinCase{"empty blank", English, "A ... method ... .", {"", "works"}, 0, "A method works."},
    JoinCase{"spaces at a blank's edges", English, "A ... method .", {"  new  "}, 0, "A new method."},
    JoinCase{"brackets and a question mark", English, "(n = ... ) Why ... ?", {"30", "so"}, 0, "(n = 30) Why so?"},
    JoinCase{"German", German, "Wir untersuchten ... : ... .", {"die Proben", "zwei"}, 0,
             "Wir untersuchten die Proben: zwei."},
    JoinCase{"Russian", Russian, "Мы изучили ... ; ... .", {"образцы", "данные"}, 0, "Мы изучили образцы; данные."},
    JoinCase{"Spanish", Spanish, "¿ ... ? Sí, ... .", {"Por qué", "así"}, 0, "¿Por qué? Sí, así."},
    JoinCase{"Chinese", Chinese, "本文(提出/介绍)了一种…方法，…。", {" 新的 ", "效果好"}, 1,
             "本文介绍了一种新的方法，效果好。"},
    JoinCase{"Japanese", Japanese, "本研究では…を調べた。", {"データ"}, 0, "本研究ではデータを調べた。"},
    JoinCase{"French colon", French, "Le résultat est ... : ... .", {"double", "une hausse"}, 0,
             "Le résultat est double\u00A0: une hausse."},
    JoinCase{"French semicolon, question and exclamation marks", French, "Est-ce ... ? ... ; ... !",
             {"vrai", "Oui", "nettement"}, 0, "Est-ce vrai\u00A0? Oui\u00A0; nettement\u00A0!"},
    JoinCase{"French spacing between the pattern's own words", French, "Est-ce vrai ? ... : oui !", {"Réponse"}, 0,
             "Est-ce vrai\u00A0? Réponse\u00A0: oui\u00A0!"},
    JoinCase{"closing up between the pattern's own words", English, "It is not ... , nor fast .", {"slow"}, 0,
             "It is not slow, nor fast."},
    JoinCase{"French guillemets", French, "La notion « ... » domine .", {"d’autonomie"}, 0,
             "La notion «\u00A0d’autonomie\u00A0» domine."},
    JoinCase{"French no-break space of the pattern stays single", French, "Deux points\u00A0: ... .",
             {"un, deux"}, 0, "Deux points\u00A0: un, deux."},
    JoinCase{"per cent closes up in English", English, "Of these, ... % agreed .", {"78"}, 0,
             "Of these, 78% agreed."},
    JoinCase{"German per cent after a no-break space", German, "Davon gaben ... % an .", {"78"}, 0,
             "Davon gaben 78\u00A0% an."},
    JoinCase{"Russian per cent after a no-break space", Russian, "Среди них ... % сообщили .", {"78"}, 0,
             "Среди них 78\u00A0% сообщили."},
    JoinCase{"Spanish per cent after a no-break space", Spanish, "De ellos, el ... % afirmó .", {"78"}, 0,
             "De ellos, el 78\u00A0% afirmó."},
    JoinCase{"per cent after a variable stays apart", English, "The rate was ... % .", {"x"}, 0,
             "The rate was x %."}));
// clang-format on

TEST_F(WizardTest, ThePageShowsTheFixedWordsAsWrittenAndTheAbstractTheJoinedForm)
{
    showPattern(French, bytesOf(ANSI_CHARSET, "Afin de ... , nous proposons ... ."), Spanish,
                bytesOf(ANSI_CHARSET, "Debido a ... , proponemos ... ."));
    EXPECT_EQ(pageLabels(),
              (std::vector<std::string>{"Afin de", ", nous proposons", ".", "Debido a", ", proponemos", "."}));
    const std::vector<BlankEdit *> blanks = pageBlanks();
    ASSERT_EQ(blanks.size(), 4u);
    typeInto(blanks[0], QStringLiteral("expliquer"));
    typeInto(blanks[1], QString::fromUtf8("une méthode"));
    typeInto(blanks[2], QStringLiteral("el aumento"));
    typeInto(blanks[3], QString::fromUtf8("un método"));

    click("btNext");

    ASSERT_EQ(m_editor.lineCount(), 3);
    EXPECT_EQ(m_editor.line(0), QString::fromUtf8("    Afin d’expliquer, nous proposons une méthode."));
    EXPECT_EQ(m_editor.line(2), QString::fromUtf8("    Debido al aumento, proponemos un método."));
}

/// A whole abstract in one language: its paragraph and key-words line.
struct ArticleSpacing
{
    int language;
    const char *pattern; ///< each question's pattern, with one blank
    const char *paragraph;
    const char *keywords;
};

class ArticleSpacingTest : public WizardTest, public ::testing::WithParamInterface<ArticleSpacing>
{
};

// Question 2 is skipped and question 3 has an insertion; the key words of the last
// question are typed, or left empty in a second pass.
TEST_P(ArticleSpacingTest, SentencesAreRunningTextWithoutSpacesToSpare)
{
    const ArticleSpacing &c = GetParam();
    const int charset = LanguageTable[c.language].charset;
    const std::string pattern = bytesOf(charset, c.pattern);
    state.priLang = int16_t(c.language);
    state.priTemplate = makeTemplate({makeQuestion("1", {}, {pattern}), makeQuestion("2", {}, {pattern}),
                                      makeQuestion("3", {}, {pattern}),
                                      makeQuestion("k", {}, {isDoubleByte(charset) ? gbk("…") : "..."})});
    state.priInsert[3] = bytesOf(charset, "(i)");
    showWizard();
    typeInto(pageBlanks()[0], QStringLiteral("A"));
    click("btNext");
    typeInto(pageBlanks()[0], QStringLiteral("unused"));
    click("btSkip");
    typeInto(pageBlanks()[0], QStringLiteral("B"));
    click("btNext");
    typeInto(pageBlanks()[0], QStringLiteral("k1, k2"));
    click("btNext");

    const QString keywordsLabel = CodePage::toUnicode(charset, std::string(LanguageTable[c.language].keywordsLabel));
    ASSERT_EQ(m_editor.lineCount(), 3);
    EXPECT_EQ(m_editor.line(0), QString::fromUtf8(c.paragraph));
    EXPECT_EQ(m_editor.line(2), QStringLiteral("    ") + keywordsLabel + QString::fromUtf8(c.keywords));

    state.priKeywords.clear();
    renderArticle(m_editor);
    EXPECT_EQ(m_editor.line(2), QStringLiteral("    ") + keywordsLabel) << "no trailing space";
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ArticleSpacingTest,
    ::testing::Values(ArticleSpacing{Chinese, "结果是…。", "    结果是A。(i)结果是B。", "k1, k2"},
                      ArticleSpacing{English, "It is ... .", "    It is A. (i) It is B.", " k1, k2"},
                      ArticleSpacing{French, "C’est ... .", "    C’est A. (i) C’est B.", " k1, k2"},
                      ArticleSpacing{German, "Es ist ... .", "    Es ist A. (i) Es ist B.", " k1, k2"},
                      ArticleSpacing{Japanese, "結果は…。", "    結果はA。(i)結果はB。", "k1, k2"},
                      ArticleSpacing{Russian, "Это ... .", "    Это A. (i) Это B.", " k1, k2"},
                      ArticleSpacing{Spanish, "Es ... .", "    Es A. (i) Es B.", " k1, k2"}));

} // namespace
