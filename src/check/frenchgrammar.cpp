// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/frenchgrammar.h"

#include "platform/core/languagenames.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QStandardPaths>
#include <QTimer>

#include <utility>

namespace {

// Grammalecte as a server: a request is a line of JSON with a paragraph, its answer a line
// of ASCII JSON with the mistakes, placed in UTF-16 code units as the editor counts them.
// The first paragraph after loading takes a quarter of a second more than the next ones,
// so one is checked before the answer that it is ready.
//
// Rule families that are off: the typography that the language's style sheet already
// checks, where Grammalecte would repeat the check or overrule a writer's choice: the
// typographic apostrophe (apos), spaces and non-breaking spaces (esp, nbsp, unit, num:
// "12 mois", "1 204") and typography (typo: "12e", the point of ".csv", "25(OH)D").
constexpr char BridgeScript[] = R"(import json, sys
def answer(reply):
    sys.stdout.write(json.dumps(reply) + "\n")
    sys.stdout.flush()
try:
    import grammalecte
    engine = grammalecte.GrammarChecker("fr").getGCEngine()
    engine.setOptions({name: False for name in ("apos", "esp", "nbsp", "num", "typo", "unit")})
    list(engine.parse("Les résultats montrent que les patients a été traités.", "FR"))
except Exception as error:
    answer({"error": str(error)})
    sys.exit(1)
answer({"ready": True})
def utf16(text, index):
    return len(text[:index].encode("utf-16-le")) // 2
for line in sys.stdin.buffer:
    text = json.loads(line.decode("utf-8"))["text"]
    errors = []
    for error in engine.parse(text, "FR"):
        start, end = utf16(text, error["nStart"]), utf16(text, error["nEnd"])
        errors.append({"start": start, "length": end - start, "rule": error["sRuleId"],
                       "message": error["sMessage"], "suggestions": error["aSuggestions"][:3]})
    answer({"errors": errors})
)";

// Loading takes half a second; a machine busy with other work may need many times that.
constexpr int StartTimeout = 20000;
constexpr int DefaultAnswerTimeout = 2000;

bool isFrenchParagraph(const AbstractLine &line)
{
    return line.language == Language::French && !line.keywords && !line.text.trimmed().isEmpty();
}

QList<GrammarError> errorsOf(const QJsonArray &array)
{
    QList<GrammarError> errors;
    for (const QJsonValue &value : array) {
        const QJsonObject object = value.toObject();
        GrammarError error;
        error.start = object.value(QStringLiteral("start")).toInt();
        error.length = object.value(QStringLiteral("length")).toInt();
        error.rule = object.value(QStringLiteral("rule")).toString();
        error.message = object.value(QStringLiteral("message")).toString();
        for (const QJsonValue &suggestion : object.value(QStringLiteral("suggestions")).toArray())
            error.suggestions += suggestion.toString();
        errors += error;
    }
    return errors;
}

QString noteText(const QString &text)
{
    return QStringLiteral("%1 \u00B7 grammar: %2").arg(nativeNameOf(Language::French), text);
}

} // namespace

std::pair<QString, QStringList> grammalecteCommand()
{
    const QStringList script{QStringLiteral("-c"), QString::fromUtf8(BridgeScript)};
    // grammalecte-cli's first line names the Python its package was installed for, which
    // need not be the first python3 on the path.
    QFile cli(QStandardPaths::findExecutable(QStringLiteral("grammalecte-cli")));
    if (cli.open(QIODevice::ReadOnly)) {
        const QString first = QString::fromUtf8(cli.readLine(256)).trimmed();
        QStringList words = first.mid(2).split(u' ', Qt::SkipEmptyParts);
        if (first.startsWith(QStringLiteral("#!")) && !words.isEmpty() && QFileInfo(words.first()).isExecutable()) {
            const QString program = words.takeFirst();
            return {program, words + script};
        }
    }
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    return {python.isEmpty() ? QStringLiteral("python3") : python, script};
}

FrenchGrammar::FrenchGrammar(QObject *parent)
    : QObject(parent)
    , m_timeout(new QTimer(this))
    , m_answerTimeout(DefaultAnswerTimeout)
{
    std::tie(m_program, m_arguments) = grammalecteCommand();
    m_timeout->setSingleShot(true);
    connect(m_timeout, &QTimer::timeout, this, [this] {
        fail(m_ready ? QStringLiteral("no answer within %1 s").arg(m_answerTimeout / 1000.0)
                     : QStringLiteral("not ready within %1 s").arg(StartTimeout / 1000));
    });
}

FrenchGrammar::~FrenchGrammar()
{
    if (!m_process)
        return;
    m_process->disconnect(this);
    m_process->kill();
    m_process->waitForFinished(1000);
}

