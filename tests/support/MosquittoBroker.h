#pragma once
// A real Mosquitto broker for one test, on a free loopback port with a configuration the test
// writes, stopped when the test ends; certificates made with the openssl command; and the two
// kinds of port a broker test meets when no broker is there. The broker is a package the setup
// script installs, so a broker that cannot start fails the test with the reason.
#include "TempDir.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

extern char** environ;

namespace broker_fixture {

// Debian puts the broker under /usr/sbin, which an ordinary user's PATH often lacks.
inline std::string Find_Program(const std::string& name)
{
    std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    path += ":/usr/sbin:/usr/local/sbin:/sbin";
    for (size_t start = 0, end; start <= path.size(); start = end + 1) {
        end = path.find(':', start);
        if (end == std::string::npos) end = path.size();
        std::string candidate = path.substr(start, end - start) + "/" + name;
        if (end > start && access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return "";
}

// A loopback socket bound to a port the system picked; `listening` decides whether connections
// to it are taken (and then never answered) or refused.
struct Loopback_Socket {
    int fd = -1;
    int port = 0;
    explicit Loopback_Socket(bool listening)
    {
        fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof a;
        if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
            getsockname(fd, reinterpret_cast<sockaddr*>(&a), &length) == 0)
            port = ntohs(a.sin_port);
        if (listening) listen(fd, 8);
    }
    ~Loopback_Socket() { close(fd); }
};

inline int Free_Port() { return Loopback_Socket(false).port; }

inline bool Accepts(int port)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    close(fd);
    return ok;
}

inline int Shell(const std::string& command) { return std::system(command.c_str()); }

}  // namespace broker_fixture

// TCP connections are taken by the kernel and never answered: a broker that says nothing.
struct Silent_Server : broker_fixture::Loopback_Socket {
    Silent_Server() : Loopback_Socket(true) {}
};

// A port bound but not listening: every connection is refused, and no other program can take
// the port while the test runs.
struct Closed_Port : broker_fixture::Loopback_Socket {
    Closed_Port() : Loopback_Socket(false) {}
};

// Certificates for the tests, made once per test program: a CA and a second CA nobody trusts;
// a broker certificate for "localhost" only, one that expired, and one from the second CA;
// client certificates from each CA, the first with its key encrypted under Key_Password.
struct Test_Certificates {
    static constexpr const char* Key_Password = "k3y-pass";
    TempDir dir;
    std::string failure;  // empty when every file was made

    Test_Certificates()
    {
        dir.Write("make.sh", Script());
        dir.Write("ca.cnf", Ca_Config());
        if (broker_fixture::Shell("cd '" + dir.path + "' && sh make.sh > make.log 2>&1") != 0)
            failure = "openssl could not make the certificates:\n" + dir.Read("make.log");
    }
    std::string Path(const std::string& name) const { return dir.File(name); }
    std::string Pem(const std::string& name) const { return dir.Read(name); }

    static const Test_Certificates& Get()
    {
        static const Test_Certificates made;
        return made;
    }

private:
    static std::string Script()
    {
        return R"(set -e
key() { openssl genpkey -algorithm EC -pkeyopt ec_paramgen_curve:P-256 -out "$1"; }
ca() { key $1.key; openssl req -x509 -new -key $1.key -subj "/CN=$2" -days 30 -out $1.crt; }
csr() { key $1.key; openssl req -new -key $1.key -subj "/CN=$2" -out $1.csr; }
sign() { openssl x509 -req -in $1.csr -CA $2.crt -CAkey $2.key -CAcreateserial -days 30 -out $1.crt $3; }
ca ca "Test CA"
ca other-ca "Other CA"
printf 'subjectAltName=DNS:localhost\n' > san.ext
csr server localhost
sign server ca "-extfile san.ext"
csr stranger localhost
sign stranger other-ca "-extfile san.ext"
touch index.txt
echo 01 > serial
openssl ca -batch -config ca.cnf -cert ca.crt -keyfile ca.key -in server.csr -out expired.crt \
  -startdate 20200101000000Z -enddate 20200201000000Z -extfile san.ext -notext
cp server.key expired.key
csr client device
sign client ca
openssl pkcs8 -topk8 -in client.key -out client-encrypted.key -passout pass:k3y-pass
csr outsider device
sign outsider other-ca
)";
    }
    static std::string Ca_Config()
    {
        return "[ ca ]\ndefault_ca = test\n[ test ]\ndatabase = index.txt\nnew_certs_dir = .\n"
               "serial = serial\ndefault_md = sha256\npolicy = any\n[ any ]\n"
               "commonName = supplied\n";
    }
};

