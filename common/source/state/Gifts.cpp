/*
 * Keeps three lists of fixed size: gifts received, a filter of gift texts, and gifts sent, the
 * last two with the time of each entry. A list fills from the front and has its own count, which
 * must change along with it, as searches stop there. Old entries leave the stamped lists only when
 * UpdateGiftFilter or RemoveExpiredSentGiftEntries is called.
 */
#include "state/Gifts.h"

#include <algorithm>
#include <span>

#include "framework/core/JovDebug.h"
#include "framework/core/JovTime.h"

namespace {

constexpr std::uint64_t kStampLifetime = kSecondsPerDay;
constexpr char kTooManyGifts[] = "Reached max number of gifts.";
constexpr char kTooManySent[] = "Reached max number of gift sent entries.";

// A view of the entries in use. It does not follow a later change of the count.
template <typename TEntry>
std::span<TEntry> Used(std::array<TEntry, kMaxGifts>& list, int count) {
    return std::span(list).first(count);
}

bool HasRoom(int count, const char* complaint) {
    if (count >= kMaxGifts)
        JovDebugLog("%s", complaint);
    return count < kMaxGifts;
}

// The difference wraps, so a stamp from the future has expired too.
void DropExpired(std::array<sGiftStamp, kMaxGifts>& list, int& count) {
    const std::uint64_t now = GetTimeInSeconds();
    const auto used = Used(list, count);
    // remove_if moves the kept stamps to the front in their old order and leaves leftovers behind
    // them, which the fill then resets.
    const auto kept = std::remove_if(used.begin(), used.end(),
                                     [now](const sGiftStamp& stamp) { return now - stamp.time >= kStampLifetime; });
    std::fill(kept, used.end(), sGiftStamp{});
    count = static_cast<int>(kept - used.begin());
}

} // namespace

// The fields are views into the text and must not outlive it. "A\nB\n5\n7" gives sender A, kind B,
// amount 5 and id 7. Fields that are missing come out empty.
SGiftFields SplitGift(std::string_view text) {
    SGiftFields fields;
    for (std::string_view* field : {&fields.sender, &fields.kind, &fields.amount, &fields.id}) {
        *field = text.substr(0, text.find('\n'));
        // The last field may have no '\n' after it, so the step is limited to what is left of the
        // text.
        text.remove_prefix(std::min(field->size() + 1, text.size()));
    }
    return fields;
}

bool AddGift(const char* text) {
    if (!HasRoom(g_nNumGiftsReceived, kTooManyGifts) ||
        std::ranges::count(Used(g_pszGiftList, g_nNumGiftsReceived), text) > 0)
        return false;
    g_pszGiftList[g_nNumGiftsReceived++] = text;
    return true;
}

void RemoveGift(const char* id) {
    const auto gifts = Used(g_pszGiftList, g_nNumGiftsReceived);
    const auto gift = std::ranges::find_if(gifts, [id](const std::string& text) { return SplitGift(text).id == id; });
    if (gift == gifts.end())
        return;
    // Closes the gap and keeps the order: of three gifts without the second, the third moves to
    // index 1 and index 2 is cleared.
    std::shift_left(gift, gifts.end(), 1);
    g_pszGiftList[--g_nNumGiftsReceived].clear();
}

void RemoveAllReceivedGifts() {
    g_pszGiftList = {};
    g_nNumGiftsReceived = 0;
}

bool AddToGiftFilter(const char* text) {
    const auto filter = Used(g_pszReceivedGiftFilterList, g_nReceivedGiftFilterNum);
    if (!HasRoom(g_nReceivedGiftFilterNum, kTooManyGifts) || std::ranges::count(filter, text, &sGiftStamp::text) > 0 ||
        !HasRoom(g_nNumGiftsSent, kTooManySent))
        return false;
    g_pszReceivedGiftFilterList[g_nReceivedGiftFilterNum++] = {text, GetTimeInSeconds()};
    return true;
}

// Leaves out the id, the part after the last '\n', so "A\nB\n5\n8" is found when "A\nB\n5\n7" is
// in the filter.
bool ContainsGiftFilter(const char* text) {
    const std::string_view gift = text;
    const std::string_view withoutId = gift.substr(0, gift.rfind('\n'));
    return std::ranges::any_of(Used(g_pszReceivedGiftFilterList, g_nReceivedGiftFilterNum),
                               [withoutId](const sGiftStamp& stamp) { return stamp.text.starts_with(withoutId); });
}

void UpdateGiftFilter() {
    DropExpired(g_pszReceivedGiftFilterList, g_nReceivedGiftFilterNum);
}

void RemoveAllGiftFilters() {
    g_pszReceivedGiftFilterList = {};
    g_nReceivedGiftFilterNum = 0;
}

// Equal texts are kept as separate entries, each with its own time.
bool AddSentGiftEntry(const char* text) {
    if (!HasRoom(g_nNumGiftsSent, kTooManySent))
        return false;
    g_sGiftsSentTimeStamp[g_nNumGiftsSent++] = {text, GetTimeInSeconds()};
    return true;
}

void RemoveExpiredSentGiftEntries() {
    DropExpired(g_sGiftsSentTimeStamp, g_nNumGiftsSent);
}

void RemoveAllSentGiftEntries() {
    g_sGiftsSentTimeStamp = {};
    g_nNumGiftsSent = 0;
}
