package org.glowup.app;

import java.util.ArrayList;
import java.util.List;

// A stand-in for the Android activity: every host method the game calls,
// recording what it was given so the test can read it back.
public final class GlowupActivity {
    private static final List<String> calls = new ArrayList<>();
    public static boolean videoReady = true;
    // Where the natives deliver; written by the library.
    private static long nativeEvents;

    public static native void movieAdsCallBack();
    public static native void postShareNotification();

    public static boolean canShowVideo() { calls.add("canShowVideo"); return videoReady; }
    public static void loadVideo() { calls.add("loadVideo"); }
    public static void showVideo() { calls.add("showVideo"); }
    public static void showShareDialogJava(String message, String target, String image) {
        calls.add("share|" + message + "|" + target + "|" + image);
    }
    public static void trackView(String name) { calls.add("trackView|" + name); }
    public static void trackEvent(String category, String action, String label) {
        calls.add("trackEvent|" + category + "|" + action + "|" + label);
    }
    public static void showLocalNotification(String message, int delay, int id) {
        calls.add("notify|" + message + "|" + delay + "|" + id);
    }
    public static void cancelLocalNotification(int id) { calls.add("cancel|" + id); }
    public static void showOpenUrl(String url) { calls.add("open|" + url); }
    public static int getApiLevel() { return 33; }

    // What the host does when a video ends and when the share sheet closes.
    public static void finishVideo() { movieAdsCallBack(); }
    public static void closeShareSheet() { postShareNotification(); }

    public static String takeCalls() {
        String joined = String.join("\n", calls);
        calls.clear();
        return joined;
    }
}
