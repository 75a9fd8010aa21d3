// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/savedanswers.h"
#include "platform/widgets/dialogs.h"

#include <QMainWindow>
#include <QStringList>

#include <string>

class CheckPanel;
struct TemplateFile;
struct TemplateTrailer;
class QAction;
class QComboBox;
class QLabel;
class QToolButton;
class RichLineEditor;
class SpellingMarks;
class TGenerator;
class TReadme;

namespace Ui {
class TMainForm;
}

/// The main window: the abstract's editor, the template-set and language lists, the
/// menu and tool-bar commands, the status panel that tells whether the abstract has been
/// saved, and the check of the abstract. Its form lays out the window and the menus'
/// first items; the commands that came later are added here, in one place. Closing it
/// ends the program.
class TMainForm final : public QMainWindow
{
    Q_OBJECT

public:
    /// Builds the window hidden and runs FormCreate.
    explicit TMainForm(QWidget *parent = nullptr);
    ~TMainForm() override;

    /// The abstract's editor, which the wizard writes.
    RichLineEditor *editor() const;
    /// The language lists; an entry's position is its LanguageTable row.
    QComboBox *primaryList() const;
    QComboBox *secondaryList() const;
    /// The check of the abstract, docked beside the editor.
    CheckPanel *checkPanel() const { return m_checkPanel; }

    /// The wizard (`Generator`), created hidden on the first call and given this window's
    /// editor and language lists; start-up spares the cost until it is needed.
    TGenerator *wizard();
    /// The readme viewer (`Readme`), created hidden on the first call.
    TReadme *readme();

    /// The text of the status bar's one panel.
    QString statusText() const;
    void setStatusText(const QString &text);

    /// Picks template set `index` in the set list, as a user does.
    void pickTemplateSet(int index);
    /// Picks the language mode and the two languages (LanguageTable rows), as a user does.
    void pickLanguages(bool twoLanguages, int primary, int secondary);

    /// Clears all answers and insertions.
    void initRecord();

    /// Loads the question library of the primary language, and in two-language mode that
    /// of the secondary language, from the chosen template set; the languages are taken
    /// from the language lists. The result names every library that cannot be opened and
    /// a library that holds no question; it is empty when the wizard can run.
    QStringList inittemplate();

    /// Writes every answer and insertion as a custom template of 720 lines, then its
    /// trailer (skipped questions, set, languages, the characters that the code pages
    /// lost). A failure is shown in the error box and leaves an existing file as it was;
    /// the result is whether the file was written.
    bool saveTemplate(const QString &fileName);
    /// Reads the custom template `fileName`, then replaces every answer, insertion and
    /// skip with it. A number line that holds no number throws CustomTemplateError and
    /// changes nothing; a file that cannot be read reads as empty. A malformed trailer is
    /// passed over with a line in the status bar.
    void loadTemplate(const QString &fileName);

