// The window registry: windows made on first use, destroyed by close, a window closing
// itself from its own handler, and the end of the program.
#include "RecordingPlatform.h"
#include "ui/Window.h"
#include "ui/WindowRegistry.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>

using ui::WinId;

namespace {
void settle()
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A window whose button closes it and shows it again, as a page's command may.
class ReopeningWindow : public ui::Window {
public:
    explicit ReopeningWindow(ui::WindowRegistry& registry) : Window(WinId::FrmIsi3, registry)
    {
        auto* button = new QPushButton(QStringLiteral(" <"), this);
        button->setObjectName(QStringLiteral("ComPgDn"));
        connect(button, &QPushButton::clicked, this, [this] {
            this->registry().close(id());
            this->registry().show(id());
        });
    }
};
}  // namespace

class TestRegistry : public QObject {
    Q_OBJECT
private slots:
    void referringCreatesHiddenOnce();
    void closeDestroysAndShowBuildsAfresh();
    void windowMayCloseItselfFromItsHandler();
    void windowWithoutFactoryIsSkippedWithAWarning();
    void closingAWindowThatIsNotOpenIsSilent();
    void controlsOfAWindowNotYetOpenAreSwitched();
    void endClosesEveryWindowOnce();
};

void TestRegistry::referringCreatesHiddenOnce()
{
    testing::RecordingPlatform platform;
    ui::WindowRegistry windows(platform);
    int made = 0;
    windows.add(WinId::FrmPend, [&] {
        ++made;
        return new ui::Window(WinId::FrmPend, windows);
    });
    QWidget* w = windows.window(WinId::FrmPend);
    QVERIFY(w);
    QVERIFY(!w->isVisible());
    windows.show(WinId::FrmPend);
    QVERIFY(w->isVisible());
    QCOMPARE(windows.window(WinId::FrmPend), w);
    windows.hide(WinId::FrmPend);
    QVERIFY(!w->isVisible());
    windows.show(WinId::FrmPend);
    QCOMPARE(made, 1);
}

void TestRegistry::closeDestroysAndShowBuildsAfresh()
{
    testing::RecordingPlatform platform;
    ui::WindowRegistry windows(platform);
    windows.add(WinId::FrmIsi1, [&] { return new ui::Window(WinId::FrmIsi1, windows); });
    windows.show(WinId::FrmIsi1);
    QPointer<QWidget> first = windows.find(WinId::FrmIsi1);
    windows.close(WinId::FrmIsi1);
    QCOMPARE(windows.find(WinId::FrmIsi1), nullptr);
    QVERIFY(!first->isVisible());
    settle();
    QVERIFY(first.isNull());
    windows.show(WinId::FrmIsi1);
    QVERIFY(windows.isShown(WinId::FrmIsi1));
}

void TestRegistry::windowMayCloseItselfFromItsHandler()
{
    testing::RecordingPlatform platform;
    ui::WindowRegistry windows(platform);
    windows.add(WinId::FrmIsi3, [&] { return new ReopeningWindow(windows); });
    windows.show(WinId::FrmIsi3);
    QPointer<QWidget> first = windows.find(WinId::FrmIsi3);
    auto* button = first->findChild<QPushButton*>(QStringLiteral("ComPgDn"));
    QTest::mouseClick(button, Qt::LeftButton);
    settle();
    QVERIFY(first.isNull());
    QVERIFY(windows.isShown(WinId::FrmIsi3));
}

void TestRegistry::windowWithoutFactoryIsSkippedWithAWarning()
{
    testing::RecordingPlatform platform;
    ui::WindowRegistry windows(platform);
    QTest::ignoreMessage(QtWarningMsg, "window FrmProg is not built yet");
    windows.show(WinId::FrmProg);
    QCOMPARE(windows.find(WinId::FrmProg), nullptr);
}

void TestRegistry::closingAWindowThatIsNotOpenIsSilent()
{
    testing::RecordingPlatform platform;
    ui::WindowRegistry windows(platform);
    windows.add(WinId::FrmIsi2, [&] { return new ui::Window(WinId::FrmIsi2, windows); });
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    windows.close(WinId::FrmIsi2);
    windows.close(WinId::FrmIsi23);
    windows.hide(WinId::FrmIsi11);
    QCOMPARE(windows.find(WinId::FrmIsi2), nullptr);
    QVERIFY(platform.messages.isEmpty());
}

void TestRegistry::controlsOfAWindowNotYetOpenAreSwitched()
{
    testing::RecordingPlatform platform;
    ui::WindowRegistry windows(platform);
    windows.add(WinId::FrmPend, [&] {
        auto* w = new ui::Window(WinId::FrmPend, windows);
        for (const char* name : ui::kPendParagraphs)
            (new QWidget(w))->setObjectName(QLatin1String(name));
        return w;
    });
    windows.setControlsVisible(WinId::FrmPend, ui::kPendParagraphs, false);
    windows.show(WinId::FrmPend);
    for (const char* name : ui::kPendParagraphs)
        QVERIFY2(windows.find(WinId::FrmPend)->findChild<QWidget*>(QLatin1String(name))->isHidden(), name);
    windows.setControlsVisible(WinId::FrmPend, ui::kPendParagraphs, true);
    for (const char* name : ui::kPendParagraphs)
        QVERIFY2(windows.find(WinId::FrmPend)->findChild<QWidget*>(QLatin1String(name))->isVisible(), name);
}

void TestRegistry::endClosesEveryWindowOnce()
{
    testing::RecordingPlatform platform;
    ui::WindowRegistry windows(platform);
    for (WinId id : {WinId::FrmIsi, WinId::FrmPend, WinId::FrmIsi1})
        windows.add(id, [&windows, id] { return new ui::Window(id, windows); });
    windows.show(WinId::FrmIsi);
    windows.window(WinId::FrmPend);
    windows.show(WinId::FrmIsi1);
    QPointer<QWidget> contents = windows.find(WinId::FrmIsi);
    int endings = 0;
    connect(&windows, &ui::WindowRegistry::ending, this, [&] { ++endings; });
    windows.end();
    settle();
    QCOMPARE(endings, 1);
    QVERIFY(contents.isNull());
    for (WinId id : {WinId::FrmIsi, WinId::FrmPend, WinId::FrmIsi1})
        QCOMPARE(windows.find(id), nullptr);
}

QTEST_MAIN(TestRegistry)
#include "test_registry.moc"
