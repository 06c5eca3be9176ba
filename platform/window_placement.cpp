// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "platform/window_placement.h"

#include "core/display_layout.h"
#include "core/settings_store.h"
#include "platform/frame_extents.h"
#include "platform/frame_position.h"
#include "platform/reachable_frame.h"
#include "platform/window_manager.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace tempovane {
namespace {

// Show states as the placement stores them.
constexpr int ShowNormal = 1;
// writePlacement() writes only these two values; restore() accepts further numbers as minimised.
constexpr int ShowMinimized = 2;

// The number is rounded to a whole one because restore() compares it for equality with the stored
// one. A window without a screen takes the primary screen's value, and 96 stands in when there is
// no screen at all.
int pixelsPerInch(const QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? int(std::lround(screen->logicalDotsPerInchY())) : 96;
}

// The resolution in the screen's own pixels, as the position is.
QString screenSizeSuffix()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Qt gives the geometry in device-independent pixels, so it is scaled back: 1280x720 at a
    // ratio of 1.5 gives "(1920x1080)". Without a screen the default QSize gives "(-1x-1)", which
    // still makes a usable name.
    const QSize size = screen ? (QSizeF(screen->geometry().size()) * screen->devicePixelRatio()).toSize() : QSize();
    return QStringLiteral("(%1x%2)").arg(size.width()).arg(size.height());
}

QString joined(const std::array<int, 4>& words)
{
    return QStringLiteral("%1,%2,%3,%4").arg(words[0]).arg(words[1]).arg(words[2]).arg(words[3]);
}

// The screen-size name first, the plain name when that gives nothing.
QString loadPosition(SettingsStore& store, const QString& section, const QString& name)
{
    // The suffix comes from the primary screen as it is now. A position saved under another screen
    // size is therefore found only through the plain name, which writePlacement() overwrites at
    // each save.
    const QString sized = store.LoadText(section, name + screenSizeSuffix(), QString());
    return sized.isEmpty() ? store.LoadText(section, name, QString()) : sized;
}

qreal pixelRatio(const QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

// The frame a window is going to get, in the screen's pixels: none without a
// window manager; what the window manager says it will draw; or, when it does
// not say, the designed border and caption bar.
QMargins expectedFrame(QWidget& window)
{
    if (!windowManagerPresent(window))
        return {};
    if (const std::optional<QMargins> asked = foreseeFrameExtents(window))
        return *asked;
    const int border = int(std::lround(kDesignedBorder * pixelRatio(window)));
    // The sum is scaled and rounded once, so the top can differ by a pixel from the two parts
    // rounded separately.
    const int top = int(std::lround((kDesignedBorder + kDesignedCaptionBar) * pixelRatio(window)));
    return {border, top, border, border};
}

} // namespace

std::array<int, 4> placementWords(const QString& text, const std::array<int, 4>& fallback)
{
    std::array<int, 4> result = fallback;
    std::size_t word = 0;
    qsizetype start = 0;
    // The loop runs one step past the last character, so that the end of the text closes the last
    // word as a separator would. With the fallback {1, 2, 3, 4}, "10, x,30" gives {10, 2, 30, 4}:
    // "x" does not convert and the fourth word is missing.
    for (qsizetype i = 0; i <= text.size() && word < result.size(); ++i) {
        if (i < text.size() && text[i] != u' ' && text[i] != u',')
            continue;
        // Neighbouring separators enclose no word and use up no place: in "5,,6" the 6 is the
        // second word.
        if (i > start) {
            bool ok = false;
            const int value = QStringView(text).sliced(start, i - start).toInt(&ok);
            if (ok)
                result[word] = value;
            // A word that failed to convert is counted too, so that those after it keep their
            // places.
            ++word;
        }
        start = i + 1;
    }
    return result;
}

// The window and the registry are held by reference and must outlive this object, including any
// save made while the window is being destroyed.
FormPlacement::FormPlacement(QWidget& window, Registry& registry, QString keyPath, QString section)
    : m_window(window), m_registry(registry), m_keyPath(std::move(keyPath)), m_section(std::move(section))
{
}

