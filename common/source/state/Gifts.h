// Gifts between friends: those waiting, those already collected and those sent. The last two are kept for a day.
//
// A gift's text is four lines: the sender, the kind, the amount and the gift's id.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr int kMaxGifts = 100;

struct sGiftStamp {
    std::string text;
    std::uint64_t time = 0;
};

struct SGiftFields {
    std::string_view sender, kind, amount, id;
};

// The fields point into the text; those that it lacks are empty.
SGiftFields SplitGift(std::string_view text);

inline std::array<std::string, kMaxGifts> g_pszGiftList;
inline int g_nNumGiftsReceived = 0;

bool AddGift(const char* text);
void RemoveGift(const char* id);
void RemoveAllReceivedGifts();

inline std::array<sGiftStamp, kMaxGifts> g_pszReceivedGiftFilterList;
inline int g_nReceivedGiftFilterNum = 0;

bool AddToGiftFilter(const char* text);
bool ContainsGiftFilter(const char* text); // whatever the gift's id
void UpdateGiftFilter();
void RemoveAllGiftFilters();

inline std::array<sGiftStamp, kMaxGifts> g_sGiftsSentTimeStamp;
inline int g_nNumGiftsSent = 0;

bool AddSentGiftEntry(const char* text);
void RemoveExpiredSentGiftEntries();
void RemoveAllSentGiftEntries();
