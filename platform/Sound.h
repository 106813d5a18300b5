#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSoundEffect>
#include <QString>

// A channel refers to the playback last started on it; stopping it stops that playback.
// A channel that never played is silent and stopping it is harmless.
class SoundChannel {
public:
    SoundChannel() = default;
    explicit SoundChannel(QSoundEffect* e) : effect_(e) {}
    void stop();
    void setVolume(double v);
    bool isPlaying() const;
    QString name() const { return name_; }

private:
    friend class SoundBank;
    QPointer<QSoundEffect> effect_;
    QString name_;
};

// The sounds of the library, loaded once at start-up and kept until exit (deleting a sound
// while another still loads can dead-lock the audio backend). With no audio output the bank
// is silent and does nothing else.
class SoundBank : public QObject {
    Q_OBJECT
public:
    explicit SoundBank(bool enabled, QObject* parent = nullptr);

    bool enabled() const { return enabled_; }
    // Plays a library sound; loops 0 means once, otherwise that many times.
    SoundChannel play(const QString& name, double volume, int loops);
    // The names played so far, newest last (tests read what would have been heard).
    const QStringList& history() const { return history_; }

    static bool audioAvailable();

private:
    // Instances of one sound: effects have a few, so that a sound played again while it still
    // plays is heard twice.
    static constexpr int effectVoices = 3;
    QSoundEffect* idleVoice(const QString& name);
    bool enabled_;
    QHash<QString, QList<QSoundEffect*>> voices_;
    QStringList history_;
};
