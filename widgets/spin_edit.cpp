// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "widgets/spin_edit.h"

#include "widgets/accessibility/accessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace tempovane {

namespace {

// Optional blanks, an optional sign and decimal digits. Integers too large
// for an int saturate, so that a long typed number still counts as beyond
// the maximum rather than as no number at all.
std::optional<int> parseInteger(const QString& text)
{
    const QString t = text.trimmed();
    int i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) {
        negative = t[i] == u'-';
        ++i;
    }
    // Blank text and a lone sign are no number, which differs from 0: value() reads them as the
    // minimum, and clampTypedValue() leaves them as typed.
    if (i == t.size())
        return std::nullopt;
    // One more than the largest int, because the smallest int has the magnitude 2147483648. A
    // positive number that reaches this limit is clamped to 2147483647 at the end.
    constexpr qint64 limit = qint64(std::numeric_limits<int>::max()) + 1;
    qint64 magnitude = 0;
    for (; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // Capping after each digit keeps the sum far inside a qint64: the magnitude stays at
        // 2147483648 or less, so the next sum is at most 21474836489.
        magnitude = std::min(limit, magnitude * 10 + (c - u'0'));
    }
    const qint64 signedValue = negative ? -magnitude : magnitude;
    return int(std::clamp<qint64>(signedValue, std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max()));
}

// ASCII digits only, unlike QChar::isDigit(), because parseInteger() reads no others.
bool isAcceptedCharacter(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-';
}

// Printable characters other than digits and signs. Keys with Ctrl, Alt or
// Meta are shortcuts (select all, copy, paste, mnemonics), not typing.
bool isRefusedTyping(const QKeyEvent& event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = event.text();
    // Keys without text, such as the arrows, and control characters such as Backspace are not
    // refused. A space is printable, so it is refused, although parseInteger() tolerates blanks
    // around a number that was pasted.
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.isPrint() && !isAcceptedCharacter(c); });
}

} // namespace

SpinEdit::SpinEdit(QWidget* parent)
    : QLineEdit(parent)
{
    // Typing is filtered key by key, which an input method would bypass.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    // Takes on the state the field starts in; changeEvent() keeps the attribute in step from then
    // on.
    setAttribute(Qt::WA_TransparentForMouseEvents, !isEnabled());
    // Moves have to arrive with no button held too, so that mouseMoveEvent() can change the cursor
    // over the spin button.
    setMouseTracking(true);
    // The timer is a member as well as a child. As a member it is destroyed, and leaves the list
    // of children, before the QObject destructor deletes those, so it is not freed twice.
    m_repeat.setParent(this);
    m_repeat.setTimerType(Qt::PreciseTimer);
    connect(&m_repeat, &QTimer::timeout, this, &SpinEdit::repeatStep);
    exposeComponentsToAccessibility();
    // Screen readers follow a spin button by its value.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!QAccessible::isActive())
            return;
        QAccessibleValueChangeEvent event(this, value());
        QAccessible::updateAccessibility(&event);
    });
    setText(QStringLiteral("0"));
    updateTextMargins();
}

void SpinEdit::setMinimum(int minimum)
{
    // A minimum above the maximum takes the maximum along: from 0 to 99, setMinimum(120) makes the
    // range 120 to 120. setMaximum() does the same downwards.
    setRange(minimum, std::max(m_maximum, minimum));
}

void SpinEdit::setMaximum(int maximum)
{
    setRange(std::min(m_minimum, maximum), maximum);
}

void SpinEdit::setRange(int minimum, int maximum)
{
    m_minimum = minimum;
    // Keeps the minimum from exceeding the maximum, which std::clamp requires in setValue() and
    // clampTypedValue().
    m_maximum = std::max(minimum, maximum);
    clampTypedValue();
}

int SpinEdit::value() const
{
    return parseInteger(text()).value_or(m_minimum);
}

void SpinEdit::setValue(double value)
{
    // NaN would pass through std::clamp and has no int to convert to, so it gives the minimum.
    // Other values are clamped while still doubles, so infinity or a huge number is in range
    // before the conversion. A tie such as 2.5 gives 2, and 3.5 gives 4.
    int result = m_minimum;
    if (!std::isnan(value))
        // nearbyint rounds in the default mode: to nearest, ties to even.
        result = int(std::clamp(std::nearbyint(value), double(m_minimum), double(m_maximum)));
    setText(QString::number(result));
}

void SpinEdit::stepUp()
{
    step(1);
}

void SpinEdit::stepDown()
{
    step(-1);
}

