// SPDX-License-Identifier: GPL-3.0-or-later
// The question pages as the learner uses them: what a click on an option marks, says
// and sounds, and what the test page's set-ups show.
#include "tests/evaluation/EvaluationDriver.h"

#include "app/WindowIds.h"
#include "ui/Platform.h"

#include <QApplication>
#include <QPointer>

#include <algorithm>
#include <map>
#include <vector>

using namespace testing;
using ui::WinId;

Q_DECLARE_METATYPE(ui::WinId)

namespace {
struct Click {
    WinId window;
    QByteArray control;
};
using Clicks = QList<Click>;

Click question(int q)
{
    return {courseware::win::FrmIsi5, name("LabKasus_", q - 1)};
}
Click option(WinId page, int index)
{
    return {page, name("LabOP_", index)};
}
Click picture(int index)
{
    return {courseware::win::FrmIsi51k, name("ImgOp_", index)};
}
const QColor kGreen(0, 255, 0);
const QColor kWhite(255, 255, 255);
const QColor kCyan(0, 255, 255);
}  // namespace

Q_DECLARE_METATYPE(Clicks)

class TestQuestionPages : public QObject {
    Q_OBJECT
private slots:
    void everyQuestionsKey_data();
    void everyQuestionsKey();
    void answerClickRules_data();
    void answerClickRules();
    void trajectorySetups_data();
    void trajectorySetups();
    void trajectoryPageShowsEachQuestionsOwnAnswer();
    void pagesMadeWhileTheTestIsReadShowAndAnswerTheirQuestions();
    void onlyTheClickedQuestionLabelIsCyan();
    void pageBackgroundHidesThePageButFigureSignsDoNothing();
    void piSignsAreShownAndChooseTheirOption();
    void onlyPictureTwoShowsThePathForTheFiguresFields();
    void printingTheTestPageShowsTheOpenQuestion();
    void optionsAreWholeAndLegible_data();
    void optionsAreWholeAndLegible();
};

void TestQuestionPages::everyQuestionsKey_data()
{
    QTest::addColumn<int>("q");
    for (const QuestionKey& key : kKeys)
        QTest::addRow("question %d", key.question) << key.question;
}

void TestQuestionPages::everyQuestionsKey()
{
    QFETCH(int, q);
    const QuestionKey& key = kKeys[q - 1];
    const bool trajectory = key.page == courseware::win::FrmIsi51a;
    for (int o = trajectory ? 0 : 1; o <= (trajectory ? 4 : 5); ++o) {
        CoursewareFixture f;
        f.start();
        openTest(f);
        chooseOption(f, q, o);
        const bool right = o == key.right;
        QVERIFY2(f.program().answers().SoalBenar(q) == right, qPrintable(QStringLiteral("option %1").arg(o)));
        QCOMPARE(f.platform().beeps, right ? 0 : 1);
        QCOMPARE(ground(f.control(key.page, name("LabOP_", o))), kGreen);
        QVERIFY(f.platform().messages.isEmpty());
    }
}

