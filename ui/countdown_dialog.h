// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include "core/stored_countdown.h"
#include "core/zero_choice.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <chrono>
#include <optional>

class QAbstractButton;
class QCheckBox;
class QDateTimeEdit;
class QFormLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QVBoxLayout;

namespace tempovane {

class Clock;
class ZeroRows;

// What the countdown dialog holds.
struct CountdownForm {
    QString title;
    bool countsToInstant = false;  // "Count down to", else "Count down for"
    QDate date;                    // local, in the clock's zone
    QTime time;
    std::chrono::seconds length{0};
    bool startAtLogin = false;
    ZeroChoice atZero;
};

// What is wrong with each field of a form at now; empty where nothing is.
struct CountdownRefusals {
    QString title;
    QString instant;
    QString length;
    bool any() const { return !title.isEmpty() || !instant.isEmpty() || !length.isEmpty(); }
};
CountdownRefusals refusalsOf(const CountdownForm& form, const QDateTime& now);

// What a form without refusals counts from now: its local date and time
// placed by the rules of now's zone, or its duration running from now.
StoredCountdown countdownOf(const CountdownForm& form, const QDateTime& now);

// The durations the dialog offers one click away, shortest first.
QList<std::chrono::seconds> presetDurations();
// A duration as a button names it: "5 min", "1 h", "1 h 30 min 15 s".
QString durationName(std::chrono::seconds length);

// The dialog that makes a countdown or changes one: its title, what it
// counts (a local date and time, or a duration with presets and the user's
// recent durations), whether it starts at login and what happens at zero. OK accepts only a form
// without refusals, each named beside its field; Escape and Cancel leave
// everything as it was. Rows sit in one form layout, so more can follow.
class CountdownDialog : public QDialog {
    Q_OBJECT
public:
    CountdownDialog(const Clock& clock, const QList<std::chrono::seconds>& recent, QWidget* parent = nullptr);

    void setForm(const CountdownForm& form);
    CountdownForm form() const;
    // Where further rows of the form go (under "Start at login").
    QFormLayout& rows() { return *m_rows; }

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void addPresetRow(const QString& label, const QList<std::chrono::seconds>& lengths, const QString& accessibleName);
    void setLength(std::chrono::seconds length);
    void showKind();
    void showRefusals(const CountdownRefusals& refusals);

    const Clock& m_clock;
    QFormLayout* m_rows = nullptr;
    QLineEdit* m_title = nullptr;
    QVBoxLayout* m_titleColumn = nullptr;
    QPointer<QLabel> m_titleRefusal;
    QRadioButton* m_toInstant = nullptr;
    QRadioButton* m_forDuration = nullptr;
    QDateTimeEdit* m_instant = nullptr;
    QLabel* m_zone = nullptr;
    QVBoxLayout* m_instantColumn = nullptr;
    QPointer<QLabel> m_instantRefusal;
    QSpinBox* m_hours = nullptr;
    QSpinBox* m_minutes = nullptr;
    QSpinBox* m_seconds = nullptr;
    QVBoxLayout* m_lengthColumn = nullptr;
    QPointer<QLabel> m_lengthRefusal;
    QList<QAbstractButton*> m_presets;
    QCheckBox* m_startAtLogin = nullptr;
    ZeroRows* m_zeroRows = nullptr;
};

} // namespace tempovane
