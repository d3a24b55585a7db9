// A second yardstick: an otherwise empty Qt window that shows one line of text. Any window with text
// pays for reading the system's font configuration; the empty window never does.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Ein Fenster mit einer Zeile Text"));
    window.setWindowTitle(QStringLiteral("Fenster mit Text"));
    window.resize(792, 542);
    window.show();
    return app.exec();
}
