package com.quorvanegame.jovlib;

public final class JovStoreGoogle {
    static String GetItemPrice(String id) { return id + " 1,99 €"; }
    static void ConsumeProduct(String id, boolean consumable) {
        JovLibHelper.calls.add("ConsumeProduct " + id + " " + consumable);
    }

    public static native void ProductRequestCallback();
    public static native void BuyProductCallback(String id, int status);
    public static native void RestoreProductCallback(String id);
    public static native void ConsumeProductCallback(String id, boolean success);
}