void TestQuestionPages::answerClickRules_data()
{
    QTest::addColumn<Clicks>("clicks");
    QTest::addColumn<QStringList>("warnings");  // texts of the "Help" boxes, in order
    QTest::addColumn<int>("beeps");
    QTest::addColumn<WinId>("page");
    QTest::addColumn<QList<int>>("green");  // every other option label is white

    const WinId d = courseware::win::FrmIsi51d;
    const QString changed7 = QStringLiteral("Anda telah mengubah jawaban Soal  7");
    QTest::newRow("first answer, right") << Clicks{question(7), option(d, 4)} << QStringList{} << 0 << d
                                         << QList<int>{4, 9};
    QTest::newRow("changed to a wrong one")
        << Clicks{question(7), option(d, 4), option(d, 2)} << QStringList{changed7} << 1 << d << QList<int>{2, 7};
    QTest::newRow("the same again") << Clicks{question(7), option(d, 4), option(d, 2), option(d, 2)}
                                    << QStringList{changed7} << 2 << d << QList<int>{2, 7};
    // A repeat click on the chosen option, on whichever of its parts, is no change.
    QTest::newRow("exponent of the chosen option")
        << Clicks{question(7), option(d, 4), option(d, 9)} << QStringList{} << 0 << d << QList<int>{4, 9};
    QTest::newRow("main part after its exponent")
        << Clicks{question(7), option(d, 9), option(d, 4)} << QStringList{} << 0 << d << QList<int>{4, 9};
    QTest::newRow("exponent of another option")
        << Clicks{question(7), option(d, 4), option(d, 7)} << QStringList{changed7} << 1 << d << QList<int>{2, 7};
    const WinId j = courseware::win::FrmIsi51j;
    QTest::newRow("denominator chooses its option")
        << Clicks{question(12), option(j, 6)} << QStringList{} << 0 << j << QList<int>{1, 6};
    const WinId q = courseware::win::FrmIsi51q;
    const QString changed15 = QStringLiteral("Anda telah mengubah jawaban Soal  15");
    QTest::newRow("three parts: another part of the chosen option")
        << Clicks{question(15), option(q, 12), option(q, 7)} << QStringList{} << 0 << q << QList<int>{2, 7, 12};
    QTest::newRow("three parts: another option") << Clicks{question(15), option(q, 12), option(q, 8)}
                                                 << QStringList{changed15} << 1 << q << QList<int>{3, 8, 13};
    QTest::newRow("three parts: the same part")
        << Clicks{question(15), option(q, 12), option(q, 12)} << QStringList{} << 0 << q << QList<int>{2, 7, 12};
    const WinId k = courseware::win::FrmIsi51k;
    // A change back to what the caption memory holds does not warn; a picture click does.
    QTest::newRow("picture and caption keep their own memories")
        << Clicks{question(5), option(k, 2), picture(3), option(k, 2), picture(4)}
        << QStringList{QStringLiteral("Anda mengubah jawaban Soal  5"), QStringLiteral("Anda mengubah jawaban Soal  5")}
        << 2 << k << QList<int>{4};
    QTest::newRow("picture of the chosen caption")
        << Clicks{question(5), option(k, 2), picture(2)} << QStringList{} << 0 << k << QList<int>{2};
    QTest::newRow("picture marks its caption")
        << Clicks{question(5), picture(4)} << QStringList{} << 1 << k << QList<int>{4};
    const WinId a = courseware::win::FrmIsi51a;
    // The memory is the page's, so changing question 1 to what question 2 was given does
    // not warn, and going back to question 1's own answer is a repeat.
    QTest::newRow("trajectory page: one memory for four questions")
        << Clicks{question(1), option(a, 1), question(2), option(a, 3), question(1), option(a, 3)} << QStringList{} << 1
        << a << QList<int>{3};
    QTest::newRow("trajectory page: a repeat after another question")
        << Clicks{question(1), option(a, 1), question(2), option(a, 3), question(1), option(a, 1)} << QStringList{} << 0
        << a << QList<int>{1};
    QTest::newRow("trajectory page: a change")
        << Clicks{question(1), option(a, 1), question(2), option(a, 3), question(1), option(a, 2)}
        << QStringList{QStringLiteral("Anda telah mengubah jawaban Soal  1")} << 1 << a << QList<int>{2};
    QTest::newRow("statements") << Clicks{question(13),
                                          option(courseware::win::FrmIsi51l, 3),
                                          option(courseware::win::FrmIsi51l, 5)}
                                << QStringList{QStringLiteral("Anda telah mengubah jawaban Soal  13")} << 1
                                << courseware::win::FrmIsi51l << QList<int>{5};
}

void TestQuestionPages::answerClickRules()
{
    QFETCH(Clicks, clicks);
    QFETCH(QStringList, warnings);
    QFETCH(int, beeps);
    QFETCH(WinId, page);
    QFETCH(QList<int>, green);

    CoursewareFixture f;
    f.start();
    openTest(f);
    for (const Click& click : clicks)
        f.click(click.window, click.control.constData());

    QStringList shown;
    for (const auto& message : f.platform().messages) {
        QCOMPARE(message.title, QStringLiteral("Help"));
        QCOMPARE(message.icon, ui::Platform::Icon::Exclamation);
        shown << message.text;
    }
    QCOMPARE(shown, warnings);
    QCOMPARE(f.platform().beeps, beeps);
    // Pages have from five to sixteen option labels.
    for (int i = 0; i <= 15; ++i)
        if (auto* label = f.windows().find(page)->findChild<QLabel*>(QLatin1String(name("LabOP_", i)));
            label && label->isVisible())
            QVERIFY2(ground(label) == (green.contains(i) ? kGreen : kWhite), name("LabOP_", i));
}

