#include "widgets/design_font.h"

#include <QApplication>
#include <QFont>
#include <QStringList>

namespace tempovane {

void useTheDesignFont()
{
    const QString design = QStringLiteral("MS Sans Serif");
    const QStringList similar{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Nimbus Sans"),
                              QStringLiteral("Arial"), QStringLiteral("Helvetica")};
    QFont::insertSubstitutions(design, similar);
    QApplication::setFont(QFont(design, 8));
}

} // namespace tempovane
