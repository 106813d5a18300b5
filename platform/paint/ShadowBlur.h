#pragma once

#include <QColor>
#include <QImage>

// The picture of a drop shadow, made from a silhouette: the drawing it falls from. Its alpha is
// blurred by three passes of a box blur of `radius` (each across, then down, near a gaussian),
// then `colour` is laid through what is left. Silhouettes of the same coverage (the same button,
// the same card at one size, a panel shown again) share one picture, kept while the pictures
// kept stay within a budget. The main thread's.
namespace paint {

// The shadow of `silhouette` (ARGB), its top-left pixel at `at` in a transparent picture of
// `size` (no size: the silhouette's own).
QImage blurredShadow(const QImage& silhouette, int radius, const QColor& colour, QSize size = {}, QPoint at = {});

// The blur alone, in place on `alpha` (w x h bytes, rows packed): what the tests hold the
// shadow's blur to.
void blurAlpha(uchar* alpha, int w, int h, int radius);

}  // namespace paint
