/*
 * Keeps one array from label id to slot, and finds what a slot holds by searching that array
 * backwards, so the two views can't disagree. A drop goes through chooseSlot and then place, the
 * only function here that fills an element.
 */
#include "exercises/menu6/Level3Slots64.h"

#include <numeric>

namespace ex64 {

namespace {
bool inRange(int n) { return n >= 1 && n <= Slots64::slotCount; }
}  // namespace

int Slots64::slotOf(int id) const { return inRange(id) ? arrayF_[size_t(id)] : 0; }

int Slots64::labelIn(int slot) const
{
    if (!inRange(slot))
        return 0;
    for (int id = 1; id <= slotCount; ++id)
        if (arrayF_[size_t(id)] == slot)
            return id;
    return 0;
}

int Slots64::chooseSlot(const QRectF& copy, const SlotRects& rects) const
{
    QList<int> hits;
    for (int k = 1; k <= slotCount; ++k)
        if (rects[size_t(k - 1)].intersects(copy))
            hits << k;
    return chooseSlot(hits);
}

int Slots64::chooseSlot(const QList<int>& hits) const
{
    // The range check is needed because isEmpty is also true for a number outside 1 to 4.
    for (int k : hits)
        if (inRange(k) && isEmpty(k))
            return k;
    return 0;
}

bool Slots64::place(int id, int slot)
{
    if (!inRange(id) || !inRange(slot) || !isEmpty(slot))
        return false;
    // Overwriting the element also frees the label's former slot, so no takeBack is needed first.
    arrayF_[size_t(id)] = slot;
    return true;
}

int Slots64::drop(int id, const QRectF& copy, const SlotRects& rects)
{
    const int slot = chooseSlot(copy, rects);
    return slot && place(id, slot) ? slot : 0;
}

int Slots64::takeBack(int id)
{
    if (!inRange(id))
        return 0;
    const int slot = arrayF_[size_t(id)];
    arrayF_[size_t(id)] = 0;
    return slot;
}

int Slots64::sum() const { return std::accumulate(arrayF_.begin(), arrayF_.end(), 0); }

}  // namespace ex64
