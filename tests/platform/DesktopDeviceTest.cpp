#include "platform/desktop/DesktopDevice.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <fstream>

namespace qorn {
namespace {

// The identifier names this machine to the game's services, so it must not change from one version to the next: it
// is the first half of the SHA-256 of "qorn:" and the machine's id.
TEST(DesktopDevice, NamesTheMachineAsItAlwaysHas)
{
    std::string machine;
    std::getline(std::ifstream("/etc/machine-id"), machine);
    if (machine.empty())
        GTEST_SKIP() << "this machine has no id";
    const std::string salted = "qorn:" + machine;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    ASSERT_EQ(EVP_Digest(salted.data(), salted.size(), digest, &length, EVP_sha256(), nullptr), 1);
    std::string expected;
    for (unsigned int i = 0; i < length / 2; ++i)
        expected += fmt::format("{:02x}", digest[i]);
    EXPECT_EQ(DesktopDevice().UniqueIdentifier(), expected);
}

} // namespace
} // namespace qorn
