/*
 * Computes a SHA-256 digest and writes bytes as Base64 text. sha256 gathers the message into
 * 64-byte blocks, has compress fold each full one into eight words of state, then pads the message
 * and writes the state out as 32 bytes. Nothing is kept between calls, so a message has to be
 * passed whole.
 */
#include "digest.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace sorttrace {
namespace {

// One constant to a round, fixed by the standard: a changed or moved value would still run but no
// longer give SHA-256.
constexpr std::array<std::uint32_t, 64> roundconstants{
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

using block = std::array<std::uint8_t, 64>;

// Updates state in place, so blocks must come in message order. The sums are meant to wrap at 32
// bits, which unsigned arithmetic guarantees.
void compress(std::array<std::uint32_t, 8>& state, const block& bytes) {
    std::array<std::uint32_t, 64> w{};
    for (std::size_t i = 0; i < 16; ++i) {
        // Shifts make the word big-endian on any machine: bytes 61 62 63 80 give 0x61626380. The
        // casts come first because a byte would otherwise be shifted as a signed int.
        w[i] = static_cast<std::uint32_t>(bytes[4 * i]) << 24U |
               static_cast<std::uint32_t>(bytes[4 * i + 1]) << 16U |
               static_cast<std::uint32_t>(bytes[4 * i + 2]) << 8U |
               static_cast<std::uint32_t>(bytes[4 * i + 3]);
    }
    for (std::size_t i = 16; i < 64; ++i) {
        const std::uint32_t s0 = std::rotr(w[i - 15], 7) ^ std::rotr(w[i - 15], 18) ^ (w[i - 15] >> 3U);
        const std::uint32_t s1 = std::rotr(w[i - 2], 17) ^ std::rotr(w[i - 2], 19) ^ (w[i - 2] >> 10U);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    std::array<std::uint32_t, 8> v = state;  // a b c d e f g h
    for (std::size_t i = 0; i < 64; ++i) {
        const std::uint32_t s1 = std::rotr(v[4], 6) ^ std::rotr(v[4], 11) ^ std::rotr(v[4], 25);
        const std::uint32_t choice = (v[4] & v[5]) ^ (~v[4] & v[6]);
        const std::uint32_t t1 = v[7] + s1 + choice + roundconstants[i] + w[i];
        const std::uint32_t s0 = std::rotr(v[0], 2) ^ std::rotr(v[0], 13) ^ std::rotr(v[0], 22);
        const std::uint32_t majority = (v[0] & v[1]) ^ (v[0] & v[2]) ^ (v[1] & v[2]);
        const std::uint32_t t2 = s0 + majority;
        // The new list is complete before it is assigned, so each entry is made from the old v.
        v = {t1 + t2, v[0], v[1], v[2], v[3] + t1, v[4], v[5], v[6]};
    }
    // Adds to the state from before the rounds instead of replacing it; otherwise the rounds could
    // be run backwards from their result.
    for (std::size_t i = 0; i < state.size(); ++i) {
        state[i] += v[i];
    }
}

}  // namespace

sha256digest sha256(std::string_view bytes) {
    std::array<std::uint32_t, 8> state{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                       0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    block current{};
    std::size_t filled = 0;
    // Compresses as soon as the block is full, so filled is 0 to 63 between calls.
    const auto add = [&](std::uint8_t byte) {
        current[filled++] = byte;
        if (filled == current.size()) {
            compress(state, current);
            filled = 0;
        }
    };
    for (const char c : bytes) {
        add(static_cast<std::uint8_t>(c));
    }
    // The padding: a 1 bit, zeros up to 8 bytes short of a block's end, then
    // the message's length in bits, big-endian.
    const std::uint64_t bits = static_cast<std::uint64_t>(bytes.size()) * 8U;
    add(0x80);
    // Tests for inequality because the zeros may run over into a further block. After 55 bytes and
    // the 0x80, filled is 56 and no zero is needed; after 56 bytes it is 57, so 7 zeros end this
    // block and 56 more begin the next.
    while (filled != current.size() - 8) {
        add(0);
    }
    // These eight bytes fill the block exactly, so the last add compresses it and state is final.
    for (int shift = 56; shift >= 0; shift -= 8) {
        add(static_cast<std::uint8_t>(bits >> static_cast<unsigned>(shift)));
    }
    sha256digest digest{};
    for (std::size_t i = 0; i < state.size(); ++i) {
        for (std::size_t j = 0; j < 4; ++j) {
            digest[4 * i + j] = static_cast<std::uint8_t>(state[i] >> (24U - 8U * j));
        }
    }
    return digest;
}

std::string base64(std::span<const std::uint8_t> bytes) {
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t taken = std::min<std::size_t>(3, bytes.size() - at);
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            group = group << 8U | (i < taken ? bytes[at + i] : 0U);
        }
        // Three bytes make four characters; one or two make two or three, and '=' fills the rest.
        for (std::size_t i = 0; i < 4; ++i) {
            // The single byte 0x4D gives the group 0x4D0000 and the text "TQ==".
            text += i <= taken ? alphabet[(group >> (18U - 6U * i)) & 63U] : '=';
        }
    }
    return text;
}

// The 32 bytes make 44 characters, the last of them '='.
std::string base64sha256(std::string_view bytes) {
    return base64(sha256(bytes));
}

}  // namespace sorttrace
