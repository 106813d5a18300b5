// Compares two pictures pixel by pixel: imgdiff A.png B.png [DIFF.png]
// Prints the number of pixels that differ (a size mismatch counts every pixel); with DIFF.png,
// writes B dimmed with the differing pixels in magenta. Exit 0 when equal, 1 when not, 2 on error.
#include <QImage>

#include <algorithm>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: imgdiff A.png B.png [DIFF.png]\n");
        return 2;
    }
    const QImage a = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
    const QImage b = QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_ARGB32);
    if (a.isNull() || b.isNull()) {
        std::fprintf(stderr, "imgdiff: cannot read %s\n", a.isNull() ? argv[1] : argv[2]);
        return 2;
    }
    if (a.size() != b.size()) {
        std::printf("%lld\n", static_cast<long long>(std::max(a.width() * a.height(), b.width() * b.height())));
        return 1;
    }
    long long differing = 0;
    QImage diff = argc == 4 ? b.copy() : QImage();
    for (int y = 0; y < a.height(); ++y) {
        const auto* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        auto* ld = diff.isNull() ? nullptr : reinterpret_cast<QRgb*>(diff.scanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const bool same = la[x] == lb[x];
            differing += same ? 0 : 1;
            if (ld)
                ld[x] = same ? qRgb(qGray(lb[x]) / 3, qGray(lb[x]) / 3, qGray(lb[x]) / 3) : qRgb(255, 0, 255);
        }
    }
    if (!diff.isNull() && !diff.save(QString::fromLocal8Bit(argv[3]))) {
        std::fprintf(stderr, "imgdiff: cannot write %s\n", argv[3]);
        return 2;
    }
    std::printf("%lld\n", differing);
    return differing == 0 ? 0 : 1;
}
