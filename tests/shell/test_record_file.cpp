// SPDX-License-Identifier: GPL-3.0-or-later
// IDENT.DAT at the level of its lines: a line that cannot be written whole leaves the
// file byte for byte as it was, so the next try adds one whole line; nothing but a
// regular file is ever written.
#include "shell/context/RecordFile.h"
#include "tests/support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class TestRecordFile : public QObject {
    Q_OBJECT
private slots:
    // The program ignores SIGXFSZ as it starts (shell::Program); the record file alone
    // needs the same to see a write past the limit fail.
    void initTestCase() { std::signal(SIGXFSZ, SIG_IGN); }
    void shortWriteLeavesTheFileAsItWas_data();
    void shortWriteLeavesTheFileAsItWas();
    void deviceInItsPlaceIsRefused();
};

void TestRecordFile::shortWriteLeavesTheFileAsItWas_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("room");  // bytes the disk still takes
    QTest::newRow("empty file, room for two bytes") << QByteArray() << 2;
    QTest::newRow("after a whole line, room for three bytes") << QByteArray("Ab\r\n") << 3;
    QTest::newRow("no room at all") << QByteArray("Ab\r\nwaktu belajar : 00:01:00\r\n") << 0;
}

void TestRecordFile::shortWriteLeavesTheFileAsItWas()
{
    QFETCH(QByteArray, before);
    QFETCH(int, room);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("IDENT.DAT"));
    {
        QFile seed(path);
        QVERIFY(seed.open(QIODevice::WriteOnly));
        seed.write(before);
    }
    shell::RecordFile record(path);
    QVERIFY(!record.open());
    {
        testing::FileSizeLimit limit(static_cast<rlim_t>(before.size() + room));
        const auto failure = record.appendLine(QStringLiteral("Ani Wulandari"));
        QVERIFY(failure);
        QVERIFY2(failure->text.endsWith(QStringLiteral("ruang penyimpanan sudah penuh.")), qPrintable(failure->text));
    }
    QCOMPARE(contentOf(path), before);
    QVERIFY(!record.appendLine(QStringLiteral("Ani Wulandari")));
    QCOMPARE(contentOf(path), before + "Ani Wulandari\r\n");
}

void TestRecordFile::deviceInItsPlaceIsRefused()
{
    // A device accepts every write and keeps none: no learner's line may "succeed" there.
    shell::RecordFile record(QStringLiteral("/dev/null"));
    const auto failure = record.open();
    QVERIFY(failure);
    QCOMPARE(failure->text,
             QStringLiteral("Berkas catatan null tidak dapat dibuka atau ditulis: null bukan berkas biasa."));
    QVERIFY(!record.isOpen());
    QVERIFY(record.appendLine(QStringLiteral("Ani")));
}

QTEST_GUILESS_MAIN(TestRecordFile)
#include "test_record_file.moc"