void TestQuestionPages::trajectorySetups_data()
{
    QTest::addColumn<int>("q");
    QTest::addColumn<QString>("legend");
    QTest::addColumn<QString>("option4");
    QTest::addColumn<QString>("option1");
    QTest::addColumn<QStringList>("arrowLabels");
    QTest::addColumn<int>("charge");

    QTest::newRow("1") << 1 << "( vy , vz = kec. partikel , Bz = medan magnet )"
                       << "garis lurus"
                       << "heliks" << QStringList{"Label8", "Label10", "Label1"} << 1;
    QTest::newRow("2") << 2 << "( Ey = medan listrik, Bz = medan magnet )"
                       << "titik/diam"
                       << "heliks" << QStringList{"Label11", "Label1"} << 0;
    QTest::newRow("3") << 3 << "( vy = kec. partikel, Ex = medan listrik )"
                       << "garis lurus"
                       << "heliks" << QStringList{"Label8", "Label3"} << 0;
    QTest::newRow("4") << 4 << "( Bz = medan magnet )"
                       << "garis lurus"
                       << "titik/diam" << QStringList{"Label1"} << 0;
}

void TestQuestionPages::trajectorySetups()
{
    QFETCH(int, q);
    QFETCH(QString, legend);
    QFETCH(QString, option4);
    QFETCH(QString, option1);
    QFETCH(QStringList, arrowLabels);
    QFETCH(int, charge);

    CoursewareFixture f;
    f.start();
    openTest(f);
    // Another question first, so the set-up must undo what that one showed.
    openQuestion(f, q == 2 ? 1 : 2);
    openQuestion(f, q);
    const WinId a = courseware::win::FrmIsi51a;
    QVERIFY(f.isShown(a));
    QCOMPARE(f.windows().find(a)->frameGeometry().topLeft(), QPoint(80, 74));
    QCOMPARE(f.control<QLabel>(a, "Text2")->text(), legend);
    QCOMPARE(f.control<QLabel>(a, "LabOP_4")->text(), option4);
    QCOMPARE(f.control<QLabel>(a, "LabOP_1")->text(), option1);
    QCOMPARE(f.control<QLabel>(a, "LabOP_0")->text(), QStringLiteral("lingkaran"));
    QCOMPARE(f.control<QLabel>(a, "LabOP_2")->text(), QStringLiteral("parabola"));
    QCOMPARE(f.control<QLabel>(a, "LabOP_3")->text(), QStringLiteral("sikloid"));
    QVERIFY(!f.control(a, "LabOP_5")->isVisible());
    for (const char* arrow : {"Label11", "Label3", "Label1", "Label9", "Label8", "Label10"})
        QVERIFY2(f.control(a, arrow)->isVisible() == arrowLabels.contains(QLatin1String(arrow)), arrow);
    QCOMPARE(f.control(a, "PicMuatan_0")->isVisible(), charge == 0);
    QCOMPARE(f.control(a, "PicMuatan_1")->isVisible(), charge == 1);
}

void TestQuestionPages::trajectoryPageShowsEachQuestionsOwnAnswer()
{
    CoursewareFixture f;
    f.start();
    openTest(f);
    const WinId a = courseware::win::FrmIsi51a;
    chooseOption(f, 3, 2);  // "parabola"
    openQuestion(f, 4);
    for (int i = 0; i <= 4; ++i)
        QCOMPARE(ground(f.control(a, name("LabOP_", i))), kWhite);
    openQuestion(f, 3);
    QCOMPARE(ground(f.control(a, "LabOP_2")), kGreen);
    QCOMPARE(ground(f.control(a, "LabOP_0")), kWhite);
}

void TestQuestionPages::pagesMadeWhileTheTestIsReadShowAndAnswerTheirQuestions()
{
    CoursewareFixture f;
    f.start();
    openTest(f);
    // While the learner reads the test page every question page is made, and none shows.
    std::map<WinId, QPointer<QWidget>> made;
    const auto madeAhead = [&] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (const QuestionKey& key : kKeys) {
            const auto it = std::find_if(windows.begin(), windows.end(), [&](const QWidget* w) {
                return w->objectName() == f.windows().nameOf(key.page);
            });
            if (it == windows.end())
                return false;
            made[key.page] = *it;
        }
        return true;
    };
    QTRY_VERIFY(madeAhead());
    for (const auto& [page, window] : made) {
        QVERIFY(!window->isVisible());
        QCOMPARE(f.windows().find(page), nullptr);
    }
    // Each question's click shows the page made for it, in its place, as that question,
    // and it answers for that question.
    for (const QuestionKey& key : kKeys) {
        chooseOption(f, key.question, key.right);
        QCOMPARE(f.windows().find(key.page), made[key.page].data());
        QVERIFY(f.isShown(key.page));
        QCOMPARE(made[key.page]->frameGeometry().topLeft(), QPoint(80, 74));
        QCOMPARE(made[key.page]->windowTitle(), QStringLiteral("Soal %1").arg(key.question));
        QVERIFY2(f.program().answers().SoalBenar(key.question), qPrintable(QString::number(key.question)));
        QCOMPARE(ground(f.control(key.page, name("LabOP_", key.right))), kGreen);
    }
    QCOMPARE(f.platform().beeps, 0);
    QCOMPARE(f.control<QLabel>(courseware::win::FrmIsi51a, "Text2")->text(), QStringLiteral("( Bz = medan magnet )"));
}

