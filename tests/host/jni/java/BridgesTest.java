import com.quorvanegame.jovlib.JovLibHelper;
import com.quorvanegame.jovlib.JovStoreGoogle;
import com.quorvanegame.jovlib.JovSupersonicAds;
import java.util.List;

/** The bridges over real JNI. An exception that the glue left pending would be thrown here. */
public final class BridgesTest {
    static native String askEachKindOfResult();
    static native void passEachKindOfArgument();
    static native String askWhatIsMissing();
    static native void listen();
    static native String heard();
    static native void runFrame();

    public static void main(String[] arguments) throws InterruptedException {
        System.load(arguments[0]);

        Check.equal("Kindle Fire HD 7|9.8.7|pack 1,99 €|2|5000000000|110", askEachKindOfResult());

        passEachKindOfArgument();
        Check.equal(List.of("InitAnalytics key", "Spin,slot 🎰,broken \uFFFD", "Vibrate", "a,b,,d,e",
                            "ConsumeProduct pack true"),
                    JovLibHelper.calls);

        Check.equal("null text: unchanged, no method: 10, no class: 0, throws: 1, no field: 0, unattached: 0",
                    askWhatIsMissing());

        nativesFromAnotherThreadWaitForTheFrame();
    }

    static void nativesFromAnotherThreadWaitForTheFrame() throws InterruptedException {
        listen();
        Thread host = new Thread(() -> {
            JovStoreGoogle.ProductRequestCallback();
            JovStoreGoogle.BuyProductCallback("a", 4);
            JovStoreGoogle.BuyProductCallback(null, 2);
            JovStoreGoogle.RestoreProductCallback("b");
            JovStoreGoogle.ConsumeProductCallback("c", true);
            JovSupersonicAds.CallVideoCancelledCallback();
            JovSupersonicAds.CallVideoDoneCallback();
            JovSupersonicAds.CallOfferWallCreditCallback(25);
        });
        host.start();
        host.join();

        Check.equal("", heard());
        runFrame();
        Check.equal("products;buy a 4;buy  2;buy b 1;consume c 1;video cancelled;video done;credit 25;", heard());
    }
}
