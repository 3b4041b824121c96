#pragma once
// The words the editors' tables use to report cells a paste could not place.
#include "common/TableEditing.h"

Paste_Report_Texts Paste_Texts();
