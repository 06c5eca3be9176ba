// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QDate>
#include <QLineEdit>

#include <array>

class QCalendarWidget;
class QToolButton;

namespace tempovane {

// Day, month and year positions of an edit mask taken from a short date
// format: two digits each (four for a "yyyy" year), in the format's order,
// one separator character between them.
struct DateMaskLayout {
    enum class Field { Day, Month, Year };
    std::array<Field, 3> order{Field::Day, Field::Month, Field::Year};
    QChar separator = u'/';
    bool fourDigitYear = false;
    // "dd" and "MM" pad with zeros; other forms pad with blanks.
    bool zeroPaddedDay = false;
    bool zeroPaddedMonth = false;

    int width(Field field) const { return field == Field::Year && fourDigitYear ? 4 : 2; }
};

DateMaskLayout dateMaskLayoutFor(const QString& shortDateFormat);
// A QLineEdit input mask whose blanks are spaces.
QString inputMaskFor(const DateMaskLayout& layout);
// The date fitted to the mask; an invalid or unshowable date gives the blank mask.
QString maskedDateText(const DateMaskLayout& layout, const QDate& date);
// Reads the fields in mask order; a blank or impossible date gives an invalid QDate.
QDate parseMaskedDate(const DateMaskLayout& layout, const QString& text, const QDate& today);
// A two-digit year in today's century, or in the next one when it is not more
// than today's last two digits minus 70.
int expandTwoDigitYear(int twoDigitYear, int currentYear);

// A date field in the widget locale's short date order, with a calendar
// button inside its right edge.
class DateEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QDate date READ date WRITE setDate)

public:
    // In designed pixels (see design_scale.h).
    static constexpr int ButtonWidth = 20;

    explicit DateEdit(QWidget* parent = nullptr);

    // The date last set while its text is untouched, whatever the locale's
    // format; otherwise the date the text holds.
    QDate date() const;
    void setDate(const QDate& date);

    // The day two-digit years are read against; an invalid date means today.
    void setToday(const QDate& today) { m_today = today; }

    const DateMaskLayout& maskLayout() const { return m_layout; }
    QToolButton* calendarButton() const { return m_button; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyLocale();
    void placeButton();
    void openCalendar();
    QDate today() const;

    DateMaskLayout m_layout;
    QDate m_date;
    QString m_shownText;
    QDate m_today;
    QToolButton* m_button = nullptr;
    QCalendarWidget* m_calendar = nullptr;
};

} // namespace tempovane
