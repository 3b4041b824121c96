#pragma once
// The English default texts that the catalogue starts from.
#include <span>

struct DefaultText {
    int id;
    const char* text;
};

// The ids that have a text of their own, in id order; every other id holds a single blank.
std::span<const DefaultText> Default_Texts();
