package jp.norvo.Pinwheel;

/**
 * The two facts about the installation that the game's ad configuration request sends: the app's version text and
 * a per-installation id. The app installs where they come from (on Android, the package's versionName and an id
 * kept in the app's preferences); until then both are empty.
 */
public final class Pinwheel {
    /** Where the facts come from. */
    public interface Installation {
        String versionNo();

        String uniqueId();
    }

    private static volatile Installation installation;

    private Pinwheel() {}

    public static void install(Installation source) { installation = source; }

    public static String getVersionNo() {
        Installation i = installation;
        String value = i == null ? null : i.versionNo();
        return value == null ? "" : value;
    }

    public static String getUniqueId() {
        Installation i = installation;
        String value = i == null ? null : i.uniqueId();
        return value == null ? "" : value;
    }
}
