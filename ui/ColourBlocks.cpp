// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ColourBlocks.h"

#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace ui {

namespace {

bool thirtyTwoBits(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

// Where each image column (or row) starts on the device, and where the last one ends,
// when the painter scales an image `length` pixels wide (or high) from 0. Asked of the
// painter's own scaling, with an image one pixel high (or wide) whose pixels are their
// own numbers: the scaling of a column does not depend on the rows, nor on what the
// pixels hold. None when the columns do not follow each other in order.
std::vector<int> deviceStarts(int length, bool columns, qreal imageRatio, qreal ratio, QImage::Format imageFormat,
                              QImage::Format deviceFormat)
{
    using Key = std::tuple<int, bool, qreal, qreal, int, int>;
    thread_local std::map<Key, std::vector<int>> known;
    const Key key{length, columns, imageRatio, ratio, imageFormat, deviceFormat};
    if (const auto it = known.find(key); it != known.end())
        return it->second;

    QImage numbered(columns ? length : 1, columns ? 1 : length, imageFormat);
    numbered.setDevicePixelRatio(imageRatio);
    for (int i = 0; i < length; ++i)
        numbered.setPixel(columns ? i : 0, columns ? 0 : i, 0xff000000u | static_cast<QRgb>(i + 1));
    const int reach = static_cast<int>(std::ceil(length / imageRatio * ratio)) + 2;
    QImage shown(columns ? reach : 1, columns ? 1 : reach, deviceFormat);
    shown.fill(0u);
    shown.setDevicePixelRatio(ratio);
    {
        QPainter painter(&shown);
        painter.drawImage(QPointF(0, 0), numbered);
    }
    // starts[i]: the first device pixel showing image pixel i; starts[length]: the end.
    std::vector<int> starts;
    starts.reserve(static_cast<std::size_t>(length) + 1);
    int next = 0, d = 0;
    for (; d < reach; ++d) {
        const int number = static_cast<int>(shown.pixel(columns ? d : 0, columns ? 0 : d) & 0xffffffu);
        if (number == 0)
            break;
        if (number - 1 == next) {
            starts.push_back(d);
            ++next;
        } else if (number != next) {
            starts.clear();
            break;
        }
    }
    // Pixels past the device's reach start where it ends.
    if (!starts.empty())
        starts.resize(static_cast<std::size_t>(length) + 1, d);
    known.emplace(key, starts);
    return starts;
}

}  // namespace

std::vector<ColourBlock> colourBlocks(const QImage& image, std::size_t most)
{
    if (image.isNull() || !thirtyTwoBits(image.format()))
        return {};
    std::vector<ColourBlock> blocks;
    struct Run {
        int from, to;
        QRgb colour;
        bool operator==(const Run&) const = default;
    };
    std::vector<Run> runs, above;
    std::size_t band = 0;
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        runs.clear();
        for (int x = 0; x < width;) {
            int end = x + 1;
            while (end < width && line[end] == line[x])
                ++end;
            runs.push_back({x, end, line[x]});
            if (runs.size() > most)
                return {};
            x = end;
        }
        if (y > 0 && runs == above) {
            for (std::size_t i = band; i < blocks.size(); ++i)
                blocks[i].rect.setBottom(y);
            continue;
        }
        band = blocks.size();
        for (const Run& run : runs)
            blocks.push_back({QRect(run.from, y, run.to - run.from, 1), run.colour});
        if (blocks.size() > most)
            return {};
        std::swap(runs, above);
    }
    return blocks;
}

bool fillScaled(QPainter& painter, const QImage& image, const std::vector<ColourBlock>& blocks)
{
    QPaintEngine* engine = painter.isActive() ? painter.paintEngine() : nullptr;
    const QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (blocks.empty() || !device || device->devType() != QInternal::Image || !thirtyTwoBits(image.format()))
        return false;
    const QImage::Format deviceFormat = static_cast<const QImage*>(device)->format();
    const QTransform& transform = painter.deviceTransform();
    const qreal ratio = transform.m11();
    if (!thirtyTwoBits(deviceFormat) || transform.type() != QTransform::TxScale || transform.m22() != ratio
        || transform.dx() != 0 || transform.dy() != 0 || ratio <= image.devicePixelRatio())
        return false;
    if (painter.hasClipping() || painter.opacity() != 1
        || painter.compositionMode() != QPainter::CompositionMode_SourceOver
        || (painter.renderHints() & (QPainter::SmoothPixmapTransform | QPainter::Antialiasing)))
        return false;
    // Where a clip starts is where the scaling starts counting its columns and rows.
    const QRegion clip = engine->systemClip();
    if (!clip.isEmpty() && (clip.rectCount() != 1 || clip.boundingRect().topLeft() != QPoint(0, 0)))
        return false;
    if (std::any_of(blocks.begin(), blocks.end(), [](const ColourBlock& b) { return qAlpha(b.colour) != 255; }))
        return false;
    const qreal imageRatio = image.devicePixelRatio();
    const std::vector<int> columns = deviceStarts(image.width(), true, imageRatio, ratio, image.format(), deviceFormat);
    const std::vector<int> rows = deviceStarts(image.height(), false, imageRatio, ratio, image.format(), deviceFormat);
    if (columns.empty() || rows.empty())
        return false;
    for (const ColourBlock& block : blocks) {
        const auto at = [](const std::vector<int>& starts, int i) { return starts[static_cast<std::size_t>(i)]; };
        const int left = at(columns, block.rect.left()), right = at(columns, block.rect.right() + 1);
        const int top = at(rows, block.rect.top()), bottom = at(rows, block.rect.bottom() + 1);
        if (right > left && bottom > top)
            painter.fillRect(QRectF(left / ratio, top / ratio, (right - left) / ratio, (bottom - top) / ratio),
                             QColor::fromRgb(block.colour));
    }
    return true;
}

}  // namespace ui
