/*
 * Writes the support mail and applies the answer. PrepareSupportMail makes a tracking id, keeps it
 * in g_szSupportGUID and puts it into the mail along with the player's balances and a purchase
 * digest. ApplySupportResolution takes the fields of a support file that has been read, changes
 * the global balances through the small Set and Add helpers, and joins their sentences into one
 * text. The helpers clamp their results, so odd amounts end at a limit.
 */
#include "lobby/options/Support.h"

#include "framework/bridges/JovStore.h"
#include "framework/core/JovDevice.h"
#include "framework/core/JovLib.h"
#include "framework/core/JovString.h"
#include "services/AppceleratorWrapper.h"
#include "state/Globals.h"
#include "state/PurchaseLog.h"
#include "state/StorePacks.h"

#include <algorithm>
#include <limits>

namespace {

// By row of g_pProducts.
constexpr std::array<int, kNumProducts> kPurchaseWeights = {2, 5, 10, 20, 30, 50, 100, 10, 30, 70, 90, 2, 5, 15};
// One character per count: 7 gives 7, 12 gives c, and 35 or more gives z.
constexpr std::string_view kCountDigits = "0123456789abcdefghijklmnopqrstuvwxyz";

struct STier {
    int from;
    const char* text;
};
// Highest first, because the search takes the first tier that the sum reaches: 120 passes over 200
// and stops at VIP-Gold.
constexpr STier kTiers[] = {{200, " VIP-Platinum"}, {100, " VIP-Gold"}, {50, " VIP-Silver"}, {20, " VIP-Bronze"}};

constexpr char kRule[] = "------------------------------------------";
constexpr std::uint64_t kLargestAmount = std::numeric_limits<std::uint64_t>::max();

// The log is filled from the front, so the first empty suffix ends it. A product that is not found
// counts as 0, and so does a negative count, which keeps the digit lookup in range.
int GetPurchaseCount(const char* suffix) {
    for (const sPurchaseLogEntry& entry : g_sPurchaseLogInfo) {
        if (entry.suffix.empty())
            break;
        if (entry.suffix == suffix)
            return std::max(entry.count, 0);
    }
    return 0;
}

// Limits the amount before multiplying, so a huge one becomes the largest that fits and does not
// wrap.
std::uint64_t ToHundredths(std::uint64_t whole) {
    return std::min(whole, kLargestAmount / kHundredths) * kHundredths;
}

// Adds in 64 bits and then clamps: 3 with a change of -5 gives 0, and a sum beyond the int range
// gives its maximum.
int AddToCount(int count, int change) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{count} + change, 0, std::numeric_limits<int>::max()));
}

std::string SetCredits(std::int64_t coins) {
    g_nCreditsAvailable = ToHundredths(std::max<std::int64_t>(coins, 0));
    return "Coins set to " + FormatCredits(g_nCreditsAvailable, true, false) + "\n\n";
}

std::string AddCredits(std::int64_t coins) {
    const auto bits = static_cast<std::uint64_t>(coins);
    // Negating the unsigned bits gives the size of a negative amount, 5 for -5, and also works for
    // the lowest 64-bit value, whose positive twin does not fit the signed type.
    const std::uint64_t amount = ToHundredths(coins < 0 ? -bits : bits);
    // Takes away no more than the player has and adds no more than there is room for.
    if (coins < 0)
        g_nCreditsAvailable -= std::min(amount, g_nCreditsAvailable);
    else
        g_nCreditsAvailable += std::min(amount, kLargestAmount - g_nCreditsAvailable);
    // The first figure is the amount asked for, even when the balance could not move that far.
    return JovFormat("%s %s\nCoins now set to %s\n\n", coins < 0 ? "Subtracted" : "Added",
                     FormatCredits(amount).c_str(), FormatCredits(g_nCreditsAvailable).c_str());
}

std::string SetWands(int wands) {
    g_nNumWandsOwned = std::max(wands, 0);
    return JovFormat("Wands set to %d\n\n", g_nNumWandsOwned);
}

