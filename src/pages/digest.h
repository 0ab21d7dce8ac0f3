// SHA-256 (FIPS 180-4) and base64 (RFC 4648): a page's Content-Security-Policy
// allows its own inline style by the base64 SHA-256 of the style's bytes.
#ifndef SORTTRACE_DIGEST_H
#define SORTTRACE_DIGEST_H

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace sorttrace {

using sha256digest = std::array<std::uint8_t, 32>;

sha256digest sha256(std::string_view bytes);

// Standard base64 with '=' padding.
std::string base64(std::span<const std::uint8_t> bytes);

// The hash as a policy names it: 'sha256-' then this.
std::string base64sha256(std::string_view bytes);

}  // namespace sorttrace

#endif
