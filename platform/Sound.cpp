#include "platform/Sound.h"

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

SoundBank::SoundBank(bool enabled, QObject* parent) : QObject(parent), enabled_(enabled) {}

bool SoundBank::audioAvailable() { return !QMediaDevices::audioOutputs().isEmpty(); }

QSoundEffect* SoundBank::effect(const QString& name)
{
    if (auto it = effects_.find(name); it != effects_.end())
        return it.value();
    auto* e = new QSoundEffect(this);
    e->setSource(QUrl(QStringLiteral("qrc:/sounds/%1.wav").arg(name)));
    effects_.insert(name, e);
    return e;
}

SoundChannel SoundBank::play(const QString& name, double volume, int loops)
{
    history_.append(name);
    if (!enabled_)
        return {};
    QSoundEffect* e = effect(name);
    e->setLoopCount(loops > 0 ? loops : 1);
    e->setVolume(float(volume));
    e->play();
    SoundChannel c(e);
    c.name_ = name;
    return c;
}
