#include "app/VersionCheck.h"

#include "app/MakerPages.h"
#include "common/ProductIdentity.h"
#include "common/TextRules.h"

#include <algorithm>
#include <cctype>
#include <curl/curl.h>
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

// libcurl's global set-up is not safe to race with other threads' first use; doing it once,
// here, keeps a check started from a worker thread from doing it behind the screens' back.
void Init_Curl_Once()
{
    static const bool done = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)done;
}

struct Easy_Deleter {
    void operator()(CURL* h) const { curl_easy_cleanup(h); }
};
struct List_Deleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

}  // namespace

std::string Fetch_Version_Answer(const std::string& url)
{
    Init_Curl_Once();
    std::unique_ptr<CURL, Easy_Deleter> easy(curl_easy_init());
    if (!easy) return "";
    CURL* h = easy.get();

    // The maker's server is an old one; the request looks the way it has always been sent.
    std::unique_ptr<curl_slist, List_Deleter> headers(curl_slist_append(
        nullptr, "Accept: text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"));
    if (!headers) return "";
    const std::string agent = std::string(SW_Code) + "-Configurator/" + SW_Version;

    Body body;
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    // The address can come from the environment: never let it name a local file or other scheme.
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_0);
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(h, CURLOPT_USERAGENT, agent.c_str());
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    // The screens may call this from any thread; the time-outs must not rely on SIGALRM.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, 3L);
    curl_easy_setopt(h, CURLOPT_TIMEOUT, 5L);
    // A proxy from the environment may serve the maker's server, but a local server (a mirror
    // on this machine, a test) is reached directly whatever no_proxy says.
    curl_easy_setopt(h, CURLOPT_NOPROXY, "localhost,127.0.0.1");
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &body);

    if (curl_easy_perform(h) != CURLE_OK || body.too_big) return "";
    long status = 0;
    if (curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status) != CURLE_OK || status >= 400) return "";
    return std::move(body.bytes);
}

bool Check_Version()
{
    return Version_Is_Newer(Fetch_Version_Answer(Version_Query_Address()));
}
