package jp.norvo.Pinwheel;

// The ad library's two facts about the installation.
public final class Pinwheel {
    public static String getVersionNo() { return "2.4.0"; }
    // Letters outside the basic plane must survive the trip to C++.
    public static String getUniqueId() { return "端末-\uD83C\uDF80-42"; }
}
