// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "ui/info_window.h"

#include "platform/resize_steps.h"
#include "platform/screen_centre.h"
#include "ui/shell_open.h"
#include "ui_info_window.h"
#include "widgets/design_scale.h"
#include "widgets/text_fit.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QTextDocument>

#include <cmath>

namespace tempovane {

TForm3::TForm3(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TForm3>())
{
    ui->setupUi(this);
    scaleDesignedGeometry(*this);
    countResizeStepsFromOwnSize(*this);
    ui->Edit1->setText(QStringLiteral(TEMPOVANE_INFO_ADDRESS));
    ui->Edit1->setAccessibleDescription(ui->Edit1->text());
    // In a smaller size the notice's lines move up: the link line follows
    // the gap left for it, lines 6 to 8.
    fitTextsToTheirPlaces(*this, [this] {
        const QFontMetrics metrics(ui->RichEdit1->font());
        const int gapTop = ui->RichEdit1->y() + ui->RichEdit1->frameWidth()
            + int(std::ceil(ui->RichEdit1->document()->documentMargin())) + 5 * metrics.lineSpacing();
        ui->Edit1->move(ui->Edit1->x(), gapTop + (3 * metrics.lineSpacing() - ui->Edit1->height()) / 2);
    });
    wireHandlers();
}

TForm3::~TForm3() = default;

void TForm3::wireHandlers()
{
    connect(ui->Edit1, &LinkField::clicked, this, &TForm3::Edit1Change);
    connect(ui->Edit1, &LinkField::doubleClicked, this, &TForm3::Edit1Change);
    connect(ui->Edit1, &QLineEdit::textChanged, this, &TForm3::Edit1Change);
}

void TForm3::Edit1Change()
{
    OpenAddress(linkAddress());
}

QString TForm3::linkAddress() const
{
    return ui->Edit1->text();
}

void TForm3::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    centreOnScreen(*this);
}

// Only the close box closes the window: Escape does not.
void TForm3::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tempovane
