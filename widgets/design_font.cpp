// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "widgets/design_font.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QStringList>

namespace tempovane {

namespace {
const QString DesignFamily = QStringLiteral("MS Sans Serif");
} // namespace

void useTheDesignFont()
{
    const QStringList similar{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Nimbus Sans"),
                              QStringLiteral("Arial"), QStringLiteral("Helvetica")};
    // Qt tries substitutes in list order, so the preferred ones come first.
    QFont::insertSubstitutions(DesignFamily, similar);
    QApplication::setFont(QFont(DesignFamily, 8));
}

bool isTheDesignFont(const QFont& font)
{
    // QFontInfo reports the face really used, so both sides are compared after substitution.
    return QFontInfo(font).family().compare(QFontInfo(QFont(DesignFamily)).family(), Qt::CaseInsensitive) == 0;
}

} // namespace tempovane
