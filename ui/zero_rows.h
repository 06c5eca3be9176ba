// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include "core/zero_choice.h"

#include <QList>
#include <QObject>

class QCheckBox;
class QFormLayout;
class QLineEdit;
class QWidget;

namespace tempovane {

// The rows of the countdown dialog that say what happens at zero: "Play a
// sound", "Run a command" with the command line, and, for a duration,
// "Start again". A command box left empty is no command.
class ZeroRows : public QObject {
    Q_OBJECT
public:
    ZeroRows(QFormLayout& rows, QWidget* dialog);

    void setChoice(const ZeroChoice& choice);
    ZeroChoice choice() const;
    // "Start again" is there to choose for a duration only.
    void setForDuration(bool forDuration);
    // The rows' fields, top to bottom, for the dialog's tab order.
    QList<QWidget*> fields() const;

private:
    QCheckBox* m_sound = nullptr;
    QCheckBox* m_runCommand = nullptr;
    QLineEdit* m_command = nullptr;
    QCheckBox* m_repeat = nullptr;
};

} // namespace tempovane
