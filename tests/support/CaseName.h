// Readable names for the cases of a parameterised test, built from the inputs that tell them
// apart, so that a case keeps its name from run to run.
#pragma once

#include <string>
#include <string_view>

// A label and a whole number, as in "Level3". A negative number reads "Minus5", because a test
// name may hold only letters, digits and underscores.
std::string namePart(std::string_view label, long long value);
