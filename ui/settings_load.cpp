// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "ui/settings_load.h"

#include "core/color_text.h"
#include "core/settings_store.h"
#include "ui/configure_dialog.h"
#include "ui/countdown_window.h"
#include "widgets/font_combo_box.h"
#include "widgets/spin_edit.h"

namespace tempovane {

void loadDisplaySettings(TForm1& window, TForm2& dialog, Registry& registry)
{
    const QString section = QStringLiteral("data");
    SettingsStore store(registry, window.FKeyPath);
    // The stored target is not used (every run counts down to the same
    // instant), but a value of the wrong type still stops the load here.
    store.LoadText(section, QStringLiteral("date"), QStringLiteral("36526"));
    window.setCaption(store.LoadText(section, QStringLiteral("title"), QStringLiteral("Tempovane")));
    dialog.fontList().setText(store.LoadText(section, QStringLiteral("font"), QString()));
    window.setColor(TextToColor(store.LoadText(section, QStringLiteral("formcolor"), QStringLiteral("clBtnFace"))));
    dialog.sizeField().setValue(store.LoadNumber(section, QStringLiteral("fontsize"), 12));
    store.Close();
}

} // namespace tempovane
