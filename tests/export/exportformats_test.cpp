// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/abstractsections.h"
#include "export/exportdocument.h"
#include "export/exportformats.h"

#include <gtest/gtest.h>

namespace {

constexpr int Chinese = 0;
constexpr int English = 1;
constexpr int French = 2;

TEST(AbstractSections, SplitsTheAbstractByLanguageWithItsKeywordsLine)
{
    QTextDocument document;
    writeLines(document, {{Chinese, "    本文研究了维生素D的作用。 "},
                          {Chinese, ""},
                          {Chinese, "    关键词： 维生素D；骨密度"},
                          {English, ""},
                          {English, "    We studied vitamin D. "},
                          {English, ""},
                          {English, "    Key words: vitamin D; bone density"}});
    const QList<AbstractSection> expected = {
        {Chinese,
         {QString::fromUtf8("本文研究了维生素D的作用。")},
         QString::fromUtf8("关键词："),
         QString::fromUtf8("维生素D；骨密度")},
        {English,
         {QStringLiteral("We studied vitamin D.")},
         QStringLiteral("Key words:"),
         QStringLiteral("vitamin D; bone density")},
    };
    EXPECT_EQ(abstractSections(document), expected);
}

TEST(AbstractSections, KeepsParagraphsTheUserAddedAndTextOfNoLanguage)
{
    QTextDocument document;
    writeLines(document, {{-1, "A title typed first"},
                          {French, "    Nous avons étudié l’effet."},
                          {-1, "Une phrase ajoutée."},
                          {French, "    Mots-clés\u00a0: vitamine D"},
                          {French, "Une note après les mots-clés."}});
    const QList<AbstractSection> expected = {
        {-1, {QStringLiteral("A title typed first")}, {}, {}},
        {French,
         {QString::fromUtf8("Nous avons étudié l’effet."), QString::fromUtf8("Une phrase ajoutée.")},
         QString::fromUtf8("Mots-clés\u00a0:"),
         QString::fromUtf8("vitamine D")},
        {French, {QString::fromUtf8("Une note après les mots-clés.")}, {}, {}},
    };
    EXPECT_EQ(abstractSections(document), expected);
}

TEST(PlainText, KeepsNoBreakSpacesAndEndsEachLineInLF)
{
    QTextDocument document;
    writeLines(document, {{French, "    Objectif\u00a0: l’effet"}, {French, ""}, {French, "fin"}});
    EXPECT_EQ(plainTextBytes(document), QByteArray("    Objectif\xc2\xa0: l\xe2\x80\x99"
                                                   "effet\n\nfin\n"));
}

struct TypeCase
{
    const char *fileName;
    std::optional<DocumentType> type;
};

class DocumentTypes : public testing::TestWithParam<TypeCase>
{
};

TEST_P(DocumentTypes, FollowTheExtension)
{
    EXPECT_EQ(documentTypeOf(QString::fromUtf8(GetParam().fileName)), GetParam().type);
}

INSTANTIATE_TEST_SUITE_P(
    Names, DocumentTypes,
    testing::Values(TypeCase{"abstract.doc", DocumentType::Rtf}, TypeCase{"a.b/ABSTRACT.RTF", DocumentType::Rtf},
                    TypeCase{"abstract.odt", DocumentType::Odt}, TypeCase{"abstract.pdf", DocumentType::Pdf},
                    TypeCase{"abstract.txt", DocumentType::Text}, TypeCase{"abstract.tex", DocumentType::Latex},
                    TypeCase{"abstract.md", DocumentType::Markdown}, TypeCase{"abstract", std::nullopt},
                    TypeCase{"abstract.docx", std::nullopt}, TypeCase{"dir.odt/abstract", std::nullopt}));

TEST(Odt, IsAZipPackageOfOpenDocumentText)
{
    QTextDocument document;
    writeLines(document, {{English, "We studied vitamin D."}});
    const QByteArray odt = odtBytes(document);
    ASSERT_TRUE(odt.startsWith("PK"));
    EXPECT_TRUE(odt.contains("application/vnd.oasis.opendocument.text"));
}

} // namespace
