#pragma once

#include <QList>
#include <QRectF>

#include <array>

// Exercise 64, level 3: where the four labels (ids 1 to 4: the terms a, b, c, d) stand in
// the four rects of the product box (1 to 4: b1 to b4). A slot holds one label at most.
namespace ex64 {

class Slots64 {
public:
    static constexpr int slotCount = 4;
    using SlotRects = std::array<QRectF, slotCount>;

    // Element id is the slot holding label id, 0 when it fills none; element 0 stays 0.
    const std::array<int, 5>& arrayF() const { return arrayF_; }
    // The slot label id fills, 0 for none.
    int slotOf(int id) const;
    // The label a slot holds, 0 when it is empty.
    int labelIn(int slot) const;
    bool isEmpty(int slot) const { return labelIn(slot) == 0; }

    // The drop rule: of the rects b1 to b4, in that order, the first whose rect overlaps the
    // copy's and which is empty; 0 for none (the copy flies back). One coordinate system for
    // all the rects (the scene's).
    int chooseSlot(const QRectF& copy, const SlotRects& rects) const;
    // The same rule over the rects a copy overlaps, given in order (a drag-to-zone choice).
    int chooseSlot(const QList<int>& hits) const;
    // Label id into an empty slot (out of the one it filled, if any); false, and nothing
    // changes, when the slot is taken or either number is out of range.
    bool place(int id, int slot);
    // chooseSlot, then place: the slot taken, or 0.
    int drop(int id, const QRectF& copy, const SlotRects& rects);
    // Label id taken back: the slot it filled (returned; 0 for none) is empty again.
    int takeBack(int id);

    // countEtiquettes64's sum of arrayF: 10 exactly when all four labels fill the four rects.
    int sum() const;
    bool allFilled() const { return sum() == 10; }
    void clear() { arrayF_ = {}; }

private:
    std::array<int, 5> arrayF_{};
};

}  // namespace ex64
