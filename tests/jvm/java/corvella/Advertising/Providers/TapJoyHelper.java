package corvella.Advertising.Providers;

import corvella.Calls;

public class TapJoyHelper {
    public static native void addRewardPoint(int points);

    public static void showOffersWall() { Calls.note("showOffersWall"); }
}
