// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "ui/program_icon.h"

#include <QImageReader>
#include <QPixmap>

// The icon is compiled into this library's resources, which a static library
// hands to the program only when some code refers to them.
static void initProgramResources()
{
    Q_INIT_RESOURCE(tempovane);
}

namespace tempovane {

QIcon programIcon()
{
    initProgramResources();
    // Read as the PNG it is: a reader left to guess would load every image
    // format plugin (and the libraries behind them) to ask each about the file.
    QImageReader reader(QStringLiteral(":/tempovane.png"), "PNG");
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}

} // namespace tempovane
