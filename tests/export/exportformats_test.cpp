// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/languagetable.h"
#include "export/abstractsections.h"
#include "export/documenttypes.h"
#include "export/exportdocument.h"
#include "export/exportformats.h"

#include <gtest/gtest.h>

namespace {

using namespace Language; // the rows of the language table by name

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
    WorkingState french;
    french.priLang = French;
    QTextDocument document;
    writeLines(document, {{-1, "A title typed first"},
                          {French, "    Nous avons étudié l’effet."},
                          {-1, "Une phrase ajoutée."},
                          {French, "    Mots-clés\u00a0: vitamine D"},
                          {French, "Une note après les mots-clés."}});
    // Text of no language is the abstract's language of its script.
    const QList<AbstractSection> expected = {
        {French,
         {QStringLiteral("A title typed first"), QString::fromUtf8("Nous avons étudié l’effet."),
          QString::fromUtf8("Une phrase ajoutée.")},
         QString::fromUtf8("Mots-clés\u00a0:"),
         QString::fromUtf8("vitamine D")},
        {French, {QString::fromUtf8("Une note après les mots-clés.")}, {}, {}},
    };
    EXPECT_EQ(abstractSections(document, french), expected);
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
    std::optional<DocumentKind> kind;
    bool batch;
};

class DocumentTypes : public testing::TestWithParam<TypeCase>
{
};

TEST_P(DocumentTypes, FollowTheExtension)
{
    const DocumentType *type = documentTypeOf(QString::fromUtf8(GetParam().fileName));
    EXPECT_EQ(type ? std::optional(type->kind) : std::nullopt, GetParam().kind);
    EXPECT_EQ(type && type->batch, GetParam().batch);
}

INSTANTIATE_TEST_SUITE_P(Names, DocumentTypes,
                         testing::Values(TypeCase{"abstract.doc", DocumentKind::Rtf, false},
                                         TypeCase{"a.b/ABSTRACT.RTF", DocumentKind::Rtf, true},
                                         TypeCase{"abstract.odt", DocumentKind::Odt, true},
                                         TypeCase{"abstract.pdf", DocumentKind::Pdf, true},
                                         TypeCase{"abstract.txt", DocumentKind::Text, true},
                                         TypeCase{"abstract.tex", DocumentKind::Latex, true},
                                         TypeCase{"abstract.md", DocumentKind::Markdown, true},
                                         TypeCase{"abstract", std::nullopt, false},
                                         TypeCase{"abstract.docx", std::nullopt, false},
                                         TypeCase{"dir.odt/abstract", std::nullopt, false}));

TEST(DocumentTypes, TheTableNamesTheDialogFilterAndTheBatchTypes)
{
    EXPECT_EQ(documentFilter(), QString::fromUtf8("Word文档 (*.doc);;RTF文档 (*.rtf);;OpenDocument文本 (*.odt);;"
                                                  "PDF文档 (*.pdf);;纯文本 (*.txt)"));
    EXPECT_EQ(batchExtensionList(), QStringLiteral(".rtf, .odt, .pdf, .txt, .tex or .md"));
}

TEST(Odt, IsAZipPackageOfOpenDocumentText)
{
    QTextDocument document;
    writeLines(document, {{English, "We studied vitamin D."}});
    const QByteArray odt = odtBytes(document);
    ASSERT_TRUE(odt.startsWith("PK"));
    EXPECT_TRUE(odt.contains("application/vnd.oasis.opendocument.text"));
}

} // namespace
