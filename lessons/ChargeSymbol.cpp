// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/ChargeSymbol.h"

#include "sim/draw/ChargePictures.h"
#include "ui/Retranslate.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>

namespace lessons {

// Supplies the positive charge as a shared picture and as a small white box that a diagram places
// on itself. The picture is loaded on the first call and kept, so its reference stays valid. The
// box takes that picture at one device pixel per design pixel and the simulation's own drawing at
// higher densities.
const QPixmap& positiveChargePicture()
{
    static const QPixmap picture(QStringLiteral(":/assets/charge-positive.xpm"));
    return picture;
}

QWidget* makeChargeSymbol(QWidget* parent)
{
    auto* symbol = new QLabel(parent);
    symbol->setObjectName(QStringLiteral("PicMuatan"));
    ui::keepTranslated(*symbol, [symbol] {
        symbol->setAccessibleName(QCoreApplication::translate("lessons::ChargeSymbol", "Muatan"));
        symbol->setAccessibleDescription(QCoreApplication::translate("lessons::ChargeSymbol", "Muatan positif"));
    });
    // Makes the white palette colour fill the box; otherwise the strip that an 8 x 8 picture
    // leaves free would show the parent.
    symbol->setAutoFillBackground(true);
    QPalette white = symbol->palette();
    white.setColor(QPalette::Window, Qt::white);
    symbol->setPalette(white);
    symbol->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Above one device pixel per design pixel the simulation's own charge, drawn there.
    const qreal density = symbol->devicePixelRatioF();
    symbol->setPixmap(density > 1 ? sim::ChargePictures::shown(sim::ChargePictures::get().charge[0], density)
                                  : positiveChargePicture());
    symbol->resize(9, 9);
    symbol->show();
    return symbol;
}

}  // namespace lessons
