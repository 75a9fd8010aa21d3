// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizard/handedits.h"

#include "platform/widgets/dialogs.h"

#include <QPushButton>
#include <QTextDocument>
#include <QVariant>

namespace {
// The text lives with its document: a fresh editor holds no rewrite.
const char *const RewrittenTextProperty = "abstractix.rewrittenText";

Question replaceQuestion()
{
    Question question;
    question.title = QString::fromUtf8("重写摘要(Rewrite the abstract)");
    question.text = QString::fromUtf8(
        "摘要里有向导上次写入之后的改动(输入、拼写更正、整理或粘贴)。\n"
        "按答案重写会替换这些改动；替换之后，Ctrl+Z(撤消)可以把它们找回来。\n"
        "保留它们，向导就暂停重写，直到你按“立即重写(Rewrite now)”。\n\n"
        "The abstract holds changes made since the wizard last wrote it (typing, a spelling correction, "
        "tidy or a paste). Rewriting it from the answers replaces them; Ctrl+Z (Undo) brings them back. "
        "Keeping them pauses rewriting until you press “Rewrite now”.");
    question.buttons = {{RewriteGuard::Replace, QString::fromUtf8("替换(&Replace)")},
                        {RewriteGuard::Keep, QString::fromUtf8("保留，暂停重写(&Keep, pause)")}};
    // Enter presses Next page after page: it must never be what replaces the user's text.
    question.defaultButton = RewriteGuard::Keep;
    question.escapeButton = RewriteGuard::Keep;
    return question;
}
} // namespace

namespace HandEdits {

void noteRewrite(QTextDocument &document)
{
    document.setProperty(RewrittenTextProperty, document.toPlainText());
}

bool present(const QTextDocument &document)
{
    return !document.isEmpty() && document.toPlainText() != document.property(RewrittenTextProperty).toString();
}

} // namespace HandEdits

RewriteGuard::RewriteGuard(QWidget *wizard)
    : QObject(wizard)
    , m_wizard(wizard)
    , m_button(new QPushButton(QString::fromUtf8("立即重写(Rewrite now)"), wizard))
{
    m_button->setObjectName(QStringLiteral("btRewriteNow"));
    m_button->setToolTip(QString::fromUtf8("重写已暂停：按答案重写摘要，替换其中的改动(Ctrl+Z可找回)\n"
                                           "Rewriting is paused: rewrite the abstract from the answers, "
                                           "replacing its changes (Ctrl+Z brings them back)"));
    // Enter stays Next's, whatever was clicked last.
    m_button->setAutoDefault(false);
    m_button->hide();
    connect(m_button, &QPushButton::clicked, this, [this] {
        setPaused(false);
        emit rewriteNow();
    });
}

void RewriteGuard::startRun()
{
    m_asked = false;
    setPaused(false);
}

bool RewriteGuard::mayRewrite(const QTextDocument &document, int16_t question)
{
    m_pendingQuestion = question;
    if (m_paused)
        return false;
    if (m_asked || !HandEdits::present(document))
        return true;
    m_asked = true;
    if (dialogs().ask(m_wizard, replaceQuestion()) == Replace)
        return true;
    setPaused(true);
    return false;
}

void RewriteGuard::setPaused(bool paused)
{
    if (paused == m_paused)
        return;
    m_paused = paused;
    m_button->setVisible(paused);
    if (paused) {
        m_title = m_wizard->windowTitle();
        m_wizard->setWindowTitle(m_title + QString::fromUtf8(" - 重写已暂停(Rewriting paused)"));
    } else {
        m_wizard->setWindowTitle(m_title);
    }
}
