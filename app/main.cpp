// velmo: the program. Starts on the document named on the command line, in the GUI language of its switch.
#include "app/CDravApp.h"
#include "platform/ui/UiServices.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    QApplication::setOrganizationName(QStringLiteral("OrvaneSoftware"));
    InstallUiServices();
    int result = 1;
    {
        CDravApp app;
        if (app.InitInstance(QApplication::arguments())) {
            result = QApplication::exec();
            app.ExitInstance();
        }
    }
    return result;
}
