/*
 * Turns text into a black and white picture through libqrencode, at one pixel per module inside a
 * white margin. A failure reported by the library gives a null image.
 */
#include "platform/QrCode.h"

#include <qrencode.h>

#include <memory>

QImage QrCode::encode(const QString& text, int quietZone)
{
    // The byte count equals the text's length only for pure ASCII: "é" is one unit but two bytes,
    // which calls for the marker.
    const QByteArray utf8 = text.toUtf8();
    std::unique_ptr<QRinput, decltype(&QRinput_free)> input(QRinput_new2(0, QR_ECLEVEL_M), &QRinput_free);
    if (!input)
        return {};
    // Readers guess the charset of plain bytes; the UTF-8 marker keeps accents as typed.
    if (utf8.size() != text.size() && QRinput_appendECIheader(input.get(), 26) != 0)
        return {};
    if (QRinput_append(input.get(), QR_MODE_8, int(utf8.size()), reinterpret_cast<const unsigned char*>(utf8.constData())) != 0)
        return {};
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(QRcode_encodeInput(input.get()), &QRcode_free);
    if (!code || code->width <= 0)
        return {};
    const int w = code->width;
    const int side = w + 2 * quietZone;
    QImage img(side, side, QImage::Format_RGB32);
    img.fill(Qt::white);
    // Only the lowest bit of a module's byte tells dark from light; the others describe its role.
    for (int y = 0; y < w; ++y)
        for (int x = 0; x < w; ++x)
            if (code->data[y * w + x] & 1)
                img.setPixel(x + quietZone, y + quietZone, qRgb(0, 0, 0));
    return img;
}
