package zuze.rig;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;

/**
 * The log and the script shared by the Java stand-ins of the app's classes.
 *
 * Every stand-in method records its name and arguments here, then answers
 * what the test scripted for that method name (or null, 0, false). Arguments
 * are kept as text copies, so the recorder holds no reference to the objects
 * the native side passed; weak references to those objects let a test check
 * that the native side released its own references.
 */
public final class Recorder {
    private static final List<String[]> calls = new ArrayList<>();
    private static final Map<String, String> answers = new HashMap<>();
    private static final Set<String> failing = new HashSet<>();
    private static final List<WeakReference<Object>> watched = new ArrayList<>();

    private Recorder() {}

    /** Records one call; throws when the test made the method fail. */
    public static synchronized void record(String method, Object... args) {
        String[] entry = new String[args.length + 1];
        entry[0] = method;
        for (int i = 0; i < args.length; ++i) {
            Object a = args[i];
            if (a instanceof String) {
                watched.add(new WeakReference<>(a));
                entry[i + 1] = new String(((String) a).toCharArray());
            } else {
                entry[i + 1] = a == null ? null : String.valueOf(a);
            }
        }
        calls.add(entry);
        if (failing.contains(method)) {
            throw new IllegalStateException("scripted failure of " + method);
        }
    }

    // ---- what the test reads -------------------------------------------

    public static synchronized int count() { return calls.size(); }

    public static synchronized String method(int i) { return calls.get(i)[0]; }

    public static synchronized int argCount(int i) { return calls.get(i).length - 1; }

    public static synchronized String arg(int i, int k) { return calls.get(i)[k + 1]; }

    // ---- what the test scripts -----------------------------------------

    public static synchronized void reset() {
        calls.clear();
        answers.clear();
        failing.clear();
        watched.clear();
    }

    public static synchronized void clearCalls() { calls.clear(); }

    /** The answer of a method (text form); null answers null. */
    public static synchronized void answer(String method, String value) { answers.put(method, value); }

    /** The method throws after recording its call. */
    public static synchronized void fail(String method) { failing.add(method); }

    // ---- what the stand-ins answer -------------------------------------

    public static synchronized String text(String method) {
        String v = answers.get(method);
        // A fresh object each time, so that the native side owns the only
        // reference to what it receives.
        if (v == null) return null;
        String copy = new String(v.toCharArray());
        watched.add(new WeakReference<>(copy));
        return copy;
    }

    public static synchronized boolean has(String method) { return answers.containsKey(method); }

    public static synchronized int integer(String method) {
        String v = answers.get(method);
        return v == null ? 0 : Integer.parseInt(v.trim());
    }

    public static synchronized long longValue(String method) {
        String v = answers.get(method);
        return v == null ? 0L : Long.parseLong(v.trim());
    }

    public static synchronized boolean bool(String method) {
        String v = answers.get(method);
        return v != null && (v.equals("true") || v.equals("1"));
    }

    // ---- reference checks ------------------------------------------------

    /** Collects garbage and answers how many watched objects are still reachable. */
    public static int watchedAlive() {
        for (int round = 0; round < 3; ++round) {
            System.gc();
            try {
                Thread.sleep(5);
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
            }
        }
        synchronized (Recorder.class) {
            int alive = 0;
            for (WeakReference<Object> w : watched) {
                if (w.get() != null) ++alive;
            }
            return alive;
        }
    }

    public static synchronized int watchedCount() { return watched.size(); }
}