void SpinEdit::step(int delta)
{
    // Adding in double avoids an overflow at the ends of int; setValue() then clamps the sum. With
    // a maximum of 99, a typed 500 becomes 99 by a step in either direction.
    setValue(double(value()) + delta);
    emit stepped();
}

QRect SpinEdit::buttonRect() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const int frame = hasFrame() ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this) : 0;
    // A field 24 pixels high with a frame of 2 gets a square of 20 that starts 22 pixels before
    // the right edge. A field no higher than its two frames gets an empty square, which halfAt()
    // reports as None.
    const int side = std::max(0, height() - 2 * frame);
    return QRect(width() - frame - side, frame, side, side);
}

SpinEdit::Half SpinEdit::halfAt(const QPointF& pos) const
{
    const QRect r = buttonRect();
    const double x = pos.x() - r.left();
    const double y = pos.y() - r.top();
    if (r.isEmpty() || x < 0 || y < 0 || x >= r.width() || y >= r.height())
        return Half::None;
    // On the diagonal x + y equals the side. In a square of 20, the point (5, 5) sums to 10 and is
    // Up; (15, 10) sums to 25 and is Down. The diagonal itself counts as Down.
    return x + y < r.width() ? Half::Up : Half::Down;
}

void SpinEdit::pressButton(Half half)
{
    m_held = half;
    m_pointerOnButton = true;
    update();
    step(half == Half::Up ? 1 : -1);
    m_repeat.start(RepeatDelayMs);
}

void SpinEdit::releaseButton()
{
    m_repeat.stop();
    if (m_held == Half::None)
        return;
    m_held = Half::None;
    m_pointerOnButton = false;
    update();
}

void SpinEdit::repeatStep()
{
    // The first timeout comes after the 400 ms that pressButton() sets, the later ones every 100
    // ms. Setting the interval restarts a running timer, so it is done only when it differs.
    if (m_repeat.interval() != RepeatIntervalMs)
        m_repeat.setInterval(RepeatIntervalMs);
    // A button held but left by the pointer pauses until the pointer returns.
    if (m_held != Half::None && m_pointerOnButton)
        step(m_held == Half::Up ? 1 : -1);
}

void SpinEdit::clampTypedValue()
{
    // Text that is no integer stays as typed, and so does a number within the range, even one
    // written as 007.
    const auto typed = parseInteger(text());
    if (typed && (*typed < m_minimum || *typed > m_maximum))
        setText(QString::number(std::clamp(*typed, m_minimum, m_maximum)));
}

void SpinEdit::updateTextMargins()
{
    // Keeps the text from running under the button. The button's side follows from the height and
    // the frame width, so a resize or a change of style or font has to come through here again.
    setTextMargins(0, 0, buttonRect().width(), 0);
}

void SpinEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    updateTextMargins();
}

void SpinEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    switch (event->type()) {
    case QEvent::EnabledChange:
        // A disabled field lets clicks through to whatever lies beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents, !isEnabled());
        // A disabled field would not see the release of the mouse button, and the timer would go
        // on stepping.
        if (!isEnabled())
            releaseButton();
        break;
    case QEvent::StyleChange:
    case QEvent::FontChange:
        updateTextMargins();
        break;
    default:
        break;
    }
}

void SpinEdit::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        step(1);
        event->accept();
        return;
    case Qt::Key_Down:
        step(-1);
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Accepted so that it does not travel on to a dialog's default button.
        event->accept();
        return;
    default:
        break;
    }
    if (isRefusedTyping(*event)) {
        QApplication::beep();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void SpinEdit::focusOutEvent(QFocusEvent* event)
{
    // Also ends a hold whose release went elsewhere, e.g. to an error box
    // that a step handler raised.
    releaseButton();
    QLineEdit::focusOutEvent(event);
    // A popup menu or a switch to another window leaves the field where it is.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        clampTypedValue();
}

void SpinEdit::hideEvent(QHideEvent* event)
{
    // As when the field is disabled, no release may follow, so the hold ends here.
    releaseButton();
    QLineEdit::hideEvent(event);
}

bool SpinEdit::pressOnButton(QMouseEvent* event)
{
    const Half half = event->button() == Qt::LeftButton ? halfAt(event->position()) : Half::None;
    if (half == Half::None)
        return false;
    pressButton(half);
    event->accept();
    return true;
}

void SpinEdit::mousePressEvent(QMouseEvent* event)
{
    if (pressOnButton(event))
        return;
    // Marks a press that began in the text, so that mouseReleaseEvent() does not take the end of
    // some other press for a click.
    if (event->button() == Qt::LeftButton)
        m_textPressed = true;
    QLineEdit::mousePressEvent(event);
}

void SpinEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a quick double click on the button is a step too.
    if (!pressOnButton(event))
        QLineEdit::mouseDoubleClickEvent(event);
}

