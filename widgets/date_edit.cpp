// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "widgets/date_edit.h"

#include "widgets/accessibility/accessibility.h"
#include "widgets/design_scale.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>

#include <algorithm>
#include <optional>
#include <vector>

namespace tempovane {

namespace {

using Field = DateMaskLayout::Field;

// Edits a date in a line edit with an input mask built from the locale's short date format.
// splitFormat takes the format apart and dateMaskLayoutFor makes a DateMaskLayout of it;
// inputMaskFor, maskedDateText and parseMaskedDate all work from that layout, so they must keep
// the same field widths and one-character separators. DateEdit holds the layout, the last date set
// and the text shown for it, and parses the text once it differs. A change of layout must be
// followed by setDate, which fits the text to the new mask.
struct FormatField {
    Field field;
    int letters;
};

// Splits a date format into its day, month and year fields, each with the
// literal text in front of it. Weekday names ("ddd") and other letters are
// neither fields nor separators.
struct FormatParts {
    std::vector<FormatField> fields;
    std::vector<QString> literalsBefore;
};

// Walks the format once, collecting literal text until a field claims it: "dd.MM.yyyy" gives day
// 2, month 2 and year 4 letters, with "", "." and "." before them.
FormatParts splitFormat(const QString& format)
{
    FormatParts parts;
    QString literal;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        if (c == u'\'') {
            qsizetype j = i + 1;
            if (j < format.size() && format[j] == u'\'') {
                literal += u'\'';
                i = j + 1;
                continue;
            }
            while (j < format.size() && format[j] != u'\'')
                literal += format[j++];
            // Steps past the closing quote. If there is none, i ends up beyond the size, which
            // ends the loop.
            i = j + 1;
            continue;
        }
        if (!c.isLetter()) {
            literal += c;
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < format.size() && format[j] == c)
            ++j;
        const int run = int(j - i);
        i = j;
        std::optional<Field> field;
        if (c == u'd' && run <= 2)
            field = Field::Day;
        else if (c == u'M')
            field = Field::Month;
        else if (c == u'y')
            field = Field::Year;
        // The literal is kept, so in "ddd, dd/MM" the ", " lands before the day and is not taken
        // for the separator.
        if (!field)
            continue;
        // The first occurrence of a field wins, which keeps the fields to three at most.
        const bool seen = std::any_of(parts.fields.cbegin(), parts.fields.cend(),
                                      [&](const FormatField& f) { return f.field == *field; });
        if (seen)
            continue;
        parts.fields.push_back({*field, run});
        parts.literalsBefore.push_back(literal);
        literal.clear();
    }
    return parts;
}

QChar separatorOf(const FormatParts& parts)
{
    // Entry 1 is the text between the first two fields; "/" stands in when there is no second
    // field or nothing between them.
    if (parts.literalsBefore.size() < 2 || parts.literalsBefore[1].isEmpty())
        return u'/';
    const QString between = parts.literalsBefore[1];
    const QString trimmed = between.trimmed();
    // Blanks give way to a visible character: ". " yields ".", while a lone space stays a space.
    return trimmed.isEmpty() ? between[0] : trimmed[0];
}

bool isMaskMetaCharacter(QChar c)
{
    return QStringLiteral("AaNnXx90Dd#HhBb><!|[]{}\\;").contains(c);
}

QString fieldText(int value, int width, bool zeroPadded)
{
    // With a width of 2, 7 becomes "07" or " 7".
    return QString::number(value).rightJustified(width, zeroPadded ? u'0' : u' ');
}

} // namespace

DateMaskLayout dateMaskLayoutFor(const QString& shortDateFormat)
{
    const FormatParts parts = splitFormat(shortDateFormat);
    DateMaskLayout layout;
    std::vector<Field> order;
    for (const FormatField& f : parts.fields) {
        order.push_back(f.field);
        if (f.field == Field::Day)
            layout.zeroPaddedDay = f.letters == 2;
        else if (f.field == Field::Month)
            layout.zeroPaddedMonth = f.letters == 2;
        else
            layout.fourDigitYear = f.letters >= 4;
    }
    // Fields that the format lacks go at the end, so the order holds three different fields and
    // exactly fills the array.
    for (Field f : {Field::Day, Field::Month, Field::Year}) {
        if (std::find(order.cbegin(), order.cend(), f) == order.cend())
            order.push_back(f);
    }
    std::copy(order.cbegin(), order.cend(), layout.order.begin());
    layout.separator = separatorOf(parts);
    return layout;
}

QString inputMaskFor(const DateMaskLayout& layout)
{
    QString mask;
    for (std::size_t i = 0; i < layout.order.size(); ++i) {
        if (i > 0) {
            // QLineEdit gives these characters a meaning in masks; the backslash makes the
            // separator stand for itself.
            if (isMaskMetaCharacter(layout.separator))
                mask += u'\\';
            mask += layout.separator;
        }
        // A "0" in the mask permits a digit without requiring it, so a field can stay blank.
        // "dd.MM.yyyy" gives "00.00.0000; " in all.
        mask += QString(layout.width(layout.order[i]), u'0');
    }
    return mask + QStringLiteral("; ");
}

