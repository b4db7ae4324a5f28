// SPDX-License-Identifier: GPL-3.0-or-later
// What a start settles before the first window: where the learner's record and the
// printouts land for each way of starting (the desktop menu's own Exec line into a fresh
// home, a terminal, a lab's shared folder), that a failure names the folder it tried,
// and the icon and desktop file every window carries.

#include "app/CommandLine.h"
#include "app/Courseware.h"
#include "app/RecordFolder.h"
#include "app/WindowIds.h"
#include "tests/support/CoursewareFixture.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTest>

#include <linux/capability.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using testing::CoursewareFixture;
namespace win = courseware::win;

namespace {

// The arguments of the installed desktop entry's Exec line, the program's name first.
QStringList menuArguments()
{
    QFile entry(QStringLiteral(DESKTOP_ENTRY));
    if (!entry.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray& line : entry.readAll().split('\n'))
        if (line.startsWith("Exec="))
            return QProcess::splitCommand(QString::fromUtf8(line.mid(5)));
    return {};
}

QString currentAccount()
{
    const passwd* entry = ::getpwuid(::geteuid());
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString();
}

// A fresh home for the learner's account: no XDG settings of the machine running the
// test apply, and the documents folder is whatever user-dirs.dirs in it says.
class FreshHome {
public:
    FreshHome()
        : home_(qgetenv("HOME")),
          configHome_(qgetenv("XDG_CONFIG_HOME")),
          hadConfigHome_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", QFile::encodeName(dir_.path()));
        qunsetenv("XDG_CONFIG_HOME");
    }
    ~FreshHome()
    {
        qputenv("HOME", home_);
        if (hadConfigHome_)
            qputenv("XDG_CONFIG_HOME", configHome_);
    }
    QString path(const QString& relative = {}) const
    {
        return relative.isEmpty() ? dir_.path() : dir_.filePath(relative);
    }
    // As xdg-user-dirs writes it on a desktop in Indonesian.
    void setDocuments(const QString& name)
    {
        QVERIFY(QDir(dir_.path()).mkpath(name));
        QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral(".config")));
        QFile dirs(path(QStringLiteral(".config/user-dirs.dirs")));
        QVERIFY(dirs.open(QIODevice::WriteOnly));
        dirs.write("XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"$HOME/" + name.toUtf8() + "\"\n");
    }

private:
    QTemporaryDir dir_;
    QByteArray home_, configHome_;
    bool hadConfigHome_;
};

// Root writes into any folder whatever its mode says; for the test's duration this
// thread gives up that power, as every learner's account lacks it.
class WithoutOverridingPermissions {
public:
    WithoutOverridingPermissions()
    {
        header_ = {_LINUX_CAPABILITY_VERSION_3, 0};
        ::syscall(SYS_capget, &header_, saved_);
        __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        ::syscall(SYS_capset, &header_, reduced);
    }
    ~WithoutOverridingPermissions() { ::syscall(SYS_capset, &header_, saved_); }

private:
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
};

// Every file below `folder`, relative to it, sorted.
QStringList filesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    files.sort();
    return files;
}

}  // namespace

class TestStart : public QObject {
    Q_OBJECT
private slots:
    void recordAndPrintoutLandInTheStartsFolder_data();
    void recordAndPrintoutLandInTheStartsFolder();
    void sharedNamesTellWhoseRecordItIs_data();
    void sharedNamesTellWhoseRecordItIs();
    void failureNamesTheFolderTried_data();
    void failureNamesTheFolderTried();
    void everyWindowCarriesTheApplicationsIcon();
};

void TestStart::recordAndPrintoutLandInTheStartsFolder_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("documents");  // the XDG documents folder in the fresh home, if any
    QTest::addColumn<QString>("expected");  // relative to the fresh home
    QTest::newRow("menu, documents folder") << "menu"
                                            << "Dokumen"
                                            << "Dokumen/Voltara/IDENT.DAT";
    QTest::newRow("menu, no documents folder") << "menu"
                                               << ""
                                               << "Voltara/IDENT.DAT";
    QTest::newRow("terminal") << "terminal"
                              << "Dokumen"
                              << "kelas/IDENT.DAT";
    QTest::newRow("--folder") << "shared"
                              << "Dokumen"
                              << "lab/IDENT-%1@%2.DAT";
}

