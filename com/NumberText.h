#pragma once

#include <string_view>

// Reading numbers typed or stored as text, shared by the fraction type and the toolkit.
namespace numbertext {

bool isBlank(char c);
// The whole text as one decimal number with a point, blanks around it allowed; the empty text
// is 0 and anything else not-a-number.
double readNumber(std::string_view text);

}  // namespace numbertext
