// SPDX-License-Identifier: GPL-3.0-or-later
// svgraster: renders one of the program's SVG pictures at a given pixel size, at build
// time, so that neither the icon theme nor the start of the program has to.
//   svgraster PICTURE.svg WIDTHxHEIGHT OUT.png     a PNG (the icon theme)
//   svgraster PICTURE.svg WIDTHxHEIGHT OUT.rgba    raw pixels for assets::picture():
//       width and height as 32-bit little-endian numbers, then the rows of
//       premultiplied R, G, B, A bytes, top row first

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <cstdio>

namespace {

bool writeRaw(const QImage& image, const QString& path)
{
    const QImage pixels = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    QByteArray bytes;
    for (const int n : {pixels.width(), pixels.height()})
        for (int shift = 0; shift < 32; shift += 8)
            bytes.append(static_cast<char>((static_cast<quint32>(n) >> shift) & 0xFF));
    for (int y = 0; y < pixels.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), pixels.width() * 4);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: svgraster PICTURE.svg WIDTHxHEIGHT OUT.png|OUT.rgba\n");
        return 2;
    }
    // No display at build time: render off screen. Text in a picture needs the fonts,
    // hence an application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication application(qtArgc, argv);

    const auto size = QRegularExpression(QStringLiteral("^(\\d{1,4})x(\\d{1,4})$")).match(QString::fromLatin1(argv[2]));
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid() || !size.hasMatch() || size.captured(1).toInt() < 1 || size.captured(2).toInt() < 1) {
        std::fprintf(stderr, "svgraster: cannot render %s at %s pixels\n", argv[1], argv[2]);
        return 1;
    }
    QImage image(size.captured(1).toInt(), size.captured(2).toInt(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    painter.end();
    const QString out = QString::fromLocal8Bit(argv[3]);
    if (!(out.endsWith(QLatin1String(".rgba")) ? writeRaw(image, out) : image.save(out, "PNG"))) {
        std::fprintf(stderr, "svgraster: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
