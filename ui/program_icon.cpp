#include "ui/program_icon.h"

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
    // Naming the format spares loading every image format plugin to probe the file.
    return QIcon(QPixmap(QStringLiteral(":/tempovane.png"), "PNG"));
}

} // namespace tempovane
