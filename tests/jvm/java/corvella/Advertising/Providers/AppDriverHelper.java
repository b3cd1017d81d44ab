package corvella.Advertising.Providers;

import corvella.Calls;

public class AppDriverHelper {
    public static native void addRewardPoint(int points);

    public static void showFreeUpdate() { Calls.note("showFreeUpdate"); }
}
