// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

/// What stands between a number and the sign after it.
enum class SignSpacing {
    Any,     ///< no rule
    None,    ///< the sign closes up: 95%
    Space,   ///< a space or a no-break space: 38 m
    NoBreak, ///< a no-break space (U+00A0): 38 m
};

/// A form that a language's text avoids and what it writes instead. A form that ends in
/// "*" matches a word that begins so ("randomis*": randomised, randomisation).
struct AvoidedForm
{
    QString form;
    QString instead;
    int line = 0; ///< where the sheet states it
};

/// Where a register rule looks.
enum class RegisterScope {
    Text,        ///< samples, patterns and the user's abstract
    Prompts,     ///< the wizard's questions
    Alternative, ///< each question needs a pattern that does not begin with the form
};

struct RegisterRule
{
    RegisterScope scope = RegisterScope::Text;
    QString form;
    QString advice;
    int line = 0;
};

/// A character that a language's code page may lack, and what the libraries write for it:
/// the character itself, or a wording.
struct SymbolRule
{
    QString character;
    bool itself = false;
    QString instead; ///< the wording, when not the character itself
    int line = 0;
};

/// The written style of one language: what the libraries of that language follow and
/// what the check suggests in the user's text. Read from templates/sheets/<stem>.sheet.
struct StyleSheet
{
    SignSpacing percent = SignSpacing::Any;
    SignSpacing unitSpacing = SignSpacing::Any;
    QStringList units;     ///< unit symbols that follow a number
    QString celsius;       ///< the one spelling of degrees Celsius
    QChar decimal;         ///< null when not stated
    QChar thousands;       ///< the group separator; null for none
    int thousandsFrom = 0; ///< numbers of this many digits and more are grouped; 0 for never
    QString spacedBefore;  ///< punctuation that takes a no-break space before it
    QString quotes;        ///< opening and closing mark
    QString innerQuotes;
    bool spacedQuotes = false; ///< a no-break space inside the quotation marks: « texte »
    QChar apostrophe;
    QChar ratio; ///< the sign between the numbers of a ratio, null when not stated
    bool serialComma = false;
    QString keywordSeparator;
    QList<AvoidedForm> avoided;
    QList<RegisterRule> registers;
    QList<SymbolRule> symbols;
};

/// A line of a sheet that does not read.
struct SheetError
{
    int line = 0;
    QString message;
};

/// Reads a sheet's text: "#" comments, blank lines and one rule a line. A line that does
/// not read is reported and skipped; the rest of the sheet still counts.
StyleSheet readStyleSheet(QStringView text, QList<SheetError> &errors);

/// The sheet of `language` (a row of the language table) that the program carries; an
/// empty sheet for a row outside the table.
const StyleSheet &styleSheetOf(int language);

/// The sheet's text that the program carries for `language`, empty when there is none.
QString styleSheetText(int language);

/// A place where `form` occurs in `text`.
struct FormMatch
{
    qsizetype position = -1;
    qsizetype length = 0;
};

/// Every place of `form` in `text`, as a whole word where the form begins or ends with a
/// letter or digit of a spaced script (CJK text around it is no word boundary to test).
/// The form also matches with its first letter in capitals. A trailing "*" lets the word
/// go on.
QList<FormMatch> findForm(QStringView text, QStringView form);

/// Whether `ch` is a letter or digit of a script written with spaces between words.
bool isSpacedWordCharacter(QChar ch);
