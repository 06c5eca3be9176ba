// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "support/memory_registry.h"
#include "support/program_windows.h"
#include "ui/program_icon.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace tempovane;

namespace {

// The shipped picture, as the desktop gets it: 32 x 32 with its alpha channel.
QImage shippedPicture()
{
    // Both sides of the comparisons are brought to this format, since images in different formats
    // would not compare equal. Premultiplying also turns fully transparent pixels to zero,
    // whatever colour they held.
    return QImage(QStringLiteral(TEMPOVANE_ICON_FILE), "PNG").convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage drawn(const QIcon& icon)
{
    return icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST(ProgramIconTest, IsTheShippedPictureToThePixel)
{
    const QImage expected = shippedPicture();
    // A picture that failed to load has size 0 x 0 and stops the test here, before a null image
    // can serve as the expectation.
    ASSERT_EQ(expected.size(), QSize(32, 32));
    const QIcon icon = programIcon();
    ASSERT_FALSE(icon.isNull()) << "the icon is among the program's resources";
    EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
    EXPECT_EQ(drawn(icon), expected);
}

TEST(ProgramIconTest, EveryWindowOfTheProgramCarriesIt)
{
    // Declared before the windows that are built on it, so it is destroyed after them.
    MemoryRegistry registry;
    ProgramWindows windows(registry);
    const QImage expected = shippedPicture();
    EXPECT_EQ(drawn(windows.window.windowIcon()), expected);
    EXPECT_EQ(drawn(windows.dialog.windowIcon()), expected);
    EXPECT_EQ(drawn(windows.info.windowIcon()), expected);
}

} // namespace
