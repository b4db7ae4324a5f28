// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/FrmJudul.h"

#include "assets/Assets.h"
#include "lessons/WindowIds.h"
#include "shell/WindowIds.h"

#include "shell/context/Identity.h"
#include "shell/context/Program.h"
#include "ui/Fonts.h"
#include "ui/Platform.h"
#include "ui/TextSpan.h"
#include "ui_judul.h"

#include "Version.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <future>
#include <memory>

namespace shell {

namespace {
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kWhite = qRgb(255, 255, 255);

// Rendered from their SVG at build time (assets/): the credits at 1x, 2x and 3x, sharp
// on a scaled design, in the language's own words where they have been drawn in it.
QPixmap creditsPicture(qreal pixelRatio, const QString& language)
{
    const int scale = std::clamp(static_cast<int>(std::ceil(pixelRatio - 0.01)), 1, 3);
    QImage picture = assets::picture(QStringLiteral("credits-%1@%2x").arg(language).arg(scale).toLatin1().constData());
    if (picture.isNull())
        picture = assets::picture(QStringLiteral("credits@%1x").arg(scale).toLatin1().constData());
    const QSize size = (QSizeF(144, 49) * pixelRatio).toSize();
    if (picture.size() != size)
        picture = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    picture.setDevicePixelRatio(pixelRatio);
    return QPixmap::fromImage(picture);
}

// Colours for every state of a control, its background filled: the panel's texts are
// disabled boxes that keep their colours.
void colour(QWidget* w, QColor background, QColor text = {})
{
    QPalette palette = w->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, background);
        palette.setColor(group, QPalette::Base, background);
        if (text.isValid()) {
            palette.setColor(group, QPalette::WindowText, text);
            palette.setColor(group, QPalette::Text, text);
        }
    }
    w->setPalette(palette);
    w->setAutoFillBackground(true);
}

QFont sansSerif(qreal points, bool bold = false, bool italic = false, bool underline = false)
{
    QFont font = ui::designFont(QStringLiteral("MS Sans Serif"), points, bold, italic);
    font.setUnderline(underline);
    return font;
}

// The course title, one line under the other in white over a black shadow.
void paintTitle(QPainter& painter, const QFont& font, const QStringList& lines, int width)
{
    painter.setFont(font);
    const auto print = [&](QRgb colour, int x, int y) {
        painter.setPen(QColor(colour));
        for (int i = 0; i < lines.size(); ++i)
            painter.drawText(QRect(x, y + 50 * i, width, 60), Qt::AlignLeft | Qt::AlignTop, lines[i]);
    };
    print(kBlack, 48, 50);
    print(kWhite, 42, 44);
}

// 125 bands 4 pixels apart, each taller than the pitch so the next one paints over its
// lower rows; below row 499 (taller screens only) one dark band.
void drawBands(ui::Surface& s)
{
    const int w = s.width();
    const int h = s.height();
    for (int i = 0; i <= 124; ++i)
        s.fillRectangle(-1, 4 * i - 1, w + 1, 4 * i + 5, qRgb(0, 0, 255 - 2 * i));
    s.fillRectangle(-1, 499, w + 1, h + 1, qRgb(0, 0, 3));
}

// The bands at the size of the screen's free area, which the title takes maximized,
// less the window manager's frame: the first paint shows the part it needs. Drawn on a
// thread while the window is made and mapped.
ui::Window::SurfaceAhead drawBandsAhead(QSize size)
{
    ui::Surface surface;
    surface.resize(size.width(), size.height());  // every pixel is a band's
    drawBands(surface);
    return ui::Window::withRowColours(std::move(surface));
}

