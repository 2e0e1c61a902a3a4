package com.quorvanegame.jovlib;

/** Declares only some of the natives that the library offers it. */
public final class JovSupersonicAds {
    public static native void CallVideoDoneCallback();
    public static native void CallVideoCancelledCallback();
    public static native void CallOfferWallCreditCallback(int credit);
}
