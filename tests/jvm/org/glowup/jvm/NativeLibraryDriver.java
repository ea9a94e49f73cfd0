package org.glowup.jvm;

import com.sun.net.httpserver.HttpServer;
import java.io.IOException;
import java.io.OutputStream;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.net.URLDecoder;
import java.nio.charset.StandardCharsets;
import java.nio.file.DirectoryStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import java.util.concurrent.CopyOnWriteArrayList;
import java.util.concurrent.TimeUnit;
import jp.norvo.Pinwheel.Pinwheel;
import org.glowup.app.GlowupActivity;
import org.glowup.app.GlowupGame;

/**
 * Plays the real libglowup.so on this JVM through the app's own Java classes, as an Android app would: a fresh
 * install from launch through the prologue, a trip to the background; then a saved game after the tutorial, whose
 * trip to the background schedules the heart notification, whose home offers a rewarded video that the video
 * delegate "plays", and whose settings dialog shares. Every step prints what it saw; a step that did not happen
 * prints "MISSING" and the run exits with status 1.
 *
 * <p>Arguments: the built asset tree, a work folder (emptied first), the saved game's store file.
 */
public final class NativeLibraryDriver {
    private static final double FRAME = 1.0 / 60.0;
    private static final int WIDTH = 640;
    private static final int HEIGHT = 1136;
    // The room floor under the text window, on no button: design (320, 300), y up.
    private static final float FLOOR_X = 320;
    private static final float FLOOR_Y = HEIGHT - 300;
    // Japanese and an emoji in a folder name and the installation id: they cross
    // the library both ways.
    private static final String UNIQUE_ID = "端末-\uD83C\uDF80-42";
    private static final String NOTIFICATION_TEXT = "ハートが回復したよ\nおでかけして非モテ女子から卒業しよう♪";
    private static final int NOTIFICATION_ID = 555;
    private static final int VIDEO_REWARD = 50;

    private final List<String> failures = new ArrayList<>();
    // What the delegates were asked, in order; delegates may run on other threads.
    private final List<String> hostCalls = new CopyOnWriteArrayList<>();
    private final List<String> requestedIds = new CopyOnWriteArrayList<>();
    private Path logFile;
    private Path shots;

    public static void main(String[] args) throws Exception {
        if (args.length != 3) {
            System.out.println("usage: NativeLibraryDriver ASSET_TREE WORK_FOLDER SAVED_STORE");
            System.exit(2);
        }
        NativeLibraryDriver driver = new NativeLibraryDriver();
        driver.run(Path.of(args[0]), Path.of(args[1]), Path.of(args[2]));
        if (!driver.failures.isEmpty()) {
            System.out.println("FAILED: " + String.join("; ", driver.failures));
            System.exit(1);
        }
        System.out.println("all steps seen");
    }

    private void run(Path assetTree, Path work, Path savedStore) throws Exception {
        deleteTree(work);
        Files.createDirectories(work);
        HttpServer adService = startAdService();
        Path assets = assetFolder(assetTree, work.resolve("アセット\uD83C\uDF80"), adService.getAddress().getPort());
        // Before the app installs its delegates, the host answers as a device
        // without them would.
        check(!GlowupActivity.canShowVideo() && GlowupActivity.getApiLevel() == 0 && Pinwheel.getUniqueId().isEmpty(),
              "with no delegates the host has no video, API level 0 and no installation id");
        installDelegates();
        System.loadLibrary("glowup");
        see("library loaded");
        logFile = work.resolve("glowup.log");
        shots = Files.createDirectories(work.resolve("pictures"));
        check(GlowupGame.logTo(logFile.toString()), "the library's log goes to " + logFile);
        try {
            freshInstall(assets, work.resolve("データ\uD83C\uDF80-fresh"));
            savedGame(assets, work.resolve("データ\uD83C\uDF80-saved"), savedStore);
        } finally {
            adService.stop(0);
        }
    }

    // ---- a fresh install: the launch to the prologue and home by touches ----

