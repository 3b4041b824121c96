/*
 * Tests the version check: how its addresses are built from a base that an environment variable
 * can replace, how a version answer is parsed and compared with the program's own, and how the
 * HTTP fetch behaves. Scripted_Server runs a real loopback server on a background thread, so a
 * test can point the base address at it, have it give a fixed reply or none, and afterwards read
 * the requests it got. Env_Var restores every variable it changes when it goes out of scope, so no
 * setting leaks from one test into the next.
 */
#include "app/VersionCheck.h"

#include "app/MakerPages.h"
#include "common/ProductIdentity.h"

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <mutex>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// Sets an environment variable for one test and puts back what was there before.
class Env_Var {
public:
    Env_Var(const char* name, const char* value) : name_(name)
    {
        // The old value is saved before anything changes. A variable that was unset leaves old_
        // empty, so the destructor unsets it again.
        if (const char* old = std::getenv(name)) old_ = old;
        // A null value removes the variable instead of setting it to the empty string. The tests
        // use both.
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~Env_Var()
    {
        if (old_) setenv(name_.c_str(), old_->c_str(), 1);
        else unsetenv(name_.c_str());
    }

private:
    std::string name_;
    std::optional<std::string> old_;
};

// An HTTP server on 127.0.0.1 that records every request it gets and gives each the same scripted
// bytes as its answer, or, when silent, keeps the connection open and never answers.
class Scripted_Server {
public:
    enum class Reply { Answer, Silence };