    /// The save dialog's settings of Save as and of Save template, each command with its
    /// own: the name that it chose last is offered again.
    FileDialogSetup SaveDlg;
    FileDialogSetup SaveTemplateDlg;
    /// The open dialog's settings for custom templates.
    FileDialogSetup OpenDlg;
    /// The open dialog's settings for abstracts.
    FileDialogSetup OpenAbstractDlg;

public slots:
    /// "退出(E&xit)": asks the window to close; FormCloseQuery decides.
    void Exit1Click();
    /// Start-up: the start directory, list.lst, the lists' first entries, cleared answers.
    void FormCreate();
    /// A pick in the language-mode list: one or two languages.
    void cbLanguageChange();
    /// "新建摘要(&New abstract)": loads the libraries, clears the answers and starts the
    /// wizard at question 1.
    void New1Click();
    /// The tool bar's New button: the same as New abstract.
    void btnNewClick();
    /// Copies the whole abstract, whatever is selected, and puts the caret at its start.
    void Copy1Click();
    /// Prints the whole abstract as one job, after the print dialog.
    void Print1Click();
    /// Saves the whole abstract as an RTF document under a name that the user chooses.
    void Saveas1Click();
    /// Asks before an unsaved abstract is lost: Save (the default), Discard or Cancel;
    /// `canClose` is false unless it may close.
    void FormCloseQuery(bool &canClose);
    /// Any change of the editor's text marks the abstract unsaved.
    void EditorChange();
    /// A pick in the template-set list: the libraries come from that set from now on.
    void cbTemplateChange();
    /// Shows the About box, or brings it to the front.
    void AboutZAVRO1Click();
    /// Undoes the editor's last change.
    void Undo1Click();
    /// Pastes the clipboard at the caret.
    void N3Click();
    /// Empties the editor without asking.
    void Clear1Click();
    /// Shows the About box as the opening screen and returns once it has been dismissed.
    void FormShow();
    /// Shows the readme viewer, or brings it to the front.
    void ReadmeFile1Click();
    /// "打开模板(&Open template)": loads the libraries, reads a custom template that the
    /// user chooses and starts the wizard at question 1 with its answers.
    void New2Click();
    /// "保存模板(Sa&ve template)...": saves the answers as a custom template.
    void N6Click();
    /// "修改摘要(&Modify abstract)": loads the libraries and starts the wizard at
    /// question 1 with the answers kept.
    void Modifyabstract1Click();
    /// "打开摘要(Open abstract)…": reads a saved abstract into the editor, after asking
    /// when the editor holds unsaved work, and marks it saved.
    void openAbstractFile();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setupColors();
    /// Disables the primary language's row in the secondary list, and in two-language
    /// mode moves the secondary off it.
    void keepLanguagesApart();
    void connectCommands();
    /// The status bar: the saved panel, then the check's lengths.
    void setupStatusBar();
    /// The commands that the Edit menu has after Paste: Copy as LaTeX and Markdown, then
    /// the check of the abstract and tidy.
    void setupEditActions();
    /// "打开摘要(Open abstract)…" after Modify abstract in the File menu.
    void setupOpenAbstract();
    /// The Edit menu's option of linked choices in two-language mode.
    void setupLinkedChoices();
    /// The check's button after the tool bar's lists.
    void setupToolBar();
    /// The check panel, docked on the right and hidden until it is asked for.
    void setupCheckPanel();
    /// Shows the last check's lengths and whether tidy has anything to change.
    void showCheckResult();
    /// startDir + "/" + the folder of template set `index` + "/".
    static std::string templatePathOf(int index);
    /// inittemplate for a command that starts the wizard: on a problem the wizard is
    /// closed, the problem shown, and the result is false.
    bool loadLibraries();
    /// The words of the loaded libraries never count as spelling mistakes.
    void addLibraryWordsToSpelling();
    /// Shows the wizard at question 1; one on the screen starts again there.
    void startWizard();
    /// The folder of the chosen template set; empty when there is none.
    std::string setFolder() const;
    /// Offers to switch to the template set and languages that a template was saved with,
    /// where they differ from the chosen ones; on Yes they are picked and the libraries
    /// loaded again. False when those libraries cannot be loaded.
    bool offerTemplateChoice(const TemplateTrailer &trailer);
    /// Replaces the answers with a template's and says in the status bar when its trailer
    /// was passed over.
    void applyTemplateFile(const TemplateFile &file);
    /// Whether `command` may replace the answers: when they changed since they were last
    /// saved, the user saves them as a template first or discards them. False on Cancel
    /// and when the save is cancelled or fails.
    bool mayReplaceAnswers(const QString &command);
    /// Save template's dialogs and file; the result is whether the answers were saved.
    bool saveAnswers();
    /// Save as's dialogs and document; the result is whether the abstract was saved.
    bool saveAbstract();

    Ui::TMainForm *m_ui;
    QLabel *m_statusPanel;
    QLabel *m_lengthsPanel;
    QAction *m_copyLatexAction = nullptr;
    QAction *m_copyMarkdownAction = nullptr;
    QAction *m_checkAction = nullptr;
    QAction *m_openAbstractAction = nullptr;
    QAction *m_linkedChoicesAction = nullptr;
    QAction *m_tidyAction = nullptr;
    QToolButton *m_checkButton = nullptr;
    CheckPanel *m_checkPanel = nullptr;
    SpellingMarks *m_spellingMarks = nullptr;
    SavedAnswers m_savedAnswers;
};

/// The main window, created first at start-up.
extern TMainForm *MainForm;
