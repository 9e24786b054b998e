#pragma once

#include <string>
#include <vector>

namespace tessavel::fuzz {

// What the generators must produce, with the template pieces typed out a
// second time and joined by nothing but std::u16string concatenation, so
// that a fault in the program's own joining or constants cannot hide in both.

// The seven fragments of the paged list loop for N and M.
std::vector<std::u16string> referencePagedList(const std::u16string &n, const std::u16string &m);

std::u16string referencePairedTagRule(const std::u16string &tag);
std::u16string referenceSingleTagRule(const std::u16string &tag);

} // namespace tessavel::fuzz
