#pragma once
// One ICMP echo exchange with a device, behind an interface so that the reachability check can
// be driven by a scripted client.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

// Raised for an address the client cannot use or a socket it may not open.
struct Echo_Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The system refused every kind of ICMP socket; the message says how to allow one.
struct Echo_Permission_Error : Echo_Error {
    using Echo_Error::Echo_Error;
};

class Echo_Client {
public:
    virtual ~Echo_Client() = default;
    // Throws Echo_Error when the host cannot be resolved or used.
    virtual void Set_Host(const std::string& host) = 0;
    // One echo exchange carrying `data`: the bytes echoed back, 0 when nothing came in time (so
    // only an exchange with data tells an answer from silence). Throws Echo_Error.
    virtual int Ping(const std::string& data) = 0;
};

class Icmp_Socket;

// IPv4 echo over a ping socket where the system allows one, else over a raw socket.
class Icmp_Echo_Client : public Echo_Client {
public:
    explicit Icmp_Echo_Client(int timeout_ms = 400);
    ~Icmp_Echo_Client() override;

    // A dotted IPv4 address exactly as typed, or a host name.
    void Set_Host(const std::string& host) override;
    int Ping(const std::string& data) override;
    // The address Set_Host settled on, dotted; empty before.
    std::string Address() const;

private:
    void Send(const std::string& data);
    int Await_Reply();
    std::optional<int> Our_Reply_Size(const uint8_t* bytes, size_t size, uint32_t sender) const;

    int timeout_ms_;
    uint32_t host_ = 0;  // network byte order
    bool host_set_ = false;
    std::unique_ptr<Icmp_Socket> socket_;  // opened by the first exchange
    uint16_t id_;
    uint16_t seq_ = 0;
};
