// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/batch.h"

#include "app/batchcheck.h"
#include "app/mainform.h"
#include "data/languagetable.h"
#include "data/state.h"
#include "export/documenttypes.h"
#include "export/exportformats.h"
#include "platform/core/filename.h"
#include "platform/core/languagenames.h"
#include "platform/widgets/richlineeditor.h"
#include "platform/widgets/scripteddialogs.h"
#include "wizard/generator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <exception>

namespace {

QString displayPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

/// A message of the program's error box as one line.
QString oneLine(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text;
}

int setIndexOf(const QString &folder)
{
    const std::string bytes = QFile::encodeName(folder).toStdString();
    for (int i = 0; i < state.setCount; ++i)
        if (state.setDirs[size_t(i)] == bytes)
            return i;
    return -1;
}

QString knownSets()
{
    QStringList folders;
    for (int i = 0; i < state.setCount; ++i)
        folders += QFile::decodeName(QByteArray::fromStdString(state.setDirs[size_t(i)]));
    return folders.isEmpty() ? QStringLiteral("none") : folders.join(QLatin1String(", "));
}

int languageOf(const QString &stem)
{
    return languageByStem(stem.toLower().toStdString());
}

/// `name` from the current folder, by its characters alone: QFileInfo would take a name
/// through the system's encoding and lose the bytes that are not UTF-8.
QString absolutePath(const QString &name)
{
    return QDir::cleanPath(QDir::isAbsolutePath(name) ? name : QDir::currentPath() + u'/' + name);
}

QtMessageHandler qtMessageHandler = nullptr;

void keepSeriousMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtCriticalMsg && type != QtFatalMsg)
        return;
    if (qtMessageHandler)
        qtMessageHandler(type, context, message);
    else
        std::fputs((message + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
}

/// One batch run, step by step; each step gives the reason of a failure or nothing.
class BatchRun
{
public:
    explicit BatchRun(const BatchJob &job)
        : m_job(job)
        , m_answers(absolutePath(job.answers))
        , m_output(job.output.isEmpty() ? QString() : absolutePath(job.output))
    {
    }

    std::optional<QString> run()
    {
        using Step = std::optional<QString> (BatchRun::*)();
        for (const Step step :
             {&BatchRun::checkOutput, &BatchRun::chooseSet, &BatchRun::chooseLanguages, &BatchRun::checkAnswers,
              &BatchRun::openAnswers, &BatchRun::passQuestions, &BatchRun::checkAndTidy, &BatchRun::save})
            if (std::optional<QString> failure = (this->*step)())
                return failure;
        return std::nullopt;
    }

private:
    std::optional<QString> checkOutput()
    {
        if (m_job.output.isEmpty() && m_job.check)
            return std::nullopt;
        if (const DocumentType *type = documentTypeOf(m_output); type && type->batch)
            return std::nullopt;
        return QStringLiteral("the output file must end in %1: %2")
            .arg(batchExtensionList(), displayPath(m_job.output));
    }

    std::optional<QString> chooseSet()
    {
        const int index = setIndexOf(m_job.set);
        if (index < 0)
            return QStringLiteral("unknown template set '%1'; list.lst in %2 offers: %3")
                .arg(m_job.set, displayPath(QFile::decodeName(QByteArray::fromStdString(state.startDir))), knownSets());
        MainForm->pickTemplateSet(index);
        return std::nullopt;
    }

    std::optional<QString> chooseLanguages()
    {
        const bool twoLanguages = !m_job.secondary.isEmpty();
        const int primary = languageOf(m_job.primary);
        const int secondary = twoLanguages ? languageOf(m_job.secondary) : 0;
        for (const auto &[stem, row] : {std::pair(m_job.primary, primary), std::pair(m_job.secondary, secondary)})
            if (row < 0)
                return QStringLiteral("unknown language '%1'; the languages are %2").arg(stem, fileStemList());
        if (twoLanguages && primary == secondary)
            return QStringLiteral("the secondary language must differ from the primary one: %1").arg(m_job.primary);
        MainForm->pickLanguages(twoLanguages, primary, secondary);
        return std::nullopt;
    }

    std::optional<QString> checkAnswers()
    {
        const auto problem = [&](const QString &reason) {
            return QStringLiteral("cannot read the answers file %1: %2").arg(displayPath(m_job.answers), reason);
        };
        // Only a regular file is opened: a read from a FIFO or a device could wait for ever.
        const FileKind kind = fileKind(m_answers);
        if (kind == FileKind::Missing)
            return problem(QStringLiteral("no such file"));
        if (kind != FileKind::Regular)
            return problem(QStringLiteral("it is %1, not a file").arg(describeFileKind(kind)));
        if (const std::optional<QString> reason = cannotRead(m_answers))
            return problem(*reason);
        return std::nullopt;
    }

    std::optional<QString> openAnswers()
    {
        m_dialogs.queueOpen(m_answers);
        MainForm->New2Click();
        // Before the dialog the command loads the libraries; after it, the answers.
        const bool fileChosen = !m_dialogs.callsOf(ScriptedDialogs::Call::Kind::Open).empty();
        if (std::optional<QString> failure = reported())
            return fileChosen
                       ? QStringLiteral("malformed answers file %1: %2").arg(displayPath(m_job.answers), *failure)
                       : failure;
        // A command that stopped before the wizard may not have created it.
        if (!Generator || !Generator->isVisible())
            return QStringLiteral("the wizard did not start");
        return std::nullopt;
    }

    std::optional<QString> passQuestions()
    {
        // Next on the last question closes the wizard.
        for (int clicks = 0; clicks <= MaxQuestions && Generator->isVisible(); ++clicks)
            Generator->clickNext();
        if (std::optional<QString> failure = reported())
            return failure;
        if (Generator->isVisible())
            return QStringLiteral("the wizard did not finish");
        return std::nullopt;
    }

    std::optional<QString> checkAndTidy() { return ::checkAndTidy(m_job, *MainForm->editor()->document()); }

    std::optional<QString> save()
    {
        if (m_job.output.isEmpty())
            return std::nullopt;
        if (!m_job.language.isEmpty())
            return saveOneLanguage(m_job, *MainForm->editor()->document());
        m_dialogs.queueSave(m_output);
        m_dialogs.queueConfirm(QMessageBox::Yes); // asked only when the file exists
        MainForm->Saveas1Click();
        if (std::optional<QString> failure = reported())
            return failure;
        if (!state.saved)
            return QStringLiteral("cannot write %1").arg(displayPath(m_job.output));
        return std::nullopt;
    }

    /// What the program's error box was asked to show since the last look, if anything.
    std::optional<QString> reported()
    {
        const std::vector<ScriptedDialogs::Call> errors = m_dialogs.callsOf(ScriptedDialogs::Call::Kind::Critical);
        m_dialogs.clearCalls();
        if (errors.empty())
            return std::nullopt;
        return oneLine(errors.front().text);
    }

    const BatchJob &m_job;
    const QString m_answers;
    const QString m_output;
    ScriptedDialogs m_dialogs;
};

} // namespace

void prepareBatchRun()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's notes about the offscreen platform and the session would break the promise
    // of one line on stderr for a failure and none for a success.
    qtMessageHandler = qInstallMessageHandler(keepSeriousMessages);
}

std::optional<QString> runBatch(const BatchJob &job)
{
    try {
        return BatchRun(job).run();
    } catch (const std::exception &error) {
        return oneLine(QString::fromUtf8(error.what()));
    }
}

void printProblem(const QString &problem)
{
    std::fputs((QStringLiteral("abstractix: ") + problem + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
}

int runBatchCommand(const BatchJob &job)
{
    const std::optional<QString> failure = runBatch(job);
    if (!failure)
        return 0;
    printProblem(*failure);
    return 1;
}
