#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <functional>

class Stage;
class View;

// The folding settings panel `param` of an info bar: a press on its button `bt` opens it
// (state 2, the bar brought to the front, the exercise fills it) or closes it (state 1).
// It stays usable for the whole run; the exercise that arms it disarms it when it leaves.
class SettingsPanel {
public:
    using Fill = std::function<void(View& param)>;

    SettingsPanel() = default;
    SettingsPanel(const SettingsPanel&) = delete;
    SettingsPanel& operator=(const SettingsPanel&) = delete;
    ~SettingsPanel() { disarm(); }

    void arm(Stage& stage, View* infos, QObject* owner, Fill fill);
    void disarm();

    // One press on the button: opens or closes the panel of `infos`.
    static void toggle(Stage& stage, View& infos, const Fill& fill);

private:
    QMetaObject::Connection link_;
};