    private void freshInstall(Path assets, Path data) throws Exception {
        GlowupGame game = GlowupGame.start(data.toString(), assets.toString(), WIDTH, HEIGHT, 1);
        if (!check(game != null, "the game starts on a fresh data folder")) {
            return;
        }
        awaitConfigAnswer(game);
        expectCall("trackView|プレイ中", "the launch's analytics view reaches Java");
        if (advanceUntil(game, 10, () -> "glowup::Prologue".equals(game.screenType()))) {
            see("screen " + game.screenType() + " after the splash and the loading screen");
            advance(game, 2);
            shoot(game, "prologue");
        } else {
            fail("the prologue after the splash and the loading screen (on show: " + game.screenType() + ")");
        }
        // Its lines, read by taps, until the picture pages open.
        int taps = 0;
        while (game.widgetCentre("bg/opBg") == null && taps < 200) {
            tap(game, FLOOR_X, FLOOR_Y);
            advance(game, 0.5);
            ++taps;
        }
        check(game.widgetCentre("bg/opBg") != null, "the picture pages open after " + taps + " taps on the lines");
        advance(game, 1);
        for (int page = 0; page < 6; ++page) {
            tap(game, FLOOR_X, FLOOR_Y);
            advance(game, 0.6);
        }
        if (advanceUntil(game, 5, () -> "glowup::TopScene".equals(game.screenType()))) {
            see("screen " + game.screenType() + " after the picture pages");
        } else {
            fail("home after the picture pages (on show: " + game.screenType() + ")");
        }
        check("true".equals(game.storeValue("show_opening")), "the store remembers the opening as seen");

        hostCalls.clear();
        game.background();
        check(hostCalls.contains("cancel|" + NOTIFICATION_ID) && !anyCallStarts("notify|"),
              "away before the tutorial's end, the notification is only cancelled " + hostCalls);
        game.foreground();
        game.close();
        check(Files.isRegularFile(data.resolve("store.plist")), "the store is saved in the folder " + data);
    }

    // ---- a saved game after the tutorial: notification, video, share ----

    private void savedGame(Path assets, Path data, Path savedStore) throws Exception {
        Files.createDirectories(data);
        // Saved a moment ago, so the hearts away are not all back.
        String store = Files.readString(savedStore, StandardCharsets.UTF_8)
                .replace("@BACKGROUND_TIME@", Long.toString(System.currentTimeMillis() / 1000));
        Files.writeString(data.resolve("store.plist"), store, StandardCharsets.UTF_8);

        GlowupGame game = GlowupGame.start(data.toString(), assets.toString(), WIDTH, HEIGHT, 1);
        if (!check(game != null, "the game starts on a saved game")) {
            return;
        }
        // Its answer is in before home, which reads the video offer's rate.
        awaitConfigAnswer(game);
        check(requestedIds.size() == 2 && requestedIds.stream().allMatch(UNIQUE_ID::equals),
              "the installation id crosses to the ad service whole: " + requestedIds);
        if (advanceUntil(game, 10, () -> "glowup::TopScene".equals(game.screenType()))) {
            see("screen " + game.screenType() + " on a saved game");
        } else {
            fail("home on a saved game (on show: " + game.screenType() + ")");
        }
        advance(game, 1);

        // Away with hearts missing: the notification for when all are back.
        int hearts = Integer.parseInt(orDefault(game.storeValue("life_count"), "5"));
        int countdown = Integer.parseInt(orDefault(game.storeValue("life_countdown_sec"), "0"));
        hostCalls.clear();
        game.background();
        String expected = "notify|" + NOTIFICATION_TEXT + "|" + (countdown + 60 * (4 - hearts)) + "|" + NOTIFICATION_ID;
        check(hostCalls.contains(expected), "away with " + hearts + " hearts, Java is asked: "
              + String.join(" / ", hostCalls).replace("\n", "\\n"));
        hostCalls.clear();
        game.foreground();
        check(hostCalls.contains("cancel|" + NOTIFICATION_ID), "back on screen, the notification is cancelled");
        advance(game, 1);

        watchVideo(game);
        share(game, assets);
        game.close();
        see("game stopped");
        String log = log();
        check(!log.contains("before the game was ready") && !log.contains("another thread"),
              "no report came before a run or on another thread than the game's");
    }

    private void watchVideo(GlowupGame game) throws Exception {
        if (!check(advanceUntil(game, 3, () -> game.widgetCentre("btnMovie") != null),
                   "home shows the video button, the video delegate having one ready")) {
            return;
        }
        int coins = Integer.parseInt(orDefault(game.storeValue("counter.game_money"), "0"));
        // She wanders the room in front of it at times, and a tap then is hers:
        // tap until the dialog opens.
        boolean opened = false;
        for (int attempt = 0; attempt < 40 && !opened; ++attempt) {
            if (tapWidget(game, "btnMovie")) {
                opened = advanceUntil(game, 1, () -> game.widgetCentre("btnYes") != null);
            } else {
                advance(game, 0.5);
            }
        }
        if (!check(opened, "a tap on the video button opens the video dialog")) {
            return;
        }
        advance(game, 0.5);
        shoot(game, "video_dialog");
        hostCalls.clear();
        tapWidget(game, "btnYes");
        // The delegate plays it on a thread of its own and reports back; the
        // report reaches the game before a frame.
        long deadline = System.nanoTime() + TimeUnit.SECONDS.toNanos(10);
        while (System.nanoTime() < deadline
               && Integer.parseInt(orDefault(game.storeValue("counter.game_money"), "0")) == coins) {
            advance(game, FRAME);
            Thread.sleep(1);
        }
        int now = Integer.parseInt(orDefault(game.storeValue("counter.game_money"), "0"));
        check(hostCalls.contains("showVideo") && hostCalls.contains("video played"),
              "the game asks Java to play the video, which the video delegate plays on its own thread");
        check(now == coins + VIDEO_REWARD, "the watched video pays " + VIDEO_REWARD + " coins: " + coins + " -> " + now);
        check(hostCalls.indexOf("loadVideo") > hostCalls.indexOf("showVideo"),
              "after the reward the game asks for the next video " + hostCalls);
        // The reward's message closes with a tap.
        advance(game, 1);
        shoot(game, "video_reward");
        tap(game, FLOOR_X, FLOOR_Y);
        advance(game, 1);
    }

