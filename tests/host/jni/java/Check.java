final class Check {
    static void equal(Object expected, Object actual) {
        if (!expected.equals(actual))
            throw new AssertionError("expected <" + expected + "> but got <" + actual + ">");
    }
}
