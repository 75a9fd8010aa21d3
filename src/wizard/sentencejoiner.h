// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

/// Joins the pieces of one sentence, read off a page in reading order, as a writer of
/// the language joins them. Pieces are bytes in the language's code page.
///
/// Word languages put one space between pieces, and between the words of a label;
/// Chinese and Japanese put none. Closing punctuation (", . ; : ? ! ) ]") closes up to
/// the piece before it and an opening "( [ ¿ ¡" to the piece after it, except that
/// French puts a no-break space before ; : ? ! and » and after «. An empty piece leaves nothing, and spaces at a piece's edges give way to
/// the junction's own. Where a fixed word of the pattern (a label's last word, or a list
/// item's) meets the next list item or typed text, French elides it ("de" + "expliquer"
/// gives "d’expliquer") and Spanish contracts "a"/"de" with a lower-case "el" ("al",
/// "del"). The typed text itself is never changed.
class SentenceJoiner final
{
public:
    enum class Piece {
        Fixed, ///< a label: the pattern's fixed words
        Typed, ///< the text of a blank, as typed
        Item,  ///< the picked alternative of a list
    };

    /// `language` is a row of LanguageTable.
    explicit SentenceJoiner(int language);

    void add(Piece kind, std::string bytes);
    const std::string &sentence() const { return m_sentence; }

private:
    void addPiece(Piece kind, std::string bytes);
    /// Joins `next` to the sentence by the language's elision or contraction; false when
    /// none applies.
    bool joinedByElision(const std::string &next);
    bool joinedByContraction(const std::string &next);
    /// The bytes that go between the sentence and `next`.
    std::string separator(const std::string &next) const;

    int m_language;
    int m_charset;
    std::string m_sentence;
    Piece m_last = Piece::Fixed;
};
