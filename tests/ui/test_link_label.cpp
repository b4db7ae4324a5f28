// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Fonts.h"
#include "ui/LinkLabel.h"

#include <QTest>

// A label sized to its text has the box adjustSize() gives it: the question pages lay
// their second parts against that box, and a box a pixel off moves an exponent.
class TestLinkLabel : public QObject {
    Q_OBJECT

private slots:
    void fitsLikeAdjustSize_data();
    void fitsLikeAdjustSize();
};

void TestLinkLabel::fitsLikeAdjustSize_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("focus");
    QTest::addColumn<bool>("wrap");

    const QString sans = QStringLiteral("MS Sans Serif");
    const QString serif = QStringLiteral("Times New Roman");
    QTest::newRow("option, underlined") << sans << 9.75 << true << QStringLiteral("2,5 x 10") << true << false;
    QTest::newRow("exponent") << sans << 8.25 << false << QStringLiteral("-20") << true << false;
    QTest::newRow("gap for an exponent") << sans << 9.75 << true << QStringLiteral("1,6 x 10     C") << true << false;
    QTest::newRow("pi sign") << serif << 9.75 << false << QString(QChar(0x03c0)) << true << false;
    QTest::newRow("leading blanks") << sans << 9.75 << true << QStringLiteral("  m v") << true << false;
    QTest::newRow("ampersand") << sans << 8.25 << false << QStringLiteral("q & B") << true << false;
    QTest::newRow("empty") << sans << 9.75 << true << QString() << true << false;
    QTest::newRow("large") << serif << 24.0 << true << QStringLiteral("vx") << true << false;
    // Not laid out as a document, or not on one line: adjustSize() itself.
    QTest::newRow("no focus") << sans << 9.75 << true << QStringLiteral("2,5 x 10") << false << false;
    QTest::newRow("rich text") << sans << 9.75 << false << QStringLiteral("10<sup>-20</sup> g") << true << false;
    QTest::newRow("wrapped") << sans << 9.75 << false << QStringLiteral("a few words that wrap somewhere") << true
                             << true;
}

void TestLinkLabel::fitsLikeAdjustSize()
{
    QFETCH(QString, face);
    QFETCH(double, points);
    QFETCH(bool, underline);
    QFETCH(QString, text);
    QFETCH(bool, focus);
    QFETCH(bool, wrap);

    QWidget page;
    ui::LinkLabel adjusted(&page);
    ui::LinkLabel fitted(&page);
    for (ui::LinkLabel* label : {&adjusted, &fitted}) {
        QFont font = ui::designFont(face, points);
        font.setUnderline(underline);
        label->setFont(font);
        label->setText(text);
        label->setWordWrap(wrap);
        label->setFocusPolicy(focus ? Qt::TabFocus : Qt::NoFocus);
        label->setGeometry(12, 30, 5, 5);
    }
    adjusted.adjustSize();
    ui::fitToText(fitted);
    QCOMPARE(fitted.geometry(), adjusted.geometry());
}

QTEST_MAIN(TestLinkLabel)
#include "test_link_label.moc"
