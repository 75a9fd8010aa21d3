// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

/// The small editor of free text put ahead of the current question's sentence.
class TInsertion final : public QDialog
{
    Q_OBJECT

public:
    explicit TInsertion(QWidget *parent = nullptr);
    ~TInsertion() override;
};

/// The insertion window, created at start-up.
extern TInsertion *Insertion;
