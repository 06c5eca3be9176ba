// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include "ui/error_display.h"

#include <QStringList>

namespace tempovane {

// Keeps the messages instead of showing a box.
class RecordingErrorDisplay : public ErrorDisplay {
public:
    using ErrorDisplay::ErrorDisplay;
    void show(const QString& message) override { messages << message; }
    QStringList messages;
};

} // namespace tempovane
