#include "widgets/design_font.h"

#include <QFont>
#include <QStringList>

namespace tempovane {

void preferFacesLikeTheDesignFont()
{
    const QStringList similar{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Nimbus Sans"),
                              QStringLiteral("Arial"), QStringLiteral("Helvetica")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), similar);
}

} // namespace tempovane
