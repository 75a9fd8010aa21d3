// SPDX-License-Identifier: GPL-3.0-or-later
// Save as writes the abstract in the type that the file's extension names, each written
// whole or not at all; Copy as LaTeX and Markdown put it on the clipboard.
#include "app/mainform.h"
#include "commands/commandsfixture.h"
#include "commands/fulldisk.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>

namespace {

struct TypeCase
{
    const char *fileName;
    QByteArray start; ///< how the file begins
    QByteArray holds; ///< what it holds besides
};

class ExportTypes : public CommandsFixture, public testing::WithParamInterface<TypeCase>
{
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        writeFirstPage(QStringLiteral("a new parser"));
    }
};

TEST_P(ExportTypes, SaveAsWritesTheTypeTheExtensionNames)
{
    const QString fileName = path(QString::fromLatin1(GetParam().fileName));
    m_dialogs.queueSave(fileName);
    MainForm->Saveas1Click();
    EXPECT_TRUE(errors().isEmpty()) << errors().value(0).toStdString();
    EXPECT_TRUE(state.saved);
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith(GetParam().start)) << bytes.left(40).toStdString();
    EXPECT_TRUE(bytes.contains(GetParam().holds));
}

TEST_P(ExportTypes, AFailedSaveLeavesTheExistingFile)
{
    const QString name = QString::fromLatin1(GetParam().fileName);
    const FullDisk disk(name, "old");
    if (!disk.mounted())
        GTEST_SKIP() << "no small file system can be mounted here (not root)";
    MainForm->editor()->addLine(std::string(10'000, 'a'));
    state.saved = false;
    m_dialogs.queueSave(disk.path(name));
    m_dialogs.queueConfirm(QMessageBox::Yes);
    MainForm->Saveas1Click();
    ASSERT_EQ(errors().size(), 1);
    EXPECT_TRUE(errors()[0].contains(QStringLiteral("No space left on device"))) << errors()[0].toStdString();
    EXPECT_EQ(disk.read(name), "old");
    EXPECT_FALSE(state.saved);
}

INSTANTIATE_TEST_SUITE_P(Types, ExportTypes,
                         testing::Values(TypeCase{"abstract.doc", "{\\rtf1", "parser"},
                                         TypeCase{"abstract.rtf", "{\\rtf1", "parser"},
                                         TypeCase{"abstract.odt", "PK", "application/vnd.oasis.opendocument.text"},
                                         TypeCase{"abstract.pdf", "%PDF", "%%EOF"},
                                         TypeCase{"abstract.txt", "    ", "a new parser"},
                                         TypeCase{"abstract.tex", "% ", "\\begin{abstract}"},
                                         TypeCase{"abstract.md", "## ", "a new parser"}),
                         [](const testing::TestParamInfo<TypeCase> &info) {
                             return QString::fromLatin1(info.param.fileName).section(u'.', 1).toStdString();
                         });

TEST_F(CommandsFixture, TheEditMenuCopiesTheAbstractAsLatexAndMarkdown)
{
    writeFirstPage(QStringLiteral("a new parser & 50 %"));
    MainForm->findChild<QAction *>(QStringLiteral("copyLatexAction"))->trigger();
    const QString latex = QApplication::clipboard()->text();
    EXPECT_TRUE(latex.contains(QStringLiteral("\\begin{abstract}"))) << latex.toStdString();
    EXPECT_TRUE(latex.contains(QStringLiteral("a new parser \\& 50 \\%"))) << latex.toStdString();
    MainForm->findChild<QAction *>(QStringLiteral("copyMarkdownAction"))->trigger();
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QStringLiteral("## ")))
        << QApplication::clipboard()->text().toStdString();
}

} // namespace
