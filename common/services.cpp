/*
 * Keeps the program's title, a message handler and an end handler in function-local statics, each
 * created on first use. messageBox and endProgram hand their work to the installed handler when
 * one is set. Otherwise they show an application-modal Qt message box or end the process at once
 * with status 0. Either way, an empty title is replaced by applicationTitle().
 */
#include "services.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace pultino {

namespace {

QString& titleStore()
{
    static QString title;
    return title;
}

MessageHandler& messageHook()
{
    static MessageHandler hook;
    return hook;
}

EndHandler& endHook()
{
    static EndHandler hook;
    return hook;
}

void showRealMessageBox(const QString& prompt, const QString& title)
{
    QMessageBox box(QMessageBox::NoIcon, title.isEmpty() ? applicationTitle() : title, messageBoxText(prompt),
                    QMessageBox::Ok, QApplication::activeWindow());
    // Plain text, so a prompt holding "<" or "&" shows exactly as written.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.setObjectName(QStringLiteral("messageBox"));
    box.exec();
}

} // namespace

void setApplicationTitle(const QString& title)
{
    titleStore() = title;
}

QString applicationTitle()
{
    return titleStore();
}

QString messageBoxText(const QString& prompt)
{
    QString text = prompt;
    // CR LF must be replaced first, since replacing lone CR first would turn "a\r\nb" into
    // "a\n\nb".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

void messageBox(const QString& prompt, const QString& title)
{
    if (messageHook())
        messageHook()(prompt, title.isEmpty() ? applicationTitle() : title);
    else
        showRealMessageBox(prompt, title);
}

void endProgramNow(int status)
{
    // No event, destructor or handler may run after the end: the windows go with the process.
    std::fflush(stdout);
    // Flushed by hand because _Exit need not flush open streams.
    std::fflush(stderr);
    std::_Exit(status);
}

void endProgram()
{
    if (endHook())
        endHook()();
    else
        endProgramNow(0);
}

void setMessageHandler(MessageHandler handler)
{
    messageHook() = std::move(handler);
}

void setEndHandler(EndHandler handler)
{
    endHook() = std::move(handler);
}

} // namespace pultino
