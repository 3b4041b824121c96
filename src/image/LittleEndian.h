#pragma once
// Packed little-endian fields at any offset of a byte buffer. The device's records have no
// alignment, so every access goes byte by byte. Writers take the write position and return the
// position after the field; the buffer grows when the position is at its end.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace image {

inline size_t Put_Bytes(const void* bytes, size_t n, size_t pos, std::string& buf)
{
    if (pos == buf.size())
        buf.append(static_cast<const char*>(bytes), n);
    else {
        if (buf.size() < pos + n) buf.resize(pos + n);
        buf.replace(pos, n, static_cast<const char*>(bytes), n);
    }
    return pos + n;
}

inline size_t Put_LE(uint64_t value, size_t width, size_t pos, std::string& buf)
{
    char bytes[8];
    for (size_t i = 0; i < width; ++i) bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return Put_Bytes(bytes, width, pos, buf);
}

inline size_t Put_U8(uint8_t v, size_t pos, std::string& buf) { return Put_LE(v, 1, pos, buf); }
inline size_t Put_U16(uint16_t v, size_t pos, std::string& buf) { return Put_LE(v, 2, pos, buf); }
inline size_t Put_U32(uint32_t v, size_t pos, std::string& buf) { return Put_LE(v, 4, pos, buf); }
inline size_t Put_I32(int32_t v, size_t pos, std::string& buf)
{
    return Put_LE(static_cast<uint32_t>(v), 4, pos, buf);
}

// Readers expect the caller to have checked that the field lies inside the buffer.
inline uint32_t Get_LE(std::string_view buf, size_t pos, size_t width)
{
    uint32_t v = 0;
    for (size_t i = 0; i < width; ++i)
        v |= static_cast<uint32_t>(static_cast<uint8_t>(buf[pos + i])) << (8 * i);
    return v;
}

inline uint8_t Get_U8(std::string_view buf, size_t pos) { return static_cast<uint8_t>(buf[pos]); }
inline uint16_t Get_U16(std::string_view buf, size_t pos)
{
    return static_cast<uint16_t>(Get_LE(buf, pos, 2));
}
inline uint32_t Get_U32(std::string_view buf, size_t pos) { return Get_LE(buf, pos, 4); }
inline int32_t Get_I32(std::string_view buf, size_t pos)
{
    return static_cast<int32_t>(Get_LE(buf, pos, 4));
}

}  // namespace image
