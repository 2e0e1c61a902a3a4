// The classes that a host supplies, and the signatures that several of their methods share.
#pragma once

namespace JovHost {

// Class names in JNI form, with '/' where Java source has '.'. They are looked up at run time, so
// renaming or moving a Java class means changing its text here; the C++ compiler cannot notice a
// mismatch.
inline constexpr char kBuild[] = "android/os/Build";
inline constexpr char kHelper[] = "com/quorvanegame/jovlib/JovLibHelper";
inline constexpr char kStore[] = "com/quorvanegame/jovlib/JovStoreGoogle";
inline constexpr char kAmazonAds[] = "com/quorvanegame/jovlib/JovAmazonAds";
inline constexpr char kAppLovinAds[] = "com/quorvanegame/jovlib/JovAppLovinAds";
inline constexpr char kFlurryAds[] = "com/quorvanegame/jovlib/JovFlurryAds";
inline constexpr char kMillennialAds[] = "com/quorvanegame/jovlib/JovMillennialAds";
inline constexpr char kSupersonicAds[] = "com/quorvanegame/jovlib/JovSupersonicAds";
inline constexpr char kChartboostAds[] = "com/quorvanegame/jovlib/JovChartboostAds";
inline constexpr char kHeyZapAds[] = "com/quorvanegame/jovlib/JovHeyZapAds";

inline constexpr char kPlain[] = "()V";
inline constexpr char kGivesFlag[] = "()Z";
inline constexpr char kGivesInt[] = "()I";
inline constexpr char kGivesLong[] = "()J";
inline constexpr char kGivesText[] = "()Ljava/lang/String;";
inline constexpr char kTakesInt[] = "(I)V";
inline constexpr char kTakesText[] = "(Ljava/lang/String;)V";
// Parameters follow one another without a separator: a String, whose name ends at the ';', and
// then a boolean.
inline constexpr char kTakesTextAndFlag[] = "(Ljava/lang/String;Z)V";
inline constexpr char kTakesTextAndInt[] = "(Ljava/lang/String;I)V";
inline constexpr char kTakesTextGivesFlag[] = "(Ljava/lang/String;)Z";
inline constexpr char kTakesTextGivesText[] = "(Ljava/lang/String;)Ljava/lang/String;";
inline constexpr char kTakesThreeTexts[] = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
inline constexpr char kTakesFiveTexts[] =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

} // namespace JovHost
