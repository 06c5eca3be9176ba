// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <stdexcept>

namespace tempovane {

// A failure that ends the handler or sequence it happens in. The message is
// what the user reads in the error box, so it is complete text, never a format.
class AppError : public std::runtime_error {
public:
    explicit AppError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

} // namespace tempovane