void TestQuestionPages::onlyTheClickedQuestionLabelIsCyan()
{
    CoursewareFixture f;
    f.start();
    openTest(f);
    openQuestion(f, 2);
    openQuestion(f, 9);
    for (int i = 0; i < 15; ++i)
        QCOMPARE(ground(f.control(courseware::win::FrmIsi5, name("LabKasus_", i))), i == 8 ? kCyan : kWhite);
    for (int i = 15; i < 20; ++i)
        QVERIFY(!f.control(courseware::win::FrmIsi5, name("LabKasus_", i))->isVisible());
}

void TestQuestionPages::pageBackgroundHidesThePageButFigureSignsDoNothing()
{
    CoursewareFixture f;
    f.start();
    openTest(f);
    openQuestion(f, 9);
    const WinId page = courseware::win::FrmIsi51f;
    f.click(page, "LabPlus");
    QVERIFY(f.isShown(page));
    // The question text is read-only: a click on it is a click on the page.
    f.click(page, "Text1");
    QVERIFY(!f.isShown(page));
    QVERIFY(f.isShown(courseware::win::FrmIsi5));
    QVERIFY(f.platform().messages.isEmpty());
    QCOMPARE(f.platform().beeps, 0);
}

void TestQuestionPages::piSignsAreShownAndChooseTheirOption()
{
    CoursewareFixture f;
    f.start();
    openTest(f);
    openQuestion(f, 15);
    auto* pi = f.control<QLabel>(courseware::win::FrmIsi51q, "LabOP_12");
    QCOMPARE(pi->text(), QStringLiteral("π"));
    QVERIFY(pi->isVisible());
    QVERIFY(pi->width() > 0);
    f.click(courseware::win::FrmIsi51q, "LabOP_12");
    QVERIFY(f.program().answers().SoalBenar(15));
    QCOMPARE(f.program().answers().PilihanSoal(15), 2);
}

void TestQuestionPages::onlyPictureTwoShowsThePathForTheFiguresFields()
{
    // The figure: Ex along +x, Bz along +z, a positive charge at rest. It starts along
    // +x and drifts along E x B, that is -y (down the picture): arcs bulging to the
    // right of the start, cusps under it. Each picture's charge starts where its x and
    // y axes cross.
    CoursewareFixture f;
    f.start();
    openTest(f);
    openQuestion(f, 5);
    for (int i = 1; i <= 5; ++i) {
        const QImage image = f.control<QLabel>(courseware::win::FrmIsi51k, name("ImgOp_", i))->pixmap().toImage();
        QVERIFY(!image.isNull());
        std::vector<int> redInRow(image.height()), redInColumn(image.width());
        double pathX = 1e9, pathY = 0;
        int pathPixels = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y) & 0xFFFFFF;
                if (c == 0xFF0000) {
                    ++redInRow[y];
                    ++redInColumn[x];
                } else if (c == 0) {
                    pathX = std::min<double>(pathX, x);
                    pathY += y;
                    ++pathPixels;
                }
            }
        const auto mostRed = [](const std::vector<int>& counts) {
            return static_cast<int>(std::max_element(counts.begin(), counts.end()) - counts.begin());
        };
        const QPoint start(mostRed(redInColumn), mostRed(redInRow));
        QVERIFY2(pathPixels > 50, qPrintable(QStringLiteral("picture %1").arg(i)));
        const bool downwards = pathY / pathPixels > start.y() + 10;
        const bool rightOfStart = pathX >= start.x() - 3;
        QVERIFY2((downwards && rightOfStart) == (i == 2), qPrintable(QStringLiteral("picture %1").arg(i)));
    }
}

