/*
 * Checks the WAV resources under :/sounds against the table kSoundNames: that the two hold the
 * same names, then, with a row for each listed sound, its header, length, peak and ends. The tests
 * share addRows() for their rows and load() for reading, and keep no state between them. load()
 * takes samples from a fixed offset without parsing anything, so its samples mean something only
 * for the layout that header() pins down.
 */
#include "platform/SoundNames.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kRate = 22050;
// 12 bytes of RIFF preamble, 24 of format chunk and 8 of data chunk heading come before the first
// sample.
constexpr int kHeader = 44;
constexpr int kFullScale = 32767;

struct Wav {
    QByteArray bytes;
    QVector<qint16> samples;
};

quint32 u32(const QByteArray& b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }
quint16 u16(const QByteArray& b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }

QString resourcePath(std::string_view name) {
    return QStringLiteral(":/sounds/%1.wav").arg(QString::fromLatin1(name.data(), qsizetype(name.size())));
}

}  // namespace

class TestSoundLibrary : public QObject {
    Q_OBJECT

private:
    // A file that can't be opened gives an empty Wav, which fails the size, duration or emptiness
    // check of whichever test asked for it.
    static Wav load(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        Wav wav{file.readAll(), {}};
        // The bound on at + 1 drops an odd last byte: of 47 bytes, only 44 and 45 make a sample.
        for (int at = kHeader; at + 1 < wav.bytes.size(); at += 2)
            wav.samples.append(qFromLittleEndian<qint16>(wav.bytes.constData() + at));
        return wav;
    }

    static void addRows() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("loop");
        // newRow() reads its tag up to a null character, so names in the table must be
        // null-terminated.
        for (const SoundName& s : kSoundNames)
            QTest::newRow(s.name.data()) << resourcePath(s.name) << (s.kind == SoundKind::MusicLoop);
    }

private slots:
    void everyResourceIsListed() {
        QStringList expected;
        for (const SoundName& s : kSoundNames)
            expected << resourcePath(s.name).mid(QStringLiteral(":/sounds/").size());
        QStringList present = QDir(QStringLiteral(":/sounds")).entryList(QDir::Files);
        // Both lists are sorted because table order and directory order may differ; a missing,
        // extra or twice-listed name still fails.
        expected.sort();
        present.sort();
        QCOMPARE(present, expected);
    }

    void header_data() { addRows(); }
    void header() {
        QFETCH(QString, path);
        const Wav wav = load(path);
        QVERIFY2(wav.bytes.size() > kHeader, qPrintable(path));
        const QByteArray& b = wav.bytes;
        QCOMPARE(b.mid(0, 4), QByteArray("RIFF"));
        QCOMPARE(u32(b, 4), quint32(b.size() - 8));
        QCOMPARE(b.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(u32(b, 16), 16u);
        QCOMPARE(u16(b, 20), 1u);  // PCM
        QCOMPARE(u16(b, 22), 1u);  // mono
        QCOMPARE(u32(b, 24), quint32(kRate));
        QCOMPARE(u32(b, 28), quint32(kRate * 2));
        QCOMPARE(u16(b, 32), 2u);
        QCOMPARE(u16(b, 34), 16u);
        QCOMPARE(b.mid(36, 4), QByteArray("data"));
        // The data must run to the end of the file, so no chunk may follow it.
        QCOMPARE(u32(b, 40), quint32(b.size() - kHeader));
    }

    void duration_data() { addRows(); }
    void duration() {
        QFETCH(QString, path);
        QFETCH(bool, loop);
        const double seconds = double(load(path).samples.size()) / kRate;
        if (loop) {
            QVERIFY2(seconds >= 6.0 && seconds <= 10.0, qPrintable(QString::number(seconds)));
        } else {
            QVERIFY2(seconds >= 0.1 && seconds <= 2.5, qPrintable(QString::number(seconds)));
        }
    }

    // Loud enough to hear, yet with headroom: nothing reaches full scale.
    void level_data() { addRows(); }
    void level() {
        QFETCH(QString, path);
        const Wav wav = load(path);
        QVERIFY(!wav.samples.isEmpty());
        int peak = 0;
        // Widened to int first, so that -32768 has a positive counterpart.
        for (qint16 s : wav.samples)
            peak = std::max(peak, std::abs(int(s)));
        // With both bounds cut to whole numbers, a peak passes from 8192 to 29489.
        QVERIFY2(peak < int(0.9 * kFullScale), qPrintable(QString::number(peak)));
        QVERIFY2(peak > int(0.25 * kFullScale), qPrintable(QString::number(peak)));
    }

    // Every sound ends silent (no click when it stops); a loop also starts silent, so the
    // wrap from its last sample to its first is continuous.
    void edges_data() { addRows(); }
    void edges() {
        QFETCH(QString, path);
        QFETCH(bool, loop);
        const QVector<qint16> s = load(path).samples;
        QVERIFY(s.size() > 100);
        constexpr int nearZero = kFullScale / 100;
        // 22050 / 2000 gives 11 samples; the size check above keeps that window inside the sound.
        constexpr int edge = kRate / 2000;  // half a millisecond
        const auto quiet = [&](qsizetype from) {
            return std::all_of(s.begin() + from, s.begin() + from + edge, [](qint16 x) { return std::abs(int(x)) < kFullScale / 10; });
        };
        // The very last sample must stay below 327, while the 11 samples ending with it may reach
        // 3275.
        QVERIFY(std::abs(int(s.last())) < nearZero);
        QVERIFY(quiet(s.size() - edge));
        if (loop) {
            QVERIFY(std::abs(int(s.first())) < nearZero);
            QVERIFY(quiet(0));
        }
    }
};

QTEST_MAIN(TestSoundLibrary)
#include "tst_soundlibrary.moc"