// The window's top-left corner with the title, bands and text, as the first paint shows
// it at `ratio` device pixels per pixel and `dpi`. Drawing the title's large text is
// most of the first paint on a scaled screen (at 84 device pixels, glyph outlines), so
// this runs on a thread while the window is made and mapped; it takes the face found on
// the window's thread, which keeps the font lookups to itself.
QImage drawTitleCorner(const QString& face, const QStringList& lines, qreal ratio, int dpi)
{
    const QFont font = ui::fontInFace(face, 28, true, true);
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // Room for the shadow, and for italics that lean out of their advance.
    const QSize size(48 + widest + 2 * metrics.height(), 50 * static_cast<int>(lines.size()) + 60);
    ui::Surface surface(size.width(), size.height());
    drawBands(surface);
    QImage corner(static_cast<int>(std::ceil(size.width() * ratio)),
                  static_cast<int>(std::ceil(size.height() * ratio)),
                  QImage::Format_ARGB32_Premultiplied);
    corner.setDevicePixelRatio(ratio);
    corner.setDotsPerMeterX(qRound(dpi / 0.0254));
    corner.setDotsPerMeterY(qRound(dpi / 0.0254));
    QPainter painter(&corner);
    ui::Window::showSurface(painter, surface, ui::Window::rowColours(surface.image()));
    paintTitle(painter, font, lines, size.width());
    return corner;
}
}  // namespace

FrmJudul::FrmJudul(Program& program)
    // Before the first paint the window shows blue. Its font is set once it is mapped:
    // finding the design font reads the font database.
    : Page(win::FrmJudul, program, {QFont(), QColor(0, 0, 255)}),
      ui_(std::make_unique<Ui::FrmJudul>())
{
    // The window manager activates the title just behind its first exposure: painted
    // after that, the first paint already shows the entry box focused. Asked for before
    // the early show below, which holds the exposure.
    paintOnceActivated();
    // Made to go on screen at once (the program's start), the title is mapped first, at
    // its form's size and with its caption: the window manager frames and maps it while
    // the fonts are found and the controls made, and its first paint shows them all.
    const bool mapFirst = windows().isMakingToShow(id());
    if (mapFirst) {
        resize(640, 480);
        setWindowTitle(QCoreApplication::translate("FrmJudul", "Program Visualisasi 3-D"));
        // Maximized, it takes at most the screen's free area.
        if (const QScreen* shownOn = screen())
            showWithStoreAhead(shownOn->availableGeometry().size());
        else
            show();
    }
    setCornerAhead(std::async(std::launch::async,
                              drawTitleCorner,
                              ui::faceFor(QStringLiteral("Arial")),
                              titleLines(),
                              devicePixelRatioF(),
                              logicalDpiY()));
    if (const QScreen* shownOn = screen())
        setSurfaceAhead(std::async(std::launch::async, drawBandsAhead, shownOn->availableGeometry().size()));
    bringStoreIntoMemory();
    setFont(ui::designFont(QStringLiteral("Arial"), 8.25, true));
    ui_->setupUi(this);
    setLooks();
    ui::useStandInFaces(*this);
    showCredits();

    setCommandRow({ui_->ComPgUp, ui_->ComExit, ui_->ComPrint}, ui_->ComPrint, ui_->ComExit);
    connect(ui_->ComPgUp, &QPushButton::clicked, this, &FrmJudul::ComPgUp_Click);
    setUpLanguageChoice();
    formMade_ = true;
    if (mapFirst) {
        showControlsMadeLate();
        Form_Resize();
    }
}

FrmJudul::~FrmJudul() = default;

void FrmJudul::setUpLanguageChoice()
{
    // Each language by its own name, the same in every language.
    QComboBox* choice = ui_->ComboBahasa;
    for (const Language::Choice& language : Language::choices())
        choice->addItem(language.name, language.code);
    QPalette desktop = QApplication::palette(choice);
    desktop.setResolveMask(~QPalette::ResolveMask(0));
    choice->setPalette(desktop);
    choice->setFont(sansSerif(8.25));
    showLanguage();
    connect(choice, &QComboBox::activated, this, &FrmJudul::ComboBahasa_Click);
}

void FrmJudul::showLanguage()
{
    ui_->ComboBahasa->view()->setAccessibleName(ui_->ComboBahasa->accessibleName());
    const QSignalBlocker quiet(ui_->ComboBahasa);
    ui_->ComboBahasa->setCurrentIndex(ui_->ComboBahasa->findData(program().language().current()));
}

void FrmJudul::ComboBahasa_Click(int index)
{
    program().language().choose(ui_->ComboBahasa->itemData(index).toString());
}

