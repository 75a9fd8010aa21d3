// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainform.h"

#include "app/abstractexport.h"
#include "app/checkpanel.h"
#include "app/documentfiles.h"
#include "app/openabstract.h"
#include "app/questionfinding.h"
#include "app/spellingmarks.h"
#include "app/submissioncopy.h"
#include "app/templatefile.h"
#include "data/convert.h"
#include "data/customtemplate.h"
#include "data/languagetable.h"
#include "data/library.h"
#include "data/setlist.h"
#include "data/state.h"
#include "data/textlines.h"
#include "dialogs/aboutbox.h"
#include "dialogs/readme.h"
#include "export/documenttypes.h"
#include "platform/core/codepage.h"
#include "platform/core/filename.h"
#include "platform/widgets/application.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/documentprinter.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/formcolors.h"
#include "platform/widgets/richlineeditor.h"
#include "platform/widgets/showform.h"
#include "platform/widgets/wheelguard.h"
#include "resources/resources.h"
#include "spelling/librarywords.h"
#include "spelling/spellchecker.h"
#include "ui_mainform.h"
#include "wizard/generator.h"
#include "wizard/insertion.h"
#include "wizard/linkedchoices.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPrinter>
#include <QShowEvent>
#include <QStandardItemModel>
#include <QToolButton>

#include <fstream>
#include <optional>

TMainForm *MainForm = nullptr;

