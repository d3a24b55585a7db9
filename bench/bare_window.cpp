// The yardstick for start-up time: an empty Qt window of the size of the exercise windows.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Leeres Fenster"));
    window.resize(792, 542);
    window.show();
    return app.exec();
}
