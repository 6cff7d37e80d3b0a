// The least a Qt program shows: an empty dialog of the main window's size.
#include <QApplication>
#include <QDialog>
#ifdef WITH_ONE_LABEL
#include <QLabel>
#endif

int main(int argc, char** argv) {
    QApplication Application(argc, argv);
    QDialog Dialog;
    Dialog.resize(876, 493);
#ifdef WITH_ONE_LABEL
    // One line of text, in the toolkit's default font: what any window with text pays for fonts.
    QLabel Label(QStringLiteral("Figuras"), &Dialog);
#endif
    Dialog.show();
    return Application.exec();
}
