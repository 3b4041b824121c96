// Decoding of bank 2: the DMX table, the MQTT header and every record and text it points at.
#include "image/BankInspectionDetail.h"
#include "image/BankInspectionTexts.h"
#include "image/ImageLayout.h"
#include "image/LittleEndian.h"

#include <cstring>
#include <optional>
#include <string>

namespace image::inspection {

namespace {

// Decodes bank 2 by reading fields in the order they are laid out. pos_ is the read cursor, and
// each record is reached through the addresses the header stores. Every field read goes to the
// Recorder, and each inconsistency found becomes a Problem rather than stopping the decoding.
class Bank2Reader {
public:
    // texts_ keeps its own view of the same bank, which it uses to find and show zero-terminated
    // texts.
    Bank2Reader(std::string_view bank, Recorder& rec) : b_(bank), rec_(rec), texts_(bank) {}

    void Run()
    {
        rec_.Field("Bank2.Size", std::to_string(b_.size()));
        // A bank that is too large is reported but still decoded.
        if (b_.size() > Bank2_Max_Size)
            rec_.Problem("bank 2 has " + std::to_string(b_.size()) + " bytes, more than the " +
                         std::to_string(Bank2_Max_Size) + " the device can hold");
        // A bank below the minimum ends the decoding, because the table and the header are read at
        // fixed offsets with no bounds check.
        if (b_.size() < Bank2_Min_Size) {
            rec_.Problem("bank 2 has " + std::to_string(b_.size()) +
                         " bytes, too few for the DMX table and the MQTT header (" +
                         std::to_string(Bank2_Min_Size) + ")");
            return;
        }
        // These run in this order because Header fills the counts and list addresses that
        // Subscriptions and Publications use.
        DMX_Table();
        Header();
        Subscriptions();
        Publications();
    }

private:
    std::string_view b_;
    Recorder& rec_;
    Bank2_Texts texts_;
    // The read offset within b_ for Take and the field readers built on it. Records are reached by
    // setting it directly.
    size_t pos_ = 0;
    // Filled by Header and read by Subscriptions and Publications.
    int32_t filter_count_ = 0, publish_count_ = 0;
    uint32_t filters_add_ = 0, qos_add_ = 0, subscribe_add_ = 0, publish_add_ = 0;

    // One past the last device address in the bank.
    uint32_t End_Address() const { return Bank2_Address + static_cast<uint32_t>(b_.size()); }

    // True when `count` items of `width` bytes starting at the device address lie in the bank.
    bool In_Bank(uint32_t address, uint64_t width) const
    {
        // The subtraction runs only once address is known to be at least Bank2_Address, so it
        // cannot wrap. It is then widened with the 64-bit width before the compare.
        return address >= Bank2_Address && address - Bank2_Address + width <= b_.size();
    }

    std::string Outside(uint32_t address) const
    {
        // The range shows the last address that is inside the bank, End_Address() - 1.
        return "address " + Hex(address) + " lies outside bank 2 (" + Hex(Bank2_Address) +
               " to " + Hex(End_Address() - 1) + ")";
    }

    // The zero-terminated text at a device address, or nothing (with a problem) when the
    // address is outside the bank or the text runs off its end.
    std::optional<std::string_view> Text_At(uint32_t address, const std::string& name)
    {
        // Only the first byte is checked here. texts_.At then looks for the terminator before the
        // end of the bank.
        if (!In_Bank(address, 1)) {
            rec_.Problem(name + ": " + Outside(address));
            return std::nullopt;
        }
        std::optional<std::string_view> text = texts_.At(address - Bank2_Address);
        if (!text)
            rec_.Problem(name + ": the text at " + Hex(address) +
                         " has no zero byte before the end of bank 2");
        return text;
    }

    // Reads at an absolute bank offset and leaves pos_ where it is.
    uint32_t U32(size_t at) const { return Get_U32(b_, at); }