std::string AddWands(int wands) {
    g_nNumWandsOwned = AddToCount(g_nNumWandsOwned, wands);
    return JovFormat("Added %d wands now set to %d\n\n", wands, g_nNumWandsOwned);
}

std::string SetExperience(std::uint64_t points) {
    g_nExperience = ToHundredths(points);
    // Comes after the new experience is stored, as does GetLevel, so that the text reports the new
    // level.
    TopUpMachinesToUnlock();
    return JovFormat("Level set to %d\n\n", GetLevel());
}

std::string AddUnlocks(int unlocks) {
    g_nNumMachinesToUnlock = AddToCount(g_nNumMachinesToUnlock, unlocks);
    return JovFormat("Unlocks set to %d\n\n", g_nNumMachinesToUnlock);
}

} // namespace

std::string GetPurchaseDigest() {
    std::string digest = "PD1: ";
    std::int64_t sum = 0;
    for (int product = 0; product < kNumProducts; ++product) {
        const int count = GetPurchaseCount(GetProductSuffix(g_pProducts[product].id));
        digest += kCountDigits[std::min<size_t>(count, kCountDigits.size() - 1)];
        // The sum uses the full count, not the capped digit: 40 purchases at weight 5 show as z
        // but add 200.
        sum += std::int64_t{count} * kPurchaseWeights[product];
    }
    digest += '!';
    digest += std::to_string(sum);
    const auto tier = std::ranges::find_if(kTiers, [sum](const STier& each) { return sum >= each.from; });
    return tier == std::end(kTiers) ? digest : digest + tier->text;
}

SSupportMail PrepareSupportMail() {
    int major = 0, minor = 0, revision = 0;
    JovGetOSVersion(&major, &minor, &revision);
    // Made before the texts, so that the subject, the body and the global carry the same id, by
    // which the answer is later fetched.
    JovGenerateGUID(g_szSupportGUID);

    std::string body(8, '\n'); // room for the player's words
    body += JovFormat("%s\nPlease do not remove the info below\n%s\n", kRule, kRule);
    body += JovFormat("Tracking ID: %s\nv%s-%s\n", g_szSupportGUID, g_szVersion, g_szBuildVersion);
    body += JovFormat("%d.%d.%d\n", major, minor, revision);
    // Coins, wands, experience and level, all in hexadecimal: a level of 30 reads 1E.
    body += JovFormat("%llX-%X-%llX-%X\n", static_cast<unsigned long long>(g_nCreditsAvailable), g_nNumWandsOwned,
                      static_cast<unsigned long long>(GetExperience()), GetLevel());
    body += JovFormat("%s\n%s\n%s\n%s\n\n\n", GetPurchaseDigest().c_str(), JovGetCountryCode(), JovLib::g_szModelName,
                      kRule);
    return {JovFormat("%s Support [Tracking ID: %s]", g_szGameName, g_szSupportGUID), body};
}

// A field of 0 means no grant. Each Set runs before its Add, so a file with both sets wands to 5,
// adds 2 and ends at 7.
std::string ApplySupportResolution(const CAppceleratorWrapper& file) {
    std::string text = file.m_szSupportMessage;
    if (!text.empty())
        text += "\n\n";
    if (file.m_nSupportCredits != 0)
        text += SetCredits(file.m_nSupportCredits);
    if (file.m_nSupportAddCredits != 0)
        text += AddCredits(file.m_nSupportAddCredits);
    if (file.m_nSupportWands != 0)
        text += SetWands(file.m_nSupportWands);
    if (file.m_nSupportAddWands != 0)
        text += AddWands(file.m_nSupportAddWands);
    if (file.m_nSupportExperience != 0)
        text += SetExperience(file.m_nSupportExperience);
    if (file.m_nSupportUnlocks != 0)
        text += AddUnlocks(file.m_nSupportUnlocks);
    // Nothing was granted and nothing said; the caller relies on this to keep the tracking id.
    if (text.empty())
        return text;
    // Every part ends in two line breaks; dropping one puts the closing line directly below the
    // text.
    text.pop_back();
    return text + "Please take a moment to rate our app";
}