void FrenchGrammar::setCommand(const QString &program, const QStringList &arguments)
{
    m_program = program;
    m_arguments = arguments;
}

void FrenchGrammar::setAnswerTimeout(int milliseconds)
{
    m_answerTimeout = milliseconds;
}

void FrenchGrammar::check(const QList<AbstractLine> &lines)
{
    if (!m_note.isEmpty() || m_program.isEmpty())
        return;
    QSet<QString> wanted;
    m_waiting.clear();
    for (const AbstractLine &line : lines) {
        if (!isFrenchParagraph(line) || wanted.contains(line.text))
            continue;
        wanted.insert(line.text);
        if (!m_answers.contains(line.text) && line.text != m_asked)
            m_waiting += line.text;
    }
    // Answers are kept for the paragraphs there are now, so that they cost no more memory
    // than the abstract.
    m_answers.removeIf([&](const auto &answer) { return !wanted.contains(answer.key()); });
    if (m_waiting.isEmpty())
        return;
    if (!m_process)
        start();
    else if (m_ready && m_asked.isEmpty())
        sendNext();
}

QList<CheckFinding> FrenchGrammar::findings(const QList<AbstractLine> &lines) const
{
    QList<CheckFinding> findings;
    if (m_answers.isEmpty())
        return findings;
    for (const AbstractLine &line : lines) {
        const auto answer = isFrenchParagraph(line) ? m_answers.constFind(line.text) : m_answers.cend();
        if (answer == m_answers.cend())
            continue;
        for (const GrammarError &error : *answer) {
            CheckFinding finding;
            finding.language = Language::French;
            finding.kind = FindingKind::Grammar;
            finding.message = error.message;
            if (!error.suggestions.isEmpty())
                finding.message += QStringLiteral(" \u2192 ") + error.suggestions.join(QStringLiteral(" / "));
            finding.position = line.position + error.start;
            finding.length = error.length;
            findings += finding;
        }
    }
    return findings;
}

void FrenchGrammar::start()
{
    m_ready = false;
    m_process = new QProcess(this);
    m_process->setStandardErrorFile(QProcess::nullDevice());
    connect(m_process, &QProcess::readyReadStandardOutput, this, &FrenchGrammar::readAnswers);
    connect(m_process, &QProcess::finished, this, [this] {
        readAnswers(); // what it wrote before it ended
        if (m_process)
            fail(QStringLiteral("the process ended"));
    });
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        stop();
        m_note = noteText(QStringLiteral("Grammalecte cannot be started (%1), so French grammar is not checked; "
                                         "install the package python3-grammalecte")
                              .arg(m_program));
        emit answered();
    });
    m_timeout->start(StartTimeout);
    m_process->start(m_program, m_arguments);
}

void FrenchGrammar::sendNext()
{
    if (m_waiting.isEmpty())
        return;
    m_asked = m_waiting.takeFirst();
    const QJsonObject request{{QStringLiteral("text"), m_asked}};
    m_process->write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
    m_timeout->start(m_answerTimeout);
}

void FrenchGrammar::readAnswers()
{
    while (m_process && m_process->canReadLine()) {
        const QJsonObject reply = QJsonDocument::fromJson(m_process->readLine()).object();
        if (reply.contains(QStringLiteral("error"))) {
            stop();
            m_note = noteText(QStringLiteral("Grammalecte is not installed (%1), so French grammar is not checked; "
                                             "install the package python3-grammalecte")
                                  .arg(reply.value(QStringLiteral("error")).toString()));
            emit answered();
            return;
        }
        m_timeout->stop();
        if (reply.contains(QStringLiteral("ready"))) {
            m_ready = true;
        } else if (!m_asked.isEmpty()) {
            m_answers.insert(m_asked, errorsOf(reply.value(QStringLiteral("errors")).toArray()));
            m_asked.clear();
            emit answered();
        }
        sendNext();
    }
}

void FrenchGrammar::fail(const QString &reason)
{
    stop();
    if (m_restarts == 0) {
        ++m_restarts;
        // The paragraph it failed on is not asked again, so that one paragraph cannot take
        // French grammar away from the others.
        if (!m_asked.isEmpty())
            m_answers.insert(m_asked, {});
        m_asked.clear();
        start();
        emit answered();
        return;
    }
    m_note = noteText(
        QStringLiteral("Grammalecte failed twice (%1), so French grammar is not checked until Abstractix restarts")
            .arg(reason));
    emit answered();
}

void FrenchGrammar::stop()
{
    m_timeout->stop();
    m_ready = false;
    if (!m_process)
        return;
    // Called from the process's own signals too, so it is deleted once they have returned;
    // the server keeps no state worth a gentler end.
    QProcess *process = std::exchange(m_process, nullptr);
    process->disconnect(this);
    process->kill();
    process->deleteLater();
}
