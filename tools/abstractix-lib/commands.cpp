// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands.h"

#include "guidelinecheck.h"
#include "librarycheck.h"
#include "librarytext.h"
#include "setlistsource.h"
#include "targetscheck.h"

#include "data/languagetable.h"
#include "platform/core/languagenames.h"
#include "platform/core/savefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <filesystem>
#include <optional>

namespace {

constexpr int Failure = 1;

std::optional<std::string> readWhole(const QString &path, QTextStream &err)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        err << path << ": cannot read: " << file.errorString() << Qt::endl;
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), size_t(bytes.size()));
}

bool writeWhole(const QString &path, const std::string &bytes, QTextStream &err)
{
    QDir().mkpath(QFileInfo(path).path()); // the build writes into folders it has not made yet
    const std::optional<QString> failure
        = saveFileContents(path, QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    if (failure)
        err << path << ": cannot write: " << *failure << Qt::endl;
    return !failure;
}

int languageOrComplain(const QString &path, QTextStream &err)
{
    const int row = languageOfFile(path);
    if (row < 0)
        err << path << ": the file name names no language (" << fileStemList() << ")" << Qt::endl;
    return row;
}

// Reports why a target is not written; true when there is nothing to report.
bool refuseOnErrors(const Findings &findings, const QString &target, QTextStream &err)
{
    for (const Finding &finding : findings)
        err << formatFinding(finding) << Qt::endl;
    if (!hasErrors(findings))
        return false;
    err << target << ": not written" << Qt::endl;
    return true;
}

// A target that is the source itself, by any path, would lose the source if a write failed.
bool refuseOwnSource(const QString &source, const QString &target, QTextStream &err)
{
    std::error_code ignored;
    const auto path = [](const QString &p) { return std::filesystem::path(QFile::encodeName(p).toStdString()); };
    if (!std::filesystem::equivalent(path(source), path(target), ignored))
        return false;
    err << target << ": is the source itself: not written" << Qt::endl;
    return true;
}

using Converter = std::string (*)(const QString &source, int row, std::string_view bytes, Findings &);

int convertLibrary(const QString &source, const QString &target, Converter convert, QTextStream &err)
{
    const int row = languageOrComplain(source, err);
    if (row < 0 || refuseOwnSource(source, target, err))
        return Failure;
    const std::optional<std::string> bytes = readWhole(source, err);
    if (!bytes)
        return Failure;
    Findings findings;
    const std::string converted = convert(source, row, *bytes, findings);
    if (refuseOnErrors(findings, target, err))
        return Failure;
    return writeWhole(target, converted, err) ? 0 : Failure;
}

// A source that the program would read otherwise than written is not encoded.
std::string encodeSource(const QString &source, int row, std::string_view utf8, Findings &findings)
{
    const LibraryText text = readSourceText(source, row, utf8, findings);
    checkLibrary(text, findings);
    return storedBytes(text);
}

// What check finds in a library does not stop decode: it gives back the source to mend.
std::string decodeLibrary(const QString &source, int row, std::string_view stored, Findings &findings)
{
    const LibraryText text = readStoredText(source, row, stored, findings);
    if (text.lines.empty())
        findings.push_back({source, 1, QStringLiteral("the library is empty")});
    return sourceBytes(text);
}

bool isLibraryFile(const QFileInfo &info)
{
    return info.suffix() == QLatin1String("txt") || info.suffix() == QLatin1String("lib");
}

LibraryFile libraryFile(const QString &path, std::string bytes)
{
    return {path, QFileInfo(path).suffix() == QLatin1String("lib"), std::move(bytes)};
}

// The language files of a template-set folder: Chinese first, a source before its library.
std::optional<std::vector<LibraryFile>> readSetFolder(const QString &path, QTextStream &err)
{
    QFileInfoList entries = QDir(path).entryInfoList(QDir::Files);
    entries.removeIf([](const QFileInfo &info) { return !isLibraryFile(info) || languageOfFile(info.fileName()) < 0; });
    std::sort(entries.begin(), entries.end(), [](const QFileInfo &a, const QFileInfo &b) {
        const int rowA = languageOfFile(a.fileName());
        const int rowB = languageOfFile(b.fileName());
        return rowA != rowB ? rowA < rowB : a.suffix() > b.suffix();
    });
    if (entries.isEmpty()) {
        err << path << ": no language files (" << fileStemList() << ", as .txt or .lib)" << Qt::endl;
        return std::nullopt;
    }
    std::vector<LibraryFile> files;
    for (const QFileInfo &info : entries) {
        const QString file = QDir(path).filePath(info.fileName());
        std::optional<std::string> bytes = readWhole(file, err);
        if (!bytes)
            return std::nullopt;
        files.push_back(libraryFile(file, std::move(*bytes)));
    }
    return files;
}

std::optional<std::vector<LibraryFile>> readCheckPath(const QString &path, QTextStream &err)
{
    const QFileInfo info(path);
    if (info.isDir())
        return readSetFolder(path, err);
    if (!info.exists()) {
        err << path << ": no such file or folder" << Qt::endl;
        return std::nullopt;
    }
    if (!isLibraryFile(info)) {
        err << path << ": neither a source (.txt), a library (.lib) nor a template-set folder" << Qt::endl;
        return std::nullopt;
    }
    if (languageOrComplain(path, err) < 0)
        return std::nullopt;
    std::optional<std::string> bytes = readWhole(path, err);
    if (!bytes)
        return std::nullopt;
    return std::vector<LibraryFile>{libraryFile(path, std::move(*bytes))};
}

} // namespace

int encodeCommand(const QString &source, const QString &target, QTextStream &err)
{
    return convertLibrary(source, target, encodeSource, err);
}

int decodeCommand(const QString &source, const QString &target, QTextStream &err)
{
    return convertLibrary(source, target, decodeLibrary, err);
}

int checkCommand(const QStringList &paths, QTextStream &out, QTextStream &err)
{
    int status = 0;
    int errors = 0;
    int warnings = 0;
    for (const QString &path : paths) {
        if (path.endsWith(QLatin1String(".cfg"))) {
            for (const Finding &finding : checkProfilesFile(path)) {
                out << formatFinding(finding) << Qt::endl;
                ++errors;
            }
            continue;
        }
        const std::optional<std::vector<LibraryFile>> set = readCheckPath(path, err);
        if (!set) {
            status = Failure;
            continue;
        }
        Findings findings = checkTemplateSet(*set);
        for (const Finding &finding : checkTargetsFile(path))
            findings.push_back(finding);
        for (const Finding &finding : checkHeadingsFile(path))
            findings.push_back(finding);
        for (const Finding &finding : checkGuidelineFiles(path, questionsOfSet(*set)))
            findings.push_back(finding);
        for (const Finding &finding : findings) {
            out << formatFinding(finding) << Qt::endl;
            ++(finding.warning ? warnings : errors);
        }
    }
    if (errors > 0 || warnings > 0)
        err << errors << " error(s), " << warnings << " warning(s)" << Qt::endl;
    return errors > 0 ? Failure : status;
}

int listCommand(const QString &source, const QString &target, QTextStream &err)
{
    const std::optional<std::string> bytes = readWhole(source, err);
    if (!bytes)
        return Failure;
    Findings findings;
    const std::string list = setListFromSource(source, *bytes, findings);
    if (refuseOnErrors(findings, target, err))
        return Failure;
    return writeWhole(target, list, err) ? 0 : Failure;
}
