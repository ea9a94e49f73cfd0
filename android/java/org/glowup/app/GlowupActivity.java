package org.glowup.app;

import java.util.concurrent.ConcurrentLinkedQueue;

/**
 * The host activity that libglowup.so calls: the static methods below, looked up by name and signature at each
 * call, and the two natives through which the host reports back. In an Android app this class is the app's
 * activity; the parts only Android can do (the ad SDK, the share sheet, notifications, analytics, opening a page)
 * go through small delegates that the app installs, so the class itself needs nothing but the JDK. A delegate not
 * installed makes its calls do nothing, and its queries answer false or 0.
 *
 * <p>The library calls these methods on the game's loop thread (the one that drives {@link GlowupGame}). The
 * delegates may finish their work on any thread: they report back through {@link #videoWatched()} and
 * {@link #shareSheetClosed()}, which hand the report to the loop thread.
 */
public final class GlowupActivity {
    /** Rewarded videos, from the app's ad SDK. */
    public interface Videos {
        /** Whether a video is ready to play now. */
        boolean canShowVideo();

        /** Prepares the next video. */
        void loadVideo();

        /** Plays the video; when it has been watched to the end, call {@link GlowupActivity#videoWatched()}. */
        void showVideo();
    }

    /** The system's share sheet. */
    public interface ShareSheet {
        /**
         * Shares {@code message} and the picture at {@code imagePath} (a file) with the app of
         * {@code targetPackage} ("twitter.android", "facebook.katana" or "line.android", the end of its package
         * name); when the sheet has closed, call {@link GlowupActivity#shareSheetClosed()}.
         */
        void share(String message, String targetPackage, String imagePath);
    }

    /** Local notifications, shown while the game is away. */
    public interface Notifications {
        /** Shows {@code message} in {@code delaySeconds}; a pending one with the same id is replaced. */
        void show(String message, int delaySeconds, int id);

        void cancel(int id);
    }

    /** Screen views and events for the app's analytics. */
    public interface Analytics {
        void trackView(String screenName);

        void trackEvent(String category, String action, String label);
    }

    /** What the device is and does outside the game. */
    public interface Device {
        /** Opens a web page outside the game. */
        void openUrl(String url);

        /** The Android API level (Build.VERSION.SDK_INT). */
        int apiLevel();
    }

    private static volatile Videos videos;
    private static volatile ShareSheet shareSheet;
    private static volatile Notifications notifications;
    private static volatile Analytics analytics;
    private static volatile Device device;

    // Where the natives deliver: written by libglowup on the loop thread when a
    // run starts and when it ends. Java never reads it.
    @SuppressWarnings("unused")
    private static long nativeEvents;

    // Reports bound for the loop thread, run before its next frame.
    private static final ConcurrentLinkedQueue<Runnable> forLoopThread = new ConcurrentLinkedQueue<>();

    private GlowupActivity() {}

    public static void installVideos(Videos delegate) { videos = delegate; }

    public static void installShareSheet(ShareSheet delegate) { shareSheet = delegate; }

    public static void installNotifications(Notifications delegate) { notifications = delegate; }

    public static void installAnalytics(Analytics delegate) { analytics = delegate; }

    public static void installDevice(Device delegate) { device = delegate; }

    /** A rewarded video was watched to the end (any thread): the game pays out before its next frame. */
    public static void videoWatched() { forLoopThread.add(GlowupActivity::movieAdsCallBack); }

    /** The share sheet has closed (any thread). */
    public static void shareSheetClosed() { forLoopThread.add(GlowupActivity::postShareNotification); }

    /** Runs the reports that came since the last frame; the loop thread only. */
    static void runReports() {
        for (Runnable report; (report = forLoopThread.poll()) != null; ) {
            report.run();
        }
    }

    // ---- the natives: the loop thread only ----

    /** A rewarded video was watched: the game gives its reward and asks for the next video. */
    public static native void movieAdsCallBack();

    /** Back from the share sheet. */
    public static native void postShareNotification();

    // ---- what the library calls, on the loop thread ----

    public static boolean canShowVideo() {
        Videos v = videos;
        return v != null && v.canShowVideo();
    }

    public static void loadVideo() {
        Videos v = videos;
        if (v != null) {
            v.loadVideo();
        }
    }

    public static void showVideo() {
        Videos v = videos;
        if (v != null) {
            v.showVideo();
        }
    }

    public static void showShareDialogJava(String message, String target, String imagePath) {
        ShareSheet s = shareSheet;
        if (s != null) {
            s.share(message, target, imagePath);
        }
    }

    public static void trackView(String screenName) {
        Analytics a = analytics;
        if (a != null) {
            a.trackView(screenName);
        }
    }

    public static void trackEvent(String category, String action, String label) {
        Analytics a = analytics;
        if (a != null) {
            a.trackEvent(category, action, label);
        }
    }

    public static void showLocalNotification(String message, int delaySeconds, int id) {
        Notifications n = notifications;
        if (n != null) {
            n.show(message, delaySeconds, id);
        }
    }

    public static void cancelLocalNotification(int id) {
        Notifications n = notifications;
        if (n != null) {
            n.cancel(id);
        }
    }

    public static void showOpenUrl(String url) {
        Device d = device;
        if (d != null) {
            d.openUrl(url);
        }
    }

    public static int getApiLevel() {
        Device d = device;
        return d == null ? 0 : d.apiLevel();
    }
}
