// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FormLook.h"

#include <QLabel>
#include <QTest>

// A control given its look by its form's `look` property shows what the same words as
// its style sheet show: the question pages' texts, letters and figure labels must not
// move or change colour for being drawn without a style sheet.
class TestFormLook : public QObject {
    Q_OBJECT

private slots:
    void looksAsItsStyleSheet_data();
    void looksAsItsStyleSheet();
};

namespace {

// A grey page holding one label, as a question page holds its texts.
struct Page {
    QWidget window;
    QLabel* label;
    Page(const QString& text, bool rich, bool enabled) : label(new QLabel(&window))
    {
        window.resize(220, 60);
        QPalette grey = window.palette();
        grey.setColor(QPalette::Window, QColor(192, 192, 192));
        window.setPalette(grey);
        window.setAutoFillBackground(true);
        label->setGeometry(6, 4, 200, 50);
        label->setTextFormat(rich ? Qt::RichText : Qt::PlainText);
        label->setWordWrap(rich);
        label->setEnabled(enabled);
        label->setText(text);
    }
};

}  // namespace

void TestFormLook::looksAsItsStyleSheet_data()
{
    QTest::addColumn<QString>("look");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("rich");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("sheetLeft");  // words the look does not know stay a style sheet

    const QString letters = QStringLiteral("Ex  2 cm  q B");
    QTest::newRow("black letters") << QStringLiteral(R"(color: rgb(0, 0, 0); font: 8.25pt "MS Sans Serif";)") << letters
                                   << false << true << false;
    QTest::newRow("red letters") << QStringLiteral(R"(color: rgb(255, 0, 0); font: 8.25pt "MS Sans Serif";)") << letters
                                 << false << true << false;
    QTest::newRow("letters on their own white ground")
        << QStringLiteral(R"(color: rgb(0, 0, 0); font: 8.25pt "MS Sans Serif"; background-color: rgb(255, 255, 255);)")
        << letters << false << true << false;
    QTest::newRow("a white ground alone")
        << QStringLiteral("background-color: rgb(255, 255, 255);") << QString() << false << true << false;
    QTest::newRow("a question's text, read-only")
        << QStringLiteral(R"(color: rgb(0, 0, 0); font: 9.75pt "MS Sans Serif";)")
        << QStringLiteral("Sebuah elektron (m = 9,1 x 10<sup>-31</sup> kg) bergerak dengan kecepatan v di dalam "
                          "medan magnet B.")
        << true << false << false;
    QTest::newRow("bold serif") << QStringLiteral(R"(font: bold 12pt "Times New Roman"; color: rgb(0, 0, 128))")
                                << letters << false << true << false;
    QTest::newRow("a border") << QStringLiteral("color: rgb(0, 0, 0); border: 1px solid rgb(255, 0, 0);") << letters
                              << false << true << true;
}

void TestFormLook::looksAsItsStyleSheet()
{
    QFETCH(QString, look);
    QFETCH(QString, text);
    QFETCH(bool, rich);
    QFETCH(bool, enabled);
    QFETCH(bool, sheetLeft);
    Page sheet(text, rich, enabled);
    sheet.label->setStyleSheet(look);
    Page looked(text, rich, enabled);
    looked.label->setProperty("look", look);
    ui::applyFormLooks(looked.window);

    QCOMPARE(looked.label->styleSheet().isEmpty(), !sheetLeft);
    const QImage expected = sheet.window.grab().toImage();
    const QImage shown = looked.window.grab().toImage();
    QCOMPARE(shown.size(), expected.size());
    QVERIFY2(shown == expected, "the label's pixels differ from its style sheet's");
}

QTEST_MAIN(TestFormLook)
#include "test_form_look.moc"
