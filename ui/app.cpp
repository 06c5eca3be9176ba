#include "ui/app.h"

#include "core/app_error.h"
#include "platform/clock.h"
#include "widgets/design_font.h"
#include "hive/hive_location.h"
#include "hive/registry_hive.h"
#include "platform/termination_request.h"
#include "ui/application_title.h"
#include "ui/configure_dialog.h"
#include "ui/countdown_window.h"
#include "ui/info_window.h"
#include "ui/error_display.h"
#include "ui/platform_choice.h"

#include <QApplication>

namespace tempovane {

int runApplication(int argc, char** argv)
{
    chooseWindowSystem(argc, argv);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tempovane"));
    QGuiApplication::setDesktopFileName(QStringLiteral(TEMPOVANE_APP_ID));
    preferFacesLikeTheDesignFont();

    ApplicationTitle title(QStringLiteral("Tempovane"));
    ErrorDisplay errors(title);
    QString hivePath;
    try {
        hivePath = hiveFilePath();
    } catch (const AppError& error) {
        errors.show(error.message());
        return 1;
    }
    RegistryHive hive(hivePath);
    SystemClock clock;

    TForm1 form1({hive, clock, title, errors});
    TForm3 form3(&form1);
    TForm2 form2(form1, form3, hive, errors);
    form1.setConfigureDialog(&form2);
    TerminationRequest termination;
    // Closing every window ends any dialog's loop, and the main window's close
    // saves its placement as usual.
    QObject::connect(&termination, &TerminationRequest::requested, &application, &QApplication::closeAllWindows);
    form1.show();
    return application.exec();
}

} // namespace tempovane
