// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>

namespace tempovane {

// The text of the program's taskbar entry. The tick keeps it at the countdown;
// error boxes are captioned with it.
class ApplicationTitle : public QObject {
    Q_OBJECT
public:
    explicit ApplicationTitle(QString text, QObject* parent = nullptr)
        : QObject(parent), m_text(std::move(text)) {}

    const QString& text() const { return m_text; }
    void setText(const QString& text)
    {
        if (text == m_text)
            return;
        m_text = text;
        emit changed(m_text);
    }

signals:
    void changed(const QString& text);

private:
    QString m_text;
};

} // namespace tempovane
