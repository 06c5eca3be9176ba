#include "ui/info_window.h"

#include "platform/resize_steps.h"
#include "platform/screen_centre.h"
#include "ui/shell_open.h"
#include "ui_info_window.h"
#include "widgets/design_scale.h"

#include <QKeyEvent>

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
