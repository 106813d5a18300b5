#pragma once

#include "platform/paint/DeviceCopy.h"
#include "platform/paint/Resample.h"

#include <optional>

class Picture;

namespace paint {

// On while a view draws its subtree itself and that subtree shows one picture and nothing else
// (a moving domino): the view draws that picture itself, one resampling whether it moves, turns
// or grows, and a blit of its device copy once it lies still. Keeps the copy and where the
// picture lay on the device at the last frame.
class LonePicture {
public:
    // Draws `pic` through `toDevice` (its units to the device's), at the painter's opacity times
    // `alpha`.
    void paint(QPainter* p, const Picture& pic, const QTransform& toDevice, double alpha);
    // The copy to make for a frame that shows `pic` through `toDevice` within `device`, unless it
    // is made already or would not show.
    std::optional<HelperCopies::Job> jobFor(const Picture& pic, const QTransform& toDevice, const QRect& device);

private:
    DeviceCopy copy_;
    QTransform lastAt_;  // the picture's last placement on the device, within a pixel
    qint64 lastSource_ = 0;
    FadedCopy faded_;
};

}  // namespace paint
