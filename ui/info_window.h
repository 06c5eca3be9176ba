// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TForm3;
}

namespace tempovane {

// The Information window: a fixed notice with a link line that opens its address.
class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);
    ~TForm3() override;

    void Edit1Change();

    QString linkAddress() const;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void wireHandlers();

    std::unique_ptr<Ui::TForm3> ui;
};

} // namespace tempovane
