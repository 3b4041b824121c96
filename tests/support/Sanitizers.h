#pragma once
// Whether this test program is built with AddressSanitizer. Its shadow memory reserves terabytes
// of address space, so a test cannot cap the address space of an instrumented process.

#if defined(__SANITIZE_ADDRESS__)
constexpr bool Address_Sanitizer_Build = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool Address_Sanitizer_Build = true;
#else
constexpr bool Address_Sanitizer_Build = false;
#endif
#else
constexpr bool Address_Sanitizer_Build = false;
#endif
