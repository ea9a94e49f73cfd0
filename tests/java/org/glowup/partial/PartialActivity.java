package org.glowup.partial;

// An older host build: most methods are missing, and one throws.
public final class PartialActivity {
    public static String lastView = "";

    public static boolean canShowVideo() { throw new IllegalStateException("video SDK not ready"); }
    public static void trackView(String name) { lastView = name; }
    // The wrong signature: the game looks for (Ljava/lang/String;II)V.
    public static void showLocalNotification(String message) {}

    public static String takeLastView() { return lastView; }
}
