/*
 * Reads the four paste-report words from catalogue ids 4900 to 4903.
 */
#include "texts/PasteTexts.h"

#include "texts/TextCatalogue.h"

Paste_Report_Texts Paste_Texts() { return {Text(4900), Text(4901), Text(4902), Text(4903)}; }
