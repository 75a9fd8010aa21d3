// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "spelling/spellwords.h"

#include <QLineEdit>

#include <string>

class SpellChecker;

/// A blank of the answer form: an edit box for a text of one language. Characters
/// that the language's code page cannot hold are marked as they are typed, and words
/// that its dictionary does not know are underlined.
class BlankEdit final : public QLineEdit
{
    Q_OBJECT

public:
    /// A blank whose words `spelling` judges.
    explicit BlankEdit(SpellChecker &spelling, QWidget *parent = nullptr);

    /// Takes the language of `charset` and shows `bytes`, a text in its code page.
    void setBytes(int charset, const std::string &bytes);

    /// The text as typed, in the language's code page.
    std::string bytes() const;

    int charset() const { return m_charset; }
    /// The language whose dictionary judges the typed words (a row of the language table).
    void setLanguage(int language);
    /// The typed words that the language's dictionary does not know, underlined.
    const QList<WordRange> &misspelled() const { return m_misspelled; }
    /// Whether the text holds characters that the language's code page cannot hold.
    bool isMarked() const { return m_marked; }

private:
    /// Underlines the misspelled words of the text again.
    void markMisspelled();
    /// Joins the lines of a multi-line text that the user put in with spaces.
    void keepOneLine(const QString &text);

    SpellChecker &m_spelling;
    int m_charset = 0;
    bool m_marked = false;
    int m_language = -1;
    QList<WordRange> m_misspelled;
};
