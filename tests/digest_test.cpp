// SHA-256 and base64, by which the pages' policies allow their own style.
#include "digest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pageassets.h"

namespace sorttrace {
namespace {

// Writes each byte as two lowercase digits, the high four bits first, so the 32 bytes of a digest
// give 64 characters in the form of the expected strings. The byte 0xe3 is 227: 227 >> 4 is 14,
// the digit e, and 227 & 15 is 3.
std::string hex(const sha256digest& digest) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : digest) {
        text += digits[byte >> 4U];
        text += digits[byte & 15U];
    }
    return text;
}

struct digestcase {
    const char* name;
    std::string message;
    std::string hex;
    // GoogleTest finds this by argument-dependent lookup and prints the case's name; without it a
    // failure would dump the raw bytes of the object.
    friend void PrintTo(const digestcase& c, std::ostream* os) { *os << c.name; }
};

class Sha256 : public ::testing::TestWithParam<digestcase> {};

TEST_P(Sha256, GivesTheKnownDigest) {
    // Compared as text and not as bytes, so a failure prints both digests in readable form.
    EXPECT_EQ(hex(sha256(GetParam().message)), GetParam().hex);
}

// FIPS 180-4's examples, and messages whose padding just fits the last block,
// just misses it (a block of padding alone follows) or fills whole blocks.
INSTANTIATE_TEST_SUITE_P(
    Messages, Sha256,
    ::testing::Values(
        digestcase{"Empty", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        digestcase{"Abc", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        digestcase{"TwoBlocks", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
                   "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        digestcase{"FourBlocksOf896Bits",
                   "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrl"
                   "mnopqrsmno"
                   "pqrstnopqrstu",
                   "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
        digestcase{"AMillionAs", std::string(1'000'000, 'a'),
                   "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
        digestcase{"PaddingFitsOneBlock", std::string(55, 'a'),
                   "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
        digestcase{"PaddingNeedsASecondBlock", std::string(56, 'a'),
                   "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
        digestcase{"OneWholeBlock", std::string(64, 'a'),
                   "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
        digestcase{"EveryByteCounts", std::string("\xff\x80\x00\xe2\x96\xb6", 6),
                   "904beb87d164f256cfa33442a14821588935a57ee9fc437e5fe3cc1aaa94575c"}),
    [](const ::testing::TestParamInfo<digestcase>& param) { return std::string(param.param.name); });

TEST(Base64, EncodesRfc4648sExamples) {
    // Three bytes make four characters, and the lengths 0 to 6 go twice through each remainder:
    // one byte left over ends in two pads, two bytes in one. The last case reaches the two
    // characters that are neither letters nor digits: fb ff bf splits into the six-bit groups 62,
    // 63, 62, 63, which are + / + /.
    const std::vector<std::pair<std::string_view, std::string_view>> cases{
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xfb\xff\xbf", "+/+/"},
    };
    for (const auto& [bytes, text] : cases) {
        // The conversion to unsigned bytes is modulo 256, so 0xfb arrives as 251 even where char
        // is signed.
        const std::vector<std::uint8_t> raw(bytes.begin(), bytes.end());
        EXPECT_EQ(base64(raw), text) << bytes;
    }
}

TEST(Base64Sha256, NamesADigestAsAPolicyDoes) {
    // This is the digest of "abc" from the table above in base64: its first bytes ba 78 16 split
    // into 46, 39, 32, 22, which are u n g W. The 32 bytes are ten groups of three and two left
    // over, hence 44 characters with one pad.
    EXPECT_EQ(base64sha256("abc"), "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");
    EXPECT_EQ(base64sha256(std::string(1'000'000, 'a')), "zcduXJkU+5KBocfihNc+Z/GAmkiklyAOBG05zMcRLNA=");
    // The build's own hash of the step script, made by CMake, agrees.
    EXPECT_EQ(base64sha256(stepscript), stepscripthash);
}

}  // namespace
}  // namespace sorttrace
