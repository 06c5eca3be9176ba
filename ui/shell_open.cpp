/*
 * Finds xdg-open on the search path and starts it detached; without it, the call does nothing.
 */
#include "ui/shell_open.h"

#include <QProcess>
#include <QStandardPaths>

namespace tempovane {

void OpenAddress(const QString& address)
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return;
    QProcess::startDetached(opener, {address});
}

} // namespace tempovane
