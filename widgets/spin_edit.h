// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QLineEdit>
#include <QTimer>

namespace tempovane {

// An integer field with a square spin button inside its right edge. The
// button is split on the diagonal from its bottom-left to its top-right
// corner: the upper-left half steps up, the lower-right half steps down.
class SpinEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(int value READ value WRITE setValue)

public:
    static constexpr int RepeatDelayMs = 400;
    static constexpr int RepeatIntervalMs = 100;

    explicit SpinEdit(QWidget* parent = nullptr);

    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    void setMinimum(int minimum);
    void setMaximum(int maximum);
    void setRange(int minimum, int maximum);

    // The integer the text holds, even outside the range; a text that is not
    // an integer reads as the minimum.
    int value() const;
    // Rounds to the nearest integer (ties to even) and clamps into the range.
    void setValue(double value);

    void stepUp();
    void stepDown();

    // The spin button's square, in widget coordinates.
    QRect buttonRect() const;

signals:
    // Every step, also one that finds the value at its limit.
    void stepped();
    // A mouse click in the text part.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class Half { None, Up, Down };

    Half halfAt(const QPointF& pos) const;
    void step(int delta);
    void pressButton(Half half);
    // A left press on the spin button steps; true when it was one.
    bool pressOnButton(QMouseEvent* event);
    void releaseButton();
    void repeatStep();
    void clampTypedValue();
    void updateTextMargins();
    void paintButton(QPainter& painter) const;

    int m_minimum = 0;
    int m_maximum = 99;
    Half m_held = Half::None;
    bool m_pointerOnButton = false;
    bool m_textPressed = false;
    QTimer m_repeat;
};

} // namespace tempovane
