package com.quorvanegame.jovlib;

public final class JovAppLovinAds {
    static void IncentivizedVideoCache() { JovLibHelper.calls.add("IncentivizedVideoCache"); }
}
