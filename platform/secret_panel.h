#pragma once

#include <QWidget>

namespace tempovane {

// A plain click area without caption or bevel.
class SecretPanel : public QWidget {
    Q_OBJECT

public:
    explicit SecretPanel(QWidget* parent = nullptr);

signals:
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};

} // namespace tempovane
