#pragma once
// Texts with places for values: "%1" to "%9" stand for the values given with the text, so a
// translation may put them in the order its language needs.
#include <initializer_list>
#include <string>
#include <string_view>

// `text` with each %N replaced by the N-th of `args`. The text is read once from the start, so
// a value that itself holds "%2" stays as it is; a "%" not followed by the number of a given
// value stays as well.
std::string Fill_In(std::string_view text, std::initializer_list<std::string_view> args);