    private void share(GlowupGame game, Path assets) throws Exception {
        if (!check(tapWidget(game, "btnSetting"), "the header's settings button is there")) {
            return;
        }
        if (!check(advanceUntil(game, 2, () -> game.widgetCentre("btnLine") != null), "the settings dialog opens")) {
            return;
        }
        advance(game, 0.5);
        shoot(game, "settings_dialog");
        hostCalls.clear();
        tapWidget(game, "btnLine");
        String image = assets.resolve("share").resolve("shareimg.jpg").toString();
        String call = hostCalls.stream().filter(c -> c.startsWith("share|")).findFirst().orElse("");
        String[] parts = call.split("\\|", -1);
        check(parts.length == 4 && parts[1].contains("グロウアップ") && parts[2].equals("line.android")
              && parts[3].equals(image) && Files.isRegularFile(Path.of(parts[3])),
              "the share sheet receives the text, the target and the picture's file: "
              + call.replace("\n", "\\n"));
        // The delegate closed the sheet at once: the report reaches the game
        // through postShareNotification before the next frame.
        advance(game, 0.5);
        check(log().contains("share callback"), "the closed share sheet reaches the game");
    }

    // ---- the delegates an Android app would install ----

    private void installDelegates() {
        GlowupActivity.installVideos(new GlowupActivity.Videos() {
            @Override
            public boolean canShowVideo() { return true; }

            @Override
            public void loadVideo() { hostCalls.add("loadVideo"); }

            @Override
            public void showVideo() {
                hostCalls.add("showVideo");
                // The ad SDK plays it elsewhere and reports on its own thread.
                Thread player = new Thread(() -> {
                    hostCalls.add("video played");
                    GlowupActivity.videoWatched();
                }, "video player");
                player.start();
            }
        });
        GlowupActivity.installShareSheet((message, target, imagePath) -> {
            hostCalls.add("share|" + message + "|" + target + "|" + imagePath);
            GlowupActivity.shareSheetClosed();
        });
        GlowupActivity.installNotifications(new GlowupActivity.Notifications() {
            @Override
            public void show(String message, int delaySeconds, int id) {
                hostCalls.add("notify|" + message + "|" + delaySeconds + "|" + id);
            }

            @Override
            public void cancel(int id) { hostCalls.add("cancel|" + id); }
        });
        GlowupActivity.installAnalytics(new GlowupActivity.Analytics() {
            @Override
            public void trackView(String screenName) { hostCalls.add("trackView|" + screenName); }

            @Override
            public void trackEvent(String category, String action, String label) {
                hostCalls.add("trackEvent|" + category + "|" + action + "|" + label);
            }
        });
        GlowupActivity.installDevice(new GlowupActivity.Device() {
            @Override
            public void openUrl(String url) { hostCalls.add("open|" + url); }

            @Override
            public int apiLevel() { return 33; }
        });
        Pinwheel.install(new Pinwheel.Installation() {
            @Override
            public String versionNo() { return "0.1.0"; }

            @Override
            public String uniqueId() { return UNIQUE_ID; }
        });
    }

    // The ad configuration service on the loopback: every video offer at 100 %.
    private HttpServer startAdService() throws IOException {
        HttpServer server = HttpServer.create(new InetSocketAddress(InetAddress.getLoopbackAddress(), 0), 0);
        server.createContext("/pinwheel/Applications/getInfo", exchange -> {
            String query = exchange.getRequestURI().getRawQuery();
            for (String pair : query == null ? new String[0] : query.split("&")) {
                if (pair.startsWith("unique_id=")) {
                    requestedIds.add(URLDecoder.decode(pair.substring(10), StandardCharsets.UTF_8));
                }
            }
            String entry = "{\"ad_network_id\":\"1\",\"frequency\":\"100\"}";
            byte[] body = ("{\"status\":201,\"5\":[" + entry + "," + entry + "," + entry + "]}")
                    .getBytes(StandardCharsets.UTF_8);
            exchange.getResponseHeaders().add("Content-Type", "application/json; charset=utf-8");
            exchange.sendResponseHeaders(200, body.length);
            try (OutputStream out = exchange.getResponseBody()) {
                out.write(body);
            }
        });
        server.start();
        return server;
    }

