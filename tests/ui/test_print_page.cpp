// SPDX-License-Identifier: GPL-3.0-or-later
// A window's printout fills the page the same way whatever the pixel ratio of the
// screen it was grabbed on.
#include "ui/Platform.h"

#include <QPainter>
#include <QTest>

class TestPrintPage : public QObject {
    Q_OBJECT
private slots:
    void windowImageFillsThePage_data();
    void windowImageFillsThePage();
};

void TestPrintPage::windowImageFillsThePage_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("ratio 1") << 1.0;
    QTest::newRow("ratio 2") << 2.0;
}

void TestPrintPage::windowImageFillsThePage()
{
    QFETCH(qreal, ratio);
    // A 640 x 480 window grabbed at this ratio, all red.
    QImage window(QSize(640, 480) * ratio, QImage::Format_RGB32);
    window.setDevicePixelRatio(ratio);
    window.fill(Qt::red);
    // A portrait page with a margin.
    QImage sheet(1000, 1400, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    ui::paintOnePage(painter, QRect(50, 60, 900, 1280), window);
    painter.end();

    // As wide as the printable area, proportions kept: 900 x 675 from (50, 60).
    QCOMPARE(QColor(sheet.pixel(50, 60)), QColor(Qt::red));
    QCOMPARE(QColor(sheet.pixel(949, 734)), QColor(Qt::red));
    QCOMPARE(QColor(sheet.pixel(950, 734)), QColor(Qt::white));
    QCOMPARE(QColor(sheet.pixel(949, 735)), QColor(Qt::white));
    QCOMPARE(QColor(sheet.pixel(49, 60)), QColor(Qt::white));
}

QTEST_MAIN(TestPrintPage)
#include "test_print_page.moc"
