package com.quorvanegame.jovlib;

/**
 * The entry points of libzendara.so. Call them all on the render thread.
 *
 * <p>The library calls back into the host's classes named in framework/core/JovHostClasses.h, and gets by without
 * those that are missing.
 */
public final class JovNative {
    private JovNative() {}

    /** Before {@link #init}: the folder that holds "assets/", and the player's writable one. */
    public static native void setFolders(String application, String documents);

    /** Before {@link #init}, if at all: scheme, host and port of the cloud file service and of the time service. */
    public static native void setServers(String cloud, String time);

    /** Launches the game on a surface of that size. Call it again whenever the GL context has been made anew. */
    public static native void init(int width, int height);

    /** Runs a frame without drawing it. False once the game has ended: the host then ends the process. */
    public static native boolean step(float seconds);

    /** Draws with the thread's OpenGL ES 2 context. */
    public static native void draw();

    /** Touches are in the surface's pixels, from the top left. */
    public static native void touchBegan(float x, float y);
    public static native void touchMoved(float x, float y);
    public static native void touchEnded(float x, float y);
    public static native void touchCancelled();

    public static native void backKeyPressed();

    /** Going to the background saves the player. */
    public static native void pause();
    public static native void resume();
}
