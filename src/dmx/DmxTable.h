#pragma once
// The DMX default value table: one row per channel with its power-up value and a mnemonic, and
// its file DMX_Default_Values.xml.
#include "common/Table.h"

#include <optional>
#include <string>
#include <vector>

inline constexpr int DMX_Max_Channels = 512;
inline constexpr int DMX_Value_Col = 1;
inline constexpr int DMX_Mnemonic_Col = 2;

// The channel count from ParGen.xml's DMX_Num_Channels. A missing file or element, a text that
// is no number, and a number outside 1..512 (only a hand-edited file holds one; the DMX line has
// 512 channels and the image takes no more) all give 512. Throws FileError when the file is not
// well-formed.
int Read_DMX_Channels(const std::string& pargen_path);

// `channels` rows numbered from 1, each holding "0" and an empty mnemonic; headers empty until
// Set_DMX_Headers.
Table Make_DMX_Table(int channels);
void Set_DMX_Headers(Table& table);
std::vector<std::string> DMX_Hints();

// Sets every row to "0" and no mnemonic, then takes the file's i-th Row into row i + 1 as far as
// the table reaches, values unchanged. Returns how many Row elements the file holds; a missing
// file holds none. Throws FileError when it is not well-formed.
int Load_DMX_Values(const std::string& path, Table& table);

// Whether the file holds, beyond the first `channels` rows, a row with a value other than "0" or
// a mnemonic: what a save for that many channels would lose. A file that cannot be read counts
// as losing. Never throws.
bool Rows_Beyond_Hold_Data(const std::string& path, int channels);

// The first row whose value is not a whole number from 0 to 255; nothing when all are.
std::optional<int> First_Bad_DMX_Row(const Table& table);
// "Error row " N and the check's text, as the editor shows it.
std::string DMX_Error_Message(int row);

// The whole file: one Row per table row with Default_Value and Mnemonic, then the version comment.
std::string DMX_Values_Document(const Table& table);
// Replaces the file; throws FileError, leaving the old file whole.
void Save_DMX_Values(const std::string& path, const Table& table);
