#pragma once

// Whether a process's resident memory says anything about leaks in this
// build. AddressSanitizer keeps freed blocks in quarantine and grows the
// resident set by design, so under it soak tests check descriptors and
// memory errors, not memory growth.

#if defined(__SANITIZE_ADDRESS__)
#define TESSAVEL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TESSAVEL_ASAN 1
#endif
#endif

namespace tessavel::testing {

#ifdef TESSAVEL_ASAN
inline constexpr bool kResidentMemoryIsMeaningful = false;
#else
inline constexpr bool kResidentMemoryIsMeaningful = true;
#endif

} // namespace tessavel::testing
