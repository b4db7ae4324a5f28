// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the lesson pages and notes as laid out with the shipped fonts: nothing
// cut off by its box or its window, and no two texts on top of each other (a word
// laid into its paragraph's gap excepted).
#include "lessons/Formula.h"

#include "app/WindowIds.h"
#include "lessons/Paragraph.h"
#include "tests/support/CoursewareFixture.h"

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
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

TextItem labelItem(QLabel& label, QWidget& window)
{
    const QFontMetrics metrics(label.font());
    const QSize needed = metrics.size(Qt::TextShowMnemonic, label.text());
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
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            QTextCursor start(box.document());
            start.setPosition(block.position() + line.textStart());
            const QPoint at = box.cursorRect(start).topLeft();
            text |= QRectF(at, QSizeF(line.naturalTextWidth(), line.ascent() + line.descent()));
        }
    }
    const QRectF inBox = inWindow(*box.viewport(), window, text);
    return {
        &box, inBox, clipped(*box.viewport(), window, inBox) ? QStringLiteral("text runs out of its box") : QString()};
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

bool laidInto(const TextItem& word, const TextItem& paragraph)
{
    auto* p = qobject_cast<lessons::Paragraph*>(paragraph.widget);
    return p && std::find(p->overlays().begin(), p->overlays().end(), word.widget) != p->overlays().end();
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
    QTest::addColumn<WinId>("window");
    for (WinId id : {win::FrmIsi1,
                     win::FrmIsi2,
                     win::FrmIsi3,
                     win::FrmIsi11,
                     win::FrmIsi12,
                     win::FrmIsi13,
                     win::FrmIsi131,
                     win::Frmisi1311,
                     win::FrmIsi132,
                     win::FrmIsi14,
                     win::FrmIsi21,
                     win::FrmIsi211,
                     win::FrmIsi22,
                     win::FrmIsi23})
        QTest::newRow(qPrintable(win::name(id))) << id;
}

void TestLessonLayout::noTextCutOffOrOverlapping()
{
    QFETCH(WinId, window);
    CoursewareFixture f;
    f.start();
    f.windows().show(window);
    CoursewareFixture::settle();
    QWidget* w = f.windows().find(window);
    QVERIFY(w);

    const std::vector<TextItem> items = textItems(*w);
    QVERIFY(items.size() >= 2);
    QStringList faults;
    for (const TextItem& item : items)
        if (!item.problem.isEmpty())
            faults << item.widget->objectName() + QStringLiteral(": ") + item.problem;
    for (std::size_t i = 0; i < items.size(); ++i)
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            const TextItem& a = items[i];
            const TextItem& b = items[j];
            const QRectF common = a.rect.intersected(b.rect);
            if (common.width() < 0.5 || common.height() < 0.5 || laidInto(a, b) || laidInto(b, a))
                continue;
            faults << a.widget->objectName() + QStringLiteral(" overlaps ") + b.widget->objectName();
        }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestLessonLayout)
#include "test_lesson_layout.moc"
