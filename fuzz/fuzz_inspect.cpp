// Any bytes as the two bank files of cfg5210-cli inspect: bank 1 the first 2048 bytes, bank 2
// the rest. The decoder gets through whatever it is given; the report it prints while decoding
// is the one it collects; and the report stays in proportion to the banks however their records
// point at their texts.
#include "image/BankInspection.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <streambuf>

namespace {

// Counts what is written and keeps none of it, for reports of inputs too large to compare.
class Counting_Buffer : public std::streambuf {
public:
    size_t count = 0;

protected:
    int_type overflow(int_type c) override
    {
        if (!traits_type::eq_int_type(c, traits_type::eof())) ++count;
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char*, std::streamsize n) override
    {
        count += static_cast<size_t>(n);
        return n;
    }
};

// A record of a few dozen bytes yields a dozen field lines, a few texts of at most 200
// characters and a few problems: well below 200 characters per byte of bank. A report that
// spelled out a text at every mention reaches thousands per byte.
constexpr size_t Report_Per_Byte = 200;
constexpr size_t Report_Fixed = 64 * 1024;  // DMX table, header and its texts
constexpr size_t Compared_Size = 64 * 1024;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string_view bank1 = bytes.substr(0, std::min<size_t>(size, 2048));
    const std::string_view bank2 = bytes.substr(bank1.size());
    if (size > Compared_Size) {
        Counting_Buffer counter;
        std::ostream out(&counter);
        Print_Inspection(bank1, bank2, out);
        if (counter.count > Report_Fixed + Report_Per_Byte * size) std::abort();
        return 0;
    }
    std::ostringstream printed;
    bool consistent = Print_Inspection(bank1, bank2, printed);
    BankInspection collected = Inspect_Banks(bank1, bank2);
    if (consistent != collected.Consistent()) std::abort();
    if (printed.str() != Format_Inspection(collected)) std::abort();
    if (printed.str().size() > Report_Fixed + Report_Per_Byte * size) std::abort();
    return 0;
}
