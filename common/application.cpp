#include "application.h"

#include "fonts.h"
#include "runtime_error.h"
#include "services.h"

#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <exception>

namespace pultino {

namespace {

QString describe(const std::exception& e)
{
    if (const auto* runtime = dynamic_cast<const RuntimeError*>(&e))
        return runtime->message();
    return QString::fromLocal8Bit(e.what());
}

} // namespace

void setUpLook(QApplication& app)
{
    installFontSubstitutes();
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(fusion);
        QApplication::setPalette(fusion->standardPalette());
    }
    QApplication::setFont(defaultFont());
    Q_UNUSED(app);
}

Application::Application(int& argc, char** argv, const QString& programName, const QString& applicationTitle)
    : QApplication(argc, argv)
{
    setApplicationName(programName);
    setApplicationDisplayName(QString());
    setApplicationTitle(applicationTitle);
    setUpLook(*this);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        reportFatalError(describe(e));
    } catch (...) {
        reportFatalError(QStringLiteral("Unbekannter Fehler"));
    }
}

void reportFatalError(const QString& message)
{
    // A second error while the first is shown must not recurse into another box.
    static bool reporting = false;
    if (!reporting) {
        reporting = true;
        try {
            messageBox(QStringLiteral("Laufzeitfehler: ") + message);
        } catch (...) {
        }
    }
    endProgramNow(1);
}

int runProgram(int argc, char** argv, const QString& programName, const QString& applicationTitle,
               const std::function<std::unique_ptr<QWidget>()>& makeMainWindow)
{
    Application app(argc, argv, programName, applicationTitle);
    std::unique_ptr<QWidget> window;
    try {
        window = makeMainWindow();
        window->show();
    } catch (const std::exception& e) {
        reportFatalError(describe(e));
    }
    const int status = app.exec();
    window.reset();
    return status;
}

void centreOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    QRect frame = window->frameGeometry();
    frame.moveCenter(available.center());
    window->move(frame.topLeft());
}

} // namespace pultino
