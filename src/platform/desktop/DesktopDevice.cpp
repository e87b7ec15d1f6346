/*
 * Answers questions about the computer from small system files, SDL and the C library. Each call
 * asks again and keeps nothing, so an answer follows changes such as a lost network. Where a file
 * or a known name is missing, a fallback stands in.
 */
#include "platform/desktop/DesktopDevice.h"

#include "platform/Url.h"

#include <SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <malloc.h>
#include <net/if.h>
#include <netpacket/packet.h>
#include <sys/utsname.h>

// The direct digest calls, which OpenSSL 3 keeps but calls deprecated.
#define OPENSSL_API_COMPAT 0x10100000L
#include <openssl/sha.h>

#include <fstream>

namespace qorn {
namespace {

constexpr std::pair<std::string_view, std::string_view> languageNames[] = {
    {"ar", "Arabic"},     {"cs", "Czech"},      {"da", "Danish"},  {"de", "German"},     {"el", "Greek"},
    {"en", "English"},    {"es", "Spanish"},    {"fi", "Finnish"}, {"fr", "French"},     {"he", "Hebrew"},
    {"hu", "Hungarian"},  {"id", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"},   {"ko", "Korean"},
    {"nb", "Norwegian"},  {"nl", "Dutch"},      {"pl", "Polish"},  {"pt", "Portuguese"}, {"ro", "Romanian"},
    {"ru", "Russian"},    {"sv", "Swedish"},    {"th", "Thai"},    {"tr", "Turkish"},    {"uk", "Ukrainian"},
    {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

std::string FirstLine(const char* file)
{
    // Stays empty when the file cannot be opened, which is what the callers test for.
    std::string line;
    std::ifstream stream(file);
    std::getline(stream, line);
    return line;
}

utsname SystemNames()
{
    utsname names{};
    uname(&names);
    return names;
}

// Visits each address of each network interface but the loopback.
template <typename Visitor>
void ForEachAddress(Visitor visit)
{
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return;
    // An interface comes up once for each of its addresses. One without an address has a null
    // ifa_addr and is passed over, so visitors may use the pointer unchecked.
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next)
        if (entry->ifa_addr && !(entry->ifa_flags & IFF_LOOPBACK))
            visit(*entry);
    freeifaddrs(first);
}

} // namespace

std::string DesktopDevice::UniqueIdentifier() const
{
    const std::string machine = FirstLine("/etc/machine-id");
    // Where there is no machine id the host name takes its place, so renaming such a computer
    // changes the identifier.
    const std::string salted = "qorn:" + (machine.empty() ? SystemNames().nodename : machine);
    // The one-shot SHA256() would start OpenSSL's providers, which hold 2 MiB more for as long as the game runs.
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256_CTX hashing;
    SHA256_Init(&hashing);
    SHA256_Update(&hashing, salted.data(), salted.size());
    SHA256_Final(digest, &hashing);
    // Half of the digest, 16 of its 32 bytes, gives 32 hexadecimal digits.
    return fmt::format("{:02x}", fmt::join(digest, digest + sizeof digest / 2, ""));
}

std::string DesktopDevice::Model() const
{
    const std::string product = FirstLine("/sys/class/dmi/id/product_name");
    return product.empty() ? "PC" : product;
}

std::string DesktopDevice::OperatingSystem() const
{
    const utsname names = SystemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

std::string DesktopDevice::SystemLanguage() const
{
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // Copied before the list is freed, as the text lies in the list's memory. Both the list and
    // its first language can be null.
    const std::string preferred = locales && locales->language ? locales->language : "";
    SDL_free(locales);
    for (const auto& [code, name] : languageNames)
        if (code == preferred)
            return std::string(name);
    return "Unknown";
}

std::vector<std::vector<std::uint8_t>> DesktopDevice::PhysicalAddresses() const
{
    std::vector<std::vector<std::uint8_t>> addresses;
    ForEachAddress([&addresses](const ifaddrs& entry) {
        if (entry.ifa_addr->sa_family != AF_PACKET)
            return;
        const auto& link = *reinterpret_cast<const sockaddr_ll*>(entry.ifa_addr);
        // The field holds 8 bytes but the stated length may be greater: 6 stays 6, while 20 is cut
        // to 8.
        const std::size_t length = std::min<std::size_t>(link.sll_halen, sizeof link.sll_addr);
        addresses.emplace_back(link.sll_addr, link.sll_addr + length);
    });
    return addresses;
}

bool DesktopDevice::IsNetworkReachable() const
{
    bool reachable = false;
    ForEachAddress([&reachable](const ifaddrs& entry) {
        const int family = entry.ifa_addr->sa_family;
        // One running interface with an IP address is enough. Nothing is sent, so this does not
        // tell whether a given server answers.
        reachable |= (family == AF_INET || family == AF_INET6) && (entry.ifa_flags & IFF_RUNNING);
    });
    return reachable;
}

bool DesktopDevice::OpenUrl(const std::string& url)
{
    return IsWebAddress(url) && SDL_OpenURL(url.c_str()) == 0;
}

void DesktopDevice::ReturnFreedMemory()
{
    // Desktop raises the heap's trim threshold to 160 MiB, so freed memory mostly stays with the
    // process until this call.
    malloc_trim(0);
}

} // namespace qorn
