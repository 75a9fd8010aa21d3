// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/slots.h"
#include "data/state.h"

#include <QFont>
#include <QFontMetrics>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class BlankEdit;
class PatternLabel;
class QComboBox;
class QLabel;
class QScrollArea;
class QWidget;
class SpellChecker;

inline constexpr int LabelPoolSize = 64;
inline constexpr int BlankPoolSize = 32;
inline constexpr int ComboPoolSize = 16;
inline constexpr int ActivesSize = LabelPoolSize + BlankPoolSize + ComboPoolSize;

/// A placed control of the answer form, in reading order.
struct anActive
{
    enum Kind : int16_t { Blank = 1, Label = 2, List = 3 };

    int16_t kind = 0;
    int16_t index = 0; ///< position in the pool of that kind
};

/// The answer form: the chosen sentence pattern laid out in the wizard's scroll box as
/// labels, blanks and choice lists that wrap like running text, built from pools of
/// controls that are created once. The page's code reads and writes its state directly.
/// Elements beyond a pool, `actives`, `comboTexts` or the answer record are not laid
/// out: surplus labels, blanks and lists are left out of the page (and so out of the
/// sentence), and a list shows its first eight alternatives only.
class AnswerForm final
{
public:
    /// Creates the pools, hidden, in `scroller`'s content widget; `spelling` judges the
    /// words typed into the blanks.
    AnswerForm(QScrollArea *scroller, SpellChecker &spelling);

    /// Starts a new layout: cursor to the start, counters to 0, every control hidden.
    void clearActives();
    /// Follows the scroll box's size. When its width changed, the wrap margin moves with
    /// it and a new layout of the same page starts that reuses the page's blanks and lists
    /// as they are, with what the user typed and picked; the caller lays the page out
    /// again and calls endReflow. Returns false when nothing needs to move.
    bool startReflow();
    void endReflow();
    /// Lays out one pattern from the cursor on, then moves the cursor below it.
    void renderString(int charset, const std::string &pattern);
    /// The language of the blanks that the next renderString lays out, whose dictionary
    /// judges what is typed into them.
    void setBlankLanguage(int language) { m_blankLanguage = language; }
    /// Adds one token of label text, starting a label if none is pending.
    void appendLabel(int charset, const std::string &word);
    /// Closes the pending label.
    void finiLabel(int charset);
    /// Places one blank with the next stored blank text.
    void addblank(int charset);
    /// Places one choice list with its alternatives and the next stored selection.
    void addCombo(int charset, const std::vector<std::string> &alternatives);
    /// Places a caption of its own line at the cursor (the key words' caption): a label
    /// that is no part of a sentence, so it has no entry in `actives`.
    void placeCaption(const QString &text, const QFont &font);

    /// Reads the page of question `qNo` back into its sentences and answer record.
    void saveRecord();
    /// The text of the first blank among `actives[first]` to `actives[last]`, in its
    /// language's code page; empty when there is none.
    std::string firstBlankText(int first, int last) const;

    /// Width in pixels of `bytes`, a text in the code page of `charset`, in the
    /// measuring font of that language.
    int textWidth(int charset, const std::string &bytes) const;

    Slots<PatternLabel *, LabelPoolSize> labelPool;
    Slots<BlankEdit *, BlankPoolSize> blankPool;
    Slots<QComboBox *, ComboPoolSize> comboPool;
    Slots<anActive, ActivesSize> actives;
    int activeCount = 0;
    /// The alternatives of each list as the library spells them, by 0-based position.
    Slots<std::array<std::string, MaxAlternatives>, ComboPoolSize> comboTexts;

    int labelCount = 0;
    int blankCount = 0;
    int comboCount = 0;
    int blankSlot = 0;
    int comboSlot = 0;
    int curX = 0;
    int curY = 0;
    int topY = 0;
    /// The right margin of the wrap tests: the form's width less 100, following the form
    /// when the window is resized.
    int maxWidth = 0;
    /// Entries of `actives` that the primary pattern produced; the rest are secondary.
    int priActiveCount = 0;

    bool labelDone = true;
    std::string pendingLabel;

    /// The line below the patterns that explains the red marks of blanks.
    const QLabel *codePageNote() const { return m_codePageNote; }

private:
    /// Cursor to the start and counters to 0.
    void rewind();
    /// Shows the code-page note below the patterns while some blank is marked, and makes
    /// the scroll range reach 16 below the lowest control or the note.
    void finishLayout();
    void addActive(int16_t kind, int index);
    void wrapUnlessRoom(int width);
    void keepLowest(const QWidget *control);
    /// Joins the sentence of `actives[first]` to `actives[last]`, in `language`, into
    /// `sentence`, and writes their blanks and picks into the answer record.
    void readRange(int first, int last, int language, std::string &sentence);

    QScrollArea *m_scroller;
    QWidget *m_content;
    QFont m_textFont10;
    QFont m_textFont11;
    QFontMetrics m_measure10;
    QFontMetrics m_measure11;
    QLabel *m_codePageNote;
    int m_comboHeight = 22;
    int m_lowest = 0;
    bool m_reflowing = false;
    int m_blankLanguage = -1;
};
