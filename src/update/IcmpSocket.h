#pragma once
// An IPv4 ICMP socket of the kind this process may open.

class Icmp_Socket {
public:
    // A ping socket where the system allows one to this user's group (the kernel then fills in
    // the identifier and checksum and hands over only our replies), else a raw socket, which
    // needs CAP_NET_RAW. Throws Echo_Permission_Error when neither is allowed, Echo_Error when
    // the system fails otherwise.
    Icmp_Socket();
    ~Icmp_Socket();
    Icmp_Socket(const Icmp_Socket&) = delete;
    Icmp_Socket& operator=(const Icmp_Socket&) = delete;

    int Fd() const { return fd_; }
    // Raw sockets deliver whole IP datagrams, every ICMP message the host receives, our own
    // requests on lo included.
    bool Raw() const { return raw_; }

private:
    int fd_ = -1;
    bool raw_ = false;
};
