// The keyboard picture on its own: fills of the caller's own for single keys, lit keys over them, and
// whether every caption fits its cap.
#include <guided_input/tastatur_bild.h>

#include <QTest>

using guided_input::Finger;
using guided_input::TastaturBild;
using guided_input::Taste;

namespace {

// The colour in the middle of a key's lower part, where no sign is written.
QColor fuellungAuf(TastaturBild& bild, Taste taste)
{
    const QImage bildpunkte = bild.grab().toImage();
    const QRectF rechteck = TastaturBild::tastenRechteck(taste, bild.size());
    const double einheit = TastaturBild::tastenHoehe(bild.size());
    return bildpunkte.pixelColor(QPointF(rechteck.center().x(), rechteck.bottom() - einheit * 0.2).toPoint());
}

} // namespace

class TastaturBildTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keysTakeTheCallersFill()
    {
        TastaturBild bild;
        bild.resize(600, 200);
        const QColor oftFalsch(0xC0, 0x20, 0x20);
        const QColor immerRichtig(0x30, 0xA0, 0x40);
        bild.setzeTastenFarben({{Taste::A, oftFalsch}, {Taste::K, immerRichtig}});
        QCOMPARE(fuellungAuf(bild, Taste::A), oftFalsch);
        QCOMPARE(fuellungAuf(bild, Taste::K), immerRichtig);
        // A key without a fill of its own keeps its finger's colour.
        QCOMPARE(fuellungAuf(bild, Taste::S), TastaturBild::fingerFarbe(Finger::RingLinks));

        // A lit key shows as lit over any fill; the fill comes back when it goes out.
        bild.leuchten({{Taste::A}});
        QVERIFY(fuellungAuf(bild, Taste::A) != oftFalsch);
        bild.leuchten({});
        QCOMPARE(fuellungAuf(bild, Taste::A), oftFalsch);

        // One key given back its finger's colour; replacing all fills drops the others.
        bild.setzeTastenFarbe(Taste::A, QColor());
        QCOMPARE(fuellungAuf(bild, Taste::A), TastaturBild::fingerFarbe(Finger::KleinLinks));
        bild.setzeTastenFarben({{Taste::S, oftFalsch}});
        QCOMPARE(fuellungAuf(bild, Taste::K), TastaturBild::fingerFarbe(Finger::MittelRechts));
        QCOMPARE(bild.tastenFarbe(Taste::S), oftFalsch);
    }

    void captionsFitTheirCaps_data()
    {
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<bool>("passen");
        // The signs grow with the keys; only where a font cannot get any smaller do they spill over.
        QTest::newRow("keys of 4 px") << QSize(60, 20) << false;
        QTest::newRow("keys of 17 px") << QSize(255, 85) << true;
        QTest::newRow("keys of 60 px") << QSize(900, 300) << true;
    }
    void captionsFitTheirCaps()
    {
        QFETCH(QSize, groesse);
        QFETCH(bool, passen);
        QCOMPARE(TastaturBild::beschriftungenPassen(groesse), passen);
    }
};

QTEST_MAIN(TastaturBildTest)
#include "test_tastatur_bild.moc"
