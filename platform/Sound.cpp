/*
 * Starts library sounds on voices made in advance and hands back channels to control them. A bank
 * fills its table of voices once, when built enabled; a play then looks up an idle voice, sets its
 * loops and volume, and wraps it in a channel. A disabled bank or an unknown name yields an empty
 * channel, whose calls do nothing.
 */
#include "platform/Sound.h"

#include "platform/SoundNames.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

void SoundChannel::stop()
{
    if (effect_)
        effect_->stop();
}

void SoundChannel::setVolume(double v)
{
    if (effect_)
        effect_->setVolume(float(v));
}

bool SoundChannel::isPlaying() const { return effect_ && effect_->isPlaying(); }

SoundBank::SoundBank(bool enabled, QObject* parent) : QObject(parent), enabled_(enabled)
{
    if (!enabled_)
        return;
    // Everything loads now and stays until exit: no first play waits for its file.
    for (const SoundName& s : kSoundNames) {
        const QString name = QString::fromLatin1(s.name.data(), qsizetype(s.name.size()));
        const int count = s.kind == SoundKind::Effect ? effectVoices : 1;
        for (int i = 0; i < count; ++i) {
            auto* e = new QSoundEffect(this);
            e->setSource(QUrl(QStringLiteral("qrc:/sounds/%1.wav").arg(name)));
            voices_[name].append(e);
        }
    }
}

bool SoundBank::audioAvailable() { return !QMediaDevices::audioOutputs().isEmpty(); }

QSoundEffect* SoundBank::idleVoice(const QString& name)
{
    const auto it = voices_.constFind(name);
    if (it == voices_.constEnd() || it->isEmpty())
        return nullptr;
    for (QSoundEffect* e : *it)
        if (!e->isPlaying())
            return e;
    // With every voice busy the first is reused: a fourth overlapping play of an effect takes
    // voice 0, and an older channel on that voice now controls the new playback.
    return it->first();
}

SoundChannel SoundBank::play(const QString& name, double volume, int loops)
{
    // Recorded before any check, so silent and unknown sounds are listed too.
    history_.append(name);
    if (!enabled_)
        return {};
    QSoundEffect* e = idleVoice(name);
    if (!e)
        return {};  // not a sound of the library
    e->setLoopCount(loops > 0 ? loops : 1);
    e->setVolume(float(volume));
    e->play();
    SoundChannel c(e);
    c.name_ = name;
    return c;
}
