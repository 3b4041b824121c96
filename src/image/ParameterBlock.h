#pragma once
// Bank 1: the parameter block's start values, its field setters and its serialisation.
#include "image/ImageRecords.h"

#include <cstdint>
#include <string>

// Sets every byte to the start value of a compilation, including the fixed values the product
// writes into every image.
void Init_Parameter_Block(TParameter_Block& block);

void Set_Block_U8(TParameter_Block& block, size_t offset, uint8_t value);
void Set_Block_U16(TParameter_Block& block, size_t offset, uint16_t value);
void Set_Block_U32(TParameter_Block& block, size_t offset, uint32_t value);
uint32_t Get_Block_U32(const TParameter_Block& block, size_t offset);

// The sum of bytes 0 to 2043 as unsigned values, wrapping at 2^32.
uint32_t Parameter_Checksum(const uint8_t* bytes);

// Stores the checksum into the block and appends its 2048 bytes; returns position + 2048.
size_t Put_Parameter_Block(TParameter_Block& block, size_t pos, std::string& buf);
