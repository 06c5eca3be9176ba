#pragma once

#include <QRect>
#include <QString>
#include <array>

class QWidget;

namespace tempovane {

class Registry;

// Four integers of a stored position text, split at blanks and commas; a word
// that does not convert takes the fallback's value at its place.
std::array<int, 4> placementWords(const QString& text, const std::array<int, 4>& fallback);

// Saves a top-level window's placement in a section of a registry key and
// restores it at the next start: the position of the outer frame (the size is
// the window's own) and whether it was minimised. The position is only taken
// back on a screen of the same resolution.
class FormPlacement {
public:
    FormPlacement(QWidget& window, Registry& registry, QString keyPath, QString section);

    // Before the window's native window is created, so that the saved corner
    // names the frame's. Returns true when the saved state asks for the window
    // to start minimised.
    bool restore();
    // When a close of the window has been accepted; again (marked as visible)
    // when the window is destroyed without having been saved. Nothing is saved
    // before a restore has happened.
    void save();
    void saveIfNotSaved();

private:
    void write(bool destroying);

    QWidget& m_window;
    Registry& m_registry;
    QString m_keyPath;
    QString m_section;
    bool m_restored = false;
    bool m_saved = false;
};

} // namespace tempovane