    // A little-endian value of 1, 2 or 4 bytes at the cursor. The cursor then moves past it.
    uint32_t Take(size_t width)
    {
        uint32_t v = Get_LE(b_, pos_, width);
        pos_ += width;
        return v;
    }

    void Number(const std::string& name, size_t width)
    {
        rec_.Field(name, std::to_string(Take(width)));
    }

    void Data_Type(const std::string& name, size_t width)
    {
        // Codes from 0 to 3 get a name; any other code is shown as the bare number.
        static const char* const words[] = {"STRING", "INT", "FLOAT", "BASE64"};
        uint32_t code = Take(width);
        rec_.Field(name, std::to_string(code) + (code < 4 ? std::string(" (") + words[code] + ")" : ""));
    }

    void Publish_Options(const std::string& name)
    {
        uint32_t options = Take(4);
        std::string words;
        if (options & Publish_On_Change) words += " OnChange";
        if (options & Publish_On_Command) words += " OnCMD";
        if (options & Publish_On_Timer) words += " OnTimer";
        // Each set flag adds " name". substr(1) drops the leading space, so two flags show as
        // "(OnChange OnTimer)".
        rec_.Field(name, std::to_string(options) + (words.empty() ? "" : " (" + words.substr(1) + ")"));
    }

    void Signed(const std::string& name, int32_t& out)
    {
        // Read as an unsigned value, then reinterpreted as signed, so a count written as negative
        // shows as negative.
        out = static_cast<int32_t>(Take(4));
        rec_.Field(name, std::to_string(out));
    }

    void Struct_ID(const std::string& name, const char* expected)
    {
        // Four raw bytes compared with the expected tag. Quote_Text presents the bytes for
        // display.
        std::string id(b_.substr(pos_, 4));
        pos_ += 4;
        rec_.Field(name, Quote_Text(id));
        if (id != expected)
            rec_.Problem(name + " is " + Quote_Text(id) + " instead of \"" + expected + "\"");
    }

    // A based address and the text it points at; returns the text's length when readable.
    std::optional<size_t> Text_Address(const std::string& name, uint32_t address)
    {
        std::optional<std::string_view> text = Text_At(address, name);
        // An unreadable text still gets its address recorded. The length is returned only when the
        // text was found, so Length_Of can compare against it.
        rec_.Field(name, Hex(address) + (text ? " -> " + texts_.Show(address, *text) : ""));
        if (!text) return std::nullopt;
        return text->size();
    }

    // Reads the address at the cursor, which moves 4 bytes, and then follows it.
    std::optional<size_t> Text_Address(const std::string& name) { return Text_Address(name, Take(4)); }

    void Length_Of(const std::string& name, std::optional<size_t> text_length)
    {
        uint32_t len = Take(4);
        rec_.Field(name, std::to_string(len));
        // No comparison is made when the text could not be read; only the stored length is shown.
        if (text_length && *text_length != len)
            rec_.Problem(name + " is " + std::to_string(len) + " but the text has " +
                         std::to_string(*text_length) + " bytes");
    }

    // Address, length, address again; three zeros stand for the empty text.
    void MQTTString(const std::string& name, size_t at)
    {
        // The second address sits 8 bytes in, after the 4-byte length at offset 4.
        uint32_t address = U32(at), again = U32(at + 8);
        auto len = static_cast<int32_t>(U32(at + 4));
        std::string where = " (address " + Hex(address) + ", length " + std::to_string(len) + ")";
        // Only the two addresses decide whether the text is null. A null text with a non-zero
        // length is still reported.
        if (address == 0 && again == 0) {
            rec_.Field(name, "null" + where);
            if (len != 0) rec_.Problem(name + ": a null text with length " + std::to_string(len));
            return;
        }
        std::optional<std::string_view> text = Text_At(address, name);
        rec_.Field(name, (text ? texts_.Show(address, *text) : "unreadable") + where);
        // Reading the text and checking the length go on even when the two addresses differ, using
        // the first address.
        if (again != address)
            rec_.Problem(name + ": its two addresses differ (" + Hex(address) + " and " +
                         Hex(again) + ")");
        // Widened to 64 bits, so a negative stored length can never match a real size.
        if (text && static_cast<int64_t>(text->size()) != len)
            rec_.Problem(name + ": length " + std::to_string(len) + " but the text has " +
                         std::to_string(text->size()) + " bytes");
    }

