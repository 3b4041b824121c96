/*
 * Checks the ICMP echo codec against hand-made bytes: the Internet checksum on known words, the
 * layout of an encoded echo, and which buffers the two decoders accept, with or without an IP
 * header in front.
 */
#include "update/IcmpPacket.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Lets a string's bytes be passed where the codec functions take unsigned bytes.
const uint8_t* Bytes(const std::string& s) { return reinterpret_cast<const uint8_t*>(s.data()); }

}  // namespace

TEST(IcmpPacket, ChecksumOfKnownWordsAndOfAnOddLastByte)
{
    // The worked example of the Internet checksum: the sum 0xddf2 folds from 0x2ddf0.
    const std::vector<uint8_t> words = {0x00, 0x01, 0xf2, 0x03, 0xf4, 0xf5, 0xf6, 0xf7};
    // The complement of 0xddf2 is 0x220d.
    EXPECT_EQ(Internet_Checksum(words.data(), words.size()), 0x220d);
    // An odd last byte is the high half of a word, not the low one.
    const std::vector<uint8_t> odd = {0x01};
    // 0x01 read as the word 0x0100 sums to 0x0100, whose complement is 0xfeff.
    EXPECT_EQ(Internet_Checksum(odd.data(), odd.size()), 0xfeff);
    const std::vector<uint8_t> carry = {0xff, 0xff, 0x00, 0x01};
    // 0xffff + 0x0001 = 0x10000, whose carry folds back to 0x0001, complemented to 0xfffe.
    EXPECT_EQ(Internet_Checksum(carry.data(), carry.size()), 0xfffe);
}

TEST(IcmpPacket, EncodedRequestIsBigEndianAndSumsToZero)
{
    // The data lengths 0, 1, 9 and 4 cover odd and even totals after the 8-byte header.
    for (const std::string data : {"", "1", "127.0.0.1", "abcd"}) {
        SCOPED_TRACE(data);
        const std::string packet = Encode_Echo({Icmp_Echo_Request, 0x1234, 0xabcd, data});
        ASSERT_EQ(packet.size(), Icmp_Header_Size + data.size());
        // Type 8 and code 0 open a request; bytes 2 and 3 hold the checksum and are skipped; then
        // id and seq, high byte first.
        EXPECT_EQ(packet.substr(0, 2), std::string("\x08\x00", 2));
        EXPECT_EQ(packet.substr(4, 4), "\x12\x34\xab\xcd");
        EXPECT_EQ(packet.substr(8), data);
        // A packet summed with its own checksum in place gives 0.
        EXPECT_EQ(Internet_Checksum(Bytes(packet), packet.size()), 0);
    }
}

TEST(IcmpPacket, DecodesEchoesOnlyAndSkipsTheIpHeaderByItsLength)
{
    const std::string reply = Encode_Echo({Icmp_Echo_Reply, 7, 9, "data"});
    const std::optional<Icmp_Echo> echo = Decode_Echo(Bytes(reply), reply.size());
    ASSERT_TRUE(echo);
    EXPECT_EQ(echo->type, Icmp_Echo_Reply);
    EXPECT_EQ(echo->id, 7);
    EXPECT_EQ(echo->seq, 9);
    EXPECT_EQ(echo->data, "data");

    EXPECT_FALSE(Decode_Echo(Bytes(reply), Icmp_Header_Size - 1));
    std::string unreachable = reply;
    // Type 3 is not an echo, so it must be refused.
    unreachable[0] = 3;
    EXPECT_FALSE(Decode_Echo(Bytes(unreachable), unreachable.size()));

    // An IP header with options: 6 words instead of 5.
    std::string ip(24, '\0');
    // 0x46 means version 4 with a header of 6 four-byte words, 24 bytes; byte 9 set to 1 names
    // ICMP as the protocol.
    ip[0] = 0x46;
    ip[9] = 1;
    const std::string datagram = ip + reply;
    const std::optional<Icmp_Echo> inside = Decode_Ip_Echo(Bytes(datagram), datagram.size());
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->seq, 9);
    EXPECT_EQ(inside->data, "data");

    std::string udp = datagram;
    udp[9] = 17;
    EXPECT_FALSE(Decode_Ip_Echo(Bytes(udp), udp.size()));
    std::string short_header = datagram;
    // A header length of 4 words, 16 bytes, is under the 20-byte minimum.
    short_header[0] = 0x44;
    EXPECT_FALSE(Decode_Ip_Echo(Bytes(short_header), short_header.size()));
    // 23 bytes end before the 24-byte header does.
    EXPECT_FALSE(Decode_Ip_Echo(Bytes(datagram), 23));
}
