#include "platform/paint/PictureMemory.h"

#include <QImage>
#include <QTest>

#include <sys/resource.h>

// Pictures made after a reserve take memory already mapped: their first touch costs no page
// fault, whether the memory is fresh or freed by pictures before them. Faults are read from the
// process's own count (getrusage); where no reserve can be kept the test is skipped.
class TestPictureMemory : public QObject {
    Q_OBJECT

private slots:
    void picturesTakeReservedMemory();
};

namespace {

long pageFaults()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_minflt;
}

// The page faults of making and filling a picture of `size`, kept in `into`.
long faultsOfPicture(QSize size, QImage& into)
{
    const long before = pageFaults();
    into = QImage(size, QImage::Format_ARGB32_Premultiplied);
    into.fill(Qt::transparent);
    return pageFaults() - before;
}

}  // namespace

void TestPictureMemory::picturesTakeReservedMemory()
{
    if (!paint::reservePictureMemory(48 << 20))
        QSKIP("this allocator keeps no reserve");
    paint::waitForPictureMemory();
    const QSize fullHd(1920, 1080);  // 2025 pages
    constexpr long few = 100;
    // Three at once, then again once freed: the second round takes what the first gave back.
    for (int round = 0; round < 2; ++round) {
        QImage pictures[3];
        for (QImage& p : pictures)
            QVERIFY2(faultsOfPicture(fullHd, p) < few, qPrintable(QStringLiteral("round %1").arg(round)));
    }
}

QTEST_GUILESS_MAIN(TestPictureMemory)
#include "tst_picturememory.moc"