    // The cursor form reads the three fields at pos_, then moves pos_ past one MQTTString_Size
    // slot.
    void MQTTString(const std::string& name)
    {
        MQTTString(name, pos_);
        pos_ += MQTTString_Size;
    }

    void DMX_Table()
    {
        // The table holds one byte per channel from offset 0, shown in groups of 16 and numbered
        // from 1. For example, first = 16 gives the field "DMX_Default_Table[17-32]".
        for (size_t first = 0; first < DMX_Channels; first += 16) {
            std::string values;
            for (size_t k = first; k < first + 16; ++k)
                values += (k > first ? " " : "") + std::to_string(Get_U8(b_, k));
            rec_.Field("DMX_Default_Table[" + std::to_string(first + 1) + "-" +
                           std::to_string(first + 16) + "]",
                       values);
        }
    }

    // The field widths follow the record layout byte for byte. A wrong width would shift every
    // later field of the header.
    void Connect_Data()
    {
        Struct_ID("Connect_Data.Struct_ID", "MQTC");
        Number("Connect_Data.Struct_Version", 4);
        Number("Connect_Data.MQTTVersion", 1);
        MQTTString("Connect_Data.ClientID");
        Number("Connect_Data.KeepAliveInterval", 2);
        Number("Connect_Data.CleanSession", 1);
        Number("Connect_Data.WillFlag", 1);
        Struct_ID("Connect_Data.Will.Struct_ID", "MQTW");
        Number("Connect_Data.Will.Struct_Version", 4);
        MQTTString("Connect_Data.Will.TopicName");
        MQTTString("Connect_Data.Will.WillMessage");
        Number("Connect_Data.Will.Retained", 1);
        Number("Connect_Data.Will.QoS", 1);
        MQTTString("Connect_Data.Username");
        MQTTString("Connect_Data.Password");
    }

    void TLS()
    {
        Number("TLS_Flag", 4);
        Number("TLS_Server_Authentication", 4);
        auto server_cert = Text_Address("TLS_Server_Cert_Add");
        // The length field is checked against the text read just before it.
        Length_Of("TLS_Server_Cert_Len", server_cert);
        Number("TLS_Client_Authentication", 4);
        auto client_cert = Text_Address("TLS_Client_Cert_Add");
        Length_Of("TLS_Client_Cert_Len", client_cert);
        auto client_key = Text_Address("TLS_Client_Key_Add");
        Length_Of("TLS_Client_Key_Len", client_key);
        Number("TLS_Client_Key_Password", 4);
        // The password text has no length field after it.
        Text_Address("TLS_Client_Key_Add_Pass");
    }

    void Header()
    {
        // The header starts right after the DMX table, so the channel count is also the header's
        // offset.
        pos_ = DMX_Channels;
        Number("Mode", 4);
        Number("Time_Poll", 4);
        Text_Address("Server_Address_Add");
        Number("Server_Port", 2);
        Connect_Data();
        Signed("Topic_Filter_Count", filter_count_);
        // The list addresses are kept for the later passes as well as recorded. They are not
        // checked here; List_In_Bank checks them.
        rec_.Field("Topic_Filters_Add", Hex(filters_add_ = Take(4)));
        rec_.Field("Topic_Filter_QoS_Add", Hex(qos_add_ = Take(4)));
        rec_.Field("Subscribe_Data_Add", Hex(subscribe_add_ = Take(4)));
        Signed("Publish_Topic_Count", publish_count_);
        rec_.Field("Publish_Data_Add", Hex(publish_add_ = Take(4)));
        TLS();
        Text_Address("NTP_Server_Address_Add");
        Number("NTP_Server_Poll", 4);
        // Empty plain texts point at this byte, Empty_String_Offset, so it must be zero.
        uint32_t end = Take(1);
        rec_.Field("Header_End_Byte", std::to_string(end));
        if (end != 0)
            rec_.Problem("the header's last byte (" + Hex(MQTT_Base + Empty_String_Offset) +
                         ") is " + std::to_string(end) +
                         ", so every empty text reads as a non-empty one");
    }

