#pragma once

#include "support/fixed_clock.h"
#include "support/memory_registry.h"
#include "support/recording_error_display.h"
#include "ui/application_title.h"
#include "ui/configure_dialog.h"
#include "ui/countdown_window.h"
#include "ui/info_window.h"

namespace tempovane {

// The program's three windows over a registry the test owns, wired together
// as at start-up. The clock stands at noon on 31 December 1999, half a day
// before the target; error messages are kept instead of shown.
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

    FixedClock clock{QDateTime(QDate(1999, 12, 31), QTime(12, 0, 0))};
    ApplicationTitle title{QStringLiteral("Tempovane")};
    RecordingErrorDisplay errors{title};
    TForm1 window;
    TForm3 info{&window};
    TForm2 dialog;
};

} // namespace tempovane
