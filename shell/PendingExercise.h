#pragma once

#include "shell/Exercise.h"

// Stands in for an exercise that is not built yet: a panel that says so and leads back home.
class PendingExercise : public Exercise {
    Q_OBJECT
public:
    using Exercise::Exercise;
    void setMenu() override;

private:
    void close();
};
