// SPDX-License-Identifier: GPL-3.0-or-later
// The readme viewer: readme.rtf of the start directory read on every opening.
#include "app/mainform.h"
#include "dialogs/readme.h"
#include "ui/windowsfixture.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

class ReadmeTest : public WindowsFixture
{
protected:
    void SetUp() override
    {
        WindowsFixture::SetUp();
        createWindows();
    }

    static QTextEdit *view() { return Readme->findChild<QTextEdit *>(QStringLiteral("RichEdit1")); }

    /// Opens the viewer from the main window's menu and waits until it is on the screen.
    static void open()
    {
        MainForm->ReadmeFile1Click();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Readme));
    }
};

struct ReadmeCase
{
    const char *name;
    std::string file;
    QString text;
};

class ReadmeContent : public ReadmeTest, public testing::WithParamInterface<ReadmeCase>
{
};

TEST_P(ReadmeContent, ShowsTheFile)
{
    writeFile(QStringLiteral("readme.rtf"), GetParam().file);
    open();
    EXPECT_EQ(view()->toPlainText(), GetParam().text);
    EXPECT_TRUE(m_dialogs.calls().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadmeContent,
    testing::Values(ReadmeCase{"Paragraphs", R"({\rtf1\ansi First line.\par Second line.\par})",
                               QStringLiteral("First line.\nSecond line.\n")},
                    ReadmeCase{"ChineseByGbkBytes",
                               R"({\rtf1\ansi\ansicpg936{\fonttbl{\f0\fcharset134 SimSun;}}\f0 \'d7\'ab\'c1\'e9})",
                               QString::fromUtf8("撰灵")},
                    ReadmeCase{"RussianByWindows1251Bytes",
                               R"({\rtf1\ansi{\fonttbl{\f0\fcharset204 Arial;}}\f0 \'cf\'f0\'e8\'e2\'e5\'f2})",
                               QString::fromUtf8("Привет")},
                    ReadmeCase{"UnicodeEscapes", R"({\rtf1\ansi\uc1 Caf\u233?, \u25776?\u28789?})",
                               QString::fromUtf8("Café, 撰灵")},
                    ReadmeCase{"PlainText", "Not RTF at all.\nSecond line.",
                               QStringLiteral("Not RTF at all.\nSecond line.")}),
    [](const testing::TestParamInfo<ReadmeCase> &info) { return std::string(info.param.name); });

TEST_F(ReadmeTest, KeepsTheFormatting)
{
    writeFile(QStringLiteral("readme.rtf"), R"({\rtf1\ansi plain \b bold\b0  \i italic\i0})");
    open();
    QTextCursor cursor(view()->document());
    cursor.setPosition(8); // inside "bold"
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);
    cursor.setPosition(15); // inside "italic"
    EXPECT_TRUE(cursor.charFormat().fontItalic());
    EXPECT_NE(cursor.charFormat().fontWeight(), QFont::Bold);
}

TEST_F(ReadmeTest, ReadsTheFileAgainOnEveryOpeningOnly)
{
    writeFile(QStringLiteral("readme.rtf"), R"({\rtf1 First edition.})");
    open();
    EXPECT_EQ(view()->toPlainText(), QStringLiteral("First edition."));

    writeFile(QStringLiteral("readme.rtf"), R"({\rtf1 Second edition.})");
    MainForm->ReadmeFile1Click(); // already open: only brought to the front
    EXPECT_EQ(view()->toPlainText(), QStringLiteral("First edition."));

    Readme->findChild<QAction *>(QStringLiteral("Close1"))->trigger();
    EXPECT_FALSE(Readme->isVisible());
    open();
    EXPECT_EQ(view()->toPlainText(), QStringLiteral("Second edition."));
}

TEST_F(ReadmeTest, EachOpeningShowsANewDocumentInTheViewersFont)
{
    writeFile(QStringLiteral("readme.rtf"), "plain text");
    open();
    const QFont font = view()->font();
    const QPointer<QTextDocument> first = view()->document();
    EXPECT_EQ(first->defaultFont(), font);
    Readme->close();
    open();
    EXPECT_NE(view()->document(), first);
    EXPECT_TRUE(first.isNull()) << "the document of the last opening is kept";
    EXPECT_EQ(view()->document()->defaultFont(), font);
    EXPECT_EQ(view()->toPlainText(), QStringLiteral("plain text"));
}

TEST_F(ReadmeTest, ReadsFromTheStartDirectoryWhereverTheCurrentOneIs)
{
    writeFile(QStringLiteral("readme.rtf"), R"({\rtf1 From the start directory.})");
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    open();
    EXPECT_EQ(view()->toPlainText(), QStringLiteral("From the start directory."));
}

