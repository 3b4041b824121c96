#pragma once
// libcurl, loaded the first time a request is made instead of when the program starts. It brings
// some twenty-five libraries of its own, whose loading and linking would otherwise stand between
// starting the configurator and seeing its main window, for a check that runs later, if at all.
#include <curl/curl.h>

struct Curl_Library {
    CURL* (*easy_init)();
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
    CURLcode (*easy_perform)(CURL*);
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
    void (*easy_cleanup)(CURL*);
    curl_slist* (*slist_append)(curl_slist*, const char*);
    void (*slist_free_all)(curl_slist*);
};

// The library, loaded and set up once (safe from any thread); nullptr when it cannot be loaded,
// which a caller treats like a request that got no answer.
const Curl_Library* Curl();