    // The built tree, seen through links, with the ad service's address in its
    // configuration (as an app would ship its own).
    private static Path assetFolder(Path tree, Path folder, int port) throws IOException {
        Files.createDirectories(folder.resolve("config"));
        try (DirectoryStream<Path> entries = Files.newDirectoryStream(tree)) {
            for (Path entry : entries) {
                if (!entry.getFileName().toString().equals("config")) {
                    Files.createSymbolicLink(folder.resolve(entry.getFileName().toString()), entry.toAbsolutePath());
                }
            }
        }
        try (DirectoryStream<Path> entries = Files.newDirectoryStream(tree.resolve("config"))) {
            for (Path entry : entries) {
                if (!entry.getFileName().toString().equals("pinwheel.plist")) {
                    Files.createSymbolicLink(folder.resolve("config").resolve(entry.getFileName().toString()),
                                             entry.toAbsolutePath());
                }
            }
        }
        String plist = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                + "\t<key>base_url</key>\n\t<string>http://127.0.0.1:" + port + "</string>\n"
                + "\t<key>user</key>\n\t<string>glowup</string>\n"
                + "\t<key>password</key>\n\t<string>jvm-test</string>\n</dict>\n</plist>\n";
        Files.writeString(folder.resolve("config").resolve("pinwheel.plist"), plist, StandardCharsets.UTF_8);
        return folder;
    }

    // ---- steps ----

    // The launch asks the ad service once; the game has its answer when it
    // sets "status_flag" (frames of no time run the game's queue, and only it).
    private void awaitConfigAnswer(GlowupGame game) throws InterruptedException {
        long deadline = System.nanoTime() + TimeUnit.SECONDS.toNanos(10);
        while (!"2".equals(game.storeValue("status_flag")) && System.nanoTime() < deadline) {
            game.frame(0);
            Thread.sleep(2);
        }
        check("2".equals(game.storeValue("status_flag")),
              "the launch asks the ad service for its configuration and the game has the answer");
    }

    private String log() throws IOException { return Files.readString(logFile, StandardCharsets.UTF_8); }

    private static void advance(GlowupGame game, double seconds) {
        long frames = Math.max(1, Math.round(seconds / FRAME));
        for (long i = 0; i < frames; ++i) {
            game.frame(FRAME);
        }
    }

    private static boolean advanceUntil(GlowupGame game, double seconds, java.util.function.BooleanSupplier done) {
        for (long i = 0; i < Math.round(seconds / FRAME); ++i) {
            if (done.getAsBoolean()) {
                return true;
            }
            game.frame(FRAME);
        }
        return done.getAsBoolean();
    }

    private static void tap(GlowupGame game, float x, float y) {
        game.touch(GlowupGame.TOUCH_DOWN, x, y);
        game.touch(GlowupGame.TOUCH_UP, x, y);
        game.frame(FRAME);
    }

    private static boolean tapWidget(GlowupGame game, String path) {
        float[] centre = game.widgetCentre(path);
        if (centre == null) {
            return false;
        }
        tap(game, centre[0], centre[1]);
        return true;
    }

    // What the player would see, for a look.
    private void shoot(GlowupGame game, String name) {
        Path file = shots.resolve(name + ".png");
        check(game.screenshot(file.toString()), "picture " + file);
    }

    private void expectCall(String call, String what) {
        check(hostCalls.contains(call), what);
    }

    private boolean anyCallStarts(String prefix) {
        return hostCalls.stream().anyMatch(c -> c.startsWith(prefix));
    }

    private boolean check(boolean ok, String what) {
        if (ok) {
            see(what);
        } else {
            fail(what);
        }
        return ok;
    }

    private static void see(String what) { System.out.println("seen: " + what); }

    private void fail(String what) {
        System.out.println("MISSING: " + what);
        failures.add(what);
    }

    private static String orDefault(String value, String fallback) { return value == null ? fallback : value; }

    private static void deleteTree(Path root) throws IOException {
        if (!Files.exists(root, java.nio.file.LinkOption.NOFOLLOW_LINKS)) {
            return;
        }
        List<Path> paths = new ArrayList<>();
        try (var walk = Files.walk(root)) {
            walk.forEach(paths::add);
        }
        Collections.reverse(paths);
        for (Path p : paths) {
            Files.delete(p);
        }
    }
}
