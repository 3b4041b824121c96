#include "app/VersionCheck.h"

#include "app/CurlLibrary.h"
#include "app/MakerPages.h"
#include "common/ProductIdentity.h"
#include "common/TextRules.h"

#include <algorithm>
#include <cctype>
#include <memory>

int Conv_Version(std::string_view Ver_str)
{
    size_t blank = Ver_str.find(' ');
    std::string t = Trim_Text(blank == std::string_view::npos ? Ver_str : Ver_str.substr(blank + 1));
    // The dot after the major digit is skipped: "1.002" becomes "1002".
    static constexpr size_t Picked[] = {0, 2, 3, 4};
    std::string digits;
    for (size_t i : Picked)
        if (i < t.size()) digits += t[i];
    return Text_To_Int(digits, -1);
}

bool Version_Is_Newer(std::string_view answer)
{
    std::string upper(answer);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    std::string r = Trim_Text(upper);
    if (r.empty() || r == "VER. 0.000") return false;
    int own = Conv_Version(SW_Version);
    int offered = Conv_Version(Trim_Text(answer));
    return own != -1 && offered != -1 && offered > own;
}

namespace {

struct Body {
    std::string bytes;
    bool too_big = false;
};

size_t Collect(char* data, size_t size, size_t count, void* user)
{
    auto* body = static_cast<Body*>(user);
    size_t n = size * count;
    if (n > Version_Answer_Limit - body->bytes.size()) {
        body->too_big = true;
        return 0;  // fewer bytes than offered makes libcurl abort the transfer
    }
    body->bytes.append(data, n);
    return n;
}

struct Easy_Deleter {
    void operator()(CURL* h) const { Curl()->easy_cleanup(h); }
};
struct List_Deleter {
    void operator()(curl_slist* l) const { Curl()->slist_free_all(l); }
};

}  // namespace

std::string Fetch_Version_Answer(const std::string& url)
{
    const Curl_Library* curl = Curl();
    if (!curl) return "";
    std::unique_ptr<CURL, Easy_Deleter> easy(curl->easy_init());
    if (!easy) return "";
    CURL* h = easy.get();

    // The maker's server is an old one; the request looks the way it has always been sent.
    std::unique_ptr<curl_slist, List_Deleter> headers(curl->slist_append(
        nullptr, "Accept: text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"));
    if (!headers) return "";
    const std::string agent = std::string(SW_Code) + "-Configurator/" + SW_Version;

    Body body;
    auto set = curl->easy_setopt;
    set(h, CURLOPT_URL, url.c_str());
    // The address can come from the environment: never let it name a local file or other scheme.
    set(h, CURLOPT_PROTOCOLS_STR, "http,https");
    set(h, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_0);
    set(h, CURLOPT_HTTPHEADER, headers.get());
    set(h, CURLOPT_USERAGENT, agent.c_str());
    set(h, CURLOPT_FOLLOWLOCATION, 0L);
    // The screens may call this from any thread; the time-outs must not rely on SIGALRM.
    set(h, CURLOPT_NOSIGNAL, 1L);
    set(h, CURLOPT_CONNECTTIMEOUT, 3L);
    set(h, CURLOPT_TIMEOUT, 5L);
    // A proxy from the environment may serve the maker's server, but a local server (a mirror
    // on this machine, a test) is reached directly whatever no_proxy says.
    set(h, CURLOPT_NOPROXY, "localhost,127.0.0.1");
    set(h, CURLOPT_WRITEFUNCTION, &Collect);
    set(h, CURLOPT_WRITEDATA, &body);

    if (curl->easy_perform(h) != CURLE_OK || body.too_big) return "";
    long status = 0;
    if (curl->easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status) != CURLE_OK || status >= 400)
        return "";
    return std::move(body.bytes);
}

bool Check_Version()
{
    return Version_Is_Newer(Fetch_Version_Answer(Version_Query_Address()));
}
