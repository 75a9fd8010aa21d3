// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>

#include <cstdint>

class QPushButton;
class QTextDocument;
class QWidget;

/// What the wizard's rewrite left in the abstract's editor, so that the user's own
/// changes since (typing, a spelling replacement, tidy, a paste) are told apart from it.
namespace HandEdits {

/// Notes that the rewrite has just written `document`.
void noteRewrite(QTextDocument &document);
/// Whether `document` holds text that the last rewrite did not write. An empty editor
/// holds nothing to lose.
bool present(const QTextDocument &document);

} // namespace HandEdits

/// Keeps the wizard from replacing hand edits without a word. The first rewrite of a
/// wizard run over hand edits asks whether to replace them (Ctrl+Z restores them) or to
/// keep the editor as it is and pause rewriting; while paused, the wizard's title says so
/// and its "立即重写(Rewrite now)" button rewrites the abstract as the last Next would have.
class RewriteGuard final : public QObject
{
    Q_OBJECT

public:
    static constexpr QMessageBox::StandardButton Replace = QMessageBox::Yes;
    static constexpr QMessageBox::StandardButton Keep = QMessageBox::No;

    /// A guard for `wizard`; its Rewrite now button is a hidden child of the wizard.
    explicit RewriteGuard(QWidget *wizard);

    /// The button that ends the pause, for the wizard to place in its button row.
    QPushButton *rewriteNowButton() const { return m_button; }

    /// A new run of the wizard: rewriting goes on, and hand edits are asked about again.
    void startRun();
    /// Whether Next on question `question` may rewrite the abstract in `document`: not
    /// while paused; over hand edits only when the user, asked once a run, says Replace.
    bool mayRewrite(const QTextDocument &document, int16_t question);
    bool paused() const { return m_paused; }
    /// The question whose Next last wanted to rewrite the abstract.
    int16_t pendingQuestion() const { return m_pendingQuestion; }

signals:
    /// The user pressed Rewrite now: the pause is over and the abstract is to be
    /// rewritten up to pendingQuestion().
    void rewriteNow();

private:
    void setPaused(bool paused);

    QWidget *m_wizard;
    QPushButton *m_button;
    QString m_title;
    bool m_asked = false;
    bool m_paused = false;
    int16_t m_pendingQuestion = 0;
};