void TestStart::recordAndPrintoutLandInTheStartsFolder()
{
    QFETCH(QString, how);
    QFETCH(QString, documents);
    QFETCH(QString, expected);
    FreshHome home;
    if (!documents.isEmpty())
        home.setDocuments(documents);
    const QString before = QDir::currentPath();
    QStringList arguments{QStringLiteral("voltara")};
    if (how == QLatin1String("menu")) {
        arguments = menuArguments();
        QVERIFY2(!arguments.isEmpty(), DESKTOP_ENTRY);
        // The menu starts programs in / (or anywhere): no part of the answer.
        QDir::setCurrent(QStringLiteral("/"));
    } else if (how == QLatin1String("terminal")) {
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("kelas")));
        QDir::setCurrent(home.path(QStringLiteral("kelas")));
    } else {
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("lab")));
        arguments << QStringLiteral("--folder") << home.path(QStringLiteral("lab"));
        expected = expected.arg(currentAccount(), QSysInfo::machineHostName().section(QLatin1Char('.'), 0, 0));
    }
    const app::CommandLine commandLine = app::readCommandLine(arguments);
    QVERIFY2(commandLine.options, qPrintable(commandLine.output));
    const QString recordFile = app::recordFileFor(*commandLine.options);
    QDir::setCurrent(before);

    CoursewareFixture f(recordFile);
    f.start();
    f.confirmIdentity(QStringLiteral("Ani"));
    f.platform().printer = testing::RecordingPlatform::Printer::Missing;
    f.platform().clock = QDateTime(QDate(2026, 12, 22), QTime(9, 0));
    f.click(win::FrmIsi, "ComPrint");

    QCOMPARE(f.platform().messages.size(), 1);  // the "Help" box: where the printout went
    const QString folder = QFileInfo(home.path(expected)).path();
    QVERIFY2(f.platform().messages.front().text.endsWith(QStringLiteral(" di folder %1.").arg(folder)),
             qPrintable(f.platform().messages.front().text));
    QStringList files{expected, QFileInfo(expected).path() + QStringLiteral("/cetak-isi-20261222-090000.pdf")};
    if (!documents.isEmpty())
        files << QStringLiteral(".config/user-dirs.dirs");
    files.sort();
    QCOMPARE(filesBelow(home.path()), files);
    QFile record(home.path(expected));
    QVERIFY(record.open(QIODevice::ReadOnly));
    QCOMPARE(record.readAll(), QByteArray("Ani\r\n"));
}

void TestStart::sharedNamesTellWhoseRecordItIs_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "ani"
                           << "pc07"
                           << "IDENT-ani@pc07.DAT";
    QTest::newRow("another account, same PC") << "budi"
                                              << "pc07"
                                              << "IDENT-budi@pc07.DAT";
    // Nothing in a name may make a folder, hide the file or blur whose it is.
    QTest::newRow("odd characters") << "siswa 1/a@b"
                                    << "lab:pc 7"
                                    << "IDENT-siswa_1_a_b@lab_pc_7.DAT";
    QTest::newRow("nothing known") << ""
                                   << ""
                                   << "IDENT-_@_.DAT";
}

void TestStart::sharedNamesTellWhoseRecordItIs()
{
    QFETCH(QString, account);
    QFETCH(QString, host);
    QFETCH(QString, name);
    QCOMPARE(app::sharedRecordName(account, host), name);
}

void TestStart::failureNamesTheFolderTried_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::newRow("a shared folder that cannot be written") << "read-only";
    QTest::newRow("a shared folder that is not there (a share not mounted)") << "missing";
}

void TestStart::failureNamesTheFolderTried()
{
    QFETCH(QString, obstacle);
    FreshHome home;
    const QString lab = home.path(QStringLiteral("lab"));
    if (obstacle == QLatin1String("read-only")) {
        QVERIFY(QDir().mkdir(lab));
        QVERIFY(QFile::setPermissions(lab, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    const app::CommandLine commandLine = app::readCommandLine({"voltara", "--folder", lab});
    QVERIFY(commandLine.options);
    {
        WithoutOverridingPermissions asLearner;
        CoursewareFixture f(app::recordFileFor(*commandLine.options));
        f.start();
        f.confirmIdentity(QStringLiteral("Ani"));

        QCOMPARE(f.platform().messages.size(), 1);
        const QString text = f.platform().messages.front().text;
        QVERIFY2(text.startsWith(QStringLiteral("Berkas catatan IDENT-")), qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral("\n\nFolder catatan: %1").arg(lab)), qPrintable(text));
        QVERIFY(f.isShown(win::FrmJudul));
        QVERIFY(!f.isShown(win::FrmIsi));
    }
    // Nothing was made in the learner's stead: no folder, no file.
    QCOMPARE(QFileInfo(lab).isDir(), obstacle == QLatin1String("read-only"));
    QCOMPARE(filesBelow(home.path()), QStringList());
    QFile::setPermissions(lab, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void TestStart::everyWindowCarriesTheApplicationsIcon()
{
    app::configureApplication();
    // The desktop ties windows to the menu entry by the entry's file name.
    QCOMPARE(QGuiApplication::desktopFileName() + QStringLiteral(".desktop"),
             QFileInfo(QStringLiteral(DESKTOP_ENTRY)).fileName());
    const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
    QCOMPARE(sizes, (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(48, 48)}));
    const auto carriesTheIcon = [&](QWidget* window) {
        QVERIFY(window);
        QCOMPARE(window->windowIcon().availableSizes(), sizes);
        QCOMPARE(window->windowIcon().pixmap(32).toImage(), QApplication::windowIcon().pixmap(32).toImage());
    };
    // The title, the contents page and the page after it, each made by its own factory.
    CoursewareFixture f;
    f.start();
    carriesTheIcon(f.windows().find(win::FrmJudul));
    f.confirmIdentity(QStringLiteral("Ani"));
    carriesTheIcon(f.windows().find(win::FrmIsi));
    f.click(win::FrmIsi, "ComPgUp");
    carriesTheIcon(f.windows().find(win::FrmPend));
}

QTEST_MAIN(TestStart)
#include "test_start.moc"
