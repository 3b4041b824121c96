#include "common/XmlQuickCheck.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The check walks the text once, left to right, and gives up (false) at the first thing it does
// not know for certain. Long runs of plain printable ASCII are what the product's files consist
// of, so they are skipped sixteen bytes at a time.

namespace {

using Byte = unsigned char;

constexpr std::array<bool, 256> Name_Table(bool start)
{
    std::array<bool, 256> t{};
    for (int c = 'a'; c <= 'z'; ++c) t[c] = t[c - 'a' + 'A'] = true;
    t['_'] = t[':'] = true;
    if (!start) {
        for (int c = '0'; c <= '9'; ++c) t[c] = true;
        t['-'] = t['.'] = true;
    }
    return t;
}
constexpr std::array<bool, 256> Name_Start = Name_Table(true);
constexpr std::array<bool, 256> Name_Char = Name_Table(false);

bool Is_Space(Byte c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool Is_Legal_Char(uint32_t v)
{
    if (v < 0x20) return v == 0x9 || v == 0xA || v == 0xD;
    return v <= 0xD7FF || (v >= 0xE000 && v <= 0xFFFD) || (v >= 0x10000 && v <= 0x10FFFF);
}

bool Is_Continuation(Byte c) { return (c & 0xC0) == 0x80; }

// The length of the UTF-8 sequence at p when it is well-formed (shortest form) and encodes a
// legal XML character; 0 otherwise.
size_t Utf8_Length(const Byte* p, const Byte* end)
{
    size_t n = p[0] >= 0xF0 ? 4 : p[0] >= 0xE0 ? 3 : 2;
    if (p[0] < 0xC2 || p[0] > 0xF4 || static_cast<size_t>(end - p) < n) return 0;
    uint32_t v = p[0] & (0x7F >> n);
    for (size_t i = 1; i < n; ++i) {
        if (!Is_Continuation(p[i])) return 0;
        v = (v << 6) | (p[i] & 0x3F);
    }
    static constexpr uint32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
    return v >= shortest[n] && Is_Legal_Char(v) ? n : 0;
}

// A plain byte is printable ASCII other than the three given: no control character, nothing
// beyond ASCII, nothing the caller has to look at.
template <Byte A, Byte B, Byte C>
bool Is_Plain(Byte c)
{
    return c >= 0x20 && c < 0x80 && c != A && c != B && c != C;
}

template <Byte A, Byte B, Byte C>
const Byte* Skip_Plain(const Byte* p, const Byte* end)
{
#if defined(__SSE2__)
    const __m128i a = _mm_set1_epi8(static_cast<char>(A)), b = _mm_set1_epi8(static_cast<char>(B)),
                  c = _mm_set1_epi8(static_cast<char>(C)), low = _mm_set1_epi8(0x20);
    while (end - p >= 16) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        // Compared as signed bytes, everything beyond ASCII is below 0x20 too.
        __m128i stop = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, a), _mm_cmpeq_epi8(v, b)),
                                    _mm_or_si128(_mm_cmpeq_epi8(v, c), _mm_cmplt_epi8(v, low)));
        if (int mask = _mm_movemask_epi8(stop)) return p + __builtin_ctz(static_cast<unsigned>(mask));
        p += 16;
    }
#endif
    while (p < end && Is_Plain<A, B, C>(*p)) ++p;
    return p;
}

class Checker {
public:
    explicit Checker(std::string_view bytes)
        : p_(reinterpret_cast<const Byte*>(bytes.data())), end_(p_ + bytes.size())
    {
    }

    bool Document()
    {
        if (Starts("\xEF\xBB\xBF")) p_ += 3;
        return Misc() && Starts("<") && Start_Tag() && Content() && Misc() && p_ == end_;
    }

private:
    bool Starts(std::string_view s) const
    {
        return static_cast<size_t>(end_ - p_) >= s.size() && std::memcmp(p_, s.data(), s.size()) == 0;
    }

    bool Skip(size_t n)
    {
        p_ += n;
        return true;
    }

    bool Skip_Over(std::string_view s) { return Starts(s) && Skip(s.size()); }

    bool Take(Byte c)
    {
        if (p_ == end_ || *p_ != c) return false;
        ++p_;
        return true;
    }

    bool Skip_Spaces()
    {
        const Byte* start = p_;
        while (p_ < end_ && Is_Space(*p_)) ++p_;
        return p_ != start;
    }

    // Moves to the next of the three given bytes, checking every character on the way; false
    // on an illegal character or when the text ends first.
    template <Byte A, Byte B, Byte C>
    bool Scan_To()
    {
        for (;;) {
            p_ = Skip_Plain<A, B, C>(p_, end_);
            if (p_ == end_) return false;
            Byte c = *p_;
            if (c == A || c == B || c == C) return true;
            if (c >= 0x80) {
                size_t n = Utf8_Length(p_, end_);
                if (n == 0) return false;
                p_ += n;
            } else if (c == '\t' || c == '\n' || c == '\r') {
                ++p_;
            } else {
                return false;
            }
        }
    }

    // An ASCII name; empty when there is none. A byte beyond ASCII right after it would be part
    // of the name, which this check leaves to the strict reader.
    std::string_view Name()
    {
        const Byte* start = p_;
        if (p_ == end_ || !Name_Start[*p_]) return {};
        do ++p_;
        while (p_ < end_ && Name_Char[*p_]);
        if (p_ < end_ && *p_ >= 0x80) return {};
        return {reinterpret_cast<const char*>(start), static_cast<size_t>(p_ - start)};
    }