bool FormPlacement::restore()
{
    // This opens the way for write(), whether or not a usable position is found below.
    m_restored = true;
    SettingsStore store(m_registry, m_keyPath);
    store.LoadNumber(m_section, QStringLiteral("Flags"), 0);
    const QString minMax = loadPosition(store, m_section, QStringLiteral("MinMaxPos"));
    const QString norm = loadPosition(store, m_section, QStringLiteral("NormPos"));
    const int ppi = pixelsPerInch(m_window);
    // The present resolution is also the default, so a placement stored without one is taken as
    // matching.
    const bool sameResolution = store.LoadNumber(m_section, QStringLiteral("PixelsPerInch"), ppi) == ppi;

    // Either text is enough to go on, but the corner comes from NormPos alone. If that is empty,
    // placementWords() returns the fallback, which is the window's present corner.
    if ((!minMax.isEmpty() || !norm.isEmpty()) && sameResolution) {
        const QPoint corner = deviceFramePosition(m_window);
        const auto edges = placementWords(norm, {corner.x(), corner.y(), 0, 0});
        // Only left and top are used; the stored right and bottom edges do not resize the window.
        m_savedCorner = QPoint(edges[0], edges[1]);
    }

    const int showCmd = store.LoadNumber(m_section, QStringLiteral("ShowCmd"), 0);
    store.Close();
    // The show state counts even when the position was turned down for its resolution.
    switch (showCmd) {
    case 2:
    case 6:
    case 7:
        return true;
    default:
        return false;
    }
}

void FormPlacement::place()
{
    // Without a saved corner the window stays where it is, and no work area is checked.
    if (!m_savedCorner)
        return;
    moveFrameTo(m_window, *m_savedCorner);
    const QMargins frame = expectedFrame(m_window);
    // The outer frame is the window's size plus the margins: 400x300 with margins of 4 and a top
    // of 28 gives 408x332.
    const QRect outer(*m_savedCorner, deviceSize(m_window).grownBy(frame));
    // A title bar off every screen (a monitor was removed, a panel grew)
    // would leave the window where nobody can take hold of it. Without a
    // window manager the top of the window stands for the title bar.
    const int titleBar = frame.top() > 0 ? frame.top()
                                         : int(std::lround((kDesignedBorder + kDesignedCaptionBar) * pixelRatio(m_window)));
    const QPoint reachable = reachableFramePosition(outer, titleBar, deviceWorkAreas());
    if (reachable != *m_savedCorner)
        moveFrameTo(m_window, reachable);
}

void FormPlacement::save()
{
    // Unlike saveIfNotSaved(), this writes each time it is called, so a later accepted close
    // replaces the earlier placement.
    write(false);
}

void FormPlacement::saveIfNotSaved()
{
    // m_saved is not cleared again, so after one save the destruction of the window writes
    // nothing.
    if (!m_saved)
        write(true);
}

void FormPlacement::write(bool destroying)
{
    // This holds before restore() and after forget(). Returning before m_saved is set leaves the
    // window counted as not saved.
    if (!m_restored)
        return;
    m_saved = true;
    QRect frame = drawnFrame(m_window).value_or(QRect());
    if (frame.isNull()) {
        // Off X11: the toolkit's frame, in the screen's pixels.
        const QPoint corner = deviceFramePosition(m_window);
        // The corner is already in the screen's pixels, while frameGeometry() is in Qt's own
        // units, so only the size is scaled.
        frame = QRect(corner, (QSizeF(m_window.frameGeometry().size()) * pixelRatio(m_window)).toSize());
    }
    writePlacement(m_registry, m_keyPath, m_section, frame, m_window.isMinimized(), destroying,
                   pixelsPerInch(m_window));
}

void writePlacement(Registry& registry, const QString& keyPath, const QString& section, const QRect& frame,
                    bool minimised, bool destroying, int pixelsPerInch)
{
    const QString minMax = joined({-1, -1, -1, -1});
    // Right and bottom are left plus width and top plus height, because QRect's right() and
    // bottom() lie one pixel less. A frame of 800x600 at 100,50 is stored as "100,50,900,650".
    const QString norm = joined({frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()});
    const QString suffix = screenSizeSuffix();

    SettingsStore store(registry, keyPath);
    store.SaveNumber(section, QStringLiteral("Flags"), 0);
    store.SaveNumber(section, QStringLiteral("ShowCmd"), minimised ? ShowMinimized : ShowNormal);
    store.SaveNumber(section, QStringLiteral("PixelsPerInch"), pixelsPerInch);
    // Each position goes under both names: loadPosition() prefers the one for the present screen
    // size and falls back on the plain one.
    store.SaveText(section, QStringLiteral("MinMaxPos") + suffix, minMax);
    store.SaveText(section, QStringLiteral("MinMaxPos"), minMax);
    store.SaveText(section, QStringLiteral("NormPos") + suffix, norm);
    store.SaveText(section, QStringLiteral("NormPos"), norm);
    store.SaveText(section, QStringLiteral("Visible"), destroying ? QStringLiteral("1") : QStringLiteral("0"));
    store.Close();
}

// Gives callers of writePlacement() the same number that restore() will compare with.
int placementPixelsPerInch(const QWidget& window)
{
    return pixelsPerInch(window);
}

} // namespace tempovane
