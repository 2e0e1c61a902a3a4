package android.os;

public final class Build {
    public static final String MODEL = "KFTT";
}
