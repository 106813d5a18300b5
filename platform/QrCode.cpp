#include "platform/QrCode.h"

#include <qrencode.h>

#include <memory>

QImage QrCode::encode(const QString& text, int quietZone)
{
    const QByteArray utf8 = text.toUtf8();
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString8bit(utf8.constData(), 0, QR_ECLEVEL_M), &QRcode_free);
    if (!code || code->width <= 0)
        return {};
    const int w = code->width;
    const int side = w + 2 * quietZone;
    QImage img(side, side, QImage::Format_RGB32);
    img.fill(Qt::white);
    for (int y = 0; y < w; ++y)
        for (int x = 0; x < w; ++x)
            if (code->data[y * w + x] & 1)
                img.setPixel(x + quietZone, y + quietZone, qRgb(0, 0, 0));
    return img;
}