TEST_F(ReadmeTest, MissingFileIsReportedAndThePreviousContentStays)
{
    open();
    auto errors = m_dialogs.callsOf(ScriptedDialogs::Call::Kind::Critical);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].title, QString::fromUtf8("撰灵 - Abstractix"));
    EXPECT_TRUE(errors[0].text.contains(QDir(m_startDir.path()).filePath(QStringLiteral("readme.rtf"))))
        << errors[0].text.toStdString();
    EXPECT_TRUE(Readme->isVisible());
    EXPECT_EQ(view()->toPlainText(), QString());

    Readme->close();
    writeFile(QStringLiteral("readme.rtf"), R"({\rtf1 Shown once.})");
    open();
    Readme->close();
    ASSERT_TRUE(QFile::remove(m_startDir.filePath(QStringLiteral("readme.rtf"))));
    m_dialogs.clearCalls();
    open();
    EXPECT_EQ(m_dialogs.callsOf(ScriptedDialogs::Call::Kind::Critical).size(), 1u);
    EXPECT_EQ(view()->toPlainText(), QStringLiteral("Shown once."));
}

/// `size` random bytes after `start`, the same on every run.
std::string randomBytes(size_t size, std::string start = {})
{
    std::mt19937 random(20261218);
    std::uniform_int_distribution<int> byte(0, 255);
    start.reserve(start.size() + size);
    while (start.size() < size)
        start += char(byte(random));
    return start;
}

struct BadReadme
{
    const char *name;
    std::function<void(const QString &path)> make;
    const char *message;
};

class BadReadmes : public ReadmeTest, public testing::WithParamInterface<BadReadme>
{
};

TEST_P(BadReadmes, AreRefusedWithAMessageAndThePreviousContentStays)
{
    writeFile(QStringLiteral("readme.rtf"), R"({\rtf1 Shown before.})");
    open();
    Readme->close();
    const QString path = m_startDir.filePath(QStringLiteral("readme.rtf"));
    ASSERT_TRUE(QFile::remove(path));
    GetParam().make(path);
    open();
    const auto errors = m_dialogs.callsOf(ScriptedDialogs::Call::Kind::Critical);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].text.contains(QString::fromLatin1(GetParam().message))) << errors[0].text.toStdString();
    EXPECT_TRUE(errors[0].text.contains(QDir::toNativeSeparators(path))) << errors[0].text.toStdString();
    EXPECT_EQ(view()->toPlainText(), QStringLiteral("Shown before."));
}

void writeBytes(const QString &path, const std::string &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), qint64(bytes.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadReadmes,
    testing::Values(BadReadme{"ThreeMegabytesOfRandomBytes",
                              [](const QString &path) { writeBytes(path, randomBytes(3'000'000)); }, "more than 2 MB"},
                    BadReadme{"RandomBytes", [](const QString &path) { writeBytes(path, randomBytes(1'000'000)); },
                              "no readable text"},
                    BadReadme{"RandomBytesInRtf",
                              [](const QString &path) { writeBytes(path, randomBytes(1'000'000, R"({\rtf1\ansi )")); },
                              "no readable text"},
                    BadReadme{
                        "AFifo",
                        [](const QString &path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); },
                        "It is a FIFO (named pipe), not a file"},
                    BadReadme{"AFolder", [](const QString &path) { ASSERT_TRUE(QDir().mkdir(path)); },
                              "It is a folder, not a file"}),
    [](const testing::TestParamInfo<BadReadme> &info) { return std::string(info.param.name); });

TEST_F(ReadmeTest, AReadmeOfAMegabyteOpensWhole)
{
    std::string rtf = R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss\fcharset0 Arial;}}\f0\fs20 )";
    for (int i = 0; rtf.size() < 1'000'000; ++i)
        rtf += "Paragraph " + std::to_string(i) + R"( of the guide, \b with\b0  some words.\par )";
    rtf += '}';
    writeFile(QStringLiteral("readme.rtf"), rtf);
    open();
    EXPECT_TRUE(m_dialogs.calls().empty());
    EXPECT_GT(view()->document()->blockCount(), 10'000);
    EXPECT_TRUE(view()->document()->lastBlock().previous().text().endsWith(QStringLiteral("some words.")));
}

