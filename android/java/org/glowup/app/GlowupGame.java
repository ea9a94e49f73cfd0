package org.glowup.app;

/**
 * One run of the game in libglowup.so, driven by the app's loop thread: the thread that calls {@link #start} owns
 * the run, and every other call must come from it (the game has no locks). The app loads the library first
 * ({@code System.loadLibrary("glowup")}) and calls {@link #frame} once per display frame.
 */
public final class GlowupGame implements AutoCloseable {
    /** Touch phases of {@link #touch}. */
    public static final int TOUCH_DOWN = 0;
    public static final int TOUCH_MOVE = 1;
    public static final int TOUCH_UP = 2;
    public static final int TOUCH_CANCEL = 3;

    private final Thread owner;
    private long handle;

    private GlowupGame(long handle) {
        this.owner = Thread.currentThread();
        this.handle = handle;
    }

    /**
     * Starts the game on the player's data folder (made when missing) and the unpacked asset tree, drawing a
     * picture of {@code widthPixels} x {@code heightPixels}; {@code seed} 0 picks a random one. Returns null when
     * the game cannot start (the library's log says why).
     */
    public static GlowupGame start(String dataDir, String assetDir, int widthPixels, int heightPixels, long seed) {
        long handle = nativeStart(dataDir, assetDir, widthPixels, heightPixels, seed);
        return handle == 0 ? null : new GlowupGame(handle);
    }

    /**
     * Appends the library's log to the file at {@code path} as well (plain UTF-8 lines), for bug reports; an
     * empty path stops. False when the file cannot be opened. Call it before a run starts or between runs.
     */
    public static boolean logTo(String path) { return nativeLogTo(path); }

    /** The host's reports since the last frame, then one frame of {@code seconds}. */
    public void frame(double seconds) {
        long h = running();
        GlowupActivity.runReports();
        nativeFrame(h, seconds);
    }

    /** One finger at picture pixels (x right, y down). */
    public void touch(int phase, float x, float y) { nativeTouch(running(), phase, x, y); }

    /** The app left the screen (onPause). */
    public void background() { nativeBackground(running()); }

    /** The app is back on screen (onResume). */
    public void foreground() { nativeForeground(running()); }

    /** Ends the run (the game saves first unless it is away); the object is then spent. */
    @Override
    public void close() {
        long h = running();
        handle = 0;
        nativeStop(h);
    }

    /** The C++ class of the screen on show ("glowup::TopScene"), for instrumentation tests. */
    public String screenType() { return nativeScreenType(running()); }

    /** A value of the game's store as text ("true", "12"), or null when absent, for instrumentation tests. */
    public String storeValue(String key) { return nativeStoreValue(running(), key); }

    /** The centre in picture pixels of the widget at {@code path} on show, or null, for instrumentation tests. */
    public float[] widgetCentre(String path) { return nativeWidgetCentre(running(), path); }

    /** Draws the current frame and writes it as PNG at {@code path}; false when it cannot be written. */
    public boolean screenshot(String path) { return nativeScreenshot(running(), path); }

    private long running() {
        if (Thread.currentThread() != owner) {
            throw new IllegalStateException("the game is driven from the thread that started it");
        }
        if (handle == 0) {
            throw new IllegalStateException("the game has been closed");
        }
        return handle;
    }

    private static native boolean nativeLogTo(String path);

    private static native long nativeStart(String dataDir, String assetDir, int width, int height, long seed);

    private static native void nativeFrame(long handle, double seconds);

    private static native void nativeTouch(long handle, int phase, float x, float y);

    private static native void nativeBackground(long handle);

    private static native void nativeForeground(long handle);

    private static native void nativeStop(long handle);

    private static native String nativeScreenType(long handle);

    private static native String nativeStoreValue(long handle, String key);

    private static native float[] nativeWidgetCentre(long handle, String path);

    private static native boolean nativeScreenshot(long handle, String path);
}
