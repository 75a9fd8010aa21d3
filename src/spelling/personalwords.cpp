// SPDX-License-Identifier: GPL-3.0-or-later
#include "spelling/personalwords.h"

#include "platform/core/savefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <QStringDecoder>

#include <algorithm>

namespace PersonalWords {

namespace {
// A word list is small; a larger file is not one of ours and is not read whole.
constexpr qint64 MaxFileSize = 4 * 1024 * 1024;
constexpr qsizetype MaxWordLength = 100;
} // namespace

QStringList parse(QByteArrayView bytes)
{
    QStringList words;
    QSet<QString> seen; // a file near the size limit holds too many words to search the list for each
    for (QByteArrayView line : QByteArray::fromRawData(bytes.data(), bytes.size()).split('\n')) {
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString word = QString(decoder(line)).trimmed();
        if (decoder.hasError() || word.isEmpty() || word.size() > MaxWordLength)
            continue;
        if (std::any_of(word.begin(), word.end(),
                        [](QChar c) { return c.isSpace() || c.category() == QChar::Other_Control; }))
            continue;
        if (!seen.contains(word)) {
            seen.insert(word);
            words.append(word);
        }
    }
    return words;
}

QByteArray serialize(const QStringList &words)
{
    QByteArray bytes;
    for (const QString &word : words)
        bytes += word.toUtf8() + '\n';
    return bytes;
}

QString fileName(const QString &languageStem)
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/words/") + languageStem
           + QStringLiteral(".txt");
}

QStringList load(const QString &languageStem)
{
    QFile file(fileName(languageStem));
    if (file.size() > MaxFileSize || !file.open(QIODevice::ReadOnly))
        return {};
    return parse(file.readAll());
}

std::optional<QString> save(const QString &languageStem, const QStringList &words)
{
    const QString name = fileName(languageStem);
    if (!QDir().mkpath(QFileInfo(name).absolutePath()))
        return QStringLiteral("Cannot create the folder of \"%1\".").arg(name);
    return saveFileContents(name, serialize(words));
}

} // namespace PersonalWords
