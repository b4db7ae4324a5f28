// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/Assets.h"

#include <QFileInfo>
#include <QResource>

// Finds compiled-in pictures through Qt's resource system: raw pixels are wrapped as an image
// without a copy, and a path is switched to its language variant where that exists. load() comes
// first, as it registers what the lookups search. This function stays outside the namespace
// because Q_INIT_RESOURCE cannot be used inside one.
static void initAssets()
{
    Q_INIT_RESOURCE(assets);
}

namespace assets {

void load()
{
    initAssets();
}

QString forLanguage(const QString& resource, const QString& language)
{
    const qsizetype dot = resource.lastIndexOf(u'.');
    if (dot < 0 || language.isEmpty())
        return resource;
    QString own = resource;
    own.insert(dot, u'-' + language);
    return QFileInfo::exists(own) ? own : resource;
}

QImage picture(const char* name)
{
    const QResource resource(QStringLiteral(":/assets/%1.rgba").arg(QLatin1String(name)));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression || resource.size() < 8)
        return {};
    const auto* bytes = resource.data();
    const auto word = [bytes](int at) {
        // Little-endian, last byte first: 2c 01 00 00 gives 300.
        quint32 n = 0;
        for (int i = 3; i >= 0; --i)
            n = (n << 8) | bytes[at + i];
        return static_cast<int>(n);
    };
    const int width = word(0);
    const int height = word(4);
    // The size must match exactly: 2 x 3 pixels take 8 + 24 = 32 bytes. The 64-bit product cannot
    // overflow for two int sides.
    if (width <= 0 || height <= 0 || resource.size() != 8 + qint64(width) * height * 4)
        return {};
    // The resource lives as long as the program: the image may point into it.
    return QImage(bytes + 8, width, height, width * 4, QImage::Format_RGBA8888_Premultiplied);
}

}  // namespace assets
