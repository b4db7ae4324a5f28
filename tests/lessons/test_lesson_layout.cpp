// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the lesson pages, notes and question pages as laid out with the shipped
// fonts, in every language: nothing cut off by its box or its window, and no two texts
// on top of each other (a word laid into its paragraph's gap, or a second part laid into
// the blanks of its main part, excepted).
#include "lessons/Formula.h"

#include "app/WindowIds.h"
#include "lessons/Paragraph.h"
#include "tests/support/CoursewareFixture.h"
#include "translations/Catalogues.h"

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

using testing::CoursewareFixture;
using ui::WinId;
namespace win = courseware::win;

Q_DECLARE_METATYPE(ui::WinId)

namespace {

struct TextItem {
    QWidget* widget;
    QRectF rect;  // where its text is drawn, window coordinates
    QString problem;  // why it is cut off, if it is
    std::vector<QRectF> lines = {};  // a text box's lines, where they are known
};

QRectF inWindow(QWidget& widget, QWidget& window, QRectF rect)
{
    return rect.translated(widget.mapTo(&window, QPoint(0, 0)));
}

// Whether the rectangle (window coordinates) is clipped by the widget's box or any box
// around it.
bool clipped(QWidget& widget, QWidget& window, const QRectF& rect)
{
    for (QWidget* box = &widget; box; box = box == &window ? nullptr : box->parentWidget()) {
        const QRectF area = inWindow(*box, window, box->rect());
        if (!area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(rect))
            return true;
    }
    return false;
}

TextItem paragraphItem(lessons::Paragraph& p, QWidget& window)
{
    const QRectF text = inWindow(p, window, p.textBounds());
    return {&p, text, clipped(p, window, text) ? QStringLiteral("text runs out of its box") : QString()};
}

// What a label's text needs: one line per line break, or, for a wrapped or rich text,
// the height its words take at the label's width.
QSize neededFor(QLabel& label)
{
    const bool rich =
        label.textFormat() == Qt::RichText || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
    if (!label.wordWrap() && !rich)
        return QFontMetrics(label.font()).size(Qt::TextShowMnemonic, label.text());
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(label.font());
    if (rich)
        document.setHtml(label.text());
    else
        document.setPlainText(label.text());
    if (label.wordWrap())
        document.setTextWidth(label.contentsRect().width());
    return QSizeF(document.idealWidth(), document.size().height()).toSize();
}

TextItem labelItem(QLabel& label, QWidget& window)
{
    const QSize needed = neededFor(label);
    const QRect drawn = QStyle::alignedRect(label.layoutDirection(), label.alignment(), needed, label.contentsRect());
    const QRectF text = inWindow(label, window, drawn);
    return {&label,
            text,
            clipped(label, window, text) ? QStringLiteral("caption (%1 x %2) wider or taller than its box (%3 x %4)")
                                               .arg(needed.width())
                                               .arg(needed.height())
                                               .arg(label.contentsRect().width())
                                               .arg(label.contentsRect().height())
                                         : QString()};
}

TextItem textBoxItem(QPlainTextEdit& box, QWidget& window)
{
    QRectF text;
    std::vector<QRectF> lines;
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            QTextCursor start(box.document());
            start.setPosition(block.position() + line.textStart());
            const QPoint at = box.cursorRect(start).topLeft();
            const QRectF drawn(at, QSizeF(line.naturalTextWidth(), line.ascent() + line.descent()));
            text |= drawn;
            lines.push_back(inWindow(*box.viewport(), window, drawn));
        }
    }
    const QRectF inBox = inWindow(*box.viewport(), window, text);
    return {&box,
            inBox,
            clipped(*box.viewport(), window, inBox) ? QStringLiteral("text runs out of its box") : QString(),
            lines};
}

TextItem formulaItem(lessons::Formula& f, QWidget& window)
{
    const QSize natural = f.naturalSize();
    if (natural.isEmpty())
        return {&f, {}, QStringLiteral("picture missing")};
    const QRectF drawn = inWindow(f, window, f.scaled() ? QRectF(f.rect()) : QRectF(QPointF(0, 0), natural));
    return {&f, drawn, clipped(f, window, drawn) ? QStringLiteral("picture larger than its box") : QString()};
}

std::vector<TextItem> textItems(QWidget& window)
{
    std::vector<TextItem> items;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        if (auto* p = qobject_cast<lessons::Paragraph*>(w))
            items.push_back(paragraphItem(*p, window));
        else if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty())
            items.push_back(labelItem(*label, window));
        else if (auto* box = qobject_cast<QPlainTextEdit*>(w))
            items.push_back(textBoxItem(*box, window));
        else if (auto* f = qobject_cast<lessons::Formula*>(w))
            items.push_back(formulaItem(*f, window));
    }
    return items;
}

// Whether two texts cover each other: their boxes, or the lines of a text box, where
// both are known (the closing words of a paragraph may stand after its last line).
bool overlap(const TextItem& a, const TextItem& b)
{
    const auto meet = [](const QRectF& x, const QRectF& y) {
        const QRectF common = x.intersected(y);
        return common.width() >= 0.5 && common.height() >= 0.5;
    };
    if (!meet(a.rect, b.rect))
        return false;
    const std::vector<QRectF> aLines = a.lines.empty() ? std::vector<QRectF>{a.rect} : a.lines;
    const std::vector<QRectF> bLines = b.lines.empty() ? std::vector<QRectF>{b.rect} : b.lines;
    for (const QRectF& x : aLines)
        for (const QRectF& y : bLines)
            if (meet(x, y))
                return true;
    return false;
}

