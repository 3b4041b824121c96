#pragma once
// A catalogue text, in the current language, as a widget takes it.
#include "common/QtStrings.h"
#include "texts/TextCatalogue.h"

inline QString Q_Text(int id) { return Q(Text(id)); }