    explicit Scripted_Server(std::string answer, Reply reply = Reply::Answer)
        : answer_(std::move(answer)), reply_(reply)
    {
        listen_fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        // The zeroed sin_port asks the system for any free port, and getsockname then reads back
        // which one was given.
        if (listen_fd_ < 0 || bind(listen_fd_, reinterpret_cast<sockaddr*>(&addr), len) != 0 ||
            listen(listen_fd_, 8) != 0 ||
            getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
            throw std::runtime_error("cannot listen on 127.0.0.1");
        port_ = ntohs(addr.sin_port);
        // The thread starts last, after port_ and every other member Run reads have been set.
        thread_ = std::thread([this] { Run(); });
    }
    ~Scripted_Server()
    {
        // Run notices stop_ within one 20 ms poll and leaves its loop, so join returns even while
        // a silent server holds a connection open.
        stop_ = true;
        thread_.join();
        close(listen_fd_);
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::vector<std::string> Requests()
    {
        // Copied under the lock because Run appends from its own thread.
        std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    // Waits for `fd` to become readable, giving up when the test ends.
    bool Wait_Readable(int fd)
    {
        pollfd p{fd, POLLIN, 0};
        while (!stop_) {
            // Short polls in a loop let stop_ end the wait quickly instead of blocking until data
            // arrives.
            if (poll(&p, 1, 20) > 0) return true;
        }
        return false;
    }

    void Run()
    {
        while (Wait_Readable(listen_fd_)) {
            // A failed accept just goes back to waiting.
            int conn = accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (conn < 0) continue;
            std::string request;
            char chunk[4096];
            // Reads only until the blank line that ends the headers, so any body is left unread.
            // The request is still recorded if the client closes early.
            while (request.find("\r\n\r\n") == std::string::npos && Wait_Readable(conn)) {
                ssize_t n = recv(conn, chunk, sizeof chunk, 0);
                if (n <= 0) break;
                request.append(chunk, static_cast<size_t>(n));
            }
            {
                std::lock_guard lock(mutex_);
                requests_.push_back(request);
            }
            if (reply_ == Reply::Answer) {
                // The client may hang up half-way (an answer too big): no SIGPIPE, just stop.
                for (size_t sent = 0; sent < answer_.size();) {
                    ssize_t n = send(conn, answer_.data() + sent, answer_.size() - sent, MSG_NOSIGNAL);
                    if (n <= 0) break;
                    sent += static_cast<size_t>(n);
                }
            } else {
                // Hold the connection until the client gives up on it.
                while (Wait_Readable(conn) && recv(conn, chunk, sizeof chunk, 0) > 0) {
                }
            }
            // Closing the connection marks the end of the body for answers that carry no
            // Content-Length.
            close(conn);
        }
    }

    std::string answer_;
    Reply reply_;
    int listen_fd_ = -1;
    int port_ = 0;
    // Atomic because the destructor sets it on the test thread while Run reads it on its own
    // thread.
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

std::string Http_Answer(const std::string& status, const std::string& body)
{
    // Content-Length is the body's byte count, which includes any NUL bytes, so binary bodies are
    // framed correctly.
    return "HTTP/1.0 " + status + "\r\nContent-Type: text/html\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::vector<std::string> Lines(const std::string& request)
{
    std::vector<std::string> lines;
    size_t start = 0;
    // Only text ending in CRLF is returned. For a full request this includes the empty line that
    // closes the headers.
    for (size_t end; (end = request.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(request.substr(start, end - start));
    return lines;
}

std::string Lower(std::string s)
{
    // The cast to unsigned char keeps tolower defined for bytes above 127.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Bytes of every value, NUL and high bytes included, in a fixed pseudo-random order.
std::string Binary_Garbage(size_t size)
{
    std::string bytes;
    uint32_t x = 2024;
    for (size_t i = 0; i < size; ++i) {
        // The fixed seed gives the same bytes on every run, and the top byte of each step is kept.
        x = x * 1103515245u + 12345u;
        bytes += static_cast<char>(x >> 24);
    }
    return bytes;
}

TEST(MakerPages, EnvironmentOverridesTheBuiltInServer)
{
    {
        Env_Var unset("CFG5210_MAKER_URL", nullptr);
        EXPECT_EQ(Maker_Base_URL(), Maker_URL);
        EXPECT_EQ(Version_Query_Address(),
                  std::string(Maker_URL) + "/home/download/GetversionSW.asp?nomesw=CFG5210");
        EXPECT_EQ(Download_Page_Address(), std::string(Maker_URL) + "/Home/download/download.asp#GWD5210");
    }
    {
        // An empty value falls back to the built-in address, just like an unset one.
        Env_Var empty("CFG5210_MAKER_URL", "");
        EXPECT_EQ(Maker_Base_URL(), Maker_URL);
    }
    Env_Var mirror("CFG5210_MAKER_URL", "https://mirror.example.org:8443/");
    // The trailing slash is dropped from the base, so paths appended to it get a single slash.
    EXPECT_EQ(Maker_Base_URL(), "https://mirror.example.org:8443");
    EXPECT_EQ(Home_Page_Address(), "https://mirror.example.org:8443/HOME/default.asp?frompg=CFG5210");
    // The address shown is the host and port, without the scheme.
    EXPECT_EQ(Maker_Address_Shown(), "mirror.example.org:8443");
    EXPECT_EQ(Download_Page_Address(), "https://mirror.example.org:8443/Home/download/download.asp#GWD5210");
    EXPECT_EQ(Version_Query_Address(),
              "https://mirror.example.org:8443/home/download/GetversionSW.asp?nomesw=CFG5210");
}

TEST(ConvVersion, ReadsTheDigitsAroundTheDot)
{
    const struct {
        std::string_view text;
        int expected;
    } cases[] = {
        {"VER. 1.002", 1002},   {"1.000", 1000},       {"VER.  1.001 ", 1001},
        {"VER. 1.002\r\n", 1002}, {"v 9.999", 9999},   {"VER. 1.0025", 1002},
        {" 1.234", 1234},       // the first blank leads, the rest is trimmed
        // characters that are missing are left out, not read
        {"VER. 1", 1},          {"VER. 12", 1},        {"VER. 1.0", 10},      {"VER. 1.00", 100},
        // no number at those places
        {"VER. x.yyy", -1},     {"", -1},              {"VER.", -1},          {"VER. ", -1},
        {"VER. 1 2 3", -1},     {"VER.\t1.002", -1},   // a tab is no blank
    };
    // By these cases, "1.002" gives 1002, with the digits around the dot joined. "1.0" gives 10
    // because missing digits are dropped rather than read as 0, "1.0025" stops after three digits,
    // and a tab or a non-digit where a digit belongs gives -1.
    for (const auto& c : cases) EXPECT_EQ(Conv_Version(c.text), c.expected) << '"' << c.text << '"';
}

TEST(VersionIsNewer, OnlyAVersionAboveOurOwnCounts)
{
    // The cases assume the program's own version is 1.000. The assert stops the test instead of
    // letting it give misleading results if that changes.
    ASSERT_STREQ(SW_Version, "1.000");
    const struct {
        std::string_view answer;
        bool newer;
    } cases[] = {
        {"VER. 1.001", true},  {"2.000", true},        {"ver. 1.001", true},
        {" VER. 9.999\r\n", true},
        {"VER. 1.000", false}, {"VER. 0.999", false},  {"VER. 1", false},
        // the server's "no version known", however it is spelled
        {"VER. 0.000", false}, {" ver. 0.000 ", false},
        {"", false},           {" \r\n", false},       {"VER. x.yyy", false},
    };
    // "VER. 1" reads as 1, which is below 1000. "0.000" and unreadable answers never count as
    // newer.
    for (const auto& c : cases) EXPECT_EQ(Version_Is_Newer(c.answer), c.newer) << '"' << c.answer << '"';
}

TEST(CheckVersion, SendsThePlainRequestTheServerExpects)
{
    Scripted_Server server(Http_Answer("200 OK", "VER. 1.001"));
    Env_Var maker("CFG5210_MAKER_URL", server.Url().c_str());
    // 1.001 is above the program's 1.000, so a newer version is reported.
    EXPECT_TRUE(Check_Version());

    std::vector<std::string> requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    std::vector<std::string> lines = Lines(requests[0]);
    ASSERT_FALSE(lines.empty()) << requests[0];
    // The request line uses HTTP/1.0 and the query path exactly as built.
    EXPECT_EQ(lines[0], "GET /home/download/GetversionSW.asp?nomesw=CFG5210 HTTP/1.0");
    std::vector<std::string> accept;
    for (const std::string& line : lines) {
        std::string lower = Lower(line);
        if (lower.starts_with("accept:")) accept.push_back(line);
        EXPECT_FALSE(lower.starts_with("cookie:")) << line;
        if (lower.starts_with("user-agent:")) {
            EXPECT_EQ(line, "User-Agent: CFG5210-Configurator/1.000");
        }
    }
    // Exactly one Accept header is sent, with this value.
    EXPECT_EQ(accept, std::vector<std::string>{
                          "Accept: text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"});
}

TEST(CheckVersion, TrustsOnlyAWholeSuccessfulAnswer)
{
    // Read whole, this body would say 9.999. False shows an oversized body is refused outright
    // rather than cut down to its start.
    const std::string padded_newer = "VER. 9.999" + std::string(100 * 1024, ' ');
    const struct {
        const char* what;
        std::string answer;
        bool newer;
    } cases[] = {
        {"newer", Http_Answer("200 OK", "VER. 1.001"), true},
        {"same", Http_Answer("200 OK", "VER. 1.000"), false},
        {"no length, ends at close", "HTTP/1.0 200 OK\r\n\r\nVER. 1.001\r\n", true},
        {"server error", Http_Answer("500 Internal Server Error", "VER. 9.999"), false},
        {"not found", Http_Answer("404 Not Found", "VER. 9.999"), false},
        {"100 KB", Http_Answer("200 OK", padded_newer), false},
        {"binary", Http_Answer("200 OK", Binary_Garbage(4096)), false},
        {"not HTTP", "VER. 9.999\r\n", false},
    };
    for (const auto& c : cases) {
        Scripted_Server server(c.answer);
        Env_Var maker("CFG5210_MAKER_URL", server.Url().c_str());
        EXPECT_EQ(Check_Version(), c.newer) << c.what;
        // Each case has its own server on a fresh port, and exactly one request shows there was no
        // retry.
        EXPECT_EQ(server.Requests().size(), 1u) << c.what;
    }
}

TEST(FetchVersionAnswer, GivesTheBodyBytesUpToTheLimit)
{
    const std::string binary = Binary_Garbage(1000);
    // The data must contain a NUL so the test shows that bytes after it survive.
    ASSERT_NE(binary.find('\0'), std::string::npos);
    {
        Scripted_Server server(Http_Answer("200 OK", binary));
        EXPECT_EQ(Fetch_Version_Answer(server.Url() + "/v"), binary);
    }
    // A body of exactly Version_Answer_Limit bytes is returned. One byte more gives an empty
    // answer, not a truncated one.
    const std::string at_limit(Version_Answer_Limit, 'a');
    {
        Scripted_Server server(Http_Answer("200 OK", at_limit));
        EXPECT_EQ(Fetch_Version_Answer(server.Url() + "/v"), at_limit);
    }
    {
        Scripted_Server server(Http_Answer("200 OK", at_limit + "a"));
        EXPECT_EQ(Fetch_Version_Answer(server.Url() + "/v"), "");
    }
}

TEST(FetchVersionAnswer, FollowsNoRedirect)
{
    Scripted_Server server("HTTP/1.0 302 Found\r\nLocation: /elsewhere\r\nContent-Length: 0\r\n\r\n");
    // A redirect gives an empty answer, and only the first request reaches the server.
    EXPECT_EQ(Fetch_Version_Answer(server.Url() + "/v"), "");
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST(FetchVersionAnswer, ReachesALocalServerPastTheProxy)
{
    Scripted_Server proxy(Http_Answer("200 OK", "from the proxy"));
    Scripted_Server server(Http_Answer("200 OK", "VER. 1.001"));
    // The proxy is set and no_proxy is cleared, yet the loopback address must be fetched directly,
    // so the proxy sees no request.
    Env_Var http_proxy("http_proxy", proxy.Url().c_str());
    Env_Var no_proxy("no_proxy", nullptr);
    EXPECT_EQ(Fetch_Version_Answer(server.Url() + "/v"), "VER. 1.001");
    EXPECT_TRUE(proxy.Requests().empty());
}

TEST(FetchVersionAnswer, RejectsAddressesThatAreNotWebPages)
{
    char path[] = "/tmp/cfgversion.XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, "VER. 9.999", 10), 10);
    close(fd);
    EXPECT_EQ(Fetch_Version_Answer(std::string("file://") + path), "");
    unlink(path);
}

TEST(CheckVersion, GivesUpOnASilentServer)
{
    Scripted_Server server("", Scripted_Server::Reply::Silence);
    Env_Var maker("CFG5210_MAKER_URL", server.Url().c_str());
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Check_Version());
    // The check must give up within 10 s. The server records the one request while it holds the
    // connection open.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST(CheckVersion, GivesUpOnAClosedPort)
{
    std::string url;
    {
        Scripted_Server gone("");  // its port is free again once it is gone
        url = gone.Url();
    }
    Env_Var maker("CFG5210_MAKER_URL", url.c_str());
    auto start = std::chrono::steady_clock::now();
    // Connecting to a port nobody listens on must fail within 10 s and counts as no newer version.
    EXPECT_FALSE(Check_Version());
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

}  // namespace
