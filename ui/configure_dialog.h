// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QDialog>
#include <QPointer>
#include <memory>

namespace Ui {
class TForm2;
}

namespace tempovane {

class ErrorDisplay;
class FontComboBox;
class Registry;
class SpinEdit;
class TForm1;
class TForm3;

// The Configure dialog: shows what the countdown runs to, previews colour,
// font and size on the main window at once, and stores every setting on OK.
// Its font list and size field hold the current display font and size.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    TForm2(TForm1& mainWindow, TForm3& infoWindow, Registry& registry, ErrorDisplay& errors);
    ~TForm2() override;

    void FormActivate();
    void ColorComboBox1Click();
    void fontcombobox1Click();
    void spfontsizeClick();
    void btnresetClick();
    void btnCloseCFGClick();
    void btnInfoClick();
    void Label4Click();
    void Label5Click();
    void Label6Click();

    FontComboBox& fontList();
    SpinEdit& sizeField();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void wireHandlers();

    std::unique_ptr<Ui::TForm2> ui;
    TForm1& m_mainWindow;
    TForm3& m_infoWindow;
    Registry& m_registry;
    ErrorDisplay& m_errors;
    QPointer<QWidget> m_lastFocus;
};

} // namespace tempovane
