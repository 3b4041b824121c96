#pragma once
// MQTT_Set_Topic.xml: both topic tables of a project, and the DMX direction in ParGen.xml that
// decides which of them the editor shows and saves.
#include "common/Table.h"

#include <string>

// The DMX direction: the number in ParGen.xml's DMX_DMX, 1 (output) when the file, the element or
// the number is missing. Throws FileError when the file is not well-formed.
int Read_DMX_Type(const std::string& pargen_path);

// The rows each list of the file holds, counted before the tables' 1024 rows cut them off.
struct Topic_File_Rows {
    int publish = 0;
    int subscribe = 0;
};

// Empties both tables, then fills them from the file: the i-th row element of MQTT_Publish into
// publish row i + 1, likewise for MQTT_Subscribe; a missing attribute gives an empty cell, and
// the columns that are never stored get their fixed values. A missing file leaves the tables
// empty. Throws FileError when the file is not well-formed.
Topic_File_Rows Load_Topics(const std::string& path, Table& publish, Table& subscribe);

// The rows each list of the file holds now; none when the file is missing. Throws FileError when
// it is not well-formed.
Topic_File_Rows Count_Topic_Rows(const std::string& path);

// The whole file as the editor writes it: only the table that DMX_Type shows (subscribe for 1,
// publish otherwise), the other list empty.
std::string Topics_Document(const Table& publish, const Table& subscribe, int DMX_Type);

// Replaces the file with Topics_Document; throws FileError, leaving the old file whole.
void Save_Topics(const std::string& path, const Table& publish, const Table& subscribe,
                 int DMX_Type);
