import com.quorvanegame.jovlib.JovLibHelper;
import com.quorvanegame.jovlib.JovNative;
import com.quorvanegame.jovlib.JovStoreGoogle;
import java.io.File;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;

/** Takes the real library through launch, the background, a new surface, the lobby and a purchase. */
public final class NativeEntryTest {
    static final String PACK = "com.quorvanegame.zendara.acoin1";

    public static void main(String[] arguments) throws Exception {
        System.load(arguments[0]);
        Path documents = Files.createTempDirectory("zendara-");
        try {
            JovNative.setFolders(arguments[1], documents.toString());
            JovNative.setServers("http://127.0.0.1:1", "http://127.0.0.1:1");
            play(documents.resolve("ud.dat"));
        } finally {
            for (File file : documents.toFile().listFiles())
                file.delete();
            documents.toFile().delete();
        }
    }

    static void play(Path save) throws Exception {
        JovNative.pause();
        Check.equal(false, Files.exists(save));

        JovNative.init(1280, 800);
        JovNative.touchBegan(640, 400);
        JovNative.touchEnded(640, 400);
        runFrames(200);
        Check.equal(1L, callsOf("IncentivizedVideoCache")); // the preload screen's last task

        JovNative.pause();
        byte[] beforePurchase = Files.readAllBytes(save);
        JovNative.init(1280, 800);
        JovNative.resume();
        runFrames(200);
        Check.equal(1L, callsOf("InitAnalytics")); // the new surface launched nothing
        enterALobbyAndLeave();

        answerFromAnotherThread(() -> JovStoreGoogle.BuyProductCallback(PACK, 1));
        Check.equal(1L, callsOf("ConsumeProduct " + PACK + " true"));
        answerFromAnotherThread(() -> JovStoreGoogle.ConsumeProductCallback(PACK, true));
        Check.equal(1L, callsOf("VerifiedPurchase,acoin1"));
        Check.equal(false, Arrays.equals(beforePurchase, Files.readAllBytes(save)));

        JovNative.backKeyPressed();
        Check.equal(false, JovNative.step(1 / 60f));
    }

    // At the doors the back key would end the game, which it does not once both taps have landed.
    static void enterALobbyAndLeave() {
        runFrames(3000);
        tap(1040, 177); // the cross of the first offer
        tap(640, 396); // the door to the slots
        JovNative.backKeyPressed();
        runFrames(200);
    }

    static void tap(float x, float y) {
        JovNative.touchBegan(x, y);
        JovNative.touchEnded(x, y);
        runFrames(200);
    }

    static void runFrames(int count) {
        for (int i = 0; i < count; ++i)
            Check.equal(true, JovNative.step(1 / 60f));
    }

    static void answerFromAnotherThread(Runnable answer) throws InterruptedException {
        Thread host = new Thread(answer);
        host.start();
        host.join();
        runFrames(1);
    }

    static long callsOf(String beginning) {
        return JovLibHelper.calls.stream().filter(call -> call.startsWith(beginning)).count();
    }
}