bool laidInto(const TextItem& word, const TextItem& paragraph)
{
    if (word.widget->property("anchor").toString() == paragraph.widget->objectName())
        return true;  // an exponent or a pi sign in the blanks of its main part
    auto* p = qobject_cast<lessons::Paragraph*>(paragraph.widget);
    return p && std::find(p->overlays().begin(), p->overlays().end(), word.widget) != p->overlays().end();
}

// What is wrong with the window's texts as laid out in this language: "name: why cut
// off" and "name overlaps name".
QStringList layoutFaults(const QString& language, WinId window, int question)
{
    CoursewareFixture f;
    f.start();
    if (!f.program().language().use(language))
        return {QStringLiteral("no language ") + language};
    if (question > 0 || window == win::FrmIsi6) {
        f.confirmIdentity(QStringLiteral("Ani"));
        f.click(win::FrmIsi, "LabHal5");
        if (question > 0)
            f.click(win::FrmIsi5, qPrintable(QStringLiteral("LabKasus_%1").arg(question - 1)));
        else
            f.click(win::FrmIsi5, "ComPgUp");  // the score: the result page
    } else {
        f.windows().show(window);
    }
    CoursewareFixture::settle();
    QWidget* w = f.windows().find(window);
    if (!w || !w->isVisible())
        return {win::name(window) + QStringLiteral(" not shown")};

    const std::vector<TextItem> items = textItems(*w);
    if (items.size() < 2)
        return {QStringLiteral("fewer than two texts found")};
    QStringList faults;
    for (const TextItem& item : items)
        if (!item.problem.isEmpty())
            faults << item.widget->objectName() + QStringLiteral(": ") + item.problem;
    for (std::size_t i = 0; i < items.size(); ++i)
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            const TextItem& a = items[i];
            const TextItem& b = items[j];
            if (!overlap(a, b) || laidInto(a, b) || laidInto(b, a))
                continue;
            faults << a.widget->objectName() + QStringLiteral(" overlaps ") + b.widget->objectName();
        }
    return faults;
}

// The same fault whatever the measurements.
QString kindOf(const QString& fault)
{
    return fault.section(QStringLiteral(" ("), 0, 0);
}

}  // namespace

class TestLessonLayout : public QObject {
    Q_OBJECT
private slots:
    void noTextCutOffOrOverlapping_data();
    void noTextCutOffOrOverlapping();
};

void TestLessonLayout::noTextCutOffOrOverlapping_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<WinId>("window");
    QTest::addColumn<int>("question");  // the test question a question page is shown for
    // clang-format off
    const std::pair<WinId, int> questionPages[] = {
        {win::FrmIsi51a, 1}, {win::FrmIsi51a, 2}, {win::FrmIsi51a, 3}, {win::FrmIsi51a, 4}, {win::FrmIsi51k, 5},
        {win::FrmIsi51c, 6}, {win::FrmIsi51d, 7}, {win::FrmIsi51e, 8}, {win::FrmIsi51f, 9}, {win::FrmIsi51g, 10},
        {win::FrmIsi51h, 11}, {win::FrmIsi51j, 12}, {win::FrmIsi51l, 13}, {win::FrmIsi51p, 14}, {win::FrmIsi51q, 15},
    };
    // clang-format on
    for (const shell::Language::Choice& language : shell::Language::choices()) {
        for (WinId id : {win::FrmJudul, win::FrmIsi,   win::FrmIsi5,   win::FrmIsi6,    win::FrmProg,
                         win::FrmPend,  win::FrmIsi1,  win::FrmIsi2,   win::FrmIsi3,    win::FrmIsi11,
                         win::FrmIsi12, win::FrmIsi13, win::FrmIsi131, win::Frmisi1311, win::FrmIsi132,
                         win::FrmIsi14, win::FrmIsi21, win::FrmIsi211, win::FrmIsi22,   win::FrmIsi23})
            QTest::addRow("%s %s", qPrintable(language.code), qPrintable(win::name(id))) << language.code << id << 0;
        if (language.code == QLatin1String(translations::kSourceLanguage))
            continue;
        for (const auto& [id, question] : questionPages)
            QTest::addRow("%s question %d", qPrintable(language.code), question) << language.code << id << question;
    }
}

void TestLessonLayout::noTextCutOffOrOverlapping()
{
    QFETCH(QString, language);
    QFETCH(WinId, window);
    QFETCH(int, question);
    QStringList faults = layoutFaults(language, window, question);
    // The question pages are held to their Indonesian layout: a translation adds no fault
    // of its own.
    if (question > 0) {
        QStringList source;
        for (const QString& fault : layoutFaults(QLatin1String(translations::kSourceLanguage), window, question))
            source << kindOf(fault);
        faults.removeIf([&](const QString& fault) { return source.contains(kindOf(fault)); });
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestLessonLayout)
#include "test_lesson_layout.moc"
