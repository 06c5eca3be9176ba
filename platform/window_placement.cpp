#include "platform/window_placement.h"

#include "core/display_layout.h"
#include "core/settings_store.h"
#include "platform/reachable_frame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace tempovane {
namespace {

// Show states as the placement stores them.
constexpr int ShowNormal = 1;
constexpr int ShowMinimized = 2;

int pixelsPerInch(const QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? int(std::lround(screen->logicalDotsPerInchY())) : 96;
}

QString screenSizeSuffix()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->geometry().size() : QSize();
    return QStringLiteral("(%1x%2)").arg(size.width()).arg(size.height());
}

QString joined(const std::array<int, 4>& words)
{
    return QStringLiteral("%1,%2,%3,%4").arg(words[0]).arg(words[1]).arg(words[2]).arg(words[3]);
}

// The screen-size name first, the plain name when that gives nothing.
QString loadPosition(SettingsStore& store, const QString& section, const QString& name)
{
    const QString sized = store.LoadText(section, name + screenSizeSuffix(), QString());
    return sized.isEmpty() ? store.LoadText(section, name, QString()) : sized;
}

QList<QRect> workAreas()
{
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas << screen->availableGeometry();
    return areas;
}

// The outer frame a window will have once mapped. Before that the window
// manager has drawn nothing, so the designed border and caption bar stand in.
QRect expectedFrame(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    if (frame != window.geometry())
        return frame;
    return QRect(frame.topLeft(),
                 frame.size() + QSize(2 * kDesignedBorder, 2 * kDesignedBorder + kDesignedCaptionBar));
}

} // namespace

std::array<int, 4> placementWords(const QString& text, const std::array<int, 4>& fallback)
{
    std::array<int, 4> result = fallback;
    std::size_t word = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size() && word < result.size(); ++i) {
        if (i < text.size() && text[i] != u' ' && text[i] != u',')
            continue;
        if (i > start) {
            bool ok = false;
            const int value = QStringView(text).sliced(start, i - start).toInt(&ok);
            if (ok)
                result[word] = value;
            ++word;
        }
        start = i + 1;
    }
    return result;
}

FormPlacement::FormPlacement(QWidget& window, Registry& registry, QString keyPath, QString section)
    : m_window(window), m_registry(registry), m_keyPath(std::move(keyPath)), m_section(std::move(section))
{
}

bool FormPlacement::restore()
{
    m_restored = true;
    SettingsStore store(m_registry, m_keyPath);
    store.LoadNumber(m_section, QStringLiteral("Flags"), 0);
    const QString minMax = loadPosition(store, m_section, QStringLiteral("MinMaxPos"));
    const QString norm = loadPosition(store, m_section, QStringLiteral("NormPos"));
    const int ppi = pixelsPerInch(m_window);
    const bool sameResolution = store.LoadNumber(m_section, QStringLiteral("PixelsPerInch"), ppi) == ppi;

    if ((!minMax.isEmpty() || !norm.isEmpty()) && sameResolution) {
        const QRect frame = expectedFrame(m_window);
        const auto edges = placementWords(norm, {frame.left(), frame.top(), frame.right() + 1, frame.bottom() + 1});
        // A title bar off every screen (a monitor was removed, a panel grew)
        // would leave the window where nobody can take hold of it.
        const QPoint reachable = reachableFramePosition(QRect(QPoint(edges[0], edges[1]), frame.size()),
                                                        kDesignedBorder + kDesignedCaptionBar, workAreas());
        // Moved before its native window exists, a window is placed by its
        // frame's top-left corner (north-west gravity on X11), whatever frame
        // the window manager draws.
        m_window.move(reachable);
    }

    const int showCmd = store.LoadNumber(m_section, QStringLiteral("ShowCmd"), 0);
    store.Close();
    switch (showCmd) {
    case 2:
    case 6:
    case 7:
        return true;
    default:
        return false;
    }
}

void FormPlacement::save()
{
    write(false);
}

void FormPlacement::saveIfNotSaved()
{
    if (!m_saved)
        write(true);
}

void FormPlacement::write(bool destroying)
{
    if (!m_restored)
        return;
    m_saved = true;
    const QRect frame = m_window.frameGeometry();
    const QString minMax = joined({-1, -1, -1, -1});
    const QString norm = joined({frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()});
    const QString suffix = screenSizeSuffix();

    SettingsStore store(m_registry, m_keyPath);
    store.SaveNumber(m_section, QStringLiteral("Flags"), 0);
    store.SaveNumber(m_section, QStringLiteral("ShowCmd"), m_window.isMinimized() ? ShowMinimized : ShowNormal);
    store.SaveNumber(m_section, QStringLiteral("PixelsPerInch"), pixelsPerInch(m_window));
    store.SaveText(m_section, QStringLiteral("MinMaxPos") + suffix, minMax);
    store.SaveText(m_section, QStringLiteral("MinMaxPos"), minMax);
    store.SaveText(m_section, QStringLiteral("NormPos") + suffix, norm);
    store.SaveText(m_section, QStringLiteral("NormPos"), norm);
    store.SaveText(m_section, QStringLiteral("Visible"), destroying ? QStringLiteral("1") : QStringLiteral("0"));
    store.Close();
}

} // namespace tempovane
