// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/guideline.h"

#include "data/languagetable.h"
#include "data/pattern.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr qint64 MostGuidelineBytes = 1 << 20;

bool readNumberList(QStringView text, int most, QList<int> &numbers)
{
    for (QStringView part : text.split(u',')) {
        bool ok = false;
        const int n = part.trimmed().toInt(&ok);
        if (!ok || n < 1 || n > most)
            return false;
        numbers += n;
    }
    return !numbers.isEmpty();
}

bool readQuestion(QStringView text, int &question)
{
    bool ok = false;
    question = text.toInt(&ok);
    return ok && question >= 1 && question <= MaxQuestions;
}

// "7" or "7:1,2".
bool readReporter(QStringView text, ItemReporter &reporter)
{
    const qsizetype colon = text.indexOf(u':');
    if (!readQuestion(colon < 0 ? text : text.left(colon), reporter.question))
        return false;
    return colon < 0 || readNumberList(text.mid(colon + 1), MaxChoices, reporter.patterns);
}

QString readItem(QStringView rest, GuidelineItem &item)
{
    const QList<QStringView> fields = rest.split(u'|');
    if (fields.size() != 4)
        return QStringLiteral("an item is \"item <number> | <topic> | <text> | <question>[:<patterns>] ...\"");
    item.number = fields[0].trimmed().toString();
    item.topic = fields[1].trimmed().toString();
    item.text = fields[2].trimmed().toString();
    static const QRegularExpression number(QStringLiteral("^\\d{1,2}[a-z]?$"));
    if (!number.match(item.number).hasMatch())
        return QStringLiteral("item number \"%1\" is not a number such as 8 or 1a").arg(item.number);
    if (item.topic.isEmpty() || item.text.isEmpty())
        return QStringLiteral("item %1 needs a topic and a text").arg(item.number);
    if (fields[3].trimmed() == u"-") // no pattern of the set reports it: always to be added by hand
        return {};
    for (QStringView word : fields[3].split(u' ', Qt::SkipEmptyParts)) {
        ItemReporter reporter;
        if (!readReporter(word, reporter))
            return QStringLiteral("\"%1\" is no question (1 to %2) with its patterns (1 to %3)")
                .arg(word.toString())
                .arg(MaxQuestions)
                .arg(MaxChoices);
        item.reporters += reporter;
    }
    if (item.reporters.isEmpty())
        return QStringLiteral("item %1 names no question that reports it (\"-\" for none)").arg(item.number);
    return {};
}

// "3:2 list 1 = 1,2".
QString readTrigger(QStringView rest, GuidelineTrigger &trigger)
{
    static const QRegularExpression form(QStringLiteral("^(\\d+):(\\d+)\\s+list\\s+(\\d+)\\s*=\\s*([\\d,\\s]+)$"));
    const QRegularExpressionMatch match = form.match(rest.trimmed());
    const QString usage = QStringLiteral("a trigger is \"when <question>:<pattern> list <list> = <alternatives>\"");
    if (!match.hasMatch())
        return usage;
    QList<int> pattern;
    QList<int> list;
    if (!readQuestion(match.capturedView(1), trigger.question)
        || !readNumberList(match.capturedView(2), MaxChoices, pattern)
        || !readNumberList(match.capturedView(3), MaxCombos, list)
        || !readNumberList(match.capturedView(4), 1000, trigger.alternatives) || pattern.size() != 1
        || list.size() != 1)
        return usage;
    trigger.pattern = pattern.front();
    trigger.list = list.front();
    return {};
}

// The elements of the pattern that the primary language's answer to `q` uses.
std::vector<PatternElement> chosenPattern(const WorkingState &s, int q)
{
    const aRecord &record = s.records[q];
    if (q >= s.priTemplate.count || !Slots<std::string, MaxChoices>::contains(record.choice + 1)
        || !isLanguage(s.priLang))
        return {};
    return readPattern(LanguageTable[s.priLang].charset, s.priTemplate.questions[q].choices[record.choice + 1]);
}

bool answered(const WorkingState &s, int q)
{
    return q <= std::min<int>(s.qNo, MaxQuestions) && q < s.priTemplate.count && !s.priSentence[q].empty();
}

