// The baseline of the window's benchmark: a bare Qt window of the window's
// size, nothing in it.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication anwendung(argc, argv);
    QWidget fenster;
    fenster.setWindowTitle(QStringLiteral("Leer"));
    fenster.setFixedSize(478, 339);
    fenster.show();
    return QApplication::exec();
}
