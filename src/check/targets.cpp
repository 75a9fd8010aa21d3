// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/targets.h"

#include "platform/core/filename.h"

#include <QFile>

#include <algorithm>

namespace {

Targets uniform(int words, int characters)
{
    Targets targets;
    for (int row = 0; row < LanguageCount; ++row)
        targets[row].maximum = LanguageTable[row].lengthUnit == LengthUnit::Characters ? characters : words;
    return targets;
}

// Targets are counted in thousands at most; a larger figure is a slip.
constexpr int MaxFigure = 100000;

bool readFigure(QStringView text, int &figure)
{
    bool ok = false;
    figure = text.toInt(&ok);
    return ok && figure > 0 && figure <= MaxFigure;
}

// One line's target, or an error message.
QString readLine(QStringView line, int &language, LengthTarget &target)
{
    const QList<QStringView> fields = line.split(u' ', Qt::SkipEmptyParts);
    if (fields.size() < 2 || fields.size() > 3)
        return QStringLiteral("expected \"<language> <maximum> [<minimum>]\"");
    language = languageByStem(fields[0].toUtf8().toStdString());
    if (language < 0)
        return QStringLiteral("unknown language \"%1\"").arg(fields[0]);
    if (!readFigure(fields[1], target.maximum))
        return QStringLiteral("the maximum \"%1\" is not a whole number from 1 to %2").arg(fields[1]).arg(MaxFigure);
    if (fields.size() == 3 && !readFigure(fields[2], target.minimum))
        return QStringLiteral("the minimum \"%1\" is not a whole number from 1 to %2").arg(fields[2]).arg(MaxFigure);
    if (target.minimum > target.maximum)
        return QStringLiteral("the minimum %1 is above the maximum %2").arg(target.minimum).arg(target.maximum);
    return {};
}

} // namespace

Targets paperTargets()
{
    return uniform(249, 400);
}

Targets thesisTargets()
{
    return uniform(499, 1000);
}

TargetsReading readTargets(QByteArrayView bytes, const Targets &defaults)
{
    TargetsReading reading{defaults, {}};
    std::array<bool, LanguageCount> seen{};
    const QString text = QString::fromUtf8(bytes);
    const QList<QStringView> lines = QStringView(text).split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i].toString();
        line.replace(u'\t', u' ');
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        int language = -1;
        LengthTarget target;
        QString error = readLine(line, language, target);
        if (error.isEmpty() && seen[language])
            error = QStringLiteral("\"%1\" has a target already")
                        .arg(QString::fromUtf8(LanguageTable[language].fileStem));
        if (!error.isEmpty()) {
            reading.errors += TargetsError{int(i + 1), error};
            continue;
        }
        seen[language] = true;
        reading.targets[language] = target;
    }
    return reading;
}

TargetsReading readTargetsOfSet(const QString &folder)
{
    const QString name = folder + u'/' + QString::fromLatin1(TargetsFileName);
    const FileKind kind = fileKind(name);
    if (kind == FileKind::Missing)
        return {paperTargets(), {}};
    if (kind != FileKind::Regular)
        return {paperTargets(), {{0, QStringLiteral("cannot read: it is %1").arg(describeFileKind(kind))}}};
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return {paperTargets(), {{0, QStringLiteral("cannot read: %1").arg(file.errorString())}}};
    // A targets file is a few lines; what lies past its first megabyte is not read. The
    // buffer is the file's size, not the megabyte, which would be allocated in full.
    return readTargets(file.read(std::min<qint64>(file.size(), 1 << 20)));
}

Targets targetsOfSet(const QString &folder)
{
    return readTargetsOfSet(folder).targets;
}

QString targetsErrorText(const TargetsError &error)
{
    return QStringLiteral("%1:%2: %3")
        .arg(QString::fromLatin1(TargetsFileName), QString::number(error.line), error.message);
}

QString describeTarget(const LengthTarget &target)
{
    if (target.minimum > 0)
        return QStringLiteral("%1\u2013%2").arg(target.minimum).arg(target.maximum);
    return QStringLiteral("at most %1").arg(target.maximum);
}
