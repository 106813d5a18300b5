#pragma once

class View;

// The product box of exercise 64's third level (view `BoiteProduit`): four slots, b1 and b3
// over the bar `barreF`, b2 and b4 under it, with the signs s1 and s2 between them. Like the
// answer boxes it has its top at y 0 and its bar at mid-height; a slot is centred on its own
// origin and its width follows the factor tiles it shows.
namespace ProductBox64 {

// The most factor tiles a slot shows (its last state shows that many).
inline constexpr int maxFactors = 5;

// Draws the bar again and centres both rows over it after a slot changed state: the bar runs
// from x 57, as long as the wider row's two slots plus 50; the card follows.
void layout(View* box);

}  // namespace ProductBox64
