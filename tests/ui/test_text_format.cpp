// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TextFormat.h"

#include <QLocale>
#include <QTest>

#include <clocale>
#include <cmath>
#include <limits>

using ui::clockText;
using ui::numberText;
using ui::recordNumberText;

// Pins the exact text that numberText, recordNumberText and clockText return. Each slot ending in
// _data fills a table, and Qt Test then runs the slot of the same name without that ending once
// for each row. The last two slots use no table: they change a process-wide setting, collect the
// results, put the setting back and only then compare. That order matters because a failing
// QCOMPARE returns from the slot at once and would leave the changed locale to whatever runs next.
class TestTextFormat : public QObject {
    Q_OBJECT

private slots:
    void singlePrecision_data();
    void singlePrecision();
    void doublePrecision_data();
    void doublePrecision();
    void integers_data();
    void integers();
    void recordNumbers_data();
    void recordNumbers();
    void clock_data();
    void clock();
    void decimalPointIgnoresTheQtLocale();
    void decimalPointIgnoresTheCLocale();
};

// The first character is the sign place: a blank or a minus. After it come at most seven
// significant digits without trailing zeros, and an exponent of at least two digits once the
// number grows too large or too small.
void TestTextFormat::singlePrecision_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("0.35") << 0.35f << " 0.35";
    QTest::newRow("-0.35") << -0.35f << "-0.35";
    QTest::newRow("1.5") << 1.5f << " 1.5";
    QTest::newRow("whole") << 5.0f << " 5";
    QTest::newRow("hundred") << 100.0f << " 100";
    QTest::newRow("-0.01") << -0.01f << "-0.01";
    QTest::newRow("zero") << 0.0f << " 0";
    // A negative zero equals zero but carries a sign bit, so the minus cannot be taken from that
    // bit alone.
    QTest::newRow("negative zero") << -0.0f << " 0";
    QTest::newRow("sum of tenths") << 0.1f + 0.2f << " 0.3";
    QTest::newRow("third") << 1.0f / 3.0f << " 0.3333333";
    QTest::newRow("seven digits") << 1234567.0f << " 1234567";
    // Eight digits no longer fit in seven: 12345678 is rounded to 1.234568 and takes the exponent,
    // while 1234567 in the row before stays plain.
    QTest::newRow("eight digits") << 12345678.0f << " 1.234568E+07";
    QTest::newRow("ten million") << 1.0e7f << " 1E+07";
    // The lower edge of the plain form: 0.0001 is written out, and a tenth of it turns into 1E-05.
    QTest::newRow("ten thousandth") << 0.0001f << " 0.0001";
    QTest::newRow("hundred thousandth") << 0.00001f << " 1E-05";
    QTest::newRow("negative small") << -2.5e-7f << "-2.5E-07";
    // 1.99999988: the eighth digit carries into the first.
    QTest::newRow("carry") << std::nextafter(2.0f, 0.0f) << " 2";
}

void TestTextFormat::singlePrecision()
{
    // Fetched as float on purpose of the overload: the argument's type picks seven digits here and
    // fifteen in doublePrecision.
    QFETCH(float, value);
    QFETCH(QString, expected);
    QCOMPARE(numberText(value), expected);
}

// The same layout as for float, but with fifteen significant digits.
void TestTextFormat::doublePrecision_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("0.35") << 0.35 << " 0.35";
    QTest::newRow("-2.5") << -2.5 << "-2.5";
    QTest::newRow("negative zero") << -0.0 << " 0";
    QTest::newRow("sum of tenths") << 0.1 + 0.2 << " 0.3";
    QTest::newRow("third") << 1.0 / 3.0 << " 0.333333333333333";
    // A single-precision value widened to double shows its binary error.
    QTest::newRow("widened 0.35f") << double(0.35f) << " 0.349999994039536";
    QTest::newRow("fifteen digits") << 123456789012345.0 << " 123456789012345";
    // The sixteenth digit, 6, rounds the fifteenth up from 5 to 6.
    QTest::newRow("sixteen digits") << 1234567890123456.0 << " 1.23456789012346E+15";
    QTest::newRow("small") << 1.0e-5 << " 1E-05";
    QTest::newRow("infinite") << -std::numeric_limits<double>::infinity() << "-Inf";
}

void TestTextFormat::doublePrecision()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(numberText(value), expected);
}