TEST_F(ReadmeTest, LooksLikeTheViewer)
{
    writeFile(QStringLiteral("readme.rtf"), "text");
    open();
    EXPECT_EQ(Readme->windowTitle(), QString::fromUtf8("撰灵系统说明文件"));
    EXPECT_EQ(Readme->size(), QSize(544, 375));
    EXPECT_TRUE(view()->isReadOnly());
    EXPECT_EQ(view()->palette().color(QPalette::Base), QColor(255, 255, 230));
    EXPECT_EQ(Readme->findChild<QAction *>(QStringLiteral("Close1"))->text(),
              QString::fromUtf8("关闭说明窗口(&Close)"));
}

/// The ink of each line of `document` from top to bottom: the span that its glyphs cover.
std::vector<std::pair<qreal, qreal>> lineInk(QTextDocument &document)
{
    std::vector<std::pair<qreal, qreal>> lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const qreal blockTop = document.documentLayout()->blockBoundingRect(block).top();
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            QRectF ink;
            for (const QGlyphRun &run : block.layout()->lineAt(i).glyphRuns())
                ink |= run.boundingRect();
            if (!ink.isNull())
                lines.emplace_back(blockTop + ink.top(), blockTop + ink.bottom());
        }
    }
    return lines;
}

// Chinese-only lines in the face that stands in for 宋体, at the readme's sizes, and a
// paragraph long enough to wrap.
const std::string SongLines = R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss\fcharset0 Arial;})"
                              R"({\f1\fnil\fcharset134 \'cb\'ce\'cc\'e5;}})"
                              R"(\pard{\f1\fs32\b \'d7\'ab\'c1\'e9\'cf\'b5\'cd\'b3}\par)"
                              R"(\pard{\f1\fs21 \'b1\'be\'cb\'b5\'c3\'f7\'c3\'bf\'d2\'bb\'bd\'da}\par)"
                              R"(\pard{\f1\fs21 \'d6\'d0\'ce\'c4\'d3\'a2\'ce\'c4}\par)"
                              R"(\pard{\f0\fs21 English after Chinese.}\par)"
                              // Characters that Arial lacks, drawn in a fallback face.
                              R"(\pard{\f0\fs21 Arial with \u20013?\u25991?\u12354? in another face.}\par)"
                              R"(\pard{\f0\fs32 \u25776?\u28789? large}\par)"
                              R"(\pard{\f1\fs21 )"
                              +
                              [] {
                                  std::string wrapped;
                                  for (int i = 0; i < 120; ++i)
                                      wrapped += R"(\'d6\'d0)";
                                  return wrapped;
                              }()
                              + R"(}\par})";

TEST_F(ReadmeTest, LinesInTheSongFaceNeverOverlap)
{
    writeFile(QStringLiteral("readme.rtf"), SongLines);
    open();
    const auto lines = lineInk(*view()->document());
    ASSERT_GE(lines.size(), 6u);
    for (size_t i = 1; i < lines.size(); ++i)
        EXPECT_LE(lines[i - 1].second, lines[i].first + 0.01) << "line " << i << " runs into line " << i + 1;
}

TEST_F(ReadmeTest, AGlyphWithAnAbsurdBoxMakesNoLineTaller)
{
    // No installed face draws Syriac; its stand-in glyphs report boxes a hundred thousand
    // pixels below the baseline, which made every line of a long text that tall.
    writeFile(QStringLiteral("readme.rtf"),
              QString::fromUtf8("Syriac \u0710\u0712 in a line.\nAnd a line after it.\n").toStdString());
    open();
    const qreal fontHeight = QFontMetricsF(view()->font()).height();
    for (QTextBlock block = view()->document()->begin(); block.isValid(); block = block.next())
        EXPECT_LE(block.blockFormat().lineHeight(), 4 * fontHeight) << block.text().toStdString();
    EXPECT_EQ(view()->toPlainText(), QString::fromUtf8("Syriac \u0710\u0712 in a line.\nAnd a line after it.\n"));
}

TEST_F(ReadmeTest, OpensCentredAndThenWhereTheUserLeftIt)
{
    writeFile(QStringLiteral("readme.rtf"), "text");
    open();
    const QPoint offCentre = Readme->frameGeometry().center() - Readme->screen()->availableGeometry().center();
    EXPECT_LE(offCentre.manhattanLength(), 8) << offCentre.x() << ',' << offCentre.y();

    // Moved the way the user moves it: by the window system, not by the program.
    const QPoint moved = Readme->pos() + QPoint(40, 30);
    Readme->windowHandle()->setFramePosition(moved);
    ASSERT_TRUE(QTest::qWaitFor([moved] { return Readme->pos() == moved; }));
    Readme->close();
    open();
    EXPECT_EQ(Readme->pos(), moved);
}

} // namespace
