// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "ui/zero_rows.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>

namespace tempovane {

// Adds the rows for what happens at zero to a dialog's form and carries their state to and from a
// ZeroChoice. The command is stored without a flag of its own: an empty one means that none is
// run, so setChoice() derives the tick from the text and choice() leaves the command empty when
// the box is unticked.
ZeroRows::ZeroRows(QFormLayout& rows, QWidget* dialog)
    : QObject(dialog)
{
    m_sound = new QCheckBox(tr("Play a &sound at zero"), dialog);
    rows.addRow(tr("At zero:"), m_sound);
    m_runCommand = new QCheckBox(tr("Run a co&mmand:"), dialog);
    m_command = new QLineEdit(dialog);
    m_command->setMinimumWidth(260);
    m_command->setAccessibleName(tr("Command to run at zero"));
    m_command->setPlaceholderText(tr("notify-send \"Tea is ready\""));
    m_command->setToolTip(tr("Run without a shell, with TEMPOVANE_TITLE and TEMPOVANE_TARGET set"));
    rows.addRow(m_runCommand, m_command);
    m_repeat = new QCheckBox(tr("Start ag&ain at zero"), dialog);
    rows.addRow(QString(), m_repeat);
    connect(m_runCommand, &QCheckBox::toggled, m_command, &QWidget::setEnabled);
    // Typing a command chooses to run it.
    connect(m_command, &QLineEdit::textEdited, m_runCommand, [this] { m_runCommand->setChecked(true); });
    // toggled() fires only on a change, so the field's first state is set by hand to match the
    // unticked box.
    m_command->setEnabled(false);
}

void ZeroRows::setChoice(const ZeroChoice& choice)
{
    m_sound->setChecked(choice.sound);
    m_command->setText(choice.command);
    m_runCommand->setChecked(!choice.command.isEmpty());
    m_command->setEnabled(m_runCommand->isChecked());
    m_repeat->setChecked(choice.repeat);
}

ZeroChoice ZeroRows::choice() const
{
    ZeroChoice choice;
    choice.sound = m_sound->isChecked();
    // Text left in the field under an unticked box is not reported, and one of blanks alone trims
    // to empty.
    if (m_runCommand->isChecked())
        choice.command = m_command->text().trimmed();
    choice.repeat = m_repeat->isChecked();
    return choice;
}

void ZeroRows::setForDuration(bool forDuration)
{
    // Disabling keeps the tick, which choice() still reports.
    m_repeat->setEnabled(forDuration);
}

QList<QWidget*> ZeroRows::fields() const
{
    return {m_sound, m_runCommand, m_command, m_repeat};
}

} // namespace tempovane