QString maskedDateText(const DateMaskLayout& layout, const QDate& date)
{
    // Years outside this range do not fit the four digits of the widest year field.
    const bool showable = date.isValid() && date.year() >= 1 && date.year() <= 9999;
    QString text;
    for (std::size_t i = 0; i < layout.order.size(); ++i) {
        if (i > 0)
            text += layout.separator;
        const Field field = layout.order[i];
        const int width = layout.width(field);
        if (!showable) {
            text += QString(width, u' ');
            continue;
        }
        switch (field) {
        case Field::Day:
            text += fieldText(date.day(), width, layout.zeroPaddedDay);
            break;
        case Field::Month:
            text += fieldText(date.month(), width, layout.zeroPaddedMonth);
            break;
        case Field::Year:
            text += fieldText(layout.fourDigitYear ? date.year() : date.year() % 100, width, true);
            break;
        }
    }
    return text;
}

QDate parseMaskedDate(const DateMaskLayout& layout, const QString& text, const QDate& today)
{
    int values[3] = {0, 0, 0};
    qsizetype offset = 0;
    for (Field field : layout.order) {
        const int width = layout.width(field);
        const QString part = text.mid(offset, width).trimmed();
        // The extra one steps over the separator: widths 2, 2 and 4 start at 0, 3 and 6.
        offset += width + 1;
        if (part.isEmpty() || !std::all_of(part.cbegin(), part.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return QDate();
        int value = part.toInt();
        // Goes by the digits entered, not the field's width: "26" in a four-digit field is
        // expanded, while "0026" stays the year 26.
        if (field == Field::Year && part.size() <= 2)
            value = expandTwoDigitYear(value, today.year());
        values[int(field)] = value;
    }
    // QDate itself turns an impossible day, such as 31 February, into an invalid date.
    return QDate(values[int(Field::Year)], values[int(Field::Month)], values[int(Field::Day)]);
}

int expandTwoDigitYear(int twoDigitYear, int currentYear)
{
    const int century = currentYear - currentYear % 100;
    // In 2026 the limit is 26 - 70 = -44, so 99 means 2099. In 2085 it is 15, so 10 means 2110 and
    // 20 means 2020.
    return twoDigitYear <= currentYear % 100 - 70 ? century + 100 + twoDigitYear : century + twoDigitYear;
}

DateEdit::DateEdit(QWidget* parent)
    : QLineEdit(parent)
    , m_button(new QToolButton(this))
{
    exposeComponentsToAccessibility();
    m_button->setArrowType(Qt::DownArrow);
    //: Name for screen readers of the button beside the date field that opens a calendar
    m_button->setAccessibleName(tr("Calendar"));
    // Pressing the button leaves the focus in the text field.
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->setCursor(Qt::ArrowCursor);
    connect(m_button, &QToolButton::clicked, this, &DateEdit::openCalendar);
    setAttribute(Qt::WA_TransparentForMouseEvents, !isEnabled());
    // Must come before setDate, which fits its text to this layout and mask.
    applyLocale();
    setDate(QDate());
    placeButton();
}

QDate DateEdit::date() const
{
    // Formats with month names cannot be read back from the mask, so the
    // text we showed stands for the date we were given.
    if (displayText() == m_shownText)
        return m_date;
    return parseMaskedDate(m_layout, displayText(), today());
}

void DateEdit::setDate(const QDate& date)
{
    m_date = date;
    setText(maskedDateText(m_layout, date));
    // Read back after the mask has been applied, so date() compares like with like. A 1926 shown
    // as "26" therefore stays 1926 until the text changes.
    m_shownText = displayText();
}

QDate DateEdit::today() const
{
    return m_today.isValid() ? m_today : QDate::currentDate();
}

void DateEdit::applyLocale()
{
    m_layout = dateMaskLayoutFor(locale().dateFormat(QLocale::ShortFormat));
    setInputMask(inputMaskFor(m_layout));
}

void DateEdit::placeButton()
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const int frame = hasFrame() ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this) : 0;
    const int buttonWidth = scaledToScreen(*this, ButtonWidth);
    m_button->setGeometry(width() - frame - buttonWidth, frame, buttonWidth, std::max(0, height() - 2 * frame));
    // Keeps the text from running under the button.
    setTextMargins(0, 0, buttonWidth, 0);
}

void DateEdit::openCalendar()
{
    // Made on first use and owned by the field; later openings reuse it.
    if (!m_calendar) {
        m_calendar = new QCalendarWidget(this);
        m_calendar->setWindowFlags(Qt::Popup);
        connect(m_calendar, &QCalendarWidget::clicked, this, [this](QDate picked) {
            m_calendar->hide();
            setDate(picked);
        });
    }
    m_calendar->setLocale(locale());
    const QDate shown = date();
    m_calendar->setSelectedDate(shown.isValid() ? shown : today());
    m_calendar->move(mapToGlobal(rect().bottomLeft()));
    m_calendar->show();
}

void DateEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    placeButton();
}

void DateEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    switch (event->type()) {
    case QEvent::EnabledChange:
        // A disabled field lets clicks through to whatever lies beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents, !isEnabled());
        break;
    case QEvent::LocaleChange: {
        // Read before applyLocale, while text and layout still match.
        const QDate shown = date();
        applyLocale();
        setDate(shown);
        break;
    }
    case QEvent::StyleChange:
        // The style decides the frame width that the button's place depends on.
        placeButton();
        break;
    default:
        break;
    }
}

} // namespace tempovane
