// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

#include <string>

/// A label of the answer form: fixed text of a sentence pattern. It keeps the bytes
/// that it shows, so reading it back gives exactly the pattern's text.
class PatternLabel final : public QLabel
{
    Q_OBJECT

public:
    explicit PatternLabel(QWidget *parent = nullptr);

    /// Shows `bytes`, a text in the code page of `charset`, as the label's one line.
    void setLine(int charset, std::string bytes);

    /// The bytes that the label shows.
    const std::string &firstLine() const { return m_bytes; }

private:
    std::string m_bytes;
};
