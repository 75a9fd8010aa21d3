// SPDX-License-Identifier: GPL-3.0-or-later
#include "spelling/personalwords.h"

#include "platform/core/filename.h"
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

constexpr qsizetype MaxWordLength = 100;

/// The bytes of a list file: empty when there is none; a problem when it cannot be read whole.
struct FileBytes
{
    QByteArray bytes;
    std::optional<QString> problem;
};

FileBytes readList(const QString &name)
{
    const FileKind kind = fileKind(name);
    if (kind == FileKind::Missing)
        return {};
    if (kind != FileKind::Regular)
        return {{}, notRegularFileMessage(name, kind)};
    QFile file(name);
    if (file.size() > MaxFileSize)
        return {
            {},
            QString::fromUtf8("词表太大(The word list is too large): %1 holds more than %2 MB; it is left as it is.")
                .arg(QDir::toNativeSeparators(name))
                .arg(MaxFileSize / (1024 * 1024))};
    if (!file.open(QIODevice::ReadOnly))
        return {{}, QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(name), file.errorString())};
    FileBytes list{file.readAll(), std::nullopt};
    if (file.error() != QFileDevice::NoError)
        return {{}, QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(name), file.errorString())};
    return list;
}

QString noDataFolder()
{
    return QString::fromUtf8("没有保存词表的文件夹(No folder to keep your words in): HOME is not set.");
}

} // namespace

QStringList parse(QByteArrayView bytes)
{
    QStringList words;
    QSet<QString> seen; // a large file holds too many words to search the list for each
    words.reserve(bytes.count('\n') + 1);
    seen.reserve(bytes.count('\n') + 1);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    for (qsizetype start = 0; start <= bytes.size();) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        const QByteArrayView line = bytes.sliced(start, end - start);
        start = end + 1;
        const QString word = QString(decoder(line)).trimmed();
        if (decoder.hasError()) {
            decoder.resetState();
            continue;
        }
        if (word.isEmpty() || word.size() > MaxWordLength)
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

std::optional<QString> fileName(const QString &languageStem)
{
    // Without a home Qt names a folder below the root of the file system, which is
    // nobody's to write in.
    const bool dataHomeSet = QDir::isAbsolutePath(qEnvironmentVariable("XDG_DATA_HOME"));
    if (!dataHomeSet && qEnvironmentVariableIsEmpty("HOME"))
        return std::nullopt;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty())
        return std::nullopt;
    return folder + QStringLiteral("/words/") + languageStem + QStringLiteral(".txt");
}

WordList load(const QString &languageStem)
{
    const std::optional<QString> name = fileName(languageStem);
    if (!name)
        return {{}, noDataFolder()};
    const FileBytes list = readList(*name);
    return {parse(list.bytes), list.problem};
}

std::optional<QString> append(const QString &languageStem, const QString &word)
{
    if (word.trimmed().isEmpty())
        return std::nullopt;
    const std::optional<QString> name = fileName(languageStem);
    if (!name)
        return noDataFolder();
    FileBytes list = readList(*name);
    if (list.problem)
        return list.problem;
    // Already there: a line that holds the word and nothing else.
    const QByteArray wordBytes = word.toUtf8();
    for (qsizetype at = list.bytes.indexOf(wordBytes); at >= 0; at = list.bytes.indexOf(wordBytes, at + 1)) {
        const qsizetype end = at + wordBytes.size();
        if ((at == 0 || list.bytes[at - 1] == '\n')
            && (end == list.bytes.size() || list.bytes[end] == '\n' || list.bytes[end] == '\r'))
            return std::nullopt;
    }
    if (!list.bytes.isEmpty() && !list.bytes.endsWith('\n'))
        list.bytes += '\n';
    list.bytes += wordBytes + '\n';
    if (!QDir().mkpath(QFileInfo(*name).absolutePath()))
        return QStringLiteral("Cannot create the folder of \"%1\".").arg(QDir::toNativeSeparators(*name));
    return saveFileContents(*name, list.bytes);
}

} // namespace PersonalWords