void TestQuestionPages::printingTheTestPageShowsTheOpenQuestion()
{
    // "&Print" on the test page prints what the learner sees: the question page over it.
    CoursewareFixture f;
    f.start();
    openTest(f);
    openQuestion(f, 7);
    f.click(courseware::win::FrmIsi51d, "LabOP_4");
    f.click(courseware::win::FrmIsi5, "ComPrint");
    QCOMPARE(f.platform().printed.size(), 1);
    const QImage printed = f.platform().printed.front();
    QWidget* test = f.windows().find(courseware::win::FrmIsi5);
    QWidget* question = f.windows().find(courseware::win::FrmIsi51d);
    QCOMPARE(printed.size(), test->size());
    const QPoint at = question->mapToGlobal(QPoint(0, 0)) - test->mapToGlobal(QPoint(0, 0));
    const QImage shown = question->grab().toImage();
    QCOMPARE(printed.copy(QRect(at, shown.size())).convertToFormat(QImage::Format_RGB32),
             shown.convertToFormat(QImage::Format_RGB32));
    // And the question page is still in front, shown.
    QVERIFY(f.isShown(courseware::win::FrmIsi51d));
}

void TestQuestionPages::optionsAreWholeAndLegible_data()
{
    QTest::addColumn<int>("q");
    for (int q : {1, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})
        QTest::addRow("question %d", q) << q;
}

namespace {
bool isRed(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) < 120 && qBlue(c) < 120;
}
}  // namespace

void TestQuestionPages::optionsAreWholeAndLegible()
{
    // What the learner sees of each option on the page as shown: a click on the middle
    // of its main part lands on that part, its underline or fraction bar is whole, and
    // its exponent or denominator is drawn large enough to read.
    QFETCH(int, q);
    CoursewareFixture f;
    f.start();
    openTest(f);
    openQuestion(f, q);
    const QuestionKey& key = kKeys[q - 1];
    QWidget* page = f.windows().find(key.page);
    QVERIFY(page && page->isVisible());
    const QImage shot = page->grab().toImage();
    const int first = key.page == courseware::win::FrmIsi51a ? 0 : 1;
    for (int o = first; o < first + 5; ++o) {
        auto* main = f.control<QLabel>(key.page, name("LabOP_", o));
        QVERIFY(main);
        const QByteArray where = name("LabOP_", o);
        // Only a part of the same option that stands in line in its text, the pi sign
        // between "2" and "m", may take the middle instead.
        QWidget* centre = page->childAt(main->geometry().center());
        const bool inLine = centre && centre->property("anchor").toByteArray() == where
            && centre->property("placement").toString().startsWith(QLatin1String("inline"));
        QVERIFY2(centre == main || inLine, where + " is under " + (centre ? centre->objectName().toUtf8() : "nothing"));

        // Underline rows: where the main part alone draws a red line across most of
        // its text. Each of those pixels must still be red on the page.
        if (main->font().underline()) {
            const QImage alone = main->grab().toImage();
            int underlineRows = 0;
            for (int y = 0; y < alone.height(); ++y) {
                int red = 0;
                for (int x = 0; x < alone.width(); ++x)
                    red += isRed(alone.pixel(x, y));
                if (red < alone.width() * 3 / 4)
                    continue;
                ++underlineRows;
                for (int x = 0; x < alone.width(); ++x)
                    if (isRed(alone.pixel(x, y)))
                        QVERIFY2(isRed(shot.pixel(main->pos() + QPoint(x, y))),
                                 where + " underline at " + QByteArray::number(x) + ", " + QByteArray::number(y));
            }
            QVERIFY2(underlineRows > 0, where);
        }
    }
    // Second and third parts: at least 8 px of letters from top to bottom where they
    // have a digit or a capital, as they show through whatever lies over them.
    for (int i = 6; i <= 15; ++i) {
        auto* part = page->findChild<QLabel*>(QLatin1String(name("LabOP_", i)));
        if (!part || !part->isVisible() || part->property("placement").toString().isEmpty())
            continue;
        const QRegion shown = (part->mask().isEmpty() ? QRegion(part->rect()) : part->mask()).translated(part->pos());
        int top = shot.height(), bottom = -1;
        for (const QRect& r : shown)
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (isRed(shot.pixel(x, y)) && page->childAt(x, y) == part) {
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                    }
        const QString text = part->text();
        const bool tall = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit() || c.isUpper(); });
        QVERIFY2(bottom >= top, name("LabOP_", i));
        if (tall)
            QVERIFY2(bottom - top + 1 >= 8,
                     name("LabOP_", i) + " is " + QByteArray::number(bottom - top + 1) + " px high");
    }
    // The question's text, its exponents included, fits its box.
    if (auto* text = page->findChild<QLabel*>(QStringLiteral("Text1")))
        QVERIFY2(
            text->heightForWidth(text->width()) <= text->height(),
            qPrintable(text->objectName() + QStringLiteral(" needs %1 px").arg(text->heightForWidth(text->width()))));
}

QTEST_MAIN(TestQuestionPages)
#include "test_question_pages.moc"
