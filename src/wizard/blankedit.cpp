// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizard/blankedit.h"

#include "platform/core/codepage.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/formcolors.h"
#include "spelling/spellchecker.h"
#include "wizard/codepagemark.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QRegularExpression>
#include <QTextCharFormat>

#include <algorithm>
#include <limits>

BlankEdit::BlankEdit(SpellChecker &spelling, QWidget *parent)
    : QLineEdit(parent)
    , m_spelling(spelling)
{
    setFormColor(this, QPalette::Base, Colors::clWhite);
    // A blank takes any length, as the custom template does: Qt's default would cut a
    // long paste at 32767 characters without a word.
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_marked = markUnencodable(this, m_charset, text);
        markMisspelled();
    });
    connect(&m_spelling, &SpellChecker::dictionaryReady, this, [this](int language) {
        if (language == m_language)
            markMisspelled();
    });
    connect(this, &QLineEdit::textEdited, this, &BlankEdit::keepOneLine);
}

void BlankEdit::keepOneLine(const QString &text)
{
    // A blank's text is part of one line of the abstract: line breaks that a paste
    // brings along would split that line.
    static const QRegularExpression lineBreaks(QStringLiteral("\\r\\n|[\\r\\n\\x{2028}\\x{2029}]"));
    if (!text.contains(lineBreaks))
        return;
    const int position = cursorPosition();
    setText(QString(text).replace(lineBreaks, QStringLiteral(" ")));
    setCursorPosition(std::min(position, int(this->text().size())));
}

void BlankEdit::setBytes(int charset, const std::string &bytes)
{
    m_charset = charset;
    const QString text = CodePage::toUnicode(charset, bytes);
    setText(text);
    m_marked = markUnencodable(this, m_charset, text); // also when only the language changed
}

void BlankEdit::setLanguage(int language)
{
    if (language == m_language)
        return;
    m_language = language;
    markMisspelled();
}

void BlankEdit::markMisspelled()
{
    const QList<WordRange> misspelled = m_language < 0 ? QList<WordRange>() : m_spelling.misspelled(m_language, text());
    if (misspelled.isEmpty() && m_misspelled.isEmpty())
        return;
    m_misspelled = misspelled;
    // A line edit draws extra formats only through an input method event; one without
    // text changes nothing else. Its ranges count from the cursor.
    QTextCharFormat underline;
    underline.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    underline.setUnderlineColor(Qt::red);
    QList<QInputMethodEvent::Attribute> formats;
    for (const WordRange &word : std::as_const(m_misspelled))
        formats.append(
            {QInputMethodEvent::TextFormat, int(word.start) - cursorPosition(), int(word.length), underline});
    QInputMethodEvent event(QString(), formats);
    QCoreApplication::sendEvent(this, &event);
}

std::string BlankEdit::bytes() const
{
    return CodePage::keeping(m_charset, text()).bytes;
}
