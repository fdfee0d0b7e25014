// SKYREND_ADDRESS_SANITIZER is defined in a build with AddressSanitizer, whichever compiler made it.
#pragma once

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SKYREND_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define SKYREND_ADDRESS_SANITIZER 1
#endif
