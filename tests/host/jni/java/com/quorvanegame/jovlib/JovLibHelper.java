package com.quorvanegame.jovlib;

import java.util.ArrayList;
import java.util.List;

/** One method of each signature; the others are missing on purpose. */
public final class JovLibHelper {
    public static final List<String> calls = new ArrayList<>();

    static String GetVersionString() { return "9.8.7"; }
    static String GetBuildString() { return null; }
    static int CheckReachability() { return 2; }
    static long GetAvailMemory() { return 5_000_000_000L; }
    static boolean CanSendMessage() { return true; }
    static boolean IsAppInstalled(String id) { return id.equals("here"); }
    static boolean PathExists(String path) { throw new SecurityException(path); }

    static void Vibrate() { calls.add("Vibrate"); }
    static void InitAnalytics(String key) { calls.add("InitAnalytics " + key); }
    static void LogEventWithParam(String event, String key, String value) {
        calls.add(String.join(",", event, key, value));
    }
    static void ComposeEmail(String a, String b, String c, String d, String e) {
        calls.add(String.join(",", a, b, c, d, e));
    }
}
