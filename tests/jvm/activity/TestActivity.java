package tufka.test;

import com.corvale.common.ysdk.YSDKListener;
import com.corvale.unity.ad.UnityRewardVideoAdListener;
import com.corvale.unity.listener.UnityHttpCallback;
import com.corvale.unity.listener.UnityLoginListener;
import com.corvale.unity.listener.UnityPersonGuideListener;
import java.util.ArrayList;
import java.util.HashSet;
import java.util.List;
import java.util.Set;
import tufka.engine.Player;

/** A host application in miniature. It notes what it is told, and gives each answer from a thread of its own. */
public final class TestActivity {
    private final List<String> notes = new ArrayList<>();
    private final Set<YSDKListener> accountListeners = new HashSet<>();
    private Thread latestAnswer = new Thread();
    private int videos;

    public static void launch() {
        Player.currentActivity = new TestActivity();
    }

    // What the game calls. "showAgeAppropriateTips" is missing on purpose.

    public boolean isLogin() { return true; }
    public boolean isHarmonyOs() { return false; }
    public boolean isHttpDebug() { throw new IllegalStateException("未初始化"); }
    public String getHarmonyVersion() { return "鸿蒙 🐕"; }

    public void vibrate(long milliseconds) { note("vibrate " + milliseconds); }
    public void openWebActivity(String url, String title) { note("page " + title); }
    public void onEvent(String id, String value) { note(id + " " + value.codePointCount(0, value.length())); }
    public void onEvent(String id, String first, String second) { note(id + " " + first + " " + second); }
    public void reportUnityLogException(String json) { note(json); }

    public void setYSDKListener(YSDKListener listener) { accountListeners.add(listener); }
    public void checkPersonGuideDialog(UnityPersonGuideListener listener) { answer(listener::onDisagree, listener::onAgree); }
    public void refreshToken(UnityLoginListener listener) { answer(() -> listener.onFailed(null)); }
    public void loginByWeChat(UnityLoginListener listener) { answer(() -> listener.onFailed("未安装")); }

    public void loginByDeviceId(UnityLoginListener listener) {
        answer(() -> listener.onSuccess("{\"id\":\"狗🐕\"}"), () -> accountListeners.forEach(YSDKListener::login));
    }

    public void getHttp(String url, UnityHttpCallback callback) {
        answer(() -> callback.onSuccess("{\"code\":0,\"data\":{\"timestamp\":4102444800}}"));
    }
    public void postHttp(String url, String body, UnityHttpCallback callback) { answer(() -> callback.onFailed("post " + body)); }
    public void putHttp(String url, String body, UnityHttpCallback callback) { answer(() -> callback.onFailed("put " + body)); }

    /** The first video pays; after it there are none. */
    public void showRewardVideoAd4Game(UnityRewardVideoAdListener listener) {
        if (videos++ > 0) {
            answer(() -> listener.onAdError(20001, "没有广告"));
            return;
        }
        answer(listener::onAdStartLoad, () -> listener.onAdEcpm(1.5f), () -> listener.onExtras(this), listener::onAdShow,
               System::gc, () -> listener.onRewardVerify(true), listener::onAdClose);
    }

    // What the tests call.

    /** Returns once every answer has been given. */
    public void settle() throws InterruptedException { latestAnswer.join(); }
    public synchronized String notes() { return String.join("; ", notes); }
    public void logOut() { answer(() -> accountListeners.forEach(YSDKListener::logout)); }

    private synchronized void note(String line) { notes.add(line); }

    private void answer(Runnable... steps) {
        for (Runnable step : steps) {
            Thread previous = latestAnswer;
            latestAnswer = new Thread(() -> {
                try {
                    previous.join();
                } catch (InterruptedException interrupted) {
                    return;
                }
                step.run();
            });
            latestAnswer.start();
        }
    }
}
