// SPDX-License-Identifier: GPL-3.0-or-later
#include "spelling/spellchecker.h"

#include "platform/core/languagenames.h"
#include "spelling/personalwords.h"

#include <nuspell/dictionary.hxx>
#include <nuspell/finder.hxx>

#include <algorithm>
#include <utility>

namespace {

// For each dictionary, the first of its names that is installed in the folders.
std::shared_ptr<const std::vector<std::unique_ptr<nuspell::Dictionary>>>
loadDictionaries(const QList<QStringList> &dictionaryNames, const QStringList &folderNames)
{
    std::vector<std::filesystem::path> folders;
    for (const QString &folder : folderNames)
        folders.emplace_back(folder.toStdString());
    if (folders.empty())
        nuspell::append_default_dir_paths(folders);
    auto dictionaries = std::make_shared<std::vector<std::unique_ptr<nuspell::Dictionary>>>();
    for (const QStringList &names : dictionaryNames) {
        for (const QString &name : names) {
            const std::filesystem::path aff = nuspell::search_dirs_for_one_dict(folders, name.toStdString());
            if (aff.empty())
                continue;
            auto dictionary = std::make_unique<nuspell::Dictionary>();
            try {
                dictionary->load_aff_dic(aff);
            } catch (const std::exception &) {
                continue; // a damaged dictionary counts as a missing one
            }
            dictionaries->push_back(std::move(dictionary));
            break;
        }
    }
    return dictionaries;
}

} // namespace

SpellChecker &SpellChecker::instance()
{
    static SpellChecker checker;
    return checker;
}

SpellChecker::SpellChecker(QObject *parent)
    : QObject(parent)
{
    m_loader.setMaxThreadCount(1);
    for (int language = 0; language < LanguageCount; ++language) {
        if (dictionaryNames(language).isEmpty())
            m_languages[language].status = Status::NotChecked;
    }
}

SpellChecker::~SpellChecker()
{
    m_loader.waitForDone();
}

QList<QStringList> SpellChecker::dictionaryNames(int language)
{
    QList<QStringList> dictionaries;
    if (!isLanguage(language))
        return dictionaries;
    for (const DictionaryNames &names : LanguageTable[language].dictionaries) {
        QStringList alternatives;
        for (std::string_view name : names)
            if (!name.empty())
                alternatives += tableText(name);
        if (!alternatives.isEmpty())
            dictionaries += alternatives;
    }
    return dictionaries;
}

QStringList SpellChecker::dictionaryPackages(int language)
{
    QStringList packages;
    if (!isLanguage(language))
        return packages;
    for (std::string_view package : LanguageTable[language].dictionaryPackages)
        if (!package.empty())
            packages += tableText(package);
    return packages;
}

SpellChecker::Status SpellChecker::status(int language) const
{
    return language >= 0 && language < LanguageCount ? m_languages[language].status : Status::NotChecked;
}

int SpellChecker::loadCount(int language) const
{
    return language >= 0 && language < LanguageCount ? m_languages[language].loads : 0;
}

void SpellChecker::load(int language)
{
    if (status(language) != Status::Unloaded)
        return;
    Language &entry = m_languages[language];
    entry.status = Status::Loading;
    ++entry.loads;
    PersonalWords::WordList list = PersonalWords::load(fileStemOf(language));
    entry.personal = std::move(list.words);
    entry.listProblem = std::move(list.problem);
    for (const QString &word : std::as_const(entry.personal))
        entry.known.insert(normalizedWord(word));
    m_loader.start([this, language, names = dictionaryNames(language), folders = m_folders] {
        auto dictionaries = loadDictionaries(names, folders);
        QMetaObject::invokeMethod(
            this, [this, language, dictionaries] { loaded(language, dictionaries); }, Qt::QueuedConnection);
    });
}

void SpellChecker::loaded(int language, std::shared_ptr<const Dictionaries> dictionaries)
{
    Language &entry = m_languages[language];
    entry.verdicts.clear();
    if (dictionaries->empty()) {
        entry.status = Status::Missing;
        emit dictionaryMissing(language);
        return;
    }
    entry.dictionaries = std::move(dictionaries);
    entry.status = Status::Ready;
    emit dictionaryReady(language);
}

bool SpellChecker::knows(const Language &language, QStringView word) const
{
    if (language.known.contains(normalizedWord(word)))
        return true;
    QString straight = word.toString();
    straight.replace(u'\u2019', u'\'');
    const std::string utf8 = straight.toStdString();
    return std::any_of(language.dictionaries->begin(), language.dictionaries->end(),
                       [&](const auto &dictionary) { return dictionary->spell(utf8); });
}

bool SpellChecker::verdict(Language &language, QStringView word)
{
    const QString key = word.toString();
    const auto cached = language.verdicts.constFind(key);
    if (cached != language.verdicts.constEnd())
        return *cached;
    const bool wrong = !knows(language, word);
    language.verdicts.insert(key, wrong);
    return wrong;
}

bool SpellChecker::isMisspelled(int language, QStringView word)
{
    load(language);
    return status(language) == Status::Ready && verdict(m_languages[language], word);
}

QList<WordRange> SpellChecker::misspelled(int language, QStringView text)
{
    const QList<WordRange> words = wordsToCheck(text);
    if (words.isEmpty())
        return {}; // no dictionary is loaded for text without words
    load(language);
    if (status(language) != Status::Ready)
        return {};
    Language &entry = m_languages[language];
    QList<WordRange> wrong;
    for (const WordRange &range : words) {
        if (verdict(entry, text.mid(range.start, range.length)))
            wrong.append(range);
    }
    return wrong;
}

QStringList SpellChecker::suggestions(int language, QStringView word)
{
    if (status(language) != Status::Ready)
        return {};
    QStringList result;
    const std::string utf8 = word.toString().toStdString();
    std::vector<std::string> found;
    for (const auto &dictionary : *m_languages[language].dictionaries) {
        dictionary->suggest(utf8, found);
        for (const std::string &suggestion : found) {
            const QString text = QString::fromStdString(suggestion);
            if (!result.contains(text))
                result.append(text);
        }
    }
    return result;
}

void SpellChecker::addKnownWords(int language, const QStringList &words)
{
    if (status(language) == Status::NotChecked)
        return;
    Language &entry = m_languages[language];
    for (const QString &word : words)
        entry.known.insert(normalizedWord(word));
    entry.verdicts.clear();
}

std::optional<QString> SpellChecker::addPersonalWord(int language, const QString &word)
{
    if (status(language) == Status::NotChecked)
        return std::nullopt;
    load(language); // reads the word list, which may not take words
    Language &entry = m_languages[language];
    ignore(language, word);
    if (entry.personal.contains(word))
        return std::nullopt;
    entry.personal.append(word);
    // A list that cannot take words (no data folder, a file too large to read) stays as
    // it is; the user hears of it once, and the words count as right for the run.
    if (entry.listProblem) {
        if (std::exchange(entry.listProblemTold, true))
            return std::nullopt;
        return *entry.listProblem
               + QString::fromUtf8("\n本次运行中仍视为正确(The words you add count as right until the program ends.)");
    }
    return PersonalWords::append(fileStemOf(language), word);
}

void SpellChecker::ignore(int language, const QString &word)
{
    if (status(language) == Status::NotChecked)
        return;
    Language &entry = m_languages[language];
    entry.known.insert(normalizedWord(word));
    entry.verdicts.remove(word);
}