bool reports(const ItemReporter &reporter, const WorkingState &s)
{
    const int q = reporter.question;
    if (!answered(s, q))
        return false;
    const aRecord &record = s.records[q];
    if (!reporter.patterns.isEmpty() && !reporter.patterns.contains(record.choice + 1))
        return false;
    const std::vector<PatternElement> elements = chosenPattern(s, q);
    const auto blanks = std::count_if(elements.begin(), elements.end(),
                                      [](const PatternElement &e) { return e.kind == PatternElement::Kind::Blank; });
    for (int k = 1; k <= blanks && k <= MaxBlanks; ++k)
        if (QString::fromLatin1(record.blanks[k]).trimmed().isEmpty())
            return false;
    return true;
}

} // namespace

GuidelineReading readGuideline(QByteArrayView bytes)
{
    GuidelineReading reading;
    const QString text = QString::fromUtf8(bytes);
    const QList<QStringView> lines = QStringView(text).split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringView line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype space = line.indexOf(u' ');
        const QStringView keyword = space < 0 ? line : line.left(space);
        const QStringView rest = space < 0 ? QStringView() : line.mid(space + 1).trimmed();
        QString error;
        if (keyword == u"guideline") {
            reading.guideline.name = rest.toString();
            if (rest.isEmpty())
                error = QStringLiteral("the guideline needs a name");
        } else if (keyword == u"year") {
            bool ok = false;
            reading.guideline.year = rest.toInt(&ok);
            if (!ok || reading.guideline.year < 1900 || reading.guideline.year > 2100)
                error = QStringLiteral("\"%1\" is no year").arg(rest.toString());
        } else if (keyword == u"default" && rest.isEmpty()) {
            reading.guideline.isDefault = true;
        } else if (keyword == u"when") {
            GuidelineTrigger trigger;
            error = readTrigger(rest, trigger);
            if (error.isEmpty())
                reading.guideline.triggers += trigger;
        } else if (keyword == u"item") {
            GuidelineItem item;
            error = readItem(rest, item);
            if (error.isEmpty())
                reading.guideline.items += item;
        } else {
            error = QStringLiteral("unknown rule \"%1\"").arg(keyword.toString());
        }
        if (!error.isEmpty())
            reading.errors += GuidelineError{int(i + 1), error};
    }
    if (reading.guideline.name.isEmpty())
        reading.errors += GuidelineError{0, QStringLiteral("no \"guideline <name>\" line")};
    return reading;
}

QList<Guideline> readGuidelinesOfSet(const QString &folder, QStringList *errors)
{
    QList<Guideline> guidelines;
    if (folder.isEmpty()) // no set chosen: never the current folder
        return guidelines;
    const QStringList names
        = QDir(folder).entryList({u'*' + QString::fromLatin1(GuidelineSuffix)}, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        QFile file(QDir(folder).filePath(name));
        if (!QFileInfo(file).isFile() || file.size() > MostGuidelineBytes || !file.open(QIODevice::ReadOnly)) {
            if (errors)
                *errors += QStringLiteral("%1:0: cannot be read").arg(name);
            continue;
        }
        const GuidelineReading reading = readGuideline(file.readAll());
        if (errors)
            for (const GuidelineError &error : reading.errors)
                *errors += QStringLiteral("%1:%2: %3").arg(name).arg(error.line).arg(error.message);
        if (!reading.guideline.name.isEmpty())
            guidelines += reading.guideline;
    }
    return guidelines;
}

bool guidelineApplies(const Guideline &guideline, const WorkingState &s)
{
    if (guideline.isDefault)
        return true;
    return std::any_of(guideline.triggers.begin(), guideline.triggers.end(), [&](const GuidelineTrigger &t) {
        const aRecord &record = s.records[t.question];
        return answered(s, t.question) && record.choice + 1 == t.pattern && Slots<int32_t, MaxCombos>::contains(t.list)
               && t.alternatives.contains(record.combos[t.list] + 1);
    });
}

QList<GuidelineItem> unreportedItems(const Guideline &guideline, const WorkingState &s)
{
    QList<GuidelineItem> items;
    for (const GuidelineItem &item : guideline.items)
        if (std::none_of(item.reporters.begin(), item.reporters.end(),
                         [&](const ItemReporter &reporter) { return reports(reporter, s); }))
            items += item;
    return items;
}

QList<CheckFinding> guidelineFindings(const Guideline &guideline, const WorkingState &s)
{
    QList<CheckFinding> findings;
    if (!isLanguage(s.priLang))
        return findings;
    for (const GuidelineItem &item : unreportedItems(guideline, s)) {
        CheckFinding finding;
        finding.language = s.priLang;
        finding.kind = FindingKind::Guideline;
        finding.message = QStringLiteral("%1, item %2, %3: %4: not reported")
                              .arg(guideline.name, item.number, item.topic, item.text);
        findings += finding;
    }
    return findings;
}
