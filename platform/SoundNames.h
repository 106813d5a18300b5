#pragma once

#include <array>
#include <string_view>

// Every sound of the app, reached as qrc:/sounds/<name>.wav. The synthesiser, the build
// (which parses the quoted names below) and the app all read this one table.
enum class SoundKind { MusicLoop, Effect };

struct SoundName {
    std::string_view name;
    SoundKind kind;
};

inline constexpr std::array kSoundNames{
    SoundName{"Music01", SoundKind::MusicLoop},
    SoundName{"Music02", SoundKind::MusicLoop},
    SoundName{"Music03", SoundKind::MusicLoop},
    SoundName{"Music05", SoundKind::MusicLoop},
    SoundName{"Music06", SoundKind::MusicLoop},
    SoundName{"Boum", SoundKind::Effect},
    SoundName{"TicTac", SoundKind::Effect},
    SoundName{"Success01", SoundKind::Effect},
    SoundName{"Success02", SoundKind::Effect},
    SoundName{"Erreur01", SoundKind::Effect},
    SoundName{"Erreur02", SoundKind::Effect},
    SoundName{"Win01", SoundKind::Effect},
    SoundName{"Fail01", SoundKind::Effect},
};