void SpinEdit::mouseMoveEvent(QMouseEvent* event)
{
    const bool onButton = halfAt(event->position()) != Half::None;
    if (m_held != Half::None) {
        // Repaints only when the pointer crosses the button's edge: the held half looks raised
        // while the pointer is away, and repeatStep() pauses.
        if (onButton != m_pointerOnButton) {
            m_pointerOnButton = onButton;
            update();
        }
        // The base class does not see moves during a hold, as it would select text with them.
        event->accept();
        return;
    }
    const Qt::CursorShape shape = onButton ? Qt::ArrowCursor : Qt::IBeamCursor;
    if (cursor().shape() != shape)
        setCursor(shape);
    QLineEdit::mouseMoveEvent(event);
}

void SpinEdit::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_held != Half::None) {
        releaseButton();
        event->accept();
        return;
    }
    // A double click in the text does not set m_textPressed again, so its second release emits
    // nothing and the whole double click reports one click.
    const bool wasTextPress = m_textPressed && event->button() == Qt::LeftButton;
    if (event->button() == Qt::LeftButton)
        m_textPressed = false;
    QLineEdit::mouseReleaseEvent(event);
    const QPointF pos = event->position();
    if (wasTextPress && rect().contains(pos.toPoint()) && halfAt(pos) == Half::None)
        emit clicked();
}

void SpinEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    paintButton(painter);
}

void SpinEdit::paintButton(QPainter& painter) const
{
    const QRect r = buttonRect();
    if (r.width() < 4)
        return;
    const QPalette::ColorGroup group =
        !isEnabled() ? QPalette::Disabled : (isActiveWindow() ? QPalette::Active : QPalette::Inactive);
    const auto color = [&](QPalette::ColorRole role) { return palette().color(group, role); };
    const bool sunkUp = m_held == Half::Up && m_pointerOnButton;
    const bool sunkDown = m_held == Half::Down && m_pointerOnButton;

    const double x0 = r.left();
    const double y0 = r.top();
    const double s = r.width();
    const double x1 = x0 + s;
    const double y1 = y0 + s;

    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(color(sunkUp ? QPalette::Mid : QPalette::Button));
    painter.drawPolygon(QPolygonF({{x0, y0}, {x1, y0}, {x0, y1}}));
    painter.setBrush(color(sunkDown ? QPalette::Mid : QPalette::Button));
    painter.drawPolygon(QPolygonF({{x1, y0}, {x1, y1}, {x0, y1}}));

    // The corners of a QRect are its last pixels inside, one short of x1 and y1, so the edge lines
    // stay within the square that the two polygons fill.
    const QPoint topLeft = r.topLeft();
    const QPoint topRight = r.topRight();
    const QPoint bottomLeft = r.bottomLeft();
    const QPoint bottomRight = r.bottomRight();
    painter.setPen(color(QPalette::Light));
    painter.drawLine(topLeft, topRight);
    painter.drawLine(topLeft, bottomLeft);
    painter.setPen(color(QPalette::Dark));
    painter.drawLine(bottomLeft, bottomRight);
    painter.drawLine(topRight, bottomRight);
    painter.drawLine(bottomLeft, topRight);

    // Each arrow sits well inside its own half of the square.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color(QPalette::ButtonText));
    // Each arrow is 2a wide and a high: with a side of 18, 6 by 3 pixels. The centres lie at 0.32
    // + 0.36 = 0.68 and 0.68 + 0.64 = 1.32 of the side, on either side of the diagonal, as
    // halfAt() divides it.
    const double a = std::max(2.0, s / 6.0);
    const double upX = x0 + s * 0.32;
    const double upY = y0 + s * 0.36;
    painter.drawPolygon(QPolygonF({{upX - a, upY + a / 2}, {upX + a, upY + a / 2}, {upX, upY - a / 2}}));
    const double downX = x0 + s * 0.68;
    const double downY = y0 + s * 0.64;
    painter.drawPolygon(
        QPolygonF({{downX - a, downY - a / 2}, {downX + a, downY - a / 2}, {downX, downY + a / 2}}));
    painter.restore();
}

} // namespace tempovane
