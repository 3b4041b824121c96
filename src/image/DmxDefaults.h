#pragma once
// The DMX channels' start values (DMX_Default_Values.xml) and their place at the front of bank 2.
#include "image/ImageRecords.h"

#include <string>

void Clear_DMX_Table(DMX_Default_Table& table);

// Reads the `Default_Value` of the first 512 rows, in row order, keeping the low 8 bits; a
// missing file leaves every channel 0. Throws FileError when the file is not well-formed XML.
void Read_DMX_Defaults(DMX_Default_Table& table, const std::string& path);

// Appends the 512 values; returns position + 512.
size_t Put_DMX_Table(const DMX_Default_Table& table, size_t pos, std::string& buf);