void TestTextFormat::integers_data()
{
    QTest::addColumn<long long>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << 0LL << " 0";
    QTest::newRow("positive") << 60LL << " 60";
    QTest::newRow("negative") << -5LL << "-5";
    QTest::newRow("largest") << std::numeric_limits<long long>::max() << " 9223372036854775807";
    // The smallest value has no positive counterpart in long long, so code that negates first and
    // then prints would overflow here.
    QTest::newRow("smallest") << std::numeric_limits<long long>::min() << "-9223372036854775808";
}

void TestTextFormat::integers()
{
    QFETCH(long long, value);
    QFETCH(QString, expected);
    QCOMPARE(numberText(value), expected);
    // The int overload must agree with the long long one. The two extremes are left out, as the
    // cast would change their value.
    if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
        QCOMPARE(numberText(static_cast<int>(value)), expected);
}

// Like numberText but with a blank after the digits too, so 1 takes three characters, the width
// the marks line of a record is read with.
void TestTextFormat::recordNumbers_data()
{
    QTest::addColumn<long long>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("one") << 1LL << " 1 ";
    QTest::newRow("zero") << 0LL << " 0 ";
    QTest::newRow("score") << 100LL << " 100 ";
    QTest::newRow("negative") << -3LL << "-3 ";
}

void TestTextFormat::recordNumbers()
{
    QFETCH(long long, value);
    QFETCH(QString, expected);
    QCOMPARE(recordNumberText(value), expected);
}

void TestTextFormat::clock_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << qint64(0) << "00:00:00";
    QTest::newRow("seconds") << qint64(59) << "00:00:59";
    QTest::newRow("one minute") << qint64(60) << "00:01:00";
    QTest::newRow("last second of an hour") << qint64(3599) << "00:59:59";
    QTest::newRow("one hour") << qint64(3600) << "01:00:00";
    QTest::newRow("last second of a day") << qint64(86399) << "23:59:59";
    QTest::newRow("a day") << qint64(86400) << "24:00:00";
    // 90005 is 25 * 3600 + 5: the hours run on past 24 instead of starting a new day.
    QTest::newRow("past a day") << qint64(90005) << "25:00:05";
    QTest::newRow("99 hours") << qint64(99 * 3600 + 3599) << "99:59:59";
    QTest::newRow("100 hours") << qint64(100 * 3600) << "100:00:00";
    // A negative span shows as zero, down to the smallest qint64, which cannot be negated.
    QTest::newRow("clock set back") << qint64(-1) << "00:00:00";
    QTest::newRow("most negative") << std::numeric_limits<qint64>::min() << "00:00:00";
}

void TestTextFormat::clock()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, expected);
    QCOMPARE(clockText(seconds), expected);
}

void TestTextFormat::decimalPointIgnoresTheQtLocale()
{
    const QLocale previous;
    // Indonesian writes a decimal comma and groups thousands with dots, so a formatter that
    // followed the default locale would fail all three comparisons.
    QLocale::setDefault(QLocale(QLocale::Indonesian, QLocale::Indonesia));
    const QString f = numberText(0.35f), d = numberText(-1234.5), i = numberText(1234567);
    QLocale::setDefault(previous);
    QCOMPARE(f, QStringLiteral(" 0.35"));
    QCOMPARE(d, QStringLiteral("-1234.5"));
    QCOMPARE(i, QStringLiteral(" 1234567"));
}

void TestTextFormat::decimalPointIgnoresTheCLocale()
{
    // A null name only asks for the current setting. The answer is copied because a later
    // setlocale call may overwrite the string it points to.
    const QByteArray previous = std::setlocale(LC_NUMERIC, nullptr);
    const char* chosen = nullptr;
    // The first installed locale is taken. A failed setlocale changes nothing, so the skip below
    // has nothing to restore.
    for (const char* name : {"id_ID.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "nl_NL.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name) != nullptr) {
            chosen = name;
            break;
        }
    if (chosen == nullptr)
        QSKIP("no locale with a decimal comma is installed");
    const QString f = numberText(0.35f), d = numberText(1.0 / 3.0);
    std::setlocale(LC_NUMERIC, previous.constData());
    QCOMPARE(f, QStringLiteral(" 0.35"));
    QCOMPARE(d, QStringLiteral(" 0.333333333333333"));
}

QTEST_GUILESS_MAIN(TestTextFormat)
#include "test_text_format.moc"
