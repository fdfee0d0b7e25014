package com.tw.jni;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;

/** Stands in for the application's Java part: it notes each call. It has no "getChannelId", on purpose. */
public final class JniHelp {
    private static final List<String> calls = new ArrayList<>();
    private static WeakReference<String> lastToast = new WeakReference<>(null);

    private static void note(Object... call) {
        calls.add(List.of(call).toString());
    }

    public static String takeCalls() {
        String all = String.join("", calls);
        calls.clear();
        return all;
    }

    /** A reference that the native side failed to release would keep the last toast's text alive. */
    public static String lastToastIsAlive() {
        System.gc();
        return String.valueOf(lastToast.get() != null);
    }

    public static void showToast(String text) {
        lastToast = new WeakReference<>(text);
        note("showToast", text, text.length());
    }

    public static void showExitDialog() { note("showExitDialog"); }
    public static void Vibrate(int milliseconds) { note("Vibrate", milliseconds); }
    public static void setLogEnabled(boolean enabled) { note("setLogEnabled", enabled); }
    public static void addCustomEvent(String id, String value) { note("addCustomEvent", id, value); }
    public static void use(String item, int count, double price) { note("use", item, count, price); }
    public static void bonus(double gold, int source) { note("bonus", gold, source); }
    public static void bonus(String item, int count, double price, int source) {
        note("bonus", item, count, price, source);
    }
    public static void setUserInfo(String id, int age, int gender, String source) {
        note("setUserInfo", id, age, gender, source);
    }

    public static String getVersionName() { return "1.2 \u03b2"; }
    public static String getOnlineTime() { return null; }
    public static String getOnlineValue(String key) {
        note("getOnlineValue", key);
        return key.equals("lives") ? "7" : null;
    }

    public static void pauseGame() { throw new IllegalStateException("thrown on purpose"); }
}
