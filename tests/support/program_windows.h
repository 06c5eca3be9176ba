// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include "support/fixed_clock.h"
#include "support/memory_registry.h"
#include "support/recording_error_display.h"
#include "ui/application_title.h"
#include "ui/configure_dialog.h"
#include "ui/countdown_window.h"
#include "ui/info_window.h"
#include "widgets/design_font.h"

namespace tempovane {

// The design font's stand-in, as the program chooses it at start-up before
// it makes its windows.
struct DesignFont {
    DesignFont() { useTheDesignFont(); }
};

// The program's three windows over a registry the test owns, wired together
// as at start-up, in the design font. The clock stands at noon on 31
// December 1999, half a day before the target; error messages are kept
// instead of shown.
struct ProgramWindows {
    explicit ProgramWindows(MemoryRegistry& registry)
        : window({registry, clock, title, errors})
        , dialog(window, info, registry, errors)
    {
        window.setConfigureDialog(&dialog);
    }
    ~ProgramWindows()
    {
        info.hide();
        dialog.hide();
    }

    DesignFont designFont;
    FixedClock clock{QDateTime(QDate(1999, 12, 31), QTime(12, 0, 0))};
    ApplicationTitle title{QStringLiteral("Tempovane")};
    RecordingErrorDisplay errors{title};
    TForm1 window;
    TForm3 info{&window};
    TForm2 dialog;
};

} // namespace tempovane
