#include <application.h>
#include <colors.h>
#include <info_dialog.h>
#include <launch.h>
#include <services.h>
#include <twips.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

void makeExecutable(const QString& path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n");
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}

} // namespace

class PlatformTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { pultino::setUpLook(*qApp); }

    void twipsToPixels_data()
    {
        QTest::addColumn<double>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("15 twips a pixel") << 15.0 << 1;
        QTest::newRow("third up") << 2840.0 << 189;
        QTest::newRow("two thirds up") << 4060.0 << 271;
        QTest::newRow("half away from zero") << 7.5 << 1;
    }
    void twipsToPixels()
    {
        QFETCH(double, twips);
        QFETCH(int, pixels);
        QCOMPARE(pultino::px(twips), pixels);
    }

    void layoutColours()
    {
        QCOMPARE(pultino::layoutColor(0x00C0FFFF), QColor(255, 255, 192));
        QCOMPARE(pultino::layoutColor(0x000000C0), QColor(192, 0, 0));
        QCOMPARE(pultino::layoutColor(pultino::colors::kButtonFace), qApp->palette().color(QPalette::Button));
        QCOMPARE(pultino::layoutColor(pultino::colors::kWindowText), qApp->palette().color(QPalette::Text));
    }

    void messageTextBreaksAtCarriageReturn()
    {
        QCOMPARE(pultino::messageBoxText(QStringLiteral("a\rb\r\rc")), QStringLiteral("a\nb\n\nc"));
    }

    void messageHandlerGetsTheApplicationTitle()
    {
        pultino::setApplicationTitle(QStringLiteral("Maus"));
        QStringList seen;
        pultino::setMessageHandler([&](const QString& p, const QString& t) { seen << t + QLatin1Char('|') + p; });
        pultino::messageBox(QStringLiteral("x"));
        pultino::messageBox(QStringLiteral("y"), QStringLiteral("Auf Wiedersehen!"));
        pultino::setMessageHandler({});
        QCOMPARE(seen, (QStringList{"Maus|x", "Auf Wiedersehen!|y"}));
    }

    void versionText()
    {
        QCOMPARE(pultino::composeVersionText(QStringLiteral("Pultino"), QStringLiteral("QV7RN35")),
                 QStringLiteral("Pultino\rVersions-Nr.: QV7RN35\rBei Rückfragen bitte stets angeben!\r"
                                "Windows 95/98/ME/XP/Vista"));
    }

    // The launcher looks for its exercises in its own folder, then on the absolute entries of the search
    // path, and never in the current folder.
    void siblingsAreFoundByAbsolutePathOnly()
    {
        QTemporaryDir own, onPath, current;
        makeExecutable(own.filePath(QStringLiteral("Klick")));
        makeExecutable(onPath.filePath(QStringLiteral("Texlauf")));
        makeExecutable(current.filePath(QStringLiteral("Ziehen")));
        QVERIFY(QDir::setCurrent(current.path()));
        const QString path = QStringLiteral(".:") + QStringLiteral("relative:") + QStringLiteral("::") + onPath.path();

        QCOMPARE(pultino::locateSibling(QStringLiteral("Klick"), own.path(), path),
                 QDir::cleanPath(own.filePath(QStringLiteral("Klick"))));
        QCOMPARE(pultino::locateSibling(QStringLiteral("Texlauf"), own.path(), path),
                 QDir::cleanPath(onPath.filePath(QStringLiteral("Texlauf"))));
        QCOMPARE(pultino::locateSibling(QStringLiteral("Ziehen"), own.path(), path), QString());
        QCOMPARE(pultino::locateSibling(QStringLiteral("Ziehen"), QStringLiteral("."), path), QString());
    }

    void missingSiblingIsReportedNotStarted()
    {
        QString why;
        QVERIFY(!pultino::startSibling(QStringLiteral("GibtEsNicht-4711"), &why));
        QVERIFY(why.contains(QStringLiteral("GibtEsNicht-4711")));
    }
};

QTEST_MAIN(PlatformTest)
#include "test_platform.moc"
