/*
 * Creates the Qt application, loads the form, then returns the event loop's exit code.
 */
#include "form1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("maze");
    maze::Form1 form;
    form.Form_Load();
    return app.exec();
}