    // A list of `count` records of `width` bytes at a device address, all inside the bank.
    bool List_In_Bank(const char* name, uint32_t address, int32_t count, uint64_t width)
    {
        // A negative count is reported on its own, so the multiplication below only ever sees zero
        // or more entries.
        if (count < 0) {
            rec_.Problem(std::string(name) + ": negative count " + std::to_string(count));
            return false;
        }
        // A zero count is accepted whatever the address, since an empty list may hold address 0.
        if (count == 0 || In_Bank(address, width * static_cast<uint64_t>(count))) return true;
        rec_.Problem(std::string(name) + ": " + std::to_string(count) + " entries of " +
                     std::to_string(width) + " bytes from " + Hex(address) + " do not fit in bank 2");
        return false;
    }

    void Subscriptions()
    {
        // &= rather than && runs all three checks, so each list that does not fit is reported.
        bool fits = List_In_Bank("Topic_Filters_Add", filters_add_, filter_count_, MQTTString_Size);
        fits &= List_In_Bank("Topic_Filter_QoS_Add", qos_add_, filter_count_, QoS_Size);
        fits &= List_In_Bank("Subscribe_Data_Add", subscribe_add_, filter_count_,
                             Subscribe_Record_Size);
        // One list out of bounds skips every subscription, because the three lists are read in
        // step by index.
        if (!fits) return;
        for (int32_t i = 0; i < filter_count_; ++i) {
            std::string row = "Subscribe[" + std::to_string(i + 1) + "].";
            // The offset form leaves pos_ alone. pos_ is then moved into the QoS list and into the
            // record for the same index i.
            MQTTString(row + "Topic_Filter", filters_add_ - Bank2_Address + MQTTString_Size * i);
            pos_ = qos_add_ - Bank2_Address + QoS_Size * i;
            int32_t qos;
            Signed(row + "QoS", qos);
            pos_ = subscribe_add_ - Bank2_Address + Subscribe_Record_Size * i;
            Number(row + "Position", 4);
            Number(row + "Length", 4);
            Data_Type(row + "Type_SubData", 4);
            Text_Address(row + "Input_Template_Add");
            Text_Address(row + "Output_Template_Add");
            Number(row + "IP_Address", 4);
            Number(row + "Port", 2);
            Number(row + "Proto", 1);
        }
    }

    // Each record is read from its own start, so a misread field cannot carry into the next
    // record.
    void Publications()
    {
        if (!List_In_Bank("Publish_Data_Add", publish_add_, publish_count_, Publish_Record_Size))
            return;
        for (int32_t i = 0; i < publish_count_; ++i) {
            std::string row = "Publish[" + std::to_string(i + 1) + "].";
            // The address was checked by List_In_Bank above, so the subtraction and the record
            // offset stay inside the bank.
            pos_ = publish_add_ - Bank2_Address + Publish_Record_Size * i;
            Text_Address(row + "Desc_Add");
            MQTTString(row + "Publish_Topic");
            Number(row + "Retained", 1);
            int32_t qos;
            Signed(row + "QoS", qos);
            Text_Address(row + "Input_Template_Add");
            Text_Address(row + "Output_Template_Add");
            Number(row + "Source_IP_Address", 4);
            Number(row + "Position", 4);
            Number(row + "Length", 2);
            Data_Type(row + "Type_Data", 2);
            Number(row + "Timer", 4);
            Publish_Options(row + "Options");
        }
    }
};

}  // namespace

// A fresh reader for each call, so the cursor and the saved header fields start from zero every
// time.
void Inspect_Bank2(std::string_view bank2, Recorder& rec) { Bank2Reader(bank2, rec).Run(); }

}  // namespace image::inspection