// The listener lines of a TLS broker presenting `certificate` (server, expired or stranger).
inline std::string Tls_Listener(const std::string& certificate = "server")
{
    const Test_Certificates& c = Test_Certificates::Get();
    return "allow_anonymous true\ncafile " + c.Path("ca.crt") + "\ncertfile " +
           c.Path(certificate + ".crt") + "\nkeyfile " + c.Path(certificate + ".key") + "\n";
}

// A password file for one user, made with mosquitto_passwd, for a broker's password_file line.
struct Password_File {
    TempDir dir;
    std::string path = dir.File("passwords");
    Password_File(const std::string& user, const std::string& password)
    {
        const std::string tool = broker_fixture::Find_Program("mosquitto_passwd");
        broker_fixture::Shell("'" + tool + "' -b -c '" + path + "' '" + user + "' '" + password +
                              "' >/dev/null 2>&1");
    }
};

// A Mosquitto broker with one loopback listener configured by `listener_lines`.
class Mosquitto {
public:
    explicit Mosquitto(const std::string& listener_lines) : port_(broker_fixture::Free_Port())
    {
        const std::string program = broker_fixture::Find_Program("mosquitto");
        if (program.empty()) {
            failure_ = "mosquitto is not installed (scripts/setup.sh installs it)";
            return;
        }
        std::string config = "persistence false\nlog_dest stderr\nlog_type all\n";
        // Started as root, the broker would become the user "mosquitto" and lose access to the
        // test's private files.
        if (geteuid() == 0) config += "user root\n";
        config += "listener " + std::to_string(port_) + " 127.0.0.1\n" + listener_lines + "\n";
        dir_.Write("mosquitto.conf", config);
        Start(program);
    }
    ~Mosquitto()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    Mosquitto(const Mosquitto&) = delete;
    Mosquitto& operator=(const Mosquitto&) = delete;

    // Use as ASSERT_TRUE(broker.Running()) << broker.Failure();
    bool Running() const { return failure_.empty(); }
    const std::string& Failure() const { return failure_; }
    int Port() const { return port_; }
    std::string Log() const { return dir_.Read("mosquitto.log"); }
    // Whether the log shows `text` within two seconds: the broker logs on its own time.
    bool Log_Shows(const std::string& text) const
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (Log().find(text) == std::string::npos) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

private:
    void Start(const std::string& program)
    {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const std::string log = dir_.File("mosquitto.log");
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        const std::string conf = dir_.File("mosquitto.conf");
        char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>("-c"),
                        const_cast<char*>(conf.c_str()), nullptr};
        const int error = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0) {
            pid_ = -1;
            failure_ = "mosquitto could not be started: " + std::string(strerror(error));
            return;
        }
        Await_Listener();
    }

    void Await_Listener()
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < end) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                failure_ = "mosquitto stopped at start:\n" + Log();
                return;
            }
            if (broker_fixture::Accepts(port_)) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        failure_ = "mosquitto did not listen on port " + std::to_string(port_) + ":\n" + Log();
    }

    TempDir dir_;
    int port_;
    pid_t pid_ = -1;
    std::string failure_;
};