    // Misc*: white space, comments and processing instructions around the root element.
    bool Misc()
    {
        for (;;) {
            Skip_Spaces();
            if (Starts("<!--")) {
                if (!Comment()) return false;
            } else if (Starts("<?")) {
                if (!Processing_Instruction()) return false;
            } else {
                return true;
            }
        }
    }

    bool Comment()
    {
        p_ += 4;
        for (;;) {
            if (!Scan_To<'-', '-', '-'>()) return false;
            if (Starts("--")) return Starts("-->") && Skip(3);
            ++p_;
        }
    }

    bool Processing_Instruction()
    {
        p_ += 2;
        std::string_view target = Name();
        if (target.empty() || Is_Reserved_Target(target)) return false;
        if (!Starts("?>") && !Skip_Spaces()) return false;
        for (;;) {
            if (!Scan_To<'?', '?', '?'>()) return false;
            if (Starts("?>")) return Skip(2);
            ++p_;
        }
    }

    // "xml" in any case is the declaration or reserved; neither is a processing instruction.
    static bool Is_Reserved_Target(std::string_view t)
    {
        return t.size() == 3 && (t[0] | 0x20) == 'x' && (t[1] | 0x20) == 'm' && (t[2] | 0x20) == 'l';
    }

    bool CData_Section()
    {
        p_ += 9;
        for (;;) {
            if (!Scan_To<']', ']', ']'>()) return false;
            if (Starts("]]>")) return Skip(3);
            ++p_;
        }
    }

    // From "<": the name, the attributes and ">" or "/>"; an element left open joins open_.
    bool Start_Tag()
    {
        ++p_;
        std::string_view name = Name();
        if (name.empty()) return false;
        attributes_.clear();
        for (;;) {
            bool spaced = Skip_Spaces();
            if (Take('>')) {
                open_.push_back(name);
                return true;
            }
            if (Starts("/>")) return Skip(2);
            if (!spaced || !Attribute()) return false;
        }
    }

    bool Attribute()
    {
        std::string_view name = Name();
        if (name.empty() || !Note_Attribute(name)) return false;
        Skip_Spaces();
        if (!Take('=')) return false;
        Skip_Spaces();
        if (Take('"')) return Attribute_Value<'"'>();
        return Take('\'') && Attribute_Value<'\''>();
    }

    // False when the tag already had that name, or has so many attributes that comparing each
    // with all others would take long; the strict reader then decides. Compares a few bytes and
    // the length first: the names of one tag seldom share them.
    bool Note_Attribute(std::string_view name)
    {
        constexpr size_t many = 64;
        if (attributes_.size() == many) return false;
        const uint32_t key = static_cast<uint32_t>(name.size()) << 24 |
                             static_cast<Byte>(name.front()) << 16 |
                             static_cast<Byte>(name[name.size() / 2]) << 8 |
                             static_cast<Byte>(name.back());
        for (const Seen_Name& seen : attributes_)
            if (seen.key == key && seen.name == name) return false;
        attributes_.push_back({key, name});
        return true;
    }

    template <Byte Quote>
    bool Attribute_Value()
    {
        for (;;) {
            if (!Scan_To<Quote, '<', '&'>() || *p_ == '<') return false;
            if (Take(Quote)) return true;
            if (!Reference()) return false;
        }
    }

    bool Reference()
    {
        ++p_;
        if (p_ == end_) return false;
        switch (*p_) {
        case '#': return Skip(1) && Character_Reference();
        case 'a': return Skip_Over("amp;") || Skip_Over("apos;");
        case 'l': return Skip_Over("lt;");
        case 'g': return Skip_Over("gt;");
        case 'q': return Skip_Over("quot;");
        default: return false;
        }
    }

    bool Character_Reference()
    {
        const uint32_t base = Take('x') ? 16 : 10;
        const Byte* digits = p_;
        uint32_t value = 0;
        for (; p_ < end_ && *p_ != ';'; ++p_) {
            int d = Digit(*p_, base);
            if (d < 0) return false;
            value = value * base + static_cast<uint32_t>(d);
            if (value > 0x10FFFF) return false;
        }
        return p_ != digits && Take(';') && Is_Legal_Char(value);
    }

    static int Digit(Byte c, uint32_t base)
    {
        if (c >= '0' && c <= '9') return c - '0';
        if (base == 16 && (c | 0x20) >= 'a' && (c | 0x20) <= 'f') return (c | 0x20) - 'a' + 10;
        return -1;
    }

    bool End_Tag()
    {
        p_ += 2;
        std::string_view name = Name();
        if (name.empty() || name != open_.back()) return false;
        Skip_Spaces();
        if (!Take('>')) return false;
        open_.pop_back();
        return true;
    }

    bool Markup()
    {
        if (Starts("</")) return End_Tag();
        if (Starts("<!--")) return Comment();
        if (Starts("<![CDATA[")) return CData_Section();
        if (Starts("<?")) return Processing_Instruction();
        return Start_Tag();
    }

    // Everything up to the root element's end tag.
    bool Content()
    {
        while (!open_.empty()) {
            if (!Scan_To<'<', '&', ']'>()) return false;
            if (*p_ == '<') {
                if (!Markup()) return false;
            } else if (*p_ == '&') {
                if (!Reference()) return false;
            } else {
                if (Starts("]]>")) return false;
                ++p_;
            }
        }
        return true;
    }

    const Byte* p_;
    const Byte* end_;
    std::vector<std::string_view> open_;        // the elements not yet closed, innermost last
    struct Seen_Name {
        uint32_t key;
        std::string_view name;
    };
    std::vector<Seen_Name> attributes_;  // the names in the start tag being read
};

}  // namespace

bool Surely_Well_Formed(std::string_view bytes)
{
    return Checker(bytes).Document();
}