void FrmJudul::showCredits()
{
    ui_->Picture2->setPixmap(creditsPicture(devicePixelRatioF(), program().language().current()));
    // The form's description leaves the version to the build.
    ui_->Picture2->setAccessibleDescription(ui_->Picture2->accessibleDescription().arg(VOLTARA_VERSION));
}

void FrmJudul::retranslate()
{
    ui_->retranslateUi(this);
    showCredits();
    showLanguage();
    layWordsOverInstructions();
    update();  // the title lines
}

void FrmJudul::setLooks()
{
    // Set in code rather than by style sheets, which cost the title a third of its start.
    const QColor maroon(128, 0, 0);
    const QColor white(255, 255, 255);
    const QColor yellow(255, 255, 0);
    colour(ui_->Label1, QColor(0, 0, 64), yellow);
    QPalette caption = ui_->LabBahasa->palette();
    caption.setColor(QPalette::WindowText, yellow);
    ui_->LabBahasa->setPalette(caption);
    // The entry box keeps the desktop's own colours, its frame included, not the blue page's.
    QPalette desktop = QApplication::palette(ui_->Text5);
    desktop.setResolveMask(~QPalette::ResolveMask(0));
    ui_->Text5->setPalette(desktop);
    ui_->Text5->setFont(sansSerif(8.25));
    colour(ui_->Picture1, maroon);
    colour(ui_->Picture4, QColor(128, 128, 128));
    colour(ui_->Picture6, QColor(128, 128, 128));
    colour(ui_->Picture2, white);
    colour(ui_->Text7, maroon, white);
    ui_->Text7->setFont(sansSerif(9.75, true));
    colour(ui_->Text6, maroon, white);
    ui_->Text6->setFont(sansSerif(8.25, true, false, true));
    for (QLineEdit* word : {ui_->Text1, ui_->Text2, ui_->Text3, ui_->Text4}) {
        colour(word, maroon, word == ui_->Text2 ? yellow : white);
        word->setFont(sansSerif(9.75, true, true));
    }
}

void FrmJudul::Form_Load()
{
    while (makeNextPageBehind()) { }
}

bool FrmJudul::makeNextPageBehind()
{
    // The pages behind the title are made hidden once the title is on screen, one page
    // a frame, so the keys the learner types meanwhile are answered at once; whatever
    // is left is made at once when the learner goes on first.
    for (ui::WinId page : {lessons::win::FrmPend, win::FrmIsi, lessons::win::FrmIsi1, lessons::win::FrmIsi2})
        if (!windows().find(page)) {
            windows().window(page);
            return true;
        }
    return false;
}

