// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "spelling/spellwords.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QThreadPool>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace nuspell {
inline namespace v5 {
class Dictionary;
}
} // namespace nuspell

/// Spelling of the word languages through Nuspell and the installed Hunspell dictionaries.
/// A language's dictionary loads on a worker thread when that language is first checked;
/// until it is ready, no word of that language counts as misspelled. English accepts a
/// word that either the US or the British dictionary knows. Chinese and Japanese are not
/// checked.
class SpellChecker final : public QObject
{
    Q_OBJECT

public:
    enum class Status { NotChecked, Unloaded, Loading, Ready, Missing };

    /// The program's one checker, made on first use.
    static SpellChecker &instance();

    explicit SpellChecker(QObject *parent = nullptr);
    ~SpellChecker() override;

    /// The dictionaries of a language row, each as the names (file stems of .aff and .dic)
    /// it may be installed under, the first found taken; none for a language that is not
    /// spell checked.
    static QList<QStringList> dictionaryNames(int language);
    /// The Debian packages that install a language's dictionaries.
    static QStringList dictionaryPackages(int language);

    /// The folders to look for dictionaries in; empty (the default) means the folders
    /// Nuspell searches: DICPATH, the user's and the system's hunspell folders.
    void setDictionaryFolders(const QStringList &folders) { m_folders = folders; }

    Status status(int language) const;
    /// Starts loading the language's dictionaries unless they are loaded or loading, or
    /// were found missing.
    void load(int language);
    /// How many times the language's dictionaries have started loading: at most once a
    /// run. Each loading ends in dictionaryReady or dictionaryMissing.
    int loadCount(int language) const;

    /// The misspelled words of a text in a language; none while its dictionary is not ready.
    QList<WordRange> misspelled(int language, QStringView text);
    bool isMisspelled(int language, QStringView word);
    QStringList suggestions(int language, QStringView word);

    /// Words that count as right for this run: the words of the loaded question libraries.
    void addKnownWords(int language, const QStringList &words);
    /// Adds a word to the user's word list of the language, which is kept between runs;
    /// it counts as right for this run in any case. The reason of a failure to save it,
    /// or nothing; a list that cannot take words (no data folder, a file too large) is
    /// reported on the first word only.
    std::optional<QString> addPersonalWord(int language, const QString &word);
    /// The word counts as right until the program ends.
    void ignore(int language, const QString &word);

signals:
    void dictionaryReady(int language);
    /// No dictionary of the language is installed; sent once a run.
    void dictionaryMissing(int language);

private:
    using Dictionaries = std::vector<std::unique_ptr<nuspell::Dictionary>>;
    struct Language
    {
        Status status = Status::Unloaded;
        int loads = 0;
        std::shared_ptr<const Dictionaries> dictionaries;
        QSet<QString> known;                // normalized
        QStringList personal;               // as the user added them
        std::optional<QString> listProblem; // why the word list file takes no words
        bool listProblemTold = false;
        QHash<QString, bool> verdicts; // word -> misspelled
    };

    void loaded(int language, std::shared_ptr<const Dictionaries> dictionaries);
    bool knows(const Language &language, QStringView word) const;
    /// Whether a word is misspelled, judged once and then taken from the language's verdicts.
    bool verdict(Language &language, QStringView word);

    std::array<Language, 7> m_languages;
    QStringList m_folders;
    QThreadPool m_loader;
};
