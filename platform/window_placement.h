// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <optional>

class QWidget;

namespace tempovane {

class Registry;

// Four integers of a stored position text, split at blanks and commas; a word
// that does not convert takes the fallback's value at its place.
std::array<int, 4> placementWords(const QString& text, const std::array<int, 4>& fallback);

// Writes a placement as FormPlacement saves it: the outer frame in the
// screen's pixels, shown normally or minimised. A window not yet made
// (another process's) is placed so before its first start.
void writePlacement(Registry& registry, const QString& keyPath, const QString& section, const QRect& frame,
                    bool minimised, bool destroying, int pixelsPerInch);
// The resolution a placement is kept for, as the window's screen has it.
int placementPixelsPerInch(const QWidget& window);

// Saves a top-level window's placement in a section of a registry key and
// restores it at the next start: the position of the outer frame, in the
// screen's own pixels (the size is the window's own), and whether it was
// minimised. The position is only taken back on a screen of the same
// resolution.
class FormPlacement {
public:
    FormPlacement(QWidget& window, Registry& registry, QString keyPath, QString section);

    // Reads the saved placement before the window is first shown. Returns
    // true when the saved state asks for the window to start minimised.
    bool restore();
    // Once the window has its final size, before it is shown: puts its frame
    // where it was saved, pulled onto a work area if its title bar would be
    // out of reach there.
    void place();
    // When a close of the window has been accepted; again (marked as visible)
    // when the window is destroyed without having been saved. Nothing is saved
    // before a restore has happened.
    void save();
    void saveIfNotSaved();
    // Nothing is saved from now on: the window's key has gone.
    void forget() { m_restored = false; }

private:
    void write(bool destroying);

    QWidget& m_window;
    Registry& m_registry;
    QString m_keyPath;
    QString m_section;
    std::optional<QPoint> m_savedCorner;
    bool m_restored = false;
    bool m_saved = false;
};

} // namespace tempovane