namespace {

QString templateFilter()
{
    return QString::fromUtf8("ZAVRO自定义模板 (*.ini)");
}

/// A path of the working state's bytes.
QString pathOf(const std::string &path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

/// A path as the user reads it in a message.
QString displayPath(const std::string &path)
{
    return QDir::toNativeSeparators(pathOf(path));
}

/// The library file of language row `language` in the chosen template set.
std::string libraryPath(int language)
{
    return state.templatePath + std::string(LanguageTable[size_t(language)].fileStem) + ".lib";
}

/// Loads the library of language row `language` from the chosen template set into
/// `target`; a file that cannot be opened reads as empty and is named in the result, and
/// so is a library without questions, in either language.
std::optional<QString> loadLanguageLibrary(int language, aTemplate &target)
{
    const std::string path = libraryPath(language);
    const std::optional<std::string> bytes = readFileBytes(pathFromBytes(path));
    target = loadLibrary(bytes.value_or(std::string()));
    if (!bytes)
        return QString::fromUtf8("无法打开题库文件(Cannot open the question library) %1").arg(displayPath(path));
    if (target.count == 0)
        return QString::fromUtf8("题库中没有问题(The question library holds no question) %1").arg(displayPath(path));
    return std::nullopt;
}

} // namespace

TMainForm::TMainForm(QWidget *parent)
    : QMainWindow(parent)
    , m_ui(new Ui::TMainForm)
    , m_statusPanel(new QLabel)
    , m_lengthsPanel(new QLabel)
{
    initResources();
    m_ui->setupUi(this);
    useInstalledFaces(this);
    // The restored bounds; the window opens maximized.
    setGeometry(170, 128, 610, 376);
    setupStatusBar();
    OpenDlg.filter = templateFilter();
    OpenDlg.defaultSuffix = QStringLiteral("ini");
    SaveTemplateDlg.filter = templateFilter();
    SaveTemplateDlg.defaultSuffix = QStringLiteral("ini");
    // Each dialog says what it does: both save dialogs would otherwise be "Save As".
    OpenDlg.title = QString::fromUtf8("打开模板(Open template)");
    SaveTemplateDlg.title = QString::fromUtf8("保存模板(Save template)");
    SaveDlg.title = QString::fromUtf8("保存摘要(Save abstract)");
    SaveDlg.filter = documentFilter();
    SaveDlg.defaultSuffix = QStringLiteral("doc");
    // Each dialog keeps its own folder between runs.
    SaveDlg.folderKey = QStringLiteral("files/abstractFolder");
    SaveTemplateDlg.folderKey = QStringLiteral("files/saveTemplateFolder");
    OpenDlg.folderKey = QStringLiteral("files/openTemplateFolder");
    setupColors();
    m_ui->Editor->installEventFilter(this);
    m_ui->Editor->setFocus();
    m_spellingMarks = new SpellingMarks(m_ui->Editor, SpellChecker::instance());
    FormCreate();
    connectCommands();
    setupCheckPanel();
    setupEditActions();
    setupToolBar();
    setupOpenAbstract();
    setupLinkedChoices();
}

TMainForm::~TMainForm()
{
    delete m_ui;
}

void TMainForm::setupColors()
{
    // The form's own colour shows only in its client area, not in the menu bar.
    setFormColor(m_ui->centralwidget, QPalette::Window, Colors::clGray);
    setFormColor(m_ui->ToolBar1, QPalette::Window, Colors::cl3DLight);
    setFormColor(m_ui->Status, QPalette::Window, Colors::clBtnFace);
}

void TMainForm::connectCommands()
{
    connect(m_ui->New1, &QAction::triggered, this, &TMainForm::New1Click);
    connect(m_ui->Modifyabstract1, &QAction::triggered, this, &TMainForm::Modifyabstract1Click);
    connect(m_ui->New2, &QAction::triggered, this, &TMainForm::New2Click);
    connect(m_ui->N6, &QAction::triggered, this, &TMainForm::N6Click);
    connect(m_ui->Saveas1, &QAction::triggered, this, &TMainForm::Saveas1Click);
    connect(m_ui->Print1, &QAction::triggered, this, &TMainForm::Print1Click);
    connect(m_ui->Exit1, &QAction::triggered, this, &TMainForm::Exit1Click);
    connect(m_ui->Undo1, &QAction::triggered, this, &TMainForm::Undo1Click);
    connect(m_ui->Clear1, &QAction::triggered, this, &TMainForm::Clear1Click);
    connect(m_ui->Copy1, &QAction::triggered, this, &TMainForm::Copy1Click);
    connect(m_ui->N3, &QAction::triggered, this, &TMainForm::N3Click);
    connect(m_ui->ReadmeFile1, &QAction::triggered, this, &TMainForm::ReadmeFile1Click);
    connect(m_ui->AboutZAVRO1, &QAction::triggered, this, &TMainForm::AboutZAVRO1Click);

    connect(m_ui->btnNew, &QToolButton::clicked, this, &TMainForm::btnNewClick);
    connect(m_ui->btnSave, &QToolButton::clicked, this, &TMainForm::Saveas1Click);
    connect(m_ui->btnCopy, &QToolButton::clicked, this, &TMainForm::Copy1Click);
    connect(m_ui->btnPrint, &QToolButton::clicked, this, &TMainForm::Print1Click);

    // A user's pick only: selecting an entry from code is no change.
    connect(m_ui->cbLanguage, &QComboBox::activated, this, &TMainForm::cbLanguageChange);
    connect(m_ui->cbTemplate, &QComboBox::activated, this, &TMainForm::cbTemplateChange);
    // The wheel changes none of the lists unless it has the keyboard focus.
    for (QComboBox *list : {m_ui->cbTemplate, m_ui->cbLanguage, m_ui->cbPrimary, m_ui->cbSecondary})
        new WheelGuard(list);
    connect(m_ui->Editor, &QTextEdit::textChanged, this, &TMainForm::EditorChange);
    connect(m_ui->cbPrimary, &QComboBox::currentIndexChanged, this, &TMainForm::keepLanguagesApart);
}

void TMainForm::keepLanguagesApart()
{
    // The rows stay where they are, since a row is a language: the primary's is disabled.
    const int primary = m_ui->cbPrimary->currentIndex();
    if (auto *rows = qobject_cast<QStandardItemModel *>(m_ui->cbSecondary->model()))
        for (int row = 0; row < rows->rowCount(); ++row)
            rows->item(row)->setEnabled(row != primary);
    if (state.bilingual && m_ui->cbSecondary->currentIndex() == primary)
        m_ui->cbSecondary->setCurrentIndex((primary + 1) % m_ui->cbSecondary->count());
}

void TMainForm::setupStatusBar()
{
    m_statusPanel->setAccessibleName(QString::fromUtf8("状态(Status)"));
    m_statusPanel->setMinimumWidth(50);
    m_ui->Status->addPermanentWidget(m_statusPanel, 1);
    m_lengthsPanel->setObjectName(QStringLiteral("lengthsPanel"));
    m_lengthsPanel->setAccessibleName(QString::fromUtf8("摘要长度(Length)"));
    m_ui->Status->addPermanentWidget(m_lengthsPanel);
}

void TMainForm::setupCheckPanel()
{
    m_checkPanel = new CheckPanel(m_ui->Editor, this);
    addDockWidget(Qt::RightDockWidgetArea, m_checkPanel);
    m_checkPanel->hide();
    connect(&SpellChecker::instance(), &SpellChecker::dictionaryMissing, m_checkPanel,
            &CheckPanel::noteMissingDictionary);
}

void TMainForm::setupEditActions()
{
    m_copyLatexAction = new QAction(QString::fromUtf8("复制为LaTeX(Copy as &LaTeX)"), this);
    m_copyLatexAction->setObjectName(QStringLiteral("copyLatexAction"));
    connect(m_copyLatexAction, &QAction::triggered, this, [this] { copyAbstractAsLatex(*m_ui->Editor->document()); });
    m_copyMarkdownAction = new QAction(QString::fromUtf8("复制为Markdown(Copy as &Markdown)"), this);
    m_copyMarkdownAction->setObjectName(QStringLiteral("copyMarkdownAction"));
    connect(m_copyMarkdownAction, &QAction::triggered, this,
            [this] { copyAbstractAsMarkdown(*m_ui->Editor->document()); });

    m_checkAction = new QAction(QIcon(QStringLiteral(":/pictures/check.png")),
                                QString::fromUtf8("检查摘要(&Check abstract)"), this);
    m_checkAction->setObjectName(QStringLiteral("checkAction"));
    m_checkAction->setShortcut(QKeySequence(Qt::Key_F7));
    connect(m_checkAction, &QAction::triggered, m_checkPanel, &CheckPanel::showPanel);
    m_tidyAction = new QAction(QString::fromUtf8("整理摘要(&Tidy abstract)"), this);
    m_tidyAction->setObjectName(QStringLiteral("tidyAction"));
    connect(m_tidyAction, &QAction::triggered, m_checkPanel, &CheckPanel::tidy);

    m_ui->Edit1->addActions({m_copyLatexAction, m_copyMarkdownAction});
    m_ui->Edit1->addSeparator();
    m_ui->Edit1->addActions({m_checkAction, m_tidyAction});
    addSubmissionCopyActions(m_ui->Edit1, m_ui->Editor->document(), [this] { return m_checkPanel->profile(); });
    connect(m_checkPanel, &CheckPanel::checked, this, &TMainForm::showCheckResult);
    connect(m_checkPanel, &CheckPanel::questionClicked, this,
            [this](int question, int language) { showQuestionOf(Generator, *m_ui->Editor, question, language); });
    showCheckResult();
}

void TMainForm::setupToolBar()
{
    // A flat picture button like the others, after the lists.
    m_checkButton = new QToolButton(m_ui->ToolBar1);
    m_checkButton->setObjectName(QStringLiteral("checkButton"));
    m_checkButton->setAccessibleName(QString::fromUtf8("检查(Check)"));
    m_checkButton->setToolTip(QString::fromUtf8("检查(Check)"));
    m_checkButton->setIcon(m_checkAction->icon());
    m_checkButton->setIconSize(m_ui->btnPrint->iconSize());
    m_checkButton->setFixedSize(m_ui->btnPrint->size().expandedTo(m_ui->btnPrint->minimumSize()));
    m_checkButton->setFocusPolicy(Qt::NoFocus);
    m_checkButton->setAutoRaise(true);
    const int end = m_ui->toolBarLayout->indexOf(m_ui->ToolBarEnd);
    m_ui->toolBarLayout->insertSpacing(end, 6);
    m_ui->toolBarLayout->insertWidget(end + 1, m_checkButton, 0, Qt::AlignTop);
    connect(m_checkButton, &QToolButton::clicked, m_checkPanel, &CheckPanel::showPanel);
}

void TMainForm::showCheckResult()
{
    m_lengthsPanel->setText(m_checkPanel->lengthsText());
    m_lengthsPanel->setToolTip(m_checkPanel->countsText());
    m_tidyAction->setEnabled(m_checkPanel->canTidy());
}

RichLineEditor *TMainForm::editor() const
{
    return m_ui->Editor;
}

QComboBox *TMainForm::primaryList() const
{
    return m_ui->cbPrimary;
}

QComboBox *TMainForm::secondaryList() const
{
    return m_ui->cbSecondary;
}

QString TMainForm::statusText() const
{
    return m_statusPanel->text();
}

void TMainForm::setStatusText(const QString &text)
{
    m_statusPanel->setText(text);
}

void TMainForm::pickTemplateSet(int index)
{
    m_ui->cbTemplate->setCurrentIndex(index);
    cbTemplateChange();
}

void TMainForm::pickLanguages(bool twoLanguages, int primary, int secondary)
{
    m_ui->cbLanguage->setCurrentIndex(twoLanguages ? 1 : 0);
    cbLanguageChange();
    m_ui->cbPrimary->setCurrentIndex(primary);
    m_ui->cbSecondary->setCurrentIndex(secondary);
}

void TMainForm::initRecord()
{
    ::initRecord(state);
}

std::string TMainForm::templatePathOf(int index)
{
    return state.startDir + '/' + state.setDirs[size_t(index)] + '/';
}

void TMainForm::FormCreate()
{
    state.startDir = QFile::encodeName(startDirectory()).toStdString();
    m_ui->Editor->clearLines();
    m_ui->Editor->document()->clearUndoRedoStacks();
    m_ui->Editor->document()->setModified(false);
    m_ui->Editor->setAttributes(
        TextAttributes{.face = QStringLiteral("Arial"), .pointSize = 10, .charset = ANSI_CHARSET});
    m_ui->cbTemplate->clear();
    m_ui->cbLanguage->setCurrentIndex(0);
    m_ui->cbPrimary->setCurrentIndex(0);
    m_ui->cbSecondary->setCurrentIndex(0);
    state.saved = true;
    state.bilingual = false;

    // A missing or unreadable list counts as an empty one.
    const std::vector<TemplateSet> sets
        = readSetList(readFileBytes(pathFromBytes(state.startDir + "/list.lst")).value_or(std::string()));
    state.setCount = int32_t(sets.size());
    for (size_t i = 0; i < sets.size(); ++i) {
        state.setDirs[i] = sets[i].folder;
        m_ui->cbTemplate->addItem(CodePage::toUnicode(GB2312_CHARSET, sets[i].displayName));
    }
    m_ui->cbTemplate->setCurrentIndex(sets.empty() ? -1 : 0);
    state.templatePath = templatePathOf(0);
    initRecord();
    m_savedAnswers.remember();
}

void TMainForm::FormShow()
{
    showForm(AboutBox);
    while (AboutBox->isVisible())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void TMainForm::showEvent(QShowEvent *event)
{
    // Spontaneous shows (restoring a minimized window) are no start-up.
    if (!event->spontaneous())
        FormShow();
    QMainWindow::showEvent(event);
}

void TMainForm::cbLanguageChange()
{
    const bool twoLanguages = m_ui->cbLanguage->currentIndex() == 1;
    state.bilingual = twoLanguages;
    m_ui->cbSecondary->setEnabled(twoLanguages);
    m_ui->lbSecondary->setEnabled(twoLanguages);
    keepLanguagesApart();
}

void TMainForm::cbTemplateChange()
{
    state.templatePath = templatePathOf(m_ui->cbTemplate->currentIndex());
}

void TMainForm::EditorChange()
{
    state.saved = false;
    setStatusText(QString::fromUtf8("文件尚未保存。| File not yet saved."));
}

void TMainForm::FormCloseQuery(bool &canClose)
{
    if (state.saved) {
        canClose = true;
        return;
    }
    // Save is what the user most likely wants, so it takes Enter; Discard has to be chosen.
    Question question;
    question.title = QString::fromUtf8("退出(Exit)");
    question.text = QString::fromUtf8("文件尚未存盘。退出前要保存摘要吗?") + QLatin1Char('\r')
                    + QStringLiteral("File not yet saved. Save the abstract before you exit?");
    question.buttons = {{QMessageBox::Save, QString::fromUtf8("保存(&Save)")},
                        {QMessageBox::Discard, QString::fromUtf8("不保存(&Discard)")},
                        {QMessageBox::Cancel, QString::fromUtf8("取消(Cancel)")}};
    question.defaultButton = QMessageBox::Save;
    switch (dialogs().ask(this, question)) {
    case QMessageBox::Save:
        // A save that is cancelled or fails keeps the program open.
        canClose = saveAbstract();
        break;
    case QMessageBox::Discard:
        canClose = true;
        break;
    default:
        canClose = false;
    }
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    bool canClose = false;
    FormCloseQuery(canClose);
    event->setAccepted(canClose);
}

bool TMainForm::eventFilter(QObject *watched, QEvent *event)
{
    // The menu's shortcuts come before the editor's own keys: Ctrl+C copies the whole
    // abstract, Ctrl+V and Ctrl+Z run Paste and Undo. Leaving the override unaccepted
    // lets the shortcut through.
    if (watched == m_ui->Editor && event->type() == QEvent::ShortcutOverride) {
        const QKeySequence pressed(static_cast<QKeyEvent *>(event)->keyCombination());
        for (const QAction *action : findChildren<QAction *>())
            if (!action->shortcut().isEmpty() && action->shortcut() == pressed)
                return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::AboutZAVRO1Click()
{
    showForm(AboutBox);
}

TGenerator *TMainForm::wizard()
{
    if (!Generator) {
        Generator = new TGenerator(SpellChecker::instance());
        // Closing the main window ends the program, whatever else is on the screen.
        Generator->setAttribute(Qt::WA_QuitOnClose, false);
        Generator->setMainWindowControls(editor(), primaryList(), secondaryList());
        // The insertion editor marks and corrects spelling as the main editor does.
        for (RichLineEditor *insertion : Generator->insertionEditor()->editors())
            new SpellingMarks(insertion, SpellChecker::instance());
    }
    return Generator;
}

TReadme *TMainForm::readme()
{
    if (!Readme)
        Readme = new TReadme;
    return Readme;
}

void TMainForm::ReadmeFile1Click()
{
    showForm(readme());
}

void TMainForm::Exit1Click()
{
    close();
}

void TMainForm::Undo1Click()
{
    m_ui->Editor->undo();
}

void TMainForm::Clear1Click()
{
    m_ui->Editor->clearLines();
}

void TMainForm::Copy1Click()
{
    QTextCursor cursor = m_ui->Editor->textCursor();
    cursor.select(QTextCursor::Document);
    m_ui->Editor->setTextCursor(cursor);
    m_ui->Editor->copy();
    cursor.movePosition(QTextCursor::Start);
    m_ui->Editor->setTextCursor(cursor);
    m_ui->Editor->ensureCursorVisible();
}

void TMainForm::N3Click()
{
    m_ui->Editor->paste();
}

void TMainForm::btnNewClick()
{
    New1Click();
}

QStringList TMainForm::inittemplate()
{
    state.priLang = int16_t(m_ui->cbPrimary->currentIndex());
    state.secLang = int16_t(m_ui->cbSecondary->currentIndex());
    QStringList problems;
    // Every sentence would be written twice.
    if (state.bilingual && state.priLang == state.secLang)
        problems += QString::fromUtf8("两种语言不能相同(The two languages must differ): %1")
                        .arg(m_ui->cbPrimary->currentText());
    if (const std::optional<QString> problem = loadLanguageLibrary(state.priLang, state.priTemplate))
        problems += *problem;
    if (state.bilingual)
        if (const std::optional<QString> problem = loadLanguageLibrary(state.secLang, state.secTemplate))
            problems += *problem;
    return problems;
}

bool TMainForm::loadLibraries()
{
    const QStringList problems = inittemplate();
    if (problems.isEmpty()) {
        addLibraryWordsToSpelling();
        return true;
    }
    // No page of a library that is no longer loaded stays on the screen.
    if (Generator && Generator->isVisible())
        Generator->close();
    Application::showError(problems.join(QLatin1Char('\n')));
    return false;
}

void TMainForm::addLibraryWordsToSpelling()
{
    SpellChecker &checker = SpellChecker::instance();
    checker.addKnownWords(state.priLang, libraryWords(state.priTemplate, state.priLang));
    if (state.bilingual)
        checker.addKnownWords(state.secLang, libraryWords(state.secTemplate, state.secLang));
}

void TMainForm::startWizard()
{
    TGenerator *shown = wizard();
    if (shown->isVisible())
        shown->restart();
    showForm(shown);
}

void TMainForm::New1Click()
{
    if (!mayReplaceAnswers(QString::fromUtf8("新建摘要(New abstract)")) || !loadLibraries())
        return;
    initRecord();
    m_savedAnswers.remember();
    startWizard();
}

void TMainForm::Modifyabstract1Click()
{
    if (loadLibraries())
        startWizard();
}

void TMainForm::New2Click()
{
    if (!mayReplaceAnswers(QString::fromUtf8("打开模板(Open template)")) || !loadLibraries())
        return;
    // The libraries beneath a wizard on the screen have changed, whatever comes next.
    if (Generator && Generator->isVisible())
        Generator->restart();
    offerOpenFolder(OpenDlg, pathOf(state.templatePath));
    const std::optional<QString> fileName = dialogs().openFile(this, OpenDlg);
    if (!fileName)
        return;
    OpenDlg.fileName = *fileName;
    rememberFolder(OpenDlg, *fileName);
    // A folder, a FIFO or a device is never opened: a read from a FIFO could wait for ever.
    if (const FileKind kind = fileKind(*fileName); kind != FileKind::Regular) {
        if (kind != FileKind::Missing)
            Application::showError(notRegularFileMessage(*fileName, kind));
        return;
    }
    TemplateFile file;
    try {
        std::ifstream in(fileNameBytes(*fileName).toStdString(), std::ios::binary);
        file = readTemplateFile(in);
    } catch (const CustomTemplateError &error) {
        Application::showError(templateProblem(*fileName, error, LanguageTable[size_t(state.priLang)].charset));
        return;
    }
    if (!offerTemplateChoice(file.trailer.trailer))
        return;
    applyTemplateFile(file);
    startWizard();
}

std::string TMainForm::setFolder() const
{
    const int index = m_ui->cbTemplate->currentIndex();
    return index >= 0 && index < state.setCount ? state.setDirs[size_t(index)] : std::string();
}

bool TMainForm::offerTemplateChoice(const TemplateTrailer &trailer)
{
    const auto *found = std::find(state.setDirs.begin(), state.setDirs.begin() + state.setCount, trailer.set);
    const int set = found == state.setDirs.begin() + state.setCount ? -1 : int(found - state.setDirs.begin());
    const int primary = languageByStem(trailer.primary);
    const int secondary = trailer.secondary.empty() ? -1 : languageByStem(trailer.secondary);
    const bool twoLanguages = secondary >= 0;
    // What this program does not know (a set it lacks, a language of a later version) is not offered.
    if (set < 0 || primary < 0 || (!trailer.secondary.empty() && secondary < 0))
        return true;
    if (set == m_ui->cbTemplate->currentIndex() && primary == state.priLang && twoLanguages == state.bilingual
        && (!twoLanguages || secondary == state.secLang))
        return true;
    QString languages = m_ui->cbPrimary->itemText(primary);
    if (twoLanguages)
        languages += QStringLiteral(" + ") + m_ui->cbPrimary->itemText(secondary);
    const QString question = QString::fromUtf8("这个模板保存时用的是模板集“%1”和%2。要切换过去吗?\n"
                                               "This template was saved with the template set “%1” and %2. "
                                               "Switch to them?")
                                 .arg(m_ui->cbTemplate->itemText(set), languages);
    if (dialogs().confirm(this, QString::fromUtf8("打开模板(Open template)"), question) != QMessageBox::Yes)
        return true;
    pickTemplateSet(set);
    pickLanguages(twoLanguages, primary, twoLanguages ? secondary : m_ui->cbSecondary->currentIndex());
    return loadLibraries();
}

void TMainForm::applyTemplateFile(const TemplateFile &file)
{
    applyTemplateAnswers(state, file.answers);
    applyTrailer(state, file.trailer.trailer);
    m_savedAnswers.remember();
    if (file.trailer.problem)
        setStatusText(
            QString::fromUtf8("模板末尾的附加信息无法读取，已略过(The template's trailer was passed over): %1")
                .arg(QString::fromStdString(*file.trailer.problem)));
}

bool TMainForm::mayReplaceAnswers(const QString &command)
{
    if (!m_savedAnswers.changed())
        return true;
    switch (askToSaveAnswers(this, command)) {
    case QMessageBox::Save:
        return saveAnswers();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void TMainForm::setupOpenAbstract()
{
    OpenAbstractDlg = openAbstractDialogSetup();
    m_openAbstractAction = new QAction(QString::fromUtf8("打开摘要(Open abstract)…"), this);
    m_openAbstractAction->setObjectName(QStringLiteral("openAbstractAction"));
    m_openAbstractAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    m_ui->File1->insertAction(m_ui->New2, m_openAbstractAction);
    connect(m_openAbstractAction, &QAction::triggered, this, &TMainForm::openAbstractFile);
}

void TMainForm::setupLinkedChoices()
{
    m_linkedChoicesAction = new QAction(QString::fromUtf8("联动选择(&Linked choices)"), this);
    m_linkedChoicesAction->setObjectName(QStringLiteral("linkedChoicesAction"));
    m_linkedChoicesAction->setToolTip(
        QString::fromUtf8("双语种时，在一种语言中选择的选项在另一种语言中同步选择 (In two-language mode, a pick in one "
                          "language picks the same alternative in the other)"));
    m_linkedChoicesAction->setCheckable(true);
    m_linkedChoicesAction->setChecked(linkedChoicesEnabled());
    m_ui->Edit1->addSeparator();
    m_ui->Edit1->addAction(m_linkedChoicesAction);
    connect(m_linkedChoicesAction, &QAction::toggled, this, &setLinkedChoicesEnabled);
}

void TMainForm::openAbstractFile()
{
    if (OpenAbstractDlg.directory.isEmpty())
        OpenAbstractDlg.directory = SaveDlg.directory.isEmpty() ? pathOf(state.startDir) : SaveDlg.directory;
    const std::optional<QString> fileName = openAbstract(this, *m_ui->Editor, OpenAbstractDlg);
    if (!fileName)
        return;
    // Save as offers the file again, and asks before it replaces it.
    SaveDlg.fileName = *fileName;
    SaveDlg.directory = OpenAbstractDlg.directory;
    state.saved = true;
    setStatusText(QString::fromUtf8("摘要已打开。| Abstract opened."));
}

void TMainForm::N6Click()
{
    saveAnswers();
}

bool TMainForm::saveAnswers()
{
    offerSaveFolder(SaveTemplateDlg, pathOf(state.templatePath));
    const std::optional<QString> fileName = chooseFileToSave(this, SaveTemplateDlg);
    return fileName && saveTemplate(*fileName);
}

bool TMainForm::saveTemplate(const QString &fileName)
{
    const std::string bytes = templateFileBytes(state, setFolder());
    if (!saveOrReport(fileName, QByteArrayView(bytes.data(), qsizetype(bytes.size()))))
        return false;
    m_savedAnswers.remember();
    return true;
}

void TMainForm::loadTemplate(const QString &fileName)
{
    // Read from the file as it goes: a huge file is refused without being held.
    std::ifstream in(fileNameBytes(fileName).toStdString(), std::ios::binary);
    applyTemplateFile(readTemplateFile(in));
}

void TMainForm::Saveas1Click()
{
    saveAbstract();
}

bool TMainForm::saveAbstract()
{
    offerSaveFolder(SaveDlg, pathOf(state.startDir));
    const std::optional<QString> fileName = chooseFileToSave(this, SaveDlg);
    if (!fileName || !reportSave(*fileName, saveDocument(*m_ui->Editor->document(), *fileName)))
        return false;
    state.saved = true;
    setStatusText(QString::fromUtf8("文件已经保存。| File saved."));
    return true;
}

void TMainForm::Print1Click()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(printTitle());
    if (!dialogs().print(this, printer))
        return;
    if (const std::optional<QString> failure = printDocument(*m_ui->Editor->document(), printer)) {
        const QString target = printer.outputFileName().isEmpty() ? printer.printerName()
                                                                  : QDir::toNativeSeparators(printer.outputFileName());
        Application::showError(QString::fromUtf8("无法打印(Cannot print) %1:\n%2").arg(target, *failure));
    }
}
