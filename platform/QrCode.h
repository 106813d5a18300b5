#pragma once

#include <QImage>
#include <QString>

// Encodes a UTF-8 text as a QR code, one pixel a module with a quiet zone of four modules.
// Returns a null image when the text cannot be encoded (too long): callers check it.
namespace QrCode {
QImage encode(const QString& text, int quietZone = 4);
}
