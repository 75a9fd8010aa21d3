// SPDX-License-Identifier: GPL-3.0-or-later
#include "e2e/randomuser.h"

#include "e2e/shippedsets.h"

#include "app/mainform.h"
#include "app/templatefile.h"
#include "data/customtemplate.h"
#include "data/languagetable.h"
#include "data/state.h"
#include "dialogs/aboutbox.h"
#include "dialogs/readme.h"
#include "platform/core/codepage.h"
#include "platform/rtf/rtfreader.h"
#include "platform/rtf/rtfwriter.h"
#include "platform/widgets/richlineeditor.h"
#include "platform/widgets/scripteddialogs.h"
#include "wizard/answerform.h"
#include "wizard/article.h"
#include "wizard/blankedit.h"
#include "wizard/generator.h"
#include "wizard/handedits.h"
#include "wizard/insertion.h"
#include "wizard/patternlabel.h"

#include <QComboBox>
#include <QFile>

#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <sstream>

#include <algorithm>
#include <iterator>

namespace {

const char *const NotSaved = "文件尚未保存。| File not yet saved.";

/// Texts a person might type: each code page's letters, characters that some code pages
/// cannot hold, punctuation that patterns treat specially, spaces.
const char *const Texts[] = {"abc",   "Größe", "café",      "Привет мир", "中文字符",   "データ",    "€",  "🙂",
                             "a , b", ",",     ".",         "...",        "…",          "( x / y )", "  ", "ё",
                             "señal", "œuvre", "key; word", "1,5 %",      "\"quoted\"", "Ж",         "漢", "x"};

std::vector<std::string> linesOf(const RichLineEditor &editor)
{
    std::vector<std::string> lines;
    for (int i = 0; i < editor.lineCount(); ++i)
        lines.push_back(editor.lineBytes(i));
    return lines;
}

QComboBox *mainList(const char *name)
{
    return MainForm->findChild<QComboBox *>(QString::fromLatin1(name));
}

QWidget *wizardControl(const char *name)
{
    return Generator->findChild<QWidget *>(QString::fromLatin1(name));
}

/// Lines of bytes as they read, as far as Latin-1 goes.
QString shownLines(const std::vector<std::string> &lines)
{
    QStringList shown;
    for (const std::string &line : lines)
        shown << QLatin1Char('[') + QString::fromLatin1(line) + QLatin1Char(']');
    return shown.join(QLatin1Char('\n'));
}

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

RandomUser::RandomUser(uint32_t seed, ScriptedDialogs &dialogs, const QString &folder)
    : m_random(seed)
    , m_dialogs(dialogs)
    , m_folder(folder)
    , m_editorLines(linesOf(*MainForm->editor()))
{
    QFile broken(path(QStringLiteral("broken.ini")));
    if (broken.open(QIODevice::WriteOnly))
        broken.write("0\r\nnot a number\r\n");
}

const std::vector<RandomUser::Action> &RandomUser::actions()
{
    static const std::vector<Action> table{
        {"pick set", 3, &RandomUser::always, &RandomUser::pickSet},
        {"pick mode", 3, &RandomUser::always, &RandomUser::pickMode},
        {"pick language", 4, &RandomUser::always, &RandomUser::pickLanguage},
        {"new abstract", 3, &RandomUser::always, &RandomUser::newAbstract},
        {"modify abstract", 2, &RandomUser::always, &RandomUser::modifyAbstract},
        {"open template", 3, &RandomUser::always, &RandomUser::openTemplate},
        {"save template", 2, &RandomUser::always, &RandomUser::saveTemplate},
        {"save abstract", 2, &RandomUser::always, &RandomUser::saveAbstract},
        {"print", 1, &RandomUser::always, &RandomUser::print},
        {"edit abstract", 5, &RandomUser::always, &RandomUser::editAbstract},
        {"exit", 1, &RandomUser::always, &RandomUser::exitAndReopen},
        {"about or readme", 1, &RandomUser::always, &RandomUser::showAboutOrReadme},
        {"pick pattern", 4, &RandomUser::wizardShown, &RandomUser::pickPattern},
        {"pick alternative", 8, &RandomUser::wizardShown, &RandomUser::pickAlternative},
        {"type in blank", 14, &RandomUser::wizardShown, &RandomUser::typeInBlank},
        {"next", 12, &RandomUser::wizardShown, &RandomUser::next},
        {"skip or back", 7, &RandomUser::wizardShown, &RandomUser::skipOrBack},
        {"insert", 2, &RandomUser::wizardShown, &RandomUser::openInsertion},
        {"close wizard", 1, &RandomUser::wizardShown, &RandomUser::closeWizard},
        {"rewrite now", 2, &RandomUser::canRewriteNow, &RandomUser::rewriteNow},
        {"type insertion", 4, &RandomUser::insertionShown, &RandomUser::typeInsertion},
        {"store insertion", 3, &RandomUser::insertionShown, &RandomUser::storeInsertion},
    };
    return table;
}

bool RandomUser::wizardShown() const
{
    return isShown(Generator);
}

bool RandomUser::insertionShown() const
{
    return isShown(Insertion);
}

int RandomUser::below(int n)
{
    return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(m_random);
}

QString RandomUser::randomText()
{
    return QString::fromUtf8(Texts[below(int(std::size(Texts)))]);
}

QString RandomUser::path(const QString &name) const
{
    return m_folder + QLatin1Char('/') + name;
}

QByteArray RandomUser::fileBytes(const QString &name) const
{
    QFile file(path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void RandomUser::act()
{
    std::vector<const Action *> possible;
    int total = 0;
    for (const Action &action : actions())
        if ((this->*action.available)()) {
            possible.push_back(&action);
            total += action.weight;
        }
    int roll = below(total);
    const Action *chosen = possible.front();
    for (const Action *action : possible) {
        if (roll < action->weight) {
            chosen = action;
            break;
        }
        roll -= action->weight;
    }
    // An answer that a dialog did not take (the command stopped before it) is no answer
    // for the next action.
    m_dialogs.clearAnswers();
    m_editorEdited = m_nextPressed = m_errorsAllowed = m_pageRead = m_rewrittenNow = false;
    m_asked = m_dialogs.callsOf(ScriptedDialogs::Call::Kind::Ask).size();
    m_promises.clear();
    m_errors = m_dialogs.callsOf(ScriptedDialogs::Call::Kind::Critical).size();
    m_questionBefore = state.qNo;
    (this->*chosen->run)();
}

// The main window.

void RandomUser::pickSet()
{
    QComboBox *sets = mainList("cbTemplate");
    const int set = below(sets->count());
    logAction(QStringLiteral("pick set %1").arg(set));
    pickWithKeyboard(sets, set);
}

void RandomUser::pickMode()
{
    const int mode = below(2);
    logAction(QStringLiteral("pick mode %1").arg(mode));
    const bool before = state.bilingual;
    if (chance(20))
        pickWithMouse(mainList("cbLanguage"), mode);
    else
        pickWithKeyboard(mainList("cbLanguage"), mode);
    if (wizardShown() && state.bilingual != before)
        m_modeChangedUnderWizard = true;
}

void RandomUser::pickLanguage()
{
    const bool primary = chance(50);
    const int language = below(LanguageCount);
    logAction(QStringLiteral("pick %1 language %2")
                  .arg(primary ? QStringLiteral("primary") : QStringLiteral("secondary"))
                  .arg(language));
    pickWithKeyboard(primary ? MainForm->primaryList() : MainForm->secondaryList(), language);
}

void RandomUser::librariesLoaded()
{
    // Errors of loading are shown in the error box.
    m_errorsAllowed = true;
    const std::string &folder = state.setDirs[size_t(std::max(mainList("cbTemplate")->currentIndex(), 0))];
    m_shippedSetLoaded = std::ranges::find(ShippedSetFolders, folder) != std::end(ShippedSetFolders);
    if (!wizardShown())
        m_modeChangedUnderWizard = false;
}

QMessageBox::StandardButton RandomUser::answerReplaceQuestion()
{
    // Saving first is the template tests' business: here the answers go or stay.
    const QMessageBox::StandardButton answer = chance(80) ? QMessageBox::Discard : QMessageBox::Cancel;
    m_dialogs.queueAnswer(answer);
    return answer;
}

bool RandomUser::replaceQuestionStopped(QMessageBox::StandardButton answer) const
{
    return answer == QMessageBox::Cancel && m_dialogs.callsOf(ScriptedDialogs::Call::Kind::Ask).size() > m_asked;
}

void RandomUser::newAbstract()
{
    const bool button = chance(50);
    const QMessageBox::StandardButton answer = answerReplaceQuestion();
    logAction(QStringLiteral("new abstract from the %1, answering %2 if asked")
                  .arg(button ? QStringLiteral("tool bar") : QStringLiteral("menu"))
                  .arg(int(answer), 0, 16));
    const bool shippedSetLoaded = m_shippedSetLoaded;
    librariesLoaded();
    if (button)
        User::click(MainForm->findChild<QWidget *>(QStringLiteral("btnNew")));
    else
        User::menu("New1");
    if (replaceQuestionStopped(answer))
        m_shippedSetLoaded = shippedSetLoaded; // nothing was loaded
    else
        m_modeChangedUnderWizard = false;
}

void RandomUser::modifyAbstract()
{
    logAction(QStringLiteral("modify abstract"));
    librariesLoaded();
    User::menu("Modifyabstract1");
    m_modeChangedUnderWizard = false;
}

void RandomUser::openTemplate()
{
    const QString names[] = {QStringLiteral("t1.ini"), QStringLiteral("t2.ini"), QStringLiteral("broken.ini"),
                             QStringLiteral("missing.ini")};
    const bool cancel = chance(15);
    const QString name = names[below(4)];
    const QMessageBox::StandardButton replace = answerReplaceQuestion();
    logAction(QStringLiteral("open template %1, answering %2 if asked")
                  .arg(cancel ? QStringLiteral("(cancelled)") : name)
                  .arg(int(replace), 0, 16));
    const std::optional<QString> answer = cancel ? std::nullopt : std::optional(path(name));
    const QByteArray bytes = fileBytes(name);
    const bool readable = answer && QFile::exists(*answer) && name != QLatin1String("broken.ini");
    const bool shippedSetLoaded = m_shippedSetLoaded;
    librariesLoaded();
    m_dialogs.queueOpen(answer);
    User::menu("New2");
    if (replaceQuestionStopped(replace)) {
        m_shippedSetLoaded = shippedSetLoaded; // nothing was loaded
        return;
    }
    m_modeChangedUnderWizard = false;
    if (!readable || m_dialogs.callsOf(ScriptedDialogs::Call::Kind::Critical).size() > m_errors)
        return;
    // The 720 lines, with the characters and skips of the trailer after them.
    std::istringstream in(bytes.toStdString());
    const TemplateFile file = readTemplateFile(in);
    WorkingState expected = state;
    applyTemplateAnswers(expected, file.answers);
    applyTrailer(expected, file.trailer.trailer);
    if (expected.records != state.records || expected.priInsert != state.priInsert
        || expected.secInsert != state.secInsert)
        m_promises << QStringLiteral("the opened template's answers are not the file's");
    if (!wizardShown() || state.qNo != 1)
        m_promises << QStringLiteral("the wizard does not start at question 1 after Open template (%1, question %2)")
                          .arg(wizardShown() ? QStringLiteral("shown") : QStringLiteral("hidden"))
                          .arg(state.qNo);
}

RandomUser::SaveChoice RandomUser::answerSaveDialog(const char *what, const QString &first, const QString &second)
{
    SaveChoice choice;
    choice.name = chance(50) ? first : second;
    const bool cancel = chance(10);
    const bool overwrite = chance(70);
    const bool exists = QFile::exists(path(choice.name));
    choice.writes = !cancel && (!exists || overwrite);
    choice.before = fileBytes(choice.name);
    logAction(QStringLiteral("save %1 %2%3")
                  .arg(QString::fromLatin1(what), choice.name, cancel ? QStringLiteral(" (cancelled)") : QString()));
    m_dialogs.queueSave(cancel ? std::nullopt : std::optional(path(choice.name)));
    if (!cancel && exists)
        m_dialogs.queueConfirm(overwrite ? QMessageBox::Yes : chance(50) ? QMessageBox::No : QMessageBox::Cancel);
    return choice;
}

void RandomUser::saveTemplate()
{
    const SaveChoice choice = answerSaveDialog("template", QStringLiteral("t1.ini"), QStringLiteral("t2.ini"));
    User::menu("N6");
    // A written template is the 720 lines of the answers, then its trailer.
    const QByteArray written = fileBytes(choice.name);
    const QByteArray lines = QByteArray::fromStdString(writeCustomTemplate(state));
    if (choice.writes ? !(written.startsWith(lines) && written.mid(lines.size()).startsWith("[Abstractix]\r\n"))
                      : written != choice.before)
        m_promises << QStringLiteral("the template file %1 is not what it should be").arg(choice.name);
}

void RandomUser::saveAbstract()
{
    const bool savedBefore = state.saved;
    const SaveChoice choice = answerSaveDialog("abstract", QStringLiteral("a.doc"), QStringLiteral("b.doc"));
    User::click(MainForm->findChild<QWidget *>(QStringLiteral("btnSave")));
    const QByteArray saved = fileBytes(choice.name);
    if (saved != (choice.writes ? writeRtf(*MainForm->editor()->document()) : choice.before))
        m_promises << QStringLiteral("the abstract file %1 is not the editor's content").arg(choice.name);
    QTextDocument readBack;
    QTextCursor cursor(&readBack);
    if (choice.writes && (!readRtf(saved, cursor) || readBack.toPlainText() != MainForm->editor()->toPlainText()))
        m_promises << QStringLiteral("the saved abstract does not read back as the editor's text");
    if (state.saved != (choice.writes || savedBefore))
        m_promises << QStringLiteral("saving the abstract leaves the wrong saved flag");
    if (choice.writes && MainForm->statusText() != QString::fromUtf8("文件已经保存。| File saved."))
        m_promises << QStringLiteral("the status does not say that the abstract was saved");
}

void RandomUser::print()
{
    const bool accept = chance(50);
    logAction(QStringLiteral("print%1").arg(accept ? QString() : QStringLiteral(" (cancelled)")));
    QFile::remove(path(QStringLiteral("print.pdf")));
    m_dialogs.setPrintToPdf(path(QStringLiteral("print.pdf")));
    m_dialogs.queuePrint(accept);
    User::menu("Print1");
    if (fileBytes(QStringLiteral("print.pdf")).startsWith("%PDF") != accept)
        m_promises << QStringLiteral("printing %1 a document")
                          .arg(accept ? QStringLiteral("gave no") : QStringLiteral("gave"));
}

void RandomUser::editAbstract()
{
    RichLineEditor *editor = MainForm->editor();
    m_editorEdited = true;
    switch (below(6)) {
    case 0: {
        const QString text = randomText();
        logAction(QStringLiteral("type %1 in the abstract").arg(quoted(text)));
        User::type(editor, text);
        break;
    }
    case 1:
        logAction(QStringLiteral("copy"));
        User::click(MainForm->findChild<QWidget *>(QStringLiteral("btnCopy")));
        m_editorEdited = false;
        break;
    case 2:
        logAction(QStringLiteral("paste"));
        User::menu("N3");
        break;
    case 3:
        logAction(QStringLiteral("undo"));
        User::menu("Undo1");
        break;
    case 4: {
        // The menu's shortcuts, typed in the editor.
        const Qt::Key key = std::array{Qt::Key_C, Qt::Key_V, Qt::Key_Z}[size_t(below(3))];
        logAction(QStringLiteral("Ctrl+%1 in the abstract").arg(QChar(key)));
        MainForm->activateWindow();
        QTest::keyClick(editor, key, Qt::ControlModifier);
        break;
    }
    default:
        logAction(QStringLiteral("clear"));
        User::menu("Clear1");
        break;
    }
}

void RandomUser::exitAndReopen()
{
    const QMessageBox::StandardButton answer
        = std::array{QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel}[size_t(below(3))];
    logAction(QStringLiteral("exit, answering %1").arg(int(answer), 0, 16));
    bool mayClose = state.saved || answer == QMessageBox::Discard;
    if (!state.saved) {
        m_dialogs.queueAnswer(answer);
        // Save closes the program once the abstract is saved, and only then.
        if (answer == QMessageBox::Save)
            mayClose = answerSaveDialog("abstract", QStringLiteral("a.doc"), QStringLiteral("b.doc")).writes;
    }
    User::menu("Exit1");
    if (MainForm->isVisible() == mayClose)
        m_promises << QStringLiteral("Exit %1 the main window")
                          .arg(mayClose ? QStringLiteral("kept") : QStringLiteral("closed"));
    if (!MainForm->isVisible()) {
        logAction(QStringLiteral("reopen the main window"));
        QTimer::singleShot(0, AboutBox, &QWidget::hide);
        MainForm->show();
    }
}

void RandomUser::showAboutOrReadme()
{
    const bool about = chance(50);
    QWidget *window = about ? static_cast<QWidget *>(AboutBox) : static_cast<QWidget *>(Readme);
    if (isShown(window)) {
        logAction(QStringLiteral("close the %1").arg(about ? QStringLiteral("About box") : QStringLiteral("readme")));
        window->close();
        return;
    }
    logAction(QStringLiteral("show the %1").arg(about ? QStringLiteral("About box") : QStringLiteral("readme")));
    User::menu(about ? "AboutZAVRO1" : "ReadmeFile1");
}

// The wizard.

void RandomUser::pickPattern()
{
    auto *patterns = static_cast<QComboBox *>(wizardControl("cbSelect"));
    const int pattern = below(patterns->count() + 1) - 1;
    logAction(QStringLiteral("pick pattern %1").arg(pattern));
    if (pattern >= 0)
        pickWithKeyboard(patterns, pattern);
}

void RandomUser::pickAlternative()
{
    const AnswerForm &form = Generator->answerForm();
    if (form.comboCount == 0)
        return logAction(QStringLiteral("no list to pick in"));
    QComboBox *list = form.comboPool[1 + below(form.comboCount)];
    const int alternative = below(list->count());
    logAction(QStringLiteral("pick alternative %1 of a list").arg(alternative));
    if (chance(20))
        pickWithMouse(list, alternative);
    else
        pickWithKeyboard(list, alternative);
}

void RandomUser::typeInBlank()
{
    const AnswerForm &form = Generator->answerForm();
    if (form.blankCount == 0)
        return logAction(QStringLiteral("no blank to type in"));
    const int n = 1 + below(form.blankCount);
    BlankEdit *blank = form.blankPool[n];
    if (chance(25)) {
        logAction(QStringLiteral("empty blank %1").arg(n));
        blank->selectAll();
        QTest::keyClick(blank, Qt::Key_Delete);
        return;
    }
    if (chance(10)) {
        // Enter in a blank presses the wizard's default button, Next.
        logAction(QStringLiteral("press Enter in blank %1").arg(n));
        Generator->activateWindow();
        User::click(blank);
        // A button that had the focus stays the default one until another control takes
        // the focus, which the offscreen platform does not always pass on.
        if (!static_cast<QPushButton *>(wizardControl("btNext"))->isDefault())
            return logAction(QStringLiteral("(Enter not pressed: the wizard's focus is elsewhere)"));
        m_page = currentPage();
        m_lastNextQuestion = state.qNo;
        m_dialogs.queueAnswer(chance(70) ? RewriteGuard::Replace : RewriteGuard::Keep);
        QTest::keyClick(blank, Qt::Key_Return);
        m_nextPressed = m_pageRead = true;
        return;
    }
    if (chance(10)) {
        // The clipboard holds what Copy put there: lines of the abstract.
        logAction(QStringLiteral("paste in blank %1").arg(n));
        QTest::keyClick(blank, Qt::Key_V, Qt::ControlModifier);
        return;
    }
    const QString text = randomText();
    logAction(QStringLiteral("type %1 in blank %2").arg(quoted(text)).arg(n));
    User::click(blank);
    User::type(blank, text);
}

void RandomUser::next()
{
    // Now and then a person goes on to the key words in one go.
    const bool toTheEnd = chance(15);
    logAction(QStringLiteral("next on question %1%2")
                  .arg(state.qNo)
                  .arg(toTheEnd ? QStringLiteral(" to the end") : QString()));
    for (;;) {
        m_questionBefore = m_lastNextQuestion = state.qNo;
        m_page = currentPage();
        // Asked once a run over hand edits: replace them, or keep them and pause.
        m_dialogs.clearAnswers();
        m_dialogs.queueAnswer(chance(70) ? RewriteGuard::Replace : RewriteGuard::Keep);
        User::click(wizardControl("btNext"));
        m_nextPressed = m_pageRead = true;
        if (!toTheEnd || !Generator->isVisible())
            return;
        checkPageRead(linesOf(*MainForm->editor()), m_promises);
    }
}

void RandomUser::skipOrBack()
{
    const bool skip = chance(40);
    logAction(
        QStringLiteral("%1 on question %2").arg(skip ? QStringLiteral("skip") : QStringLiteral("back")).arg(state.qNo));
    m_page = currentPage();
    User::click(wizardControl(skip ? "btSkip" : "btBack"));
    // Back reads the page back as Next does; Skip leaves the answers as they were.
    m_pageRead = !skip && state.qNo < m_questionBefore;
}

void RandomUser::openInsertion()
{
    logAction(QStringLiteral("insert on question %1").arg(state.qNo));
    User::click(wizardControl("btInsert"));
}

void RandomUser::closeWizard()
{
    logAction(QStringLiteral("close the wizard"));
    Generator->close();
}

bool RandomUser::rewritingPaused() const
{
    // The pause lasts until the wizard's next run, also while it is hidden.
    return Generator && wizardControl("btRewriteNow")->isVisibleTo(Generator);
}

bool RandomUser::canRewriteNow() const
{
    return wizardShown() && rewritingPaused();
}

void RandomUser::rewriteNow()
{
    logAction(QStringLiteral("rewrite now"));
    User::click(wizardControl("btRewriteNow"));
    m_questionBefore = m_lastNextQuestion;
    m_rewrittenNow = true;
}

// The insertion editor.

void RandomUser::typeInsertion()
{
    const bool primary = chance(60);
    QWidget *editor = Insertion->findChild<QWidget *>(primary ? QStringLiteral("pEditor") : QStringLiteral("sEditor"));
    if (chance(20)) {
        // The clipboard holds what Copy put there: lines of the abstract.
        logAction(QStringLiteral("paste in the %1 insertion")
                      .arg(primary ? QStringLiteral("primary") : QStringLiteral("secondary")));
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        return;
    }
    const QString text = randomText();
    logAction(QStringLiteral("type %1 in the %2 insertion")
                  .arg(quoted(text), primary ? QStringLiteral("primary") : QStringLiteral("secondary")));
    User::type(editor, text);
}

void RandomUser::storeInsertion()
{
    switch (below(3)) {
    case 0:
        logAction(QStringLiteral("store the insertion with OK"));
        User::click(Insertion->findChild<QWidget *>(QStringLiteral("Button1")));
        break;
    case 1:
        logAction(QStringLiteral("store the insertion with Enter"));
        QTest::keyClick(Insertion->findChild<QWidget *>(QStringLiteral("pEditor")), Qt::Key_Return);
        break;
    default:
        logAction(QStringLiteral("close the insertion editor"));
        Insertion->close();
        break;
    }
}

// The checks.

RandomUser::Page RandomUser::currentPage() const
{
    Page page;
    page.question = state.qNo;
    page.pattern = static_cast<QComboBox *>(wizardControl("cbSelect"))->currentIndex();
    const AnswerForm &form = Generator->answerForm();
    const int split = state.bilingual ? form.priActiveCount : form.activeCount;
    for (int i = 1; i <= form.activeCount; ++i) {
        PatternAnswers &answers = i <= split ? page.primary : page.secondary;
        const anActive entry = form.actives[i];
        if (entry.kind == anActive::Blank)
            answers.blanks.push_back(form.blankPool[entry.index]->bytes());
        else if (entry.kind == anActive::List)
            answers.choices.push_back(form.comboPool[entry.index]->currentIndex());
    }
    return page;
}

void RandomUser::checkPageRead(const std::vector<std::string> &editorLines, QStringList &broken) const
{
    // While rewriting is paused, Next leaves the user's text as it is.
    if (!rewritingPaused())
        checkArticle(editorLines, broken);
    else if (editorLines != m_editorLines)
        broken << QStringLiteral("Next changed the abstract while rewriting was paused");
    checkSentences(broken);
    checkRecord(broken);
}

void RandomUser::checkArticle(const std::vector<std::string> &lines, QStringList &broken) const
{
    // Bytes that are no text of the line's code page (a page read back in another
    // language after a change of mode) reach the editor as the code page allows.
    std::vector<std::string> expected = expectedArticle(state, m_questionBefore);
    for (size_t line = 0; line < expected.size(); ++line) {
        const int charset = expectedLineCharset(state, m_questionBefore, int(line));
        expected[line] = CodePage::fromUnicode(charset, CodePage::toUnicode(charset, expected[line])).bytes;
    }
    if (lines != expected)
        broken << QStringLiteral("the abstract is not what the stored sentences give:\n%1\ninstead of\n%2")
                      .arg(shownLines(lines), shownLines(expected));
}

void RandomUser::checkSentences(QStringList &broken) const
{
    // Shipped libraries stay within every limit, so their pages hold all of the pattern.
    if (!m_shippedSetLoaded || m_modeChangedUnderWizard)
        return;
    const int q = m_page.question;
    const auto expected = [&](const aTemplate &library, int language, const PatternAnswers &answers) {
        // A skipped page left as it was gives no sentence (the wizard tests say when a
        // skip holds).
        if (m_page.pattern < 0 || state.skipped[q])
            return std::string();
        return expectedSentence(language, library.questions[q].choices[m_page.pattern + 1], answers);
    };
    try {
        if (state.priSentence[q] != expected(state.priTemplate, state.priLang, m_page.primary))
            broken << QStringLiteral("the primary sentence of question %1 is not what its page gives").arg(q);
        if (state.bilingual && state.secSentence[q] != expected(state.secTemplate, state.secLang, m_page.secondary))
            broken << QStringLiteral("the secondary sentence of question %1 is not what its page gives").arg(q);
    } catch (const std::out_of_range &) {
        broken << QStringLiteral("the page of question %1 does not hold its whole pattern").arg(q);
    }
}

void RandomUser::checkRecord(QStringList &broken) const
{
    const aRecord &record = state.records[m_page.question];
    std::vector<std::string> blanks = m_page.primary.blanks;
    blanks.insert(blanks.end(), m_page.secondary.blanks.begin(), m_page.secondary.blanks.end());
    std::vector<int> choices = m_page.primary.choices;
    choices.insert(choices.end(), m_page.secondary.choices.begin(), m_page.secondary.choices.end());
    for (size_t k = 0; k < blanks.size() && k < size_t(MaxBlanks); ++k)
        if (record.blanks[int(k) + 1] != blanks[k])
            return void(
                broken
                << QStringLiteral("blank %1 of question %2 is not stored as typed").arg(k + 1).arg(m_page.question));
    for (size_t k = 0; k < choices.size() && k < size_t(MaxCombos); ++k)
        if (record.combos[int(k) + 1] != choices[k])
            return void(
                broken
                << QStringLiteral("list %1 of question %2 is not stored as picked").arg(k + 1).arg(m_page.question));
}

void RandomUser::checkWizard(QStringList &broken) const
{
    const int last = lastQuestion();
    const int q = state.qNo;
    if (q < 1 || q > last)
        return void(broken << QStringLiteral("question %1 lies outside the library's 1 to %2").arg(q).arg(last));
    const auto *patterns = static_cast<QComboBox *>(wizardControl("cbSelect"));
    if (patterns->count() != std::min<int>(state.priTemplate.questions[q].choiceCount, MaxChoices))
        broken << QStringLiteral("the pattern list does not hold the question's patterns");
    if (wizardControl("btBack")->isEnabled() != (q != 1) || wizardControl("btSkip")->isEnabled() != (q < last))
        broken << QStringLiteral("Back or Skip is enabled where it must not be");

    const AnswerForm &form = Generator->answerForm();
    if (form.labelCount > LabelPoolSize || form.blankCount > BlankPoolSize || form.comboCount > ComboPoolSize
        || form.activeCount > ActivesSize || form.blankSlot > MaxBlanks || form.comboSlot > MaxCombos
        || form.priActiveCount > form.activeCount)
        return void(broken << QStringLiteral("the answer form's counters run past its pools"));
    int labels = q == last ? 1 : 0; // the key-words caption
    int blanks = 0;
    int lists = 0;
    for (int i = 1; i <= form.activeCount; ++i) {
        const anActive entry = form.actives[i];
        const int count = entry.kind == anActive::Blank  ? form.blankCount
                          : entry.kind == anActive::List ? form.comboCount
                                                         : form.labelCount;
        if (entry.index < 1 || entry.index > count)
            return void(broken << QStringLiteral("entry %1 of the placed controls names no placed control").arg(i));
        (entry.kind == anActive::Blank ? blanks : entry.kind == anActive::List ? lists : labels) += 1;
    }
    const auto shown = [](const auto &pool) {
        return int(std::count_if(pool.begin(), pool.end(), [](const QWidget *w) { return w->isVisible(); }));
    };
    if (shown(form.labelPool) != labels || shown(form.blankPool) != blanks || shown(form.comboPool) != lists)
        broken << QStringLiteral("the controls on the page are not the placed ones");
}

QStringList RandomUser::brokenPromises()
{
    QStringList broken = m_promises;
    const std::vector<std::string> lines = linesOf(*MainForm->editor());
    if (m_rewrittenNow)
        checkArticle(lines, broken);
    else if (m_nextPressed)
        checkPageRead(lines, broken);
    else if (!m_editorEdited && lines != m_editorLines)
        broken << QStringLiteral("the abstract changed without Next or an edit");
    if (m_pageRead && !m_nextPressed)
        checkRecord(broken);
    m_editorLines = lines;

    if (!state.saved && MainForm->statusText() != QString::fromUtf8(NotSaved))
        broken << QStringLiteral("an unsaved abstract is not marked as such");
    if (MainForm->primaryList()->isEnabled() == wizardShown())
        broken << QStringLiteral("the primary language list is not locked exactly while the wizard is shown");
    if (state.bilingual != (mainList("cbLanguage")->currentIndex() == 1))
        broken << QStringLiteral("the language mode is not the one picked");
    const int set = mainList("cbTemplate")->currentIndex();
    if (set >= 0 && state.templatePath != state.startDir + '/' + state.setDirs[size_t(set)] + '/')
        broken << QStringLiteral("the template path is not the chosen set's");
    const std::vector<ScriptedDialogs::Call> errors = m_dialogs.callsOf(ScriptedDialogs::Call::Kind::Critical);
    if (errors.size() > m_errors && !m_errorsAllowed)
        broken << QStringLiteral("an unexpected error box: ") + errors.back().text;
    if (wizardShown())
        checkWizard(broken);
    else
        m_modeChangedUnderWizard = false;
    return broken;
}