void FrmJudul::Form_Resize()
{
    // A title mapped first is resized while its controls are being made.
    if (!formMade_)
        return;
    layoutButtonRow();
    // The language choice keeps to the top right corner, its right edge on the button
    // row's, whatever size the window takes.
    QComboBox* choice = ui_->ComboBahasa;
    const int right = ui_->ComPgUp->geometry().right();
    choice->move(right - choice->width() + 1, choice->y());
    ui_->LabBahasa->move(choice->x() - 6 - ui_->LabBahasa->width(), ui_->LabBahasa->y());
    postTabs(6);
    // The learner types the name at once: the entry box has the focus once the Tabs are done.
    QMetaObject::invokeMethod(ui_->Text5, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
    setPanelVisible(true);
    QTimer::singleShot(0, this, &FrmJudul::layWordsOverInstructions);
}

void FrmJudul::layWordsOverInstructions()
{
    // The four styled words cover their plain twins in the instruction text, quotes
    // included, and no wider; where they fall depends on the face that stands in for
    // the design font, so they are placed from the laid-out text once it is shown.
    QPlainTextEdit* text = ui_->Text7;
    const QString plain = text->toPlainText();
    // clang-format off
    const std::pair<QLineEdit*, QString> words[] = {
        //: Where the styled word "command" covers its twin in the instruction text (Text7): copy that piece of the translated text exactly.
        {ui_->Text1, tr("command'")},
        //: Where the styled word "highlight" covers its twin in the instruction text (Text7): copy that piece of the translated text exactly.
        {ui_->Text2, tr("highlight")},
        //: Where the styled word "click" covers its twin in the instruction text (Text7): copy that piece of the translated text exactly.
        {ui_->Text3, tr("'click'")},
        //: Where the styled word "mouse" covers its twin in the instruction text (Text7): copy that piece of the translated text exactly.
        {ui_->Text4, tr("'mouse'")},
    };
    // clang-format on
    for (const auto& [box, token] : words) {
        const auto at = static_cast<int>(plain.indexOf(token));
        if (at < 0)
            continue;
        const QRect span = ui::textSpanRect(*text, at, at + static_cast<int>(token.size()), *ui_->Picture1);
        // A styled word wider than its twin spreads evenly into the blanks around it.
        const int width = std::max(span.width(), box->fontMetrics().horizontalAdvance(box->text()) + 4);
        box->setGeometry(
            span.left() - (width - span.width()) / 2, span.center().y() - box->height() / 2 + 1, width, box->height());
    }
}

void FrmJudul::paintEvent(QPaintEvent* event)
{
    startPagesBehind();
    Page::paintEvent(event);
}

void FrmJudul::startPagesBehind()
{
    if (!pagesBehindStarted_) {
        pagesBehindStarted_ = true;
        QTimer::singleShot(0, this, [this] {
            // Study time counts from the title on screen, as the contents page would
            // count it had it been made then.
            if (!windows().find(win::FrmIsi))
                program().studyClock().start();
            // The first slice waits until the title has settled on screen (its words
            // laid over the instructions, the entry box focused) and the first keys
            // have been answered.
            auto* slices = new QTimer(this);
            connect(slices, &QTimer::timeout, this, [this, slices] {
                slices->setInterval(16);
                if (!makeNextPageBehind())
                    slices->deleteLater();
            });
            slices->start(250);
        });
    }
}

void FrmJudul::Form_Paint()
{
    DrawGradient();
}

QStringList FrmJudul::titleLines()
{
    //: The title's three lines, one per line: the names stay as they are.
    return tr("Voltara\ndalam\nKelvenar").split(u'\n');
}

void FrmJudul::Form_PaintText(QPainter& painter)
{
    paintTitle(painter, ui::designFont(QStringLiteral("Arial"), 28, true, true), titleLines(), width());
}

void FrmJudul::DrawGradient()
{
    drawBands(drawingSurface());
}

void FrmJudul::setPanelVisible(bool visible)
{
    for (QWidget* picture : {static_cast<QWidget*>(ui_->Picture1),
                             static_cast<QWidget*>(ui_->Picture2),
                             static_cast<QWidget*>(ui_->Picture4),
                             static_cast<QWidget*>(ui_->Picture6)})
        picture->setVisible(visible);
}

void FrmJudul::ComPgUp_Click()
{
    const QString identity = normalisedIdentity(ui_->Text5->text());
    if (identity.isEmpty())
        return refuseIdentity(tr("Tuliskan nama/identitas Anda pada kolom yang tersedia."));
    if (const QString key = recordKeyStarting(identity); !key.isEmpty())
        return refuseIdentity(tr("Identitas tidak boleh diawali dengan \"%1\": kata itu dipakai oleh baris hasil "
                                 "di berkas catatan. Tuliskan nama/identitas Anda sendiri.")
                                  .arg(key));
    // A record that cannot be written, or that another program holds, has been reported;
    // the learner stays here and may try again, and no other program is kept waiting.
    RecordBook& record = program().record();
    if (!record.open(this) || !record.write(this, identity)) {
        record.close();
        return;
    }
    program().setLearner(identity);
    Form_Load();
    setPanelVisible(false);
    windows().wipe(id());
    windows().close(id());
    windows().show(win::FrmIsi);
}

void FrmJudul::refuseIdentity(const QString& why)
{
    ui::Platform& platform = program().platform();
    platform.beep();
    platform.messageBox(this, ui::Platform::Icon::Exclamation, tr("Error"), why);
    postTabs(7);
    // The Tabs leave the entry box with the focus, whatever else the tab order holds.
    QMetaObject::invokeMethod(ui_->Text5, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
}

}  // namespace shell
